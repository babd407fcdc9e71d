// Potion, grocery and craft tables: the two effects of a potion, the map that
// owns the potions, and the material slots counted over the whole table.
#include "Server/CommonData/PotionTables.h"

#include <string>

#include "tests/tables/TableLoading.h"

using eng::test::logCount;
using eng::test::logged;
using eng::test::Match;

using fixtures::XmlTable;
using tabletest::TableTest;

namespace {

// Separate from the mission fixture so that these tests form their own suite.
struct Potion : TableTest {};

TEST_F(Potion, APotionRecordFillsBothEffects) {
    XmlTable t;
    // Two numbers are chosen to show the limits of their fields. The price is 2^24 + 1, the first
    // whole number a float cannot hold, and rounds to 16777216. The count 70000 is cut to 16 bits:
    // 70000 - 65536 = 4464.
    t.record({{"data_id", "31"},
              {"equipment_user_level_min", "10"},
              {"equipment_user_level_max", "70"},
              {"price", "16777217"},
              {"weight", "3"},
              {"enable", "y"},
              {"effect_type1", "EFFECT_INSTANT_HEAL"},
              {"value1", "250.5"},
              {"effect_type2", "EFFECT_DEFENSE_UP"},
              {"value2", "0.2"},
              {"cooltime", "12"},
              {"duration_time", "30"},
              {"exec_count", "70000"},
              {"name_alias", "POTION_31"},
              {"desc_alias", "POTION_31_DESC"},
              {"icon_img", "potion_31.png"}})
        .version(4);
    EXPECT_EQ(load(&CommonData::LoadPotion, t), 4);
    const PotionData* p = GetPotionData(data, 31);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->equipmentUserLevelMin, 10);
    EXPECT_EQ(p->equipmentUserLevelMax, 70);
    EXPECT_EQ(p->price, 16777216);  // through the float
    EXPECT_EQ(p->weight, 3);
    EXPECT_TRUE(p->enable);
    EXPECT_TRUE(p->hasTwoEffects);
    EXPECT_EQ(p->effects[0].type, EFFECT_INSTANT_HEAL);
    EXPECT_EQ(p->effects[0].value, 250.5f);
    EXPECT_EQ(p->effects[1].type, EFFECT_DEFENSE_UP);
    EXPECT_EQ(p->effects[1].value, 0.2f);
    for (const PotionEffectData& e : p->effects) {
        // One cooldown, duration and count serve both effects.
        EXPECT_EQ(e.cooltime, 12.0f);
        EXPECT_EQ(e.durationTime, 30.0f);
        EXPECT_EQ(e.execCount, 4464);  // 16 bits
    }
    EXPECT_EQ(p->nameAlias, "POTION_31");
    EXPECT_EQ(p->descAlias, "POTION_31_DESC");
    EXPECT_EQ(p->iconImg, "potion_31.png");
    // The getter returns a pointer into the potion itself, not a copy, so it is valid only as long
    // as the potion is.
    EXPECT_EQ(p->GetEffectData(EFFECT_DEFENSE_UP), &p->effects[1]);
    // The index getter leads to the same object as the map, so there is one potion behind both
    // ways in.
    EXPECT_EQ(GetPotionDataByIndex(data, 0), p);
    EXPECT_EQ(GetPotionDataSize(data), 1);
    EXPECT_TRUE(CheckPotion(data));
}

