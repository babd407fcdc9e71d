// Rows the field pop-ups' and offline hunting's tests add to the loaded
// tables of a running game: regions with their fields, the fields' monsters
// and what those drop, groceries, potions, scarecrows, boss clear rewards,
// and the texts the panels show. Header-only, for tests/game/Field.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "framework/Base/PacketBuilder.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataType.h"
#include "tests/game/Dialogs/DialogTables.h"
#include "tests/support/TableFixtures.h"

namespace offline_hunting_tables {

using eng::test::AddTableRow;
using eng::test::AddTableRows;

// A hunting region of a field: "REGION_NAME_<id>", "map_<id>.png", "boss_<id>.png".
inline void AddRegion(int regionId, int fieldId, const char* difficulty = "FIELD_DIFFICULTY_NORMAL") {
    const std::string id = std::to_string(regionId);
    AddTableRow(COMMON_DATA_TYPE_REGION_MAP,
                {{"region_id", id}, {"field_id", std::to_string(fieldId)}, {"contents_type", "FIELD_CONTENTS_HUNTING"},
                 {"difficulty", difficulty}, {"map_id", "1"}, {"map_width", "3000"}, {"map_height", "720"},
                 {"name_alias", "REGION_NAME_" + id}, {"map_icon", "map_" + id + ".png"},
                 {"boss_icon", "boss_" + id + ".png"}});
}

struct FieldRow {
    int dataId = 0;
    // weapon, armor, accessory; normal, rare, unique
    int kinds[3] = {};
    int grades[3] = {};
    std::array<int, 3> monsters{};
    // one-hand sword, two-hand sword, axe, mace, spear, bow, gun, wand
    std::array<float, 8> bonuses{};
    int potions[2] = {};
};

inline void AddField(const FieldRow& f) {
    fixtures::XmlTable t;
    t.record({{"data_id", std::to_string(f.dataId)}, {"contents_type", "FIELD_CONTENTS_HUNTING"}});
    const char* kinds[3] = {"weapon_prob", "armor_prob", "acc_prob"};
    const char* grades[3] = {"normal_prob", "rare_prob", "unique_prob"};
    for (int i = 0; i < 3; ++i) t.field(kinds[i], f.kinds[i]).field(grades[i], f.grades[i]);
    const char* bonuses[8] = {"weapon_bonus_one_hand_sword", "weapon_bonus_two_hand_sword", "weapon_bonus_axe",
                              "weapon_bonus_mace",           "weapon_bonus_spear",          "weapon_bonus_bow",
                              "weapon_bonus_gun",            "weapon_bonus_wand"};
    for (int i = 0; i < 8; ++i) t.field(bonuses[i], std::to_string(f.bonuses[size_t(i)]));
    t.field("potion_recommend_1", f.potions[0]).field("potion_recommend_2", f.potions[1]);
    // Each slot closes on its gold maximum.
    for (int m = 0; m < 3; ++m) {
        const std::string n = "monster_" + std::to_string(m + 1);
        t.field(n + "_id", f.monsters[size_t(m)]).field(n + "_reward_gold_min", 1).field(n + "_reward_gold_max", 2);
    }
    AddTableRows(&CommonData::LoadField, t);
}

inline void AddMonster(int id, int rewardGroup) {
    AddTableRows(&CommonData::LoadMonster,
                 eng::test::OneRecord({{"data_id", std::to_string(id)}, {"creature_type", "CREATURE_GREEN_SLIME"},
                                       {"reward_group_id", std::to_string(rewardGroup)},
                                       {"name_alias", "MONSTER_NAME_" + std::to_string(id)}}));
}

inline void AddRewardGroup(int group, const std::vector<int>& groceries) {
    fixtures::XmlTable t;
    for (int g : groceries)
        t.record({{"group_id", std::to_string(group)}, {"reward_type", "REWARD_ATTACHMENT_GROCERY"},
                  {"reward_data_id", std::to_string(g)}, {"value", "1"}});
    AddTableRows(&CommonData::LoadRandomRewardGroup, t);
}

// A grocery "GROCERY_NAME_<id>" with "grocery_<id>.png", named "Grocery <id>".
inline void AddGrocery(int id) {
    const std::string n = std::to_string(id);
    AddTableRow(COMMON_DATA_TYPE_GROCERY, {{"data_id", n}, {"sale_price", "1"}, {"title_alias", "GROCERY_NAME_" + n},
                                           {"icon_img", "grocery_" + n + ".png"}});
    TextManager::GetInstance()->Add({"GROCERY_NAME_" + n, "Grocery " + n});
}

// The player's combat values as the server syncs them (BattleParameterSyncNotify).
inline void SetBattleValues(int64_t hp, float maxDamage, float minDamage, float attackSpeed, float accuracy) {
    PacketBuilder b(GameMessage::BattleParameterSyncNotify);
    b.i64(hp).i32(100).f32(0).f32(maxDamage).f32(minDamage).i64(0).f32(attackSpeed).f32(1).f32(0).f32(0).i32(0);
    b.f32(0).f32(accuracy).f32(0).i32(0).f32(0).f32(0).f32(1).i32(0);
    const PacketBase p = b.packet();
    World::GetInstance()->GetUser()->ProcessPacket(&p);
}

inline void AddTexts(const std::vector<std::pair<std::string, std::string>>& texts) {
    for (const auto& t : texts) TextManager::GetInstance()->Add(t);
}

}  // namespace offline_hunting_tables

