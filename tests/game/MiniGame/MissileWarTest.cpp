// Missile war on the world scene of a logged-in player, on the virtual
// clock with the run's fixed seeds: the intro, the whole seconds with their
// jewels and difficulty steps (the game's step driven second by second with
// the field standing still), collisions in index order, the game lost and
// its finish, steering through the joystick and the facing of its angles,
// and the flying objects' launches.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/Dialogs/MiniGameResultPanels.h"
#include "Classes/MiniGame/JoystickAngle.h"
#include "Classes/MiniGame/MiniGameOpeners.h"
#include "Classes/MiniGame/MissileWarCharacter.h"
#include "Classes/MiniGame/MissileWarMapPanel.h"
#include "Classes/MiniGame/MissileWarObject.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "framework/Base/PacketBase.h"
#include "framework/Joystick/Joystick.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "tests/support/PanelTest.h"

namespace missile_war_test {

using eng::test::PanelTest;
using Lines = std::vector<std::string>;
using Obj = MissileWarObject;

constexpr float kFrame = 1.0f / 60;

// googletest builds a new fixture for each test, so every test opens its own panel and begins at
// the start of the intro. The helpers drive the game two ways: by real frames through runTo, or by
// direct calls to the game's step, which leave clock alone.
struct MissileWar : ::testing::Test {
    PanelTest<MissileWarMapPanel> t{PanelType::MissileWarMapPanel, [](PanelManager&) { ShowMissileWar(); }};
    // Seconds since the panel opened, as counted by runTo. It starts at one frame because opening
    // the panel has already run one. A test that reopens the panel runs that frame itself and sets
    // this back to kFrame.
    float clock = kFrame;

