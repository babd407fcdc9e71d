// Skill and skill upgrade tables: the skill list keyed by data id, the upgrade
// rows in their binary and XML forms, their lookups and cross-checks.
#include "Server/CommonData/SkillTables.h"

#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/CommonDataTables.h"
#include "Server/CommonData/CreatureType.h"
#include "Server/CommonData/PotionTables.h"
#include "Server/CommonData/TableFields.h"
#include "Server/CommonData/TableLayouts.h"

namespace tables {
namespace {
// Position in this list gives the SkillType value, counted from SKILL_HIT. SKILL_PALADIN_UPGRADE
// is at position 10 and has the value 11, which CheckSkill relies on. Keep the order equal to the
// enum's and add new names where the enum adds them.
const char* const kSkillTypeList[] = {
    "SKILL_HIT",          "SKILL_THROW",          "SKILL_POTION",          "SKILL_DASH",
    "SKILL_CHARGING_SHOT", "SKILL_TRANSIT",       "SKILL_PASSIVE",         "SKILL_PASSIVE_ASSIST",
    "SKILL_POTION_UPGRADE", "SKILL_PALADIN",      "SKILL_PALADIN_UPGRADE", "SKILL_FIRE_WAVE",
    "SKILL_LASER",        "SKILL_DOUBLE_ATTACK",  "SKILL_WAR_STOMP",       "SKILL_RESURRECTION",
    "SKILL_IMPERIAL_GUARD", "SKILL_ORGE_BERSERKER", "SKILL_DRAGON_SLAYER", "SKILL_WEAPON_BREAKER",
    "SKILL_HEAVY_PRESSURE", "SKILL_RAIN_OF_ARROW", "SKILL_PIERCING_SHOT",  "SKILL_MULTI_SHOT",
    "SKILL_BUCK_SHOT",    "SKILL_HEAD_SHOT",      "SKILL_DOUBLE_MISSILE",  "SKILL_FIRE_BALL",
    "SKILL_METEOR",       "SKILL_THUNDERBOLT"};
// Melee comes first because NamesOf below starts counting at WEAPON_RANGE_MELEE.
const char* const kWeaponRangeTypeList[] = {"WEAPON_RANGE_MELEE", "WEAPON_RANGE_RANGED"};
// Eight names counted from TARGET_NEAREST, so TARGET_ALL_ALLY gets that value plus 7. The order
// must follow the enum here too.
const char* const kSkillTargetTypeList[] = {"TARGET_NEAREST", "TARGET_NEAR_TARGET", "TARGET_WEAKEST",
                                            "TARGET_STRONG",  "TARGET_RANDOM",      "TARGET_ALL",
                                            "TARGET_ME",      "TARGET_ALL_ALLY"};
}  // namespace
// Only the first value is passed along with the list; the values of the other names follow from
// their positions. The enum must therefore run without gaps from SKILL_HIT on.
const EnumNames kSkillTypeNames = NamesOf(kSkillTypeList, SKILL_HIT);
const EnumNames kWeaponRangeTypeNames = NamesOf(kWeaponRangeTypeList, WEAPON_RANGE_MELEE);
const EnumNames kSkillTargetTypeNames = NamesOf(kSkillTargetTypeList, TARGET_NEAREST);
// EffectType 1..25, as the potions name them; the pet effects after them are
// not a skill's.
const EnumNames kSkillPotionEffectNames{kEffectTypeNames.names + EFFECT_INSTANT_HEAL,
                                        EFFECT_STUN - EFFECT_INSTANT_HEAL + 1, EFFECT_INSTANT_HEAL};
}  // namespace tables

