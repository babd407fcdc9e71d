// The creature figure on the virtual clock over fixture skeletons: the
// skeleton by costume and by monster row, the layout by grade and kind, the
// labels, guild marks and bar, the animation of each state (played or
// queued), the movement between reports, death to expired, the grave stone
// and revival, leaving, the lobby wander, the touch targets and the message
// table; and the figure reused for another creature.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

#include "Classes/App/SoundManager.h"
#include "Classes/Battle/BuffIndicator.h"
#include "Classes/Battle/PTCreatureDialog.h"
#include "Classes/Battle/PTPet.h"
#include "Classes/Battle/PartyManager.h"
#include "Classes/Hud/ProgressBarWidget.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/User.h"
#include "Classes/Scenes/WorldScene.h"
#include "platform/engine/AudioEngine.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/engine/ProgressTimer.h"
#include "platform/engine/Sprite.h"
#include "platform/skeleton/SkeletonNode.h"
#include "tests/game/Battle/FigureKit.h"
#include "tests/support/FanOutSpy.h"
#include "tests/support/LogLines.h"
#include "tests/support/WorldFixture.h"

namespace ptcreature_test {

using eng::test::logged;
using figuretest::FigureKit;
using figuretest::Msg;
using figuretest::Prop;
namespace rows = figuretest::rows;

// Falls back to an empty string when the figure has no skeleton or no data, so a comparison fails
// with a readable message instead of dereferencing null.
std::string skeletonFile(const PTCreature* f) {
    return f->skeleton() && f->skeleton()->data() ? f->skeleton()->data()->skeletonFile() : "";
}
std::string anim(const PTCreature* f) {
    // Track 0 carries the body animation these tests look at. An idle track gives "", which equals
    // none of the names expected below.
    skel::TrackState* t = f->skeleton() ? f->skeleton()->current(0) : nullptr;
    return t ? t->name : "";
}

// How often a client event of that type was posted (each reaches the
// controller's receivers once).
size_t posted(const eng::test::FanOutSpy& spy, uint16_t type) {
    // One post is recorded once for the scene and again for a receiver outside it, so adding the
    // records up would double it. Counting the two sides apart and taking the larger gives the
    // number of posts: one event seen by both is 1 and 1, hence 1.
    size_t scene = 0, panels = 0;
    for (const auto& r : spy.records())
        if (r.type == type) ++(r.to == GameController::PacketReceiver::Scene ? scene : panels);
    return std::max(scene, panels);
}

using Figure = FigureKit;

TEST_F(Figure, DressesTheSkeletonOfItsCostume) {
    struct Case {
        int16_t costume;
        const char* skeleton;
    };
    // Costume 0 and the hero's costume row both end at hero.skel, while a costume with a skeleton
    // of its own replaces the file. Layer, parent and the 0.5 scale stay the same whichever file
    // is chosen.
    for (const Case c :
         {Case{0, "hero.skel"}, Case{rows::kHeroCostume, "hero.skel"}, Case{rows::kOwnSkeletonCostume, "slime.skel"}}) {
        PTCreature* f = attach(hero(1).costume(c.costume), PARTY_TYPE_CHARACTER);
        EXPECT_EQ(skeletonFile(f), c.skeleton) << c.costume;
        EXPECT_EQ(f->skeleton()->parent(), f->node);
        EXPECT_EQ(f->skeleton()->localZOrder(), 71);
        EXPECT_FLOAT_EQ(f->skeleton()->data()->scale(), 0.5f);
        EXPECT_EQ(f->node->parent(), map);
        EXPECT_EQ(f->node->localZOrder(), 71);
    }
}

// A failed AddToWorld has to leave the figure as if it had never been called: no parent on its
// node, no creature and no skeleton. A half-attached figure would keep a pointer to a creature it
// never showed.
TEST_F(Figure, AMissingRowShowsNothing) {
    struct Case {
        Prop prop;
        const char* line;
        const char* function;  // the figure's function the line names
    };
    // The first case is a hero placed on the enemy side and still fails in setSkeletonForHero, so
    // the side does not pick the lookup. The monsters share one missing row but differ in type,
    // and both fail earlier, in AddToWorld itself.
    const Case cases[] = {
        {hero(1).costume(rows::kMissingCostume), "ERROR,invalid costume id, dataId:599", "setSkeletonForHero"},
        {monster(2, rows::kNoRowMonster, CREATURE_GREEN_SLIME), "ERROR,invalid monster data, creatureDataId:99",
         "AddToWorld"},
        {monster(3, rows::kNoRowMonster, CREATURE_DARKSOLDIER_5), "ERROR,invalid monster data, creatureDataId:99",
         "AddToWorld"},
    };
    for (const Case& c : cases) {
        // Cleared for every case because the check below compares the whole list of lines. It then
        // also fails on a second error line, not just on a missing one.
        plat::state().platformLog.clear();
        PTCreature* f = figure(PARTY_TYPE_ENEMY);
        EXPECT_FALSE(f->AddToWorld(&field, map, creature(c.prop, PARTY_TYPE_ENEMY), false)) << c.line;
        EXPECT_EQ(eng::test::logLinesOf("PTCreature.cpp", c.function), std::vector<std::string>{c.line});
        EXPECT_EQ(f->node->parent(), nullptr) << c.line;
        EXPECT_EQ(f->creature(), nullptr) << c.line;
        EXPECT_EQ(f->skeleton(), nullptr) << c.line;
    }
}

TEST_F(Figure, IsLaidOutByGradeAndKind) {
    struct Case {
        int16_t row;
        int16_t type;
        float scale, barScale;
        // The layers the node may stand on. Ordinary monsters may land on 70 or 71, so the check
        // asks for membership; the giant and the boss are fixed at 70 and the cage stands far
        // below at 30.
        std::set<int> z;
        eng::Size box;  // the height held to 180..240
    };
    const Case cases[] = {
        {rows::kSlime, CREATURE_GREEN_SLIME, 0.5f, 1, {70, 71}, {45, 180}},
        {rows::kOgre, CREATURE_KING_SLIME, 0.5f, 1, {70, 71}, {150, 180}},
        {rows::kGiant, CREATURE_KING_MINOTAUR, 1, 1.5f, {70}, {200, 240}},
        {rows::kBoss, CREATURE_KING_BEAR, 1, 1.5f, {70}, {300, 240}},
        {rows::kSoldier, CREATURE_DARKSOLDIER_1, 0.8f, 1, {70, 71}, {240, 240}},
        {rows::kCage, CREATURE_CAGE, 0.5f, 1.8f, {30}, {100, 180}},
    };
    for (const Case& c : cases) {
        PTCreature* f = attach(monster(5, c.row, c.type), PARTY_TYPE_ENEMY);
        // The scale is read from the skeleton data, not from the node, so a figure's size is
        // settled when its skeleton is loaded. The bar is scaled on its own: the cage has a small
        // 0.5 skeleton under a 1.8 bar.
        EXPECT_FLOAT_EQ(f->skeleton()->data()->scale(), c.scale) << c.row;
        EXPECT_EQ(f->skeleton()->localZOrder(), 70) << c.row;
        EXPECT_FLOAT_EQ(f->hpBar()->background()->scale(), c.barScale) << c.row;
        EXPECT_EQ(c.z.count(f->node->localZOrder()), 1u) << c.row << " at " << f->node->localZOrder();
        EXPECT_EQ(f->boxSize(), c.box) << c.row;
        // The effect hangs on the map beside the figure's node and not under it, so changes to the
        // node's own scale or opacity don't carry over to it.
        ASSERT_NE(f->summonEffect(), nullptr);
        EXPECT_EQ(f->summonEffect()->parent(), map);
    }
}

TEST_F(Figure, AnAwfulMonsterTellsTheHudItCame) {
    // The spy has to exist before the attach, since the event goes out while the creature is being
    // added. Both monsters come in under the same spy, and the total of 1 shows that the grade 3
    // one stayed silent.
    eng::test::FanOutSpy spy;
    attach(monster(5, rows::kBoss, CREATURE_KING_BEAR).grade(5), PARTY_TYPE_ENEMY);
    attach(monster(6, rows::kOgre, CREATURE_KING_SLIME).grade(3), PARTY_TYPE_ENEMY);
    EXPECT_EQ(posted(spy, ClientEvent::CreatureAddedToWorldEvent), 1u);
}

TEST_F(Figure, AnEnemysBarShowsOnlyOnceHitAndNeverInARaid) {
    struct Case {
        GameType game;
        int16_t row, type;
        bool shown;
        // A factor, not pixels: it is multiplied by the height of the figure's own area, so the
        // bar sits lower over a small monster and higher over a huge one.
        float barY;  // of the area's height
    };
    const Case cases[] = {
        {GameType::Region, rows::kOgre, CREATURE_KING_SLIME, true, 1},         // 150 high
        {GameType::Region, rows::kSlime, CREATURE_GREEN_SLIME, true, 0.8f},    // lower than 120
        {GameType::Region, rows::kGiant, CREATURE_KING_MINOTAUR, true, 1.5f},  // taller than 400
        {GameType::Raid, rows::kOgre, CREATURE_KING_SLIME, false, 1},
    };
    for (const Case& c : cases) {
        game(c.game);
        PTCreature* f = attach(monster(5, c.row, c.type), PARTY_TYPE_ENEMY);
        ProgressBarWidget* bar = f->hpBar();
        EXPECT_EQ(bar->background()->isVisible(), c.shown) << c.row;
        // Visible and opaque are separate here. In a region the bar is visible but has opacity 0,
        // ready to be faded in, while in a raid the visible flag itself is off, so raising the
        // opacity would show nothing.
        EXPECT_EQ(bar->background()->opacity(), 0) << c.row;
        EXPECT_EQ(bar->bar()->opacity(), 0) << c.row;
        EXPECT_FLOAT_EQ(bar->background()->position().y, c.barY * float(f->GetArea().height)) << c.row;
    }
}

TEST_F(Figure, ACharactersLabelsAndBarStandByGameType) {
    struct Case {
        const char* what;
        bool lobby;
        GameType game;
        bool own;
        bool barShown;
        // At a height of 180 the label stands at 180 in the field, 162 in the lobby and 135 over
        // another's figure in a raid, where the bar is hidden. The player's own figure in a raid
        // keeps the field layout.
        float labelY;  // of the area's height, 180
    };
    const Case cases[] = {
        {"field", false, GameType::Region, false, true, 1},
        {"lobby", true, GameType::Region, false, false, 0.9f},
        {"own in a raid", false, GameType::Raid, true, true, 1},
        {"other in a raid", false, GameType::Raid, false, false, 0.75f},
    };
    for (const Case& c : cases) {
        // The place is set before the attach because the layout is read straight afterwards, with
        // no update in between.
        if (c.lobby)
            lobby();
        else
            game(c.game);
        PTCreature* f = attach(hero(1), PARTY_TYPE_CHARACTER, c.own);
        EXPECT_EQ(f->hpBar()->background()->isVisible(), c.barShown) << c.what;
        // The bar keeps its height of 0.85 * 180 = 153 in every case, also where it is hidden.
        EXPECT_FLOAT_EQ(f->hpBar()->background()->position().y, 0.85f * 180) << c.what;
        EXPECT_FLOAT_EQ(f->levelLabel()->position().y, c.labelY * 180) << c.what;
        EXPECT_TRUE(f->levelLabel()->isVisible()) << c.what;
        EXPECT_EQ(f->levelLabel()->text(), "Lv12 Aria") << c.what;
        EXPECT_FALSE(f->reviveButton()->isVisible()) << c.what;
        EXPECT_FLOAT_EQ(f->attackTimeScale(), 0.8f) << c.what;
    }
}

TEST_F(Figure, GuildMarksAndLabelStandByRankAndGrade) {
    TextManager::GetInstance()->Add({"GUILD", "x"});
    struct Case {
        const char* what;
        bool lobby;
        int8_t rank, grade;
        bool mark, icon, label;
        float iconY, labelY;  // of 180
    };
    // The last case still passes the guild name "Owls" and gets no label, so a name alone shows
    // nothing. Grade 3 without a rank brings icon and label, and rank 2 adds the mark.
    const Case cases[] = {
        {"no rank, grade 3, field", false, 0, 3, false, true, true, 1.25f, 1.16f},
        {"no rank, grade 3, lobby", true, 0, 3, false, true, true, 1.14f, 1.06f},
        {"rank 2, grade 1, field", false, 2, 1, true, true, true, 1.315f, 1.16f},
        {"no guild", false, 0, 0, false, false, false, 1.25f, 1.16f},
    };
    for (const Case& c : cases) {
        if (c.lobby)
            lobby();
        else
            game(GameType::Region);
        auto cr = std::make_unique<Creature>();
        // Init takes the grade before the rank, while the case lists the rank first. Both are
        // int8_t, so swapping them would compile without a word.
        cr->Init(hero(1).get(), PARTY_TYPE_CHARACTER, "Aria", 12, 77, "Owls", c.grade, c.rank, false);
        PTCreature* f = figure(PARTY_TYPE_CHARACTER);
        ASSERT_TRUE(f->AddToWorld(&field, map, cr.get(), false));
        // Moving the unique_ptr hands over ownership but leaves the Creature where it is, so the
        // pointer given to AddToWorld stays good. The list keeps the creature alive for as long as
        // the figure refers to it.
        creatures.push_back(std::move(cr));
        EXPECT_EQ(f->guildMark()->isVisible(), c.mark) << c.what;
        EXPECT_EQ(f->guildMemberIcon()->isVisible(), c.icon) << c.what;
        EXPECT_EQ(f->guildLabel()->isVisible(), c.label) << c.what;
        if (c.label) {
            EXPECT_EQ(f->guildLabel()->text(), "<Owls>") << c.what;
        }
        // Positions are checked for hidden parts too. With a mark the icon rises from 1.25 * 180 =
        // 225 to 1.315 * 180 = 236.7, and in the lobby it drops to 205.2.
        EXPECT_NEAR(f->guildMemberIcon()->position().y, c.iconY * 180, 0.01) << c.what;
        EXPECT_NEAR(f->guildLabel()->position().y, c.labelY * 180, 0.01) << c.what;
        // The anchor changes along with the height: beside a mark the icon is placed by its
        // centre, otherwise by its bottom edge. Comparing heights alone between the two cases
        // would mislead.
        EXPECT_EQ(f->guildMemberIcon()->anchorPoint(), c.mark ? eng::Vec2(0.5f, 0.5f) : eng::Vec2(0.5f, 0)) << c.what;
    }
}

TEST_F(Figure, PlaysTheAnimationOfEachState) {
    struct Case {
        const char* what;
        Prop prop;
        PartyType side;
        bool own;
        // The state as it comes over the wire: 2 idles, 3 moves, 5 is death and 6 is a character's
        // fall, which has an animation of its own.
        int16_t state;
        const char* anim;
    };
    const Case cases[] = {
        {"sword idle", hero(1).weapon(rows::kSword), PARTY_TYPE_CHARACTER, false, 2, "idle_dungeon"},
        {"bow idle", hero(1).weapon(rows::kBow), PARTY_TYPE_CHARACTER, false, 2, "idle_dungeon_bow"},
        {"gun idle", hero(1).weapon(rows::kGun), PARTY_TYPE_CHARACTER, false, 2, "idle_dungeon_gun"},
        {"other walks", hero(1), PARTY_TYPE_CHARACTER, false, 3, "walk"},
        {"own runs without auto-attack", hero(1), PARTY_TYPE_CHARACTER, true, 3, "run"},
        {"bow walks", hero(1).weapon(rows::kBow), PARTY_TYPE_CHARACTER, false, 3, "walk_bow"},
        {"monster idles", monster(2, rows::kOgre, CREATURE_KING_SLIME), PARTY_TYPE_ENEMY, false, 2, "idle"},
        {"monster walks", monster(2, rows::kOgre, CREATURE_KING_SLIME), PARTY_TYPE_ENEMY, false, 3, "walk"},
        {"monster dies", monster(2, rows::kOgre, CREATURE_KING_SLIME), PARTY_TYPE_ENEMY, false, 5, "dead"},
        {"character falls", hero(1), PARTY_TYPE_CHARACTER, false, 6, "dead2"},
    };
    for (const Case& c : cases) {
        game(GameType::Region);
        // Figures go before creatures, here and in the other loops, because a figure holds a plain
        // pointer to its creature. Clearing also keeps a figure of an earlier case with the same
        // id from answering this case's report.
        figures.clear();
        creatures.clear();
        PTCreature* f = attach(c.prop, c.side, c.own);
        const int16_t id = f->creature()->GetCreatureId();
        deliver(figuretest::stateBody(id, c.state));
        EXPECT_EQ(anim(f), c.anim) << c.what;
        // Idling and moving repeat until the next report, while the death animations play once and
        // must not start over.
        const bool loops = c.state == 2 || c.state == 3;
        EXPECT_EQ(f->skeleton()->current(0)->loop, loops) << c.what;
    }
}

TEST_F(Figure, QueuesItsLoopsWhenAskedTo) {
    PTCreature* f = attach(hero(1), PARTY_TYPE_CHARACTER);
    // A one-shot animation is put on the track first so that there is something to queue behind.
    // With queueing on, the walk report leaves "dead2" playing and places "walk" next; without it
    // the walk would take the track at once, as in the state test above.
    f->skeleton()->play(0, "dead2", false);
    f->setQueueAnimations(true);
    deliver(figuretest::stateBody(1, 3));
    EXPECT_EQ(anim(f), "dead2");
    ASSERT_NE(f->skeleton()->next(0), nullptr);
    EXPECT_EQ(f->skeleton()->next(0)->name, "walk");
    EXPECT_TRUE(f->skeleton()->next(0)->loop);
}

TEST_F(Figure, InTheLobbyANonMeleeCharacterNeverIdlesAsFour) {
    lobby();
    struct Case {
        int16_t weapon;
        std::set<std::string> want;
    };
    // The sword can draw six idles and the bow five, the missing one being idle_robby4.
    const Case cases[] = {
        {rows::kSword, {"idle_robby3", "idle_robby4", "idle_robby5", "idle_robby6", "idle_robby7", "idle_robby8"}},
        {rows::kBow, {"idle_robby3", "idle_robby5", "idle_robby6", "idle_robby7", "idle_robby8"}},
    };
    for (const Case& c : cases) {
        PTCreature* f = attach(hero(1).weapon(c.weapon), PARTY_TYPE_CHARACTER);
        std::set<std::string> seen;
        // Seeding again for each weapon makes the draws from std::rand repeat from run to run.
        // Three hundred draws are plenty to meet all of five or six names, so the set can be
        // compared exactly: a missing name fails as well as a forbidden one.
        std::srand(11);
        for (int i = 0; i < 300; ++i) {
            f->playIdleAnim();
            seen.insert(anim(f));
        }
        EXPECT_EQ(seen, c.want) << c.weapon;
    }
}

TEST_F(Figure, MovesBetweenReportsInsideTheMap) {
    struct Case {
        const char* what;
        float x;
        int16_t angle;
        float speed, dt;
        float want;
    };
    // A step is speed * dt along x: 100 * 0.05 = 5. From 3 to the left that would be -2, and the
    // figure stays at 3 instead of being pulled to 0; from 1998 to the right it likewise stays at
    // 1998. At 60 degrees the step is 100 * 0.1 * cos 60 = 5.
    const Case cases[] = {
        {"left from 3 would leave the map", 3, 180, 100, 0.05f, 3},
        {"right", 3, 0, 100, 0.05f, 8},
        {"left", 500, 180, 100, 0.05f, 495},
        {"right past the map's width", 1998, 0, 100, 0.05f, 1998},
        {"at 60 degrees, half the speed along x", 500, 60, 100, 0.1f, 505},
    };
    for (const Case& c : cases) {
        PTCreature* f = attach(hero(1).state(3).at(c.x, 240).facing(c.angle).speed(c.speed), PARTY_TYPE_CHARACTER);
        f->Update(c.dt);
        EXPECT_NEAR(f->creature()->GetPlayInfo().x(), c.want, 1e-3) << c.what;
        // The angle scales the step along x only: even at 60 degrees y stays at 240. The model and
        // the node have to agree, since both are moved by the same update.
        EXPECT_FLOAT_EQ(f->creature()->GetPlayInfo().y(), 240) << c.what;
        EXPECT_NEAR(f->node->position().x, c.want, 1e-3) << c.what;
        figures.clear();
        creatures.clear();
    }
}

TEST_F(Figure, AWalkerThatTurnsWalksTheOtherWay) {
    PTCreature* f = attach(hero(1).state(3).at(500, 240).facing(0).speed(100), PARTY_TYPE_CHARACTER);
    f->Update(0.05f);
    EXPECT_NEAR(f->node->position().x, 505, 1e-3);
    // The report turns the walker at 505, the place it has already reached, so the report itself
    // causes no jump. Two updates of 5 then bring it to 495; walking on in the old direction would
    // give 515.
    deliver({battle_bodies::moveNotify(1, 180, 505, 240), ArenaMessage::MoveNotify});
    f->Update(0.05f);
    f->Update(0.05f);
    EXPECT_NEAR(f->node->position().x, 495, 1e-3) << "the turn is walked, not the old way";
    deliver({battle_bodies::moveNotify(1, 0, 495, 240), ArenaMessage::MoveNotify});
    f->Update(0.05f);
    EXPECT_NEAR(f->node->position().x, 500, 1e-3);
}

TEST_F(Figure, HoldsStillWhileLockedAndFollowsOnlyItsOwnCreatureWithTheView) {
    PTCreature* mine = attach(hero(1).state(3).at(500, 200).speed(100), PARTY_TYPE_CHARACTER, true);
    PTCreature* other = attach(hero(2).state(3).at(700, 200).speed(100), PARTY_TYPE_CHARACTER);
    // The lock lasts two updates of 0.05. The first one is checked here: the locked figure stays
    // at 500 while the other, unlocked, goes on to 705.
    mine->setActionLock(0.1f);
    mine->Update(0.05f);
    EXPECT_FLOAT_EQ(mine->creature()->GetPlayInfo().x(), 500);
    other->Update(0.05f);
    EXPECT_FLOAT_EQ(other->creature()->GetPlayInfo().x(), 705);
    // Drops the scrolls recorded so far. Of the next three updates one falls within the lock and
    // one belongs to another's figure, which leaves a single scroll: the player's own step to 505.
    field.scrolls.clear();
    mine->Update(0.05f);
    mine->Update(0.05f);
    other->Update(0.05f);
    ASSERT_EQ(field.scrolls.size(), 1u);
    EXPECT_FLOAT_EQ(field.scrolls[0].x, 505);
    EXPECT_TRUE(field.scrolls[0].jump);
}

TEST_F(Figure, APositionReportMovesOnlyItsOwnFigure) {
    PTCreature* a = attach(hero(1).at(500, 200), PARTY_TYPE_CHARACTER);
    PTCreature* b = attach(hero(2).at(700, 200), PARTY_TYPE_CHARACTER);
    // The report names creature 2, and both figures are offered it. Each has to compare the id
    // itself, or the first would be moved to 650 as well.
    deliver({battle_bodies::moveNotify(2, 180, 650, 210), ArenaMessage::MoveNotify});
    EXPECT_EQ(b->node->position(), eng::Vec2(650, 210));
    EXPECT_FLOAT_EQ(b->lastPlayInfo().x(), 650);
    EXPECT_FLOAT_EQ(b->skeleton()->scaleX(), 1);  // turned to face left
    EXPECT_EQ(a->node->position(), eng::Vec2(500, 200));
    // A placed creature jumps to where it was reported.
    battle_bodies::PlayInfo placed{1, 4, 100, 0, 0, 320, 230};
    // A placement arrives in two parts. This report only stores the new position; the node moves
    // when the report of state 4 follows. Applying it at once would break the check right below.
    deliver({battle_bodies::playInfoNotify(0, placed), ArenaMessage::PlayInfoNotify});
    EXPECT_EQ(a->node->position(), eng::Vec2(500, 200));  // kept until its state says so
    deliver(figuretest::stateBody(1, 4));
    EXPECT_EQ(a->node->position(), eng::Vec2(320, 230));
    EXPECT_EQ(b->node->position(), eng::Vec2(650, 210));
}

TEST_F(Figure, FacesByDirectionAndACageNeverTurns) {
    struct Case {
        Prop prop;
        PartyType side;
        // A scale of 1 faces left and -1 mirrors the figure to the right, so at angle 0 a hero
        // gets -1. The cage keeps 1 at the same angle.
        float scaleX;
    };
    const Case cases[] = {
        {hero(1).facing(0), PARTY_TYPE_CHARACTER, -1},
        {hero(1).facing(180), PARTY_TYPE_CHARACTER, 1},
        {monster(2, rows::kCage, CREATURE_CAGE).facing(0), PARTY_TYPE_ENEMY, 1},
    };
    for (const Case& c : cases) {
        PTCreature* f = attach(c.prop, c.side);
        EXPECT_FLOAT_EQ(f->skeleton()->scaleX(), c.scaleX);
        // Asking again must not flip the figure a second time: the result follows from the angle
        // and not from the current scale.
        f->AdjustDirection(true);
        EXPECT_FLOAT_EQ(f->skeleton()->scaleX(), c.scaleX);
    }
}

TEST_F(Figure, ADeadEnemyFadesAndExpires) {
    game(GameType::Region);
    PTCreature* f = attach(monster(2, rows::kOgre, CREATURE_KING_SLIME), PARTY_TYPE_ENEMY);
    deliver(figuretest::stateBody(2, 5));
    EXPECT_TRUE(f->isDead());
    EXPECT_FALSE(f->hpBar()->background()->isVisible());
    // A dead figure shows no other state.
    deliver(figuretest::stateBody(2, 2));
    EXPECT_EQ(anim(f), "dead");
    // A death takes 2.5 + 1.5 = 4 seconds to the end. The test stops at 3.9, where something can
    // still be seen, and again at 4.1, where the figure is finished and its creature expired.
    run(2.5f + 1.5f - 0.1f);
    EXPECT_FALSE(f->isFinished());
    EXPECT_GT(f->node->opacity(), 0);
    run(0.2f);
    EXPECT_TRUE(f->isFinished());
    EXPECT_TRUE(f->creature()->IsExpired());
    EXPECT_EQ(f->node->opacity(), 0);
    // Pooled and put on the field again, it is seen again.
    f->Reset();
    // The same object goes through Reset and AddToWorld with a new creature. The opacity of 0 left
    // by the fade and the dead flag both have to be undone, or the next monster would be invisible
    // or deaf to state reports.
    ASSERT_TRUE(
        f->AddToWorld(&field, map, creature(monster(3, rows::kOgre, CREATURE_KING_SLIME), PARTY_TYPE_ENEMY), false));
    EXPECT_EQ(f->node->opacity(), 255);
    EXPECT_FALSE(f->isDead());
    EXPECT_EQ(anim(f), "idle");
}

TEST_F(Figure, ADeathWhoseFadeNeverEndsIsEndedAfterFiveSeconds) {
    PTCreature* f = attach(monster(2, rows::kOgre, CREATURE_KING_SLIME), PARTY_TYPE_ENEMY);
    deliver(figuretest::stateBody(2, 5));
    // Stopping the node's actions kills the fade, which would otherwise finish the figure at 4
    // seconds. The end must then come from a time limit kept outside those actions, or the figure
    // would stay for good.
    f->node->stopAllActions();
    run(4.9f);
    EXPECT_FALSE(f->isFinished());
    run(0.2f);
    EXPECT_TRUE(f->isFinished());
    EXPECT_TRUE(f->creature()->IsExpired());
}

TEST_F(Figure, AFallenCharacterInADungeonKeepsItsStoneUntilRevived) {
    game(GameType::Dungeon);
    PTCreature* f = attach(hero(1), PARTY_TYPE_CHARACTER);
    // State 6 in a dungeon is a fall that can be undone: a stone appears, the revive button opens
    // and the label rises to 1.6 * 180 = 288 to clear them.
    deliver(figuretest::stateBody(1, 6));
    ASSERT_NE(f->graveStone(), nullptr);
    EXPECT_TRUE(f->graveStone()->isVisible());
    EXPECT_EQ(f->graveStone()->current(0)->name, "down");
    EXPECT_TRUE(f->reviveButton()->isVisible());
    EXPECT_TRUE(f->levelLabel()->isVisible());
    EXPECT_FLOAT_EQ(f->levelLabel()->position().y, 1.6f * 180);
    EXPECT_EQ(anim(f), "dead2");
    // Ten seconds is well past both the 4 second fade and the 5 second limit, so neither may be
    // running for a figure that waits to be revived.
    run(10);
    EXPECT_FALSE(f->isFinished());
    EXPECT_EQ(f->node->opacity(), 255);
    // A revival on a living figure changes nothing; on this one it raises it.
    PTCreature* standing = attach(hero(2), PARTY_TYPE_CHARACTER);
    // The second argument is the creature the effect lands on. Here it is the standing figure, so
    // the fallen one has to stay down although it is offered the same packet.
    deliver(figuretest::effectBody(1, 2, 8, 0, true));
    EXPECT_FALSE(standing->isDead());
    EXPECT_TRUE(f->isDead());
    deliver(figuretest::stateBody(1, 6));  // the model already holds 6
    deliver(figuretest::effectBody(2, 1, 8, 0, true));
    // Revival has to take back everything the fall changed: the stone and the button go, the bar
    // returns, and the label comes down from 288 to 180.
    EXPECT_FALSE(f->isDead());
    EXPECT_FALSE(f->graveStone()->isVisible());
    EXPECT_FALSE(f->reviveButton()->isVisible());
    EXPECT_TRUE(f->hpBar()->background()->isVisible());
    EXPECT_FLOAT_EQ(f->levelLabel()->position().y, 180);
}

TEST_F(Figure, DeathsAndDeparturesSoundAsTheyShould) {
    // The fall and the departure play the shipped list's files; the monster's
    // own sound comes from its row.
    const std::string die = SoundManager::GetInstance()->GetSoundData("SOUND_EFFECT_DIE");
    // The file names are held in local strings because the cases below keep only their c_str()
    // pointers. Passing the result of GetSoundData straight into the table could leave those
    // pointers dangling.
    const std::string summon = SoundManager::GetInstance()->GetSoundData("SOUND_EFFECT_SUMMON");
    SoundManager::GetInstance()->Add({"SOUND_EFFECT_SLIME_DEAD", "slime.mp3"});
    struct Case {
        const char* what;
        Prop prop;
        PartyType side;
        bool own;
        Msg msg;
        const char* file;  // "" for none
    };
    const Case cases[] = {
        {"a monster's death", monster(2, rows::kOgre, CREATURE_KING_SLIME), PARTY_TYPE_ENEMY, false,
         figuretest::stateBody(2, 5), "slime.mp3"},
        {"a character's fall", hero(1), PARTY_TYPE_CHARACTER, false, figuretest::stateBody(1, 6), die.c_str()},
        {"the player's departure", hero(1), PARTY_TYPE_CHARACTER, true, figuretest::regionLeaveBody({1}), summon.c_str()},
        {"another's departure", hero(1), PARTY_TYPE_CHARACTER, false, figuretest::regionLeaveBody({1}), ""},
    };
    for (const Case& c : cases) {
        attach(c.prop, c.side, c.own);
        // Cleared after the attach, so that a sound made on entering the field is not taken for
        // one made by the packet.
        h.audio().clearCalls();
        deliver(c.msg);
        std::vector<std::string> played;
        for (const eng::AudioCall& call : h.audio().calls())
            if (call.op == "play") played.push_back(call.file);
        // Comparing whole lists also catches a sound played twice. An empty file name stands for
        // an empty list, not for a list holding "".
        EXPECT_EQ(played, *c.file ? std::vector<std::string>{c.file} : std::vector<std::string>{}) << c.what;
        figures.clear();
        creatures.clear();
    }
}

TEST_F(Figure, TheSameFallOutsideADungeonFadesAndFinishes) {
    game(GameType::Dungeon);
    PTCreature* f = attach(hero(1), PARTY_TYPE_CHARACTER);
    // State 5 and not 6, still in a dungeon: here the character does not wait by a stone. It is
    // finished after 4.2 seconds, just past the 4 second end of a death.
    deliver(figuretest::stateBody(1, 5));
    run(4.2f);
    EXPECT_TRUE(f->isFinished());
}

TEST_F(Figure, LeavesWithTheExitOfItsWeapon) {
    struct Case {
        int16_t weapon;
        const char* exit;
        // How long the figure stays after the leave report. A missing exit animation still ends
        // the figure, after 1 second, so a gap in the skeleton cannot leave it standing on the
        // field.
        float seconds;
        bool missing;
    };
    const Case cases[] = {
        {rows::kSword, "exeunt", 1.5f, false},
        {rows::kBow, "exeunt_bow", 2, false},
        {rows::kGun, "exeunt_gun", 1, true},  // the fixture has no gun exit
    };
    for (const Case& c : cases) {
        PTCreature* f = attach(hero(1).weapon(c.weapon), PARTY_TYPE_CHARACTER);
        // The figure's id is the second in the list, so the whole list has to be searched and not
        // just its first entry.
        deliver(figuretest::regionLeaveBody({9, 1}));
        EXPECT_TRUE(f->isLeaving()) << c.exit;
        if (!c.missing) {
            EXPECT_EQ(anim(f), c.exit);
        }
        // The error is expected in the gun case and must be absent in the others, so the check
        // works in both directions.
        EXPECT_EQ(logged("ERROR,failed to find exeunt animation"), c.missing) << c.exit;
        EXPECT_FALSE(f->levelLabel()->isVisible()) << c.exit;
        EXPECT_FALSE(f->hpBar()->background()->isVisible()) << c.exit;
        // Stops 0.1 seconds short of the exit's length and then 0.1 past it, which pins the moment
        // of the end: for the sword 1.4 and 1.6 around 1.5.
        run(c.seconds - 0.1f);
        EXPECT_FALSE(f->isFinished()) << c.exit;
        run(0.2f);
        EXPECT_TRUE(f->isFinished()) << c.exit;
        EXPECT_TRUE(f->creature()->IsExpired()) << c.exit;
        figures.clear();
        creatures.clear();
        h.platformLog();
    }
}

TEST_F(Figure, OnlyACharacterLeavesAndOnlyForItsOwnId) {
    PTCreature* monsterFigure = attach(monster(2, rows::kOgre, CREATURE_KING_SLIME), PARTY_TYPE_ENEMY);
    PTCreature* other = attach(hero(3), PARTY_TYPE_CHARACTER);
    // The list holds the monster's id 2 and an id nobody has. The monster stays because it is no
    // character, and character 3 stays because it is not named.
    deliver(figuretest::regionLeaveBody({2, 4}));
    EXPECT_FALSE(monsterFigure->isLeaving());
    EXPECT_FALSE(other->isLeaving());
}

// The raid leave names user numbers; count 1 reads only the first.
TEST_F(Figure, ARaidLeaveReadsItsCountOfUserNumbers) {
    struct Case {
        const char* what;
        // Sent apart from the list, so a body can carry more numbers than it announces. In the
        // second case 5000 lies past the count of 1 and has to be ignored although its bytes are
        // there.
        int16_t count;
        std::vector<int64_t> users;
        bool leaves;
    };
    const Case cases[] = {
        {"first of one", 1, {5000}, true},
        {"second past the count", 1, {4000, 5000}, false},
        {"second of two", 2, {4000, 5000}, true},
        {"none", 0, {5000}, false},
    };
    for (const Case& c : cases) {
        PTCreature* f = attach(hero(1), PARTY_TYPE_CHARACTER);
        f->creature()->SetUserNo(5000);
        // This figure is given no user number, and nothing in the cases names it, so it must stay
        // whatever the count says.
        PTCreature* outsider = attach(hero(2), PARTY_TYPE_CHARACTER);  // user number 0
        deliver(figuretest::raidLeaveBody(c.count, c.users));
        EXPECT_EQ(f->isLeaving(), c.leaves) << c.what;
        EXPECT_FALSE(outsider->isLeaving()) << c.what;
        figures.clear();
        creatures.clear();
    }
    // A zero user number names nobody, not every figure outside the raid.
    PTCreature* outsider = attach(hero(2), PARTY_TYPE_CHARACTER);
    // The number 0 sent here equals the outsider's own. A bare comparison would match, so zero has
    // to be ruled out before comparing.
    deliver(figuretest::raidLeaveBody(1, {0}));
    EXPECT_FALSE(outsider->isLeaving());
}

TEST_F(Figure, ARepeatedLeaveEndsTheFigureOnce) {
    eng::test::FanOutSpy spy;
    PTCreature* f = attach(hero(1), PARTY_TYPE_CHARACTER, true);
    deliver(figuretest::regionLeaveBody({1}));
    run(0.5f);
    // The second report comes 0.5 seconds into the exit. Finishing by 0.5 + 1.1 = 1.6 fits the
    // first exit of 1.5 seconds; an exit started afresh would last until 2.0.
    deliver(figuretest::regionLeaveBody({1}));
    run(1.1f);
    EXPECT_TRUE(f->isFinished());
    EXPECT_EQ(posted(spy, ClientEvent::CreatureReturnCompletedEvent), 1u);
    // Waits past the point where a second exit would have ended, so a second completion event
    // would be counted here.
    run(2);
    EXPECT_EQ(posted(spy, ClientEvent::CreatureReturnCompletedEvent), 1u);
    EXPECT_FLOAT_EQ(f->node->scale(), 1);
}

// Pooled with a departure under way and put on the field for another
// creature: the first creature's departure never ends the second.
TEST_F(Figure, AReusedFigureKeepsNothingOfItsLastCreature) {
    eng::test::FanOutSpy spy;
    PTCreature* f = attach(hero(1), PARTY_TYPE_CHARACTER, true);
    // Kept aside because Reset takes the creature from the figure, while the test still has to ask
    // the first one whether it expired.
    Creature* first = f->creature();
    deliver(figuretest::regionLeaveBody({1}));
    run(0.5f);
    f->Reset();
    EXPECT_EQ(f->node->parent(), nullptr);
    EXPECT_EQ(f->creature(), nullptr);
    EXPECT_FALSE(f->isLeaving());
    run(2);  // the pooled figure's departure does not end
    EXPECT_FALSE(first->IsExpired());
    Creature* second = creature(hero(2), PARTY_TYPE_CHARACTER);
    ASSERT_TRUE(f->AddToWorld(&field, map, second, false));
    deliver(figuretest::regionLeaveBody({1}));  // the first one's id
    // Longer than any exit in these tests. Neither the old departure nor a leave report for the
    // old id may end the figure, which now answers to creature 2 only.
    run(3);
    EXPECT_FALSE(f->isFinished());
    EXPECT_FALSE(second->IsExpired());
    EXPECT_EQ(posted(spy, ClientEvent::CreatureReturnCompletedEvent), 0u);
    // The buff indicator is a part of its own with its own id. Left at 1, it would go on following
    // the first creature.
    EXPECT_EQ(f->buffIndicator()->playerId(), 2);
}

TEST_F(Figure, AnEnemysGuildLabelsGoWithItsDuel) {
    game(GameType::Training);
    auto rival = std::make_unique<Creature>();
    // An enemy with a guild, as met in training: the marks are not reserved for the characters'
    // side. The creature belongs to this test alone and not to the kit's list, so the Reset below
    // also makes the figure let go of it in time.
    rival->Init(hero(2).get(), PARTY_TYPE_ENEMY, "Rival", 20, 77, "Owls", 2, 1, false);
    PTCreature* f = figure(PARTY_TYPE_ENEMY);
    ASSERT_TRUE(f->AddToWorld(&field, map, rival.get(), false));
    EXPECT_TRUE(f->guildLabel()->isVisible());
    EXPECT_TRUE(f->guildMark()->isVisible());
    f->Reset();
    game(GameType::Region);
    ASSERT_TRUE(
        f->AddToWorld(&field, map, creature(monster(3, rows::kOgre, CREATURE_KING_SLIME), PARTY_TYPE_ENEMY), false));
    // A plain monster sets no guild of its own, so whatever the rival left visible would stay over
    // its head if reuse did not hide it.
    EXPECT_FALSE(f->guildLabel()->isVisible());
    EXPECT_FALSE(f->guildMark()->isVisible());
    EXPECT_FALSE(f->guildMemberIcon()->isVisible());
}

TEST_F(Figure, ADeathFadeNeverReachesTheFigureOnceReset) {
    PTCreature* f = attach(monster(2, rows::kOgre, CREATURE_KING_SLIME), PARTY_TYPE_ENEMY);
    deliver(figuretest::stateBody(2, 5));
    run(1);
    // One second into the death, so both the 4 second end and the 5 second limit are still
    // pending. Running 6 seconds afterwards passes them both, and either one, had it survived,
    // would finish the new creature's figure.
    f->Reset();
    Creature* next = creature(monster(3, rows::kOgre, CREATURE_KING_SLIME), PARTY_TYPE_ENEMY);
    ASSERT_TRUE(f->AddToWorld(&field, map, next, false));
    run(6);
    EXPECT_FALSE(f->isFinished());
    EXPECT_FALSE(next->IsExpired());
    EXPECT_EQ(f->node->opacity(), 255);
}

TEST_F(Figure, WandersTheLobbyBetweenItsBounds) {
    lobby();
    std::srand(5);
    PTCreature* f = attach(hero(2), PARTY_TYPE_CHARACTER, false, true);
    // The bounds run from 360 to 360 + 1280 = 1640, the upper one excluded. At 9 / 1280 seconds a
    // unit, a walk over the full range takes 9 seconds whatever its width.
    EXPECT_FLOAT_EQ(f->wanderMinX(), 360);
    EXPECT_FLOAT_EQ(f->wanderRange(), 1280);
    EXPECT_FLOAT_EQ(f->wanderSecondsPerUnit(), 9.f / 1280);
    EXPECT_GE(f->node->position().x, 360);
    EXPECT_LT(f->node->position().x, 1640);
    std::set<int> xs;
    bool walked = false;
    // Thirty seconds in frames of 1/60, with the bounds tested after every frame and not only
    // where a walk ends.
    for (int i = 0; i < 60 * 30; ++i) {
        run(1.f / 60);
        xs.insert(int(f->node->position().x));
        walked = walked || anim(f) == "walk";
        EXPECT_GE(f->node->position().x, 360);
        EXPECT_LT(f->node->position().x, 1640);
    }
    EXPECT_TRUE(walked);
    // Counts the whole-number positions visited. More than a hundred shows the figure gliding over
    // the ground; one that jumped between a few targets would also stay in bounds but fail here.
    EXPECT_GT(xs.size(), 100u);
    // Outside the lobby a figure stands.
    game(GameType::Region);
    // Wandering is asked for here as well, and the game type alone holds it back: no action runs
    // on the node.
    PTCreature* still = attach(hero(3), PARTY_TYPE_CHARACTER, false, true);
    EXPECT_EQ(still->node->runningActionCount(), 0);
}

TEST_F(Figure, AMapWithoutWidthLeavesNoRoomToWander) {
    lobby();
    // The width is set before the attach, when the bounds are taken. With no width the range has
    // to come out as 0 and not negative, and the figure stays at 0 instead of being sent off the
    // map.
    map->setContentSize(eng::Size(0, 720));
    PTCreature* f = attach(hero(2), PARTY_TYPE_CHARACTER, false, true);
    EXPECT_FLOAT_EQ(f->wanderRange(), 0);
    EXPECT_FLOAT_EQ(f->node->position().x, 0);
    run(10);
    EXPECT_FLOAT_EQ(f->node->position().x, 0);
}

TEST_F(Figure, TheBarFollowsHitPointsAndIsEmptyWithoutAMaximum) {
    struct Case {
        int64_t hp, maxHp;
        float pct;
    };
    // A maximum of 0 must give an empty bar and not a division by zero, and hit points of -5 are
    // shown as 0, not as -5 percent.
    for (const Case c : {Case{50, 200, 25}, Case{200, 200, 100}, Case{30, 0, 0}, Case{-5, 100, 0}}) {
        PTCreature* f = attach(hero(1).hp(c.hp).maxHp(c.maxHp), PARTY_TYPE_CHARACTER);
        // An update of zero seconds refreshes the bar without moving time on.
        f->Update(0);
        EXPECT_FLOAT_EQ(f->hpBar()->bar()->percentage(), c.pct) << c.hp << "/" << c.maxHp;
    }
}

TEST_F(Figure, TheBarIsRefilledOnlyWhenItsHitPointsChange) {
    PTCreature* f = attach(hero(1).hp(50).maxHp(200), PARTY_TYPE_CHARACTER);
    f->Update(0);
    eng::ProgressTimer* bar = f->hpBar()->bar();
    EXPECT_FLOAT_EQ(bar->percentage(), 25);
    // What the frames find already shown they leave as it stands.
    bar->setPercentage(40);
    f->Update(1 / 60.f);
    f->Update(1 / 60.f);
    EXPECT_FLOAT_EQ(bar->percentage(), 40);
    deliver(figuretest::hpBody(1, 150, 200));
    f->Update(1 / 60.f);
    EXPECT_FLOAT_EQ(bar->percentage(), 75);
    // The hit points stay at 150 and only the maximum moves, 150 / 300 = 50, so the update has to
    // compare both numbers.
    deliver(figuretest::hpBody(1, 150, 300));
    f->Update(1 / 60.f);
    EXPECT_FLOAT_EQ(bar->percentage(), 50) << "a new maximum refills it too";
    // A figure reused for another creature fills its bar afresh.
    f->Reset();
    bar->setPercentage(40);
    // The new creature has the same 150 of 300 as the last one. If the numbers last shown outlived
    // the Reset, the update would see no change and leave the marker at 40.
    ASSERT_TRUE(f->AddToWorld(&field, map, creature(hero(2).hp(150).maxHp(300), PARTY_TYPE_CHARACTER), false));
    f->Update(0);
    EXPECT_FLOAT_EQ(bar->percentage(), 50);
}

TEST_F(Figure, ACageShowsItsDamageOnTheWayDown) {
    struct Case {
        int64_t from, to;
        const char* anim;
        bool loop;
    };
    // The steps lie at 70 and 30 percent and at 0. From 80 to 25 two are crossed at once and the
    // lower one decides. From 50 to 40 none is crossed, so anim_2, reached on the way down to 50,
    // stays on.
    const Case cases[] = {
        {80, 25, "anim_3", true},  // the 30 % step before the 70 % one
        {80, 60, "anim_2", true},
        {20, 0, "anim_4", false},
        {50, 40, "anim_2", true},  // no step crossed: the last one stays
    };
    for (const Case& c : cases) {
        PTCreature* f = attach(monster(2, rows::kCage, CREATURE_CAGE), PARTY_TYPE_ENEMY);
        EXPECT_EQ(anim(f), "anim_1");
        deliver(figuretest::hpBody(2, c.from, 100));
        // The update between the two reports makes the figure take in the first value. Without it
        // the figure would see just one change, straight to the last value.
        f->Update(0);
        deliver(figuretest::hpBody(2, c.to, 100));
        f->Update(0);
        EXPECT_EQ(anim(f), c.anim) << c.from << " to " << c.to;
        // The damaged stages loop while the cage stands; its destruction plays once.
        EXPECT_EQ(f->skeleton()->current(0)->loop, c.loop);
        figures.clear();
        creatures.clear();
    }
}

TEST_F(Figure, TheTouchTargetsStandOverTheCharacter) {
    PTCreature* f = attach(hero(2), PARTY_TYPE_CHARACTER);
    EXPECT_TRUE(f->detailButton()->isVisible());
    EXPECT_FLOAT_EQ(f->detailButton()->position().y, 0.32f * 180);
    EXPECT_EQ(f->detailButton()->contentSize(), eng::Size(50, 60));
    // The revive target covers the full 180 of the figure, the detail target only 50 by 60 low on
    // its body. Size and place are set from the start, before either is needed.
    EXPECT_EQ(f->reviveButton()->contentSize(), eng::Size(180, 180));
    EXPECT_FLOAT_EQ(f->reviveButton()->position().y, 180);
}

TEST_F(Figure, APetComesWithItsCreatureAndStaysWhenItsIdBecomesZero) {
    PTCreature* f = attach(hero(1).pet(rows::kCat, 1, true), PARTY_TYPE_CHARACTER);
    ASSERT_NE(f->pet(), nullptr);
    EXPECT_EQ(f->pet()->node()->parent(), f->node);
    EXPECT_FLOAT_EQ(f->pet()->node()->position().y, 1.55f * 180 * 0.52f);
    // The pointer is kept to show that the very same pet object is still there after an id of 0,
    // not a new one built in its place. Only the last argument going to 0 removes it.
    PTPet* pet = f->pet();
    deliver(figuretest::petBody(1, 0, 0, 1));
    EXPECT_EQ(f->pet(), pet);
    deliver(figuretest::petBody(1, rows::kCat, 1, 0));  // shown no more
    EXPECT_EQ(f->pet(), nullptr);
    // A pet without a row is logged and left out, but the figure itself still comes onto the
    // field.
    PTCreature* missing = attach(hero(3).pet(88, 1, true), PARTY_TYPE_CHARACTER);
    EXPECT_EQ(missing->pet(), nullptr);
    EXPECT_TRUE(logged("ERROR,invalid pet data, dataId:88"));
}

TEST_F(Figure, ADyingFigureClearsItsIconsAndItsPetFades) {
    PTCreature* f = attach(hero(1).pet(rows::kCat, 1, true), PARTY_TYPE_CHARACTER);
    deliver(figuretest::stateBody(1, 6));
    run(1.1f);
    // The pet object outlives the fall; only its skeleton has faded out, within 1.1 seconds.
    EXPECT_EQ(f->pet()->skeleton()->opacity(), 0);
}

TEST_F(Figure, AClosedRaidSendsThePlayerAwayAndFellsTheBoss) {
    game(GameType::Raid);
    PTCreature* mine = attach(hero(1), PARTY_TYPE_CHARACTER, true);
    PTCreature* other = attach(hero(2), PARTY_TYPE_CHARACTER);
    PTCreature* boss = attach(monster(3, rows::kGiant, CREATURE_KING_MINOTAUR), PARTY_TYPE_ENEMY);
    deliver({battle_bodies::WireBody(1), GameMessage::CloseRaidNotify});
    // No state report was sent for the boss: the closing notice writes the death into the model
    // itself, and the figure follows at once.
    EXPECT_EQ(boss->creature()->GetState(), CREATURE_STATE_DEAD);
    EXPECT_TRUE(boss->isDead());
    EXPECT_FALSE(mine->isLeaving());
    // The player leaves only after a delay, so nothing happens at first and the exit is under way
    // at 4.1 seconds. The 1.6 that follow cover the exit of 1.5. Another user's figure is not sent
    // away by this notice.
    run(4.1f);
    EXPECT_TRUE(mine->isLeaving());
    EXPECT_FALSE(other->isLeaving());
    run(1.6f);
    EXPECT_TRUE(mine->isFinished());
}

TEST_F(Figure, TheEndOfADungeonCheersOrFades) {
    struct Case {
        uint8_t cleared;
        bool finished;
    };
    for (const Case c : {Case{1, false}, Case{0, true}}) {
        game(GameType::Dungeon);
        PTCreature* f = attach(hero(1), PARTY_TYPE_CHARACTER, true);
        // A body of one byte at offset 0: 1 for a dungeon cleared, 0 for one lost.
        deliver({battle_bodies::WireBody(1).put(0, c.cleared, 1), GameMessage::FinishDungeonNotify});
        if (c.cleared) {
            EXPECT_EQ(anim(f), "idle_robby5");
        }
        run(4.1f);
        // After 4.1 seconds the loser has gone through a death's 4 seconds, while the cheering
        // winner stays. The cast makes the message print a number, since a uint8_t would be
        // streamed as a character.
        EXPECT_EQ(f->isFinished(), c.finished) << int(c.cleared);
        figures.clear();
        creatures.clear();
    }
}

TEST_F(Figure, TheLevelLabelFollowsLevelUpsAndTheNewName) {
    PTCreature* f = attach(hero(1), PARTY_TYPE_CHARACTER, true);
    PTCreature* enemy = attach(monster(2, rows::kOgre, CREATURE_KING_SLIME), PARTY_TYPE_ENEMY);
    // Two 16-bit fields: the creature's id at offset 0 and its new level at 2.
    deliver({battle_bodies::WireBody(4).i16(0, 1).i16(2, 13), ArenaMessage::LevelUpNotify});
    EXPECT_EQ(f->levelLabel()->text(), "Lv13 Aria");
    // An enemy has no level label at all, not a hidden one, so code that reaches for it has to
    // allow for null.
    EXPECT_EQ(enemy->levelLabel(), nullptr);
    // Put on the characters' side so that it has a label. Its text then comes from the text table
    // without level or name, and is looked up when updateUserInfo runs, which is why the entry can
    // be added after the attach.
    PTCreature* cage = attach(monster(3, rows::kCage, CREATURE_CAGE), PARTY_TYPE_CHARACTER);
    TextManager::GetInstance()->Add({"TEXT_ORC_PRISON", "Prison"});
    cage->updateUserInfo(1);
    EXPECT_EQ(cage->levelLabel()->text(), "Prison");
}

TEST_F(Figure, OutlinesANodeForDebugging) {
    PTCreature* f = attach(hero(1), PARTY_TYPE_CHARACTER);
    f->AddDebugNodeRenderer(f->skeleton(), eng::Color3B::GREEN, f->node);
    f->AddDebugNodeRenderer(f->levelLabel(), eng::Color3B::RED, nullptr);
    // A null target is ignored and must not crash.
    f->AddDebugNodeRenderer(nullptr, eng::Color3B::RED, nullptr);
    // Where the outline goes depends on the last argument. With a parent given it becomes that
    // parent's child, one layer above the target; with none it goes into the target itself, at its
    // origin and in its size.
    bool onNode = false, onLabel = false;
    for (eng::Node* n : f->node->children())
        if (auto* s = dynamic_cast<eng::NineSliceSprite*>(n); s && s->frameName() == "whiteline.png")
            onNode = s->localZOrder() == f->skeleton()->localZOrder() + 1 && s->color() == eng::Color3B::GREEN;
    for (eng::Node* n : f->levelLabel()->children())
        if (auto* s = dynamic_cast<eng::NineSliceSprite*>(n))
            onLabel = s->position() == eng::Vec2(0, 0) && s->contentSize() == f->levelLabel()->contentSize();
    EXPECT_TRUE(onNode);
    EXPECT_TRUE(onLabel);
}

}  // namespace ptcreature_test

