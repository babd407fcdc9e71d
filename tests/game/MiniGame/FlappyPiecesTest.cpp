// The flappy game's columns and dragon on the world scene, on the virtual
// clock: the pictures drawn from rand() reseeded by the clock's seconds, the
// heights from the engine's generator, the crossing and its re-entry, the
// boxes, and the dragon's hop.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/App/VisibleRect.h"
#include "Classes/MiniGame/HurdleColumn.h"
#include "Classes/MiniGame/PlayerCharacter.h"
#include "Classes/Scenes/SceneType.h"
#include "framework/Base/Clock.h"
#include "platform/engine/Node.h"
#include "platform/engine/Random.h"
#include "platform/engine/Sprite.h"
#include "tests/support/GameInScene.h"

namespace flappy_pieces_test {

using eng::test::GameInScene;

// The scene is a member, so it exists before SetUp runs, and SetUp stops the test if it did not
// come up. W and H are read only after that check; positions below are written as fractions of
// them, so the tests hold for any visible size.
struct Pieces : ::testing::Test {
    GameInScene game{SceneType::World};
    eng::Node* parent = nullptr;
    float W = 0, H = 0;
    void SetUp() override {
        ASSERT_TRUE(game.ready());
        parent = game.scene();
        const eng::Size s = VisibleRect::GetVisibleRect().size;
        W = s.width;
        H = s.height;
    }
    // The pair a draw gives at the clock's current second.
    static std::pair<int, int> expectedPair() {
        // Reseeding restarts rand(), so this gives the same pair as a column made in the same
        // clock second. The two draws sit in separate statements because their order matters: the
        // first is the upper picture, the second the lower. Each is 1 to 6, and both may be equal.
        std::srand(unsigned(Clock::GetCurrentTimeS()));
        const int a = std::rand() % 6 + 1;
        const int b = std::rand() % 6 + 1;
        return {a, b};
    }
    static std::string name(int n) { return "Flappy_Column_" + std::to_string(n) + ".png"; }
};

TEST_F(Pieces, AColumnWithoutAParentIsNotMade) {
    HurdleColumn c;
    EXPECT_FALSE(c.Init(nullptr));
    EXPECT_EQ(c.GetRoot(), nullptr);
    EXPECT_TRUE(c.GetPictures().empty());
}

TEST_F(Pieces, AColumnHasTheClocksPairOfPicturesTheUpperFlippedAndASecondInitKeepsThem) {
    HurdleColumn c;
    // The pair is taken before Init with no clock advance between the two, so both seed from the
    // same second.
    const auto [a, b] = expectedPair();
    ASSERT_TRUE(c.Init(parent));
    // The test attaches the column's root itself, unlike the dragon's, which is already under the
    // parent when its Init returns.
    parent->addChild(c.GetRoot());
    ASSERT_EQ(c.GetPictures().size(), 2u);
    eng::Sprite* upper = c.GetPictures()[0];
    eng::Sprite* lower = c.GetPictures()[1];
    EXPECT_EQ(upper->frameName(), name(a));
    EXPECT_EQ(lower->frameName(), name(b));
    EXPECT_FLOAT_EQ(upper->position().y, H / 2 + 475);
    EXPECT_FLOAT_EQ(lower->position().y, H / 2 - 475);
    EXPECT_FLOAT_EQ(c.GetRoot()->position().x, W / 2);
    EXPECT_FLOAT_EQ(c.GetRoot()->position().y, H / 2);

    // Moving the root away first makes the second Init's reset visible. Comparing the sprite
    // pointers then shows that the same two pictures were kept, not replaced by equal ones.
    c.GetRoot()->setPosition(12, -90);
    ASSERT_TRUE(c.Init(parent));
    EXPECT_EQ(c.GetPictures(), (std::vector<eng::Sprite*>{upper, lower}));
    EXPECT_EQ(c.GetRoot()->position(), eng::Vec2(W / 2, H / 2));
}

TEST_F(Pieces, TheBoxesFollowTheRoot) {
    HurdleColumn c;
    ASSERT_TRUE(c.Init(parent));
    parent->addChild(c.GetRoot());
    const std::vector<eng::Rect> before = c.GetColumnsRect();
    ASSERT_EQ(before.size(), 2u);
    c.GetRoot()->setPosition(c.GetRoot()->position() + eng::Vec2(-300, 120));
    const std::vector<eng::Rect> after = c.GetColumnsRect();
    ASSERT_EQ(after.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        // The differences of float coordinates need a small tolerance, while the sizes must not
        // change at all.
        EXPECT_NEAR(after[i].origin.x - before[i].origin.x, -300, 1e-3) << i;
        EXPECT_NEAR(after[i].origin.y - before[i].origin.y, 120, 1e-3) << i;
        EXPECT_EQ(after[i].size.width, before[i].size.width) << i;
        EXPECT_EQ(after[i].size.height, before[i].size.height) << i;
    }
    EXPECT_GT(after[0].origin.y, after[1].origin.y) << "the upper column above the lower";
}

TEST_F(Pieces, EachCrossingEndsAtTheLeftAndStartsAgainFromTheRightAtANewHeight) {
    HurdleColumn c;
    ASSERT_TRUE(c.Init(parent));
    parent->addChild(c.GetRoot());
    // The three heights are drawn ahead, then the same seed is set again so the column repeats the
    // sequence. This works only while the range matches the column's own and each re-entry takes
    // exactly one draw.
    eng::Random::seed(4242);
    std::vector<int> heights;
    for (int i = 0; i < 3; ++i) heights.push_back(eng::Random::intRange(-140, 140));
    eng::Random::seed(4242);
    c.GetRoot()->setPosition(1.2f * W, 60);
    c.SetIsPass(true);
    c.RunMoveAction();
    // Half a crossing: 1.95 s of 3.9 s brings the root from 1.2 W to 0.6 W.
    game.h.advance(1.95f);
    EXPECT_NEAR(c.GetRoot()->position().x, 0.6f * W, 0.02f * W);
    EXPECT_FLOAT_EQ(c.GetRoot()->position().y, 60) << "the height stays during a crossing";
    EXPECT_TRUE(c.IsPass());
    for (int crossing = 0; crossing < 3; ++crossing) {
        SCOPED_TRACE(crossing);
        // The first step ends at 1.95 + 1.99 = 3.94 s, just past the re-entry, when the root has
        // moved only about 0.012 W from 1.2 W. Later steps are one whole crossing, so they land at
        // the same point.
        game.h.advance(crossing == 0 ? 1.99f : 3.9f);
        EXPECT_NEAR(c.GetRoot()->position().x, 1.2f * W, 0.02f * W);
        EXPECT_FLOAT_EQ(c.GetRoot()->position().y, float(heights[size_t(crossing)]));
        EXPECT_FALSE(c.IsPass());
        // Set again so that the next round proves a fresh clearing at the re-entry.
        c.SetIsPass(true);
    }
}

TEST_F(Pieces, TheDragonStartsLowInTheMiddleAndASecondInitOnlyMovesItBack) {
    PlayerCharacter d;
    // The order is set before Init because Init is what puts the root under the parent.
    d.SetZOrder(2);
    ASSERT_TRUE(d.Init(parent));
    eng::Node* root = d.GetRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->parent(), parent);
    EXPECT_EQ(root->localZOrder(), 2);
    EXPECT_EQ(root->position(), eng::Vec2(0.5f * W, 0.3f * H));
    const eng::Rect box = d.GetRcCollision();
    // The box is not centred on the root: across it runs from -31.5 to +58.5, and upward from
    // +45.5 to +115.5.
    EXPECT_FLOAT_EQ(box.origin.x, 0.5f * W - 31.5f);
    EXPECT_FLOAT_EQ(box.origin.y, 0.3f * H + 45.5f);
    EXPECT_FLOAT_EQ(box.size.width, 90);
    EXPECT_FLOAT_EQ(box.size.height, 70);
    root->setPosition(5, 5);
    ASSERT_TRUE(d.Init(parent));
    EXPECT_EQ(d.GetRoot(), root);
    EXPECT_EQ(root->position(), eng::Vec2(0.5f * W, 0.3f * H));
    // Counts the root among the children, since a second Init must not attach it twice.
    size_t roots = 0;
    for (eng::Node* n : parent->children()) roots += n == root;
    EXPECT_EQ(roots, 1u);
}

