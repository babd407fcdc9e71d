// The panel base: hiding with its children, the touch claim that swallows
// only while shown, the back-key cascade one panel per press, and a build
// that misses a part it needs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Panels/ResponseWaitingPanel.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/SceneType.h"
#include "Classes/Scenes/TutorialPanel.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Label.h"
#include "tests/support/GameInScene.h"
#include "tests/support/LogLines.h"
#include "tests/support/TouchRecorder.h"

namespace {

using eng::test::GameInScene;

// A panel outside the manager: built under a parent at z-order 200, with a
// name for the order of closing.
class BasePanel : public PanelBase {
public:
    std::string label;
    // The journal belongs to the test and may be shared by several panels, which gives one common
    // order of closing; null records nothing.
    std::vector<std::string>* closed = nullptr;
    int updates = 0;

    void Init(eng::Node* parent) override {
        AttachAt(parent, 200);
        BuildNodes(this, {NineSliceRow("popup_window.png", Points(300, 200), {0.5f, 0.5f}, 10)});
        // The first child becomes the root that marks the panel as built. With no child the root
        // stays null, and nothing here reads past an empty list.
        rootNode = children().empty() ? nullptr : children()[0];
        HidePanel(false);
    }
    void ShowPanel() override { ShowAsModal(); }
    // The count goes up before the close, so a showing that closes itself still counts as one
    // redraw.
    void UpdateUi(float) override {
        ++updates;
        if (closeOnUpdate) CloseSlot();
    }
    bool closeOnUpdate = false;
    void HidePanel(bool f) override {
        // The label is written before the base hides the panel and its children, so a parent
        // stands ahead of its children. A panel already hidden writes nothing.
        if (isVisible() && closed) closed->push_back(label);
        PanelBase::HidePanel(f);
    }
    void Block() { backKeyBlocked = true; }
};

// A panel whose build may miss a part it cannot go without.
class PartPanel : public PanelBase {
public:
    // Has to be set before Init, which reads it once.
    bool whole = true;
    void Init(eng::Node* parent) override {
        AttachAt(parent, 200);
        BuiltNodes n = BuildNodes(this, {NineSliceRow("popup_window.png", Points(300, 200), {0.5f, 0.5f}, 10)});
        // This return skips HidePanel below, yet the panel must end up hidden. LOG_SRC is taken
        // here so that the error names this Init.
        if (!KeepRoot(n[0], whole, "part panel", LOG_SRC)) return;
        HidePanel(false);
    }
    void ShowPanel() override { ShowAsModal(); }
};

// A panel that redraws on every showing: its label says how many times.
class ReplayPanel : public PanelBase {
public:
    int updates = 0;
    // Holds what the last ShowAnew returned: false when the panel was not built or closed itself
    // during the redraw.
    bool shown = false;

