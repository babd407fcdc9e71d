// The equipment upgrading panels of Classes/Upgrade/UpgradePanels.cpp once
// through their life on the world scene of a logged-in player
// (tests/support/PanelSmoke.h), a row per slot and state; and the hosted
// ones (the enhancement tabs, the results list, the detail pop-up with its
// transform and disassembly, the enchant tabs) as host rows.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/App/NetServices.h"
#include "Classes/App/TextManager.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Upgrade/UpgradePanels.h"
#include "Classes/Player/World.h"
#include "Classes/Upgrade/AccessoryEnchantPanel.h"
#include "Classes/Upgrade/AutoActionPanel.h"
#include "Classes/Upgrade/AutoEnhancementPanel.h"
#include "Classes/Upgrade/EnhancementResultPanel.h"
#include "Classes/Upgrade/EnhancementTabPanel.h"
#include "Classes/Upgrade/EquipmentDetailPanel.h"
#include "Classes/Upgrade/EquipmentEnchantPanel.h"
#include "Classes/Upgrade/TransformEquipmentPanel.h"
#include "Classes/Upgrade/EquipmentGradeDropListPanel.h"
#include "Classes/Upgrade/EquipmentGuideDetailPanel.h"
#include "Classes/Upgrade/EquipmentTypeDropListPanel.h"
#include "Classes/Upgrade/EquipmentWarehousePanel.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/Item.h"
#include "Classes/Player/User.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Upgrade/UpgradeOpeners.h"
#include "tests/game/Dialogs/DialogTexts.h"
#include "tests/game/Upgrade/EquipmentPanelsFixture.h"
#include "tests/game/Upgrade/GuideTables.h"
#include "tests/game/Upgrade/UpgradeFixture.h"
#include "platform/engine/Label.h"
#include "tests/support/PanelSmoke.h"

