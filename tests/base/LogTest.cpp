/*
 * Checks what Log::Print leaves in the platform log: a local-time stamp to the second, then the
 * message exactly as printf would format it, cut at 1023 bytes. The fixture fixes the time zone
 * and the virtual clock, so whole lines can be compared as text. Many tests format the same
 * arguments with snprintf and compare the result with the logged line less its stamp. The later
 * ones turn to the recorder behind the log: the order of entries, the cap, the live sink,
 * clearing, the level filter and the stamp as the clock moves.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "framework/Base/Clock.h"
#include "framework/Base/Log.h"
#include "platform/engine/Runtime.h"

namespace {

// 2026-03-02 09:05:03.456 UTC.
constexpr int64_t kMarchSecond = 1772442303LL;

struct LogLines : ::testing::Test {
    // Runs while rt is being initialised, so the zone is set before the Runtime exists. The stamps
    // are local time; on a machine in another zone the expected hours would not hold without this.
    static eng::RuntimeConfig config() {
        setenv("TZ", "UTC", 1);
        tzset();
        eng::RuntimeConfig c;
        // 456 ms into the second, so a stamp has to drop the fraction, and 544 ms more reach the
        // next second exactly.
        c.epochMs = kMarchSecond * 1000 + 456;
        return c;
    }
    eng::Runtime rt{config()};

    // Needs at least one entry, as back() on an empty log is undefined. It returns a reference
    // into the log, so callers compare or copy the text before they write the next line.
    const std::string& lastLine() const { return plat::state().platformLog.entries().back().text; }
};

TEST_F(LogLines, LineIsLocalTimeThenTheFormattedMessage) {
    Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,failed to connect lobby", "path", "ProcessRecv", 178);
    ASSERT_EQ(plat::state().platformLog.entries().size(), 1u);
    EXPECT_EQ(lastLine(), "2026-03-02 09:05:03,path,ProcessRecv,178,ERROR,failed to connect lobby");
}

TEST_F(LogLines, EveryLevelIsWrittenTheSameWay) {
    Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,language type : %d", "GameManager.cpp", "Init", 42, 6);
    EXPECT_EQ(lastLine(), "2026-03-02 09:05:03,GameManager.cpp,Init,42,DEBUG,language type : 6");
    // The percent sign arrives as an argument, not as part of the format, so it must come out as
    // it stands and not be read as a conversion.
    Log::Print(LOG_CRASH, "%s,%s,%d,CRASH,%s", "a.cpp", "f", 1, "x%d");
    EXPECT_EQ(lastLine(), "2026-03-02 09:05:03,a.cpp,f,1,CRASH,x%d");
    EXPECT_EQ(plat::state().platformLog.entries().size(), 2u);
}

TEST_F(LogLines, SourceHeadCarriesTheFileBaseName) {
    // The call and the __LINE__ below it must stay on adjacent lines, because the expected number
    // is found by subtracting 1. TestBody is the method gtest puts a test's body in.
    Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,here", LOG_SRC);
    const int line = __LINE__ - 1;
    EXPECT_EQ(lastLine(), "2026-03-02 09:05:03,LogTest.cpp,TestBody," + std::to_string(line) + ",DEBUG,here");
}

TEST_F(LogLines, LongMessageIsCutAt1023Bytes) {
    std::string longText(3000, 'y');
    Log::Print(LOG_DEBUG, "%s", longText.c_str());
    const std::string prefix = "2026-03-02 09:05:03,";
    // The limit applies to the message alone: the 20 bytes of stamp and comma come on top of the
    // 1023.
    EXPECT_EQ(lastLine(), prefix + std::string(1023, 'y'));
}

// Lines are written in place without printf for the usual conversions; what
// they read must be what printf writes, conversion by conversion.
TEST_F(LogLines, MessagesReadAsPrintfWritesThem) {
    struct Case {
        std::string expected;
        std::string logged;
    };
    std::vector<Case> cases;
    // Formats the same arguments twice, by snprintf and by the log. substr(20) takes off the 19
    // characters of the stamp and its comma, and copies the text before the next line is written.
    auto both = [&](const char* format, auto... args) {
        char want[2048];
        std::snprintf(want, sizeof want, format, args...);
        Log::Print(LOG_DEBUG, format, args...);
        cases.push_back({want, lastLine().substr(20)});
    };
    both("%s,%s,%d,DEBUG,%s", "GameChannel.cpp", "HandleLoginRes", 42, "received");
    // INT_MIN has no positive counterpart in an int, so writing it by negating first would
    // overflow; LLONG_MIN below is the same case for the wider type.
    both("%d %d %d", 0, -7, INT_MIN);
    both("%ld %lld %lld", -5L, LLONG_MIN, LLONG_MAX);
    both("%u %lu %llu %zu", 4294967295u, 7UL, 18446744073709551615ULL, size_t(12));
    // %% takes no argument: the two values here give "3|x|%|100%".
    both("%i|%c|%%|100%%", 3, 'x');
    both("%s and %s", "", "x");
    // Conversions written by printf itself.
    both("%5d|%-3s|%02d|%x|%.1f|%lf|%p", 42, "a", 7, 255, 2.25, 1.5, static_cast<void*>(nullptr));
    // The length modifiers narrow the values: 70000 becomes 70000 - 65536 = 4464 as a short, and
    // 300 becomes 300 - 256 = 44 as an unsigned char.
    both("%hd %hhu", 70000, 300);
    for (const Case& c : cases) EXPECT_EQ(c.logged, c.expected);
}

// A line near the end of its 1023 bytes is cut where printf cuts it, in
// the format's own text, in a text, a number or a character.
TEST_F(LogLines, EveryKindOfConversionIsCutWherePrintfCutsIt) {
    // The pads move the cut through each format. With 990 the first format has 24 more bytes of
    // its own text, which leaves 9 for the ten characters of -123456789, so the last digit is
    // lost. With 1023 the head fills the line, and with 1030 the head itself is cut.
    for (size_t pad : {990u, 1000u, 1006u, 1007u, 1008u, 1010u, 1015u, 1018u, 1021u, 1022u, 1023u, 1030u}) {
        const std::string head(pad, 'p');
        // Each takes the values below from the first on.
        const std::string formats[] = {
            head + ",DEBUG,sixteen bytes!..|%d",
            head + "%d|%s",
            head + "%d%s%u%lld|%c%c",
            head + "%%%%%d%%",
        };
        for (const std::string& format : formats) {
            // Shows only what follows the padding, so a failure names its format without a
            // thousand letters before it.
            SCOPED_TRACE(format.substr(pad));
            char want[2048];
            // A size of 1024 leaves 1023 bytes of text and the terminator, the same limit as the
            // log's. Formats with fewer conversions simply ignore the remaining arguments.
            std::snprintf(want, 1024, format.c_str(), -123456789, "a text of twenty-nine bytes..", 77u, -5LL,
                          'x', 'y');
            Log::Print(LOG_DEBUG, format.c_str(), -123456789, "a text of twenty-nine bytes..", 77u, -5LL, 'x', 'y');
            EXPECT_EQ(lastLine().substr(20), want) << "pad " << pad;
        }
    }
}

// A format made at run time may say something else the next time from
// the same place: each line is written from what it says then.
TEST_F(LogLines, AFormatMadeAtRunTimeIsReadAnewEachLine) {
    // One buffer holds every format in turn, so the address stays the same while the text changes.
    // Anything remembered by address alone would write a later line from an earlier format.
    char format[64];
    const char* says[] = {"a %d b", "%d=%u;", "%5d|%x", "%%%c%c", "no conversion"};
    for (const char* f : says) {
        std::snprintf(format, sizeof format, "%s", f);
        Log::Print(LOG_DEBUG, format, 42, 7, 'z');
        char want[64];
        std::snprintf(want, sizeof want, f, 42, 7, 'z');
        EXPECT_EQ(lastLine().substr(20), want) << f;
    }
    std::string made = "%s,%s,%d,DEBUG,made";
    Log::Print(LOG_DEBUG, made.c_str(), "a.cpp", "f", 3);
    // Changes the 'm' of "made" in place: neither the address nor the length differs, only one
    // byte, and the second line must still show it.
    made[made.size() - 4] = 'M';
    Log::Print(LOG_DEBUG, made.c_str(), "a.cpp", "f", 4);
    EXPECT_EQ(lastLine(), "2026-03-02 09:05:03,a.cpp,f,4,DEBUG,Made");
}

// A text in writable memory may say something else the next time at the
// same address: each line measures it anew.
TEST_F(LogLines, ATextInWritableMemoryIsMeasuredAnewEachLine) {
    char text[32];
    // The lengths go down to nothing and up again. A length kept from an earlier round would cut
    // the last text short or read beyond the end of a shorter one.
    for (const char* says : {"a long first text", "short", "", "longer than both of these"}) {
        std::snprintf(text, sizeof text, "%s", says);
        Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,%s", "a.cpp", "f", 1, text);
        EXPECT_EQ(lastLine(), std::string("2026-03-02 09:05:03,a.cpp,f,1,DEBUG,") + says);
    }
}

TEST_F(LogLines, ZeroCharacterEndsTheLineAndLongOnesAreCutAsPrintfCuts) {
    // The %c writes a zero byte, and the entry ends there as a C string would, so the "b" after it
    // is not seen.
    Log::Print(LOG_DEBUG, "a%cb", 0);
    EXPECT_EQ(lastLine(), "2026-03-02 09:05:03,a");
    const std::string word(600, 'w');
    // The first word and its comma take 601 bytes, so 422 letters of the second one fit and the
    // number does not appear at all.
    Log::Print(LOG_DEBUG, "%s,%s,%d", word.c_str(), word.c_str(), 12345);
    EXPECT_EQ(lastLine(), "2026-03-02 09:05:03," + (word + "," + word).substr(0, 1023));
}

// Held lines become entries whenever the log is read, in the order written,
// also across the log's blocks and with the phone log's own lines between.
TEST_F(LogLines, EveryLineIsThereWhenTheLogIsRead) {
    for (int i = 0; i < 3000; ++i) {
        Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,line %d", "a.cpp", "f", 1, i);
        if (i % 1000 == 0) plat::logPrint(plat::LOG_ERROR, "Jni", "between %d", i);
    }
    const auto& entries = plat::state().platformLog.entries();
    ASSERT_EQ(entries.size(), 3003u);
    EXPECT_EQ(entries[0].text, "2026-03-02 09:05:03,a.cpp,f,1,DEBUG,line 0");
    EXPECT_EQ(entries[1].text, "between 0");
    EXPECT_EQ(entries[1].tag, "Jni");
    EXPECT_EQ(entries[1].priority, plat::LOG_ERROR);
    EXPECT_EQ(entries[3002].text, "2026-03-02 09:05:03,a.cpp,f,1,DEBUG,line 2999");
    EXPECT_EQ(entries[0].priority, plat::LOG_DEBUG);
    EXPECT_EQ(entries[0].tag, "core");
    EXPECT_TRUE(plat::state().platformLog.contains("line 1234"));
}

TEST_F(LogLines, TheCapCountsWhatItDoesNotKeepAndTheSinkSeesEveryLineAtOnce) {
    plat::LogRecorder& log = plat::state().platformLog;
    log.setCap(2);
    std::vector<std::string> seen;
    log.setSink([&](const plat::LogEntry& e) { seen.push_back(e.text); });
    for (int i = 0; i < 5; ++i) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,n%d", "a.cpp", "f", 1, i);
        // Checked before anything reads entries(), so the line must have reached the sink during
        // Print itself and not when the log is read.
        EXPECT_EQ(seen.size(), size_t(i + 1)) << "a live sink prints as it goes";
    }
    // The sink holds a reference to the local vector, and the log may be used after this test's
    // locals are gone, so it is taken off before the test ends.
    log.setSink(nullptr);
    EXPECT_EQ(log.entries().size(), 2u);
    // Five lines against a cap of 2 leave 3 counted as dropped, though the sink was given all
    // five.
    EXPECT_EQ(log.dropped(), 3u);
    EXPECT_EQ(seen.back(), "2026-03-02 09:05:03,a.cpp,f,1,ERROR,n4");
}

TEST_F(LogLines, LinesClearedUnreadAreGoneAndTheCapCountsAfreshAfterThem) {
    plat::LogRecorder& log = plat::state().platformLog;
    log.setCap(3);
    // Five lines under a cap of 3, with nothing reading the log before the clear. Both the lines
    // and the count of those over the cap must go.
    for (int i = 0; i < 5; ++i) Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,old%d", "a.cpp", "f", 1, i);
    log.clear();
    EXPECT_TRUE(log.entries().empty());
    EXPECT_EQ(log.dropped(), 0u);
    // Four more lines: new0 to new2 fill the cap, and new3 is the one counted as dropped. The
    // earliest lines are the ones kept.
    for (int i = 0; i < 4; ++i) Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,new%d", "a.cpp", "f", 1, i);
    const auto& entries = log.entries();
    ASSERT_EQ(entries.size(), 3u) << "the cleared lines hold no place under the cap";
    EXPECT_EQ(entries[0].text, "2026-03-02 09:05:03,a.cpp,f,1,ERROR,new0");
    EXPECT_EQ(entries[2].text, "2026-03-02 09:05:03,a.cpp,f,1,ERROR,new2");
    EXPECT_EQ(log.dropped(), 1u);
}

TEST_F(LogLines, ASinkStillSeesTheLinesAClearTakesAway) {
    plat::LogRecorder& log = plat::state().platformLog;
    std::vector<std::string> seen;
    log.setSink([&](const plat::LogEntry& e) { seen.push_back(e.text); });
    Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,kept", "a.cpp", "f", 1);
    // The line has not been read from the log at this point; clearing must not keep it from the
    // sink.
    log.clear();
    log.setSink(nullptr);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], "2026-03-02 09:05:03,a.cpp,f,1,ERROR,kept");
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(LogLines, TheLevelKeepsLowerLinesOut) {
    Log::SetLevel(LOG_ERROR);
    Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,quiet", "a.cpp", "f", 1);
    Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,shown", "a.cpp", "f", 2);
    EXPECT_FALSE(Log::DebugEnabled());
    Log::SetLevel(LOG_CRASH);
    Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,quiet", "a.cpp", "f", 3);
    Log::Print(LOG_CRASH, "%s,%s,%d,CRASH,shown", "a.cpp", "f", 4);
    // Back to the level that lets debug lines through, which the other tests here need for theirs.
    Log::SetLevel(LOG_DEBUG);
    ASSERT_EQ(plat::state().platformLog.entries().size(), 2u);
    // One ERROR line from the first setting and one CRASH line from the second: a line at the
    // level itself is still written.
    EXPECT_EQ(plat::state().platformLog.count(",shown"), 2u);
    EXPECT_EQ(plat::state().platformLog.count("quiet"), 0u);
}

TEST_F(LogLines, EachLineCarriesTheSecondItWasWrittenIn) {
    // The clock moving forward, within a second and across one, set back,
    // and before the epoch, where a second's first millisecond is negative.
    const struct {
        int64_t ms;
        const char* stamp;
    } cases[] = {
        {kMarchSecond * 1000 + 999, "2026-03-02 09:05:03,"},
        {kMarchSecond * 1000 + 1000, "2026-03-02 09:05:04,"},
        {kMarchSecond * 1000 + 1999, "2026-03-02 09:05:04,"},
        {kMarchSecond * 1000 + 500, "2026-03-02 09:05:03,"},
        {kMarchSecond * 1000 + 3600 * 1000, "2026-03-02 10:05:03,"},
        {0, "1970-01-01 00:00:00,"},
        {-1, "1969-12-31 23:59:59,"},
        {-1000, "1969-12-31 23:59:59,"},
        {-1001, "1969-12-31 23:59:58,"},
        {999, "1970-01-01 00:00:00,"},
        {1000, "1970-01-01 00:00:01,"},
    };
    // All cases run in one test, so each stamp follows a different one and a stamp kept too long
    // would show. Seconds are rounded down, not toward zero: -1 ms and -1000 ms both belong to
    // second -1, and -1001 ms to second -2.
    for (const auto& c : cases) {
        plat::setVirtualClock(c.ms);
        Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,tick", "Clock.cpp", "Tick", 7);
        EXPECT_EQ(lastLine(), std::string(c.stamp) + "Clock.cpp,Tick,7,DEBUG,tick") << "at " << c.ms << " ms";
    }
}

TEST_F(LogLines, ClockReadsTheVirtualWallClock) {
    EXPECT_EQ(Clock::GetCurrentTimeMS(), kMarchSecond * 1000 + 456);
    EXPECT_EQ(Clock::GetCurrentTimeS(), kMarchSecond);
    // 456 + 544 = 1000 ms, exactly the first millisecond of the next second.
    plat::advanceWallClock(544);
    EXPECT_EQ(Clock::GetCurrentTimeS(), kMarchSecond + 1);
    // The fields follow struct tm: years count from 1900, months from 0 and weekdays from Sunday
    // as 0, so 4 is a Thursday. The hour is 0 only because the fixture sets the zone to UTC.
    struct tm epoch = Clock::GetTimeSt(0);
    EXPECT_EQ(epoch.tm_year, 70);
    EXPECT_EQ(epoch.tm_mon, 0);
    EXPECT_EQ(epoch.tm_mday, 1);
    EXPECT_EQ(epoch.tm_hour, 0);
    EXPECT_EQ(epoch.tm_wday, 4);
}

}  // namespace
