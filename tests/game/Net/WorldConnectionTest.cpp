// What the connection chain keeps in the world: the lobby's server list and
// the login state decided once per run.
#include <gtest/gtest.h>

#include "Classes/Player/World.h"
#include "framework/Base/PacketBuilder.h"
#include "framework/Network/LobbyMessages.h"

namespace {

// The first entry with the number wins: 1 stands twice, with status 1 and then 2, and gives 1.
// Number 0 is looked up like any other and gives its 9, while the absent 7 and -1 give 0.
TEST(WorldServerList, StatusIsThatOfTheFirstEntryWithTheNumber) {
    World w;
    GameServerDescInfo list[GameServerDescInfo::kListCount];
    list[0].serverNo = 0;
    list[0].status = 9;  // an empty entry still has a status byte
    list[1].serverNo = 5;
    list[1].status = 3;
    list[2].serverNo = 1;
    list[2].status = 1;
    list[3].serverNo = 1;
    list[3].status = 2;
    w.SetServerList(list, GameServerDescInfo::kListCount);
    struct Case {
        int number, status;
    } cases[] = {{1, 1}, {5, 3}, {0, 9}, {7, 0}, {-1, 0}};
    for (const Case& c : cases) EXPECT_EQ(w.GetSelectedServerStatus(c.number), c.status) << c.number;
    // Release drops the list, so number 1, which gave status 1 above, now reads as absent.
    w.Release();
    EXPECT_EQ(w.GetSelectedServerStatus(1), 0);
}

// A missing language decides first and gives 1 even with the other two facts set. With a language,
// either the tutorial or the account is enough for 3, and neither gives 2.
TEST(WorldLoginState, RuleOfTheStoredFacts) {
    struct Case {
        bool language, tutorial, account;
        int state;
    } cases[] = {
        {false, false, false, 1}, {false, true, true, 1}, {true, false, false, 2},
        {true, true, false, 3},   {true, false, true, 3}, {true, true, true, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(World::DecideLoginState(c.language, c.tutorial, c.account), c.state)
            << c.language << c.tutorial << c.account;
}

TEST(WorldBadges, CountersByTypeNeverBelowZero) {
    World w;
    w.AddNotification(20);
    w.AddNotification(20);
    w.DeleteNotification(20);
    EXPECT_EQ(w.GetNotificationCount(20), 1);
    w.DeleteNotification(20);
    // The count is already 0 here, so this second delete must leave it there instead of taking it
    // to -1.
    w.DeleteNotification(20);
    EXPECT_EQ(w.GetNotificationCount(20), 0);
    // An add to one of these types is dropped without a trace: its count still reads 0.
    for (int t : {0, 64, -1, 1000}) {
        w.AddNotification(t);
        EXPECT_EQ(w.GetNotificationCount(t), 0) << t;
    }
    w.AddNotification(63);
    w.Release();
    EXPECT_EQ(w.GetNotificationCount(63), 0);
}

TEST(WorldRegion, TheRegionBattleSaysWhereThePlayerIs) {
    World w;
    PacketBuilder b(2011);
    b.i8(11).i16(305).i16(0).i16(0).i32(0);
    PacketBase battle = b.packet();
    w.ProcessPacket(&battle);
    EXPECT_EQ(w.GetCurrentGameType(), GameType::Dungeon);
    EXPECT_EQ(w.GetCurrentRegion(), 305);
    // Another record changes nothing.
    PacketBuilder other(2038);
    // This body also opens with an i8 and an i16, so a world that went by shape and not by the
    // record's id would move to region 12.
    other.i8(7).i16(12);
    PacketBase move = other.packet();
    w.ProcessPacket(&move);
    EXPECT_EQ(w.GetCurrentRegion(), 305);
    w.Release();
    EXPECT_EQ(w.GetCurrentRegion(), 0);
    EXPECT_EQ(int(w.GetCurrentGameType()), 0);
}

}  // namespace
