#include "Classes/Arena/BattleRecord.h"

#include <algorithm>

void BattleRecord::DeleteProp(int64_t userNo) {
    auto it = std::find_if(records_.begin(), records_.end(),
                           [userNo](const BattleRecordProperty& r) { return r.opponentUserNo() == userNo; });
    if (it != records_.end()) records_.erase(it);
}
