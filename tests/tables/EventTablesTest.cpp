// Event tables: each table's fields, its lenient and strict reward kinds, the
// rules that only log, the two tables read whole in either mode, and the
// lookups by id, position, line count, type and switch.
#include "Server/CommonData/EventTables.h"

#include <string>

#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/CommonDataType.h"
#include "Server/CommonData/ShopTables.h"
#include "tests/support/LogLines.h"
#include "tests/tables/TableLoading.h"

using eng::test::logCount;
using eng::test::logged;
using eng::test::Match;

using fixtures::XmlTable;
using tabletest::TableTest;

namespace {

// The fixture adds nothing of its own: each test passes the row loader of its table straight to
// load. As with the equipment tables, the result is the version or 0, and 0 does not tell a failed
// load from records without a version. That is why nearly every load is followed by log lines or
// lookups. A closing load with an unknown element name checks that the table refuses it.
struct Event : TableTest {};

// This table accepts a repeated id. Both rows go into the list, the lookup by id answers with the
// earlier one (package set 11), and the later one (99) can be reached by position.
TEST_F(Event, APackageEventFillsEveryField) {
    XmlTable t;
    t.record({{"version", "3"},       {"data_id", "1"},         {"package_set_1", "11"},
              {"package_set_2", "12"}, {"package_set_3", "13"}, {"reward_package_id", "20"},
              {"reward_grocery_id", "801"}, {"reward_grocery_count", "5"}, {"reward_enhance_stone", "16777217"},
              {"title_alias", "EVENT_TITLE_1"}, {"reward_alias", "EVENT_REWARD_1"}});
    t.record({{"data_id", "1"}, {"package_set_1", "99"}});
    // The second record has no version, and that does not reset the 3 read from the first.
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_PACKAGE_EVENT>, t), 3);
    const PackageEventData* e = GetPackageEventData(data, 1);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->packageSet1, 11);
    EXPECT_EQ(e->packageSet2, 12);
    EXPECT_EQ(e->packageSet3, 13);
    EXPECT_EQ(e->rewardPackageId, 20);
    EXPECT_EQ(e->rewardGroceryId, 801);
    EXPECT_EQ(e->rewardGroceryCount, 5);
    // The count passes through a float, which cannot hold 16777217 and gives the even neighbour
    // 16777216.
    EXPECT_EQ(e->rewardEnhanceStone, 16777216);
    EXPECT_EQ(e->titleAlias, "EVENT_TITLE_1");
    EXPECT_EQ(e->rewardAlias, "EVENT_REWARD_1");
    EXPECT_EQ(GetPackageEventDataByIndex(data, 1)->packageSet1, 99) << "no duplicate test";
    EXPECT_EQ(logCount("duplicated", Match::Part), 0u);
    EXPECT_EQ(GetPackageEventDataByIndex(data, 2), nullptr);
    XmlTable unknown;
    unknown.record({{"data_id", "2"}, {"package_set_4", "1"}});
    // This load runs on top of the rows stored above, yet returns 0: the version 3 of the earlier
    // load is not carried over, and the unknown element ends this one.
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_PACKAGE_EVENT>, unknown), 0);
    EXPECT_TRUE(logged("ERROR,invalid field type of package event data, elementName:package_set_4"));
}

