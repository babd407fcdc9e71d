// The raid participant layout through the world, from the raid's enter,
// join and leave bodies as the arena server sends them: the stand positions
// of both raid types, the boss check, the player's own record by its low 48
// bits, a full layout, duplicate joins and leaves of numbers not there.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/World.h"
#include "Classes/Raid/Raid.h"
#include "tests/support/BattleBodies.h"
#include "tests/support/LogLines.h"
#include "tests/support/WorldFixture.h"

namespace raid_layout {

using namespace battle_bodies;
using eng::test::logCount;

constexpr int64_t kOwn = 880011;
constexpr int16_t kFafnir = 20002, kLeviathan = 20003;

// play.id is the remainder of the number, 21 for user 21 and 11 for kOwn, so it stays below 1000
// and fits int16_t. joiner(0) makes a record with user number 0, which the cases use as an empty
// one.
UserSpec joiner(int64_t userNo) {
    UserSpec u;
    u.userNo = userNo;
    u.name = "P";
    u.creature.play.id = int16_t(userNo % 1000);
    return u;
}

// The tests vary dataId alone, since it decides the raid type: 20002 leads to RAID_TYPE_FAFNIR,
// 20003 to RAID_TYPE_LEVIATHAN, and 20001 is refused.
CreatureSpec boss(int16_t dataId) {
    CreatureSpec b;
    b.type = 47;
    b.dataId = dataId;
    return b;
}

std::vector<UserSpec> joiners(std::initializer_list<int64_t> userNos) {
    std::vector<UserSpec> out;
    for (int64_t n : userNos) out.push_back(joiner(n));
    return out;
}

using Places = std::vector<std::pair<float, float>>;

// Holds a world with its tables and borrows the raid from it, so raid is valid just as long as
// game. Tests send bodies through feed and read the result back as slot numbers or as positions.
struct RaidLayout : ::testing::Test {
    eng::test::WorldTablesGame game;
    Raid* raid = nullptr;
    void SetUp() override {
        ASSERT_TRUE(game.ready());
        raid = game.world()->GetRaid();
        givePlayerUserNo(*game.world(), kOwn);
    }
    void feed(uint16_t type, const WireBody& body) { deliver(*game.world(), type, body); }
    // Lists the slots in index order with 0 for an empty one, so a comparison also shows which
    // slot a user holds and where a leave left a gap.
    std::vector<int64_t> slots() const {
        std::vector<int64_t> out;
        for (int i = 0; i < Raid::kUserSlots; ++i) out.push_back(raid->GetSlotUserNo(i));
        return out;
    }
    // Looks positions up by user number, not by slot index. A number without a slot yields (0, 0),
    // while 0 itself matches an empty slot and yields that slot's place.
    Places places(std::initializer_list<int64_t> userNos) const {
        Places out;
        for (int64_t n : userNos) out.emplace_back(raid->GetUserPos(n).x, raid->GetUserPos(n).y);
        return out;
    }
};

TEST_F(RaidLayout, BeforeAnyRaidTheFirstTypesPlacesStandEmpty) {
    EXPECT_EQ(raid->GetRaidType(), RAID_TYPE_NONE);
    EXPECT_EQ(raid->GetBossPos().x, 640);
    EXPECT_EQ(raid->GetBossPos().y, 230);
    EXPECT_EQ(slots(), std::vector<int64_t>(9, 0));
    EXPECT_EQ(places({0}), (Places{{310, 180}})) << "an empty slot holds 0";
    Raid fresh;
    EXPECT_EQ(fresh.GetBossPos().x, 0) << "nothing placed before Init";
    EXPECT_EQ(fresh.GetUserPos(0).x, 0);
}

TEST_F(RaidLayout, EachBossGivesItsRaidTypesPlaces) {
    const std::initializer_list<int64_t> nine = {11, 12, 13, 14, 15, 16, 17, 18, 19};
    feed(ArenaMessage::EnterRaidBattleNotify, raidEnter(boss(kFafnir), joiners(nine)));
    EXPECT_EQ(raid->GetRaidType(), RAID_TYPE_FAFNIR);
    EXPECT_EQ(places(nine), (Places{{310, 180}, {310, 380}, {80, 180}, {80, 380}, {970, 180}, {970, 380},
                                    {1090, 280}, {1200, 180}, {1200, 380}}));
    EXPECT_EQ(raid->GetBossPos().x, 640);
    // The second type moves the boss and every place before the new
    // participants take them.
    feed(ArenaMessage::EnterRaidBattleNotify, raidEnter(boss(kLeviathan), joiners(nine)));
    // No leave was sent between the two raids: the second enter alone replaces type, slots and
    // places. User 11 thereby goes from (310, 180) to (584, 130).
    EXPECT_EQ(raid->GetRaidType(), RAID_TYPE_LEVIATHAN);
    EXPECT_EQ(places(nine), (Places{{584, 130}, {564, 280}, {714, 280}, {884, 130}, {864, 280}, {1034, 130},
                                    {1014, 280}, {1184, 130}, {1164, 280}}));
    EXPECT_EQ(raid->GetBossPos().x, 284);
    EXPECT_EQ(raid->GetBossPos().y, 90);
}

// Each case starts from a raid against the first boss whose records are
// given, then applies its joins and leaves; the slots are what stays.
TEST_F(RaidLayout, TheLayoutsEdgeCases) {
    // Sets bits 49 and 51 to 54, all above bit 47, so kOwn | high keeps kOwn in its low 48 bits
    // and is still positive.
    const int64_t high = int64_t(0x7A) << 48;
    struct Case {
        const char* what;
        std::vector<int64_t> records;  // of the enter, 0 an empty one
        std::vector<int64_t> joins;
        std::vector<std::vector<int64_t>> leaves;  // the ten numbers of each
        std::vector<int64_t> slots;
        const char* line;
    } cases[] = {
        {"ten other players: the tenth has no place",
         {21, 22, 23, 24, 25, 26, 27, 28, 29, 30}, {}, {},
         {21, 22, 23, 24, 25, 26, 27, 28, 29},
         "ERROR,failed to add user, userNo:30"},
        {"empty records are skipped", {0, 21, 0, 22}, {}, {}, {21, 22, 0, 0, 0, 0, 0, 0, 0}, ""},
        {"the player's own record takes no place", {kOwn, 21}, {}, {}, {21, 0, 0, 0, 0, 0, 0, 0, 0}, ""},
        {"the player's number above bit 47 is the player's", {kOwn | high, 21}, {}, {},
         {21, 0, 0, 0, 0, 0, 0, 0, 0}, ""},
        {"a join is never the player's", {21}, {kOwn}, {}, {21, kOwn, 0, 0, 0, 0, 0, 0, 0}, ""},
        {"a duplicate join takes a second place", {21}, {21}, {}, {21, 21, 0, 0, 0, 0, 0, 0, 0}, ""},
        {"one leave empties the first of the two", {21}, {21}, {{21}}, {0, 21, 0, 0, 0, 0, 0, 0, 0}, ""},
        {"a leave empties its place, the others keep theirs", {21, 22}, {}, {{21}}, {0, 22, 0, 0, 0, 0, 0, 0, 0}, ""},
        {"a leave of a number not there, or of zeros", {21, 22}, {}, {{77, 0, 0}, {}},
         {21, 22, 0, 0, 0, 0, 0, 0, 0}, ""},
        {"a leave empties every number of its ten, whatever its count", {21, 22, 23}, {},
         {{0, 22, 0, 0, 0, 0, 0, 0, 0, 23}}, {21, 0, 0, 0, 0, 0, 0, 0, 0}, ""},
        {"a join to a full layout", {21, 22, 23, 24, 25, 26, 27, 28, 29}, {31}, {},
         {21, 22, 23, 24, 25, 26, 27, 28, 29}, "ERROR,failed to add user, userNo:31"},
    };
    // The cases share one raid and run in order; each begins with an enter that refills the slots,
    // so what the case before left behind does not count.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        std::vector<UserSpec> records;
        for (int64_t n : k.records) records.push_back(joiner(n));
        plat::state().platformLog.clear();
        feed(ArenaMessage::EnterRaidBattleNotify, raidEnter(boss(kFafnir), records));
        // Joins go before leaves, and cases depend on it: with 21 entered and joined again the
        // slots are {21, 21}, and the one leave then gives {0, 21}.
        for (int64_t n : k.joins) feed(ArenaMessage::RaidUserEnterNotify, user(joiner(n)));
        // The first argument stays 1 even where the list names two users, as with 22 and 23 at
        // positions 1 and 9, and both are still removed.
        for (const auto& leave : k.leaves) feed(ArenaMessage::RaidUserLeaveNotify, raidLeave(1, leave));
        EXPECT_EQ(slots(), k.slots);
        if (*k.line) {
            EXPECT_EQ(logCount(k.line), 1u);
        }
    }
    // A participant with no place stands at (0, 0).
    EXPECT_EQ(places({30, 31}), (Places{{0, 0}, {0, 0}}));
}

