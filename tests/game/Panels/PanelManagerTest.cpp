// The panel manager's slots: the z-order counter through create, show and
// close, the per-frame list, the back key over the slots, the restart, and
// no slot left pointing at a panel that is gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Events/EventsOpeners.h"
#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelCatalogue.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Social/SocialOpeners.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Panels/PanelOpeners.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/SceneType.h"
#include "platform/engine/EventDispatcher.h"
#include "tests/support/GameInScene.h"
#include "tests/support/LogLines.h"
#include "tests/support/RecordingPanels.h"

namespace {

using eng::test::GameInScene;
using eng::test::Lines;
using eng::test::logCount;
using eng::test::Match;
using eng::test::RecordingPanels;

// The members are built in order, the World scene before the recorder and the manager pointer, and
// are destroyed in reverse. The numbers in the journal lines are the slots' own: 7 is the forge,
// 22 help, 28 the maintenance notice, 36 the pet shop card, 46 the coupon panel and 94 the next
// skill panel.
struct Slots : ::testing::Test {
    GameInScene game{SceneType::World};
    RecordingPanels rec;
    PanelManager* pm = PanelManager::GetInstance();
    void SetUp() override { ASSERT_TRUE(game.ready()); }
    // The frame's end, where closed panels are freed.
    void frameEnd() { game.h.step(1); }
    // Taking the lines also empties the journal. A bare journal() call therefore drops what was
    // logged so far, and the next one returns just what happened since.
    Lines journal() { return rec.take(); }
};

TEST_F(Slots, TheCounterGoesUpOnCreationOnlyAndBackOnClosing) {
    rec.fill({PanelType::HelpPanel, PanelType::CouponPanel, PanelType::ForgePanel, PanelType::TemplePanel,
              PanelType::BuffPartyInfoPanel});
    // 120 is the counter's start. A created panel takes the current value as its z-order and
    // raises the counter by one, so help gets 120 and the coupon panel 121, leaving 122.
    ASSERT_EQ(pm->GetZOrder(), 120);
    PanelBase* help = pm->ShowSlot(PanelType::HelpPanel);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->localZOrder(), 120);
    EXPECT_EQ(help->parent(), game.scene());
    EXPECT_EQ(pm->GetZOrder(), 121);
    // Hiding with false, as a panel does to itself, leaves the panel in its slot. The next
    // ShowSlot finds it there and creates nothing, so the counter stays and the help pointer
    // remains good.
    help->HidePanel(false);
    pm->ShowSlot(PanelType::HelpPanel);
    EXPECT_EQ(pm->GetZOrder(), 121) << "showing again takes nothing";
    EXPECT_EQ(help->localZOrder(), 120);
    PanelBase* coupon = pm->ShowSlot(PanelType::CouponPanel);
    EXPECT_EQ(coupon->localZOrder(), 121);
    EXPECT_EQ(pm->GetZOrder(), 122);

    // The NPC panels and the party bonus panel sit at fixed z-orders: they
    // take nothing, and give nothing back.
    for (PanelType fixed : {PanelType::ForgePanel, PanelType::TemplePanel, PanelType::BuffPartyInfoPanel}) {
        PanelBase* p = pm->ShowSlot(fixed);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->localZOrder(), fixed == PanelType::BuffPartyInfoPanel ? 120 : 110) << int(fixed);
        EXPECT_EQ(pm->GetZOrder(), 122);
        pm->HidePanel(fixed);
        EXPECT_EQ(pm->GetZOrder(), 122) << int(fixed);
    }
    // Help is closed first although the coupon panel lies above it. The counter just steps down
    // once for each, 122 to 121 to 120, whatever z-order the closed panel had.
    pm->HidePanel(PanelType::HelpPanel);
    pm->HidePanel(PanelType::CouponPanel);
    EXPECT_EQ(pm->GetZOrder(), 120);
    EXPECT_EQ(pm->GetPanel(PanelType::HelpPanel), nullptr);
    // Closing empties the slot at once but frees the panel at the frame's end, so the "free" lines
    // are in the journal only after this step.
    frameEnd();
    Lines lines = journal();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "free 22"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "free 46"), 1);
}

TEST_F(Slots, TypesOutsideTheSlotsAndEmptySlotsChangeNothing) {
    // The scene has no tables: its lobby display logs the missing lobby map.
    const size_t errorsBefore = logCount("ERROR,", Match::Prefix);
    rec.fill({PanelType::HelpPanel});
    pm->ShowSlot(PanelType::HelpPanel);
    const int32_t z = pm->GetZOrder();
    // These values lie above and below the slots, some by far. They must be turned away before
    // they serve as an index, and closing them must not lower the counter.
    for (int32_t t : {124, -1, 1000, -100000}) {
        pm->HidePanel(PanelType(t));
        EXPECT_FALSE(pm->IsVisible(PanelType(t)));
        EXPECT_EQ(pm->GetPanel(PanelType(t)), nullptr);
    }
    // The coupon slot exists but is empty: with no panel to close there is no value to give back.
    pm->HidePanel(PanelType::CouponPanel);
    EXPECT_EQ(pm->GetZOrder(), z);
    EXPECT_TRUE(pm->IsVisible(PanelType::HelpPanel));
    EXPECT_EQ(logCount("ERROR,", Match::Prefix), errorsBefore);
}

