// The host's log written in blocks: every line gets out, in order, whether
// the run ends well, by std::exit, by a signal, or with a CRASH line.
#include <gtest/gtest.h>

#include <signal.h>

#include <cerrno>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "framework/Base/Log.h"
#include "platform/app/Platform.h"
#include "tests/support/Fixtures.h"
#include "tests/support/LogFile.h"

namespace {

using eng::test::LogFile;

std::string readAll(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Lines enough to fill a few blocks, and a last one that a block holds
// when the process ends.
std::string lines(int n) {
    std::string all;
    for (int i = 0; i < n; ++i) all += "2026-01-01 00:00:00,a.cpp,f,1,DEBUG,line " + std::to_string(i) + "\n";
    return all;
}

void writeLines(LogFile& log, int n) {
    for (int i = 0; i < n; ++i) log.line({}, "2026-01-01 00:00:00,a.cpp,f,1,DEBUG,line " + std::to_string(i));
}

constexpr int kLines = 3000;

TEST(LogFileDeathTest, EveryLineGetsOutHoweverTheProcessEnds) {
    // Forked, not run anew: the child writes the file of this very test.
    ::testing::FLAGS_gtest_death_test_style = "fast";
    eng::test::TempDir dir;
    struct Case {
        const char* how;
        void (*end)();
        int signal;  // 0: the process exits with code 3
    };
    const Case cases[] = {
        {"std::exit", [] { std::exit(3); }, 0},
        {"SIGTERM", [] { raise(SIGTERM); }, SIGTERM},
        {"SIGINT", [] { raise(SIGINT); }, SIGINT},
        {"abort", [] { std::abort(); }, SIGABRT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        const std::string path = dir.path + "run.log";
        auto run = [&] {
            FILE* out = std::fopen(path.c_str(), "w");
            LogFile* log = new LogFile(out, 4096);
            log->catchExitAndSignals();
            writeLines(*log, kLines);
            c.end();
        };
        if (!c.signal) EXPECT_EXIT(run(), ::testing::ExitedWithCode(3), "");
        else EXPECT_EXIT(run(), ::testing::KilledBySignal(c.signal), "");
        EXPECT_TRUE(readAll(path) == lines(kLines)) << readAll(path).size() << " bytes of " << lines(kLines).size();
    }
}

TEST(LogFile, LinesWaitForABlockOrAFlushAndComeOutInOrder) {
    eng::test::TempDir dir;
    const std::string path = dir.path + "run.log";
    FILE* out = std::fopen(path.c_str(), "w");
    {
        LogFile log(out, 4096);
        log.line("engine: ", "first");
        EXPECT_EQ(readAll(path), "") << "held in the block";
        log.line("platform: ", "second");
        log.flush();
        EXPECT_EQ(readAll(path), "engine: first\nplatform: second\n");
        // A line longer than a whole block goes out after those before it.
        log.line({}, "third");
        const std::string longLine(5000, 'x');
        log.line({}, longLine);
        EXPECT_EQ(readAll(path), "engine: first\nplatform: second\nthird\n" + longLine + "\n");
        log.line({}, "last");
    }
    EXPECT_NE(readAll(path).find("\nlast\n"), std::string::npos) << "the writer's end writes what it holds";
    std::fclose(out);
}

// The phone log's lines (no prefix) fill the blocks the same way, across
// their ends; an empty one is a newline.
TEST(LogFile, LinesWithoutAPrefixCrossTheBlocksInOrder) {
    eng::test::TempDir dir;
    const std::string path = dir.path + "run.log";
    FILE* out = std::fopen(path.c_str(), "w");
    std::string want;
    {
        LogFile log(out, 4096);
        for (int i = 0; i < 600; ++i) {
            const std::string text = i % 97 == 0 ? "" : "line " + std::to_string(i) + std::string(size_t(i % 29), '.');
            log.line(text);
            want += text + "\n";
        }
        log.line(std::string(5000, 'y'));
        want += std::string(5000, 'y') + "\n";
    }
    EXPECT_TRUE(readAll(path) == want) << readAll(path).size() << " bytes of " << want.size();
    std::fclose(out);
}

// The phone log's lines at the run's level; a CRASH line is out at once.
TEST(LogFile, ThePhoneLogFollowsTheLevelAndACrashLineIsOutAtOnce) {
    eng::test::TempDir dir;
    const std::string path = dir.path + "run.log";
    FILE* out = std::fopen(path.c_str(), "w");
    plat::LogRecorder recorder;
    LogFile log(out);
    int crashes = 0;
    log.follow(recorder, LOG_ERROR, [&] { ++crashes; });
    recorder.add(0, plat::LOG_DEBUG, "core", "t,a.cpp,f,1,DEBUG,quiet");
    recorder.add(0, plat::LOG_DEBUG, "main", "app init entry");
    recorder.add(0, plat::LOG_ERROR, "core", "t,a.cpp,f,2,ERROR,shown");
    EXPECT_EQ(readAll(path), "");
    recorder.add(0, plat::LOG_ERROR, "core", "t,a.cpp,f,3,CRASH,stop");
    EXPECT_EQ(readAll(path), "t,a.cpp,f,2,ERROR,shown\nt,a.cpp,f,3,CRASH,stop\n");
    EXPECT_EQ(crashes, 1);
    recorder.setLineSink(nullptr);
    EXPECT_EQ(recorder.entries().size(), 4u) << "the recorder keeps its lines as before";
}

TEST(LogFile, WhatEachLevelWrites) {
    struct Case {
        int level;
        bool debugLine, phoneError, crashLine, phoneFatal, engineNote, engineError;
    } cases[] = {
        {LOG_DEBUG, true, true, true, true, true, true},
        {LOG_ERROR, false, true, true, true, false, true},
        {LOG_CRASH, false, false, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(LogFile::ShowsPhoneLine(c.level, plat::LOG_DEBUG, "app init entry"), c.debugLine);
        EXPECT_EQ(LogFile::ShowsPhoneLine(c.level, plat::LOG_ERROR, "t,a.cpp,f,2,ERROR,x"), c.phoneError);
        EXPECT_EQ(LogFile::ShowsPhoneLine(c.level, plat::LOG_ERROR, "t,a.cpp,f,2,CRASH,x"), c.crashLine);
        EXPECT_EQ(LogFile::ShowsPhoneLine(c.level, plat::LOG_FATAL, "gone"), c.phoneFatal);
        EXPECT_EQ(LogFile::ShowsEngineLine(c.level, "asset missing, substituted: frame a.png"), c.engineNote);
        EXPECT_EQ(LogFile::ShowsEngineLine(c.level, "ERROR FileUtilities: read of a failed"), c.engineError);
    }
}

// A write that fails is said, not lost without a word.
TEST(LogFile, AFailedWriteIsKept) {
    FILE* out = std::fopen("/dev/full", "w");
    ASSERT_NE(out, nullptr);
    {
        LogFile log(out);
        log.line({}, "lost");
        EXPECT_EQ(log.error(), 0);
        log.flush();
        EXPECT_EQ(log.error(), ENOSPC);
    }
    std::fclose(out);
}

}  // namespace
