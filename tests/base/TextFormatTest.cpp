/*
 * Compares the text that TextFormat::Format builds with the text printf builds, or with a literal
 * where the two are meant to differ. Each test formats its samples first and compares the results
 * afterwards, then counts the ERROR lines the formatter logged about texts that do not match their
 * arguments. That count depends on the log being emptied before the test body runs, which the
 * fixture does. Well-matched texts must log nothing, and each badly matched text must log exactly
 * one line.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "framework/Base/TextFormat.h"
#include "platform/app/Platform.h"
#include "tests/support/LogLines.h"

using eng::test::logCount;
using eng::test::logged;
using eng::test::Match;

namespace {

// Declared apart from its definition because GCC accepts an attribute after the parameter list on
// a declaration but not on a definition. The numbers say that the format is parameter 1 and the
// checked arguments begin at parameter 2.
std::string viaPrintf(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string viaPrintf(const char* fmt, ...) {
    char buf[4096];
    va_list ap;
    va_start(ap, fmt);
    int n = std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    // vsnprintf returns the length of the full text even when it had to cut it, so results must
    // stay below 4096 characters for n to fit the buffer. The longest one here, 1e300 with three
    // decimals, takes 301 digits, a point and 3 more digits: 305.
    return std::string(buf, size_t(n));
}

size_t mismatchLines() { return logCount("ERROR,text does not match its arguments: ", Match::Prefix); }

struct Case {
    const char* text;
    std::string got;
    std::string want;
};

// The same literal through TextFormat and through printf (which the compiler
// checks against the arguments).
#define SAME_AS_PRINTF(fmt, ...) Case{fmt, TextFormat::Format(fmt, __VA_ARGS__), viaPrintf(fmt, __VA_ARGS__)}

struct TextFormatTest : ::testing::Test {
    // Log lines left by an earlier test would otherwise be added to this test's count.
    void SetUp() override { plat::state().platformLog.clear(); }
};

TEST_F(TextFormatTest, MatchingPlaceholdersComeOutAsPrintfWritesThem) {
    const std::string name = "Aria";
    const Case cases[] = {
        SAME_AS_PRINTF("%d", 42),
        SAME_AS_PRINTF("[%5d|%-5d|%05d|%+d|% d]", -7, 7, 42, 3, 9),
        SAME_AS_PRINTF("%d hours %d minutes left", 3, 59),
        SAME_AS_PRINTF("%lld gold", (long long)1234567890123LL),
        SAME_AS_PRINTF("%lld", LLONG_MIN),
        SAME_AS_PRINTF("%u %x %X %#o %#x", 4000000000u, 255, 48879, 8, 0),
        SAME_AS_PRINTF("%llu", 18446744073709551615ULL),
        SAME_AS_PRINTF("x%.1f", 1.5),
        SAME_AS_PRINTF("%.1f %.1f %.1f", 2.25, 0.05, -0.04),
        SAME_AS_PRINTF("%.0f %.0f %.0f %.0f", 0.5, 1.5, 2.5, 99.5),
        SAME_AS_PRINTF("%.1f%%", double(12.35f)),
        SAME_AS_PRINTF("%f %e %g %G %8.3f", 3.14159, 12345.678, 0.0001, 1e20, -2.5),
        SAME_AS_PRINTF("%s : %s", "a", "b"),
        SAME_AS_PRINTF("[%.3s|%-6s|%6s]", "abcdef", "ab", "cd"),
        SAME_AS_PRINTF("%s reached level %d", name.c_str(), 70),
        SAME_AS_PRINTF("%c%c", 72, 105),
        SAME_AS_PRINTF("%2$s has %1$d", 5, "Kim"),
        SAME_AS_PRINTF("%1$d/%1$d", 8),
        SAME_AS_PRINTF("\xEB\x82\xA8\xEC\x9D\x80 \xEC\x8B\x9C\xEA\xB0\x84 %d\xEC\x8B\x9C\xEA\xB0\x84", 12),
    };
    // The text of the case is printed on failure, since the loop gives one line number for the
    // whole table.
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.text;
    EXPECT_EQ(mismatchLines(), 0u);
}

// Narrowing in the last sample keeps the low bits: 70000 - 65536 = 4464 for h, 300 - 256 = 44 for
// hh, -1 becomes 65535 as an unsigned short, and 511 keeps its low byte, 255, which is ff.
TEST_F(TextFormatTest, ArgumentWidthFollowsTheValueNotTheLengthLetter) {
    // A translation with %d where the code passes a 64-bit count still shows
    // the whole count, and %lld given an int shows the int.
    EXPECT_EQ(TextFormat::Format("%d", int64_t(5000000000LL)), "5000000000");
    EXPECT_EQ(TextFormat::Format("%lld", int32_t(-12)), "-12");
    // Signedness follows the conversion letter while the width stays that of the argument: 32 bits
    // of ones read as unsigned give 4294967295, not the 64-bit maximum.
    EXPECT_EQ(TextFormat::Format("%u", int32_t(-1)), "4294967295");
    EXPECT_EQ(TextFormat::Format("%d", uint32_t(4294967295u)), "-1");
    // 2.25 is exact in binary and lies midway between 2.2 and 2.3, so the tie goes to the even
    // digit.
    EXPECT_EQ(TextFormat::Format("%.1f", 2.25f), "2.2");
    // h and hh narrow as printf narrows the promoted value.
    EXPECT_EQ(TextFormat::Format("%hd %hhd %hu %hhx", 70000, 300, -1, 511), "4464 44 65535 ff");
    EXPECT_EQ(mismatchLines(), 0u);
}

TEST_F(TextFormatTest, TextWithoutArgumentsAndSurplusArguments) {
    // With no arguments the text is still processed as a format, so a doubled percent sign comes
    // out as one.
    EXPECT_EQ(TextFormat::Format(std::string("100%% sure")), "100% sure");
    EXPECT_EQ(TextFormat::Format(std::string("")), "");
    EXPECT_EQ(TextFormat::Format(std::string("plain")), "plain");
    // printf ignores arguments the text does not use.
    EXPECT_EQ(TextFormat::Format("no count here", 5, "x"), "no count here");
    EXPECT_EQ(mismatchLines(), 0u);
}

// A placeholder that stays unfilled still uses up its argument: "%99999d %d" with 1 and 2 prints 2
// at the end. A star uses one more, so in "%*d then %d" the 3 and 4 are spent and 5 is left. When
// numbered and plain placeholders are mixed, the first one decides which kind is filled: "%1$d %d"
// gives "1 %d" and "%d %1$d" gives "1 %1$d".
TEST_F(TextFormatTest, PlaceholdersWithoutAFittingArgumentStayAsTheyStand) {
    // The others are filled; each placeholder keeps its argument's place in
    // the order, as in printf. One ERROR line a text.
    struct Mismatch {
        const char* text;
        std::string got;
        std::string want;
    } cases[] = {
        {"%d gold", TextFormat::Format("%d gold", "ten"), "%d gold"},
        {"%s joined", TextFormat::Format("%s joined", 7), "%s joined"},
        {"%d of %d", TextFormat::Format("%d of %d", 1), "1 of %d"},
        {"%d left %s", TextFormat::Format("%d left %s", 5), "5 left %s"},
        {"%s has %d", TextFormat::Format("%s has %d", 5, "Kim"), "%s has %d"},
        {"%s reached %d, %d", TextFormat::Format("%s reached %d, %d", "Kim", "x", 7), "Kim reached %d, 7"},
        {"%s %s", TextFormat::Format(std::string("%s %s")), "%s %s"},
        {"%f", TextFormat::Format("%f", 3), "%f"},
        {"%d", TextFormat::Format("%d", 2.5), "%d"},
        {"%n %d", TextFormat::Format("%n %d", 1, 2), "%n 2"},
        {"%p", TextFormat::Format("%p", 1), "%p"},
        {"%*d then %d", TextFormat::Format("%*d then %d", 3, 4, 5), "%*d then 5"},
        {"%.*f", TextFormat::Format("%.*f", 3, 1.0), "%.*f"},
        {"50%", TextFormat::Format("50%", 1), "50%"},
        {"%d%", TextFormat::Format("%d%", 5), "5%"},
        {"%d of %5.", TextFormat::Format("%d of %5.", 5), "5 of %5."},
        {"%1$d %d", TextFormat::Format("%1$d %d", 1, 2), "1 %d"},
        {"%d %1$d", TextFormat::Format("%d %1$d", 1), "1 %1$d"},
        {"%0$d", TextFormat::Format("%0$d", 1), "%0$d"},
        {"%3$d %1$d", TextFormat::Format("%3$d %1$d", 1, 2), "%3$d 1"},
        {"%99999d %d", TextFormat::Format("%99999d %d", 1, 2), "%99999d 2"},
        {"%.99999f", TextFormat::Format("%.99999f", 1.0), "%.99999f"},
        {"%ls", TextFormat::Format("%ls", "w"), "%ls"},
        {"%hf", TextFormat::Format("%hf", 1.0), "%hf"},
        {"%Ld", TextFormat::Format("%Ld", 1), "%Ld"},
        // Not a conversion at all: plain text, and no argument taken.
        {"%q and %d", TextFormat::Format("%q and %d", 7), "%q and 7"},
        {"%-%", TextFormat::Format("%-%", 1), "%-%"},
        {"a zero byte", TextFormat::Format(std::string("%\0d %d", 6), 8), std::string("%\0d 8", 5)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.text;
    // One line for each row of the table, also for a row such as "%s %s" where two placeholders
    // are left unfilled.
    EXPECT_EQ(mismatchLines(), sizeof cases / sizeof cases[0]);
    // The logged line carries the text as it was passed in, before any filling.
    EXPECT_TRUE(logged("ERROR,text does not match its arguments: %d left %s", Match::Prefix));
}

TEST_F(TextFormatTest, WideFieldWithinTheLimitIsFilled) {
    const std::string out = TextFormat::Format("%1024d", 7);
    // The number is padded on the left to the full width: 1023 spaces and one digit make 1024. A
    // width of 99999 is refused in the test above, so the limit lies between the two.
    EXPECT_EQ(out, std::string(1023, ' ') + "7");
    EXPECT_EQ(TextFormat::Format("%.3f", 1e300), viaPrintf("%.3f", 1e300));
}

}  // namespace
