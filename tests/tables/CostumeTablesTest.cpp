// Appearance and costume tables: the appearance groups built from runs of
// rows, the random look, the costume's own on/off rule and the stat bonuses.
#include "Server/CommonData/CostumeTables.h"

#include <cstdlib>
#include <string>

#include "Server/CommonData/CommonDataEnums.h"
#include "tests/tables/TableLoading.h"

using eng::test::logCount;
using eng::test::logged;
using eng::test::Match;

using fixtures::XmlTable;
using tabletest::TableTest;

namespace {

// Appearance rows feed a second structure, the groups, which is built at load time and has its own
// lifetime. Tests that load twice have to think of both.
struct Costume : TableTest {};

// Adds one appearance row whose colour is its distance from the group's id: id 103 in group 101
// gets colour 2. Rows of a group must be added one after another with rising ids, since the random
// look finds a row by adding to the group's id.
void costumeLook(XmlTable& t, int id, int group, const char* type) {
    t.record({{"data_id", std::to_string(id)}, {"group_id", std::to_string(group)}, {"color_id", std::to_string(id - group)},
              {"appearance_type", type}});
}

TEST_F(Costume, AnAppearanceRowFillsEveryField) {
    XmlTable t;
    t.record({{"data_id", "101"},          {"group_id", "101"},        {"color_id", "2"},
              {"appearance_type", "APPEARANCE_EYEBROW"}, {"name_alias", "LOOK_101"}, {"slot_name_1", "hair_front"},
              {"slot_name_2", "hair_back"}, {"slot_name_3", "hair_side"}, {"attachment_1", "hair_front_3"},
              {"attachment_2", "hair_back_3"}})
        .empty("attachment_3");
    EXPECT_EQ(load(&CommonData::LoadAppearance, t), 0);
    const AppearanceData* a = GetAppearanceData(data, 101);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->colorId, 2);
    EXPECT_EQ(a->appearanceType, APPEARANCE_EYEBROW);
    EXPECT_EQ(a->nameAlias, "LOOK_101");
    EXPECT_EQ(a->slotName[2], "hair_side");
    EXPECT_EQ(a->attachment[1], "hair_back_3");
    // An element without text gives an empty string and does not end the load.
    EXPECT_EQ(a->attachment[2], "");
    // Both lookups lead to the same stored row, so the pointers are equal and not just the
    // contents.
    EXPECT_EQ(GetAppearanceDataByIndex(data, 0), a);
    EXPECT_EQ(GetAppearanceDataByIndex(data, 1), nullptr);
    XmlTable bad;
    // One letter more than the known color_id makes it an unknown element, which ends the load.
    bad.record({{"data_id", "1"}, {"colour_id", "1"}});
    EXPECT_EQ(load(&CommonData::LoadAppearance, bad), 0);
    EXPECT_TRUE(logged("ERROR,invalid field type of appearance data, elementName:colour_id"));
}

