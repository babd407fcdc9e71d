/*
 * Checks the shared random source for repeatable seeds, closed integer ranges and half-open real
 * ranges. Constructing a Headless seeds the source, from its config or by default, so a test
 * creates one before drawing. The range tests rely on many draws rather than on particular values.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "platform/engine/Random.h"
#include "tests/support/Headless.h"

using namespace eng;
using eng::test::Headless;
using eng::test::HeadlessConfig;

namespace {

TEST(SharedRandom, ASeedGivesTheSameDrawsAndTheRunsSeedIsUsed) {
    std::vector<double> first, again;
    {
        HeadlessConfig c;
        c.randomSeed = 77;
        Headless h(c);
        for (int i = 0; i < 5; ++i) first.push_back(Random::real01());
        // Restarts the sequence that the config's seed began.
        Random::seed(77);
        for (int i = 0; i < 5; ++i) again.push_back(Random::real01());
    }
    EXPECT_EQ(first, again);
    Headless other;  // the default seed
    EXPECT_NE(Random::real01(), first[0]);
}

TEST(SharedRandom, WholeNumbersStayInTheirClosedRange) {
    Headless h;
    struct Case {
        int lo, hi;
    } cases[] = {{-140, 140}, {140, -140}, {3, 3}, {0, 1}, {INT_MIN, INT_MAX}, {INT_MAX - 1, INT_MAX}};
    for (const Case& c : cases) {
        int lo = std::min(c.lo, c.hi), hi = std::max(c.lo, c.hi);
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            int v = Random::intRange(c.lo, c.hi);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
            seen.insert(v);
        }
        // The width is worked out in 64 bits, as INT_MAX - INT_MIN overflows int.
        if (int64_t(hi) - lo < 10) { EXPECT_EQ(seen.size(), size_t(int64_t(hi) - lo + 1)) << "both ends are drawn"; }
    }
    // Equally likely: each of six values near a sixth of the draws.
    int counts[6] = {};
    for (int i = 0; i < 60000; ++i) ++counts[Random::intRange(1, 6) - 1];
    // Chance alone spreads each count by about 91, so 500 leaves more than five times that.
    for (int n : counts) EXPECT_NEAR(n, 10000, 500);
}

TEST(SharedRandom, RealsStayInTheirHalfOpenRange) {
    Headless h;
    double lowest = 1, highest = 0;
    for (int i = 0; i < 20000; ++i) {
        double u = Random::real01();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        lowest = std::min(lowest, u);
        highest = std::max(highest, u);
        double t = Random::realRange(7.5, 8.5);
        ASSERT_GE(t, 7.5);
        ASSERT_LT(t, 8.5);
    }
    EXPECT_LT(lowest, 0.001);
    EXPECT_GT(highest, 0.999);
    EXPECT_EQ(Random::realRange(2, 2), 2);
    // Reversed bounds give the first argument here, whereas intRange accepts either order.
    EXPECT_EQ(Random::realRange(3, 1), 3);
}

}  // namespace
