/*
 * Checks the shape classes by their exact boundaries, then drives a Joystick with simulated
 * fingers on a bare headless scene. The shape tests build plain values and need no engine. The
 * joystick tests share a fixture that starts the engine, and each builds its stick through one
 * helper that sets the position, touch area and radius. Touch events then go in through the
 * headless driver, and the results are read back from the handle sprite, the velocity, the
 * direction and the list of tracked fingers. Loops that build several sticks clear the scene
 * first, so that one stick at a time answers the touches.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "framework/Joystick/Circle.h"
#include "framework/Joystick/Joystick.h"
#include "framework/Joystick/Polygon.h"
#include "framework/Joystick/Rect.h"
#include "framework/Joystick/Segment.h"
#include "platform/engine/Button.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteFrame.h"
#include "tests/support/BareScene.h"
#include "tests/support/Fixtures.h"
#include "tests/support/LogLines.h"

using eng::Vec2;
using eng::test::fixtureConfig;
using eng::test::Headless;
using pondglass::Joystick;
using eng::test::logged;
using eng::test::Match;

namespace {

// Comparisons such as < and >= are false when one side is NaN, so a containment test that asks "is
// it within" has to answer no for it.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

std::string str(const Vec2& v) { return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")"; }

// Compares each axis on its own with an absolute tolerance. A failure on either axis prints the
// whole vector, so a wrong sign or swapped axes can be recognised from one line.
void expectNear(const Vec2& got, const Vec2& want, const std::string& what, float tol = 1e-4f) {
    EXPECT_NEAR(got.x, want.x, tol) << what << " got " << str(got);
    EXPECT_NEAR(got.y, want.y, tol) << what << " got " << str(got);
}

// Angles run counter-clockwise from the positive x axis: polar(90, 50) is (0, 50) apart from float
// rounding. That rounding is why results built with it are compared through expectNear and not
// with ==.
Vec2 polar(float degrees, float distance) {
    float rad = degrees * 0.017453292f;
    return Vec2(distance * std::cos(rad), distance * std::sin(rad));
}

// ---------------------------------------------------------------- shapes

TEST(GeometryRect, ContainsPointsOnItsEdgesAndNothingOutsideOrNaN) {
    // Both the low and the high edges belong to the rectangle, so the corner (100, 50) is in while
    // 100.01 on x is out. The outside cases break one axis at a time, so a check that forgot an
    // edge would fail on its own row.
    pondglass::Rect r(0, 0, 100, 50);
    struct Case {
        Vec2 p;
        bool in;
    } cases[] = {
        {{0, 0}, true},         {{100, 50}, true},      {{50, 25}, true},    {{100, 0}, true},
        {{0, 50}, true},        {{100.01f, 10}, false}, {{-0.01f, 10}, false}, {{50, 50.01f}, false},
        {{50, -0.01f}, false},  {{kNaN, 10}, false},    {{10, kNaN}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(r.containPoint(c.p), c.in) << str(c.p);

    // A default rectangle has no size but still holds one point, the origin, because its edges are
    // inclusive. A joystick whose touch area was left at the default depends on this rule.
    pondglass::Rect zero;
    EXPECT_TRUE(zero.containPoint(Vec2(0, 0)));
    for (Vec2 p : {Vec2(0.001f, 0), Vec2(0, -0.001f), Vec2(1, 1)}) EXPECT_FALSE(zero.containPoint(p)) << str(p);
}

TEST(GeometryRect, ExtentsConstructorsAssignmentAndEquality) {
    // Built from origin and size, not from two corners: the maximum is 10 + 30 = 40 on x and 20 +
    // 40 = 60 on y, and the middles are 10 + 15 = 25 and 20 + 20 = 40.
    pondglass::Rect r(Vec2(10, 20), 30, 40);
    EXPECT_EQ(r.getMinX(), 10);
    EXPECT_EQ(r.getMidX(), 25);
    EXPECT_EQ(r.getMaxX(), 40);
    EXPECT_EQ(r.getMinY(), 20);
    EXPECT_EQ(r.getMidY(), 40);
    EXPECT_EQ(r.getMaxY(), 60);
    EXPECT_TRUE(r.equals(pondglass::Rect(10, 20, 30, 40)));
    // Each of these differs from r in exactly one field, so equals has to compare all four to
    // pass.
    for (const auto& other : {pondglass::Rect(11, 20, 30, 40), pondglass::Rect(10, 21, 30, 40),
                              pondglass::Rect(10, 20, 31, 40), pondglass::Rect(10, 20, 30, 41)})
        EXPECT_FALSE(r.equals(other));

    pondglass::Rect copy(r);
    EXPECT_TRUE(copy.equals(r));
    pondglass::Rect assigned;
    assigned = r;
    EXPECT_TRUE(assigned.equals(r));
    // Going through a reference makes the next line a self-assignment, which has to leave the
    // values as they were.
    pondglass::Rect& alias = assigned;
    assigned = alias;
    EXPECT_TRUE(assigned.equals(r));
    assigned.setRect(1, 2, 3, 4);
    EXPECT_TRUE(assigned.equals(pondglass::Rect(1, 2, 3, 4)));
    EXPECT_TRUE(pondglass::Rect().equals(pondglass::Rect(0, 0, 0, 0)));
}

TEST(GeometryCircle, ContainsItsBoundaryAndNothingBeyondOrNaN) {
    // The boundary counts as inside. (6, 8) gives 36 + 64 = 100, exactly 10 squared, while (6,
    // 8.01) gives about 100.16 and is out.
    pondglass::Circle c(0, 0, 10);
    struct Case {
        Vec2 p;
        bool in;
    } cases[] = {
        {{6, 8}, true},   {{6, 8.01f}, false}, {{0, 0}, true},      {{-10, 0}, true},
        {{0, -10.01f}, false}, {{kNaN, 0}, false}, {{0, kNaN}, false},
    };
    for (const auto& k : cases) EXPECT_EQ(c.containPoint(k.p), k.in) << str(k.p);

    // As with the rectangle, a default circle shrinks to the single point at the origin.
    pondglass::Circle zero;
    EXPECT_TRUE(zero.containPoint(Vec2(0, 0)));
    EXPECT_FALSE(zero.containPoint(Vec2(0.001f, 0)));
}

TEST(GeometryCircle, TranslationMovesTheCentreAndKeepsTheRadius) {
    pondglass::Circle c(Vec2(2, 3), 4);
    // The arguments are a direction and a distance, and the centre moves by their product: 2 + 1 *
    // 5 = 7 on x and 3 + 0 * 5 = 3 on y. The result is a new circle.
    pondglass::Circle moved = c.getTranslatedCircle(Vec2(1, 0), 5);
    EXPECT_EQ(moved.getX(), 7);
    EXPECT_EQ(moved.getY(), 3);
    EXPECT_EQ(moved.getRadius(), 4);
    EXPECT_EQ(c.getX(), 2) << "the original is left alone";

    // Here the centre goes to 2 + 0.6 * 10 = 8 and 3 - 0.8 * 10 = -5. The tolerance is needed
    // because 0.6 and 0.8 have no exact float form.
    pondglass::Circle diagonal = c.getTranslatedCircle(Vec2(0.6f, -0.8f), 10);
    EXPECT_NEAR(diagonal.getX(), 8, 1e-5);
    EXPECT_NEAR(diagonal.getY(), -5, 1e-5);

    pondglass::Circle assigned;
    assigned = moved;
    // Only the radius changes, and the source of the assignment is checked afterwards to show that
    // the two circles share nothing.
    assigned.setCircle(assigned.getX(), assigned.getY(), 1);
    EXPECT_EQ(assigned.getX(), 7);
    EXPECT_EQ(assigned.getRadius(), 1);
    EXPECT_EQ(moved.getRadius(), 4);
}

TEST(GeometrySegment, LengthAndDirection) {
    // The direction is end minus start, scaled to length 1. From (1, 1) to (-2, -3) that is (-3,
    // -4) / 5 = (-0.6, -0.8). When both ends coincide there is nothing to divide by, and the
    // expected answer is the zero vector.
    struct Case {
        pondglass::Segment s;
        float distance, distanceSq;
        Vec2 direction;
    } cases[] = {
        {pondglass::Segment(0, 0, 3, 4), 5, 25, {0.6f, 0.8f}},
        {pondglass::Segment(Vec2(1, 1), Vec2(-2, -3)), 5, 25, {-0.6f, -0.8f}},
        {pondglass::Segment(5, 5, 5, 5), 0, 0, {0, 0}},  // no length, no NaN
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(c.s.getDistance(), c.distance);
        EXPECT_FLOAT_EQ(c.s.getDistanceSq(), c.distanceSq);
        expectNear(c.s.getDirection(), c.direction, "direction");
    }
    // A segment that was built empty and filled later must give its direction from the new end
    // points, not from anything kept from construction.
    pondglass::Segment s;
    s.setSegment(0, 0, 0, 2);
    expectNear(s.getDirection(), Vec2(0, 1), "after setSegment");
}

// The points tried are the ones most likely to count as inside: both ends and the middle of the
// segment, then two corners and the centre of the square. All are refused, so callers cannot use
// these two shapes as hit areas.
TEST(GeometrySegmentAndPolygon, NeverContainAPointEvenTheirOwn) {
    pondglass::Segment s(0, 0, 3, 4);
    for (Vec2 p : {Vec2(0, 0), Vec2(3, 4), Vec2(1.5f, 2)}) EXPECT_FALSE(s.containPoint(p)) << str(p);

    pondglass::Polygon square({Vec2(0, 0), Vec2(10, 0), Vec2(10, 10), Vec2(0, 10)});
    for (Vec2 p : {Vec2(0, 0), Vec2(10, 10), Vec2(5, 5)}) EXPECT_FALSE(square.containPoint(p)) << str(p);
}

TEST(GeometryPolygon, VerticesAreCopiedAndKeptInOrder) {
    std::vector<Vec2> pts{Vec2(1, 2), Vec2(3, 4)};
    pondglass::Polygon p(pts);
    // Growing the source vector after construction must not show in the polygon, which holds its
    // own copy.
    pts.push_back(Vec2(9, 9));
    EXPECT_EQ(p.getVertices(), (std::vector<Vec2>{Vec2(1, 2), Vec2(3, 4)}));
    p.pushVertex(Vec2(5, 6));
    EXPECT_EQ(p.getVertices(), (std::vector<Vec2>{Vec2(1, 2), Vec2(3, 4), Vec2(5, 6)}));
    pondglass::Polygon copy(p);
    // setPolygon replaces the whole list where pushVertex appends to it. The copy taken just
    // before still has its three vertices, so copies do not share storage either.
    p.setPolygon({Vec2(7, 8)});
    EXPECT_EQ(p.getVertices(), (std::vector<Vec2>{Vec2(7, 8)}));
    EXPECT_EQ(copy.getVertices().size(), 3u);
    pondglass::Polygon assigned;
    assigned = copy;
    EXPECT_EQ(assigned.getVertices(), copy.getVertices());
    EXPECT_TRUE(pondglass::Polygon().getVertices().empty());
}

// ---------------------------------------------------------------- joystick

struct Stick : ::testing::Test {
    Headless h{fixtureConfig(eng::AssetPolicy::Strict)};
    eng::Scene* scene = eng::test::startBareScene(h);
    const Vec2 home{300, 200};

    // A 100-wide base (radius 50) at home over the left half of the screen.
    Joystick* make(float radius = 50) {
        // Both frames have to be in the cache before create is called, since TEXTURE_FRAME looks
        // the names up there. Registering them on each call lets every stick be built on its own.
        eng::SpriteFrameCache::get().addFrame("stick_base.png", eng::Size(100, 100));
        eng::SpriteFrameCache::get().addFrame("stick_handle.png", eng::Size(40, 40));
        Joystick* j = Joystick::create("stick_base.png", "stick_handle.png", Joystick::TEXTURE_FRAME);
        if (!j) return nullptr;
        // The touch area is in scene coordinates and does not follow the stick: x from 0 to 640 is
        // accepted wherever the joystick stands. The radius passed in replaces the one that create
        // took from the base.
        j->setPosition(home);
        j->touchArea = pondglass::Rect(0, 0, 640, 720);
        j->setMaxRadius(radius);
        // The scene keeps the stick alive from here on. The returned pointer is good only until
        // the stick is removed, so tests that clear the scene must fetch a new one.
        scene->addChild(j);
        return j;
    }

    // The handle's position is relative to the joystick, so (0, 0) means at rest in the centre,
    // wherever the stick is on the screen.
    Vec2 handle(Joystick* j) const { return j->getHandleSprite()->position(); }
};

TEST_F(Stick, FactoryMakesBaseThenHandleAndRadiusFromTheBase) {
    eng::SpriteFrameCache::get().addFrame("pad.png", eng::Size(120, 120));
    eng::SpriteFrameCache::get().addFrame("knob.png", eng::Size(40, 40));
    // The radius is half the base's width: 200 / 2 = 100 and 120 / 2 = 60. A missing base, a
    // missing handle, a name looked up in the wrong source or a source that is neither of the two
    // constants gives null instead of a half-built stick.
    struct Case {
        const char* base;
        const char* handle;
        int source;
        bool made;
        float radius;
    } cases[] = {
        {"logo.png", "digits.png", Joystick::TEXTURE_FILE, true, 100},  // logo.png is 200 wide
        {"pad.png", "knob.png", Joystick::TEXTURE_FRAME, true, 60},
        {"missing.png", "knob.png", Joystick::TEXTURE_FRAME, false, 0},
        {"logo.png", "missing.png", Joystick::TEXTURE_FILE, false, 0},
        {"pad.png", "knob.png", Joystick::TEXTURE_FILE, false, 0},  // frames are not files
        {"pad.png", "knob.png", 2, false, 0},
    };
    for (const auto& c : cases) {
        Joystick* j = Joystick::create(c.base, c.handle, c.source);
        // Asserts before the pointer is used: a stick that was wrongly refused ends the test here,
        // and one that was rightly refused skips the remaining checks.
        ASSERT_EQ(j != nullptr, c.made) << c.base << " " << c.source;
        if (!j) continue;
        // On a parent, so that its removal unschedules it as the owners' layers do.
        scene->addChild(j);
        EXPECT_EQ(j->getMaxRadius(), c.radius);
        EXPECT_EQ(j->getTouchCircle().getRadius(), c.radius);
        ASSERT_EQ(j->children().size(), 2u);
        EXPECT_EQ(j->children()[0], j->getBaseSprite());
        EXPECT_EQ(j->children()[1], j->getHandleSprite()) << "the handle is drawn above the base";
        // A new stick has an empty area, so its owner has to set touchArea before it answers to
        // fingers in general.
        EXPECT_TRUE(j->touchArea.equals(pondglass::Rect(0, 0, 0, 0)));
        EXPECT_EQ(j->getOperationType(), Joystick::OPERATION_FIXED);
        EXPECT_EQ(j->getOpacityLevel(), 255);
        EXPECT_FALSE(j->isTouching());
        EXPECT_EQ(eng::dispatcher().listenersOf(j).size(), 1u);
        EXPECT_TRUE(j->isUpdateScheduled());
    }
}

TEST_F(Stick, DefaultTouchAreaCountsOnlyTheOrigin) {
    Joystick* j = make();
    ASSERT_NE(j, nullptr);
    // Undoes the area that make set. The finger at (310, 200) is only 10 from the centre, well
    // within the circle, but outside the area it is not tracked, and neither is its later move.
    j->touchArea = pondglass::Rect();
    h.touchDown(1, Vec2(310, 200));
    EXPECT_FALSE(j->isTouching());
    h.touchMove(1, Vec2(320, 200));
    EXPECT_EQ(handle(j), Vec2(0, 0));
    EXPECT_TRUE(j->getTrackedTouchIds().empty());

    // The area alone decides whether a touch is taken; the circle only limits the handle. This
    // finger is about 360.6 from the centre, so its offset is scaled by 50 / 360.6 and the handle
    // ends near (-41.6, -27.7).
    h.touchDown(2, Vec2(0, 0));
    EXPECT_TRUE(j->isTouching());
    // Far outside the circle: on its edge towards the origin.
    expectNear(handle(j), Vec2(-300, -200) * (50 / Vec2(300, 200).length()), "handle", 1e-3f);
    EXPECT_EQ(j->getTrackedTouchIds(), std::vector<int32_t>{2});
}

TEST_F(Stick, DragsKeepTheHandleInsideTheRadiusAndGiveVelocityAndDirection) {
    struct Case {
        const char* what;
        float radius;
        Vec2 offset;  // of the dragged finger from the centre
        // The expected velocities fit the finger's offset divided by the radius, with each axis
        // held to -1..1 separately. (30, 40) at radius 100 gives (0.3, 0.4), and (200, 200) at
        // radius 50 gives (4, 4), cut to (1, 1). A diagonal velocity can therefore be longer than
        // 1, while the direction has length 1 or is zero.
        Vec2 handle, velocity, direction;
    } cases[] = {
        {"200 to the right", 50, {200, 0}, {50, 0}, {1, 0}, {1, 0}},
        {"inside", 100, {30, 40}, {30, 40}, {0.3f, 0.4f}, {0.6f, 0.8f}},
        {"diagonal beyond", 50, {200, 200}, polar(45, 50), {1, 1}, {0.70710677f, 0.70710677f}},
        {"down-left inside", 50, {-30, -40}, {-30, -40}, {-0.6f, -0.8f}, {-0.6f, -0.8f}},
        {"straight down beyond", 50, {0, -80}, {0, -50}, {0, -1}, {0, -1}},
        {"exactly on the edge", 50, {30, 40}, {30, 40}, {0.6f, 0.8f}, {0.6f, 0.8f}},
        {"on the centre", 50, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
    };
    for (const auto& c : cases) {
        // Takes the previous stick off the scene, so that its listener cannot answer this case's
        // touches.
        scene->removeAllChildren();
        Joystick* j = make(c.radius);
        ASSERT_NE(j, nullptr);
        // Pressing on the centre leaves the handle at rest, so whatever is measured later comes
        // from the drag and not from the press.
        h.touchDown(1, home);
        h.step();
        h.touchMove(1, home + c.offset);
        h.step();
        EXPECT_TRUE(j->isTouching()) << c.what;
        expectNear(handle(j), c.handle, std::string(c.what) + " handle", 1e-3f);
        // Holds for every row, whatever the expected point is. The small allowance covers rounding
        // when a long offset is scaled down.
        EXPECT_LE(handle(j).length(), c.radius + 1e-3f) << c.what;
        expectNear(j->getVelocity(), c.velocity, std::string(c.what) + " velocity");
        expectNear(j->getDirection(), c.direction, std::string(c.what) + " direction");
        EXPECT_EQ(j->position(), home) << "a moving finger never moves the joystick";
        // Lifts the finger so that the next case can press with the same id.
        h.touchUp(1, home + c.offset);
    }
}

TEST_F(Stick, TouchBeganOutsideTheCircleStartsTheHandleOnItsEdge) {
    Joystick* j = make();
    ASSERT_NE(j, nullptr);
    // 120 above the centre is past the radius of 50 but still within the touch area, so the press
    // counts and the handle is placed at once on the edge, with no move needed.
    h.touchDown(1, home + Vec2(0, 120));
    EXPECT_TRUE(j->isTouching());
    expectNear(handle(j), Vec2(0, 50), "handle");
    expectNear(j->getVelocity(), Vec2(0, 1), "velocity");
    h.touchUp(1, home + Vec2(0, 120));
    // (-20, 10) is about 22.4 long, inside the circle, so the handle sits under the finger. In
    // scene coordinates that is (280, 210), the pair looked for in the log.
    h.touchDown(2, home + Vec2(-20, 10));
    expectNear(handle(j), Vec2(-20, 10), "inside starts at the finger");
    EXPECT_TRUE(logged("DEBUG,280.00 210.00", Match::Prefix)) << "each counted touch is logged";
}

TEST_F(Stick, SnappedRotationHoldsEighthsAndHalfTheRadius) {
    // Angles are rounded down to a multiple of 45, not to the nearest: 44.9 becomes 0 and 359.5
    // becomes 315. The handle's distance is held between half the radius and the radius, so at
    // radius 50 a finger 10 away puts it at 25 and one 200 away puts it at 50.
    struct Case {
        const char* what;
        float degrees, distance;
        float snapped, handleDistance;
    } cases[] = {
        {"100 degrees near the centre", 100, 10, 90, 25},
        {"100 degrees further out", 100, 40, 90, 40},
        {"just under 45 beyond the edge", 44.9f, 200, 0, 50},
        {"just over 45", 45.5f, 30, 45, 30},
        {"just under 360", 359.5f, 30, 315, 30},
        {"230 degrees", 230, 49, 225, 49},
    };
    for (const auto& c : cases) {
        scene->removeAllChildren();
        Joystick* j = make(50);
        ASSERT_NE(j, nullptr);
        // Snapping is a choice of rotation type, and turning the sprite is a separate switch. Both
        // are set before the touch so that the one move is handled with them in force.
        j->setHandlerRotationType(Joystick::ROTATION_SNAP_45);
        j->setHandlerRotation(true);
        h.touchDown(1, home);
        h.touchMove(1, home + polar(c.degrees, c.distance));
        expectNear(handle(j), polar(c.snapped, c.handleDistance), c.what, 1e-3f);
        // The sprite's rotation has the opposite sign to the angle used by polar, so a handle
        // snapped to 90 degrees is turned by -90.
        EXPECT_NEAR(j->getHandleSprite()->rotation(), -c.snapped, 1e-3f) << c.what;
        h.touchUp(1, home);
    }
}

TEST_F(Stick, HandleTurnsOnlyWhenRotationIsOn) {
    Joystick* j = make(50);
    ASSERT_NE(j, nullptr);
    h.touchDown(1, home);
    // With rotation off and no snap type chosen, a finger at 100 degrees leaves the sprite
    // unturned, and the handle stays at 100 degrees instead of dropping to 90.
    h.touchMove(1, home + polar(100, 30));
    EXPECT_EQ(j->getHandleSprite()->rotation(), 0);
    expectNear(handle(j), polar(100, 30), "free angle keeps the finger's place", 1e-3f);
    j->setHandlerRotation(true);
    // A fresh move, one unit further out, so that an event is handled with the switch on. The
    // sprite turns by the full 100 degrees because the rotation type is still the default one.
    h.touchMove(1, home + polar(100, 31));
    EXPECT_NEAR(j->getHandleSprite()->rotation(), -100, 1e-3f);
    h.touchMove(1, home);  // on the centre: no angle to turn to, and no NaN
    // The rotation was -100 a moment ago, so it has to be set back to 0 and not just left alone
    // when there is no angle.
    EXPECT_EQ(j->getHandleSprite()->rotation(), 0);
    EXPECT_EQ(handle(j), Vec2(0, 0));
    EXPECT_EQ(j->getDirection(), Vec2(0, 0));
}

TEST_F(Stick, TouchCircleFollowsTheMovedJoystick) {
    Joystick* j = make(50);
    ASSERT_NE(j, nullptr);
    // The circle holds its own centre in scene coordinates, so every way of moving the node has to
    // update it. Otherwise touches would still be measured from the old place.
    j->setPosition(Vec2(500, 300));
    EXPECT_EQ(j->getTouchCircle().getX(), 500);
    EXPECT_EQ(j->getTouchCircle().getY(), 300);
    j->setPositionX(520);  // the plain node setters go through the override too
    EXPECT_EQ(j->getTouchCircle().getX(), 520);

    // 50 to the right of the new place is on the circle, so the handle is at the finger.
    h.touchDown(1, Vec2(570, 300));
    expectNear(handle(j), Vec2(50, 0), "on the edge");
    // The offset from (520, 300) is (40, 30), which is exactly 50 long. That is still within the
    // radius, so it is not shortened.
    h.touchMove(1, Vec2(560, 330));
    expectNear(handle(j), Vec2(40, 30), "inside");
    // What was inside the old circle is far outside the new one.
    h.touchMove(1, Vec2(320, 300));
    expectNear(handle(j), Vec2(-50, 0), "clamped");
    h.touchUp(1, Vec2(320, 300));

    // Setting the radius it already has must leave the circle as it is. The change to 80 below
    // must build on the current centre, (520, 300), and not on the place where the stick was
    // created.
    j->setMaxRadius(50);
    EXPECT_EQ(j->getTouchCircle().getX(), 520);
    EXPECT_EQ(j->getTouchCircle().getRadius(), 50);
    j->setMaxRadius(80);
    EXPECT_EQ(j->getTouchCircle().getX(), 520);
    EXPECT_EQ(j->getTouchCircle().getY(), 300);
    EXPECT_EQ(j->getTouchCircle().getRadius(), 80);
    EXPECT_EQ(j->getMaxRadius(), 80);
}

TEST_F(Stick, FollowingTypesJumpToTheFingerAndStayThere) {
    for (auto type : {Joystick::OPERATION_FADE, Joystick::OPERATION_INVISIBLE}) {
        scene->removeAllChildren();
        Joystick* j = make(50);
        ASSERT_NE(j, nullptr);
        j->setOperationType(type);
        // The finger lands about 141 away from home. A fixed stick would put its handle on the
        // edge, but these types move the whole stick under the finger, so the offset is zero.
        h.touchDown(1, Vec2(400, 300));
        EXPECT_EQ(j->position(), Vec2(400, 300)) << type;
        EXPECT_EQ(j->getTouchCircle().getX(), 400) << type;
        EXPECT_EQ(handle(j), Vec2(0, 0)) << "the handle starts in the centre";
        // Only the press relocates the stick. The move is measured from the new centre, so 20 to
        // the right gives a velocity of 20 / 50 = 0.4.
        h.touchMove(1, Vec2(420, 300));
        EXPECT_EQ(j->position(), Vec2(400, 300));
        expectNear(handle(j), Vec2(20, 0), "drag");
        expectNear(j->getVelocity(), Vec2(0.4f, 0), "velocity from the new place");
        h.touchUp(1, Vec2(420, 300));
    }
}

TEST_F(Stick, OperationTypesSetVisibility) {
    Joystick* j = make();
    ASSERT_NE(j, nullptr);
    // Type 2 comes before each type that shows the sprites, so they have to be switched back on
    // and cannot pass by having stayed visible. An unlisted value such as 7 is stored as given and
    // does not bring the hidden sprites back.
    struct Case {
        int16_t type;
        bool shown;
    } cases[] = {{2, false}, {0, true}, {2, false}, {1, true}, {2, false}, {7, false}};
    for (const auto& c : cases) {
        j->setOperationType(Joystick::OperationType(c.type));
        EXPECT_EQ(j->getOperationType(), c.type);
        EXPECT_EQ(j->getBaseSprite()->isVisible(), c.shown) << c.type;
        EXPECT_EQ(j->getHandleSprite()->isVisible(), c.shown) << c.type;
    }
}

TEST_F(Stick, FadingTypeFadesOutAfterReleaseAndInOnTouch) {
    Joystick* j = make();
    ASSERT_NE(j, nullptr);
    // Runs the given number of frames and records the level after each one. It also checks on
    // every frame that both sprites carry that level, so base and handle cannot drift apart during
    // a fade.
    auto opacities = [&](int frames) {
        std::vector<int> seen;
        for (int i = 0; i < frames; ++i) {
            h.step();
            seen.push_back(j->getOpacityLevel());
            EXPECT_EQ(j->getBaseSprite()->opacity(), j->getOpacityLevel());
            EXPECT_EQ(j->getHandleSprite()->opacity(), j->getOpacityLevel());
        }
        return seen;
    };
    // Fixed joysticks never fade.
    EXPECT_EQ(opacities(3), (std::vector<int>{255, 255, 255}));

    j->setOperationType(Joystick::OPERATION_FADE);
    h.touchDown(1, home);
    EXPECT_EQ(opacities(2), (std::vector<int>{255, 255})) << "already opaque";
    h.touchUp(1, home);
    // The level drops by 25 a frame, beginning with the first frame after the release. The last
    // step would go from 5 to -20 and stops at 0 instead.
    EXPECT_EQ(opacities(12), (std::vector<int>{230, 205, 180, 155, 130, 105, 80, 55, 30, 5, 0, 0}));
    h.touchDown(2, home);
    // Fading in is a little faster, 30 a frame. From 240 the next step would be 270, so it is held
    // at 255.
    EXPECT_EQ(opacities(10), (std::vector<int>{30, 60, 90, 120, 150, 180, 210, 240, 255, 255}));
}

TEST_F(Stick, ATouchSwallowedByAButtonAboveNeverReachesTheJoystick) {
    Joystick* j = make();
    ASSERT_NE(j, nullptr);
    std::vector<std::string> pressed;
    eng::SpriteFrameCache::get().addFrame("skill.png", eng::Size(80, 80));
    auto* b = eng::ui::Button::create("skill.png", "", "", eng::ui::TextureType::FRAME);
    b->setPosition(home + Vec2(20, 0));  // spans 280..360 x 160..240, over the joystick
    b->onTouch([&](eng::Ref*, eng::ui::TouchEventType t) { pressed.push_back(std::to_string(int(t))); });
    // The higher order puts the button above the joystick, so it is offered the touch first.
    scene->addChild(b, 10);

    // This point is inside the button and also about 31.6 from the stick's centre, within both its
    // circle and its area. Only the button's swallowing of the touch can keep it from the
    // joystick.
    h.touchDown(1, home + Vec2(30, 10));
    h.step();
    h.touchMove(1, home + Vec2(40, 20));
    h.step();
    EXPECT_FALSE(j->isTouching());
    EXPECT_EQ(handle(j), Vec2(0, 0));
    EXPECT_TRUE(j->getTrackedTouchIds().empty());
    EXPECT_EQ(j->getVelocity(), Vec2(0, 0));
    h.touchUp(1, home + Vec2(40, 20));
    EXPECT_FALSE(pressed.empty()) << "the button had the touch";

    // Beside the button the joystick takes it.
    h.touchDown(2, home + Vec2(-40, 0));
    EXPECT_TRUE(j->isTouching());
    expectNear(handle(j), Vec2(-40, 0), "beside the button");
}

TEST_F(Stick, ReleaseResetsTheHandleAndIgnoresUntrackedTouches) {
    Joystick* j = make();
    ASSERT_NE(j, nullptr);
    h.touchDown(1, home);
    // About 36 from the centre, so the handle follows the finger exactly and has a non-zero place
    // from which to be reset later.
    h.touchMove(1, home + Vec2(30, -20));
    // A finger outside the touch area is not tracked; its release changes nothing.
    h.touchDown(2, Vec2(900, 300));
    h.touchUp(2, Vec2(900, 300));
    EXPECT_TRUE(j->isTouching());
    expectNear(handle(j), Vec2(30, -20), "still held");

    // The release clears everything within the event itself: no frame is run between it and the
    // checks.
    h.touchUp(1, home + Vec2(30, -20));
    EXPECT_FALSE(j->isTouching());
    EXPECT_EQ(handle(j), Vec2(0, 0));
    EXPECT_EQ(j->getVelocity(), Vec2(0, 0));
    EXPECT_EQ(j->getDirection(), Vec2(0, 0));
    EXPECT_TRUE(j->getTrackedTouchIds().empty());
    EXPECT_EQ(j->position(), home);
}

TEST_F(Stick, AfterTheControllingFingerLiftsTheOtherWaitsUntilItMoves) {
    Joystick* j = make();
    ASSERT_NE(j, nullptr);
    // Both fingers are inside the area, so both are tracked, in the order they came down. The
    // handle obeys the one that touched last.
    h.touchDown(1, home + Vec2(10, 0));
    h.touchDown(2, home + Vec2(0, 20));
    EXPECT_EQ(j->getTrackedTouchIds(), (std::vector<int32_t>{1, 2}));
    expectNear(handle(j), Vec2(0, 20), "the latest finger");
    // Lifting the finger in control puts the stick at rest but drops only that id. Finger 1 stays
    // in the list, which is why its next move can take over without a new press.
    h.touchUp(2, home + Vec2(0, 20));
    EXPECT_FALSE(j->isTouching()) << "idle although finger 1 is still down";
    EXPECT_EQ(handle(j), Vec2(0, 0));
    EXPECT_EQ(j->getVelocity(), Vec2(0, 0));
    h.touchMove(1, home + Vec2(-25, 0));
    EXPECT_TRUE(j->isTouching());
    expectNear(handle(j), Vec2(-25, 0), "finger 1 takes over");
    h.touchUp(1, home + Vec2(-25, 0));
    EXPECT_FALSE(j->isTouching());
    EXPECT_TRUE(j->getTrackedTouchIds().empty());
}

TEST_F(Stick, CancelInsideTheAreaResetsButKeepsTheTrackedId) {
    // The area ends at x = 640, so (320, 220) is inside and (700, 220) is not. Whether the stick
    // is reset depends on where the cancel happens, while the finger's id stays in the list in
    // both cases.
    struct Case {
        const char* what;
        Vec2 cancelAt;
        bool reset;
    } cases[] = {
        {"inside the area", Vec2(320, 220), true},
        {"outside the area", Vec2(700, 220), false},
    };
    for (const auto& c : cases) {
        scene->removeAllChildren();
        Joystick* j = make();
        ASSERT_NE(j, nullptr);
        // Starts off the centre, so that a handle found at (0, 0) afterwards can only come from a
        // reset.
        h.touchDown(4, home + Vec2(10, 10));
        h.touchMove(4, c.cancelAt);
        h.touchCancel(4, c.cancelAt);
        EXPECT_EQ(j->isTouching(), !c.reset) << c.what;
        EXPECT_EQ(handle(j) == Vec2(0, 0), c.reset) << c.what;
        EXPECT_EQ(j->getTrackedTouchIds(), std::vector<int32_t>{4}) << c.what;
    }
}

TEST_F(Stick, RemovedJoystickTakesItsListenerAlong) {
    Joystick* j = make();
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(eng::dispatcher().listenersOf(j).size(), 1u);
    scene->removeChild(j);
    h.step();     // the frame's drain frees it
    h.tap(home);  // would reach freed memory if the listener stayed
    // Looks at the same spot once more: with the stick gone, no node may claim a touch there.
    EXPECT_EQ(h.topTouchTarget(home).node, nullptr);
    EXPECT_EQ(h.teardown(), (std::map<std::string, int>{}));
}

}  // namespace
