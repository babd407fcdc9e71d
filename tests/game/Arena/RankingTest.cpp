// The player's duel standing: the three messages that change it, as the
// server sends them, through the connection's rows and through the world;
// the league-changed event and what a receiver sees while it runs; the
// point change held to the field; the duel group bands.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/Arena/Ranking.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/SceneType.h"
#include "framework/Base/PacketBuilder.h"
#include "tests/support/RowKit.h"
#include "tests/support/GameInScene.h"
#include "tests/support/LogLines.h"
#include "tests/support/WorldFixture.h"

namespace {

using eng::test::logCount;

// The 25-byte standing: 8 carried bytes, wins, losses, points, league, 5
// carried bytes and one more carried byte.
struct Standing {
    int32_t wins = 0, losses = 0;
    int16_t points = 0;
    int8_t league = 0;
};
// Returns the builder it was given, so the same 25 bytes can be a whole RankingNotify body or sit
// in the middle of a longer message, as in rankingList.
PacketBuilder& standing(PacketBuilder& b, const Standing& s) {
    // The carried bytes are all nonzero and all different, so a record that dropped, zeroed or
    // shifted them would fail the byte comparison in TheUnreadBytesOfTheServersRecordAreKept.
    const uint8_t head[8] = {0xa1, 0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7, 0xa8};
    const uint8_t tail[6] = {0xb1, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6};
    b.bytes(head, sizeof head).i32(s.wins).i32(s.losses).i16(s.points).i8(s.league).bytes(tail, sizeof tail);
    return b;
}
// Fills the property through Load from a real packet, so the record tests start from what the wire
// format yields. A failed Load marks the test failed but does not stop it.
RankingProperty propertyOf(const Standing& s) {
    PacketBuilder b(GameMessage::RankingNotify);
    standing(b, s);
    RankingProperty p;
    EXPECT_TRUE(p.Load(b.packet()));
    return p;
}

// GetRankingListRes: type, sub-key, 50 rows of 49 bytes, the standing, the
// rank, an unread value, the kept value.
PacketBuilder rankingList(const Standing& s, int64_t kept) {
    PacketBuilder b(GameMessage::GetRankingListRes);
    // The body adds up to 1 + 2 + 2450 + 25 + 8 + 4 + 8 = 2498 bytes, the size the row tests
    // expect. The rank 12 and the unread 0 differ from the kept values the tests pass, so taking a
    // neighbouring field would show.
    b.i8(9).i16(7).zeros(50 * 49);
    standing(b, s).i64(12).i32(0).i64(kept);
    return b;
}

// FinishTrainingNotify: no-repeat, victory, gold, extra gold, experience,
// scrolls, point change.
PacketBuilder finishDuel(bool won, int16_t change) {
    PacketBuilder b(GameMessage::FinishTrainingNotify);
    // 1 + 1 + 8 + 8 + 4 + 4 + 2 = 28 bytes. The change is a signed 16-bit value, so a loss of
    // points travels as a negative number.
    b.i8(0).i8(won ? 1 : 0).i64(300).i64(20).i32(45).i32(2).i16(change);
    return b;
}

// --- the rows ---

TEST(RankingRows, TheMessagesReachTheirReceiversAndShortOrLongBodiesNobody) {
    using namespace rowkit;
    const std::vector<uint8_t> duel = bytesOf(finishDuel(true, -12));
    const std::vector<uint8_t> list = bytesOf(rankingList({}, 5));
    PacketBuilder notify(GameMessage::RankingNotify);
    const std::vector<uint8_t> own = bytesOf(standing(notify, {3, 4, 5, 6}));
    // An empty calls list means that neither the world nor the controller may get the body. A list
    // answer of the wrong length must still produce "unwait", because the request it answers is
    // over either way.
    struct Case {
        uint16_t id;
        std::vector<uint8_t> body;
        std::vector<std::string> calls;
        std::string line;
    } cases[] = {
        {GameMessage::FinishTrainingNotify, duel, {"world 72 " + hex(duel), "controller 72 " + hex(duel)}, ""},
        {GameMessage::FinishTrainingNotify, std::vector<uint8_t>(27), {}, "ERROR,invalid body, packetBodySize:28, receivedBodySize:27"},
        {GameMessage::FinishTrainingNotify, std::vector<uint8_t>(29), {}, "ERROR,invalid body, packetBodySize:28, receivedBodySize:29"},
        {GameMessage::GetRankingListRes, list, {"world 83 2498 bytes", "controller 83 2498 bytes", "unwait"}, ""},
        {GameMessage::GetRankingListRes, std::vector<uint8_t>(2497), {"unwait"}, "ERROR,invalid body, packetBodySize:2498, receivedBodySize:2497"},
        {GameMessage::RankingNotify, own, {"world 320 " + hex(own)}, ""},
        {GameMessage::RankingNotify, std::vector<uint8_t>(26), {}, "ERROR,invalid body, packetBodySize:25, receivedBodySize:26"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " of " + std::to_string(c.body.size()) + " bytes");
        expectArrival(c.id, c.body, c.calls, c.line);
    }
}

TEST(RankingRows, TheDuelEndLogsItsResult) {
    using namespace rowkit;
    // Cleared first, so that the count of one below belongs to this delivery alone.
    plat::state().platformLog.clear();
    Offline o(Conn::Game);
    o.deliver(GameMessage::FinishTrainingNotify, bytesOf(finishDuel(true, -12)));
    // The logged fields are victory, gold, extra gold, experience and point change; the no-repeat
    // flag and the 2 scrolls are not part of the line.
    EXPECT_EQ(logCount("DEBUG,1 300 20 45 -12"), 1u);
}

// --- the record ---

TEST(RankingRecord, ANewRecordIsAllZero) {
    Ranking r;
    EXPECT_EQ(r.GetWinCount(), 0);
    EXPECT_EQ(r.GetLoseCount(), 0);
    EXPECT_EQ(r.GetDuelPoint(), 0);
    EXPECT_EQ(r.GetLeagueId(), 0);
    EXPECT_EQ(r.GetProp(), RankingProperty());
}

TEST(RankingRecord, ADuelChangesThePointsWithinTheFieldAndCountsOneResult) {
    struct Case {
        int16_t held;
        int32_t change;
        bool win;
        int16_t points;
    } cases[] = {
        {30, -50, false, 0},
        {0, 25, true, 25},
        {120, -20, true, 100},
        // The sum is taken at full width: no wrap past the top or the bottom.
        {32700, 100, true, 32767},
        {10, INT32_MIN, false, 0},
        {10, INT32_MAX, true, 32767},
    };
    // The result flag, not the sign of the change, picks the counter: 120 - 20 with a win gives
    // 100 points and 8 wins. The sum needs more than 32 bits before it is clamped, since 10 +
    // INT32_MAX already overflows an int32_t, and 32700 + 100 = 32800 no longer fits the 16-bit
    // field.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.held) + " + " + std::to_string(c.change));
        Ranking r;
        r.Load(propertyOf({7, 9, c.held, 4}));
        r.UpdateDuelInfo(c.change, c.win);
        EXPECT_EQ(r.GetDuelPoint(), c.points);
        EXPECT_EQ(r.GetWinCount(), c.win ? 8 : 7);
        EXPECT_EQ(r.GetLoseCount(), c.win ? 9 : 10);
        EXPECT_EQ(r.GetLeagueId(), 4) << "the league is not the duel's to change";
    }
}

