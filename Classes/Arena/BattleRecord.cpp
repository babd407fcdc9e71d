/*
 * Keeps the duel records in arrival order and finds or removes them by opponent. New records are
 * appended, so the first match of a search is the oldest.
 */
#include "Classes/Arena/BattleRecord.h"

#include <algorithm>

#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/Listeners.h"
#include "framework/Base/PacketBase.h"

namespace {

template <class It>
It findRecord(It begin, It end, int64_t userNo) {
    return std::find_if(begin, end, [userNo](const BattleRecordProperty& r) { return r.opponentUserNo() == userNo; });
}

}  // namespace

// The pointer leads into the vector, so it must not be kept across an Add or DeleteProp.
const BattleRecordProperty* BattleRecord::FindProp(int64_t userNo) const {
    auto it = findRecord(records_.begin(), records_.end(), userNo);
    return it != records_.end() ? &*it : nullptr;
}

// With records of opponents 7, 9, 7, deleting 7 leaves 9, 7.
void BattleRecord::DeleteProp(int64_t userNo) {
    auto it = findRecord(records_.begin(), records_.end(), userNo);
    if (it != records_.end()) records_.erase(it);
}

// Ten records; the empty ones anywhere among them are skipped, and the
// list is not cleared first.
void BattleRecord::records(const PacketBase& p) {
    for (int i = 0; i < kRecordsPerNotify; ++i) {
        BattleRecordProperty record;
        // Record i starts at i * 66, so the tenth begins at byte 594.
        if (record.Load(p, size_t(i) * BattleRecordProperty::kSize) && record.opponentUserNo() != 0) Add(record);
    }
}

const Hears<BattleRecord> BattleRecord::kHears[] = {
    {GameMessage::BattleRecordNotify, &BattleRecord::records},
};

HearsSpan<BattleRecord> BattleRecord::Hearing() { return HearsOf(kHears); }
