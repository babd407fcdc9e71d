/*
 * Describes a costume's ability bonuses through one fixed table, whose row number is the stat
 * index that callers pass around. Each row ties a name alias to a value shape and to the StatBonus
 * member holding the value. The lookups go through CostumeStatAt, so an index outside the table
 * yields null, false or empty text.
 */
#include "Classes/Costume/CostumeStats.h"

#include <cstdio>

#include "Classes/App/TextManager.h"

namespace {

using S = CostumeStatShape;

// Exactly one of the two member pointers is set in each row, and the shape must agree with it:
// Whole and WholePerSecond read the integer member, Plain and Percent the float one. A mismatched
// row would read through a null member pointer. Reordering rows changes what every index means.
const CostumeStat kCostumeStats[kCostumeStatCount] = {
    {"SKILL_UPGRADE_ABILITY_HP", S::Whole, &StatBonus::hp, nullptr},
    {"SKILL_UPGRADE_ABILITY_DEFENSE", S::Percent, nullptr, &StatBonus::defense},
    {"SKILL_UPGRADE_ABILITY_MAX_DAMAGE", S::Percent, nullptr, &StatBonus::maxDamage},
    {"SKILL_UPGRADE_ABILITY_MIN_DAMAGE", S::Percent, nullptr, &StatBonus::minDamage},
    {"SKILL_UPGRADE_ABILITY_HP_RECOVERY", S::WholePerSecond, &StatBonus::hpRecovery, nullptr},
    {"SKILL_UPGRADE_ABILITY_ATTACK_SPEED", S::Percent, nullptr, &StatBonus::attackSpeed},
    {"SKILL_UPGRADE_ABILITY_CRITICAL_PROB", S::Percent, nullptr, &StatBonus::criticalProb},
    {"SKILL_UPGRADE_ABILITY_CRITICAL_DAMAGE", S::Percent, nullptr, &StatBonus::criticalDamage},
    {"SKILL_UPGRADE_ABILITY_BALANCE", S::Percent, nullptr, &StatBonus::balance},
    {"SKILL_UPGRADE_ABILITY_ACCURACY", S::Percent, nullptr, &StatBonus::accuracy},
    {"SKILL_UPGRADE_ABILITY_DODGE", S::Percent, nullptr, &StatBonus::dodge},
    {"SKILL_UPGRADE_ABILITY_PENETRATION", S::Percent, nullptr, &StatBonus::penetration},
    {"SKILL_UPGRADE_ABILITY_POTION_HP_POWER", S::Percent, nullptr, &StatBonus::potionPower},
    {"SKILL_UPGRADE_ABILITY_POTION_DURATION", S::Percent, nullptr, &StatBonus::potionDuration},
    {"SKILL_UPGRADE_ABILITY_WEIGHT", S::Plain, nullptr, &StatBonus::weight},
    {"SKILL_UPGRADE_ABILITY_CRITICAL_RESISTANCE", S::Percent, nullptr, &StatBonus::criticalResistance},
};

}  // namespace

const CostumeStat* CostumeStatAt(size_t index) { return index < kCostumeStatCount ? &kCostumeStats[index] : nullptr; }

bool CostumeStatGiven(const StatBonus& stats, size_t index) {
    const CostumeStat* s = CostumeStatAt(index);
    if (!s) return false;
    // The non-null member pointer picks the test, so a float stat of 0.5 counts as given.
    return s->whole ? stats.*(s->whole) >= 1 : stats.*(s->real) > 0;
}

std::string CostumeStatValueText(const StatBonus& stats, size_t index) {
    const CostumeStat* s = CostumeStatAt(index);
    if (!s) return "";
    char buf[64];
    switch (s->shape) {
        case S::Whole: std::snprintf(buf, sizeof buf, "+%lld", (long long)(stats.*(s->whole))); break;
        case S::WholePerSecond: std::snprintf(buf, sizeof buf, "+%lld/sec", (long long)(stats.*(s->whole))); break;
        case S::Plain: std::snprintf(buf, sizeof buf, "+%.0f", double(stats.*(s->real))); break;
        // The value is already in percent units: 2.5 is written as +2.5%, with no scaling by 100.
        case S::Percent: std::snprintf(buf, sizeof buf, "+%.1f%%", double(stats.*(s->real))); break;
    }
    return buf;
}

// Stops as soon as limit stats are found. With hp 120, defense 0, max damage 2.5 and limit 2 the
// result is {0, 2}; a limit of 0 gives an empty list.
std::vector<size_t> CostumeStatsGiven(const StatBonus& stats, size_t limit) {
    std::vector<size_t> out;
    for (size_t i = 0; i < kCostumeStatCount && out.size() < limit; ++i)
        if (CostumeStatGiven(stats, i)) out.push_back(i);
    return out;
}

std::string CostumeStatLine(const StatBonus& stats, size_t index, const char* separator) {
    const CostumeStat* s = CostumeStatAt(index);
    if (!s) return "";
    return TextManager::GetInstance()->GetTextData(s->alias) + separator + CostumeStatValueText(stats, index);
}
