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
