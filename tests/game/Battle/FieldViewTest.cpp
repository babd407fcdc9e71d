// The field view on the world scene with the figure skeletons: a battle
// enter shows one figure per creature from the pool and gives every figure
// back at the next enter; member enters add only the new and living; a
// figure that cannot attach goes back, never onto the map; a duel draws its
// opponent as a character; a raid orders its figures by depth; a stalled
// frame is caught up by the next message.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "Classes/Battle/PTBattle.h"
#include "Classes/Battle/PTCreature.h"
#include "Classes/Battle/PTObjectPool.h"
#include "Classes/Battle/PTWorld.h"
#include "Classes/Battle/WorldMap.h"
#include "Classes/Battle/PartyManager.h"
#include "Classes/Battle/Battle.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/WorldScene.h"
#include "tests/game/Battle/FieldViewKit.h"
#include "tests/support/BattleBodies.h"
#include "tests/support/LogLines.h"
#include "tests/support/TableFixtures.h"

namespace field_view_test {

using namespace battle_bodies;
namespace rows = figuretest::rows;

using figuretest::FieldView;
using figuretest::heroUser;
using figuretest::kFirstHero;
using figuretest::monsterUser;

TEST_F(FieldView, TheStartingPoolAndAnEnterDrawnFromIt) {
    EXPECT_EQ(pool().IdleCount(PARTY_TYPE_CHARACTER), 20u);
    EXPECT_EQ(pool().IdleCount(PARTY_TYPE_ENEMY), 30u);
    region({heroUser(5, kFirstHero), heroUser(6, kFirstHero + 1)},
           {monsterUser(60, rows::kSlime, CREATURE_GREEN_SLIME), monsterUser(61, rows::kNoRowMonster, 2)});
    EXPECT_EQ(shownIds(), (std::set<int16_t>{kFirstHero, kFirstHero + 1, 60}))
        << "the monster without a row is not drawn";
    for (PTCreature* f : shown()) {
        ASSERT_NE(f->node, nullptr);
        EXPECT_EQ(f->node->parent(), view.GetMap()) << "figures stand on the map";
    }
    EXPECT_EQ(pool().IdleCount(PARTY_TYPE_CHARACTER), 18u);
    EXPECT_EQ(pool().IdleCount(PARTY_TYPE_ENEMY), 29u) << "the figure that could not attach went back";
    EXPECT_EQ(shown()[2]->side(), PARTY_TYPE_ENEMY);
}

TEST_F(FieldView, EachEnterGivesEveryFigureBackAndNeverDrawsOneCreatureTwice) {
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        region({heroUser(5, kFirstHero)}, {monsterUser(60, rows::kSlime, CREATURE_GREEN_SLIME)});
        EXPECT_EQ(shown().size(), 2u);
        EXPECT_EQ(pool().IdleCount(), 48u);
        run(0.2f);
    }
    // The same creature entering again, one in state 5 and a new one.
    send(ArenaMessage::RegionUserEnterNotify, memberEnter(PARTY_TYPE_ENEMY, monsterUser(60, rows::kSlime, 2)));
    send(ArenaMessage::RegionUserEnterNotify,
         memberEnter(PARTY_TYPE_ENEMY, monsterUser(62, rows::kSlime, CREATURE_GREEN_SLIME, 5)));
    send(ArenaMessage::RegionUserEnterNotify,
         memberEnter(PARTY_TYPE_ENEMY, monsterUser(63, rows::kSlime, CREATURE_GREEN_SLIME)));
    EXPECT_EQ(shownIds(), (std::set<int16_t>{kFirstHero, 60, 63}));
}

