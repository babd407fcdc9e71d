// The field display on the world scene of a logged-in player, the battle
// enters delivered as the connection hands them (the world, then the
// controller and the scene's HUD): the panes by game mode, the joystick's
// and the buttons' requests reaching the test peer, the messages' effects
// and the result sequences on the virtual clock, and the field's share of
// the panels' per-frame update and messages.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/ScreenServices.h"
#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Battle/Creature.h"
#include "Classes/Battle/PTBattle.h"
#include "Classes/Battle/PTCreature.h"
#include "Classes/Battle/Party.h"
#include "Classes/Battle/PartyManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Hud/ActionSkillSlotWidget.h"
#include "Classes/Hud/BuffItemNotificationWidget.h"
#include "Classes/Hud/IngamePotionSlot.h"
#include "Classes/Panels/PanelRow.h"
#include "Classes/Player/EquipmentManager.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Net/Messages/SharedRecords.h"
#include "Classes/Shops/PotionSlot.h"
#include "Classes/Hud/UiFieldPanel.h"
#include "Classes/Hud/UiLobbyPanel.h"
#include "Classes/Hud/UiWorld.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelSteps.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Raid/BossChallenge.h"
#include "Classes/Scenes/WorldScene.h"
#include "Server/CommonData/CommonData.h"
#include "framework/Joystick/Joystick.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/Button.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Label.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/engine/ProgressTimer.h"
#include "platform/engine/Sprite.h"
#include "platform/skeleton/SkeletonNode.h"
#include "tests/support/BattleBodies.h"
#include "tests/support/FieldRegions.h"
#include "tests/support/GameInScene.h"
#include "tests/support/HudSkillTables.h"
#include "tests/support/LogLines.h"
#include "tests/support/OpenerRecorder.h"
#include "tests/support/RecordingPanels.h"
#include "tests/support/TableFixtures.h"
#include "tests/support/WorldFixture.h"
#include "tests/support/WorldTables.h"

namespace field_panel_test {

using battle_bodies::WireBody;
namespace G = GameMessage;
namespace A = ArenaMessage;
namespace C = ClientEvent;

// The creature id the player gets in every enter().
constexpr int16_t kMine = 5;
// enter() puts creatures 5 and 20 in the region, so a message about 9 concerns a creature the
// battle does not hold.
constexpr int16_t kOther = 9;
using namespace fixtures::field_regions;

// The frames of one message id the client sent on a connection since the
// last look, as their bodies in hex.
struct SentLog {
    // Not owned. When a test replaces the fixture it must assign a new log, or this pointer would
    // name the destroyed one.
    eng::test::WorldFixture* w = nullptr;
    std::string conn;
    // Index of the first frame not yet looked at, counted over the frames of all message ids.
    size_t seen = 0;
    // Returns the bodies of one id and passes over everything else sent until now. Frames of other
    // ids are dropped too, so two kinds of request sent in the same stretch cannot be collected
    // one after the other from the same log.
    std::vector<std::string> take(uint16_t id) {
        std::vector<std::string> out;
        const std::vector<std::string> frames = w->sent(conn);
        for (size_t i = seen; i < frames.size(); ++i) {
            const std::string& f = frames[i];
            if (f.size() < 8) continue;
            // Digits 4 to 7 are the id with its low byte first, hence the swapped halves; the body
            // starts at digit 8.
            if (unsigned(std::stoul(f.substr(6, 2) + f.substr(4, 2), nullptr, 16)) == id) out.push_back(f.substr(8));
        }
        seen = frames.size();
        return out;
    }
};

// The float's bytes in hex, low byte first. 300 has the bits 43960000 and becomes "00009643". The
// shifts give this order on any machine.
std::string hexF32(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    char s[9];
    std::snprintf(s, sizeof s, "%02x%02x%02x%02x", bits & 0xff, (bits >> 8) & 0xff, (bits >> 16) & 0xff, bits >> 24);
    return s;
}

// A move request's body: angle, x, y, moving.
std::string moveBody(int16_t angle, float x, float y, bool moving) {
    // Two bytes with the low one first: 180 is 00b4 and becomes "b400". The cast to unsigned keeps
    // a negative angle to four digits.
    char a[5];
    std::snprintf(a, sizeof a, "%02x%02x", uint16_t(angle) & 0xff, uint16_t(angle) >> 8);
    return std::string(a) + hexF32(x) + hexF32(y) + (moving ? "01" : "00");
}

const std::string kLobbyEnter = "000000";  // region 0, then the flag 0

// A logged-in world with the field tables loaded, and a log for each of the two connections.
// enter() brings up the field display, hand() delivers single messages, and frames() moves the
// virtual clock.
struct Field : ::testing::Test {
    std::unique_ptr<eng::test::WorldFixture> w;
    SentLog arena, game;
    // The place where enter() puts the player. Move requests are expected to carry it unchanged,
    // since no test lets the server answer with another position.
    float x = 300, y = 200;

    void SetUp() override {
        w = std::make_unique<eng::test::WorldFixture>(eng::test::WorldPlayer::Default(),
                                                       eng::test::WorldStage::InWorld);
        ASSERT_TRUE(w->ready()) << w->error();
        // Runs after the fixture is ready, because the rows go into the game data of the running
        // game.
        LoadFieldTables();
        arena = {w.get(), "arena"};
        game = {w.get(), "game"};
    }
    void TearDown() override { w.reset(); }

    // Looked up on every call instead of being kept, as a test may replace the whole fixture.
    UiWorld* root() const { return w->scene()->GetUiWorld(); }
    UiFieldPanel* field() const { return root()->fieldPanel(); }

