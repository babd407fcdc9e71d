// Skill visuals on the field view, driven by the arena server's skill
// notifications: each kind through its states and back to the pool, the
// throw angle, the three projectiles of a multi-shot, a piercing shot that
// flies on, an end that belongs to its own use only, the rows and messages
// that do not fit, and visuals that outlive the figures they hang on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Classes/Battle/PTSkill.h"
#include "Classes/Battle/SpriteObject.h"
#include "Server/CommonData/SkillShowTables.h"
#include "platform/engine/Sprite.h"
#include "platform/skeleton/SkeletonNode.h"
#include "tests/game/Battle/FieldViewKit.h"
#include "tests/game/Battle/SkillRows.h"
#include "tests/support/LogLines.h"

namespace skill_visual_test {

using namespace battle_bodies;
using figuretest::FieldView;
using figuretest::heroUser;
using figuretest::kFirstHero;
using figuretest::monsterUser;
namespace rows = figuretest::rows;
namespace sk = figuretest::skills;

constexpr int16_t kMonster = 60;

struct SkillVisuals : FieldView {
    void SetUp() override {
        FieldView::SetUp();
        if (HasFatalFailure()) return;
        figuretest::loadSkillRows();
        if (HasFatalFailure()) return;
        UserSpec archer = heroUser(5, kFirstHero);
        archer.creature.weapon = rows::kBow;
        region({archer}, {monsterUser(kMonster, rows::kSlime, CREATURE_GREEN_SLIME),
                          monsterUser(kMonster + 1, rows::kSlime, CREATURE_GREEN_SLIME),
                          monsterUser(kMonster + 2, rows::kSlime, CREATURE_GREEN_SLIME)});
        ASSERT_EQ(shown().size(), 4u);
    }
    PTBattle& battle() const { return *view.GetBattleView(); }
    PTCreature* figure(int16_t id) const { return battle().FindPTCreatureById(id); }
    // The hero casts; the figures hear state 1, the view states 2 and 3.
    void cast(int16_t instance, int16_t skill, int8_t state, std::initializer_list<int16_t> targets = {},
              std::initializer_list<int16_t> values = {}) {
        send(ArenaMessage::SkillNotify, skillCast(instance, skill, 1, state, kFirstHero, targets, values));
    }
    PTSkill* visual(int16_t instance) const { return battle().FindPTSkillById(instance); }
};

// Each kind from its cast to the pool: the state the server's messages leave
// it in, then its own end on the clock, then back to the pool at the next
// update, and the next cast of the skill takes the same visual again.
TEST_F(SkillVisuals, EachKindRunsItsStatesAndGoesBackToThePool) {
    struct Case {
        const char* name;
        int16_t skill;
        bool exec, collide;
        SkillState afterMessages;
        float endsAfter;
    };
    const Case cases[] = {
        {"hit", sk::kSlash, true, false, SKILL_STATE_FINISHING, sk::kSlashTime + sk::kSlashCool},
        {"sprite projectile", sk::kArrow, true, false, SKILL_STATE_THROWN, sk::kArrowFlight},
        {"collided projectile", sk::kArrow, true, true, SKILL_STATE_THROWN, sk::kArrowFlight + 1},
        {"multi-shot", sk::kMultiShot, true, false, SKILL_STATE_THROWN, sk::kMultiFlight},
        // Its thrown effects are hidden, not stopped: their flight still ends it.
        {"collided multi-shot", sk::kMultiShot, true, true, SKILL_STATE_THROWN, sk::kMultiFlight},
        {"piercing shot", sk::kPiercing, true, true, SKILL_STATE_THROWN, sk::kPiercingFlight},
        {"resurrection", sk::kRevive, false, false, SKILL_STATE_FINISHING, sk::kReviveTime + sk::kReviveCool},
    };
    int16_t instance = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PTSkill* first = nullptr;
        for (int round = 0; round < 2; ++round, ++instance) {
            cast(instance, c.skill, 1);
            PTSkill* v = visual(instance);
            ASSERT_NE(v, nullptr);
            if (round == 0) first = v;
            EXPECT_EQ(v, first) << "the second cast takes the pooled visual";
            EXPECT_EQ(v->casterId(), kFirstHero);
            if (c.exec) cast(instance, c.skill, 2, {kMonster, kMonster + 1, kMonster + 2}, {0});
            if (c.collide) cast(instance, c.skill, 3, {kMonster, kMonster + 1, kMonster + 2});
            EXPECT_EQ(v->state(), c.afterMessages);
            frames(c.endsAfter - 0.1f);
            EXPECT_EQ(v->state(), c.afterMessages) << "not ended early";
            frames(0.2f);
            EXPECT_EQ(visual(instance), nullptr) << "ended and back in the pool";
            EXPECT_EQ(v->state(), SKILL_STATE_IDLE);
            EXPECT_EQ(v->movingObject(0), nullptr);
            for (int t = 1; t < PTSkill::kEffectTypes; ++t)
                for (const auto& e : v->effects(t)) EXPECT_FALSE(e->isVisible()) << "effect " << t;
        }
    }
    EXPECT_EQ(pool().IdleSkillCount(), 5u) << "one visual per skill id";
}