TEST_F(FieldView, AnEnterWhileAFigureIsLeavingTakesItBackCleanly) {
    region({heroUser(5, kFirstHero), heroUser(6, kFirstHero + 1)}, {});
    send(ArenaMessage::RegionUserLeaveNotify, regionLeave({kFirstHero + 1}));
    run(0.1f);
    // The battle frees the leaving creature; its figure must not read it.
    region({heroUser(5, kFirstHero)}, {});
    run(3);
    EXPECT_EQ(shownIds(), (std::set<int16_t>{kFirstHero}));
    EXPECT_EQ(pool().IdleCount(), 49u);
}

TEST_F(FieldView, ADuelDrawsItsOpponentAsACharacterAndARankerCutItsNewcomers) {
    DuelSpec me, them;
    me.name = "Me";
    me.creature.type = CREATURE_KNIGHT;
    me.creature.play = PlayInfo{kFirstHero, 2, 100, 0, 100, 300, 250};
    them.name = "Them";
    them.creature.type = CREATURE_KNIGHT;
    them.creature.play = PlayInfo{kFirstHero + 1, 2, 100, 0, 100, 700, 250};
    send(ArenaMessage::EnterDuelBattleNotify, duelEnter(me, them));
    ASSERT_EQ(shown().size(), 2u);
    for (PTCreature* f : shown()) EXPECT_EQ(f->side(), PARTY_TYPE_CHARACTER);

    region({heroUser(5, kFirstHero)}, {}, int8_t(GameType::RankerCut));
    send(ArenaMessage::RegionUserEnterNotify, memberEnter(PARTY_TYPE_ENEMY, heroUser(7, kFirstHero + 5)));
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_EQ(shown()[1]->side(), PARTY_TYPE_CHARACTER) << "a ranker cut draws every newcomer as a character";
}

TEST_F(FieldView, ARaidOrdersItsFiguresByDepthAndAnUnknownBossShowsNothing) {
    CreatureSpec boss;
    boss.type = 2;
    boss.dataId = 31000;
    boss.play = PlayInfo{1, 2, 1000, 180, 0, 1000, 400};
    send(ArenaMessage::EnterRaidBattleNotify, raidEnter(boss, {heroUser(5, kFirstHero)}));
    EXPECT_TRUE(eng::test::logged("ERROR,invalid boss id: 31000"));
    EXPECT_TRUE(shown().empty());

    // Listed in an order that is not their depth: the figure standing
    // highest on the map is drawn first (furthest back), the lowest last.
    boss.dataId = 20002;
    auto at = [](UserSpec u, float y) {
        u.creature.play.y = y;
        return u;
    };
    send(ArenaMessage::EnterRaidBattleNotify,
         raidEnter(boss, {at(heroUser(5, kFirstHero), 250), at(heroUser(6, kFirstHero + 1), 520),
                          at(heroUser(7, kFirstHero + 2), 100)}));
    ASSERT_EQ(shown().size(), 3u) << "the boss has no monster row here";
    auto zOf = [&](int16_t id) {
        PTCreature* f = view.GetBattleView()->FindPTCreatureById(id);
        return f && f->node ? f->node->localZOrder() : -1;
    };
    view.Update(1.0f / 60);
    const int z0 = PTBattle::kRaidFirstZ;
    EXPECT_EQ(zOf(kFirstHero + 1), z0) << "y 520";
    EXPECT_EQ(zOf(kFirstHero), z0 + 1) << "y 250";
    EXPECT_EQ(zOf(kFirstHero + 2), z0 + 2) << "y 100";
    // Sorted again every frame: the lowest figure walks up behind the rest.
    send(ArenaMessage::MoveNotify, moveNotify(kFirstHero + 2, 90, 342, 600));
    view.Update(1.0f / 60);
    EXPECT_EQ(zOf(kFirstHero + 2), z0) << "y 600";
    EXPECT_EQ(zOf(kFirstHero + 1), z0 + 1);
    EXPECT_EQ(zOf(kFirstHero), z0 + 2);
}

