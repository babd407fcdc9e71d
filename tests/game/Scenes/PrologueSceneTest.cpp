// The story prologue on the virtual clock: the step start times of the whole
// run, the captions and their colours, the pictures that pile up or stay, the
// shakes, the flicker, the music volumes with the stored one at the end, the
// skip (once only), and step events it must drop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "Classes/App/CSoundManager.h"
#include "Classes/App/GameController.h"
#include "Classes/App/SoundManager.h"
#include "Classes/App/TextManager.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Scenes/PrologueScene.h"
#include "Classes/Scenes/SceneType.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "tests/support/GameInScene.h"

namespace {

using eng::test::GameInScene;
using eng::test::gc;

std::string caption(int n) { return "line " + std::to_string(n); }

// Builds the prologue from the title and keeps a clock of its own, so that the tests can speak in
// seconds from the scene's start.
struct Prologue : ::testing::Test {
    GameInScene game{SceneType::Title};
    // Only frame() moves this on. Frames stepped through game.h directly are not counted, so timed
    // tests go through frame(), run() or runUntil().
    float t = 0;  // seconds since the scene was built
    PrologueScene* scene = nullptr;

    void SetUp() override {
        ASSERT_TRUE(game.ready());
        // The texts are in place before the scene is asked for, so no caption can be shown without
        // one.
        for (int n = 1; n <= prologue::kTextCount; ++n)
            TextManager::GetInstance()->Add({"TEXT_PROLOGUE_" + std::to_string(n), caption(n)});
        gc()->SetPendingSceneType(SceneType::Prologue);
        // Stops at the first frame that has the prologue as its scene, which keeps t = 0 close to
        // the moment it was built.
        for (int i = 0; i < 10 && !scene; ++i) {
            game.h.step(1);
            scene = dynamic_cast<PrologueScene*>(gc()->currentScene());
        }
        ASSERT_NE(scene, nullptr);
    }
    void frame() {
        game.h.step(1);
        t += game.h.dt();
    }
    // Tests pred after each frame, so at least one frame passes even when it already holds. Gives
    // false once maxSeconds have gone by.
    bool runUntil(const std::function<bool()>& pred, float maxSeconds) {
        for (float end = t + maxSeconds; t < end;) {
            frame();
            if (pred()) return true;
        }
        return false;
    }
    // Stops on the first frame at or past the end, so it can overshoot by a part of a frame. Zero
    // or negative seconds run nothing.
    void run(float seconds) {
        for (float end = t + seconds; t < end;) frame();
    }
    // A step without a picture counts as not shown.
    bool shown(int n) const { return scene->picture(n) && scene->picture(n)->isVisible(); }
    float bgmVolume() const { return CSoundManager::GetInstance()->getBgmVolume(); }
    // Counts the plays since the launch, not since the last call. The log holds file names, so the
    // alias is turned into its file first.
    size_t effectsPlayed(const char* alias) {
        const std::string file = SoundManager::GetInstance()->GetSoundData(alias);
        size_t n = 0;
        for (const auto& c : game.h.audio().calls()) n += c.op == "play" && c.file == file;
        return n;
    }
    // Three frames of tolerance, for rounding to whole frames and for float sums.
    float frameSlack() const { return 3 * game.h.dt(); }
};

TEST_F(Prologue, EveryStepStartsAtItsTimeAndCharacterMakingFollows) {
    // Seconds from the scene's start. 17 has no entry: its picture belongs to step 16, which runs
    // from 74.0 to 81.3.
    const std::map<int, float> starts{
        {1, 2.0f},   {2, 8.2f},   {3, 13.4f},  {4, 16.2f},  {5, 20.9f},  {6, 26.7f},  {7, 31.7f},
        {8, 34.3f},  {9, 36.9f},  {10, 44.0f}, {11, 48.7f}, {12, 55.4f}, {13, 60.1f}, {14, 64.6f},
        {15, 69.3f}, {16, 74.0f}, {18, 81.3f}, {19, 82.9f}, {20, 84.5f}, {21, 89.2f}, {22, 100.2f},
    };
    EXPECT_EQ(scene->currentStep(), 0);
    EXPECT_FLOAT_EQ(bgmVolume(), PrologueScene::kPrologueMusicVolume) << "half volume for the prologue";
    EXPECT_TRUE(CSoundManager::GetInstance()->isBgmPlaying(SoundManager::GetInstance()->GetSoundData(prologue::kMusic)));
    std::map<int, float> seen;
    // The limit lies well past the expected end at 101.7 s, so a stuck prologue fails instead of
    // looping for ever.
    while (t < 110 && gc()->currentSceneType() == int(SceneType::Prologue)) {
        const int before = scene->currentStep();
        frame();
        if (scene->currentStep() != before) seen[scene->currentStep()] = t;
        EXPECT_NE(scene->currentStep(), 17) << "17 is never a step of its own";
    }
    // Equal sizes here and each expected step found below together mean that no other step was
    // seen.
    ASSERT_EQ(seen.size(), starts.size());
    // Each new sequence starts on the frame after the one that posted it, so
    // a step may come one frame later for every step before it.
    int ordinal = 0;
    for (const auto& [step, at] : starts) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(seen.count(step));
        EXPECT_GE(seen[step], at - frameSlack());
        // The allowance grows with the place in the run: step 1 may be 3 + 1 frames late, step 22,
        // the 21st entry, 3 + 21.
        EXPECT_LE(seen[step], at + frameSlack() + float(++ordinal) * game.h.dt());
    }
    EXPECT_EQ(gc()->currentSceneType(), int(SceneType::CharacterMaking));
    EXPECT_GE(t, 101.7f - frameSlack());
    // The ordinal is 21 by now; one more frame is allowed for the end event after the last step.
    EXPECT_LE(t, 101.7f + frameSlack() + float(ordinal + 1) * game.h.dt());
    EXPECT_FLOAT_EQ(bgmVolume(), 1.0f);
    EXPECT_EQ(game.h.kv().getFloat("SOUND_DATA_SOUND_VOLUME", 0), 1.0f);
}

