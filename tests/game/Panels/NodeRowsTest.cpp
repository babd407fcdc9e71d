// Nodes declared as rows: place and size by fractions of the parent, the
// parent named by row, texts by alias, buttons that click and then act, a
// row that cannot be built; rows found by name, looks by language, skeleton
// rows, the timeline; the list and tab patterns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Panels/PanelTimeline.h"
#include "Classes/Scenes/SceneType.h"
#include "platform/engine/AudioEngine.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Layout.h"
#include "platform/engine/ListView.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/Sprite.h"
#include "platform/skeleton/SkeletonNode.h"
#include "tests/support/Fixtures.h"
#include "tests/support/GameInScene.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/RecordingPanels.h"
#include "tests/support/TextLanguage.h"

namespace {

using eng::test::GameInScene;

// Each test in this fixture gets its own GameInScene. The readiness check is an ASSERT inside
// SetUp, so when the scene is not ready GoogleTest skips the test body and no body touches
// game.scene() without one.
struct Rows : ::testing::Test {
    GameInScene game{SceneType::World};
    void SetUp() override { ASSERT_TRUE(game.ready()); }
    // A recording panel shown in the coupon slot, whose row rec keeps.
    static PanelBase* showCoupon(eng::test::RecordingPanels& rec) {
        // The panel type is given to rec before ShowSlot, so that the slot opens with the
        // recording panel. The result may be null, and every caller asserts on it before building
        // rows under it.
        rec.fill({PanelType::CouponPanel});
        return PanelManager::GetInstance()->ShowSlot(PanelType::CouponPanel);
    }
    // The sound files played since the mark, in order.
    std::vector<std::string> played(size_t from) {
        // A caller takes calls().size() as its mark before the touch and passes it here, which
        // limits the result to the sounds of that touch. Calls with an op other than "play" are
        // skipped, and a mark equal to the present size gives an empty list.
        std::vector<std::string> out;
        const auto& calls = game.h.audio().calls();
        for (size_t i = from; i < calls.size(); ++i)
            if (calls[i].op == "play") out.push_back(calls[i].file);
        return out;
    }
};

TEST_F(Rows, PlaceAndSizeAreFractionsOfTheParentRow) {
    eng::Node* root = eng::create<eng::Node>();
    root->setContentSize(eng::Size(1000, 500));
    game.scene()->addChild(root);
    eng::NineSliceSprite* window = nullptr;
    eng::Label* title = nullptr;
    // The result has one entry per row in the order declared, so a row's index here is the number
    // that Under takes. Keep writes the same node into a typed pointer, which saves a cast, as the
    // check of window against n[0] shows.
    std::vector<eng::Node*> n = BuildNodes(root, {
        NineSliceRow("help_window.png", Points(600, 400), {0.5f, 0.5f}, 111).Keep(window),
        NineSliceRow("chat_mainwindow.png", OfParent(0.5f, 0.25f), {0.1f, 0.9f}, 3).Under(0).Anchor(0, 1).Tag(7)
            .Rotation(90),
        LabelRow("TITLE", 32, {0.5f, 0.95f}, 100).Under(0).Alias().Color(247, 178, 57).Outline()
            .Box(OfParent(0.8f, 0.1f)).Align(eng::TextHAlignment::CENTER).Keep(title),
        GroupRow(Points(10, 10), {1, 1}, -2).Offset(-5, 5).Scale(2, 0.5f).Hidden().Name("corner"),
    });
    ASSERT_EQ(n.size(), 4u);
    ASSERT_EQ(window, n[0]);
    EXPECT_EQ(window->parent(), root);
    // A position is the fraction times the parent's size: 0.5 of 1000 and 0.5 of 500.
    EXPECT_EQ(window->position(), eng::Vec2(500, 250));
    EXPECT_EQ(window->contentSize(), eng::Size(600, 400));
    EXPECT_EQ(window->localZOrder(), 111);
    ASSERT_NE(n[1], nullptr);
    EXPECT_EQ(n[1]->parent(), window);
    // Row 1 is measured against row 0 and not the root: 0.5 x 600 by 0.25 x 400 gives 300 by 100,
    // and {0.1, 0.9} of the same 600 by 400 gives (60, 360). Against the root the size would have
    // been 500 by 125.
    EXPECT_EQ(n[1]->contentSize(), eng::Size(300, 100));
    EXPECT_EQ(n[1]->position(), eng::Vec2(60, 360));
    EXPECT_EQ(n[1]->anchorPoint(), eng::Vec2(0, 1));
    EXPECT_EQ(n[1]->tag(), 7);
    EXPECT_EQ(n[1]->rotation(), 90);
    EXPECT_EQ(window->rotation(), 0) << "a row that says no rotation keeps none";
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), TextManager::GetInstance()->GetTextData("TITLE"));
    EXPECT_EQ(title->fontFile(), TextManager::GetInstance()->GetFont());
    EXPECT_EQ(title->fontSize(), 32);
    // A label's box follows the same rule as a size: 0.8 x 600 by 0.1 x 400, from the window it
    // lies under.
    EXPECT_EQ(title->box(), eng::Size(480, 40));
    EXPECT_TRUE(title->hasOutline());
    EXPECT_EQ(title->textColor().r, 247);
    // Offset is in points and is added after the fractions: {1, 1} of 1000 by 500 is (1000, 500),
    // and (-5, 5) moves it to (995, 505). The result is not clamped to the parent.
    EXPECT_EQ(n[3]->position(), eng::Vec2(995, 505));
    EXPECT_EQ(n[3]->scaleX(), 2);
    EXPECT_EQ(n[3]->scaleY(), 0.5f);
    EXPECT_FALSE(n[3]->isVisible());
    EXPECT_EQ(n[3]->name(), "corner");
}

