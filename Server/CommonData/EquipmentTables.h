// Rows of the equipment tables: weapons, armor and accessories. Enumeration
// fields hold the value of their name (EquipmentType, EquipmentGrade,
// WeaponType, ArmorType), 0 when never set.
#pragma once

#include <cstdint>
#include <string>

#include "Server/CommonData/CommonDataEnums.h"

struct WeaponData {
    int16_t dataId = 0;  // key of the weapon map
    int16_t equipmentLevel = 0;
    int16_t transcendLevel = 0;
    int16_t transcendDataId = 0;  // the weapon it transcends into
    int32_t equipmentGrade = 0;   // EquipmentGrade
    int32_t weaponType = 0;       // WeaponType
    float maxDamage = 0;
    float minDamage = 0;
    float attackSpeed = 0;
    float attackRange = 0;
    float criticalProb = 0;
    float criticalDamage = 0;
    float balance = 0;
    float accuracy = 0;
    float attackOffsetX = 0;
    float attackOffsetY = 0;
    bool oneHand = false;
    bool melee = false;
    float fixedEnhanceProb = 0;
    int64_t purchasePriceCoin = 0;
    int64_t salePriceGold = 0;
    int16_t transformId = 0;
    int16_t materialCount = 0;
    std::string nameAlias;
    std::string iconImg;
    std::string spineAttachment;  // the skeleton attachment that shows the weapon
};

struct ArmorData {
    int16_t dataId = 0;  // key of the armor map
    int16_t equipmentLevel = 0;
    int16_t transcendLevel = 0;
    int16_t transcendDataId = 0;
    int32_t armorType = 0;       // ArmorType
    int32_t equipmentType = 0;   // EquipmentType: helmet, body or shield
    int32_t equipmentGrade = 0;  // EquipmentGrade
    int32_t baseHp = 0;
    float dodge = 0;
    float defense = 0;
    int64_t purchasePriceCoin = 0;
    int64_t salePriceGold = 0;
    int16_t transformId = 0;
    int16_t materialCount = 0;
    std::string nameAlias;
    std::string iconImg;
    std::string spineSlot1;  // the skeleton slots that show the armor
    std::string spineSlot2;
    std::string spineAttachment1;  // and their attachments
    std::string spineAttachment2;
};

struct AccessoryData {
    int16_t dataId = 0;  // key of the accessory map
    int16_t transcendLevel = 0;
    int16_t transcendDataId = 0;
    int32_t type = 0;            // EquipmentType: ring, necklace, earring or belt
    int32_t equipmentGrade = 0;  // EquipmentGrade
    int32_t hp = 0;
    int32_t weight = 0;  // the number is cut to 16 bits first
    float maxDamage = 0;
    float minDamage = 0;
    float attackSpeed = 0;
    float criticalProb = 0;
    float criticalDamage = 0;
    float balance = 0;
    float accuracy = 0;
    float dodge = 0;
    float defense = 0;
    float penetration = 0;  // a 16-bit integer kept as a float (12.7 gives 12.0)
    int64_t salePrice = 0;
    int16_t transformId = 0;
    int16_t materialCount = 0;
    std::string nameAlias;
    std::string descAlias;
    std::string iconImg;
};

class CommonData;

// Lookups: null (or 0) when nothing matches; rows stay valid until their
// table is cleared. Lookups by key return the first match in load order.
const WeaponData* GetWeaponData(const CommonData& data, int16_t dataId);
const WeaponData* GetWeaponData(const CommonData& data, WeaponType type, int equipmentLevel);
const WeaponData* GetWeaponDataByIndex(const CommonData& data, int index);
int GetWeaponDataSize(const CommonData& data);
const ArmorData* GetArmorData(const CommonData& data, int16_t dataId);
// By position in the slot's list; null for a slot other than helmet, body
// or shield.
const ArmorData* GetArmorDataByIndex(const CommonData& data, EquipmentType slot, int index);
// A slot outside helmet..shield logs "invalid armor type, type:%d", 0.
int GetArmorDataSize(const CommonData& data, EquipmentType slot);
const AccessoryData* GetAccessoryData(const CommonData& data, int16_t dataId);
const AccessoryData* GetAccessoryDataByIndex(const CommonData& data, EquipmentType slot, int index);
// A slot outside ring..belt logs "invalid accessory type, type:%d", 0.
int GetAccessoryDataSize(const CommonData& data, EquipmentType slot);
bool CheckWeapon(const CommonData& data);
bool CheckArmor(const CommonData& data);
// No accessory has more than five of its values above 0.
bool CheckAccessory(const CommonData& data);
