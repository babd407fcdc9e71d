// Child panels declared as rows and the tab window: each built under its
// named node and hidden with its owner, a page made the first time its tab
// opens and never again, the page before hidden, the strip's buttons
// showing the open tab.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Panels/PanelShapes.h"
#include "Classes/Scenes/SceneType.h"
#include "framework/Base/PacketBase.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "tests/support/GameInScene.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"

namespace {

using eng::test::GameInScene;

// Shared by every page a test makes, because the factories that build the pages take no arguments
// to carry a log of their own. Entries are compared as whole vectors, so both order and count
// matter. Tests clear it right before the step they measure; otherwise entries from earlier builds
// and shows would join the comparison.
std::vector<std::string> g_events;

// A page that says when it is built and shown.
class Page : public PanelBase {
public:
    // Ends hidden, so a page is seen only after its ShowPanel. The HidePanel call is virtual and
    // reaches a derived class's override while Init is still running.
    void Init(eng::Node* parent) override {
        AttachAt(parent, 5);
        rootNode = BuildNodes(this, {GroupRow(Points(10, 10), {0, 0}, 1)})[0];
        g_events.push_back("init");
        HidePanel(false);
    }
    void ShowPanel() override {
        // Logged even when the page is already visible. That is how the tests tell a page shown
        // again from one left alone.
        g_events.push_back("show");
        ShowEmbedded();
    }
    void UpdateUi(float) override {}
    void ProcessPacket(const PacketBase* packet) override { g_events.push_back("heard " + std::to_string(packet->type())); }
};

// A page that also says when a shown page hides.
class HidingPage : public Page {
public:
    void Init(eng::Node* parent) override {
        Page::Init(parent);
        // Set only after Page::Init has returned, since Page::Init itself calls the override
        // below. The flag keeps that first hide, which is part of building, out of the log.
        built_ = true;
    }
    void HidePanel(bool fromManager) override {
        // Visibility has to be read before the base call, which hides the page. Hiding a page that
        // is already hidden logs nothing.
        if (built_ && isVisible()) g_events.push_back("hide");
        Page::HidePanel(fromManager);
    }

private:
    bool built_ = false;
};

// A modal window with one TabWindow. Its rows give the tests the nodes "window", "strip" and
// "pages", found through Named, so renaming a row breaks the lookups below.
class Owner : public PanelBase {
public:
    TabWindow tabs;
    std::vector<PanelBase*> children;
    void Init(eng::Node* parent) override {
        AttachAt(parent, 50);
        // Under(0) refers to row 0 of this same list, so "window" must stay first: it carries the
        // other two and is also the node taken as rootNode.
        rootNode = BuildNodes(this, {
            GroupRow(Points(800, 600), {0.5f, 0.5f}, 1).Anchor(0.5f, 0.5f).Name("window"),
            GroupRow(Points(800, 60), {0, 1}, 1).Under(0).Anchor(0, 1).Name("strip"),
            GroupRow(Points(800, 500), {0, 0}, 1).Under(0).Anchor(0, 0).Name("pages"),
        }, this)[0];
        HidePanel(false);
    }
    void ShowPanel() override {
        ShowAsModal();
        // Brings back the page of the open tab after the window itself is shown. With no tab
        // opened yet it opens none: the tests call ShowPanel first and their first Select still
        // returns true.
        tabs.ShowCurrent();
    }
    void UpdateUi(float) override {}
};

struct Shapes : ::testing::Test {
    GameInScene game{SceneType::World};
    Owner* owner = nullptr;
    void SetUp() override {
        ASSERT_TRUE(game.ready());
        // The log is file-wide and outlives a test, so the entries of the test before are dropped
        // here.
        g_events.clear();
        owner = eng::create<Owner>();
        owner->Init(game.scene());
    }
    // Runs before the fixture's members are destroyed, so the owner leaves the scene while the
    // game still exists.
    void TearDown() override { owner->removeFromParent(); }
};

TEST_F(Shapes, ChildPanelsAreBuiltUnderTheirNodesAndHideWithTheirOwner) {
    // The result has one entry for each row, in row order. Row 0 names a node, row 1 names none
    // and goes under the owner itself, and row 2 names a node the owner does not have.
    const std::vector<PanelBase*> c = BuildChildPanels(owner, {
        ChildPanel<Page>("left", "window"),
        ChildPanel<Page>("plain"),
        ChildPanel<Page>("lost", "nowhere"),
    });
    ASSERT_EQ(c.size(), 3u);
    ASSERT_NE(c[0], nullptr);
    EXPECT_EQ(c[0]->parent(), owner->Named("window"));
    EXPECT_EQ(c[1]->parent(), owner);
    EXPECT_EQ(c[2], nullptr);
    // Rows are counted from zero in the log: "lost" is the third row and is reported as row 2.
    EXPECT_EQ(eng::test::logCount("ERROR,child panel row 2 (lost) not built, node:nowhere"), 1u);
    // Unlike the returned vector, this list has no gap for a failed row, so its indexes need not
    // match the rows.
    EXPECT_EQ(owner->childPanelList(), (std::vector<PanelBase*>{c[0], c[1]}));
    EXPECT_EQ(eng::test::FindNode(owner, "left"), c[0]);
    owner->ShowPanel();
    // The page was left hidden by its Init. Without this show, the last check would pass for a
    // child that had never been visible.
    c[0]->ShowPanel();
    EXPECT_TRUE(c[0]->isVisible());
    owner->HidePanel(false);
    EXPECT_FALSE(c[0]->isVisible());
}

TEST_F(Shapes, ATabsPageIsMadeOnItsFirstShowOnlyAndThePageBeforeHides) {
    int made = 0;
    // All three tabs use this factory, so made is the total for the whole window.
    auto page = [&made] {
        ++made;
        return MakeChild<Page>();
    };
    std::vector<int> selected;
    owner->tabs.Build(owner, owner->Named("strip"), owner->Named("pages"), TabStrip{},
                      {{"TAB_A", page}, {"TAB_B", page}, {"TAB_C", page}});
    owner->tabs.OnSelect([&](int t) { selected.push_back(t); });
    EXPECT_EQ(made, 0) << "nothing before a tab opens";
    owner->ShowPanel();
    ASSERT_TRUE(owner->tabs.Select(0));
    EXPECT_EQ(made, 1);
    ASSERT_NE(owner->tabs.Page(0), nullptr);
    EXPECT_EQ(owner->tabs.Page(0)->parent(), owner->Named("pages"));
    EXPECT_TRUE(owner->tabs.Page(0)->isVisible());
    EXPECT_EQ(owner->tabs.Page(1), nullptr);

    // No OnTouch handler is set here, so the tap itself opens the tab, with the same effect as
    // Select(1).
    ASSERT_TRUE(game.h.tap(eng::test::FindNode(owner, "tab1")));
    EXPECT_EQ(owner->tabs.Current(), 1);
    EXPECT_FALSE(owner->tabs.Page(0)->isVisible());
    EXPECT_TRUE(owner->tabs.Page(1)->isVisible());
    EXPECT_FALSE(eng::test::FindNode<eng::ui::Button>(owner, "tab1")->isEnabled()) << "the open tab";
    EXPECT_TRUE(eng::test::FindNode<eng::ui::Button>(owner, "tab0")->isEnabled());

    ASSERT_TRUE(owner->tabs.Select(0));
    EXPECT_EQ(made, 2) << "the first page is not made again";
    // Select returns false for the tab already open and for an index past the last one, here 3
    // with tabs 0 to 2. Neither reaches the OnSelect handler, so selected holds just the three
    // real changes: Select(0), the tap on tab 1 and Select(0) again.
    EXPECT_FALSE(owner->tabs.Select(0));
    EXPECT_FALSE(owner->tabs.Select(3));
    EXPECT_EQ(selected, (std::vector<int>{0, 1, 0}));

    // The owner's hide hides the page; its show brings the open one back.
    owner->HidePanel(false);
    EXPECT_FALSE(owner->tabs.Page(0)->isVisible());
    owner->ShowPanel();
    EXPECT_TRUE(owner->tabs.Page(0)->isVisible());
    EXPECT_FALSE(owner->tabs.Page(1)->isVisible());
}

TEST_F(Shapes, LinkAndAbsentTabsOpenNoPageAndMarksAndMessagesReachTheTabs) {
    int linked = 0;
    TabStrip look;
    // A mark image on the strip is what gives the tabs their marks.
    look.mark = "icon_exclamation.png";
    // Absent and link rows still use up an index, so the link is tab 2 and the last tab is 3. Code
    // that addresses tabs by number can rely on that when a tab is left out.
    owner->tabs.Build(owner, owner->Named("strip"), owner->Named("pages"), look, {
        {"TAB_A", &MakeChild<Page>},
        TabWindow::Absent(),
        TabWindow::Link("TAB_SHOP", [&linked] { ++linked; }),
        {"TAB_D", &MakeChild<Page>},
    });
    owner->ShowPanel();
    ASSERT_TRUE(owner->tabs.Select(0));
    EXPECT_EQ(eng::test::FindNode(owner, "tab1"), nullptr) << "an absent tab has no button";
    EXPECT_FALSE(owner->tabs.Select(1));
    auto* link = eng::test::FindNode<eng::ui::Button>(owner, "tab2");
    auto* last = eng::test::FindNode<eng::ui::Button>(owner, "tab3");
    ASSERT_TRUE(link && last);
    const TabStrip plain;
    // Index and place differ after an absent tab. Tab 2 stands in place 1, at first.x + step.x,
    // and tab 3 in place 2, at first.x + 2 * step.x.
    EXPECT_EQ(link->position().x, plain.first.x + plain.step.x) << "the tabs after an absent one step into its place";
    EXPECT_EQ(last->position().x, plain.first.x + 2 * plain.step.x);

    ASSERT_TRUE(game.h.tap(link));
    EXPECT_EQ(linked, 1);
    EXPECT_EQ(owner->tabs.Current(), 0) << "a link opens nothing";
    EXPECT_EQ(owner->tabs.Page(2), nullptr);
    // A link has no page to open, so Select refuses it just as it refuses the absent tab.
    EXPECT_FALSE(owner->tabs.Select(2));

    ASSERT_NE(owner->tabs.Mark(3), nullptr);
    EXPECT_EQ(owner->tabs.Mark(3)->parent(), last);
    // Marks are built hidden and sit on their tab's button. ShowMark takes the tab index, not the
    // place in the strip.
    EXPECT_FALSE(owner->tabs.Mark(3)->isVisible());
    owner->tabs.ShowMark(3, true);
    EXPECT_TRUE(owner->tabs.Mark(3)->isVisible());
    EXPECT_EQ(owner->tabs.Mark(1), nullptr);

    g_events.clear();
    const PacketBase packet(4321, nullptr, 0);
    // Only tab 0 has been opened, so one page exists and one entry is logged. Hand does not make
    // the page of tab 3 in order to deliver the packet.
    owner->tabs.Hand(&packet);
    EXPECT_EQ(g_events, std::vector<std::string>{"heard 4321"}) << "the pages made so far";
    owner->tabs.MakeAll();
    // MakeAll logs the "init" of tab 3's page, which must not count towards the next comparison.
    // After it there are two pages, for tabs 0 and 3; the absent tab and the link have none.
    g_events.clear();
    owner->tabs.Hand(&packet);
    EXPECT_EQ(g_events, (std::vector<std::string>{"heard 4321", "heard 4321"}));
    EXPECT_EQ(owner->tabs.Page(1), nullptr);
}

TEST_F(Shapes, APageThatCannotBeMadeHidesItsButtonAndItsTabIsRefusedAfterOneTry) {
    int asked = 0;
    auto none = [&asked]() -> PanelBase* {
        ++asked;
        return nullptr;
    };
    bool firstShownAtMake = false;
    auto third = [&]() -> PanelBase* {
        // Read inside the factory because the order cannot be seen afterwards: Page logs no hide,
        // so the log alone would not tell whether the first page was still up while the third was
        // being made.
        firstShownAtMake = owner->tabs.Page(0) && owner->tabs.Page(0)->isVisible();
        return MakeChild<Page>();
    };
    TabStrip look;
    look.captionOutline = false;
    look.captionBox = Points(120, 40);
    owner->tabs.Build(owner, owner->Named("strip"), owner->Named("pages"), look,
                      {{"TAB_A", &MakeChild<Page>}, {"TAB_B", none}, {"TAB_C", third}});
    owner->ShowPanel();
    ASSERT_TRUE(owner->tabs.Select(0));
    auto* lost = eng::test::FindNode<eng::ui::Button>(owner, "tab1");
    ASSERT_NE(lost, nullptr);
    EXPECT_TRUE(lost->isVisible()) << "nothing is asked before the tab opens";
    auto* caption = eng::test::FindNode<eng::Label>(owner, "tabCaption0");
    ASSERT_NE(caption, nullptr);
    EXPECT_FALSE(caption->hasOutline());
    EXPECT_EQ(caption->box(), eng::Size(120, 40));

    g_events.clear();
    // The factory is asked before anything on screen changes, so a null page leaves the open tab
    // as it was. A hide followed by a new show would have left a "show" in the log.
    EXPECT_FALSE(owner->tabs.Select(1));
    EXPECT_EQ(owner->tabs.Current(), 0) << "the open tab stays";
    EXPECT_TRUE(owner->tabs.Page(0)->isVisible());
    EXPECT_TRUE(g_events.empty()) << "the open page is neither hidden nor shown again";
    EXPECT_FALSE(lost->isVisible());
    EXPECT_TRUE(owner->tabs.Refused(1));
    // The refusal is remembered. This Select and the Make below both return without calling the
    // factory, so asked stays at 1.
    EXPECT_FALSE(owner->tabs.Select(1));
    EXPECT_EQ(owner->tabs.Make(1), nullptr);
    EXPECT_EQ(asked, 1) << "a page that cannot be made is asked for once";

    // A new page is made before the page before hides.
    ASSERT_TRUE(owner->tabs.Select(2));
    EXPECT_EQ(g_events, (std::vector<std::string>{"init", "show"}));
    EXPECT_TRUE(firstShownAtMake);
    EXPECT_FALSE(owner->tabs.Page(0)->isVisible());

    // All pages made with the strip: the refused one's button hides as built.
    Owner* other = eng::create<Owner>();
    other->Init(game.scene());
    // The last argument makes every page during Build, so the refused tab's button is already
    // hidden without any Select.
    other->tabs.Build(other, other->Named("strip"), other->Named("pages"), TabStrip{},
                      {{"TAB_A", &MakeChild<Page>}, {"TAB_B", none}}, true);
    auto* built = eng::test::FindNode<eng::ui::Button>(other, "tab1");
    ASSERT_NE(built, nullptr);
    EXPECT_FALSE(built->isVisible());
    EXPECT_TRUE(eng::test::FindNode<eng::Label>(other, "tabCaption0")->hasOutline()) << "the strip's default";
    EXPECT_EQ(eng::test::FindNode<eng::Label>(other, "tabCaption0")->box(), eng::Size()) << "the text's own size";
    // TearDown removes only the fixture's owner, so this second window is taken off the scene by
    // hand.
    other->removeFromParent();
}

TEST_F(Shapes, AWindowThatOpensItsTabsItselfGetsTheTouchAndMarksTheStripOnly) {
    eng::Node* strip = owner->Named("strip");
    TabStrip look;
    // With the point offsets at zero, the fractions alone place the buttons: tab 0 at 0.2 of the
    // strip's width and tab 1 at 0.2 + 0.3 = 0.5.
    look.first = look.step = eng::Vec2(0, 0);
    look.firstAt = eng::Vec2(0.2f, 0.5f);
    look.stepAt = eng::Vec2(0.3f, 0);
    std::vector<int> touched;
    TabWindow::Tab second("TAB_B", &MakeChild<Page>);
    // Images set on a tab replace the strip's for that tab alone; the first tab keeps look.open
    // and look.closed.
    second.open = "tap_on2.png";
    second.closed = "tap_off2.png";
    // The same node is given for buttons and pages, which makes them siblings. Their order among
    // the children then matters, and the pages have to come first.
    owner->tabs.Build(owner, strip, strip, look, {{"TAB_A", &MakeChild<Page>}, second}, true);
    owner->tabs.OnTouch([&touched](int t) { touched.push_back(t); });
    EXPECT_EQ(g_events, (std::vector<std::string>{"init", "init"})) << "every page made with the strip";
    auto* first = eng::test::FindNode<eng::ui::Button>(owner, "tab0");
    auto* next = eng::test::FindNode<eng::ui::Button>(owner, "tab1");
    ASSERT_TRUE(first && next && owner->tabs.Page(0) && owner->tabs.Page(1));
    const std::vector<eng::Node*>& kids = strip->children();
    EXPECT_LT(std::find(kids.begin(), kids.end(), owner->tabs.Page(1)), std::find(kids.begin(), kids.end(), first))
        << "the buttons lie over the pages";
    EXPECT_EQ(first->position(), FractionOf(strip, 0.2f, 0.5f));
    EXPECT_EQ(next->position(), FractionOf(strip, 0.5f, 0.5f));
    // The open image is the button's disabled image and the closed one its normal image. Disabling
    // the open tab's button is therefore what makes it look open.
    EXPECT_EQ(first->disabledImage(), look.open);
    EXPECT_EQ(next->disabledImage(), "tap_on2.png");
    EXPECT_EQ(first->normalImage(), look.closed);
    EXPECT_EQ(next->normalImage(), "tap_off2.png");
    EXPECT_NE(eng::test::FindNode(first, "tabCaption0"), nullptr);

    owner->ShowPanel();
    g_events.clear();
    // SelectStrip changes Current and the buttons but shows and hides no page. Like Select, it
    // returns false for the tab already open.
    ASSERT_TRUE(owner->tabs.SelectStrip(1));
    EXPECT_FALSE(owner->tabs.SelectStrip(1));
    EXPECT_EQ(owner->tabs.Current(), 1);
    EXPECT_FALSE(next->isEnabled());
    EXPECT_TRUE(g_events.empty()) << "the window shows its pages itself";
    EXPECT_FALSE(owner->tabs.Page(1)->isVisible());

    ASSERT_TRUE(game.h.tap(first));
    // With an OnTouch handler set, a tap only reports the tab's index. The handler has to call
    // Select or SelectStrip if the tab is to open.
    EXPECT_EQ(touched, std::vector<int>{0});
    EXPECT_EQ(owner->tabs.Current(), 1) << "the touch opens nothing itself";
    EXPECT_TRUE(g_events.empty());
}

TEST_F(Shapes, TabsSharingAPageMakeItOnceAndKeepItShownBetweenThem) {
    int made = 0;
    // HidingPage is used so that a needless hide between two tabs of one page would appear in the
    // log.
    auto page = [&made] {
        ++made;
        return MakeChild<HidingPage>();
    };
    // The number given to SharedPage is the index of the tab whose page is used. Tabs 1 and 3 use
    // tab 0's page, so four tabs need two pages.
    owner->tabs.Build(owner, owner->Named("strip"), owner->Named("pages"), TabStrip{}, {
        {"TAB_A", page},
        TabWindow::SharedPage("TAB_B", 0),
        {"TAB_C", page},
        TabWindow::SharedPage("TAB_D", 0),
    });
    owner->ShowPanel();
    // Opened first through a sharing tab, the page is still made once.
    struct Step {
        int tab;
        std::vector<std::string> events;
        int made;
    };
    // The steps build on each other and made is a running total, so their order cannot be changed
    // freely. Tab 1 makes tab 0's page; tabs 3 and 0 reuse it; tab 2 makes the second page; the
    // last step hides that one and shows the shared page without making anything.
    const Step steps[] = {
        {1, {"init", "show"}, 1},
        {3, {"show"}, 1},    // from one sharing tab to another: shown again, never hidden
        {0, {"show"}, 1},
        {2, {"init", "hide", "show"}, 2},  // a new page is made before the open one hides
        {3, {"hide", "show"}, 2},
    };
    for (const Step& st : steps) {
        // The checks below are the same lines for each step, so the tab number is added to a
        // failure message to tell which step it came from.
        SCOPED_TRACE(st.tab);
        g_events.clear();
        ASSERT_TRUE(owner->tabs.Select(st.tab));
        EXPECT_EQ(g_events, st.events);
        EXPECT_EQ(made, st.made);
    }
    ASSERT_NE(owner->tabs.Page(0), nullptr);
    for (int t : {1, 3}) EXPECT_EQ(owner->tabs.Page(t), owner->tabs.Page(0)) << t;
    EXPECT_NE(owner->tabs.Page(2), owner->tabs.Page(0));

    g_events.clear();
    const PacketBase packet(4321, nullptr, 0);
    owner->tabs.Hand(&packet);
    // Delivery goes by page and not by tab: four tabs give two entries.
    EXPECT_EQ(g_events, (std::vector<std::string>{"heard 4321", "heard 4321"})) << "a shared page hears once";
    owner->tabs.MakeAll();
    EXPECT_EQ(made, 2);
}

// The character screen's strip: the open button stands out instead of
// being disabled, a touch on it shows its page again, and nothing opens
// while it moves.
TEST_F(Shapes, ASlidingStripMovesItsOpenButtonOutAndKeepsItTouchable) {
    TabStrip look;
    look.first = look.step = eng::Vec2(0, 0);
    look.firstAt = eng::Vec2(0.1f, 0.5f);
    look.stepAt = eng::Vec2(0.3f, 0);
    // The open button stands 25 further along x than its resting place and takes 0.2 seconds to
    // get there.
    look.slide = eng::Vec2(25, 0);
    look.slideSeconds = 0.2f;
    look.captionOutline = false;
    TabWindow::Tab first("TAB_A", &MakeChild<HidingPage>);
    first.icon = "icon_exclamation.png";
    owner->tabs.Build(owner, owner->Named("strip"), owner->Named("pages"), look,
                      {first, {"TAB_B", &MakeChild<HidingPage>}});
    // Since the handler takes over the touch, it must call Select itself. This also holds for a
    // tap on the open tab, which is how that page comes to be shown again.
    owner->tabs.OnTouch([this](int t) { owner->tabs.Select(t); });
    auto* a = eng::test::FindNode<eng::ui::Button>(owner, "tab0");
    auto* b = eng::test::FindNode<eng::ui::Button>(owner, "tab1");
    ASSERT_TRUE(a && b);
    eng::Node* icon = eng::test::FindNode(a, "tabIcon0");
    auto* caption = eng::test::FindNode<eng::Label>(a, "tabCaption0");
    ASSERT_TRUE(icon && caption);
    const std::vector<eng::Node*>& kids = a->children();
    EXPECT_LT(std::find(kids.begin(), kids.end(), icon), std::find(kids.begin(), kids.end(), caption))
        << "the icon lies under the caption";
    EXPECT_FALSE(caption->hasOutline());
    EXPECT_EQ(eng::test::FindNode(b, "tabIcon1"), nullptr);
    EXPECT_TRUE(a->disabledImage().empty()) << "a sliding strip never shows a disabled button";
    // The resting places are read before any tab opens; once one is open, its button is off by the
    // slide.
    const float ax = a->position().x, bx = b->position().x;
    // 0.25 seconds is a little more than the 0.2 of the slide, so the movement is over when the
    // next step starts. Without this wait, the strip would still refuse to open another tab.
    auto settle = [this] { game.h.advance(0.25f); };

    owner->ShowPanel();
    ASSERT_TRUE(owner->tabs.Select(0));
    EXPECT_FALSE(owner->tabs.Select(1)) << "the open button still moves";
    EXPECT_EQ(owner->tabs.Current(), 0);
    settle();
    EXPECT_FLOAT_EQ(a->position().x, ax + 25);
    EXPECT_TRUE(a->isEnabled()) << "the open button stays touchable";

    g_events.clear();
    ASSERT_TRUE(game.h.tap(a));
    settle();
    // Just "show": the open page is neither made again nor hidden first, unlike a change to
    // another tab.
    EXPECT_EQ(g_events, std::vector<std::string>{"show"}) << "the open tab's page shows again";
    EXPECT_FLOAT_EQ(a->position().x, ax + 25) << "and its button does not move";
    EXPECT_EQ(owner->tabs.Current(), 0);

    g_events.clear();
    ASSERT_TRUE(game.h.tap(b));
    settle();
    EXPECT_EQ(owner->tabs.Current(), 1);
    // The new page is made while the old one is still up, then the old one hides and the new one
    // shows.
    EXPECT_EQ(g_events, (std::vector<std::string>{"init", "hide", "show"}));
    EXPECT_FLOAT_EQ(a->position().x, ax) << "the button before slides back";
    EXPECT_FLOAT_EQ(b->position().x, bx + 25);
    EXPECT_TRUE(a->isEnabled() && b->isEnabled());
}

TEST_F(Shapes, AnOpenTabIconShowsOverTheOpenCaptionAloneUnderTheStripsNames) {
    TabStrip look;
    // Replaces the "tab" prefix in the names of buttons, captions and open icons: win0,
    // winCaption0, winOpen0. Marks do not take it and are still called "mark1" and so on.
    look.names = "win";
    look.openIcon = "icon_select2.png";
    look.openIconAt = eng::Vec2(0.9f, 0.5f);
    // The icon and the caption get the same z, so their order among the button's children decides
    // which lies on top.
    look.openIconZ = 7;
    look.captionZ = 7;
    look.mark = "icon_exclamation.png";
    owner->tabs.Build(owner, owner->Named("strip"), owner->Named("pages"), look,
                      {{"TAB_A", &MakeChild<Page>}, {"TAB_B", &MakeChild<Page>}});
    EXPECT_EQ(eng::test::FindNode(owner, "tab0"), nullptr) << "the strip names its nodes";
    auto* a = eng::test::FindNode<eng::ui::Button>(owner, "win0");
    auto* b = eng::test::FindNode<eng::ui::Button>(owner, "win1");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(owner->tabs.Button(0), a);
    EXPECT_EQ(owner->tabs.Button(1), b);
    // An index past the last tab gives null.
    EXPECT_EQ(owner->tabs.Button(2), nullptr);
    eng::Node* iconA = eng::test::FindNode(a, "winOpen0");
    eng::Node* iconB = eng::test::FindNode(b, "winOpen1");
    auto* caption = eng::test::FindNode<eng::Label>(a, "winCaption0");
    ASSERT_TRUE(iconA && iconB && caption);
    const std::vector<eng::Node*>& kids = a->children();
    EXPECT_LT(std::find(kids.begin(), kids.end(), caption), std::find(kids.begin(), kids.end(), iconA))
        << "the icon lies over the caption";
    EXPECT_EQ(iconA->position(), FractionOf(a, 0.9f, 0.5f));
    EXPECT_FALSE(iconA->isVisible() || iconB->isVisible()) << "no tab open yet";
    ASSERT_NE(owner->tabs.Mark(1), nullptr);
    EXPECT_EQ(owner->tabs.Mark(1)->name(), "mark1") << "the marks stay found beside the icons";

    owner->ShowPanel();
    ASSERT_TRUE(owner->tabs.Select(1));
    EXPECT_FALSE(iconA->isVisible());
    EXPECT_TRUE(iconB->isVisible());
    // The open icon follows the current tab whether it was changed by Select or by SelectStrip.
    ASSERT_TRUE(owner->tabs.SelectStrip(0));
    EXPECT_TRUE(iconA->isVisible());
    EXPECT_FALSE(iconB->isVisible());
}

TEST_F(Shapes, AnOpenTouchableStripHandsATouchOnTheOpenTabToTheWindowAgain) {
    const TextManager* tm = TextManager::GetInstance();
    // Built from the language in use, so the language looks below apply whichever language the
    // tests run in.
    const Languages here = {tm->GetLanguageType()};
    TabStrip look;
    look.first = look.step = eng::Vec2(0, 0);
    look.firstAt = eng::Vec2(0.2f, 0.5f);
    look.stepAt = eng::Vec2(0.4f, 0);
    // One image serves all three states, so the button itself looks the same open or closed. The
    // caption's colour is left to show which tab is open.
    look.closed = look.open = look.pressed = "transparent_10x10.png";
    look.size = Points(150, 48);
    // Keeps the open tab's button enabled, where a strip by default disables it and a second tap
    // would not arrive.
    look.openTouchable = true;
    look.captionOutline = false;
    // The outline set in the caption's look applies even though captionOutline is off.
    look.captionLook = TextLook().Outline(eng::Color4B(200, 200, 200, 255), 2);
    look.captionLangs = {LangLook{here, Look().FontSize(20)}};
    TabWindow::Tab first("TAB_A", &MakeChild<Page>);
    // Both the strip and this tab give a size for the same language. Tab 0 takes its own 30, while
    // tab 1 has none and falls back to the strip's 20.
    first.captionLangs = {LangLook{here, Look().FontSize(30)}};
    owner->tabs.Build(owner, owner->Named("strip"), owner->Named("pages"), look,
                      {first, {"TAB_B", &MakeChild<Page>}});
    std::vector<int> touched;
    owner->tabs.OnTouch([this, &touched](int t) {
        touched.push_back(t);
        // On the second tap, tab 0 is already open and SelectStrip changes nothing, yet the touch
        // was recorded before it. That is why touched holds 0 twice.
        owner->tabs.SelectStrip(t);
    });
    auto* a = eng::test::FindNode<eng::ui::Button>(owner, "tab0");
    auto* captionA = eng::test::FindNode<eng::Label>(owner, "tabCaption0");
    auto* captionB = eng::test::FindNode<eng::Label>(owner, "tabCaption1");
    ASSERT_TRUE(a && captionA && captionB);
    EXPECT_EQ(a->pressedImage(), "transparent_10x10.png");
    EXPECT_EQ(captionA->outlineColor(), eng::Color4B(200, 200, 200, 255));
    EXPECT_EQ(captionA->outlineWidth(), 2);
    EXPECT_FLOAT_EQ(captionA->fontSize(), 30) << "a tab's own language look comes first";
    EXPECT_FLOAT_EQ(captionB->fontSize(), 20);

    owner->ShowPanel();
    ASSERT_TRUE(game.h.tap(a));
    ASSERT_TRUE(game.h.tap(a));
    EXPECT_EQ(touched, (std::vector<int>{0, 0})) << "the open tab's touch reaches the window";
    EXPECT_TRUE(a->isEnabled());
    EXPECT_EQ(owner->tabs.Current(), 0);
    // The look sets no caption colours, so the defaults of a fresh TabStrip are expected: the open
    // colour on tab 0 and the closed one on tab 1.
    EXPECT_EQ(captionA->textColor(), TabStrip{}.openCaption);
    EXPECT_EQ(captionB->textColor(), TabStrip{}.closedCaption);
}

}  // namespace
