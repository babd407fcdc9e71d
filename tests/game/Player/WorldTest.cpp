// The world's own state: the login state, the server list, the reset
// countdowns (a long frame takes its seconds off once), the game type and
// where the player is, the raid, fever, bonus and premium times, the
// anti-macro report and the show-ad decision.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/App/StoredData.h"
#include "Classes/Events/EventImage.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "framework/Base/PacketBuilder.h"
#include "framework/Main/GameManager.h"
#include "framework/Main/NetworkConnector.h"
#include "tests/support/LogLines.h"
#include "tests/support/WorldFixture.h"
#include "tools/testpeer/lib/Peer.h"

namespace {

using eng::test::logCount;
using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using eng::test::WorldTablesGame;

// Hands a built message directly to the world, with no network between, so its effects can be
// checked as soon as this returns.
void worldFeed(World* w, PacketBuilder& b) {
    PacketBase p = b.packet();
    w->ProcessPacket(&p);
}

int64_t worldTestServerTime() { return GameManager::GetInstance()->GetNetworkConnector()->GetServerTime(); }

// The language comes first: without it the state is 1 even if the tutorial and the account are
// there. With the language alone it is 2, and either of the other two facts makes it 3.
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

TEST(WorldLoginState, DecidedOncePerRun) {
    WorldTablesGame game;
    ASSERT_TRUE(game.ready());
    World* w = game.world();
    // 0 stands for not decided yet; the decided states are 1 to 3.
    EXPECT_EQ(w->GetLoginState(), 0);
    EXPECT_EQ(w->ProcessLoginState(), 1) << "no language chosen yet";
    GameManager::GetInstance()->GetStoredData()->SaveIsSelectLanguage();
    // The language is stored by now, so a new decision would give 2. The first answer holds until
    // Release clears it, and the call after that gives 2.
    EXPECT_EQ(w->ProcessLoginState(), 1) << "kept for the run";
    w->Release();
    EXPECT_EQ(w->ProcessLoginState(), 2) << "a new player after the release";
}

TEST(WorldServerList, StatusIsThatOfTheFirstEntryWithTheNumber) {
    World w;
    GameServerDescInfo list[GameServerDescInfo::kListCount];
    list[0].status = 9;  // an empty entry still has a status byte
    list[1].serverNo = 5;
    list[1].status = 3;
    list[2].serverNo = 1;
    list[2].status = 1;
    list[3].serverNo = 1;
    list[3].status = 2;
    w.SetServerList(list, GameServerDescInfo::kListCount);
    // Number 1 is listed twice and the first entry's status 1 wins over 2. Number 0 matches the
    // entry left without a number and returns its 9, while 7 and -1 match nothing and give 0.
    struct Case {
        int number, status;
    } cases[] = {{1, 1}, {5, 3}, {0, 9}, {7, 0}, {-1, 0}};
    for (const Case& c : cases) EXPECT_EQ(w.GetSelectedServerStatus(c.number), c.status) << c.number;
    // Now only entries 0 and 1 are kept, and number 1 first appears at entry 2, so it is no longer
    // found. A new list replaces the old one whole.
    w.SetServerList(list, 2);
    EXPECT_EQ(w.GetSelectedServerStatus(1), 0) << "only the entries given are kept";
    w.Release();
    EXPECT_EQ(w.GetSelectedServerStatus(5), 0);
}

// Starts each test with countdowns set by a message. Their values lie 10 apart, so a slot mixed up
// with another would show.
struct Countdowns : ::testing::Test {
    WorldTablesGame game;
    World* w = nullptr;
    void SetUp() override {
        ASSERT_TRUE(game.ready());
        w = game.world();
        // Every reset 1000 + 10 i seconds from now.
        PacketBuilder b(GameMessage::ContentsResetTimeNotify);
        // This leading field comes before the countdown times and is not one of them.
        b.i32(-1);
        const int64_t now = worldTestServerTime();
        for (int i = 0; i < World::kResetCountdowns; ++i) b.i32(int32_t(now + 1000 + 10 * i));
        worldFeed(w, b);
    }
    // Checks that the same number of whole seconds has come off each countdown since SetUp.
    void expectLeft(int64_t taken) {
        for (int i = 0; i < World::kResetCountdowns; ++i)
            EXPECT_EQ(w->GetResetCountdown(i), 1000 + 10 * i - taken) << "countdown " << i;
    }
};

TEST_F(Countdowns, TheNotificationSetsThemFromTheServerClock) {
    expectLeft(0);
    // An index just past the end or below zero gives 0 and does not read outside the countdowns.
    EXPECT_EQ(w->GetResetCountdown(World::kResetCountdowns), 0);
    EXPECT_EQ(w->GetResetCountdown(-1), 0);
}

TEST_F(Countdowns, WholeSecondsComeOffOnce) {
    w->Play(0.5f);
    expectLeft(0);
    // 0.5 and 0.6 make 1.1: one whole second comes off and 0.1 is carried over. The fraction is
    // compared with a tolerance because these floats are not exact.
    w->Play(0.6f);
    expectLeft(1);
    EXPECT_NEAR(w->GetCountdownSecondFraction(), 0.1f, 1e-5f);
    // 2.5 s at once: 2 come off and half a second stays.
    w->Play(0.9f);
    // The carried 0.1 and the 0.9 complete one more second and leave practically nothing, which is
    // why the 2.5 that follows ends with a fraction of 0.5.
    expectLeft(2);
    w->Play(2.5f);
    expectLeft(4);
    EXPECT_NEAR(w->GetCountdownSecondFraction(), 0.5f, 1e-5f);
}

TEST_F(Countdowns, ALongFrameDoesNotMakeThemRunFast) {
    // All ten seconds come off in this one call. If some were left in the fraction, the short
    // frames below would take them off again and the countdowns would run too fast.
    w->Play(10.0f);
    expectLeft(10);
    // The frames after it take off only their own time.
    for (int i = 0; i < 4; ++i) w->Play(0.25f);
    expectLeft(11);
    EXPECT_LT(w->GetCountdownSecondFraction(), 1.0f);
}

TEST_F(Countdowns, TheyRunOnPastZero) {
    w->Play(1500.0f);
    // 1000 - 1500: a countdown is not stopped at zero, so a caller has to expect negative values
    // until the next notification.
    EXPECT_EQ(w->GetResetCountdown(0), -500);
}

TEST(WorldGameType, TheEnterNotificationsSayWhereThePlayerIs) {
    WorldTablesGame game;
    ASSERT_TRUE(game.ready());
    World* w = game.world();
    EXPECT_EQ(w->GetGameType(), GameType::None);
    EXPECT_EQ(w->GetPartyManager(), nullptr);

    PacketBuilder region(ArenaMessage::EnterRegionBattleNotify);
    // The 16-bit field after the leading 7 is the region id. Region 0 is the lobby and 305, used
    // further down, a hunting field.
    region.i8(7).i16(0).zeros(40);
    worldFeed(w, region);
    EXPECT_EQ(w->GetGameType(), GameType::Region);
    EXPECT_EQ(w->GetPreviousGameType(), GameType::None);
    EXPECT_EQ(w->GetRegionId(), 0);
    EXPECT_FALSE(w->IsInLobby()) << "not before the lobby display was built";
    // Being in the lobby takes two facts: region 0 and the lobby display built. The flag outlasts
    // the move to region 305, where IsInLobby is false because of the region alone.
    w->SetLobbyHudReady();
    EXPECT_TRUE(w->IsInLobby());
    EXPECT_FALSE(w->IsInHuntingField());
    EXPECT_NE(w->GetPartyManager(), nullptr);
    EventImage* banner = w->GetEventImage();
    ASSERT_NE(banner, nullptr);

    PacketBuilder field(ArenaMessage::EnterRegionBattleNotify);
    field.i8(7).i16(305).zeros(40);
    worldFeed(w, field);
    EXPECT_EQ(w->GetRegionId(), 305);
    EXPECT_TRUE(w->IsInHuntingField());
    EXPECT_FALSE(w->IsInLobby());
    EXPECT_NE(w->GetEventImage(), nullptr) << "one banner fetcher, made anew";

    PacketBuilder raid(ArenaMessage::EnterRaidBattleNotify);
    raid.zeros(64);
    worldFeed(w, raid);
    EXPECT_EQ(w->GetGameType(), GameType::Raid);
    EXPECT_EQ(w->GetPreviousGameType(), GameType::Region);
    // The raid sets the region back to 0 from 305, so the region id alone does not tell the lobby
    // from a raid; the game type has to be looked at too.
    EXPECT_EQ(w->GetRegionId(), 0);

    PacketBuilder duel(ArenaMessage::EnterDuelBattleNotify);
    duel.zeros(64);
    worldFeed(w, duel);
    // A duel message puts the player in the Training type, not in Arena, and there is still a
    // party manager. Setting Arena below takes the manager away.
    EXPECT_EQ(w->GetGameType(), GameType::Training);
    EXPECT_NE(w->GetPartyManager(), nullptr);

    w->SetGameType(GameType::Arena);
    EXPECT_EQ(w->GetPartyManager(), nullptr);
    EXPECT_EQ(w->GetControlledCreature(), nullptr);
    w->Release();
    EXPECT_EQ(w->GetGameType(), GameType::None);
    EXPECT_EQ(w->GetEventImage(), nullptr);
    EXPECT_FALSE(w->IsLobbyHudReady());
}

TEST(WorldTimes, FeverBonusPremiumAndEventValues) {
    WorldTablesGame game;
    ASSERT_TRUE(game.ready());
    World* w = game.world();
    const int64_t now = worldTestServerTime();
    PacketBuilder fever(GameMessage::FeverNotify);
    fever.i16(3).i32(int32_t(now + 60));
    worldFeed(w, fever);
    EXPECT_EQ(w->GetFeverDataId(), 3);
    EXPECT_EQ(w->GetFeverEndTime(), now + 60);
    PacketBuilder bonus(GameMessage::EnhancementBonusNotify);
    // The end time is a signed 32-bit field. Widened without its sign, -5 would become 4294967291.
    bonus.i16(8).i32(-5);
    worldFeed(w, bonus);
    EXPECT_EQ(w->GetEnhanceBonusScheduleId(), 8);
    EXPECT_EQ(w->GetEnhanceBonusEndTime(), -5) << "a 32-bit time widened with its sign";
    EXPECT_FALSE(w->IsPremiumBuffOn());
    PacketBuilder premium(GameMessage::PremiumBuffNotify);
    premium.i32(int32_t(now + 30)).zeros(26);
    worldFeed(w, premium);
    EXPECT_TRUE(w->IsPremiumBuffOn());
    // No message ends the buff. Its end time was now + 30, so 31 seconds later the question itself
    // answers false.
    game.h.advance(31);
    EXPECT_FALSE(w->IsPremiumBuffOn());
    PacketBuilder total(GameMessage::TotalEventRankingValueNotify);
    // More than 32 bits can hold, so a value cut on the way would show.
    total.i64(9000000000LL);
    worldFeed(w, total);
    EXPECT_EQ(w->GetTotalEventRankingValue(), 9000000000LL);
    PacketBuilder login(GameMessage::ConnectServerRes);
    // Two signed bytes end a body of 4605 + 2 = 4607 bytes. The -3 shows that the first of them
    // keeps its sign.
    login.zeros(4605).i8(-3).i8(12);
    worldFeed(w, login);
    EXPECT_EQ(w->GetCostumeScheduleId(), -3);
    EXPECT_EQ(w->GetEventRankingDataId(), 12);
    PacketBuilder rankers(GameMessage::TopRankerListNotify);
    // Marks the first and the last of the 252 bytes, so a list copied short or shifted by one
    // fails.
    rankers.u8(0xab).zeros(250).u8(0xcd);
    worldFeed(w, rankers);
    EXPECT_EQ(w->GetTopRankerList()[0], 0xab);
    EXPECT_EQ(w->GetTopRankerList()[251], 0xcd);
}

// The open byte counts in the information answer and not in the open notification: the first
// message carries 0 and opens the raid, while RaidInfoRes with 0 closes it and with 1 opens it
// again.
TEST(WorldRaids, OpenCloseAndInformationByRaidType) {
    WorldTablesGame game;
    ASSERT_TRUE(game.ready());
    World* w = game.world();
    auto raidMessage = [&](uint16_t id, int16_t raid, int8_t open) {
        PacketBuilder b(id);
        b.i16(raid).i8(open).zeros(3);
        worldFeed(w, b);
    };
    raidMessage(GameMessage::OpenRaidNotify, 2, 0);  // the second raid type
    EXPECT_TRUE(w->GetRaidOpen(2));
    EXPECT_EQ(w->GetOpenRaidDataId(2), 2);
    EXPECT_FALSE(w->GetRaidOpen(1));
    raidMessage(GameMessage::RaidInfoRes, 2, 0);
    EXPECT_FALSE(w->GetRaidOpen(2));
    raidMessage(GameMessage::RaidInfoRes, 2, 1);
    EXPECT_TRUE(w->GetRaidOpen(2));
    raidMessage(GameMessage::CloseRaidNotify, 2, 0);
    EXPECT_FALSE(w->GetRaidOpen(2));
    // A raid the table lacks: only the information answer says so.
    raidMessage(GameMessage::OpenRaidNotify, 77, 0);
    raidMessage(GameMessage::CloseRaidNotify, 77, 0);
    EXPECT_EQ(logCount("ERROR,raid info data is null, raid id: 77"), 0u);
    raidMessage(GameMessage::RaidInfoRes, 77, 1);
    EXPECT_EQ(logCount("ERROR,raid info data is null, raid id: 77"), 1u);
    // This asks about a raid in progress, which is a different state from the per-type flags that
    // GetRaidOpen reads.
    EXPECT_FALSE(w->IsRaidOpen()) << "no raid in progress";
}

// The anti-macro check: the third failure sends the report with 1, and the
// count starts again.
TEST(WorldMacro, TheThirdFailureIsReported) {
    // Takes the full fixture, since the report has to be seen arriving at the test peer.
    WorldFixture f;
    ASSERT_TRUE(f.ready()) << f.error();
    World* w = f.world();
    const std::string report = "0500c80001";
    auto reports = [&] {
        std::vector<std::string> frames = f.peer().framesOf("game");
        return std::count(frames.begin(), frames.end(), report);
    };
    w->AddMacroCheckingCount();
    w->AddMacroCheckingCount();
    // Lets a frame pass, so that a report sent too early has a chance to go out before the peer's
    // frames are counted.
    f.frame();
    EXPECT_EQ(reports(), 0);
    EXPECT_EQ(w->GetMacroCheckingCount(), 2);
    w->AddMacroCheckingCount();
    // The count is back to 0 as soon as the third failure is added. The report reaches the peer
    // later, which is why the next line waits for it.
    EXPECT_EQ(w->GetMacroCheckingCount(), 0);
    ASSERT_TRUE(f.until([&] { return reports() == 1; }, 30));
    w->AddMacroCheckingCount();
    EXPECT_EQ(w->GetMacroCheckingCount(), 1);
}

// SetUp makes the decision possible: the tutorial stored as 14 and the ads-boost setting on. Each
// test then takes a single condition away.
struct ShowAds : ::testing::Test {
    WorldTablesGame game;
    World* w = nullptr;
    StoredData* stored = nullptr;
    void SetUp() override {
        ASSERT_TRUE(game.ready());
        w = game.world();
        stored = GameManager::GetInstance()->GetStoredData();
        stored->SaveTutorial(14);
        stored->SaveIsAdsBoostOn(1);
    }
    // How many of n decisions for the message came out true.
    int yes(int id, int n = 64) {
        // The check only decides and leaves the badge alone. If it raised the badge itself, the
        // first yes would block the draws after it.
        int k = 0;
        for (int i = 0; i < n; ++i) k += w->CheckShowAdsNotification(id);
        return k;
    }
};

TEST_F(ShowAds, AFinishedPlayRaisesTheBadgeAboutHalfTheTime) {
    for (int id : {2014, 423, 452, 322, 542}) {
        int k = yes(id);
        EXPECT_GT(k, 0) << id;
        // With about even odds, 64 equal draws in a row have a chance near 2 in 2^64, so these two
        // bounds do not fail by bad luck in practice.
        EXPECT_LT(k, 64) << id << ": the random draw decides";
    }
    for (int id : {0, 14, 2011, 421}) EXPECT_EQ(yes(id), 0) << id;
}

// Each condition is undone before the next one is tried, so a block has a single cause. The bought
// boost comes last because nothing takes the item away again.
TEST_F(ShowAds, EveryConditionCanStopIt) {
    w->AddNotification(NOTIFICATION_SHOW_ADS);
    EXPECT_EQ(yes(322), 0) << "raised at most once until cleared";
    w->ClearNotification(NOTIFICATION_SHOW_ADS);
    for (int i = 0; i < 3; ++i) w->AddNotification(NOTIFICATION_FULL_ADS_SHOWN);
    EXPECT_EQ(yes(322), 0) << "three full-screen ads shown";
    // Delete takes one off the count, from three to two, while the Clear used above removes the
    // badge entirely.
    w->DeleteNotification(NOTIFICATION_FULL_ADS_SHOWN);
    EXPECT_GT(yes(322), 0) << "two are still fine";
    stored->SaveIsAdsBoostOn(0);
    EXPECT_EQ(yes(322), 0) << "the ads-boost setting off";
    stored->SaveIsAdsBoostOn(1);
    game.user()->GetInventory()->Add(WorldPlayer::Item(1, ITEM_TYPE_PREMIUM, 3, 1));
    EXPECT_EQ(yes(322), 0) << "the bought ad boost held";
}

TEST_F(ShowAds, TheFinishNotificationsRaiseTheBadge) {
    // A single finish may draw a no, so the message is repeated until the badge appears, at most
    // 64 times.
    for (int i = 0; i < 64 && w->GetNotificationCount(NOTIFICATION_SHOW_ADS) == 0; ++i) {
        PacketBuilder b(GameMessage::FinishMiniGameRes);
        b.zeros(8);
        worldFeed(w, b);
    }
    EXPECT_EQ(w->GetNotificationCount(NOTIFICATION_SHOW_ADS), 1);
    for (int i = 0; i < 64; ++i) {
        PacketBuilder b(GameMessage::FinishTowerNotify);
        worldFeed(w, b);
    }
    // 64 more finishes leave the count at 1, because a badge already raised stops the decision.
    EXPECT_EQ(w->GetNotificationCount(NOTIFICATION_SHOW_ADS), 1);
}

// No tutorial is stored here, and that is the condition that fails: the setting is on and 322 is a
// message that does raise the badge in the tests above.
TEST(WorldShowAdsTutorial, NothingBeforeTheTutorial) {
    WorldTablesGame game;
    ASSERT_TRUE(game.ready());
    GameManager::GetInstance()->GetStoredData()->SaveIsAdsBoostOn(1);
    for (int i = 0; i < 32; ++i) EXPECT_FALSE(game.world()->CheckShowAdsNotification(322));
}

}  // namespace
