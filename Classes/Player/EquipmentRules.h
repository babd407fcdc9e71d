// The figures the equipment rules compute: the battle values a piece gives
// at an enhancement step, and the next enhancement step of a piece.
#pragma once

#include <cstdint>
#include <string>

struct EquipmentAbilityValues {
    float max_damage = 0;
    float min_damage = 0;
    float attack_speed = 0;
    float critical_prob = 0;
    float critical_damage = 0;
    float balance = 0;
    float accuracy = 0;
    float hp = 0;
    float dodge = 0;
    float defense = 0;
    float weight = 0;
    float penetration = 0;
    float attack_range = 0;
};

struct EquipmentEnhancementInfo {
    int success_prob = 0;  // per mille
    int max_step = 0;
    int16_t scroll_count = 0;
    int64_t gold_cost = 0;
    int grade = 0;  // EquipmentGrade
    std::string name_alias;
};

// The weapon-bonus columns of a hunting field, in their order.
enum WeaponBonusType : int32_t {
    WEAPON_BONUS_ONE_HAND_SWORD = 0,
    WEAPON_BONUS_TWO_HAND_SWORD = 1,
    WEAPON_BONUS_AXE = 2,
    WEAPON_BONUS_MACE = 3,
    WEAPON_BONUS_SPEAR = 4,
    WEAPON_BONUS_BOW = 5,
    WEAPON_BONUS_GUN = 6,
    WEAPON_BONUS_WAND = 7,
};