TEST_F(Pieces, AHopRisesThenFallsAFullScreenAndASecondHopStartsFromWhereTheDragonIs) {
    PlayerCharacter d;
    ASSERT_TRUE(d.Init(parent));
    const float y0 = d.GetRoot()->position().y;
    // A parabola 0.61 H high plus a straight fall of H, with t the fraction of a two-second hop.
    // At 0.25 the offset is 0.4575 H - 0.25 H = 0.2075 H, at 0.5 it is 0.11 H, and at 1 it is -H.
    auto offsetAt = [&](float t) { return 4 * 0.61f * H * t * (1 - t) - H * t; };
    // An action takes its first step on the frame after it is run: within a
    // frame's travel, H / 120 at the most.
    const float frame = H / 100;
    d.DragonJump();
    game.h.advance(0.5f);
    EXPECT_NEAR(d.GetRoot()->position().y - y0, offsetAt(0.25f), frame);
    const float y1 = d.GetRoot()->position().y;
    // Started in mid-air, a quarter of the way through the first hop. If that hop kept running,
    // its movement would add to the new one and the next check would miss.
    d.DragonJump();
    game.h.advance(1.0f);
    EXPECT_NEAR(d.GetRoot()->position().y - y1, offsetAt(0.5f), frame) << "nothing of the first hop remains";
    // This makes 2.5 s since the second hop, past its end, so the dragon must rest exactly one
    // screen below where that hop began.
    game.h.advance(1.5f);
    EXPECT_NEAR(d.GetRoot()->position().y - y1, -H, frame);
}

}  // namespace flappy_pieces_test
