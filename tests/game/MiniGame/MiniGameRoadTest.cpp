// The mini-game road of a logged-in player against the test peer: the hall
// with the server's schedule, the flappy card, the start (419, 420), a game played by taps to its end,
// the finish (422, 423) and its result, back to the hall, the ranking asked
// for from the card (428, 429); and a failed finish (424) arriving during a
// game, which frees the game and lowers the playing badge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/Arena/RankingListPanel.h"
#include "Classes/Dialogs/MiniGameResultPanels.h"
#include "Classes/MiniGame/AvoidPooGetRewardListPanel.h"
#include "Classes/MiniGame/AvoidPooMapPanel.h"
#include "Classes/MiniGame/DiceGameMapPanel.h"
#include "Classes/MiniGame/FlappyBirdMapPanel.h"
#include "Classes/MiniGame/MiniGameCardPanel.h"
#include "Classes/MiniGame/MiniGameOpeners.h"
#include "Classes/MiniGame/MiniGamePanel.h"
#include "Classes/MiniGame/MinigameRankingTabMenuPanel.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/NotificationType.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonDataType.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/ListView.h"
#include "tests/game/Dialogs/DialogTables.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/WorldFixture.h"
#include "tools/testpeer/lib/Peer.h"

namespace minigame_road_test {

using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using Lines = std::vector<std::string>;

constexpr int8_t kMiniGameQuota = 19;

// The player with `left` uses of a game and the server's side of the road.
WorldPlayer player(const std::string& serverSteps, int8_t game = 1, int16_t left = 3) {
    WorldPlayer p = WorldPlayer::Default();
    p.quotas.push_back(WorldPlayer::Quota(kMiniGameQuota, game, left));
    p.afterLists = serverSteps;
    return p;
}

struct Road {
    WorldFixture& w;
    PanelManager* pm = PanelManager::GetInstance();