TEST_F(Slots, TheFloorCatchesAFallingCounter) {
    rec.fill({PanelType::HelpPanel});
    pm->ShowSlot(PanelType::HelpPanel);  // 120 taken, the counter at 121
    while (pm->GetZOrder() > PanelManager::Z_ORDER_UILAYER) pm->SetCurrentZOrderMinus1();
    // The loop above stops at Z_ORDER_UILAYER, 110. This step goes to 109 and the next to 108, as
    // SetCurrentZOrderMinus1 has no lower limit.
    pm->SetCurrentZOrderMinus1();
    EXPECT_EQ(pm->GetZOrder(), 109) << "no floor for the dialogs' own step down";
    pm->SetCurrentZOrderMinus1();
    // Closing help lowers the counter from 108 to 107. That is below the floor, so it is logged
    // and the counter is set back to 110.
    pm->HidePanel(PanelType::HelpPanel);
    EXPECT_EQ(pm->GetZOrder(), 110);
    EXPECT_EQ(logCount("ERROR,CurrentZOrder is less than Z_ORDER_UILAYER, 107"), 1u)
        << "the line tells the counter it caught";
}

// A dialog takes its value when shown and gives it back when it hides
// itself; closing it afterwards through its slot gives nothing twice.
class CountedDialog : public PanelBase {
public:
    void Init(eng::Node* parent) override {
        // The dialog attaches at a fixed z-order and takes nothing from the counter here. It takes
        // its value in ShowPanel, so creating and hiding it leaves the counter alone.
        AttachAt(parent, 120);
        BuildNodes(this, {NineSliceRow("popup_window.png", Points(400, 200), {0.5f, 0.5f}, 10)});
        rootNode = children()[0];
        // The base class's version is named on purpose. The override below would give back a
        // z-order if the dialog is visible at this point, though none has been taken yet.
        PanelBase::HidePanel(false);
    }
    void ShowPanel() override {
        // Showing a dialog that is already visible must not take a second value, since hiding it
        // gives back just one. Without a rootNode there is nothing built to show.
        if (!rootNode || isVisible()) return;
        // The dialog lies 10 above the value it takes: with the counter at 120 it shows at 130,
        // and the counter goes to 121.
        setLocalZOrder(TakeZOrder() + 10);
        setVisible(true);
        touchEnable(true);
    }
    void HidePanel(bool fromManager) override {
        // The visibility is read before the base class hides the dialog, because it tells whether
        // a value is out. A dialog already hidden has given its value back, and a close by the
        // manager is left to the manager's own count.
        if (!fromManager && isVisible()) GiveBackZOrder();
        PanelBase::HidePanel(fromManager);
    }
    void UpdateUi(float) override {}
};
const PanelRow kCountedDialogRow{PanelType::ConfirmActionPanel, "CountedDialog", &MakePanel<CountedDialog>};

TEST_F(Slots, ADialogThatHidItselfIsClosedWithoutLoweringTheCounterTwice) {
    // PutPanelRow returns the row it replaces, kept here to be put back at the end. The manager is
    // one shared instance, so a row left in it would still be there for whatever uses the slot
    // next.
    const PanelRow* old = pm->PutPanelRow(PanelType::ConfirmActionPanel, &kCountedDialogRow);
    PanelBase* d = pm->ShowSlot(PanelType::ConfirmActionPanel);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->localZOrder(), 130);
    EXPECT_EQ(pm->GetZOrder(), 121);
    // The dialog gives back its value here, 121 to 120. It is still in its slot, so the close that
    // follows does find a panel, and must leave 120 and not go on to 119.
    d->HidePanel(false);
    EXPECT_EQ(pm->GetZOrder(), 120);
    pm->HidePanel(PanelType::ConfirmActionPanel);
    EXPECT_EQ(pm->GetZOrder(), 120);
    // Shown and closed through the slot: its value comes back once.
    pm->ShowSlot(PanelType::ConfirmActionPanel);
    pm->HidePanel(PanelType::ConfirmActionPanel);
    EXPECT_EQ(pm->GetZOrder(), 120);
    pm->PutPanelRow(PanelType::ConfirmActionPanel, old);
}

