// The short-lived visuals around a creature figure, as the battle messages
// start them: hit numbers by kind (text, font, place, scale) and their end,
// the enemy's bar shown for a while, the marks, the knock-back, coin and
// item showers, potion effects and the boss's enrage message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Hud/ProgressBarWidget.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Label.h"
#include "platform/engine/ProgressTimer.h"
#include "platform/engine/Sprite.h"
#include "platform/skeleton/SkeletonNode.h"
#include "tests/game/Battle/FigureKit.h"
#include "tests/game/Battle/SkillRows.h"
#include "tests/support/LogLines.h"

namespace figure_effects_test {

using namespace battle_bodies;
using figuretest::FigureKit;
using figuretest::Msg;
namespace rows = figuretest::rows;
namespace sk = figuretest::skills;

// The two ids differ so that a hero and a monster can be on the map together, and so that a
// message's source and target can't be mixed up unnoticed.
constexpr int16_t kHero = 1, kMonster = 5;
// Each of these ids gets a row in SetUp. An id outside them, such as 77, stands for data that
// can't be found.
constexpr int16_t kHealPotion = 41, kSpeedPotion = 42, kRedHerb = 301;

// Loads just the potions, the grocery and the text that the effects look up. The tests then send a
// message and search the map's children for what it left there.
struct Effects : FigureKit {
    void SetUp() override {
        FigureKit::SetUp();
        if (HasFatalFailure()) return;
        figuretest::loadSkillRows();
        fixtures::XmlTable potions;
        potions.record({{"data_id", std::to_string(kHealPotion)}, {"effect_type1", "EFFECT_INSTANT_HEAL"},
                        {"effect_type2", "EFFECT_INVALID"}, {"icon_img", "potion_41.png"}});
        potions.version(1);
        // The 0.2 is the share by which the potion shortens attacks; the potion test expects 0.8 x
        // (1 - 0.2) = 0.64 from it.
        potions.record({{"data_id", std::to_string(kSpeedPotion)}, {"effect_type1", "EFFECT_ATTACK_SPEED_UP"},
                        {"value1", "0.2"}, {"effect_type2", "EFFECT_INVALID"}, {"icon_img", "potion_42.png"}});
        figuretest::loadRows(&CommonData::LoadPotion, potions);
        fixtures::XmlTable groceries;
        groceries.record({{"data_id", std::to_string(kRedHerb)}, {"icon_img", "grocery_herb.png"}});
        groceries.version(1);
        figuretest::loadRows(&CommonData::LoadRows<COMMON_DATA_TYPE_GROCERY>, groceries);
        TextManager::GetInstance()->Add({"SYSTEM_MSG_BOSS_ENRAGE", "The boss is enraged"});
        game(GameType::Region, 1);
    }
    // Looks at the map's direct children only, so nodes inside a figure are not found. The
    // pointers are borrowed: effects remove themselves, so search again after running the clock
    // and don't keep an old list.
    template <class T>
    std::vector<T*> onMap(const std::function<bool(T*)>& pick) const {
        std::vector<T*> found;
        for (eng::Node* n : map->children())
            if (T* t = dynamic_cast<T*>(n); t && pick(t)) found.push_back(t);
        return found;
    }
    // Hit numbers are the labels drawn from a character-map font, which keeps other labels on the
    // map out of the count.
    std::vector<eng::Label*> numbers() const {
        return onMap<eng::Label>([](eng::Label* l) { return l->isCharMap(); });
    }
    // The name must match exactly, letter case included: the frames end in .png or .PNG, and the
    // wrong one finds nothing instead of failing.
    std::vector<eng::Sprite*> sprites(const std::string& frame) const {
        return onMap<eng::Sprite>([&](eng::Sprite* s) { return s->frameName() == frame; });
    }
};

// The sign of the value picks damage or heal, the side picks font, height and size, and kind 2
// marks damage as critical. A value of 0 shows no number at all.
TEST_F(Effects, HitNumbersByKind) {
    struct Case {
        const char* name;
        bool enemy;
        GameType game;
        int64_t value;
        int8_t kind;
        const char* text;  // "" for no number
        const char* font;
        float heightShare;  // of the figure's height above its foot
        bool jitter;
        // The number starts at the first scale and settles at the second. On a character both are
        // 0.9 of a monster's: 0.7 x 0.9 = 0.63 and 1 x 0.9 = 0.9. A heal keeps 0.6 throughout.
        float startScale, restScale;
        bool critical;
    };
    // The heal on a monster is sent with kind 2 on purpose: a heal takes neither the critical font
    // nor the critical mark.
    const Case cases[] = {
        {"a hit on a monster in a field", true, GameType::Region, -1234, 0, "-1234", "font_number1.png", 1.5f, true,
         0.7f, 1, false},
        {"a critical hit on a monster", true, GameType::Region, -1234, 2, "-1234", "font_number2.png", 1.5f, true, 0.7f,
         1, true},
        {"a hit on a character", false, GameType::Region, -50, 0, "-50", "font_number3.png", 1.05f, true, 0.63f, 0.9f,
         false},
        {"a critical hit on a character", false, GameType::Dungeon, -70, 2, "-70", "font_number3.png", 1.05f, true,
         0.63f, 0.9f, true},
        {"a heal", false, GameType::Region, 250, 0, "+250", "font_number1.png", 0.5f, false, 0.6f, 0.6f, false},
        {"a heal on a monster", true, GameType::Raid, 9, 2, "+9", "font_number1.png", 0.5f, false, 0.6f, 0.6f, false},
        {"nothing", true, GameType::Region, 0, 0, "", "", 0, false, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game(c.game);
        const int16_t id = c.enemy ? kMonster : kHero;
        PTCreature* f = c.enemy ? attach(monster(id, rows::kSlime, CREATURE_GREEN_SLIME), PARTY_TYPE_ENEMY)
                                : attach(hero(id), PARTY_TYPE_CHARACTER, true);
        // Measured before the hit, so the expected place comes from the figure at rest.
        const PTCreature::Area area = f->GetArea();
        deliver({hitNotify(id, 50, c.value, c.kind), ArenaMessage::HpInfoNotify});
        const std::vector<eng::Label*> shown = numbers();
        if (!*c.text) {
            EXPECT_TRUE(shown.empty());
        } else {
            ASSERT_EQ(shown.size(), 1u);
            eng::Label* n = shown[0];
            EXPECT_EQ(n->text(), c.text);
            EXPECT_EQ(n->fontFile(), c.font);
            EXPECT_EQ(n->localZOrder(), 100);
            EXPECT_FLOAT_EQ(n->position().x, area.x);
            const float y = area.y + c.heightShare * float(area.height);
            if (c.jitter) {
                // Damage numbers are moved up or down at random so that quick hits don't cover
                // each other; only the limit of 30 can be tested. A heal has no such shift and is
                // compared exactly.
                EXPECT_LT(std::fabs(n->position().y - y), 30.f);
            } else {
                EXPECT_FLOAT_EQ(n->position().y, y);
            }
            EXPECT_FLOAT_EQ(n->scale(), c.startScale);
            EXPECT_EQ(sprites("effect_critical.png").size(), c.critical ? 1u : 0u);
            if (c.critical) {
                // The mark stands exactly 80 above the height without the random shift, so it
                // doesn't follow the number's own jitter.
                EXPECT_FLOAT_EQ(sprites("effect_critical.png")[0]->position().y, y + 80);
            }
            run(0.15f);
            EXPECT_NEAR(n->scale(), c.restScale, 1e-3) << "popped and settled";
            // Brings the time to 1.15 s, by which the number and its mark must be gone. Both lists
            // are searched again, because the old pointers no longer hold.
            run(1);
            EXPECT_TRUE(numbers().empty()) << "the number removed itself";
            EXPECT_TRUE(sprites("effect_critical.png").empty());
        }
        figures.clear();
        creatures.clear();
    }
}

// One loss and one gain, since damage and heal numbers are drawn differently and neither may
// appear in the lobby.
TEST_F(Effects, TheLobbyShowsNoNumbers) {
    lobby();
    PTCreature* f = attach(hero(kHero), PARTY_TYPE_CHARACTER, true);
    deliver({hitNotify(kHero, 50, -10, 0), ArenaMessage::HpInfoNotify});
    deliver({hitNotify(kHero, 60, 10, 0), ArenaMessage::HpInfoNotify});
    EXPECT_TRUE(numbers().empty());
    (void)f;
}

// The bar is shown at once, holds for five seconds and fades out over one. A hit during the fade
// must start the whole course again, not add a second one beside it.
TEST_F(Effects, AHitShowsAMonstersBarForFiveSeconds) {
    PTCreature* f = attach(monster(kMonster, rows::kSlime, CREATURE_GREEN_SLIME), PARTY_TYPE_ENEMY);
    ASSERT_NE(f->hpBar(), nullptr);
    eng::Node* bar = f->hpBar()->bar();
    EXPECT_EQ(bar->opacity(), 0) << "a monster's bar shows only once hit";
    deliver({hitNotify(kMonster, 50, -20, 0), ArenaMessage::HpInfoNotify});
    eng::Node* background = f->hpBar()->background();
    run(0.1f);
    EXPECT_EQ(bar->opacity(), 255);
    EXPECT_EQ(background->opacity(), 255);
    // One fade runs on the gauge and its fill follows it.
    EXPECT_EQ(background->runningActionCount(), 1);
    EXPECT_EQ(bar->runningActionCount(), 0);
    // The times add up from the hit: 0.1 + 4.8 = 4.9 s is just before the fade, and 0.6 s more
    // makes 5.5 s, halfway through it.
    run(4.8f);
    EXPECT_EQ(bar->opacity(), 255);
    run(0.6f);
    EXPECT_GT(bar->opacity(), 0);
    EXPECT_LT(bar->opacity(), 255);
    EXPECT_EQ(bar->opacity(), background->opacity()) << "halfway out, together";
    deliver({hitNotify(kMonster, 40, -10, 0), ArenaMessage::HpInfoNotify});
    run(0.1f);
    EXPECT_EQ(bar->opacity(), 255) << "a new hit shows it again";
    // Still one action: the new hit replaced the running fade. If the old one had stayed, it would
    // go on pulling the opacity down.
    EXPECT_EQ(background->runningActionCount(), 1);
    // 0.1 + 6.2 = 6.3 s after the second hit, past the 5 + 1 s of the whole course, so nothing may
    // be left running.
    run(6.2f);
    EXPECT_EQ(bar->opacity(), 0);
    EXPECT_EQ(background->opacity(), 0);
    EXPECT_EQ(background->runningActionCount(), 0);
}

// Frame for frame, the bar goes as a fade in of no time, five seconds' wait
// and a one-second fade out would take a node started on the same frame.
TEST_F(Effects, AMonstersBarFadesFrameForFrameAsShowWaitAndFade) {
    PTCreature* f = attach(monster(kMonster, rows::kSlime, CREATURE_GREEN_SLIME), PARTY_TYPE_ENEMY);
    ASSERT_NE(f->hpBar(), nullptr);
    eng::Node* bar = f->hpBar()->bar();
    eng::Node* background = f->hpBar()->background();
    // A plain node serves as the yardstick: it runs the three actions as a real sequence while the
    // bar is compared with it. It starts at opacity 0 like the bar.
    eng::RefPtr<eng::Node> like = eng::create<eng::Node>();
    map->addChild(like.get());
    like->setOpacity(0);
    deliver({hitNotify(kMonster, 50, -20, 0), ArenaMessage::HpInfoNotify});
    // Started right after the hit with no frame between them. One frame's delay here would shift
    // the whole comparison and fail it during the fade.
    like->runAction(eng::Sequence::make(eng::FadeIn::create(0), eng::Delay::create(5), eng::FadeOut::create(1)));
    // 400 frames reach beyond the six seconds of the sequence, so the comparison also covers the
    // frame on which both end.
    for (int frame = 0; frame < 400; ++frame) {
        h.step(1);
        ASSERT_EQ(int(background->opacity()), int(like->opacity())) << "frame " << frame;
        ASSERT_EQ(int(bar->opacity()), int(like->opacity())) << "frame " << frame;
        // Equal action counts show that the bar's fade also finishes on the same frame, which
        // equal opacities of 0 alone would not.
        ASSERT_EQ(background->runningActionCount(), like->runningActionCount()) << "frame " << frame;
    }
    EXPECT_EQ(bar->opacity(), 0);
    like->removeFromParent(true);
}

// The marks differ only in frame, height, size and life. The first two name a hero as source who
// isn't on the map: the mark depends on the target alone.
TEST_F(Effects, MarksStandOverTheFigureAndGo) {
    struct Case {
        const char* name;
        Msg msg;
        const char* frame;
        float heightShare;
        float scale;
        // By this time after the message the mark must have removed itself; it is an upper limit,
        // not the exact length.
        float gone;  // seconds
    };
    const Case cases[] = {
        {"a miss", figuretest::effectBody(kHero, kMonster, 2, 0, true), "effect_miss.png", 0.85f, 1, 0.8f},
        {"a stun", figuretest::effectBody(kHero, kMonster, 10, 0, true), "effect_stun.png", 0.6f, 1.3f, 1.1f},
        {"a death", figuretest::stateBody(kMonster, CREATURE_STATE_DEAD), "effect_death.PNG", 0.7f, 1, 1.1f},
        {"a level-up", {WireBody(4).i16(0, kMonster).i16(2, 13), ArenaMessage::LevelUpNotify}, "effect_levelup.png",
         0.8f, 1, 1.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PTCreature* f = attach(monster(kMonster, rows::kSlime, CREATURE_GREEN_SLIME), PARTY_TYPE_ENEMY);
        // Taken before the message, so that a change it makes to the figure, such as the death,
        // can't move the expected place.
        const PTCreature::Area area = f->GetArea();
        deliver(c.msg);
        const std::vector<eng::Sprite*> marks = sprites(c.frame);
        ASSERT_EQ(marks.size(), 1u);
        EXPECT_FLOAT_EQ(marks[0]->position().x, area.x);
        EXPECT_FLOAT_EQ(marks[0]->position().y, area.y + c.heightShare * float(area.height));
        EXPECT_FLOAT_EQ(marks[0]->scale(), c.scale);
        run(c.gone);
        EXPECT_TRUE(sprites(c.frame).empty());
        figures.clear();
        creatures.clear();
    }
}

TEST_F(Effects, ALevelUpPlaysItsSkeletonInsideTheFigure) {
    PTCreature* f = attach(hero(kHero), PARTY_TYPE_CHARACTER, true);
    // Two level-ups in a row, to 13 and 14, so that a second skeleton would show up in the count
    // below.
    for (int i = 0; i < 2; ++i) deliver({WireBody(4).i16(0, kHero).i16(2, 13 + i), ArenaMessage::LevelUpNotify});
    skel::SkeletonNode* s = f->levelUpEffect();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->parent(), f->node) << "made once, inside the figure";
    size_t inside = 0;
    // The comparison adds 1 for the effect and 0 for any other child, so a sum of 1 means it hangs
    // in the figure exactly once.
    for (eng::Node* n : f->node->children()) inside += n == s;
    EXPECT_EQ(inside, 1u);
    EXPECT_EQ(s->current(0)->name, "effect_lvup");
    EXPECT_FALSE(s->current(0)->loop);
}

// The push is 60 against the facing: 500 - 60 = 440 when facing right, 500 + 60 = 560 when facing
// left. Unlike a dash, a push that would cross an edge is dropped altogether: from 50 it would end
// at -10, so the creature stays at 50.
TEST_F(Effects, AKnockBackPushesAwayFromTheFacingUnlessPastTheEdge) {
    struct Case {
        const char* name;
        float x;
        int16_t facing;
        int16_t skill;
        bool busy;  // the node already runs an action
        float toX;
        bool hops;
    };
    const Case cases[] = {
        {"facing right, pushed left", 500, 0, sk::kShove, false, 440, true},
        {"facing left, pushed right", 500, 180, sk::kShove, false, 560, true},
        {"pushed to the left edge", 50, 0, sk::kShove, false, 50, false},
        {"pushed past the right edge", 1960, 180, sk::kShove, false, 1960, false},
        {"while an action runs", 500, 0, sk::kShove, true, 440, false},
        {"a skill without knock-back", 500, 0, sk::kNoShove, false, 500, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PTCreature* f = attach(hero(kHero).at(c.x, 200).facing(c.facing), PARTY_TYPE_CHARACTER);
        // The delay changes nothing visible; it only makes the node busy. Its 5 s outlast the 0.35
        // s run below, so the node is busy for the whole case.
        if (c.busy) f->node->runAction(eng::Delay::create(5));
        const int actionsBefore = f->node->runningActionCount();
        deliver(figuretest::effectBody(kMonster, kHero, 7, c.skill, true));
        EXPECT_FLOAT_EQ(f->creature()->GetPlayInfo().x(), c.toX);
        // A free node gets one new action for the hop. A busy one gets none, so that two actions
        // don't fight over its position, and is put at its goal directly.
        EXPECT_EQ(f->node->runningActionCount(), actionsBefore + (c.hops ? 1 : 0));
        if (c.busy) {
            EXPECT_FLOAT_EQ(f->node->position().x, c.toX) << "jumps there at once";
        }
        run(0.35f);
        EXPECT_NEAR(f->node->position().x, c.toX, 0.01);
        figures.clear();
        creatures.clear();
    }
    // A skill without knock-back moves nothing and leaves an error line, so bad skill data can be
    // noticed.
    EXPECT_TRUE(eng::test::logged("ERROR,invalid knockback prob, creatureType:1, skillId:6001", eng::test::Match::Part));
}

// The flag in the reward decides the size of the shower: 30 coins when it is set, 10 when it
// isn't. The coins are found on the map in the order they were added, which is why the index tells
// which side they fly to.
TEST_F(Effects, ACoinShowerSendsTheFirstFiveRightAndTheRestLeft) {
    PTCreature* f = attach(monster(kMonster, rows::kSlime, CREATURE_GREEN_SLIME), PARTY_TYPE_ENEMY);
    const float x = f->GetArea().x;
    deliver({regionReward(kMonster, true, 0, 0), GameMessage::RegionRewardNotify});
    std::vector<eng::Sprite*> coins = sprites("item_gold.PNG");
    ASSERT_EQ(coins.size(), 30u);
    // Far enough into the flight for the coins to have left the middle, but early enough that they
    // all still exist, so the pointers found before the run can still be used.
    run(0.3f);
    for (size_t i = 0; i < coins.size(); ++i) {
        if (i < 5) {
            EXPECT_GT(coins[i]->position().x, x) << i;
        } else {
            EXPECT_LT(coins[i]->position().x, x) << i;
        }
    }
    // 1.5 s in all. The map must be empty of coins before the second reward, or its 10 would be
    // counted together with the first 30.
    run(1.2f);
    EXPECT_TRUE(sprites("item_gold.PNG").empty());
    deliver({regionReward(kMonster, false, 0, 0), GameMessage::RegionRewardNotify});
    EXPECT_EQ(sprites("item_gold.PNG").size(), 10u);
}

// A figure under five points tall has no room for the showers' random rise:
// they start at its foot instead of dividing by zero.
TEST_F(Effects, AFigureUnderFivePointsTallStillShowers) {
    PTCreature* f = attach(hero(kHero), PARTY_TYPE_CHARACTER);
    // The figure's area follows the node's content size, so this makes it 4 high; the next line
    // checks that before the test relies on it.
    f->node->setContentSize(eng::Size(100, 4));
    ASSERT_EQ(f->GetArea().height, 4);
    deliver({regionReward(kHero, false, kRedHerb, 2), GameMessage::RegionRewardNotify});
    const std::vector<eng::Sprite*> coins = sprites("item_gold.PNG");
    ASSERT_EQ(coins.size(), 10u);
    // The height with no random part added: coins start at 0.2 x 4 = 0.8 above the foot, items at
    // 0.5 x 4 = 2.
    EXPECT_FLOAT_EQ(coins[0]->position().y, f->GetArea().y + 0.2f * 4);
    ASSERT_EQ(sprites("grocery_herb.png").size(), 2u);
    EXPECT_FLOAT_EQ(sprites("grocery_herb.png")[0]->position().y, f->GetArea().y + 0.5f * 4);
}

// The number of icons follows the count between 0 and 30: 3 gives 3, 0 and -4 give none, and two
// thousand million is held at 30, so a huge reward can't flood the map with sprites.
TEST_F(Effects, AnItemShowerDrawsItsIconsAndNoMoreThanItCanShow) {
    attach(monster(kMonster, rows::kSlime, CREATURE_GREEN_SLIME), PARTY_TYPE_ENEMY);
    struct Case {
        int16_t grocery;
        int32_t count;
        size_t icons;
    };
    for (const Case& c : {Case{kRedHerb, 3, 3}, Case{kRedHerb, 0, 0}, Case{kRedHerb, -4, 0},
                          Case{kRedHerb, 2000000000, 30}, Case{77, 2, 0}}) {
        SCOPED_TRACE(c.count);
        deliver({regionReward(kMonster, false, c.grocery, c.count), GameMessage::RegionRewardNotify});
        const std::vector<eng::Sprite*> icons = sprites("grocery_herb.png");
        EXPECT_EQ(icons.size(), c.icons);
        for (eng::Sprite* s : icons) EXPECT_FLOAT_EQ(s->scale(), 0.5f);
        // All icons must be gone before the next case, as each case counts every herb on the map.
        run(2.6f);
        EXPECT_TRUE(sprites("grocery_herb.png").empty());
    }
    // From the case with grocery 77, which has no row: no icon is drawn and the id is logged.
    EXPECT_TRUE(eng::test::logged("ERROR,invalid grocery data id: 77", eng::test::Match::Part));
}

// The type alone decides what happens. Every case sends the same skill id, yet only types 8 and 9
// ask for its visual, and a miss or a stun ignores it.
TEST_F(Effects, EffectsOnTheTargetByType) {
    struct Case {
        const char* name;
        int16_t type;
        const char* frame;  // the mark it leaves, "" none
        bool skill;         // a skill visual is asked for
    };
    const Case cases[] = {
        {"nothing", 1, "", false},
        {"a miss", 2, "effect_miss.png", false},
        {"a skill's visual", 9, "", true},
        {"a revival's visual on the living", 8, "", true},
        {"a stun", 10, "effect_stun.png", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PTCreature* f = attach(hero(kHero), PARTY_TYPE_CHARACTER);
        field.skills.clear();
        deliver(figuretest::effectBody(kMonster, kHero, c.type, sk::kRevive, true));
        // Both marks are counted together, so a case that leaves its own mark and the other one as
        // well fails here.
        EXPECT_EQ(sprites("effect_miss.png").size() + sprites("effect_stun.png").size(), *c.frame ? 1u : 0u);
        if (*c.frame) {
            EXPECT_EQ(sprites(c.frame).size(), 1u);
        }
        ASSERT_EQ(field.skills.size(), c.skill ? 1u : 0u);
        if (c.skill) {
            // Instance 0, because the visual comes from an effect and not from a cast that could
            // later be ended by its number. The caster recorded for it is the target, where it is
            // shown.
            EXPECT_EQ(field.skills[0].instanceId, 0);
            EXPECT_EQ(field.skills[0].skillId, sk::kRevive);
            EXPECT_EQ(field.skills[0].caster, f);
        }
        EXPECT_FALSE(f->isDead());
        // Outlasts the longer mark, the stun's 1.1 s, so the next case starts its count from an
        // empty map.
        run(1.2f);
        figures.clear();
        creatures.clear();
    }
}

TEST_F(Effects, PotionsOnTheirOwnerAndTheBossEnragesOnce) {
    PTCreature* f = attach(hero(kHero), PARTY_TYPE_CHARACTER, true);
    // For type 3 the figure that reacts is the first id, the potion's owner, and not the second as
    // with the marks. The monster named here isn't even on the map yet.
    deliver(figuretest::effectBody(kHero, kMonster, 3, kHealPotion, true));
    ASSERT_NE(f->potionEffect(), nullptr);
    EXPECT_EQ(f->potionEffect()->parent(), f->node);
    EXPECT_EQ(f->potionEffect()->current(0)->name, "effect_hppotion");
    // The effect is a child of the figure's node, so its place is relative to it: 15 % of the
    // height below the node's origin.
    EXPECT_FLOAT_EQ(f->potionEffect()->position().y, -0.15f * float(f->GetArea().height));
    // Attack speed 1.25: 0.8, then 20 % shorter while the potion holds.
    deliver(figuretest::effectBody(kHero, kMonster, 3, kSpeedPotion, true));
    EXPECT_FLOAT_EQ(f->attackTimeScale(), 0.8f * 0.8f);
    // The same message with the flag off ends the potion. The scale has to return to exactly 0.8
    // and keep no trace of the factor.
    deliver(figuretest::effectBody(kHero, kMonster, 3, kSpeedPotion, false));
    EXPECT_FLOAT_EQ(f->attackTimeScale(), 0.8f);

    PTCreature* boss = attach(monster(kMonster, rows::kBoss, CREATURE_KING_BEAR), PARTY_TYPE_ENEMY);
    // The same potion effect on a boss brings up the enrage message. The second round checks that
    // repeating it while the first is showing doesn't add another label.
    for (int i = 0; i < 2; ++i) {
        deliver(figuretest::effectBody(kMonster, kHero, 3, kHealPotion, true));
        run(0.1f);
        EXPECT_EQ(h.labelsWithText("The boss is enraged").size(), 1u) << "shown once";
    }
    (void)boss;
}

// The appearance (state 1): a character plays its weapon's summon, a monster
// fades in behind its summon effect.
TEST_F(Effects, TheAppearanceByKind) {
    struct Case {
        const char* name;
        figuretest::Prop prop;
        PartyType side;
        // An empty name marks the monster, which plays nothing on its own skeleton; its appearance
        // is a separate summon effect with the figure hidden behind it.
        const char* anim;  // on the figure's skeleton, "" none
    };
    // The monster takes the hero's id too, so one state message serves all four cases.
    const Case cases[] = {
        {"a swordsman", hero(kHero).weapon(rows::kSword), PARTY_TYPE_CHARACTER, "summon"},
        {"an archer", hero(kHero).weapon(rows::kBow), PARTY_TYPE_CHARACTER, "summon_bow"},
        {"a gunner", hero(kHero).weapon(rows::kGun), PARTY_TYPE_CHARACTER, "summon_gun"},
        {"a monster", monster(kHero, rows::kSlime, CREATURE_GREEN_SLIME), PARTY_TYPE_ENEMY, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PTCreature* f = attach(c.prop, c.side);
        deliver(figuretest::stateBody(kHero, CREATURE_STATE_APPEAR));
        if (*c.anim) {
            EXPECT_EQ(f->skeleton()->current(0)->name, c.anim);
            EXPECT_FALSE(f->skeleton()->current(0)->loop);
        } else {
            ASSERT_NE(f->summonEffect(), nullptr);
            EXPECT_EQ(f->summonEffect()->current(0)->name, "summon");
            EXPECT_FLOAT_EQ(f->summonEffect()->position().x, f->GetArea().x);
            EXPECT_EQ(f->skeleton()->opacity(), 0);
            // The checks stand on either side of the course: 0.6 s is within the 0.7 s of hiding,
            // and 1.6 s is past 0.7 + 0.8 = 1.5 s, when the fade is complete.
            run(0.6f);
            EXPECT_EQ(f->skeleton()->opacity(), 0) << "hidden for 0.7 s";
            run(1);
            EXPECT_EQ(f->skeleton()->opacity(), 255) << "then faded in over 0.8 s";
        }
        figures.clear();
        creatures.clear();
    }
}

// A picture and a phrase never show together; an unknown one shows nothing.
TEST_F(Effects, EmoticonsShowAPictureOrAPhrase) {
    // Only the phrase needs a text. Picture 2 and phrase 2 are unrelated entries of two lists, and
    // a flag in the message picks the list.
    TextManager::GetInstance()->Add({"EMOTICON_TALK_2", "Well played"});
    PTCreature* f = attach(hero(kHero), PARTY_TYPE_CHARACTER);
    // Both boxes exist as soon as the figure is attached. A message only fills and fades them, so
    // the pointers hold for the whole test.
    eng::Sprite* box = f->emoticonBox();
    eng::Sprite* talk = f->emoticonTalkBox();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(talk, nullptr);
    deliver({emoticonNotify(kHero, false, 2), ArenaMessage::EmoticonNotify});
    ASSERT_EQ(box->children().size(), 1u);
    auto* picture = dynamic_cast<eng::Sprite*>(box->children()[0]);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->frameName(), "emoticon_sadness.PNG");
    EXPECT_FLOAT_EQ(picture->scale(), 0.9f);
    run(0.2f);
    EXPECT_EQ(box->opacity(), 255);
    EXPECT_EQ(talk->opacity(), 0);
    deliver({emoticonNotify(kHero, true, 2), ArenaMessage::EmoticonNotify});
    EXPECT_TRUE(box->children().empty()) << "the picture goes for the phrase";
    EXPECT_EQ(box->opacity(), 0);
    EXPECT_EQ(f->emoticonTalkLabel()->text(), "Well played");
    run(0.2f);
    EXPECT_EQ(talk->opacity(), 255);
    // 1.4 s after the phrase was sent, with its fade over. The box stays in place at opacity 0,
    // ready for the next message.
    run(1.2f);
    EXPECT_EQ(talk->opacity(), 0) << "faded after 1.1 s";
    // The same unknown id goes to both lists, because each has its own lookup and its own error
    // line.
    deliver({emoticonNotify(kHero, false, 99), ArenaMessage::EmoticonNotify});
    deliver({emoticonNotify(kHero, true, 99), ArenaMessage::EmoticonNotify});
    EXPECT_TRUE(box->children().empty());
    EXPECT_TRUE(eng::test::logged("ERROR,invalid emoticon id, dataId:99", eng::test::Match::Part));
    EXPECT_TRUE(eng::test::logged("ERROR,invalid emoticon talk id, dataId:99", eng::test::Match::Part));
}

}  // namespace figure_effects_test