namespace {

// Creature and skill type are reported at LOG_CRASH, while the rules after them carry no message
// at all. These two columns decide what GetSkillDataByType finds, so a bad name here must not pass
// unnoticed.
const tables::EnumRule kSkillCreatureRule{&tables::kCreatureTypeNames, "invalid creature type", LOG_CRASH, false};
const tables::EnumRule kSkillTypeRule{&tables::kSkillTypeNames, "invalid skill type", LOG_CRASH, false};
// No match leaves the value, silently.
const tables::EnumRule kSkillWeaponRule{&tables::kWeaponTypeNames, nullptr, LOG_ERROR, false};
// As with the weapon, a null message means that a name outside the list is not reported and the
// field keeps what it had.
const tables::EnumRule kSkillRangeRule{&tables::kWeaponRangeTypeNames, nullptr, LOG_ERROR, false};
// Uses the cut-down effect list, so a pet effect name counts as no match and leaves potionEffect
// as it was, without a message.
const tables::EnumRule kSkillEffectKindRule{&tables::kSkillPotionEffectNames, nullptr, LOG_ERROR, false};
// A misspelt target is not reported either, so check new target names against kSkillTargetTypeList
// by hand.
const tables::EnumRule kSkillTargetRule{&tables::kSkillTargetTypeNames, nullptr, LOG_ERROR, false};

// Maps the columns of the skill table to SkillData. The ignore entry at the end lists desc as a
// known column that has no member to fill.
const tables::Field kSkillFields[] = {
    TABLE_FIELD(SkillData, "group_id", groupId),
    TABLE_FIELD(SkillData, "data_id", dataId),
    TABLE_FIELD(SkillData, "next_skill_id", nextSkillId),
    TABLE_ENUM(SkillData, "creature_type", creatureType, kSkillCreatureRule),
    TABLE_ENUM(SkillData, "skill_type", skillType, kSkillTypeRule),
    TABLE_FIELD(SkillData, "skill_index", skillIndex),
    TABLE_ENUM(SkillData, "weapon_type", weaponType, kSkillWeaponRule),
    TABLE_ENUM(SkillData, "weapon_range", weaponRange, kSkillRangeRule),
    TABLE_FIELD(SkillData, "one_hand", oneHand),
    TABLE_FIELD(SkillData, "potion_id", potionId),
    TABLE_ENUM(SkillData, "potion_effect", potionEffect, kSkillEffectKindRule),
    TABLE_ENUM(SkillData, "skill_target", skillTarget, kSkillTargetRule),
    TABLE_FIELD(SkillData, "target_count", targetCount),
    TABLE_FIELD(SkillData, "manual_use", manualUse),
    TABLE_FIELD(SkillData, "skill_damage", skillDamage),
    TABLE_FIELD(SkillData, "casting_time", castingTime),
    TABLE_FIELD(SkillData, "attack_time", attackTime),
    TABLE_FIELD(SkillData, "cooltime", cooltime),
    TABLE_FIELD(SkillData, "attack_range", attackRange),
    TABLE_FIELD(SkillData, "moving_time", movingTime),
    TABLE_FIELD(SkillData, "knockback_prob", knockbackProb),
    TABLE_FIELD(SkillData, "knockback_distance", knockbackDistance),
    TABLE_FIELD(SkillData, "icon_img", iconImg),
    TABLE_FIELD(SkillData, "action_slot_icon", actionSlotIcon),
    TABLE_FIELD(SkillData, "name_alias", nameAlias),
    TABLE_FIELD(SkillData, "desc_alias", descAlias),
    TABLE_IGNORE("desc"),
};

// The XML form of the upgrade rows; the reserved word is not in it, and the
// two 64-bit gains pass through 32 bits.
const tables::Field kSkillUpgradeFields[] = {
    TABLE_FIELD(SkillUpgradeData, "skill_group_id", skillGroupId),
    TABLE_FIELD(SkillUpgradeData, "level", level),
    TABLE_FIELD(SkillUpgradeData, "user_level_cond", userLevelCond),
    TABLE_FIELD(SkillUpgradeData, "pre_skill_id", preSkillId),
    TABLE_FIELD(SkillUpgradeData, "pre_skill_step", preSkillStep),
    TABLE_FIELD(SkillUpgradeData, "required_sp", requiredSp),
    TABLE_FIELD(SkillUpgradeData, "required_gold", requiredGold),
    TABLE_FIELD(SkillUpgradeData, "required_grocery", requiredGrocery),
    TABLE_FIELD(SkillUpgradeData, "required_g_count", requiredGCount),
    TABLE_FIELD(SkillUpgradeData, "required_count", requiredCount),
    TABLE_FIELD(SkillUpgradeData, "init_cooltime", initCooltime),
    TABLE_FIELD(SkillUpgradeData, "cooltime", cooltime),
    TABLE_FIELD(SkillUpgradeData, "prob_1", prob1),
    TABLE_FIELD(SkillUpgradeData, "prob_2", prob2),
    TABLE_FIELD(SkillUpgradeData, "skill_value_1", skillValue1),
    TABLE_FIELD(SkillUpgradeData, "skill_value_2", skillValue2),
    TABLE_FIELD_AS(SkillUpgradeData, "hp", hp, tables::NumberRule::Via32),
    TABLE_FIELD(SkillUpgradeData, "defense", defense),
    TABLE_FIELD(SkillUpgradeData, "max_damage", maxDamage),
    TABLE_FIELD(SkillUpgradeData, "min_damage", minDamage),
    TABLE_FIELD_AS(SkillUpgradeData, "hp_recovery", hpRecovery, tables::NumberRule::Via32),
    TABLE_FIELD(SkillUpgradeData, "attack_speed", attackSpeed),
    TABLE_FIELD(SkillUpgradeData, "critical_prob", criticalProb),
    TABLE_FIELD(SkillUpgradeData, "critical_damage", criticalDamage),
    TABLE_FIELD(SkillUpgradeData, "balance", balance),
    TABLE_FIELD(SkillUpgradeData, "accuracy", accuracy),
    TABLE_FIELD(SkillUpgradeData, "dodge", dodge),
    TABLE_FIELD(SkillUpgradeData, "penetration", penetration),
    TABLE_FIELD(SkillUpgradeData, "potion_power", potionPower),
    TABLE_FIELD(SkillUpgradeData, "potion_duration", potionDuration),
    TABLE_FIELD(SkillUpgradeData, "weight", weight),
    TABLE_FIELD(SkillUpgradeData, "critical_resistance", criticalResistance),
    TABLE_IGNORE("desc"),
};

// The 152-byte binary record, in byte order.
constexpr tables::Field kSkillUpgradeRecord[] = {
    TABLE_BINARY(SkillUpgradeData, skillGroupId),    // 0
    TABLE_BINARY(SkillUpgradeData, level),           // 2
    TABLE_BINARY(SkillUpgradeData, userLevelCond),   // 4
    TABLE_BINARY(SkillUpgradeData, preSkillId),      // 8
    TABLE_BINARY(SkillUpgradeData, preSkillStep),    // 10
    TABLE_BINARY(SkillUpgradeData, requiredSp),      // 12
    TABLE_PAD(2),                                    // 14
    TABLE_BINARY(SkillUpgradeData, requiredGold),    // 16
    TABLE_BINARY(SkillUpgradeData, requiredGrocery), // 24
    TABLE_PAD(6),                                    // 26
    TABLE_BINARY(SkillUpgradeData, requiredGCount),  // 32
    TABLE_BINARY(SkillUpgradeData, requiredCount),   // 40
    TABLE_BINARY(SkillUpgradeData, initCooltime),    // 44
    TABLE_BINARY(SkillUpgradeData, cooltime),        // 48
    TABLE_BINARY(SkillUpgradeData, prob1),           // 52
    TABLE_BINARY(SkillUpgradeData, prob2),           // 56
    TABLE_BINARY(SkillUpgradeData, reserved),        // 60
    TABLE_BINARY(SkillUpgradeData, skillValue1),     // 64
    TABLE_BINARY(SkillUpgradeData, skillValue2),     // 68
    TABLE_BINARY(SkillUpgradeData, hp),              // 72
    TABLE_BINARY(SkillUpgradeData, defense),         // 80
    TABLE_BINARY(SkillUpgradeData, maxDamage),       // 84
    TABLE_BINARY(SkillUpgradeData, minDamage),       // 88
    TABLE_PAD(4),                                    // 92
    TABLE_BINARY(SkillUpgradeData, hpRecovery),      // 96
    TABLE_BINARY(SkillUpgradeData, attackSpeed),     // 104
    TABLE_BINARY(SkillUpgradeData, criticalProb),    // 108
    TABLE_BINARY(SkillUpgradeData, criticalDamage),  // 112
    TABLE_BINARY(SkillUpgradeData, balance),         // 116
    TABLE_BINARY(SkillUpgradeData, accuracy),        // 120
    TABLE_BINARY(SkillUpgradeData, dodge),           // 124
    TABLE_BINARY(SkillUpgradeData, penetration),     // 128
    TABLE_BINARY(SkillUpgradeData, potionPower),     // 132
    TABLE_BINARY(SkillUpgradeData, potionDuration),  // 136
    TABLE_BINARY(SkillUpgradeData, weight),          // 140
    TABLE_BINARY(SkillUpgradeData, criticalResistance),  // 144
    TABLE_PAD(4),                                        // 148
};

// Adds up the sizes of all record entries, padding included, at compile time. The seven entries
// before requiredGold give 2 + 2 + 4 + 2 + 2 + 2 + 2 = 16, the offset noted beside it; the whole
// list gives 136 bytes of fields and 16 of padding, 152 in all.
constexpr int skillUpgradeRecordBytes() {
    int n = 0;
    for (const tables::Field& f : kSkillUpgradeRecord) n += f.size;
    return n;
}
// Stops the build when an entry is added, dropped or resized without its padding being adjusted.
// It compares the total only: two entries of equal size that trade places still add up to 152, so
// the order has to be kept by hand.
static_assert(skillUpgradeRecordBytes() == kSkillUpgradeRecordSize, "the binary upgrade record is 152 bytes");

// More stat gains than this on one upgrade row is a row the server refuses.
constexpr int kSkillUpgradeGainLimit = 2;

// Counts how many different stats one upgrade row raises, for the limit check in
// CheckSkillUpgrade. The size of a gain plays no part, and zero or negative values do not count. A
// row with hp 100, defense 5 and dodge 0 gives 2. Skill values, probabilities and cooldowns are
// left out as well. A new stat member is counted only once it is added here.
int skillUpgradeGainCount(const SkillUpgradeData& u) {
    // Weight and critical resistance are not counted.
    const float gains[] = {u.defense,  u.maxDamage,   u.minDamage, u.attackSpeed, u.criticalProb,
                           u.criticalDamage, u.balance, u.accuracy, u.dodge,     u.penetration,
                           u.potionPower,    u.potionDuration};
    // The two 64-bit gains are tested apart from the rest, since putting them in the braced float
    // array would be a narrowing conversion, which C++ rejects.
    int count = (u.hp > 0 ? 1 : 0) + (u.hpRecovery > 0 ? 1 : 0);
    for (float g : gains) count += g > 0 ? 1 : 0;
    return count;
}

}  // namespace

