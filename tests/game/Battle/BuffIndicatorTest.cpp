// The buff icons under a figure, on the virtual clock: which row an effect
// goes to under its owner or its target, a repeated potion restarting its
// mask, counts that need as many removals, the rows' layout, the mask's
// duration lengthened by the creature's rate, its upgrade and the booster,
// and the effects that show none; a removal that finds no icon, and rows of
// one creature never kept for the next.
#include <gtest/gtest.h>

#include <string>

#include "Classes/Battle/Battle.h"
#include "Classes/Battle/BuffIndicator.h"
#include "Classes/Battle/Party.h"
#include "Classes/Battle/PartyManager.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/User.h"
#include "Server/CommonData/PotionTables.h"
#include "Server/CommonData/SkillTables.h"
#include "platform/engine/Label.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/engine/ProgressTimer.h"
#include "platform/engine/Sprite.h"
#include "tests/game/Battle/FigureKit.h"
#include "tests/support/LogLines.h"

namespace buff_indicator_test {

using eng::test::logged;
using figuretest::FigureKit;
using figuretest::Prop;

// Potions by data id.
constexpr int16_t kAttackAndPoison = 31, kHeal = 32, kTriple = 33, kInstant = 34, kCancel = 35, kNoTime = 36,
                  kTwoHelpful = 37, kAttack = 38, kDefense = 39, kDodge = 40, kPetPotion = 41, kPoison = 42;
// The skill upgrade that lengthens a potion by 20 %.
constexpr int16_t kUpgradeGroup = 4020, kUpgradeLevel = 2;

// One binary upgrade record: the key and the potion duration (at byte 136),
// the rest zero.
std::string upgradeRecord(int16_t group, int16_t level, float potionDuration) {
    // The two i16 keys fill bytes 0 to 3, so the first loop starts at 4 and adds 132 zeros to put
    // the float at byte 136. The float ends at 140, where the second loop takes over. A change to
    // the fields before the float must move both loop starts, or every later record in the table
    // shifts.
    fixtures::Bytes b;
    b.i16(group).i16(level);
    for (int i = 4; i < 136; ++i) b.u8(0);
    b.f32(potionDuration);
    for (int i = 140; i < kSkillUpgradeRecordSize; ++i) b.u8(0);
    return b.str();
}

// Fixture with one party of heroes, figures bound to its creatures, and a packet route that passes
// through both. Tests build figures with member(), feed them with send() and read the rows through
// icons().
struct Buffs : FigureKit {
    Party* heroes = nullptr;

