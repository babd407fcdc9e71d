// Enhancement bonus, transcend and compose tables and the lookups along the
// equipment tables' transcend links.
#include "Server/CommonData/UpgradeTables.h"

#include <string>

#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/EquipmentTables.h"
#include "tests/tables/TableLoading.h"

using eng::test::logCount;
using eng::test::logged;
using eng::test::Match;

using fixtures::XmlTable;
using tabletest::TableTest;

namespace {

// The tests share one pattern: build an XmlTable in memory, pass it to load with the loader of one
// table type, then query data through the free lookup functions. A second load within a test
// checks how that loader reports a column it does not know.
struct Upgrade : TableTest {};

TEST_F(Upgrade, BonusRowsAreFoundBySlotWeaponAndHand) {
    // Four rows go in and four stay, though two hold names the loader cannot resolve. Row order
    // matters below, since the index lookups count from 0 in the order of these records.
    XmlTable t;
    t.record({{"group_id", "3"}, {"equipment_type", "EQUIPMENT_HELMET"}, {"value", "20"}}).empty("weapon_type");
    // 16777217 is 2^24 + 1, the first whole number a 32-bit float cannot hold. It is chosen so
    // that the rounding shows in the value read back.
    t.record({{"group_id", "3"}, {"equipment_type", "EQUIPMENT_WEAPON"}, {"weapon_type", "WEAPON_SWORD"},
              {"one_hand", "y"}, {"value", "16777217"}});
    t.record({{"group_id", "4"}, {"equipment_type", "EQUIPMENT_WEAPON"}, {"weapon_type", "WEAPON_SWORD"},
              {"one_hand", "y"}, {"value", "5"}});
    // Both names in this row are unknown to the loader. The row is still stored, which is why
    // group 5 turns up at index 3 below.
    t.record({{"group_id", "5"}, {"equipment_type", "EQUIPMENT_WINGS"}, {"weapon_type", "WEAPON_WHIP"}});
    // The result stays 0 although some names fail to resolve, so a bad name has to be looked for
    // in the log and not in the return value.
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_ENHANCE_BONUS_GROUP>, t), 0);
    // The helmet's empty weapon_type ends up as WEAPON_TYPE_NONE and its absent one_hand as false,
    // so the key has to be asked for in that form.
    const EnhanceBonusGroupData* helmet = GetEnhanceBonusGroupData(data, 3, EQUIPMENT_TYPE_HELMET, WEAPON_TYPE_NONE, false);
    ASSERT_NE(helmet, nullptr);
    EXPECT_EQ(helmet->value, 20);
    // 16777217 comes back as 16777216, the nearest value a 32-bit float has. Exact integer reading
    // would break this expectation.
    EXPECT_EQ(GetEnhanceBonusGroupData(data, 3, EQUIPMENT_TYPE_WEAPON, WEAPON_TYPE_SWORD, true)->value, 16777216);
    EXPECT_EQ(GetEnhanceBonusGroupData(data, 4, EQUIPMENT_TYPE_WEAPON, WEAPON_TYPE_SWORD, true)->value, 5);
    // Group 3 does hold a sword row, but with one_hand "y". Asking for the other hand gives null,
    // so the hand is a real part of the key.
    EXPECT_EQ(GetEnhanceBonusGroupData(data, 3, EQUIPMENT_TYPE_WEAPON, WEAPON_TYPE_SWORD, false), nullptr);
    // Without a group id, both sword rows match (groups 3 and 4). The one loaded first, of group
    // 3, is expected.
    EXPECT_EQ(GetEnhanceBonusGroupData(data, EQUIPMENT_TYPE_WEAPON, WEAPON_TYPE_SWORD, true)->groupId, 3);
    EXPECT_EQ(GetEnhanceBonusGroupDataByGroupId(data, 4)->value, 5);
    EXPECT_EQ(GetEnhanceBonusGroupDataByIndex(data, 3)->groupId, 5);
    // The rows have indexes 0 to 3, so 4 is the first index past the end and gives null.
    EXPECT_EQ(GetEnhanceBonusGroupDataByIndex(data, 4), nullptr);
    EXPECT_TRUE(logged("CRASH,invalid weapon type, textValue:"));  // the helmet's empty kind
    EXPECT_TRUE(logged("CRASH,invalid weapon type, textValue:WEAPON_WHIP"));
    EXPECT_TRUE(logged("ERROR,invalid equipment type, textValue:EQUIPMENT_WINGS"));
    XmlTable bad;
    // The column rate does not belong to this table. The loader logs its name and still returns 0.
    bad.record({{"group_id", "6"}, {"rate", "1"}});
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_ENHANCE_BONUS_GROUP>, bad), 0);
    EXPECT_TRUE(logged("ERROR,invalid field type of enhance bonus group data, elementName:rate"));
}