TEST_F(Slots, TheFrameUpdateVisitsExactlyTheListedSlotsInOrder) {
    rec.fillAll();
    // InitSlot builds the panels without showing them, which gives the first pass below its hidden
    // panels.
    for (int32_t t = 0; t < kPanelTypeCount; ++t) ASSERT_NE(pm->InitSlot(PanelType(t)), nullptr) << t;
    journal();
    pm->UpdateUi(0.5f);
    // Picks the slot numbers out of the lines that end in " 0.5", the time passed to UpdateUi.
    // Showing a panel logs an update too, but with 0, so it is not counted. For "update 34 0.5"
    // the text from the eighth character is "34 0.5", and stoi stops at the space and gives 34.
    auto updates = [](const Lines& lines) {
        std::vector<int> slots;
        for (const std::string& l : lines)
            if (l.rfind("update ", 0) == 0 && l.size() > 7 && l.compare(l.size() - 4, 4, " 0.5") == 0)
                slots.push_back(std::stoi(l.substr(7)));
        return slots;
    };
    // Hidden: only the slots updated while present.
    EXPECT_EQ(updates(journal()), (std::vector<int>{34, 59, 56, 64, 57, 51, 45, 7, 8, 13, 10, 14, 15, 36, 9, 19, 18}));
    // Shown directly on the panels, not through the manager. The lines this logs are dropped
    // before the second pass.
    for (int32_t t = 0; t < kPanelTypeCount; ++t) pm->GetPanel(PanelType(t))->ShowPanel();
    journal();
    pm->UpdateUi(0.5f);
    // Eleven more slots join the 17 above: 61 after 59, and ten between 19 and 18. The sequence is
    // not in slot order, so moving an entry in the manager's list breaks this test even when the
    // set of slots stays the same.
    EXPECT_EQ(updates(journal()), (std::vector<int>{34, 59, 61, 56, 64, 57, 51, 45, 7, 8, 13, 10, 14, 15, 36, 9, 19,
                                                    77, 74, 76, 102, 78, 85, 97, 104, 12, 117, 18}));
}

TEST_F(Slots, ReleaseAllEmptiesTheSlotsAndKeepsTheCounter) {
    rec.fill({PanelType::HelpPanel, PanelType::CouponPanel});
    PanelBase* help = pm->ShowSlot(PanelType::HelpPanel);
    pm->ShowSlot(PanelType::CouponPanel);
    EXPECT_TRUE(pm->IsVisible());
    // ReleaseAll only lets go of the panels: it empties the slots but closes nothing. That is why
    // the counter stays at 122 after two panels, where HideAllPanel would bring it to 120.
    pm->ReleaseAll();
    EXPECT_FALSE(pm->IsVisible());
    EXPECT_EQ(pm->GetPanel(PanelType::HelpPanel), nullptr);
    EXPECT_EQ(pm->GetZOrder(), 122);
    EXPECT_EQ(help->parent(), game.scene()) << "the scene still owns it";
}

TEST_F(Slots, HideAllClosesEveryFilledSlot) {
    rec.fill({PanelType::HelpPanel, PanelType::CouponPanel, PanelType::ForgePanel});
    for (PanelType t : {PanelType::HelpPanel, PanelType::CouponPanel, PanelType::ForgePanel}) pm->ShowSlot(t);
    // Help and the coupon panel give back one each, 122 to 120. The forge panel has a fixed
    // z-order and took nothing, so closing it must not bring the counter to 119.
    pm->HideAllPanel();
    EXPECT_FALSE(pm->IsVisible());
    EXPECT_EQ(pm->GetZOrder(), 120);
    frameEnd();
    Lines lines = journal();
    for (const char* freed : {"free 7", "free 22", "free 46"})
        EXPECT_EQ(std::count(lines.begin(), lines.end(), freed), 1) << freed;
}

TEST_F(Slots, TheBackKeyOverTheSlotsClosesOnePanelPerPressAndKeepsItsSlot) {
    rec.fill({PanelType::HelpPanel, PanelType::CouponPanel});
    PanelBase* help = pm->ShowSlot(PanelType::HelpPanel);
    // The coupon panel is opened last and lies on top at 121, yet the first press below closes
    // help: the walk goes by slot, 22 before 46, not by z-order.
    PanelBase* coupon = pm->ShowSlot(PanelType::CouponPanel);
    World* world = World::GetInstance();
    pm->OnKeyReleased(eng::KeyCode::BACK, nullptr);
    EXPECT_FALSE(help->isVisible()) << "slot 22 comes first";
    EXPECT_TRUE(coupon->isVisible());
    world->DeleteNotification(1);
    pm->OnKeyReleased(eng::KeyCode::BACK, nullptr);
    EXPECT_FALSE(coupon->isVisible());
    // The back key hides a panel as the panel would itself. Both pointers are still in their
    // slots, so a later ShowSlot can use the same panels again.
    EXPECT_EQ(pm->GetPanel(PanelType::HelpPanel), help);
    EXPECT_EQ(pm->GetPanel(PanelType::CouponPanel), coupon);
}

