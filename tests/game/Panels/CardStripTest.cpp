// The card strip the shops share: cards placed by width and offset in a
// horizontal view whose inner width follows the card count, only refilled,
// the cards past the filled ones hidden, the sold-out note exactly when none
// is filled.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/Panels/CardStrip.h"
#include "Classes/Scenes/SceneType.h"
#include "platform/engine/Label.h"
#include "platform/engine/ScrollView.h"
#include "tests/support/GameInScene.h"

namespace {

using eng::test::GameInScene;

// Gives the tests a 1000 x 600 parent on a world scene; each strip is built on it and leaves the
// scene with it at the end.
struct Strip : ::testing::Test {
    GameInScene game{SceneType::World};
    eng::Node* parent = nullptr;
    void SetUp() override {
        ASSERT_TRUE(game.ready());
        parent = eng::create<eng::Node>();
        parent->setContentSize(eng::Size(1000, 600));
        game.scene()->addChild(parent);
    }
    void TearDown() override { parent->removeFromParent(); }
    // The card's rows: a 305 x 465 layout as row 0 and a title label placed under it. A fresh list
    // is made for each strip.
    static std::vector<NodeRow> card() {
        return {LayoutRow("", Points(305, 465), {0, 0}, 0).Anchor(0.5f, 0.5f),
                LabelRow("", 20, {0.5f, 0.5f}, 100).Under(0).Name("title")};
    }
};

TEST_F(Strip, CardsStandSideBySideFromTheOffsetAndTheInnerWidthFollowsTheCount) {
    const struct {
        size_t count;
        float innerW;
    } cases[] = {{0, 840}, {1, 840}, {10, 4500}};
    // The inner width is 450 per card but not less than 840: ten cards give 4500, while one would
    // give 450 and stays at 840, as does an empty strip.
    for (const auto& c : cases) {
        CardStrip strip;
        strip.Build(parent, c.count, CardStripLook{305, 195, 450}, card());
        ASSERT_NE(strip.View(), nullptr);
        EXPECT_EQ(strip.Size(), c.count);
        EXPECT_FLOAT_EQ(strip.View()->innerSize().width, c.innerW) << c.count;
        EXPECT_FLOAT_EQ(strip.View()->innerSize().height, 465);
        for (size_t i = 0; i < strip.Size(); ++i) {
            EXPECT_EQ(strip.Card(i)->parent(), strip.View()->inner());
            // Cards stand 1.06 card widths apart, so the first three lie at x = 195, 518.3 and
            // 841.6; y is 0.51 of the height, 237.15.
            EXPECT_FLOAT_EQ(strip.Card(i)->position().x, 195 + float(i) * 1.06f * 305);
            EXPECT_FLOAT_EQ(strip.Card(i)->position().y, 0.51f * 465);
        }
        // The parent outlives this pass of the loop, so the view and the note are taken off before
        // the next strip is built on it.
        strip.View()->removeFromParent();
        strip.SoldOut()->removeFromParent();
    }
}

TEST_F(Strip, RefillShowsTheFirstCardsHidesTheRestAndTheNoteWhenNoneIsLeft) {
    CardStrip strip;
    strip.Build(parent, 3, CardStripLook{303, 190, 450}, card());
    ASSERT_EQ(strip.Size(), 3u);
    // Covers a full strip, more than it holds, fewer, none, and a rise after none, which must show
    // cards again and hide the note. Asked for 5, it fills cards 0 to 2 and returns 3.
    const size_t asked[] = {3, 5, 1, 0, 2};
    for (size_t n : asked) {
        std::vector<size_t> filled;
        EXPECT_EQ(strip.Refill(n, [&](eng::ui::Widget* c, size_t i) {
            EXPECT_EQ(c, strip.Card(i));
            filled.push_back(i);
        }), std::min<size_t>(n, 3));
        EXPECT_EQ(filled.size(), std::min<size_t>(n, 3)) << n;
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(strip.Card(i)->isVisible(), i < n) << n << " card " << i;
        EXPECT_EQ(strip.SoldOut()->isVisible(), n == 0) << n;
    }
    // Refills keep the cards: no node is added.
    EXPECT_EQ(strip.View()->inner()->childCount(), 3u);
}

TEST_F(Strip, AStripWithoutTheNoteNeverShowsItEmpty) {
    CardStripLook look{303, 190, 450};
    look.soldOutNote = false;
    CardStrip strip;
    strip.Build(parent, 2, look, card());
    // Empty is tried both before and after a filled state. The empty callback is accepted even
    // when two cards are to be shown.
    for (size_t n : {size_t(0), size_t(2), size_t(0)}) {
        strip.Refill(n, {});
        EXPECT_FALSE(strip.SoldOut()->isVisible()) << n;
        EXPECT_EQ(strip.Card(0)->isVisible(), n > 0) << n;
    }
}

}  // namespace
