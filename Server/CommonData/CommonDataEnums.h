// Enumerations that several tables share, with the names the tables spell
// them by. A table stores the value of the matching name; 0 means none.
#pragma once

#include "Server/CommonData/GameType.h"

#include <cstdint>

#include "Server/CommonData/TableEnum.h"

// Fixes the number behind each table name, so that rows can hold plain integers and code can
// compare them with these enumerators. Each enum here has a name list in the tables namespace
// below, which turns a table's spelling into the value. The numbers also serve as array positions
// in CommonDataTables and CommonRuleData, so renumbering one moves data to another slot. Equipment
// types 2 to 4 index the armor lists, and 5 to 8 the accessory lists.
enum EquipmentType : int32_t {
    EQUIPMENT_TYPE_NONE = 0,
    EQUIPMENT_TYPE_WEAPON = 1,
    EQUIPMENT_TYPE_HELMET = 2,
    EQUIPMENT_TYPE_BODY = 3,
    EQUIPMENT_TYPE_SHIELD = 4,
    EQUIPMENT_TYPE_RING = 5,
    EQUIPMENT_TYPE_NECKLACE = 6,
    EQUIPMENT_TYPE_EARRING = 7,
    EQUIPMENT_TYPE_BELT = 8,
};

// Indexes equipment_guide_reward, which has five slots for values 0 to 4; a further grade needs a
// longer array there.
enum EquipmentGrade : int32_t {
    EQUIPMENT_GRADE_NONE = 0,
    EQUIPMENT_GRADE_NORMAL = 1,
    EQUIPMENT_GRADE_RARE = 2,
    EQUIPMENT_GRADE_UNIQUE = 3,
    EQUIPMENT_GRADE_LEGEND = 4,
};

enum WeaponType : int32_t {
    WEAPON_TYPE_NONE = 0,
    WEAPON_TYPE_DAGGER = 1,
    WEAPON_TYPE_SWORD = 2,
    WEAPON_TYPE_AXE = 3,
    WEAPON_TYPE_MACE = 4,
    WEAPON_TYPE_SPEAR = 5,
    WEAPON_TYPE_BOW = 6,
    WEAPON_TYPE_GUN = 7,
    WEAPON_TYPE_WAND = 8,
};

enum ArmorType : int32_t {
    ARMOR_TYPE_NONE = 0,
    ARMOR_TYPE_LEATHER = 1,
    ARMOR_TYPE_CHAIN = 2,
    ARMOR_TYPE_PLATE = 3,
};

// Five consecutive duel leagues (ids 1 to 35) make one group.
enum DuelGroup : int32_t {
    // Leagues 1 to 5 form group 1, league 6 opens group 2, and 31 to 35 form group 7. Slot 0 of
    // the arrays by group stays unused.
    DUEL_GROUP_NONE = 0,
    DUEL_GROUP_BEGINNER = 1,
    DUEL_GROUP_INTERMEDIATE = 2,
    DUEL_GROUP_ADVANCED = 3,
    DUEL_GROUP_SPECIAL = 4,
    DUEL_GROUP_LEGEND = 5,
    DUEL_GROUP_IMMORTAL = 6,
    DUEL_GROUP_INCARNATION = 7,
};

enum RewardAttachmentType : int32_t {
    REWARD_ATTACHMENT_NONE = 0,
    REWARD_ATTACHMENT_GOLD = 1,
    REWARD_ATTACHMENT_DIAMOND = 2,
    REWARD_ATTACHMENT_COSTUME = 3,
    REWARD_ATTACHMENT_ENERGY = 4,
    REWARD_ATTACHMENT_EQUIPMENT = 5,
    REWARD_ATTACHMENT_ITEM = 6,
    REWARD_ATTACHMENT_GROCERY = 7,
    REWARD_ATTACHMENT_RANDOM_BOX = 8,
    REWARD_ATTACHMENT_STAMP = 9,
    REWARD_ATTACHMENT_PRIVATE_FEVER = 10,
    REWARD_ATTACHMENT_GUILD_POINT = 11,
    REWARD_ATTACHMENT_PET = 12,
    REWARD_ATTACHMENT_SKILL_POINT = 13,
    REWARD_ATTACHMENT_EXP = 14,
};

enum ChargingIntervalType : int32_t {
    CHARGING_INTERVAL_NONE = 0,
    CHARGING_INTERVAL_HOURLY = 1,
    CHARGING_INTERVAL_DAILY = 2,
    CHARGING_INTERVAL_WEEKLY = 3,
    CHARGING_INTERVAL_MONTHLY = 4,
    CHARGING_INTERVAL_CUSTOM = 5,
};

// The difficulty of a field; the ranker-cut rules use the first three.
enum FieldDifficulty : int32_t {
    FIELD_DIFFICULTY_NONE = 0,
    FIELD_DIFFICULTY_NORMAL = 1,
    FIELD_DIFFICULTY_HARD = 2,
    FIELD_DIFFICULTY_NIGHTMARE = 3,
    // From here on the values lie outside the ranker arrays of CommonRuleData, whose four slots
    // end at index 3.
    FIELD_DIFFICULTY_HELL = 4,
    FIELD_DIFFICULTY_INFERNO = 5,
    FIELD_DIFFICULTY_TRANSCENDENCE = 6,
};


namespace tables {
extern const EnumNames kEquipmentTypeNames;
extern const EnumNames kEquipmentGradeNames;
extern const EnumNames kWeaponTypeNames;
extern const EnumNames kArmorTypeNames;
extern const EnumNames kDuelGroupNames;
extern const EnumNames kRewardAttachmentTypeNames;
extern const EnumNames kChargingIntervalTypeNames;
extern const EnumNames kFieldDifficultyNames;
// The one list here whose enum is not declared in this header.
extern const EnumNames kGameTypeNames;
}  // namespace tables