    void SetUp() override {
        FigureKit::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so this one has to stop
        // by itself.
        if (HasFatalFailure()) return;
        fixtures::XmlTable potions;
        // Adds one row to the table, so all calls must come before loadRows below. The icon name
        // follows from the id: 31 gives potion_31.png, which a test expects on the sprite.
        auto potion = [&](int16_t id, const char* first, const char* second, const char* seconds, const char* exec) {
            potions.record({{"data_id", std::to_string(id)},
                            {"effect_type1", first},
                            {"effect_type2", second},
                            {"duration_time", seconds},
                            {"exec_count", exec},
                            {"icon_img", "potion_" + std::to_string(id) + ".png"}});
        };
        potion(kAttackAndPoison, "EFFECT_ATTACK_UP", "EFFECT_POISON", "10", "1");
        potions.version(1);
        // An exec count of 3 makes the icon start at "3", while a count of 1 leaves its label
        // empty.
        potion(kHeal, "EFFECT_DOT_HEAL", "EFFECT_INVALID", "10", "3");
        potion(kTriple, "EFFECT_ATTACK_SPEED_UP", "EFFECT_INVALID", "10", "3");
        potion(kInstant, "EFFECT_INSTANT_HEAL", "EFFECT_INVALID", "10", "1");
        potion(kCancel, "EFFECT_CANCEL_TARGET_BUFF", "EFFECT_INVALID", "10", "1");
        // Same effect as kAttack but with no duration, so the missing time alone explains why it
        // shows no icon.
        potion(kNoTime, "EFFECT_ATTACK_UP", "EFFECT_INVALID", "0", "1");
        potion(kTwoHelpful, "EFFECT_ATTACK_UP", "EFFECT_DEFENSE_UP", "10", "1");
        potion(kAttack, "EFFECT_ATTACK_UP", "EFFECT_INVALID", "10", "1");
        potion(kDefense, "EFFECT_DEFENSE_UP", "EFFECT_INVALID", "10", "1");
        potion(kDodge, "EFFECT_DODGE_UP", "EFFECT_INVALID", "10", "1");
        potion(kPetPotion, "EFFECT_DEFENSE_UP", "EFFECT_INVALID", "10", "1");
        potion(kPoison, "EFFECT_POISON", "EFFECT_INVALID", "10", "1");
        figuretest::loadRows(&CommonData::LoadPotion, potions);
        fixtures::Bytes upgrades = fixtures::Bytes::table(1, 2);
        upgrades.raw(upgradeRecord(kUpgradeGroup, kUpgradeLevel, 20));
        // A second key with another value, so that a lookup of the wrong row is noticed: 50 %
        // instead of 20 % would stretch the 19.8 s mask to 24.75 s.
        upgrades.raw(upgradeRecord(5050, 1, 50));
        CommonData* tables = GameData::GetInstance()->GetCommonData();
        // The expected result is 1 with two records in the buffer, so it is not a row count.
        ASSERT_EQ(
            tables->LoadRowsFromBinary<COMMON_DATA_TYPE_SKILL_UPGRADE>(upgrades.str().data(), upgrades.size(), false),
            1);
        game(GameType::Region);
        heroes = new Party;
        heroes->Init(PARTY_TYPE_CHARACTER);
        // send() hands packets to this manager, which passes them on only to parties it holds.
        World::GetInstance()->GetBattle()->GetPartyManager()->Add(heroes);
    }