    void Init(eng::Node* parent) override {
        AttachAt(parent, 200);
        // The text is a callback that reads the counter when the label is refreshed, so the label
        // tells whether the refresh came after the redraw.
        BuiltNodes n = BuildNodes(this, {
            LabelRow("", 20, {0.5f, 0.5f}, 10).Name("count").Text([this] { return std::to_string(updates); }),
        }, this);
        rootNode = n[0];
        HidePanel(false);
    }
    void ShowPanel() override { shown = ShowAnew(); }
    void UpdateUi(float) override {
        ++updates;
        if (closeOnUpdate) CloseSlot();
    }
    bool closeOnUpdate = false;
};

BasePanel* makePanel(eng::Node* parent, const std::string& label, std::vector<std::string>* closed = nullptr) {
    BasePanel* p = eng::create<BasePanel>();
    p->label = label;
    p->Init(parent);
    // Set only after Init, so the hide that ends the build cannot add a line to the journal.
    p->closed = closed;
    return p;
}

// The panels stand in a running world scene. World's notification 1 marks a back press as taken,
// and the cascade closes nothing while it is set, so tests clear it between presses.
struct PanelBaseTest : ::testing::Test {
    GameInScene game{SceneType::World};
    void SetUp() override { ASSERT_TRUE(game.ready()); }
    void clearBackKeyTaken() {
        World* w = World::GetInstance();
        while (w->GetNotificationCount(1) > 0) w->DeleteNotification(1);
    }
    // One press of the back key on the cascade's top, cleared after as the HUD does.
    void back(BasePanel* top) {
        // Only the top panel gets the key; reaching the children is the cascade's own work.
        top->OnKeyReleased(eng::KeyCode::BACK, nullptr);
        clearBackKeyTaken();
    }
    // A shown parent with a shown child panel, both writing down their closes.
    BasePanel* shownParentOfChild(std::vector<std::string>* closed, bool blocked = false) {
        BasePanel* parent = makePanel(game.scene(), "parent", closed);
        BasePanel* child = makePanel(parent, "child", closed);
        // Being a child node is not enough: hiding and the back key reach the panels registered
        // here.
        parent->addChildPanel(child);
        if (blocked) parent->Block();
        parent->ShowPanel();
        child->ShowPanel();
        return parent;
    }
};

TEST_F(PanelBaseTest, StartsHiddenShowsOnceBuiltAndRefreshesOnShowing) {
    BasePanel* p = makePanel(game.scene(), "p");
    EXPECT_FALSE(p->isVisible());
    EXPECT_FALSE(p->isSwallowingTouches());
    p->ShowPanel();
    EXPECT_TRUE(p->isVisible());
    EXPECT_TRUE(p->isSwallowingTouches());
    EXPECT_EQ(p->updates, 1) << "UpdateUi(0) once on showing";
    p->ShowPanel();
    // ShowAsModal leaves a shown panel alone, unlike the ShowAnew of the next test, which redraws
    // each time.
    EXPECT_EQ(p->updates, 1) << "showing a shown panel refreshes nothing";
    p->HidePanel(false);
    EXPECT_FALSE(p->isVisible());
    EXPECT_FALSE(p->isSwallowingTouches());
}

TEST_F(PanelBaseTest, APanelShownAnewRedrawsOnEveryShowingOnceBuilt) {
    ReplayPanel* unbuilt = eng::create<ReplayPanel>();
    ASSERT_NE(unbuilt, nullptr);
    // Init was never called, so there is no root and ShowAnew has to return before UpdateUi.
    unbuilt->ShowPanel();
    EXPECT_FALSE(unbuilt->shown);
    EXPECT_EQ(unbuilt->updates, 0) << "nothing before it is built";

    ReplayPanel* p = eng::create<ReplayPanel>();
    p->Init(game.scene());
    auto* count = p->Named<eng::Label>("count");
    ASSERT_NE(count, nullptr);
    // The panel is not hidden between the two rounds, so the second one shows a panel that is
    // already visible. The label reads "1" and then "2", which it could not do if the refresh ran
    // before the redraw.
    for (int showing = 1; showing <= 2; ++showing) {
        p->ShowPanel();
        EXPECT_TRUE(p->shown);
        EXPECT_TRUE(p->isVisible());
        EXPECT_TRUE(p->isSwallowingTouches());
        EXPECT_EQ(p->updates, showing) << "shown or not, each showing redraws";
        EXPECT_EQ(count->text(), std::to_string(showing)) << "and refreshes after it";
    }
}

TEST_F(PanelBaseTest, APanelThatClosesItselfWhileItRedrawsIsNotShown) {
    BasePanel* modal = makePanel(game.scene(), "modal");
    ReplayPanel* anew = eng::create<ReplayPanel>();
    anew->Init(game.scene());
    auto* count = anew->Named<eng::Label>("count");
    ASSERT_NE(count, nullptr);
    // UpdateUi now closes the slot in the middle of the showing. Both ways of showing must notice
    // this and not turn the panel visible or swallowing again afterwards.
    modal->closeOnUpdate = anew->closeOnUpdate = true;
    modal->ShowPanel();
    anew->ShowPanel();
    EXPECT_EQ(modal->updates, 1);
    EXPECT_EQ(anew->updates, 1);
    EXPECT_FALSE(anew->shown);
    EXPECT_EQ(count->text(), "") << "no refresh after the close";
    for (const PanelBase* p : {static_cast<PanelBase*>(modal), static_cast<PanelBase*>(anew)}) {
        EXPECT_FALSE(p->isVisible());
        EXPECT_FALSE(p->isSwallowingTouches());
    }
    // The next showing that does not close shows as usual.
    modal->closeOnUpdate = anew->closeOnUpdate = false;
    modal->ShowPanel();
    anew->ShowPanel();
    EXPECT_TRUE(modal->isVisible());
    EXPECT_TRUE(anew->shown);
    EXPECT_TRUE(anew->isSwallowingTouches());
    // The count is 2 because the showing that closed itself had already redrawn once.
    EXPECT_EQ(count->text(), "2");
}

TEST_F(PanelBaseTest, HidingAHiddenPanelLeavesItsVisibleChildAlone) {
    BasePanel* parent = makePanel(game.scene(), "parent");
    BasePanel* child = makePanel(parent, "child");
    parent->addChildPanel(child);
    // The child is shown while its parent is still hidden, a state in which hiding the parent must
    // return before it walks the children.
    child->ShowPanel();
    parent->HidePanel(false);
    EXPECT_TRUE(child->isVisible()) << "the parent was hidden already";
    parent->ShowPanel();
    parent->HidePanel(false);
    EXPECT_FALSE(child->isVisible());
}

TEST_F(PanelBaseTest, HideReachesEveryChildInOrderAlsoOneAddedTwice) {
    std::vector<std::string> closed;
    BasePanel* parent = makePanel(game.scene(), "parent", &closed);
    BasePanel* a = makePanel(parent, "a", &closed);
    BasePanel* b = makePanel(parent, "b", &closed);
    // Registered as b, a, b although a was created first, so the journal shows that hiding follows
    // the order of registration.
    parent->addChildPanel(b);
    parent->addChildPanel(a);
    parent->addChildPanel(b);
    for (BasePanel* p : {parent, a, b}) p->ShowPanel();
    parent->HidePanel(false);
    EXPECT_EQ(closed, (std::vector<std::string>{"parent", "b", "a"})) << "b's second hide changes nothing";
    EXPECT_FALSE(a->isVisible());
    EXPECT_FALSE(b->isVisible());
}

TEST_F(PanelBaseTest, AShownPanelSwallowsTheTouchAHiddenOneClaimsItAndLetsItThrough) {
    eng::test::TouchRecorder below(game.scene());
    BasePanel* p = makePanel(game.scene(), "p");
    const eng::Vec2 centre(640, 360);

    p->ShowPanel();
    game.h.tap(centre);
    EXPECT_TRUE(below.began.empty()) << "the shown panel swallowed it";
    auto top = game.h.topTouchTarget(centre);
    const eng::Node* asked = top.node;
    while (asked && asked != game.controller()->tutorialPanel()) asked = asked->parent();
    EXPECT_NE(asked, nullptr) << "the hidden tutorial overlay (or its talk box), the topmost, is asked first";
    EXPECT_FALSE(top.swallows);

    p->HidePanel(false);
    game.h.tap(centre);
    ASSERT_EQ(below.began.size(), 1u) << "the hidden panel claimed it without swallowing";
    EXPECT_EQ(below.began[0], centre);
}

TEST_F(PanelBaseTest, BackKeyClosesTheChildFirstThenTheParentOnePerPress) {
    std::vector<std::string> closed;
    BasePanel* parent = shownParentOfChild(&closed);

    // The child takes this press and marks it taken, which keeps the parent open until the next
    // one.
    back(parent);
    EXPECT_EQ(closed, (std::vector<std::string>{"child"}));
    EXPECT_TRUE(parent->isVisible());
    back(parent);
    EXPECT_EQ(closed, (std::vector<std::string>{"child", "parent"}));

    // While the press is not cleared, a second cascade closes nothing.
    parent->ShowPanel();
    // Set by hand, this stands for a press that another panel has already taken.
    World::GetInstance()->AddNotification(1);
    parent->OnKeyReleased(eng::KeyCode::BACK, nullptr);
    EXPECT_TRUE(parent->isVisible());
    clearBackKeyTaken();
}

TEST_F(PanelBaseTest, ABlockedPanelStaysAndStillLetsItsChildrenClose) {
    std::vector<std::string> closed;
    BasePanel* parent = shownParentOfChild(&closed, true);
    back(parent);
    // The child is closed by now, so this press would reach the parent; the block keeps it open.
    back(parent);
    EXPECT_EQ(closed, (std::vector<std::string>{"child"}));
    EXPECT_TRUE(parent->isVisible());
}

TEST_F(PanelBaseTest, OtherKeysOnlyRecurseAndCloseNothing) {
    std::vector<std::string> closed;
    BasePanel* parent = shownParentOfChild(&closed);
    for (int key : {0, 5, 7, 66}) parent->OnKeyReleased(key, nullptr);
    EXPECT_TRUE(closed.empty());
    // A key that closes nothing must not mark a press as taken either, or the next real back press
    // would be lost.
    EXPECT_EQ(World::GetInstance()->GetNotificationCount(1), 0);
}

// A handler reads a body only when it holds what it reads; a short one is
// logged where the handler stands, with the body's length.
TEST_F(PanelBaseTest, ABodyTooShortForWhatIsReadIsLoggedAtTheHandlerWithItsLength) {
    using Lines = std::vector<std::string>;
    const uint8_t bytes[8] = {};
    // A read holds when off + n fits the length: 6 + 2 = 8 fits 8 bytes but not 7. An offset past
    // the end fails even for zero bytes, as with 6 in a body of 4, while zero bytes from an empty
    // body hold.
    const struct {
        size_t length, off, n;
        bool holds;
    } cases[] = {
        {8, 0, 8, true}, {7, 0, 8, false}, {8, 6, 2, true}, {7, 6, 2, false}, {4, 6, 0, false}, {0, 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.length << " bytes, " << c.n << " from " << c.off);
        // Emptied for each case, so that the comparison below sees only this case's line.
        plat::state().platformLog.clear();
        const PacketBase p(555, c.length ? bytes : nullptr, c.length);
        EXPECT_EQ(BodyHolds(p, c.off, c.n, "short ranking", LOG_SRC), c.holds);
        // gtest compiles a test's code into a method called TestBody, so that is the function name
        // the line carries when LOG_SRC is taken here.
        EXPECT_EQ(eng::test::logLinesOf("PanelBaseTest.cpp", "TestBody"),
                  c.holds ? Lines{} : Lines{"ERROR,short ranking, size:" + std::to_string(c.length)});
    }
}

TEST_F(PanelBaseTest, ABuildMissingAPartIsLoggedWhereItStandsAndLeavesThePanelUnbuiltAndHidden) {
    using Lines = std::vector<std::string>;
    // The whole panel goes first and logs nothing. The log is not emptied between rounds, so the
    // other order would leave the error in the second comparison.
    for (bool whole : {true, false}) {
        SCOPED_TRACE(whole);
        auto* p = eng::create<PartPanel>();
        ASSERT_NE(p, nullptr);
        p->whole = whole;
        // Made visible beforehand, so that finding it hidden afterwards is the work of Init and
        // not the state it started in.
        p->setVisible(true);
        p->Init(game.scene());
        EXPECT_EQ(p->IsBuilt(), whole);
        EXPECT_FALSE(p->isVisible());
        EXPECT_EQ(eng::test::logLinesOf("PanelBaseTest.cpp", "Init"),
                  whole ? Lines{} : Lines{"ERROR,part panel not built"});
        // ShowPanel does the same in both rounds; the missing root alone keeps the second panel
        // hidden.
        p->ShowPanel();
        EXPECT_EQ(p->isVisible(), whole) << "an unbuilt panel never shows";
    }
}

}  // namespace