TEST_F(Upgrade, AScheduleNamesItsMiniGamesAndAnUnknownOneIs0) {
    XmlTable t;
    // minigame_2 is given twice on purpose: the first name is known, the second is not. This shows
    // that a later column overwrites an earlier one even when its own name cannot be resolved.
    t.record({{"schedule_id", "1"},         {"day_of_week", "3"},        {"enhance_bonus_group_id", "4"},
              {"fever_id", "9"},            {"minigame_1", "MINIGAME_AVOID_POO"}, {"minigame_2", "MINIGAME_DICE_GAME"},
              {"minigame_2", "MINIGAME_CHESS"}, {"minigame_3", "MINIGAME_MISSILE_WAR"}, {"name_alias", "DAY_3"},
              {"desc", "d"},                {"stamp_bonus_group_id", "2"}, {"stamp_bonus_alias", "STAMP_BONUS"},
              {"stamp_bonus_desc", "d"}});
    // This row has the same day of week as the first, to settle which of two matches the lookup by
    // day returns.
    t.record({{"schedule_id", "2"}, {"day_of_week", "3"}});
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_ENHANCE_BONUS_SCHEDULE>, t), 0);
    const EnhanceBonusScheduleData* s = GetEnhanceBonusScheduleData(data, 1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->enhanceBonusGroupId, 4);
    EXPECT_EQ(s->feverId, 9);
    // The columns count from 1 and the array from 0, so minigame_1 lands in minigame[0] and
    // minigame_3 in minigame[2].
    EXPECT_EQ(s->minigame[0], MINIGAME_AVOID_POO);
    EXPECT_EQ(s->minigame[1], MINIGAME_NONE);  // the unknown name set it back to 0
    EXPECT_EQ(s->minigame[2], MINIGAME_MISSILE_WAR);
    // The unknown game name leaves no trace in the log, unlike unknown equipment or weapon names.
    // The 0 in the slot is the one sign of it.
    EXPECT_EQ(logCount("MINIGAME_CHESS", Match::Part), 0u);
    EXPECT_EQ(s->nameAlias, "DAY_3");
    EXPECT_EQ(s->stampBonusGroupId, 2);
    EXPECT_EQ(s->stampBonusAlias, "STAMP_BONUS");
    // Both schedules fall on day 3. Comparing with the pointer s proves that the first loaded row
    // wins and that both lookups return the same stored object.
    EXPECT_EQ(GetEnhanceBonusScheduleDataByDayOfWeek(data, 3), s);
    EXPECT_EQ(GetEnhanceBonusScheduleDataByIndex(data, 1)->scheduleId, 2);
    EXPECT_EQ(GetEnhanceBonusScheduleDataByIndex(data, 2), nullptr);
    XmlTable bad;
    // The mini-game columns end at minigame_3, so a fourth is reported as an unknown field and not
    // written past the array.
    bad.record({{"schedule_id", "3"}, {"minigame_4", "MINIGAME_DICE_GAME"}});
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_ENHANCE_BONUS_SCHEDULE>, bad), 0);
    EXPECT_TRUE(logged("ERROR,invalid field type of enhance bonus schedule data, elementName:minigame_4"));
}

TEST_F(Upgrade, TranscendAndComposeCostsAreFoundByLevel) {
    XmlTable t;
    // The cube cost uses the same 2^24 + 1 value as the bonus test, to pin the same rounding for
    // this column.
    t.record({{"transcend_level", "2"}, {"cost", "500"}, {"cost_by_cube", "16777217"}});
    // A second row for level 2 is no error. The lookup goes on returning the first, with cost 500
    // and not 900.
    t.record({{"transcend_level", "2"}, {"cost", "900"}});
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_TRANSCEND_UPGRADE>, t), 0);
    EXPECT_EQ(GetTranscendUpgradeData(data, 2)->cost, 500);
    EXPECT_EQ(GetTranscendUpgradeData(data, 2)->costByCube, 16777216);
    EXPECT_EQ(GetTranscendUpgradeData(data, 3), nullptr);
    XmlTable bad;
    // desc is not a column of the transcend table, although the compose record further down
    // carries one. The column names are checked per table.
    bad.record({{"transcend_level", "3"}, {"desc", "d"}});
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_TRANSCEND_UPGRADE>, bad), 0);
    EXPECT_TRUE(logged("ERROR,invalid field type of transcend upgrade data, elementName:desc"));

    XmlTable c;
    // A compose row is found by three values together: level, grade and group. The next record
    // shares level and grade, so the group alone tells the two apart.
    c.record({{"transcend_level", "1"}, {"equipment_grade", "EQUIPMENT_GRADE_RARE"},
              {"equipment_group", "EQUIPMENT_GROUP_ARMOR"}, {"cost_gold", "3000"}, {"grocery_id", "300"},
              {"cost_grocery", "4"}, {"equipment_reward_group", "12"}, {"desc", "d"}});
    c.record({{"transcend_level", "1"}, {"equipment_grade", "EQUIPMENT_GRADE_RARE"},
              {"equipment_group", "EQUIPMENT_GROUP_CAPE"}, {"cost_gold", "1"}});
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_EQUIPMENT_COMPOSE>, c), 0);
    const EquipmentComposeData* e = GetEquipmentComposeData(data, 1, EQUIPMENT_GRADE_RARE, EQUIPMENT_GROUP_ARMOR);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->costGold, 3000);
    EXPECT_EQ(e->groceryId, 300);
    EXPECT_EQ(e->costGrocery, 4);
    EXPECT_EQ(e->equipmentRewardGroup, 12);
    // The unknown group name of the second row became EQUIPMENT_GROUP_NONE. The row stays
    // reachable under that value, and cost 1 identifies it.
    EXPECT_EQ(GetEquipmentComposeData(data, 1, EQUIPMENT_GRADE_RARE, EQUIPMENT_GROUP_NONE)->costGold, 1);
    EXPECT_TRUE(logged("ERROR,invalid equipment group, textValue:EQUIPMENT_GROUP_CAPE"));
    XmlTable cbad;
    // One row with two faults, an unknown grade and an unknown column. Both log lines are
    // expected, so the loader reads on after the first.
    cbad.record({{"transcend_level", "1"}, {"equipment_grade", "EQUIPMENT_GRADE_EPIC"}, {"stone", "1"}});
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_EQUIPMENT_COMPOSE>, cbad), 0);
    EXPECT_TRUE(logged("ERROR,invalid equipment grade, textValue:EQUIPMENT_GRADE_EPIC"));
    EXPECT_TRUE(logged("ERROR,invalid field type of equipment compose data, elementName:stone"));
}