// SizeOf reads another node's size, so a row can cover a node without being its child. Here the
// row hangs on the scene and still takes the host's 575 by 340, so the host must have its size
// before the rows are declared.
TEST_F(Rows, ARowMayTakeTheSizeOfANodeItIsNotBuiltUnder) {
    eng::Node* host = eng::create<eng::Node>();
    host->setContentSize(eng::Size(575, 340));
    game.scene()->addChild(host);
    BuiltNodes n = BuildNodes(game.scene(), {
        GroupRow(SizeOf(host), {0, 0}, 1).Anchor(0, 0).Name("over"),
    });
    ASSERT_NE(n.Get("over"), nullptr);
    EXPECT_EQ(n.Get("over")->contentSize(), eng::Size(575, 340));
    EXPECT_TRUE(SizeOf(nullptr).empty()) << "no node: the kind's own size";
}

TEST_F(Rows, AListsScrollBarStaysShownWhereTheRowSaysAndKeepsWhatItDoesNotSay) {
    eng::Node* root = eng::create<eng::Node>();
    root->setContentSize(eng::Size(600, 500));
    game.scene()->addChild(root);
    // A bare ListView supplies the reference look. Comparing with it, and not with written
    // numbers, keeps the test true if the engine's default bar changes.
    const eng::ui::ScrollBarLook own = eng::ui::ListView::create()->scrollBar();
    BuiltNodes n = BuildNodes(root, {
        ListRow(Points(300, 200), {0.5f, 0.5f}, 1).Name("plain"),
        ListRow(Points(300, 200), {0.5f, 0.5f}, 1).Name("shown").ScrollBar(7),
        ListRow(Points(300, 200), {0.5f, 0.5f}, 1).Name("placed").ScrollBar(5, OfParent(0.01f, 0.02f))
            .ScrollBarColor(1, 2, 3).ScrollBarOpacity(255),
        ListRow(Points(300, 200), {0.5f, 0.5f}, 1).Name("none").NoScrollBar(),
    });
    auto* plain = n.Get<eng::ui::ListView>("plain");
    auto* shown = n.Get<eng::ui::ListView>("shown");
    auto* placed = n.Get<eng::ui::ListView>("placed");
    ASSERT_TRUE(plain && shown && placed);
    EXPECT_EQ(plain->scrollBar().autoHide, own.autoHide);
    EXPECT_EQ(plain->scrollBar().width, own.width);
    EXPECT_TRUE(shown->scrollBar().enabled);
    EXPECT_FALSE(shown->scrollBar().autoHide);
    EXPECT_EQ(shown->scrollBar().width, 7);
    // ScrollBar gives the bar a colour even when the row names none, unlike opacity and corner,
    // which stay the list's own.
    EXPECT_EQ(shown->scrollBar().colour.g, 239);
    EXPECT_EQ(shown->scrollBar().opacity, own.opacity) << "the list's own opacity and place unless said";
    EXPECT_EQ(shown->scrollBar().fromCorner, own.fromCorner);
    EXPECT_EQ(placed->scrollBar().opacity, 255);
    // The parent is the 600 by 500 root, so 0.01 x 600 = 6 and 0.02 x 500 = 10. Fractions of the
    // list's own 300 by 200 would have given (3, 4).
    EXPECT_EQ(placed->scrollBar().fromCorner, eng::Vec2(6, 10)) << "fractions of the parent's size";
    auto* none = n.Get<eng::ui::ListView>("none");
    ASSERT_NE(none, nullptr);
    EXPECT_FALSE(none->scrollBar().enabled);
    EXPECT_EQ(plain->scrollBar().enabled, own.enabled) << "a list that says nothing keeps its own bar";
}

// A line or an edge takes only a width, its height the picture's own; a row
// may stand turned.
TEST_F(Rows, AWidthKeepsThePicturesHeightAndARowMayStandTurned) {
    eng::Node* root = eng::create<eng::Node>();
    root->setContentSize(eng::Size(1000, 500));
    game.scene()->addChild(root);
    std::vector<eng::Node*> n = BuildNodes(root, {
        NineSliceRow("equipment_windowline.png", {}, {0.5f, 0.5f}, 0),
        NineSliceRow("equipment_windowline.png", {}, {0.5f, 0.5f}, 0).Width(300),
        NineSliceRow("equipment_windowline.png", {}, {0.5f, 0.5f}, 0).WidthOfParent(0.96f).Rotation(90),
        NineSliceRow("equipment_windowline.png", Points(40, 20), {0.5f, 0.5f}, 0).Under(0).WidthOfParent(0.5f),
    });
    ASSERT_EQ(n.size(), 4u);
    for (eng::Node* node : n) ASSERT_NE(node, nullptr);
    // Row 0 says no size at all, so it shows the picture's own. The other expectations are built
    // from it, and the test does not depend on the pixel size of the image file.
    const eng::Size own = n[0]->contentSize();
    ASSERT_GT(own.height, 0);
    EXPECT_EQ(n[0]->rotation(), 0);
    EXPECT_EQ(n[1]->contentSize(), eng::Size(300, own.height));
    // 0.96 of the root's 1000 is 960. The content size is the one before turning, so Rotation(90)
    // does not swap width and height.
    EXPECT_EQ(n[2]->contentSize(), eng::Size(960, own.height));
    EXPECT_EQ(n[2]->rotation(), 90);
    EXPECT_EQ(n[2]->position(), eng::Vec2(500, 250)) << "placed as any row";
    // This row lies under row 0, so its half is taken of the picture's own width and not of the
    // root's 1000. The 40 from Points(40, 20) is replaced, while the 20 stays.
    EXPECT_EQ(n[3]->contentSize(), eng::Size(0.5f * own.width, 20)) << "the width over the size's, its height kept";
}