TEST(RankingRecord, TheDuelGroupIsTheBandOfFiveLeagues) {
    struct Case {
        int8_t league;
        int group;
    } cases[] = {{0, 1}, {-3, 1}, {1, 1}, {5, 1}, {6, 2}, {10, 2}, {11, 3}, {31, 7}, {35, 7}};
    // From league 1 up the expected group is (league - 1) / 5 + 1, so 5 gives 1, 6 gives 2 and 31
    // gives 7. Zero and negative leagues fall into group 1.
    for (const Case& c : cases) {
        // The cast makes the trace print a number; an int8_t would be streamed as a character.
        SCOPED_TRACE(int(c.league));
        Ranking r;
        r.Load(propertyOf({0, 0, 0, c.league}));
        EXPECT_EQ(int(r.GetDuelGroup()), c.group);
    }
}

TEST(RankingRecord, TheUnreadBytesOfTheServersRecordAreKept) {
    PacketBuilder b(GameMessage::RankingNotify);
    standing(b, {1, 2, 3, 4});
    Ranking r;
    EXPECT_TRUE(r.Load(propertyOf({1, 2, 3, 4})));
    PacketBase sent = b.packet();
    EXPECT_EQ(std::memcmp(r.GetProp().data(), sent.body(), 8), 0);
    // The tail starts at 8 + 4 + 4 + 2 + 1 = 19 and its 6 bytes end the 25-byte record.
    EXPECT_EQ(std::memcmp(r.GetProp().data() + 19, sent.body() + 19, 6), 0);
}