TEST_F(Costume, RunsOfAGroupIdMakeTheAppearanceGroups) {
    XmlTable t;
    costumeLook(t, 101, 101, "APPEARANCE_HAIR");
    costumeLook(t, 102, 101, "APPEARANCE_HAIR");
    costumeLook(t, 103, 101, "APPEARANCE_HAIR");
    costumeLook(t, 104, 104, "APPEARANCE_HEAD");
    costumeLook(t, 105, 104, "APPEARANCE_HEAD");
    load(&CommonData::LoadAppearance, t);
    // Three rows of one id make one group, not three. ASSERT, because the group is dereferenced
    // below.
    ASSERT_EQ(GetAppearanceGroupCount(data, APPEARANCE_HAIR), 1);
    const AppearanceGroupData* hair = GetAppearanceGroupDataByIndex(data, APPEARANCE_HAIR, 0);
    EXPECT_EQ(hair->groupId, 101);
    EXPECT_EQ(hair->count, 3);
    // A group holds its id and a count, not a list of rows. Adding a colour index to the id gives
    // the row: 101 + 2 = 103, valid while the index is below the count of 3.
    EXPECT_EQ(hair->groupId + 2, 103);  // colour index 2
    EXPECT_EQ(GetAppearanceGroupData(data, APPEARANCE_HEAD, 104)->count, 2);
    EXPECT_EQ(GetAppearanceGroupListIndex(data, APPEARANCE_HEAD, 104), 0);
    // An id that is not found gives the size of the list, here 1, which is one past the last
    // index. Callers have to compare the result with the count before using it.
    EXPECT_EQ(GetAppearanceGroupListIndex(data, APPEARANCE_HEAD, 999), 1);  // the list's size
    // With an empty list that size is 0, so a 0 by itself does not prove that the group was found.
    EXPECT_EQ(GetAppearanceGroupListIndex(data, APPEARANCE_EYE, 1), 0);
    EXPECT_EQ(GetAppearanceGroupDataByIndex(data, APPEARANCE_HAIR, 1), nullptr);
    EXPECT_EQ(GetAppearanceGroupDataByIndex(data, APPEARANCE_HAIR, -1), nullptr);
    // A part outside the enum is treated as having no groups; the number is not used to reach into
    // the lists.
    EXPECT_EQ(GetAppearanceGroupCount(data, static_cast<AppearanceType>(10)), 0);
    EXPECT_EQ(GetAppearanceGroupDataByIndex(data, static_cast<AppearanceType>(-1), 0), nullptr);

    // The groups hold ids, not rows: clearing the table and a version-only
    // pass leave them; the next full load builds them again.
    data.ClearData(COMMON_DATA_TYPE_APPEARANCE);
    EXPECT_EQ(GetAppearanceGroupCount(data, APPEARANCE_HAIR), 1);
    XmlTable other;
    costumeLook(other, 7, 7, "APPEARANCE_EYE");
    // The version is added after the fields, so the version-only pass below walks through this row
    // before it stops, and still builds no group.
    other.version(3);
    load(&CommonData::LoadAppearance, other, true);
    EXPECT_EQ(GetAppearanceGroupCount(data, APPEARANCE_HAIR), 1);
    data.ClearData(COMMON_DATA_TYPE_APPEARANCE);
    load(&CommonData::LoadAppearance, other);
    // The new table has no hair at all, and the old hair group is gone: a full load starts the
    // groups afresh instead of adding to them.
    EXPECT_EQ(GetAppearanceGroupCount(data, APPEARANCE_HAIR), 0);
    EXPECT_EQ(GetAppearanceGroupCount(data, APPEARANCE_EYE), 1);
}

TEST_F(Costume, AStyleSplitByAnotherMakesTwoGroupsOfOneId) {
    XmlTable t;
    costumeLook(t, 0, 0, "APPEARANCE_HAIR");  // the first row opens a group, also for id 0
    costumeLook(t, 201, 201, "APPEARANCE_EYE");
    costumeLook(t, 301, 301, "APPEARANCE_MOUSE");
    // A row is compared with the group that is open, not with all earlier ones. Style 301 came
    // between, so this row opens a second group with id 201.
    costumeLook(t, 202, 201, "APPEARANCE_EYE");
    // A group takes its part from the row that opened it. This head row has the open group's id,
    // so it raises the eye group's count to 2 and makes no head group.
    costumeLook(t, 203, 201, "APPEARANCE_HEAD");  // counts into the open group, whatever its type
    costumeLook(t, 401, 401, "APPEARANCE_WINGS");  // no such part: hair, silently
    load(&CommonData::LoadAppearance, t);
    EXPECT_EQ(logCount("APPEARANCE_WINGS", Match::Part), 0u);
    EXPECT_EQ(GetAppearanceData(data, 401)->appearanceType, APPEARANCE_HAIR);
    // The two are group 0 and group 401, whose unknown part was read as hair.
    EXPECT_EQ(GetAppearanceGroupCount(data, APPEARANCE_HAIR), 2);
    EXPECT_EQ(GetAppearanceGroupDataByIndex(data, APPEARANCE_HAIR, 0)->groupId, 0);
    ASSERT_EQ(GetAppearanceGroupCount(data, APPEARANCE_EYE), 2);
    // The lookup by id stops at the first match with its count of 1. The second run, with a count
    // of 2, is reached by index.
    EXPECT_EQ(GetAppearanceGroupData(data, APPEARANCE_EYE, 201)->count, 1);  // the first
    EXPECT_EQ(GetAppearanceGroupDataByIndex(data, APPEARANCE_EYE, 1)->count, 2);
    EXPECT_EQ(GetAppearanceGroupListIndex(data, APPEARANCE_EYE, 201), 0);
    EXPECT_EQ(GetAppearanceGroupCount(data, APPEARANCE_HEAD), 0);
}