TEST_F(Rows, ButtonsClickFirstThenActOnTheirPhase) {
    std::vector<std::string> acts;
    eng::ui::Button* ended = nullptr;
    eng::ui::Button* began = nullptr;
    BuildNodes(game.scene(), {
        ButtonRow("public_button4.png", {0.25f, 0.5f}, 10, [&](eng::ui::Button* b) {
            acts.push_back("ended " + std::to_string(b->tag()));
        }).Tag(3).Keep(ended),
        ButtonRow("public_button4.png", {0.75f, 0.5f}, 10, [&](eng::ui::Button*) { acts.push_back("began"); })
            .OnBegan().Sound(Click::Popup).Keep(began),
    });
    ASSERT_NE(ended, nullptr);
    ASSERT_NE(began, nullptr);
    // The mark is taken anew before each press, so that played() returns the sound of that press
    // alone.
    size_t mark = game.h.audio().calls().size();
    game.h.touchDown(1, game.h.worldCentre(ended));
    game.h.step(1);
    EXPECT_TRUE(acts.empty()) << "acts when the touch ends";
    game.h.touchUp(1, game.h.worldCentre(ended));
    // The "3" comes from the tag of the button handed to the action, which shows that the callback
    // receives the very button that was pressed. One action can therefore serve several buttons.
    EXPECT_EQ(acts, (std::vector<std::string>{"ended 3"}));
    EXPECT_EQ(played(mark), (std::vector<std::string>{"sound/effect_button.wav"}));

    mark = game.h.audio().calls().size();
    game.h.touchDown(2, game.h.worldCentre(began));
    // No step is run between the touch and this check: with OnBegan the action has already run
    // when touchDown returns. The release below must then add nothing, which is why the count
    // stays at 2.
    EXPECT_EQ(acts.back(), "began");
    EXPECT_EQ(played(mark), (std::vector<std::string>{"sound/effect_popup.wav"}));
    game.h.touchUp(2, game.h.worldCentre(began));
    EXPECT_EQ(acts.size(), 2u);

    // A release outside the button is no press.
    game.h.touchDown(3, game.h.worldCentre(ended));
    // The touch starts on the button but is moved to (5, 5) before it is lifted there. The "ended"
    // action depends on where the finger leaves, not only on where it came down.
    game.h.touchMove(3, eng::Vec2(5, 5));
    game.h.touchUp(3, eng::Vec2(5, 5));
    EXPECT_EQ(acts.size(), 2u);
}

TEST_F(Rows, AClosingButtonClosesItsPanelThroughTheSlot) {
    eng::test::RecordingPanels rec;
    PanelManager* pm = PanelManager::GetInstance();
    PanelBase* panel = showCoupon(rec);
    ASSERT_NE(panel, nullptr);
    eng::ui::Button* close = nullptr;
    // The panel is passed twice, as the root to build under and as the last argument. Both tests
    // with a Closes() button do this. The row has no action of its own, so closing is all the tap
    // does.
    BuildNodes(panel, {ButtonRow("public_button4.png", {0.9f, 0.9f}, 50).Closes().Keep(close)}, panel);
    ASSERT_NE(close, nullptr);
    game.h.tap(close);
    // The slot is empty as soon as the tap returns. The "free 46" line is looked for only after
    // one more step, so code that runs right after a close should not count on the panel being
    // freed already.
    EXPECT_EQ(pm->GetPanel(PanelType::CouponPanel), nullptr);
    EXPECT_EQ(pm->GetZOrder(), 120);
    game.h.step(1);
    EXPECT_EQ(rec.lines().back(), "free 46");
}

TEST_F(Rows, AnInactiveButtonTakesNoTouchUntilEnabledAndThenActsBeforeItCloses) {
    eng::test::RecordingPanels rec;
    PanelManager* pm = PanelManager::GetInstance();
    PanelBase* panel = showCoupon(rec);
    ASSERT_NE(panel, nullptr);
    // One entry is added for each time the action runs, holding whether the panel was still in its
    // slot. A single true therefore proves two things: the action ran once, and it ran before the
    // close.
    std::vector<bool> openWhenActing;
    eng::ui::Button* go = nullptr;
    BuildNodes(panel, {
        ButtonRow("public_button4.png", {0.5f, 0.5f}, 50, [&](eng::ui::Button*) {
            openWhenActing.push_back(pm->GetPanel(PanelType::CouponPanel) != nullptr);
        }).Inactive().Closes().Keep(go),
    }, panel);
    ASSERT_NE(go, nullptr);
    EXPECT_FALSE(go->isEnabled());
    // The first tap meets the disabled button. Neither half of the press may happen, so both the
    // action list and the slot are checked before the button is enabled.
    game.h.tap(go);
    EXPECT_TRUE(openWhenActing.empty()) << "built taking no touches";
    EXPECT_NE(pm->GetPanel(PanelType::CouponPanel), nullptr);
    go->setEnabled(true);
    game.h.tap(go);
    EXPECT_EQ(openWhenActing, std::vector<bool>{true}) << "the action runs before the close";
    EXPECT_EQ(pm->GetPanel(PanelType::CouponPanel), nullptr);
}

// This test stands outside the Rows fixture because the strict asset policy has to be in the
// config before Headless is constructed. Under that policy the missing picture makes the row fail.
TEST(RowsStrict, ARowThatCannotBeBuiltIsNullAndSoAreTheRowsUnderIt) {
    eng::test::HeadlessConfig cfg = eng::test::gameConfig();
    cfg.assets = eng::AssetPolicy::Strict;
    eng::test::Headless h(cfg);
    eng::Node* root = eng::create<eng::Node>();
    root->setContentSize(eng::Size(100, 100));
    // Row 0 fails for want of its picture and row 1 fails with it. Row 2 is still built, so one
    // failure does not stop the rest. Row 4 names row 9 in a list of five. Failed rows keep a null
    // entry, so later indexes and Under numbers do not shift, and callers must check for null.
    std::vector<eng::Node*> n = BuildNodes(root, {
        SpriteRow("no_such_frame.png", {0.5f, 0.5f}, 1),
        LabelRow("under the missing one", 20, {0.5f, 0.5f}, 1).Under(0),
        GroupRow(Points(10, 10), {0.5f, 0.5f}, 1),
        GroupRow(Points(5, 5), {0, 0}, 1).Under(2),
        GroupRow(Points(5, 5), {0, 0}, 1).Under(9),
    });
    EXPECT_EQ(n[0], nullptr);
    EXPECT_EQ(n[1], nullptr);
    ASSERT_NE(n[2], nullptr);
    ASSERT_NE(n[3], nullptr);
    EXPECT_EQ(n[3]->parent(), n[2]);
    EXPECT_EQ(n[4], nullptr);
    // Only row 2 hangs on the root, with row 3 inside it. Rows that lost their parent are dropped
    // and are not moved up to the root.
    EXPECT_EQ(root->childCount(), 1u);
    // Each failure is logged exactly once and names its row index. Row 1 is reported for its
    // missing parent and not as a failed label, so the first of these lines points to the cause.
    EXPECT_EQ(eng::test::logCount("ERROR,failed to build node row 0 (sprite \"no_such_frame.png\")"), 1u);
    EXPECT_EQ(eng::test::logCount("ERROR,node row 1 has no parent row 0"), 1u);
    EXPECT_EQ(eng::test::logCount("ERROR,node row 4 has no parent row 9"), 1u);
}

