/*
 * Runs Util's helpers over small tables of inputs and expected results, covering number text,
 * colours, tokens, UTF-8, time, easing, geometry and integer scrambling. The table loops use
 * EXPECT, so one bad row is reported with its input and the rows after it still run. The rows sit
 * on the edges of each helper's range, where a change in the helper shows first. Only the clock
 * check needs a running headless engine; the rest are plain calls that share no state.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "Classes/App/Util.h"
#include "framework/Base/Clock.h"
#include "tests/support/Headless.h"

namespace {

// The result is limited to 19 characters, sign and commas included, and anything longer gives an
// empty string. Fifteen digits take four commas, which makes 19; a minus sign in front would make
// 20, so negative values stop at fourteen digits.
TEST(UtilTest, NumberToCurrency) {
    struct Case {
        int64_t n;
        const char* want;
    } cases[] = {
        {0, "0"},
        {5, "5"},
        {-5, "-5"},
        {123, "123"},
        {999, "999"},
        {1000, "1,000"},
        {1234, "1,234"},
        {-1234, "-1,234"},
        {100000, "100,000"},
        {1000000, "1,000,000"},
        {999999999999999LL, "999,999,999,999,999"},  // 19 characters, the longest
        {1000000000000000LL, ""},
        {-99999999999999LL, "-99,999,999,999,999"},
        {-100000000000000LL, ""},
        {LLONG_MAX, ""},
        {LLONG_MIN, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Util::numberToCurrency(c.n), c.want) << c.n;
}

TEST(UtilTest, NumLengthAndDecimalText) {
    EXPECT_EQ(Util::NumLength(0), 1);
    EXPECT_EQ(Util::NumLength(9), 1);
    EXPECT_EQ(Util::NumLength(10), 2);
    EXPECT_EQ(Util::NumLength(-10), 2);
    // The sign is not counted. LLONG_MIN has no positive counterpart in 64 bits, so a length taken
    // by negating first would go wrong here.
    EXPECT_EQ(Util::NumLength(LLONG_MIN), 19);
    EXPECT_EQ(Util::to_string(INT_MIN), "-2147483648");

    // "-2147483648" is 11 characters, so with its terminator it fills these 12 bytes exactly.
    char buf[12];
    // The filler makes sure that a terminator found later was written by the call and was not
    // there by chance.
    std::memset(buf, 'x', sizeof buf);
    Util::GetCharFromInt(buf, INT_MIN, sizeof buf);
    EXPECT_STREQ(buf, "-2147483648");
    Util::GetCharFromInt(buf, 7, sizeof buf);
    EXPECT_STREQ(buf, "7");
    // Index 5 held the '4' of the longer number before, so a zero here shows that more than the
    // terminator after "7" was written.
    EXPECT_EQ(buf[5], 0);  // the rest was cleared
    // Four bytes leave room for three digits and the terminator: the leading digits are kept and
    // the rest is cut.
    char small[4];
    Util::GetCharFromInt(small, 123456, sizeof small);
    EXPECT_STREQ(small, "123");
}

// The last two digits decide before the last one does: 111 ends in 11 and takes "th", while 101
// takes "st". Zero and the negative rows take "th", even -21.
TEST(UtilTest, Ordinals) {
    struct Case {
        int32_t n;
        const char* want;
    } cases[] = {{1, "st"},   {2, "nd"},   {3, "rd"},   {4, "th"},   {11, "th"}, {12, "th"}, {13, "th"},
                 {21, "st"},  {22, "nd"},  {23, "rd"},  {101, "st"}, {111, "th"}, {112, "th"}, {113, "th"},
                 {1002, "nd"}, {0, "th"},   {-1, "th"},  {-2, "th"},  {-21, "th"}};
    for (const auto& c : cases) EXPECT_EQ(Util::GetOrdinal(c.n), c.want) << c.n;
}

// A colour is exactly six digits after an optional 0x or 0X; any other length gives white. A
// character that is not a digit or a lower-case hex letter counts as 0, so "zz10ag" splits into
// 00, 10 and a0, which is 0, 16, 160.
TEST(UtilTest, ColourTextsAndNamedColours) {
    struct Case {
        const char* text;
        eng::Color3B want;
    } cases[] = {
        // Upper-case letters read as 0, digits still count: "D7" is 0x07.
        {"ffd700", {255, 215, 0}},   {"FFD700", {0, 7, 0}},       {"0xffd700", {255, 215, 0}},
        {"0Xb22222", {178, 34, 34}}, {"zz10ag", {0, 16, 160}},    {"ffd70", {255, 255, 255}},
        {"", {255, 255, 255}},       {"ffd7000", {255, 255, 255}}, {"0xffd7000", {255, 255, 255}},
    };
    for (const auto& c : cases) {
        eng::Color3B got = Util::StrToColor3B(c.text);
        // The casts print the channels as numbers, since a byte-sized channel would be streamed as
        // a character.
        EXPECT_EQ(got, c.want) << c.text << " gave " << int(got.r) << "," << int(got.g) << "," << int(got.b);
    }
    EXPECT_EQ(Util::Gold, eng::Color3B(255, 215, 0));
    EXPECT_EQ(Util::LigntSkyBlue, eng::Color3B(0x87, 0xce, 0xfa));
    EXPECT_EQ(Util::DeepSkyBlue, eng::Color3B(0, 0xbf, 0xff));
    EXPECT_EQ(Util::DarkGray, eng::Color3B(0x33, 0x33, 0x33));
}

TEST(UtilTest, TokenizeAppendsNonEmptyRuns) {
    using V = std::vector<std::string>;
    struct Case {
        const char* text;
        const char* delims;
        V want;
    } cases[] = {
        {"a,,b,", ",", {"a", "b"}},
        {",,a", ",", {"a"}},
        {"", ",", {}},
        {",,,", ",", {}},
        {"1 2;3, 4", " ;,", {"1", "2", "3", "4"}},
        {"whole", "", {"whole"}},
    };
    for (const auto& c : cases) {
        // The vector starts with an entry to show that tokens are appended and earlier contents
        // are kept.
        V got{"kept"};
        Util::stringTokenize(c.text, got, c.delims);
        V want{"kept"};
        want.insert(want.end(), c.want.begin(), c.want.end());
        EXPECT_EQ(got, want) << c.text;
    }
}

// Sequences of one to three bytes are decoded: D0 96 gives 0x10 << 6 | 0x16, which is 0x416. One
// bad or four-byte sequence empties the whole result, including the valid text before it, so a
// caller can't tell refused input from empty input.
TEST(UtilTest, Utf8ToCodePoints) {
    struct Case {
        const char* bytes;
        std::u32string want;
    } cases[] = {
        {"\xD0\x96", U"\u0416"},
        {"A\xED\x95\x9C!", U"A\uD55C!"},
        {"\xC2\xA9 \xE2\x82\xAC", U"\u00A9 \u20AC"},
        {"", U""},
        {"ok \xF0\x9F\x98\x80", U""},  // a four-byte emoji
        {"\x80" "abc", U""},           // stray continuation byte
        {"ab\xD0", U""},               // cut off after the lead byte
        {"ab\xED\x95", U""},
    };
    for (const auto& c : cases) EXPECT_EQ(Util::Utf8ToUnicode(c.bytes), c.want) << c.bytes;
}

TEST(UtilTest, TimeSplitEasingDistanceAngle) {
    int32_t h = -1, m = -1, s = -1;
    Util::GetTimeInfoFromSecond(3661, h, m, s);
    EXPECT_EQ((std::vector<int32_t>{h, m, s}), (std::vector<int32_t>{1, 1, 1}));
    Util::GetTimeInfoFromSecond(86399, h, m, s);
    EXPECT_EQ((std::vector<int32_t>{h, m, s}), (std::vector<int32_t>{23, 59, 59}));
    // Hours are not wrapped into days: 360000 s is 100 h.
    Util::GetTimeInfoFromSecond(360000, h, m, s);
    EXPECT_EQ((std::vector<int32_t>{h, m, s}), (std::vector<int32_t>{100, 0, 0}));

    // The arguments are time, start, duration and change. The value is start + change - change *
    // cos(time / duration * pi / 2), so it runs from 10 to 16 and stands near 11.76 at half time.
    EXPECT_FLOAT_EQ(Util::easeSinIn(0, 10, 2, 6), 10);
    EXPECT_NEAR(Util::easeSinIn(2, 10, 2, 6), 16, 1e-5);
    EXPECT_NEAR(Util::easeSinIn(1, 10, 2, 6), 16 - 6 * std::cos(3.14159265f / 4), 1e-5);

    EXPECT_FLOAT_EQ(Util::CalculateDistance(3, 4), 5);
    EXPECT_FLOAT_EQ(Util::CalculateDistance(-3, -4), 5);
    EXPECT_FLOAT_EQ(Util::CalculateDistance(100000, 0), 100000);  // its square is past int32
    // INT_MIN can't be negated as an int32, so the distance has to be worked out in a wider type.
    EXPECT_FLOAT_EQ(Util::CalculateDistance(INT_MIN, 0), 2147483648.0f);

    // The angle is that of the first point seen from the second, in degrees: (5, 2) lies straight
    // below (5, 3), which gives -90.
    EXPECT_NEAR(Util::CaculateAngleBetweenTwoPoint({1, 1}, {0, 0}), 45, 1e-4);
    EXPECT_NEAR(Util::CaculateAngleBetweenTwoPoint({0, 0}, {1, 0}), 180, 1e-4);
    EXPECT_NEAR(Util::CaculateAngleBetweenTwoPoint({5, 2}, {5, 3}), -90, 1e-4);
}

TEST(UtilTest, CircleAgainstRectangle) {
    // Circle at (0, 0) with radius 10; the rectangle is x1..x2 by y1..y2.
    struct Case {
        float x1, x2, y1, y2;
        bool want;
        const char* what;
    } cases[] = {
        {-2, 2, -2, 2, true, "small rectangle inside the circle"},
        {5, 20, 5, 20, true, "overlap up and right, corner inside"},
        {-5, 5, 8, 30, true, "bottom edge crosses the circle's top"},
        {7, 30, 7, 30, true, "only the corner (7, 7) is inside"},
        {8, 30, 8, 30, false, "corner (8, 8) is just outside"},
        {50, 60, 50, 60, false, "far away"},
        {-30, -20, -5, 5, false, "to the left"},
        {-30, -5, -30, -5, true, "corner (-5, -5) inside"},
        {15, 5, 0, 20, true, "edges given right to left"},
        // Only edges and corners are tested: an enclosing rectangle does not count.
        {-50, 50, -50, 50, false, "rectangle around the circle"},
    };
    // The helper takes the y edges before the x edges, unlike the table. Corner (7, 7) counts
    // because 49 + 49 is below 100, and (8, 8) does not because 64 + 64 is above it.
    for (const auto& c : cases)
        EXPECT_EQ(Util::CheckCollisionBetweenCircleAndRectangle(c.y1, c.y2, c.x1, c.x2, 0, 0, 10), c.want) << c.what;
    // A centre away from the origin: the corner (99, 101) is one unit off on each axis, well
    // within radius 5.
    EXPECT_TRUE(Util::CheckCollisionBetweenCircleAndRectangle(101, 110, 95, 99, 100, 100, 5));
}

TEST(UtilTest, XorRoundTripAndClock) {
    for (int32_t v : {0, 1, -1, INT_MAX, INT_MIN, 123456789}) {
        EXPECT_NE(Util::XorEncrypt(v), v);
        EXPECT_EQ(Util::XorDecrypt(Util::XorEncrypt(v)), v);
    }
    eng::test::Headless h;
    EXPECT_EQ(Util::GetTickCount(), Clock::GetCurrentTimeMS());
    // No time has been advanced, so the clock still stands at the configured start.
    EXPECT_EQ(Util::GetTickCount(), h.config().epochMs);
}

}  // namespace
