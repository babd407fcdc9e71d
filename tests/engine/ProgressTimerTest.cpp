/*
 * Checks ProgressTimer and the actions that drive its percentage. The fixture puts a timer with a
 * registered sprite frame into a running scene, where h.step advances actions by frames of a
 * sixtieth of a second. The tests read the percentage during and after an action, then the limits
 * on values set directly, and the dump.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/ProgressTimer.h"
#include "platform/engine/SpriteFrame.h"
#include "tests/engine/EnginePrinters.h"
#include "tests/support/BareScene.h"
#include "tests/support/Fixtures.h"

using namespace eng;
using eng::test::Headless;

namespace {

using eng::test::fixtureConfig;

struct Progress : ::testing::Test {
    Headless h{fixtureConfig(AssetPolicy::Strict)};
    Scene* scene = test::startBareScene(h);
    ProgressTimer* timer(ProgressTimer::Type type) {
        // The frame must be registered before fromFrame looks it up by name.
        SpriteFrameCache::get().addFrame("gauge.png", Size(200, 20));
        ProgressTimer* p = ProgressTimer::create(Sprite::fromFrame("gauge.png"));
        p->setType(type);
        scene->addChild(p);
        return p;
    }
};

// 2 s is 120 frames after the one that applies the start. After 61 steps the value is 50, after
// 120 it is still 100 / 120, about 0.83, and step 121 ends the action.
TEST_F(Progress, ARadialSweepRunsFromAHundredToNothingOverItsTime) {
    ProgressTimer* p = timer(ProgressTimer::Type::RADIAL);
    p->runAction(ProgressFromTo::create(2.0f, 100, 0));
    h.step(1);
    EXPECT_FLOAT_EQ(p->percentage(), 100) << "the first step applies the start";
    h.step(60);
    EXPECT_NEAR(p->percentage(), 50, 0.01);
    h.step(59);
    EXPECT_GT(p->percentage(), 0);
    EXPECT_EQ(p->runningActionCount(), 1);
    h.step(1);
    EXPECT_FLOAT_EQ(p->percentage(), 0);
    EXPECT_EQ(p->runningActionCount(), 0) << "done 1 + 120 frames after it started";
}

TEST_F(Progress, ProgressToStartsFromTheCurrentValue) {
    ProgressTimer* p = timer(ProgressTimer::Type::BAR);
    p->setPercentage(40);
    p->runAction(ProgressTo::create(1.0f, 90));
    h.step(1 + 30);
    // Half way from the 40 found at the start to 90: 40 + 50 / 2 = 65.
    EXPECT_NEAR(p->percentage(), 65, 0.01);
    h.step(30);
    EXPECT_FLOAT_EQ(p->percentage(), 90);
    // On a node that is no progress timer the action only logs.
    Node* n = create<Node>();
    scene->addChild(n);
    n->runAction(ProgressTo::create(0.1f, 50));
    h.step(10);
    bool logged = false;
    for (auto& e : h.engineLog()) logged |= e.text.find("ProgressTo: the target is a Node") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(Progress, SettingsAreClampedAndTheSizeIsTheSprites) {
    ProgressTimer* p = timer(ProgressTimer::Type::BAR);
    EXPECT_EQ(p->contentSize(), Size(200, 20));
    EXPECT_EQ(p->anchorPoint(), Vec2(0.5f, 0.5f));
    // Values stop at 0 and 100, infinities at the end they point to, and NaN counts as 0.
    struct Case {
        float in, out;
    } cases[] = {{50, 50}, {-5, 0}, {100.5f, 100}, {NAN, 0}, {INFINITY, 100}, {-INFINITY, 0}, {33.25f, 33.25f}};
    for (const Case& c : cases) {
        p->setPercentage(c.in);
        EXPECT_FLOAT_EQ(p->percentage(), c.out) << c.in;
    }
    p->setMidpoint(Vec2(-1, 0.5f));
    p->setBarChangeRate(Vec2(1, 2));
    // Each component is held within 0 to 1 on its own.
    EXPECT_EQ(p->midpoint(), Vec2(0, 0.5f));
    EXPECT_EQ(p->barChangeRate(), Vec2(1, 1));
    p->setReverseDirection(true);
    EXPECT_TRUE(p->isReverseDirection());
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
    p->setPercentage(12.5f);
    EXPECT_EQ(h.dump(p), "ProgressTimer frame=\"gauge.png\" pct=12.5 type=bar\n");
    ProgressTimer* r = timer(ProgressTimer::Type::RADIAL);
    EXPECT_EQ(h.dump(r), "ProgressTimer frame=\"gauge.png\"\n") << "radial at 0 is the default";
}

}  // namespace