    // A message as the connection hands it: the world, then the controller.
    void hand(uint16_t id, const WireBody& body) {
        PacketBase p = body.view(id);
        // The display reads its numbers from the world, so the world has to take the message
        // before the controller passes it on. The other way round the labels would show the state
        // before it.
        w->world()->ProcessPacket(&p);
        GameController::GetInstance()->ProcessPacket(&p);
    }
    // The lobby first (so the display shows anew), then the region, the
    // player in state, a monster of the enemy side with it.
    void enter(int8_t gameType, int16_t region, int16_t state = 2) {
        battle_bodies::UserSpec me;
        me.userNo = w->player().userId;
        me.name = "Hero";
        // A melee weapon: the automatic dash and the cool-down test depend on its kind.
        me.creature.weapon = fixtures::world_rows::kSword;
        me.creature.play = battle_bodies::PlayInfo{kMine, 2, 100, 0, 0, x, y};
        hand(A::EnterRegionBattleNotify, battle_bodies::regionEnter(7, 0, {me}, {}));
        w->frame();
        battle_bodies::UserSpec monster;
        monster.creature.type = 2;
        monster.creature.play = battle_bodies::PlayInfo{20, 2, 100, 0, 0, 900, 200};
        // Set after the lobby enter, so the player arrives in the lobby in state 2 and only the
        // region sees the state under test.
        me.creature.play.state = state;
        hand(A::EnterRegionBattleNotify, battle_bodies::regionEnter(gameType, region, {me}, {monster}));
        // The battle enter answers the requests that wait for it.
        GameController::GetInstance()->HideResponseWaiting();
        w->frame();
        // Asking for id 0 serves to empty the log: the result is thrown away and the position
        // moves behind the requests sent while entering.
        arena.take(0);
        game.take(0);
    }
    void state(int16_t creature, int16_t s) { hand(A::ChangeCreatureStateNotify, WireBody(4).i16(0, creature).i16(2, s)); }
    void frames(float seconds) {
        // Sixty frames make a second. The product is rounded, because a float just below a whole
        // number would otherwise lose a frame.
        const int n = int(std::lround(seconds * 60));
        for (int i = 0; i < n; ++i) w->frame();
    }
    // The point is given as an offset from the joystick's centre, so (25, 0) is a push to the
    // right.
    eng::Vec2 joystickAt(float dx, float dy) const {
        return field()->joystick()->position() + eng::Vec2(dx, dy);
    }
};

// --- layout and panes by game mode ---

struct ModeCase {
    const char* name;
    int8_t gameType;
    int16_t region;
    bool bossBeaten;
    std::string stage;
    bool killCount, guildScore, eventScore, returnShown, countdown;
    std::string countdownText;
    float autoX;
};

TEST_F(Field, EachGameModeShowsItsPanes) {
    // The countdown is first shown one second short of the full time. Five dungeon minutes are 300
    // seconds and give "4m59s".
    const std::string bossStart = UiFieldPanel::CountdownText(kBossMinutes * 60 - 1);
    const std::string dungeonStart = UiFieldPanel::CountdownText(kDungeonMinutes * 60 - 1);
    // The order of the first two rows matters: a beaten boss stays with the user, so the case
    // without it has to come first. The ranker cut's "Left : 63" and the 37 kills handed in below
    // add up to 100.
    const ModeCase cases[] = {
        {"hunting", 7, kHunting, false, "Meadow", false, false, true, false, true, bossStart, 0.9f},
        {"hunting, boss beaten", 7, kHunting, true, "Meadow", false, false, true, true, false, "", 0.9f},
        // The tower and the ranker cut hide the return button.
        {"tower floor 1", 8, kTowerFirst, false, "Tower 1F", true, false, false, false, false, "", 0.9f},
        {"tower floor 100", 8, kTowerLast, false, "Tower 100F", true, false, false, false, false, "", 0.9f},
        {"ranker cut", 10, kRankerCut, false, "Left : 63", false, false, false, false, false, "", 0.966f},
        {"guild territory", 9, kOccupation, false, "Wave : 1", false, true, false, true, false, "", 0.9f},
        {"dungeon of field 4030", 11, kDungeonTimed, false, "Cave", false, false, false, true, true, dungeonStart,
         0.9f},
        {"dungeon of field 4020", 11, kDungeonBelow, false, "Cave", false, false, false, true, false, "", 0.9f},
        {"dungeon of field 4031", 11, kDungeonAbove, false, "Cave", false, false, false, true, false, "", 0.9f},
    };
    // 37 kills on the hard ranker cut.
    hand(G::RankerKillCountNotify, WireBody(3).i8(0, 2).i16(1, 37));
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Added before the enter, since the choice between the return button and the countdown is
        // made when the display shows.
        if (c.bossBeaten) w->user()->GetBossChallenge()->Add(BossChallengeProperty(c.region));
        enter(c.gameType, c.region);
        UiFieldPanel* f = field();
        ASSERT_TRUE(f->isVisible());
        EXPECT_FALSE(root()->lobbyPanel()->isVisible());
        EXPECT_EQ(f->stageLabel()->text(), c.stage);
        EXPECT_EQ(f->killCountFrame()->isVisible(), c.killCount);
        EXPECT_EQ(f->guildScoreLabel()->isVisible(), c.guildScore);
        EXPECT_EQ(f->guildScoreTitle()->isVisible(), c.guildScore);
        EXPECT_EQ(f->eventScoreLabel()->isVisible(), c.eventScore);
        EXPECT_EQ(f->returnButton()->isVisible(), c.returnShown);
        EXPECT_EQ(f->timeFrame()->isVisible(), c.countdown);
        // While the countdown is hidden its text is not looked at.
        if (c.countdown) {
            EXPECT_EQ(f->timeLabel()->text(), c.countdownText);
        }
        // Positions inside the display are relative to the corner of the visible area, so that
        // corner is taken off the screen point.
        const eng::Vec2 autoAt = GameManager::GetVisiblePos(c.autoX, 0.49f) - GameManager::GetVisiblePos(0, 0);
        EXPECT_EQ(f->autoButton()->position(), autoAt);
        EXPECT_TRUE(f->isSwallowingTouches() == false) << "touches reach the field below";
    }
}

TEST_F(Field, TheInventoryNoticeFollowsTheBagOnTheShowAndTheEquipmentList) {
    eng::test::WorldPlayer player = eng::test::WorldPlayer::Default();
    player.equipmentInventorySize = 40;
    // The bag's size is part of the player the fixture logs in with, so the world is built again.
    // The first one is released beforehand to keep two from existing at once.
    w.reset();
    w = std::make_unique<eng::test::WorldFixture>(player, eng::test::WorldStage::InWorld);
    ASSERT_TRUE(w->ready()) << w->error();
    LoadFieldTables();
    // Both logs pointed at the old fixture and are bound to the new one.
    arena = {w.get(), "arena"};
    game = {w.get(), "game"};
    enter(7, kHunting);
    UiFieldPanel* f = field();
    ASSERT_NE(f->inventoryFullPopup(), nullptr);
    EXPECT_FALSE(f->inventoryFullPopup()->isVisible()) << "room left in the bag";
    EquipmentManager* bag = w->user()->GetEquipmentManager();
    // Runs until the bag reports 40 pieces rather than adding 40, because the player may already
    // own some.
    for (int64_t id = 5000; bag->GetInventoryCount() < 40; ++id)
        bag->Add(eng::test::WorldPlayer::Piece(id, 4, fixtures::world_rows::kShield), false);
    // Carries no body: the display takes it as a sign to count the bag again. It goes to the
    // display alone, as the pieces were put in the bag directly.
    const PacketBase list = WireBody(0).view(G::EquipmentListNotify);
    f->ProcessPacket(&list);
    EXPECT_TRUE(f->inventoryFullPopup()->isVisible()) << "the bag full";
    // enter() passes through the lobby, so the display is hidden and shown again, and the notice
    // has to come from the show itself.
    enter(7, kHunting);
    EXPECT_TRUE(f->inventoryFullPopup()->isVisible()) << "and again on the next show";
}

