// The once-a-second countdown: a change reported only when a whole second
// comes off, the seconds of a long frame taken once, the world's shared
// ticker carrying only the rest.
#include <gtest/gtest.h>

#include "framework/Base/Countdown.h"

namespace {

TEST(Countdown, SaysWhenTheShownSecondChanges) {
    Countdown c;
    c.Set(3);
    EXPECT_FALSE(c.Tick(0.4f));
    EXPECT_FALSE(c.Tick(0.4f));
    EXPECT_TRUE(c.Tick(0.4f));
    EXPECT_EQ(c.Left(), 2);
    EXPECT_TRUE(c.Tick(5.0f)) << "past the end";
    EXPECT_EQ(c.Left(), 0);
    EXPECT_FALSE(c.Running());
    EXPECT_FALSE(c.Tick(1.0f));
    c.Set(-4);
    EXPECT_EQ(c.Left(), 0);
}

TEST(Countdown, TheTickerGivesAWholeSecondsFrameOnceAndCarriesTheRest) {
    SecondTicker t;
    EXPECT_EQ(t.Tick(0.75f), 0);
    EXPECT_EQ(t.Tick(2.5f), 3);
    EXPECT_FLOAT_EQ(t.Carried(), 0.25f);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(t.Tick(0.25f), 0) << i;
    EXPECT_EQ(t.Tick(0.25f), 1);
}

}  // namespace
