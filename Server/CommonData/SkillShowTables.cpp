// Skill show and skill effect tables: lists in load order keyed by show id and
// by effect kind.
#include "Server/CommonData/SkillShowTables.h"

#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataTables.h"
#include "Server/CommonData/TableFields.h"
#include "Server/CommonData/TableLayouts.h"

namespace tables {
namespace {
// The order of this list is data: a name's value is its position plus the first value given to
// NamesOf below. SKILL_EFFECT_CHARGING_BOW stands at position 9, and 9 + 1 = 10 is its
// SkillEffectType. The 40 names must therefore stay in step with the enum in SkillShowTables.h; a
// name inserted or dropped in the middle would shift every later one onto its neighbour's effect.
const char* const kSkillEffectTypeList[] = {
    "SKILL_EFFECT_DAMAGED_BY_ONE_HAND_SWORD", "SKILL_EFFECT_DAMAGED_BY_TWO_HAND_SWORD",
    "SKILL_EFFECT_DAMAGED_BY_AXE",            "SKILL_EFFECT_DAMAGED_BY_MACE",
    "SKILL_EFFECT_DAMAGED_BY_SPEAR",          "SKILL_EFFECT_DAMAGED_BY_BOW",
    "SKILL_EFFECT_DAMAGED_BY_GUN",            "SKILL_EFFECT_DAMAGED_BY_WAND",
    "SKILL_EFFECT_DAMAGED_BY_FIREBALL",       "SKILL_EFFECT_CHARGING_BOW",
    "SKILL_EFFECT_CHARGING_GUN",              "SKILL_EFFECT_CHARGING_WAND",
    "SKILL_EFFECT_HYDRA_POISON",              "SKILL_EFFECT_HYDRA_THUNDER",
    "SKILL_EFFECT_HYDRA_ICE",                 "SKILL_EFFECT_HYDRA_JUMP",
    "SKILL_EFFECT_DOUBLE_ATTACK",             "SKILL_EFFECT_WAR_STOMP",
    "SKILL_EFFECT_RESURRECTION",              "SKILL_EFFECT_IMPERIAL_GUARD",
    "SKILL_EFFECT_ORGE_BERSERKER",            "SKILL_EFFECT_DRAGON_SLAYER",
    "SKILL_EFFECT_WEAPON_BREAKER",            "SKILL_EFFECT_HEAVY_PRESSURE",
    "SKILL_EFFECT_RAIN_OF_ARROW",             "SKILL_EFFECT_PIERCING_SHOT",
    "SKILL_EFFECT_MULTI_SHOT",                "SKILL_EFFECT_BUCK_SHOT",
    "SKILL_EFFECT_HEAD_SHOT",                 "SKILL_EFFECT_DOUBLE_MISSILE",
    "SKILL_EFFECT_FIRE_BALL",                 "SKILL_EFFECT_METEOR",
    "SKILL_EFFECT_THUNDERBOLT",               "SKILL_EFFECT_BOSS_CHOPPING",
    "SKILL_EFFECT_BOSS_EXPLOSION",            "SKILL_EFFECT_BOSS_STING",
    "SKILL_EFFECT_BOSS_FIRE_WAVE",            "SKILL_EFFECT_BOSS_LASER",
    "SKILL_EFFECT_CHARGE",                    "SKILL_EFFECT_CIRCLE_RED"};
// Same order as UiAlignType, running top, middle, bottom within left, then center, then right.
// UI_CENTER_MIDDLE is at position 4 and so reads as 5.
const char* const kUiAlignTypeList[] = {"UI_LEFT_TOP",      "UI_LEFT_MIDDLE",   "UI_LEFT_BOTTOM",
                                        "UI_CENTER_TOP",    "UI_CENTER_MIDDLE", "UI_CENTER_BOTTOM",
                                        "UI_RIGHT_TOP",     "UI_RIGHT_MIDDLE",  "UI_RIGHT_BOTTOM"};
}  // namespace
// A const at namespace scope is private to its source file unless it was declared extern before.
// The extern declaration in SkillShowTables.h, included above, is what lets other sources link to
// this table.
const EnumNames kSkillEffectTypeNames = NamesOf(kSkillEffectTypeList, SKILL_EFFECT_DAMAGED_BY_ONE_HAND_SWORD);
const EnumNames kUiAlignTypeNames = NamesOf(kUiAlignTypeList, UI_LEFT_TOP);
}  // namespace tables

