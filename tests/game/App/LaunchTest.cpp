/*
 * Starts the game on a headless engine and checks what start-up builds, how scenes replace one
 * another, and in what order one frame does its work. Most tests use a fixture that has already
 * launched, then either step single frames to pin down order or advance the clock by seconds to
 * let fades finish. The game is reached through its singletons, with requests made from the test,
 * from a timer or by a server packet. The failure and rule tests write their own rule file to a
 * temporary folder and point the asset root at it before the engine is built.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>

#include "Classes/App/AppDelegate.h"
#include "Classes/App/CSoundManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/App/GameController.h"
#include "Classes/Scenes/LogoScene.h"
#include "Classes/Panels/ResponseWaitingPanel.h"
#include "Classes/App/SoundManager.h"
#include "Classes/App/TextManager.h"
#include "Classes/App/TimerEvent.h"
#include "Classes/App/TimerManager.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Scenes/TutorialPanel.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/Singleton.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Runtime.h"
#include "tests/support/Fixtures.h"
#include "tests/support/GameInScene.h"
#include "tests/support/Headless.h"
#include "tests/support/LogLines.h"

using eng::test::gc;

using eng::test::Headless;
using eng::test::HeadlessConfig;
using eng::test::engineLogged;
using eng::test::logged;
using eng::test::logLinesOf;
using eng::test::Match;

namespace {

// Fixes the clock's starting value as well as the frame size. The logo test subtracts the same
// number to get elapsed time, so the two must be changed together.
HeadlessConfig frameConfig(eng::Size frame = {1920, 1080}) {
    HeadlessConfig c = eng::test::gameConfig();
    c.frameSize = frame;
    c.epochMs = 1767225600000LL;
    return c;
}


// The scene lock comes from the last byte of the game server's hello.
void lockScenes(bool locked) {
    // Index 169 is the last of the 170 bytes, and the rest stay zero. The packet goes through the
    // controller's normal handling, so the game must be launched before this is called.
    std::vector<uint8_t> hello(170, 0);
    hello[169] = locked ? 1 : 0;
    PacketBase p(GameMessage::HelloRes, hello.data(), hello.size());
    gc()->ProcessPacket(&p);
}

// Launches before each test body, so the tests begin on the first scene. Tests that need another
// frame size or asset root build their own Headless instead.
struct Launch : ::testing::Test {
    Headless h{frameConfig()};
    void SetUp() override { h.launch(&AppInitEntry); }
};

TEST_F(Launch, RootSceneHoldsTheControllerTheLogoAndTheOverlays) {
    eng::Scene* root = h.scene();
    ASSERT_NE(root, nullptr);
    ASSERT_NE(gc(), nullptr);
    EXPECT_EQ(gc()->parent(), root);
    EXPECT_EQ(gc()->localZOrder(), 110);
    EXPECT_EQ(gc()->currentSceneType(), 0);
    ASSERT_NE(dynamic_cast<LogoScene*>(gc()->currentScene()), nullptr);
    EXPECT_EQ(gc()->currentScene()->localZOrder(), 110);
    // The overlays' orders, 120 and 140, are above the scene's 110, so the waiting panel covers
    // the scene and the tutorial covers both.
    EXPECT_EQ(gc()->responseWaitingPanel()->localZOrder(), 120);
    EXPECT_EQ(gc()->tutorialPanel()->localZOrder(), 140);
    EXPECT_FALSE(gc()->responseWaitingPanel()->isVisible());
    EXPECT_TRUE(gc()->isUpdateScheduled());
    EXPECT_TRUE(logged("DEBUG,languageType:0", Match::Prefix));
    EXPECT_EQ(h.engine().contextAttrs().depth, 24);
    EXPECT_EQ(h.engine().contextAttrs().stencil, 8);
    EXPECT_FLOAT_EQ(float(h.engine().frameInterval()), 1.0f / 60);
}

TEST(LaunchDevice, DeviceScaleLineForA1280x800Frame) {
    Headless h{frameConfig({1280, 800})};
    h.launch(&AppInitEntry);
    EXPECT_FALSE(logLinesOf("GameManager.cpp", "SetDeviceSize").empty()) << "the source, function and line head the line";
    // The figures fit a design size of 1280 x 720: the width ratio is 1280 / 1280 = 1.00, the
    // height ratio 800 / 720 = 1.11, and 720 / 800 gives the 0.90.
    EXPECT_TRUE(logged("DEBUG,deviceScale:0.90 1280.00 800.00 1.00 1.11", Match::Prefix));
    EXPECT_FLOAT_EQ(GameManager::GetInstance()->GetDeviceSize().height, 800);
    // Show-all keeps the whole design area visible.
    EXPECT_EQ(h.engine().visibleSize(), eng::Size(1280, 720));
}

TEST_F(Launch, LogoLeadsToTheTitleAfterThreeSecondsWithTheTitleFades) {
    // The limit of 4 seconds only keeps a missing change from running on. The exact moment is
    // checked next, within 40 ms, a little over two frames at 60 a second.
    ASSERT_TRUE(h.advanceUntil([] { return gc()->currentSceneType() == 1; }, 4.0f));
    EXPECT_NEAR(double(h.nowMs() - 1767225600000LL), 3000, 40);
    eng::Node* logo = gc()->outgoingScene();
    ASSERT_NE(logo, nullptr) << "the logo fades out over the title";
    // The title fades in over 0.5 s, and the logo is gone after its 0.5 s.
    h.advance(0.4f);
    // 0.4 s into the change both fades are still running. The next 0.2 s takes the total to 0.6 s,
    // past the end of both.
    EXPECT_NE(gc()->outgoingScene(), nullptr);
    EXPECT_LT(gc()->currentScene()->displayedOpacity(), 255);
    h.advance(0.2f);
    EXPECT_EQ(gc()->outgoingScene(), nullptr);
    EXPECT_EQ(gc()->currentScene()->displayedOpacity(), 255);
    // The count shows that the logo was removed from the controller and not merely faded to
    // nothing.
    EXPECT_EQ(gc()->childCount(), 3u) << "title and the two overlays";
}

TEST_F(Launch, SceneChangesAreRefusedAndAcceptedAsTheyShould) {
    // The rows build on one another, since each starts from the scene the last one left. Types 7
    // and -1 are refused with a log line. Under the lock types 0 and 1 are still allowed, while 2
    // and 5 are refused without one.
    struct Case {
        bool locked;
        int type;
        bool changes;
        bool logsInvalid;
    } cases[] = {
        {false, 7, false, true}, {false, -1, false, true}, {false, 2, true, false}, {true, 0, true, false},
        {true, 1, true, false},  {true, 2, false, false},  {true, 5, false, false}, {false, 5, true, false},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so that a line left by an earlier refusal cannot satisfy this
        // one.
        h.runtime().clearEngineLog();
        lockScenes(c.locked);
        ASSERT_EQ(gc()->IsSceneLocked(), c.locked);
        eng::Node* before = gc()->currentScene();
        int beforeType = gc()->currentSceneType();
        gc()->changeScene(SceneType(c.type));
        SCOPED_TRACE(testing::Message() << "type " << c.type << " locked " << c.locked);
        EXPECT_EQ(gc()->currentScene() != before, c.changes);
        EXPECT_EQ(gc()->currentSceneType(), c.changes ? c.type : beforeType);
        EXPECT_EQ(engineLogged("invalid scene type: " + std::to_string(c.type)), c.logsInvalid);
        // Lets the fades end before the next case. The longest of the lobby's two is 1.5 s, so 2 s
        // is enough.
        h.advance(2);
    }
}

TEST_F(Launch, PendingSceneTakesEffectAtTheNextStepAndOnlyTheLastCounts) {
    // The second request overwrites the first, and neither does anything until a frame runs.
    // Afterwards the pending type is back to None, so the change is not repeated on later frames.
    gc()->SetPendingSceneType(SceneType::CharacterMaking);
    gc()->SetPendingSceneType(SceneType::Lobby);
    EXPECT_EQ(gc()->currentSceneType(), 0);
    h.step(1);
    EXPECT_EQ(gc()->currentSceneType(), 2);
    EXPECT_EQ(gc()->GetPendingSceneType(), SceneType::None);
    float out, in;
    GameController::transitionTimes(SceneType::Lobby, out, in);
    EXPECT_FLOAT_EQ(out, 0.75f);
    EXPECT_FLOAT_EQ(in, 1.5f);
}

TEST_F(Launch, FrameLoopRunsTimersBeforeTheSceneChangeTheyAsk) {
    // A timer that asks for a scene in step 2 is carried out by step 3 of the
    // same frame; a request made after the step waits for the next frame.
    struct AskLobby : TimerEvent {
        uint64_t* firedAt;
        // 0.01 s is shorter than one frame of 1/60 s, so the timer comes due within the few frames
        // that the loop below allows.
        AskLobby(uint64_t* f) : TimerEvent(900, 0.01f, 1), firedAt(f) {}
        void IntervalEvent() override {
            *firedAt = eng::Runtime::get().frame();
            GameController::GetInstance()->SetPendingSceneType(SceneType::Lobby);
        }
    };
    uint64_t firedAt = 0;
    GameManager::GetInstance()->GetTimerManager()->Add(new AskLobby(&firedAt));
    uint64_t changedAt = 0;
    // Zero stands for "not yet" in both variables, and the loop stops at the first frame that
    // shows the lobby.
    for (int i = 0; i < 10 && !changedAt; ++i) {
        h.step(1);
        if (gc()->currentSceneType() == 2) changedAt = h.frame();
    }
    // Without this check, a timer that never fired and a scene that never changed would compare
    // equal as 0 and 0.
    ASSERT_NE(firedAt, 0u);
    EXPECT_EQ(changedAt, firedAt);
}

TEST_F(Launch, OneFrameRunsTimersThenTheSceneChangeThenToastsThenRewards) {
    // Everything a timer asks for in step 2 is carried out later in the same
    // frame: the scene change (3), the toast (6) and the reward (7).
    struct AskAll : TimerEvent {
        uint64_t* firedAt;
        AskAll(uint64_t* f) : TimerEvent(901, 0.01f, 1), firedAt(f) {}
        void IntervalEvent() override {
            *firedAt = eng::Runtime::get().frame();
            GameController* c = GameController::GetInstance();
            c->SetPendingSceneType(SceneType::Lobby);
            c->ShowSystemMessage("from a timer", 0, 0.85f);
            c->ShowItemReceiveEffect(1, 0, 7, 1);
        }
    };
    h.advance(2);  // a toast may show at once, and the reward pacing is primed
    uint64_t firedAt = 0;
    GameManager::GetInstance()->GetTimerManager()->Add(new AskAll(&firedAt));
    // Stops right after the frame in which the timer fired, so the checks below see what that same
    // frame did and nothing later.
    for (int i = 0; i < 10 && !firedAt; ++i) h.step(1);
    ASSERT_NE(firedAt, 0u);
    EXPECT_EQ(gc()->currentSceneType(), 2);
    EXPECT_TRUE(gc()->systemMessageQueue().empty()) << "shown in the frame it was queued";
    EXPECT_EQ(gc()->itemReceiveQueueSize(), 0u);
    // An empty queue could also mean that the message was dropped. Finding its label proves that
    // it was shown.
    EXPECT_FALSE(h.labelsWithText("from a timer").empty());
}

TEST_F(Launch, BackgroundStopsFramesAndPausesSoundForegroundResumes) {
    CSoundManager* sound = CSoundManager::GetInstance();
    SoundManager* list = SoundManager::GetInstance();
    // A name that is not in the list comes back as "Invalid : " and the name, so this catches a
    // list that was never read before the sounds are played.
    ASSERT_NE(list->GetSoundData("SOUND_BGM_TITLE"), "Invalid : SOUND_BGM_TITLE") << "start-up read the sound list";
    int bgm = sound->playBgm(list->GetSoundData("SOUND_BGM_TITLE"), true, true, 1.0f);
    int effect = sound->playEffect(list->GetSoundData("SOUND_EFFECT_BUTTON"), true, 1.0f);
    ASSERT_GT(bgm, 0);
    ASSERT_GT(effect, 0);
    // Forgets the calls that started the two sounds, leaving only those made by going to the
    // background and back.
    h.audio().clearCalls();
    uint64_t f = h.frame();
    h.enterBackground();
    EXPECT_FALSE(h.engine().framesRunning());
    EXPECT_EQ(h.audio().state(bgm), eng::AudioEngine::PAUSED);
    EXPECT_EQ(h.audio().state(effect), eng::AudioEngine::PAUSED);
    h.step(30);
    EXPECT_EQ(h.frame(), f) << "no frame runs in the background";
    h.enterForeground();
    EXPECT_TRUE(h.engine().framesRunning());
    std::vector<std::pair<std::string, int>> got;
    for (const auto& c : h.audio().calls()) got.emplace_back(c.op, c.id);
    // The order matters as well: the music comes before the effect both when pausing and when
    // resuming.
    std::vector<std::pair<std::string, int>> want{
        {"pause", bgm}, {"pause", effect}, {"resume", bgm}, {"resume", effect}};
    EXPECT_EQ(got, want);
    EXPECT_EQ(h.audio().state(bgm), eng::AudioEngine::PLAYING);
    EXPECT_EQ(h.audio().state(effect), eng::AudioEngine::PLAYING);
}

TEST_F(Launch, RestartRebuildsTheSameObjectsAndKeepsTheController) {
    h.advance(5);  // logo -> title, fades done
    // The object counts are taken once the title has settled. The second count follows an equal 5
    // seconds after the restart, so the two describe the same moment of play.
    auto first = h.liveObjects();
    GameController* controller = gc();
    // This text exists only in memory. It has to survive the request and vanish with the restart
    // itself, which shows that the text table was rebuilt.
    TextManager::GetInstance()->Add({"HELLO", "hi"});
    gc()->ShowSystemMessage("queued before", 0, 0.85f);
    controller->Restart();
    EXPECT_TRUE(controller->restartPending()) << "asked from outside the step: runs at the next step";
    EXPECT_EQ(TextManager::GetInstance()->GetTextData("HELLO"), "hi");
    h.step(1);
    EXPECT_EQ(gc(), controller) << "the restart reuses the controller";
    EXPECT_EQ(gc()->currentSceneType(), 0);
    EXPECT_EQ(TextManager::GetInstance()->GetTextData("HELLO"), "Invalid : HELLO");
    EXPECT_TRUE(gc()->systemMessageQueue().empty());
    h.advance(5);
    auto second = h.liveObjects();
    // Works in both directions: an object that outlived the restart and one that was not created
    // again would each make the counts differ.
    EXPECT_EQ(first, second);
}

TEST(LaunchFailure, AFailedGameManagerStopsStartUpWithACrashLine) {
    // mkdtemp writes the final name over the X characters, so this has to be a writable array and
    // not a pointer to a literal.
    char tmpl[] = "/tmp/core-badrule-XXXXXX";
    std::string dir = mkdtemp(tmpl);
    FILE* f = std::fopen((dir + "/rule_client.xml").c_str(), "w");
    // An element the rule reader does not know makes loading fail, and that in turn fails the game
    // manager.
    std::fputs("<r><x><version>1</version><bogus>1</bogus></x></r>", f);
    std::fclose(f);
    HeadlessConfig c = frameConfig();
    // Has to be set before Headless is built from the configuration. The root ends in a slash, as
    // file names are joined straight on to it.
    c.assetRoot = dir + "/";
    Headless h{c};
    h.launch(&AppInitEntry);
    EXPECT_TRUE(logged("ERROR,failed to load client rule", Match::Prefix));
    EXPECT_TRUE(logged("CRASH,", Match::Prefix));
    // The controller itself exists even after the failure. What is missing is a scene and the
    // per-frame update, so the steps below find nothing to run.
    ASSERT_NE(gc(), nullptr);
    EXPECT_EQ(gc()->currentScene(), nullptr) << "no scene is started on services that were never made";
    EXPECT_FALSE(gc()->isUpdateScheduled());
    h.step(5);  // and nothing runs on them
    h.teardown();
    // The file goes first because rmdir removes only an empty folder.
    std::remove((dir + "/rule_client.xml").c_str());
    rmdir(dir.c_str());
}

TEST(ClientRule, ValuesAreReadTowardZeroAndUnknownElementsFail) {
    // Fractions are cut off first, then the low bits are kept: 8 signed bits for the language and
    // 16 for the region value. So 300 becomes 300 - 256 = 44, 70000 becomes 70000 - 65536 = 4464,
    // and 255.9 becomes 255 and then -1. A value belongs to the key before it, and an unknown key
    // is skipped without failing. Text that is not XML, or an empty root, succeeds and leaves
    // zeros.
    struct Case {
        const char* xml;
        bool ok;
        int initial;
        int low;
    } cases[] = {
        {"<r><x><key>initial_language</key><value>1.9</value></x></r>", true, 1, 0},
        {"<r><x><key>initial_language</key><desc>d</desc><value>-1.5</value></x></r>", true, -1, 0},
        {"<r><x><key>recommend_region_diffcult_low</key><value>750</value><key>nope</key><value>3</value></x></r>",
         true, 0, 750},
        {"<r><x><version>3</version><bogus>1</bogus></x></r>", false, 0, 0},
        // The values read before the failing element stay.
        {"<r><x><key>initial_language</key><value>1</value><bogus/></x></r>", false, 1, 0},
        // Past its width a value keeps the low bits, as in every table.
        {"<r><x><key>initial_language</key><value>99999</value></x></r>", true, -97, 0},
        {"<r><x><key>initial_language</key><value>300</value><key>recommend_region_diffcult_low</key>"
         "<value>70000</value></x></r>", true, 44, 4464},
        {"<r><x><key>initial_language</key><value>-129</value><key>recommend_region_diffcult_low</key>"
         "<value>-32769</value></x></r>", true, 127, 32767},
        {"<r><x><key>initial_language</key><value>255.9</value><key>recommend_region_diffcult_low</key>"
         "<value>65535</value></x></r>", true, -1, -1},
        {"<r><x><key>initial_language</key><desc>no value follows</desc></x></r>", true, 0, 0},
        {"<r><x><value>5</value></x></r>", false, 0, 0},  // a value with no key before it
        {"not xml", true, 0, 0},
        {"<r/>", true, 0, 0},
    };
    for (const auto& k : cases) {
        char tmpl[] = "/tmp/core-rule-XXXXXX";
        std::string dir = mkdtemp(tmpl);
        FILE* f = std::fopen((dir + "/rule_client.xml").c_str(), "w");
        std::fputs(k.xml, f);
        std::fclose(f);
        HeadlessConfig c = frameConfig();
        c.assetRoot = dir + "/";
        Headless h{c};
        // The game is not launched here. The reader is called directly, and the engine is needed
        // only to find the file under the asset root.
        GameData* d = GameData::GetInstance();
        EXPECT_EQ(d->Init(), k.ok) << k.xml;
        // Checked for failing files too, since what was read before the bad element stays. The
        // expected zeros also rely on each case starting without the previous case's values.
        EXPECT_EQ(d->GetClientRule().initial_language, k.initial) << k.xml;
        EXPECT_EQ(d->GetClientRule().recommend_region_diffcult_low, k.low) << k.xml;
        h.teardown();
        std::remove((dir + "/rule_client.xml").c_str());
        rmdir(dir.c_str());
    }
}

}  // namespace