TEST_F(Field, TheTowerCountsKillsOverTheFloorsMaximum) {
    enter(8, kTowerFirst);
    UiFieldPanel* f = field();
    // Read from the field's table row; the label then shows kills over this number.
    EXPECT_EQ(f->maxSpawnCount(), 30);
    EXPECT_EQ(f->killCountLabel()->text(), "0/30");
    // A death of another creature still refreshes the count.
    Party* enemies = w->world()->GetPartyManager()->GetParty(PARTY_TYPE_ENEMY);
    ASSERT_NE(enemies, nullptr);
    // Setting the count does not touch the label. The state message that follows makes the display
    // read it again, although creature 9 is not in the battle.
    enemies->SetKillCount(4);
    state(kOther, 5);
    EXPECT_EQ(f->killCountLabel()->text(), "4/30");
    enter(8, kTowerLast);
    EXPECT_EQ(f->maxSpawnCount(), 50) << "floor 100 reads field 1100";
}

TEST_F(Field, TheCountdownTicksWholeSecondsAndStopsOnceFinished) {
    struct Case {
        int32_t seconds;
        const char* text;
    };
    // Whole minutes, then the remaining seconds without a leading zero: 119 is 1 minute and 59
    // seconds. Negative times show as zero.
    for (const Case& c : {Case{119, "1m59s"}, Case{60, "1m0s"}, Case{59, "0m59s"}, Case{0, "0m0s"}, Case{-1, "0m0s"},
                          Case{-75, "0m0s"}})
        EXPECT_EQ(UiFieldPanel::CountdownText(c.seconds), c.text) << c.seconds;

    enter(11, kDungeonTimed);
    UiFieldPanel* f = field();
    ASSERT_EQ(f->timeLeft(), kDungeonMinutes * 60 - 1);
    frames(1.0f);
    EXPECT_EQ(f->timeLeft(), kDungeonMinutes * 60 - 2);
    EXPECT_EQ(f->timeLabel()->text(), "4m58s");
    // A long frame takes one second, the rest carries over.
    f->updateLeftTime(2.5f);
    EXPECT_EQ(f->timeLeft(), kDungeonMinutes * 60 - 3);
    hand(G::FinishDungeonNotify, WireBody(1).i8(0, 1));
    ASSERT_TRUE(f->isFinished());
    // Read after the end message, so the comparison covers only the two seconds that follow it.
    const int32_t left = f->timeLeft();
    frames(2.0f);
    EXPECT_EQ(f->timeLeft(), left) << "the end stops the countdown";
}

TEST_F(Field, TheBackKeyNeverHidesTheDisplay) {
    enter(7, kHunting);
    // Called directly, as the key's release would do, and the display must stay because leaving a
    // field goes through the return button.
    field()->OnKeyReleased(eng::KeyCode::BACK, nullptr);
    EXPECT_TRUE(field()->isVisible());
    EXPECT_TRUE(field()->IsBackKeyBlocked());
}

TEST_F(Field, TheStageBannerSlidesOnceUntilItIsBack) {
    enter(7, kHunting);
    UiFieldPanel* f = field();
    eng::Sprite* banner = f->stageFrame();
    // The banner's resting place is the top edge of the visible area, in the display's own
    // coordinates.
    const float restY = GameManager::GetVisiblePos(0.5f, 1.0f).y - GameManager::GetVisiblePos(0, 0).y;
    frames(1.2f);
    // Fully out, it hangs three quarters of its height below the resting place.
    EXPECT_NEAR(banner->position().y, restY - 0.75f * banner->contentSize().height, 0.5f) << "out";
    // The button that starts the slide stays off while the banner is out and comes back with it at
    // rest, so two slides cannot overlap.
    EXPECT_FALSE(f->stageButton()->isEnabled()) << "no second slide while out";
    frames(4.0f);
    EXPECT_NEAR(banner->position().y, restY, 0.5f);
    EXPECT_TRUE(f->stageButton()->isEnabled());
}

// --- movement and buttons ---

TEST_F(Field, TheJoystickSendsAtTouchOnTurnsAndEveryQuarterSecondThenOneStop) {
    enter(7, kHunting);
    const eng::Vec2 right = joystickAt(25, 0), left = joystickAt(-25, 0);
    w->h().touchDown(1, right);
    frames(1.0f);
    std::vector<std::string> moves = arena.take(A::MoveReq);
    // Three quarters of a second are completed within the sixty frames and the fourth is not, so
    // with the one at the touch there are four.
    ASSERT_EQ(moves.size(), 4u) << "one at the touch, then after each 0.25 s gathered";
    // The position is the same in each of them: the client does not move its own creature ahead of
    // the server.
    for (const std::string& m : moves) EXPECT_EQ(m, moveBody(0, x, y, true));
    EXPECT_TRUE(field()->isMoving());

    // The finger crosses to the other side without being lifted. One frame is too short for the
    // quarter second, so the request can only come from the turn.
    w->h().touchMove(1, left);
    w->frame();
    moves = arena.take(A::MoveReq);
    ASSERT_EQ(moves.size(), 1u) << "a turn sends at once";
    EXPECT_EQ(moves[0], moveBody(180, x, y, true));
    // The creature is turned locally as soon as the request is sent; its position waits for the
    // server.
    EXPECT_EQ(w->world()->GetControlledCreature()->GetAngle(), 180) << "turned before any answer";
    EXPECT_EQ(field()->facingRight(), 0);

    w->h().touchUp(1, left);
    w->frame();
    w->frame();
    moves = arena.take(A::MoveReq);
    ASSERT_EQ(moves.size(), 1u) << "one stop, then nothing";
    // The stop keeps the last angle, 180, and differs from the move before it only in the final
    // byte.
    EXPECT_EQ(moves[0], moveBody(180, x, y, false));
    EXPECT_FALSE(field()->isMoving());
}