// Each raid boss has its map; an unknown one leaves the map of the last raid.
TEST_F(FieldView, ARaidsMapIsItsBossesAndAnUnknownBossKeepsTheLastOne) {
    struct Case {
        int16_t boss;
        int32_t kind;
    } cases[] = {{20002, 1}, {20003, 2}, {31000, 2}, {20002, 1}, {31000, 1}};
    for (const Case& c : cases) {
        CreatureSpec boss;
        boss.type = 2;
        boss.dataId = c.boss;
        boss.play = PlayInfo{1, 2, 1000, 180, 0, 1000, 400};
        send(ArenaMessage::EnterRaidBattleNotify, raidEnter(boss, {heroUser(5, kFirstHero)}));
        ASSERT_NE(view.GetWorldMap(), nullptr);
        EXPECT_EQ(view.GetWorldMap()->GetRaidMapKind(), c.kind) << "boss " << c.boss;
    }
}

TEST_F(FieldView, SidesRebuiltWithoutTheViewHearingItLetTheOldFiguresGoUnread) {
    region({heroUser(5, kFirstHero)}, {monsterUser(60, rows::kSlime, CREATURE_GREEN_SLIME)});
    ASSERT_EQ(shown().size(), 2u);
    // Only the world hears this enter: its creatures replace the drawn ones.
    const WireBody again = regionEnter(int8_t(GameType::Dungeon), 1, {heroUser(5, kFirstHero + 9)}, {});
    const PacketBase p = again.view(ArenaMessage::EnterRegionBattleNotify);
    World::GetInstance()->ProcessPacket(&p);
    EXPECT_EQ(view.GetBattleView()->FindPTCreatureById(kFirstHero), nullptr);
    send(ArenaMessage::PlayInfoNotify, playInfoNotify(0, PlayInfo{kFirstHero, 2, 100, 0, 100, 320, 250}));
    view.Update(1.0f / 60);
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(pool().IdleCount(), 50u);
    send(ArenaMessage::RegionUserEnterNotify, memberEnter(PARTY_TYPE_CHARACTER, heroUser(6, kFirstHero + 10)));
    view.Update(1.0f / 60);
    EXPECT_EQ(shownIds(), (std::set<int16_t>{kFirstHero + 9, kFirstHero + 10}))
        << "a member enter draws every member of the side not drawn yet";
}

