/*
 * Checks a ScrollView that shows part of a larger inner container. Children added to the view go
 * into that container, and jumps, timed scrolls and drags work by moving it. For a view 400 high
 * over 1400 of content its y runs from -1000 at the top to 0 at the bottom; across, x runs from 0
 * at the left to minus the overhang at the right. A touch on a button inside belongs to the button
 * until a long enough drag hands it to the view, which the tests follow through the recorded event
 * names.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/Button.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/SpriteFrame.h"
#include "tests/engine/EnginePrinters.h"
#include "tests/support/BareScene.h"
#include "tests/support/Fixtures.h"

using namespace eng;
using namespace eng::ui;
using eng::test::Headless;
using ScrollDir = eng::ui::ScrollView::Direction;

namespace {

using eng::test::fixtureConfig;

struct Scrolls : ::testing::Test {
    Headless h{fixtureConfig(AssetPolicy::Strict)};
    Scene* scene = test::startBareScene(h);
    std::vector<std::string> events;

    // A view 600 x 400 with its bottom-left corner at (100, 100) over an
    // inner area of 600 x 1400 (1000 to scroll), or 2600 x 400 across.
    ScrollView* view(ScrollDir d = ScrollDir::VERTICAL) {
        ScrollView* v = ScrollView::create();
        v->setDirection(d);
        v->setAnchorPoint(Vec2(0, 0));
        v->setPosition(Vec2(100, 100));
        v->setContentSize(Size(600, 400));
        // BOTH gets the tall inner size too, so a test that scrolls across in that mode must set
        // its own.
        v->setInnerSize(d == ScrollDir::HORIZONTAL ? Size(2600, 400) : Size(600, 1400));
        scene->addChild(v);
        return v;
    }
    Button* button(ScrollView* v, const Vec2& at) {
        SpriteFrameCache::get().addFrame("cell.png", Size(100, 60));
        Button* b = Button::create("cell.png", "", "", TextureType::FRAME);
        b->setPosition(at);
        b->onTouch([this](Ref*, TouchEventType t) {
            // Indexed by the enum's value, so the names must keep the order of TouchEventType.
            static const char* names[] = {"BEGAN", "MOVED", "ENDED", "CANCELED"};
            events.push_back(names[int(t)]);
        });
        v->addChild(b);
        return b;
    }
    std::string seen() const {
        std::string s;
        for (auto& e : events) s += (s.empty() ? "" : " ") + e;
        return s;
    }
};

TEST_F(Scrolls, ChildrenGoIntoTheInnerContainerWhichStartsAtTheTop) {
    ScrollView* v = view();
    Button* b = button(v, Vec2(300, 1370));
    EXPECT_EQ(b->parent(), v->inner());
    EXPECT_EQ(v->children().size(), 1u) << "only the inner container";
    EXPECT_EQ(v->innerPosition(), Vec2(0, -1000));
    // 100 - 1000 + 1370 = 470; the button, 60 high, then reaches up to 500, the view's top edge.
    EXPECT_EQ(Headless::worldPos(b), Vec2(400, 470)) << "the top row shows at the view's top";
    EXPECT_FLOAT_EQ(v->scrolledPercent(ScrollDir::VERTICAL), 0);
    // An inner size below the view is the view.
    v->setInnerSize(Size(100, 100));
    EXPECT_EQ(v->innerSize(), Size(600, 400));
    // With nothing left to scroll, the top and the bottom are the same place.
    EXPECT_EQ(v->innerPosition(), Vec2(0, 0));
    v->removeAllChildren();
    EXPECT_EQ(v->inner()->childCount(), 0u);
    EXPECT_EQ(v->children().size(), 1u) << "the inner container stays";
}

TEST_F(Scrolls, PercentZeroIsTheTopOrTheLeft) {
    struct Case {
        ScrollDir dir;
        float percent;
        Vec2 inner;
    } cases[] = {
        {ScrollDir::VERTICAL, 0, {0, -1000}},     {ScrollDir::VERTICAL, 100, {0, 0}},
        {ScrollDir::VERTICAL, 25, {0, -750}},     {ScrollDir::VERTICAL, -20, {0, -1000}},
        {ScrollDir::VERTICAL, 150, {0, 0}},       {ScrollDir::VERTICAL, NAN, {0, -1000}},
        {ScrollDir::HORIZONTAL, 0, {0, 0}},       {ScrollDir::HORIZONTAL, 100, {-2000, 0}},
        {ScrollDir::HORIZONTAL, 40, {-800, 0}},   {ScrollDir::HORIZONTAL, 1e9f, {-2000, 0}},
    };
    // Vertical y is -1000 + 10 * percent, so 25 gives -750; horizontal x is -20 * percent, so 40
    // gives -800. Percentages outside 0 to 100 stop at the nearer end, and NaN counts as 0.
    for (const Case& c : cases) {
        ScrollView* v = view(c.dir);
        v->jumpToPercent(c.dir, c.percent);
        EXPECT_EQ(v->innerPosition(), c.inner) << int(c.dir) << " " << c.percent;
        float want = std::isnan(c.percent) ? 0 : std::min(100.0f, std::max(0.0f, c.percent));
        EXPECT_NEAR(v->scrolledPercent(c.dir), want, 1e-3) << int(c.dir) << " " << c.percent;
        v->removeFromParent();
    }
    ScrollView* v = view(ScrollDir::BOTH);
    v->setInnerSize(Size(1000, 1400));
    v->jumpToBottom();
    v->jumpToRight();
    EXPECT_EQ(v->innerPosition(), Vec2(-400, 0));
    v->jumpToTop();
    EXPECT_EQ(v->innerPosition(), Vec2(-400, -1000)) << "a jump keeps the other axis";
    v->jumpToLeft();
    EXPECT_EQ(v->innerPosition(), Vec2(0, -1000));
    v->jumpToPercent(ScrollDir::BOTH, 50);
    // Half of each overhang: 400 across and 1000 down.
    EXPECT_EQ(v->innerPosition(), Vec2(-200, -500));
}

TEST_F(Scrolls, AScrollOverTimeEndsOnTimeAtItsTarget) {
    ScrollView* v = view();
    v->scrollToPercent(ScrollDir::VERTICAL, 100, 0.5f, false);
    EXPECT_TRUE(v->isGliding());
    // One step applies the start, and 15 more are half of the 30 frames.
    h.step(1 + 15);
    EXPECT_NEAR(v->innerPosition().y, -500, 1) << "linear: half way at half time";
    h.step(15);
    EXPECT_EQ(v->innerPosition(), Vec2(0, 0));
    EXPECT_FALSE(v->isGliding());
    // Eased out: well past half way at half time.
    v->scrollToPercent(ScrollDir::VERTICAL, 0, 0.5f);
    h.step(1 + 15);
    EXPECT_LT(v->innerPosition().y, -900);
    // A touch stops a glide where it is.
    h.touchDown(0, Vec2(300, 300));
    // 20 frames exceed the 15 the glide had left, so an unstopped glide would have reached -1000.
    h.step(20);
    EXPECT_FALSE(v->isGliding());
    EXPECT_GT(v->innerPosition().y, -1000);
    h.touchUp(0, Vec2(300, 300));
    // No time is a jump.
    v->scrollToPercent(ScrollDir::VERTICAL, 50, 0);
    // Read without a step: the jump happens inside the call.
    EXPECT_EQ(v->innerPosition(), Vec2(0, -500));
}

TEST_F(Scrolls, EveryMoveOfTheInnerContainerIsReportedWithItsPosition) {
    ScrollView* v = view();
    std::vector<float> heights;
    v->onInnerMoved([&](const Vec2& at) { heights.push_back(at.y); });
    v->jumpToPercent(ScrollDir::VERTICAL, 50);
    EXPECT_EQ(heights, (std::vector<float>{-500})) << "a jump";
    h.drag(Vec2(300, 150), Vec2(300, 250), 1);
    ASSERT_FALSE(heights.empty());
    // -500 plus the finger's 100 upwards.
    EXPECT_EQ(heights.back(), -400) << "a drag";
    heights.clear();
    v->scrollToPercent(ScrollDir::VERTICAL, 100, 0.5f, false);
    h.step(1 + 30);
    EXPECT_GT(heights.size(), 10u) << "each step of a glide";
    EXPECT_EQ(heights.back(), 0);
    heights.clear();
    v->setInnerSize(Size(600, 2400));
    ASSERT_FALSE(heights.empty());
    // 2400 - 400 leaves 2000 to scroll. Only the last report is compared, so a resize may report
    // more than once.
    EXPECT_EQ(heights.back(), -2000) << "a resize goes back to the top";
}

TEST_F(Scrolls, ADragMovesTheInnerContainerWithinBounds) {
    ScrollView* v = view();
    // Up by 300: the content follows the finger.
    h.drag(Vec2(300, 150), Vec2(300, 450), 6);
    EXPECT_EQ(v->innerPosition(), Vec2(0, -700));
    // Sideways does nothing in a vertical view.
    h.drag(Vec2(300, 300), Vec2(600, 300), 3);
    EXPECT_EQ(v->innerPosition(), Vec2(0, -700));
    // Far past the end stops at the end.
    h.drag(Vec2(300, 110), Vec2(300, 490), 2);
    h.drag(Vec2(300, 110), Vec2(300, 490), 2);
    // The two drags of 380 would go from -700 to 60; the end holds at 0.
    EXPECT_EQ(v->innerPosition(), Vec2(0, 0));
    h.drag(Vec2(300, 490), Vec2(300, 110), 1);
    h.drag(Vec2(300, 490), Vec2(300, 110), 1);
    h.drag(Vec2(300, 490), Vec2(300, 110), 1);
    // Three drags of 380 downwards add up to 1140, more than the 1000 there is.
    EXPECT_EQ(v->innerPosition(), Vec2(0, -1000));
    // A drag that starts outside the view does not scroll it.
    h.drag(Vec2(300, 50), Vec2(300, 350), 3);
    EXPECT_EQ(v->innerPosition(), Vec2(0, -1000));
    // Code may put it anywhere; a drag brings it back within bounds.
    v->setInnerPosition(Vec2(0, 50));
    EXPECT_EQ(v->innerPosition(), Vec2(0, 50));
    h.drag(Vec2(300, 300), Vec2(300, 290), 1);
    // setInnerPosition does not clamp, so 50 stands until the drag: 50 - 10 = 40 is still past the
    // end and becomes 0.
    EXPECT_EQ(v->innerPosition(), Vec2(0, 0));
}

TEST_F(Scrolls, ADragBeyondTenPointsHandsAButtonsTouchToTheView) {
    ScrollView* v = view();
    // The button's centre shows at (400, 300).
    Button* b = button(v, Vec2(300, 1200));
    ASSERT_EQ(Headless::worldPos(b), Vec2(400, 300));
    // Within 10 points the button keeps the touch and the view stays.
    h.touchDown(0, Vec2(400, 300));
    h.touchMove(0, Vec2(400, 306));
    h.touchMove(0, Vec2(400, 310));
    h.touchUp(0, Vec2(400, 310));
    EXPECT_EQ(seen(), "BEGAN MOVED MOVED ENDED");
    // Exactly 10 points from where the touch began still leaves the touch with the button.
    EXPECT_EQ(v->innerPosition(), Vec2(0, -1000));
    // Past 10 points the button is cancelled and the drag scrolls the view.
    events.clear();
    h.touchDown(0, Vec2(400, 300));
    h.touchMove(0, Vec2(400, 306));
    EXPECT_TRUE(b->isHighlighted());
    h.touchMove(0, Vec2(400, 320));
    EXPECT_EQ(seen(), "BEGAN MOVED CANCELED");
    EXPECT_FALSE(b->isHighlighted());
    // Only this move's 14 points scroll the view, not the 20 since the touch began: -1000 + 14 =
    // -986.
    EXPECT_EQ(v->innerPosition(), Vec2(0, -986)) << "the move that crossed the line scrolls";
    h.touchMove(0, Vec2(400, 420));
    EXPECT_EQ(v->innerPosition(), Vec2(0, -886));
    // Back onto the button and released there: still no ENDED.
    h.touchMove(0, Vec2(400, 300 + 114));
    // The button had scrolled up by 114, so its centre was at 414; the move back by 6 took the
    // container from -886 to -892.
    h.touchUp(0, Vec2(400, 300 + 114));
    EXPECT_EQ(seen(), "BEGAN MOVED CANCELED");
    EXPECT_EQ(v->innerPosition(), Vec2(0, -892));
    // The next touch is the button's again.
    events.clear();
    h.tap(b);
    EXPECT_EQ(seen(), "BEGAN ENDED");
}

TEST_F(Scrolls, ChildrenAreHitOnlyInsideTheView) {
    ScrollView* v = view();
    // Just below the view's bottom edge (y 100) in the world.
    Button* below = button(v, Vec2(300, 1000 - 20));
    Button* inside = button(v, Vec2(150, 1300));
    EXPECT_EQ(Headless::worldPos(below), Vec2(400, 80));
    // The button spans y 50 to 110, so 85 lies on it but below the view, while 105 lies on both.
    h.tap(Vec2(400, 85));
    EXPECT_EQ(seen(), "") << "the part outside the view takes no touch";
    EXPECT_EQ(h.topTouchTarget(Vec2(400, 105)).node, below) << "the part inside does";
    EXPECT_EQ(h.topTouchTarget(Vec2(250, 400)).node, inside);
    EXPECT_EQ(h.topTouchTarget(Vec2(650, 400)).node, v) << "the view itself under no child";
    // Disabled views keep their children's touches.
    v->setEnabled(false);
    events.clear();
    h.drag(Vec2(250, 380), Vec2(250, 424), 4);  // 44 points, on the button throughout
    // 44 points is well past the limit at which an enabled view would have cancelled the button.
    EXPECT_EQ(seen(), "BEGAN MOVED MOVED MOVED MOVED ENDED") << "a disabled view takes nothing over";
    EXPECT_EQ(v->innerPosition(), Vec2(0, -1000));
}

TEST_F(Scrolls, TheDumpShowsTheInnerContainer) {
    ScrollView* v = view(ScrollDir::HORIZONTAL);
    button(v, Vec2(50, 200));
    v->jumpToPercent(ScrollDir::HORIZONTAL, 50);
    v->setScrollBarWidth(7);
    EXPECT_FLOAT_EQ(v->scrollBar().width, 7);
    // The inner entry gives the container's position and size, and items counts its children
    // rather than the view's own. Half of the 2000 overhang puts it at -1000. The scroll bar width
    // has no entry.
    EXPECT_EQ(h.dump(v),
              "ScrollView pos=100,100 anchor=0,0 size=600x400 inner=-1000,0 2600x400 items=1 touch=1by1/swallow\n"
              "  ScrollInner pos=-1000,0 size=2600x400\n"
              "    Button pos=50,200 img=\"cell.png//\" touch=1by1/swallow\n");
}

}  // namespace
