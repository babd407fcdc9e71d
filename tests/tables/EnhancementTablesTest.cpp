// Enhancement tables: numbered probability and cost elements with their
// carried grade and wrapping counter, the value tables, the binary accessory
// records and the probability checks.
#include "Server/CommonData/EnhancementTables.h"

#include <string>

#include "Server/CommonData/CommonDataType.h"
#include "tests/tables/TableLoading.h"

using eng::test::logCount;
using eng::test::logged;
using eng::test::Match;

using fixtures::Bytes;
using fixtures::XmlTable;
using tabletest::TableTest;

namespace {

// Several tests load more than once into the same data. Rows add up unless the table is cleared in
// between, and a lookup gives the first match, so an older row can hide a newer one.
struct Enhancement : TableTest {};

// A record: its grade (or none), then numbered elements from `first` to `last`
// named by `prefix`, the value of number n being base - n.
void numbered(XmlTable& t, const std::string& prefix, int first, int last, int base) {
    // Adds to the record that is open, so the caller has to open it and set the grade first. The
    // values fall by one per step, which makes a row stored under the wrong step visible.
    for (int n = first; n <= last; ++n) t.field(prefix + std::to_string(n), base - n);
}

TEST_F(Enhancement, ProbabilitiesAreNumberedStepsOfTheCarriedGrade) {
    XmlTable t;
    // Each numbered element becomes a row of its own: step 1 with 950 and step 2 with 900, both of
    // the rare grade.
    t.record().version(2).field("equipment_grade", "EQUIPMENT_GRADE_RARE").field("p_1", 950).field("p_2", 900);
    t.record().field("p_1", 800);  // no grade: the one before goes on
    t.record().field("equipment_grade", "EQUIPMENT_GRADE_LEGEND").empty("p_1");
    EXPECT_EQ(load(&CommonData::LoadWeaponEnhanceProbData, t), 2);
    EXPECT_EQ(GetWeaponEnhanceProbData(data, 2, EQUIPMENT_GRADE_RARE)->probability, 900);
    // The 800 of the second record is another rare step 1. It does not replace the 950.
    EXPECT_EQ(GetWeaponEnhanceProbData(data, 1, EQUIPMENT_GRADE_RARE)->probability, 950);  // the first of two
    // The element without text still makes a row. A probability of 0 and a missing row are
    // different answers.
    EXPECT_EQ(GetWeaponEnhanceProbData(data, 1, EQUIPMENT_GRADE_LEGEND)->probability, 0);  // no text: 0
    EXPECT_EQ(GetWeaponEnhanceProbData(data, 3, EQUIPMENT_GRADE_RARE), nullptr);
    // Weapon and armor rows are kept apart, so loading one leaves the other without a match.
    EXPECT_EQ(GetArmorEnhanceProbData(data, 1, EQUIPMENT_GRADE_RARE), nullptr);
}

TEST_F(Enhancement, AnElementOutOfItsNumberEndsTheLoad) {
    XmlTable t;
    t.record().field("equipment_grade", "EQUIPMENT_GRADE_NORMAL").field("p_1", 10).version(4);
    // The step counter starts at 1 again with each record. p_2 is therefore wrong here, even
    // though the record before ended with p_1.
    t.record().field("p_2", 1).field("p_1", 2);
    // Version 4 was read in the first record, but the failed load gives 0.
    EXPECT_EQ(load(&CommonData::LoadWeaponEnhanceProbData, t), 0);
    EXPECT_TRUE(logged("ERROR,invalid field type of weapon enhance prob data, elementName:p_2"));
    // Rows stored before the bad element stay; a failed load is not undone.
    EXPECT_NE(GetWeaponEnhanceProbData(data, 1, EQUIPMENT_GRADE_NORMAL), nullptr);
}

TEST_F(Enhancement, TheCounterStartsAgainAfterTheLastStep) {
    XmlTable armor;
    armor.record().field("equipment_grade", "EQUIPMENT_GRADE_UNIQUE");
    // Steps 1 to 25 get 999 down to 975, which takes the counter to its end.
    numbered(armor, "prob_", 1, 25, 1000);
    armor.field("prob_1", 1);  // a 26th row, step 1 again
    EXPECT_EQ(load(&CommonData::LoadArmorEnhanceProbData, armor), 0);
    EXPECT_EQ(GetArmorEnhanceProbData(data, 25, EQUIPMENT_GRADE_UNIQUE)->probability, 975);
    EXPECT_EQ(GetArmorEnhanceProbData(data, 1, EQUIPMENT_GRADE_UNIQUE)->probability, 999);  // the first still
    // Accessories count to 20: prob_21 is out of order.
    XmlTable accessory;
    accessory.record().field("equipment_grade", "EQUIPMENT_GRADE_NORMAL");
    // Twenty elements bring the accessory counter to its end, five sooner than armor.
    numbered(accessory, "prob_", 1, 20, 100);
    accessory.field("prob_1", 5).field("prob_2", 6);
    EXPECT_EQ(load(&CommonData::LoadAccessoryEnhanceProbData, accessory), 0);
    EXPECT_EQ(logCount("invalid field type", Match::Part), 0u);
    // The first 20 rows take indexes 0 to 19. The restarted prob_1 is index 20 and prob_2 index
    // 21, the row with 6.
    EXPECT_EQ(GetAccessoryEnhanceProbDataByIndex(data, 21)->probability, 6);
    data.ClearData(COMMON_DATA_TYPE_ACCESSORY_ENHANCE_PROB);
    // The record is still open, so this element follows prob_2, where the loader expects prob_3.
    accessory.field("prob_21", 7);
    EXPECT_EQ(load(&CommonData::LoadAccessoryEnhanceProbData, accessory), 0);
    EXPECT_TRUE(logged("ERROR,invalid field type of accessory enhance prob data, elementName:prob_21"));
}

TEST_F(Enhancement, AnUnknownGradeIsLoggedOnlyWhileNoGradeWasSet) {
    XmlTable t;
    // No grade has been set yet, so the unknown name is logged and the row is stored under the
    // grade NONE.
    t.record().field("equipment_grade", "GRADE_X").field("p_1", 1);
    t.record().field("equipment_grade", "EQUIPMENT_GRADE_RARE").field("p_1", 2);
    // A grade is being carried by now, so the unknown name changes nothing and this row counts as
    // rare. The lookup below still gives 2, from the row before it.
    t.record().field("equipment_grade", "GRADE_Y").field("p_1", 3);
    EXPECT_EQ(load(&CommonData::LoadWeaponEnhanceProbData, t), 0);
    EXPECT_TRUE(logged("ERROR,invalid equipemnt grade, textValue:GRADE_X"));
    // Three grades were read and two were unknown, but there is one line: the count proves that
    // GRADE_Y passed in silence.
    EXPECT_EQ(logCount("invalid equipemnt grade", Match::Part), 1u);
    EXPECT_EQ(GetWeaponEnhanceProbData(data, 1, EQUIPMENT_GRADE_NONE)->probability, 1);
    EXPECT_EQ(GetWeaponEnhanceProbData(data, 1, EQUIPMENT_GRADE_RARE)->probability, 2);
}

TEST_F(Enhancement, CostsPairTheStoneOfAStepWithItsGoldRow) {
    XmlTable t;
    t.record().field("equipment_grade", "EQUIPMENT_GRADE_RARE");
    numbered(t, "g_", 1, 25, 5000000);
    // The 25 gold elements took the counter to its end, so s_1 is step 1 again. The gold elements
    // make the rows, and each stone is written into the row of its step and grade.
    numbered(t, "s_", 1, 25, 100);
    EXPECT_EQ(load(&CommonData::LoadWeaponEnhanceCostData, t), 0);
    const EquipmentEnhanceCostData* step3 = GetWeaponEnhanceCostData(data, 3, EQUIPMENT_GRADE_RARE);
    ASSERT_NE(step3, nullptr);
    // 5000000 - 3 = 4999997 for the gold, and 100 - 3 = 97 for the stone of the same step.
    EXPECT_EQ(step3->gold, 4999997);
    EXPECT_EQ(step3->stone, 97);
    EXPECT_EQ(GetWeaponEnhanceCostData(data, 25, EQUIPMENT_GRADE_RARE)->stone, 75);
    EXPECT_EQ(GetWeaponEnhanceCostData(data, 26, EQUIPMENT_GRADE_RARE), nullptr);

    // A stone before its gold row ends the load.
    data.ClearData(COMMON_DATA_TYPE_ARMOR_ENHANCE_COST);
    XmlTable armor;
    armor.record().field("equipment_grade", "EQUIPMENT_GRADE_NORMAL").field("stone_1", 3);
    EXPECT_EQ(load(&CommonData::LoadArmorEnhanceCostData, armor), 0);
    EXPECT_TRUE(logged("ERROR,armor enhance cost data is null, step:1"));
    XmlTable weapon;
    // The rare rows loaded above are still in the weapon table, step 1 among them. The stone is
    // refused all the same, so the row it needs must match in grade and not just in step.
    weapon.record().field("equipment_grade", "EQUIPMENT_GRADE_NORMAL").field("s_1", 3);
    EXPECT_EQ(load(&CommonData::LoadWeaponEnhanceCostData, weapon), 0);
    EXPECT_TRUE(logged("ERROR,weapon enhance cost data is null, step:1"));
    XmlTable wrong;
    // The weapon table names its elements g_ and s_. The longer gold_ used by the accessory table
    // is unknown to it.
    wrong.record().field("equipment_grade", "EQUIPMENT_GRADE_NORMAL").field("gold_1", 3);
    EXPECT_EQ(load(&CommonData::LoadWeaponEnhanceCostData, wrong), 0);
    EXPECT_TRUE(logged("ERROR,invalid field type of weapon enhance cost data, elementName:gold_1"));
}

TEST_F(Enhancement, AccessoryCostsCountTo20) {
    XmlTable t;
    t.record().version(6).field("equipment_grade", "EQUIPMENT_GRADE_LEGEND");
    numbered(t, "gold_", 1, 20, 900);
    // As with weapons, the stones start at 1 again, here after 20 gold elements. They add no rows,
    // so the table ends with 20 rows and index 19 is the last.
    numbered(t, "stone_", 1, 20, 50);
    EXPECT_EQ(load(&CommonData::LoadAccessoryEnhanceCostData, t), 6);
    // 900 - 20 = 880 gold and 50 - 20 = 30 stones.
    EXPECT_EQ(GetAccessoryEnhanceCostData(data, 20, EQUIPMENT_GRADE_LEGEND)->gold, 880);
    EXPECT_EQ(GetAccessoryEnhanceCostData(data, 20, EQUIPMENT_GRADE_LEGEND)->stone, 30);
    EXPECT_EQ(GetAccessoryEnhanceCostDataByIndex(data, 19)->step, 20);
    EXPECT_EQ(GetAccessoryEnhanceCostDataByIndex(data, 20), nullptr);
}

TEST_F(Enhancement, ValueRowsAreFoundByKindAndHand) {
    XmlTable weapon;
    weapon.record({{"weapon_type", "WEAPON_AXE"}, {"one_hand", "y"}, {"damage_scale", "1.05"},
                   {"prob_scale", "1.01"}});
    // The same weapon with the other hand value is a row of its own, not a duplicate.
    weapon.record({{"weapon_type", "WEAPON_AXE"}, {"one_hand", "n"}, {"damage_scale", "1.08"}});
    // An unknown weapon type writes its line but does not undo the two rows before it.
    weapon.record({{"weapon_type", "WEAPON_LASER"}});
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_WEAPON_ENHANCE_VALUE>, weapon), 0);
    EXPECT_TRUE(logged("CRASH,invalid weapon type, textValue:WEAPON_LASER"));
    EXPECT_EQ(GetWeaponEnhanceValueData(data, WEAPON_TYPE_AXE, true)->damageScale, 1.05f);
    EXPECT_EQ(GetWeaponEnhanceValueData(data, WEAPON_TYPE_AXE, true)->probScale, 1.01f);
    EXPECT_EQ(GetWeaponEnhanceValueData(data, WEAPON_TYPE_AXE, false)->damageScale, 1.08f);
    EXPECT_EQ(GetWeaponEnhanceValueData(data, WEAPON_TYPE_BOW, false), nullptr);

    XmlTable armor;
    armor.record({{"equipment_type", "EQUIPMENT_HELMET"}, {"armor_type", "ARMOR_PLATE"}, {"dodge", "0.5"},
                  {"defense", "2.5"}, {"hp", "1.1"}});
    // The armor type is half of this table's key. An unknown one is logged, and the helmet row for
    // plate is still found.
    armor.record({{"equipment_type", "EQUIPMENT_HELMET"}, {"armor_type", "ARMOR_CLOTH"}});
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_ARMOR_ENHANCE_VALUE>, armor), 0);
    EXPECT_TRUE(logged("CRASH,invalid armor type, textValue:ARMOR_CLOTH"));
    const ArmorEnhanceValueData* a = GetArmorEnhanceValueData(data, EQUIPMENT_TYPE_HELMET, ARMOR_TYPE_PLATE);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->dodge, 0.5f);
    EXPECT_EQ(a->defense, 2.5f);
    EXPECT_EQ(a->hp, 1.1f);

    XmlTable accessory;
    accessory.record({{"equipment_type", "EQUIPMENT_RING"}, {"hp", "1.1"}, {"attack_speed", "1.2"},
                      {"critical_prob", "1.3"}, {"critical_damage", "1.4"}, {"penetration", "1.5"},
                      {"accuracy", "1.6"}, {"defense", "1.7"}, {"dodge", "1.8"}, {"damage", "3"}, {"weight", "0"}});
    // Two faults of different weight: the unknown equipment type is logged and reading goes on,
    // then the unknown element ends the load. The record is not stored, so index 1 is null below.
    accessory.record({{"equipment_type", "EQUIPMENT_TAIL"}, {"bogus", "1"}});
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_ACCESSORY_ENHANCE_VALUE>, accessory), 0);
    EXPECT_TRUE(logged("ERROR,invalid equipment type, textValue:EQUIPMENT_TAIL"));
    EXPECT_TRUE(logged("ERROR,invalid field type of accessory enhance value data, elementName:bogus"));
    const AccessoryEnhanceValueData* r = GetAccessoryEnhanceValueData(data, EQUIPMENT_TYPE_RING);
    ASSERT_NE(r, nullptr);
    // Listed in the order of the elements in the record above, so place i here belongs to place i
    // of the expected values.
    const float got[] = {r->hp,       r->attackSpeed, r->criticalProb, r->criticalDamage, r->penetration,
                         r->accuracy, r->defense,     r->dodge,        r->damage,         r->weight};
    const float want[] = {1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 1.6f, 1.7f, 1.8f, 3.0f, 0.0f};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(got[i], want[i]) << i;
    EXPECT_EQ(GetAccessoryEnhanceValueDataByIndex(data, 1), nullptr);
}