// The strict form of a reward kind: unknown or empty text ends the load at that record. Row 1 is
// kept, row 2 with the unknown kind is not, and row 3, which is fine in itself, is not reached.
TEST_F(Event, AnAccessoryEventKeepsNoAmountAndStopsOnAnUnknownKind) {
    XmlTable t;
    // The element reward_value_1 is accepted, since the row is stored, but its 500 is not among
    // the values kept. The same name ending in 2 is an unknown element and is refused further
    // down.
    t.record({{"data_id", "1"}, {"purchase_count", "3"}, {"reward_type_1", "REWARD_ATTACHMENT_EQUIPMENT"},
              {"reward_data_id_1", "5001"}, {"reward_value_1", "500"}, {"title_alias", "T"}, {"reward_alias", "R"}});
    t.record({{"data_id", "2"}, {"reward_type_1", "REWARD_ATTACHMENT_CROWN"}});
    t.record({{"data_id", "3"}});
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_ACCESSORY_EVENT>, t), 0);
    EXPECT_TRUE(logged("ERROR,invalid random box reward, textValue:REWARD_ATTACHMENT_CROWN"));
    const AccessoryEventData* e = GetAccessoryEventData(data, 1);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->purchaseCount, 3);
    EXPECT_EQ(e->rewardType1, REWARD_ATTACHMENT_EQUIPMENT);
    EXPECT_EQ(e->rewardDataId1, 5001);
    EXPECT_EQ(e->titleAlias, "T");
    EXPECT_EQ(e->rewardAlias, "R");
    EXPECT_EQ(GetAccessoryEventDataByIndex(data, 0), e);
    EXPECT_EQ(GetAccessoryEventDataByIndex(data, 1), nullptr) << "the failing row and those after are not stored";

    data.ClearData(COMMON_DATA_TYPE_ACCESSORY_EVENT);
    XmlTable empty;
    // An empty kind is treated like an unknown one, with the empty text shown after textValue in
    // the log.
    empty.record({{"data_id", "4"}}).empty("reward_type_1");
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_ACCESSORY_EVENT>, empty), 0);
    EXPECT_TRUE(logged("ERROR,invalid random box reward, textValue:"));
    XmlTable unknown;
    unknown.record({{"data_id", "4"}, {"reward_value_2", "1"}});
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_ACCESSORY_EVENT>, unknown), 0);
    EXPECT_TRUE(logged("ERROR,invalid field type of accessory event data, elementName:reward_value_2"));
}

// Three enum fields of one row react differently to unknown text: the event reward type logs a
// CRASH line, the shop type logs an ERROR line, and the reward kind stays silent and leaves type
// 0. None of them ends the load, so all three records are stored.
TEST_F(Event, ARandomBoxEventLogsItsKindsAndGoesOn) {
    XmlTable t;
    t.record({{"data_id", "1"},        {"title_alias", "T"},          {"reward_alias", "R"},
              {"event_reward_type", "EVENT_REWARD_RANDOM_BOX_ARMOR"}, {"shop_type", "SHOP_RANDOM_BOX"},
              {"shop_data_id", "7"},   {"purchase_count", "10"},      {"reward_type_1", "REWARD_ATTACHMENT_ITEM"},
              {"reward_data_id_1", "33"}, {"reward_value_1", "2"}});
    t.record({{"data_id", "2"}, {"event_reward_type", "EVENT_REWARD_PET"}, {"shop_type", "SHOP_SOMETHING"},
              {"reward_type_1", "REWARD_ATTACHMENT_NOTHING"}});
    // An empty reward kind does not stop this table either, whereas the accessory event table ends
    // its load on one.
    t.record({{"data_id", "3"}}).empty("reward_type_1");
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_RANDOM_BOX_EVENT>, t), 0);
    const RandomBoxEventData* e = GetRandomBoxEventData(data, 1);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->titleAlias, "T");
    EXPECT_EQ(e->rewardAlias, "R");
    EXPECT_EQ(e->eventRewardType, EVENT_REWARD_RANDOM_BOX_ARMOR);
    EXPECT_EQ(e->shopType, SHOP_RANDOM_BOX);
    EXPECT_EQ(e->shopDataId, 7);
    EXPECT_EQ(e->purchaseCount, 10);
    EXPECT_EQ(e->reward.type, REWARD_ATTACHMENT_ITEM);
    EXPECT_EQ(e->reward.dataId, 33);
    EXPECT_EQ(e->reward.value, 2);
    EXPECT_TRUE(logged("CRASH,invalid event reward type, textValue:EVENT_REWARD_PET"));
    EXPECT_TRUE(logged("ERROR,invalid shop type, textValue:SHOP_SOMETHING"));
    EXPECT_EQ(logCount("REWARD_ATTACHMENT_NOTHING", Match::Part), 0u) << "a lenient kind says nothing";
    EXPECT_EQ(GetRandomBoxEventData(data, 2)->reward.type, 0);
    EXPECT_NE(GetRandomBoxEventData(data, 3), nullptr);
    EXPECT_EQ(GetRandomBoxEventDataByIndex(data, 2), GetRandomBoxEventData(data, 3));
    XmlTable wide;
    // 70000 - 65536 = 4464. The row is stored under the cut id, while the id passed to the lookup
    // is not cut, so asking for 70000 misses and asking for 4464 hits. Ids of this table have to
    // stay within 16 bits to be found under their own number.
    wide.record({{"data_id", "70000"}});  // stored as 4464
    load(&CommonData::LoadRows<COMMON_DATA_TYPE_RANDOM_BOX_EVENT>, wide);
    EXPECT_EQ(GetRandomBoxEventData(data, 70000), nullptr) << "the stored id is 16-bit";
    EXPECT_NE(GetRandomBoxEventData(data, 4464), nullptr);
    XmlTable unknown;
    unknown.record({{"data_id", "4"}, {"shop_id", "1"}});
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_RANDOM_BOX_EVENT>, unknown), 0);
    EXPECT_TRUE(logged("ERROR,invalid field type of randombox event data, elementName:shop_id"));
}

