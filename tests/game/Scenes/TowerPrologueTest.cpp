// The tower prologue on the virtual clock, driven as the HUDs drive it (the
// manager's update once a frame): the first scene on the first update, each
// next one on the update after the timer ran out, captions 0.2 s after the
// one before, the talk window by the scene's flags, one skeleton per name,
// the skip's one fade and close, the end's fade and the lobby music.
#include <gtest/gtest.h>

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
#include "Classes/Scenes/SceneType.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/skeleton/SkeletonNode.h"
#include "tests/support/GameInScene.h"
#include "tests/support/PanelFind.h"

namespace {

using eng::test::GameInScene;
using P = PrologueAnimationPanel;

struct TowerPrologue : ::testing::Test {
    GameInScene game{SceneType::World};
    PanelManager* pm = nullptr;
    std::string lobbyMusic;
    void SetUp() override {
        ASSERT_TRUE(game.ready());
        pm = PanelManager::GetInstance();
        lobbyMusic = SoundManager::GetInstance()->GetSoundData("SOUND_BGM_LOBBY");
        CSoundManager::GetInstance()->playBgm(lobbyMusic, true, true, 1.0f);
        for (int i = 1; i <= 12; ++i) {
            const std::string a = "TEXT_CHALLENGE_TOWER_PROLOGUE_" + std::to_string(i);
            TextManager::GetInstance()->Add({a, "caption " + std::to_string(i)});
        }
    }
    P* panel() const { return dynamic_cast<P*>(pm->GetPanel(PanelType::PrologueAnimationPanel)); }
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
    // One frame: the manager's update, then the engine's.
    void frame() {
        pm->UpdateUi(game.h.dt());
        game.h.step(1);
    }
    void run(float seconds) {
        for (float t = 0; t < seconds; t += game.h.dt()) frame();
    }
    bool runUntil(const std::function<bool()>& pred, float maxSeconds) {
        for (float t = 0; t < maxSeconds; t += game.h.dt()) {
            frame();
            if (pred()) return true;
        }
        return false;
    }
    const SceneInfoData& scene(int i) const { return *GameData::GetInstance()->GetSceneInfoDataByIndex(i); }
    bool lobbyMusicPlays() { return CSoundManager::GetInstance()->isBgmPlaying(lobbyMusic); }
};

TEST_F(TowerPrologue, ScenesStartOnTheUpdateAfterTheTimerRanOutWithThatFrameTaken) {
    ShowProloguePanel();
    P* p = panel();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->SceneCount(), 7u);
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(p->SceneIndex(), -1) << "nothing runs on showing";
    EXPECT_FALSE(lobbyMusicPlays());
    const float dt = game.h.dt();
    frame();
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
    ShowProloguePanel();
    P* p = panel();
    ASSERT_NE(p, nullptr);
    frame();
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
    ShowProloguePanel();
    P* p = panel();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(runUntil([&] { return node("fade")->isVisible(); }, 60));
    EXPECT_GE(p->SceneIndex(), 7);
    // A skip during the final fade changes nothing.
    ASSERT_TRUE(game.h.tap(node("skip")));
    run(P::kEndFade - 0.1f);
    ASSERT_EQ(panel(), p);
    EXPECT_FALSE(lobbyMusicPlays());
    run(0.2f);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_TRUE(lobbyMusicPlays());
}

TEST_F(TowerPrologue, ASkipFadesOnceAndClosesAfterOneSecond) {
    ShowProloguePanel();
    P* p = panel();
    ASSERT_NE(p, nullptr);
    run(3.0f);
    const size_t mark = game.h.audio().calls().size();
    ASSERT_TRUE(game.h.tap(node("skip")));
    EXPECT_TRUE(node("fade")->isVisible());
    bool popup = false;
    const std::string popupSound = SoundManager::GetInstance()->GetSoundData("SOUND_EFFECT_POPUP");
    for (size_t i = mark; i < game.h.audio().calls().size(); ++i)
        popup |= game.h.audio().calls()[i].op == "play" && game.h.audio().calls()[i].file == popupSound;
    EXPECT_TRUE(popup);
    run(P::kSkipFade * 0.6f);
    // A second skip in the fade: the first one's close stands.
    ASSERT_TRUE(game.h.tap(node("skip")));
    run(P::kSkipFade * 0.4f + 0.05f);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_TRUE(lobbyMusicPlays());
    run(1.0f);
    EXPECT_EQ(panel(), nullptr);
}

TEST_F(TowerPrologue, TheBackKeyDoesNothingAndASecondOpeningDoesNotPlayTheScenesTwice) {
    ShowProloguePanel();
    P* p = panel();
    ASSERT_NE(p, nullptr);
    run(1.0f);
    game.h.back();
    pm->OnKeyReleased(eng::KeyCode::BACK, nullptr);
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
