// The road to the lobby against a server that fails at each of its stages:
// refused, closed before its answer, silent, an answer cut short, a frame
// whose size cannot be framed, an address of port 0, an answer refused for
// its size. Each ends on the unreachable-server notice, not on a title or a
// lobby that waits for ever (a refused answer at once); its button starts the
// road again, which the healthy servers then play to the lobby region.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Dialogs/ServiceNoticePanels.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Scenes/LogoScene.h"
#include "tests/net/MainRoadFixture.h"
#include "tests/support/PanelFind.h"

namespace nettest {
namespace {

struct Fault {
    const char* name;
    // The failing first attempt: steps before the healthy road's, given the
    // healthy road's steps to cut a prefix from.
    std::string (*steps)(const std::string& road, int closedPort);
    const char* logLine;  // the failure as the log names it
    // A refused answer ends the road in the poll that refused it, not at the
    // time-out.
    bool atOnce = false;
};

const char kLobbyHelloRes[] = "send 2 i8:1 i8:1 i8:0 zeros:26 i8:2 i8:3 i8:0 zeros:26 zeros:232\n";
// The arena connection opened beside the failed game one, taken and left
// for the client to close, so the next attempt's is the one answered.
const char kArenaLeft[] = "on arena\naccept\nclosed\n";

const Fault kFaults[] = {
    {"InquiryRefuses", [](const std::string&, int) { return std::string(); }, "ERROR,failed to connect inquiry"},
    {"InquiryClosesBeforeItsAnswer",
     [](const std::string&, int) { return std::string("on inquiry\naccept 5\nexpect 1 i32:154\nclose\n"); },
     "ERROR,failed to receive network data"},
    {"InquiryNeverAnswers", [](const std::string&, int) { return std::string("on inquiry\naccept 5\nexpect 1 i32:154\n"); },
     "ERROR,no answer from the server within 15000ms"},
    {"InquiryNamesLobbyPortZero",
     [](const std::string&, int) {
         return std::string("on inquiry\naccept 5\nexpect 1 i32:154\nsend 2 i32:0 i32:0 i8:9 text33:\"127.0.0.1\"\n");
     },
     "ERROR,no address for the next server"},
    {"LobbyHelloCutShort",
     [](const std::string& r, int) {
         return upTo(r, "on lobby") + "on lobby\naccept 5\nexpect 1 u8:2\nclosemid " + (kLobbyHelloRes + 5);
     },
     "ERROR,failed to receive network data"},
    {"LobbyFrameOversized",
     [](const std::string& r, int) { return upTo(r, "on lobby") + "on lobby\naccept 5\nexpect 1 u8:2\nframe 65535 2\n"; },
     "ERROR,failed to receive network data"},
    {"LobbyFrameUndersized",
     [](const std::string& r, int) { return upTo(r, "on lobby") + "on lobby\naccept 5\nexpect 1 u8:2\nframe 3 2\n"; },
     "ERROR,failed to receive network data"},
    {"LobbyNeverAnswersTheEnterRequest",
     [](const std::string& r, int) {
         return upTo(r, "on lobby") + "on lobby\naccept 5\nexpect 1 u8:2\n" + kLobbyHelloRes + "expect 7 any\n";
     },
     "ERROR,no answer from the server within 15000ms"},
    {"GameServerUnreachable",
     [](const std::string& r, int closed) {
         return upTo(r, "on lobby") + "on lobby\naccept 5\nexpect 1 u8:2\n" + kLobbyHelloRes + "expect 7 any\nsend 8 i8:1 i32:" +
                std::to_string(closed) + " i8:9 text33:\"127.0.0.1\" i32:${arena_port} i8:9 text33:\"127.0.0.1\"\n" + kArenaLeft;
     },
     "ERROR,failed to connect game/arena"},
    {"GameHelloCutShort",
     [](const std::string& r, int) { return upTo(r, "on game") + "on game\naccept 5\nexpect 7 any\nclosemid 8 hex:${hello_body}\n" + kArenaLeft; },
     "ERROR,failed to receive network data"},
    {"GameRawBytesThatCannotBeFramed",
     [](const std::string& r, int) { return upTo(r, "on game") + "on game\naccept 5\nexpect 7 any\nraw ffff0800\n" + kArenaLeft; },
     "ERROR,failed to receive network data"},
    {"CharacterSummariesRefusedForTheirSize",
     [](const std::string& r, int) { return upTo(r, "send 537") + "send 537 zeros:10\n"; },
     "ERROR,invalid body, packetBodySize:1446, receivedBodySize:10", true},
    {"LoginRefusedForItsSize", [](const std::string& r, int) { return upTo(r, "send 14 ") + "send 14 zeros:10\n"; },
     "ERROR,invalid body, packetBodySize:4607, receivedBodySize:10", true},
    {"GameClosesBeforeTheLogin", [](const std::string& r, int) { return upTo(r, "send 14 ") + "close\n"; },
     "ERROR,failed to receive network data"},
};

struct RoadFaults : MainRoad, ::testing::WithParamInterface<Fault> {};

TEST_P(RoadFaults, EndOnTheNoticeWhoseButtonPlaysTheRoadAgain) {
    const Fault& fault = GetParam();
    RoadFaults& t = *this;
    ClosedPort closed;
    ASSERT_GT(closed.port, 0);
    const std::string main = mainRoadFile();
    const size_t split = main.find("\non inquiry\n");
    ASSERT_NE(split, std::string::npos);
    const std::string head = main.substr(0, split + 1), road = main.substr(split + 1);
    const bool refused = std::string(fault.name) == "InquiryRefuses";
    ASSERT_TRUE(t.start(head + fault.steps(road, closed.port) + road,
                        refused ? std::map<std::string, std::string>{{NetworkConnector::kInquiryPortSetting,
                                                                      std::to_string(closed.port)}}
                                : std::map<std::string, std::string>{}));
    t.returningPlayer();

    PanelManager* pm = PanelManager::GetInstance();
    bool entered = false;
    // Long enough for the answer time-out on the game clock.
    ASSERT_TRUE(t.until(
        [&] {
            auto* lobby = dynamic_cast<LobbyScene*>(t.gc()->currentScene());
            if (!entered && lobby && t.settledIn(SceneType::Lobby) && lobby->slot(1)->name->isVisible()) {
                entered = true;
                t.h->tap(lobby->enterButton());
            }
            return pm->IsVisible(PanelType::ServerMaintenaceNoticePanel);
        },
        60 * 60))
        << t.peer->where() << t.peer->error();
    EXPECT_EQ(logCount(fault.logLine), 1u);
    if (fault.atOnce) {
        const std::vector<uint64_t> refused = logFrames(fault.logLine);
        ASSERT_EQ(refused.size(), 1u);
        EXPECT_LE(t.h->frame() - refused[0], 1u) << "the notice follows the refusal";
        EXPECT_EQ(logCount("ERROR,no answer from the server within 15000ms"), 0u);
    }
    EXPECT_TRUE(t.gc()->IsConnectionRetryOffered());
    EXPECT_FALSE(t.net()->IsNetworkUp()) << "nothing more is polled";
    EXPECT_EQ(t.gc()->currentSceneType(), int(entered ? SceneType::Lobby : SceneType::Title));
    // The notice stays: nothing restarts behind it.
    for (int f = 0; f < 120; ++f) t.frame();
    EXPECT_TRUE(pm->IsVisible(PanelType::ServerMaintenaceNoticePanel));
    EXPECT_FALSE(t.h->ended());

    if (refused) plat::setSetting(NetworkConnector::kInquiryPortSetting, std::to_string(t.peer->port("inquiry")));
    auto* notice = dynamic_cast<ServerMaintenaceNoticePanel*>(pm->GetPanel(PanelType::ServerMaintenaceNoticePanel));
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(t.h->tap(eng::test::FindNode(notice, "confirm")));
    t.frame();
    EXPECT_FALSE(t.h->ended()) << "the button tries again, it does not quit";
    EXPECT_NE(dynamic_cast<LogoScene*>(t.gc()->currentScene()), nullptr) << "the road starts again from the logo";
    EXPECT_FALSE(t.gc()->IsConnectionRetryOffered());
    t.scenes.clear();
    WorldScene* world = t.playToWorld();
    ASSERT_NE(world, nullptr) << t.peer->where() << t.peer->error();
    EXPECT_FALSE(t.net()->IsOnRoad()) << "in the world a loss is a lost connection again";
}

// A server that closes as soon as it has named the next one did its part.
TEST_F(MainRoad, AnInquiryServerThatClosesAfterItsAnswerIsNoFault) {
    const std::string main = mainRoadFile();
    const size_t inquiry = main.find("\non inquiry\n"), lobby = main.find("\non lobby\n");
    ASSERT_NE(inquiry, std::string::npos);
    ASSERT_NE(lobby, std::string::npos);
    ASSERT_TRUE(start(main.substr(0, inquiry + 1) +
                      "on inquiry\naccept 5\nexpect 1 i32:154\n"
                      "send 2 i32:0 i32:${lobby_port} i8:9 text33:\"127.0.0.1\"\nclose\n" +
                      main.substr(lobby + 1)));
    returningPlayer();
    ASSERT_NE(playToWorld(), nullptr) << peer->where() << peer->error();
    // Only the first start's missing event info, which it logs.
    EXPECT_EQ(logCount("ERROR,", Match::Prefix), logCount("ERROR,file not exists"));
    EXPECT_FALSE(PanelManager::GetInstance()->IsVisible(PanelType::ServerMaintenaceNoticePanel));
}

INSTANTIATE_TEST_SUITE_P(Stages, RoadFaults, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<Fault>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace nettest
