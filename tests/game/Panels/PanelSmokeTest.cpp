// Every panel of the game once through its life on the world scene: opened by
// its opener, shown, refreshed, tapped at its centre, the back key, closed
// through its slot; then the z-order counter is back where it was and no
// object of the panel is left alive. Each panel gets a picture in
// build/<preset>/screens/<class>.png.
//
// Every panel that comes into the game adds its row to kSmokeRows: its slot
// and a call of its opener with arguments a player could give it.
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Classes/App/SpineManager.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/GameController.h"
#include "Classes/Character/ChangeNicknamePanel.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Field/FieldOpeners.h"
#include "Classes/Panels/NpcDialoguePanel.h"
#include "Classes/Panels/BackButtonPanel.h"
#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelsOpeners.h"
#include "Classes/Scenes/TutorialBase.h"
#include "Classes/Scenes/TutorialPanel.h"
#include "Classes/Panels/PanelCatalogue.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Player/EquipmentManager.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/CustomizeCharacterPanel.h"
#include "Classes/Scenes/SceneType.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Label.h"
#include "platform/skeleton/SkeletonNode.h"
#include "tests/support/GameInScene.h"
#include "tests/support/RecordingPanels.h"
#include "tests/support/WorldFixture.h"
#include "tests/support/PanelFind.h"

