// Rows of the skill show and skill effect tables: how a skill looks. Effect
// fields hold a SkillEffectType, the placement a UiAlignType, 0 when none.
#pragma once

#include <cstdint>
#include <string>

#include "Server/CommonData/TableEnum.h"

enum SkillEffectType : int32_t {
    SKILL_EFFECT_NONE = 0,
    SKILL_EFFECT_DAMAGED_BY_ONE_HAND_SWORD = 1,
    SKILL_EFFECT_DAMAGED_BY_TWO_HAND_SWORD,
    SKILL_EFFECT_DAMAGED_BY_AXE,
    SKILL_EFFECT_DAMAGED_BY_MACE,
    SKILL_EFFECT_DAMAGED_BY_SPEAR,
    SKILL_EFFECT_DAMAGED_BY_BOW,
    SKILL_EFFECT_DAMAGED_BY_GUN,
    SKILL_EFFECT_DAMAGED_BY_WAND,
    SKILL_EFFECT_DAMAGED_BY_FIREBALL,
    SKILL_EFFECT_CHARGING_BOW,
    SKILL_EFFECT_CHARGING_GUN,
    SKILL_EFFECT_CHARGING_WAND,
    SKILL_EFFECT_HYDRA_POISON,
    SKILL_EFFECT_HYDRA_THUNDER,
    SKILL_EFFECT_HYDRA_ICE,
    SKILL_EFFECT_HYDRA_JUMP,
    SKILL_EFFECT_DOUBLE_ATTACK,
    SKILL_EFFECT_WAR_STOMP,
    SKILL_EFFECT_RESURRECTION,
    SKILL_EFFECT_IMPERIAL_GUARD,
    SKILL_EFFECT_ORGE_BERSERKER,
    SKILL_EFFECT_DRAGON_SLAYER,
    SKILL_EFFECT_WEAPON_BREAKER,
    SKILL_EFFECT_HEAVY_PRESSURE,
    SKILL_EFFECT_RAIN_OF_ARROW,
    SKILL_EFFECT_PIERCING_SHOT,
    SKILL_EFFECT_MULTI_SHOT,
    SKILL_EFFECT_BUCK_SHOT,
    SKILL_EFFECT_HEAD_SHOT,
    SKILL_EFFECT_DOUBLE_MISSILE,
    SKILL_EFFECT_FIRE_BALL,
    SKILL_EFFECT_METEOR,
    SKILL_EFFECT_THUNDERBOLT,
    SKILL_EFFECT_BOSS_CHOPPING,
    SKILL_EFFECT_BOSS_EXPLOSION,
    SKILL_EFFECT_BOSS_STING,
    SKILL_EFFECT_BOSS_FIRE_WAVE,
    SKILL_EFFECT_BOSS_LASER,
    SKILL_EFFECT_CHARGE,
    SKILL_EFFECT_CIRCLE_RED,  // 40
};

// Where a screen effect is placed.
enum UiAlignType : int32_t {
    UI_ALIGN_NONE = 0,
    UI_LEFT_TOP = 1,
    UI_LEFT_MIDDLE,
    UI_LEFT_BOTTOM,
    UI_CENTER_TOP,
    UI_CENTER_MIDDLE,
    UI_CENTER_BOTTOM,
    UI_RIGHT_TOP,
    UI_RIGHT_MIDDLE,
    UI_RIGHT_BOTTOM,  // 9
};

namespace tables {
// One name table for both readers.
extern const EnumNames kSkillEffectTypeNames;
extern const EnumNames kUiAlignTypeNames;
}  // namespace tables

struct SkillShowData {
    int16_t dataId = 0;
    int32_t casterEffect = 0;  // SkillEffectType
    int32_t targetEffect = 0;
    int32_t groundEffect = 0;
    int32_t throwEffect = 0;
    std::string attackAnimation;
    std::string soundEffect;
    std::string movingObject;
};

struct SkillEffectData {
    int32_t effectType = 0;  // SkillEffectType: the key
    float skeletonScale = 0;
    int32_t uiAlign = 0;  // UiAlignType
    bool worldEffect = false;  // drawn in the world layer rather than on the screen
    std::string effectName;
    std::string skeletonBinary;
    std::string skeletonAtlas;
    std::string soundEffect;
};

class CommonData;

// Lookups: null (or 0) when nothing matches; rows stay valid until their
// table is cleared. Lookups by key return the first match in load order.
const SkillShowData* GetSkillShowData(const CommonData& data, short dataId);
const SkillEffectData* GetSkillEffectData(const CommonData& data, SkillEffectType type);
