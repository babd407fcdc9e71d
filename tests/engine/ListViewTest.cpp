#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Button.h"
#include "platform/engine/ListView.h"
#include "platform/engine/SpriteFrame.h"
#include "tests/engine/EnginePrinters.h"
#include "tests/support/BareScene.h"
#include "tests/support/Fixtures.h"

using namespace eng;
using namespace eng::ui;
using eng::test::Headless;

namespace {

using eng::test::fixtureConfig;

struct Lists : ::testing::Test {
    Headless h{fixtureConfig(AssetPolicy::Strict)};
    Scene* scene = test::startBareScene(h);

    // A list 300 x 200 with its bottom-left corner at (100, 100).
    ListView* list(ScrollView::Direction d = ScrollView::Direction::VERTICAL) {
        ListView* l = ListView::create();
        l->setDirection(d);
        l->setContentSize(Size(300, 200));
        l->setAnchorPoint(Vec2(0, 0));
        l->setPosition(Vec2(100, 100));
        scene->addChild(l);
        return l;
    }
    static Layout* row(const Size& s, const Vec2& anchor = Vec2(0.5f, 0.5f)) {
        Layout* r = Layout::create();
        r->setContentSize(s);
        r->setAnchorPoint(anchor);
        return r;
    }
};

TEST_F(Lists, RowsStackFromTheTopByMarginAndGravity) {
    // Rows 100 x 40 and 60 x 30 (scaled 2 x 0.5 down to 120 x 15 across and
    // up), margin 10, in a 300-wide list whose inner container is at least
    // 200 high. Positions are of the rows' anchor points.
    struct Case {
        const char* what;
        Gravity gravity;
        Vec2 anchor;
        Vec2 first, second;
    } cases[] = {
        {"left, centred anchors", Gravity::LEFT, {0.5f, 0.5f}, {50, 180}, {60, 142.5f}},
        {"right", Gravity::RIGHT, {0.5f, 0.5f}, {250, 180}, {240, 142.5f}},
        {"centred across", Gravity::CENTER_HORIZONTAL, {0.5f, 0.5f}, {150, 180}, {150, 142.5f}},
        {"centred across, anchors at the bottom left", Gravity::CENTER_HORIZONTAL, {0, 0}, {100, 160}, {90, 135}},
        {"a vertical gravity in a vertical list lies at the left", Gravity::CENTER_VERTICAL, {0, 1}, {0, 200},
         {0, 150}},
        {"top, likewise", Gravity::TOP, {1, 0}, {100, 160}, {120, 135}},
    };
    for (const Case& c : cases) {
        ListView* l = list();
        Layout* a = row(Size(100, 40), c.anchor);
        Layout* b = row(Size(60, 30), c.anchor);
        b->setScaleX(2);
        b->setScaleY(0.5f);
        l->pushBack(a);
        l->pushBack(b);
        l->setMargin(10);
        l->setGravity(c.gravity);
        l->layoutNow();
        EXPECT_EQ(a->position(), c.first) << c.what;
        EXPECT_EQ(b->position(), c.second) << c.what;
        EXPECT_EQ(l->innerSize(), Size(300, 200)) << c.what << ": 65 of rows is less than the view";
        l->removeFromParent();
    }
}

TEST_F(Lists, HorizontalRowsRunFromTheLeft) {
    struct Case {
        Gravity gravity;
        float y;  // of a 40 x 50 item with a centred anchor, in a 200-high list
    } cases[] = {{Gravity::TOP, 175}, {Gravity::BOTTOM, 25}, {Gravity::CENTER_VERTICAL, 100}, {Gravity::LEFT, 175}};
    for (const Case& c : cases) {
        ListView* l = list(ScrollView::Direction::HORIZONTAL);
        l->setMargin(5);
        l->setGravity(c.gravity);
        std::vector<Layout*> items;
        for (int i = 0; i < 8; ++i) {
            items.push_back(row(Size(40, 50)));
            l->pushBack(items.back());
        }
        // 8 x 40 + 7 x 5 = 355 across: longer than the 300 view.
        EXPECT_EQ(l->innerSize(), Size(355, 200));
        EXPECT_EQ(items[0]->position(), Vec2(20, c.y));
        EXPECT_EQ(items[7]->position(), Vec2(335, c.y));
        EXPECT_EQ(l->innerPosition(), Vec2(0, 0)) << "at the left";
        l->removeFromParent();
    }
}

TEST_F(Lists, ALongListGrowsItsInnerContainerAndShowsItsTop) {
    ListView* l = list();
    l->setMargin(5);
    std::vector<Layout*> rows;
    for (int i = 0; i < 10; ++i) {
        rows.push_back(row(Size(300, 30), Vec2(0, 0)));
        l->pushBack(rows.back());
    }
    // 10 x 30 + 9 x 5 = 345 high; the view shows its top 200.
    EXPECT_EQ(l->innerSize(), Size(300, 345));
    EXPECT_EQ(l->innerPosition(), Vec2(0, -145));
    EXPECT_EQ(rows[0]->position(), Vec2(0, 315));
    EXPECT_EQ(rows[9]->position(), Vec2(0, 0));
    EXPECT_EQ(Headless::worldPos(rows[0]), Vec2(100, 270)) << "the first row's bottom edge, 30 below the view's top";
    // A row inserted at the front pushes the others down.
    Layout* head = row(Size(300, 20), Vec2(0, 0));
    l->insert(head, 0);
    EXPECT_EQ(l->indexOf(head), 0);
    EXPECT_EQ(l->indexOf(rows[0]), 1);
    EXPECT_EQ(l->innerSize(), Size(300, 370));
    EXPECT_EQ(rows[0]->position(), Vec2(0, 315));
    EXPECT_EQ(head->position(), Vec2(0, 350));
    EXPECT_EQ(l->itemAt(11), nullptr);
    EXPECT_EQ(l->indexOf(row(Size(1, 1))), -1);
}

TEST_F(Lists, LayoutWaitsForTheVisitOrAQuery) {
    ListView* l = list();
    Layout* a = row(Size(300, 30), Vec2(0, 0));
    l->pushBack(a);
    uint64_t before = l->layoutCount();
    EXPECT_TRUE(l->needsLayout());
    EXPECT_EQ(a->position(), Vec2(0, 0)) << "not placed yet";
    for (int i = 0; i < 20; ++i) l->pushBack(row(Size(300, 30), Vec2(0, 0)));
    h.step(1);
    EXPECT_EQ(l->layoutCount(), before + 1) << "twenty-one pushes, one layout";
    EXPECT_FALSE(l->needsLayout());
    EXPECT_EQ(a->position(), Vec2(0, 600));
    h.step(5);
    EXPECT_EQ(l->layoutCount(), before + 1) << "no change, no layout";
    // A query lays a changed list out at once, before any frame.
    l->removeLast();
    EXPECT_EQ(l->innerSize(), Size(300, 600));
    EXPECT_EQ(a->position(), Vec2(0, 570));
    // A hidden list is laid out only when asked.
    l->setVisible(false);
    l->removeLast();
    h.step(2);
    EXPECT_TRUE(l->needsLayout());
    EXPECT_EQ(l->innerPosition(), Vec2(0, 200 - 570));
}

TEST_F(Lists, AJumpLaysAChangedListOutFirst) {
    ListView* l = list();
    std::vector<Layout*> rows;
    for (int i = 0; i < 20; ++i) {
        rows.push_back(row(Size(300, 30), Vec2(0, 0)));
        l->pushBack(rows.back());
    }
    h.step(1);
    ASSERT_EQ(l->innerSize(), Size(300, 600));
    l->jumpToBottom();
    // Sixteen rows fewer, not laid out yet: the top is that of the four left.
    for (int i = 0; i < 16; ++i) l->removeLast();
    ASSERT_TRUE(l->needsLayout());
    l->jumpToTop();
    EXPECT_EQ(l->innerPosition(), Vec2(0, 200 - 200)) << "four rows fill the view exactly";
    EXPECT_EQ(Headless::worldPos(rows[0]), Vec2(100, 270)) << "the first row under the view's top";
    for (int i = 0; i < 16; ++i) l->pushBack(row(Size(300, 30), Vec2(0, 0)));
    l->jumpToTop();
    EXPECT_EQ(l->innerPosition(), Vec2(0, 200 - 600));
    EXPECT_EQ(Headless::worldPos(rows[0]), Vec2(100, 270));
}

TEST_F(Lists, ATapOnARowHitsWhereTheRowWillBeDrawn) {
    ListView* l = list();
    SpriteFrameCache::get().addFrame("row.png", Size(300, 40));
    std::vector<std::string> taps;
    for (int i = 0; i < 3; ++i) {
        Button* b = Button::create("row.png", "", "", TextureType::FRAME);
        b->onTouch([&taps, i](Ref*, TouchEventType t) {
            if (t == TouchEventType::ENDED) taps.push_back("row " + std::to_string(i));
        });
        l->pushBack(b);
    }
    // No frame since the pushes: the tap itself lays the list out.
    h.touchDown(0, Vec2(250, 290));  // the first row spans 260..300 in the world
    h.touchUp(0, Vec2(250, 290));
    h.touchDown(0, Vec2(250, 205));  // the third 180..220
    h.touchUp(0, Vec2(250, 205));
    EXPECT_EQ(taps, (std::vector<std::string>{"row 0", "row 2"}));
}

TEST_F(Lists, RetainedRowsOutliveRemoveAllAndOthersAreFreed) {
    ListView* l = list();
    int freed = 0;
    struct CountedRow : Layout {
        int* freed = nullptr;
        ~CountedRow() override {
            if (freed) ++*freed;
        }
    };
    std::vector<CountedRow*> rows;
    for (int i = 0; i < 4; ++i) {
        auto* r = create<CountedRow>();
        r->freed = &freed;
        r->setContentSize(Size(300, 30));
        rows.push_back(r);
        l->pushBack(r);
    }
    // The game keeps rows 0 and 2 as templates.
    rows[0]->retain();
    rows[2]->retain();
    h.step(1);  // the pool lets go of the created rows
    l->removeAll();
    EXPECT_EQ(freed, 2) << "the two unretained rows went at once";
    EXPECT_EQ(l->count(), 0u);
    EXPECT_EQ(l->inner()->childCount(), 0u);
    EXPECT_EQ(rows[0]->parent(), nullptr);
    // The templates go back in, in a new order.
    l->pushBack(rows[2]);
    l->pushBack(rows[0]);
    EXPECT_EQ(l->itemAt(0), rows[2]);
    h.step(1);
    EXPECT_EQ(rows[2]->position(), Vec2(150, 185));
    EXPECT_EQ(freed, 2);
    rows[0]->release();
    rows[2]->release();
    EXPECT_EQ(freed, 2) << "still held by the list";
    l->removeAll();
    EXPECT_EQ(freed, 4);
}

TEST_F(Lists, AnItemTakenOutByAnyRoadLeavesTheList) {
    ListView* l = list();
    Layout* a = row(Size(300, 30));
    Layout* b = row(Size(300, 30));
    Layout* c = row(Size(300, 30));
    l->pushBack(a);
    l->addChild(b);  // a widget added as a child is an item too
    l->pushBack(c);
    EXPECT_EQ(l->count(), 3u);
    b->removeFromParent();  // straight from the inner container
    EXPECT_EQ(l->items(), (std::vector<Widget*>{a, c}));
    l->removeChild(a);
    EXPECT_EQ(l->items(), (std::vector<Widget*>{c}));
    h.step(1);
    EXPECT_EQ(c->position(), Vec2(150, 185));
    l->removeAt(5);  // past the end: nothing
    l->pushBack(c);  // already in: refused
    EXPECT_EQ(l->count(), 1u);
    h.step(1);
}

TEST_F(Lists, AnInnerSizeFromCodeKeepsRowsHangingFromItsTop) {
    // A list showing only its first rows sizes its inner container itself.
    ListView* l = list();
    l->setMargin(10);
    std::vector<Layout*> rows;
    for (int i = 0; i < 6; ++i) {
        rows.push_back(row(Size(300, 50), Vec2(0, 0)));
        l->pushBack(rows.back());
    }
    rows[4]->setVisible(false);
    rows[5]->setVisible(false);
    // 4 rows: 4 x 50 + 3 x 10 = 230.
    l->setInnerSize(Size(300, 230));
    EXPECT_EQ(l->innerSize(), Size(300, 230));
    EXPECT_EQ(l->innerPosition(), Vec2(0, -30));
    EXPECT_EQ(rows[0]->position(), Vec2(0, 180));
    EXPECT_EQ(rows[3]->position(), Vec2(0, 0));
    h.step(3);
    EXPECT_EQ(l->innerSize(), Size(300, 230)) << "kept until the items change";
    l->pushBack(row(Size(300, 50)));
    EXPECT_EQ(l->innerSize(), Size(300, 7 * 50 + 6 * 10));
}

TEST_F(Lists, TheInnerPositionSavedAroundAnAppendComesBack) {
    // The chat window keeps the lines in view where they were.
    ListView* l = list();
    for (int i = 0; i < 10; ++i) l->pushBack(row(Size(300, 30), Vec2(0, 0)));
    l->jumpToBottom();
    EXPECT_EQ(l->innerPosition(), Vec2(0, 0));
    Vec2 keep = l->innerPosition() - Vec2(0, 30);
    l->pushBack(row(Size(300, 30), Vec2(0, 0)));
    l->setInnerPosition(keep);
    h.step(1);
    EXPECT_EQ(l->innerPosition(), Vec2(0, -30)) << "the visit's layout does not undo it";
    EXPECT_EQ(l->innerSize(), Size(300, 330));
}

TEST_F(Lists, TheDumpShowsTheInnerContainerAndTheItemCount) {
    ListView* l = list();
    l->setName("rows");
    for (int i = 0; i < 3; ++i) l->pushBack(row(Size(300, 100), Vec2(0, 0)));
    DumpOptions o;
    o.depth = 1;
    EXPECT_EQ(h.dump(l, o),
              "ListView \"rows\" pos=100,100 anchor=0,0 size=300x200 inner=0,-100 300x300 items=3 touch=1by1/swallow\n"
              "  ScrollInner pos=0,-100 size=300x300\n");
}

}  // namespace