TEST_F(Field, NothingMovesWhileTheCreatureAppearsIsDeadOrDown) {
    // Appearing, dead and down, in this order. Each is set through the enter itself, so the
    // joystick meets the state from the start.
    for (int16_t s : {int16_t(1), int16_t(5), int16_t(6)}) {
        SCOPED_TRACE(s);
        enter(8, kTowerFirst, s);
        w->h().touchDown(1, joystickAt(25, 0));
        // Long enough for the request at the touch and two more by time, had the creature been
        // free to move.
        frames(0.6f);
        w->h().touchUp(1, joystickAt(25, 0));
        w->frame();
        EXPECT_TRUE(arena.take(A::MoveReq).empty());
    }
}

TEST_F(Field, OnlyTheHorizontalSenseOfTheJoystickCounts) {
    const double pi = std::acos(-1.0);
    // A unit vector for an angle in degrees, counted from the right and turning upwards.
    auto dir = [pi](double degrees) {
        return eng::Vec2(float(std::cos(degrees * pi / 180)), float(std::sin(degrees * pi / 180)));
    };
    struct Case {
        eng::Vec2 d;
        int32_t facing;
    };
    // The edges are not symmetric: straight up counts as left and straight down as right. A
    // joystick at rest, with no direction at all, faces right.
    const Case cases[] = {{dir(0), 1},   {dir(89), 1},   {dir(90), 0},   {dir(91), 0},    {dir(180), 0},
                          {dir(-90), 1}, {dir(-92), 0},  {dir(-179), 0}, {eng::Vec2(0, 0), 1}};
    for (const Case& c : cases) EXPECT_EQ(UiFieldPanel::FacingOf(c.d), c.facing) << c.d.x << "," << c.d.y;
}

TEST_F(Field, TheAttackAndDashButtonsSendTheirSkillRequests) {
    enter(7, kHunting);
    ASSERT_TRUE(w->h().tap(field()->attackButton(0).button));
    w->frame();
    ASSERT_TRUE(w->h().tap(field()->attackButton(1).button));
    w->frame();
    // The first byte is the type and the second the slot, so the two requests differ only there.
    EXPECT_EQ(arena.take(A::SkillReq), (std::vector<std::string>{"010000", "010100"})) << "type 1, slots 0 and 1";

    // The tap is called directly here, without a touch, and reports by its result that nothing was
    // started.
    for (int16_t s : {int16_t(1), int16_t(6)}) {
        state(kMine, s);
        EXPECT_FALSE(field()->skillTapped(1, 0)) << "state " << s;
    }
    w->frame();
    EXPECT_TRUE(arena.take(A::SkillReq).empty());
}

TEST_F(Field, TheAutomaticDashTriesTenTimesASecondWithTheWeaponsKind) {
    enter(7, kHunting);
    frames(0.5f);
    EXPECT_TRUE(arena.take(A::SkillReq).empty()) << "off by default";
    // The setting is read while the display runs; no new enter is needed for it to take effect.
    CurrentStoredData()->SaveAutoDashEnable(1);
    frames(0.5f);
    const std::vector<std::string> dashes = arena.take(A::SkillReq);
    // Half a second holds five tries at ten a second. The last may fall just behind the final
    // frame, so four are accepted as well.
    EXPECT_GE(dashes.size(), 4u);
    EXPECT_LE(dashes.size(), 5u);
    // Type 4 in the first byte sets the automatic dash apart from the button's own request, which
    // has type 1 for the same slot.
    for (const std::string& d : dashes) EXPECT_EQ(d, "040100") << "a melee weapon dashes, slot 1";
    CurrentStoredData()->SaveAutoDashEnable(0);
}

TEST_F(Field, TheReturnButtonLeavesAtOnceOrAsksFirstAndNeverAfterTheEnd) {
    // In the hunting region the return button shows only once its boss is beaten.
    w->user()->GetBossChallenge()->Add(BossChallengeProperty(kHunting));
    enter(7, kHunting);
    UiFieldPanel* f = field();
    ASSERT_TRUE(f->returnButton()->isVisible());
    ASSERT_TRUE(w->h().tap(f->returnButton()));
    w->frame();
    EXPECT_EQ(game.take(G::LeaveRegionReq).size(), 1u);
    // A second press cannot send another request while the first is on its way; the next enter
    // switches the button on again.
    EXPECT_FALSE(f->returnButton()->isEnabled()) << "inactive until the next enter";
    enter(7, kHunting);
    EXPECT_TRUE(f->returnButton()->isEnabled());

    // Replaces real panels with ones that write down how they are opened, so the confirmation can
    // be checked without being drawn.
    eng::test::RecordingPanels rec;
    rec.fill({PanelType::ConfirmActionPanel});
    // Drops the lines written while the panels were put in place.
    rec.take();
    enter(11, kDungeonPlain);
    ASSERT_TRUE(w->h().tap(f->returnButton()));
    w->frame();
    EXPECT_TRUE(game.take(G::LeaveRegionReq).empty()) << "a dungeon asks first";
    const std::vector<std::string> lines = rec.take();
    // Other panel calls may stand in the record too, so one line with this beginning is enough.
    // The arguments after it are not compared.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.rfind("ShowConfirmAction(31, 0, 0, 0, ", 0) == 0; }))
        << "the confirmation of kind 31" << ::testing::PrintToString(lines);

    hand(G::FinishDungeonNotify, WireBody(1).i8(0, 1));
    // Switched on by hand so that the tap reaches the handler. What stops it then is the finished
    // dungeon, not a disabled button.
    f->returnButton()->setEnabled(true);
    ASSERT_TRUE(w->h().tap(f->returnButton()));
    w->frame();
    EXPECT_TRUE(rec.take().empty()) << "after the end the button does nothing";
}

// --- results on the virtual clock ---

struct ResultCase {
    // One way for a stay in a region to end: the region, the message with its raw body, and how
    // long the display waits before it asks for the lobby.
    const char* name;
    int8_t gameType;
    int16_t region;
    uint16_t id;
    std::vector<uint8_t> body;
    float returnAfter;  // seconds to the lobby request; 0 for none, below 0 at once
};

