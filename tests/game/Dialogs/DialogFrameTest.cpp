// The dialog frame: its geometry in both modes, the z-order step each show
// takes and each hide gives back (also the back key's), touches stopped at a
// shown dialog, and the service notices built on it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Dialogs/ConfirmPanel.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Dialogs/ServiceNoticePanels.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/SceneType.h"
#include "framework/External/ExternalManager.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/Button.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Label.h"
#include "platform/engine/NineSliceSprite.h"
#include "tests/support/GameInScene.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/PhonePlatform.h"
#include "tests/support/TextLanguage.h"
#include "tests/support/TouchRecorder.h"

namespace {

using eng::test::FindNode;
using eng::test::GameInScene;

// A dialog that counts its refreshes and acts on its confirm button.
class CountingDialog : public ConfirmPanel {
public:
    // Counts the refreshes that really ran, so a show that is ignored, either before Init or while
    // already shown, leaves it unchanged.
    int updates = 0;
    int confirms = 0;
    void UpdateUi(float) override { ++updates; }

protected:
    // The handler keeps a plain pointer to this dialog, which works because the button is the
    // dialog's own child. It takes the place of an action the row gave the button, which
    // CountingClosingDialog relies on.
    void initSubUi() override { OnTapped(confirm_, [this] { ++confirms; }); }
};

// A dialog whose title and message are its state, in a look and a box of
// their own, or without a title.
class BoundDialog : public ConfirmPanel {
public:
    // Public and read through functions in Frame(), so a test can change the state after Init and
    // see whether the labels follow.
    std::string title = "first title", message = "first message";
    int updates = 0;
    // Has to be cleared before Init, as the frame is described once for the build.
    bool titled = true;
    // The state a show starts from: UpdateUi runs before the texts are filled.
    void UpdateUi(float) override {
        // The count is raised before it is compared: the first call makes it 1 and leaves the
        // title alone, the second makes it 2 and replaces the title. Later calls change nothing.
        if (++updates == 2) title = "set on the second show";
    }

protected:
    DialogRow Frame() override {
        // Title and message are given as functions that read the members when called, not as fixed
        // strings. The box is a share of the 469 by 279 window, so 0.5 and 0.25 give 234.5 by
        // 69.75.
        DialogRow f = DialogRow().TitleText([this] { return title; }).MessageText([this] { return message; })
                          .TitleLooks(TextLook().Size(40).Color(10, 20, 30)).MessageBox(OfParent(0.5f, 0.25f));
        if (!titled) f.NoTitle();
        return f;
    }
};

// A dialog whose buttons are larger, with labels in looks and places of
// their own on them, and rows of its own under the window and the inner window.
class ButtonsDialog : public ConfirmPanel {
protected:
    DialogRow Frame() override {
        // The label places are fractions of the button, not of the window: on a 200 by 60 button,
        // 0.5 and 0.515 put the confirm label at (100, 30.9). The close look names a size only, so
        // its colour is left to the frame. In the row list, Under(1) means the second row,
        // onInner, as rows count from 0, while kInner means the frame's own inner window.
        return DialogRow().Buttons(200, 60).ConfirmLooks(TextLook().Size(22).Color(1, 2, 3))
            .CloseLooks(TextLook().Size(18)).ConfirmLabelAt(0.5f, 0.515f).CloseLabelAt(0.455f, 0.5f)
            .Rows({
                GroupRow(Points(10, 10), {0.5f, 0.5f}, 0).Name("onWindow"),
                GroupRow(Points(10, 10), {0.5f, 1.0f}, 0).Under(DialogRow::kInner).Name("onInner"),
                GroupRow(Points(4, 4), {0.5f, 0.5f}, 0).Under(1).Name("onInnerRow"),
            });
    }
};

// A dialog whose window has no edge frame.
class EdgelessDialog : public ConfirmPanel {
protected:
    DialogRow Frame() override { return DialogRow().NoEdge(); }
};

// A dialog whose row says both its buttons close it.
class ClosingDialog : public ConfirmPanel {
protected:
    // There is no initSubUi here, so nothing replaces the closing that the row gives both buttons.
    DialogRow Frame() override { return DialogRow().ConfirmCloses().CloseCloses(); }
};
// The same row under a dialog that gives its confirm button an action of its own.
class CountingClosingDialog : public CountingDialog {
protected:
    // CountingDialog's initSubUi still runs and puts its counter on the confirm button. Only the
    // confirm button is named as closing, which leaves the close button with no action at all.
    DialogRow Frame() override { return DialogRow().ConfirmCloses(); }
};

struct DialogFrame : ::testing::Test {
    GameInScene game{SceneType::World};
    // A fatal failure in SetUp keeps the test body from running, so the tests can use game.scene()
    // without checking it again.
    void SetUp() override { ASSERT_TRUE(game.ready()); }
    // Builds a dialog under the scene and leaves it hidden. The number of buttons is set before
    // Init because Init builds them: a one-button dialog has no close node to find. The scene
    // holds the dialog, so each test takes it out with removeFromParent when done.
    template <class D = CountingDialog>
    D* make(bool one) {
        D* d = eng::create<D>();
        d->SetOneButton(one);
        d->Init(game.scene());
        return d;
    }
    // Deletes until the count of kind 1 is zero, so notifications queued during a test do not stay
    // behind in the World.
    void TearDown() override {
        while (World::GetInstance()->GetNotificationCount(1) > 0) World::GetInstance()->DeleteNotification(1);
    }
};

TEST_F(DialogFrame, TwoButtonsLeftCloseRightYesOneButtonCentredConfirmation) {
    struct Case {
        bool one;
        float confirmX;
        const char* confirmText;
        bool hasClose;
    };
    // The one-button case moves the confirm button to the middle, 0.5 * 469 = 234.5, instead of
    // 0.65 * 469 = 304.85, and changes its caption as well.
    const Case cases[] = {{false, 0.65f, "YES", true}, {true, 0.5f, "CONFIRMATION", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.one);
        CountingDialog* d = make(c.one);
        // This is the order from building. A show replaces it with one taken from the panel
        // manager.
        EXPECT_EQ(d->localZOrder(), ConfirmPanel::kZOrder);
        EXPECT_FALSE(d->isVisible());
        auto* window = FindNode<eng::NineSliceSprite>(d, "window");
        auto* edge = FindNode<eng::NineSliceSprite>(d, "edge");
        auto* confirm = FindNode<eng::ui::Button>(d, "confirm");
        auto* close = FindNode<eng::ui::Button>(d, "close");
        ASSERT_NE(window, nullptr);
        ASSERT_NE(edge, nullptr);
        EXPECT_EQ(window->contentSize(), eng::Size(469, 279));
        // The edge is 14 larger than the window each way: 469 + 14 = 483 and 279 + 14 = 293. A
        // change to the window size has to change both.
        EXPECT_EQ(edge->contentSize(), eng::Size(483, 293));
        EXPECT_EQ(edge->localZOrder(), 101) << "the edge frames the window from above";
        EXPECT_EQ(window->localZOrder(), 100);
        EXPECT_EQ(FindNode(d, "inner")->position(), eng::Vec2(0.5f * 469, 0.615f * 279));
        ASSERT_NE(confirm, nullptr);
        // The expected place is written as the same product of fraction and window size, since the
        // comparison is exact and a rounded literal could miss it.
        EXPECT_EQ(confirm->position(), eng::Vec2(c.confirmX * 469, 0.15f * 279));
        EXPECT_EQ(confirm->contentSize(), eng::Size(109, 54));
        EXPECT_EQ(FindNode<eng::Label>(d, "confirmLabel")->text(),
                  TextManager::GetInstance()->GetTextData(c.confirmText));
        EXPECT_EQ(close != nullptr, c.hasClose);
        EXPECT_EQ(FindNode<eng::Label>(d, "closeLabel") != nullptr, c.hasClose);
        // Guarded because close is null in the one-button case, where reading its position would
        // crash the test instead of failing it.
        if (c.hasClose) { EXPECT_EQ(close->position(), eng::Vec2(0.35f * 469, 0.15f * 279)); }
        EXPECT_EQ(FindNode<eng::Label>(d, "title")->fontSize(), 34);
        EXPECT_EQ(FindNode<eng::Label>(d, "message")->fontSize(), 25);
        d->removeFromParent();
    }
}

TEST_F(DialogFrame, TheRowSizesTheButtonsLooksAndPlacesTheirLabelsAndPutsRowsUnderTheInnerWindow) {
    ButtonsDialog* d = make<ButtonsDialog>(false);
    auto* confirm = FindNode<eng::ui::Button>(d, "confirm");
    auto* close = FindNode<eng::ui::Button>(d, "close");
    auto* confirmLabel = FindNode<eng::Label>(d, "confirmLabel");
    auto* closeLabel = FindNode<eng::Label>(d, "closeLabel");
    // All four are checked together before use, as each is dereferenced below.
    ASSERT_TRUE(confirm && close && confirmLabel && closeLabel);
    EXPECT_EQ(confirm->contentSize(), eng::Size(200, 60));
    EXPECT_EQ(close->contentSize(), eng::Size(200, 60));
    // The place is a fraction of the window, so enlarging the button from 109 by 54 to 200 by 60
    // does not move it.
    EXPECT_EQ(confirm->position(), eng::Vec2(0.65f * 469, 0.15f * 279)) << "the button keeps its place";
    EXPECT_EQ(confirmLabel->position(), eng::Vec2(0.5f * 200, 0.515f * 60)) << "placed on the button's new size";
    EXPECT_EQ(closeLabel->position(), eng::Vec2(0.455f * 200, 0.5f * 60));
    EXPECT_EQ(confirmLabel->fontSize(), 22);
    EXPECT_EQ(confirmLabel->textColor(), eng::Color4B(1, 2, 3, 255));
    EXPECT_EQ(closeLabel->fontSize(), 18);
    EXPECT_EQ(closeLabel->textColor(), eng::Color4B(255, 255, 255, 255)) << "what the look leaves stays the frame's";
    eng::Node* inner = FindNode(d, "inner");
    EXPECT_EQ(FindNode(d, "onWindow")->parent(), FindNode(d, "window"));
    EXPECT_EQ(FindNode(d, "onInner")->parent(), inner);
    // The row's fractions 0.5 and 1.0 are taken of the inner window's 450 by 194, which gives
    // (225, 194), the middle of its top edge.
    EXPECT_EQ(FindNode(d, "onInner")->position(), eng::Vec2(0.5f * 450, 194)) << "placed on the inner window";
    EXPECT_EQ(FindNode(d, "onInnerRow")->parent(), FindNode(d, "onInner")) << "Under() still counts the rows";
    d->removeFromParent();
}

// Without its edge the window stays framed by nothing, shown or not; the
// plain frame keeps its edge.
TEST_F(DialogFrame, AFrameWithoutItsEdgeBuildsItHiddenAndShowsTheWindowAlone) {
    ConfirmPanel* plain = make(false);
    ConfirmPanel* edgeless = make<EdgelessDialog>(false);
    for (ConfirmPanel* d : {plain, edgeless}) {
        // Which dialog is under test is told by its pointer, so one loop body serves both and only
        // the edge's visibility is expected to differ.
        const bool edged = d == plain;
        SCOPED_TRACE(edged);
        d->ShowPanel();
        ASSERT_TRUE(d->isVisible());
        const eng::Node* edge = FindNode(d, "edge");
        ASSERT_NE(edge, nullptr);
        EXPECT_EQ(edge->isVisible(), edged);
        EXPECT_EQ(edge->contentSize(), eng::Size(483, 293)) << "built all the same, for a dialog that shows it later";
        EXPECT_TRUE(FindNode(d, "window")->isVisible());
        EXPECT_TRUE(FindNode(d, "confirm")->isVisible());
        d->HidePanel();
        d->removeFromParent();
    }
}

TEST_F(DialogFrame, EachShowTakesOneStepAndEachHideOfAShownDialogGivesItBack) {
    PanelManager* pm = PanelManager::GetInstance();
    // Steps are compared with the value found at the start, not with zero, so the test does not
    // depend on what already holds a step.
    const int32_t z = pm->GetZOrder();
    // Made without make(), so Init is never called. A show has to return before the refresh and
    // before taking a step, or the counter would be off for the rest of the test.
    CountingDialog* unbuilt = eng::create<CountingDialog>();
    unbuilt->ShowPanel();
    EXPECT_EQ(unbuilt->updates, 0) << "nothing before Init";
    EXPECT_EQ(pm->GetZOrder(), z);

    CountingDialog* first = make(true);
    CountingDialog* second = make(false);
    EXPECT_EQ(pm->GetZOrder(), z) << "building takes no step";
    first->ShowPanel();
    first->ShowPanel();
    EXPECT_EQ(first->updates, 1) << "a shown dialog is not refreshed again";
    EXPECT_EQ(pm->GetZOrder(), z + 1);
    // The dialog's own order is the starting value plus 10, although the manager's counter has
    // moved by 1 only.
    EXPECT_EQ(first->localZOrder(), z + 10);
    second->ShowPanel();
    EXPECT_GT(second->localZOrder(), first->localZOrder()) << "the last shown lies above";
    EXPECT_TRUE(second->isSwallowingTouches());

    second->HidePanel();
    second->HidePanel();
    // Two shows took the counter to z + 2 and two hides of the second dialog bring it to z + 1. If
    // the repeated hide counted, it would read z while the first dialog is still shown.
    EXPECT_EQ(pm->GetZOrder(), z + 1) << "a hidden dialog gives nothing back twice";
    // The back key hides the shown one and gives its step back as well.
    first->OnKeyReleased(eng::KeyCode::BACK, nullptr);
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(pm->GetZOrder(), z);
    first->removeFromParent();
    second->removeFromParent();
}

TEST_F(DialogFrame, ABoundTitleAndMessageShowTheDialogsStateOnEveryShowAndRefresh) {
    BoundDialog* d = make<BoundDialog>(true);
    auto* title = FindNode<eng::Label>(d, "title");
    auto* message = FindNode<eng::Label>(d, "message");
    ASSERT_NE(title, nullptr);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(title->fontSize(), 40);
    EXPECT_EQ(title->textColor(), eng::Color4B(10, 20, 30, 255));
    // 469 * 0.5 is 234.5 and 279 * 0.25 is 69.75.
    EXPECT_EQ(message->box(), eng::Size(469 * 0.5f, 279 * 0.25f)) << "a fraction is of the window";
    d->ShowPanel();
    EXPECT_EQ(title->text(), "first title");
    EXPECT_EQ(message->text(), "first message");
    d->message = "changed while shown";
    // Assigning the member does not touch the label by itself. Refresh calls the bound function
    // again and fills in the new text without hiding the dialog.
    d->Refresh();
    EXPECT_EQ(message->text(), "changed while shown");
    d->HidePanel();
    // No Refresh follows here, so the next show alone has to bring this text to the label.
    d->message = "changed while hidden";
    d->ShowPanel();
    EXPECT_EQ(title->text(), "set on the second show") << "filled after UpdateUi";
    EXPECT_EQ(message->text(), "changed while hidden");
    d->HidePanel();
    d->removeFromParent();

    // Built by hand because make() calls Init itself and leaves no moment to clear titled first.
    BoundDialog* untitled = eng::create<BoundDialog>();
    untitled->titled = false;
    untitled->SetOneButton(true);
    untitled->Init(game.scene());
    untitled->ShowPanel();
    // NoTitle hides the label but does not leave it out of the tree, so a lookup by name still
    // finds it.
    ASSERT_NE(FindNode<eng::Label>(untitled, "title"), nullptr);
    EXPECT_FALSE(FindNode<eng::Label>(untitled, "title")->isVisible());
    untitled->HidePanel();
    untitled->removeFromParent();
}

TEST_F(DialogFrame, WhileShownTouchesStopAtItAndAButtonWithoutActionDoesNothing) {
    // Listens in the scene under the dialog and records the touches that get past it.
    eng::test::TouchRecorder below(game.scene());

    CountingDialog* d = make(false);
    d->ShowPanel();
    // A tap at a bare point, not on a named button. The same point is tapped again after the hide,
    // so the dialog being shown is the only difference between the two results.
    game.h.tap(eng::Vec2(20, 20));
    ASSERT_TRUE(game.h.tap(FindNode(d, "close")));
    EXPECT_TRUE(d->isVisible()) << "the frame gives the close button no action";
    EXPECT_EQ(below.began.size(), 0u);
    ASSERT_TRUE(game.h.tap(FindNode(d, "confirm")));
    EXPECT_EQ(d->confirms, 1);
    d->HidePanel();
    game.h.tap(eng::Vec2(20, 20));
    EXPECT_EQ(below.began.size(), 1u) << "a hidden dialog lets touches through";
    d->removeFromParent();
}

TEST_F(DialogFrame, AButtonItsRowSaysClosesHidesTheDialogUnlessTheDialogGivesItAnotherAction) {
    PanelManager* pm = PanelManager::GetInstance();
    for (const char* button : {"confirm", "close"}) {
        SCOPED_TRACE(button);
        // Read again on each pass, and a new dialog is made each time, because the tap hides the
        // one before.
        const int32_t z = pm->GetZOrder();
        ClosingDialog* d = make<ClosingDialog>(false);
        d->ShowPanel();
        ASSERT_TRUE(game.h.tap(FindNode(d, button)));
        EXPECT_FALSE(d->isVisible());
        EXPECT_FALSE(d->isSwallowingTouches());
        EXPECT_EQ(pm->GetZOrder(), z) << "the show's step given back";
        d->removeFromParent();
    }
    CountingClosingDialog* own = make<CountingClosingDialog>(false);
    own->ShowPanel();
    ASSERT_TRUE(game.h.tap(FindNode(own, "confirm")));
    EXPECT_EQ(own->confirms, 1);
    EXPECT_TRUE(own->isVisible()) << "the dialog's own action replaces the closing";
    ASSERT_TRUE(game.h.tap(FindNode(own, "close")));
    EXPECT_TRUE(own->isVisible()) << "a button the row does not name stays without action";
    // Neither tap hid this dialog, so it is hidden here to give its step back before it is
    // removed.
    own->HidePanel();
    own->removeFromParent();
}

TEST(MaintenanceNotice, OpensOnceItsLinkWorksAgainAndAgain) {
    // Filled inside the opening function, right before the notice opens, because the game and its
    // panel manager are started by PanelTest and not by this test.
    int32_t z = 0;
    eng::test::PanelTest<ServerMaintenaceNoticePanel> t(PanelType::ServerMaintenaceNoticePanel, [&](PanelManager& pm) {
        z = pm.GetZOrder();
        ShowServerMaintenanceNotice();
    });
    ASSERT_TRUE(t.ready()) << t.error();
    PanelManager* pm = PanelManager::GetInstance();
    ServerMaintenaceNoticePanel* m = t.panel();
    ShowServerMaintenanceNotice();
    EXPECT_EQ(t.panel(), m) << "no second dialog";
    // One step for two opening calls: the second call neither builds a dialog nor takes another
    // step.
    EXPECT_EQ(pm->GetZOrder(), z + 1);
    EXPECT_EQ(FindNode<eng::Label>(m, "message")->text(),
              TextManager::GetInstance()->GetTextData("GAME_SERVER_STATUS_STOPPED_TEXT"));
    // Counted before the taps, so only the difference matters: two taps have to add exactly two
    // calls, which shows that the link stays usable after the first.
    const size_t views = eng::test::helperCalls(t.h().jni(), "startWebView").size();
    ASSERT_TRUE(t.tap("link"));
    ASSERT_TRUE(t.tap("link"));
    const std::vector<std::string> urls = eng::test::helperTexts(t.h().jni(), "startWebView");
    ASSERT_EQ(urls.size(), views + 2);
    EXPECT_EQ(urls.back(), TextManager::GetInstance()->GetTextData("GO_TO_NOTICE_LINK_URL"));
    EXPECT_TRUE(m->isVisible());
    pm->HidePanel(PanelType::ServerMaintenaceNoticePanel);
    EXPECT_EQ(pm->GetZOrder(), z);
}

TEST_F(DialogFrame, TheUpdateNoticeLayoutFollowsTheLanguageAndItsButtonGoesToTheStore) {
    struct Case {
        int8_t language;
        eng::Size window;
        // A fraction of the window's height, so it goes with the window beside it: 0.145 * 295 =
        // 42.775 for the wide window and 0.135 * 279 = 37.665 for the normal one.
        float confirmY;
        float messageSize;
    };
    const Case cases[] = {
        {TEXT_LANGUAGE_ENGLISH, {605, 295}, 0.145f, 18},
        {TEXT_LANGUAGE_THAI, {605, 295}, 0.145f, 18},
        {TEXT_LANGUAGE_KOREAN, {469, 279}, 0.135f, 25},
        {TEXT_LANGUAGE_CHINESE, {469, 279}, 0.135f, 25},
    };
    PanelManager* pm = PanelManager::GetInstance();
    eng::test::TextLanguage textLanguage;
    for (const Case& c : cases) {
        // Cast to int because an int8_t would be printed as a character in the trace.
        SCOPED_TRACE(int(c.language));
        // Set before the notice opens, as the layout is chosen when the dialog is built.
        textLanguage.Set(c.language);
        ShowUpdateNotice();
        // The cast gives null both for an empty slot and for a panel of another type, so the one
        // check below covers both.
        auto* u = dynamic_cast<UpdateNoticePanel*>(pm->GetPanel(PanelType::UpdateNoticePanel));
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(FindNode<eng::NineSliceSprite>(u, "window")->contentSize(), c.window);
        EXPECT_EQ(FindNode<eng::ui::Button>(u, "confirm")->position().y, c.confirmY * c.window.height);
        EXPECT_EQ(FindNode<eng::Label>(u, "message")->fontSize(), c.messageSize);
        const size_t pages = eng::test::helperCalls(game.h.jni(), "goGooglePlay").size();
        ASSERT_TRUE(game.h.tap(FindNode(u, "confirm")));
        EXPECT_EQ(eng::test::helperCalls(game.h.jni(), "goGooglePlay").size(), pages + 1);
        EXPECT_EQ(pm->GetPanel(PanelType::UpdateNoticePanel), nullptr) << "the button closes the notice";
        game.h.step(1);
    }
}

// Asked once per installation: the flag is stored when the request opens,
// before any button; either button closes it, only the confirm one goes to
// the store; with the flag stored nothing opens.
TEST(ReviewRequest, AskedOnceAndEitherButtonClosesIt) {
    struct Case {
        bool confirm;
        // How many store pages the tap should add, not a total.
        size_t storePages;
    };
    for (const Case& c : {Case{true, 1}, Case{false, 0}}) {
        SCOPED_TRACE(c.confirm);
        StoredData* stored = nullptr;
        int32_t z = 0;
        eng::test::PanelTest<RequestReviewPanel> t(PanelType::RequestReviewPanel, [&](PanelManager& pm) {
            stored = GameManager::GetInstance()->GetStoredData();
            // A fatal assertion in a lambda leaves the lambda only, so the request is then not
            // opened, while the test itself goes on to the ready check.
            ASSERT_NE(stored, nullptr);
            // Clears the flag so that the request can open, whatever an earlier pass or test
            // stored.
            stored->SaveRequestReview(0);
            z = pm.GetZOrder();
            ShowRequestReview();
        });
        ASSERT_TRUE(t.ready()) << t.error();
        PanelManager* pm = PanelManager::GetInstance();
        EXPECT_EQ(stored->GetRequestReview(), 1) << "stored when shown";
        EXPECT_TRUE(t.panel()->isVisible());
        EXPECT_TRUE(t.panel()->isSwallowingTouches());
        EXPECT_EQ(pm->GetZOrder(), z + 1);
        const size_t pages = eng::test::helperCalls(t.h().jni(), "goGooglePlay").size();
        ASSERT_TRUE(t.tap(c.confirm ? "confirm" : "close"));
        // Compares the whole list, so a second sound from the same tap would fail as well as a
        // missing one.
        EXPECT_EQ(t.sounds(), std::vector<std::string>{t.sound("SOUND_EFFECT_BUTTON")});
        EXPECT_EQ(eng::test::helperCalls(t.h().jni(), "goGooglePlay").size(), pages + c.storePages);
        // The panel is asked for anew after the tap and not kept in a variable, since closing
        // empties its slot.
        EXPECT_EQ(t.panel(), nullptr);
        EXPECT_EQ(pm->GetZOrder(), z);
        ShowRequestReview();
        EXPECT_EQ(t.panel(), nullptr) << "never a second time";
        EXPECT_EQ(pm->GetZOrder(), z);
    }
}

TEST_F(DialogFrame, TheReviewRequestLayoutFollowsTheLanguage) {
    struct Case {
        int8_t language;
        float messageSize;
    };
    const Case cases[] = {
        {TEXT_LANGUAGE_ENGLISH, 19}, {TEXT_LANGUAGE_JAPANESE, 19}, {TEXT_LANGUAGE_THAI, 19},
        {TEXT_LANGUAGE_KOREAN, 24},  {TEXT_LANGUAGE_CHINESE, 24},
    };
    PanelManager* pm = PanelManager::GetInstance();
    TextManager* tm = TextManager::GetInstance();
    StoredData* stored = GameManager::GetInstance()->GetStoredData();
    ASSERT_NE(stored, nullptr);
    eng::test::TextLanguage textLanguage;
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.language));
        textLanguage.Set(c.language);
        // Opening the request stores the flag, so without this reset only the first language would
        // get a dialog.
        stored->SaveRequestReview(0);
        ShowRequestReview();
        auto* r = dynamic_cast<RequestReviewPanel*>(pm->GetPanel(PanelType::RequestReviewPanel));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(FindNode(r, "window")->contentSize(), eng::Size(469, 279)) << "the frame's own window";
        EXPECT_EQ(FindNode<eng::Label>(r, "message")->fontSize(), c.messageSize);
        EXPECT_EQ(FindNode<eng::Label>(r, "message")->text(), tm->GetTextData("CONFIRM_GO_REVIEW_TEXT"));
        // The buttons sit at 0.135 of the height here, 37.665, a little lower than the plain
        // frame's 0.15, 41.85.
        EXPECT_EQ(FindNode<eng::ui::Button>(r, "confirm")->position(), eng::Vec2(0.65f * 469, 0.135f * 279));
        ASSERT_NE(FindNode<eng::ui::Button>(r, "close"), nullptr);
        EXPECT_EQ(FindNode<eng::ui::Button>(r, "close")->position(), eng::Vec2(0.35f * 469, 0.135f * 279));
        EXPECT_EQ(FindNode<eng::Label>(r, "confirmLabel")->text(), tm->GetTextData("YES"));
        EXPECT_EQ(FindNode<eng::Label>(r, "closeLabel")->text(), tm->GetTextData("CLOSE"));
        // Closed through the manager and not by a button, so no store page is asked for.
        pm->HidePanel(PanelType::RequestReviewPanel);
        game.h.step(1);
    }
}

}  // namespace
