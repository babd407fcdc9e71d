// Weapon, armor and accessory tables: every field, the record switch, the
// maps and slot lists and their lookups, the duplicate rule and the check.
#include "Server/CommonData/EquipmentTables.h"

#include "Server/CommonData/CommonDataType.h"
#include "tests/tables/TableLoading.h"

using eng::test::logCount;
using eng::test::logged;
using eng::test::Match;

using fixtures::XmlTable;
using tabletest::TableTest;

namespace {

// Each helper binds one table's row loader to the load call of TableTest, so a test body names
// only the XML it feeds in. The int that comes back is the table version, or 0 both when the
// records carry no version and when the load is cut short. A 0 alone therefore proves little, and
// the tests pair it with log lines and with lookups on the shared data member.
struct Equipment : TableTest {
    int weapons(const XmlTable& t, bool versionOnly = false) { return load(&CommonData::LoadRows<COMMON_DATA_TYPE_WEAPON>, t, versionOnly); }
    int armors(const XmlTable& t) { return load(&CommonData::LoadRows<COMMON_DATA_TYPE_ARMOR>, t); }
    int accessories(const XmlTable& t) { return load(&CommonData::LoadRows<COMMON_DATA_TYPE_ACCESSORY>, t); }
};

// Every field gets its own value, so a loader that mixed up two columns would fail on the exact
// line that compares them. Both weapon lookups are then checked against the same row.
TEST_F(Equipment, AWeaponRecordFillsEveryField) {
    XmlTable t;
    t.record({{"data_id", "101"},         {"equipment_level", "40"},      {"transcend_level", "2"},
              {"transcend_data_id", "102"}, {"equipment_grade", "EQUIPMENT_GRADE_UNIQUE"},
              {"weapon_type", "WEAPON_BOW"}, {"max_damage", "120.5"},      {"min_damage", "80.25"},
              {"attack_speed", "1.5"},      {"attack_range", "300"},       {"critical_prob", "0.1"},
              {"critical_damage", "1.75"},  {"balance", "0.5"},            {"accuracy", "0.9"},
              {"attack_offset_x", "-12"},   {"attack_offset_y", "8"},      {"one_hand", "y"},
              {"melee", "n"},               {"fixed_enhance_prob", "0.05"}, {"purchase_price_coin", "16777217"},
              {"sale_price_gold", "2500"},  {"transform_id", "7"},         {"material_count", "3"},
              {"name_alias", "WEAPON_NAME_101"}, {"icon_img", "icon_bow.png"}, {"spine_attachment", "bow_01"},
              {"on_off_setting", "y"}});
    // The version travels inside a record, and the load hands it back as its result, here 4.
    t.version(4);
    EXPECT_EQ(weapons(t), 4);
    const WeaponData* w = GetWeaponData(data, 101);
    // ASSERT rather than EXPECT, because the following lines dereference the pointer and the test
    // has to end here if the row is missing.
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->equipmentLevel, 40);
    EXPECT_EQ(w->transcendLevel, 2);
    EXPECT_EQ(w->transcendDataId, 102);
    EXPECT_EQ(w->equipmentGrade, EQUIPMENT_GRADE_UNIQUE);
    EXPECT_EQ(w->weaponType, WEAPON_TYPE_BOW);
    EXPECT_EQ(w->maxDamage, 120.5f);
    EXPECT_EQ(w->minDamage, 80.25f);
    EXPECT_EQ(w->attackSpeed, 1.5f);
    EXPECT_EQ(w->attackRange, 300.0f);
    // 0.1 has no exact binary form, so the expected value carries the f suffix. Compared with the
    // double 0.1, a correctly read float would not be equal.
    EXPECT_EQ(w->criticalProb, 0.1f);
    EXPECT_EQ(w->criticalDamage, 1.75f);
    EXPECT_EQ(w->balance, 0.5f);
    EXPECT_EQ(w->accuracy, 0.9f);
    EXPECT_EQ(w->attackOffsetX, -12.0f);
    EXPECT_EQ(w->attackOffsetY, 8.0f);
    EXPECT_TRUE(w->oneHand);
    EXPECT_FALSE(w->melee);
    EXPECT_EQ(w->fixedEnhanceProb, 0.05f);
    // A float holds 24 significant bits, so whole numbers are exact up to 16777216. The input
    // 16777217 is the first one that cannot be held and comes back one lower. A price read as a
    // plain integer would break this line.
    EXPECT_EQ(w->purchasePriceCoin, 16777216);  // through a float
    EXPECT_EQ(w->salePriceGold, 2500);
    EXPECT_EQ(w->transformId, 7);
    EXPECT_EQ(w->materialCount, 3);
    EXPECT_EQ(w->nameAlias, "WEAPON_NAME_101");
    EXPECT_EQ(w->iconImg, "icon_bow.png");
    EXPECT_EQ(w->spineAttachment, "bow_01");
    // Comparing pointers shows that the lookup by type and level reaches the very row stored under
    // id 101. The level has to match exactly: 41 finds nothing, although a bow of level 40 exists.
    EXPECT_EQ(GetWeaponData(data, WEAPON_TYPE_BOW, 40), w);
    EXPECT_EQ(GetWeaponData(data, WEAPON_TYPE_BOW, 41), nullptr);
}