TEST_F(Field, EachEndReturnsToTheLobbyAfterItsDelay) {
    // The creature id and the state 5, two bytes each with the low byte first.
    const std::vector<uint8_t> dead = {kMine, 0, 5, 0};
    // The same message can lead to different waits. A won mission returns after 3.5 seconds and a
    // lost one after 4, while a plain dungeon takes 5 when cleared and 3.5 when lost. A death in a
    // boss challenge and a cleared challenge send nothing by themselves.
    const ResultCase cases[] = {
        {"death in a tower", 8, kTowerFirst, A::ChangeCreatureStateNotify, dead, 3.5f},
        {"death in a boss challenge", 7, kHunting, A::ChangeCreatureStateNotify, dead, 0},
        {"time over", 7, kHunting, G::BossChallengeClearNotify, {0, 0, 0}, 3.0f},
        {"boss challenge cleared", 7, kHunting, G::BossChallengeClearNotify, {0, 0, 1}, 0},
        {"tower finished", 8, kTowerFirst, G::FinishTowerNotify, {}, 5.0f},
        {"ranker cut finished", 10, kRankerCut, G::FinishRankerCutNotify, {}, 5.0f},
        {"mission won", 11, kMissionDungeon, G::FinishDungeonNotify, {1}, 3.5f},
        {"mission lost", 11, kMissionDungeon, G::FinishDungeonNotify, {0}, 4.0f},
        {"dungeon cleared", 11, kDungeonPlain, G::FinishDungeonNotify, {1}, 5.0f},
        {"dungeon lost", 11, kDungeonPlain, G::FinishDungeonNotify, {0}, 3.5f},
        {"the player's return ended", 7, kHunting, C::CreatureReturnCompletedEvent, {}, -1},
    };
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from a fresh show, which clears the end state and the dimmer left by
        // the case before.
        enter(c.gameType, c.region);
        WireBody body;
        for (size_t i = 0; i < c.body.size(); ++i) body.put(i, c.body[i], 1);
        PacketBase p = body.view(c.id);
        // The world learns of the end first, then the display, which is addressed directly here.
        w->world()->ProcessPacket(&p);
        field()->ProcessPacket(&p);
        if (c.returnAfter < 0) {
            w->frame();
            EXPECT_EQ(game.take(G::EnterRegionReq), std::vector<std::string>{kLobbyEnter});
        } else if (c.returnAfter > 0) {
            // Looks from a tenth of a second before the delay to a tenth after it: a wait of 3.5
            // has to send between 3.4 and 3.6.
            frames(c.returnAfter - 0.1f);
            EXPECT_TRUE(game.take(G::EnterRegionReq).empty()) << "not before";
            frames(0.2f);
            EXPECT_EQ(game.take(G::EnterRegionReq), std::vector<std::string>{kLobbyEnter});
            // The server's answer: the lobby.
            battle_bodies::UserSpec me;
            me.userNo = w->player().userId;
            me.creature.play = battle_bodies::PlayInfo{kMine, 2, 100, 0, 0, x, y};
            // Closes the round as the server would. The lobby takes over, and the dimmer must be
            // gone so that the next field does not start darkened.
            hand(A::EnterRegionBattleNotify, battle_bodies::regionEnter(7, 0, {me}, {}));
            EXPECT_TRUE(root()->lobbyPanel()->isVisible());
            EXPECT_FALSE(field()->isVisible());
            EXPECT_FALSE(field()->dimmer()->isVisible());
        } else {
            // Longer than the longest wait in the table, which is 5 seconds.
            frames(8.0f);
            EXPECT_TRUE(game.take(G::EnterRegionReq).empty()) << "the display stays";
        }
    }
}

TEST_F(Field, ADeathInABossChallengeOffersRetryAndCloseAndTwoDeathsStartOnce) {
    enter(7, kHunting);
    UiFieldPanel* f = field();
    // The second death arrives while the dimmer is already up and must not start the sequence
    // again.
    state(kMine, 5);
    state(kMine, 5);
    EXPECT_TRUE(f->dimmer()->isVisible());
    frames(1.1f);
    EXPECT_TRUE(f->retryButton()->isVisible());
    EXPECT_TRUE(f->closeButton()->isVisible());
    EXPECT_EQ(f->dieAnimation()->current(0)->name, "die_appear");
    ASSERT_TRUE(w->h().tap(f->retryButton()));
    w->frame();
    // Region 3 with its low byte first, then the flag 0. A lobby request would begin with 0000.
    EXPECT_EQ(game.take(G::EnterRegionReq), std::vector<std::string>{"030000"}) << "the same region";

    // In a tower the second death finds the dimmer up: one return.
    enter(8, kTowerFirst);
    state(kMine, 5);
    // The second death comes at 0.5 seconds. A sequence of its own would return at 4.0, and the
    // clock runs to 4.5, so a second request would be seen.
    frames(0.5f);
    state(kMine, 5);
    frames(4.0f);
    EXPECT_EQ(game.take(G::EnterRegionReq).size(), 1u);
}

TEST_F(Field, TheBossChallengeClearOpensItsPanelWithTheTimeTaken) {
    std::vector<std::string> opened;
    // From here on, each call of this opener is written into the list with its arguments instead
    // of being judged by what appears on the screen.
    eng::test::RecordOpeners(opened, {"ShowBossChallengeClearPanel"});
    enter(7, kHunting);
    frames(10.0f);
    hand(G::BossChallengeClearNotify, WireBody(3).i8(2, 1));
    // The panel opens 1.3 seconds after the message. The two looks at 1.2 and 1.4 enclose that
    // moment.
    frames(1.2f);
    EXPECT_TRUE(opened.empty()) << "after 1.3 s";
    frames(0.2f);
    // The countdown keeps running until the panel opens: one second from its short start, ten
    // before the clear and one whole second of the 1.3 after it make 12.
    const int elapsed = 1 + 10 + 1;  // the countdown starts a second short
    EXPECT_EQ(opened, std::vector<std::string>{"ShowBossChallengeClearPanel(0, " + std::to_string(elapsed) + ")"});
    // The observer writes into a local list, so it is taken off before the list goes out of scope.
    PanelManager::GetInstance()->SetOpenerObserver(nullptr);
}