TEST_F(Enhancement, BinaryAccessoryRecordsKeepTheirPaddingAndMustFit) {
    // Cost: step, 2 padding bytes, grade, gold, stone, 4 padding bytes.
    const Bytes cost = Bytes::table(9, 2)
                           .i16(1).i16(-1).i32(EQUIPMENT_GRADE_RARE).i64(5000000000LL).i32(40).i32(-1)
                           .i16(2).i16(-1).i32(EQUIPMENT_GRADE_RARE).i64(6).i32(41).i32(-1);
    // The 4-byte header and two records of 2 + 2 + 4 + 8 + 4 + 4 = 24 bytes make 52. The padding
    // is filled with -1, so a reader that took it for part of a field would give wrong numbers.
    ASSERT_EQ(cost.size(), 52u);
    EXPECT_EQ(load(&CommonData::LoadRowsFromBinary<COMMON_DATA_TYPE_ACCESSORY_ENHANCE_COST>, cost), 9);
    // 5000000000 does not fit in 32 bits, so this fails if the gold is read at less than its 8
    // bytes.
    EXPECT_EQ(GetAccessoryEnhanceCostData(data, 1, EQUIPMENT_GRADE_RARE)->gold, 5000000000LL);
    // The second record is right only if the first was stepped over with its padding.
    EXPECT_EQ(GetAccessoryEnhanceCostData(data, 2, EQUIPMENT_GRADE_RARE)->stone, 41);

    // A record of 12 bytes: the step, 2 bytes of padding, the grade and the probability.
    const Bytes prob = Bytes::table(3, 1).i16(4).i16(0).i32(EQUIPMENT_GRADE_UNIQUE).i32(650);
    EXPECT_EQ(load(&CommonData::LoadRowsFromBinary<COMMON_DATA_TYPE_ACCESSORY_ENHANCE_PROB>, prob), 3);
    EXPECT_EQ(GetAccessoryEnhanceProbData(data, 4, EQUIPMENT_GRADE_UNIQUE)->probability, 650);

    Bytes value = Bytes::table(5, 1).i32(EQUIPMENT_TYPE_BELT);
    // Quarters have an exact float form, so they can be compared with ==. hp comes first with 1/4
    // = 0.25 and weight last with 10/4 = 2.5.
    for (int i = 1; i <= 10; ++i) value.f32(float(i) / 4);
    EXPECT_EQ(load(&CommonData::LoadRowsFromBinary<COMMON_DATA_TYPE_ACCESSORY_ENHANCE_VALUE>, value), 5);
    const AccessoryEnhanceValueData* v = GetAccessoryEnhanceValueData(data, EQUIPMENT_TYPE_BELT);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->hp, 0.25f);
    EXPECT_EQ(v->weight, 2.5f);

    // A count past the records that are there: the load stops, never reading on.
    data.ClearData(COMMON_DATA_TYPE_ACCESSORY_ENHANCE_VALUE);
    // The old 4-byte header is cut off and replaced by one that claims two records, while the
    // bytes of one follow: 4 + 44 = 48. The second record would begin at offset 48, which is the
    // end of the data.
    const std::string two = Bytes::table(5, 2).str() + value.str().substr(4);
    EXPECT_EQ(data.LoadRowsFromBinary<COMMON_DATA_TYPE_ACCESSORY_ENHANCE_VALUE>(two.data(), two.size(), false), 0);
    EXPECT_TRUE(logged("ERROR,binary record does not fit, index:1, count:2, offset:48, size:48"));
    // The record that did fit stays in the table even though the load gave 0.
    EXPECT_EQ(GetAccessoryEnhanceValueDataByIndex(data, 0)->equipmentType, EQUIPMENT_TYPE_BELT);
    EXPECT_EQ(GetAccessoryEnhanceValueDataByIndex(data, 1), nullptr);
}

