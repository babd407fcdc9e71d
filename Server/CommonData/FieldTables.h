// Rows of the field, monster and region map tables.
#pragma once

#include <cstdint>
#include <string>

#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/TableEnum.h"

enum FieldContentsType : int32_t {
    FIELD_CONTENTS_NONE = 0,
    FIELD_CONTENTS_HUNTING = 1,
    FIELD_CONTENTS_CHALLENGE = 2,
    FIELD_CONTENTS_GUILD_OCCUPATION = 3,
    FIELD_CONTENTS_RANKER_CUT = 4,
    FIELD_CONTENTS_DUNGEON = 5,
};

enum CreatureGrade : int32_t {
    CREATURE_GRADE_NONE = 0,
    CREATURE_GRADE_WEAKEST = 1,
    CREATURE_GRADE_WEAK = 2,
    CREATURE_GRADE_NORMAL = 3,
    CREATURE_GRADE_STRONG = 4,
    CREATURE_GRADE_AWFUL = 5,
    CREATURE_GRADE_BOSS = 6,
};

namespace tables {
extern const EnumNames kFieldContentsTypeNames;
extern const EnumNames kCreatureGradeNames;
}  // namespace tables

// One of a field's three monster slots; id 0 is an empty slot. The shares
// and drop chances are per mille (spawn) and per ten thousand (drops).
struct FieldMonsterSlot {
    int16_t monsterId = 0;
    int16_t spawnProb = 0;
    float hpScale = 0;
    float attackScale = 0;
    int16_t extraDropProb = 0;  // the binary form's only
    int16_t equipmentDropProb = 0;
    int16_t groceryDropProb = 0;
    int64_t rewardGoldMin = 0;
    int64_t rewardGoldMax = 0;
};
constexpr int kFieldMonsterSlotCount = 3;

struct FieldData {
    int16_t dataId = 0;
    int16_t nextFieldId = 0;
    int32_t contentsType = 0;  // FieldContentsType
    int32_t difficulty = 0;    // FieldDifficulty
    int16_t precedingFieldId = 0;  // the region cleared before; 0: none
    bool enterable = false;
    int16_t preClearId = 0;
    int32_t maxSpawnCount = 0;
    int16_t rewardMissionId = 0;
    int16_t bossClearScore = 0;  // the XML form's only
    int32_t fieldExp = 0;
    int32_t entranceFee = 0;
    int32_t bossSpawnKillCount = 0;
    float weaponBonusOneHandSword = 0;
    float weaponBonusTwoHandSword = 0;
    float weaponBonusAxe = 0;
    float weaponBonusMace = 0;
    float weaponBonusSpear = 0;
    float weaponBonusBow = 0;
    float weaponBonusGun = 0;
    float weaponBonusWand = 0;
    int16_t potionRecommend1 = 0;
    int16_t potionRecommend2 = 0;
    // Equipment drops per mille, by category and by grade.
    int16_t weaponProb = 0;
    int16_t armorProb = 0;
    int16_t accProb = 0;
    int16_t normalProb = 0;
    int16_t rareProb = 0;
    int16_t uniqueProb = 0;
    int16_t legendProb = 0;  // the XML form's only; in no check
    int16_t eventGroupId = 0;
    FieldMonsterSlot monsters[kFieldMonsterSlotCount];
};

// Potions a monster carries, 1 to 5.
constexpr int kMonsterPotionCount = 5;

struct MonsterData {
    int16_t dataId = 0;
    int32_t creatureType = 0;   // CreatureType
    int32_t creatureGrade = 0;  // CreatureGrade
    int64_t hp = 0;
    float defense = 0;
    float maxDamage = 0;
    float minDamage = 0;
    float attackSpeed = 0;
    float attackRange = 0;
    float criticalProb = 0;
    float criticalDamage = 0;
    float balance = 0;
    float accuracy = 0;
    float dodge = 0;
    float penetration = 0;
    float moveSpeed = 0;
    int16_t rewardWeaponId = 0;
    int16_t rewardArmorId = 0;
    int16_t rewardGroupId = 0;  // the random reward group of its drops
    float additionalDamageDagger = 0;
    float additionalDamageSword = 0;
    float additionalDamageAxe = 0;
    float additionalDamageMace = 0;
    float additionalOneHand = 0;
    float additionalTwoHand = 0;
    int16_t potionId[kMonsterPotionCount] = {};
    int16_t potionCount[kMonsterPotionCount] = {};
    float potionPhase = 0;
    std::string spine;
    std::string nameAlias;
    std::string animWalk;
    std::string animIdle;
    std::string animDead;
    std::string animHit;
    std::string soundDead;  // the XML form's only
};

struct RegionMapData {
    int16_t regionId = 0;  // the region of the enter-region messages
    int16_t fieldId = 0;
    int32_t contentsType = 0;  // FieldContentsType
    int32_t difficulty = 0;    // FieldDifficulty
    int32_t channelLevelLimit[3] = {};
    int16_t mapId = 0;  // the map the battle view draws
    int16_t guildOccupationId = 0;
    float mapWidth = 0;
    float mapHeight = 0;
    int32_t maxUserCount = 0;
    int32_t maxEnemyCount = 0;
    float spawnXPos = 0;
    float spawnYPos = 0;
    float monsterSpawnX[3] = {};
    std::string regionAlias;
    std::string nameAlias;
    std::string mapImg;
    std::string mapIcon;   // sprite frame
    std::string bossIcon;  // sprite frame
};

class CommonData;

// Lookups: null (or 0) when nothing matches; rows stay valid until their
// table is cleared. Lookups by key return the first match in load order.
const FieldData* GetFieldData(const CommonData& data, int16_t dataId);
const FieldData* GetFieldDataByIndex(const CommonData& data, int16_t index);
int GetFieldDataSize(const CommonData& data);
const MonsterData* GetMonsterData(const CommonData& data, int16_t dataId);
const MonsterData* GetMonsterDataByIndex(const CommonData& data, int16_t index);
const RegionMapData* GetRegionMapData(const CommonData& data, int16_t regionId);
const RegionMapData* GetRegionMapDataByIndex(const CommonData& data, int index);
int GetRegionMapDataSize(const CommonData& data);
const RegionMapData* GetRegionMapDataByTypeDifficulty(const CommonData& data, FieldContentsType type,
                                                      FieldDifficulty difficulty);
const RegionMapData* GetRegionMapDataByMapId(const CommonData& data, int16_t mapId);
// Drop shares, monsters and spawn shares of every field.
bool CheckField(const CommonData& data);