TEST_F(Rows, RefillingAListKeepsRetainedRowsAndStartsAtTheTop) {
    eng::ui::ListView* list = nullptr;
    BuildNodes(game.scene(), {ListRow(Points(400, 200), {0.5f, 0.5f}, 10).Margin(5).Keep(list)});
    ASSERT_NE(list, nullptr);
    // RefPtr holds a reference to each row of its own. Without it a row taken out of the list
    // could be destroyed, and the next refill would hand back a dead pointer.
    std::vector<eng::RefPtr<eng::ui::Layout>> kept;
    for (int i = 0; i < 6; ++i) {
        kept.emplace_back(eng::ui::Layout::create());
        kept.back()->setContentSize(eng::Size(380, 80));
    }
    RefillList(list, 6, [&](size_t i) { return kept[i].get(); });
    EXPECT_EQ(list->count(), 6u);
    // Six rows of 80 need at least 480 points in a view of 200, so the list really scrolls.
    // Jumping to the bottom first makes the later check for 0 percent prove that the refill moved
    // it back to the top.
    list->jumpToBottom();
    // Returning null leaves that entry out without leaving a gap: of indexes 0, 1 and 2 the list
    // keeps 0 and 2, so item 1 is kept[2]. List positions and source indexes can therefore differ
    // after a refill.
    RefillList(list, 3, [&](size_t i) -> eng::ui::Widget* { return i == 1 ? nullptr : kept[i].get(); });
    EXPECT_EQ(list->count(), 2u);
    EXPECT_EQ(list->itemAt(1), kept[2].get());
    EXPECT_EQ(list->scrolledPercent(eng::ui::ScrollView::Direction::VERTICAL), 0);
    EXPECT_EQ(kept[5]->parent(), nullptr) << "taken out, kept alive by the panel";
}

TEST_F(Rows, AScrollRowSizesItsViewAndInnerContainerAndHoldsTheRowsUnderIt) {
    eng::Node* root = eng::create<eng::Node>();
    root->setContentSize(eng::Size(1000, 500));
    game.scene()->addChild(root);
    BuiltNodes n = BuildNodes(root, {
        ScrollRow(OfParent(0.5f, 0.5f), {0.5f, 0.5f}, 10).InnerSize(Points(500, 900)).Name("down"),
        LayoutRow("custom_box1.png", Points(100, 50), {0, 0}, 1).Under(0).Offset(eng::Vec2(20, 880))
            .SlicedBackground().Name("entry"),
        LayoutRow("custom_box1.png", Points(100, 50), {0, 0}, 1).Under(0).Name("plain"),
        ScrollRow(Points(300, 100), {0, 0}, 10).Horizontal().InnerSize(Points(100, 50)).LetTouchesThrough(),
    });
    auto* down = n.Get<eng::ui::ScrollView>("down");
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(down->direction(), eng::ui::ScrollView::Direction::VERTICAL);
    // The view is half of 1000 by half of 500, while InnerSize is given in points and is
    // independent of it. The 900 of inner height against 250 of view is what there is to scroll.
    EXPECT_EQ(down->contentSize(), eng::Size(500, 250));
    EXPECT_EQ(down->innerSize(), eng::Size(500, 900));
    EXPECT_TRUE(down->isSwallowTouches());
    auto* entry = n.Get<eng::ui::Layout>("entry");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->parent(), down->inner()) << "a row under the view lies in its inner container";
    // A fraction of {0, 0} plus an offset places the entry in plain points within the inner
    // container. A height of 880 lies far above the 250 of the view, and it counts from the inner
    // container's origin.
    EXPECT_EQ(entry->position(), eng::Vec2(20, 880));
    EXPECT_TRUE(entry->isBackgroundNineSlice());
    EXPECT_FALSE(n.Get<eng::ui::Layout>("plain")->isBackgroundNineSlice());
    auto* across = dynamic_cast<eng::ui::ScrollView*>(n[3]);
    ASSERT_NE(across, nullptr);
    EXPECT_EQ(across->direction(), eng::ui::ScrollView::Direction::HORIZONTAL);
    // The row asked for 100 by 50 inside a view of 300 by 100. Each side is raised to the view's
    // own when it is smaller, so width becomes 300 and height 100.
    EXPECT_EQ(across->innerSize(), eng::Size(300, 100)) << "never smaller than the view";
    EXPECT_FALSE(across->isSwallowTouches());
}