// The target is lenient with unknown text and logs just for an empty element. In both cases the
// row is kept with target 0, so a mistyped target can be noticed by its value but not in the log.
TEST_F(Event, AMinigameRewardTargetLogsOnlyWhenEmpty) {
    XmlTable t;
    t.record({{"version", "1"},        {"data_id", "1"},            {"reward_target", "MINIGAME_REWARD_TARGET_TOP_RANKER"},
              {"target_count", "3"},   {"reward_diamond", "500"},   {"reward_gold", "100000"},
              {"reward_type_1", "REWARD_ATTACHMENT_ITEM"}, {"reward_data_id_1", "44"}, {"reward_value_1", "2"},
              {"reward_type_2", "REWARD_ATTACHMENT_GROCERY"}, {"reward_data_id_2", "801"}, {"reward_value_2", "5"}});
    t.record({{"data_id", "2"}}).empty("reward_target");
    t.record({{"data_id", "3"}, {"reward_target", "MINIGAME_REWARD_TARGET_EVERYONE"}});
    t.record({{"data_id", "4"}, {"reward_target", "MINIGAME_REWARD_TARGET_HIGH_RANKER"}});
    // These empty elements go into the fourth record, which already has a valid target. The later
    // empty one overrides it, so the last occurrence of an element decides. Empty id and value
    // elements do not end the load.
    t.empty("reward_target").empty("reward_data_id_2").empty("reward_value_2");
    // Logged target errors do not cost the version: the load still returns the 1 of the first
    // record.
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_MINIGAME_RANKING_REWARD>, t), 1);
    const MinigameRankingRewardData* r = GetMinigameRankingRewardData(data, 1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->rewardTarget, MINIGAME_REWARD_TARGET_TOP_RANKER);
    EXPECT_EQ(r->targetCount, 3);
    EXPECT_EQ(r->rewardDiamond, 500);
    EXPECT_EQ(r->rewardGold, 100000);
    // The suffix in the element name counts from 1 and the array from 0, so reward_type_1 fills
    // rewards[0] and reward_type_2 fills rewards[1]. A suffix of 3 has no place in the array and
    // is refused as an unknown element below.
    EXPECT_EQ(r->rewards[0].type, REWARD_ATTACHMENT_ITEM);
    EXPECT_EQ(r->rewards[0].dataId, 44);
    EXPECT_EQ(r->rewards[0].value, 2);
    EXPECT_EQ(r->rewards[1].type, REWARD_ATTACHMENT_GROCERY);
    EXPECT_EQ(r->rewards[1].dataId, 801);
    EXPECT_EQ(r->rewards[1].value, 5);
    EXPECT_EQ(GetMinigameRankingRewardData(data, 2)->rewardTarget, 0);
    EXPECT_EQ(GetMinigameRankingRewardData(data, 3)->rewardTarget, 0);
    EXPECT_EQ(GetMinigameRankingRewardData(data, 4)->rewardTarget, 0) << "an empty target clears a set one";
    // The two lines come from records 2 and 4. Record 3, with its unknown text, adds none.
    EXPECT_EQ(logCount("ERROR,invalid reward target type, textValue:"), 2u);
    EXPECT_EQ(logCount("EVERYONE", Match::Part), 0u);
    EXPECT_EQ(GetMinigameRankingRewardDataByIndex(data, 3), GetMinigameRankingRewardData(data, 4));
    XmlTable unknown;
    unknown.record({{"data_id", "5"}, {"reward_type_3", "REWARD_ATTACHMENT_GOLD"}});
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_MINIGAME_RANKING_REWARD>, unknown), 0);
    EXPECT_TRUE(logged("ERROR,invalid field type of minigame ranking reward data, elementName:reward_type_3"));
}