namespace {

// A show's effects: an empty element is passed over; an unknown name on an
// effect still 0 ends the load.
const tables::EnumRule kSkillShowEffectRule{&tables::kSkillEffectTypeNames, "invalid skill effect", LOG_ERROR,
                                            false, true, false, false, true};
// The effect kind: unknown or empty on a row still 0 ends the load.
const tables::EnumRule kSkillEffectKindRule{&tables::kSkillEffectTypeNames, "invalid skill effect", LOG_ERROR,
                                            false, true};
// An unknown placement is reported as an error. This rule leaves out the second flag that the
// effect kind rule sets, because the placement is not the key of the row.
const tables::EnumRule kSkillEffectAlignRule{&tables::kUiAlignTypeNames, "invalid align type", LOG_ERROR, false};

// Pairs each column name of the table with the member it fills. The four effect columns share one
// rule, so a show can leave some of them empty and keep 0 there, meaning no effect in that place.
const tables::Field kSkillShowFields[] = {
    TABLE_FIELD(SkillShowData, "data_id", dataId),
    TABLE_ENUM(SkillShowData, "caster_effect", casterEffect, kSkillShowEffectRule),
    TABLE_ENUM(SkillShowData, "target_effect", targetEffect, kSkillShowEffectRule),
    TABLE_ENUM(SkillShowData, "ground_effect", groundEffect, kSkillShowEffectRule),
    TABLE_ENUM(SkillShowData, "throw_effect", throwEffect, kSkillShowEffectRule),
    TABLE_FIELD(SkillShowData, "attack_animation", attackAnimation),
    TABLE_FIELD(SkillShowData, "sound_effect", soundEffect),
    TABLE_FIELD(SkillShowData, "moving_object", movingObject),
};

// Two rules apply within one row: effect_type, the key, has the strict one, while ui_align has the
// lenient one.
const tables::Field kSkillEffectFields[] = {
    TABLE_ENUM(SkillEffectData, "effect_type", effectType, kSkillEffectKindRule),
    TABLE_FIELD(SkillEffectData, "skeleton_scale", skeletonScale),
    TABLE_ENUM(SkillEffectData, "ui_align", uiAlign, kSkillEffectAlignRule),
    TABLE_FIELD(SkillEffectData, "world_effect", worldEffect),
    TABLE_FIELD(SkillEffectData, "effect_name", effectName),
    TABLE_FIELD(SkillEffectData, "skeleton_binary", skeletonBinary),
    TABLE_FIELD(SkillEffectData, "skeleton_atlas", skeletonAtlas),
    TABLE_FIELD(SkillEffectData, "sound_effect", soundEffect),
};

}  // namespace

// The layouts the catalogue reads these tables by.
namespace tables::layouts {

// Binds the column list to the label of its table. A new column needs a member in the row struct
// and an entry in the field list; this line stays as it is.
const XmlRowsLayout kSkillShowLayout = XmlRows("skill show data", kSkillShowFields);
const XmlRowsLayout kSkillEffectLayout = XmlRows("skill effect data", kSkillEffectFields);

}  // namespace tables::layouts

// The row names its effects by kind only. To get their skeletons and sounds, pass each effect
// field that is not 0 on to GetSkillEffectData.
const SkillShowData* GetSkillShowData(const CommonData& data, short dataId) {
    return data.Tables().skillShows.firstWithKey(dataId);
}

// Keyed by the same numbers the show rows store, so a casterEffect of 10 leads to the
// SKILL_EFFECT_CHARGING_BOW row. The show fields are plain int32_t and need a cast to
// SkillEffectType for this call.
const SkillEffectData* GetSkillEffectData(const CommonData& data, SkillEffectType type) {
    return data.Tables().skillEffects.firstWithKey(type);
}
