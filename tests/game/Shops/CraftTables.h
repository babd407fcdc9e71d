// The crafting pages' table rows for their tests: a craft table of the
// forge, the potion shop and the grocery store, their random boxes and
// reward groups, the materials and the names. Every recipe lists its ten
// material pairs, as the table's loader needs.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataType.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/PacketBuilder.h"
#include "tests/game/Dialogs/DialogTables.h"
#include "tests/support/TableFixtures.h"
#include "tests/support/WorldFixture.h"

namespace craft_tables {

// Materials: iron, cloth, gem (3004 has no grocery row).
constexpr int16_t kIron = 3001, kCloth = 3002, kGem = 3003, kNoRow = 3004;
constexpr int16_t kSkillBookItem = 3500;
// Random boxes: equipment 21001 and 21007 (a raid recipe), grocery 22001
// (group 900: yields 5) and 22002 (no group), potion grocery 23001 (group
// 901: yields 2), the skill book's result 24001. Recipes are unique by type
// and data id.
constexpr int16_t kSword = 21001, kRaidSword = 21007, kOffSword = 21002, kPotions = 22001, kPlainBox = 22002;
constexpr int16_t kPotionBox = 23001, kBookResult = 24001;
// The grocery store's boxes (group 901), one of a disabled recipe.
constexpr int16_t kOffPotionBox = 23002, kGroceryBox = 23003;
// Costumes of the fixture world.
constexpr int16_t kCostume = 501, kOtherCostume = 502;

struct Material {
    int16_t id;
    int32_t count;
};

struct Recipe {
    const char* category;
    const char* type;
    int16_t dataId;
    const char* store;
    int64_t cost = 1000;
    std::vector<Material> materials = {};
    bool enable = true;
    int16_t randomBoxId = 0;
};

inline fixtures::XmlTable craftRows(const std::vector<Recipe>& recipes) {
    fixtures::XmlTable t;
    for (const Recipe& r : recipes) {
        t.record({{"craft_category", r.category}, {"craft_type", r.type}, {"data_id", std::to_string(r.dataId)},
                  {"random_box_id", std::to_string(r.randomBoxId)}, {"enable", r.enable ? "y" : "n"},
                  {"cost_gold", std::to_string(r.cost)}});
        for (size_t i = 0; i < 10; ++i) {
            const Material m = i < r.materials.size() ? r.materials[i] : Material{0, 0};
            t.field("grocery_" + std::to_string(i + 1) + "_id", std::to_string(m.id));
            t.field("grocery_" + std::to_string(i + 1) + "_count", std::to_string(m.count));
        }
        t.field("store_type", r.store);
    }
    return t;
}

// The craft table of these recipes only.
inline void loadRecipes(const std::vector<Recipe>& recipes) {
    CommonData* data = GameData::GetInstance()->GetCommonData();
    data->ClearData(COMMON_DATA_TYPE_CRAFT);
    if (!recipes.empty()) eng::test::AddTableRows(&CommonData::LoadCraft, craftRows(recipes));
}

// The forge's recipes: the raid sword first, the sword, one disabled, one of
// the potion shop, a forge skill book; then two grocery recipes.
inline std::vector<Recipe> forgeRecipes() {
    return {
        {"CRAFT_CATEGORY_EQUIPMENT", "CRAFT_RANDOM_BOX", kRaidSword, "store_forge", 5000, {{kIron, 9}}},
        {"CRAFT_CATEGORY_EQUIPMENT", "CRAFT_RANDOM_BOX", kSword, "store_forge", 1000, {{kIron, 5}, {kCloth, 2}}},
        {"CRAFT_CATEGORY_EQUIPMENT", "CRAFT_RANDOM_BOX", kOffSword, "store_forge", 1000, {{kIron, 1}}, false},
        {"CRAFT_CATEGORY_EQUIPMENT", "CRAFT_WEAPON", kSword, "store_potion", 1000, {{kIron, 1}}},
        {"CRAFT_CATEGORY_SKILLBOOK", "CRAFT_SKILL_BOOK", kSkillBookItem, "store_forge", 1000, {{kIron, 1}}},
        {"CRAFT_CATEGORY_GROCERY", "CRAFT_GROCERY", kPotions, "store_forge", 1500, {{kIron, 4}, {kGem, 1}}},
        {"CRAFT_CATEGORY_GROCERY", "CRAFT_GROCERY", kPlainBox, "store_forge", 200, {{kCloth, 1}}},
    };
}

// The potion shop's and the grocery store's recipes.
inline std::vector<Recipe> shopRecipes() {
    return {
        {"CRAFT_CATEGORY_GROCERY", "CRAFT_GROCERY", kPotionBox, "store_potion", 300, {{kCloth, 2}}},
        {"CRAFT_CATEGORY_SKILLBOOK", "CRAFT_SKILL_BOOK", kSkillBookItem, "store_potion", 700, {{kGem, 3}}, true,
         kBookResult},
        {"CRAFT_CATEGORY_SKILLBOOK", "CRAFT_SKIN", kCostume, "store_potion", 900, {{kIron, 1}}},
        {"CRAFT_CATEGORY_SKILLBOOK", "CRAFT_SKIN", kOtherCostume, "store_potion", 900, {{kIron, 2}}},
        {"CRAFT_CATEGORY_GROCERY", "CRAFT_GROCERY", kPotions, "store_forge", 1500, {{kIron, 4}}},
        {"CRAFT_CATEGORY_EQUIPMENT", "CRAFT_SKIN", 90, "store_grocery", 100, {{kIron, 1}}},
        {"CRAFT_CATEGORY_GROCERY", "CRAFT_SKIN", 91, "store_grocery", 100, {{kIron, 1}}},
        {"CRAFT_CATEGORY_GROCERY", "CRAFT_GROCERY", kOffPotionBox, "store_grocery", 100, {{kCloth, 1}}, false},
        {"CRAFT_CATEGORY_SKILLBOOK", "CRAFT_GROCERY", kGroceryBox, "store_grocery", 100, {{kCloth, 1}}},
    };
}

inline void setRaid(bool released) {
    fixtures::XmlTable t;
    t.record({{"contents_type", "CONTENTS_RAID"}, {"release", released ? "y" : "n"}});
    CommonData* data = GameData::GetInstance()->GetCommonData();
    data->ClearData(COMMON_DATA_TYPE_CONTENTS_RELEASE);
    eng::test::AddTableRows(COMMON_DATA_TYPE_CONTENTS_RELEASE, t);
}

// Boxes, groups, materials, costumes 90 and 91, names; then the recipes.
inline void loadCraftTables(const std::vector<Recipe>& recipes) {
    using eng::test::AddTableRow;
    using eng::test::AddTableRows;
    auto box = [](int16_t id, int16_t group) {
        AddTableRow(COMMON_DATA_TYPE_RANDOM_BOX, {{"data_id", std::to_string(id)},
                                                  {"random_reward_group_id", std::to_string(group)},
                                                  {"name_alias", "BOX_" + std::to_string(id)},
                                                  {"icon_img", "box_" + std::to_string(id) + ".png"}});
    };
    box(kSword, 0);
    box(kRaidSword, 0);
    box(kOffSword, 0);
    box(kPotions, 900);
    box(kPlainBox, 0);
    box(kPotionBox, 901);
    box(kOffPotionBox, 901);
    box(kGroceryBox, 901);
    box(kBookResult, 0);
    fixtures::XmlTable groups;
    groups.record({{"group_id", "900"}, {"reward_type", "REWARD_ATTACHMENT_GROCERY"}, {"reward_data_id", "1"},
                   {"value", "5"}});
    groups.record({{"group_id", "900"}, {"reward_type", "REWARD_ATTACHMENT_GROCERY"}, {"reward_data_id", "2"},
                   {"value", "9"}});
    groups.record({{"group_id", "901"}, {"reward_type", "REWARD_ATTACHMENT_GROCERY"}, {"reward_data_id", "1"},
                   {"value", "2"}});
    AddTableRows(&CommonData::LoadRandomRewardGroup, groups);
    for (int16_t id : {kIron, kCloth, kGem, kSkillBookItem})
        AddTableRow(COMMON_DATA_TYPE_GROCERY, {{"data_id", std::to_string(id)},
                                               {"title_alias", "ITEM_" + std::to_string(id)},
                                               {"icon_img", "item_" + std::to_string(id) + ".png"}});
    fixtures::XmlTable costumes;
    for (int16_t id : {90, 91})
        costumes.record({{"data_id", std::to_string(id)}, {"equipment_grade", "EQUIPMENT_GRADE_NORMAL"},
                         {"name_alias", "COSTUME_NAME_" + std::to_string(id)},
                         {"icon_img", "costume_" + std::to_string(id) + ".png"}});
    AddTableRows(&CommonData::LoadCostume, costumes);
    TextManager* tm = TextManager::GetInstance();
    for (const char* alias : {"BOX_21001", "BOX_21007", "BOX_22001", "BOX_22002", "BOX_23001", "BOX_23003", "BOX_24001", "ITEM_3001",
                              "ITEM_3002", "ITEM_3003", "ITEM_3500", "COSTUME_NAME_501", "COSTUME_NAME_502",
                              "COSTUME_NAME_90", "COSTUME_NAME_91"}) {
        const std::string a = alias;
        tm->Add({a, a.substr(a.find('_') + 1)});  // "21001", "3001", "NAME_501"
    }
    setRaid(false);
    loadRecipes(recipes);
}

// A player holding these counts of the materials and that much gold.
inline eng::test::WorldPlayer holding(int32_t iron, int32_t cloth, int32_t gem, int64_t gold = 150000) {
    using eng::test::WorldPlayer;
    WorldPlayer p = WorldPlayer::Default();
    p.gold = gold;
    int64_t instance = 9100;
    const std::pair<int16_t, int32_t> held[] = {{kIron, iron}, {kCloth, cloth}, {kGem, gem}};
    for (const auto& [id, count] : held)
        if (count > 0) p.items.push_back({0, WorldPlayer::Item(instance++, 3, id, count)});
    return p;
}

// Hands a page the record while the builder holds its bytes.
template <class P>
void feed(P& page, PacketBuilder b) {
    const PacketBase packet = b.packet();
    page.ProcessPacket(&packet);
}

}  // namespace craft_tables