TEST_F(Prologue, CaptionsAtTheirOffsetsInTheirColours) {
    // Offsets from the step's start, lead-in included.
    struct Cue {
        int step;
        float at;
        int text;  // 0: an empty line; -1: the line hidden
        bool orange;
    };
    // Sorted by step and then by time, because the clock only runs forward.
    const Cue cues[] = {
        {1, 0.5f, 1, false},  {1, 2.0f, 2, false},  {5, 0.5f, 6, true},   {5, 3.0f, 7, false},
        {11, 0.2f, 12, false}, {11, 2.7f, 13, true}, {11, 5.2f, 14, false}, {13, 0.0f, 0, false},
        {16, 0.0f, 18, false}, {16, 1.8f, 19, false}, {21, 0.6f, 22, true},  {21, 2.6f, 23, true},
        {21, 6.4f, -1, false}, {21, 7.2f, 24, false},
    };
    int step = 0;
    float stepStart = 0;
    for (const Cue& c : cues) {
        SCOPED_TRACE(std::to_string(c.step) + " +" + std::to_string(c.at));
        if (c.step != step) {
            ASSERT_TRUE(runUntil([&] { return scene->currentStep() == c.step; }, 100));
            step = c.step;
            stepStart = t;
        }
        // Measured from the step's start and not from the cue before, so overshoots do not add up.
        // The 0.1 s lets the change happen: the cue at 2.0 is checked 2.1 s into the step.
        run(stepStart + c.at + 0.1f - t);
        if (c.text < 0) {
            EXPECT_FALSE(scene->caption()->isVisible());
            continue;
        }
        EXPECT_TRUE(scene->caption()->isVisible());
        EXPECT_EQ(scene->caption()->text(), c.text ? caption(c.text) : "");
        EXPECT_EQ(scene->caption()->color(), c.orange ? eng::Color3B(255, 100, 0) : eng::Color3B(255, 255, 255));
    }
}

// A step's only caption shows with its own text from the first frame on,
// never for a frame with the line before it.
TEST_F(Prologue, AStepsOnlyCaptionShowsWithItsTextAtOnce) {
    // The lambda below copies step into s, since a structured binding cannot be captured directly
    // before C++20.
    for (const auto& [step, text] : {std::pair{13, std::string()}, std::pair{16, caption(18)}}) {
        ASSERT_TRUE(runUntil([&, s = step] { return scene->currentStep() == s; }, 100)) << step;
        // Stops on the very frame the line appears; any extra wait would hide a single frame with
        // the old text.
        ASSERT_TRUE(runUntil([&] { return scene->caption()->isVisible(); }, 100)) << step;
        EXPECT_EQ(scene->caption()->text(), text) << step;
    }
}

