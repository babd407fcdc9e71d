// The tests' reading of log lines: a game line is cut at its level word by
// its head, not by the first level word found anywhere in it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Base/Log.h"
#include "platform/app/Platform.h"
#include "platform/engine/Runtime.h"
#include "tests/support/LogLines.h"

namespace {

using eng::test::logCount;
using eng::test::logLines;
using eng::test::logLinesOf;
using eng::test::Match;

// A fresh Runtime for each test. The counts below are exact, so they rely on the log holding
// nothing but what writeLines() wrote.
struct LogMatch : ::testing::Test {
    eng::Runtime rt;
};

// Three lines carry a head from LOG_SRC, which fills the leading "%s,%s,%d"; the fourth goes
// straight to the platform log and has none. The tests expect this function's name in the heads,
// so renaming it means changing them too.
void writeLines() {
    Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,bad frame,DEBUG,not a level here", LOG_SRC);
    Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,count:%d, ERROR,%s", LOG_SRC, 3, "quoted");
    Log::Print(LOG_CRASH, "%s,%s,%d,CRASH,", LOG_SRC);
    plat::logPrint(plat::LOG_ERROR, "Jni", "CallStaticVoidMethod: stale or unknown reference");
}

TEST_F(LogMatch, GameLinesAreReadFromTheirLevelWordAndOtherLinesAsTheyStand) {
    writeLines();
    std::vector<std::string> texts, files, functions;
    for (const auto& l : logLines()) {
        texts.push_back(l.text);
        files.push_back(l.file);
        functions.push_back(l.function);
    }
    // The second line holds ERROR after its own DEBUG, and the first the reverse; each must be cut
    // at the word that follows its head.
    EXPECT_EQ(texts, (std::vector<std::string>{"ERROR,bad frame,DEBUG,not a level here", "DEBUG,count:3, ERROR,quoted",
                                               "CRASH,", "CallStaticVoidMethod: stale or unknown reference"}));
    EXPECT_EQ(files, (std::vector<std::string>{"LogMatchTest.cpp", "LogMatchTest.cpp", "LogMatchTest.cpp", ""}));
    EXPECT_EQ(functions, (std::vector<std::string>{"writeLines", "writeLines", "writeLines", ""}));
    EXPECT_EQ(logLinesOf("LogMatchTest.cpp", "writeLines").size(), 3u);
    EXPECT_TRUE(logLinesOf("LogMatchTest.cpp", "other").empty());
}

TEST_F(LogMatch, EachWayOfMatchingCountsItsOwnLines) {
    writeLines();
    // "ERROR," counts 1 as a prefix but 2 as a part, because the DEBUG line quotes it. "CRASH,"
    // matches as a whole line since nothing follows it.
    struct Case {
        const char* want;
        Match how;
        size_t count;
    } cases[] = {
        {"ERROR,bad frame", Match::Line, 0},  {"ERROR,bad frame", Match::Prefix, 1},
        {"ERROR,", Match::Prefix, 1},         {"ERROR,", Match::Part, 2},
        {"DEBUG,", Match::Prefix, 1},         {"CRASH,", Match::Line, 1},
        {"stale or unknown", Match::Part, 1}, {"writeLines", Match::Part, 0},  // the head is not matched
    };
    for (const auto& c : cases) EXPECT_EQ(logCount(c.want, c.how), c.count) << c.want << " " << int(c.how);
}

}  // namespace
