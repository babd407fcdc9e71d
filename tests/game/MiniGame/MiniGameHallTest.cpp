// The mini-game hall and its card on the world scene of a logged-in player:
// the featured games of the server's schedule, the countdown, the back
// button, the card's best score, quota and entrance, and the start, finish
// and quota answers it hears, short or out of range ones included.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/NetServices.h"
#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/MiniGame/MiniGameCardPanel.h"
#include "Classes/MiniGame/MiniGameOpeners.h"
#include "Classes/MiniGame/MiniGamePanel.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/ContentQuotaManager.h"
#include "Classes/Player/NotificationType.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonDataType.h"
#include "platform/engine/Button.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Label.h"
#include "tests/game/Dialogs/DialogTables.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelTest.h"
#include "tests/support/RecordingPanels.h"

namespace minigame_hall_test {

using eng::test::PanelTest;
using Lines = std::vector<std::string>;

// A message as the connection hands it on: the world first, then the panels.
void deliver(uint16_t type, const std::vector<uint8_t>& body) {
    // One packet object goes to both. The world's turn comes first so that a panel which rereads
    // the player's data on the packet finds the new values already there.
    PacketBase p(type, body.data(), body.size());
    World::GetInstance()->ProcessPacket(&p);
    GameController::GetInstance()->ProcessPacket(&p);
}

// Writes the low byte first. The cast to unsigned comes before the shift, so negative values give
// their two's complement bytes. For example, le(3725, 4) gives 8D 0E 00 00, and le(810, 2) gives
// 2A 03.
std::vector<uint8_t> le(int64_t v, int bytes) {
    std::vector<uint8_t> out;
    for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(uint64_t(v) >> (8 * i)));
    return out;
}

// EnhancementBonusNotify: the schedule id, then the server time it changes.
void schedule(int16_t id, int32_t changeTime) {
    std::vector<uint8_t> body = le(id, 2);
    const std::vector<uint8_t> t = le(changeTime, 4);
    body.insert(body.end(), t.begin(), t.end());
    deliver(GameMessage::EnhancementBonusNotify, body);
}

// The row has to be added before schedule() names its id, because a notice without a row is only
// logged and leaves the buttons as they were.
void addSchedule(int16_t id, const char* first, const char* second, const char* third) {
    eng::test::AddTableRow(COMMON_DATA_TYPE_ENHANCE_BONUS_SCHEDULE, {{"schedule_id", std::to_string(id)},
                                                                     {"minigame_1", first},
                                                                     {"minigame_2", second},
                                                                     {"minigame_3", third}});
}

// The 241-byte start or finish answer of a game.
std::vector<uint8_t> answer(int8_t game) {
    // Everything but the first byte stays zero, as the tests vary only the game. A negative game
    // goes in as its unsigned byte, so -1 becomes FF.
    std::vector<uint8_t> body(241, 0);
    body[0] = uint8_t(game);
    return body;
}

// ContentQuotaNotify of records (type, sub-type, uses left): added (1) or
// updated (2).
void quotas(int8_t action, std::initializer_list<std::array<int, 3>> records) {
    std::vector<uint8_t> body = {uint8_t(action)};
    // The action byte and a two-byte count come before the records, each of which takes eight
    // bytes. A record {19, 4, 2} is written as 13 04 02 00 and four zero bytes, so a message with
    // n records is 3 + 8n bytes long.
    const std::vector<uint8_t> n = le(int64_t(records.size()), 2);
    body.insert(body.end(), n.begin(), n.end());
    for (const auto& r : records) {
        body.push_back(uint8_t(r[0]));
        body.push_back(uint8_t(r[1]));
        const std::vector<uint8_t> left = le(r[2], 2);
        body.insert(body.end(), left.begin(), left.end());
        body.insert(body.end(), 4, 0);
    }
    deliver(GameMessage::ContentQuotaNotify, body);
}

// The most uses per game is the number after the slash on the card. A game without this row and
// without a record reads 0/0.
void addQuotaRow(int game, int most) {
    eng::test::AddTableRow(COMMON_DATA_TYPE_CONTENT_QUOTA, {{"content_type", "CONTENT_QUOTA_MINI_GAME"},
                                                            {"sub_type", std::to_string(game)},
                                                            {"quota", std::to_string(most)}});
}