    // A figure of a creature that the battle's side holds.
    PTCreature* member(const Prop& p) {
        auto* c = new Creature;
        c->Init(p.get(), PARTY_TYPE_CHARACTER, "Aria", 12, 0, "", 0, 0, false);
        // The creature joins the party before the figure is bound to it, because binding an
        // indicator to an id that no creature has logs an error.
        heroes->AddMember(c);
        PTCreature* f = figure(PARTY_TYPE_CHARACTER);
        // A fatal assertion cannot be used in a function that returns a value, so a failure here
        // is recorded and the test goes on.
        EXPECT_TRUE(f->AddToWorld(&field, map, c, false));
        return f;
    }
    void send(const figuretest::Msg& m) {
        const PacketBase p = m.view();
        // The sides take the packet before the figures, so a figure that looks at its creature
        // sees the state after the packet.
        World::GetInstance()->GetBattle()->GetPartyManager()->ProcessPacket(&p);
        for (auto& f : figures) f->ProcessPacket(&p);
    }
    // A reference to the live indicator, not a copy: rows read through it change with the next
    // packet.
    static const BuffIndicator& icons(const PTCreature* f) { return *f->buffIndicator(); }
};

TEST_F(Buffs, AnEffectShowsUnderItsOwnerAndItsHarmUnderItsTarget) {
    PTCreature* a = member(hero(1));
    PTCreature* b = member(hero(2));
    // Owner 1, target 2, effect type 3. The potion's attack half goes to the owner's buff row and
    // its poison half to the target's debuff row.
    send(figuretest::effectBody(1, 2, 3, kAttackAndPoison, true));
    ASSERT_EQ(icons(a).buffIcons().size(), 1u);
    EXPECT_TRUE(icons(a).debuffIcons().empty());
    EXPECT_TRUE(icons(b).buffIcons().empty());
    ASSERT_EQ(icons(b).debuffIcons().size(), 1u);
    // Refers to an icon that the removal below takes out of the row, so its checks come first.
    const BuffIndicator::EffectIcon& help = *icons(a).buffIcons()[0];
    EXPECT_EQ(help.frame->parent(), a->node);
    EXPECT_EQ(help.frame->frameName(), "illustrated_typebox1.png");
    EXPECT_EQ(icons(b).debuffIcons()[0]->frame->frameName(), "illustrated_typebox2.png");
    EXPECT_EQ(help.frame->contentSize(), eng::Size(84, 84));
    EXPECT_FLOAT_EQ(help.frame->scale(), 0.35f);
    ASSERT_NE(help.icon, nullptr);
    EXPECT_EQ(help.icon->frameName(), "potion_31.png");
    // Half of the 84 by 84 frame, which is its centre.
    EXPECT_EQ(help.icon->position(), eng::Vec2(42, 42));
    EXPECT_EQ(help.mask->type(), eng::ProgressTimer::Type::RADIAL);
    EXPECT_FLOAT_EQ(help.mask->scale(), 2.568f);
    EXPECT_EQ(help.countLabel->text(), "");  // a count of 1 is not shown
    EXPECT_EQ(help.countLabel->anchorPoint(), eng::Vec2(1, 0.5f));
    send(figuretest::effectBody(1, 2, 3, kAttackAndPoison, false));
    EXPECT_TRUE(icons(a).buffIcons().empty());
    EXPECT_TRUE(icons(b).debuffIcons().empty());
}

TEST_F(Buffs, TheMaskRunsOverTheEffectAndARepeatRestartsIt) {
    PTCreature* a = member(hero(1));
    send(figuretest::effectBody(1, 0, 3, kHeal, true));
    ASSERT_EQ(icons(a).buffIcons().size(), 1u);
    // Kept across the repeat below: the repeat must update this icon and not replace it.
    BuffIndicator::EffectIcon* icon = icons(a).buffIcons()[0];
    EXPECT_EQ(icon->countLabel->text(), "3");
    h.advance(5);
    // 5 s of 10 s, with a tolerance for whole frames.
    EXPECT_NEAR(icon->mask->percentage(), 50, 1);
    send(figuretest::effectBody(1, 0, 3, kHeal, true));
    ASSERT_EQ(icons(a).buffIcons().size(), 1u);
    // The repeat adds its 3 executions to the 3 still held, although none has been removed yet.
    EXPECT_EQ(icon->count, 6);
    EXPECT_EQ(icon->countLabel->text(), "6");
    h.step(2);
    // Two frames after the repeat the mask is near zero; without a restart it would still be above
    // 50.
    EXPECT_LT(icon->mask->percentage(), 1);
    h.advance(10);
    EXPECT_FLOAT_EQ(icon->mask->percentage(), 100);
    // The icon stays until the server removes it.
    EXPECT_EQ(icons(a).buffIcons().size(), 1u);
}

TEST_F(Buffs, ACountNeedsAsManyRemovals) {
    struct Case {
        int16_t potion;
        int removals;
        std::vector<std::string> shown;  // the count after each removal but the last
    };
    // The triple potion shows "3", then "2" and "1", and goes with the third removal. The single
    // one goes with its first, so it has no text to check.
    const Case cases[] = {{kTriple, 3, {"2", "1"}}, {kAttack, 1, {}}};
    for (const Case& c : cases) {
        PTCreature* a = member(hero(1));
        send(figuretest::effectBody(1, 0, 3, c.potion, true));
        for (int i = 0; i < c.removals; ++i) {
            ASSERT_EQ(icons(a).buffIcons().size(), 1u) << c.potion << " removal " << i;
            send(figuretest::effectBody(1, 0, 3, c.potion, false));
            if (i + 1 < c.removals) {
                ASSERT_EQ(icons(a).buffIcons().size(), 1u);
                EXPECT_EQ(icons(a).buffIcons()[0]->countLabel->text(), c.shown[size_t(i)]);
            }
        }
        EXPECT_TRUE(icons(a).buffIcons().empty()) << c.potion;
        // The next case makes another hero with id 1, so the old one must leave the party. The
        // figures go before the creatures they were bound to.
        figures.clear();
        heroes->clearMember();
    }
}

TEST_F(Buffs, RowsAreCentredUnderTheFigure) {
    PTCreature* a = member(hero(1));
    for (int16_t p : {kAttack, kDefense, kDodge}) send(figuretest::effectBody(1, 0, 3, p, true));
    // Owner 0 and target 1: only the harmful row of this figure gets an icon.
    send(figuretest::effectBody(0, 1, 3, kPoison, true));
    const auto& help = icons(a).buffIcons();
    ASSERT_EQ(help.size(), 3u);
    // Icons stand 30 apart around zero, so three give -30, 0 and 30, and two give -15 and 15. A
    // frame is 84 x 0.35 = 29.4 wide, which leaves a narrow gap.
    const float xs[] = {-30, 0, 30};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(help[i]->frame->position().x, xs[i], 1e-4) << i;
        EXPECT_NEAR(help[i]->frame->position().y, -25.2, 1e-4) << i;
    }
    ASSERT_EQ(icons(a).debuffIcons().size(), 1u);
    // Each row is centred by its own count, so a single debuff stands at 0 under three buffs, 36
    // lower.
    EXPECT_NEAR(icons(a).debuffIcons()[0]->frame->position().x, 0, 1e-4);
    EXPECT_NEAR(icons(a).debuffIcons()[0]->frame->position().y, -61.2, 1e-4);
    send(figuretest::effectBody(1, 0, 3, kAttack, false));
    // The reference follows the row: the first icon is gone, and the other two have moved from 0
    // and 30 to -15 and 15.
    ASSERT_EQ(help.size(), 2u);
    EXPECT_NEAR(help[0]->frame->position().x, -15, 1e-4);
    EXPECT_NEAR(help[1]->frame->position().x, 15, 1e-4);
}