// The switch drops a record only on a lower-case "n". Of the four records the first is dropped,
// while "N", "y" and "maybe" are all stored. Because the dropped record leaves no trace of its id,
// the third record can use id 1 without tripping the duplicate rule.
TEST_F(Equipment, AWeaponSwitchedOffIsNotStoredAndItsIdMayComeAgain) {
    XmlTable t;
    t.record({{"data_id", "1"}, {"on_off_setting", "n"}}).version(3);  // its version is never seen
    t.record({{"data_id", "2"}, {"on_off_setting", "N"}, {"one_hand", "Y"}});
    t.record({{"data_id", "1"}, {"on_off_setting", "y"}}).version(5);
    // Here the switch comes before the id, and its text is neither "y" nor "n". The row still has
    // to be stored under id 3.
    t.record({{"on_off_setting", "maybe"}, {"data_id", "3"}});
    EXPECT_EQ(weapons(t), 5);
    EXPECT_EQ(GetWeaponDataSize(data), 3);
    // Positions count stored rows, not records in the XML: the dropped first record takes no
    // place, so id 2 is at 0, the later id 1 at 1 and id 3 at 2.
    EXPECT_EQ(GetWeaponDataByIndex(data, 0)->dataId, 2);
    EXPECT_FALSE(GetWeaponDataByIndex(data, 0)->oneHand);  // only "y" is true
    EXPECT_EQ(GetWeaponData(data, 1), GetWeaponDataByIndex(data, 1));
    EXPECT_NE(GetWeaponData(data, 3), nullptr);
    EXPECT_EQ(logCount("duplicated", Match::Part), 0u);
    // The same XML is loaded a second time, so the rows of the first pass have to go first, or
    // their ids would already be known.
    data.ClearData(COMMON_DATA_TYPE_WEAPON);
    EXPECT_EQ(weapons(t, true), 5);  // the switched-off record held the first version
}

// The list takes the row before the duplicate test ends the load, while the map keeps the first
// row of an id. After records 5, 5 and 6 the list holds two rows, the map still answers with level
// 1, and record 6 is not read into either.
TEST_F(Equipment, ASecondWeaponOfAKnownIdEndsTheLoadAndStaysInTheList) {
    XmlTable t;
    t.record({{"data_id", "5"}, {"equipment_level", "1"}}).version(2);
    t.record({{"data_id", "5"}, {"equipment_level", "2"}});
    t.record({{"data_id", "6"}});
    // The first record did supply version 2, but a load that ends on a duplicate reports 0 instead
    // of the version it had already read.
    EXPECT_EQ(weapons(t), 0);
    EXPECT_TRUE(logged("ERROR,duplicated data key, dataId:5"));
    EXPECT_EQ(GetWeaponDataSize(data), 2);
    EXPECT_EQ(GetWeaponData(data, 5)->equipmentLevel, 1);
    EXPECT_EQ(GetWeaponDataByIndex(data, 1)->equipmentLevel, 2);
    EXPECT_EQ(GetWeaponData(data, 6), nullptr);
    // Positions outside 0 to size - 1 give null on both sides. With two rows stored, 2 is the
    // first position past the end.
    EXPECT_EQ(GetWeaponDataByIndex(data, 2), nullptr);
    EXPECT_EQ(GetWeaponDataByIndex(data, -1), nullptr);
}

