// The tower prologue on the virtual clock, driven as the HUDs drive it (the
// manager's update once a frame): the first scene on the first update, each
// next one on the update after the timer ran out, captions 0.2 s after the
// one before, the talk window by the scene's flags, one skeleton per name,
// the skip's one fade and close, the end's fade and the lobby music.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Classes/App/CSoundManager.h"
#include "Classes/App/SoundManager.h"
#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Data/GameDataLists.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelsOpeners.h"
#include "Classes/Scenes/PrologueAnimationPanel.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/skeleton/SkeletonNode.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"

namespace {

using eng::test::PanelTest;
using P = PrologueAnimationPanel;

// The prologue opened over the lobby music in the world, whose HUD updates
// the manager once a frame.
struct TowerPrologue : ::testing::Test {
    std::string lobbyMusic;
    PanelTest<P> t{PanelType::PrologueAnimationPanel, [this](PanelManager& pm) {
        lobbyMusic = SoundManager::GetInstance()->GetSoundData("SOUND_BGM_LOBBY");
        CSoundManager::GetInstance()->playBgm(lobbyMusic, true, true, 1.0f);
        for (int i = 1; i <= 12; ++i) {
            const std::string a = "TEXT_CHALLENGE_TOWER_PROLOGUE_" + std::to_string(i);
            TextManager::GetInstance()->Add({a, "caption " + std::to_string(i)});
        }
        ShowProloguePanel();
        auto* p = dynamic_cast<P*>(pm.GetPanel(PanelType::PrologueAnimationPanel));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->SceneIndex(), -1) << "nothing runs on showing";
        EXPECT_FALSE(lobbyMusicPlays());
    }};
    void SetUp() override { ASSERT_TRUE(t.ready()) << t.error(); }
    P* panel() const { return t.panel(); }
    // The panel's node of that name (null when none is).
    template <class T = eng::Node>
    T* node(const char* name) const {
        return eng::test::FindNode<T>(panel(), name);
    }
    // The skeletons made, one per name.
    std::vector<eng::Node*> skeletons() const {
        eng::Node* layer = node("skeletons");
        return layer ? layer->children() : std::vector<eng::Node*>();
    }
    void frame() { t.frame(); }
    void run(float seconds) {
        for (float s = 0; s < seconds; s += t.h().dt()) frame();
    }
    bool runUntil(const std::function<bool()>& pred, float maxSeconds) {
        for (float s = 0; s < maxSeconds; s += t.h().dt()) {
            frame();
            if (pred()) return true;
        }
        return false;
    }
    const SceneInfoData& scene(int i) const { return *GameData::GetInstance()->GetSceneInfoDataByIndex(i); }
    bool lobbyMusicPlays() { return CSoundManager::GetInstance()->isBgmPlaying(lobbyMusic); }
};

TEST_F(TowerPrologue, ScenesStartOnTheUpdateAfterTheTimerRanOutWithThatFrameTaken) {
    P* p = panel();
    ASSERT_EQ(p->SceneCount(), 7u);
    EXPECT_TRUE(p->isVisible());
    // The kit's first frame after the opening started the first scene.
    const float dt = t.h().dt();
    EXPECT_EQ(p->SceneIndex(), 0);
    EXPECT_FLOAT_EQ(p->SceneTimer(), scene(0).duration - dt);
    for (int next = 1; next < 7; ++next) {
        SCOPED_TRACE(next);
        ASSERT_TRUE(runUntil([&] { return p->SceneIndex() == next; }, scene(next - 1).duration + 0.1f));
        EXPECT_FLOAT_EQ(p->SceneTimer(), scene(next).duration - dt) << "the overshoot is dropped";
    }
    // Four skeletons for eleven animations.
    EXPECT_EQ(skeletons().size(), 4u);
    for (eng::Node* s : skeletons()) EXPECT_TRUE(s->isVisible()) << s->name();
    auto* tower = node<skel::SkeletonNode>("tower");
    ASSERT_NE(tower, nullptr);
    EXPECT_FLOAT_EQ(tower->mix("tower_light_idle", "light_to_devil"), P::kAnimationMix);
}