TEST_F(Potion, AOneEffectPotionHasAnEmptySecondEffect) {
    XmlTable t;
    // The second effect's name is unknown. That leaves the potion with one effect and no log line,
    // whereas an unknown first name is logged.
    t.record({{"data_id", "1"}, {"effect_type1", "EFFECT_DOT_HEAL"}, {"value1", "5"}, {"effect_type2", "EFFECT_BOGUS"}});
    EXPECT_EQ(load(&CommonData::LoadPotion, t), 0);
    const PotionData* p = GetPotionData(data, 1);
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->hasTwoEffects);
    EXPECT_EQ(p->effects[1].type, EFFECT_INVALID);
    EXPECT_EQ(logCount("EFFECT_BOGUS", Match::Part), 0u);  // the second type says nothing
    // The lookup compares types without a special case for EFFECT_INVALID, so asking for it finds
    // the unused second slot. A non-null answer therefore does not prove a usable effect.
    EXPECT_EQ(p->GetEffectData(EFFECT_INVALID), &p->effects[1]);
    EXPECT_EQ(p->GetEffectData(EFFECT_STUN), nullptr);
    EXPECT_TRUE(logged("ERROR,invalid effect type, dataId:1, type:25"));
}

TEST_F(Potion, OnlyTheFirstTwentyFiveEffectsNameAPotionEffect) {
    XmlTable t;
    t.record({{"data_id", "1"}, {"effect_type1", "EFFECT_STUN"}});
    t.record({{"data_id", "2"}, {"effect_type1", "EFFECT_PET_DEFENSE_UP"}});
    // The name of the invalid type is refused as text too, so the row ends up with that type but
    // is logged like an unknown name.
    t.record({{"data_id", "3"}, {"effect_type1", "EFFECT_INVALID"}});
    load(&CommonData::LoadPotion, t);
    EXPECT_EQ(GetPotionData(data, 1)->effects[0].type, EFFECT_STUN);
    EXPECT_EQ(GetPotionData(data, 2)->effects[0].type, EFFECT_INVALID);
    EXPECT_TRUE(logged("ERROR,invalid effect type, textValue:EFFECT_PET_DEFENSE_UP"));
    EXPECT_TRUE(logged("ERROR,invalid effect type, textValue:EFFECT_INVALID"));
    // The name table is longer than the part a potion may use, so a name being listed there is not
    // enough.
    EXPECT_EQ(tables::kEffectTypeNames.count, 31);
}

TEST_F(Potion, ASecondPotionOfAnIdEndsTheLoadAndIsNotKept) {
    XmlTable t;
    t.record({{"data_id", "7"}, {"price", "1"}});
    t.record({{"data_id", "8"}});
    // The repeated id stops the load at the third record: 7 and 8 stay, the price of 7 remains 1,
    // and 9 is not read.
    t.record({{"data_id", "7"}, {"price", "2"}});
    t.record({{"data_id", "9"}});
    EXPECT_EQ(load(&CommonData::LoadPotion, t), 0);
    EXPECT_TRUE(logged("ERROR,duplicated potion data key, potionId:7"));
    EXPECT_EQ(GetPotionDataSize(data), 2);
    EXPECT_EQ(GetPotionData(data, 7)->price, 1);
    EXPECT_EQ(GetPotionData(data, 9), nullptr);
    EXPECT_EQ(GetPotionDataByIndex(data, -1), nullptr);
    EXPECT_EQ(GetPotionDataByIndex(data, 2), nullptr);
    // Clearing has to empty the map and the indexed list together, since both lead to the same
    // potions; the two lines below look at each way in.
    data.ClearData(COMMON_DATA_TYPE_POTION);
    EXPECT_EQ(GetPotionData(data, 7), nullptr);
    EXPECT_EQ(GetPotionDataSize(data), 0);
}