TEST_F(Costume, ARandomLookTakesAGroupAndAColourOfEachPart) {
    XmlTable t;
    const char* const parts[] = {"APPEARANCE_HAIR", "APPEARANCE_HEAD", "APPEARANCE_EYE", "APPEARANCE_EYEBROW",
                                 "APPEARANCE_MOUSE"};
    for (int p = 0; p < 5; ++p) {
        // Each part gets two groups. Part 1, for example, has group 200 with rows 200, 201 and
        // 202, and group 250 with the single row 250.
        const int group = 100 * (p + 1);
        for (int c = 0; c < 3; ++c) costumeLook(t, group + c, group, parts[p]);
        // In a group of one the colour is already settled, but a number is still drawn for it,
        // which keeps the draws in step.
        costumeLook(t, group + 50, group + 50, parts[p]);
    }
    load(&CommonData::LoadAppearance, t);
    // The same draws by hand, from the same seed.
    std::srand(77);
    int16_t want[5];
    for (int p = 0; p < 5; ++p) {
        // The draws must come in this order: group, then colour, part by part. One draw more, one
        // less or a swap in PickRandomAppearance shifts all that follow and the comparison fails.
        // The 2 is the number of groups each part has.
        const AppearanceGroupData* g = GetAppearanceGroupDataByIndex(data, static_cast<AppearanceType>(p), std::rand() % 2);
        // With group 200 and a draw that leaves 2 when divided by its count of 3, the look is row
        // 202.
        want[p] = static_cast<int16_t>(g->groupId + std::rand() % g->count);
    }
    // The same seed again makes rand repeat the sequence used above.
    std::srand(77);
    int16_t ids[5] = {};
    PickRandomAppearance(data, ids);
    for (int p = 0; p < 5; ++p) EXPECT_EQ(ids[p], want[p]) << p;
}

TEST_F(Costume, ARandomLookWithoutHairGroupsChangesNothing) {
    XmlTable t;
    // Hair is the first part to be drawn, and this table gives it no group.
    costumeLook(t, 5, 5, "APPEARANCE_HEAD");
    load(&CommonData::LoadAppearance, t);
    std::srand(3);
    // The first number of the seed is taken in advance, because the log line shows the draw
    // itself: with no groups there is nothing to reduce it by.
    const int drawn = std::rand();
    std::srand(3);
    int16_t ids[5] = {1, 2, 3, 4, 5};
    PickRandomAppearance(data, ids);
    EXPECT_TRUE(logged("ERROR,invalid appearance group data, type:0, index:" + std::to_string(drawn)));
    // All five places keep their old value, the head's too although it has a group. The pick gives
    // up at the hair instead of filling the parts it could.
    for (int p = 0; p < 5; ++p) EXPECT_EQ(ids[p], p + 1);
}