TEST_F(Field, BannersTakeTheLanguagesEnding) {
    struct Case {
        int32_t language;
        bool has;
        const char* suffix;
    };
    // Language 1 is supported and has an empty ending, so the result alone tells it from 8 and -1,
    // which have none.
    for (const Case& c : {Case{0, true, "_english"}, Case{1, true, ""}, Case{2, true, "_japan"},
                          Case{3, true, "_china"}, Case{4, true, "_taiwan"}, Case{5, true, "_english"},
                          Case{7, true, "_english"}, Case{8, false, ""}, Case{-1, false, ""}}) {
        // Starts with a value that no ending has, so an ending left unset would show up in the
        // comparison.
        const char* suffix = "?";
        EXPECT_EQ(UiFieldPanel::AnimationSuffix(c.language, suffix), c.has) << c.language;
        if (c.has) {
            EXPECT_STREQ(suffix, c.suffix) << c.language;
        }
    }
    enter(7, kHunting);
    UiFieldPanel* f = field();
    // The animation names depend on the language the game runs in, so the ending is asked for
    // instead of being written out.
    const int32_t language = TextManager::GetInstance()->GetLanguageType();
    const char* suffix = "";
    ASSERT_TRUE(UiFieldPanel::AnimationSuffix(language, suffix));
    // Both are events of the client itself and carry no body.
    const PacketBase added(C::CreatureAddedToWorldEvent, nullptr, 0), deadEffect(C::CreatureDeadEffectEvent, nullptr, 0);
    f->ProcessPacket(&added);
    EXPECT_EQ(f->bossAppearAnimation()->current(0)->name, std::string("boss_appear") + suffix);
    EXPECT_GT(f->bossAppearAnimation()->runningActionCount(), 0);
    f->ProcessPacket(&deadEffect);
    EXPECT_EQ(f->stageClearAnimation()->current(0)->name, std::string("bossclear_intro") + suffix);
    // The two banners share the screen: starting the clear takes the appearance banner away, even
    // in the middle of its run.
    EXPECT_EQ(f->bossAppearAnimation()->displayedOpacity(), 0) << "the appearance banner is reset";
    frames(4.0f);
    EXPECT_TRUE(game.take(G::EnterRegionReq).empty()) << "a boss clear stays in the region";
}

// --- messages ---

TEST_F(Field, ARewardAnnouncesTheFirstPieceAndAMissingRowDrawsNothing) {
    enter(7, kHunting);
    UiFieldPanel* f = field();
    // A row without a name shows nothing.
    hand(G::RegionRewardNotify, WireBody(29).i16(25, fixtures::world_rows::kBody));
    EXPECT_EQ(f->acquireWindow()->runningActionCount(), 0);
    // The reward's 29 bytes are zero apart from the piece's id at byte 25. The name comes from the
    // armour table's row for that id.
    hand(G::RegionRewardNotify, WireBody(29).i16(25, fixtures::world_rows::kHelmet));
    EXPECT_EQ(f->acquireNameLabel()->text(), "Iron Helm");
    EXPECT_GT(f->acquireWindow()->runningActionCount(), 0);
    // By then the window has appeared, stayed and faded, so the next part starts from a window at
    // rest.
    frames(3.7f);
    EXPECT_EQ(f->acquireWindow()->displayedOpacity(), 0) << "faded out again";

    // Emptied so that a name written for the unknown piece could not be mistaken for the helmet's.
    f->acquireNameLabel()->setText("");
    hand(G::RegionRewardNotify, WireBody(29).i16(25, 999));
    EXPECT_TRUE(eng::test::logged("ERROR,invalid armor data, dataId:999", eng::test::Match::Part));
    EXPECT_EQ(f->acquireNameLabel()->text(), "");
    EXPECT_EQ(f->acquireWindow()->runningActionCount(), 0);
    // Twenty bytes end before the piece's id at 25. The display has to notice that from the length
    // and leave the body unread.
    const WireBody shortReward(20);
    const PacketBase shortPacket = shortReward.view(G::RegionRewardNotify);
    f->ProcessPacket(&shortPacket);
    EXPECT_TRUE(eng::test::logged("short message 284", eng::test::Match::Part)) << "a short body is dropped";
}

TEST_F(Field, SkillNotificationsOfOtherCreaturesChangeNothing) {
    enter(7, kHunting);
    UiFieldPanel* f = field();
    ASSERT_EQ(f->controlledId(), kMine);
    // Both widgets take their owner from the enter and compare later messages with it. Were it
    // missing, other creatures' casts would start the player's cool-downs.
    EXPECT_EQ(f->potionSlot()->ownerCreatureId, kMine);
    EXPECT_EQ(f->actionSkillSlot()->ownerCreatureId, kMine);
    std::vector<float> before;
    for (int i = 0; i < ActionSkillSlotWidget::kDeckSlots; ++i)
        before.push_back(f->actionSkillSlot()->Slot(i).remainingTime);
    WireBody cast(48);
    // The caster's id lies at byte 6. It is creature 9 here, so no deck slot may start counting.
    cast.i16(2, 1).i8(4, 1).i8(5, 1).i16(6, kOther);
    hand(A::SkillNotify, cast);
    for (int i = 0; i < ActionSkillSlotWidget::kDeckSlots; ++i)
        EXPECT_EQ(f->actionSkillSlot()->Slot(i).remainingTime, before[size_t(i)]);
}

// --- the field's share of the panels' road ---

int heardCount = 0;
// A plain function, so it has no place for a captured counter and counts in the variable above.
// The test sets that back to zero before each message.
void countHeard(PanelManager&, const PacketBase&) { ++heardCount; }

TEST_F(Field, InAFieldThePanelsHearTheMembersOnceAndUpdateOncePerFrame) {
    // The row keeps only a pointer to this object, so both must live as long as the row is in the
    // manager's table.
    panel_steps::PanelHears hears;
    hears.messages = {panel_steps::ByHud(A::RegionUserEnterNotify), panel_steps::ByHud(A::RegionUserLeaveNotify),
                      panel_steps::ByHud(C::PartyUpdateEvent)};
    hears.steps = {panel_steps::Call(countHeard)};
    PanelRow spy;
    spy.type = PanelType::OptionPanel;
    spy.className = "MembersHeard";
    spy.hears = &hears;
    spy.hearsCount = 1;
    // Takes the option panel's place in the table and keeps the old row, to be put back at the
    // end.
    const PanelRow* replaced = PanelManager::GetInstance()->PutPanelRow(PanelType::OptionPanel, &spy);
    eng::test::RecordingPanels rec;
    rec.fill({PanelType::MailboxPanel});
    PanelManager::GetInstance()->InitSlot(PanelType::MailboxPanel);
    // The recording panel counts its updates, which is how the test sees how often a frame reaches
    // the panels.
    auto* mailbox = dynamic_cast<eng::test::RecordingPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::MailboxPanel));
    ASSERT_NE(mailbox, nullptr);

    // First a field, then the lobby. The root decides in both cases who passes messages and
    // updates on to the panels.
    for (int16_t region : {kHunting, int16_t(0)}) {
        SCOPED_TRACE(region);
        if (region) enter(7, region);
        else hand(A::EnterRegionBattleNotify, battle_bodies::regionEnter(7, 0, {}, {}));
        w->frame();
        for (uint16_t id : {uint16_t(A::RegionUserEnterNotify), uint16_t(A::RegionUserLeaveNotify),
                            uint16_t(C::PartyUpdateEvent)}) {
            heardCount = 0;
            PacketBase p(id, nullptr, 0);
            // Goes in at the root alone. If both the root and the field display handed the message
            // to the panels, the count would be 2.
            root()->ProcessPacket(&p);
            EXPECT_EQ(heardCount, 1) << id << ": once, in the field and in the lobby";
        }
        const int updates = mailbox->updates();
        frames(0.5f);
        // Half a second is 30 frames. Sixty updates would mean that the field and the root both
        // drive the panels.
        EXPECT_EQ(mailbox->updates() - updates, 30) << "one update a frame";
    }
    // The spy and its steps are locals of this test, so the manager must not keep pointing at
    // them.
    PanelManager::GetInstance()->PutPanelRow(PanelType::OptionPanel, replaced);
}


