// The skill, skill show and skill effect rows the attack and skill visual
// tests share: one skill of each kind that shapes a visual or an attack.
#pragma once

#include <string>

#include "Server/CommonData/CommonData.h"
#include "tests/game/Battle/FigureKit.h"
#include "tests/support/TableFixtures.h"

namespace figuretest {

namespace skills {
// Skill data ids; each skill's group id and show row share its id.
constexpr int16_t kSlash = 1000;      // the one-handed sword's base hit: a hit effect on each target
// Dash row with a target count of 0; its distance of 100 is passed in the attack_range column.
constexpr int16_t kDash = 2000;       // a dash of 100
constexpr int16_t kArrow = 3000;      // a throw with a sprite projectile
constexpr int16_t kMultiShot = 3100;  // three skeleton projectiles
constexpr int16_t kPiercing = 3200;   // a projectile that flies through three targets
constexpr int16_t kRevive = 4000;     // a resurrection: the caster's effect only
// Paladin row with no targets, no range and a cooldown of 30; its show row has an empty animation
// and names no effect.
constexpr int16_t kPaladin = 5000;
constexpr int16_t kShove = 6000;      // a hit that knocks back by 60
constexpr int16_t kNoShove = 6001;    // a hit without knock-back
constexpr int16_t kCharge = 7000;     // a charging shot
constexpr int16_t kNoShow = 8000;     // a skill without a show row
constexpr int16_t kBowShot = 1050;    // the bow's base hit
// A hit's visual lasts the attack time plus the cooldown, so the slash ends after 0.5 + 0.5 = 1 s.
constexpr float kSlashTime = 0.5f, kSlashCool = 0.5f;
// Flight times go into the moving_time column. A projectile that hits nothing ends its visual
// after exactly this long, so the visual tests time their frames by these values.
constexpr float kArrowFlight = 0.5f, kPiercingFlight = 0.8f, kMultiFlight = 0.6f;
// The resurrection has no flight, so its visual ends after 1 + 2 = 3 s.
constexpr float kReviveTime = 1, kReviveCool = 2;
}  // namespace skills

// Builds the skill, show and effect tables in memory and hands each to its CommonData loader. A
// caller in SetUp should test HasFatalFailure() afterwards, as SkillVisuals does, before it casts
// anything.
inline void loadSkillRows() {
    using fixtures::XmlTable;
    // Rows collect here and reach CommonData only with the loadRows call after the last skill.
    XmlTable s;
    // The lambda holds this flag by reference: it is true only until the first record has its
    // version, and it has to be set again before the next table.
    bool first = true;
    // The defaults describe a sword skill without knock-back, so only the shoving and the bow rows
    // pass more than seven arguments.
    auto skill = [&](int16_t id, const char* type, int targets, float attack, float cool, float range, float flight,
                     float shoveProb = 0, float shove = 0, const char* weapon = "WEAPON_SWORD") {
        // One id fills both group_id and data_id. The two base hits, sword and bow, get
        // skill_index 0 and the others 1. Floats go through std::to_string, so 0.25 is written as
        // "0.250000".
        s.record({{"group_id", std::to_string(id)},
                  {"data_id", std::to_string(id)},
                  {"creature_type", "CREATURE_KNIGHT"},
                  {"skill_type", type},
                  {"skill_index", id == skills::kSlash || id == skills::kBowShot ? "0" : "1"},
                  {"weapon_type", weapon},
                  {"one_hand", "y"},
                  {"target_count", std::to_string(targets)},
                  {"attack_time", std::to_string(attack)},
                  {"cooltime", std::to_string(cool)},
                  {"attack_range", std::to_string(range)},
                  {"moving_time", std::to_string(flight)},
                  {"knockback_prob", std::to_string(shoveProb)},
                  {"knockback_distance", std::to_string(shove)}});
        // The version is set once per table, after its first record has been opened.
        if (first) s.version(1);
        first = false;
    };
    // Two targets on purpose: a cast that names three monsters has to use one of the two hit
    // effects again.
    skill(skills::kSlash, "SKILL_HIT", 2, skills::kSlashTime, skills::kSlashCool, 80, 0);
    skill(skills::kDash, "SKILL_DASH", 0, 0.25f, 4.75f, 100, 0);
    // The throws leave the attack range at 0; the visual test measures the arrow's flight along
    // the bow's range of 400 instead.
    skill(skills::kArrow, "SKILL_THROW", 1, 0.3f, 0.7f, 0, skills::kArrowFlight);
    skill(skills::kMultiShot, "SKILL_MULTI_SHOT", 3, 0.3f, 5, 0, skills::kMultiFlight);
    skill(skills::kPiercing, "SKILL_PIERCING_SHOT", 3, 0.3f, 5, 0, skills::kPiercingFlight);
    skill(skills::kRevive, "SKILL_RESURRECTION", 1, skills::kReviveTime, skills::kReviveCool, 0, 0);
    skill(skills::kPaladin, "SKILL_PALADIN", 0, 0.5f, 30, 0, 0);
    // Differs from the next row only in knock-back, probability 0.5 and distance 60, so a test can
    // compare the two.
    skill(skills::kShove, "SKILL_HIT", 1, 0.4f, 0.6f, 80, 0, 0.5f, 60);
    skill(skills::kNoShove, "SKILL_HIT", 1, 0.4f, 0.6f, 80, 0);
    skill(skills::kCharge, "SKILL_CHARGING_SHOT", 1, 1.2f, 3, 0, 0.5f);
    // Has a skill row but gets no look() below, so a cast finds the skill and then fails on the
    // show row.
    skill(skills::kNoShow, "SKILL_HIT", 1, 0.4f, 0.6f, 80, 0);
    // The weapon is the last parameter, so both knock-back zeros must be spelled out to reach it.
    skill(skills::kBowShot, "SKILL_HIT", 1, 0.4f, 0.6f, 300, 0, 0, 0, "WEAPON_BOW");
    loadRows(&CommonData::LoadRows<COMMON_DATA_TYPE_SKILL>, s);

    XmlTable show;
    first = true;
    // Writes the three columns that each show row has; the list adds only the effect columns that
    // this skill uses.
    auto look = [&](int16_t id, const char* anim, const char* sound,
                    std::initializer_list<std::pair<const char*, std::string>> effects) {
        show.record({{"data_id", std::to_string(id)}, {"attack_animation", anim}, {"sound_effect", sound}});
        // field() adds to the record opened just above, so the order of the two calls matters.
        for (const auto& e : effects) show.field(e.first, e.second);
        if (first) show.version(1);
        first = false;
    };
    look(skills::kSlash, "attack1", "SOUND_EFFECT_SWING", {{"target_effect", "SKILL_EFFECT_DAMAGED_BY_ONE_HAND_SWORD"}});
    look(skills::kDash, "dash", "", {});
    look(skills::kArrow, "shoot_bow", "SOUND_EFFECT_BOW",
         {{"target_effect", "SKILL_EFFECT_DAMAGED_BY_BOW"}, {"moving_object", "arrow.png"}});
    // No moving_object here: the multi-shot flies skeleton effects through throw_effect, while the
    // arrow flies a sprite.
    look(skills::kMultiShot, "shoot_bow", "", {{"throw_effect", "SKILL_EFFECT_MULTI_SHOT"}});
    look(skills::kPiercing, "shoot_bow", "",
         {{"throw_effect", "SKILL_EFFECT_PIERCING_SHOT"}, {"target_effect", "SKILL_EFFECT_DAMAGED_BY_BOW"}});
    look(skills::kRevive, "cast", "", {{"caster_effect", "SKILL_EFFECT_RESURRECTION"}});
    look(skills::kPaladin, "", "", {});
    look(skills::kShove, "attack2", "", {});
    look(skills::kNoShove, "attack2", "", {});
    look(skills::kCharge, "charge_bow", "", {{"caster_effect", "SKILL_EFFECT_CHARGING_BOW"}});
    look(skills::kBowShot, "attack_bow", "", {});
    loadRows(&CommonData::LoadRows<COMMON_DATA_TYPE_SKILL_SHOW>, show);

    XmlTable fx;
    first = true;
    // The world flag is set for the two effects that fly on the map; the others hang on a figure.
    auto effect = [&](const char* type, const char* name, bool world) {
        // The name serves three columns: "effect_slash" also gives "effect_slash.skel" and
        // "effect_slash.atlas.txt".
        fx.record({{"effect_type", type},
                   {"skeleton_scale", "0.5"},
                   {"ui_align", "UI_CENTER_BOTTOM"},
                   {"world_effect", world ? "y" : "n"},
                   {"effect_name", name},
                   {"skeleton_binary", std::string(name) + ".skel"},
                   {"skeleton_atlas", std::string(name) + ".atlas.txt"},
                   {"sound_effect", ""}});
        if (first) fx.version(1);
        first = false;
    };
    // Each effect type named by a show row above needs its row here.
    effect("SKILL_EFFECT_DAMAGED_BY_ONE_HAND_SWORD", "effect_slash", false);
    effect("SKILL_EFFECT_DAMAGED_BY_BOW", "effect_arrow_hit", false);
    effect("SKILL_EFFECT_MULTI_SHOT", "effect_multi_shot", true);
    effect("SKILL_EFFECT_PIERCING_SHOT", "effect_piercing", true);
    effect("SKILL_EFFECT_RESURRECTION", "effect_resurrection", false);
    effect("SKILL_EFFECT_CHARGING_BOW", "effect_charging_bow", false);
    loadRows(&CommonData::LoadRows<COMMON_DATA_TYPE_SKILL_EFFECT>, fx);
}

}  // namespace figuretest
