// The duel and raid displays on the world scene of a logged-in player: the
// raid's HP text and gauge (a boss without a maximum at 0 %), the top
// contributors read at most their field's width, gold then white, the
// league row and a group it does not know, the warning when the boss aims
// at the player; the duel's countdowns, its end and the finishing-skill box
// after the rule's delay; and a duel and a raid entered through the test
// peer's scripted streams showing their displays.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Hud/UiLobbyPanel.h"
#include "Classes/Net/ArenaChannel.h"
#include "Classes/Net/Messages/ArenaMessages.h"
#include "Classes/Hud/UiDuelPanel.h"
#include "Classes/Hud/UiRaidPanel.h"
#include "Classes/Hud/UiWorld.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/WorldScene.h"
#include "framework/Base/PacketBase.h"
#include "framework/Main/NetworkConnector.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "tests/game/Dialogs/DialogTables.h"
#include "tests/game/Hud/HudBattleBodies.h"
#include "tests/support/BattleBodies.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/RowKit.h"
#include "tests/support/WorldFixture.h"

namespace battle_displays_test {

using battle_bodies::WireBody;
namespace G = GameMessage;
namespace A = ArenaMessage;

// Checks the raid and duel panels of a scripted, logged-in world in two ways. The fixture tests
// hand wire bodies straight to a panel's ProcessPacket and then read the labels, sprites and
// opacities found under it by node name. The last test builds its own world per case and lets the
// peer send the same kinds of bodies over the arena and game streams, so the enter travels the
// client's own path. Every fixture test starts from a fresh world, which is why a test needing a
// boss or a maximum must feed the enter first. Fades are read after the test has moved the
// fixture's clock by hand.
struct Displays : ::testing::Test {
    std::unique_ptr<eng::test::WorldFixture> w;
    void SetUp() override {
        w = std::make_unique<eng::test::WorldFixture>(eng::test::WorldPlayer::Default(),
                                                       eng::test::WorldStage::InWorld);
        ASSERT_TRUE(w->ready()) << w->error();
    }
    UiRaidPanel* raid() const { return w->scene()->GetUiWorld()->raidPanel(); }
    UiDuelPanel* duel() const { return w->scene()->GetUiWorld()->duelPanel(); }
    // Calls the panel directly and goes past World::ProcessPacket, so the world does not read this
    // packet. A test that needs the world to know the creatures has to pass the enter to both, as
    // the warning test does.
    template <class D>
    void feed(D* to, uint16_t id, const WireBody& body) {
        PacketBase p = body.view(id);
        to->ProcessPacket(&p);
    }
    template <class T = eng::Label>
    T* raidNode(const char* name) const {
        return eng::test::FindNode<T>(raid(), name);
    }
};

using hud_battle_bodies::RaidStatus;

TEST_F(Displays, RaidStatusShowsHpContributorsAndLeague) {
    battle_bodies::CreatureSpec boss;
    boss.dataId = 9999;  // no monster row: the enter logs and shows nothing more
    boss.maxHp = 2000;
    // The maximum is taken from the enter itself, so it is set even though the monster lookup
    // fails. The status below relies on it: 500 of 2000.
    feed(raid(), A::EnterRaidBattleNotify, battle_bodies::raidEnter(boss, {}));
    EXPECT_TRUE(eng::test::logged("ERROR,invalid monster data, data_id: 9999", eng::test::Match::Part));
    EXPECT_EQ(raid()->bossMaxHp(), 2000);

    // A name filling its whole 25-byte field, with no terminator, stops there.
    const std::string full(25, 'N');
    // The first contributor record starts at 26: eight bytes of amount, a length byte at 34, the
    // name from 35 to 59. The second record's amount begins at 60, directly behind the full name,
    // so reading one byte too many would bring foreign bytes into the label. Amounts fall by rank,
    // 1000000 * (5 - 0) = 5,000,000 for the first.
    feed(raid(), G::RaidStatusNotify, RaidStatus(500, {full, "Bee", "Cee", "Dee", "Eee"}, 3));
    EXPECT_EQ(raidNode("bossHp")->text(), "500");
    EXPECT_EQ(raidNode("myContribution")->text(), "12,345");
    EXPECT_EQ(raidNode("contributor1")->text(), full);
    EXPECT_EQ(raidNode("contributor2")->text(), "Bee");
    EXPECT_EQ(raidNode("contribution1")->text(), "5,000,000");
    EXPECT_EQ(raidNode("contributor1")->textColor(), eng::Color4B(255, 215, 0, 255));
    for (const char* n : {"contributor2", "contribution5"}) EXPECT_EQ(raidNode(n)->textColor(), eng::Color4B::WHITE);
    EXPECT_EQ(raidNode<eng::Sprite>("leagueEmblem")->frameName(), "pvp_master.png");
    // Group 3 selects both the emblem and the league's text. The text is compared through its key,
    // so a reworded table does not break the test.
    EXPECT_EQ(raidNode("league")->text(), TextManager::GetInstance()->GetTextData("LEAGUE_GOLD"));

    // This check leans on the feed before it: group 9 changes nothing, so the emblem set by group
    // 3 is still there.
    feed(raid(), G::RaidStatusNotify, RaidStatus(500, {}, 9));
    EXPECT_EQ(raidNode<eng::Sprite>("leagueEmblem")->frameName(), "pvp_master.png") << "an unknown group";
    // A full status has 205 bytes with the group in the last one, at 204. A body of 204 bytes
    // lacks just that byte, the narrowest short case.
    feed(raid(), G::RaidStatusNotify, WireBody(204));
    EXPECT_TRUE(eng::test::logged("ERROR,short raid status, length:204", eng::test::Match::Part));
}

TEST_F(Displays, ABossWithoutMaximumShowsAnEmptyGauge) {
    // No enter has been fed, so the maximum still has its starting value of 0, which is the
    // divisor this test is about.
    ASSERT_EQ(raid()->bossMaxHp(), 0);
    raid()->updateBossHp(700);
    EXPECT_EQ(raidNode("bossHp")->text(), "700");
    const auto* bar = eng::test::FindNode<eng::Node>(raid(), "hpPlate");
    ASSERT_NE(bar, nullptr);
    // The gauge's timer is the plate's progress child; 0 % rather than a
    // division by zero.
    bool found = false;
    // A std::function captured by reference, because a lambda held in an auto variable could not
    // call itself by name. The flag matters: without a timer under the plate the percentage check
    // would never run and the test would pass on nothing.
    std::function<void(const eng::Node*)> walk = [&](const eng::Node* n) {
        if (auto* t = dynamic_cast<const eng::ProgressTimer*>(n)) {
            found = true;
            EXPECT_FLOAT_EQ(t->percentage(), 0);
        }
        for (const eng::Node* c : n->children()) walk(c);
    };
    walk(bar);
    EXPECT_TRUE(found);
}

// SkillNotify: the skill at 2, its state at 5, the caster at 6 and ten
// target ids from 8.
WireBody skillNotice(int8_t state, int16_t caster, std::initializer_list<int16_t> targets) {
    // The ten two-byte targets take bytes 8 to 27. The list {7, 5} puts 7 at 8 and 5 at 10 and
    // leaves the other slots at 0. The count is not checked here, so a caller must pass ten at
    // most.
    WireBody b(48);
    b.i16(2, 301).i8(5, state).i16(6, caster);
    size_t at = 8;
    for (int16_t t : targets) {
        b.i16(at, t);
        at += 2;
    }
    return b;
}

TEST_F(Displays, TheWarningShowsWhenTheBossAimsAtThePlayerOnly) {
    eng::Node* box = eng::test::FindNode<eng::Node>(raid(), "hitNotice");
    eng::Node* text = eng::test::FindNode<eng::Node>(raid(), "hitNoticeText");
    ASSERT_NE(box, nullptr);
    ASSERT_NE(text, nullptr);
    // No creature of the player: empty target slots (0) are no aim.
    feed(raid(), A::SkillNotify, skillNotice(1, 55, {}));
    w->frame();
    EXPECT_EQ(box->opacity(), 0);
    // Twenty bytes end inside the target list, which runs up to byte 28.
    feed(raid(), A::SkillNotify, WireBody(20));
    EXPECT_TRUE(eng::test::logged("ERROR,short skill notice, length:20", eng::test::Match::Part));

    // In the raid the player's creature is 5, the boss 1.
    eng::Node* cover = raidNode<eng::Node>("loading");
    ASSERT_NE(cover, nullptr);
    EXPECT_TRUE(cover->isVisible()) << "the loading cover stands before the enter";
    // The row has to be there before the enter is read: with an unknown monster id the panel logs
    // an error and shows nothing more.
    hud_battle_bodies::AddRaidBoss();
    const WireBody enter = hud_battle_bodies::RaidEnter(eng::test::WorldPlayer::Default().userId);
    const PacketBase p = enter.view(A::EnterRaidBattleNotify);
    // The world reads the enter first, then the panel reads the same packet. feed() would reach
    // the panel alone.
    w->world()->ProcessPacket(&p);
    raid()->ProcessPacket(&p);
    ASSERT_TRUE(raid()->isVisible());
    EXPECT_FALSE(cover->isVisible()) << "lowered by the enter";
    struct Case {
        const char* what;
        WireBody notice;
        bool warns;
    } cases[] = {
        {"the boss starts a skill at the player among others", skillNotice(1, 1, {7, 5}), true},
        {"the player's own skill listing the player", skillNotice(1, 5, {5}), true},
        {"the boss's skill at others", skillNotice(1, 1, {7, 8}), false},
        {"the boss's skill hitting, not starting", skillNotice(2, 1, {5}), false},
        {"the boss's skill ending", skillNotice(5, 1, {5}), false},
    };
    // Across the cases the outcome follows the state and the targets: state 1 with 5 in the list
    // warns, even when 5 is also the caster, while states 2 and 5 do not. The cases share one
    // panel, and each ends with both nodes at opacity 0, so the next starts from a hidden warning.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        feed(raid(), A::SkillNotify, c.notice);
        w->frame();
        const int shown = c.warns ? 255 : 0;
        EXPECT_EQ(box->opacity(), shown);
        EXPECT_EQ(text->opacity(), shown);
        w->h().advance(0.4f);
        EXPECT_EQ(box->opacity(), shown) << "held for half a second";
        // 0.8 s after the notice: the half second of holding is over and the fade has to fit into
        // the remaining 0.3 s.
        w->h().advance(0.4f);
        EXPECT_EQ(box->opacity(), 0) << "faded out after it";
        EXPECT_EQ(text->opacity(), 0);
    }
}