TEST_F(Rows, TheOpenTabIsDisabledWithItsCaptionLitAndItsPageShown) {
    std::vector<eng::Node*> n = BuildNodes(game.scene(), {
        ButtonRow("tap_off.png", {0.2f, 0.9f}, 10).Disabled("tap_on.png"),
        LabelRow("one", 24, {0.5f, 0.5f}, 1).Under(0),
        ButtonRow("tap_off.png", {0.4f, 0.9f}, 10).Disabled("tap_on.png"),
        LabelRow("two", 24, {0.5f, 0.5f}, 1).Under(2),
        GroupRow(Points(100, 100), {0.5f, 0.5f}, 1),
        GroupRow(Points(100, 100), {0.5f, 0.5f}, 1),
    });
    TabBar tabs;
    // The casts are unchecked, so the indexes must match the row kinds above: buttons at 0 and 2,
    // captions at 1 and 3, pages at 4 and 5. Inserting a row there means renumbering here.
    tabs.Add(static_cast<eng::ui::Button*>(n[0]), static_cast<eng::Label*>(n[1]), n[4]);
    tabs.Add(static_cast<eng::ui::Button*>(n[2]), static_cast<eng::Label*>(n[3]), n[5]);
    EXPECT_TRUE(tabs.Select(1));
    EXPECT_TRUE(tabs.At(0).button->isEnabled());
    // Disabling the open tab's button does two jobs: it takes no further press, and it shows the
    // picture given to Disabled().
    EXPECT_FALSE(tabs.At(1).button->isEnabled());
    EXPECT_EQ(tabs.At(1).button->shownImage(), "tap_on.png");
    EXPECT_EQ(tabs.At(0).caption->textColor().r, 179);
    EXPECT_EQ(tabs.At(1).caption->textColor().r, 255);
    EXPECT_FALSE(n[4]->isVisible());
    EXPECT_TRUE(n[5]->isVisible());
    EXPECT_FALSE(tabs.Select(1)) << "the open tab";
    // There are two tabs, so 2 is just past the end and -1 is below the start. Both are refused
    // with false and leave the selection alone, as Current() still being 1 confirms.
    EXPECT_FALSE(tabs.Select(2));
    EXPECT_FALSE(tabs.Select(-1));
    EXPECT_EQ(tabs.Current(), 1);
}

}  // namespace

namespace {

TEST_F(Rows, NamedRowsAreFoundByNameInTheBuildAndUnderTheRoot) {
    eng::Node* root = eng::create<eng::Node>();
    root->setContentSize(eng::Size(400, 400));
    game.scene()->addChild(root);
    BuiltNodes n = BuildNodes(root, {
        NineSliceRow("help_window.png", Points(200, 200), {0.5f, 0.5f}, 1).Name("window"),
        LabelRow("deep", 20, {0.5f, 0.5f}, 1).Under(0).Name("title"),
        GroupRow(Points(5, 5), {0, 0}, 1),
    });
    EXPECT_EQ(n.Get("window"), n[0]);
    EXPECT_EQ(n.Get<eng::Label>("title"), n[1]);
    // The typed Get returns null when the name exists but the node is of another kind, so one null
    // check covers a wrong name and a wrong type.
    EXPECT_EQ(n.Get<eng::Sprite>("title"), nullptr) << "not of that kind";
    EXPECT_EQ(n.Get("nothing"), nullptr);
    EXPECT_EQ(n.Get(""), nullptr) << "an unnamed row is not found by the empty name";
    // Three rows were built, so 7 is out of range. BuiltNodes answers null there, where indexing a
    // plain std::vector would be undefined behaviour.
    EXPECT_EQ(n[7], nullptr);
    EXPECT_EQ(eng::test::FindNode(game.scene(), "title"), n[1]) << "below the first level";
    EXPECT_EQ(eng::test::FindNode<eng::Label>(root, "window"), nullptr);
    EXPECT_EQ(eng::test::FindNode(root, ""), nullptr);
}

TEST_F(Rows, RowsMadeApartKeepTheirOwnParentsAndHangTheRestWhereTheyAreAdded) {
    eng::Node* root = eng::create<eng::Node>();
    root->setContentSize(eng::Size(400, 400));
    game.scene()->addChild(root);
    std::vector<NodeRow> rows = {GroupRow(Points(200, 200), {0.5f, 0.5f}, 1), GroupRow(Points(10, 10), {0, 0}, 1)};
    const std::vector<NodeRow> icon = {
        SpriteRow("help_window.png", {0.5f, 0.5f}, 1),
        GroupRow(Points(50, 50), {0.5f, 0.5f}, 1).Under(0),
        LabelRow("caption", 20, {0.5f, 0.5f}, 1).Under(1),
    };
    // AddRows returns the index at which the group's first row landed. Two rows exist, so the
    // first copy starts at 2 and takes 2 to 4, and the second starts at 5 and takes 5 to 7. Under
    // numbers inside the group are shifted by that start: Under(1) in the first copy becomes row
    // 3. The third argument is the parent for group rows that name none.
    EXPECT_EQ(AddRows(rows, icon, 1), 2);
    EXPECT_EQ(AddRows(rows, icon), 5);
    const BuiltNodes n = BuildNodes(root, rows);
    ASSERT_EQ(n.size(), 8u);
    for (size_t i = 0; i < n.size(); ++i) ASSERT_NE(n[i], nullptr) << i;
    EXPECT_EQ(n[2]->parent(), n[1]) << "the first goes where the group is added";
    EXPECT_EQ(n[3]->parent(), n[2]) << "Under(0) is the group's own first";
    EXPECT_EQ(n[4]->parent(), n[3]);
    EXPECT_EQ(n[5]->parent(), root) << "added without a parent: at the root";
    EXPECT_EQ(n[6]->parent(), n[5]);
    EXPECT_EQ(n[7]->parent(), n[6]);
}

TEST_F(Rows, ARowTakesTheLookOfTheTextLanguageAndKeepsWhatItDoesNotSay) {
    struct Case {
        int8_t language;
        float fontSize, x, scale;
        eng::Size size;
    };
    // Korean is named by no look and shows the rows as declared. Japanese has looks on the label
    // only, so its window stays 100 by 50. English and Thai share one look per row.
    const Case cases[] = {
        {TEXT_LANGUAGE_KOREAN, 25, 0.5f, 1, {100, 50}},
        {TEXT_LANGUAGE_ENGLISH, 18, 0.5f, 1, {300, 50}},
        {TEXT_LANGUAGE_THAI, 18, 0.5f, 1, {300, 50}},
        {TEXT_LANGUAGE_JAPANESE, 20, 0.25f, 0.8f, {100, 50}},
    };
    eng::test::TextLanguage textLanguage;
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.language));
        // The language is set before the rows are built, and every case builds a new tree, so each
        // expectation belongs to one language from the start.
        textLanguage.Set(c.language);
        eng::Node* root = eng::create<eng::Node>();
        root->setContentSize(eng::Size(1000, 1000));
        game.scene()->addChild(root);
        BuiltNodes n = BuildNodes(root, {
            LabelRow("text", 25, {0.5f, 0.5f}, 1).Name("label")
                .Lang({TEXT_LANGUAGE_ENGLISH, TEXT_LANGUAGE_THAI}, Look().FontSize(18))
                .Lang({TEXT_LANGUAGE_JAPANESE}, Look().FontSize(20).At(0.25f, 0.5f).Scale(0.8f))
                .Lang({TEXT_LANGUAGE_JAPANESE}, Look().FontSize(99)),
            NineSliceRow("help_window.png", Points(100, 50), {0.5f, 0.5f}, 1)
                .Lang({TEXT_LANGUAGE_ENGLISH, TEXT_LANGUAGE_THAI}, Look().Size(Points(300, 50))),
        });
        auto* label = n.Get<eng::Label>("label");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->fontSize(), c.fontSize) << "the first look that names the language";
        // Only the Japanese look moves the label: 0.25 x 1000 = 250. The height is 500 in every
        // case, since that look repeats the 0.5.
        EXPECT_EQ(label->position(), eng::Vec2(c.x * 1000, 500));
        EXPECT_EQ(label->scaleX(), c.scale);
        EXPECT_EQ(n[1]->contentSize(), c.size);
        // The tree of this case is taken out of the scene, so that the cases do not pile up there.
        root->removeFromParent();
    }
}

