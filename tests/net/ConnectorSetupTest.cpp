// The connector without servers: its clock, the inquiry endpoint it picks,
// the shared settings it needs to start, and the poll before any network.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "Classes/App/AppDelegate.h"
#include "Classes/Data/GameData.h"
#include "framework/Base/Singleton.h"
#include "framework/Main/GameManager.h"
#include "framework/Main/NetworkConnector.h"
#include "tests/net/PeerChain.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Headless.h"
#include "tests/support/LogLines.h"

using eng::test::Headless;
using eng::test::HeadlessConfig;
using eng::test::logged;
using eng::test::Match;

namespace {

// Launches the game headless, or only loads its data, and checks what the connector answers with
// no server running. The connector is fetched through GameManager on every call, so no test keeps
// a pointer from an earlier launch. The table-driven tests write a temporary settings file for
// each case, start a new Headless on it, read the result and the log, and delete the file
// afterwards. The file must exist before Headless starts and stay until the checks are done.
NetworkConnector* net() { return GameManager::GetInstance()->GetNetworkConnector(); }

TEST(ConnectorClock, ServerTimeRunsOnThePhoneClockFromTheLastUpdate) {
    HeadlessConfig c = eng::test::gameConfig();
    // Given in milliseconds, while GetServerTime answers in seconds: 1767225600000 becomes
    // 1767225600.
    c.epochMs = 1767225600000LL;
    Headless h{c};
    h.launch(&AppInitEntry);
    ASSERT_NE(net(), nullptr);
    // Before any server time: the phone's own seconds.
    EXPECT_EQ(net()->GetServerTime(), 1767225600LL);
    net()->UpdateServerTime(1000);
    EXPECT_EQ(net()->GetServerTime(), 1000);
    h.advanceWallClock(5);
    EXPECT_EQ(net()->GetServerTime(), 1005);
    // A later update replaces the base instead of adding to it: the 1005 reached so far is
    // dropped, and one second on gives 2000000001.
    net()->UpdateServerTime(2000000000LL);
    h.advanceWallClock(1);
    EXPECT_EQ(net()->GetServerTime(), 2000000001LL);
}

TEST(ConnectorClock, NothingIsPolledBeforeTheFirstConnection) {
    Headless h{eng::test::gameConfig()};
    h.launch(&AppInitEntry);
    EXPECT_FALSE(net()->IsNetworkUp());
    // With no network yet, a poll must report success, since an error here would count as a lost
    // connection.
    EXPECT_EQ(net()->ProcessRecv(), NetworkConnector::kRecvOk);
    EXPECT_EQ(net()->GetNetwork(), nullptr);
    EXPECT_EQ(net()->GetRelaseVersion(), 154);
    // The keys are built from the shared settings as the servers build theirs.
    EXPECT_EQ(std::string(net()->GetGameKey()), nettest::peerKey("game_key"));
    EXPECT_EQ(std::string(net()->GetArenaKey()), nettest::peerKey("arena_key"));
    EXPECT_EQ(std::string(net()->GetGameKey()).size(), 9u);
}

// The inquiry port: the client rule's initial language picks 27000 or 27001
// unless the run gives a port.
TEST(ConnectorInquiry, PortFollowsTheClientRuleUnlessTheRunGivesOne) {
    struct Case {
        int language;
        const char* setting;  // null: not given
        int port;
        bool refused;
    } cases[] = {
        {1, nullptr, 27000, false}, {0, nullptr, 27001, false}, {2, nullptr, 27001, false},
        {0, "31337", 31337, false}, {1, "0", 27000, true},      {0, "70000", 27001, true},
        {1, "12ab", 27000, true},
    };
    for (const Case& k : cases) {
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        std::string dir = std::filesystem::temp_directory_path() / ("core-inquiry-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        // The unnamed stream closes at the end of this statement, so the rule is fully written
        // before GameData reads it.
        std::ofstream(dir + "/rule_client.xml")
            << "<rule_client><rule><key>initial_language</key><value>" << k.language << "</value></rule></rule_client>";
        HeadlessConfig c;
        c.assetRoot = dir + "/";
        if (k.setting) c.settings[NetworkConnector::kInquiryPortSetting] = k.setting;
        {
            // The inner block ends this run before its asset folder is deleted.
            Headless h{c};
            ASSERT_TRUE(GameData::GetInstance()->Init());
            EXPECT_EQ(NetworkConnector::InquiryPort(), k.port) << k.language << " " << (k.setting ? k.setting : "-");
            // Compared with the flag rather than just expected, so an accepted or absent setting
            // must also log no error.
            EXPECT_EQ(logged("ERROR,invalid inquiry port setting:", Match::Prefix), k.refused) << (k.setting ? k.setting : "-");
        }
        std::filesystem::remove_all(dir);
    }
}

// Settings before the one under test are valid, so the expected line names the first that fails:
// with both constants absent, lobby_client_constant is reported. 4294967296 is 2^32, one more than
// 32 bits can hold.
TEST(ConnectorSettings, StartUpStopsWithoutTheSharedNetSettings) {
    struct Case {
        const char* what;
        std::string text;  // empty: no file at all
        const char* line;
    } cases[] = {
        {"no file", "", "ERROR,cannot read net settings, path:"},
        {"key out of range", "game_key = 1000 1 1\narena_key = 1 2 3\nlobby_client_constant = 7\n",
         "ERROR,invalid body key setting:game_key"},
        {"no constant", "game_key = 1 2 3\narena_key = 4 5 6\n", "ERROR,invalid net setting:lobby_client_constant"},
        {"constant too wide", "game_key = 1 2 3\narena_key = 4 5 6\nlobby_client_constant = 4294967296\n",
         "ERROR,invalid net setting:lobby_client_constant"},
        {"no install reward constant", "game_key = 1 2 3\narena_key = 4 5 6\nlobby_client_constant = 7\n",
         "ERROR,invalid net setting:install_reward_constant"},
        {"install reward constant below zero",
         "game_key = 1 2 3\narena_key = 4 5 6\nlobby_client_constant = 7\ninstall_reward_constant = -1\n",
         "ERROR,invalid net setting:install_reward_constant"},
        {"install reward constant too wide",
         "game_key = 1 2 3\narena_key = 4 5 6\nlobby_client_constant = 7\ninstall_reward_constant = 4294967296\n",
         "ERROR,invalid net setting:install_reward_constant"},
    };
    for (const Case& k : cases) {
        std::string path = std::filesystem::temp_directory_path() / ("core-keys-" + std::to_string(getpid()));
        // A file left by an earlier run would spoil the case that needs none; removing a missing
        // file is no error.
        std::filesystem::remove(path);
        if (!k.text.empty()) std::ofstream(path) << k.text;
        HeadlessConfig c = eng::test::gameConfig();
        c.settings["net_settings"] = path;
        Headless h{c};
        h.launch(&AppInitEntry);
        // Matched as a prefix, because the path or other details may follow.
        EXPECT_TRUE(logged(k.line, Match::Prefix)) << k.what;
        EXPECT_TRUE(logged("CRASH,", Match::Prefix)) << k.what;
        // Frames must still run after the failed start, without hanging or bringing the test down.
        h.step(3);
        // Torn down by hand so that the run is over before its settings file goes.
        h.teardown();
        std::filesystem::remove(path);
    }
}

}  // namespace