// A report naming one creature reaches the figures of that creature, all
// of them where two creatures share the id, and no other; the figures of a
// creature that left are out of reach and its successor under the id in.
TEST_F(FieldView, AReportReachesTheFiguresOfTheCreatureItNames) {
    const int16_t a = kFirstHero, b = kFirstHero + 1, m = 60;
    region({heroUser(5, a), heroUser(6, b), heroUser(7, b)}, {monsterUser(m, rows::kSlime, CREATURE_GREEN_SLIME)});
    ASSERT_EQ(shown().size(), 4u);
    auto figuresOf = [&](int16_t id) {
        std::vector<PTCreature*> out;
        for (PTCreature* f : shown())
            if (f->creature()->GetCreatureId() == id) out.push_back(f);
        return out;
    };
    auto xOf = [](PTCreature* f) { return f->node->position().x; };
    const float aX = xOf(figuresOf(a)[0]), mX = xOf(figuresOf(m)[0]);

    send(ArenaMessage::MoveNotify, moveNotify(b, 0, 777, 250));
    for (PTCreature* f : figuresOf(b)) EXPECT_EQ(xOf(f), 777) << "both figures of the id move";
    EXPECT_EQ(xOf(figuresOf(a)[0]), aX);
    EXPECT_EQ(xOf(figuresOf(m)[0]), mX);

    send(ArenaMessage::PlayInfoNotify, playInfoNotify(0, PlayInfo{a, 2, 100, 0, 100, 512, 250}));
    EXPECT_EQ(figuresOf(a)[0]->lastPlayInfo().x(), 512) << "the id read after the kind";
    for (PTCreature* f : figuresOf(b)) EXPECT_NE(f->lastPlayInfo().x(), 512);

    struct Hit {
        int16_t id;
        size_t numbers;
    } hits[] = {{a, 1}, {b, 2}, {m, 1}, {99, 0}};
    for (const Hit& hit : hits) {
        const size_t before = view.GetMap()->childCount();
        send(ArenaMessage::HpInfoNotify, hitNotify(hit.id, 90, -10, 0));
        EXPECT_EQ(view.GetMap()->childCount(), before + hit.numbers) << "a hit on " << hit.id;
    }

    // Too short to name anyone: nobody moves.
    const PacketBase shortMove(ArenaMessage::MoveNotify, reinterpret_cast<const uint8_t*>("\x29"), 1);
    World::GetInstance()->ProcessPacket(&shortMove);
    view.ProcessPacket(&shortMove);
    for (PTCreature* f : figuresOf(b)) EXPECT_EQ(xOf(f), 777);

    send(ArenaMessage::RegionUserLeaveNotify, regionLeave({b}));
    frames(3);
    EXPECT_TRUE(figuresOf(b).empty());
    EXPECT_EQ(view.GetBattleView()->FindPTCreatureById(b), nullptr);
    send(ArenaMessage::RegionUserEnterNotify, memberEnter(PARTY_TYPE_CHARACTER, heroUser(8, b)));
    ASSERT_EQ(figuresOf(b).size(), 1u);
    EXPECT_EQ(view.GetBattleView()->FindPTCreatureById(b), figuresOf(b)[0]);
    send(ArenaMessage::MoveNotify, moveNotify(b, 0, 640, 250));
    EXPECT_EQ(xOf(figuresOf(b)[0]), 640);
    EXPECT_EQ(xOf(figuresOf(a)[0]), aX);
}

TEST_F(FieldView, AMessageAfterAStalledFrameCatchesUpOnce) {
    region({heroUser(5, kFirstHero)}, {});
    send(ArenaMessage::PlayInfoNotify, playInfoNotify(0, PlayInfo{kFirstHero, 2, 100, 0, 100, 320, 250}));
    EXPECT_EQ(eng::test::logCount("DEBUG,force update"), 0u) << "no update has run yet";
    view.Update(1.0f / 60);
    h.advance(0.6f);
    send(ArenaMessage::PlayInfoNotify, playInfoNotify(0, PlayInfo{kFirstHero, 2, 100, 0, 100, 330, 250}));
    EXPECT_EQ(eng::test::logCount("DEBUG,force update"), 1u);
    send(ArenaMessage::PlayInfoNotify, playInfoNotify(0, PlayInfo{kFirstHero, 2, 100, 0, 100, 340, 250}));
    EXPECT_EQ(eng::test::logCount("DEBUG,force update"), 1u) << "caught up: the next message runs nothing";
}

// Only what the battle view hears reaches it: a message the view does not
// route catches nothing up, however long the frame stalled.
TEST_F(FieldView, AMessageTheViewDoesNotRouteCatchesNothingUp) {
    region({heroUser(5, kFirstHero)}, {});
    view.Update(1.0f / 60);
    h.advance(0.6f);
    for (uint16_t id : {uint16_t(GameMessage::CloseRegionNotify), uint16_t(GameMessage::OpenRegionNotify),
                        uint16_t(ArenaMessage::SkillFail), uint16_t(10001)}) {
        const PacketBase p(id, nullptr, 0);
        view.ProcessPacket(&p);
        EXPECT_EQ(eng::test::logCount("DEBUG,force update"), 0u) << id;
        EXPECT_FALSE(PTWorld::Takes(id)) << id;
    }
    send(ArenaMessage::PlayInfoNotify, playInfoNotify(0, PlayInfo{kFirstHero, 2, 100, 0, 100, 330, 250}));
    EXPECT_EQ(eng::test::logCount("DEBUG,force update"), 1u) << "the first message it routes catches up";
}

}  // namespace field_view_test