TEST_F(Slots, ASceneThatIsReplacedTakesItsPanelsSlotsWithIt) {
    rec.fill({PanelType::HelpPanel, PanelType::ServerMaintenaceNoticePanel, PanelType::ForgePanel});
    ASSERT_TRUE(eng::test::bringToScene(game.h, SceneType::Lobby));
    ShowServerMaintenanceNotice();
    // Help is built but not shown, the notice comes through its opener and the forge panel through
    // ShowSlot, so hidden and visible panels alike must lose their slots with the scene.
    pm->InitSlot(PanelType::HelpPanel);
    pm->ShowSlot(PanelType::ForgePanel);
    eng::Node* lobby = game.scene();
    ASSERT_TRUE(pm->IsVisible());
    journal();

    // The slots are checked right after this call, before the next scene has been brought up. They
    // must be empty from the moment the change starts, not only once the lobby has been freed.
    game.controller()->changeScene(SceneType::CharacterMaking);
    for (PanelType t : {PanelType::HelpPanel, PanelType::ServerMaintenaceNoticePanel, PanelType::ForgePanel})
        EXPECT_EQ(pm->GetPanel(t), nullptr) << int(t);
    EXPECT_FALSE(pm->IsVisible());
    ASSERT_TRUE(eng::test::bringToScene(game.h, SceneType::CharacterMaking));
    // With no outgoing scene left the lobby is gone, so its panels' "free" lines must be in the
    // journal by now.
    ASSERT_EQ(game.controller()->outgoingScene(), nullptr);
    Lines lines = journal();
    for (const char* freed : {"free 22", "free 28", "free 7"})
        EXPECT_EQ(std::count(lines.begin(), lines.end(), freed), 1) << freed << " went with the lobby";
    (void)lobby;

    // Every walk over the slots is safe now, and the openers build anew here.
    EXPECT_FALSE(pm->IsVisible());
    // This update and the back key below walk over the slots. A slot still pointing at one of the
    // lobby's panels would be used here after the panel was freed.
    pm->UpdateUi(0.1f);
    pm->OnKeyReleased(eng::KeyCode::BACK, nullptr);
    World::GetInstance()->DeleteNotification(1);
    ShowServerMaintenanceNotice();
    ASSERT_NE(pm->GetPanel(PanelType::ServerMaintenaceNoticePanel), nullptr);
    EXPECT_EQ(pm->GetPanel(PanelType::ServerMaintenaceNoticePanel)->parent(), game.scene());
    // The journal was emptied before the walks, so an exact match also shows that they reached no
    // panel. A fresh opening logs the opener, the creation, the showing and an update with time 0.
    EXPECT_EQ(journal(), (Lines{"ShowServerMaintenanceNotice()", "new 28", "show 28", "update 28 0"}));
}

TEST_F(Slots, APanelFreedAnyOtherWayEmptiesItsOwnSlot) {
    rec.fill({PanelType::HelpPanel});
    PanelBase* help = pm->ShowSlot(PanelType::HelpPanel);
    ASSERT_NE(help, nullptr);
    // Lets go of the references that last until the frame's end, so that the scene holds the last
    // one when the panel is removed.
    frameEnd();
    help->removeFromParent();  // the last reference: freed here, not by the manager
    EXPECT_EQ(pm->GetPanel(PanelType::HelpPanel), nullptr);
    EXPECT_FALSE(pm->IsVisible());
    // No frame is stepped before this check: the panel was freed inside removeFromParent, and its
    // slot emptied with it.
    EXPECT_EQ(journal().back(), "free 22");
}

TEST_F(Slots, ARestartEmptiesTheSlotsAndTheNextGameBuildsAnew) {
    rec.fill({PanelType::HelpPanel});
    pm->ShowSlot(PanelType::HelpPanel);
    game.controller()->Restart();
    // Restart is asked for above and carried out while these frames run, so the slots are looked
    // at after them.
    game.h.step(2);
    EXPECT_EQ(pm->GetPanel(PanelType::HelpPanel), nullptr);
    EXPECT_EQ(pm->GetZOrder(), 121) << "the counter goes on";
    Lines lines = journal();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "free 22"), 1);
    PanelBase* again = pm->ShowSlot(PanelType::HelpPanel);
    ASSERT_NE(again, nullptr);
    // The first panel took 120 and was never closed through the manager, so nothing was given back
    // and the new panel starts from 121.
    EXPECT_EQ(again->localZOrder(), 121);
}

