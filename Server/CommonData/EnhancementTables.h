// Rows of the enhancement tables: the chance and price of each step by
// grade, and the growth of each value per step, for weapons, armor and
// accessories.
#pragma once

#include <cstdint>

#include "Server/CommonData/CommonDataEnums.h"

// One row per step and grade; the chance in thousandths (at most 1000).
struct EquipmentEnhanceProbData {
    int16_t step = 0;  // from 1
    int32_t grade = 0;  // EquipmentGrade
    int32_t probability = 0;
};

struct EquipmentEnhanceCostData {
    int16_t step = 0;
    int32_t grade = 0;  // EquipmentGrade
    int64_t gold = 0;
    int32_t stone = 0;
};

// A factor applies as value x factor to the power of the step, a gain as
// value + gain x step.
struct WeaponEnhanceValueData {
    int32_t weaponType = 0;  // WeaponType
    bool oneHand = false;    // the row serves one-handed weapons, else two-handed ones
    float damageScale = 0;   // factor for the maximum and minimum damage
    float probScale = 0;     // factor for the critical chance and the accuracy
};

struct ArmorEnhanceValueData {
    int32_t equipmentType = 0;  // EquipmentType: an armor slot
    int32_t armorType = 0;      // ArmorType
    float dodge = 0;            // gain
    float defense = 0;          // gain
    float hp = 0;               // factor for the base hp
};

// Factors apply only when above 0; damage and weight are gains.
struct AccessoryEnhanceValueData {
    int32_t equipmentType = 0;  // EquipmentType: an accessory slot
    float hp = 0;
    float attackSpeed = 0;
    float criticalProb = 0;
    float criticalDamage = 0;
    float penetration = 0;
    float accuracy = 0;
    float defense = 0;
    float dodge = 0;
    float damage = 0;
    float weight = 0;
};

class CommonData;

// Lookups: null (or 0) when nothing matches; rows stay valid until their
// table is cleared. Lookups by key return the first match in load order.
const EquipmentEnhanceProbData* GetWeaponEnhanceProbData(const CommonData& data, int16_t step, EquipmentGrade grade);
const EquipmentEnhanceProbData* GetArmorEnhanceProbData(const CommonData& data, int16_t step, EquipmentGrade grade);
const EquipmentEnhanceProbData* GetAccessoryEnhanceProbData(const CommonData& data, int16_t step, EquipmentGrade grade);
const EquipmentEnhanceCostData* GetWeaponEnhanceCostData(const CommonData& data, int16_t step, EquipmentGrade grade);
const EquipmentEnhanceCostData* GetArmorEnhanceCostData(const CommonData& data, int16_t step, EquipmentGrade grade);
const EquipmentEnhanceCostData* GetAccessoryEnhanceCostData(const CommonData& data, int16_t step, EquipmentGrade grade);
const WeaponEnhanceValueData* GetWeaponEnhanceValueData(const CommonData& data, WeaponType type, bool oneHand);
const ArmorEnhanceValueData* GetArmorEnhanceValueData(const CommonData& data, EquipmentType slot, ArmorType type);
const AccessoryEnhanceValueData* GetAccessoryEnhanceValueData(const CommonData& data, EquipmentType slot);
const EquipmentEnhanceProbData* GetAccessoryEnhanceProbDataByIndex(const CommonData& data, int index);
const EquipmentEnhanceCostData* GetAccessoryEnhanceCostDataByIndex(const CommonData& data, int index);
const AccessoryEnhanceValueData* GetAccessoryEnhanceValueDataByIndex(const CommonData& data, int index);
// Every probability row of the family is at most 1000.
bool CheckWeaponEnhanceProb(const CommonData& data);
bool CheckArmorEnhanceProb(const CommonData& data);
bool CheckAccessoryEnhanceProb(const CommonData& data);
