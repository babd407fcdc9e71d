/*
 * Keeps which participant of a boss raid stands at which place. An enter notification picks the
 * layout from the boss's data id and seats the other participants in record order; later enter and
 * leave notifications take or free places one by one. Packets pass through two tables: the one
 * given out by Hearing leads to ProcessPacket, which looks up the member handler in the other. The
 * handlers test the body's length before loading a record from it.
 */
#include "Classes/Raid/Raid.h"

#include "Classes/Net/Messages/BattleRecords.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/Listeners.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"

namespace {

// The boss monsters that name the raid types.
constexpr int16_t kRaidBossFafnir = 20002;
constexpr int16_t kRaidBossLeviathan = 20003;

// Entry i of users becomes the position of slot i, and slots fill from 0 up, so the order of the
// entries is the order in which places are taken. In the type 1 layout the first participant
// stands at (310, 180) and the second at (310, 380).
struct RaidLayout {
    RaidStandPos boss;
    RaidStandPos users[Raid::kUserSlots];
};

// Type 1: the boss in the middle, four places on its left and five on its
// right. Type 2: the boss on the left, the nine in two staggered rows.
constexpr RaidLayout kRaidFafnirLayout{
    {640, 230},
    {{310, 180}, {310, 380}, {80, 180}, {80, 380}, {970, 180}, {970, 380}, {1090, 280}, {1200, 180}, {1200, 380}}};
constexpr RaidLayout kRaidLeviathanLayout{
    {284, 90},
    {{584, 130}, {564, 280}, {714, 280}, {884, 130}, {864, 280}, {1034, 130}, {1014, 280}, {1184, 130}, {1164, 280}}};

// Gives 0 when there is no current user. The own-record test then matches only numbers whose low
// 48 bits are all zero, so ordinary participants are still seated.
int64_t raidOwnUserNo() {
    const User* player = World::CurrentUser();
    return player ? player->GetUserId() : 0;
}

bool raidBodyHolds(const PacketBase& p, size_t size) {
    if (p.has(0, size)) return true;
    Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid raid body, type:%d, bodySize:%d", LOG_SRC, int(p.type()),
               int(p.bodyLength()));
    return false;
}

// The world hands these to ProcessPacket (which a test's double may replace).
void raidTakes(Raid& raid, const PacketBase& packet) { raid.ProcessPacket(&packet); }

const Hears<Raid> kRaidHears[] = {
    {ArenaMessage::EnterRaidBattleNotify, &raidTakes},
    {ArenaMessage::RaidUserEnterNotify, &raidTakes},
    {ArenaMessage::RaidUserLeaveNotify, &raidTakes},
};

}  // namespace

// Lists the same three messages as kRaidHears. A message needs a row in both: that table brings it
// to ProcessPacket, this one names the handler that does the work.
const Hears<Raid> Raid::kHandlers[] = {
    {ArenaMessage::EnterRaidBattleNotify, &Raid::enterRaid},
    {ArenaMessage::RaidUserEnterNotify, &Raid::userEnter},
    {ArenaMessage::RaidUserLeaveNotify, &Raid::userLeave},
};

HearsSpan<Raid> Raid::Hearing() { return HearsOf(kRaidHears); }

void Raid::ProcessPacket(const PacketBase* packet) {
    if (packet) HearOwn(*this, HearsOf(kHandlers), *packet);
}

bool Raid::Init() {
    updatePosByRaidType(RAID_TYPE_FAFNIR);
    return true;
}

void Raid::clear() {
    for (Slot& s : slots_) s.userNo = 0;
}

void Raid::updatePosByRaidType(int32_t raidType) {
    const RaidLayout* layout = raidType == RAID_TYPE_FAFNIR      ? &kRaidFafnirLayout
                               : raidType == RAID_TYPE_LEVIATHAN ? &kRaidLeviathanLayout
                                                                 : nullptr;
    // Leaving before the first write keeps the boss's position and the nine places from one and
    // the same layout.
    if (!layout) return;
    bossPos_ = layout->boss;
    // Only positions change here, so a seated user keeps the slot and moves with it: slot 0 goes
    // from (310, 180) to (584, 130) when type 2 follows type 1.
    for (int i = 0; i < kUserSlots; ++i) slots_[i].pos = layout->users[i];
}

RaidStandPos Raid::GetUserPos(int64_t userNo) const {
    for (const Slot& s : slots_)
        if (s.userNo == userNo) return s.pos;
    return RaidStandPos();
}

bool Raid::addUser(int64_t userNo) {
    for (Slot& s : slots_) {
        // A freed slot is taken again before later ones. With slots 0 to 4 taken and slot 2 then
        // freed, the next user stands at slot 2's place, not at slot 5's.
        if (s.userNo != 0) continue;
        s.userNo = userNo;
        return true;
    }
    Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,failed to add user, userNo:%lld", LOG_SRC, (long long)userNo);
    return false;
}

void Raid::deleteUser(int64_t userNo) {
    for (Slot& s : slots_) {
        if (s.userNo != userNo) continue;
        s.userNo = 0;
        return;
    }
}

// An unknown boss leaves the slots empty and the last raid's places and
// type in force.
void Raid::enterRaid(const PacketBase& p) {
    RaidBattleRecord raid;
    // Tested before clear, so a body that is too short leaves the seated users as they were.
    if (!raidBodyHolds(p, RaidBattleRecord::kSize)) return;
    raid.Load(p);
    clear();
    const int16_t boss = raid.boss().dataId();
    const int32_t type = boss == kRaidBossFafnir      ? RAID_TYPE_FAFNIR
                         : boss == kRaidBossLeviathan ? RAID_TYPE_LEVIATHAN
                                                      : RAID_TYPE_NONE;
    if (type == RAID_TYPE_NONE) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid boss id: %d, raid type: %d", LOG_SRC, int(boss),
                   int(raidType_));
        return;
    }
    raidType_ = type;
    updatePosByRaidType(type);
    const int64_t own = raidOwnUserNo();
    for (int i = 0; i < RaidBattleRecord::kUsers; ++i) {
        const int64_t userNo = raid.user(i).userNo();
        // Skipping a record uses up no slot: for records A, own, B, A gets slot 0 and B slot 1.
        // Only this test masks the number; addUser stores all 64 bits, and a later leave must
        // carry the same 64 bits to free the slot.
        if (userNo == 0 || IsPlayersRecord(userNo, own)) continue;
        addUser(userNo);
    }
}

void Raid::userEnter(const PacketBase& p) {
    BattleUserInfo user;
    if (raidBodyHolds(p, BattleUserInfo::kSize) && user.Load(p)) addUser(user.userNo());
}

// Every nonzero number of the ten leaves, whatever the count says.
void Raid::userLeave(const PacketBase& p) {
    RaidUserLeaveRecord leave;
    if (!raidBodyHolds(p, RaidUserLeaveRecord::kSize) || !leave.Load(p)) return;
    for (int i = 0; i < RaidUserLeaveRecord::kSlots; ++i)
        if (const int64_t userNo = leave.userNo(i)) deleteUser(userNo);
}
