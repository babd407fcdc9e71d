// The scenes' hosts that sit in no slot once through their life on the world
// scene of a logged-in player (tests/support/PanelSmoke.h): the look customizing panel, the
// first-start agreement and the tutorial overlay. The scenes' slot panel (the tower prologue) is in the
// panel framework's table and its smoke table.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/StoredData.h"
#include "Classes/Panels/PanelBase.h"
#include "Classes/Scenes/CustomizeCharacterPanel.h"
#include "Classes/Scenes/SceneType.h"
#include "Classes/Scenes/TutorialBase.h"
#include "Classes/Scenes/TutorialPanel.h"
#include "Classes/Scenes/UserAgreementPanel.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/skeleton/SkeletonNode.h"
#include "tests/support/GameInScene.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelSmoke.h"

namespace {

using eng::test::GameInScene;
using eng::test::HostSmokeRow;

const std::vector<HostSmokeRow> kScenesSmokeHosts = {
    // Built on the world scene hidden, shown with the player's look; a tap at
    // its centre and the back key leave it open (it is left by confirming).
    {"CustomizeCharacterPanel", "look",
     [](eng::Node* scene) -> eng::Node* {
         CustomizeCharacterPanel* panel = eng::create<CustomizeCharacterPanel>();
         if (!panel) return nullptr;
         panel->Init(scene);
         EXPECT_FALSE(panel->isVisible()) << "built hidden";
         panel->ShowPanel();
         panel->UpdateUi(0);
         return panel;
     },
     [](eng::test::Headless& h, eng::Node* host) {
         auto* panel = static_cast<CustomizeCharacterPanel*>(host);
         EXPECT_TRUE(panel->isVisible());
         const eng::Rect area = h.screenArea();
         h.tap(area.origin + eng::Vec2(area.size.width / 2, area.size.height / 2));
         h.step(1);
         h.back();
         panel->OnKeyReleased(eng::KeyCode::BACK, nullptr);
         h.step(1);
         EXPECT_TRUE(panel->isVisible()) << "the back key does not close it";
     },
     {}},
    // The title's first-start agreement, shown as the title shows it to a new
    // player; a tap beside its buttons and the back key leave it open.
    {"UserAgreementPanel", "notice",
     [](eng::Node* scene) -> eng::Node* {
         UserAgreementPanel* panel = eng::create<UserAgreementPanel>();
         if (!panel) return nullptr;
         panel->Init(scene);
         panel->ShowPanel();
         return panel;
     },
     [](eng::test::Headless& h, eng::Node* host) {
         const eng::Rect area = h.screenArea();
         h.tap(area.origin + eng::Vec2(area.size.width * 0.05f, area.size.height * 0.95f));
         h.step(1);
         h.back();
         h.step(1);
         EXPECT_TRUE(host->isVisible()) << "it is left only by confirming";
     },
     {}},
};

// The tutorial runs on the world scene with no server.
struct ScenesSmoke : ::testing::Test {
    GameInScene game{SceneType::World};
    void SetUp() override {
        ASSERT_TRUE(game.ready());
        game.h.step(1);
    }
};

struct ScenesSmokeInWorld : eng::test::SmokeInWorld {};

TEST_F(ScenesSmokeInWorld, EveryHostOfThisFolderShowsAndLeavesNothing) {
    eng::test::ExpectHostRowsDistinct(kScenesSmokeHosts);
    walk(kScenesSmokeHosts);
}

// The tutorial overlay is the controller's own, made once: a dialogue
// tutorial over the world scene is pictured while its guide speaks and while
// its arrow points; the touch on the spot ends it and it leaves nothing.
// One dialogue tutorial over the world scene to its end: pictured while its
// guide speaks and while its arrow points, the touch on the spot ends it.
void playDialogueTutorial(eng::test::Headless& h, bool pictures) {
    GameController* gc = GameController::GetInstance();
    GameManager::GetInstance()->GetStoredData()->ResetTutorial();
    TutorialPanel* panel = gc->tutorialPanel();
    ASSERT_NE(panel, nullptr);
    TutorialBase* runner = panel->runner();
    gc->ShowTutorialType(4);
    ASSERT_TRUE(h.advanceUntil([&] { return runner->talkShown(); }, 5));
    h.advance(1.0f);
    if (pictures) h.panelScreenshot(eng::test::SmokePictureName("TutorialPanel", "dialogue"));
    const eng::Vec2 centre = h.screenArea().origin + eng::Vec2(h.screenArea().size.width / 2,
                                                                 h.screenArea().size.height / 2);
    for (int i = 0; i < 40 && runner->step() == TutorialBase::STEP_DIALOGUE; ++i) {
        h.tap(centre);
        h.step(2);
    }
    h.step(3);
    ASSERT_EQ(runner->step(), TutorialBase::STEP_WAITING_TOUCH);
    if (pictures) h.panelScreenshot(eng::test::SmokePictureName("TutorialPanel", "arrow"));
    ASSERT_TRUE(h.tap(runner->inputButton()));
    EXPECT_FALSE(panel->isVisible());
    h.step(2);
}

// The tutorial overlay is the controller's own, made once. Played twice, the
// second time counted: the guide's skeleton template stays for the process.
// The talk box keeps its last character's figure, hidden, until the next
// character replaces it; nothing else is left.
TEST_F(ScenesSmoke, TheTutorialOverlaySpeaksPointsEndsAndLeavesNothing) {
    eng::test::Headless& h = game.h;
    playDialogueTutorial(h, false);
    ASSERT_FALSE(HasFatalFailure());
    h.step(1);
    const std::map<std::string, int> liveBefore = eng::test::LiveOutsideFrameCache(h);
    playDialogueTutorial(h, true);
    ASSERT_FALSE(HasFatalFailure());
    TutorialBase* runner = GameController::GetInstance()->tutorialPanel()->runner();
    auto* figure = eng::test::FindNode<skel::SkeletonNode>(runner->talkBox(), "figure");
    ASSERT_NE(figure, nullptr);
    EXPECT_FALSE(h.isShown(figure));
    EXPECT_EQ(eng::test::LiveDiff(liveBefore, eng::test::LiveOutsideFrameCache(h)), "");
}

}  // namespace