// The layouts the catalogue reads these tables by.
namespace tables::layouts {

// This layout has no binary counterpart here; skills have an XML form only, unlike the upgrade
// rows below.
const XmlRowsLayout kSkillLayout = XmlRows("skill data", kSkillFields);
// The XML and binary layouts fill the same SkillUpgradeData, so a new upgrade member has to be
// entered in both field lists. The reserved member is set by the binary form alone.
const XmlRowsLayout kSkillUpgradeLayout = XmlRows("skill upgrade data", kSkillUpgradeFields);
// Built from the entry list that the assertion above measures, so the reader and the size check
// cannot drift apart.
const BinaryRowsLayout kSkillUpgradeBinary = BinaryRows(kSkillUpgradeRecord);

}  // namespace tables::layouts

// The key is the skill's own data id, not its group id. CheckSkillUpgrade uses the same key to
// find the skill an upgrade group belongs to.
const SkillData* GetSkillData(const CommonData& data, short dataId) {
    return data.Tables().skills.firstWithKey(dataId);
}

// The index is a position in the loaded list and has no relation to data_id; use it for walking
// the table, not for finding a known skill.
const SkillData* GetSkillDataByIndex(const CommonData& data, int index) { return data.Tables().skills.at(index); }

// Creature and type together need not be unique. When a creature has several skills of one type, a
// single row comes back, so callers that need a certain one should go by data id.
const SkillData* GetSkillDataByType(const CommonData& data, CreatureType creature, SkillType type) {
    return data.Tables().skills.first(
        [&](const SkillData& s) { return s.creatureType == creature && s.skillType == type; });
}