// A tile is looked up by its data_id, which starts at 1, while positions start at 0: tile 1 is the
// row at position 0. Tile 2 has an empty kind, which leaves type 0 and lets the load go on to tile
// 3.
TEST_F(Event, DiceTilesAreReadByTheirNumber) {
    XmlTable t;
    // The value is 100 times the tile number, so the 300 found for tile 3 proves that the lookup
    // did not return a neighbour.
    for (int tile = 1; tile <= 3; ++tile)
        t.record({{"data_id", std::to_string(tile)}, {"reward_type", tile == 2 ? "" : "REWARD_ATTACHMENT_GOLD"},
                  {"reward_data_id", "0"}, {"reward_value", std::to_string(100 * tile)}});
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_MINIGAME_DICE_REWARD>, t), 0);
    EXPECT_EQ(GetMinigameDiceRewardData(data, 3)->reward.value, 300);
    EXPECT_EQ(GetMinigameDiceRewardData(data, 1)->reward.type, REWARD_ATTACHMENT_GOLD);
    EXPECT_EQ(GetMinigameDiceRewardData(data, 2)->reward.type, 0);
    EXPECT_EQ(GetMinigameDiceRewardData(data, 4), nullptr);
    EXPECT_EQ(GetMinigameDiceRewardDataByIndex(data, 0), GetMinigameDiceRewardData(data, 1));
    XmlTable unknown;
    unknown.record({{"data_id", "5"}, {"tile", "1"}});
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_MINIGAME_DICE_REWARD>, unknown), 0);
    EXPECT_TRUE(logged("ERROR,invalid field type of minigame dice reward data, elementName:tile"));
}

// For this table the version-only flag makes no difference to what is stored: the rows are there
// after such a load. A later version replaces an earlier one, so versions 1 and 2 give 2. An empty
// reward kind ends the load, as in the accessory event table.
TEST_F(Event, BingoRewardsAreReadWholeInEitherModeAndStopOnAnEmptyKind) {
    XmlTable t;
    // The element etc is accepted without an error, though nothing is read back from it.
    t.record({{"version", "1"}, {"data_id", "1"}, {"bingo_count", "1"}, {"reward_type", "REWARD_ATTACHMENT_DIAMOND"},
              {"reward_data_id", "0"}, {"reward_value", "50"}, {"etc", "note"}});
    t.record({{"version", "2"}, {"data_id", "2"}, {"bingo_count", "5"}, {"reward_type", "REWARD_ATTACHMENT_PET"},
              {"reward_data_id", "3"}, {"reward_value", "1"}});
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_BINGO_REWARD>, t, true), 2) << "version-only reads on to the end";
    // The second row has id 2 and count 5, so finding it by 5 shows that the lookup compares the
    // bingo count and not the id.
    const BingoRewardData* b = GetBingoRewardDataByBingoCount(data, 5);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->dataId, 2);
    EXPECT_EQ(b->reward.type, REWARD_ATTACHMENT_PET);
    EXPECT_EQ(b->reward.dataId, 3);
    EXPECT_EQ(b->reward.value, 1);
    EXPECT_EQ(GetBingoRewardDataByIndex(data, 0)->reward.value, 50);
    EXPECT_EQ(GetBingoRewardDataByBingoCount(data, 3), nullptr);
    EXPECT_EQ(GetBingoRewardDataByIndex(data, 2), nullptr);

    data.ClearData(COMMON_DATA_TYPE_BINGO_REWARD);
    // The new records are appended to the same XML, so the next load reads the two good rows again
    // before it meets the empty kind in the third.
    t.record({{"data_id", "3"}, {"bingo_count", "3"}}).empty("reward_type");
    t.record({{"data_id", "4"}, {"bingo_count", "4"}, {"reward_type", "REWARD_ATTACHMENT_GOLD"}});
    // The result is 0 although the first two records carry versions: a load that is cut short does
    // not report what it had read so far. The rows before the failure stay, those from the failing
    // one on are missing.
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_BINGO_REWARD>, t), 0);
    EXPECT_TRUE(logged("ERROR,invalid reward target type, textValue:"));
    EXPECT_NE(GetBingoRewardDataByIndex(data, 1), nullptr);
    EXPECT_EQ(GetBingoRewardDataByBingoCount(data, 3), nullptr);
    EXPECT_EQ(GetBingoRewardDataByBingoCount(data, 4), nullptr);
    XmlTable unknown;
    unknown.record({{"data_id", "5"}, {"line", "1"}});
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_BINGO_REWARD>, unknown), 0);
    EXPECT_TRUE(logged("ERROR,invalid field type of bingo reward data, elementName:line"));
}