TEST_F(SkillVisuals, AHitShowsItsEffectOnEachTargetInTurn) {
    cast(1, sk::kSlash, 1);
    cast(1, sk::kSlash, 2, {kMonster, kMonster + 1, kMonster + 2});
    PTSkill* v = visual(1);
    ASSERT_NE(v, nullptr);
    const auto& hits = v->effects(SKILL_EFFECT_DAMAGED_BY_ONE_HAND_SWORD);
    ASSERT_EQ(hits.size(), 2u) << "target_count effects are prebuilt";
    // Three targets, two effects: the third takes the first again, and the
    // list turns so the next hand-out starts from the other.
    EXPECT_EQ(hits[1]->parent(), figure(kMonster + 2)->node);
    EXPECT_EQ(hits[0]->parent(), figure(kMonster + 1)->node);
    for (const auto& e : hits) {
        EXPECT_TRUE(e->isVisible());
        ASSERT_NE(e->current(0), nullptr);
        EXPECT_EQ(e->current(0)->name, "effect_slash");
        EXPECT_FALSE(e->current(0)->loop);
        EXPECT_EQ(e->localZOrder(), PTSkill::kEffectZ);
    }
}

TEST_F(SkillVisuals, TheThrowAngleTurnsTheProjectile) {
    struct Case {
        int16_t angle;
        float rotation;
    };
    const Case cases[] = {{0, 180}, {90, 90}, {179, 1}, {180, -360}, {-90, -90}};
    int16_t instance = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        cast(instance, sk::kArrow, 1);
        cast(instance, sk::kArrow, 2, {kMonster}, {c.angle});
        PTSkill* v = visual(instance);
        ASSERT_NE(v, nullptr);
        EXPECT_FLOAT_EQ(v->rotation(), c.rotation);
        SpriteObject* arrow = v->movingObject(0);
        ASSERT_NE(arrow, nullptr);
        // Held here: the projectile's end frees it otherwise.
        const eng::RefPtr<eng::Node> held(arrow->holder());
        eng::Node* holder = held.get();
        EXPECT_EQ(holder->parent(), view.GetMap());
        EXPECT_FLOAT_EQ(holder->rotation(), c.rotation);
        // From the caster, its weapon's offset along the angle and above.
        const double rad = c.angle * 3.141592653589793 / 180;
        EXPECT_NEAR(holder->position().x, 300 + kFirstHero + 30 * std::cos(rad), 0.01);
        EXPECT_NEAR(holder->position().y, 250 + 50, 0.01);
        ASSERT_NE(arrow->sprite(), nullptr);
        EXPECT_EQ(arrow->sprite()->frameName(), "arrow.png");
        frames(sk::kArrowFlight / 2);
        // Half way along the weapon's range of 400 (within the frame an
        // action waits before its first step).
        const double perFrame = 400 / (sk::kArrowFlight * 60) + 0.5;
        EXPECT_NEAR(holder->position().x, 300 + kFirstHero + 30 * std::cos(rad) + 200 * std::cos(rad), perFrame);
        EXPECT_NEAR(holder->position().y, 300 + 200 * std::sin(rad), perFrame);
        frames(sk::kArrowFlight);
        EXPECT_EQ(visual(instance), nullptr);
        EXPECT_EQ(holder->parent(), nullptr) << "the projectile left the map with its end";
        ++instance;
    }
}

