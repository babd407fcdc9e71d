// The roads the host plays unattended, through the built corehost on the
// checked-in scripts against the test peer on the checked-in scenarios (on
// the virtual clock): every step passed, exit 0, and the peer got the road's
// requests in the road's order, the run logged no error, and the screen it
// ends on shows the lobby display.
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/host/HostRun.h"
#include "tests/support/Fixtures.h"
#include "tests/support/FullListener.h"
#include "tests/support/MainRoad.h"
#include "tools/testpeer/lib/Peer.h"

namespace {

using eng::test::TempDir;

// The message number of a recorded frame (hex: size, then type, little-endian).
int recordedType(const std::string& f) {
    if (f.size() < 8) return -1;
    return std::stoi(f.substr(6, 2) + f.substr(4, 2), nullptr, 16);
}

std::string withoutDashes(const char* uuid) {
    std::string out;
    for (const char* p = uuid; *p; ++p)
        if (*p != '-') out += *p;
    return out;
}

// The lines of a log that report an error.
const std::string kNoEventInfo = ",ERROR,file not exists";

std::vector<std::string> errorLines(const std::string& log) {
    std::vector<std::string> out;
    size_t from = 0;
    while (from < log.size()) {
        size_t end = log.find('\n', from);
        if (end == std::string::npos) end = log.size();
        const std::string line = log.substr(from, end - from);
        // The first start has no cached event info yet, and says so.
        const bool noEventInfoYet = line.size() >= kNoEventInfo.size() &&
                                    line.compare(line.size() - kNoEventInfo.size(), kNoEventInfo.size(), kNoEventInfo) == 0;
        if (line.find("ERROR,") != std::string::npos && !noEventInfoYet) out.push_back(line);
        from = end + 1;
    }
    return out;
}

// The dump's line of the first node of that kind; "" when there is none.
std::string dumpLineOf(const std::string& dump, const std::string& type) {
    size_t from = 0;
    while (from < dump.size()) {
        size_t end = dump.find('\n', from);
        if (end == std::string::npos) end = dump.size();
        const std::string line = dump.substr(from, end - from);
        const size_t at = line.find_first_not_of(' ');
        if (at != std::string::npos && line.compare(at, type.size() + 1, type + " ") == 0) return line;
        from = end + 1;
    }
    return "";
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

constexpr int kDownloadRequest = 42;
constexpr int kGamePing = 3;
constexpr int kArenaPing = 2001;
constexpr int kTables = 81;

struct Road {
    const char* name;
    std::vector<std::string> phone;  // the flags of the phone it starts from
    const char* scenario;
    const char* script;
    // The confirm text of the chosen language, where the script's English one differs.
    const char* confirm;
    int steps;
    // The game requests in order, without pings and table downloads.
    std::vector<int> game;
    // Requests whose frame is known whole: index into game, hex.
    std::vector<std::pair<size_t, std::string>> frames;
    // The arena requests after the hello, without pings: the join, then what
    // the road asks on the way.
    std::vector<std::string> arena;
    // The tutorials the log names as they start, in order.
    std::vector<std::string> tutorials = {};
};

std::string mainAccount() { return withoutDashes(eng::test::kMainRoadAccount); }

// CreateUserReq: kind 1, the language, the name's length and the name in 25 bytes.
std::string createUser(const char* language) {
    return std::string("20000a0001") + language + "06" + "526f6f6b6965" + std::string(38, '0');
}

// Each road ends with the lobby's arrival: the temple's donation ranking,
// then the settings once more as the lobby tutorial starts (the field road
// arrives twice).
const Road kRoads[] = {
    {"ReturningPlayer", {"--returning-player", "0"}, "main.scenario", "main-road.script", nullptr, 7,
     {7, 536, 13, 47, 310, 277, 454, 524, 454},
     {{1, "34001802" + mainAccount() + std::string(64, '0')}, {2, "16000d000100" + mainAccount()}},
     {"1400d807" + mainAccount()}},
    {"NewPlayerInEnglish", {"--new-player", "0"}, "newplayer-road.scenario", "new-player.script", nullptr, 9,
     {7, 10, 13, 47, 310, 295, 277, 454, 524, 454},
     {{1, createUser("00")}, {2, "16000d000100" + std::string(eng::test::kNewPlayerAccount)}, {6, "07001501000000"}},
     {"1400d807" + std::string(eng::test::kNewPlayerAccount)}},
    // The field road: the main road, then the lobby's tutorial, the world map,
    // the region window's tutorial entering stage 1, the fight, the return
    // button and the lobby again (its arrival asks for the attendance now).
    {"FieldRoad", {"--returning-player", "0"}, "field-road.scenario", "field-road.script", nullptr, 9,
     {7, 536, 13, 47, 310, 277, 454, 524, 454, 479, 277, 454, 301, 277, 298, 524},
     {{5, "07001501000000"}, {9, "0500df010a"}, {10, "07001501010000"}, {12, "04002d01"}, {13, "07001501000000"}},
     // The field's entry tells the server the player's auto-play modes.
     {"1400d807" + mainAccount(), "0800fc0700010000"},
     {"4 (lobby arrival)", "9 (world map)", "10 (region selection)"}},
    // The same road in Korean: the language chosen reaches the texts and the server.
    {"NewPlayerInKorean", {"--new-player", "1"}, "newplayer-road.scenario", "new-player.script",
     "\xED\x99\x95\xEC\x9D\xB8", 9, {7, 10, 13, 47, 310, 295, 277, 454, 524, 454},
     {{1, createUser("01")}, {2, "16000d000101" + std::string(eng::test::kNewPlayerAccount)}},
     {"1400d807" + std::string(eng::test::kNewPlayerAccount)}},
};

// Plays the road through corehost; pump serves the peer while corehost runs.
void playRoad(const Road& road, const std::function<void(testpeer::Peer&)>& pump) {
    const std::string src = eng::test::sourceDir();
    {
        SCOPED_TRACE(road.name);
        TempDir dir;
        std::string script = src + "/assets/host/" + road.script;
        if (road.confirm) {
            dir.write("road.script", replaced(hosttest::readFile(script), "\"OK\"", std::string("\"") + road.confirm + "\""));
            script = dir.path + "road.script";
        }
        testpeer::Peer peer;
        std::string err;
        ASSERT_TRUE(peer.loadSettingsFile(src + "/assets/net/keys.conf", err)) << err;
        ASSERT_TRUE(peer.loadScenarioFile(src + "/assets/testpeer/" + road.scenario, err)) << err;
        ASSERT_TRUE(peer.start(err)) << err;
        std::vector<std::string> args = road.phone;
        args.insert(args.end(), {"--script", script, "--writable", dir.path + "phone", "--assets", src + "/assets",
                                 "--inquiry-port", std::to_string(peer.port("inquiry")), "--log", dir.path + "run.log",
                                 "--wall-timeout", "110", "--dump"});
        hosttest::HostRun r = hosttest::runHost(args, dir, [&] { pump(peer); });
        // What the host sent just before it ended may still be on its way.
        for (int i = 0; i < 10; ++i) peer.pump(5);
        // A run that failed says what its log said went wrong, and the last of it.
        if (r.rc != 0) {
            const std::string log = hosttest::readFile(dir.path + "run.log");
            std::string errors;
            for (const std::string& line : errorLines(log)) errors += line + "\n";
            const size_t tail = log.size() > 6000 ? log.size() - 6000 : 0;
            ADD_FAILURE() << "errors logged:\n" << errors << "log's end:\n" << log.substr(tail);
        }
        ASSERT_EQ(r.rc, 0) << r.out << "\npeer at " << peer.where() << ": " << peer.error();
        EXPECT_EQ(r.out.find("corehost: step " + std::to_string(road.steps + 1)), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("corehost: step " + std::to_string(road.steps) + ": "), std::string::npos) << r.out;
        // The peer stops at the first request out of turn: it got them all, in order.
        EXPECT_EQ(peer.state(), testpeer::Peer::State::Done) << peer.where() << ": " << peer.error();
        // The peer's tables hold every row the road looks up: nothing went wrong on the way.
        const std::string log = hosttest::readFile(dir.path + "run.log");
        EXPECT_NE(log.find(",DEBUG,"), std::string::npos) << "the run's log was written";
        EXPECT_EQ(errorLines(log), std::vector<std::string>());
        size_t at = 0;
        for (const std::string& t : road.tutorials) {
            at = log.find("corehost: tutorial " + t + " starts\n", at);
            EXPECT_NE(at, std::string::npos) << "tutorial " << t << " named as it starts, in turn";
        }
        // The final dump shows the lobby display over the lobby region.
        const std::string lobby = dumpLineOf(r.out, "UiLobbyPanel");
        EXPECT_NE(lobby, "") << r.out;
        EXPECT_EQ(lobby.find(" vis=0"), std::string::npos) << lobby;

        std::vector<std::string> game;
        std::vector<int> types;
        size_t downloads = 0;
        for (const std::string& f : peer.framesOf("game")) {
            const int t = recordedType(f);
            if (t == kDownloadRequest) ++downloads;
            if (t == kDownloadRequest || t == kGamePing) continue;
            game.push_back(f);
            types.push_back(t);
        }
        EXPECT_EQ(downloads, size_t(kTables)) << "a fresh phone downloads every table";
        ASSERT_EQ(types, road.game);
        for (auto& [at, hex] : road.frames) EXPECT_EQ(game[at], hex) << "request " << at;
        std::vector<std::string> arena;
        for (const std::string& f : peer.framesOf("arena"))
            if (recordedType(f) != kArenaPing) arena.push_back(f);
        ASSERT_EQ(arena.size(), road.arena.size() + 1);
        EXPECT_EQ(recordedType(arena[0]), 2005);
        EXPECT_EQ(std::vector<std::string>(arena.begin() + 1, arena.end()), road.arena);
    }
}

struct HostRoads : ::testing::TestWithParam<Road> {};

TEST_P(HostRoads, TheScriptPlaysItsRoadToTheLobbyRegion) {
    playRoad(GetParam(), [](testpeer::Peer& peer) { peer.serve(5); });
}

INSTANTIATE_TEST_SUITE_P(Roads, HostRoads, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& info) { return std::string(info.param.name); });

// A server that answers late in real time, as a busy machine's does: the
// peer stops for two seconds before the answers to the store requests the
// customizing screen waits on go out. While the spinner is up the run keeps
// to the wall clock, so the answers' time-out does not end the road, and
// the script's taps wait for the spinner to go, as a player's would.
TEST(HostRoadsOnASlowServer, AnAnswerLateInRealTimeStillArrivesInTime) {
    bool stalled = false;
    playRoad(kRoads[1], [&](testpeer::Peer& peer) {
        if (!stalled && peer.where().find("expect on game 295") != std::string::npos) {
            stalled = true;
            usleep(2000 * 1000);
        }
        peer.serve(5);
    });
    EXPECT_TRUE(stalled) << "the peer reached the customizing's request";
}

// An inquiry server whose accept queue is full neither takes nor refuses the
// connection: the frames go on meanwhile, the connect is given up on the
// virtual clock and the run ends by itself, well inside its wall time-out.
TEST(HostConnect, AServerThatNeverAcceptsFreezesNoFrame) {
    eng::test::FullListener full;
    ASSERT_GT(full.port, 0);
    TempDir dir;
    const std::string src = eng::test::sourceDir();
    hosttest::HostRun r = hosttest::runHost({"--writable", dir.path + "phone", "--assets", src + "/assets",
                                             "--inquiry-port", std::to_string(full.port), "--log", dir.path + "run.log",
                                             "--seconds", "30", "--wall-timeout", "5"},
                                            dir);
    ASSERT_EQ(r.rc, 0) << r.out;
    const std::string log = hosttest::readFile(dir.path + "run.log");
    EXPECT_NE(log.find(",ERROR,connect timed out, after:"), std::string::npos) << log;
    EXPECT_NE(log.find(",ERROR,failed to connect inquiry"), std::string::npos) << log;
}

}  // namespace