// The opener calls this before the hall is shown, so the texts are in place when the panels are
// first drawn.
void texts() {
    TextManager* t = TextManager::GetInstance();
    t->Add({"TOWER_REMAINED_QUOTA", "Left"});
    t->Add({"ERROR_CONTENT_QUOTA_LIMIT", "No plays left"});
    t->Add({"MINIGAME_MISSILE_WAR_TITLE", "Missile War"});
    t->Add({"MINIGAME_AVOID_POO_DESC", "Dodge them"});
}

// Each test gets a new hall, opened through ShowMiniGame. The panel pointer is asked for again on
// each call instead of being kept, because the back button frees the hall and hall() is null from
// then on.
struct Hall : ::testing::Test {
    PanelTest<MiniGamePanel> t{PanelType::MiniGamePanel, [](PanelManager&) {
                                   texts();
                                   ShowMiniGame();
                               }};
    void SetUp() override { ASSERT_TRUE(t.ready()) << t.error(); }
    MiniGamePanel* hall() const { return t.panel(); }
    MiniGameCardPanel* card() const { return hall() ? hall()->GetCard() : nullptr; }
    eng::ui::Button* button(int game) const { return hall()->Named<eng::ui::Button>("game" + std::to_string(game)); }
    bool featured(int game) const { return hall()->Named("featured" + std::to_string(game))->isVisible(); }
    std::string cardText(const std::string& name) const {
        auto* l = card()->Named<eng::Label>(name);
        // A missing label gives a text that no expectation uses, so a comparison fails with a
        // readable value instead of reading through null.
        return l ? l->text() : "<none>";
    }
    std::string countdown() const { return hall()->Named<eng::Label>("countdown")->text(); }
    World* world() const { return World::GetInstance(); }
    // A failed ASSERT here leaves only this helper, not the calling test, though the test is still
    // marked as failed.
    void openCard(int game) {
        ASSERT_TRUE(t.tap("game" + std::to_string(game)));
        ASSERT_EQ(hall()->GetActionState(), MiniGamePanel::kCard);
        ASSERT_TRUE(card()->isVisible());
    }
    std::string lastToast() const {
        const auto& q = GameController::GetInstance()->systemMessageQueue();
        // Calling back() on an empty queue is undefined, so that case is answered first.
        return q.empty() ? "" : q.back().text;
    }
};

TEST(HallCountdown, ShowsHoursOrDaysAndNeverGoesBelowZero) {
    // 3725 s is 1 h 2 min 5 s. 93784 s is 86400 + 7200 + 180 + 4, which brings in the day part.
    // Time already past, as with -40, reads as zero.
    const struct {
        int64_t left;
        const char* text;
    } cases[] = {
        {3725, "[NEXT GAME : 01:02:05]"}, {93784, "[NEXT GAME : 1d 02:03:04]"}, {1, "[NEXT GAME : 00:00:01]"},
        {0, "[NEXT GAME : 00:00:00]"},    {-40, "[NEXT GAME : 00:00:00]"},
    };
    for (const auto& c : cases) EXPECT_EQ(MiniGamePanel::CountdownText(c.left), c.text) << c.left;
}

TEST_F(Hall, BeforeAnyScheduleAllFourGamesArePlayableAndNoneFramed) {
    for (int g = 1; g <= 4; ++g) {
        EXPECT_TRUE(button(g)->isEnabled()) << g;
        EXPECT_FALSE(featured(g)) << g;
    }
}

