// Battle power in the widths its rule gives, region and recommended power
// from the region's tables, soul-stone prices, the name-length check, the
// anchors of the placements and the Thai test.
#include <cmath>
#include <cstdint>
#include <string>

#include "Classes/Net/Messages/SharedRecords.h"
#include "Classes/Player/GameLogic.h"
#include "Server/CommonData/SkillShowTables.h"
#include "tests/game/Player/RuleTables.h"

using fixtures::Bytes;
using fixtures::XmlTable;

namespace {

// The combat values a battle-parameter record carries at its offsets.
struct Combat {
    // The zero defaults keep the parts of the power apart: with no hp the survival part vanishes,
    // and with no damage the attack part does. A test sets just the values it is about.
    int64_t hp = 0;
    float defense = 0, maxDamage = 0, minDamage = 0, attackSpeed = 0, attackRange = 0, criticalProb = 0,
          criticalDamage = 0, balance = 0, accuracy = 0, dodge = 0, penetration = 0, moveSpeed = 0;

    // Writes the fields in the record's order, not the struct's, with zeros for the gaps: defense
    // lands at offset 12, attackSpeed at 32, balance at 52 and penetration at 72, 84 bytes in all.
    // The expected powers below leave no room for the 1234 at offset 8, so that field does not
    // count towards them.
    BattleParameter record() const {
        Bytes b;
        b.i64(hp).i32(1234).f32(defense).f32(maxDamage).f32(minDamage).zeros(8).f32(attackSpeed).f32(attackRange);
        b.f32(criticalProb).f32(criticalDamage).zeros(4).f32(balance).f32(accuracy).f32(dodge).zeros(8);
        b.f32(penetration).f32(moveSpeed).zeros(4);
        BattleParameter p;
        // A non-fatal check, because the ASSERT macros return without a value and cannot stand in
        // a function that returns one.
        EXPECT_TRUE(p.LoadBytes(reinterpret_cast<const uint8_t*>(b.str().data()), b.size()));
        return p;
    }
};

// The multiplier of 1 leaves the attack power as it is.
float powerOf(const Combat& c, float m = 1) { return GameLogic::CalcBattlePower(c.record(), m); }

// Hits of that range at that speed, that share of them landing.
Combat attacker(float maxDamage, float minDamage, float attackSpeed, float accuracy) {
    Combat c;
    c.maxDamage = maxDamage;
    c.minDamage = minDamage;
    c.attackSpeed = attackSpeed;
    c.accuracy = accuracy;
    return c;
}

// With balance 0 the average hit is the middle of the range, 75, and with balance 1 it is the
// maximum. In between the gain is not linear: the expected values fit 75 + 25 x balance squared,
// so 0.5 gives 75 + 6.25 = 81.25, where a straight line would give 87.5.
TEST(BattlePower, TheDamageRangeLeansToItsTopWithBalance) {
    Combat c = attacker(100, 50, 1, 1);
    EXPECT_EQ(powerOf(c), 75.0f);
    c.balance = 1;
    EXPECT_EQ(powerOf(c), 100.0f);
    c.balance = 0.5f;
    EXPECT_EQ(powerOf(c), 81.25f);
}

TEST(BattlePower, CriticalsSpeedAccuracyPenetrationAndTheMultiplier) {
    // Half the hits at 3x average to a factor of 1 + 0.5 x (3 - 1) = 2, so the power is 100 x 2 x
    // 2 x 0.5 = 200.
    Combat c = attacker(100, 100, 2, 0.5f);
    c.criticalProb = 0.5f;
    c.criticalDamage = 3;
    // Hits of 100, twice a second, half of them critical at 3x, half landing.
    EXPECT_EQ(powerOf(c), 200.0f);
    EXPECT_EQ(powerOf(c, 1.5f), 300.0f) << "a weapon bonus of 50 percent";
    // Penetration acts as a further factor of 1 + 0.25 on those 200, with the multiplier back at
    // 1.
    c.penetration = 0.25f;
    EXPECT_EQ(powerOf(c), 250.0f);
}

TEST(BattlePower, DodgeAndDefenceCountUpToNineTenths) {
    // Survival is a tenth of the hp divided by what dodge and by what defense let through. At the
    // cap of 0.9 for both that is 100 / (0.1 x 0.1) = 10000, and with half defense alone it is 100
    // / 0.5 = 200.
    Combat c;
    c.hp = 1000;
    c.dodge = 0.95f;
    c.defense = 0.95f;
    const float capped = powerOf(c);
    // A tolerance is needed here because 0.9 has no exact float. The later checks can compare
    // exactly with this result, since capped inputs go through the same arithmetic.
    EXPECT_NEAR(capped, 10000.0f, 0.01f);
    c.dodge = 0.9f;
    c.defense = 0.9f;
    EXPECT_EQ(powerOf(c), capped);
    c.dodge = 1;
    c.defense = 1;
    EXPECT_EQ(powerOf(c), capped) << "a full dodge does not divide by 0";
    c.dodge = 0;
    c.defense = 0.5f;
    EXPECT_EQ(powerOf(c), 200.0f);
}

// Builds the chain that a region's power follows: region to field, field to the monster in its
// third slot, monster to its row. Rows from earlier calls stay in place, so a test can set up
// several regions and monsters.
struct RegionPower : ruletest::RuleTables {
    // A region of field `field`, whose third slot holds `monster` (0: none).
    void region(int regionId, int field, int monster, float hpScale, float attackScale) {
        XmlTable r;
        r.record({{"region_id", std::to_string(regionId)}, {"field_id", std::to_string(field)}});
        load(&CommonData::LoadRows<COMMON_DATA_TYPE_REGION_MAP>, r);
        XmlTable f;
        f.record({{"data_id", std::to_string(field)}});
        // The first two slots hold another monster and scales of 9, so a result read from the
        // wrong slot would not fit the expected numbers.
        for (int n = 1; n <= 3; ++n) {
            const std::string p = "monster_" + std::to_string(n);
            f.field(p + "_id", n == 3 ? monster : 1).field(p + "_hp_scale", n == 3 ? std::to_string(hpScale) : "9");
            f.field(p + "_attack_scale", n == 3 ? std::to_string(attackScale) : "9").field(p + "_reward_gold_max", 0);
        }
        load(&CommonData::LoadField, f);
    }
    // Writes just the columns that are given. A monster with no more than hp therefore has no
    // attack part, and its power is a tenth of its scaled hp.
    void monster(const std::vector<std::pair<const char*, std::string>>& fields) {
        XmlTable m;
        m.record();
        for (const auto& f : fields) m.field(f.first, f.second);
        load(&CommonData::LoadMonster, m);
    }
    void partyScale(const char* value) {
        XmlTable rule;
        rule.record({{"key", "field_party_additional_reward_scale_1"}, {"value", value}});
        load(&CommonData::LoadCommonRule, rule);
    }
};

TEST_F(RegionPower, TheThirdSlotsMonsterAtItsScalesAndTheTablesPercentages) {
    // The party scale is added to the field's hp scale: 1000 x (1.5 + 0.5) = 2000 hp. It leaves
    // the attack scale alone, so 50 to 100 damage becomes 100 to 200.
    partyScale("0.5");
    monster({{"data_id", "7"},         {"hp", "1000"},       {"defense", "10"},   {"maxdamage", "100"},
             {"mindamage", "50"},      {"attackspeed", "1"}, {"accuracy", "100"}, {"criticalprob", "50"},
             {"criticaldamage", "2"}});
    region(11, 5, 7, 1.5f, 2);
    // Hits of 100 to 200 (balance 0: 150), half of them doubled, all landing;
    // 2000 hp behind a tenth of defence.
    const double survival = 2000 * 0.1 / (1.0 - double(float(10 * 0.01)));
    // The attack part is 150 x (1 + 0.5 x (2 - 1)) = 225, and survival is 200 / 0.9, about 222.2.
    // The table holds percentages, so accuracy 100 means 1 and defense 10 means 0.1. The expected
    // value narrows that 0.1 to float and continues in double, as the widths affect the last
    // digits.
    EXPECT_NEAR(GameLogic::CalcRegionPower(11), 225.0 + survival, 1e-3);
    // About 447.2 x 0.1 + 200, or 244.7.
    EXPECT_NEAR(GameLogic::CalcRecommendRegionPower(11), (225.0 + survival) * 0.1 + 200, 1e-3);
}

// The first recommendation is 1000 x 0.1 + 200 = 300 and the second 300 x 1.5 = 450, so the potion
// factor covers the fixed 200 as well. It does not touch the region's own power, which is 1000 for
// both.
TEST_F(RegionPower, TheRecommendedPowerIsATenthAnd200AndHalfAgainForAPotionMonster) {
    monster({{"data_id", "8"}, {"hp", "10000"}});  // no offence; 10000 hp make a power of 1000
    monster({{"data_id", "9"}, {"hp", "10000"}, {"potion_phase", "1"}});
    region(21, 6, 8, 1, 1);
    region(22, 7, 9, 1, 1);
    EXPECT_EQ(GameLogic::CalcRegionPower(21), 1000.0f);
    EXPECT_EQ(GameLogic::CalcRecommendRegionPower(21), 300.0f);
    EXPECT_EQ(GameLogic::CalcRegionPower(22), 1000.0f);
    EXPECT_EQ(GameLogic::CalcRecommendRegionPower(22), 450.0f);
}

TEST_F(RegionPower, AMissingRowGivesNoPowerAtAll) {
    monster({{"data_id", "8"}, {"hp", "10000"}});
    region(31, 40, 0, 1, 1);   // the third slot is empty
    region(32, 41, 99, 1, 1);  // its monster is unknown
    XmlTable noField;
    noField.record({{"region_id", "33"}, {"field_id", "999"}});
    load(&CommonData::LoadRows<COMMON_DATA_TYPE_REGION_MAP>, noField);
    // Region 33 points to a field that was not loaded, and 34 has no row here. 65567 is 65536 +
    // 31, beyond the 16-bit range. A power of 0 must also skip the fixed 200, or a region without
    // data would recommend 200.
    for (int r : {31, 32, 33, 34, 65567}) {
        EXPECT_EQ(GameLogic::CalcRegionPower(r), 0.0f) << r;
        EXPECT_EQ(GameLogic::CalcRecommendRegionPower(r), 0.0f) << r << ": not 200";
    }
}

struct SoulStones : ruletest::RuleTables {
    void rules(const char* strengthen, const char* reincarnate) {
        XmlTable rule;
        rule.record({{"key", "soul_strengthening_base_cost"}, {"value", strengthen}});
        rule.record({{"key", "reincarnation_base_soul_stone_cost"}, {"value", reincarnate}});
        load(&CommonData::LoadCommonRule, rule);
    }
};

// The price is (group + base) x (uses + 1), with the beginner group counting 1, intermediate 2 and
// legend 5: (5 + 10) x 3 = 45 and (2 + 100) x 2 = 204. A missing count gives 0, unlike a count of
// 0, which gives the price of the first use.
TEST_F(SoulStones, ThePriceGrowsWithTheUsesAndTheDuelGroup) {
    rules("10", "100");
    EXPECT_EQ(GameLogic::GetRequiredStoneSoulStrength(0, DUEL_GROUP_BEGINNER), 11);
    EXPECT_EQ(GameLogic::GetRequiredStoneSoulStrength(2, DUEL_GROUP_BEGINNER), 33);
    EXPECT_EQ(GameLogic::GetRequiredStoneSoulStrength(2, DUEL_GROUP_LEGEND), 45);
    EXPECT_EQ(GameLogic::GetRequiredStoneReincarnation(1, DUEL_GROUP_INTERMEDIATE), 204);
    EXPECT_EQ(GameLogic::GetRequiredStoneSoulStrength(std::nullopt, DUEL_GROUP_LEGEND), 0) << "no quota";
    EXPECT_EQ(GameLogic::GetRequiredStoneReincarnation(std::nullopt, DUEL_GROUP_LEGEND), 0);
    EXPECT_EQ(GameLogic::GetRequiredStoneReincarnation(-1, DUEL_GROUP_LEGEND), 0);
}

TEST_F(SoulStones, ThePriceWrapsAt32Bits) {
    rules("2147483520", "2147483520");  // 2^31 - 128, a value the float holds
    // The group is added after the base has left float, since a float near 2^31 moves in steps of
    // 128 and would lose the 1. The sum still fits in a signed 32-bit value.
    EXPECT_EQ(GameLogic::GetRequiredStoneSoulStrength(0, DUEL_GROUP_BEGINNER), 2147483521);
    // 2147483521 x 2 = 4294967042, and less 2^32 that is -254. The group none counts 0, so the
    // next price is 4294967040 less 2^32, or -256.
    EXPECT_EQ(GameLogic::GetRequiredStoneSoulStrength(1, DUEL_GROUP_BEGINNER), -254);
    EXPECT_EQ(GameLogic::GetRequiredStoneReincarnation(1, DUEL_GROUP_NONE), -256);
}

TEST(NameLength, BothLimitsAreIncluded) {
    // The length is supplied by the caller, so the unit it is counted in is the caller's choice.
    // The cases stand on a limit and one past it, where a strict comparison would give another
    // answer.
    struct Case {
        int length, min, max;
        bool valid;
    } cases[] = {{2, 2, 24, true}, {24, 2, 24, true}, {25, 2, 24, false}, {1, 2, 24, false},
                 {200, 2, 240, true}, {241, 2, 240, false}, {36, 2, 36, true}, {0, 2, 36, false}};
    for (const Case& c : cases)
        EXPECT_EQ(GameLogic::CheckValidationOfUserName(c.length, "not read", c.min, c.max), c.valid) << c.length;
    EXPECT_TRUE(GameLogic::CheckValidationOfUserName(3, nullptr, 2, 24)) << "the text is not examined";
}

// The anchor's x runs from 0 at the left to 1 at the right, and y from 0 at the bottom to 1 at the
// top. Values outside the nine placements give (0, 0), the same as left bottom. The case holds a
// plain int so that such values can be listed.
TEST(UiAlign, EachPlacementHasItsAnchor) {
    struct Case {
        int align;
        float x, y;
    } cases[] = {{UI_LEFT_TOP, 0, 1},        {UI_LEFT_MIDDLE, 0, 0.5f},   {UI_LEFT_BOTTOM, 0, 0},
                 {UI_CENTER_TOP, 0.5f, 1},   {UI_CENTER_MIDDLE, 0.5f, 0.5f}, {UI_CENTER_BOTTOM, 0.5f, 0},
                 {UI_RIGHT_TOP, 1, 1},       {UI_RIGHT_MIDDLE, 1, 0.5f},  {UI_RIGHT_BOTTOM, 1, 0},
                 {UI_ALIGN_NONE, 0, 0},      {10, 0, 0},                  {-1, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(GameLogic::GetUiAlignPos(UiAlignType(c.align)), eng::Vec2(c.x, c.y)) << c.align;
}

// The limit of 100 counts characters, not bytes: a Thai character takes three bytes in UTF-8. The
// text must also decode as a whole, because one bad byte after Thai characters turns the answer to
// no. The Thai block ends at U+0E7F, so the next code point is refused.
TEST(ThaiText, AThaiCharacterAmongTheFirstHundred) {
    const std::string thai = "\xE0\xB8\xAA\xE0\xB8\xA7\xE0\xB8\xB1\xE0\xB8\xAA";  // sawas
    struct Case {
        std::string text;
        bool thai;
    } cases[] = {
        {thai, true},
        {"hello " + thai, true},
        {"hello", false},
        {"\xEC\x95\x88\xEB\x85\x95", false},                  // Korean
        {"\xE0\xB9\xBF", true},                               // U+0E7F, the block's last
        {"\xE0\xBA\x80", false},                              // U+0E80, past it
        {std::string(99, 'a') + thai, true},                  // the 100th character
        {std::string(100, 'a') + thai, false},                // the 101st is not read
        {thai + "\xFF", false},                               // not UTF-8
        {"\xE0\xB8", false},                                  // cut short
        {"", false},
    };
    // A failure is labelled with the length in bytes, not characters: the case of 99 letters and
    // four Thai characters prints 111.
    for (const Case& c : cases) EXPECT_EQ(GameLogic::IsThaiText(c.text.c_str()), c.thai) << c.text.size();
    // A null pointer is accepted and answered with no, like the empty text.
    EXPECT_FALSE(GameLogic::IsThaiText(nullptr));
}

}  // namespace