// A panel set aside leaves its slot and the scene without being freed, and
// comes back the same panel, shown on top (a stacked one) or at its fixed
// z-order (an NPC panel), the counter as if it had been closed and opened.
TEST_F(Slots, APanelSetAsideComesBackTheSamePanelShownAndStacked) {
    struct Case {
        PanelType type;
        int zBack;       // its z-order once put back, with the help panel open meanwhile
        int counterOff;  // the counter while it is aside
        int counterOn;   // and once it is back
    };
    // The coupon panel gives back its 120 when set aside. Help takes 120 and brings the counter to
    // 121, and the coupon panel returns at 121, leaving 122. The forge panel takes nothing at any
    // point: it returns at 110 and the counter stays at help's 121.
    for (const Case& c : {Case{PanelType::CouponPanel, 121, 121, 122}, Case{PanelType::ForgePanel, 110, 121, 121}}) {
        SCOPED_TRACE(int(c.type));
        rec.fill({PanelType::HelpPanel, c.type});
        PanelBase* panel = pm->ShowSlot(c.type);
        ASSERT_NE(panel, nullptr);
        const std::string slot = std::to_string(int(c.type));
        journal();

        ASSERT_TRUE(pm->SetAside(c.type));
        EXPECT_EQ(pm->GetPanel(c.type), nullptr);
        EXPECT_FALSE(pm->IsVisible());
        EXPECT_EQ(panel->parent(), nullptr);
        EXPECT_TRUE(pm->HasSetAside(c.type));
        EXPECT_EQ(pm->GetZOrder(), 120);
        // The panel has no parent now, so a whole frame is run to show that the manager's own
        // reference keeps it alive.
        frameEnd();
        EXPECT_EQ(journal(), (Lines{"hide " + slot})) << "hidden, not freed";

        // Another panel takes the top meanwhile.
        ASSERT_NE(pm->ShowSlot(PanelType::HelpPanel), nullptr);
        EXPECT_EQ(pm->GetZOrder(), c.counterOff);
        journal();
        // The pointer must be the one from before. The journal below, with no "new" line in it,
        // says the same.
        EXPECT_EQ(pm->PutBack(c.type), panel);
        EXPECT_EQ(pm->GetPanel(c.type), panel);
        EXPECT_FALSE(pm->HasSetAside(c.type));
        EXPECT_EQ(panel->parent(), game.scene());
        EXPECT_EQ(panel->localZOrder(), c.zBack);
        EXPECT_EQ(pm->GetZOrder(), c.counterOn);
        EXPECT_TRUE(pm->IsVisible(c.type));
        EXPECT_EQ(journal(), (Lines{"show " + slot, "update " + slot + " 0"}));

        // Closes help and the returned panel, so that the next case starts again from empty slots
        // and a counter of 120.
        pm->HideAllPanel();
        EXPECT_EQ(pm->GetZOrder(), 120);
        frameEnd();
        journal();
    }
}

TEST_F(Slots, PutBackWithNothingAsideOrTheSlotFilledLeavesThingsAsTheyAre) {
    rec.fill({PanelType::HelpPanel});
    EXPECT_EQ(pm->PutBack(PanelType::HelpPanel), nullptr) << "nothing aside";
    EXPECT_FALSE(pm->SetAside(PanelType::HelpPanel)) << "an empty slot";
    for (int32_t t : {124, -1}) {
        EXPECT_FALSE(pm->SetAside(PanelType(t)));
        EXPECT_EQ(pm->PutBack(PanelType(t)), nullptr);
        EXPECT_FALSE(pm->HasSetAside(PanelType(t)));
    }
    PanelBase* aside = pm->ShowSlot(PanelType::HelpPanel);
    // Setting the panel aside leaves its slot empty, so the ShowSlot below builds a second panel
    // while the first is still alive. Now there is one in the slot and one aside.
    ASSERT_TRUE(pm->SetAside(PanelType::HelpPanel));
    PanelBase* built = pm->ShowSlot(PanelType::HelpPanel);
    ASSERT_NE(built, aside);
    EXPECT_EQ(pm->PutBack(PanelType::HelpPanel), nullptr) << "the slot is filled";
    EXPECT_EQ(pm->GetPanel(PanelType::HelpPanel), built);
    // A refused PutBack must change nothing: the panel stays aside, out of the scene and owned by
    // the manager, ready for a later call.
    EXPECT_TRUE(pm->HasSetAside(PanelType::HelpPanel));
    EXPECT_EQ(aside->parent(), nullptr);
    pm->HidePanel(PanelType::HelpPanel);
    frameEnd();
    EXPECT_EQ(pm->PutBack(PanelType::HelpPanel), aside) << "once the slot is empty again";
    pm->HidePanel(PanelType::HelpPanel);
    frameEnd();
    Lines lines = journal();
    // Two panels were built, the one in the slot and the one set aside, and each must be freed
    // once.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "free 22"), 2);
}