namespace offline_hunting_tables {

// Region 101 (map 1, stage 1) of field 1101 as a player meets it: shares of
// every kind and grade, two monsters dropping the fixture groceries and a
// third dropping nothing, a sword bonus and two recommended potions; with
// the texts the pop-ups show.
constexpr int kRegion = 101, kField = 1101;

inline void AddFieldPopupTexts() {
    AddTexts({{"TEXT_ACQUIRE_EQUIPMENT_INFO", "Equipment drops"},
              {"INVENTORY_WEAPON", "Weapon"},
              {"INVENTORY_ARMOR", "Armor"},
              {"INVENTORY_ACCESSORY", "Accessory"},
              {"EQUIPMENT_GRADE_NORMAL", "Normal"},
              {"EQUIPMENT_GRADE_RARE", "Rare"},
              {"EQUIPMENT_GRADE_UNIQUE", "Unique"},
              {"TEXT_FIELD_ACQUIRE_GROCERY", "Materials"},
              {"REGION_NAME_101", "Green Meadow"},
              {"GROCERY_NAME_2010", "Soul stone"},
              {"GROCERY_NAME_2050", "Guild coin"},
              {"GROCERY_NAME_1400", "Equipment coin"},
              {"TEXT_RECOMMEND_REGION_POWER", "Recommended"},
              {"TEXT_BATTLE_POWER", "Battle power"},
              {"TEXT_WEAPON_BONUS", "Weapon bonus"},
              {"TEXT_RECOMMEND_REGION_POTION", "Recommended potions"},
              {"TEXT_RECOMMEND_POWER_DIFFCULT_1", "Easy"},
              {"TEXT_RECOMMEND_POWER_DIFFCULT_2", "Fair"},
              {"TEXT_RECOMMEND_POWER_DIFFCULT_3", "Hard"},
              {"TEXT_RECOMMEND_POWER_DIFFCULT_4", "Very hard"},
              {"OFFLINE_HUNTING_FIELD_INFO_TITLE", "Offline hunting"},
              {"OFFLINE_HUNTING_FIELD_INFO_DESC_01", "While the game is closed your hero keeps hunting here."},
              {"OFFLINE_HUNTING_FIELD_INFO_DESC_02", "Hunt in this field while offline?"},
              {"CONFIRMATION", "OK"},
              {"CLOSE", "Close"},
              {"TEXT_OFFLINE_TIME", "Time"},
              {"TEXT_OFFLINE_FIELD_NAME", "Field"},
              {"POPUP_TITLE_SHOW_DECOMPOSED_MATERIAL", "Materials"},
              {"TEXT_FATIGUE", "Tired"}});
}

inline void AddFieldPopupWorld() {
    AddFieldPopupTexts();
    FieldRow f;
    f.dataId = kField;
    const int kinds[3] = {400, 350, 250}, grades[3] = {70, 25, 5};
    for (int i = 0; i < 3; ++i) {
        f.kinds[i] = kinds[i];
        f.grades[i] = grades[i];
    }
    f.monsters = {1201, 1202, 1203};
    f.bonuses = {10, 0, 0, 0, -5, 20, 0, 0};
    f.potions[0] = 610;
    f.potions[1] = 620;
    AddMonster(1201, 1301);
    AddMonster(1202, 1302);
    AddMonster(1203, 0);
    AddRewardGroup(1301, {2010, 2050});
    AddRewardGroup(1302, {2050, 1400});
    AddField(f);
    AddRegion(kRegion, kField);
}

}  // namespace offline_hunting_tables