// --- through the world ---

struct RankingWorld : ::testing::Test {
    eng::test::WorldTablesGame game;
    User* u = nullptr;
    // The league each league-changed event found in the record while it ran.
    std::vector<int> leaguesSeenByEvent;
    void SetUp() override {
        // A fatal failure here leaves u null, but the test body is then skipped, so the tests can
        // use u unchecked. TearDown still runs.
        ASSERT_TRUE(game.ready());
        u = game.user();
        // The league-changed event goes to the world scene.
        ASSERT_TRUE(eng::test::bringToScene(game.h, SceneType::World));
        // The observer captures this fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        GameController::GetInstance()->SetPacketObserver(
            [this](GameController::PacketReceiver to, const PacketBase& p) {
                // Counts the delivery to the scene alone, and reads the league at that moment,
                // which shows whether the record had already been overwritten.
                if (to == GameController::PacketReceiver::Scene && p.type() == ClientEvent::RankingLoadedEvent)
                    leaguesSeenByEvent.push_back(u->GetRanking()->GetLeagueId());
            });
    }
    void TearDown() override {
        if (GameController* gc = GameController::GetInstance()) gc->SetPacketObserver(nullptr);
    }
    // Hands the packet straight to the world, without the connection's length check. It needs a
    // named packet because ProcessPacket takes a pointer.
    void send(const PacketBuilder& b) {
        PacketBase p = b.packet();
        game.world()->ProcessPacket(&p);
    }
    void notify(const Standing& s) {
        PacketBuilder b(GameMessage::RankingNotify);
        send(standing(b, s));
    }
    const Ranking& ranking() const { return *u->GetRanking(); }
};

TEST_F(RankingWorld, TheFirstStandingChangesTheLeagueWithoutTheEvent) {
    notify({0, 0, 0, 3});
    EXPECT_EQ(ranking().GetLeagueId(), 3);
    EXPECT_TRUE(leaguesSeenByEvent.empty());
}

TEST_F(RankingWorld, ALeagueChangeOfAPlayerWithPointsRunsTheEventBeforeTheCopy) {
    struct Case {
        const char* what;
        Standing held, arrives;
        std::vector<int> seen;
    } cases[] = {
        {"another league: the event sees the old one", {1, 1, 120, 7}, {1, 1, 130, 8}, {7}},
        {"the same league: no event", {1, 1, 120, 7}, {2, 1, 150, 7}, {}},
        {"no points held: no event", {1, 1, 0, 7}, {1, 1, 40, 9}, {}},
    };
    // The cases share one user, so each starts from the record the previous one left.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        notify(c.held);
        // Setting up a case can raise the event itself: the second one moves the record from 130
        // points in league 8 to league 7. Without the clear, that entry would count against the
        // case.
        leaguesSeenByEvent.clear();
        send(rankingList(c.arrives, 0));
        EXPECT_EQ(leaguesSeenByEvent, c.seen);
        // In the first case the event saw 7 while the record now holds 8, so the copy follows the
        // event.
        EXPECT_EQ(ranking().GetLeagueId(), c.arrives.league);
        EXPECT_EQ(ranking().GetDuelPoint(), c.arrives.points);
        EXPECT_EQ(ranking().GetWinCount(), c.arrives.wins);
    }
}

TEST_F(RankingWorld, TheRankingListKeepsItsLastValue) {
    // The kept value is wider than 32 bits, so a truncated read or store would fail.
    send(rankingList({0, 0, 0, 2}, 987654321012LL));
    EXPECT_EQ(u->GetRankingListValue(), 987654321012LL);
    EXPECT_EQ(ranking().GetLeagueId(), 2);
}

TEST_F(RankingWorld, TheDuelEndAppliesTheChangeAndTheResult) {
    notify({5, 5, 30, 4});
    send(finishDuel(false, -50));
    // 30 - 50 is held at 0, and the next change starts from there: 0 + 25 = 25, where an unclamped
    // -20 would have given 5.
    EXPECT_EQ(ranking().GetDuelPoint(), 0);
    EXPECT_EQ(ranking().GetLoseCount(), 6);
    send(finishDuel(true, 25));
    EXPECT_EQ(ranking().GetDuelPoint(), 25);
    EXPECT_EQ(ranking().GetWinCount(), 6);
}

}  // namespace
