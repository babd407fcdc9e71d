// The player's duel battle records: the duels in which another player
// attacked the player, in arrival order. The revenge list draws them; a
// revenge duel removes its opponent's record.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "framework/Base/WireRecord.h"

class PacketBase;
template <class M>
struct Hears;
template <class M>
struct HearsSpan;

// One record; the bytes the client does not read are kept as they came.
struct BattleRecordProperty : WireRecord<66> {
    static constexpr size_t kNameFieldSize = 26;
    int64_t opponentUserNo() const { return get<0, int64_t>(); }  // 0: an empty record
    int8_t opponentLeague() const { return get<26, int8_t>(); }   // a duel league data id
    // Held to its field when the server sent no terminator.
    std::string_view opponentName() const { return text<27, kNameFieldSize>(); }
    // Non-zero: the player won; only lost battles offer revenge.
    bool won() const { return get<53, int8_t>() != 0; }
    int32_t battleTime() const { return get<62, int32_t>(); }  // server time, seconds
};

class BattleRecord {
public:
    // The records of one BattleRecordNotify.
    static constexpr int kRecordsPerNotify = 10;

    BattleRecord() = default;
    ~BattleRecord() = default;
    BattleRecord(const BattleRecord&) = delete;
    BattleRecord& operator=(const BattleRecord&) = delete;

    void Add(const BattleRecordProperty& record) { records_.push_back(record); }
    int GetCount() const { return int(records_.size()); }
    // 0 is the oldest; null outside 0 .. count - 1.
    const BattleRecordProperty* GetPropByIndex(int index) const {
        return index >= 0 && size_t(index) < records_.size() ? &records_[size_t(index)] : nullptr;
    }
    // The oldest record of that opponent; null for none.
    const BattleRecordProperty* FindProp(int64_t userNo) const;
    // Removes the oldest record of that opponent; the later ones move up in
    // order. Nothing changes when none matches.
    void DeleteProp(int64_t userNo);

    // The records' notice, ten records at a time.
    static HearsSpan<BattleRecord> Hearing();

private:
    static const Hears<BattleRecord> kHears[];
    void records(const PacketBase& p);

    std::vector<BattleRecordProperty> records_;
};