TEST_F(Potion, TheCheckWalksThePotionsInIdOrder) {
    struct Case {
        const char* second;
        const char* value2;
        const char* line;
    } cases[] = {
        {"EFFECT_DOT_HEAL", "1", "CRASH,effect types are same, dataId:5"},
        {"EFFECT_DODGE_UP", "0", "CRASH,invalid potion value, dataId:5"},
    };
    for (const Case& c : cases) {
        fresh(COMMON_DATA_TYPE_POTION);
        XmlTable t;
        // Id 9 comes first in the table but is checked after 5.
        t.record({{"data_id", "9"}});
        // Each case breaks one rule of the second effect: the same type as the first, or a value
        // of 0.
        t.record({{"data_id", "5"}, {"effect_type1", "EFFECT_DOT_HEAL"}, {"effect_type2", c.second}, {"value2", c.value2}});
        load(&CommonData::LoadPotion, t);
        EXPECT_FALSE(CheckPotion(data));
        EXPECT_TRUE(logged(c.line)) << c.line;
        // Potion 9 has no effect and would fail as well. A single CRASH line, naming 5, shows that
        // the check goes by id and stops at the first failure.
        EXPECT_EQ(logCount("CRASH,", Match::Prefix), 1u);
    }
    // With potion 5 gone, potion 9 is checked and its own failure appears, which the loop above
    // could not show.
    data.ClearData(COMMON_DATA_TYPE_POTION);
    XmlTable t;
    t.record({{"data_id", "9"}});
    load(&CommonData::LoadPotion, t);
    EXPECT_FALSE(CheckPotion(data));
    EXPECT_TRUE(logged("CRASH,first effect type is invalid, dataId:9"));
}

TEST_F(Potion, GroceriesKeepEveryRowAndAnswerTheFirst) {
    XmlTable t;
    t.record({{"data_id", "300"}, {"sale_price", "50"}, {"title_alias", "G_300"}, {"desc_alias", "G_300_D"},
              {"icon_img", "g300.png"}, {"desc", "server text"}, {"desc_2", "more"}});
    // The duplicate is logged, and the lookup keeps answering with the first row, whose price is
    // 50 and not 60.
    t.record({{"data_id", "300"}, {"sale_price", "60"}});
    // The unknown field costs the whole row: 301 cannot be found afterwards, although its id was
    // read before the field.
    t.record({{"data_id", "301"}, {"sale_price", "1"}, {"stock", "3"}});
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_GROCERY>, t), 0);
    EXPECT_TRUE(logged("CRASH,data key duplicated, dataId:300"));
    EXPECT_TRUE(logged("ERROR,invalid field type of grocery data, elementName:stock"));
    const GroceryData* g = GetGroceryData(data, 300);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->salePrice, 50);
    EXPECT_EQ(g->titleAlias, "G_300");
    EXPECT_EQ(g->descAlias, "G_300_D");
    EXPECT_EQ(g->iconImg, "g300.png");
    EXPECT_EQ(GetGroceryData(data, 301), nullptr);
}

// A recipe with all ten material slots, the first `filled` of them named.
XmlTable& craftRecipe(XmlTable& t, const char* type, int id, int filled = 10) {
    t.record({{"craft_category", "CRAFT_CATEGORY_GROCERY"}, {"craft_type", type}, {"data_id", std::to_string(id)},
              {"random_box_id", "77"}, {"enable", "y"}, {"cost_gold", "1500"}, {"weapon_id", "3"}, {"armor_id", "4"},
              {"craft_user_level_min", "20"}});
    // Unfilled slots are written as empty elements and not left out, because the reader counts
    // slots across records and needs ten pairs from each. Slot 3 gets id 403 and count 6.
    for (int n = 1; n <= 10; ++n) {
        const std::string slot = "grocery_" + std::to_string(n);
        if (n <= filled) t.field(slot + "_id", 400 + n).field(slot + "_count", n * 2);
        else t.empty(slot + "_id").empty(slot + "_count");
    }
    return t.field("store_type", "store_forge");
}