TEST_F(Displays, TheDuelsEndStopsItsCountdownsAndTheBoxFollowsTheStart) {
    feed(duel(), ClientEvent::DuelStartBattleEvent, WireBody(0));
    EXPECT_TRUE(duel()->skillTimersRunning());
    feed(duel(), G::FinishTrainingNotify, WireBody(0));
    EXPECT_FALSE(duel()->skillTimersRunning());
    EXPECT_TRUE(duel()->battleFinished);
    EXPECT_EQ(duel()->finishSkillBox()->opacity(), 0);

    World* world = w->world();
    world->AddNotification(3);
    world->AddNotification(3);
    // UpdateUi is called by hand with a step of 0, so each call takes one notification off the
    // count, 2 to 1 to 0, while no time passes for the box.
    duel()->UpdateUi(0);
    EXPECT_EQ(world->GetNotificationCount(3), 1) << "one a frame";
    duel()->UpdateUi(0);
    EXPECT_EQ(world->GetNotificationCount(3), 0);
    w->h().advance(0.2f);
    EXPECT_GT(duel()->finishSkillBox()->opacity(), 0) << "no delay in the fixture's rules: it comes up";
    w->h().advance(5.0f);
    EXPECT_EQ(duel()->finishSkillBox()->opacity(), 0) << "gone after its 4 s";

    // A start while the box shows restarts the sequence from where it stands.
    world->AddNotification(3);
    duel()->UpdateUi(0);
    w->h().advance(0.5f);
    ASSERT_EQ(duel()->finishSkillBox()->opacity(), 255);
    // With a delay of 1 s the second start runs like this, counted from its UpdateUi: at 0.5 s the
    // delay is still on, at 4.5 s the hold, which ends at 1 + 4 = 5 s, is still on, and at 5.7 s
    // the fade is done.
    eng::test::SetRules({{"duel_finish_skill_delay_time", "1"}});
    world->AddNotification(3);
    duel()->UpdateUi(0);
    w->h().advance(0.5f);
    EXPECT_EQ(duel()->finishSkillBox()->opacity(), 255) << "it stays up through the delay";
    w->h().advance(4.0f);
    EXPECT_EQ(duel()->finishSkillBox()->opacity(), 255) << "held 4 s after the delay";
    w->h().advance(1.2f);
    EXPECT_EQ(duel()->finishSkillBox()->opacity(), 0);
}