    void SetUp() override { ASSERT_TRUE(t.ready()) << t.error(); }
    // Null once the panel is closed, and another object after a reopening, so the tests ask for it
    // each time instead of keeping the pointer.
    MissileWarMapPanel* game() const { return t.panel(); }
    std::string label(const char* name) const { return game()->Named<eng::Label>(name)->text(); }
    // Runs frames until clock is within half a frame of the target, so rounding in the summed
    // float can't add or drop one. From 1/60, runTo(0.6f) runs 35 frames and stops at 36/60. A
    // target already passed runs nothing. Frames run through t.frame() directly are not counted
    // here.
    void runTo(float seconds) {
        while (clock + kFrame / 2 < seconds) {
            t.frame();
            clock += kFrame;
        }
    }
    // Past the intro, the game running.
    void started() {
        runTo(3.6f);
        // A failed ASSERT in a helper returns from the helper alone; the calling test goes on with
        // its next line.
        ASSERT_TRUE(game()->IsGameStarted());
    }
    eng::Vec2 ship() const { return game()->GetShip()->GetContainer()->position(); }
    // The launched meteors stopped and made spent jewels, which no relaunch
    // takes: the field is then the test's own.
    void clearField() {
        // Covers the places in play, 15 right after the intro. The rest of the pool has no type
        // yet and is left as it is.
        for (int i = 0; i < game()->GetInPlayCount(); ++i) {
            Obj* o = game()->GetObjects()[size_t(i)];
            o->SetObjectType(Obj::OBJECT_TYPE_JEWELRY_A);
            o->StopObjectMoveAction();
        }
    }
    // Object i launched as type and put on the ship.
    void onShip(int i, int type) {
        Obj* o = game()->GetObjects()[size_t(i)];
        o->SetObjectType(type);
        // The launch makes the object alive but also gives it a starting place beyond the edges,
        // so the position has to be set after it. No frame may run before the collision is tested,
        // or the object flies on from the ship.
        o->RunObstacleAction(ship());
        o->GetContainer()->setPosition(ship());
    }
    // Counts by type: 0 and 1 are the meteors, 2 to 4 the jewels. The type is checked before it is
    // used as an index, since a negative one would fall outside the array.
    std::array<int, 5> aliveByType() const {
        std::array<int, 5> n{};
        for (Obj* o : game()->GetObjects())
            if (o->IsAlive() && o->GetObjectType() >= 0) ++n[size_t(o->GetObjectType())];
        return n;
    }
    // The finish requests sent so far, as "id body" lines. rfind at position 0 is a prefix test,
    // and the space after 422 keeps longer ids out.
    Lines finishes() const {
        Lines out;
        for (const std::string& r : t.requests())
            if (r.rfind("422 ", 0) == 0) out.push_back(r);
        return out;
    }
};

TEST_F(MissileWar, TheIntroStartsTheGameAfterThreeAndAHalfSecondsWithFifteenMeteors) {
    const std::string lobby = t.sound("SOUND_BGM_LOBBY");
    bool lobbyStopped = false;
    for (const auto& c : t.h().audio().calls()) lobbyStopped |= c.op == "stop" && c.file == lobby;
    EXPECT_TRUE(lobbyStopped) << "the game has no music of its own";
    runTo(0.6f);
    EXPECT_EQ(label("ready"), "READY");
    runTo(2.1f);
    EXPECT_EQ(label("ready"), "START!");
    EXPECT_EQ(t.sounds(), Lines({t.sound("SOUND_EFFECT_MINIGAME_START")}));
    // 3.4 and 3.6 seconds bracket the start at three and a half: nothing is alive just before it,
    // and all 15 meteors fly just after.
    runTo(3.4f);
    EXPECT_FALSE(game()->IsGameStarted());
    EXPECT_EQ(aliveByType()[0] + aliveByType()[1], 0);
    started();
    EXPECT_FALSE(game()->Named("ready")->isVisible());
    EXPECT_EQ(game()->GetInPlayCount(), 15);
    EXPECT_EQ(aliveByType()[0] + aliveByType()[1], 15);
    EXPECT_EQ(game()->GetObjects().size(), 60u);
    for (size_t i = 15; i < 60; ++i) EXPECT_EQ(game()->GetObjects()[i]->GetObjectType(), Obj::OBJECT_TYPE_NONE);
    EXPECT_TRUE(game()->GetShip()->GetSprite(MissileWarCharacter::PLAYER_CHARACTER_DIR_CENTER)->isVisible());
}

TEST_F(MissileWar, JewelsAndDifficultyStepsComeAtTheirSeconds) {
    started();
    clearField();
    // The jewels alive after each second (nothing moves, nothing is caught),
    // by type 2, 3 and 4, and the level.
    struct Second {
        int at;
        std::array<int, 3> jewels;
        int level;
    };
    // A jewel of type 2 comes every 5 seconds, type 3 every 10 and type 4 every 30, so second 59
    // has 59/5 = 11, 59/10 = 5 and 59/30 = 1. The level rises at 30, 60, 90 and 120 and then stays
    // at 5. The rows sit on both sides of these steps.
    const Second seconds[] = {
        {4, {0, 0, 0}, 1},   {5, {1, 0, 0}, 1},    {10, {2, 1, 0}, 1},   {29, {5, 2, 0}, 1},
        {30, {6, 3, 1}, 2},  {59, {11, 5, 1}, 2},  {60, {12, 6, 2}, 3},  {89, {17, 8, 2}, 3},
        {90, {18, 9, 3}, 4}, {119, {23, 11, 3}, 4}, {120, {24, 12, 4}, 5}, {200, {40, 20, 6}, 5},
    };
    // Spent jewels are taken before the field grows, so the 15 cleared
    // places come first.
    int elapsed = 0;
    // elapsed carries over from row to row, so the rows must stay in rising order and each one
    // plays only the seconds since the last.
    for (const Second& s : seconds) {
        SCOPED_TRACE(s.at);
        while (elapsed < s.at) {
            const int inPlay = game()->GetInPlayCount();
            const int level = game()->GetDifficultyLevel();
            game()->UpdateUi(1.0f);
            ++elapsed;
            if (game()->GetDifficultyLevel() != level) {
                // Places added on reaching a level, indexed by the new level: 3 at level 2, 5 at 3
                // and 4, 8 at 5. The check is a lower bound because jewels launched in the same
                // second may need new places too.
                static const int added[] = {0, 0, 3, 5, 5, 8};
                EXPECT_GE(game()->GetInPlayCount() - inPlay, added[game()->GetDifficultyLevel()]) << elapsed;
            }
        }
        const std::array<int, 5> n = aliveByType();
        EXPECT_EQ((std::array<int, 3>{n[2], n[3], n[4]}), s.jewels);
        EXPECT_EQ(game()->GetDifficultyLevel(), s.level);
        EXPECT_EQ(game()->GetElapsedSeconds(), s.at);
        const int made = game()->GetObjectsMade();
        // At second 200 there are 40 + 20 + 6 = 66 jewels alive at once, more than the first 60
        // objects, so the last row does reach the growing of the pool.
        EXPECT_EQ(made, std::max(0, int(game()->GetObjects().size()) - 60));
        EXPECT_EQ(made > 0, game()->GetInPlayCount() > 60) << "the pool grows only past its 60";
    }
    EXPECT_EQ(label("time"), "03:20");
    // One point for each second survived; the jewels launched here are not caught and add nothing.
    EXPECT_EQ(label("score"), "SCORE : 0200");
    EXPECT_FALSE(game()->IsGameOver()) << "jewels never end the game";
}

TEST_F(MissileWar, ALongFrameAdvancesTheClockOneSecondAtATime) {
    started();
    clearField();
    const struct {
        float dt;
        int elapsed;
    } frames[] = {{2.5f, 1}, {0, 2}, {0, 2}, {0.6f, 3}, {0.3f, 3}};
    for (const auto& f : frames) {
        game()->UpdateUi(f.dt);
        EXPECT_EQ(game()->GetElapsedSeconds(), f.elapsed) << f.dt;
    }
    EXPECT_EQ(label("time"), "00:03");
}

TEST_F(MissileWar, CollisionsAreTestedInIndexOrderAndStopAtTheMeteor) {
    struct Case {
        const char* name;
        std::vector<int> types;  // objects 0, 1, ... on the ship
        int points;
        bool over;
        std::vector<bool> aliveAfter;
        Lines popups;
    };
    // Types 2, 3 and 4 are worth 10, 20 and 30. A caught jewel and the meteor that hits are both
    // no longer alive, while whatever comes after the meteor keeps flying, which shows that the
    // loop stopped there.
    const Case cases[] = {
        {"a jewel before the meteor scores, the one after it not", {2, 0, 4}, 10, true, {false, false, true}, {"+10"}},
        {"the meteor first", {1, 3}, 0, true, {false, true}, {}},
        {"two jewels in one frame both count", {3, 4}, 50, false, {false, false}, {"+20", "+30"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Closing and reopening gives each case a new game with its score at zero. The frame
        // between lets the closing finish, and clock goes back because the intro runs again.
        PanelManager::GetInstance()->HidePanel(PanelType::MissileWarMapPanel);
        t.frame();
        ShowMissileWar();
        t.frame();
        clock = kFrame;
        started();
        clearField();
        for (size_t i = 0; i < c.types.size(); ++i) onShip(int(i), c.types[i]);
        // Sounds are compared from this mark on, which leaves out the start sound of the intro.
        t.mark();
        // Called directly, with no frame in between, so the objects are still on the ship and no
        // second has passed to add a point.
        game()->collisionWithObject();
        EXPECT_EQ(game()->CurrentScore(), c.points);
        EXPECT_EQ(game()->IsGameOver(), c.over);
        for (size_t i = 0; i < c.aliveAfter.size(); ++i)
            EXPECT_EQ(game()->GetObjects()[i]->IsAlive(), c.aliveAfter[i]) << i;
        Lines popups;
        for (int i = 0; i < MissileWarMapPanel::kPopupCount; ++i) {
            auto* l = game()->Named<eng::Label>("popup" + std::to_string(i));
            if (l->isVisible()) popups.push_back(l->text());
        }
        EXPECT_EQ(popups, c.popups);
        Lines sounds;
        // One pickup sound for each jewel that scored, then the hit sound last, since the meteor
        // ends the loop.
        for (size_t i = 0; i < c.popups.size(); ++i) sounds.push_back(t.sound("SOUND_EFFECT_GET_ITEM"));
        if (c.over) sounds.push_back(t.sound("SOUND_EFFECT_MINIGAME_AVOID_POO_FIREBALL_DAMAGE"));
        EXPECT_EQ(t.sounds(), sounds);
        EXPECT_EQ(label("score"), "SCORE : " + std::string(c.points < 10 ? "000" : "00") + std::to_string(c.points));
    }
}

TEST_F(MissileWar, AGameLostAtTwelveAndAHalfSecondsScoresTwelveAndIsSentTwoSecondsLater) {
    // The stored best before, and after the game of 12 points.
    const struct {
        // The stored best becomes the larger of the two: 0 and 11 are raised to 12, an equal 12
        // stays, and 20 is not lowered.
        int32_t before, after;
    } bests[] = {{0, 12}, {11, 12}, {12, 12}, {20, 20}};
    for (const auto& b : bests) {
        SCOPED_TRACE(b.before);
        PanelManager::GetInstance()->HidePanel(PanelType::MissileWarMapPanel);
        t.frame();
        CurrentStoredData()->SaveMinigameMissileWarBestScore(b.before);
        ShowMissileWar();
        t.frame();
        clock = kFrame;
        started();
        clearField();
        // 25 steps of 0.5 make 12.5 seconds, of which 12 are whole. Steps shorter than a second
        // leave no backlog, as a step counts one second at most.
        for (int i = 0; i < 25; ++i) game()->UpdateUi(0.5f);
        onShip(0, Obj::OBJECT_TYPE_METEOR_A);
        // A step of no time still tests the collisions, so the game ends without the clock or the
        // score moving. The next such step stores the best score and stops the game.
        game()->UpdateUi(0.0f);
        ASSERT_TRUE(game()->IsGameOver());
        EXPECT_EQ(CurrentStoredData()->GetSettings().minigameMissileWarBestScore, b.before) << "stored the frame after";
        // Requests of the earlier rounds are still in the list, so the new one is found by the
        // growth of the count.
        const size_t sent = finishes().size();
        game()->UpdateUi(0.0f);
        EXPECT_FALSE(game()->IsGameStarted());
        EXPECT_EQ(CurrentStoredData()->GetSettings().minigameMissileWarBestScore, b.after);
        // The direct steps did not move clock, so the two seconds are measured in real frames from
        // here. 1.95 and 2.1 bracket the sending.
        const float over = clock;
        runTo(over + 1.95f);
        EXPECT_EQ(finishes().size(), sent);
        runTo(over + 2.1f);
        ASSERT_EQ(finishes().size(), sent + 1);
        // The game's number 4, then the score 12 (0c) with its low byte first, then 240 zero
        // bytes.
        EXPECT_EQ(finishes().back(), "422 040c000000" + std::string(480, '0'));
        const int elapsed = game()->GetElapsedSeconds();
        game()->UpdateUi(5.0f);
        EXPECT_EQ(game()->GetElapsedSeconds(), elapsed) << "nothing runs after the game over";
    }
    // The game of the last round, with a stored best of 20, is still open. An answer with another
    // game's number in its first byte must not open the result.
    std::vector<uint8_t> body(241, 0);
    body[0] = 1;
    PacketBase flappy(GameMessage::FinishMiniGameRes, body.data(), body.size());
    game()->ProcessPacket(&flappy);
    EXPECT_FALSE(game()->GetResultDialog()->isVisible());
    body[0] = 4;
    PacketBase mine(GameMessage::FinishMiniGameRes, body.data(), body.size());
    GameController::GetInstance()->HideResponseWaiting();  // as the answer's row does
    game()->ProcessPacket(&mine);
    t.frame();
    ASSERT_TRUE(game()->GetResultDialog()->isVisible());
    // The answer holds nothing but the game's number, so the 12 comes from the panel's own score,
    // not from the answer or the stored best.
    EXPECT_EQ(game()->GetResultDialog()->Named<eng::Label>("message")->text(), "12");
    ASSERT_TRUE(t.tap("confirm"));
    t.frame();
    EXPECT_EQ(game(), nullptr);
}

TEST(JoystickAngle, TheAngleIsTruncatedTowardZeroAndLeftCoversNinetyToMinusNinetyOne) {
    const double rad = M_PI / 180;
    const struct {
        double degrees;
        int16_t angle;
        bool left;
    } cases[] = {
        {0, 0, false},        {-0.57, 0, false},   {7.9, 7, false},     {89.9, 89, false},  {90, 90, true},
        {135, 135, true},     {180, 180, true},    {-179.5, -179, true}, {-135, -135, true}, {-91.5, -91, true},
        {-90.5, -90, false},  {-45, -45, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        const eng::Vec2 d(float(std::cos(c.degrees * rad)), float(std::sin(c.degrees * rad)));
        EXPECT_EQ(JoystickAngle(d), c.angle);
        EXPECT_EQ(JoystickFacesLeft(JoystickAngle(d)), c.left);
    }
}

TEST_F(MissileWar, TheJoystickSteersPastItsThresholdAndTheShipFliesOnToTheEdge) {
    started();
    clearField();
    auto* craft = game()->GetShip();
    const eng::Vec2 centre(640, 360);
    t.h().touchDown(1, centre);
    t.frame();
    ASSERT_TRUE(game()->GetJoystick()->isTouching()) << "a touch anywhere takes the joystick";
    // Within 7 degrees of the last angle (0 at the start) the ship does not start.
    t.h().touchMove(1, centre + eng::Vec2(100, 12));
    t.frame(10);
    EXPECT_EQ(game()->GetLastJoystickAngle(), 0);
    EXPECT_EQ(craft->GetDirection(), MissileWarCharacter::PLAYER_CHARACTER_DIR_CENTER);
    EXPECT_EQ(ship(), centre);
    t.h().touchMove(1, centre + eng::Vec2(100, 20));
    t.frame(2);
    EXPECT_EQ(game()->GetLastJoystickAngle(), 11);
    EXPECT_EQ(craft->GetDirection(), MissileWarCharacter::PLAYER_CHARACTER_DIR_RIGHT);
    t.h().touchMove(1, centre + eng::Vec2(-100, 1));
    t.frame(2);
    EXPECT_EQ(game()->GetLastJoystickAngle(), 179);
    EXPECT_EQ(craft->GetDirection(), MissileWarCharacter::PLAYER_CHARACTER_DIR_LEFT);
    EXPECT_TRUE(craft->GetSprite(MissileWarCharacter::PLAYER_CHARACTER_DIR_LEFT)->isVisible());
    EXPECT_FALSE(craft->GetSprite(MissileWarCharacter::PLAYER_CHARACTER_DIR_CENTER)->isVisible());
    t.h().touchUp(1, centre + eng::Vec2(-100, 1));
    t.frame();
    const eng::Vec2 released = ship();
    // 30 frames are half a second, about 125 units at 250 a second, so 100 leaves a margin.
    t.frame(30);
    EXPECT_LT(ship().x, released.x - 100) << "released, the ship flies on at 250 a second";
    // Four more seconds would carry the ship some 1000 units, well over the 640 from the centre to
    // the edge, so it must have been stopped at 0.
    t.frame(240);
    EXPECT_EQ(ship().x, 0) << "held at the left edge";
    EXPECT_GT(ship().y, 360) << "still climbing its 1 degree";
}

TEST_F(MissileWar, LaunchesAimAtTheShipOrCrossStraightAndMeteorsCollideWithHalfTheirBox) {
    started();
    clearField();
    const float W = 1280, H = 720;
    // Object 20 lies past the 15 in play, and the cleared places are reused first, so the game
    // leaves it to the test.
    Obj* o = game()->GetObjects()[20];
    for (int round = 0; round < 20; ++round) {
        for (int type : {0, 1, 2, 3, 4}) {
            SCOPED_TRACE(type);
            o->StopObjectMoveAction();
            o->SetObjectType(type);
            // Read before the launch, while the sprite stands as SetObjectType left it; a turning
            // sprite's bounding box changes with its angle.
            const eng::Size box = o->GetSprite(type)->boundingBox().size;
            const eng::Size want = Obj::IsJewel(type) ? box : eng::Size(box.width / 2, box.height / 2);
            EXPECT_EQ(o->GetCollisionSize().width, want.width);
            o->RunObstacleAction(ship());
            EXPECT_TRUE(o->IsAlive());
            // No frame has run since the launch, so this is the starting place itself.
            const eng::Vec2 p = o->GetContainer()->position();
            const bool outside = p.x < 0 || p.x > W || p.y < 0 || p.y > H;
            EXPECT_TRUE(outside) << "launched from beyond the edges: " << p.x << "," << p.y;
        }
    }
    // A jewel A keeps its x, a jewel B its y, whatever the target.
    for (int type : {2, 3}) {
        o->StopObjectMoveAction();
        o->SetObjectType(type);
        // A target in the corner would change both coordinates if the jewel aimed at it, so one
        // that stays exactly equal proves a straight crossing.
        o->RunObstacleAction(eng::Vec2(0, 0));
        const eng::Vec2 from = o->GetContainer()->position();
        t.frame(200);
        const eng::Vec2 to = o->GetContainer()->position();
        if (type == 2) {
            EXPECT_EQ(to.x, from.x);
            EXPECT_NE(to.y, from.y);
        } else {
            EXPECT_EQ(to.y, from.y);
            EXPECT_NE(to.x, from.x);
        }
    }
    // A meteor A spun to an odd angle takes a larger box the next time.
    o->StopObjectMoveAction();
    o->SetObjectType(Obj::OBJECT_TYPE_METEOR_A);
    // No frame has yet run with this object flying as a meteor, so this is the width of the
    // unturned sprite.
    const float flat = o->GetCollisionSize().width;
    o->RunObstacleAction(ship());
    // Long enough to turn the sprite away from its upright position. SetObjectType then measures
    // the box at that angle, so the turn has to survive both the stop and the new type for the
    // width to grow.
    t.frame(35);
    o->StopObjectMoveAction();
    o->SetObjectType(Obj::OBJECT_TYPE_METEOR_A);
    EXPECT_GT(o->GetCollisionSize().width, flat);
}

}  // namespace missile_war_test