// All four values must match exactly. Passing false for oneHand asks for rows marked as not
// one-handed; it does not mean that either will do. As an unknown weapon name is passed over
// silently at load, a misspelt one shows up here as a lookup that finds nothing for the intended
// weapon.
const SkillData* GetSkillDataByWeapon(const CommonData& data, CreatureType creature, int skillIndex, WeaponType weapon,
                                      bool oneHand) {
    return data.Tables().skills.first([&](const SkillData& s) {
        return s.creatureType == creature && s.skillIndex == skillIndex && s.weaponType == weapon &&
               s.oneHand == oneHand;
    });
}

// Finds the creature's skill that carries a given potion effect. The potion_effect column takes
// names for effects 1 to 25 only, so there is no use in asking for a later pet effect. The cast
// brings the argument to the int32_t the row stores.
const SkillData* GetSkillDataByEffectType(const CommonData& data, CreatureType creature, EffectType effect) {
    return data.Tables().skills.first(
        [&](const SkillData& s) { return s.creatureType == creature && s.potionEffect == int32_t(effect); });
}

// An upgrade row is identified by group and level together: group 7 at level 3 and group 7 at
// level 4 are separate rows. Null for the next level is how a caller can tell that a group has no
// further step.
const SkillUpgradeData* GetSkillUpgradeData(const CommonData& data, short groupId, short level) {
    return data.Tables().skillUpgrades.first(
        [&](const SkillUpgradeData& u) { return u.skillGroupId == groupId && u.level == level; });
}

