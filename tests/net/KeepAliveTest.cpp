// The keep-alives of a player in the world, on the virtual clock: the arena
// connection is checked by its own timer (every 40 s, dropped after 300 s
// without a complete frame); the game connection by its own and by the
// lobby's, which goes on over set 0 once the game connection holds it (every
// 15 s against 40 s); a connection that misses a limit is a lost connection:
// the game restarts and says so.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "Classes/Scenes/SceneType.h"
#include "framework/Base/Clock.h"
#include "framework/Main/NetworkConnector.h"
#include "framework/Network/Network.h"
#include "framework/Network/SessionManager.h"
#include "tests/support/LogLines.h"
#include "tests/support/WorldFixture.h"
#include "tools/testpeer/lib/Peer.h"

namespace {

using eng::test::logCount;
using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using eng::test::WorldStage;

constexpr int kFramesPerSecond = 60;
constexpr int64_t kIntervalMs = 40000;
constexpr int64_t kLimitMs = 300000;
constexpr int64_t kLobbyIntervalMs = 15000;
constexpr int64_t kLobbyLimitMs = 40000;
// The check lands in the frame at or after its due time, and the loss is
// reported by the poll of the frame after the check.
constexpr int64_t kSlackMs = 3 * 1000 / kFramesPerSecond;

// The virtual times at which the peer received each connection's pings.
struct Pings {
    size_t seen = 0;
    std::vector<int64_t> game, arena, lobby;

