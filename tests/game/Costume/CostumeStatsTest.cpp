// The costume stat table: order and names, which stats a costume gives and
// how each value is written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Costume/CostumeStats.h"

namespace {

// Drives the costume stat functions with hand-filled StatBonus values: the lookup of a row by
// index, the text of its value, whether a costume gives it, and the list of given indexes. The
// index ties them together, so the alias at place i, the text at place i and an i in the given
// list must mean the same stat.
TEST(CostumeStats, TheTableKeepsTheOrderAndNamesOfTheSixteenStats) {
    const char* const aliases[] = {
        "SKILL_UPGRADE_ABILITY_HP",          "SKILL_UPGRADE_ABILITY_DEFENSE",
        "SKILL_UPGRADE_ABILITY_MAX_DAMAGE",  "SKILL_UPGRADE_ABILITY_MIN_DAMAGE",
        "SKILL_UPGRADE_ABILITY_HP_RECOVERY", "SKILL_UPGRADE_ABILITY_ATTACK_SPEED",
        "SKILL_UPGRADE_ABILITY_CRITICAL_PROB", "SKILL_UPGRADE_ABILITY_CRITICAL_DAMAGE",
        "SKILL_UPGRADE_ABILITY_BALANCE",     "SKILL_UPGRADE_ABILITY_ACCURACY",
        "SKILL_UPGRADE_ABILITY_DODGE",       "SKILL_UPGRADE_ABILITY_PENETRATION",
        "SKILL_UPGRADE_ABILITY_POTION_HP_POWER", "SKILL_UPGRADE_ABILITY_POTION_DURATION",
        "SKILL_UPGRADE_ABILITY_WEIGHT",      "SKILL_UPGRADE_ABILITY_CRITICAL_RESISTANCE",
    };
    for (size_t i = 0; i < kCostumeStatCount; ++i) {
        ASSERT_NE(CostumeStatAt(i), nullptr);
        EXPECT_STREQ(CostumeStatAt(i)->alias, aliases[i]) << i;
    }
    // The count is the first index past the end: the lookup gives null there and the text is
    // empty.
    EXPECT_EQ(CostumeStatAt(kCostumeStatCount), nullptr);
    EXPECT_EQ(CostumeStatValueText(StatBonus{}, kCostumeStatCount), "");
}

TEST(CostumeStats, EachStatReadsItsOwnFieldInItsOwnShape) {
    StatBonus s;
    s.hp = 120;
    // The fields hold sixteen different values, so a row that reads its neighbour's field shows
    // up. Percent stats keep one decimal (1.3 gives "+1.3%", 2 gives "+2.0%"), while weight drops
    // its fraction (3.4 gives "+3").
    s.defense = 1.3f;
    s.maxDamage = 2;
    s.minDamage = 3;
    s.hpRecovery = 15;
    s.attackSpeed = 4;
    s.criticalProb = 2.5f;
    s.criticalDamage = 6;
    s.balance = 7;
    s.accuracy = 8;
    s.dodge = 9;
    s.penetration = 10;
    s.potionPower = 11;
    s.potionDuration = 12.5f;
    s.weight = 3.4f;
    s.criticalResistance = 14;
    const char* const want[] = {"+120",  "+1.3%", "+2.0%",  "+3.0%",  "+15/sec", "+4.0%",  "+2.5%", "+6.0%",
                                "+7.0%", "+8.0%", "+9.0%", "+10.0%", "+11.0%",  "+12.5%", "+3",    "+14.0%"};
    for (size_t i = 0; i < kCostumeStatCount; ++i) {
        EXPECT_EQ(CostumeStatValueText(s, i), want[i]) << CostumeStatAt(i)->alias;
        EXPECT_TRUE(CostumeStatGiven(s, i)) << i;
    }
}

TEST(CostumeStats, OnlyPositiveStatsAreGivenInTableOrderUpToTheLimit) {
    StatBonus s;
    s.hp = 120;
    s.weight = 3;
    s.dodge = 1.5f;
    s.defense = -2;
    s.hpRecovery = 0;
    // Set in the order hp, weight, dodge, but listed by table place: 0, 10, 14. Defense at -2 and
    // hp recovery at 0 are left out.
    EXPECT_EQ(CostumeStatsGiven(s), (std::vector<size_t>{0, 10, 14}));
    // The limit cuts the ordered list from its end, so weight at 14 drops out.
    EXPECT_EQ(CostumeStatsGiven(s, 2), (std::vector<size_t>{0, 10}));
    EXPECT_TRUE(CostumeStatsGiven(StatBonus{}).empty());
    StatBonus tiny;
    tiny.accuracy = 0.01f;  // above 0 counts, however small
    EXPECT_EQ(CostumeStatsGiven(tiny), (std::vector<size_t>{9}));
}

}  // namespace
