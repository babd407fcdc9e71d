/*
 * Checks that VisibleRect derives its nine points from one rectangle, which it takes from the
 * engine at the first read that finds a non-empty area and then keeps. Each test starts a headless
 * engine, gives it a view and a design resolution, and compares the points through one helper. The
 * order of reads and resolution changes is what is being tested.
 */
#include <gtest/gtest.h>

#include "Classes/App/VisibleRect.h"
#include "framework/Base/Singleton.h"
#include "platform/engine/Engine.h"
#include "tests/support/Headless.h"

namespace {

using eng::Vec2;

// The y axis points up, so the top edge is origin plus height: for (0, 40, 1280, 720) the top
// middle is (640, 760).
void expectPoints(const eng::Rect& want) {
    const float x = want.origin.x, y = want.origin.y, w = want.size.width, hgt = want.size.height;
    EXPECT_EQ(VisibleRect::GetVisibleRect(), want);
    EXPECT_EQ(VisibleRect::Left(), Vec2(x, y + hgt / 2));
    EXPECT_EQ(VisibleRect::right(), Vec2(x + w, y + hgt / 2));
    EXPECT_EQ(VisibleRect::Top(), Vec2(x + w / 2, y + hgt));
    EXPECT_EQ(VisibleRect::Bottom(), Vec2(x + w / 2, y));
    EXPECT_EQ(VisibleRect::Center(), Vec2(x + w / 2, y + hgt / 2));
    EXPECT_EQ(VisibleRect::LeftTop(), Vec2(x, y + hgt));
    EXPECT_EQ(VisibleRect::RightTop(), Vec2(x + w, y + hgt));
    EXPECT_EQ(VisibleRect::LeftBottom(), Vec2(x, y));
    EXPECT_EQ(VisibleRect::RightBottom(), Vec2(x + w, y));
}

TEST(VisibleRectTest, PointsOfTheFirstAreaSeenStayUntilReset) {
    eng::test::Headless h;  // 1920 x 1080 frame
    eng::Engine& e = h.engine();
    e.setGlView(eng::GlView::create("test"));
    e.glView()->setDesignResolution(1280, 720, eng::ResolutionPolicy::ShowAll);
    // This first read fixes the area that the later checks see.
    EXPECT_EQ(VisibleRect::Center(), Vec2(640, 360));
    expectPoints(eng::Rect(0, 0, 1280, 720));

    // A later change of the engine's area is not seen...
    e.glView()->setDesignResolution(1280, 800, eng::ResolutionPolicy::NoBorder);
    // NoBorder scales by the larger of 1920/1280 and 1080/800, which is 1.5. That leaves 720 of
    // the 800 units visible, with 40 cut off at each end.
    ASSERT_EQ(e.visibleOrigin(), Vec2(0, 40));
    expectPoints(eng::Rect(0, 0, 1280, 720));

    // ...until the process state is reset.
    SingletonRegistry::destroyAll();
    expectPoints(eng::Rect(0, 40, 1280, 720));
}

TEST(VisibleRectTest, EmptyAreaIsReadAgainLater) {
    eng::test::Headless h;
    // No view yet: the engine reports 0 x 0, and nothing is kept.
    EXPECT_EQ(VisibleRect::GetVisibleRect(), eng::Rect());
    h.engine().setGlView(eng::GlView::create("test"));
    h.engine().glView()->setDesignResolution(1280, 720, eng::ResolutionPolicy::ShowAll);
    expectPoints(eng::Rect(0, 0, 1280, 720));
}

}  // namespace