TEST(LanguageGroups, EachGroupHoldsItsLanguagesAndNoOther) {
    struct Case {
        int32_t language;
        bool longText, chinese, smallText;
    };
    // The groups overlap. Every long-text language here is also a small-text one, Japanese is
    // small-text only, the two Chinese entries form a group of their own, and Korean is in none. A
    // look meant for all languages but Korean would need more than one group.
    const Case cases[] = {
        {TEXT_LANGUAGE_ENGLISH, true, false, true},
        {TEXT_LANGUAGE_KOREAN, false, false, false},
        {TEXT_LANGUAGE_JAPANESE, false, false, true},
        {TEXT_LANGUAGE_CHINESE, false, true, false},
        {TEXT_LANGUAGE_CHINESE_TRADITIONAL, false, true, false},
        {TEXT_LANGUAGE_INDONESIAN, true, false, true},
        {TEXT_LANGUAGE_MALAY, true, false, true},
        {TEXT_LANGUAGE_THAI, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        EXPECT_EQ(Languages(LongTextLanguages()).Has(c.language, -1), c.longText);
        EXPECT_EQ(Languages(ChineseLanguages()).Has(c.language, -1), c.chinese);
        EXPECT_EQ(Languages(SmallTextLanguages()).Has(c.language, -1), c.smallText);
    }
}

TEST_F(Rows, ASkeletonRowIsMadeAtItsScalePlaysItsAnimationAndMayBeMirrored) {
    BuiltNodes n = BuildNodes(game.scene(), {
        SkeletonRow("npc_estera", {0.2f, 0}, 110).Anchor(0.5f, 0).Scale(1.2f).Plays("npc_estera_idle", true)
            .Name("npc"),
        SkeletonRow("item_receive", {0.5f, 0.5f}, 50).Mirrored().Name("burst"),
    });
    auto* npc = n.Get<skel::SkeletonNode>("npc");
    ASSERT_NE(npc, nullptr);
    EXPECT_EQ(npc->anchorPoint(), eng::Vec2(0.5f, 0));
    // Scale on a skeleton row goes into the making of the skeleton, so the node's own scale stays
    // 1. Code that reads scaleX() will not see the 1.2.
    EXPECT_EQ(npc->scaleX(), 1) << "the scale is the skeleton's own";
    ASSERT_NE(npc->current(0), nullptr);
    EXPECT_EQ(npc->current(0)->name, "npc_estera_idle");
    EXPECT_TRUE(npc->current(0)->loop);
    auto* burst = n.Get<skel::SkeletonNode>("burst");
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->anchorPoint(), eng::Vec2(0.5f, 0.5f));
    // Mirroring, by contrast, is done on the node, as a negative horizontal scale.
    EXPECT_EQ(burst->scaleX(), -1);
    EXPECT_EQ(burst->current(0), nullptr) << "no animation named, none played";
}

