// Avoid the droppings on the world scene of a logged-in player, on the
// virtual clock with the run's fixed seeds: the intro, the start answer's
// schedule and rail, the clock with its difficulty steps (the game's step
// driven second by second with the field standing still), hits and catches,
// the end with its finish request byte for byte, the reward list of the
// finish answer and its confirm, the walker and the falling objects.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Hud/ProgressBarWidget.h"
#include "Classes/MiniGame/AvoidPooGetRewardListPanel.h"
#include "Classes/MiniGame/AvoidPooMapPanel.h"
#include "Classes/MiniGame/FallingObject.h"
#include "Classes/MiniGame/MiniGameOpeners.h"
#include "Classes/MiniGame/UiAvoidPooCharacter.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelNodes.h"
#include "framework/Base/PacketBase.h"
#include "framework/Joystick/Joystick.h"
#include "platform/engine/Label.h"
#include "platform/engine/ListView.h"
#include "platform/engine/Random.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Widget.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelTest.h"

namespace avoid_poo_test {

using eng::test::PanelTest;
using Lines = std::vector<std::string>;
using Game = AvoidPooMapPanel;

// Length of one frame of the virtual clock in seconds. The speed check of the walker multiplies it
// by 30 frames, so it has to agree with the step that t.frame() runs.
constexpr float kFrame = 1.0f / 60;

// A start or finish answer body: game 3, then 20 records of (type, sub,
// data id, value) with the given values (value 0 leaves the record empty).
std::vector<uint8_t> rewardsBody(const std::vector<int64_t>& values) {
    // One game byte plus 20 records of 12 bytes make 241 bytes. The zero fill is what leaves the
    // records without a value empty.
    std::vector<uint8_t> b(1 + 20 * 12, 0);
    b[0] = 3;
    // Values after the twentieth are dropped, since their records would lie past the end of the
    // vector.
    for (size_t i = 0; i < values.size() && i < 20; ++i) {
        uint8_t* r = &b[1 + 12 * i];
        r[0] = 1;  // gold
        r[2] = uint8_t(i + 1);
        // The value goes out low byte first in bytes 4 to 11 of its record. The cast to unsigned
        // comes before the shift, so a negative amount would keep its two's complement bytes. With
        // i = 7 and value 17 the record reads 01 00 08 00 11 and then seven zero bytes.
        for (int k = 0; k < 8; ++k) r[4 + k] = uint8_t(uint64_t(values[i]) >> (8 * k));
    }
    return b;
}

// Gives two lowercase digits a byte, the form the recorded requests are compared in. The buffer of
// three holds the two digits and the terminator.
std::string hex(const uint8_t* p, size_t n) {
    std::string s;
    char buf[3];
    for (size_t i = 0; i < n; ++i) {
        std::snprintf(buf, sizeof buf, "%02x", p[i]);
        s += buf;
    }
    return s;
}

struct AvoidPoo : ::testing::Test {
    // The count format is registered before the panel opens, because the reward rows of the finish
    // answer are later compared with a text such as "x9".
    PanelTest<Game> t{PanelType::AvoidPooMapPanel, [](PanelManager&) {
                          TextManager::GetInstance()->Add({"COMMON_COUNTING_FORMAT", "x%lld"});
                          ShowAvoidPoo();
                      }};
    // Seconds since the panel was opened, starting at the one frame already run. It advances in
    // runTo alone: a test that calls UpdateUi or t.frame() itself leaves it where it was.
    float clock = kFrame;