// The manager owns what it set aside: a second one for the slot frees the
// first, and dropping them or a restart frees the rest.
TEST_F(Slots, PanelsSetAsideAreFreedWhenReplacedDroppedOrRestarted) {
    rec.fill({PanelType::HelpPanel, PanelType::CouponPanel});
    pm->ShowSlot(PanelType::HelpPanel);
    ASSERT_TRUE(pm->SetAside(PanelType::HelpPanel));
    // The slot was emptied by SetAside, so this builds another help panel, which is then set aside
    // over the first.
    pm->ShowSlot(PanelType::HelpPanel);
    frameEnd();
    journal();
    ASSERT_TRUE(pm->SetAside(PanelType::HelpPanel));
    // No frame is stepped in between, so the older panel is freed during SetAside itself, before
    // the newer one is hidden.
    EXPECT_EQ(journal(), (Lines{"free 22", "hide 22"})) << "the older one first";
    pm->DropSetAside();
    frameEnd();
    EXPECT_EQ(journal(), (Lines{"free 22"}));
    EXPECT_FALSE(pm->HasSetAside(PanelType::HelpPanel));

    pm->ShowSlot(PanelType::CouponPanel);
    ASSERT_TRUE(pm->SetAside(PanelType::CouponPanel));
    journal();
    // The coupon panel is out of the scene and out of its slot, so a restart that cleaned up just
    // those two would leave it behind.
    game.controller()->Restart();
    game.h.step(2);
    EXPECT_FALSE(pm->HasSetAside(PanelType::CouponPanel));
    Lines lines = journal();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "free 46"), 1);
}

TEST_F(Slots, CreatingASlotThatIsFilledClosesTheOlderPanel) {
    rec.fill({PanelType::MyPetShopCardPanel});
    PanelBase* first = pm->CreateSlot(PanelType::MyPetShopCardPanel);
    // Unlike ShowSlot, CreateSlot builds a new panel even when the slot is filled. The second
    // takes a z-order and the first gives its own back, so the counter ends at 121, not 122.
    PanelBase* second = pm->CreateSlot(PanelType::MyPetShopCardPanel);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(pm->GetPanel(PanelType::MyPetShopCardPanel), second);
    EXPECT_EQ(pm->GetZOrder(), 121);
    frameEnd();
    // The second panel is created before the first is freed at the frame's end. Both exist at once
    // for a while, which is also why their addresses must differ.
    EXPECT_EQ(journal(), (Lines{"new 36", "new 36", "free 36"}));
}

TEST_F(Slots, ASlotWithoutAClassBuildsNothing) {
    // These slot numbers are valid but have no class. Each call logs one debug line and returns
    // without touching the slot or the counter.
    pm->ShowSlot(PanelType::Unused4);
    pm->InitSlot(PanelType::Unused95);
    EXPECT_EQ(pm->GetPanel(PanelType::Unused4), nullptr);
    EXPECT_EQ(pm->GetPanel(PanelType::Unused95), nullptr);
    EXPECT_FALSE(pm->IsVisible());
    EXPECT_EQ(pm->GetZOrder(), 120);
    EXPECT_EQ(logCount("DEBUG,no panel class for slot 4"), 1u);
    EXPECT_EQ(logCount("DEBUG,no panel class for slot 95"), 1u);
}

// A panel whose Init does not join the parent it is given. With no scene to own it, the manager
// has to refuse it.
class Unattached : public PanelBase {
public:
    void Init(eng::Node*) override {}
    void ShowPanel() override {}
    void UpdateUi(float) override {}
};
const PanelRow kUnattachedRow{PanelType::CouponPanel, "Unattached", &MakePanel<Unattached>};

TEST_F(Slots, APanelThatDoesNotAttachItselfIsRefusedNotKept) {
    const PanelRow* old = pm->PutPanelRow(PanelType::CouponPanel, &kUnattachedRow);
    EXPECT_EQ(pm->InitSlot(PanelType::CouponPanel), nullptr);
    // The class name in the error comes from the row, not from the panel, so it reads as the row's
    // text does.
    EXPECT_EQ(logCount("ERROR,panel did not attach to the scene, class:Unattached"), 1u);
    // The slot is looked at again after the frame's end, when the refused panel is freed, to be
    // sure no pointer to it was left there.
    frameEnd();
    EXPECT_EQ(pm->GetPanel(PanelType::CouponPanel), nullptr);
    pm->PutPanelRow(PanelType::CouponPanel, old);
}