TEST_F(RaidLayout, APlayerWhoseOwnNumberHasHighBitsNeverMatches) {
    // The comparison cuts the record's number to 48 bits but not the player's. With bit 50 set in
    // the player's, own is cut to kOwn and kOwn stays kOwn; neither equals own, so both records
    // take a slot.
    const int64_t own = kOwn | (int64_t(1) << 50);
    givePlayerUserNo(*game.world(), own);
    feed(ArenaMessage::EnterRaidBattleNotify, raidEnter(boss(kFafnir), joiners({own, kOwn})));
    EXPECT_EQ(slots(), (std::vector<int64_t>{own, kOwn, 0, 0, 0, 0, 0, 0, 0}));
}

// An unknown boss is logged with the raid type still in force; the slots
// stay empty and the last raid's places and type stay.
TEST_F(RaidLayout, AnUnknownBossLeavesTheLastRaidsPlaces) {
    feed(ArenaMessage::EnterRaidBattleNotify, raidEnter(boss(kLeviathan), joiners({21})));
    plat::state().platformLog.clear();
    feed(ArenaMessage::EnterRaidBattleNotify, raidEnter(boss(20001), joiners({22, 23})));
    // Type 2 is that of the raid before, RAID_TYPE_LEVIATHAN, which shows that the boss is checked
    // before the type is changed.
    EXPECT_EQ(logCount("ERROR,invalid boss id: 20001, raid type: 2"), 1u);
    // User 21 of the last raid is gone too: the refused enter still empties the slots, and 22 and
    // 23 are not added.
    EXPECT_EQ(slots(), std::vector<int64_t>(9, 0));
    EXPECT_EQ(raid->GetRaidType(), RAID_TYPE_LEVIATHAN);
    EXPECT_EQ(raid->GetBossPos().x, 284);
    EXPECT_EQ(places({22}), (Places{{0, 0}}));
}