TEST_F(Prologue, BlastPicturesPileUpAndGoTogetherWithTheCameraRecentred) {
    ASSERT_TRUE(runUntil([&] { return scene->currentStep() == 9; }, 40));
    EXPECT_TRUE(shown(7) && shown(8) && shown(9));
    run(0.5f);
    EXPECT_NE(scene->cameraNode()->position(), eng::Vec2(640, 360)) << "the blast shakes the camera";
    ASSERT_TRUE(runUntil([&] { return scene->currentStep() == 10; }, 8));
    // Checked in the frame that starts step 10: the three pictures and the camera's offset are
    // gone together, with no frame between.
    EXPECT_FALSE(shown(7) || shown(8) || shown(9));
    EXPECT_EQ(scene->cameraNode()->position(), eng::Vec2(640, 360));
    EXPECT_TRUE(shown(10));
}

TEST_F(Prologue, ShakesMoveTheCameraByTheirStepsReachForTheirTimeAndEndCentred) {
    struct Row {
        int step;
        float reach;     // largest offset, a fraction of the screen
        float duration;  // from the shake's start
    };
    // Step 2 is the row without a shake: its reach is 0, so any movement fails it.
    const Row rows[] = {{2, 0, 0}, {3, 0.005f, 1.6f}, {7, 0.001f, 0.8f}, {13, 0.001f, 2.56f}};
    const eng::Vec2 centre(640, 360);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.step);
        ASSERT_TRUE(runUntil([&] { return scene->currentStep() == r.step; }, 70));
        float maxX = 0, lastMoved = 0;
        const float start = t;
        // The 2.9 s cover the longest shake, 2.56 s. Steps 3 and 7 are shorter than that, so the
        // loop also ends with the step, before another step's movement could be measured.
        for (float end = t + 2.9f; t < end && scene->currentStep() == r.step;) {
            frame();
            const float dx = std::fabs(scene->cameraNode()->position().x - centre.x);
            maxX = std::max(maxX, dx);
            // Offsets below a thousandth are taken as rounding and not as movement.
            if (dx > 1e-3f) lastMoved = t - start;
        }
        // The reach is a fraction of the 1280 width: 0.005 gives 6.4 and 0.001 gives 1.28.
        EXPECT_NEAR(maxX, 1280 * r.reach, 0.05f);
        if (r.duration > 0) {
            // The last movement seen may fall before the nominal end, as the offset can be near
            // zero there: for 1.6 s it must lie between 1.3 and 1.8.
            EXPECT_GT(lastMoved, r.duration - 0.3f);
            EXPECT_LE(lastMoved, r.duration + 0.2f);
        }
        EXPECT_EQ(scene->cameraNode()->position(), centre);
    }
}

TEST_F(Prologue, TheFlickerEndsOnSeventeenAndItsCaptionOutlivesThePicture) {
    ASSERT_TRUE(runUntil([&] { return scene->currentStep() == 16; }, 80));
    EXPECT_TRUE(shown(16));
    EXPECT_FALSE(shown(17));
    int swaps = 0;
    bool last16 = shown(16);
    for (float end = t + 6.1f + frameSlack(); t < end;) {
        frame();
        if (shown(16) != last16) ++swaps;
        last16 = shown(16);
        EXPECT_NE(shown(16), shown(17)) << "one of the two at a time";
    }
    // An odd count, so a flicker that began on 16 ends on 17; one swap more or less would end on
    // 16.
    EXPECT_EQ(swaps, 23);
    EXPECT_TRUE(shown(17));
    EXPECT_FALSE(shown(16));
    ASSERT_TRUE(runUntil([&] { return scene->currentStep() == 18; }, 2));
    EXPECT_FALSE(shown(17));
    EXPECT_TRUE(scene->caption()->isVisible());
    // Caption 19 came up 1.8 s into step 16 and stays while the picture goes.
    EXPECT_EQ(scene->caption()->text(), caption(19));
}