// An armor row is stored twice over: in the map by id, and in a list for its equipment type when
// that type is one of the armor slots. The second and third records show one row that joins
// another slot and one that joins none.
TEST_F(Equipment, AnArmorRecordFillsEveryFieldAndJoinsItsSlot) {
    XmlTable t;
    t.record({{"data_id", "201"},       {"equipment_level", "30"},   {"transcend_level", "1"},
              {"transcend_data_id", "202"}, {"armor_type", "ARMOR_CHAIN"}, {"equipment_type", "EQUIPMENT_BODY"},
              {"equipment_grade", "EQUIPMENT_GRADE_RARE"}, {"base_hp", "1500.9"}, {"dodge", "0.25"},
              {"defense", "42.5"},      {"purchase_price_coin", "300"}, {"sale_price_gold", "90"},
              {"transform_id", "4"},    {"material_count", "2"},     {"name_alias", "ARMOR_201"},
              {"icon_img", "body.png"}, {"spine_slot_1", "body"},    {"spine_slot_2", "arm"},
              {"spine_attachment_1", "body_01"}, {"spine_attachment_2", "arm_01"}});
    t.record({{"data_id", "202"}, {"equipment_type", "EQUIPMENT_HELMET"}});
    t.record({{"data_id", "203"}, {"equipment_type", "EQUIPMENT_RING"}});  // no armor slot
    EXPECT_EQ(armors(t), 0);
    const ArmorData* a = GetArmorData(data, 201);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->equipmentLevel, 30);
    EXPECT_EQ(a->transcendLevel, 1);
    EXPECT_EQ(a->transcendDataId, 202);
    EXPECT_EQ(a->armorType, ARMOR_TYPE_CHAIN);
    EXPECT_EQ(a->equipmentType, EQUIPMENT_TYPE_BODY);
    EXPECT_EQ(a->equipmentGrade, EQUIPMENT_GRADE_RARE);
    // The fraction is dropped, not rounded: 1500.9 becomes 1500, where rounding would give 1501.
    EXPECT_EQ(a->baseHp, 1500);
    EXPECT_EQ(a->dodge, 0.25f);
    EXPECT_EQ(a->defense, 42.5f);
    EXPECT_EQ(a->purchasePriceCoin, 300);
    EXPECT_EQ(a->salePriceGold, 90);
    EXPECT_EQ(a->transformId, 4);
    EXPECT_EQ(a->materialCount, 2);
    EXPECT_EQ(a->nameAlias, "ARMOR_201");
    EXPECT_EQ(a->iconImg, "body.png");
    EXPECT_EQ(a->spineSlot1, "body");
    EXPECT_EQ(a->spineSlot2, "arm");
    EXPECT_EQ(a->spineAttachment1, "body_01");
    EXPECT_EQ(a->spineAttachment2, "arm_01");
    EXPECT_EQ(GetArmorDataSize(data, EQUIPMENT_TYPE_BODY), 1);
    EXPECT_EQ(GetArmorDataByIndex(data, EQUIPMENT_TYPE_BODY, 0), a);
    EXPECT_EQ(GetArmorDataSize(data, EQUIPMENT_TYPE_HELMET), 1);
    EXPECT_EQ(GetArmorDataSize(data, EQUIPMENT_TYPE_SHIELD), 0);
    // Reachable only through the map.
    EXPECT_NE(GetArmorData(data, 203), nullptr);
    // The ring row came in through the armor table, and it must not show up in the accessory list
    // for rings, which belongs to the accessory table.
    EXPECT_EQ(GetAccessoryDataSize(data, EQUIPMENT_TYPE_RING), 0);
}