    void scan(const testpeer::Peer& peer) {
        const std::vector<std::string>& lines = peer.records();
        const int64_t now = Clock::GetCurrentTimeMS();
        for (; seen < lines.size(); ++seen) {
            const std::string& l = lines[seen];
            if (l == "game 04000300") game.push_back(now);
            if (l == "arena 0400d107") arena.push_back(now);
            if (l == "lobby 04000a00") lobby.push_back(now);
        }
    }
};

// The last complete frame a connection's session took, while it has one.
int64_t lastHeard(int setIndex) {
    Network* n = WorldFixture::net() ? WorldFixture::net()->GetNetwork() : nullptr;
    NetworkSet* set = n ? n->GetSet(setIndex) : nullptr;
    if (!set || !set->sessionManager || set->sessionManager->GetSessions().empty()) return -1;
    return set->sessionManager->GetSessions().begin()->second->GetLastRecvTime();
}

// The times of one connection's pings, over a stretch that holds n of them.
void expectEvery40s(const std::vector<int64_t>& times, size_t n) {
    ASSERT_GE(times.size(), n);
    EXPECT_LE(times.size(), n + 1);
    for (size_t i = 1; i < times.size(); ++i) {
        EXPECT_GE(times[i] - times[i - 1], kIntervalMs - kSlackMs) << "ping " << i;
        EXPECT_LE(times[i] - times[i - 1], kIntervalMs + kSlackMs) << "ping " << i;
    }
}

// Frames for a stretch of the virtual clock, the pings noted as they come.
void run(WorldFixture& w, Pings& pings, int seconds) {
    for (int f = 0; f < seconds * kFramesPerSecond; ++f) {
        w.frame();
        pings.scan(w.peer());
    }
}

bool inWorld() {
    GameController* gc = GameController::GetInstance();
    return gc && gc->currentSceneType() == int(SceneType::World);
}

TEST(KeepAlive, TheLobbysTimerGoesOnPingingTheGameConnectionBesideItsOwn) {
    WorldFixture w(WorldPlayer::Default(), WorldStage::InWorld);
    ASSERT_TRUE(w.ready()) << w.error();
    Pings pings;
    pings.scan(w.peer());
    const size_t gameBefore = pings.game.size(), arenaBefore = pings.arena.size();
    const size_t lobbyPings = pings.lobby.size();
    pings.game.clear();
    pings.arena.clear();

    // Four minutes in the world: both connections answer every ping.
    run(w, pings, 240);
    ASSERT_TRUE(inWorld());
    EXPECT_EQ(pings.lobby.size(), lobbyPings) << "the lobby connection is gone";
    // The hellos pinged once at once and were answered. From then on the
    // game connection hears from the lobby's timer every 15 s and from its
    // own every 40 s; the arena from its own only.
    EXPECT_GE(gameBefore, 1u);
    EXPECT_GE(arenaBefore, 1u);
    {
        SCOPED_TRACE("game");
        const size_t both = 240000 / kLobbyIntervalMs + 240000 / kIntervalMs;
        EXPECT_GE(pings.game.size(), both - 2);
        EXPECT_LE(pings.game.size(), both + 2);
        for (size_t i = 1; i < pings.game.size(); ++i)
            EXPECT_LE(pings.game[i] - pings.game[i - 1], kLobbyIntervalMs + kSlackMs) << "ping " << i;
    }
    {
        SCOPED_TRACE("arena");
        expectEvery40s(pings.arena, 5);
    }
}

// A server that says hello again starts the connection's keep-alive anew,
// not a second one beside it.
TEST(KeepAlive, AHelloAnswerRepeatedByTheServerLeavesOneKeepAlive) {
    WorldPlayer player = WorldPlayer::Default();
    player.afterLists = "on arena\nsend 2006\n";
    WorldFixture w(player, WorldStage::InWorld);
    ASSERT_TRUE(w.ready()) << w.error();
    // The hello is the scenario's last step: once the peer is done it is on
    // the wire, and the next frames read it.
    ASSERT_TRUE(w.until([&] { return w.peer().state() == testpeer::Peer::State::Done; }));
    for (int f = 0; f < 3; ++f) w.frame();
    Pings pings;
    pings.scan(w.peer());
    pings.arena.clear();
    run(w, pings, 200);
    ASSERT_TRUE(inWorld());
    expectEvery40s(pings.arena, 5);
}

// What the server does once the player stands in the world, and which
// connection it does it on.
struct Stall {
    const char* name;
    int setIndex;
    std::string steps;
    // The limit and the interval of the keep-alive that ends it first.
    int64_t limitMs = kLimitMs, intervalMs = kIntervalMs;
};

class KeepAliveStall : public ::testing::TestWithParam<Stall> {};

// An arena stall is noticed by the arena's keep-alive (300 s, checked every
// 40 s), a game stall by the lobby's (40 s, checked every 15 s): the world
// stays up for the limit after the last complete frame, and the first check
// past it (at most one interval later) ends it as a lost connection.
TEST_P(KeepAliveStall, EndsWithinTheKeepAliveThatChecksItAsALostConnection) {
    const Stall& stall = GetParam();
    WorldPlayer player = WorldPlayer::Default();
    player.afterLists = stall.steps;
    WorldFixture w(player, WorldStage::InWorld);
    ASSERT_TRUE(w.ready()) << w.error();

    int64_t heard = lastHeard(stall.setIndex);
    ASSERT_GT(heard, 0);
    int64_t endedAt = -1;
    const bool ended = w.until(
        [&] {
            if (inWorld()) {
                int64_t t = lastHeard(stall.setIndex);
                if (t > 0) heard = t;
                return false;
            }
            endedAt = Clock::GetCurrentTimeMS();
            return true;
        },
        int((stall.limitMs + 2 * stall.intervalMs) / 1000 * kFramesPerSecond));
    ASSERT_TRUE(ended) << "still in the world after " << (Clock::GetCurrentTimeMS() - heard) << " ms of silence";
    EXPECT_GT(endedAt - heard, stall.limitMs) << "dropped before its limit";
    EXPECT_LE(endedAt - heard, stall.limitMs + stall.intervalMs + kSlackMs);
    EXPECT_EQ(logCount("ERROR,failed to receive network data"), 1u);

    GameController* gc = GameController::GetInstance();
    ASSERT_NE(gc, nullptr);
    EXPECT_EQ(gc->currentSceneType(), int(SceneType::Logo));
    ASSERT_EQ(gc->systemMessageQueue().size(), 1u);
    EXPECT_EQ(gc->systemMessageQueue().front().text,
              TextManager::GetInstance()->GetTextData("SERVER_DISCONNECTED"));
}

const Stall kStalls[] = {
    {"SilentArena", 1, "on arena\nsilent on\n"},
    // A size that announces 10 bytes, and only the header of them.
    {"ArenaFrameNeverCompleted", 1, "on arena\nsilent on\nraw 0a00d2070000\n"},
    // A whole frame of an id nobody knows, then bytes that never make one.
    {"ArenaGarbage", 1, "on arena\nsilent on\nraw 0700fe7f9a3c51c7e2\n"},
    {"SilentGame", 0, "silent on\n", kLobbyLimitMs, kLobbyIntervalMs},
    {"GameFrameNeverCompleted", 0, "silent on\nraw 2000f1000102\n", kLobbyLimitMs, kLobbyIntervalMs},
};

INSTANTIATE_TEST_SUITE_P(World, KeepAliveStall, ::testing::ValuesIn(kStalls),
                         [](const ::testing::TestParamInfo<Stall>& i) { return std::string(i.param.name); });

}  // namespace