TEST_F(Prologue, TheClosingFadeLowersTheMusicUntilTheEndRestoresAndStoresIt) {
    ASSERT_TRUE(runUntil([&] { return scene->currentStep() == 21; }, 95));
    // The fade starts 3.3 s into the step; 0.2 s later the volume must already be lower.
    run(3.3f + 0.2f);
    const float fading = bgmVolume();
    EXPECT_LT(fading, PrologueScene::kPrologueMusicVolume);
    // A second, later reading shows that the volume keeps falling and did not just drop once.
    run(1.0f);
    EXPECT_LT(bgmVolume(), fading);
    ASSERT_TRUE(runUntil([&] { return gc()->currentSceneType() == int(SceneType::CharacterMaking); }, 15));
    EXPECT_FLOAT_EQ(bgmVolume(), 1.0f);
    EXPECT_EQ(game.h.kv().getFloat("SOUND_DATA_SOUND_VOLUME", 0), 1.0f);
    EXPECT_FALSE(CSoundManager::GetInstance()->isBgmPlaying(SoundManager::GetInstance()->GetSoundData(prologue::kMusic)));
}

// A skip at `at`: one popup sound, one end 0.5 s later, character making
// once; what the prologue still runs in its fade-out (a step's end, the
// music fade) neither asks for the scene again nor touches the music.
void skipAt(Prologue& f, float at) {
    // The clock starts near 0, so this runs up to the moment `at` and not for that long again.
    f.run(at - f.t);
    ASSERT_TRUE(f.game.h.tap(f.scene->skipButton()));
    EXPECT_EQ(f.effectsPlayed(prologue::kPopup), 1u);
    f.run(0.3f);
    // The result is not checked: whether the button still takes the tap does not matter, only that
    // nothing follows from it.
    f.game.h.tap(f.scene->skipButton());
    EXPECT_EQ(f.effectsPlayed(prologue::kPopup), 1u) << "a second tap in the fade adds nothing";
    EXPECT_EQ(gc()->currentSceneType(), int(SceneType::Prologue));
    // 0.3 s of the 0.5 s have passed, so about 0.2 s should be left of this limit.
    ASSERT_TRUE(f.runUntil([&] { return gc()->currentSceneType() == int(SceneType::CharacterMaking); }, 0.5f));
    EXPECT_NEAR(f.t, at + PrologueScene::kSkipFade, f.frameSlack());
    EXPECT_EQ(f.game.h.kv().getFloat("SOUND_DATA_SOUND_VOLUME", 0), 1.0f);
    eng::Node* making = gc()->currentScene();
    // Long enough for a late step end or music fade of the prologue to do its harm, if it still
    // could.
    f.run(5.0f);
    EXPECT_EQ(gc()->currentScene(), making) << "character making is not built twice";
    EXPECT_EQ(gc()->GetPendingSceneType(), SceneType::None);
    EXPECT_FLOAT_EQ(f.bgmVolume(), 1.0f);
}

// 14.0 lies inside step 3, which runs from 13.4 to 16.2.
TEST_F(Prologue, ASkipInAPlainStep) { skipAt(*this, 14.0f); }
// The skip ends near 92.4, and the music fade is due at 89.2 + 3.3 = 92.5, just after the change
// of scene has begun.
TEST_F(Prologue, ASkipJustBeforeTheMusicFadeStarts) { skipAt(*this, 91.9f); }
// The skip ends near 101.5, shortly before the prologue's own end is due at 101.7, so both could
// ask for character making.
TEST_F(Prologue, ASkipJustBeforeTheLastStepEnds) { skipAt(*this, 101.0f); }

TEST_F(Prologue, StepEventsWithoutAStepOrOutOfRangeAreDropped) {
    // Before the first step, the number that is no step, one past the last step 22, a negative one
    // and the largest int8_t. No frame runs here, so step 1 cannot start by itself and hide a
    // wrong result.
    const int8_t bad[] = {0, 17, 23, -1, 127};
    for (int8_t step : bad) {
        SCOPED_TRACE(int(step));
        PacketBase event(0, ClientEvent::PrologueActionEvent, &step, 1);
        scene->ProcessPacket(&event);
        EXPECT_EQ(scene->currentStep(), 0);
    }
    // With no body there is no step to read, so the size has to be checked before the data.
    PacketBase empty(0, ClientEvent::PrologueActionEvent, nullptr, 0);
    scene->ProcessPacket(&empty);
    EXPECT_EQ(scene->currentStep(), 0);
    // A valid step shows that the drops above come from the number and not from the way the event
    // is sent. It starts at once, without steps 1 to 3 before it.
    const int8_t good = 4;
    PacketBase event(0, ClientEvent::PrologueActionEvent, &good, 1);
    scene->ProcessPacket(&event);
    EXPECT_EQ(scene->currentStep(), 4);
    EXPECT_TRUE(shown(4));
}

}  // namespace