    template <class P>
    P* panel(PanelType t) const {
        return dynamic_cast<P*>(pm->GetPanel(t));
    }
    bool tap(eng::Node* under, const std::string& name) { return eng::test::TapShownAndStep(w, under, name); }
    MiniGamePanel* showHall() {
        ShowMiniGame();
        w.frame();
        return panel<MiniGamePanel>(PanelType::MiniGamePanel);
    }
    // The hall, the card of game n and its entrance.
    bool enter(MiniGamePanel* hall, int n) {
        return tap(hall, "game" + std::to_string(n)) && tap(hall->GetCard(), "entrance");
    }
    // The hall, the flappy card, its entrance; true once the game shows.
    bool startFlappy() {
        MiniGamePanel* hall = showHall();
        if (!hall || !enter(hall, 1)) return false;
        return w.until([&] {
            auto* g = panel<FlappyBirdMapPanel>(PanelType::FlappyBirdMapPanel);
            return g && g->isVisible();
        });
    }
    // The ids of those requests, in the order sent.
    std::vector<std::string> requestIds(const Lines& of) {
        std::vector<std::string> ids;
        for (const std::string& r : eng::test::SentRequests(w, "game")) {
            const std::string id = r.substr(0, r.find(' '));
            if (std::find(of.begin(), of.end(), id) != of.end()) ids.push_back(id);
        }
        return ids;
    }
    // The finish requests (422) sent, with their bodies.
    std::vector<std::string> finishes() {
        std::vector<std::string> out;
        for (const std::string& s : eng::test::SentRequests(w, "game"))
            if (s.rfind("422 ", 0) == 0) out.push_back(s);
        return out;
    }
    bool showsText(const std::string& text) {
        return w.until([&] {
            for (const auto& t : w.h().visibleTexts())
                if (t.text == text) return true;
            return false;
        });
    }
    int badge() const { return World::GetInstance()->GetNotificationCount(NOTIFICATION_MINI_GAME_PLAYING); }
};

TEST(MiniGameRoad, AFlappyGameFromTheHallToItsResultAndTheRanking) {
    WorldFixture w(player("send 418 i16:830 i32:2000000000\n"
                          "expect 419 i8:1\n"
                          "send 420 i8:1 zeros:240\n"
                          "expect 422 any\n"
                          "send 423 i8:1 zeros:240\n"
                          "expect 428 i8:1\n"
                          "send 429 i8:1 i8:0 text25:\"Ann\" i32:1500 zeros:1470 i32:0 i64:3\n"),
                   eng::test::WorldStage::InWorld);
    ASSERT_TRUE(w.ready()) << w.error();
    // The schedule the server named features flappy and missile war.
    eng::test::AddTableRow(COMMON_DATA_TYPE_ENHANCE_BONUS_SCHEDULE, {{"schedule_id", "830"},
                                                                     {"minigame_1", "MINIGAME_FLAPPY_BIRD"},
                                                                     {"minigame_2", "MINIGAME_MISSILE_WAR"},
                                                                     {"minigame_3", "MINIGAME_NONE"}});
    CurrentStoredData()->SaveMinigameFlappyBirdBestScore(0);
    Road r{w};
    ASSERT_TRUE(r.startFlappy()) << "the peer waits at " << w.peer().where();
    auto* hall = r.panel<MiniGamePanel>(PanelType::MiniGamePanel);
    ASSERT_NE(hall, nullptr);
    for (int g = 1; g <= 4; ++g) {
        const bool featured = g == 1 || g == 4;
        EXPECT_EQ(hall->Named<eng::ui::Button>("game" + std::to_string(g))->isEnabled(), featured) << g;
        EXPECT_EQ(hall->Named("featured" + std::to_string(g))->isVisible(), featured) << g;
    }
    EXPECT_EQ(r.badge(), 1);
    auto* game = r.panel<FlappyBirdMapPanel>(PanelType::FlappyBirdMapPanel);

    // Level flight until two columns are passed, then the dragon falls.
    int frames = 0;
    auto* score = game->Named<eng::Label>("score");
    while (!game->IsPlaying() && frames++ < 600) w.frame();
    while (score->text() != "2" && frames++ < 1500) {
        for (int i = 0; i < 72 && score->text() != "2"; ++i, ++frames) w.frame();
        if (score->text() != "2") {
            ASSERT_TRUE(w.h().tap(game->Named("tap")));
        }
    }
    ASSERT_EQ(score->text(), "2");
    ASSERT_TRUE(w.until([&] { return game->IsGameOver(); }));
    const int final = game->CurrentScore();
    EXPECT_GE(final, 2);
    EXPECT_EQ(CurrentStoredData()->GetSettings().minigameFlappyBirdBestScore, final);

    // The finish 2 s later, its answer showing the result.
    RankMiniGameOverPanel* result = game->GetResultDialog();
    ASSERT_TRUE(w.until([&] { return result->isVisible(); })) << "the peer waits at " << w.peer().where();
    char head[16];
    std::snprintf(head, sizeof head, "01%02x000000", unsigned(final));
    EXPECT_EQ(r.finishes(), Lines({"422 " + std::string(head) + std::string(480, '0')}));
    EXPECT_EQ(result->Named<eng::Label>("message")->text(), std::to_string(final));
    EXPECT_EQ(r.badge(), 0) << "the card lowers the playing badge";
    EXPECT_EQ(hall->GetCard()->Named<eng::Label>("bestScore")->text(), std::to_string(final));

    // Back to the hall; the card's ranking asks for the flappy ranking.
    ASSERT_TRUE(r.tap(result, "confirm"));
    w.frame();
    EXPECT_EQ(r.panel<FlappyBirdMapPanel>(PanelType::FlappyBirdMapPanel), nullptr);
    EXPECT_TRUE(w.h().isShown(hall->GetCard()));
    ASSERT_TRUE(r.tap(hall->GetCard(), "ranking"));
    auto* ranking = r.panel<MinigameRankingTabMenuPanel>(PanelType::MinigameRankingTabMenuPanel);
    ASSERT_NE(ranking, nullptr);
    ASSERT_TRUE(w.until([&] { return ranking->List()->Rows().Filled() == 1; }))
        << "the peer waits at " << w.peer().where();
    EXPECT_EQ(eng::test::FindNode<eng::Label>(ranking->List()->Rows().At(0), "name")->text(), "Ann");
    EXPECT_EQ(eng::test::FindNode<eng::Label>(ranking->List()->Rows().At(0), "value")->text(), "1,500 pt");
    EXPECT_EQ(r.requestIds({"419", "422", "428"}), Lines({"419", "422", "428"}));
}

// An avoid game from its card: the start answer's twenty rewards, the game
// left to run to its end with the walker standing still, the finish sent
// once, and its answer's granted rewards listed, whose confirm ends the game.
TEST(MiniGameRoad, AnAvoidGameFromItsCardToItsRewardList) {
    std::string start = "send 420 i8:3";
    for (int k = 1; k <= 20; ++k) start += " i8:1 i8:0 i16:" + std::to_string(k) + " i64:" + std::to_string(10 + k);
    WorldFixture w(player("expect 419 i8:3\n" + start +
                              "\n"
                              "expect 422 any\n"
                              "send 423 i8:3 i8:1 i8:0 i16:1 i64:50 i8:1 i8:0 i16:2 i64:60 zeros:216\n",
                          3),
                   eng::test::WorldStage::InWorld);
    ASSERT_TRUE(w.ready()) << w.error();
    Road r{w};
    MiniGamePanel* hall = r.showHall();
    ASSERT_NE(hall, nullptr);
    ASSERT_TRUE(r.enter(hall, 3));
    AvoidPooMapPanel* game = nullptr;
    ASSERT_TRUE(w.until([&] {
        game = r.panel<AvoidPooMapPanel>(PanelType::AvoidPooMapPanel);
        return game && game->isVisible() && game->IsGameStarted();
    }, 1200)) << "the peer waits at " << w.peer().where();
    ASSERT_TRUE(w.until([&] { return game->IsGameOver(); }, 60 * 200)) << "the game ends by hits or by its clock";
    ASSERT_TRUE(w.until([&] {
        AvoidPooGetRewardListPanel* list = game->GetRewardList();
        return list && list->isVisible();
    }, 600)) << "the peer waits at " << w.peer().where();
    EXPECT_EQ(eng::test::FindNode<eng::ui::ListView>(game->GetRewardList(), "list")->count(), 2u);
    const std::vector<std::string> finishes = r.finishes();
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_EQ(finishes[0].substr(0, 6), "422 03");
    EXPECT_EQ(r.badge(), 0);
    ASSERT_TRUE(r.tap(game->GetRewardList(), "confirm"));
    w.frame();
    EXPECT_EQ(r.pm->GetPanel(PanelType::AvoidPooMapPanel), nullptr) << "the list's confirm ends the game";
}

// A dice game from its card: the throw asked and answered by the server,
// the doll walking nine tiles onto a trap, the finish two seconds after the
// fall and its answer's game-over dialog.
TEST(MiniGameRoad, ADiceGameThrownOntoATrapToItsGameOver) {
    WorldFixture w(player("expect 419 i8:2\n"
                          "send 420 i8:2 zeros:240\n"
                          "expect 425 i8:2\n"
                          "send 426 i8:2 i8:9 i8:18 i16:0\n"
                          "expect 422 any\n"
                          "send 423 i8:2 i8:0 zeros:239\n",
                          2),
                   eng::test::WorldStage::InWorld);
    ASSERT_TRUE(w.ready()) << w.error();
    Road r{w};
    MiniGamePanel* hall = r.showHall();
    ASSERT_NE(hall, nullptr);
    ASSERT_TRUE(r.enter(hall, 2));
    DiceGameMapPanel* board = nullptr;
    ASSERT_TRUE(w.until([&] {
        board = r.panel<DiceGameMapPanel>(PanelType::DiceGameMapPanel);
        return board && board->isVisible();
    })) << "the peer waits at " << w.peer().where();
    for (int i = 0; i < 30; ++i) w.frame();
    ASSERT_TRUE(r.tap(board, "throw"));
    ASSERT_TRUE(w.until([&] { return board->GetCurrentIndex() == 9; })) << "the peer waits at " << w.peer().where();
    ASSERT_TRUE(w.until([&] { return board->GetDoll()->IsDead() == 1; }, 600)) << "tile 9 is a trap";
    ASSERT_TRUE(w.until([&] { return board->GetGameOverDialog() && board->GetGameOverDialog()->isVisible(); }, 600))
        << "the peer waits at " << w.peer().where();
    EXPECT_EQ(r.requestIds({"419", "422", "425"}), Lines({"419", "425", "422"}));
    EXPECT_EQ(r.badge(), 0);
}

// A failed finish (424) during each game: the screen says what happened, the
// game entered from its card is freed, the playing badge lowered and the
// hall left to go on from.
TEST(MiniGameRoad, AFailedFinishDuringAGameFreesItAndLowersThePlayingBadge) {
    const struct {
        int game;
        const char* opener;
        PanelType slot;
    } games[] = {
        {1, "ShowFlappyBird()", PanelType::FlappyBirdMapPanel},
        {2, "ShowDiceGame()", PanelType::DiceGameMapPanel},
        {3, "ShowAvoidPoo()", PanelType::AvoidPooMapPanel},
        {4, "ShowMissileWar()", PanelType::MissileWarMapPanel},
    };
    for (const auto& g : games) {
        SCOPED_TRACE(g.opener);
        const std::string n = std::to_string(g.game);
        WorldFixture w(player("expect 419 i8:" + n + "\nsend 420 i8:" + n + " zeros:240\nsend 424 i32:5\n",
                              int8_t(g.game)),
                       eng::test::WorldStage::InWorld);
        ASSERT_TRUE(w.ready()) << w.error();
        Road r{w};
        MiniGamePanel* hall = r.showHall();
        ASSERT_NE(hall, nullptr);
        Lines opened;
        r.pm->SetOpenerObserver([&](const std::string& call) { opened.push_back(call); });
        ASSERT_TRUE(r.enter(hall, g.game));
        ASSERT_TRUE(r.showsText("error code 5")) << "the screen says what happened; the peer waits at "
                                                 << w.peer().where();
        r.pm->SetOpenerObserver(nullptr);
        EXPECT_EQ(opened, Lines({g.opener}));
        EXPECT_EQ(r.pm->GetPanel(g.slot), nullptr) << "the failure frees the game";
        EXPECT_EQ(r.badge(), 0);
        EXPECT_TRUE(w.h().isShown(hall)) << "the hall is there to go on from";
    }
}

}  // namespace minigame_road_test
