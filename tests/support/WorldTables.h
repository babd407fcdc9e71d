// Small data tables for the player's models and rules: a few weapons,
// armor pieces and accessories, their enhancement chances, costs and
// values, content quotas, fevers, raids, premium benefits, potions, the
// looks of the hero's face and hair and the rule values the models read.
// Every other table is a two-row small table.
// Header-only; the rows are spelled as the server's tables spell them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/TableFixtures.h"

namespace fixtures {

// The version every fixture table carries.
constexpr int16_t kWorldTableVersion = 5;

// The rows, by data id. Weapons: 101 one-handed sword, 102 two-handed
// sword, 103 bow, 104 and 105 daggers of nearly the same damage, 106 a
// transcended sword, 107 one-handed spear. Armor: 201 and 204 plate
// helmets, 202 chain body, 203 leather shield, 3000 the plain body a hero
// wearing none is dressed in. Accessories: 301 ring, 302 earring, 303
// belt, 304 necklace. The default player's pieces (101, 103, 201, 301) carry
// a sale price and, but for the bow, an icon of the shipped sheets; the
// helmet takes two materials a transform.
namespace world_rows {
constexpr int16_t kSword = 101, kTwoHandSword = 102, kBow = 103, kDagger = 104, kDagger2 = 105,
                  kTranscendedSword = 106, kSpear = 107;
constexpr int16_t kHelmet = 201, kBody = 202, kShield = 203, kHelmet2 = 204, kPlainBody = 3000;
constexpr int16_t kRing = 301, kEarring = 302, kBelt = 303, kNecklace = 304;
}  // namespace world_rows

inline std::string WorldWeaponTable() {
    XmlTable t;
    auto weapon = [&](int id, const char* kind, const char* hand, const char* grade, const char* maxDamage) {
        t.record({{"data_id", std::to_string(id)}, {"weapon_type", kind}, {"one_hand", hand},
                  {"equipment_grade", grade}, {"max_damage", maxDamage}});
    };
    t.record({{"data_id", "101"},           {"weapon_type", "WEAPON_SWORD"}, {"one_hand", "y"},
              {"equipment_grade", "EQUIPMENT_GRADE_NORMAL"}, {"max_damage", "100"}, {"min_damage", "80"},
              {"attack_speed", "1.25"},     {"attack_range", "2"},         {"critical_prob", "0.5"},
              {"critical_damage", "1.5"},   {"balance", "0.25"},           {"accuracy", "0.75"},
              {"melee", "y"},               {"name_alias", "WEAPON_NAME_101"}, {"icon_img", "icon_sword.png"},
              {"sale_price_gold", "500"}});
    t.version(kWorldTableVersion);
    t.record({{"data_id", "102"}, {"weapon_type", "WEAPON_SWORD"}, {"one_hand", "n"},
              {"equipment_grade", "EQUIPMENT_GRADE_RARE"}, {"max_damage", "150"}, {"min_damage", "120"},
              {"melee", "y"}, {"name_alias", "WEAPON_NAME_102"}});
    t.record({{"data_id", "103"}, {"weapon_type", "WEAPON_BOW"}, {"one_hand", "n"},
              {"equipment_grade", "EQUIPMENT_GRADE_NORMAL"}, {"max_damage", "90"}, {"melee", "n"},
              {"name_alias", "WEAPON_NAME_103"}, {"sale_price_gold", "500"}});
    weapon(104, "WEAPON_DAGGER", "y", "EQUIPMENT_GRADE_NORMAL", "10.9");
    weapon(105, "WEAPON_DAGGER", "y", "EQUIPMENT_GRADE_NORMAL", "10.2");
    t.record({{"data_id", "106"}, {"weapon_type", "WEAPON_SWORD"}, {"one_hand", "y"}, {"transcend_level", "1"},
              {"equipment_grade", "EQUIPMENT_GRADE_NORMAL"}, {"max_damage", "500"}});
    weapon(107, "WEAPON_SPEAR", "y", "EQUIPMENT_GRADE_UNIQUE", "200");
    return t.text();
}

inline std::string WorldArmorTable() {
    XmlTable t;
    t.record({{"data_id", "201"}, {"equipment_type", "EQUIPMENT_HELMET"}, {"armor_type", "ARMOR_PLATE"},
              {"equipment_grade", "EQUIPMENT_GRADE_NORMAL"}, {"base_hp", "100"}, {"dodge", "1.5"},
              {"defense", "5"}, {"name_alias", "ARMOR_NAME_201"}, {"icon_img", "icon_helmet.png"},
              {"sale_price_gold", "400"}, {"material_count", "2"}});
    t.version(kWorldTableVersion);
    t.record({{"data_id", "202"}, {"equipment_type", "EQUIPMENT_BODY"}, {"armor_type", "ARMOR_CHAIN"},
              {"equipment_grade", "EQUIPMENT_GRADE_RARE"}, {"base_hp", "300"}, {"dodge", "2"}, {"defense", "10"}});
    t.record({{"data_id", "203"}, {"equipment_type", "EQUIPMENT_SHIELD"}, {"armor_type", "ARMOR_LEATHER"},
              {"equipment_grade", "EQUIPMENT_GRADE_NORMAL"}, {"base_hp", "50"}});
    t.record({{"data_id", "204"}, {"equipment_type", "EQUIPMENT_HELMET"}, {"armor_type", "ARMOR_PLATE"},
              {"equipment_grade", "EQUIPMENT_GRADE_NORMAL"}, {"base_hp", "80"}});
    // No grade: the plain body is nothing to collect or to show in a guide.
    t.record({{"data_id", std::to_string(world_rows::kPlainBody)}, {"equipment_type", "EQUIPMENT_BODY"},
              {"armor_type", "ARMOR_LEATHER"}, {"spine_attachment_1", "skin_default"}});
    return t.text();
}

inline std::string WorldAccessoryTable() {
    XmlTable t;
    t.record({{"data_id", "301"},     {"type", "EQUIPMENT_RING"},  {"equipment_grade", "EQUIPMENT_GRADE_NORMAL"},
              {"hp", "50"},           {"max_damage", "3"},         {"min_damage", "2"},
              {"attack_speed", "0.1"}, {"critical_prob", "0.2"},   {"critical_damage", "0.3"},
              {"balance", "0.4"},     {"accuracy", "0.5"},         {"dodge", "1"},
              {"defense", "1"},       {"penetration", "2"},        {"weight", "4"},
              {"name_alias", "ACCESSORY_NAME_301"}, {"icon_img", "icon_ring.png"}, {"sale_price", "300"}});
    t.version(kWorldTableVersion);
    t.record({{"data_id", "302"}, {"type", "EQUIPMENT_EARRING"}, {"equipment_grade", "EQUIPMENT_GRADE_RARE"},
              {"max_damage", "7.5"}, {"min_damage", "5"}});
    t.record({{"data_id", "303"}, {"type", "EQUIPMENT_BELT"}, {"equipment_grade", "EQUIPMENT_GRADE_NORMAL"},
              {"weight", "20"}});
    t.record({{"data_id", "304"}, {"type", "EQUIPMENT_NECKLACE"}, {"equipment_grade", "EQUIPMENT_GRADE_NORMAL"},
              {"hp", "30"}});
    return t.text();
}

// Chances and costs of steps 1 to 25 (weapons and armor) and 1 to 20
// (accessories), for the normal and rare grades: chance 1000 - 30 (s - 1)
// per mille, gold 100 s, s scrolls.
constexpr int kWorldWeaponSteps = 25;
constexpr int kWorldAccessorySteps = 20;
inline int WorldStepChance(int s) { return 1000 - 30 * (s - 1); }
inline long long WorldStepGold(int s) { return 100LL * s; }

inline std::string WorldStepTable(const char* chancePrefix, const char* scrollPrefix, bool cost) {
    XmlTable t;
    for (const char* grade : {"EQUIPMENT_GRADE_NORMAL", "EQUIPMENT_GRADE_RARE"}) {
        t.record().field("equipment_grade", grade);
        if (t.records() == 1) t.version(kWorldTableVersion);
        // The golds of every step, then the scrolls of every step.
        for (int s = 1; s <= kWorldWeaponSteps; ++s)
            t.field(std::string(chancePrefix) + std::to_string(s), cost ? WorldStepGold(s) : WorldStepChance(s));
        if (cost)
            for (int s = 1; s <= kWorldWeaponSteps; ++s) t.field(std::string(scrollPrefix) + std::to_string(s), s);
    }
    return t.text();
}

inline std::string WorldAccessoryChanceTable() {
    Bytes b = Bytes::table(kWorldTableVersion, 2 * kWorldAccessorySteps);
    for (int grade : {1, 2})
        for (int s = 1; s <= kWorldAccessorySteps; ++s) b.i16(int16_t(s)).i16(0).i32(grade).i32(WorldStepChance(s));
    return b.str();
}

inline std::string WorldAccessoryCostTable() {
    Bytes b = Bytes::table(kWorldTableVersion, 2 * kWorldAccessorySteps);
    for (int grade : {1, 2})
        for (int s = 1; s <= kWorldAccessorySteps; ++s)
            b.i16(int16_t(s)).i16(0).i32(grade).i64(WorldStepGold(s)).i32(s).i32(0);
    return b.str();
}

inline std::string WorldWeaponValueTable() {
    XmlTable t;
    t.record({{"weapon_type", "WEAPON_SWORD"}, {"one_hand", "y"}, {"damage_scale", "1.1"}, {"prob_scale", "1.05"}});
    t.version(kWorldTableVersion);
    t.record({{"weapon_type", "WEAPON_SWORD"}, {"one_hand", "n"}, {"damage_scale", "1.2"}, {"prob_scale", "1"}});
    t.record({{"weapon_type", "WEAPON_BOW"}, {"one_hand", "n"}, {"damage_scale", "1.1"}, {"prob_scale", "1.1"}});
    return t.text();
}

inline std::string WorldArmorValueTable() {
    XmlTable t;
    t.record({{"equipment_type", "EQUIPMENT_HELMET"}, {"armor_type", "ARMOR_PLATE"}, {"dodge", "0.5"},
              {"defense", "2"}, {"hp", "1.1"}});
    t.version(kWorldTableVersion);
    t.record({{"equipment_type", "EQUIPMENT_BODY"}, {"armor_type", "ARMOR_CHAIN"}, {"dodge", "0.25"},
              {"defense", "3"}, {"hp", "1.05"}});
    return t.text();
}

// The ring's factors: hp 1.1, attack speed 1.05, critical chance 1.1, no
// critical damage, penetration 1.2, no accuracy, defense and dodge 1.1;
// damage +2 and weight +1 a step. The earring loses 1 damage a step.
inline std::string WorldAccessoryValueTable() {
    Bytes b = Bytes::table(kWorldTableVersion, 2);
    b.i32(5).f32(1.1f).f32(1.05f).f32(1.1f).f32(0).f32(1.2f).f32(0).f32(1.1f).f32(1.1f).f32(2).f32(1);
    b.i32(7).f32(0).f32(0).f32(0).f32(0).f32(0).f32(0).f32(0).f32(0).f32(-1).f32(0);
    return b.str();
}

inline std::string WorldContentQuotaTable() {
    XmlTable t;
    struct Row {
        const char* type;
        int sub, quota;
    };
    const Row rows[] = {{"CONTENT_QUOTA_ENTER_FIELD", 0, 5},       {"CONTENT_QUOTA_ENTER_FIELD", 1, 2},
                        {"CONTENT_QUOTA_REINCARNATION", 2, 6},     {"CONTENT_QUOTA_ENTER_RANKER_CUT", 1, 3},
                        {"CONTENT_QUOTA_ENTER_RANKER_CUT", 2, 3},  {"CONTENT_QUOTA_ENTER_RANKER_CUT", 3, 3},
                        {"CONTENT_QUOTA_ENTER_RAID", 1, 4},
                        // The status tab's soul-stone actions: their uses per period.
                        {"CONTENT_QUOTA_STRENGTHEN_SOUL", 1, 5},   {"CONTENT_QUOTA_REINCARNATION", 1, 4},
                        // The bingo board's draws.
                        {"CONTENT_QUOTA_EVENT_BINGO", 1, 5}};
    for (const Row& r : rows) {
        t.record({{"content_type", r.type}, {"sub_type", std::to_string(r.sub)}, {"quota", std::to_string(r.quota)}});
        if (t.records() == 1) t.version(kWorldTableVersion);
    }
    return t.text();
}

// Fevers 1 and 2 count in regions, 3 in raids; 25 is past the fever items.
inline std::string WorldFeverTable() {
    XmlTable t;
    t.record({{"data_id", "1"}, {"game_type", "GAME_REGION"}, {"gold_ratio", "1.5"}, {"item_ratio", "1.2"},
              {"enhance_scroll_ratio", "1.1"}, {"exp_ratio", "2"}});
    t.version(kWorldTableVersion);
    t.record({{"data_id", "2"}, {"game_type", "GAME_REGION"}, {"gold_ratio", "2"}, {"item_ratio", "1"}});
    t.record({{"data_id", "3"}, {"game_type", "GAME_RAID"}, {"exp_ratio", "3"}});
    t.record({{"data_id", "25"}, {"game_type", "GAME_REGION"}, {"gold_ratio", "9"}});
    return t.text();
}

inline std::string WorldRaidTable() {
    XmlTable t;
    t.record({{"data_id", "1"}, {"raid_type", "RAID_TYPE_FAFNIR"}});
    t.version(kWorldTableVersion);
    t.record({{"data_id", "2"}, {"raid_type", "RAID_TYPE_LEVIATHAN"}});
    return t.text();
}

// Raid admissions: one extra at premium level 1, three at level 3.
inline std::string WorldPremiumTable() {
    XmlTable t;
    const char* const desc = "DESC_PREMIUM_BENEFITS_RAID_ADMISSIONS_INCREASE";
    t.record({{"type", "PREMIUM_BENEFITS_RAID_ADMISSIONS_INCREASE"}, {"level", "1"}, {"value", "1"}, {"desc_alias", desc}});
    t.version(kWorldTableVersion);
    t.record({{"type", "PREMIUM_BENEFITS_RAID_ADMISSIONS_INCREASE"}, {"level", "3"}, {"value", "3"}, {"desc_alias", desc}});
    return t.text();
}

// Grocery items with their texts' aliases: the soul stone, the guild coin
// and the equipment coin.
namespace world_rows {
constexpr int16_t kSoulStone = 2010, kGuildCoin = 2050, kEquipmentCoin = 1400;
}  // namespace world_rows

inline std::string WorldGroceryTable() {
    XmlTable t;
    for (int16_t id : {world_rows::kSoulStone, world_rows::kGuildCoin, world_rows::kEquipmentCoin}) {
        const std::string n = std::to_string(id);
        t.record({{"data_id", n}, {"sale_price", "10"}, {"title_alias", "GROCERY_NAME_" + n},
                  {"desc_alias", "GROCERY_DESC_" + n}, {"icon_img", "grocery_" + n + ".png"}});
        if (t.records() == 1) t.version(kWorldTableVersion);
    }
    return t.text();
}

// Costumes 501 to 507, named "COSTUME_NAME_<id>" with "costume_<id>.png".
namespace world_rows {
constexpr int16_t kFirstCostume = 501, kLastCostume = 507;
// Reward groups: 40 gives four costumes between gold, 41 one costume, 42
// all seven.
constexpr int16_t kFourCostumes = 40, kOneCostume = 41, kSevenCostumes = 42;
}  // namespace world_rows

inline std::string WorldCostumeTable() {
    XmlTable t;
    for (int id = world_rows::kFirstCostume; id <= world_rows::kLastCostume; ++id) {
        const std::string n = std::to_string(id);
        t.record({{"data_id", n}, {"equipment_grade", "EQUIPMENT_GRADE_NORMAL"}, {"name_alias", "COSTUME_NAME_" + n},
                  {"icon_img", "costume_" + n + ".png"}});
        if (t.records() == 1) t.version(kWorldTableVersion);
    }
    return t.text();
}

inline std::string WorldRandomRewardGroupTable() {
    XmlTable t;
    auto reward = [&](int group, const char* type, int dataId) {
        t.record({{"group_id", std::to_string(group)}, {"reward_type", type}, {"reward_data_id", std::to_string(dataId)},
                  {"value", "1"}});
        if (t.records() == 1) t.version(kWorldTableVersion);
    };
    reward(world_rows::kFourCostumes, "REWARD_ATTACHMENT_COSTUME", 501);
    reward(world_rows::kFourCostumes, "REWARD_ATTACHMENT_GOLD", 0);
    reward(world_rows::kFourCostumes, "REWARD_ATTACHMENT_COSTUME", 502);
    reward(world_rows::kFourCostumes, "REWARD_ATTACHMENT_COSTUME", 503);
    reward(world_rows::kFourCostumes, "REWARD_ATTACHMENT_GOLD", 0);
    reward(world_rows::kFourCostumes, "REWARD_ATTACHMENT_COSTUME", 504);
    reward(world_rows::kOneCostume, "REWARD_ATTACHMENT_COSTUME", 505);
    for (int id = world_rows::kFirstCostume; id <= world_rows::kLastCostume; ++id)
        reward(world_rows::kSevenCostumes, "REWARD_ATTACHMENT_COSTUME", id);
    return t.text();
}

// The chances: "costume" 1 has a heading and two items (12.5 and 0.333),
// "costume" 2 one item, "pet" 1 seven items, "costume_group_set" 1 the
// groups of four and of one costume, "costume_group_set" 2 the group of
// seven.
struct WorldChance {
    const char* scene;
    int dataId;
    const char* alias;
    const char* prob;
    int groupId;
};
inline constexpr WorldChance kWorldChances[] = {
    {"costume", 1, "PROB_COSTUME_HEADING", "0", 0},
    {"costume", 1, "PROB_COSTUME_A", "12.5", 0},
    {"pet", 1, "PROB_PET_1", "40", 0},
    {"costume", 1, "PROB_COSTUME_B", "0.333", 0},
    {"costume", 2, "PROB_COSTUME_OTHER", "100", 0},
    {"pet", 1, "PROB_PET_2", "20", 0},
    {"pet", 1, "PROB_PET_3", "10", 0},
    {"pet", 1, "PROB_PET_4", "10", 0},
    {"pet", 1, "PROB_PET_5", "10", 0},
    {"pet", 1, "PROB_PET_6", "5", 0},
    {"pet", 1, "PROB_PET_7", "5", 0},
    {"costume_group_set", 1, "PROB_SET_A", "50", world_rows::kFourCostumes},
    {"costume_group_set", 1, "PROB_SET_B", "50", world_rows::kOneCostume},
    {"costume_group_set", 2, "PROB_SET_ALL", "100", world_rows::kSevenCostumes},
};

inline std::string WorldRandomProbInfoTable() {
    XmlTable t;
    for (const WorldChance& c : kWorldChances) {
        t.record({{"scene", c.scene}, {"dataid", std::to_string(c.dataId)}, {"item_alias", c.alias},
                  {"item_prob", c.prob}, {"groupid", std::to_string(c.groupId)}});
        if (t.records() == 1) t.version(kWorldTableVersion);
    }
    return t.text();
}

// The rule values the models read.
struct WorldRule {
    const char* key;
    long long value;
};
inline constexpr WorldRule kWorldRules[] = {
    {"reincarnation_cooltime_1", 10},        {"reincarnation_cooltime_2", 30},
    {"reincarnation_cooltime_3", 60},        {"reincarnation_cooltime_4", 120},
    {"kingdom_quest_quota_level_1", 3},      {"kingdom_quest_quota_level_2", 4},
    {"kingdom_quest_quota_level_3", 5},      {"kingdom_quest_quota_level_4", 6},
    {"kingdom_quest_quota_level_5", 7},      {"kingdom_quest_quota_level_6", 8},
    {"ranker_cut_entrance_level_limit", 30}, {"private_store_free_refresh_count", 2},
    {"max_energy", 100},                     {"max_guild_member", 30},
    {"max_recommender", 5},
    {"reward_ad_gold_cooltime", 600},        {"reward_ad_diamond_cooltime", 1800},
    {"reward_ad_equipment_randombox_cooltime", 3600},
    {"equipment_enhancement_step_for_first_option", 5},
    {"equipment_enhancement_step_for_second_option", 10},
    {"equipment_enhancement_step_for_third_option", 15},
    // The soul-stone prices and the skill points soul strengthening gives.
    {"soul_strengthening_base_cost", 20},    {"reincarnation_base_soul_stone_cost", 30},
    {"soul_strengthening_min_acquisition_sp", 3}, {"soul_strengthening_max_acquisition_sp", 8},
    // The days a gift mail and a dimension-stone mail are kept.
    {"mail_expire_time_general", 7},         {"mail_exprie_time_energy_stone", 3},
};

inline std::string WorldRuleTable() {
    XmlTable t;
    for (const WorldRule& r : kWorldRules) {
        t.record({{"key", r.key}, {"value", std::to_string(r.value)}});
        if (t.records() == 1) t.version(kWorldTableVersion);
    }
    return t.text();
}

// Potions by level, 600 + level: 10 and 20 are sold, 15 is not, 30 is
// sold. Potion 501, sold from level 10 too, is the one in the login deck
// of the roads' players; it stands by 610 so that the rows keep rising by
// level. Each heals 100 and is named "POTION_NAME_<id>", described by
// "POTION_DESC_<id>"; the two lower levels show the small flask.
namespace world_rows {
struct Potion {
    int16_t dataId;
    int level;
    bool enabled;
    const char* name;
};
constexpr int16_t kDeckPotion = 501;
constexpr Potion kPotions[] = {{610, 10, true, "Small Healing Potion"},
                               {kDeckPotion, 10, true, "Travel Healing Potion"},
                               {615, 15, false, "Old Healing Potion"},
                               {620, 20, true, "Healing Potion"},
                               {630, 30, true, "Large Healing Potion"}};
// The random quest 7 is given by Sara.
constexpr int16_t kSaraQuest = 7;
// The quest box's quests: 1 the first one, claimed where it is given; 40
// potions drunk ten times for Mari; 41 Lina's boss challenge. Each pays
// 250 gold; names and talks are "QUEST_NAME_<id>", "QUEST_TALK_<id>" and
// "QUEST_DONE_<id>".
constexpr int16_t kFirstQuest = 1, kPotionQuest = 40, kBossQuest = 41;
}  // namespace world_rows

inline std::string WorldPotionTable() {
    XmlTable t;
    for (const world_rows::Potion& p : world_rows::kPotions) {
        const std::string id = std::to_string(p.dataId);
        t.record({{"data_id", id}, {"equipment_user_level_min", std::to_string(p.level)},
                  {"enable", p.enabled ? "y" : "n"}, {"weight", "1"}, {"effect_type1", "EFFECT_INSTANT_HEAL"},
                  {"value1", "100"}, {"name_alias", "POTION_NAME_" + id}, {"desc_alias", "POTION_DESC_" + id},
                  {"icon_img", p.level < 20 ? "potion_hps.png" : "potion_hpl.png"}});
        if (t.records() == 1) t.version(kWorldTableVersion);
    }
    return t.text();
}

inline std::string WorldRandomQuestTable() {
    XmlTable t;
    t.record({{"data_id", std::to_string(world_rows::kSaraQuest)}, {"quest_type", "RANDOM_QUEST_USE_POTION"},
              {"npc_type", "NPC_SARA"}, {"repeat_count", "3"}});
    t.version(kWorldTableVersion);
    struct Quest {
        int16_t id;
        const char* type;
        const char* npc;
        const char* repeat;
    };
    const Quest quests[] = {{world_rows::kFirstQuest, "RANDOM_QUEST_ACHIEVE_LEVEL", "NPC_SARA", "1"},
                            {world_rows::kPotionQuest, "RANDOM_QUEST_USE_POTION", "NPC_MARI", "10"},
                            {world_rows::kBossQuest, "RANDOM_QUEST_CLEAR_BOSS_CHALLENGE", "NPC_LINA", "1"}};
    for (const Quest& q : quests) {
        const std::string id = std::to_string(q.id);
        t.record({{"data_id", id}, {"quest_type", q.type}, {"npc_type", q.npc}, {"repeat_count", q.repeat},
                  {"reward_type", "REWARD_ATTACHMENT_GOLD"}, {"reward_value", "250"},
                  {"name_alias", "QUEST_NAME_" + id},
                  {"progress_dialogue", "QUEST_TALK_" + id}, {"complete_dialogue", "QUEST_DONE_" + id}});
    }
    return t.text();
}

// The looks of the five parts, one row per colour of a style; a style's
// group id is its first row's data id and its colours follow it. Hair
// dresses its side slot too, and its back slot unless it is cut short.
struct WorldLookStyle {
    int16_t group;
    const char* type;
    int colours;
    const char* slot;
    const char* art;  // the attachment, colour number after it
    bool hair, back;
};
inline constexpr WorldLookStyle kWorldLookStyles[] = {
    {100, "APPEARANCE_HAIR", 3, "hair", "hair/long", true, true},
    {110, "APPEARANCE_HAIR", 2, "hair", "hair/short", true, false},
    {120, "APPEARANCE_HAIR", 1, "hair", "hair/tail", true, true},
    {200, "APPEARANCE_HEAD", 1, "head", "head/round", false, false},
    {210, "APPEARANCE_HEAD", 1, "head", "head/long", false, false},
    {300, "APPEARANCE_EYE", 2, "eye", "eye/wide", false, false},
    {310, "APPEARANCE_EYE", 3, "eye", "eye/narrow", false, false},
    {400, "APPEARANCE_EYEBROW", 1, "eyebrow", "eyebrow/flat", false, false},
    {410, "APPEARANCE_EYEBROW", 1, "eyebrow", "eyebrow/arched", false, false},
    {500, "APPEARANCE_MOUSE", 1, "mouse", "mouse/smile", false, false},
    {510, "APPEARANCE_MOUSE", 1, "mouse", "mouse/plain", false, false},
};

inline std::string WorldAppearanceTable() {
    XmlTable t;
    // A slot the look leaves alone is an empty element.
    auto optional = [&](const char* name, bool given, const std::string& text) {
        if (given) t.field(name, text);
        else t.empty(name);
    };
    for (const WorldLookStyle& style : kWorldLookStyles)
        for (int c = 0; c < style.colours; ++c) {
            const std::string id = std::to_string(style.group + c);
            const std::string art = std::string(style.art) + "_" + std::to_string(c + 1);
            t.record({{"data_id", id}, {"group_id", std::to_string(style.group)}, {"color_id", std::to_string(c)},
                      {"appearance_type", style.type}, {"name_alias", "APPEARANCE_NAME_" + id},
                      {"slot_name_1", style.slot}});
            if (t.records() == 1) t.version(kWorldTableVersion);
            optional("slot_name_2", style.back, "hairback");
            optional("slot_name_3", style.hair, "hairside");
            t.field("attachment_1", art);
            optional("attachment_2", style.back, art + "_back");
            optional("attachment_3", style.hair, art + "_side");
        }
    return t.text();
}

// The regions the map view draws: the lobby (region 0, 3000 points wide),
// the four hunting regions 1 to 4 (map ids 1 to 4, as wide), a region on the tower
// map (5, map id 100), one on the orc dungeon's (6, map id 200) and one
// whose map id has no layout (7, map id 5).
namespace world_rows {
constexpr int16_t kLobbyRegion = 0, kTowerMapRegion = 5, kOrcDungeonMapRegion = 6, kNoLayoutRegion = 7;
constexpr float kLobbyMapWidth = 3000, kLobbyMapHeight = 720;
}  // namespace world_rows

inline std::string WorldRegionMapTable() {
    XmlTable t;
    struct Region {
        int id, mapId;
        const char* width;
        const char* height;
    };
    const Region regions[] = {{0, 0, "3000", "720"}, {1, 1, "3000", "720"}, {2, 2, "3000", "720"},
                              {3, 3, "3000", "720"}, {4, 4, "3000", "720"}, {5, 100, "1280", "720"},
                              {6, 200, "1280", "720"}, {7, 5, "1600", "800"}};
    for (const Region& r : regions) {
        t.record({{"region_id", std::to_string(r.id)}, {"contents_type", "FIELD_CONTENTS_HUNTING"},
                  {"difficulty", "FIELD_DIFFICULTY_NORMAL"}, {"name_alias", "REGION_NAME_" + std::to_string(r.id)},
                  {"map_id", std::to_string(r.mapId)}, {"map_width", r.width}, {"map_height", r.height}});
        if (t.records() == 1) t.version(kWorldTableVersion);
    }
    return t.text();
}

// The duel leagues as a server has them: 35 leagues, five to each of the
// seven hero grades, a league every 5 levels from 0 (the fixture player's
// level 40 is league 9, grade 2).
namespace world_rows {
constexpr int kLeagueCount = 35, kLeagueLevelStep = 5, kHeroGradeCount = 7;
}  // namespace world_rows

inline std::string WorldDuelLeagueTable() {
    static const char* const kIcons[world_rows::kHeroGradeCount] = {
        "pvp_bronze.png", "pvp_silver.png", "pvp_gold.png", "pvp_platinum.png",
        "pvp_diamond.png", "pvp_master.png", "pvp_legend.png"};
    XmlTable t;
    for (int id = 1; id <= world_rows::kLeagueCount; ++id) {
        const int grade = (id + 4) / 5;
        t.record({{"data_id", std::to_string(id)}, {"entrance_level", std::to_string((id - 1) * world_rows::kLeagueLevelStep)},
                  {"reward_gold_min", std::to_string(100 * id)}, {"reward_gold_max", std::to_string(200 * id)},
                  {"reward_exp_min", std::to_string(10 * id)}, {"reward_exp_max", std::to_string(20 * id)},
                  {"reward_enhance_min", std::to_string(id)}, {"reward_enhance_max", std::to_string(2 * id)},
                  {"name_alias", "TEXT_HERO_GRADE_" + std::to_string(grade)}, {"icon_name", kIcons[grade - 1]}});
        if (t.records() == 1) t.version(kWorldTableVersion);
    }
    return t.text();
}

// The English names of the rows the world tables above name by alias, as
// the server's text table carries them with its data tables.
inline std::vector<std::pair<std::string, std::string>> WorldRowTexts() {
    std::vector<std::pair<std::string, std::string>> texts = {
        {"WEAPON_NAME_101", "Iron Sword"},
        {"WEAPON_NAME_102", "Knight's Greatsword"},
        {"WEAPON_NAME_103", "Hunter's Bow"},
        {"ARMOR_NAME_201", "Plate Helmet"},
        {"ACCESSORY_NAME_301", "Silver Ring"},
        {"GROCERY_NAME_" + std::to_string(world_rows::kSoulStone), "Soulstone"},
        {"GROCERY_DESC_" + std::to_string(world_rows::kSoulStone), "A stone that strengthens the soul."},
        {"GROCERY_NAME_" + std::to_string(world_rows::kGuildCoin), "Guild Coin"},
        {"GROCERY_DESC_" + std::to_string(world_rows::kGuildCoin), "Paid for guild goods."},
        {"GROCERY_NAME_" + std::to_string(world_rows::kEquipmentCoin), "Equipment Coin"},
        {"GROCERY_DESC_" + std::to_string(world_rows::kEquipmentCoin), "Paid for equipment goods."},
        {"PROB_COSTUME_HEADING", "Costumes"},
        {"PROB_COSTUME_A", "Knight Costume"},
        {"PROB_COSTUME_B", "Mage Costume"},
        {"PROB_COSTUME_OTHER", "Other Costume"},
        {"PROB_SET_A", "Four Costumes"},
        {"PROB_SET_B", "One Costume"},
        {"PROB_SET_ALL", "Every Costume"},
        {"DESC_PREMIUM_BENEFITS_RAID_ADMISSIONS_INCREASE", "Raid entries +%.0f"},
    };
    for (int id = world_rows::kFirstCostume; id <= world_rows::kLastCostume; ++id)
        texts.emplace_back("COSTUME_NAME_" + std::to_string(id), "Costume " + std::to_string(id));
    for (int n = 1; n <= 7; ++n) texts.emplace_back("PROB_PET_" + std::to_string(n), "Pet " + std::to_string(n));
    for (const world_rows::Potion& p : world_rows::kPotions) {
        texts.emplace_back("POTION_NAME_" + std::to_string(p.dataId), p.name);
        texts.emplace_back("POTION_DESC_" + std::to_string(p.dataId), "Restores %d HP.");
    }
    texts.emplace_back("REGION_NAME_0", "Village");
    for (int id = 1; id <= 7; ++id) texts.emplace_back("REGION_NAME_" + std::to_string(id), "Region " + std::to_string(id));
    return texts;
}

// The first text table: the small table's two rows, the hero grades' names
// in every language, then the rows' names, as the server's text table
// carries them.
inline std::string WorldTextTable() {
    struct Grade {
        const char* eng;
        const char* kor;
        const char* jpn;
        const char* chnCn;
        const char* chnTw;
        const char* indonesia;
        const char* malaysia;
        const char* thailand;
    };
    static const Grade kGrades[world_rows::kHeroGradeCount] = {
        {"Bronze", "\xeb\xb8\x8c\xeb\xa1\xa0\xec\xa6\x88", "\xe3\x83\x96\xe3\x83\xad\xe3\x83\xb3\xe3\x82\xba",
         "\xe9\x9d\x92\xe9\x93\x9c", "\xe9\x9d\x92\xe9\x8a\x85", "Perunggu", "Gangsa",
         "\xe0\xb8\x9a\xe0\xb8\xa3\xe0\xb8\xad\xe0\xb8\x99\xe0\xb8\x8b\xe0\xb9\x8c"},
        {"Silver", "\xec\x8b\xa4\xeb\xb2\x84", "\xe3\x82\xb7\xe3\x83\xab\xe3\x83\x90\xe3\x83\xbc",
         "\xe7\x99\xbd\xe9\x93\xb6", "\xe7\x99\xbd\xe9\x8a\x80", "Perak", "Perak",
         "\xe0\xb8\x8b\xe0\xb8\xb4\xe0\xb8\xa5\xe0\xb9\x80\xe0\xb8\xa7\xe0\xb8\xad\xe0\xb8\xa3\xe0\xb9\x8c"},
        {"Gold", "\xea\xb3\xa8\xeb\x93\x9c", "\xe3\x82\xb4\xe3\x83\xbc\xe3\x83\xab\xe3\x83\x89",
         "\xe9\xbb\x84\xe9\x87\x91", "\xe9\xbb\x83\xe9\x87\x91", "Emas", "Emas",
         "\xe0\xb9\x82\xe0\xb8\x81\xe0\xb8\xa5\xe0\xb8\x94\xe0\xb9\x8c"},
        {"Platinum", "\xed\x94\x8c\xeb\x9e\x98\xed\x8b\xb0\xeb\x84\x98", "\xe3\x83\x97\xe3\x83\xa9\xe3\x83\x81\xe3\x83\x8a",
         "\xe7\x99\xbd\xe9\x87\x91", "\xe7\x99\xbd\xe9\x87\x91", "Platinum", "Platinum",
         "\xe0\xb9\x81\xe0\xb8\x9e\xe0\xb8\xa5\xe0\xb8\x97\xe0\xb8\xb4\xe0\xb8\x99\xe0\xb8\xb1\xe0\xb8\xa1"},
        {"Diamond", "\xeb\x8b\xa4\xec\x9d\xb4\xec\x95\x84", "\xe3\x83\x80\xe3\x82\xa4\xe3\x83\xa4",
         "\xe9\x92\xbb\xe7\x9f\xb3", "\xe9\x91\xbd\xe7\x9f\xb3", "Berlian", "Berlian",
         "\xe0\xb9\x80\xe0\xb8\x9e\xe0\xb8\x8a\xe0\xb8\xa3"},
        {"Master", "\xeb\xa7\x88\xec\x8a\xa4\xed\x84\xb0", "\xe3\x83\x9e\xe3\x82\xb9\xe3\x82\xbf\xe3\x83\xbc",
         "\xe5\xa4\xa7\xe5\xb8\x88", "\xe5\xa4\xa7\xe5\xb8\xab", "Master", "Master",
         "\xe0\xb8\xa1\xe0\xb8\xb2\xe0\xb8\xaa\xe0\xb9\x80\xe0\xb8\x95\xe0\xb8\xad\xe0\xb8\xa3\xe0\xb9\x8c"},
        {"Legend", "\xeb\xa0\x88\xec\xa0\x84\xeb\x93\x9c", "\xe3\x83\xac\xe3\x82\xb8\xe3\x82\xa7\xe3\x83\xb3\xe3\x83\x89",
         "\xe4\xbc\xa0\xe5\xa5\x87", "\xe5\x82\xb3\xe5\xa5\x87", "Legenda", "Lagenda",
         "\xe0\xb8\x95\xe0\xb8\xb3\xe0\xb8\x99\xe0\xb8\xb2\xe0\xb8\x99"},
    };
    XmlTable t;
    t.record().version(kWorldTableVersion).field("alias", "ALIAS_35").field("eng", "text");
    t.record().field("alias", "OTHER_35").field("eng", "more text");
    for (int g = 1; g <= world_rows::kHeroGradeCount; ++g) {
        const Grade& n = kGrades[g - 1];
        t.record({{"alias", "TEXT_HERO_GRADE_" + std::to_string(g)}, {"eng", n.eng}, {"kor", n.kor}, {"jpn", n.jpn},
                  {"chn_cn", n.chnCn}, {"chn_tw", n.chnTw}, {"indonesia", n.indonesia}, {"malaysia", n.malaysia},
                  {"thailand", n.thailand}});
    }
    for (const auto& [alias, eng] : WorldRowTexts()) t.record({{"alias", alias}, {"eng", eng}});
    return t.text();
}

// The raw table of each type 1..81.
inline std::string WorldTable(int type) {
    switch (type) {
        case 1: return WorldArmorTable();
        case 3: return WorldPotionTable();
        case 4: return WorldRuleTable();
        case 6: return WorldStepTable("p_", "", false);
        case 7: return WorldWeaponValueTable();
        case 8: return WorldWeaponTable();
        case 14: return WorldContentQuotaTable();
        case 15: return WorldAccessoryTable();
        case 17: return WorldGroceryTable();
        case 20: return WorldStepTable("prob_", "", false);
        case 21: return WorldArmorValueTable();
        case 22: return WorldFeverTable();
        case 28: return WorldStepTable("g_", "s_", true);
        case 29: return WorldStepTable("gold_", "stone_", true);
        case 31: return WorldRandomRewardGroupTable();
        case 33: return WorldCostumeTable();
        case 35: return WorldTextTable();
        case 46: return WorldRaidTable();
        case 50: return WorldAppearanceTable();
        case 51: return WorldRegionMapTable();
        case 53: return WorldDuelLeagueTable();
        case 57: return WorldAccessoryChanceTable();
        case 58: return WorldAccessoryValueTable();
        case 59: return WorldAccessoryCostTable();
        case 74: return WorldRandomProbInfoTable();
        case 78: return WorldPremiumTable();
        case 79: return WorldRandomQuestTable();
        default: return SmallTable(type, kWorldTableVersion);
    }
}

// The versions a server holding the fixture tables announces.
inline TableVersions WorldTableVersions() {
    TableVersions v{};
    for (int t = 1; t <= 81; ++t) v[size_t(t)] = kWorldTableVersion;
    return v;
}

}  // namespace fixtures