// A panel with a typed setter, for the opener kinds.
class DataPanel : public PanelBase {
public:
    // The panel keeps its own list of calls, so that the tests can compare the exact order of
    // data, init and show.
    std::vector<std::string> calls;
    void SetData(int16_t v) {
        // IsBuilt tells whether Init has run yet. That is how the list tells data handed over
        // before Init from data handed over after it.
        calls.push_back(std::string(IsBuilt() ? "data " : "data before init ") + std::to_string(v));
    }
    // The setter for the openers that leave the showing to the panel: it logs the data first and
    // then "show".
    void SetAndShow(int16_t v) {
        SetData(v);
        ShowPanel();
    }
    void Init(eng::Node* parent) override {
        calls.push_back("init");
        AttachCounted(parent);
        BuildNodes(this, {NineSliceRow("popup_window.png", Points(400, 200), {0.5f, 0.5f}, 10)});
        rootNode = children()[0];
        // Init ends hidden and logs no "show", so each "show" in the list comes from an opener or
        // from SetAndShow.
        HidePanel(false);
    }
    void ShowPanel() override {
        calls.push_back("show");
        ShowAsModal();
    }
    void UpdateUi(float) override {}
};
const PanelRow kDataRow{PanelType::NextSkillInfoPanel, "DataPanel", &MakePanel<DataPanel>};

struct OpenerKinds : Slots {
    const PanelRow* old = nullptr;
    void SetUp() override {
        // The base SetUp comes first, since the row is swapped in the manager of a game that must
        // be up.
        Slots::SetUp();
        old = pm->PutPanelRow(PanelType::NextSkillInfoPanel, &kDataRow);
    }
    // Put back in TearDown and not at the end of each test, because gtest runs TearDown even after
    // a failed ASSERT has left the body early.
    void TearDown() override { pm->PutPanelRow(PanelType::NextSkillInfoPanel, old); }
    // The setter follows from then: with Show the opener shows the panel after SetData, otherwise
    // SetAndShow does it. This function's own name and argument are what the recorder logs, as
    // "open(5)", so renaming it changes a test below.
    DataPanel* open(DataWhen when, Then then, int16_t v) {
        return OpenWith(*pm, PanelType::NextSkillInfoPanel, when, then,
                        then == Then::Show ? &DataPanel::SetData : &DataPanel::SetAndShow, v);
    }
    DataPanel* slot() { return dynamic_cast<DataPanel*>(pm->GetPanel(PanelType::NextSkillInfoPanel)); }
};

TEST_F(OpenerKinds, EveryCallHandsTheDataToTheSamePanel) {
    DataPanel* p = open(DataWhen::EveryCall, Then::Show, 5);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(open(DataWhen::EveryCall, Then::Show, 7), p);
    // One "init" for two calls: the second finds the panel in its slot, hands it 7 and shows it
    // again.
    EXPECT_EQ(p->calls, (std::vector<std::string>{"init", "data 5", "show", "data 7", "show"}));
}

TEST_F(OpenerKinds, BeforeInitTakesTheDataOnCreationOnly) {
    DataPanel* p = open(DataWhen::BeforeInit, Then::Show, 5);
    ASSERT_NE(p, nullptr);
    open(DataWhen::BeforeInit, Then::Show, 6);
    // The 6 appears nowhere: the panel already existed, so the second call just showed it and
    // dropped the data.
    EXPECT_EQ(p->calls, (std::vector<std::string>{"data before init 5", "init", "show", "show"}));
    // Closed through its slot, the next opening builds a new one with the new data.
    pm->HidePanel(PanelType::NextSkillInfoPanel);
    DataPanel* q = open(DataWhen::BeforeInit, Then::Show, 7);
    ASSERT_NE(q, nullptr);
    // No frame has ended since p was closed, so p has not been freed and its address cannot have
    // been used again for q.
    EXPECT_NE(q, p);
    EXPECT_EQ(q->calls, (std::vector<std::string>{"data before init 7", "init", "show"}));
}

TEST_F(OpenerKinds, OnceAfterInitTakesTheDataRightAfterInitOnCreationOnly) {
    DataPanel* p = open(DataWhen::OnceAfterInit, Then::Show, 5);
    open(DataWhen::OnceAfterInit, Then::Show, 6);
    // The order differs from BeforeInit in that the panel is built when the 5 arrives. The 6 is
    // dropped in the same way.
    EXPECT_EQ(p->calls, (std::vector<std::string>{"init", "data 5", "show", "show"}));
}

TEST_F(OpenerKinds, ASetterThatShowsIsNotFollowedByASecondShow) {
    DataPanel* p = open(DataWhen::EveryCall, Then::SetterShows, 5);
    // With one "show" in the list, the opener must have left the showing to the setter. A second
    // one would mean that both did it.
    EXPECT_EQ(p->calls, (std::vector<std::string>{"init", "data 5", "show"}));
}

TEST_F(OpenerKinds, TheObserverIsToldTheOpenerAndItsArguments) {
    open(DataWhen::EveryCall, Then::Show, 5);
    Lines lines = journal();
    // front() on an empty list is undefined, so the test stops here if nothing was logged.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "open(5)") << "the function that named the slot";
}