TEST_F(TowerPrologue, CaptionsFollowEachOtherAndTheTalkWindowFollowsTheFlags) {
    P* p = panel();
    run(P::kCaptionDelay - 0.05f);
    EXPECT_FALSE(node<eng::Label>("caption")->isVisible());
    run(0.1f);
    EXPECT_TRUE(node<eng::Label>("caption")->isVisible());
    EXPECT_EQ(node<eng::Label>("caption")->text(), "caption 1");
    EXPECT_FALSE(node("talkWindow")->isVisible());
    // The second caption 0.2 s after the first one's time.
    run(scene(0).texts[0].time);
    EXPECT_EQ(node<eng::Label>("caption")->text(), "caption 1");
    run(P::kCaptionDelay + 0.05f);
    EXPECT_EQ(node<eng::Label>("caption")->text(), "caption 2");
    // Scene 6 talks in the window; scene 5, without texts, leaves it hidden.
    ASSERT_TRUE(runUntil([&] { return p->SceneIndex() == 4; }, 60));
    run(0.5f);
    EXPECT_FALSE(node("talkWindow")->isVisible());
    ASSERT_TRUE(runUntil([&] { return p->SceneIndex() == 5; }, 60));
    run(P::kCaptionDelay - 0.05f);
    EXPECT_FALSE(node("talkWindow")->isVisible());
    run(0.1f);
    EXPECT_TRUE(node("talkWindow")->isVisible());
    EXPECT_EQ(node<eng::Label>("caption")->text(), "caption 9");
}

TEST_F(TowerPrologue, AfterTheLastSceneItFadesForOneAndAHalfSecondsAndCloses) {
    P* p = panel();
    ASSERT_TRUE(runUntil([&] { return node("fade")->isVisible(); }, 60));
    EXPECT_GE(p->SceneIndex(), 7);
    // A skip during the final fade changes nothing.
    ASSERT_TRUE(t.tap("skip"));
    run(P::kEndFade - 0.1f);
    ASSERT_EQ(panel(), p);
    EXPECT_FALSE(lobbyMusicPlays());
    run(0.2f);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_TRUE(lobbyMusicPlays());
}

TEST_F(TowerPrologue, ASkipFadesOnceAndClosesAfterOneSecond) {
    run(3.0f);
    t.mark();
    ASSERT_TRUE(t.tap("skip"));
    EXPECT_TRUE(node("fade")->isVisible());
    const std::vector<std::string> played = t.sounds();
    EXPECT_NE(std::find(played.begin(), played.end(), t.sound("SOUND_EFFECT_POPUP")), played.end());
    run(P::kSkipFade * 0.6f);
    // A second skip in the fade: the first one's close stands.
    ASSERT_TRUE(t.tap("skip"));
    run(P::kSkipFade * 0.4f + 0.05f);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_TRUE(lobbyMusicPlays());
    run(1.0f);
    EXPECT_EQ(panel(), nullptr);
}

TEST_F(TowerPrologue, TheBackKeyDoesNothingAndASecondOpeningDoesNotPlayTheScenesTwice) {
    P* p = panel();
    run(1.0f);
    t.h().back();
    PanelManager::GetInstance()->OnKeyReleased(eng::KeyCode::BACK, nullptr);
    frame();
    ASSERT_EQ(panel(), p);
    EXPECT_TRUE(p->isVisible());
    EXPECT_TRUE(p->isSwallowingTouches());
    const int32_t index = p->SceneIndex();
    ShowProloguePanel();
    EXPECT_EQ(panel(), p);
    EXPECT_EQ(p->SceneCount(), 7u);
    EXPECT_EQ(p->SceneIndex(), index) << "it keeps playing";
    EXPECT_EQ(skeletons().size(), 4u);
}

}  // namespace