TEST_F(Hall, TheScheduleEnablesAndFramesOnlyItsGames) {
    // The games count as flappy 1, dice 2, avoid 3 and missile war 4, whatever column names them.
    // NONE lights nothing, and a game named twice is simply on. Going from case to case also shows
    // that games of the schedule before are switched off again.
    const struct {
        int16_t id;
        const char *first, *second, *third;
        std::vector<bool> on;  // games 1..4
    } cases[] = {
        {801, "MINIGAME_DICE_GAME", "MINIGAME_MISSILE_WAR", "MINIGAME_NONE", {false, true, false, true}},
        {802, "MINIGAME_FLAPPY_BIRD", "MINIGAME_FLAPPY_BIRD", "MINIGAME_NONE", {true, false, false, false}},
        {803, "MINIGAME_AVOID_POO", "MINIGAME_FLAPPY_BIRD", "MINIGAME_DICE_GAME", {true, true, true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        addSchedule(c.id, c.first, c.second, c.third);
        // A second notice while the hall is open redraws the buttons at once.
        schedule(c.id, int32_t(CurrentServerTime() + 100));
        for (int g = 1; g <= 4; ++g) {
            EXPECT_EQ(button(g)->isEnabled(), c.on[size_t(g - 1)]) << g;
            EXPECT_EQ(featured(g), c.on[size_t(g - 1)]) << g;
        }
    }
    // A disabled game takes no tap: no card opens.
    t.mark();
    // Guards the choice below: one of the two must be disabled. After the last schedule game 4 is
    // the one that is off, so it gets the tap.
    ASSERT_FALSE(button(1)->isEnabled() && button(4)->isEnabled());
    const int off = button(4)->isEnabled() ? 1 : 4;
    t.h().tap(button(off));
    t.frame();
    EXPECT_EQ(hall()->GetActionState(), MiniGamePanel::kGrid);
    EXPECT_FALSE(card()->isVisible());
}

TEST_F(Hall, AScheduleWithoutItsRowIsLoggedAndKeepsTheButtons) {
    // Brings the hall into a state unlike its opening one, with only game 2 on. If the failed
    // notice reset the buttons, game 1 would become enabled and the checks at the end would catch
    // it.
    addSchedule(810, "MINIGAME_DICE_GAME", "MINIGAME_NONE", "MINIGAME_NONE");
    schedule(810, int32_t(CurrentServerTime() + 100));
    ASSERT_FALSE(button(1)->isEnabled());
    const std::string line = "ERROR,no enhance bonus schedule data, schedule_id : 811";
    // The count is compared with its value before the notice, so equal lines logged earlier do not
    // matter.
    const size_t before = eng::test::logCount(line);
    schedule(811, int32_t(CurrentServerTime() + 100));
    EXPECT_EQ(eng::test::logCount(line), before + 1);
    EXPECT_FALSE(button(1)->isEnabled());
    EXPECT_TRUE(button(2)->isEnabled());
    EXPECT_TRUE(featured(2));
}

TEST_F(Hall, TheCountdownRefreshesOncePerCallAndCatchesUpOverLaterFrames) {
    // Below, each call may take only one whole second off the gathered time, however much there
    // is. With 0.4 gathered before, adding 2.5 makes 2.9 and leaves 1.9, and a call that adds
    // nothing leaves 0.9.
    hall()->UpdateUi(0.4f);  // what the frames since the show gathered, below a second
    addSchedule(820, "MINIGAME_DICE_GAME", "MINIGAME_NONE", "MINIGAME_NONE");
    const int64_t now = CurrentServerTime();
    schedule(820, int32_t(now + 3725));
    const float before = hall()->GetCountdownAccumulator();
    ASSERT_LT(before, 1.0f);
    hall()->UpdateUi(2.5f);
    EXPECT_NEAR(hall()->GetCountdownAccumulator(), before + 1.5f, 1e-4);
    // The expected text allows for server time that passed since the schedule was sent.
    EXPECT_EQ(countdown(), MiniGamePanel::CountdownText(3725 - (CurrentServerTime() - now)));
    hall()->UpdateUi(0);
    EXPECT_NEAR(hall()->GetCountdownAccumulator(), before + 0.5f, 1e-4);
    // Showing again writes it at once.
    schedule(820, int32_t(CurrentServerTime() + 93784));
    // A show must not wait for a whole second to gather, or the old countdown would stay on screen
    // for a moment.
    hall()->ShowPanel();
    EXPECT_EQ(countdown(), "[NEXT GAME : 1d 02:03:04]");
}

TEST_F(Hall, BackClosesTheCardFirstThenTheHall) {
    openCard(2);
    ASSERT_TRUE(t.tap("back"));
    EXPECT_EQ(hall()->GetActionState(), MiniGamePanel::kGrid);
    EXPECT_FALSE(card()->isVisible());
    ASSERT_NE(hall(), nullptr);
    // Taken after the card is closed, so that only the second press, which leaves the hall, is
    // measured for ad calls.
    const size_t calls = t.h().jni().calls().size();
    const int shown = world()->GetNotificationCount(NOTIFICATION_FULL_ADS_SHOWN);
    ASSERT_TRUE(t.tap("back"));
    EXPECT_EQ(hall(), nullptr);
    EXPECT_EQ(world()->GetNotificationCount(NOTIFICATION_FULL_ADS_SHOWN), shown) << "no ad was due";
    EXPECT_EQ(t.h().jni().calls().size(), calls);
}

TEST_F(Hall, TheBackKeyPassesTheBlockedCardAndHidesTheHallWhichOpensAgain) {
    openCard(2);
    // The card blocks the key for itself, yet the key still reaches the hall under it and hides
    // both.
    ASSERT_TRUE(card()->IsBackKeyBlocked());
    PanelManager::GetInstance()->OnKeyReleased(eng::KeyCode::BACK, nullptr);
    t.frame();
    ASSERT_NE(hall(), nullptr) << "the key hides the hall; only its back button frees it";
    EXPECT_FALSE(hall()->isVisible());
    EXPECT_FALSE(card()->isVisible());
    ShowMiniGame();
    t.frame();
    EXPECT_TRUE(hall()->isVisible());
    // The reopened hall must still take taps, and its card must show the newly chosen game instead
    // of game 2 from before.
    ASSERT_TRUE(t.tap("game4"));
    EXPECT_TRUE(card()->isVisible());
    EXPECT_EQ(card()->GetGame(), 4);
}

TEST_F(Hall, BackOnTheGridWithAnAdDueShowsOneAndCountsIt) {
    // Two notices are raised on purpose: one press has to clear both, yet show and count a single
    // ad.
    world()->AddNotification(NOTIFICATION_SHOW_ADS);
    world()->AddNotification(NOTIFICATION_SHOW_ADS);
    const int shown = world()->GetNotificationCount(NOTIFICATION_FULL_ADS_SHOWN);
    const size_t calls = t.h().jni().calls().size();
    ASSERT_TRUE(t.tap("back"));
    EXPECT_EQ(hall(), nullptr);
    EXPECT_EQ(world()->GetNotificationCount(NOTIFICATION_SHOW_ADS), 0);
    EXPECT_EQ(world()->GetNotificationCount(NOTIFICATION_FULL_ADS_SHOWN), shown + 1);
    Lines methods;
    // Only calls made since the press are collected, so earlier platform calls do not disturb the
    // comparison.
    for (size_t i = calls; i < t.h().jni().calls().size(); ++i) methods.push_back(t.h().jni().calls()[i].method);
    EXPECT_EQ(methods, Lines({"displayInterstitialAds"}));
}

TEST_F(Hall, TheCardShowsTheBestScoreAndTheRankingButtonByGame) {
    StoredData* s = CurrentStoredData();
    s->SaveMinigameAvoidPooBestScore(75);
    s->SaveMinigameMissileWarBestScore(1234);
    s->SaveMinigameDiceGameBestScore(9);
    // Only the avoid game's best is written in seconds. Nothing is saved for game 1 here, so it
    // shows 0.
    const struct {
        int game;
        const char* best;
        bool ranking;
    } cases[] = {{3, "75 s", false}, {4, "1234", true}, {2, "9", false}, {1, "0", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game);
        // The game is set before the card state is entered, because entering it is what fills the
        // card.
        card()->SetData(c.game);
        hall()->changeActionState(MiniGamePanel::kCard);
        EXPECT_EQ(cardText("bestScore"), c.best);
        EXPECT_EQ(card()->Named("ranking")->isVisible(), c.ranking);
        hall()->changeActionState(MiniGamePanel::kGrid);
    }
    card()->SetData(4);
    hall()->changeActionState(MiniGamePanel::kCard);
    EXPECT_EQ(cardText("title"), "Missile War");
    // The card state is entered again without going through the grid, and the text must still
    // change to the new game's.
    card()->SetData(3);
    hall()->changeActionState(MiniGamePanel::kCard);
    EXPECT_EQ(cardText("desc"), "Dodge them");
}

TEST_F(Hall, TheEntranceSendsTheStartOnlyWithAUseLeft) {
    // Game 3 gets neither a row nor a record. It must be refused just like game 2, whose record
    // exists but has no uses left.
    addQuotaRow(2, 3);
    addQuotaRow(4, 3);
    quotas(1, {{19, 2, 0}, {19, 4, 2}});
    const struct {
        int game;
        const char* quota;
        Lines sent;
    } cases[] = {
        {2, "Left : 0/3", {}},
        {3, "Left : 0/0", {}},  // no record for the game
        {4, "Left : 2/3", {"419 04"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game);
        hall()->changeActionState(MiniGamePanel::kGrid);
        card()->SetData(c.game);
        hall()->changeActionState(MiniGamePanel::kCard);
        EXPECT_EQ(cardText("quota"), c.quota);
        t.mark();
        // The toast is read before the frame that shows it takes it off the queue.
        ASSERT_TRUE(t.h().tap(t.node("entrance")));
        // A refusal shows as a toast and no request. When a use is left, the one request carries
        // the game number as its body.
        if (c.sent.empty()) {
            EXPECT_EQ(lastToast(), "No plays left");
        }
        t.frame();
        EXPECT_EQ(t.requests(), c.sent);
        // The button sound plays for a refused press as well as for an accepted one.
        EXPECT_EQ(t.sounds(), Lines({t.sound("SOUND_EFFECT_BUTTON")}));
    }
}

TEST_F(Hall, AQuotaNoticeRewritesTheQuotaOnlyWhenItCarriesMiniGameQuotas) {
    addQuotaRow(4, 5);
    quotas(1, {{19, 4, 5}});
    openCard(4);
    ASSERT_EQ(cardText("quota"), "Left : 5/5");
    // The model says 3 now, but a notice of another kind only leaves the text.
    ContentQuotaProperty three = eng::test::WorldPlayer::Quota(19, 4, 3);
    // The model is changed without any packet, so text and model now differ. If the card redrew on
    // every quota notice, the next one, which holds only another type, would make it show 3/5
    // instead of the old 5/5.
    world()->GetUser()->GetContentQuotaManager()->Update(three);
    quotas(2, {{3, 0, 1}});
    EXPECT_EQ(cardText("quota"), "Left : 5/5");
    // One mini-game record among others is enough to rewrite the text.
    quotas(2, {{3, 0, 1}, {19, 4, 4}});
    EXPECT_EQ(cardText("quota"), "Left : 4/5");
}

TEST_F(Hall, TheStartRaisesThePlayingBadgeAndTheFinishLowersItAndRewritesTheBest) {
    openCard(4);
    const int before = world()->GetNotificationCount(NOTIFICATION_MINI_GAME_PLAYING);
    // Game 4 is the one on the open card; 7 and 0 are no games of the hall. The badge must go up
    // and down for all three, but the best score is rewritten only for the first.
    const struct {
        int8_t game;
        bool rewrites;
    } cases[] = {{4, true}, {7, false}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.game));
        deliver(GameMessage::StartMiniGameRes, answer(c.game));
        EXPECT_EQ(world()->GetNotificationCount(NOTIFICATION_MINI_GAME_PLAYING), before + 1);
        // The score is stored before the finish arrives, because the card reads it then. Each case
        // saves a different number: after 504 is shown, 507 and then 500 must not appear.
        CurrentStoredData()->SaveMinigameMissileWarBestScore(500 + c.game);
        deliver(GameMessage::FinishMiniGameRes, answer(c.game));
        EXPECT_EQ(world()->GetNotificationCount(NOTIFICATION_MINI_GAME_PLAYING), before);
        EXPECT_EQ(cardText("bestScore") == std::to_string(500 + c.game), c.rewrites);
        EXPECT_TRUE(hall()->isVisible());
    }
}

TEST_F(Hall, AShortAnswerHandedToTheCardIsLoggedOnceAndChangesNothing) {
    openCard(1);
    const int before = world()->GetNotificationCount(NOTIFICATION_MINI_GAME_PLAYING);
    for (uint16_t type : {GameMessage::StartMiniGameRes, GameMessage::FinishMiniGameRes}) {
        SCOPED_TRACE(type);
        const std::string line = "without its game, bodySize:0";
        const size_t logged = eng::test::logCount(line, eng::test::Match::Part);
        PacketBase empty(type, nullptr, 0);
        // The packet goes straight to the hall and not through deliver(), so the world has no part
        // in the log count or the badge.
        hall()->ProcessPacket(&empty);
        EXPECT_EQ(eng::test::logCount(line, eng::test::Match::Part), logged + 1);
        EXPECT_EQ(world()->GetNotificationCount(NOTIFICATION_MINI_GAME_PLAYING), before);
    }
    // A quota notice cut inside its records is dropped as well.
    const uint8_t cut[] = {1, 2, 0, 19, 1, 1, 0};
    PacketBase shortQuota(GameMessage::ContentQuotaNotify, cut, sizeof cut);
    const std::string quota = cardText("quota");
    hall()->ProcessPacket(&shortQuota);
    EXPECT_EQ(cardText("quota"), quota);
    EXPECT_TRUE(hall()->isVisible());
}

TEST_F(Hall, TheStartOpensTheGameOfTheAnswerAndTheRankingButtonPostsItsEvent) {
    eng::test::RecordingPanels rec;
    // Recording panels take the place of the games and the ranking, so each opening leaves lines
    // to compare and no real game runs.
    rec.fill({PanelType::FlappyBirdMapPanel, PanelType::DiceGameMapPanel, PanelType::AvoidPooMapPanel,
              PanelType::MissileWarMapPanel, PanelType::MinigameRankingTabMenuPanel});
    // Games 1 to 4 each open their own panel. 5 and -1 lie outside that range and must open
    // nothing.
    const struct {
        int8_t game;
        Lines opened;
    } cases[] = {
        {1, {"ShowFlappyBird()", "new 74", "show 74", "update 74 0"}},
        {2, {"ShowDiceGame()", "new 75", "show 75", "update 75 0"}},
        // The avoid game hears the answer after the hall opened it.
        {3, {"ShowAvoidPoo()", "new 76", "show 76", "update 76 0", "packet 76 420"}},
        {4, {"ShowMissileWar()", "new 102", "show 102", "update 102 0"}},
        {5, {}},
        {-1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.game));
        // Remembers where this case's lines begin, since the recorder keeps the lines of all
        // cases.
        const size_t from = rec.lines().size();
        deliver(GameMessage::StartMiniGameRes, answer(c.game));
        Lines got(rec.lines().begin() + long(from), rec.lines().end());
        EXPECT_EQ(got, c.opened);
        for (PanelType g : {PanelType::FlappyBirdMapPanel, PanelType::DiceGameMapPanel, PanelType::AvoidPooMapPanel,
                            PanelType::MissileWarMapPanel})
            PanelManager::GetInstance()->HidePanel(g);
        t.frame();
        EXPECT_TRUE(hall()->isVisible()) << "the hall stays open under the game";
    }
    // Game 4 is chosen because its card has the ranking button; games 2 and 3 hide it.
    openCard(4);
    const size_t from = rec.lines().size();
    t.mark();
    ASSERT_TRUE(t.tap("ranking"));
    Lines got(rec.lines().begin() + long(from), rec.lines().end());
    // The ranking panel is made and handed the event, but the hall does not show it itself, so no
    // show line may appear.
    EXPECT_EQ(got, Lines({"new 37", "packet 37 10018"}));
    // The ranking button has the popup sound, not the one of the entrance button.
    EXPECT_EQ(t.sounds(), Lines({t.sound("SOUND_EFFECT_POPUP")}));
}

}  // namespace minigame_hall_test