TEST_F(OpenerKinds, AnotherClassInTheSlotIsRefused) {
    // Puts a recording panel in the slot in place of DataPanel. The opener must check the class
    // before it calls DataPanel's setter: it returns null and logs the slot, 94.
    rec.fill({PanelType::NextSkillInfoPanel});
    EXPECT_EQ(open(DataWhen::EveryCall, Then::Show, 5), nullptr);
    EXPECT_EQ(logCount("ERROR,slot 94 holds another class"), 1u);
}

// A dialog's maker reads its frame from the row, before Init.
class FramedDialog : public CountedDialog {
public:
    int8_t buttons = 0;
    std::string window;
    std::string seenAtInit;
    void Init(eng::Node* parent) override {
        // Noted before the base Init runs, so a maker or manager that set the fields later would
        // leave the defaults here. to_string turns the int8_t into digits, where a stream would
        // print it as a character.
        seenAtInit = std::to_string(buttons) + " " + window;
        CountedDialog::Init(parent);
    }
};
// Copies the row's frame into the dialog between creating it and the manager's call to Init. When
// creation fails it returns null without touching the fields.
PanelBase* makeFramedDialog(const PanelRow& row) {
    FramedDialog* d = eng::create<FramedDialog>();
    if (d) {
        d->buttons = row.dialogButtons;
        d->window = row.dialogWindow;
    }
    return d;
}
const PanelRow kFramedRows[] = {
    {PanelType::UpdateNoticePanel, "UpdateNoticePanel", &makeFramedDialog, 1, "notice_window.png"},
    {PanelType::SelectLanguagePanel, "SelectLanguagePanel", &makeFramedDialog, 2, ""},
};

TEST_F(Slots, ADialogRowHandsItsButtonsAndWindowToItsMakerBeforeInit) {
    // The manager is given the address of each row, so the rows sit at namespace scope and outlast
    // the test.
    for (const PanelRow& row : kFramedRows) pm->PutPanelRow(row.type, &row);
    ShowUpdateNotice();
    ShowSelectLanguage(true);
    auto* notice = dynamic_cast<FramedDialog*>(pm->GetPanel(PanelType::UpdateNoticePanel));
    auto* language = dynamic_cast<FramedDialog*>(pm->GetPanel(PanelType::SelectLanguagePanel));
    ASSERT_NE(notice, nullptr);
    ASSERT_NE(language, nullptr);
    EXPECT_EQ(notice->seenAtInit, "1 notice_window.png");
    EXPECT_EQ(language->seenAtInit, "2 ");
    for (const PanelRow& row : kFramedRows) pm->PutPanelRow(row.type, nullptr);
}

TEST(PanelTables, ARowOutsideTheSlotsOrASecondRowForASlotIsLeftOut) {
    // Only the engine is started here, with no scene: the catalogue is built directly from rows
    // and its rules need no panel to exist.
    eng::test::Headless h(eng::test::gameConfig());
    static const PanelRow kFirst[] = {
        {PanelType::HelpPanel, "First", &MakePanel<DataPanel>},
        {PanelType(124), "Outside", &MakePanel<DataPanel>},
        {PanelType::CouponPanel, "NoMaker", nullptr},
    };
    static const PanelRow kSecond[] = {
        {PanelType::HelpPanel, "Second", &MakePanel<DataPanel>},
        {PanelType::OptionPanel, "Option", &MakePanel<DataPanel>},
    };
    // The order of the row sets decides between two rows for one slot. kFirst comes first, so slot
    // 22 keeps "First" and the later row is logged and left out.
    PanelCatalogue c({RowsOf(kFirst), RowsOf(kSecond)});
    ASSERT_NE(c.Row(PanelType::HelpPanel), nullptr);
    EXPECT_STREQ(c.Row(PanelType::HelpPanel)->className, "First");
    // A row without a maker could build nothing, so it is refused like one outside the slots, and
    // the coupon slot stays without a row.
    EXPECT_EQ(c.Row(PanelType::CouponPanel), nullptr);
    EXPECT_EQ(c.Row(PanelType(124)), nullptr);
    EXPECT_EQ(c.Filled(), (std::vector<PanelType>{PanelType::HelpPanel, PanelType::OptionPanel}));
    // Each row left out logs one line that names its slot and class, which makes a wrong entry in
    // a panel table easy to find.
    EXPECT_EQ(logCount("ERROR,invalid panel row, type:124, class:Outside"), 1u);
    EXPECT_EQ(logCount("ERROR,invalid panel row, type:46, class:NoMaker"), 1u);
    EXPECT_EQ(logCount("ERROR,second panel row for slot 22, class:Second, kept:First"), 1u);
}

}  // namespace