TEST_F(SkillVisuals, AMultiShotFliesThreeProjectilesTogether) {
    cast(3, sk::kMultiShot, 1);
    cast(3, sk::kMultiShot, 2, {kMonster}, {0});
    PTSkill* v = visual(3);
    ASSERT_NE(v, nullptr);
    const auto& shots = v->effects(SKILL_EFFECT_MULTI_SHOT);
    ASSERT_EQ(shots.size(), 3u);
    // The first flies on the map; the others ride on it, 40 to either side.
    eng::Node* lead = nullptr;
    for (const auto& e : shots)
        if (e->parent() == view.GetMap()) lead = e.get();
    ASSERT_NE(lead, nullptr);
    EXPECT_FLOAT_EQ(lead->rotation(), 180);
    std::vector<float> sides;
    for (const auto& e : shots) {
        EXPECT_TRUE(e->isVisible());
        if (e.get() == lead) continue;
        EXPECT_EQ(e->parent(), lead);
        EXPECT_FLOAT_EQ(e->position().x, 0);
        sides.push_back(e->position().y);
    }
    std::sort(sides.begin(), sides.end());
    EXPECT_EQ(sides, (std::vector<float>{-40, 40}));
    // A second volley shows the same three again, none lost to a cycle.
    frames(sk::kMultiFlight + 0.1f);
    cast(4, sk::kMultiShot, 1);
    cast(4, sk::kMultiShot, 2, {kMonster}, {90});
    int onMap = 0;
    for (const auto& e : shots) onMap += e->parent() == view.GetMap();
    EXPECT_EQ(onMap, 1);
}

TEST_F(SkillVisuals, APiercingShotFliesOnThroughItsTargets) {
    cast(5, sk::kPiercing, 1);
    cast(5, sk::kPiercing, 2, {kMonster}, {0});
    cast(5, sk::kPiercing, 3, {kMonster, kMonster + 1});
    PTSkill* v = visual(5);
    ASSERT_NE(v, nullptr);
    const auto& shot = v->effects(SKILL_EFFECT_PIERCING_SHOT);
    const auto& hits = v->effects(SKILL_EFFECT_DAMAGED_BY_BOW);
    ASSERT_FALSE(shot.empty());
    ASSERT_EQ(hits.size(), 3u);
    int flying = 0;
    for (const auto& e : shot) flying += e->isVisible() && e->parent() == view.GetMap();
    EXPECT_EQ(flying, 1) << "the projectile still flies";
    int shownHits = 0;
    for (const auto& e : hits) shownHits += e->isVisible();
    EXPECT_EQ(shownHits, 2) << "one hit per target named";
    EXPECT_EQ(v->state(), SKILL_STATE_THROWN);
}

// A use that ends at once (its target's figure is gone) leaves no end timer
// behind that would end the next use of the same visual.
TEST_F(SkillVisuals, AnEndBelongsToTheUseThatMadeIt) {
    cast(7, sk::kArrow, 1);
    cast(7, sk::kArrow, 2, {kMonster}, {0});
    PTSkill* v = visual(7);
    ASSERT_NE(v, nullptr);
    figure(kMonster)->died();  // its death ended this frame
    cast(7, sk::kArrow, 3, {kMonster});
    EXPECT_EQ(v->state(), SKILL_STATE_DONE) << "a hit on a figure whose death has ended finishes the visual";
    frames(1.0f / 60);
    cast(8, sk::kArrow, 1);
    ASSERT_EQ(visual(8), v);
    cast(8, sk::kArrow, 2, {kMonster + 1}, {0});
    frames(0.2f);
    cast(8, sk::kArrow, 3, {kMonster + 1});
    // The first use's collision would have ended 1.5 s after it; this one's
    // ends 1.5 s after its own.
    frames(sk::kArrowFlight + 1 - 0.1f);
    EXPECT_EQ(v->state(), SKILL_STATE_THROWN);
    frames(0.3f);
    EXPECT_EQ(visual(8), nullptr);
}