// 10 s x 1.1 (the rate) x 1.2 (the upgrade) x 1.5 (the booster) = 19.8 s.
TEST_F(Buffs, TheMaskLastsAsLongAsTheCreaturesBonusesMakeIt) {
    ItemProperty booster;
    booster.setItemType(5);
    booster.setDataId(2);
    booster.setCount(1);
    World::GetInstance()->GetUser()->GetInventory()->Add(booster);
    PTCreature* a = member(hero(1).potionRate(0.1f).potionKey(2, kUpgradeGroup, kUpgradeLevel));
    // The slot, 2, must match the one given to potionKey above, since the upgrade is looked up by
    // the slot of the potion.
    send(figuretest::usePotionBody(1, 2, kAttack, 4));
    a->buffIndicator()->SetPlayerId(1);  // the deck is read when the figure is bound
    // Stops here if the upgrade is missing; the mask would otherwise fill after 16.5 s and the
    // failure would look like a timing fault.
    ASSERT_NE(a->buffIndicator()->potionUpgrade(2), nullptr);
    send(figuretest::effectBody(1, 0, 3, kAttack, true));
    eng::ProgressTimer* mask = icons(a).buffIcons()[0]->mask;
    // Three frames short of the end the mask must not be full, and five more frames carry it past
    // the end. The pair pins the duration from both sides.
    h.advance(19.8f - 3 * h.dt());
    EXPECT_LT(mask->percentage(), 100);
    EXPECT_GT(mask->percentage(), 98);
    h.step(5);
    EXPECT_FLOAT_EQ(mask->percentage(), 100);
}