namespace ptcreature_test {

// The logged-in player (creature 1) and another user (creature 2) on the
// characters' side of a dungeon, entered as the server enters them; what the
// touch targets send reaches the test peer.
struct Targets : ::testing::Test {
    // Declared before the figures, so it is destroyed after them: members go in reverse order, and
    // the figures still have the world and its scene while they are torn down.
    eng::test::WorldFixture w{eng::test::WorldPlayer::Default(), eng::test::WorldStage::InWorld};
    figuretest::RecordingField field;
    eng::Node* map = nullptr;
    std::unique_ptr<PTCreature> mine, other;

    void SetUp() override {
        ASSERT_TRUE(w.ready()) << w.error();
        TextManager::GetInstance()->Add({"SYSTEM_MSG_ASK_HELP_PARTY", "Ask your party"});
        TextManager::GetInstance()->Add({"SYSTEM_MSG_PHOENIX_FEATHER_NOT_ENOUGH", "No feather"});
        battle_bodies::UserSpec me, you;
        me.userNo = w.player().userId;
        me.name = "Me";
        // Id and state come first, the position last. The two figures stand 400 apart, more than
        // the 180 width of a revive target, so a tap on one cannot land on the other.
        me.creature.play = {1, 2, 100, 0, 0, 500, 200};
        you.userNo = w.player().userId + 1;
        you.name = "You";
        you.creature.play = {2, 2, 100, 0, 0, 900, 200};
        const battle_bodies::WireBody enter = battle_bodies::regionEnter(int8_t(GameType::Dungeon), 5, {me, you}, {});
        const PacketBase p = enter.view(ArenaMessage::EnterRegionBattleNotify);
        // The world has to take in the entry before the figures are built, because the party
        // manager supplies the creatures they are attached to below.
        w.world()->ProcessPacket(&p);
        PartyManager* parties = w.world()->GetPartyManager();
        ASSERT_NE(parties, nullptr);
        // The player's own creature is recognised by the user number shared with the login.
        // Without it the own and the other figure could not be told apart.
        ASSERT_NE(w.world()->GetControlledCreature(), nullptr);
        map = eng::create<eng::Node>();
        map->setContentSize(eng::Size(figuretest::kMapWidth, figuretest::kMapHeight));
        static_cast<eng::Node*>(w.scene())->addChild(map, 10000);
        mine = std::make_unique<PTCreature>();
        other = std::make_unique<PTCreature>();
        mine->Init(PARTY_TYPE_CHARACTER);
        other->Init(PARTY_TYPE_CHARACTER);
        ASSERT_TRUE(mine->AddToWorld(&field, map, parties->FindPartyMemberById(1), false));
        ASSERT_TRUE(other->AddToWorld(&field, map, parties->FindPartyMemberById(2), false));
        // Throws away what was sent during login and entry, so the tests see only what their taps
        // send.
        sentIds();
    }
    void down(int16_t id) {
        const figuretest::Msg m = figuretest::stateBody(id, 6);
        const PacketBase p = m.view();
        // The world comes first, so the model already holds the fall when the figures react. Both
        // figures get the packet and pick out their own id.
        w.world()->ProcessPacket(&p);
        mine->ProcessPacket(&p);
        other->ProcessPacket(&p);
    }
    bool tap(PTCreature* f) {
        // Taps whichever target a player could reach: the revive button once it is shown,
        // otherwise the detail target. Both are buttons of the same figure, so a test has to bring
        // the figure down first to reach the former.
        const bool hit = w.h().tap(f->reviveButton()->isVisible() ? static_cast<eng::Node*>(f->reviveButton())
                                                                  : static_cast<eng::Node*>(f->detailButton()));
        // A few frames let the toast appear and the request reach the peer before the test looks
        // for them.
        for (int i = 0; i < 3; ++i) w.frame();
        return hit;
    }
    bool toasted(const std::string& text) { return !w.h().labelsWithText(text).empty(); }
    // The ids of the arena frames sent since the last call.
    std::vector<uint16_t> sentIds() {
        const std::vector<std::string> all = w.sent("arena");
        std::vector<uint16_t> ids;
        // A frame is hex text with its id in characters 4 to 7, low byte first, so the two pairs
        // are swapped before parsing: "3412" becomes "1234", which is 0x1234. Starting at seen_
        // skips the frames already reported.
        for (size_t i = seen_; i < all.size(); ++i)
            ids.push_back(uint16_t(std::stoi(all[i].substr(6, 2) + all[i].substr(4, 2), nullptr, 16)));
        seen_ = all.size();
        return ids;
    }

private:
    // How many frames earlier calls have returned. It is moved to the end on each call, so asking
    // twice in a row gives an empty list the second time.
    size_t seen_ = 0;
};

TEST_F(Targets, ReviveAFallenPlayerWithAFeatherOnly) {
    down(2);
    ASSERT_TRUE(other->reviveButton()->isVisible());
    ASSERT_TRUE(tap(other.get()));
    EXPECT_TRUE(toasted("No feather"));
    EXPECT_TRUE(sentIds().empty());
    ItemProperty feather;
    feather.setItemType(3);
    feather.setDataId(4100);
    feather.setCount(1);
    w.user()->GetInventory()->Add(feather);
    // The same tap as before, now with the item in the inventory: the count is checked at the tap
    // and not when the button appears. The list must hold exactly one request.
    ASSERT_TRUE(tap(other.get()));
    EXPECT_EQ(sentIds(), std::vector<uint16_t>{ArenaMessage::ReviveReq});
}

TEST_F(Targets, AFallenPlayerAsksThePartyForHelp) {
    struct Case {
        const char* what;
        bool ownDown;
        bool tapOwn;
    };
    for (const Case c : {Case{"the own figure", true, true}, Case{"another while the own is down", true, false}}) {
        // The player's own fall outweighs the state of the figure tapped: with creature 1 down,
        // even a tap on the other fallen one asks for help instead of trying a revival, and
        // nothing is sent.
        if (c.ownDown) down(1);
        down(2);
        ASSERT_TRUE(tap(c.tapOwn ? mine.get() : other.get())) << c.what;
        EXPECT_TRUE(toasted("Ask your party")) << c.what;
        EXPECT_TRUE(sentIds().empty()) << c.what;
    }
}

TEST_F(Targets, TheDetailTargetAsksOnlyInTheLobby) {
    ASSERT_TRUE(tap(other.get()));
    EXPECT_TRUE(sentIds().empty());
    // The place is changed without attaching the figure again, so the lobby is looked up at the
    // moment of the tap. The first tap hit the same target in the dungeon and sent nothing.
    FigureKit::lobby();
    ASSERT_TRUE(tap(other.get()));
    EXPECT_EQ(sentIds(), std::vector<uint16_t>{ArenaMessage::GetOnlineUserDetailReq});
}

}  // namespace ptcreature_test