TEST_F(Upgrade, WeaponsAreFollowedAlongTheirTranscendLinks) {
    // Weapons 100 to 102 form one chain: each carries transcend_data_id 100, and transcend_level
    // gives its place from 0 to 2. Weapon 200 stands outside, with a link of 0.
    XmlTable w;
    w.record({{"data_id", "100"}, {"transcend_data_id", "100"}, {"transcend_level", "0"}});
    w.record({{"data_id", "101"}, {"transcend_data_id", "100"}, {"transcend_level", "1"}});
    w.record({{"data_id", "102"}, {"transcend_data_id", "100"}, {"transcend_level", "2"}});
    w.record({{"data_id", "200"}, {"transcend_data_id", "0"}});
    load(&CommonData::LoadRows<COMMON_DATA_TYPE_WEAPON>, w);
    // The id passed in is compared with the rows' link. For 100 the next row is the one a level
    // above the base, 101 at level 1.
    EXPECT_EQ(GetNextWeaponTranscendData(data, 100)->dataId, 101);
    EXPECT_EQ(GetWeaponTranscendDataByLevel(data, 100, 1)->dataId, 101);
    EXPECT_EQ(GetWeaponBaseTranscendData(data, 100)->dataId, 100);
    // 101 names no weapon's link, so it has no next row though it exists.
    EXPECT_EQ(GetNextWeaponTranscendData(data, 101), nullptr);
    // Weapon 200 exists, but no row has 200 as its link, so there is nothing to follow and the
    // result is null.
    EXPECT_EQ(GetNextWeaponTranscendData(data, 200), nullptr);
    // The chain ends at level 2, so level 3 gives null and not the highest row.
    EXPECT_EQ(GetWeaponTranscendDataByLevel(data, 100, 3), nullptr);
}

TEST_F(Upgrade, ArmorAndAccessoryLinksTakeTheLastSlotListWithAMatch) {
    XmlTable a;
    // Three rows share link 50, one in the helmet list and two in the shield list, so that the
    // choice between lists and the choice within a list both show in the result.
    a.record({{"data_id", "10"}, {"equipment_type", "EQUIPMENT_HELMET"}, {"transcend_data_id", "50"}});
    a.record({{"data_id", "11"}, {"equipment_type", "EQUIPMENT_SHIELD"}, {"transcend_data_id", "50"}});
    a.record({{"data_id", "12"}, {"equipment_type", "EQUIPMENT_SHIELD"}, {"transcend_data_id", "50"}});
    load(&CommonData::LoadRows<COMMON_DATA_TYPE_ARMOR>, a);
    // The helmet list offers 10, then the shield list replaces it with its own first match, 11.
    // Row 12 comes later in the same list and is not taken. Stopping at the first list would give
    // 10.
    EXPECT_EQ(GetArmorBaseTranscendData(data, 50)->dataId, 11);
    EXPECT_EQ(GetArmorBaseTranscendData(data, 51), nullptr);

    XmlTable c;
    // Accessories name their slot in the column type, where armor uses equipment_type. The ids are
    // crossed: the belt has data id 20, and the ring's link points at 20.
    c.record({{"data_id", "20"}, {"type", "EQUIPMENT_BELT"}, {"transcend_data_id", "99"}});
    c.record({{"data_id", "21"}, {"type", "EQUIPMENT_RING"}, {"transcend_data_id", "20"}});
    load(&CommonData::LoadRows<COMMON_DATA_TYPE_ACCESSORY>, c);
    // Found by data id, not by link.
    EXPECT_EQ(GetAccessoryBaseTranscendData(data, 20)->type, EQUIPMENT_TYPE_BELT);
    // 99 is the belt's link but no row's data id, so null here confirms which of the two fields is
    // searched.
    EXPECT_EQ(GetAccessoryBaseTranscendData(data, 99), nullptr);
}

}  // namespace