TEST_F(Buffs, SomeEffectsShowNoIcon) {
    PTCreature* a = member(hero(1));
    // The first two have effects without an icon, the third has no duration, and 777 is not in the
    // potion table. The cast gives the list a single element type, which the loop needs.
    for (int16_t p : {kInstant, kCancel, kNoTime, int16_t(777)}) {
        // The creature is both owner and target, so an icon in either row would be seen.
        send(figuretest::effectBody(1, 1, 3, p, true));
        EXPECT_TRUE(icons(a).buffIcons().empty()) << p;
        EXPECT_TRUE(icons(a).debuffIcons().empty()) << p;
    }
    // Misses, knock-backs and plain hits never reach the indicator.
    for (int16_t type : {1, 2, 7}) send(figuretest::effectBody(1, 0, type, kAttack, true));
    // The same potion does show an icon with type 3, so the type alone keeps the row empty.
    EXPECT_TRUE(icons(a).buffIcons().empty());
}

// Both effects of one potion in one row: one icon, and the second removal
// finds none.
TEST_F(Buffs, ARemovalThatFindsNoIconDoesNothing) {
    PTCreature* a = member(hero(1));
    send(figuretest::effectBody(1, 0, 3, kTwoHelpful, true));
    ASSERT_EQ(icons(a).buffIcons().size(), 1u);
    send(figuretest::effectBody(1, 0, 3, kTwoHelpful, false));
    EXPECT_TRUE(icons(a).buffIcons().empty());
    const PotionData* potion = GameData::GetInstance()->GetPotionData(kAttack);
    // Called directly with a potion that was never shown, once for each row, both of them empty by
    // now.
    a->buffIndicator()->RemoveEffectIcon(BuffIndicator::EFFECT_ICON_DEBUFF, potion, 0);
    a->buffIndicator()->RemoveEffectIcon(BuffIndicator::EFFECT_ICON_BUFF, potion, 0);
    EXPECT_TRUE(icons(a).buffIcons().empty());
    EXPECT_TRUE(icons(a).debuffIcons().empty());
}

TEST_F(Buffs, AnotherCreaturesRowsNeverStay) {
    PTCreature* a = member(hero(1)
                               .potionKey(0, kUpgradeGroup, kUpgradeLevel)
                               .pet(figuretest::rows::kCat, 1, true)
                               .petPotionKey(kUpgradeGroup, kUpgradeLevel));
    send(figuretest::usePotionBody(1, 0, kAttack, 4));
    BuffIndicator* b = a->buffIndicator();
    b->SetPlayerId(1);
    ASSERT_NE(b->potionUpgrade(0), nullptr);
    // No packet here names this potion; the id comes with the pet when the figure is bound.
    EXPECT_EQ(b->petPotionId(), kPetPotion);
    ASSERT_NE(b->petPotionUpgrade(), nullptr);
    // The figure and its indicator are used again for another creature, so b stays the same object
    // and only its contents may change.
    a->Reset();
    auto* plain = new Creature;
    // This hero has no potion keys and no pet, so anything found below would be left over from the
    // first.
    plain->Init(hero(2).get(), PARTY_TYPE_CHARACTER, "Bo", 3, 0, "", 0, 0, false);
    heroes->AddMember(plain);
    ASSERT_TRUE(a->AddToWorld(&field, map, plain, false));
    EXPECT_EQ(b->playerId(), 2);
    EXPECT_EQ(b->potionUpgrade(0), nullptr);
    EXPECT_EQ(b->petPotionId(), 0);
    EXPECT_EQ(b->petPotionUpgrade(), nullptr);
    // No creature has the id 55, which leads to the logged error.
    b->SetPlayerId(55);
    EXPECT_TRUE(logged("ERROR,invalid creature, playerId:55"));
}

TEST_F(Buffs, DeathAndDepartureClearTheIcons) {
    PTCreature* a = member(hero(1));
    PTCreature* b = member(hero(2));
    send(figuretest::effectBody(1, 2, 3, kAttackAndPoison, true));
    // State 5 is death. No removal packet is sent in this test: the owner's row empties through
    // the death, the target's through the leave.
    send(figuretest::stateBody(1, 5));
    send(figuretest::regionLeaveBody({2}));
    EXPECT_TRUE(icons(a).buffIcons().empty());
    EXPECT_TRUE(icons(b).debuffIcons().empty());
}

}  // namespace buff_indicator_test
