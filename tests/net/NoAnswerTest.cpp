// Waits that get no answer, against the test peer: a request of the world
// whose answer never comes takes the spinner down after the time-out and
// ends on the unreachable-server notice, whose button plays the road again;
// on the title, once the game hello has hidden the labels, the spinner shows
// the road's wait until the player's turn or the notice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Dialogs/ServiceNoticePanels.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/ClientDataMessages.h"
#include "Classes/Net/Messages/ProgressRankingMessages.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/ResponseWaitingPanel.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/LogoScene.h"
#include "Classes/Scenes/TitleScene.h"
#include "framework/Base/Clock.h"
#include "tests/net/MainRoadFixture.h"
#include "tests/support/PanelFind.h"

namespace nettest {
namespace {

bool overlayUp() {
    ResponseWaitingPanel* o = GameController::GetInstance()->responseWaitingPanel();
    return o && o->isVisible();
}

bool noticeUp() { return PanelManager::GetInstance()->IsVisible(PanelType::ServerMaintenaceNoticePanel); }

struct WaitingRequest {
    const char* name;
    int id;
    bool (*send)(GameChannel& game);
};

const WaitingRequest kRequests[] = {
    {"SaveClientData", 454, [](GameChannel& game) { return SendSaveClientDataReq(game); }},
    {"RankingList", 82, [](GameChannel& game) { return game.Send(kGetRankingListReq, int8_t(1), int16_t(0)); }},
};

struct NoAnswer : MainRoad, ::testing::WithParamInterface<WaitingRequest> {};

TEST_P(NoAnswer, EndsOnTheNoticeAtTheTimeOutAndTheRetryLeadsBackToTheWorld) {
    const WaitingRequest& request = GetParam();
    // The road without its answer to the settings upload: the request the
    // test sends waits for nothing (the ranking's would, as well).
    std::string main = mainRoadFile();
    const std::string saved = "answer game 454 455\n";
    const size_t rule = main.find(saved);
    ASSERT_NE(rule, std::string::npos);
    main.erase(rule, saved.size());
    const size_t split = main.find("\non inquiry\n");
    ASSERT_NE(split, std::string::npos);
    const std::string road = main.substr(split + 1);
    // The lobby's donation ranking answered; the reset times a day ahead, so
    // the stores stop asking again behind the spinner once their next
    // answers are in. What else the client sends is taken and never
    // answered. The second road is the retry's.
    std::string resets = "send 267 i32:0";
    for (int i = 0; i < World::kResetCountdowns; ++i) resets += " i32:1767312100";
    const std::string head = main.substr(0, split + 1);
    ASSERT_TRUE(start(head + road + "on game\n" + resets + "\n" + road));
    returningPlayer();
    // No tutorial stands over the notice.
    GameManager::GetInstance()->GetStoredData()->SkipTutorial();
    ASSERT_NE(playToWorld(), nullptr);
    for (int f = 0; f < 6 * 60; ++f) frame();
    ASSERT_TRUE(until([] { return !overlayUp(); }, 60)) << peer->where() << peer->error();
    EXPECT_EQ(logCount("ERROR,no answer to the waiting request within 15000ms"), 0u);

    ASSERT_TRUE(request.send(*net()->GetGameChannel()));
    const int64_t sentMs = Clock::GetCurrentTimeMS();
    EXPECT_TRUE(overlayUp());
    ASSERT_TRUE(until([&] {
        for (const std::string& f : peer->framesOf("game"))
            if (f.size() >= 8 && f.compare(4, 4, le16(request.id)) == 0) return true;
        return false;
    }, 60)) << "the server took the request: " << peer->where() << peer->error();
    // Up to the time-out the spinner waits.
    while (Clock::GetCurrentTimeMS() - sentMs < NetworkConnector::kRoadAnswerTimeoutMs - 20) frame();
    EXPECT_TRUE(overlayUp());
    EXPECT_FALSE(noticeUp());

    ASSERT_TRUE(until([&] { return noticeUp(); }, 10));
    EXPECT_LT(Clock::GetCurrentTimeMS() - sentMs, NetworkConnector::kRoadAnswerTimeoutMs + 40);
    EXPECT_FALSE(overlayUp()) << "the notice can be tapped";
    EXPECT_EQ(logCount("ERROR,no answer to the waiting request within 15000ms"), 1u);
    EXPECT_TRUE(gc()->IsConnectionRetryOffered());
    EXPECT_FALSE(net()->IsNetworkUp()) << "nothing more is polled";
    EXPECT_EQ(gc()->currentSceneType(), int(SceneType::World));
    for (int f = 0; f < 120; ++f) frame();
    EXPECT_TRUE(noticeUp()) << "nothing restarts behind it";

    auto* notice = dynamic_cast<ServerMaintenaceNoticePanel*>(
        PanelManager::GetInstance()->GetPanel(PanelType::ServerMaintenaceNoticePanel));
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(h->tap(eng::test::FindNode(notice, "confirm")));
    EXPECT_TRUE(gc()->restartPending());
    frame();
    EXPECT_FALSE(h->ended()) << "the button tries again, it does not quit";
    EXPECT_NE(dynamic_cast<LogoScene*>(gc()->currentScene()), nullptr);
    ASSERT_NE(playToWorld(), nullptr) << peer->where() << peer->error();
    EXPECT_FALSE(overlayUp());
}

INSTANTIATE_TEST_SUITE_P(Requests, NoAnswer, ::testing::ValuesIn(kRequests),
                         [](const ::testing::TestParamInfo<WaitingRequest>& i) { return std::string(i.param.name); });

// After the game hello the title shows nothing but its picture: the spinner
// stands for the wait, here for an arena that never says hello, until the
// road's time-out ends it on the notice.
TEST_F(MainRoad, TheTitleShowsTheSpinnerWhileTheRoadWaitsAfterTheGameHello) {
    const std::string main = mainRoadFile();
    const std::string arenaSilent = "on arena\naccept 2003\nexpect 2005 any\n";
    ASSERT_TRUE(start(upTo(main, "on arena") + arenaSilent));
    returningPlayer();
    auto title = [&] { return dynamic_cast<TitleScene*>(gc()->currentScene()); };
    ASSERT_TRUE(until([&] { return title() && net()->IsNetworkUp(); }, 6 * 60));
    EXPECT_FALSE(overlayUp()) << "before the game hello the status label is the sign";
    // The hello, and the tables downloaded behind the download's own spinner.
    ASSERT_TRUE(until([&] { return !title()->welcomeLabel()->isVisible() && net()->IsGameReady(); }, 10 * 60))
        << peer->where() << peer->error();
    const int64_t helloMs = Clock::GetCurrentTimeMS();
    frame();
    EXPECT_TRUE(overlayUp());
    EXPECT_TRUE(title()->IsWaitingSignShown());

    ASSERT_TRUE(until([&] { return noticeUp() || !overlayUp(); }, 20 * 60));
    EXPECT_TRUE(noticeUp());
    EXPECT_GE(Clock::GetCurrentTimeMS() - helloMs, NetworkConnector::kRoadAnswerTimeoutMs - 100)
        << "the spinner stays for the whole wait";
    EXPECT_EQ(logCount("ERROR,no answer from the server within 15000ms"), 1u);
    frame();
    EXPECT_FALSE(overlayUp());
    EXPECT_FALSE(title()->IsWaitingSignShown());
}

// On a healthy road the spinner goes with the title's wait: the lobby is
// reached with it down, and its buttons take taps.
TEST_F(MainRoad, TheTitlesSpinnerGoesWhenTheLobbyComes) {
    ASSERT_TRUE(start(mainRoadFile()));
    returningPlayer();
    bool shown = false;
    ASSERT_TRUE(road(
        [&] {
            auto* title = dynamic_cast<TitleScene*>(gc()->currentScene());
            shown = shown || (title && title->IsWaitingSignShown() && overlayUp());
            return settledIn(SceneType::Lobby);
        },
        3000))
        << peer->where() << peer->error();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(overlayUp());
    ASSERT_NE(playToWorld(), nullptr);
}

}  // namespace
}  // namespace nettest