TEST_F(Rows, ATimelineRunsItsStepsInTimeOnThePanelAndStopsWithIt) {
    eng::test::RecordingPanels rec;
    PanelManager* pm = PanelManager::GetInstance();
    PanelBase* panel = showCoupon(rec);
    ASSERT_NE(panel, nullptr);
    panel->setContentSize(eng::Size(1000, 1000));
    BuiltNodes n = BuildNodes(panel, {
        GroupRow(Points(1000, 1000), {0, 0}, 1).Anchor(0, 0).Name("root"),
        LabelRow("title", 20, {0.5f, 0.5f}, 1).Under(0).Hidden().Name("title"),
        ButtonRow("public_button4.png", {0.5f, 0.1f}, 1).Under(0).Name("close"),
        SkeletonRow("item_receive", {0.5f, 0.5f}, 50).Under(0).Name("burst"),
    }, panel);
    // The button is disabled by hand so that the Enable step at 0.5 has something to change.
    n.Get<eng::ui::Button>("close")->setEnabled(false);
    std::vector<std::string> calls;
    Timeline t;
    t.At(0).Play("burst", "effect_item_receive").Queue("burst", "effect_item_receive", true)
        .Call([&] { calls.push_back("start"); })
        .At(0.5f).Show({"title"}).Enable({"close"}).Move("title", 1.0f, 0.5f, 0.9f)
        .After(0.25f).Fade("title", 0.5f, 0).Call([&] { calls.push_back("faded"); })
        .After(0).Close();
    // The longest chain sets the length. The move starts at 0.5 and lasts 1.0, ending at 1.5.
    // After(0.25) counts from that end, giving 1.75, and the fade of 0.5 ends at 2.25, where
    // After(0) puts the close.
    EXPECT_FLOAT_EQ(t.Length(), 2.25f);
    t.Run(panel);
    auto* burst = n.Get<skel::SkeletonNode>("burst");
    ASSERT_NE(burst->current(0), nullptr) << "the steps at 0 at once";
    EXPECT_EQ(burst->current(0)->name, "effect_item_receive");
    EXPECT_FALSE(burst->current(0)->loop);
    ASSERT_NE(burst->next(0), nullptr) << "the queued one waits behind it";
    EXPECT_TRUE(burst->next(0)->loop);
    EXPECT_EQ(calls, std::vector<std::string>{"start"});
    // The clock stands at 0.45, just short of the step at 0.5. The next advance takes it to 0.55,
    // just past it.
    game.h.advance(0.45f);
    EXPECT_FALSE(n[1]->isVisible());
    game.h.advance(0.1f);
    EXPECT_TRUE(n[1]->isVisible());
    EXPECT_TRUE(n.Get<eng::ui::Button>("close")->isEnabled());
    game.h.advance(1.0f);
    // The clock is at 1.55 and the move ended at 1.5. Move takes fractions of the parent like a
    // row does, so 0.9 of 1000 is 900.
    EXPECT_NEAR(n[1]->position().y, 900, 1) << "moved to its place";
    EXPECT_EQ(calls, std::vector<std::string>{"start"}) << "the fade comes a quarter second after the move ends";
    game.h.advance(0.3f);
    // At 1.85 the call has run although the fade lasts until 2.25. Steps chained without a new At
    // or After share one start time, so "faded" is recorded when the fade begins.
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "faded"}));
    EXPECT_LT(n[1]->opacity(), 255);
    // This brings the clock to 2.45, past the close at 2.25.
    game.h.advance(0.6f);
    EXPECT_EQ(pm->GetPanel(PanelType::CouponPanel), nullptr) << "the last step closes the slot";
    game.h.step(1);
}

TEST_F(Rows, ASecondRunReplacesTheFirstOrRunsBesideItAndAStoppedOneDoesNothingMore) {
    eng::test::RecordingPanels rec;
    PanelBase* panel = showCoupon(rec);
    ASSERT_NE(panel, nullptr);
    int first = 0, second = 0;
    // The Timeline is a temporary that is gone at the end of the statement, yet its steps run
    // later, so callers need not keep it. What the lambdas capture by reference must still live
    // until the steps have run or been stopped.
    Timeline().At(0.2f).Call([&] { ++first; }).Run(panel);
    Timeline().At(0.3f).Call([&] { ++second; }).Run(panel);
    game.h.advance(0.5f);
    // Half a second passes both 0.2 and 0.3, so a count of 0 means the second Run cancelled the
    // first one and did not merely delay it.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    Timeline().At(0.2f).Call([&] { ++second; }).Run(panel);
    Timeline().At(0.1f).Call([&] { ++first; }).RunBeside(panel);
    // 0.15 lies between the two: the step at 0.1 has run, the one at 0.2 is still waiting. Stop
    // then arrives in time to prevent it, and second stays at 1 even after another 0.5.
    game.h.advance(0.15f);
    EXPECT_EQ(first, 1) << "beside the running one";
    Timeline::Stop(panel);
    game.h.advance(0.5f);
    EXPECT_EQ(second, 1);
    PanelManager::GetInstance()->HidePanel(PanelType::CouponPanel);
    game.h.step(1);
}

}  // namespace

