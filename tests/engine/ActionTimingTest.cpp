/*
 * Checks on which frame timed actions start, change their node and end, by stepping a headless
 * runtime by hand at 60 frames a second. An action run between frames spends its first step
 * applying its start state, so a duration of d seconds takes one frame more than d x 60. That is
 * why step counts below are written as 1 + n. Other tests cover actions chained, repeated, stacked
 * on one node, started from inside an update, or given to a node that is hidden or not yet in the
 * scene.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Actions.h"
#include "tests/support/BareScene.h"

using namespace eng;
using eng::test::Headless;

namespace {

struct Timing : ::testing::Test {
    Headless h;
    // Built from h, so h has to be declared above it: members are initialised in the order they
    // are declared.
    Scene* scene = test::startBareScene(h);
    Node* node() {
        Node* n = create<Node>();
        scene->addChild(n);
        return n;
    }
};

// Frame at which a predicate first holds, counting from the next frame as 1.
template <class F>
int framesUntil(Headless& h, F pred, int max = 1000) {
    // Steps before it asks, so a result of 1 means the predicate held after the very next frame.
    // The cap turns an action that does not end into -1 instead of an endless loop.
    for (int i = 1; i <= max; ++i) {
        h.step();
        if (pred()) return i;
    }
    return -1;
}

TEST_F(Timing, OneSecondIntervalEndsAfterSixtyOneFrames) {
    Node* n = node();
    n->runAction(FadeOut::create(1.0f));
    // Started between frames: frame 1 applies the start state, 60 more reach 1 s.
    EXPECT_EQ(framesUntil(h, [&] { return n->runningActionCount() == 0; }), 61);
    EXPECT_EQ(n->opacity(), 0);
}

TEST_F(Timing, SequenceOfDelayFadeAndCallKeepsItsFrames) {
    Node* n = node();
    std::vector<std::pair<uint64_t, int>> seen;  // frame, opacity when the call ran
    // Frames are counted from here, so the number the call records does not depend on how many
    // frames the setup used.
    uint64_t start = h.frame();
    n->runAction(Sequence::make(Delay::create(0.5f), FadeTo::create(0.25f, 0),
                                Call::create([&] { seen.push_back({h.frame() - start, n->opacity()}); })));
    h.step(30);
    EXPECT_EQ(n->opacity(), 255) << "still in the delay";
    // 0.75 s in all: first step in frame 1, then ceil(0.75 / dt) = 45 more.
    h.step(15);
    // 45 frames have run by now, one short of the end. The action's first frame did not advance
    // its time.
    ASSERT_TRUE(seen.empty());
    h.step(1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].first, 46u);
    EXPECT_EQ(seen[0].second, 0) << "the call runs in the frame the fade ends";
    EXPECT_EQ(n->runningActionCount(), 0);
}

TEST_F(Timing, FadeIsLinearFromTheCurrentValue) {
    Node* n = node();
    n->setOpacity(0);
    n->runAction(FadeIn::create(1.5f));
    h.step(1 + 30);  // start step, then 0.5 s
    // A third of the way from 0 to 255: 0.5 / 1.5 x 255 = 85. The tolerance of 1 leaves room for
    // rounding to a whole opacity.
    EXPECT_NEAR(n->opacity(), 85, 1);
}

TEST_F(Timing, RepeatCarriesOvershootIntoTheNextCycle) {
    Node* n = node();
    // A 0.1 s cycle is 6 frames of 1/60 s plus a little float error; with the
    // overshoot carried the calls stay on a 6-frame cadence for 50 cycles.
    std::vector<uint64_t> calls;
    n->runAction(RepeatForever::create(
        Sequence::make(Delay::create(0.1f), Call::create([&] { calls.push_back(h.frame()); }))));
    h.step(1 + 6 * 50);
    // One call short of the 50 cycles stepped, because float error may push the last one past the
    // final frame.
    ASSERT_GE(calls.size(), 49u);
    for (size_t i = 1; i < calls.size(); ++i) {
        uint64_t gap = calls[i] - calls[i - 1];
        // A single gap may be a frame off when a cycle's end falls just before or after a frame;
        // the average over the whole run is held to a much tighter bound below.
        EXPECT_TRUE(gap == 6 || gap == 5 || gap == 7) << "cycle " << i << " gap " << gap;
    }
    // Over many cycles the cadence is exact: no drift from restarting at zero.
    uint64_t span = calls.back() - calls.front();
    // n calls enclose n - 1 gaps, hence the divisor. Restarting from zero after each late cycle
    // would make the average 7 instead of 6.
    EXPECT_NEAR(double(span) / double(calls.size() - 1), 6.0, 0.05);
}

TEST_F(Timing, RepeatWithCountRunsExactlyThatMany) {
    Node* n = node();
    int runs = 0;
    n->runAction(Repeat::create(Sequence::make(Delay::create(0.05f), Call::create([&] { ++runs; })), 4));
    // Far more than four cycles of about 3 frames need, so a fifth run would show up in the count.
    h.step(200);
    EXPECT_EQ(runs, 4);
    EXPECT_EQ(n->runningActionCount(), 0);
}

TEST_F(Timing, InstantsDueTogetherRunInOrderInOneFrame) {
    Node* n = node();
    std::vector<std::pair<int, uint64_t>> order;
    n->runAction(Sequence::make(Call::create([&] { order.push_back({1, h.frame()}); }),
                                Call::create([&] { order.push_back({2, h.frame()}); }),
                                Delay::create(0), Call::create([&] { order.push_back({3, h.frame()}); })));
    // A single step has to run the three calls, so the zero delay between them may not cost a
    // frame.
    h.step(1);
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0].first, 1);
    EXPECT_EQ(order[2].first, 3);
    EXPECT_EQ(order[0].second, order[2].second);
}

TEST_F(Timing, ActionStartedInAnUpdateFirstStepsNextFrame) {
    struct Starter : Node {
        bool fired = false;
        uint64_t startedAt = 0;
        void update(float) override {
            if (fired) return;
            fired = true;
            startedAt = Runtime::get().frame();
            // With a duration of zero the whole move is due at the action's first step, so the
            // position tells in which frame that step came.
            runAction(MoveBy::create(0, Vec2(10, 0)));
        }
    };
    auto* s = create<Starter>();
    scene->addChild(s);
    s->scheduleUpdate();
    h.step(1);
    ASSERT_TRUE(s->fired);
    EXPECT_EQ(s->position().x, 0) << "actions step before updates";
    h.step(1);
    EXPECT_EQ(s->position().x, 10);
}

TEST_F(Timing, MoveByStacksWithOtherMoves) {
    Node* n = node();
    n->runAction(MoveBy::create(0.5f, Vec2(100, 0)));
    n->runAction(MoveBy::create(0.5f, Vec2(0, 50)));
    h.step(10);
    // Shifts the node in the middle of both moves. Each adds its own change to the position it
    // finds, so the shift survives: 1000 + 100 = 1100. A move that wrote absolute positions would
    // undo it.
    n->setPosition(n->position() + Vec2(1000, 0));
    h.step(60);
    EXPECT_NEAR(n->position().x, 1100, 0.01);
    EXPECT_NEAR(n->position().y, 50, 0.01);
}

TEST_F(Timing, ActionRunBeforeEnterWaitsForTheNodeToRun) {
    Node* n = create<Node>();
    n->runAction(FadeOut::create(0.1f));
    h.step(30);
    EXPECT_EQ(n->opacity(), 255) << "a node outside the running scene does not animate";
    scene->addChild(n);
    // The 30 frames spent outside the scene do not count: after entering, the fade still needs its
    // start step and 6 frames for 0.1 s.
    h.step(1 + 6);
    EXPECT_EQ(n->opacity(), 0);
}

TEST_F(Timing, HiddenNodesKeepAnimating) {
    Node* n = node();
    n->setVisible(false);
    n->runAction(RotateBy::create(0.5f, 90));
    // Longer than the 1 + 30 frames the turn needs, so it must rest at exactly 90.
    h.step(40);
    EXPECT_FLOAT_EQ(n->rotation(), 90);
}

}  // namespace