TEST_F(Costume, ACostumeRecordFillsEveryField) {
    XmlTable t;
    t.record({{"data_id", "40"},           {"equipment_grade", "EQUIPMENT_GRADE_UNIQUE"},
              {"cost_dia", "1200"},        {"mission_id", "700"},
              {"link_id", "3"},            {"hero_spine", "y"},
              {"on_off_setting", "n"},     {"name_alias", "COSTUME_40"},
              {"icon_img", "costume_40.png"}, {"spine_skin", "skin_40"},
              {"spine_slot_1", "cape"},    {"spine_attachment_1", "cape_40"},
              {"spine_slot_6", "hat"},     {"spine_attachment_6", "hat_40"},
              {"head_effect", "halo"}});
    // Two near misses in one record: an upper-case "N" and a grade that does not exist. Neither
    // ends the load, and just the grade is logged.
    t.record({{"data_id", "41"}, {"on_off_setting", "N"}, {"equipment_grade", "EQUIPMENT_GRADE_MYTH"}});
    t.record({{"data_id", "42"}}).empty("on_off_setting");
    t.record({{"data_id", "43"}});
    // A second row with id 40 and no other fields. The checks on id 40 below would fail if it
    // replaced the first.
    t.record({{"data_id", "40"}});
    EXPECT_EQ(load(&CommonData::LoadCostume, t), 0);
    const CostumeData* c = GetCostumeData(data, 40);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->equipmentGrade, EQUIPMENT_GRADE_UNIQUE);
    EXPECT_EQ(c->costDia, 1200);
    EXPECT_EQ(c->missionId, 700);
    EXPECT_EQ(c->linkId, 3);
    EXPECT_TRUE(c->heroSpine);
    EXPECT_FALSE(c->onOffSetting);
    EXPECT_EQ(c->nameAlias, "COSTUME_40");
    EXPECT_EQ(c->iconImg, "costume_40.png");
    EXPECT_EQ(c->spineSkin, "skin_40");
    EXPECT_EQ(c->spine[0].slot, "cape");
    EXPECT_EQ(c->spine[0].attachment, "cape_40");
    // The numbers in the element names start at 1 and the places at 0, so slot 6 is spine[5], the
    // last one accepted.
    EXPECT_EQ(c->spine[5].attachment, "hat_40");
    // Slots that a record leaves out stay empty; the ones it gives are not moved together.
    EXPECT_EQ(c->spine[3].slot, "");
    EXPECT_EQ(c->headEffect, "halo");
    // Only the lower-case "n" turns a costume off.
    EXPECT_TRUE(GetCostumeData(data, 41)->onOffSetting);
    EXPECT_TRUE(GetCostumeData(data, 42)->onOffSetting);
    // The flag starts as false, and it is the presence of the element that can set it. An empty
    // element therefore means on and a missing one off.
    EXPECT_FALSE(GetCostumeData(data, 43)->onOffSetting) << "a record without the element is off";
    EXPECT_FALSE(GetCostumeData(data, 41)->heroSpine);
    EXPECT_TRUE(logged("ERROR,invalid equipment grade, textValue:EQUIPMENT_GRADE_MYTH"));
    EXPECT_TRUE(logged("CRASH,data key duplicated, dataId:40"));
    // The duplicate is logged but still stored, so five records make five rows. Index 4 reaches
    // it, while a lookup by id gives the first.
    EXPECT_EQ(GetCostumeDataSize(data), 5);
    EXPECT_EQ(GetCostumeDataByIndex(data, 4)->dataId, 40);
    EXPECT_EQ(GetCostumeDataByIndex(data, 5), nullptr);
    XmlTable bad;
    // The numbered slots end at 6, so a seventh is an unknown element and ends the load.
    bad.record({{"data_id", "1"}, {"spine_slot_7", "x"}});
    EXPECT_EQ(load(&CommonData::LoadCostume, bad), 0);
    EXPECT_TRUE(logged("ERROR,invalid field type of costume data, elementName:spine_slot_7"));
}