namespace {

using eng::test::HostSmokeRow;
using eng::test::SlotSmokeRow;
namespace uf = upgrade_fixtures;

// Opens the guide on one tab, 0 to 2 in the rows below. The tables and the player's two entries,
// one flagged false and one true, are loaded first because the guide is drawn from them.
void openGuide(int8_t tab) {
    guide_tables::loadGuide({eng::test::WorldPlayer::Guide(1, 1049, false), eng::test::WorldPlayer::Guide(2, 2000, true)});
    ShowEquipmentGuide(tab);
}

// The effect of one step won on the unique sword, and of a run won on the
// unique helmet.
void singleStepWon(PanelManager&) {
    // The tables come first, since the effect shows the piece's icon and name. The last three
    // arguments are the step before, the step after and whether it was a run.
    uf::loadAll();
    ShowEnhancementEffectPanel(5, 1, uf::kUnique, 7, 8, false);
}
void runWon(PanelManager&) {
    uf::loadAll();
    // A run from 4 to 9. The effect goes through it step by step, so early on it shows 4 and 5 and
    // not the final 9, which is what the "run-revealed" row expects.
    ShowEnhancementEffectPanel(5, 2, uf::kUniqueHelmet, 4, 9, true);
}

// The effect's caption, icon and name join its numbers 0.17 s after it starts.
HostSmokeRow enhancementRevealed(const char* state, void (*open)(PanelManager&), const char* before,
                                 const char* after) {
    // The look is taken at 0.3 s, well after the 0.17 s at which the last parts appear. The check
    // keeps the two texts as bare pointers and runs long after this call has returned, so pass
    // string literals.
    return eng::test::AnimatedSlot(PanelType::EnhancementEffectPanel, state, 0.3f, open,
                                   [before, after](eng::test::Headless& h, eng::Node* host) {
                                       for (const char* piece : {"caption", "icon", "name", "before", "after"})
                                           EXPECT_TRUE(h.isShown(eng::test::FindNode(host, piece))) << piece;
                                       EXPECT_EQ(eng::test::FindNode<eng::Label>(host, "before")->text(), before);
                                       EXPECT_EQ(eng::test::FindNode<eng::Label>(host, "after")->text(), after);
                                   });
}

// The openers are only stored here and run when a test walks the rows, so they may use the world,
// which doesn't exist yet when this table is built. Each one loads the texts or tables its panel
// needs before opening it. A slot may have several rows, told apart by their state.
const std::vector<SlotSmokeRow> kUpgradeSmokeRows = {
    {PanelType::ActionProgressEffectPanel, "enhance",
     [](PanelManager&) {
         // The gauge takes its words from the text table, so they're added before it opens.
         dialog_fixtures::AddTexts();
         ShowActionProgressEffect(0, 9001, 5, 0);
     }},
    {PanelType::ActionProgressEffectPanel, "craft",
     [](PanelManager&) {
         dialog_fixtures::AddTexts();
         ShowActionProgressEffect(4, 4, 120, 2);
     }},
    {PanelType::EnhancementEffectPanel, "single", singleStepWon},
    {PanelType::EnhancementEffectPanel, "run", runWon},
    {PanelType::AutoActionPanel, "region",
     [](PanelManager&) {
         // Loads the texts first, as the panel is opened straight away and its captions come from
         // them.
         uf::addTexts();
         ShowAutoEntrance(AutoActionPanel::REGION);
     }},
    {PanelType::AutoActionPanel, "duel",
     [](PanelManager&) {
         uf::addTexts();
         ShowAutoEntrance(AutoActionPanel::DUEL);
     }},
    // The guide on each of its tabs over its fixture tables.
    {PanelType::EquipmentGuidePanel, "weapons", [](PanelManager&) { openGuide(0); }},
    {PanelType::EquipmentGuidePanel, "armor", [](PanelManager&) { openGuide(1); }},
    {PanelType::EquipmentGuidePanel, "accessories", [](PanelManager&) { openGuide(2); }},
};

// The tabs on the world scene with the pieces picked in the inventory, in
// order: the fixture player's +3 sword, or two unique swords beside it (the
// first the target, the second its material).
constexpr int64_t kUniqueA = 81, kUniqueB = 82;
// Makes a row that opens the enhancement tabs on one tab and hands them the picks in order. The
// tab and the picks are captured by value because the row outlives this call and may be opened
// more than once.
HostSmokeRow tabsRow(const char* state, int32_t tab, std::vector<int64_t> picks) {
    return {"EnhancementTabPanel", state,
            [tab, picks](eng::Node* scene) -> eng::Node* {
                // Loaded on each opening, so the row doesn't depend on which row was walked before
                // it.
                uf::loadAll();
                uf::loadLeagues(0);
                // Held once, whichever row or pass came first.
                if (!World::GetInstance()->GetUser()->GetEquipmentManager()->GetEquipment(kUniqueA))
                    uf::addPieces({uf::piece(kUniqueA, 1, uf::kUnique, 2), uf::piece(kUniqueB, 1, uf::kUnique, 0)});
                // The day's enhance bonus, which the server announces at login.
                uf::toWorld(GameMessage::EnhancementBonusNotify,
                            uf::bonusBody(uf::kBonusSchedule, int32_t(CurrentServerTime()) + 3600));
                // Built last, when the tables, the pieces and the bonus are all in place. It comes
                // back as a plain panel, and the cast below is needed to reach the tab calls; null
                // tells the walker that the opening failed.
                PanelBase* tabs = MakeEnhancementTabs(scene, CharacterFrames{}, [] {});
                auto* t = dynamic_cast<EnhancementTabPanel*>(tabs);
                if (!t) return nullptr;
                // EXPECT and not ASSERT, because this function returns a node and ASSERT would
                // need it to return void.
                EXPECT_FALSE(t->isVisible()) << "built hidden";
                t->ShowPanel();
                t->changeTab(tab, true);
                // The picks follow the change of tab, so they land on the tab under test. With
                // {81, 82} piece 81 becomes the target and 82 its material.
                for (int64_t piece : picks) t->Show(piece);
                return t;
            },
            [tab](eng::test::Headless& h, eng::Node* host) {
                // The cast is unchecked, which holds because the opener returns either this type
                // or null.
                auto* t = static_cast<EnhancementTabPanel*>(host);
                EXPECT_TRUE(t->isVisible());
                EXPECT_EQ(t->CurrentTab(), tab);
                // Searched from the scene and not from the panel; the name is built from the
                // number, so tab 0 looks for "tab0".
                EXPECT_TRUE(h.isShown(eng::test::FindNode(h.scene(), "tab" + std::to_string(tab))));
            },
            [](eng::Node* host) {
                // Hides first and releases at the end of the frame, so the panel still exists
                // while its own hiding runs.
                static_cast<EnhancementTabPanel*>(host)->HidePanel(false);
                eng::releaseAtFrameEnd(host);
            }};
}

// The detail pop-up and the two enchant tabs as the inventory hosts them,
// on the fixture player's pieces: on a node of the scene below the UI
// root's own panels, as the character screen lies, which goes with them.
template <class P>
P* besideInventory(eng::Node* host) {
    // The row hosts a bare screen node, and the panel is its first child, as nothing else is put
    // on that screen before it. A null host, an empty one and a first child of another type all
    // give null.
    return host && !host->children().empty() ? dynamic_cast<P*>(host->children().front()) : nullptr;
}
// Makes a row for a panel that lies beside the inventory; P must offer SetFrame, Init, Show and
// HidePanel. Piece 0 opens it with nothing picked, as the "select" rows do, and play, when given,
// carries on with taps after the common checks.
template <class P>
HostSmokeRow besideInventoryRow(const char* name, const char* state, int64_t piece,
                                std::function<void(eng::test::Headless&, P*)> play = {}) {
    return {name, state,
            [piece](eng::Node* scene) -> eng::Node* {
                uf::loadAll();
                // A screen node of its own stands in for the character screen. It's the host, so
                // whatever hangs under it goes when it's released.
                auto* screen = eng::create<eng::Node>();
                auto* panel = eng::create<P>();
                if (!screen || !panel) return nullptr;
                scene->addChild(screen, 0);
                // The frame is handed over before Init, and Show comes last, once the panel is
                // known to start hidden.
                panel->SetFrame(CharacterFrames{});
                panel->Init(screen);
                EXPECT_FALSE(panel->isVisible()) << "built hidden";
                panel->Show(piece);
                // Returns the screen and not the panel; the check and the closing step find the
                // panel again through besideInventory.
                return screen;
            },
            [play](eng::test::Headless& h, eng::Node* host) {
                // A null here means that the panel isn't the screen's first child or isn't a P.
                // ASSERT leaves only this check, and the closing step still copes with the null.
                P* panel = besideInventory<P>(host);
                ASSERT_NE(panel, nullptr);
                EXPECT_TRUE(panel->isVisible());
                EXPECT_FALSE(panel->isSwallowingTouches()) << "the inventory beside it keeps its touches";
                if (play) play(h, panel);
            },
            [](eng::Node* host) {
                // The panel is hidden while still attached, then the screen is released and takes
                // it along. Without a panel the screen is released all the same.
                if (P* panel = besideInventory<P>(host)) panel->HidePanel(false);
                eng::releaseAtFrameEnd(host);
            }};
}

// The helmet's transform opened from its detail, then its disassembly: both
// pop-ups on the UI root go with the detail.
void openTransformAndDisassembly(eng::test::Headless& h, EquipmentDetailPanel* detail) {
    // The transform's price, count and material, and catalysts in the bag.
    equipment_fixtures::loadGroceries();
    equipment_fixtures::loadRules();
    TextManager::GetInstance()->Add({"GROCERY_NAME_2060", "Catalyst"});
    // The bag gets five of the material before the transform opens, so the pop-up has something to
    // count.
    World::GetInstance()->GetUser()->GetInventory()->Add(
        eng::test::WorldPlayer::Item(991, ITEM_TYPE_CONSUMABLE, equipment_fixtures::kMaterial, 5));
    EXPECT_TRUE(h.tap(eng::test::FindShownByName(h, detail, "transform")));
    // One frame between a tap and its check, so the panel has acted on the tap before it's asked
    // for.
    h.step(1);
    // Fetched only after the tap and tested for null, as the detail may not have a transform panel
    // before it's first opened.
    TransformEquipmentPanel* transform = detail->TransformPanel();
    ASSERT_TRUE(transform && transform->isVisible());
    // The pop-up gets its own picture here because it's closed again on the next line, before the
    // row is done.
    h.panelScreenshot(eng::test::SmokePictureName("TransformEquipmentPanel", "helmet"));
    EXPECT_TRUE(h.tap(eng::test::FindShownByName(h, transform, "close")));
    h.step(1);
    EXPECT_FALSE(transform->isVisible());
    EXPECT_TRUE(h.tap(eng::test::FindShownByName(h, detail, "disassemble")));
    h.step(1);
    // The dialog is left open on purpose: the row's closing step hides the detail, and the dialog
    // has to go with it for the walk to find nothing left behind.
    ASSERT_TRUE(detail->DisassemblyDialog() && detail->DisassemblyDialog()->isVisible());
}

// Panels that have no slot of their own, each with an opener, a check and a closing step, followed
// by two later looks at the enhancement effect. The opener returns the node that the other two
// steps receive, or null if it couldn't be made.
const std::vector<HostSmokeRow> kUpgradeSmokeHosts = {
    tabsRow("enhance", EnhancementTabPanel::ENHANCE, {70001}),
    tabsRow("transcend", EnhancementTabPanel::TRANSCEND, {kUniqueA, kUniqueB}),
    tabsRow("compose", EnhancementTabPanel::COMPOSE, {kUniqueA, kUniqueB}),
    {"EnhancementResultPanel", "run",
     [](eng::Node* scene) -> eng::Node* {
         // Only texts are needed, as the results themselves come from the answer built below.
         uf::addTexts();
         auto* list = eng::create<EnhancementResultPanel>();
         if (!list) return nullptr;
         list->Init(scene);
         EXPECT_FALSE(list->isVisible()) << "built hidden";
         // Four steps, the first two low and the last two around 20, so the list shows quite
         // different step numbers in one picture.
         const std::vector<uint8_t> body = uf::enhanceAnswer(
             true, {{4, 2, 1, 400, 2000, 4}, {5, 0, 1, 500, 2000, 5}, {20, 1, 1, 2000, 2120, 20}, {21, 3, 0, 2100, 2120, 21}});
         // The packet is built over the body's bytes, so the body has to live until SetData has
         // read them; here both last to the end of the opener.
         PacketBase packet(GameMessage::EnhanceEquipmentRes, body.data(), body.size());
         // There is no call to show the list: handing it the answer is enough, and the check
         // relies on that.
         list->SetData(&packet);
         return list;
     },
     [](eng::test::Headless& h, eng::Node* host) {
         EXPECT_TRUE(h.isShown(eng::test::FindNode(host, "scroll2")));
         EXPECT_TRUE(h.isShown(eng::test::FindNode(host, "exit")));
     },
     [](eng::Node* host) {
         static_cast<EnhancementResultPanel*>(host)->HidePanel(false);
         eng::releaseAtFrameEnd(host);
     }},
    // Opened on the fixture player's +3 sword, as the enhancement panel's
    // auto button opens it; its plus raises the target, its close hides it.
    {"AutoEnhancementPanel", "sword",
     [](eng::Node* scene) -> eng::Node* {
         // The sword's tables have to be there before Show, which works out the first target from
         // the piece.
         uf::loadAll();
         auto* panel = eng::create<AutoEnhancementPanel>();
         if (!panel) return nullptr;
         panel->Init(scene);
         EXPECT_FALSE(panel->isVisible()) << "built hidden";
         panel->Show(70001);
         return panel;
     },
     [](eng::test::Headless& h, eng::Node* host) {
         auto* panel = static_cast<AutoEnhancementPanel*>(host);
         ASSERT_TRUE(panel->isVisible());
         // The target starts one above the piece's own step: the sword is +3, so it's 4, and a
         // single plus makes it 5.
         EXPECT_EQ(panel->TargetStep(), 4) << "the next step";
         EXPECT_TRUE(h.tap(eng::test::FindShownByName(h, panel, "plus")));
         h.step(1);
         EXPECT_EQ(panel->TargetStep(), 5);
         EXPECT_TRUE(h.isShown(eng::test::FindNode(panel, "start")));
         // Closes through the panel's own button, so the closing step below hides a panel that is
         // already hidden; HidePanel has to bear that second call.
         EXPECT_TRUE(h.tap(eng::test::FindShownByName(h, panel, "close")));
         h.step(1);
         EXPECT_FALSE(panel->isVisible());
     },
     [](eng::Node* host) {
         static_cast<AutoEnhancementPanel*>(host)->HidePanel(false);
         eng::releaseAtFrameEnd(host);
     }},
    besideInventoryRow<EquipmentDetailPanel>("EquipmentDetailPanel", "sword", 70001),
    besideInventoryRow<EquipmentDetailPanel>("EquipmentDetailPanel", "helmet", 70002, &openTransformAndDisassembly),
    besideInventoryRow<EquipmentEnchantPanel>("EquipmentEnchantPanel", "sword", 70001),
    besideInventoryRow<EquipmentEnchantPanel>("EquipmentEnchantPanel", "select", 0),
    besideInventoryRow<AccessoryEnchantPanel>("AccessoryEnchantPanel", "ring", 70003),
    besideInventoryRow<AccessoryEnchantPanel>("AccessoryEnchantPanel", "select", 0),
    enhancementRevealed("single-revealed", singleStepWon, "7", "8"),
    enhancementRevealed("run-revealed", runWon, "4", "5"),
};

// The warehouse, the guide's drop lists and its detail, each alone on the
// world scene.
template <class P>
void releaseHost(eng::Node* host) {
    // The closing step shared by the rows below, passed as a function pointer. P must be the very
    // type the row's opener returned, since the cast isn't checked; it's needed because a plain
    // node has no HidePanel.
    static_cast<P*>(host)->HidePanel(false);
    eng::releaseAtFrameEnd(host);
}

// These rows stand in a table of their own and are walked by a separate test. They have the same
// three steps as the hosts above, most of them closing through releaseHost.
const std::vector<HostSmokeRow> kGuideAndWarehouseHosts = {
    {"EquipmentWarehousePanel", "stored",
     [](eng::Node* scene) -> eng::Node* {
         uf::loadAll();
         uf::loadWarehouseRoom();
         User* user = World::GetInstance()->GetUser();
         // The item and the two pieces are put in before the warehouse is built and shown, so the
         // first showing already has them.
         user->GetInventory()->Add(eng::test::WorldPlayer::Item(990, ITEM_TYPE_PREMIUM, 4000, 1));
         // Two pieces of different kinds, one at +6 and one without a step. The ids 81 and 82 are
         // also those of the unique swords used by the tabs rows, which another test walks.
         uf::addPieces({eng::test::WorldPlayer::Piece(81, 1, uf::kUnique4, 6, false, 1),
                        eng::test::WorldPlayer::Piece(82, 2, uf::kHelmet, 0, false, 1)});
         auto* warehouse = eng::create<EquipmentWarehousePanel>();
         if (!warehouse) return nullptr;
         warehouse->Init(scene);
         EXPECT_FALSE(warehouse->isVisible()) << "built hidden";
         warehouse->ShowPanel();
         return warehouse;
     },
     [](eng::test::Headless& h, eng::Node* host) {
         // The first cell must be there, which shows that the list was filled and not merely
         // framed.
         EXPECT_TRUE(h.isShown(eng::test::FindNode(host, "cell0")));
         EXPECT_TRUE(h.isShown(eng::test::FindNode(host, "close")));
     },
     &releaseHost<EquipmentWarehousePanel>},
    {"EquipmentTypeDropListPanel", "armor-open",
     [](eng::Node* scene) -> eng::Node* {
         auto* list = eng::create<EquipmentTypeDropListPanel>();
         if (!list) return nullptr;
         list->Init(scene);
         // Placed in the middle across and at 0.8 of the height, as the list has no owner here to
         // position it.
         list->SetPos(VisiblePos(0.5f, 0.8f));
         list->SetData(EQUIPMENT_TYPE_BODY);
         // Opened by hand after the selection is set; the check then starts from an open list.
         list->setDropListVisible(true);
         return list;
     },
     [](eng::test::Headless& h, eng::Node* host) {
         auto* list = static_cast<EquipmentTypeDropListPanel*>(host);
         EXPECT_TRUE(h.isShown(eng::test::FindNode(host, "shortBox")));
         // A tap on the header of an open list closes it, so this covers the way back from the
         // state the opener set.
         EXPECT_TRUE(h.tap(eng::test::FindShownByName(h, list, "header")));
         h.step(1);
         EXPECT_FALSE(list->IsOpen());
     },
     &releaseHost<EquipmentTypeDropListPanel>},
    {"EquipmentGradeDropListPanel", "legend-open",
     [](eng::Node* scene) -> eng::Node* {
         auto* list = eng::create<EquipmentGradeDropListPanel>();
         if (!list) return nullptr;
         list->Init(scene);
         list->SetPos(VisiblePos(0.5f, 0.8f));
         list->SetData(EQUIPMENT_GRADE_LEGEND);
         // One flag per entry, counted from 0: entries 1 and 3 get a mark, 0 and 2 don't. The
         // check reads one of each, entryMark1 shown and entryMark0 hidden, so a shifted or
         // ignored flag is noticed.
         list->UpdateNotification(false, true, false, true);
         list->setDropListVisible(true);
         return list;
     },
     [](eng::test::Headless& h, eng::Node* host) {
         EXPECT_TRUE(h.isShown(eng::test::FindNode(host, "entryMark1")));
         EXPECT_FALSE(h.isShown(eng::test::FindNode(host, "entryMark0")));
     },
     &releaseHost<EquipmentGradeDropListPanel>},
    {"EquipmentGuideDetailPanel", "reward-open",
     [](eng::Node* scene) -> eng::Node* {
         guide_tables::loadGuide({eng::test::WorldPlayer::Guide(1, 1049, false)});
         auto* detail = eng::create<EquipmentGuideDetailPanel>();
         if (!detail) return nullptr;
         detail->Init(scene);
         EXPECT_FALSE(detail->isVisible()) << "built hidden";
         // Shows the same entry that was loaded into the guide above. Its flag is false, and in
         // this state the reward button shows while "look" stays hidden.
         detail->Show(1, 1049, eng::test::WorldPlayer::Guide(1, 1049, false));
         return detail;
     },
     [](eng::test::Headless& h, eng::Node* host) {
         EXPECT_TRUE(h.isShown(eng::test::FindNode(host, "rewardButton")));
         EXPECT_FALSE(h.isShown(eng::test::FindNode(host, "look")));
     },
     &releaseHost<EquipmentGuideDetailPanel>},
    {"EquipmentGuideDetailPanel", "shield-worn",
     [](eng::Node* scene) -> eng::Node* {
         guide_tables::loadGuide({eng::test::WorldPlayer::Guide(4, 2003, true, true)});
         auto* detail = eng::create<EquipmentGuideDetailPanel>();
         if (!detail) return nullptr;
         detail->Init(scene);
         // The entry has both flags set, and the detail now offers "look", which the row before
         // expects to be hidden. Keep the values equal to those loaded above, so the guide and the
         // detail agree.
         detail->Show(4, 2003, eng::test::WorldPlayer::Guide(4, 2003, true, true));
         return detail;
     },
     [](eng::test::Headless& h, eng::Node* host) {
         EXPECT_TRUE(h.isShown(eng::test::FindNode(host, "look")));
         // The cast to the base panel is enough here, since only the search, the tap and the
         // visibility are needed. As with the sword row above, the closing step then hides it a
         // second time.
         EXPECT_TRUE(h.tap(eng::test::FindShownByName(h, static_cast<PanelBase*>(host), "close")));
         h.step(1);
         EXPECT_FALSE(static_cast<PanelBase*>(host)->isVisible());
     },
     &releaseHost<EquipmentGuideDetailPanel>},
};

// Adds nothing to its base; it gives these tests their own suite name on the logged-in world,
// whose walk takes both slot rows and host rows.
struct UpgradeSmoke : eng::test::SmokeInWorld {};

// Walks the slot rows, which go through the panel manager and so need no closing step of their
// own.
TEST_F(UpgradeSmoke, EveryPanelOfThisFolderOpensShowsClosesAndLeavesNothing) { walk(kUpgradeSmokeRows); }

TEST_F(UpgradeSmoke, EveryHostOfThisFolderShowsAndLeavesNothing) {
    // Checked before the walk, so two rows with the same name and state are reported as such. A
    // panel that appears twice, like the detail with "sword" and "helmet", needs a different state
    // each time.
    eng::test::ExpectHostRowsDistinct(kUpgradeSmokeHosts);
    walk(kUpgradeSmokeHosts);
}

TEST_F(UpgradeSmoke, TheWarehouseAndTheGuidesPartsShowAndLeaveNothing) {
    // The same check for this table alone; the two host tables aren't compared with each other.
    eng::test::ExpectHostRowsDistinct(kGuideAndWarehouseHosts);
    walk(kGuideAndWarehouseHosts);
}

// A plain test without the world, because it only compares two tables and opens nothing. A slot
// added to the folder's panel table needs a row in kUpgradeSmokeRows as well; hosted panels aren't
// part of this comparison.
TEST(UpgradeSmokeTable, EveryPanelOfThisFolderHasItsRowAndEveryRowItsPanel) {
    eng::test::ExpectRowsCoverTable(kUpgradeSmokeRows, UpgradePanelRows());
}

}  // namespace
