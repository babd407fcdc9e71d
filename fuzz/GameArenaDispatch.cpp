// Arbitrary frames through the game and the arena connections' dispatch:
// a session's frame splitter, the rows' checks, decoding and handlers, with
// the launched game behind them (the connector's receiver, the world, the
// controller and its fan-out, the data store, the stored settings and the
// panels). Input: byte 0 picks the connection, bytes 1-2 seed the read
// boundaries, the rest is the stream of frames, bodies in clear.
//
// One launched game serves many inputs; the world, the timers and the panels
// are reset after each, and the game is launched afresh now and then so what
// the recorders keep stays small.
#include <stdlib.h>
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Classes/App/AppDelegate.h"
#include "Classes/App/GameController.h"
#include "Classes/App/TimerManager.h"
#include "Classes/Net/ArenaChannel.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/World.h"
#include "framework/Main/GameManager.h"
#include "framework/Main/NetworkConnector.h"
#include "framework/Network/Network.h"
#include "framework/Network/RowPacketHandler.h"
#include "framework/Network/Session.h"
#include "framework/Network/SessionManager.h"
#include "platform/app/Platform.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Headless.h"
#include "tests/support/TableFixtures.h"
#include "fuzz/ChunkedFeed.h"
#include "fuzz/MemoryDir.h"

namespace {

// Inputs between two launches.
constexpr int kInputsPerLaunch = 400;


struct GameArenaManager : SessionManager {
    ~GameArenaManager() override { ReleaseAll(); }
    void releaseSession(Session* s) override { delete s; }
};

// The launched game and, over its connector, one handler per connection.
struct GameArenaRun {
    fuzzing::MemoryDir dir{"game-arena-fuzz"};
    std::unique_ptr<eng::test::Headless> h;
    NetworkConnector* net = nullptr;
    std::unique_ptr<GameArenaManager> gameSessions, arenaSessions;
    std::unique_ptr<GameChannel> gameChannel;
    std::unique_ptr<ArenaChannel> arenaChannel;
    std::unique_ptr<RowPacketHandler> gameHandler, arenaHandler;
    Session* gameSession = nullptr;
    Session* arenaSession = nullptr;
    int inputs = 0;

    bool launch() {
        eng::test::HeadlessConfig c = eng::test::gameConfig();
        c.writablePath = dir.path + "/";
        c.settings[fixtures::kCacheKeySetting] = fixtures::kTestCacheKey;
        h = std::make_unique<eng::test::Headless>(c);
        plat::state().platformLog.setCap(2000);
        h->launch(&AppInitEntry);
        net = Singleton<GameManager>::GetInstance()->GetNetworkConnector();
        return net != nullptr;
    }
    // Fresh sessions, senders and handlers over the connector's rows: each
    // input starts a stream of its own.
    bool connect() {
        disconnect();
        gameSessions = std::make_unique<GameArenaManager>();
        arenaSessions = std::make_unique<GameArenaManager>();
        gameChannel = std::make_unique<GameChannel>(net->GetGameTable(), net, nullptr);
        arenaChannel = std::make_unique<ArenaChannel>(net->GetArenaTable(), net, nullptr);
        gameHandler = std::make_unique<RowPacketHandler>(net->GetGameTable(), *net, *gameSessions, gameChannel.get());
        arenaHandler =
            std::make_unique<RowPacketHandler>(net->GetArenaTable(), *net, *arenaSessions, arenaChannel.get());
        gameSession = gameHandler->Accept(-1, nullptr);
        arenaSession = arenaHandler->Accept(-1, nullptr);
        return gameSession && arenaSession;
    }
    void disconnect() {
        gameHandler.reset();
        arenaHandler.reset();
        gameSessions.reset();
        arenaSessions.reset();
        gameChannel.reset();
        arenaChannel.reset();
        gameSession = arenaSession = nullptr;
    }
    void release() {
        disconnect();
        h.reset();
        net = nullptr;
    }
    ~GameArenaRun() { release(); }

    // What one input may have left behind.
    void reset() {
        World::GetInstance()->Release();
        if (TimerManager* timers = Singleton<GameManager>::GetInstance()->GetTimerManager()) timers->Clear();
        PanelManager::GetInstance()->ReleaseAll();
        if (GameController* gc = GameController::GetInstance()) gc->HideResponseWaiting();
    }
};

// Freed by an exit handler registered after the singletons' registry was
// built, so it runs while that registry still exists.
GameArenaRun* g_gameArena = nullptr;

void gameArenaRelease() {
    delete g_gameArena;
    g_gameArena = nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    static bool releaseAtExit = (std::atexit(gameArenaRelease), true);
    (void)releaseAtExit;
    if (!g_gameArena || g_gameArena->inputs >= kInputsPerLaunch) {
        gameArenaRelease();
        g_gameArena = new GameArenaRun();
        if (!g_gameArena->launch()) {
            gameArenaRelease();
            return 0;
        }
    }
    GameArenaRun& run = *g_gameArena;
    ++run.inputs;
    plat::state().platformLog.clear();
    if (!run.connect()) return 0;

    bool arena = data[0] & 1;
    Session* session = arena ? run.arenaSession : run.gameSession;
    RowPacketHandler* handler = arena ? run.arenaHandler.get() : run.gameHandler.get();

    fuzzing::feedInChunks(session, handler, data, size);
    run.disconnect();
    run.reset();
    return 0;
}
