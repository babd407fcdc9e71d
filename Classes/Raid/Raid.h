// The layout of the boss raid the player is in: the boss's stand position
// and nine places around it for the other participants, filled in the
// order they join. The world owns it and hands it the raid battle enter and
// the raid user enter and leave notifications before the battle state,
// which then places every other participant at its place.
#pragma once

#include <cstdint>

#include "Classes/Net/NetHandler.h"
#include "Server/CommonData/RaidTables.h"

template <class M>
struct Hears;
template <class M>
struct HearsSpan;

// A point of the 1280 x 720 design screen.
struct RaidStandPos {
    float x = 0;
    float y = 0;
};

class Raid : public NetHandler {
public:
    static constexpr int kUserSlots = 9;

    Raid() = default;
    ~Raid() override = default;
    Raid(const Raid&) = delete;
    Raid& operator=(const Raid&) = delete;

    // The places of the first raid type; the raid type stays none.
    bool Init();
    // Empties every place; the positions and the raid type stay.
    void clear();
    void Update(float) {}
    // The boss's and the nine places' positions of raid type 1 or 2; any
    // other type changes nothing.
    void updatePosByRaidType(int32_t raidType);
    // The place of the first slot holding the user number (all 64 bits);
    // (0, 0) when none does.
    RaidStandPos GetUserPos(int64_t userNo) const;
    // Into the first empty slot, with no test for a number already there;
    // false, with an ERROR line, when all nine are taken.
    bool addUser(int64_t userNo);
    // Empties the first slot holding the number; its position stays.
    void deleteUser(int64_t userNo);
    void ProcessPacket(const PacketBase* packet) override;
    // The raid's enter and its participants' enter and leave, beside their
    // handlers.
    static HearsSpan<Raid> Hearing();

    // A participant record is the player's own when the low 48 bits of its
    // user number are the player's whole number.
    static bool IsPlayersRecord(int64_t recordUserNo, int64_t playerUserNo) {
        return (recordUserNo & ((int64_t(1) << 48) - 1)) == playerUserNo;
    }
    // The RaidType of the raid in progress (0 before one).
    int32_t GetRaidType() const { return raidType_; }
    RaidStandPos GetBossPos() const { return bossPos_; }
    // The user number in slot 0..8 (0 empty, and outside them).
    int64_t GetSlotUserNo(int slot) const { return slot >= 0 && slot < kUserSlots ? slots_[slot].userNo : 0; }

private:
    struct Slot {
        int64_t userNo = 0;
        RaidStandPos pos;
    };
    static const Hears<Raid> kHandlers[];
    void enterRaid(const PacketBase& p);
    void userEnter(const PacketBase& p);
    void userLeave(const PacketBase& p);

    Slot slots_[kUserSlots];
    RaidStandPos bossPos_;
    int32_t raidType_ = RAID_TYPE_NONE;
};