// --- the displays entered through the peer ---

std::string sendLine(uint16_t type, const WireBody& body) {
    return "send " + std::to_string(type) + " hex:" + rowkit::hex(body.b) + "\n";
}

// A stream the peer plays once the client's next emotion request is in:
// its arena frames, then its game frames.
struct Stream {
    const char* what;
    std::vector<std::pair<uint16_t, WireBody>> arena, game;
    // A function rather than a pointer, because the table is built before the world whose panel it
    // names exists.
    std::function<eng::Node*(UiWorld*)> display;
    GameType type;
};

// The expect line holds back all that follows until the request arrives. Arena frames need no
// switch of their own, as the caller's script ends on the arena stream. The switch to the game
// stream is written only when there are game frames: the raid gets one, the duel none.
std::string scripted(const Stream& s) {
    std::string out = "expect " + std::to_string(A::EmotionReq) + " any\n";
    for (const auto& [id, body] : s.arena) out += sendLine(id, body);
    if (!s.game.empty()) {
        out += "on game\n";
        for (const auto& [id, body] : s.game) out += sendLine(id, body);
    }
    return out;
}

TEST(DisplaysThroughThePeer, ADuelAndARaidEnterShowTheirDisplaysOverTheLobbys) {
    const Stream streams[] = {
        {"duel", {{A::EnterDuelBattleNotify, hud_battle_bodies::DuelEnter()}}, {},
         [](UiWorld* hud) -> eng::Node* { return hud->duelPanel(); }, GameType::Training},
        {"raid", {{A::EnterRaidBattleNotify, hud_battle_bodies::RaidEnter(eng::test::WorldPlayer::Default().userId)}}, {{G::RaidStatusNotify, RaidStatus(1000, {"Ann"}, 3)}},
         [](UiWorld* hud) -> eng::Node* { return hud->raidPanel(); }, GameType::Raid},
    };
    for (const Stream& s : streams) {
        SCOPED_TRACE(s.what);
        eng::test::WorldPlayer player = eng::test::WorldPlayer::Default();
        // A raid enter sends the player's auto-play modes; the server answers.
        player.afterLists = "answer arena 2044 2045 i8:1 i8:1 i8:0 i8:1\non arena\n" + scripted(s);
        eng::test::WorldFixture w(player, eng::test::WorldStage::InWorld);
        ASSERT_TRUE(w.ready()) << w.error();
        hud_battle_bodies::AddRaidBoss();

        UiWorld* hud = w.scene()->GetUiWorld();
        eng::Node* display = s.display(hud);
        ASSERT_NE(display, nullptr);
        EXPECT_FALSE(display->isVisible());
        EXPECT_TRUE(hud->lobbyPanel()->isVisible());
        ArenaChannel* arena = eng::test::WorldFixture::net()->GetArenaChannel();
        ASSERT_NE(arena, nullptr);
        // The request is only the trigger: the script accepts any content. Until it is sent the
        // peer holds the enter back, so the checks above see the lobby and the boss's row is in
        // place in time.
        ASSERT_TRUE(arena->Send(ArenaRequest::kEmotionReq, int8_t(0), int16_t(1), int8_t(1)));
        ASSERT_TRUE(w.until([&] { return display->isVisible(); })) << "the enter did not show it";
        EXPECT_EQ(w.world()->GetGameType(), s.type);
        EXPECT_FALSE(hud->lobbyPanel()->isVisible()) << "the lobby's display goes";
        EXPECT_FALSE(w.world()->IsInLobby());
        if (s.type == GameType::Raid) {
            auto* hp = eng::test::FindNode<eng::Label>(display, "bossHp");
            ASSERT_NE(hp, nullptr);
            // The status comes over the game stream and the enter over the arena stream, so the
            // display being visible does not mean the HP has arrived. It needs a wait of its own.
            EXPECT_TRUE(w.until([&] { return hp->text() == "1000"; })) << "the status did not arrive: " << hp->text();
            EXPECT_EQ(eng::test::FindNode<eng::Label>(display, "bossName")->text().find("Fafnir") != std::string::npos,
                      true);
            EXPECT_EQ(eng::test::FindNode<eng::Label>(display, "contributor1")->text(), "Ann");
        } else {
            EXPECT_TRUE(w.h().isShown(eng::test::FindNode(display, "stagePlate")));
        }
        // Further updates must not hide the display again once it is up.
        for (int i = 0; i < 30; ++i) w.frame();
        EXPECT_TRUE(display->isVisible());
    }
}

}  // namespace battle_displays_test