// The switch works differently here than in the weapon table: a row set to "n" is stored and can
// be found by id, and the switch matters only to the lookup for the enabled ranking.
TEST_F(Event, EventRankingsAreFoundByIdTypeAndSwitch) {
    XmlTable t;
    t.record({{"version", "4"}, {"data_id", "1"}, {"type", "EVENT_RANKING_TYPE_HERO_LEVEL"},
              {"on_off_setting", "n"}, {"name_alias", "RANK_1"}, {"desc", "not kept"}});
    t.record({{"data_id", "2"}, {"type", "EVENT_RANKING_TYPE_CONSUME_SP"}, {"on_off_setting", "y"},
              {"name_alias", "RANK_2"}});
    t.record({{"version", "5"}, {"data_id", "3"}, {"type", "EVENT_RANKING_TYPE_GET_SP"}, {"on_off_setting", "y"}});
    // The load is version-only, yet the lookups below find all their rows, and the result is the
    // last version, 5, not the 4 of the first record.
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_EVENT_RANKING>, t, true), 5);
    EXPECT_EQ(GetEventRankingDataByDataId(data, 1)->nameAlias, "RANK_1");
    EXPECT_EQ(GetEventRankingDataByDataId(data, 1)->type, EVENT_RANKING_TYPE_HERO_LEVEL);
    EXPECT_EQ(GetEventRankingDataByType(data, EVENT_RANKING_TYPE_CONSUME_SP)->dataId, 2);
    EXPECT_EQ(GetEventRankingDataByType(data, EVENT_RANKING_TYPE_COMBAT_SCORE), nullptr);
    // Rows 2 and 3 are both switched on, so the order of the records decides which one is
    // returned. Row 1 comes earlier but is off.
    EXPECT_EQ(GetEventRankingDataEnable(data)->dataId, 2) << "the first switched on";
    EXPECT_EQ(GetEventRankingDataByDataId(data, 70001), nullptr);

    data.ClearData(COMMON_DATA_TYPE_EVENT_RANKING);
    // With no rows left the lookup gives null, so callers have to allow for there being no enabled
    // ranking.
    EXPECT_EQ(GetEventRankingDataEnable(data), nullptr);
    XmlTable bad;
    bad.record({{"data_id", "1"}, {"type", "EVENT_RANKING_TYPE_LUCK"}});
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_EVENT_RANKING>, bad), 0);
    // An unknown ranking type ends the load and its row is not stored. The log wording is the one
    // the minigame and bingo tables use for their own fields, so the message alone does not tell
    // which table it came from.
    EXPECT_TRUE(logged("ERROR,invalid reward target type, textValue:EVENT_RANKING_TYPE_LUCK"));
    EXPECT_EQ(GetEventRankingDataByDataId(data, 1), nullptr);
    XmlTable unknown;
    unknown.record({{"data_id", "5"}, {"start", "1"}});
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_EVENT_RANKING>, unknown), 0);
    EXPECT_TRUE(logged("ERROR,invalid field type of event ranking data, elementName:start"));
}

}  // namespace