// --- the HUD root's battle widgets in the field, through the scene ---

namespace widgets {

using namespace fixtures::hud_skills;
constexpr int16_t kAttackPotion = 11;

void loadPotion() {
    fixtures::XmlTable t;
    t.record({{"data_id", std::to_string(kAttackPotion)}, {"enable", "y"}, {"effect_type1", "EFFECT_ATTACK_UP"},
              {"duration_time", "10"}, {"icon_img", "potion_attack.png"}});
    t.version(5);
    tinyxml2::XMLDocument doc;
    const std::string text = t.text();
    ASSERT_EQ(doc.Parse(text.c_str(), text.size()), tinyxml2::XML_SUCCESS);
    GameData::GetInstance()->GetCommonData()->LoadPotion(doc, false);
}

// The texts queued from a given index on. The caller notes the queue's size before it acts, which
// leaves older messages out of the answer.
std::vector<std::string> toasts(size_t from) {
    std::vector<std::string> out;
    size_t i = 0;
    for (const auto& m : eng::test::gc()->systemMessageQueue())
        if (i++ >= from) out.push_back(m.text);
    return out;
}

}  // namespace widgets

TEST_F(Field, PotionAndSkillPressesGoThroughTheScenesDisplayToThePeerAndAnswersRefreshTheRows) {
    using namespace widgets;
    // Tables and decks are all in place before the enter, because the display fills its rows when
    // it is shown.
    loadPotion();
    LoadHudSkillTables();
    GiveHudSkillDeck(*w->user());
    WireBody deck(5 * 20);
    // Slot 0 of the first deck: three potions of kind 11. The other slots stay empty.
    deck.i16(0, kAttackPotion).i16(2, 3);
    PotionSlotProperty decks[5];
    for (int d = 0; d < 5; ++d) decks[d].LoadBytes(deck.b.data() + 20 * d, 20);
    w->user()->GetPotionSlot()->Load(0, decks);
    enter(7, kHunting);
    UiFieldPanel* f = field();
    // A reference into the widget, so later looks see the values as the messages change them.
    const IngamePotionSlot::PotionButtonSlot& potion = f->potionSlot()->Slot(0);
    ASSERT_EQ(potion.countLabel->text(), "3");

    ASSERT_TRUE(w->h().tap(potion.button));
    w->frame();
    EXPECT_EQ(arena.take(A::UsePotionReq), std::vector<std::string>{"00"}) << "slot 0";
    // The answer: slot 0 holds two now; the effect starts on the player.
    hand(A::UsePotionRes, WireBody(7).i16(0, kMine).i8(2, 0).i16(3, kAttackPotion).i16(5, 2));
    EXPECT_EQ(potion.countLabel->text(), "2");
    // The effect starts through its own message, separate from the use answer that changed the
    // count. The potion's id is at byte 6 and the start flag at byte 8.
    hand(A::EffectNotify, WireBody(10).i16(0, kMine).i16(2, 0).i16(4, 1).i16(6, kAttackPotion).i8(8, 1));
    EXPECT_GT(potion.remainingTime, 9.0f) << "the effect's seconds run on the button";

    const ActionSkillSlotWidget::SkillButtonSlot& skill = f->actionSkillSlot()->Slot(1);
    frames(0.2f);
    ASSERT_TRUE(w->h().tap(skill.button));
    w->frame();
    const std::vector<std::string> skills = arena.take(A::SkillReq);
    ASSERT_EQ(skills.size(), 1u);
    // Only the type byte is compared; the rest of the body is left open.
    EXPECT_EQ(skills[0].substr(0, 2), "02") << "the throw, SkillType 2";
    // The server's cast of the throw by the player starts its cooldown.
    hand(A::SkillNotify, WireBody(48).i16(2, kThrow).i8(4, 2).i8(5, 1).i16(6, kMine));
    // The press alone starts no cool-down. It begins when the server's cast names the player's
    // creature.
    EXPECT_GT(skill.remainingTime, 5.0f);
    // The button still takes the touch while it cools; what is missing is the request.
    ASSERT_TRUE(w->h().tap(skill.button));
    w->frame();
    EXPECT_TRUE(arena.take(A::SkillReq).empty()) << "cooling down";
}

TEST_F(Field, SkillFailuresAndRevivesAreToldForTheirCasesOnly) {
    using namespace widgets;
    enter(7, kHunting);
    struct Fail {
        int16_t code;
        std::vector<std::string> told;
    };
    // The codes 110 and 113 have a text each, while 111 and 0 pass without one.
    for (const Fail& c : {Fail{110, {"Not learned"}}, Fail{113, {"Not now"}}, Fail{111, {}}, Fail{0, {}}}) {
        // Taken anew for each code, so a message told for the code before is not counted again.
        const size_t before = eng::test::gc()->systemMessageQueue().size();
        hand(A::SkillFail, WireBody(2).i16(0, c.code));
        EXPECT_EQ(toasts(before), c.told) << c.code;
    }
    // The text carries one more placeholder than there are values. The name fills %s, and the %d
    // has to come out as it stands.
    TextManager::GetInstance()->Add({"SYSTEM_MSG_REVIVE_SUCCESS", "%s stands again %d"});
    size_t before = eng::test::gc()->systemMessageQueue().size();
    hand(A::ReviveRes, WireBody(4).i16(2, kMine));
    EXPECT_EQ(toasts(before), std::vector<std::string>{"Hero stands again %d"}) << "a stray placeholder stays";
    before = eng::test::gc()->systemMessageQueue().size();
    hand(A::ReviveRes, WireBody(4).i16(2, kOther));
    EXPECT_TRUE(toasts(before).empty()) << "a creature not in the battle";
}