namespace {

using eng::test::GameInScene;
using eng::test::RecordingPanels;

struct SmokeRow {
    PanelType type;
    std::function<void(PanelManager&)> open;
};

// Both review requests ask once under one stored flag.
void clearReviewAsked() { GameManager::GetInstance()->GetStoredData()->SaveRequestReview(0); }

// The panels of the game, one row each.
const std::vector<SmokeRow> kSmokeRows = {
    {PanelType::UpdateNoticePanel, [](PanelManager& pm) { ShowUpdateNotice(); }},
    {PanelType::ServerMaintenaceNoticePanel, [](PanelManager& pm) { ShowServerMaintenanceNotice(); }},
    {PanelType::SelectLanguagePanel, [](PanelManager& pm) { ShowSelectLanguage(false); }},
    {PanelType::RequestReviewPanel,
     [](PanelManager& pm) {
         clearReviewAsked();
         ShowRequestReview();
     }},
    {PanelType::ItemReceiveEffectPanel, [](PanelManager& pm) { ShowItemReceiveEffectPanel(1, 0, 0, 1234567); }},
    {PanelType::RequestStarPanel,
     [](PanelManager& pm) {
         clearReviewAsked();
         ShowRequestStar();
     }},
    {PanelType::HelpPanel, [](PanelManager& pm) { ShowHelp("potion", 1.0f, 0, 0); }},
    {PanelType::RandomProbInfoPanel, [](PanelManager& pm) { ShowRandomProbInfoPanel("costume_group_set", 1); }},
    {PanelType::ItemSimpleInfoPanel, [](PanelManager& pm) { ShowItemInfo(17, eng::Vec2(640, 360)); }},
    {PanelType::GetUniqueAnimationPanel,
     [](PanelManager& pm) {
         // A piece of no equipment type plays with an empty frame.
         World::GetInstance()->GetUser()->GetEquipmentManager()->Add(eng::test::WorldPlayer::Piece(7001, 0, 0), false);
         ShowGetUniqueAnimationPanel(7001, false);
     }},
    {PanelType::PrologueAnimationPanel, [](PanelManager& pm) { ShowProloguePanel(); }},
};

// One panel through its life; the checks are failures of the calling test.
void smokePanel(GameInScene& game, PanelType type, const std::function<void(PanelManager&)>& open,
                const std::string& name) {
    SCOPED_TRACE(name);
    eng::test::Headless& h = game.h;
    PanelManager* pm = PanelManager::GetInstance();
    h.step(1);
    const int32_t z = pm->GetZOrder();
    const std::map<std::string, int> liveBefore = h.liveObjects();

    open(*pm);
    PanelBase* panel = pm->GetPanel(type);
    ASSERT_NE(panel, nullptr) << "the opener filled no slot";
    EXPECT_EQ(panel->GetPanelType(), type);
    EXPECT_EQ(panel->parent(), game.scene()) << "a manager-held panel lives on the current scene";
    panel->ShowPanel();
    panel->UpdateUi(0);
    h.step(1);
    h.panelScreenshot(name);
    h.tap(h.screenArea().origin + eng::Vec2(h.screenArea().size.width / 2, h.screenArea().size.height / 2));
    h.step(1);
    h.back();
    pm->OnKeyReleased(eng::KeyCode::BACK, nullptr);
    while (World::GetInstance()->GetNotificationCount(1) > 0) World::GetInstance()->DeleteNotification(1);
    h.step(1);
    pm->HidePanel(type);
    h.step(2);

    EXPECT_EQ(pm->GetPanel(type), nullptr);
    EXPECT_FALSE(pm->IsVisible());
    EXPECT_EQ(pm->GetZOrder(), z) << "the z-order counter is back where it was";
    const std::map<std::string, int> liveAfter = h.liveObjects();
    std::string diff;
    std::set<std::string> kinds;
    for (const auto& [k, n] : liveBefore) kinds.insert(k);
    for (const auto& [k, n] : liveAfter) kinds.insert(k);
    for (const std::string& k : kinds) {
        // The frame cache keeps the frames and textures a panel used first.
        if (k == "SpriteFrame" || k == "Texture") continue;
        auto b = liveBefore.find(k), a = liveAfter.find(k);
        int nb = b == liveBefore.end() ? 0 : b->second, na = a == liveAfter.end() ? 0 : a->second;
        if (na != nb) diff += " " + k + ":" + std::to_string(nb) + "->" + std::to_string(na);
    }
    EXPECT_TRUE(diff.empty()) << "objects left alive or gone:" << diff;
}

// The skeletons panels share through the spine manager, whose template
// stays for the process: made once before the walk, so the walk counts only
// what a panel itself leaves.
struct SharedSkeleton {
    const char* skeleton;
    const char* atlas;
    float scale;
};
const SharedSkeleton kSharedSkeletons[] = {
    {"item_receive.skel", "item_receive.atlas.txt", 1.0f},
    {"npc_estera.skel", "npc_estera.atlas.txt", 1.2f},
    {"npc_estera.skel", "npc_estera.atlas.txt", 1.0f},
    {"effect_unique.skel", "effect_unique.atlas.txt", 1.0f},
    {"hero.skel", "hero.atlas.txt", 0.75f},
    {"npc_weapon.skel", "npc_weapon.atlas.txt", 1.0f},
};

struct PanelSmoke : ::testing::Test {
    GameInScene game{SceneType::World};
    void SetUp() override {
        ASSERT_TRUE(game.ready());
        for (const SharedSkeleton& s : kSharedSkeletons)
            GameManager::GetInstance()->GetSpineManager()->CreateWithBinary(s.skeleton, s.atlas, s.scale, true);
        game.h.step(1);
    }
    // What is alive apart from the frames and textures the frame cache keeps
    // once used.
    std::map<std::string, int> live() {
        std::map<std::string, int> m = game.h.liveObjects();
        m.erase("SpriteFrame");
        m.erase("Texture");
        return m;
    }
};

TEST_F(PanelSmoke, EveryPanelOfTheGameOpensShowsClosesAndLeavesNothing) {
    for (const SmokeRow& row : kSmokeRows) {
        const PanelRow* r = PanelManager::GetInstance()->Catalogue().Row(row.type);
        ASSERT_NE(r, nullptr) << "slot " << int(row.type) << " has no class in the game";
        smokePanel(game, row.type, row.open, r->className);
    }
}

TEST_F(PanelSmoke, EveryPanelOfTheGameHasItsRowAndEveryRowItsPanel) {
    std::set<int> rows;
    for (const SmokeRow& row : kSmokeRows) EXPECT_TRUE(rows.insert(int(row.type)).second) << int(row.type) << " twice";
    std::set<int> panels;
    for (PanelType t : PanelManager::GetInstance()->Catalogue().Filled()) panels.insert(int(t));
    EXPECT_EQ(rows, panels) << "a panel in the game's tables needs a row here, and a row its panel";
}

// The on-screen back button sits in no slot: built on the world scene it is
// shown at once, its tap is the world scene's back key (in the lobby, the
// quit popup shown and hidden again), and it leaves nothing when it goes.
TEST_F(PanelSmoke, TheBackButtonPanelIsTheBackKeyAndLeavesNothing) {
    eng::test::Headless& h = game.h;
    World* world = World::GetInstance();
    world->SetGameType(GameType::Region);
    world->SetRegionId(0);
    world->SetLobbyHudReady();
    h.step(1);
    const std::map<std::string, int> liveBefore = live();
    BackButtonPanel* panel = eng::create<BackButtonPanel>();
    ASSERT_NE(panel, nullptr);
    panel->Init(game.scene());
    panel->ShowPanel();
    panel->UpdateUi(0);
    h.step(1);
    ASSERT_NE(panel->button(), nullptr);
    EXPECT_TRUE(h.isShown(panel->button()));
    h.panelScreenshot("BackButtonPanel");
    GameController* gc = GameController::GetInstance();
    ASSERT_TRUE(h.tap(panel->button()));
    EXPECT_TRUE(gc->IsClosePopupShowing());
    ASSERT_TRUE(h.tap(panel->button()));
    EXPECT_FALSE(gc->IsClosePopupShowing());
    panel->OnKeyReleased(eng::KeyCode::BACK, nullptr);
    EXPECT_EQ(panel->lastKeyCode(), eng::KeyCode::BACK);
    eng::releaseAtFrameEnd(panel);
    h.step(2);
    EXPECT_EQ(live(), liveBefore);
}

// The look customizing panel sits in no slot either: built on the world
// scene hidden, shown with the player's look, a tap at its centre and the
// back key leave it open (it is left by confirming), and it leaves nothing.
TEST_F(PanelSmoke, TheCustomizingPanelStaysOnTheBackKeyAndLeavesNothing) {
    eng::test::Headless& h = game.h;
    h.step(1);
    const std::map<std::string, int> liveBefore = live();
    CustomizeCharacterPanel* panel = eng::create<CustomizeCharacterPanel>();
    ASSERT_NE(panel, nullptr);
    panel->Init(game.scene());
    EXPECT_FALSE(panel->isVisible());
    panel->ShowPanel();
    panel->UpdateUi(0);
    h.step(1);
    EXPECT_TRUE(panel->isVisible());
    h.panelScreenshot("CustomizeCharacterPanel");
    h.tap(h.screenArea().origin + eng::Vec2(h.screenArea().size.width / 2, h.screenArea().size.height / 2));
    h.step(1);
    h.back();
    panel->OnKeyReleased(eng::KeyCode::BACK, nullptr);
    while (World::GetInstance()->GetNotificationCount(1) > 0) World::GetInstance()->DeleteNotification(1);
    h.step(1);
    EXPECT_TRUE(panel->isVisible()) << "the back key does not close it";
    eng::releaseAtFrameEnd(panel);
    h.step(2);
    EXPECT_EQ(live(), liveBefore);
}

// The nickname window and the NPC talk box sit in no slot: each is built on
// the world scene hidden, pictured shown (the talk box with its page typed
// out), and leaves nothing once released.
TEST_F(PanelSmoke, TheNicknameWindowAndTheTalkBoxShowAndLeaveNothing) {
    eng::test::Headless& h = game.h;
    h.step(1);
    const std::map<std::string, int> liveBefore = live();
    {
        ChangeNicknamePanel* panel = eng::create<ChangeNicknamePanel>();
        ASSERT_NE(panel, nullptr);
        panel->Init(game.scene());
        EXPECT_FALSE(panel->isVisible());
        panel->ShowPanel();
        h.step(1);
        EXPECT_TRUE(panel->isVisible());
        EXPECT_TRUE(h.isShown(eng::test::FindNode(panel, "confirm")));
        h.panelScreenshot("ChangeNicknamePanel");
        panel->HidePanel(false);
        eng::releaseAtFrameEnd(panel);
        h.step(2);
    }
    {
        NpcDialoguePanel* talk = eng::create<NpcDialoguePanel>();
        ASSERT_NE(talk, nullptr);
        talk->Init(game.scene());
        talk->SetNpcId(1);
        talk->AddText("Welcome, traveller.");
        talk->ShowPanel();
        for (int i = 0; i < 60; ++i) {
            talk->UpdateUi(1.0f / 60);
            h.step(1);
        }
        EXPECT_TRUE(talk->isVisible());
        EXPECT_TRUE(h.isShown(talk->Window()));
        EXPECT_EQ(talk->TalkText()->text(), "Welcome, traveller.");
        h.panelScreenshot("NpcDialoguePanel");
        talk->HidePanel(false);
        eng::releaseAtFrameEnd(talk);
        h.step(2);
    }
    EXPECT_EQ(live(), liveBefore);
}

// The tutorial overlay sits in no slot either: a dialogue tutorial over the
// world scene is pictured while its guide speaks and while its arrow points;
// the touch on the spot ends it and it leaves nothing behind.
TEST_F(PanelSmoke, TheTutorialOverlaySpeaksPointsEndsAndLeavesNothing) {
    eng::test::Headless& h = game.h;
    GameController* gc = GameController::GetInstance();
    GameManager::GetInstance()->GetStoredData()->ResetTutorial();
    TutorialPanel* panel = gc->tutorialPanel();
    ASSERT_NE(panel, nullptr);
    TutorialBase* runner = panel->runner();
    h.step(1);
    const std::map<std::string, int> liveBefore = live();
    gc->ShowTutorialType(4);
    ASSERT_TRUE(h.advanceUntil([&] { return runner->talkShown(); }, 5));
    h.advance(1.0f);
    h.panelScreenshot("TutorialPanel_dialogue");
    const eng::Vec2 centre = h.screenArea().origin + eng::Vec2(h.screenArea().size.width / 2,
                                                                 h.screenArea().size.height / 2);
    for (int i = 0; i < 40 && runner->step() == TutorialBase::STEP_DIALOGUE; ++i) {
        h.tap(centre);
        h.step(2);
    }
    h.step(3);
    ASSERT_EQ(runner->step(), TutorialBase::STEP_WAITING_TOUCH);
    h.panelScreenshot("TutorialPanel_arrow");
    ASSERT_TRUE(h.tap(runner->inputButton()));
    EXPECT_FALSE(panel->isVisible());
    h.step(2);
    // The talk box keeps its last character's figure, hidden, until the next
    // character replaces it.
    std::map<std::string, int> after = live();
    if (skel::SkeletonNode* figure = runner->talkBox()->Figure()) {
        EXPECT_FALSE(h.isShown(figure));
        --after["SkeletonNode"];
    }
    EXPECT_EQ(after, liveBefore);
}

// The walk itself, over recording panels of each kind of stacking: counted,
// the NPC panels' fixed 110, the party bonus panel's fixed 120, opened by
// plain and by data openers.
TEST_F(PanelSmoke, TheWalkPassesEveryKindOfStacking) {
    RecordingPanels rec;
    rec.fill({PanelType::HelpPanel, PanelType::ForgePanel, PanelType::BuffPartyInfoPanel,
              PanelType::ServerMaintenaceNoticePanel, PanelType::RegionPanel});
    const SmokeRow walks[] = {
        {PanelType::HelpPanel, [](PanelManager& pm) { pm.ShowSlot(PanelType::HelpPanel); }},
        {PanelType::ForgePanel, [](PanelManager& pm) { pm.ShowSlot(PanelType::ForgePanel); }},
        {PanelType::BuffPartyInfoPanel, [](PanelManager& pm) { pm.ShowSlot(PanelType::BuffPartyInfoPanel); }},
        {PanelType::ServerMaintenaceNoticePanel, [](PanelManager& pm) { ShowServerMaintenanceNotice(); }},
        {PanelType::RegionPanel, [](PanelManager& pm) { ShowRegion(2); }},
    };
    for (const SmokeRow& w : walks) {
        smokePanel(game, w.type, w.open, std::string("Recording") + std::to_string(int(w.type)));
        EXPECT_FALSE(HasFailure());
    }
    std::vector<std::string> taps;
    for (const std::string& l : rec.lines())
        if (l.rfind("tap ", 0) == 0) taps.push_back(l);
    EXPECT_EQ(taps.size(), 5u) << "each panel's centre button was hit";
}

// A panel that takes a z-order the manager cannot give back, and one that
// leaves a node behind when it goes: the walk reports both.
class KeepsItsZOrder : public PanelBase {
public:
    void Init(eng::Node* parent) override {
        AttachAt(parent, PanelManager::GetInstance()->GetCurrentZOrder());
        BuildNodes(this, {NineSliceRow("popup_window.png", Points(300, 200), {0.5f, 0.5f}, 1)});
        rootNode = children()[0];
        HidePanel(false);
    }
    void ShowPanel() override { ShowAsModal(); }
    void UpdateUi(float) override {}
};
class LeavesANode : public KeepsItsZOrder {
public:
    void Init(eng::Node* parent) override {
        AttachCounted(parent);
        BuildNodes(this, {NineSliceRow("popup_window.png", Points(300, 200), {0.5f, 0.5f}, 1)});
        rootNode = children()[0];
        // Left on the scene, not on the panel.
        parent->addChild(eng::create<eng::Sprite>(), 1);
        HidePanel(false);
    }
};
const PanelRow kKeepsRow{PanelType::CouponPanel, "KeepsItsZOrder", &MakePanel<KeepsItsZOrder>};
const PanelRow kLeavesRow{PanelType::CouponPanel, "LeavesANode", &MakePanel<LeavesANode>};

TEST_F(PanelSmoke, TheWalkCatchesACounterNotGivenBackAndAnObjectLeftAlive) {
    PanelManager* pm = PanelManager::GetInstance();
    const PanelRow* old = pm->PutPanelRow(PanelType::CouponPanel, &kKeepsRow);
    auto open = [](PanelManager& p) { p.ShowSlot(PanelType::CouponPanel); };
    EXPECT_NONFATAL_FAILURE(smokePanel(game, PanelType::CouponPanel, open, "KeepsItsZOrder"), "back where it was");
    pm->PutPanelRow(PanelType::CouponPanel, &kLeavesRow);
    EXPECT_NONFATAL_FAILURE(smokePanel(game, PanelType::CouponPanel, open, "LeavesANode"), "left alive");
    pm->PutPanelRow(PanelType::CouponPanel, old);
}

}  // namespace