TEST_F(Potion, ARecipeListsTenMaterialSlotsInOrder) {
    XmlTable t;
    craftRecipe(t, "CRAFT_GROCERY", 5, 3);
    craftRecipe(t, "CRAFT_SKILL_BOOK", 5);
    craftRecipe(t, "CRAFT_GROCERY", 6);
    // No record sets a version, so 0 is also the result of a load without errors here. The rows
    // and the log have to tell the difference.
    EXPECT_EQ(load(&CommonData::LoadCraft, t), 0);
    const CraftData* c = GetCraftData(data, CRAFT_GROCERY, 5);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->craftCategory, CRAFT_CATEGORY_GROCERY);
    EXPECT_EQ(c->randomBoxId, 77);
    EXPECT_TRUE(c->enable);
    EXPECT_EQ(c->costGold, 1500);
    EXPECT_EQ(c->weaponId, 3);
    EXPECT_EQ(c->armorId, 4);
    EXPECT_EQ(c->craftUserLevelMin, 20);
    EXPECT_EQ(c->groceryId[0], 401);
    EXPECT_EQ(c->groceryCount[2], 6);
    EXPECT_EQ(c->groceryId[3], 0);  // an empty slot
    EXPECT_EQ(c->storeType, "store_forge");
    // The same data id of another kind is another recipe.
    EXPECT_EQ(GetCraftData(data, CRAFT_SKILL_BOOK, 5)->groceryId[9], 410);
    EXPECT_EQ(logCount("data key duplicated", Match::Part), 0u);
    EXPECT_EQ(GetCraftTypeCount(data, CRAFT_GROCERY), 2);
    // With a kind given, the index counts only recipes of that kind: index 1 is data id 6, the
    // third row of the table. Without a kind, index 1 is the skill book recipe.
    EXPECT_EQ(GetCraftDataByIndex(data, CRAFT_GROCERY, 1)->dataId, 6);
    EXPECT_EQ(GetCraftDataByIndex(data, CRAFT_GROCERY, 2), nullptr);
    EXPECT_EQ(GetCraftDataByIndex(data, 1)->craftType, CRAFT_SKILL_BOOK);
    EXPECT_EQ(GetCraftDataByIndex(data, 3), nullptr);
    EXPECT_EQ(GetCraftDataByIndex(data, -1), nullptr);
}

TEST_F(Potion, ARecipeWithOnlyItsFirstSlotFailsTheNextOne) {
    XmlTable t;
    // One slot instead of ten leaves the slot count at 1 when the next recipe begins. Its first
    // slot is then not the one expected, so recipe 2 is refused, while this one is stored.
    t.record({{"craft_type", "CRAFT_WEAPON"}, {"data_id", "1"}, {"grocery_1_id", "5"}, {"grocery_1_count", "2"}});
    craftRecipe(t, "CRAFT_WEAPON", 2);
    EXPECT_EQ(load(&CommonData::LoadCraft, t), 0);
    EXPECT_TRUE(logged("ERROR,invalid field type of craft data, elementName:grocery_1_id"));
    EXPECT_NE(GetCraftData(data, CRAFT_WEAPON, 1), nullptr);
    EXPECT_EQ(GetCraftData(data, CRAFT_WEAPON, 2), nullptr);
}

TEST_F(Potion, RecipeKindsAndDuplicatesAreLogged) {
    XmlTable t;
    craftRecipe(t, "CRAFT_ARMOR", 9);
    craftRecipe(t, "CRAFT_ARMOR", 9);
    // This recipe has no slots at all, which does no harm: the two before it filled ten each and
    // no recipe follows. Its unknown names are logged, and the row is kept with CRAFT_NONE.
    t.record({{"craft_category", "CRAFT_CATEGORY_FOOD"}, {"craft_type", "CRAFT_FOOD"}});
    load(&CommonData::LoadCraft, t);
    EXPECT_TRUE(logged("CRASH,data key duplicated, dataId:9"));
    EXPECT_TRUE(logged("ERROR,invalid craft category, textValue:CRAFT_CATEGORY_FOOD"));
    EXPECT_TRUE(logged("ERROR,invalid craft type, textValue:CRAFT_FOOD"));
    // Both recipes with id 9 are stored, so the duplicate is reported but still counts.
    EXPECT_EQ(GetCraftTypeCount(data, CRAFT_ARMOR), 2);
    EXPECT_EQ(GetCraftDataByIndex(data, 2)->craftType, CRAFT_NONE);
}

}  // namespace