namespace {

TEST_F(Rows, APoolBuildsItsRowsOnceAndRefillsTheFirstNIntoTheList) {
    eng::ui::ListView* list = nullptr;
    BuildNodes(game.scene(), {ListRow(Points(400, 200), {0.5f, 0.5f}, 10).Keep(list)});
    ASSERT_NE(list, nullptr);
    RowPool pool;
    pool.Build(4, {LayoutRow("", Points(380, 60), {0, 0}, 0), LabelRow("", 20, {0.5f, 0.5f}, 1).Under(0).Name("text")});
    // The second Build asks for more rows of another size. Both the count of 4 and the size of 380
    // by 60 below show that it changes nothing, so a panel may call Build each time it opens.
    pool.Build(9, {LayoutRow("", Points(1, 1), {0, 0}, 0)});
    ASSERT_EQ(pool.Size(), 4u) << "built once";
    EXPECT_EQ(pool.At(0)->contentSize(), eng::Size(380, 60));
    pool.Into(list);
    const std::vector<std::string> items{"a", "b", "c", "d", "e", "f"};
    auto fill = [&](eng::ui::Widget* row, size_t i) { FindNamed<eng::Label>(row, "text")->setText(items[i]); };
    // The number filled is the smaller of the entries and the rows built, here min(6, 4) = 4. The
    // fill function is never called for "e" and "f", and the return value tells the caller how
    // many fitted.
    EXPECT_EQ(pool.Refill(items.size(), fill), 4u) << "no more than were built";
    ASSERT_EQ(list->count(), 4u);
    EXPECT_EQ(FindNamed<eng::Label>(list->itemAt(3), "text")->text(), "d");
    EXPECT_EQ(pool.Refill(2, fill), 2u);
    ASSERT_EQ(list->count(), 2u);
    EXPECT_EQ(list->itemAt(1), pool.At(1)) << "the same rows, refilled";
    EXPECT_EQ(pool.At(3)->parent(), nullptr) << "out of the list, kept by the pool";
    // A row beyond the filled count is taken out of the list but not cleared, so it keeps its old
    // text until a later refill reaches it.
    EXPECT_EQ(FindNamed<eng::Label>(pool.At(3), "text")->text(), "d");
    EXPECT_EQ(pool.Refill(0, fill), 0u);
    EXPECT_EQ(list->count(), 0u);
}

TEST_F(Rows, WithoutAListAPoolShowsTheFilledRowsAndHidesTheRest) {
    RowPool pool;
    int made = 0;
    // This form of Build takes a maker called once per index. The maker adds each row to the scene
    // itself, because without a list the pool only shows and hides the rows. After the null for 1,
    // the row made for index 2 becomes At(1).
    pool.Build(3, [&](size_t i) -> eng::ui::Widget* {
        ++made;
        if (i == 1) return nullptr;  // a row that cannot be made is left out
        eng::ui::Layout* row = eng::ui::Layout::create();
        game.scene()->addChild(row);
        return row;
    });
    EXPECT_EQ(made, 3);
    ASSERT_EQ(pool.Size(), 2u);
    size_t fills = 0;
    pool.Refill(1, [&](eng::ui::Widget*, size_t) { ++fills; });
    EXPECT_EQ(fills, 1u);
    EXPECT_TRUE(pool.At(0)->isVisible());
    EXPECT_FALSE(pool.At(1)->isVisible());
    // A null fill function is allowed: the rows are shown or hidden by the count alone.
    pool.Refill(2, nullptr);
    EXPECT_TRUE(pool.At(1)->isVisible());
    EXPECT_EQ(pool.Filled(), 2u);
}

TEST_F(Rows, AListKeepsItsScrollBarShownWhereItsRowSaysAndALayoutMaySliceItsBackground) {
    eng::Node* root = eng::create<eng::Node>();
    root->setContentSize(eng::Size(1000, 500));
    game.scene()->addChild(root);
    BuiltNodes n = BuildNodes(root, {
        ListRow(Points(400, 200), {0.5f, 0.5f}, 1).ScrollBar(5, OfParent(0.01f, 0.002f)).Name("fraction"),
        ListRow(Points(400, 200), {0.5f, 0.5f}, 1).ScrollBar(10, Points(0, 3)).ScrollBarColor(63, 22, 2)
            .Name("points"),
        ListRow(Points(400, 200), {0.5f, 0.5f}, 1).ScrollBar(7).Name("own place"),
        ListRow(Points(400, 200), {0.5f, 0.5f}, 1).Name("plain"),
        LayoutRow("mail_window.png", Points(90, 40), {0, 0}, 1).SlicedBackground().Name("sliced"),
        LayoutRow("mail_window.png", Points(90, 40), {0, 0}, 1).Name("stretched"),
    });
    // This is a copy of the untouched list's look, taken before the table because "own place"
    // expects its corner to equal the engine's.
    const eng::ui::ScrollBarLook plain = n.Get<eng::ui::ListView>("plain")->scrollBar();
    const struct {
        const char* list;
        float width;
        eng::Vec2 corner;
        eng::Color3B colour;
    } cases[] = {
        {"fraction", 5, eng::Vec2(10, 1), eng::Color3B(245, 239, 223)},  // of the list's parent
        {"points", 10, eng::Vec2(0, 3), eng::Color3B(63, 22, 2)},
        {"own place", 7, plain.fromCorner, eng::Color3B(245, 239, 223)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        auto* list = n.Get<eng::ui::ListView>(c.list);
        ASSERT_NE(list, nullptr);
        const eng::ui::ScrollBarLook& bar = list->scrollBar();
        EXPECT_TRUE(bar.enabled);
        EXPECT_FALSE(bar.autoHide);
        EXPECT_FLOAT_EQ(bar.width, c.width);
        EXPECT_FLOAT_EQ(bar.fromCorner.x, c.corner.x);
        EXPECT_FLOAT_EQ(bar.fromCorner.y, c.corner.y);
        EXPECT_EQ(bar.colour, c.colour);
    }
    EXPECT_TRUE(plain.autoHide) << "a list that says nothing keeps the engine's bar";
    EXPECT_TRUE(n.Get<eng::ui::Layout>("sliced")->isBackgroundNineSlice());
    EXPECT_FALSE(n.Get<eng::ui::Layout>("stretched")->isBackgroundNineSlice());
}

TEST_F(Rows, APoolOfRowsThatDifferByEntryMakesEachFromItsOwnRows) {
    RowPool pool;
    std::vector<std::vector<NodeRow>> rows;
    // Each lambda copies the pointer to a string literal, which lives as long as the program, so
    // the binding stays valid after the loop and after rows goes out of scope.
    for (const char* text : {"first", "second"})
        rows.push_back({LayoutRow("", Points(100, 30), {0, 0}, 0), LabelRow(text, 20, {0.5f, 0.5f}, 1).Under(0)
                            .Name("text").Text([text](size_t i) { return text + std::to_string(i); })});
    // The unusable entry is put in the middle on purpose. If it left a gap, "second" would sit at
    // index 2; since entries close up, it is At(1) and its binding later yields "second1".
    rows.insert(rows.begin() + 1, std::vector<NodeRow>{LabelRow("not a row", 20, {0, 0}, 0)});  // no layout: left out
    pool.Build(rows);
    pool.Build(rows);
    ASSERT_EQ(pool.Size(), 2u) << "built once, without the row that is no layout";
    EXPECT_EQ(FindNamed<eng::Label>(pool.At(1), "text")->text(), "second") << "as built";
    // No fill function is passed, yet the texts change: Refill runs the rows' own Text bindings
    // with the pool index. Until then a label shows the text it was declared with.
    pool.Refill(2, nullptr);
    EXPECT_EQ(FindNamed<eng::Label>(pool.At(0), "text")->text(), "first0");
    EXPECT_EQ(FindNamed<eng::Label>(pool.At(1), "text")->text(), "second1") << "its bindings, by its index";
}

}  // namespace