// Lookups by slot take any EquipmentType value, also one cast from a number outside the enum, and
// have to answer with 0 or null instead of indexing a list that does not exist. Two helmets give
// the valid positions 0 and 1, so -1 and 2 are the nearest misses on either side.
TEST_F(Equipment, SlotLookupsAnswerOnlyForTheirSlots) {
    XmlTable t;
    t.record({{"data_id", "1"}, {"equipment_type", "EQUIPMENT_HELMET"}});
    t.record({{"data_id", "2"}, {"equipment_type", "EQUIPMENT_HELMET"}});
    armors(t);
    EXPECT_EQ(GetArmorDataByIndex(data, EQUIPMENT_TYPE_HELMET, -1), nullptr);
    EXPECT_EQ(GetArmorDataByIndex(data, EQUIPMENT_TYPE_HELMET, 2), nullptr);
    EXPECT_EQ(GetArmorDataByIndex(data, EQUIPMENT_TYPE_HELMET, 1)->dataId, 2);
    EXPECT_EQ(GetArmorDataByIndex(data, EQUIPMENT_TYPE_RING, 0), nullptr);
    EXPECT_EQ(GetArmorDataByIndex(data, EquipmentType(99), 0), nullptr);
    EXPECT_EQ(GetArmorDataSize(data, EQUIPMENT_TYPE_RING), 0);
    // The log prints the enum as a number, so these two lines depend on the order of
    // EquipmentType: ring is 5 and shield is 4. Moving an enumerator changes the expected text.
    EXPECT_TRUE(logged("ERROR,invalid armor type, type:5"));
    EXPECT_EQ(GetAccessoryDataSize(data, EQUIPMENT_TYPE_SHIELD), 0);
    EXPECT_TRUE(logged("ERROR,invalid accessory type, type:4"));
    EXPECT_EQ(GetAccessoryDataSize(data, EquipmentType(-1)), 0);
    EXPECT_EQ(GetAccessoryDataByIndex(data, EquipmentType(-1), 0), nullptr);
    // One clear call has to empty both the map and the slot lists, hence a lookup through each of
    // them.
    data.ClearData(COMMON_DATA_TYPE_ARMOR);
    EXPECT_EQ(GetArmorData(data, 1), nullptr);
    EXPECT_EQ(GetArmorDataSize(data, EQUIPMENT_TYPE_HELMET), 0);
}

// Unknown text in an enum field is logged, and the load goes on. CRASH here is only the prefix of
// a log line: the row with the bad armor type is stored with type 0 and still joins the shield
// slot, and the record after it is read as well.
TEST_F(Equipment, AnUnknownArmorTypeIsACrashLineAndTheRowStays) {
    XmlTable t;
    t.record({{"data_id", "1"}, {"armor_type", "ARMOR_CLOTH"}, {"equipment_type", "EQUIPMENT_SHIELD"},
              {"equipment_grade", "GRADE_X"}});
    t.record({{"data_id", "2"}, {"equipment_type", "EQUIPMENT_GLOVE"}});
    EXPECT_EQ(armors(t), 0);
    EXPECT_TRUE(logged("CRASH,invalid armor type, textValue:ARMOR_CLOTH"));
    EXPECT_TRUE(logged("ERROR,invalid armor grade, textValue:GRADE_X"));
    EXPECT_TRUE(logged("ERROR,invalid equipment type, textValue:EQUIPMENT_GLOVE"));
    EXPECT_EQ(GetArmorData(data, 1)->armorType, 0);
    // The count of 1 also shows that the second row, whose equipment type was not recognised, did
    // not land in the shield slot. It can still be found by id.
    EXPECT_EQ(GetArmorDataSize(data, EQUIPMENT_TYPE_SHIELD), 1);
    EXPECT_NE(GetArmorData(data, 2), nullptr);
}

