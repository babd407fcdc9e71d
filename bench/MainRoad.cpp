// The main road of a returning player in fast mode, from the launch to the
// lobby region entered (the logo, the title with the download of every
// table, the lobby and its enter button, the login, the world scene),
// against the test peer in lockstep; and as its baseline the same number of
// frames of a launched game with no server, in the same run. The road's
// cost above idle should stay under 2 seconds of wall time.
#include <benchmark/benchmark.h>
#include <uuid/uuid.h>

#include <cstdio>
#include <memory>
#include <string>

#include "Classes/App/AppDelegate.h"
#include "Classes/App/GameController.h"
#include "Classes/App/StoredData.h"
#include "Classes/Scenes/LobbyScene.h"
#include "Classes/Scenes/WorldScene.h"
#include "framework/Main/GameManager.h"
#include "framework/Main/NetworkConnector.h"
#include "framework/Network/Network.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Headless.h"
#include "tests/support/MainRoad.h"
#include "platform/engine/Button.h"
#include "tools/testpeer/lib/Peer.h"

namespace {

constexpr int kRoadMaxFrames = 6000;

eng::test::HeadlessConfig roadConfig(int inquiryPort) {
    eng::test::HeadlessConfig c = eng::test::gameConfig();
    c.epochMs = 1767225600000LL;
    c.settings[NetworkConnector::kInquiryHostSetting] = "127.0.0.1";
    c.settings[NetworkConnector::kInquiryPortSetting] = std::to_string(inquiryPort);
    c.settings[Network::kPollWaitSetting] = "0";
    return c;
}

// The stored phone of a returning player; the game starts again to read it.
void returningPlayer() {
    StoredData* stored = GameManager::GetInstance()->GetStoredData();
    uuid_t id;
    uuid_parse(eng::test::kMainRoadAccount, id);
    stored->SaveLanguageType(int8_t(eng::test::kMainRoadLanguage));
    stored->SaveIsSelectLanguage();
    stored->SaveTutorial(1);
    stored->SaveUserId(1, id);
    stored->SaveSelectedHeroNo(1);
    GameController::GetInstance()->Restart();
}

// One road on a fresh phone; the frames it took, or -1 with err filled.
int runRoad(std::string& err) {
    testpeer::Peer peer;
    if (!peer.loadSettingsFile(eng::test::sourceDir() + "/assets/net/keys.conf", err) ||
        !peer.loadScenario(eng::test::MainRoadScenario(), err) || !peer.start(err))
        return -1;
    eng::test::Headless h(roadConfig(peer.port("inquiry")));
    h.launch(&AppInitEntry);
    returningPlayer();
    GameController* gc = GameController::GetInstance();
    bool tapped = false;
    for (int n = 1; n <= kRoadMaxFrames; ++n) {
        h.step(1);
        peer.pump(0);
        eng::Node* scene = gc->currentScene();
        if (auto* lobby = dynamic_cast<LobbyScene*>(scene);
            lobby && !tapped && !gc->outgoingScene() && scene->displayedOpacity() == 255) {
            h.tap(lobby->enterButton());
            tapped = true;
            ++n;
        }
        if (auto* world = dynamic_cast<WorldScene*>(scene); world && world->IsReady()) return n;
    }
    err = "the lobby region was not entered: " + peer.where() + " " + peer.error();
    return -1;
}

void BM_MainRoad(benchmark::State& state) {
    int frames = 0;
    for (auto _ : state) {
        std::string err;
        frames = runRoad(err);
        if (frames < 0) {
            state.SkipWithError(err.c_str());
            return;
        }
    }
    state.counters["frames"] = frames;
    state.SetLabel("the road's cost above idle (the baseline) should stay under 2 s");
}

// As many frames as one road takes, of a launched game that has no server.
void BM_MainRoadIdleBaseline(benchmark::State& state) {
    std::string err;
    const int frames = runRoad(err);
    if (frames < 0) {
        state.SkipWithError(err.c_str());
        return;
    }
    for (auto _ : state) {
        eng::test::Headless h(roadConfig(1));
        h.launch(&AppInitEntry);
        h.step(frames);
    }
    state.counters["frames"] = frames;
    state.SetLabel("idle frames, as many as the road's");
}

BENCHMARK(BM_MainRoadIdleBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainRoad)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