TEST_F(Costume, AbilityRowsCarryTheStatBonusesAndTheCheckNeedsOnePerCostume) {
    XmlTable a;
    // The bonuses carry different numbers, so one stored in another's place shows up. hp and
    // hp_recovery are chosen to go beyond what their conversions can keep.
    a.record({{"costume_id", "40"},     {"hp", "3000000000"},     {"defense", "1.5"},    {"max_damage", "2"},
              {"min_damage", "3"},      {"hp_recovery", "16777217"}, {"attack_speed", "4"}, {"critical_prob", "5"},
              {"critical_damage", "6"}, {"balance", "7"},         {"accuracy", "8"},     {"dodge", "9"},
              {"penetration", "10"},    {"potion_power", "11"},   {"potion_duration", "12"}, {"weight", "13"},
              {"critical_resistance", "14"}, {"desc", "d"},       {"rank_desc", "r"},    {"stat_desc", "s"}});
    a.record({{"costume_id", "40"}, {"hp", "1"}});
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_COSTUME_ABILITY>, a), 0);
    EXPECT_TRUE(logged("CRASH,data key duplicated, costumeId:40"));
    const CostumeAbilityData* r = GetCostumeAbilityData(data, 40);
    ASSERT_NE(r, nullptr);
    // 3000000000 is above 2147483647, so it does not fit the 32-bit step, and the smallest 32-bit
    // value is expected.
    EXPECT_EQ(r->stat.hp, INT32_MIN);            // through a 32-bit integer
    // 16777217 is 2^24 + 1, which a float rounds to 16777216.
    EXPECT_EQ(r->stat.hpRecovery, 16777216);     // straight from the float
    EXPECT_EQ(r->stat.defense, 1.5f);
    EXPECT_EQ(r->stat.criticalResistance, 14.0f);
    EXPECT_EQ(r->stat.weight, 13.0f);
    XmlTable bad;
    // The unknown element drops costume 41's row. The check further down depends on that: it is
    // why 41 has no bonuses, while 40 keeps those of the first load.
    bad.record({{"costume_id", "41"}, {"luck", "1"}});
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_COSTUME_ABILITY>, bad), 0);
    EXPECT_TRUE(logged("ERROR,invalid field type of costume ability data, elementName:luck"));

    XmlTable c;
    c.record({{"data_id", "40"}});
    c.record({{"data_id", "41"}});
    load(&CommonData::LoadCostume, c);
    // Costume 40 passes and 41 fails, and one costume without a row is enough to fail the whole
    // check.
    EXPECT_FALSE(CheckCostume(data));  // 41's ability row went with its bad element
    EXPECT_TRUE(logged("CRASH,no costume ability data, costumeId:41"));
    data.ClearData(COMMON_DATA_TYPE_COSTUME_ABILITY);
    // Clearing the ability rows leaves the costumes in place, so now 40 is reported as well.
    EXPECT_FALSE(CheckCostume(data));
    EXPECT_TRUE(logged("CRASH,no costume ability data, costumeId:40"));
}

TEST_F(Costume, ASchedulesMissingPlacesAre0) {
    XmlTable t;
    t.record({{"data_id", "3"}, {"costume_id_1", "40"}, {"costume_id_2", "41"}});
    // Ten places are accepted, so the eleventh is an unknown element. It ends the load and takes
    // its whole record along, the valid tenth place included.
    t.record({{"data_id", "4"}, {"costume_id_10", "50"}, {"costume_id_11", "51"}});
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_COSTUME_SCHEDULE>, t), 0);
    EXPECT_TRUE(logged("ERROR,invalid field type of costume schedule data, elementName:costume_id_11"));
    // The record read before the failing one stays, although the load gave 0.
    const CostumeScheduleData* s = GetCostumeScheduleData(data, 3);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->costumeId[0], 40);
    EXPECT_EQ(s->costumeId[1], 41);
    // Starts at 2 because the record filled the first two places.
    for (int i = 2; i < kCostumeScheduleCount; ++i) EXPECT_EQ(s->costumeId[i], 0);
    EXPECT_EQ(GetCostumeScheduleData(data, 4), nullptr);
}

}  // namespace
