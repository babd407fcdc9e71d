#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "framework/Base/Clock.h"
#include "framework/Base/Log.h"
#include "platform/engine/Runtime.h"

namespace {

// 2026-03-02 09:05:03.456 UTC.
constexpr int64_t kMarchSecond = 1772442303LL;

struct LogLines : ::testing::Test {
    static eng::RuntimeConfig config() {
        setenv("TZ", "UTC", 1);
        tzset();
        eng::RuntimeConfig c;
        c.epochMs = kMarchSecond * 1000 + 456;
        return c;
    }
    eng::Runtime rt{config()};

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
    Log::Print(LOG_CRASH, "%s,%s,%d,CRASH,%s", "a.cpp", "f", 1, "x%d");
    EXPECT_EQ(lastLine(), "2026-03-02 09:05:03,a.cpp,f,1,CRASH,x%d");
    EXPECT_EQ(plat::state().platformLog.entries().size(), 2u);
}

TEST_F(LogLines, SourceHeadCarriesTheFileBaseName) {
    Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,here", LOG_SRC);
    const int line = __LINE__ - 1;
    EXPECT_EQ(lastLine(), "2026-03-02 09:05:03,LogTest.cpp,TestBody," + std::to_string(line) + ",DEBUG,here");
}

TEST_F(LogLines, LongMessageIsCutAt1023Bytes) {
    std::string longText(3000, 'y');
    Log::Print(LOG_DEBUG, "%s", longText.c_str());
    const std::string prefix = "2026-03-02 09:05:03,";
    EXPECT_EQ(lastLine(), prefix + std::string(1023, 'y'));
}

TEST_F(LogLines, ClockReadsTheVirtualWallClock) {
    EXPECT_EQ(Clock::GetCurrentTimeMS(), kMarchSecond * 1000 + 456);
    EXPECT_EQ(Clock::GetCurrentTimeS(), kMarchSecond);
    plat::advanceWallClock(544);
    EXPECT_EQ(Clock::GetCurrentTimeS(), kMarchSecond + 1);
    struct tm epoch = Clock::GetTimeSt(0);
    EXPECT_EQ(epoch.tm_year, 70);
    EXPECT_EQ(epoch.tm_mon, 0);
    EXPECT_EQ(epoch.tm_mday, 1);
    EXPECT_EQ(epoch.tm_hour, 0);
    EXPECT_EQ(epoch.tm_wday, 4);
}

}  // namespace