TEST_F(RaidLayout, ShortBodiesAreDroppedWithALine) {
    // A full enter first, so there is a participant and a type for the short bodies to leave
    // untouched.
    feed(ArenaMessage::EnterRaidBattleNotify, raidEnter(boss(kFafnir), joiners({21})));
    struct Case {
        uint16_t type;
        size_t size;
    } cases[] = {{ArenaMessage::EnterRaidBattleNotify, 4697}, {ArenaMessage::RaidUserEnterNotify, 100},
                 {ArenaMessage::RaidUserLeaveNotify, 81}};
    for (const Case& k : cases) {
        plat::state().platformLog.clear();
        deliver(*raid, k.type, WireBody(k.size).i16(3, kLeviathan).i64(0, 21));
        EXPECT_EQ(logCount("ERROR,invalid raid body, type:" + std::to_string(k.type) +
                           ", bodySize:" + std::to_string(k.size)),
                  1u);
        EXPECT_EQ(slots(), (std::vector<int64_t>{21, 0, 0, 0, 0, 0, 0, 0, 0}));
        EXPECT_EQ(raid->GetRaidType(), RAID_TYPE_FAFNIR);
    }
    // A null packet must be tolerated; getting past this call is the whole check.
    raid->ProcessPacket(nullptr);
}

}  // namespace raid_layout
