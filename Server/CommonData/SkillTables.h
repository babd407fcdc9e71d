// Rows of the skill and skill upgrade tables. Enumeration fields hold the
// value of their name (CreatureType, SkillType, WeaponType, WeaponRangeType,
// EffectType, SkillTargetType), 0 when never set.
#pragma once

#include <cstdint>
#include <string>

#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/TableEnum.h"

enum SkillType : int32_t {
    SKILL_TYPE_NONE = 0,
    SKILL_HIT = 1,
    SKILL_THROW,
    SKILL_POTION,
    SKILL_DASH,
    SKILL_CHARGING_SHOT,
    SKILL_TRANSIT,
    SKILL_PASSIVE,
    SKILL_PASSIVE_ASSIST,
    SKILL_POTION_UPGRADE,
    SKILL_PALADIN,
    SKILL_PALADIN_UPGRADE,
    SKILL_FIRE_WAVE,
    SKILL_LASER,
    SKILL_DOUBLE_ATTACK,
    SKILL_WAR_STOMP,
    SKILL_RESURRECTION,
    SKILL_IMPERIAL_GUARD,
    SKILL_ORGE_BERSERKER,
    SKILL_DRAGON_SLAYER,
    SKILL_WEAPON_BREAKER,
    SKILL_HEAVY_PRESSURE,
    SKILL_RAIN_OF_ARROW,
    SKILL_PIERCING_SHOT,
    SKILL_MULTI_SHOT,
    SKILL_BUCK_SHOT,
    SKILL_HEAD_SHOT,
    SKILL_DOUBLE_MISSILE,
    SKILL_FIRE_BALL,
    SKILL_METEOR,
    SKILL_THUNDERBOLT,  // 30
};

enum WeaponRangeType : int32_t {
    WEAPON_RANGE_NONE = 0,
    WEAPON_RANGE_MELEE = 1,
    WEAPON_RANGE_RANGED = 2,
};

enum SkillTargetType : int32_t {
    SKILL_TARGET_NONE = 0,
    TARGET_NEAREST = 1,
    TARGET_NEAR_TARGET,
    TARGET_WEAKEST,
    TARGET_STRONG,
    TARGET_RANDOM,
    TARGET_ALL,
    TARGET_ME,
    TARGET_ALL_ALLY,  // 8
};

namespace tables {
extern const EnumNames kSkillTypeNames;
extern const EnumNames kWeaponRangeTypeNames;
extern const EnumNames kSkillTargetTypeNames;
// The effect kinds a skill may strengthen: the potion effects 1 to 25.
extern const EnumNames kSkillPotionEffectNames;
}  // namespace tables

struct SkillData {
    int16_t groupId = 0;  // the upgrade rows and the player's upgrade state are keyed by it
    int16_t dataId = 0;
    int16_t nextSkillId = 0;
    int32_t creatureType = 0;  // CreatureType
    int32_t skillType = 0;     // SkillType
    int16_t skillIndex = 0;    // 0: the creature's weapon skill
    int32_t weaponType = 0;    // WeaponType
    int32_t weaponRange = 0;   // WeaponRangeType
    bool oneHand = false;
    int16_t potionId = 0;
    int32_t potionEffect = 0;  // EffectType, 1..25
    int32_t skillTarget = 0;   // SkillTargetType
    int32_t targetCount = 0;
    bool manualUse = false;
    float skillDamage = 0;
    float castingTime = 0;
    float attackTime = 0;
    float cooltime = 0;
    float attackRange = 0;
    float movingTime = 0;
    float knockbackProb = 0;
    float knockbackDistance = 0;
    std::string iconImg;
    std::string actionSlotIcon;
    std::string nameAlias;
    std::string descAlias;
};

// One upgrade level of a skill group. The binary form is this record as 152
// packed bytes, padding included.
struct SkillUpgradeData {
    int16_t skillGroupId = 0;
    int16_t level = 0;  // a player at level n takes the row of level n + 1 next
    int32_t userLevelCond = 0;
    int16_t preSkillId = 0;  // group of a skill to upgrade first, 0 none
    int16_t preSkillStep = 0;
    int16_t requiredSp = 0;
    int64_t requiredGold = 0;     // below upgrade level 20
    int16_t requiredGrocery = 0;  // the skill book from upgrade level 20
    int64_t requiredGCount = 0;
    int32_t requiredCount = 0;  // uses of the skill
    float initCooltime = 0;
    float cooltime = 0;
    float prob1 = 0;  // percent
    float prob2 = 0;
    uint32_t reserved = 0;  // copied from the binary form, read by nothing
    float skillValue1 = 0;
    float skillValue2 = 0;
    // The stat gains.
    int64_t hp = 0;
    float defense = 0;
    float maxDamage = 0;
    float minDamage = 0;
    int64_t hpRecovery = 0;
    float attackSpeed = 0;
    float criticalProb = 0;
    float criticalDamage = 0;
    float balance = 0;
    float accuracy = 0;
    float dodge = 0;
    float penetration = 0;
    float potionPower = 0;
    float potionDuration = 0;
    float weight = 0;  // added to the weight of the potions of the skill's effect
    float criticalResistance = 0;
};

// Bytes of one binary upgrade record.
constexpr int kSkillUpgradeRecordSize = 152;

enum CreatureType : int32_t;
enum EffectType : int32_t;
class CommonData;

// Lookups: null (or 0) when nothing matches; rows stay valid until their
// table is cleared. Lookups by key return the first match in load order.
const SkillData* GetSkillData(const CommonData& data, short dataId);
const SkillData* GetSkillDataByIndex(const CommonData& data, int index);
const SkillData* GetSkillDataByType(const CommonData& data, CreatureType creature, SkillType type);
// The skill of that index of the creature for a weapon kind and hand; index
// 0 is the creature's weapon skill.
const SkillData* GetSkillDataByWeapon(const CommonData& data, CreatureType creature, int skillIndex, WeaponType weapon,
                                      bool oneHand);
// The skill that strengthens potions of that effect.
const SkillData* GetSkillDataByEffectType(const CommonData& data, CreatureType creature, EffectType effect);
// The group is the skill's data id.
const SkillUpgradeData* GetSkillUpgradeData(const CommonData& data, short groupId, short level);
const SkillUpgradeData* GetSkillUpgradeDataByIndex(const CommonData& data, int index);
// Logs every character skill whose data id or group is the paladin upgrade
// kind (11), which the upgrade confirmation would take for the paladin;
// always true.
bool CheckSkill(const CommonData& data);
// Every upgrade row has at most two stat gains; a row of a group that no
// skill has is logged and passes.
bool CheckSkillUpgrade(const CommonData& data);
