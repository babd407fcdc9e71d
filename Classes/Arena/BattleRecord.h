// The player's duel battle records.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/Base/WireRecord.h"

struct BattleRecordProperty : WireRecord<66> {
    int64_t opponentUserNo() const { return get<0, int64_t>(); }
};

class BattleRecord {
public:
    BattleRecord() = default;
    ~BattleRecord() = default;
    BattleRecord(const BattleRecord&) = delete;
    BattleRecord& operator=(const BattleRecord&) = delete;

    void Add(const BattleRecordProperty& record) { records_.push_back(record); }
    int GetCount() const { return int(records_.size()); }
    const BattleRecordProperty* GetByIndex(int index) const {
        return index >= 0 && size_t(index) < records_.size() ? &records_[size_t(index)] : nullptr;
    }

private:
    std::vector<BattleRecordProperty> records_;
};