TEST_F(Field, ShownBuffIconsPackFromTheLeftInTheOrderOfTheirKinds) {
    // Puts one booster into the player's bag: item type 5, with the kind of booster as its data
    // id.
    auto hold = [&](int16_t booster) {
        ItemProperty item;
        item.setItemType(5);
        item.setDataId(booster);
        item.setCount(1);
        w->user()->GetInventory()->Add(item);
    };
    hold(1);  // experience
    hold(4);  // drops
    enter(7, kHunting);
    UiFieldPanel* f = field();
    // The places lie in one row, 0.045 of the width apart from 0.35 on, so the third is at 0.44.
    for (int t = 1; t <= 10; ++t)
        EXPECT_EQ(f->buffIconPosition(t), GameManager::GetVisiblePos(0.35f + 0.045f * float(t - 1), 0.923f) -
                                              GameManager::GetVisiblePos(0, 0))
            << t;
    // Where an icon really stands, to be compared with the numbered places.
    auto placeOf = [&](int type) { return f->buffIcon(type)->button()->position(); };
    EXPECT_TRUE(f->buffIcon(BUFF_ITEM_TYPE_EXP_BOOSTER)->IsShown());
    EXPECT_EQ(placeOf(BUFF_ITEM_TYPE_EXP_BOOSTER), f->buffIconPosition(1));
    EXPECT_EQ(placeOf(BUFF_ITEM_TYPE_DROP_BOOSTER), f->buffIconPosition(2)) << "no gap for the hidden ones";
    // Added while the display is already up. The next frame must show the icon and push the drops
    // from place 2 to place 3.
    hold(3);  // gold: between the two
    w->frame();
    EXPECT_EQ(placeOf(BUFF_ITEM_TYPE_EXP_BOOSTER), f->buffIconPosition(1));
    EXPECT_EQ(placeOf(BUFF_ITEM_TYPE_GOLD_BOOSTER), f->buffIconPosition(2));
    EXPECT_EQ(placeOf(BUFF_ITEM_TYPE_DROP_BOOSTER), f->buffIconPosition(3));
    EXPECT_EQ(f->buffIcon(0), nullptr);
    EXPECT_EQ(f->buffIcon(11), nullptr) << "only the kinds 1 to 10";
}

// The figure's cool-down slots hold the buttons back; the dash button's sweep
// runs over its slot's seconds.
TEST_F(Field, TheFiguresCooldownsHoldTheButtonsBackAndTheDashSweepRunsOverIt) {
    // The sword's base skill, so other groups cool in the dash slot.
    fixtures::XmlTable skills;
    // Gives the sword an attack in button slot 0 with group 5000. The dash below has slot 1 and
    // group 5001, so each button has a group of its own to cool.
    skills.record({{"data_id", "5000"}, {"group_id", "5000"}, {"creature_type", "CREATURE_KNIGHT"},
                   {"skill_type", "SKILL_HIT"}, {"weapon_type", "WEAPON_SWORD"}, {"one_hand", "y"}, {"skill_index", "0"}});
    skills.version(5);
    skills.record({{"data_id", "5001"}, {"group_id", "5001"}, {"creature_type", "CREATURE_KNIGHT"},
                   {"skill_type", "SKILL_DASH"}, {"weapon_type", "WEAPON_SWORD"}, {"one_hand", "y"}, {"skill_index", "1"}});
    loadXml(COMMON_DATA_TYPE_SKILL, skills);
    enter(7, kHunting);
    PTBattle* battle = CurrentBattleView();
    ASSERT_NE(battle, nullptr);
    // The cool-downs live on the drawn figure, not on the world's creature, so they are set there
    // directly.
    PTCreature* figure = battle->FindPTCreatureById(kMine);
    ASSERT_NE(figure, nullptr);
    ASSERT_NE(w->world()->GetControlledCreature()->GetBaseSkill(), nullptr);
    UiFieldPanel* f = field();

    figure->setCooltime(5000, 0.5f);
    // The index tells which button a group belongs to; the sweep and the taps both go by it.
    ASSERT_EQ(figure->GetSkillIndex(5000), 0);
    // A refused tap returns false and sends nothing, so the log below holds only the dash.
    EXPECT_FALSE(f->skillTapped(1, 0)) << "the attack cools";
    EXPECT_TRUE(f->skillTapped(1, 1)) << "the dash does not";
    w->frame();
    EXPECT_EQ(arena.take(A::SkillReq), std::vector<std::string>{"010100"});
    frames(0.6f);
    EXPECT_TRUE(f->skillTapped(1, 0)) << "run out";
    w->frame();
    // Discards the attack that was just sent.
    arena.take(0);

    figure->setCooltime(5001, 2.0f);
    ASSERT_EQ(figure->GetSkillIndex(5001), 1);
    // Starts the sweep for the button of this group. It takes its length from the seconds the
    // figure has left, so the cool-down must be set first.
    f->setActionTimer(5001);
    eng::ProgressTimer* sweep = f->attackButton(1).cooldown;
    ASSERT_NE(sweep, nullptr);
    w->frame();
    // One frame has already passed, which takes a little under one percent off a two-second sweep;
    // the tolerance allows for it.
    EXPECT_NEAR(sweep->percentage(), 100, 2);
    EXPECT_FALSE(f->skillTapped(1, 1));
    frames(1.0f);
    EXPECT_NEAR(sweep->percentage(), 50, 3);
    // Brings the total to just over 2.1 seconds, past the end of both the sweep and the cool-down,
    // so the dash must be free again.
    frames(1.1f);
    EXPECT_NEAR(sweep->percentage(), 0, 0.5);
    EXPECT_TRUE(f->skillTapped(1, 1));
    // A group in no slot of a button starts nothing.
    sweep->setPercentage(0);
    // 777 belongs to no skill of the sword. The sweep was set to 0 beforehand, and no action may
    // be running on it afterwards.
    f->setActionTimer(777);
    w->frame();
    EXPECT_EQ(sweep->runningActionCount(), 0);
    EXPECT_EQ(f->attackButton(0).cooldown, nullptr) << "the attack button has no sweep";
}

}  // namespace field_panel_test
