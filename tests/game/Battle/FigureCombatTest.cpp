// The creature figure's attacks as the skill notifications drive them: the
// animation, its speed and sound, the cool-down slot each kind fills (and
// the league's shortening), dash and charge, the raid auto-attack's weapon
// sequences, the hydra's turns and the paladin form on and off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/SoundManager.h"
#include "Classes/Arena/Ranking.h"
#include "Classes/Net/Messages/SharedRecords.h"
#include "Classes/Player/User.h"
#include "Server/CommonData/SkillTables.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonNode.h"
#include "tests/game/Battle/FigureKit.h"
#include "tests/game/Battle/SkillRows.h"
#include "tests/support/LogLines.h"

namespace figure_combat_test {

using namespace battle_bodies;
using figuretest::FigureKit;
using figuretest::Msg;
namespace rows = figuretest::rows;
namespace sk = figuretest::skills;

// Other ids in the tests are offsets from this one (kHero + 1, kHero + 2), so several figures can
// stand on the map and a message still reaches exactly the one it names.
constexpr int16_t kHero = 1;
constexpr float kLeagueCut = 0.5f;  // dash_cooltime_down_by_league

// State 1 starts a cast; 5 and, for the paladin form, 3 end it. The caster comes first here but
// last in skillCast, so keep the order in mind when adding a call. The default instance serves
// tests that don't look at it.
Msg castBody(int16_t caster, int16_t skill, int8_t kind, int8_t state, int16_t instance = 9) {
    return {skillCast(instance, skill, kind, state, caster), ArenaMessage::SkillNotify};
}

// Each test starts in a region game in league 1, where the league cuts nothing; a test that wants
// the cut calls league() before it starts a cool-down.
struct Combat : FigureKit {
    void SetUp() override {
        FigureKit::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so without this check
        // the loading below would go on with a half-built kit.
        if (HasFatalFailure()) return;
        figuretest::loadSkillRows();
        fixtures::XmlTable rules;
        // The rule is written from kLeagueCut, so the loaded table and the constant can't drift
        // apart. The expected seconds in the cases are worked out by hand and must be redone if it
        // changes.
        rules.record({{"key", "dash_cooltime_down_by_league"}, {"value", std::to_string(kLeagueCut)}}).version(1);
        figuretest::loadRows(&CommonData::LoadCommonRule, rules);
        SoundManager::GetInstance()->Add({"SOUND_EFFECT_SWING", "swing.mp3"});
        SoundManager::GetInstance()->Add({"SOUND_EFFECT_BOW", "bow.mp3"});
        game(GameType::Region, 1);
        league(1);
    }
    // The return type has to be void because ASSERT_NE returns from the function it stands in. A
    // failure therefore leaves only this helper, and the calling test goes on.
    static void league(int8_t n) {
        User* user = World::GetInstance()->GetUser();
        ASSERT_NE(user, nullptr);
        RankingProperty p;
        p.setLeague(n);
        user->GetRanking()->Load(p);
    }
    // The player's swordsman (attack speed 1.25: time scale 0.8).
    PTCreature* swordsman(bool own = true) {
        return attach(hero(kHero).weapon(rows::kSword), PARTY_TYPE_CHARACTER, own);
    }
    // Lists the files in the order they were played and skips other audio calls. The log keeps
    // growing, so a test clears it just before the step it wants to hear.
    std::vector<std::string> played() const {
        std::vector<std::string> files;
        for (const eng::AudioCall& call : h.audio().calls())
            if (call.op == "play") files.push_back(call.file);
        return files;
    }
};

TEST_F(Combat, EachKindPlaysItsAttackAndFillsItsSlot) {
    league(3);  // two leagues above the first: 1 s off the second slot
    struct Case {
        const char* name;
        int16_t skill;
        int8_t kind;
        const char* anim;
        // The weapon attacks run at 1.25, the inverse of the 0.8 in their cool-downs. Dash and
        // charge keep speed 1, and their sums have no 0.8 either.
        float timeScale;
        std::vector<std::string> sound;
        int slot;
        float seconds;
        // How long the attack holds back further actions: nothing for hit and throw, and the first
        // term of the cool-down sum for the dash (0.25) and the charging shot (1.2).
        float lock;
        float x;  // the creature's x after the attack
    };
    // The league's cut isn't held at zero: the throw fills its slot with 0.72 - 1 = -0.28, which
    // counts as already run out.
    const Case cases[] = {
        // (0.5 + 0.5) x 0.8 x 0.9; the base skill's group: slot 0, no cut.
        {"hit", sk::kSlash, SKILL_HIT, "attack1", 1.25f, {}, 0, 0.72f, 0, 500},
        // (0.3 + 0.7) x 0.8 x 0.9 - 1.
        {"throw", sk::kArrow, SKILL_THROW, "shoot_bow", 1.25f, {"bow.mp3"}, 1, 0.72f - 1, 0, 500},
        // (0.25 + 4.75) x 0.9 - 1; facing 0 (right) dashes its 100 right.
        {"dash", sk::kDash, SKILL_DASH, "dash", 1, {}, 1, 3.5f, 0.25f, 600},
        // (1.2 + 3) x 0.9 - 1.
        {"charging shot", sk::kCharge, SKILL_CHARGING_SHOT, "charge_bow", 1, {}, 1, 2.78f, 1.2f, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PTCreature* f = swordsman();
        // Cleared after the figure is attached, so that played() holds the sounds of this cast
        // alone.
        h.audio().clearCalls();
        field.skills.clear();
        // Instance 33 differs from castBody's default, so finding it in the recorded visual below
        // shows that the number came from the message.
        deliver(castBody(kHero, c.skill, c.kind, 1, 33));
        ASSERT_NE(f->skeleton()->current(0), nullptr);
        EXPECT_EQ(f->skeleton()->current(0)->name, c.anim);
        EXPECT_FALSE(f->skeleton()->current(0)->loop);
        EXPECT_FLOAT_EQ(f->skeleton()->current(0)->timeScale, c.timeScale);
        EXPECT_EQ(played(), c.sound) << "a hit sounds only for the controlled creature";
        EXPECT_NEAR(f->GetSkillCooltime(c.slot), c.seconds, 1e-4);
        EXPECT_EQ(f->GetSkillIndex(c.skill), c.slot);
        // The cases use slots 0 and 1 only, so 1 - slot is the other one: a throw must leave slot
        // 0 at zero and a hit must leave slot 1 there.
        EXPECT_FLOAT_EQ(f->GetSkillCooltime(1 - c.slot), 0);
        EXPECT_FLOAT_EQ(f->actionLock(), c.lock);
        // No frame has run since the message. The creature's data takes the dash's end at once,
        // 500 + 100 = 600, while the node needs time to get there.
        EXPECT_FLOAT_EQ(f->creature()->GetPlayInfo().x(), c.x);
        EXPECT_TRUE(f->queueAnimations());
        // The idle animation waits behind the attack.
        ASSERT_NE(f->skeleton()->next(0), nullptr);
        EXPECT_EQ(f->skeleton()->next(0)->name, "idle_dungeon");
        ASSERT_EQ(field.skills.size(), 1u);
        EXPECT_EQ(field.skills[0].instanceId, 33);
        EXPECT_EQ(field.skills[0].skillId, c.skill);
        EXPECT_EQ(field.skills[0].state, SKILL_STATE_ADDED);
        EXPECT_EQ(field.skills[0].caster, f);
        // The end carries the same instance as the start; from then on the figure stops queueing
        // animations behind the attack.
        deliver(castBody(kHero, c.skill, c.kind, 5, 33));
        EXPECT_FALSE(f->queueAnimations()) << "the cast's end";
        // Figures go before the creatures they point at. The next round attaches the same id
        // again, so a figure left behind would answer its messages too.
        figures.clear();
        creatures.clear();
    }
}

// Three figures separate the conditions: one casts but isn't the player's own, one has another id
// and must not react, and one is the player's own but casts skills that can't be shown.
TEST_F(Combat, OnlyTheOwnFigureAndTheCasterKeepCooldowns) {
    PTCreature* other = swordsman(false);
    PTCreature* bystander = attach(hero(kHero + 1).weapon(rows::kSword), PARTY_TYPE_CHARACTER);
    deliver(castBody(kHero, sk::kSlash, SKILL_HIT, 1));
    EXPECT_EQ(other->skeleton()->current(0)->name, "attack1") << "another's attack is shown";
    EXPECT_FLOAT_EQ(other->GetSkillCooltime(0), 0) << "but keeps no cool-down";
    EXPECT_EQ(bystander->skeleton()->current(0)->name, "idle_dungeon");
    // The single visual belongs to the other player's cast: leaving out the cool-down doesn't
    // leave out the visual.
    EXPECT_EQ(field.skills.size(), 1u);
    // Rows that are missing show nothing and keep nothing.
    PTCreature* own = attach(hero(kHero + 2).weapon(rows::kSword), PARTY_TYPE_CHARACTER, true);
    deliver(castBody(kHero + 2, sk::kNoShow, SKILL_HIT, 1));
    deliver(castBody(kHero + 2, 9999, SKILL_HIT, 1));
    EXPECT_EQ(own->skeleton()->current(0)->name, "idle_dungeon");
    // Slots run from 0 to 2; all three are checked because a skill that can't be looked up must
    // not land in a fallback slot.
    for (int slot = 0; slot < 3; ++slot) EXPECT_FLOAT_EQ(own->GetSkillCooltime(slot), 0);
}

TEST_F(Combat, CooldownsRunOutOnTheClockAndTheLeagueShortensTheSecondSlot) {
    struct Case {
        int8_t league;
        float seconds;
    };
    // 4.5 s before the cut; no league and league 1 cut nothing.
    for (const Case& c : {Case{0, 4.5f}, Case{1, 4.5f}, Case{2, 4.0f}, Case{5, 2.5f}}) {
        SCOPED_TRACE(int(c.league));
        // League 0 is the edge to watch: (0 - 1) x 0.5 would be a negative cut and lengthen 4.5 s
        // to 5 s, so the cut has to start above league 1.
        league(c.league);
        PTCreature* f = swordsman();
        // Set directly instead of through a cast, so the value is cut by the league alone: in
        // league 5, 4.5 - 4 x 0.5 = 2.5.
        f->setCooltime(sk::kDash, 4.5f);
        EXPECT_FLOAT_EQ(f->GetSkillCooltime(1), c.seconds);
        f->setCooltime(sk::kSlash, 4.5f);
        EXPECT_FLOAT_EQ(f->GetSkillCooltime(0), 4.5f) << "the base skill's slot is never cut";
        figures.clear();
        creatures.clear();
    }
    // The loop leaves the player in league 5. That doesn't disturb the next steps, since they
    // count down in slot 0, which the league never shortens.
    PTCreature* f = swordsman();
    f->setCooltime(sk::kSlash, 0.5f);
    run(0.25f);
    // The clock moves in whole frames, so the time left may be off by up to one frame.
    EXPECT_NEAR(f->GetSkillCooltime(0), 0.25f, h.dt());
    run(0.5f);
    // After 0.75 s in all, a slot that kept counting would stand near -0.25. It stops on the first
    // frame at or below zero, so it overshoots by less than one frame.
    const float ran = f->GetSkillCooltime(0);
    EXPECT_LE(ran, 0);
    EXPECT_GT(ran, -h.dt()) << "a slot stops counting once it runs out";
    // An index outside 0 to 2 reads as no cool-down, while an unknown skill has the index -1. The
    // result of one call can therefore be passed straight to the other.
    for (int slot : {-1, 3, 100}) EXPECT_FLOAT_EQ(f->GetSkillCooltime(slot), 0) << slot;
    EXPECT_EQ(f->GetSkillIndex(4242), -1);
    // A creature without a base skill keeps everything in slot 0.
    PTCreature* bare = attach(monster(7, rows::kOgre, CREATURE_KING_SLIME), PARTY_TYPE_ENEMY);
    // Still league 5: a cut of 2 s would bring this to 0. Reading back 2 shows that slot 0 is
    // spared here as well, even though the dash went into the second slot for the swordsman.
    bare->setCooltime(sk::kDash, 2);
    EXPECT_FLOAT_EQ(bare->GetSkillCooltime(0), 2);
    EXPECT_EQ(bare->GetSkillIndex(sk::kDash), 0);
}

// A dash that would leave the map is shortened to the edge, not refused: 30 - 100 = -70 becomes 0,
// and 1950 + 100 = 2050 becomes the map's width. The other two cases have room for the full 100.
TEST_F(Combat, ADashStopsAtTheMapsEdges) {
    struct Case {
        float x;
        int16_t facing;  // 0: right (dir 1), 180: left (dir 0)
        float toX;
    };
    const Case cases[] = {{30, 180, 0}, {500, 180, 400}, {1950, 0, figuretest::kMapWidth}, {500, 0, 600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        PTCreature* f = attach(hero(kHero).weapon(rows::kSword).at(c.x, 200).facing(c.facing), PARTY_TYPE_CHARACTER, true);
        deliver(castBody(kHero, sk::kDash, SKILL_DASH, 1));
        EXPECT_FLOAT_EQ(f->creature()->GetPlayInfo().x(), c.toX);
        // Longer than the dash's 0.25 s, so the glide is over and the node has to agree with the
        // data.
        run(0.4f);
        EXPECT_NEAR(f->node->position().x, c.toX, 0.5f) << "the node glides there over the dash";
        figures.clear();
        creatures.clear();
    }
}

// Weapon and game type together decide the sequence: a character in a raid gets its weapon's
// skills in order, and every other combination here gets none.
TEST_F(Combat, TheRaidAutoAttackFollowsTheWeapon) {
    game(GameType::Raid, 1);
    struct Case {
        const char* name;
        int16_t weapon;
        std::vector<int16_t> ids;
    };
    const Case cases[] = {
        {"one-handed sword", rows::kSword, {1000, 1001, 1002}},
        {"bow", rows::kBow, {1050}},
        {"gun", rows::kGun, {1060}},
        {"no weapon", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PTCreature* f = attach(hero(kHero).weapon(c.weapon), PARTY_TYPE_CHARACTER, false);
        std::vector<int16_t> ids;
        // Zeros are unused places in the list. They are dropped here, and autoAttackCount() has to
        // leave them out as well.
        for (int16_t id : f->baseSkillIds())
            if (id) ids.push_back(id);
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(f->autoAttackCount(), int(c.ids.size()));
        EXPECT_EQ(f->autoAttackIndex(), 0);
        // A closed raid swings nothing.
        run(0.5f);
        EXPECT_EQ(f->autoAttackIndex(), 0);
        figures.clear();
        creatures.clear();
    }
    // The game is still a raid at this point, so it is the enemy side alone that leaves the count
    // at zero.
    PTCreature* enemy = attach(monster(5, rows::kOgre, CREATURE_KING_SLIME), PARTY_TYPE_ENEMY);
    EXPECT_EQ(enemy->autoAttackCount(), 0) << "no sequence for the enemy side";
    game(GameType::Region, 1);
    // This local hides the fixture's member of the same name until the end of the test. It is
    // attached after the switch to a region game, with a sword that gave three skills in the raid.
    PTCreature* field = attach(hero(kHero + 1).weapon(rows::kSword), PARTY_TYPE_CHARACTER, false);
    EXPECT_EQ(field->autoAttackCount(), 0) << "no sequence outside a raid";
}

// In an open raid another player's figure swings its weapon's sequence on
// its own, one skill each time its first slot runs out; the player's own
// figure and a closed raid swing nothing.
TEST_F(Combat, AnOpenRaidSwingsOtherPlayersSequences) {
    // The raid in progress has the type no raid enter set yet: a row of that
    // type opens it.
    fixtures::XmlTable raids;
    raids.record({{"data_id", "1"}}).version(1);
    figuretest::loadRows(&CommonData::LoadRows<COMMON_DATA_TYPE_RAID_INFO>, raids);
    World* world = World::GetInstance();
    // The body holds one number, 1 at offset 0, matching the data_id of the row above. The
    // notification that closes the raid uses the same body again.
    const WireBody open = WireBody(2).i16(0, 1);
    const PacketBase p = open.view(GameMessage::OpenRaidNotify);
    world->ProcessPacket(&p);
    ASSERT_TRUE(world->IsRaidOpen());
    game(GameType::Raid, 1);
    // Bow: one skill (0.4 + 0.6) x 0.8 x 0.9 = 0.72 s apart.
    PTCreature* archer = attach(hero(kHero).weapon(rows::kBow), PARTY_TYPE_CHARACTER, false);
    // Same weapon and same raid as the archer; only the own flag differs, so that flag alone
    // explains why it doesn't swing.
    PTCreature* own = attach(hero(kHero + 1).weapon(rows::kBow), PARTY_TYPE_CHARACTER, true);
    ASSERT_EQ(archer->autoAttackCount(), 1);
    int swings = 0;
    // One frame at a time, because the start of a swing can be seen only on the frame where the
    // track's time is still 0. A longer run would step over it.
    for (int frame = 0; frame < 150; ++frame) {
        run(h.dt());
        const skel::TrackState* t = archer->skeleton()->current(0);
        if (t && t->name == "attack_bow" && t->time == 0) ++swings;
    }
    // 2.5 s: at 0, 0.72, 1.44 and 2.16.
    EXPECT_EQ(swings, 4);
    // The fourth swing at 2.16 fills the slot until 2.88, so at 2.5 s about 0.38 s is left.
    EXPECT_GT(archer->GetSkillCooltime(0), 0);
    EXPECT_FLOAT_EQ(own->GetSkillCooltime(0), 0) << "the player's own figure waits for the player";
    EXPECT_NE(own->skeleton()->current(0)->name, "attack_bow");
    const PacketBase close = open.view(GameMessage::CloseRaidNotify);
    world->ProcessPacket(&close);
    ASSERT_FALSE(world->IsRaidOpen());
    // Long enough to tell the two apart: in an open raid the swing due at 2.88 would fill the slot
    // until 3.60, and at 3.5 s it would still be above zero.
    run(1);
    EXPECT_LE(archer->GetSkillCooltime(0), 0) << "a closed raid swings no more";
}

TEST_F(Combat, AHydraTurnsOnItsFirstAttackThenAfterThreeToFive) {
    PTCreature* f = attach(monster(5, rows::kHydra, CREATURE_HYDRA), PARTY_TYPE_ENEMY);
    std::vector<int> turns;
    // A turn shows as a change of the skeleton's horizontal scale, so each attack is compared with
    // the value before it.
    float last = f->skeleton()->scaleX();
    // With three to five attacks between turns, a turn comes every fourth to sixth attack. Forty
    // attacks give at least seven turns, enough to check the gaps of a random count.
    for (int i = 0; i < 40; ++i) {
        deliver(castBody(5, sk::kSlash, SKILL_HIT, 1, int16_t(100 + i)));
        const float now = f->skeleton()->scaleX();
        if (now != last) turns.push_back(i);
        last = now;
    }
    ASSERT_FALSE(turns.empty());
    EXPECT_EQ(turns[0], 0);
    for (size_t i = 1; i < turns.size(); ++i) {
        // The attacks strictly between two turns: turns on attacks 0 and 4 have 1, 2 and 3 between
        // them, which makes 4 - 0 - 1 = 3.
        EXPECT_GE(turns[i] - turns[i - 1] - 1, 3) << i;
        EXPECT_LE(turns[i] - turns[i - 1] - 1, 5) << i;
    }
    // One attack into a count, then back to the pool and onto another hydra:
    // the count goes on.
    deliver(castBody(5, sk::kSlash, SKILL_HIT, 1, 200));
    const int left = f->flipCountdown();
    // The countdown belongs to the pooled figure and not to its creature, so Reset() must leave it
    // alone although it clears the cool-down slots.
    f->Reset();
    ASSERT_TRUE(f->AddToWorld(&field, map, creature(monster(6, rows::kHydra, CREATURE_HYDRA), PARTY_TYPE_ENEMY), false));
    EXPECT_EQ(f->flipCountdown(), left);
}

TEST_F(Combat, ThePaladinFormComesAndGoes) {
    PTCreature* f = swordsman();
    // Remembered before the form replaces the skeleton, as it is what the figure must return to.
    // The skeleton is fetched through f each time because the form swaps it.
    const std::string own = f->skeleton()->data()->skeletonFile();
    deliver(castBody(kHero, sk::kPaladin, SKILL_PALADIN, 1, 50));
    ASSERT_NE(f->skeleton(), nullptr);
    EXPECT_EQ(f->skeleton()->data()->skeletonFile(), "giant.skel");
    EXPECT_FLOAT_EQ(f->node->scale(), 1.2f);
    EXPECT_EQ(f->skeleton()->current(0)->name, "summon_paladin");
    ASSERT_EQ(field.skills.size(), 1u);
    EXPECT_EQ(field.skills[0].skillId, sk::kPaladin);
    deliver(castBody(kHero, sk::kPaladin, SKILL_PALADIN, 5, 50));
    EXPECT_EQ(f->skeleton()->current(0)->name, "exeunt_paladin");
    // The change back waits for the exit animation: at 0.4 s the giant still stands, and at 0.6 s
    // the 0.5 s are over.
    run(0.4f);
    EXPECT_EQ(f->skeleton()->data()->skeletonFile(), "giant.skel") << "the exit plays for 0.5 s";
    run(0.2f);
    EXPECT_EQ(f->skeleton()->data()->skeletonFile(), own);
    EXPECT_FLOAT_EQ(f->node->scale(), 1);
}

TEST_F(Combat, APaladinEndWhileDownWaitsForTheRevival) {
    game(GameType::Dungeon);
    PTCreature* f = swordsman();
    const std::string own = f->skeleton()->data()->skeletonFile();
    deliver(castBody(kHero, sk::kPaladin, SKILL_PALADIN, 1, 50));
    deliver(figuretest::stateBody(kHero, CREATURE_STATE_DOWN));
    ASSERT_TRUE(f->isDead());
    // State 3 ends the form too. On a fallen creature the end is only noted as pending, because an
    // exit animation now would play over the down pose.
    deliver(castBody(kHero, sk::kPaladin, SKILL_PALADIN, 3, 50));
    EXPECT_TRUE(f->paladinOffPending());
    // Twice the exit's 0.5 s, so a change back that had been started in spite of the fall would
    // show by now.
    run(1);
    EXPECT_EQ(f->skeleton()->data()->skeletonFile(), "giant.skel") << "nothing shown while down";
    // Revived by a resurrection skill reaching the fallen creature.
    deliver(figuretest::effectBody(kHero + 5, kHero, 8, sk::kRevive, true));
    EXPECT_FALSE(f->isDead());
    ASSERT_FALSE(field.skills.empty());
    EXPECT_EQ(field.skills.back().skillId, sk::kRevive);
    run(1);
    EXPECT_FALSE(f->paladinOffPending());
    EXPECT_EQ(f->skeleton()->data()->skeletonFile(), own);
}

// Reset() comes while the dash is gliding and the paladin's exit is still counting. Running 1 s
// past it would fire whatever was left scheduled, on a figure that no longer has a creature.
TEST_F(Combat, TheViewClearsAFigurePooledMidAttack) {
    PTCreature* f = swordsman();
    deliver(castBody(kHero, sk::kDash, SKILL_DASH, 1));
    deliver(castBody(kHero, sk::kPaladin, SKILL_PALADIN, 1, 51));
    deliver(castBody(kHero, sk::kPaladin, SKILL_PALADIN, 5, 51));
    f->Reset();
    run(1);
    EXPECT_EQ(f->creature(), nullptr);
    EXPECT_FLOAT_EQ(f->GetSkillCooltime(1), 0) << "the slots go with the creature";
    EXPECT_FALSE(f->paladinOffPending());
}

}  // namespace figure_combat_test