TEST_F(Enhancement, AProbabilityAbove1000FailsItsFamilysCheck) {
    // Each case joins a loader with its element prefix, its check and its log line, so the three
    // families go through the same steps. The loader is a member pointer, while the check is a
    // plain function.
    struct Case {
        tabletest::XmlLoader loader;
        const char* prefix;
        bool (*check)(const CommonData&);
        const char* line;
    } cases[] = {
        {&CommonData::LoadWeaponEnhanceProbData, "p_", &CheckWeaponEnhanceProb,
         "CRASH,invalid weapon enhance prob, step:2, totalProb:1001"},
        {&CommonData::LoadArmorEnhanceProbData, "prob_", &CheckArmorEnhanceProb,
         "CRASH,invalid armor enhance prob, step:2, totalProb:1001"},
        {&CommonData::LoadAccessoryEnhanceProbData, "prob_", &CheckAccessoryEnhanceProb,
         "CRASH,invalid accessory enhance prob, step:2, totalProb:1001"},
    };
    for (const Case& c : cases) {
        XmlTable t;
        t.record().field("equipment_grade", "EQUIPMENT_GRADE_NORMAL").field(std::string(c.prefix) + "1", 1000);
        // A table without rows passes its check, so a passing check does not prove that anything
        // was loaded.
        EXPECT_TRUE(c.check(data));
        load(c.loader, t);
        // 1000 is the highest value allowed; the limit itself belongs to the valid range.
        EXPECT_TRUE(c.check(data)) << "1000 passes";
        // Step 2 is added to the same open record with a value one above the limit. Step 1 keeps
        // its 1000, so the line that names step 2 shows that each step is judged on its own and
        // not by a sum.
        t.field(std::string(c.prefix) + "2", 1001);
        data.ClearData(0);
        load(c.loader, t);
        EXPECT_FALSE(c.check(data));
        EXPECT_TRUE(logged(c.line)) << c.line;
    }
}

}  // namespace
