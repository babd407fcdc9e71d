// Rows of the potion, grocery and craft tables.
#pragma once

#include <cstdint>
#include <string>

#include "Server/CommonData/TableEnum.h"

// What a timed effect does. The potion table names only 1 to 25.
enum EffectType : int32_t {
    EFFECT_INVALID = 0,
    EFFECT_INSTANT_HEAL = 1,
    EFFECT_DOT_HEAL,
    EFFECT_ATTACK_SPEED_UP,
    EFFECT_ACCURACY_UP,
    EFFECT_DEFENSE_UP,
    EFFECT_CRITICAL_UP,
    EFFECT_ATTACK_UP,
    EFFECT_DODGE_UP,
    EFFECT_REFLECTION_UP,
    EFFECT_CRITICAL_DOWN,
    EFFECT_BALANCE_UP,
    EFFECT_PENETRATION_UP,
    EFFECT_CANCEL_TARGET_BUFF,
    EFFECT_DODGE_MAX_UP,
    EFFECT_DEFENSE_MAX_UP,
    EFFECT_VAMPIRE,
    EFFECT_POISON,
    EFFECT_DEFENSE_DOWN,
    EFFECT_IMMOLATION,
    EFFECT_PETRIFICATION,
    EFFECT_FREEZING_WEAK,
    EFFECT_FREEZING_STRONG,
    EFFECT_ATTACK_DOWN,
    EFFECT_DODGE_DOWN,
    EFFECT_STUN,  // 25, the last a potion may have
    EFFECT_PET_DEFENSE_UP,
    EFFECT_PET_PROTECT_FROM_CANCELATION,
    EFFECT_PET_CURSE_ONESELF,
    EFFECT_PET_BUFF_DOWN,
    EFFECT_PET_HEAL_DOWN,  // 30
};

enum CraftCategory : int32_t {
    CRAFT_CATEGORY_NONE = 0,
    CRAFT_CATEGORY_EQUIPMENT = 1,
    CRAFT_CATEGORY_GROCERY = 2,
    CRAFT_CATEGORY_SKILLBOOK = 3,
};

enum CraftType : int32_t {
    CRAFT_NONE = 0,
    CRAFT_WEAPON = 1,
    CRAFT_ARMOR = 2,
    CRAFT_ACCESSORY = 3,
    CRAFT_RANDOM_BOX = 4,
    CRAFT_GROCERY = 5,
    CRAFT_SKIN = 6,
    CRAFT_SKILL_BOOK = 7,
};

namespace tables {
// All 31 names, EFFECT_INVALID (0) first.
extern const EnumNames kEffectTypeNames;
extern const EnumNames kCraftCategoryNames;
extern const EnumNames kCraftTypeNames;
}  // namespace tables

struct PotionEffectData {
    int32_t type = 0;  // EffectType; 0: no effect
    float value = 0;
    float cooltime = 0;
    float durationTime = 0;  // the HUD's potion mask runs over the first effect's
    int16_t execCount = 0;
};

struct PotionData {
    int16_t dataId = 0;  // key of the potion map
    int16_t equipmentUserLevelMin = 0;
    int16_t equipmentUserLevelMax = 0;
    int64_t price = 0;
    int32_t weight = 0;  // per potion carried in a deck
    bool hasTwoEffects = false;  // both effect types set; not an element
    bool enable = false;
    PotionEffectData effects[2];
    std::string nameAlias;
    std::string descAlias;
    std::string iconImg;

    // The first effect of that type, else the second; null (and an ERROR
    // line) when neither has it.
    const PotionEffectData* GetEffectData(EffectType type) const;
};

struct GroceryData {
    int16_t dataId = 0;
    int64_t salePrice = 0;  // gold for one unit sold
    std::string titleAlias;
    std::string descAlias;
    std::string iconImg;
};

// Material slots of a recipe, 1 to 10.
constexpr int kCraftMaterialCount = 10;

struct CraftData {
    int32_t craftCategory = 0;  // CraftCategory: the crafting tab
    int32_t craftType = 0;      // CraftType; unique with the data id
    int16_t dataId = 0;
    int16_t randomBoxId = 0;  // what is made
    bool enable = false;
    int64_t costGold = 0;
    int16_t weaponId = 0;
    int16_t armorId = 0;
    int16_t craftUserLevelMin = 0;
    int16_t groceryId[kCraftMaterialCount] = {};     // "grocery_%d_id"
    int32_t groceryCount[kCraftMaterialCount] = {};  // "grocery_%d_count"
    std::string storeType;  // "store_forge", "store_potion"
};

class CommonData;

// Lookups: null (or 0) when nothing matches; rows stay valid until their
// table is cleared. Lookups by key return the first match in load order.
const PotionData* GetPotionData(const CommonData& data, int16_t dataId);
const PotionData* GetPotionDataByIndex(const CommonData& data, int16_t index);
int GetPotionDataSize(const CommonData& data);
const GroceryData* GetGroceryData(const CommonData& data, int16_t dataId);
const CraftData* GetCraftData(const CommonData& data, CraftType type, int16_t dataId);
const CraftData* GetCraftDataByIndex(const CommonData& data, int index);
// The index-th recipe (from 0) of that type, enabled or not.
const CraftData* GetCraftDataByIndex(const CommonData& data, CraftType type, int index);
int GetCraftTypeCount(const CommonData& data, CraftType type);
int GetCraftDataSize(const CommonData& data);
// In id order: a first effect, two different effects, a value for the
// second.
bool CheckPotion(const CommonData& data);