// Walks upgrade rows of all groups in one list, so the index is neither a level nor a group id.
const SkillUpgradeData* GetSkillUpgradeDataByIndex(const CommonData& data, int index) {
    return data.Tables().skillUpgrades.at(index);
}

// The skill-upgrade confirmation reads a first value of 11 (the paladin
// upgrade kind) as the paladin's upgrade, so a character skill keyed 11 would
// be upgraded as the paladin. Logged, the table still passes.
bool CheckSkill(const CommonData& data) {
    // Taken from the enum so that the check follows if the kind is renumbered; int16_t holds the
    // value 11 without loss.
    constexpr int16_t kPaladinUpgradeMarker = SKILL_PALADIN_UPGRADE;
    // The walk does not stop at the first clash, so one run reports every skill that has to be
    // renumbered.
    for (const SkillData* s : data.Tables().skills) {
        // The clash matters for the player character's skills alone; rows of other creatures may
        // use the number freely.
        if (s->creatureType != CREATURE_KNIGHT) continue;
        // Either id is enough. A knight skill with dataId 40 and groupId 11 is reported, and so is
        // one with dataId 11 and groupId 40.
        if (s->groupId == kPaladinUpgradeMarker || s->dataId == kPaladinUpgradeMarker)
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,skill taken for the paladin upgrade, dataId:%d, groupId:%d",
                       LOG_SRC, int(s->dataId), int(s->groupId));
    }
    return true;
}

// Checks each upgrade row against the skill table and against the gain limit. Both tables must be
// loaded before the call: with an empty skill table no group would find its skill.
bool CheckSkillUpgrade(const CommonData& data) {
    for (const SkillUpgradeData* u : data.Tables().skillUpgrades) {
        // The group id of an upgrade is looked up as a skill's data id. A group without a skill is
        // logged, but this branch does not itself return false; the gain check follows.
        if (!data.Tables().skills.firstWithKey(u->skillGroupId))
            Log::Print(LOG_CRASH, "%s,%s,%d,CRASH,no skill data, groupId:%d", LOG_SRC, u->skillGroupId);
        const int count = skillUpgradeGainCount(*u);
        // Two gains pass and three do not: a row raising hp, defense and dodge counts 3 and is
        // refused.
        if (count > kSkillUpgradeGainLimit) {
            Log::Print(LOG_CRASH, "%s,%s,%d,CRASH,invalid skill upgrade data, dataId:%d, upgradeCount:%d", LOG_SRC,
                       u->skillGroupId, count);
            // The first row over the limit ends the check, so later rows are not looked at until
            // this one is corrected.
            return false;
        }
    }
    // Reached when no row went over the limit, which includes a table without rows.
    return true;
}