    // A fatal failure here keeps the test body from running, so the tests can use the panel
    // pointer without asking again.
    void SetUp() override { ASSERT_TRUE(t.ready()) << t.error(); }
    Game* game() const { return t.panel(); }
    std::string timeText() const { return game()->Named<eng::Label>("time")->text(); }
    void runTo(float seconds) {
        // The target is a time since the opening, not a duration, and a time already passed runs
        // no frame. The half frame absorbs the rounding of the summed floats: for 0.6 the loop
        // still runs at 35 frames (0.5833 + 0.0083) and stops at 36.
        while (clock + kFrame / 2 < seconds) {
            t.frame();
            clock += kFrame;
        }
    }
    // Hands the packet straight to the panel and not through the panel manager, so what follows is
    // the panel's own handling of the body.
    void deliver(uint16_t type, const std::vector<uint8_t>& body) {
        PacketBase p(type, body.data(), body.size());
        game()->ProcessPacket(&p);
    }
    void started() {
        // The intro ends at 3.5 s, so this stops about a tenth of a second into play, before the
        // first second has left the clock.
        runTo(3.6f);
        ASSERT_TRUE(game()->IsGameStarted());
    }
    // Every picture back above the screen and still: the field is the test's.
    void clearField() {
        // Walks by index because the alive flag depends on the place in the list: the first
        // GetActiveObstacles() entries are in play, the rest wait for a difficulty step. The count
        // is read from the game, so it also fits after a step.
        for (int i = 0; i < int(game()->GetObstacles().size()); ++i) {
            FallingObject* o = game()->GetObstacles()[size_t(i)];
            // Stopped first, so that no fall goes on moving a picture that a test places by hand
            // later.
            o->StopActions();
            o->SetObjectSpriteVisible(false);
            // Those in play are not restarted by the recycle step.
            o->SetIsAlive(i < game()->GetActiveObstacles());
        }
        for (FallingObject* o : game()->GetRewards()) {
            o->StopActions();
            o->SetObjectSpriteVisible(false);
        }
    }
    // Puts a picture on the walker, half his height above his root, and shows it again, since
    // clearField hid it and a hidden picture is not hit.
    void onCharacter(eng::Sprite* sp) {
        const eng::Vec2 p = game()->GetCharacter()->GetRoot()->position();
        sp->setPosition(p.x, p.y + game()->GetCharacter()->GetSize().height / 2);
        sp->setVisible(true);
    }
    Lines finishes() const {
        Lines out;
        // The blank after the number belongs to the prefix, so a longer message number beginning
        // with 422 would not match. The order of sending is kept.
        for (const std::string& r : t.requests())
            if (r.rfind("422 ", 0) == 0) out.push_back(r);
        return out;
    }
};

TEST_F(AvoidPoo, TheIntroPlaysTheGameMusicAndStartsFortyObstaclesAfterThreeAndAHalfSeconds) {
    bool music = false;
    // One matching play call anywhere in the audio log is enough, whatever was played before or
    // after it.
    for (const auto& c : t.h().audio().calls()) music |= c.op == "play" && c.file == t.sound("SOUND_BGM_MINIGAME_AVOID_POO");
    EXPECT_TRUE(music);
    EXPECT_EQ(timeText(), "3m0s");
    runTo(0.6f);
    EXPECT_EQ(game()->Named<eng::Label>("ready")->text(), "READY");
    // 3.4 and the 3.6 of started() lie on either side of the 3.5 s at which play begins.
    runTo(3.4f);
    EXPECT_FALSE(game()->IsGameStarted());
    EXPECT_EQ(game()->GetTimeLeft(), 180) << "the clock waits for the intro";
    started();
    int alive = 0;
    for (FallingObject* o : game()->GetObstacles()) alive += o->IsAlive();
    EXPECT_EQ(alive, 40);
    // The pool holds the obstacles of the hardest level from the start: 40 at first and 10 more at
    // each of two steps make 60. The 20 rewards match the 20 records of an answer.
    EXPECT_EQ(game()->GetObstacles().size(), 60u);
    EXPECT_EQ(game()->GetRewards().size(), 20u);
}

// The fall times add up, each one counted from the one before. After 20 gaps of 7.5 to 8.5 s the
// last reward falls between 150 and 170 s, inside the 180 s of the game.
TEST_F(AvoidPoo, TheStartAnswerSchedulesTheTwentyRewardsSevenAndAHalfToEightAndAHalfSecondsApart) {
    std::vector<int64_t> values;
    for (int i = 0; i < 20; ++i) values.push_back(100 + i);
    deliver(GameMessage::StartMiniGameRes, rewardsBody(values));
    float last = 0;
    for (int i = 0; i < 20; ++i) {
        const auto& s = game()->GetSchedule()[size_t(i)];
        EXPECT_GE(s.fallTime - last, 7.5f - 1e-4f) << i;
        EXPECT_LT(s.fallTime - last, 8.5f + 1e-4f) << i;
        last = s.fallTime;
        // Record i must end up in reward i: the distinct amounts 100 to 119 would show two records
        // that changed places.
        EXPECT_EQ(game()->GetRewardBlock()[size_t(i)].amount(), 100 + i);
        EXPECT_EQ(game()->GetRewards()[size_t(i)]->GetKind(), FallingObject::KIND_REWARD);
        EXPECT_FLOAT_EQ(game()->GetRewards()[size_t(i)]->GetDelay(), s.fallTime);
        EXPECT_FLOAT_EQ(game()->GetSlotIcon(i)->scaleX(), 0.8f);
    }
}

TEST_F(AvoidPoo, AShortStartOrFinishAnswerIsLoggedOnceAndChangesNothing) {
    const std::string line = "ERROR,short mini-game rewards";
    for (uint16_t type : {uint16_t(GameMessage::StartMiniGameRes), uint16_t(GameMessage::FinishMiniGameRes)}) {
        // Nothing at all, the game byte alone, and one byte less than the full 241. The last is
        // the hard case, as both filled records are complete in it and still must not be taken
        // over.
        for (size_t len : {size_t(0), size_t(1), size_t(240)}) {
            // Compared as a difference because lines logged earlier, by the rounds before among
            // others, are still counted.
            const size_t before = eng::test::logCount(line, eng::test::Match::Part);
            std::vector<uint8_t> body = rewardsBody({5, 6});
            body.resize(len);
            deliver(type, body);
            EXPECT_EQ(eng::test::logCount(line, eng::test::Match::Part), before + 1) << type << " " << len;
        }
    }
    // Still zero although the cut body of 240 bytes carried a 5 in its first record, so the length
    // is checked before anything is stored.
    EXPECT_EQ(game()->GetRewardBlock()[0].amount(), 0);
    EXPECT_EQ(game()->GetRewards()[0]->GetKind(), FallingObject::KIND_ARROW);
    ASSERT_NE(game()->GetRewardList(), nullptr);
    EXPECT_EQ(FindNamed<eng::ui::ListView>(game()->GetRewardList(), "list")->count(), 0u);
}

// Drives the step function by hand, so no frame passes and no action moves while the 180 seconds
// are counted down. That is also why the fixture's clock still holds the start time at the end.
TEST_F(AvoidPoo, TheClockStepsDifficultyAtOneFortyOneAndFiftyFourAndEndsAfterZero) {
    started();
    clearField();
    struct Step {
        int left;
        int level, active;
        const char* label;
    };
    // Two rows stand on either side of each step: 142 and 141, then 55 and 54. The label is
    // minutes and unpadded seconds, so 141 = 2 * 60 + 21 gives "2m21s".
    const Step steps[] = {{142, 0, 40, "2m22s"}, {141, 1, 50, "2m21s"}, {55, 1, 50, "0m55s"},
                          {54, 2, 60, "0m54s"}, {0, 2, 60, "0m0s"}};
    // Declared outside the loop, as the rows continue one countdown and don't start over.
    int left = 180;
    for (const Step& s : steps) {
        while (left > s.left) {
            game()->UpdateUi(1.0f);
            --left;
        }
        EXPECT_EQ(game()->GetTimeLeft(), s.left);
        EXPECT_EQ(game()->GetDifficultyLevel(), s.level) << s.left;
        EXPECT_EQ(game()->GetActiveObstacles(), s.active) << s.left;
        EXPECT_EQ(timeText(), s.label);
    }
    // The new obstacles started in their step's frame, one shrink below the step's time.
    EXPECT_NEAR(game()->GetObstacles()[45]->GetFallTime(), 3.065f - 0.145f, 1e-4f);
    // Obstacle 55 is one of the ten added at 54 s. Its fall time is 1.905 - 0.145 = 1.76, while
    // number 45, added at 141 s, has 3.065 - 0.145 = 2.92.
    EXPECT_NEAR(game()->GetObstacles()[55]->GetFallTime(), 1.905f - 0.145f, 1e-4f);
    // Zero is still a playing state. It takes one more second to end the game.
    EXPECT_FALSE(game()->IsGameOver());
    // A lower best is stored first, so that the 180 below can only come from the end of this game.
    // The score is the seconds survived, not the 181 calls made.
    CurrentStoredData()->SaveMinigameAvoidPooBestScore(12);
    game()->UpdateUi(1.0f);
    EXPECT_TRUE(game()->IsGameOver());
    EXPECT_EQ(CurrentStoredData()->GetSettings().minigameAvoidPooBestScore, 180);
    EXPECT_TRUE(game()->IsGameStarted());
    // A step of no time is enough: the end is flagged in one call and acted on in the next, which
    // here clears the started state.
    game()->UpdateUi(0.0f);
    EXPECT_FALSE(game()->IsGameStarted()) << "everything stops the frame after the end";
    EXPECT_TRUE(finishes().empty());
    const float over = clock;
    // From here real frames run, because the wait before the request needs them. 0.45 and 0.6 s
    // enclose its length of about half a second.
    runTo(over + 0.45f);
    EXPECT_TRUE(finishes().empty());
    runTo(over + 0.6f);
    // The game byte 3, four zero bytes even though 180 s were survived, and 20 empty records,
    // which are 240 bytes or 480 digits.
    EXPECT_EQ(finishes(), Lines({"422 0300000000" + std::string(480, '0')}));
}

TEST_F(AvoidPoo, ALongFrameTakesOffOneSecondAndKeepsTheRest) {
    started();
    clearField();
    // The first frame takes one second and leaves at least 1.5, the second leaves at least 0.5,
    // and the third finds less than a full second and takes nothing. Then 0.5 + 0.6 takes one
    // more, 0.1 + 0.3 is too little, and the last 0.6 completes the second that leads to 176.
    const struct {
        float dt;
        int left;
    } frames[] = {{2.5f, 179}, {0, 178}, {0, 178}, {0.6f, 177}, {0.3f, 177}, {0.6f, 176}};
    for (const auto& f : frames) {
        game()->UpdateUi(f.dt);
        EXPECT_EQ(game()->GetTimeLeft(), f.left) << f.dt;
    }
}

TEST_F(AvoidPoo, OneHitAFrameFiveLivesAndTheCatchesLeaveInCatchOrder) {
    std::vector<int64_t> values;
    for (int i = 0; i < 20; ++i) values.push_back(10 + i);
    deliver(GameMessage::StartMiniGameRes, rewardsBody(values));
    started();
    clearField();
    // Rewards 7 and 2 caught, in that order, before any hit.
    for (int j : {7, 2}) {
        onCharacter(game()->GetRewards()[size_t(j)]->GetCurrentPicture());
        // Drops the sounds heard so far, so the list below holds exactly the one of this catch.
        t.mark();
        EXPECT_TRUE(game()->collisionWithObejct());
        EXPECT_EQ(t.sounds(), Lines({t.sound("SOUND_EFFECT_MINIGAME_AVOID_POO_GET_REWARD")}));
        EXPECT_FALSE(game()->GetRewards()[size_t(j)]->GetCurrentPicture()->isVisible());
    }
    // The same call answers true for a catch and for a hit, so false here means that neither of
    // the two rewards was counted again.
    EXPECT_FALSE(game()->collisionWithObejct()) << "a caught reward is hidden and counts once";
    EXPECT_EQ(game()->GetCollectedCount(), 2);
    // Two obstacles on the walker: one hit a frame, the first in list order.
    for (int hit = 1; hit <= 5; ++hit) {
        SCOPED_TRACE(hit);
        FallingObject* a = game()->GetObstacles()[3];
        FallingObject* b = game()->GetObstacles()[9];
        // Both pictures overlap the walker in the same call, which is what makes the limit of one
        // hit visible.
        onCharacter(a->GetCurrentPicture());
        onCharacter(b->GetCurrentPicture());
        EXPECT_TRUE(game()->collisionWithObejct());
        EXPECT_FALSE(a->GetCurrentPicture()->isVisible());
        EXPECT_FALSE(a->IsAlive());
        EXPECT_TRUE(b->GetCurrentPicture()->isVisible()) << "only one hit a frame";
        b->SetObjectSpriteVisible(false);
        // The hit cleared the flag of the first obstacle. Setting it again, and hiding the second,
        // gives the next round the same start.
        a->SetIsAlive(true);
        // Five lives go 4, 3, 2, 1, 0, and the game is over on the fifth hit itself, not on a
        // later frame.
        EXPECT_FLOAT_EQ(game()->GetCharacter()->GetLives(), float(5 - hit));
        EXPECT_EQ(game()->IsGameOver(), hit == 5);
    }
    EXPECT_EQ(CurrentStoredData()->GetSettings().minigameAvoidPooBestScore, 0) << "no second survived";
    const float over = clock;
    runTo(over + 0.6f);
    ASSERT_EQ(finishes().size(), 1u);
    const auto& caught = game()->GetCollectedBlock();
    // Amounts are 10 plus the index, so reward 7 gives 17 and reward 2 gives 12. Taken in list
    // order they would stand the other way round.
    EXPECT_EQ(caught[0].amount(), 17);
    EXPECT_EQ(caught[1].amount(), 12);
    // Two caught records of 24 digits and 18 empty ones fill the same 480 digits as a request
    // without a catch.
    EXPECT_EQ(finishes()[0], "422 0300000000" + hex(caught[0].data(), 12) + hex(caught[1].data(), 12) +
                                 std::string(18 * 24, '0'));
    EXPECT_EQ(hex(caught[0].data(), 12), "010008001100000000000000");
}

TEST_F(AvoidPoo, TheFinishAnswerListsGrantedRewardsWithoutGapsAndConfirmClosesTheGame) {
    const struct {
        std::vector<int64_t> values;
        size_t rows;
    } cases[] = {{{}, 0}, {{0, 0, 7, 0, 9}, 2}, {{1, 2, 3}, 3}};
    // The answers go to one panel in turn, so the list has to be emptied each time: rows that
    // piled up would make 5 in the last case and not 3.
    for (const auto& c : cases) {
        deliver(GameMessage::FinishMiniGameRes, rewardsBody(c.values));
        AvoidPooGetRewardListPanel* list = game()->GetRewardList();
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(list->isVisible());
        auto* rows = FindNamed<eng::ui::ListView>(list, "list");
        ASSERT_NE(rows, nullptr);
        EXPECT_EQ(rows->count(), c.rows);
        if (c.rows == 2) {
            auto* count = FindNamed<eng::Label>(rows->itemAt(1), "count");
            ASSERT_NE(count, nullptr);
            EXPECT_EQ(count->text(), "x9") << "the fifth record is the second row";
        }
    }
    t.mark();
    ASSERT_TRUE(t.tap("confirm"));
    ASSERT_FALSE(t.sounds().empty());
    // Only the first sound is compared, as closing the game may add others after it.
    EXPECT_EQ(t.sounds().front(), t.sound("SOUND_EFFECT_BUTTON"));
    t.frame();
    EXPECT_EQ(PanelManager::GetInstance()->GetPanel(PanelType::AvoidPooMapPanel), nullptr);
}

TEST_F(AvoidPoo, UpWalksLeftDownWalksRightAndReleaseStopsWhereItStands) {
    started();
    clearField();
    AvoidPooCharacter* walker = game()->GetCharacter();
    const eng::Vec2 stick = game()->GetJoystick()->position();
    const float x0 = walker->GetRoot()->position().x;
    t.h().touchDown(1, stick);
    // The finger goes down on the middle of the stick and then moves, so the direction comes from
    // the offset of 25 points alone.
    t.h().touchMove(1, stick + eng::Vec2(0, 25));
    t.frame();
    EXPECT_EQ(walker->GetState(), CREATURE_STATE_MOVE);
    EXPECT_EQ(walker->GetDirection(), CREATURE_DIR_NORMAL) << "straight up walks left";
    t.frame(30);
    // 320 points a second over the 29 to 31 frames since the turn.
    EXPECT_NEAR(walker->GetRoot()->position().x, x0 - 320 * 30 * kFrame, 320 * 1.1f * kFrame);
    // The finger stays down, so this is a turn from one direction straight into the other, without
    // a stop between them.
    t.h().touchMove(1, stick + eng::Vec2(0, -25));
    t.frame(2);
    EXPECT_EQ(walker->GetDirection(), CREATURE_DIR_MIRRORED) << "straight down walks right";
    t.h().touchUp(1, stick + eng::Vec2(0, -25));
    t.frame();
    EXPECT_EQ(walker->GetState(), CREATURE_STATE_IDLE);
    // Read after the change to idle, so the ten frames that follow would show any drift.
    const float stopped = walker->GetRoot()->position().x;
    t.frame(10);
    EXPECT_FLOAT_EQ(walker->GetRoot()->position().x, stopped);
}

// Needs no panel: the fall time belongs to the object and shrinks with each SetObjectSpriteRandom
// call until it reaches its floor.
TEST(FallingObjectFalls, AnObstaclesFallShrinksBy0145UntilItReaches147) {
    FallingObject o;
    std::vector<float> falls;
    for (int i = 0; i < 16; ++i) {
        o.SetObjectSpriteRandom();
        falls.push_back(o.GetFallTime());
    }
    // The first call already shrinks, giving 3.355. Thirteen more steps of 0.145 take off 1.885
    // and reach 1.47 on the fourteenth call, and the two calls after it must not go lower.
    const float want[] = {3.355f, 3.21f, 3.065f, 2.92f, 2.775f, 2.63f, 2.485f, 2.34f,
                          2.195f, 2.05f, 1.905f, 1.76f, 1.615f, 1.47f, 1.47f, 1.47f};
    for (size_t i = 0; i < falls.size(); ++i) EXPECT_NEAR(falls[i], want[i], 1e-4f) << i;
}

}  // namespace avoid_poo_test