// Some numbers change on their way into the row, and the inputs are chosen to show it: weights
// beyond the 16-bit range on both sides, and penetrations with a fraction on both sides of zero.
TEST_F(Equipment, AnAccessoryRecordFillsEveryFieldWithItsCutNumbers) {
    XmlTable t;
    t.record({{"data_id", "301"},        {"transcend_level", "3"},   {"transcend_data_id", "302"},
              {"type", "EQUIPMENT_NECKLACE"}, {"equipment_grade", "EQUIPMENT_GRADE_LEGEND"}, {"hp", "250"},
              {"weight", "70000"},       {"max_damage", "9.5"},      {"min_damage", "4.5"},
              {"attack_speed", "0.2"},   {"critical_prob", "0.3"},   {"critical_damage", "0.4"},
              {"balance", "0.6"},        {"accuracy", "0.7"},        {"dodge", "0.8"},
              {"defense", "12"},         {"penetration", "-3.9"},    {"sale_price", "444"},
              {"transform_id", "5"},     {"material_count", "6"},    {"name_alias", "ACC_301"},
              {"desc_alias", "ACC_301_DESC"}, {"icon_img", "neck.png"}});
    t.record({{"data_id", "302"}, {"type", "EQUIPMENT_BELT"}, {"penetration", "12.7"}, {"weight", "-40000"}});
    EXPECT_EQ(accessories(t), 0);
    const AccessoryData* a = GetAccessoryData(data, 301);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->transcendLevel, 3);
    EXPECT_EQ(a->transcendDataId, 302);
    EXPECT_EQ(a->type, EQUIPMENT_TYPE_NECKLACE);
    EXPECT_EQ(a->equipmentGrade, EQUIPMENT_GRADE_LEGEND);
    EXPECT_EQ(a->hp, 250);
    // 70000 - 65536 = 4464, so a weight that is too large wraps around instead of stopping at the
    // highest value or being refused.
    EXPECT_EQ(a->weight, 4464);  // cut to 16 bits
    EXPECT_EQ(a->maxDamage, 9.5f);
    EXPECT_EQ(a->minDamage, 4.5f);
    EXPECT_EQ(a->attackSpeed, 0.2f);
    EXPECT_EQ(a->criticalProb, 0.3f);
    EXPECT_EQ(a->criticalDamage, 0.4f);
    EXPECT_EQ(a->balance, 0.6f);
    EXPECT_EQ(a->accuracy, 0.7f);
    EXPECT_EQ(a->dodge, 0.8f);
    EXPECT_EQ(a->defense, 12.0f);
    // -3.9 gives -3, which is truncation toward zero; rounding down would give -4. The 12.7 of the
    // second record becomes 12 in the same way.
    EXPECT_EQ(a->penetration, -3.0f);  // a 16-bit integer kept as a float
    EXPECT_EQ(a->salePrice, 444);
    EXPECT_EQ(a->transformId, 5);
    EXPECT_EQ(a->materialCount, 6);
    EXPECT_EQ(a->nameAlias, "ACC_301");
    EXPECT_EQ(a->descAlias, "ACC_301_DESC");
    EXPECT_EQ(a->iconImg, "neck.png");
    EXPECT_EQ(GetAccessoryData(data, 302)->penetration, 12.0f);
    // -40000 + 65536 = 25536, so a large negative weight turns up as a positive one.
    EXPECT_EQ(GetAccessoryData(data, 302)->weight, 25536);  // the low 16 bits of -40000, sign kept
    EXPECT_EQ(GetAccessoryDataSize(data, EQUIPMENT_TYPE_NECKLACE), 1);
    EXPECT_EQ(GetAccessoryDataByIndex(data, EQUIPMENT_TYPE_BELT, 0)->dataId, 302);
}

// The check counts the filled abilities of a row and fails above five. Maximum and minimum damage
// count as two, which is how the first case reaches the count:6 in its log line. The second case
// fills seven fields but passes with five counted. The third fills six, one of them with a
// negative hp, and passes too.
TEST_F(Equipment, AnAccessoryWithMoreThanFiveValuesFailsTheCheck) {
    struct Case {
        std::vector<std::pair<const char*, std::string>> values;
        bool passes;
    } cases[] = {
        {{{"hp", "1"}, {"weight", "1"}, {"max_damage", "1"}, {"min_damage", "1"}, {"balance", "1"}, {"dodge", "1"}},
         false},
        // Attack speed and critical damage are not counted.
        {{{"hp", "1"}, {"weight", "1"}, {"max_damage", "1"}, {"min_damage", "1"}, {"balance", "1"},
          {"attack_speed", "1"}, {"critical_damage", "1"}},
         true},
        {{{"accuracy", "1"}, {"defense", "1"}, {"penetration", "1"}, {"critical_prob", "1"}, {"dodge", "1"},
          {"hp", "-4"}},
         true},
    };
    for (const auto& c : cases) {
        // All cases use id 9, and the first one logs the very line that the later ones expect to
        // be absent. Rows and log lines must therefore both start over on each turn.
        fresh(COMMON_DATA_TYPE_ACCESSORY);
        XmlTable t;
        t.record({{"data_id", "9"}, {"type", "EQUIPMENT_EARRING"}});
        // Each value is added to the record opened just above, so a case lists only abilities and
        // leaves id and type to the loop.
        for (const auto& v : c.values) t.field(v.first, v.second);
        accessories(t);
        EXPECT_EQ(CheckAccessory(data), c.passes);
        EXPECT_EQ(logged("CRASH,invalid accessory ability, dataId:9, count:6"), !c.passes);
    }
    // This test loads no weapons and no armors, so both checks run without rows and have to pass.
    EXPECT_TRUE(CheckWeapon(data));
    EXPECT_TRUE(CheckArmor(data));
}

}  // namespace
