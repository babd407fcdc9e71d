#include "Classes/Arena/BattleRecord.h"

#include <algorithm>

namespace {

template <class It>
It findRecord(It begin, It end, int64_t userNo) {
    return std::find_if(begin, end, [userNo](const BattleRecordProperty& r) { return r.opponentUserNo() == userNo; });
}

}  // namespace

const BattleRecordProperty* BattleRecord::FindProp(int64_t userNo) const {
    auto it = findRecord(records_.begin(), records_.end(), userNo);
    return it != records_.end() ? &*it : nullptr;
}

void BattleRecord::DeleteProp(int64_t userNo) {
    auto it = findRecord(records_.begin(), records_.end(), userNo);
    if (it != records_.end()) records_.erase(it);
}
