// The shop prices the paid shops share and the pet rules of the panels.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "Classes/Pet/PetPrice.h"

namespace {

// Checks the price and pet rules as plain functions, with tables of inputs and expected results
// and neither world nor panel. A discounted price is what QuotaPriceText() takes and doubles for
// each use already made. Where a result would leave the 64-bit range, the nearer of these two
// limits is expected.
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

// The fraction is cut off, not rounded: half of 999 is 499.5 and shows as 499. A benefit of -100
// doubles the price, and converting a double beyond the 64-bit range is undefined in C++, so the
// result has to be limited first.
TEST(PetPrice, DiscountTruncatesAfterTheDoubleProduct) {
    const struct {
        int64_t price;
        double benefit;
        int64_t shown;
    } cases[] = {
        {1000, 7, 929},  // 1,000 x 0.93 is 929.999...
        {1000, 10, 900},
        {1000, 0, 1000},
        {999, 50, 499},
        {0, 10, 0},
        {kMax, -100, kMax},  // a negative benefit past the range saturates
        {kMin, -100, kMin},
    };
    for (const auto& c : cases) EXPECT_EQ(DiscountedPrice(c.price, c.benefit), c.shown) << c.price << " " << c.benefit;
}

// The price doubles once per use: 900 with two uses is 900 x 4 = 3,600. 1 doubled 62 times still
// fits, while the 63rd doubling is one above the maximum. A price of 0 stays 0 for a large count.
TEST(PetPrice, DoubledPriceSaturatesForALargeCount) {
    const struct {
        int64_t price;
        int32_t uses;
        int64_t shown;
    } cases[] = {
        {900, 0, 900},
        {900, 2, 3600},
        {1, 62, int64_t(1) << 62},
        {1, 63, kMax},
        {900, 1000, kMax},
        {900, std::numeric_limits<int32_t>::max(), kMax},
        {-900, 1000, kMin},
        {0, 1000, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(DoubledPrice(c.price, c.uses), c.shown) << c.price << " " << c.uses;
}

// 1,000 less 10 percent is 900, and two uses double it twice to 3,600.
TEST(PetPrice, QuotaPriceByUsesLeft) {
    // 1,000 with a benefit of 10, two uses of five consumed.
    const QuotaPrice two = QuotaPriceText(DiscountedPrice(1000, 10), 2, 5);
    EXPECT_FALSE(two.soldOut);
    EXPECT_EQ(two.price, 3600);
    EXPECT_EQ(two.text, "3,600");
    const QuotaPrice none = QuotaPriceText(DiscountedPrice(1000, 10), 0, 5);
    EXPECT_EQ(none.text, "900");
    // Sold out means used up or beyond, so 6 of 5 counts as well; the price is then 0 and the text
    // is no longer a price of 900.
    for (int32_t used : {5, 6}) {
        const QuotaPrice out = QuotaPriceText(900, used, 5);
        EXPECT_TRUE(out.soldOut) << used;
        EXPECT_EQ(out.price, 0) << used;
        EXPECT_NE(out.text, "900") << used;
    }
    // A quota of 0 is sold out before the first use.
    EXPECT_TRUE(QuotaPriceText(900, 0, 0).soldOut);
}

// The percent is cut down, so 2 of 3 gives 66, and stays within 0 to 100. Nothing required gives 0
// instead of a division by zero. One piece below the 64-bit maximum must give 99, although
// multiplying by 100 first would overflow.
TEST(PetPrice, PiecePercentIn64Bits) {
    const struct {
        int64_t pieces, required;
        int32_t percent;
    } cases[] = {
        {0, 10, 0},   {5, 10, 50},  {9, 10, 90}, {10, 10, 100}, {12, 10, 100},
        {3, 0, 0},    {-4, 10, 0},  {1, 3, 33},  {2, 3, 66},
        // c x 100 passes 32 bits here.
        {30000000, 40000000, 75},
        {kMax - 1, kMax, 99},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PetPiecePercent(c.pieces, c.required), c.percent) << c.pieces << "/" << c.required;
}

TEST(PetPrice, RowLevelGradeColourAndOffIcon) {
    // Level 0 reads the row of level 1.
    EXPECT_EQ(PetRowLevel(0), 1);
    EXPECT_EQ(PetRowLevel(1), 1);
    EXPECT_EQ(PetRowLevel(10), 10);

    EXPECT_EQ(PetGradeColour(1), eng::Color3B(255, 255, 255));
    EXPECT_EQ(PetGradeColour(2), eng::Color3B(83, 170, 252));
    EXPECT_EQ(PetGradeColour(3), eng::Color3B(255, 204, 0));
    // Grades outside 1 to 3 give no colour at all, so a caller has to check before using the
    // value.
    EXPECT_FALSE(PetGradeColour(4).has_value());
    EXPECT_FALSE(PetGradeColour(0).has_value());

    // Only one ".png" at the end is replaced, so "x.png.png" keeps its first. Names shorter than
    // the ending, down to the empty one, just get the suffix.
    const struct {
        const char* icon;
        const char* off;
    } names[] = {
        {"pet_dragon.png", "pet_dragon_off.png"},
        {"pet_dragon", "pet_dragon_off.png"},
        {"a.png", "a_off.png"},
        {".png", "_off.png"},
        {"ab", "ab_off.png"},
        {"", "_off.png"},
        {"x.png.png", "x.png_off.png"},
    };
    for (const auto& n : names) EXPECT_EQ(PetOffIconName(n.icon), n.off) << n.icon;
}

}  // namespace
