// Rows of the enhancement bonus group and schedule, transcend upgrade and
// equipment compose tables.
#pragma once

#include <cstdint>
#include <string>

#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/TableEnum.h"

enum EquipmentGroup : int32_t {
    EQUIPMENT_GROUP_NONE = 0,
    EQUIPMENT_GROUP_WEAPON = 1,
    EQUIPMENT_GROUP_ARMOR = 2,
    EQUIPMENT_GROUP_ACCESSORY = 3,
};

enum MinigameType : int32_t {
    MINIGAME_NONE = 0,
    MINIGAME_FLAPPY_BIRD = 1,
    MINIGAME_DICE_GAME = 2,
    MINIGAME_AVOID_POO = 3,
    MINIGAME_MISSILE_WAR = 4,
};

namespace tables {
extern const EnumNames kEquipmentGroupNames;
extern const EnumNames kMinigameTypeNames;
}  // namespace tables

struct EnhanceBonusGroupData {
    int16_t groupId = 0;
    int32_t equipmentType = 0;  // EquipmentType
    int32_t weaponType = 0;     // WeaponType; 0 for armor and accessories
    bool oneHand = false;
    // Percent of the enhancement chance: shown as chance x (1 + value / 100).
    int64_t value = 0;
};

// Featured mini-games of a schedule, 1 to 3.
constexpr int kEnhanceBonusMinigameCount = 3;

struct EnhanceBonusScheduleData {
    int16_t scheduleId = 0;  // the world state holds the day's
    int16_t dayOfWeek = 0;
    int16_t enhanceBonusGroupId = 0;
    int16_t feverId = 0;
    int32_t minigame[kEnhanceBonusMinigameCount] = {};  // MinigameType
    std::string nameAlias;
    int16_t stampBonusGroupId = 0;
    std::string stampBonusAlias;
};

struct TranscendUpgradeData {
    int16_t transcendLevel = 0;  // the level the upgrade reaches
    int64_t cost = 0;            // with a material piece
    int64_t costByCube = 0;      // with a cube item
};

struct EquipmentComposeData {
    int16_t transcendLevel = 0;
    int32_t equipmentGrade = 0;  // EquipmentGrade
    int32_t equipmentGroup = 0;  // EquipmentGroup
    int64_t costGold = 0;
    int16_t groceryId = 0;
    int32_t costGrocery = 0;
    int16_t equipmentRewardGroup = 0;
};

struct AccessoryData;
struct ArmorData;
struct WeaponData;
class CommonData;

// Lookups: null (or 0) when nothing matches; rows stay valid until their
// table is cleared. Lookups by key return the first match in load order.
const EnhanceBonusGroupData* GetEnhanceBonusGroupData(const CommonData& data, int groupId, EquipmentType slot,
                                                      WeaponType weapon, bool oneHand);
// The first row of that slot, weapon kind and hand, whatever its group.
const EnhanceBonusGroupData* GetEnhanceBonusGroupData(const CommonData& data, EquipmentType slot, WeaponType weapon,
                                                      bool oneHand);
const EnhanceBonusGroupData* GetEnhanceBonusGroupDataByGroupId(const CommonData& data, int groupId);
const EnhanceBonusGroupData* GetEnhanceBonusGroupDataByIndex(const CommonData& data, int index);
const EnhanceBonusScheduleData* GetEnhanceBonusScheduleData(const CommonData& data, int scheduleId);
const EnhanceBonusScheduleData* GetEnhanceBonusScheduleDataByDayOfWeek(const CommonData& data, int day);
const EnhanceBonusScheduleData* GetEnhanceBonusScheduleDataByIndex(const CommonData& data, int index);
const TranscendUpgradeData* GetTranscendUpgradeData(const CommonData& data, int16_t level);
const EquipmentComposeData* GetEquipmentComposeData(const CommonData& data, int16_t level, EquipmentGrade grade,
                                                    EquipmentGroup group);
// The first weapon whose transcend link is that id.
const WeaponData* GetWeaponBaseTranscendData(const CommonData& data, int16_t id);
const WeaponData* GetWeaponTranscendDataByLevel(const CommonData& data, int16_t id, int level);
// The weapon of the same link one transcend level above that weapon's.
const WeaponData* GetNextWeaponTranscendData(const CommonData& data, int16_t dataId);
// Searched slot list by slot list; the last list with a match wins.
const ArmorData* GetArmorBaseTranscendData(const CommonData& data, int16_t id);
// By data id, in the same way.
const AccessoryData* GetAccessoryBaseTranscendData(const CommonData& data, int16_t id);