TEST_F(SkillVisuals, WhatDoesNotFitOnlyLogs) {
    struct Case {
        const char* name;
        WireBody body;
        std::vector<std::string> logs;
    };
    const Case cases[] = {
        {"execution of no visual", skillCast(77, sk::kArrow, 1, 2, kFirstHero, {kMonster}),
         {"ERROR,skill is null, instanceId:77, dataId:3000, state:2"}},
        {"a skill without a show row", skillCast(78, sk::kNoShow, 1, 1, kFirstHero),
         {"ERROR,invalid skill show data, skillGroupId:8000", "ERROR,failed to init pt creature",
          "ERROR,skill is null, skillId:8000"}},
        {"a skill without a row", skillCast(79, 9999, 1, 1, kFirstHero),
         {"ERROR,invalid skill id, skillId:9999", "ERROR,skill is null, skillId:9999"}},
        {"a caster not in the battle", skillCast(80, sk::kSlash, 1, 1, 999), {}},
        {"a short notification", WireBody(6).i16(0, 81).i8(5, 2), {"ERROR,short skill notify, size:6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<size_t> before;
        for (const std::string& line : c.logs) before.push_back(eng::test::logCount(line, eng::test::Match::Part));
        send(ArenaMessage::SkillNotify, c.body);
        EXPECT_TRUE(battle().Skills().empty());
        for (size_t i = 0; i < c.logs.size(); ++i)
            EXPECT_EQ(eng::test::logCount(c.logs[i], eng::test::Match::Part), before[i] + 1) << c.logs[i];
    }
    // A visual asked twice for one state logs and carries on.
    cast(82, sk::kSlash, 1);
    cast(82, sk::kSlash, 2, {kMonster});
    cast(82, sk::kSlash, 2, {kMonster});
    EXPECT_TRUE(eng::test::logged("ERROR,invalid state:4", eng::test::Match::Part));
    EXPECT_EQ(visual(82)->state(), SKILL_STATE_FINISHING);
}

// A hit effect hangs on its target's node; when that figure goes back to the
// pool and the effect is shown again, it moves to its new figure.
TEST_F(SkillVisuals, EffectsMoveOnFromFiguresThatWentBackToThePool) {
    cast(20, sk::kSlash, 1);
    cast(20, sk::kSlash, 2, {kMonster});
    PTSkill* v = visual(20);
    ASSERT_NE(v, nullptr);
    const eng::Node* firstTarget = figure(kMonster)->node;
    send(ArenaMessage::ChangeCreatureStateNotify, stateNotify(kMonster, CREATURE_STATE_DEAD));
    frames(5);
    EXPECT_EQ(figure(kMonster), nullptr) << "its death has played";
    EXPECT_EQ(visual(20), nullptr);
    send(ArenaMessage::RegionUserEnterNotify,
         memberEnter(PARTY_TYPE_ENEMY, monsterUser(kMonster + 5, rows::kSlime, CREATURE_GREEN_SLIME)));
    ASSERT_NE(figure(kMonster + 5), nullptr);
    cast(21, sk::kSlash, 1);
    cast(21, sk::kSlash, 2, {kMonster + 5, kMonster + 1});
    ASSERT_EQ(visual(21), v);
    std::vector<const eng::Node*> parents;
    for (const auto& e : v->effects(SKILL_EFFECT_DAMAGED_BY_ONE_HAND_SWORD)) parents.push_back(e->parent());
    EXPECT_EQ(std::count(parents.begin(), parents.end(), figure(kMonster + 5)->node), 1);
    EXPECT_EQ(std::count(parents.begin(), parents.end(), figure(kMonster + 1)->node), 1);
    (void)firstTarget;
}

// The caster leaves while its visual waits on the caster's node: the visual
// waits (its timer went with the figure) until the next enter clears it, and
// nothing reads the freed creature or the pooled figure.
TEST_F(SkillVisuals, AVisualOutlivesItsCasterUntilTheNextEnter) {
    cast(30, sk::kRevive, 1);
    PTSkill* v = visual(30);
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->endPending());
    send(ArenaMessage::RegionUserLeaveNotify, regionLeave({kFirstHero}));
    frames(3);
    EXPECT_EQ(figure(kFirstHero), nullptr);
    EXPECT_EQ(visual(30), v);
    EXPECT_EQ(v->state(), SKILL_STATE_FINISHING);
    region({heroUser(5, kFirstHero)}, {});
    EXPECT_TRUE(battle().Skills().empty());
    EXPECT_EQ(v->state(), SKILL_STATE_IDLE);
    EXPECT_FALSE(v->endPending());
    // A late end for the reused visual's old instance draws nothing.
    cast(30, sk::kRevive, 3);
    frames(0.1f);
}

// The view goes while projectiles fly and effects hang on figures.
TEST_F(SkillVisuals, TheViewGoesWithVisualsInFlight) {
    cast(40, sk::kArrow, 1);
    cast(40, sk::kArrow, 2, {kMonster}, {45});
    cast(41, sk::kMultiShot, 1);
    cast(41, sk::kMultiShot, 2, {kMonster}, {10});
    cast(42, sk::kSlash, 1);
    cast(42, sk::kSlash, 2, {kMonster, kMonster + 1});
    frames(0.1f);
    EXPECT_EQ(battle().Skills().size(), 3u);
}

}  // namespace skill_visual_test
