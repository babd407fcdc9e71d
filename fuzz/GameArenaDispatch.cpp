// Arbitrary frames through the game and the arena connections' dispatch:
// a session's frame splitter, the rows' checks, decoding and handlers, with
// the launched game behind them (the connector's receiver, the world, the
// controller and its fan-out, the data store, the stored settings and the
// panels). Input: byte 0 picks the connection, bytes 1-2 seed the read
// boundaries, the rest is the stream of frames, bodies in clear.
//
// One launched game and one session a connection serve every input; the
// timers and the recorders are reset after each, and the world, with the
// panels the messages built, after each that handed it or its player a
// record. The reset is not counted
// as the input's coverage (fuzz/Uncounted.h).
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
#include "fuzz/FuzzerFlags.h"
#include "fuzz/MemoryDir.h"
#include "fuzz/Uncounted.h"

namespace {

struct GameArenaManager : SessionManager {
    ~GameArenaManager() override { ReleaseAll(); }
    void releaseSession(Session* s) override { delete s; }
    void Drop() { ReleaseAll(); }
};

// One connection's rows, sender, handler and session over the connector,
// made once a launch: an input needs only a session at a frame boundary.
struct Connection {
    std::unique_ptr<GameArenaManager> sessions;
    std::unique_ptr<Channel> channel;
    std::unique_ptr<RowPacketHandler> handler;
    Session* session = nullptr;

    template <class C>
    bool open(const MessageTable& table, NetworkConnector* net) {
        sessions = std::make_unique<GameArenaManager>();
        channel = std::make_unique<C>(table, net, nullptr);
        handler = std::make_unique<RowPacketHandler>(table, *net, *sessions, channel.get());
        session = handler->Accept(-1, nullptr);
        return session != nullptr;
    }
    // Every input starts a stream of its own.
    bool ready() { return fuzzing::freshSession(*sessions, *handler, session); }
    void close() {
        handler.reset();
        sessions.reset();
        channel.reset();
        session = nullptr;
    }
};

// The launched game and, over its connector, the game and arena connections.
struct GameArenaRun {
    fuzzing::MemoryDir dir{"game-arena-fuzz"};
    std::unique_ptr<eng::test::Headless> h;
    NetworkConnector* net = nullptr;
    Connection game, arena;
    // A record reached the world or its player since the last reset.
    bool worldTouched = false;

    bool launch() {
        eng::test::HeadlessConfig c = eng::test::gameConfig();
        c.writablePath = dir.path + "/";
        c.settings[fixtures::kCacheKeySetting] = fixtures::kTestCacheKey;
        h = std::make_unique<eng::test::Headless>(c);
        // Lines are written but none kept: nothing here reads them.
        plat::state().platformLog.setCap(0);
        h->launch(&AppInitEntry);
        net = Singleton<GameManager>::GetInstance()->GetNetworkConnector();
        if (net)
            net->SetRecordObserver([this](NetworkConnector::RecordReceiver, const PacketBase&) { worldTouched = true; });
        return net && game.open<GameChannel>(net->GetGameTable(), net) &&
               arena.open<ArenaChannel>(net->GetArenaTable(), net);
    }
    void release() {
        if (net) net->SetRecordObserver(nullptr);
        game.close();
        arena.close();
        h.reset();
        net = nullptr;
    }
    ~GameArenaRun() { release(); }

    // What one input may have left behind, undone before it ends: what an
    // input allocates it frees, or the fuzzer runs it again to look for a
    // leak over the whole heap.
    void reset() {
        // A fresh world with its player, as a restart makes it, so every
        // input reaches the models as the launch left them; an input no
        // record of which reached them changed nothing there.
        const bool rebuilt = worldTouched;
        if (worldTouched) {
            World::GetInstance()->Release();
            World::GetInstance()->Init();
            worldTouched = false;
        }
        if (TimerManager* timers = Singleton<GameManager>::GetInstance()->GetTimerManager()) timers->Clear();
        // The panels an input's messages built (a ranking list, a guild's
        // member list) stay for the next inputs, which hand them their
        // messages as they stand, while the world they show stands: building
        // one costs far more than an input's dispatch. With a world made anew
        // they leave the scene, and what the frame's end would free is
        // freed, so the scene and the heap are as the launch left them.
        if (rebuilt) PanelManager::GetInstance()->HideAllPanel();
        if (GameController* gc = GameController::GetInstance()) gc->HideResponseWaiting();
        h->runtime().pool().drain();
        plat::state().platformLog.clear();
        h->runtime().clearEngineLog();
        h->jni().clearCalls();
    }
};

// Freed by an exit handler registered after the singletons' registry was
// built, so it runs while that registry still exists.
GameArenaRun* g_gameArena = nullptr;

void gameArenaRelease() {
    delete g_gameArena;
    g_gameArena = nullptr;
}

// The game is launched before the first input, so the launch's own code
// never counts as what an input reached (the replay main launches it at its
// first input).
bool gameArenaLaunch() {
    static bool releaseAtExit = (std::atexit(gameArenaRelease), true);
    (void)releaseAtExit;
    if (g_gameArena) return true;
    g_gameArena = new GameArenaRun();
    if (g_gameArena->launch()) return true;
    gameArenaRelease();
    return false;
}

}  // namespace

// The panels the messages built stay across inputs, so libFuzzer's heap
// scan after each input is left out ahead of the command line's flags; the
// leak check at the end of the run stays. Rare features end at the second sighting
// (fuzz/FuzzerFlags.h).
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzing::PrependFlags(argc, argv, {fuzzing::kNoLeakScanPerInput, fuzzing::kRareOnlyOnce});
    gameArenaLaunch();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3 || !gameArenaLaunch()) return 0;
    GameArenaRun& run = *g_gameArena;
    Connection& c = data[0] & 1 ? run.arena : run.game;
    if (!c.ready()) return 0;
    fuzzing::feedInChunks(c.session, c.handler.get(), data, size);
    fuzzing::uncounted([&] { run.reset(); });
    return 0;
}
