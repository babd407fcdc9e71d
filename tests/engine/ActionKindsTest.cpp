// The timed moves, scales, jumps and eases, on the frame time base.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Actions.h"
#include "tests/engine/EnginePrinters.h"
#include "tests/support/BareScene.h"

using namespace eng;
using eng::test::Headless;

namespace {

struct ActionKinds : ::testing::Test {
    Headless h;
    Scene* scene = test::startBareScene(h);
    Node* node(const Vec2& at = Vec2()) {
        Node* n = create<Node>();
        n->setPosition(at);
        scene->addChild(n);
        return n;
    }
};

TEST_F(ActionKinds, MoveToAndScaleToStartFromTheCurrentValue) {
    Node* n = node(Vec2(100, 100));
    n->runAction(MoveTo::create(1.0f, Vec2(300, 0)));
    h.step(1);
    n->setPosition(Vec2(0, 100));  // moved by code before the move's time runs
    h.step(30);
    EXPECT_NEAR(n->position().x, 200, 0.01) << "from where it was at the first step";
    h.step(30);
    EXPECT_EQ(n->position(), Vec2(300, 0));
    n->setScale(2);
    n->runAction(ScaleTo::create(0.5f, 1, 0.5f));
    h.step(1 + 15);
    EXPECT_NEAR(n->scaleX(), 1.5, 0.01);
    EXPECT_NEAR(n->scaleY(), 1.25, 0.01);
    h.step(15);
    EXPECT_FLOAT_EQ(n->scaleX(), 1);
    EXPECT_FLOAT_EQ(n->scaleY(), 0.5f);
    EXPECT_EQ(n->runningActionCount(), 0);
}

TEST_F(ActionKinds, AJumpRisesToItsHeightAndLandsOnItsDelta) {
    Node* n = node(Vec2(100, 100));
    // One hop of 40 over 0.5 s, 60 to the right.
    n->runAction(JumpBy::create(0.5f, Vec2(60, 0), 40, 1));
    h.step(1 + 15);
    EXPECT_NEAR(n->position().x, 130, 0.01);
    EXPECT_NEAR(n->position().y, 140, 0.01) << "the top of the hop at half time";
    h.step(15);
    EXPECT_NEAR(n->position().x, 160, 1e-3);
    EXPECT_NEAR(n->position().y, 100, 1e-3) << "landed";
    // Two hops with a drop: landing between them on the way down.
    n->runAction(JumpBy::create(1.0f, Vec2(0, -50), 20, 2));
    h.step(1 + 30);
    EXPECT_NEAR(n->position().y, 75, 0.05) << "the first landing, half way down";
    h.step(30);
    EXPECT_NEAR(n->position().x, 160, 1e-3);
    EXPECT_NEAR(n->position().y, 50, 1e-3);
}

TEST_F(ActionKinds, JumpsStackWithOtherMoves) {
    // Coins fly with a jump and a fade at once; a jump adds to other moves.
    Node* n = node(Vec2(0, 0));
    n->runAction(JumpBy::create(0.5f, Vec2(100, 0), 30, 1));
    n->runAction(MoveBy::create(0.5f, Vec2(0, -200)));
    h.step(1 + 30);
    EXPECT_NEAR(n->position().x, 100, 0.01);
    EXPECT_NEAR(n->position().y, -200, 0.01);
}

TEST_F(ActionKinds, EaseExpOutRunsAheadAndEndsExactly) {
    Node* n = node(Vec2(0, 0));
    n->runAction(EaseExpOut::create(MoveBy::create(1.0f, Vec2(1000, 0))));
    h.step(1 + 30);
    // 1 - 2^(-10 x 0.5) of the way.
    EXPECT_NEAR(n->position().x, 1000 * (1 - std::pow(2.0, -5)), 0.5);
    h.step(29);
    EXPECT_LT(n->position().x, 1000);
    EXPECT_EQ(n->runningActionCount(), 1);
    h.step(1);
    EXPECT_EQ(n->position(), Vec2(1000, 0));
    EXPECT_EQ(n->runningActionCount(), 0);
    // Inside a sequence and repeated a given number of times.
    Node* m = node(Vec2(0, 0));
    m->runAction(Repeat::create(EaseExpOut::create(MoveBy::create(0.25f, Vec2(10, 0))), 3));
    h.step(1 + 45);
    EXPECT_NEAR(m->position().x, 30, 0.01);
    EXPECT_EQ(m->runningActionCount(), 0);
}

}  // namespace
