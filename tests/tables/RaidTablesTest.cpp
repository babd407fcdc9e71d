// Raid info, schedule and reward, boss challenge reward and dungeon pass
// tables: their fields, enumeration rules, grouping and lookups.
#include "Server/CommonData/RaidTables.h"

#include <string>

#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/CommonDataType.h"
#include "tests/tables/TableLoading.h"

using eng::test::logCount;
using eng::test::logged;
using eng::test::Match;

using fixtures::XmlTable;
using tabletest::TableTest;

namespace {

// Builds small XML tables in memory, loads them into the fixture's data and checks what the lookup
// functions return and which lines reach the log. Plain tables go through LoadRows, picked by
// table type, while raid rewards have their own loader that folds neighbouring records into
// groups. A result of 0 from load does not prove success, because a table without a version gives
// it and so does a load that stopped early. The tests therefore rely on the lookups and the log to
// tell the two apart. Elements are read in the order they were added, so the order of fields in a
// record is part of each case.
struct Raid : TableTest {};

// The values all differ, so a loader that stored one element in another's field would be caught.
TEST_F(Raid, ARaidInfoRecordFillsEveryField) {
    XmlTable t;
    t.record({{"data_id", "11"},            {"raid_type", "RAID_TYPE_LEVIATHAN"},
              {"entrance_level", "70"},     {"boss_data_id", "900"},
              {"reward_data_id", "5"},      {"auction_group_id", "6"},
              {"weapon_bonus_one_hand_sword", "1.1"}, {"weapon_bonus_two_hand_sword", "1.2"},
              {"weapon_bonus_axe", "1.3"},  {"weapon_bonus_mace", "1.4"},
              {"weapon_bonus_spear", "1.5"}, {"weapon_bonus_bow", "1.6"},
              {"weapon_bonus_gun", "1.7"},  {"weapon_bonus_wand", "1.8"}});
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_RAID_INFO>, t), 0);
    const RaidInfoData* r = GetRaidInfoData(data, 11);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->raidType, RAID_TYPE_LEVIATHAN);
    EXPECT_EQ(r->entranceLevel, 70);
    EXPECT_EQ(r->bossDataId, 900);
    EXPECT_EQ(r->rewardDataId, 5);
    EXPECT_EQ(r->auctionGroupId, 6);
    // EXPECT_EQ compares the floats exactly, so each loaded bonus must round to the same float as
    // the literal in want. Both arrays list the weapons in the same order, and the index printed
    // on failure names the weapon.
    const float bonus[] = {r->weaponBonusOneHandSword, r->weaponBonusTwoHandSword, r->weaponBonusAxe,
                           r->weaponBonusMace,         r->weaponBonusSpear,        r->weaponBonusBow,
                           r->weaponBonusGun,          r->weaponBonusWand};
    const float want[] = {1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 1.6f, 1.7f, 1.8f};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(bonus[i], want[i]) << i;
    // Both lookups return a pointer to the same stored record. With one record loaded, index 1 is
    // already past the end and gives null.
    EXPECT_EQ(GetRaidInfoDataByIndex(data, 0), r);
    EXPECT_EQ(GetRaidInfoDataByIndex(data, 1), nullptr);
    // The check passes although this test loads no boss, reward or auction table for the ids 900,
    // 5 and 6.
    EXPECT_TRUE(CheckRaidInfo(data));
}

TEST_F(Raid, AnEmptyRaidTypeIs0AndSaysSo) {
    XmlTable t;
    t.record({{"data_id", "1"}}).empty("raid_type");
    // The second raid_type element has no effect: the type stays RAID_TYPE_FAFNIR. It is not
    // reported either, since the prefix count below would include it and reach 2.
    t.record({{"data_id", "2"}, {"raid_type", "RAID_TYPE_FAFNIR"}, {"raid_type", "RAID_TYPE_KRAKEN"}});
    load(&CommonData::LoadRows<COMMON_DATA_TYPE_RAID_INFO>, t);
    EXPECT_EQ(GetRaidInfoData(data, 1)->raidType, 0);
    // The one line counted comes from the empty element of record 1. The record itself is kept,
    // with type 0.
    EXPECT_EQ(logCount("CRASH,invalid raid type, textValue:", Match::Prefix), 1u);
    EXPECT_EQ(GetRaidInfoData(data, 2)->raidType, RAID_TYPE_FAFNIR);
}

// The index counts matches of one type, not table rows. The rows are Leviathan 1, Fafnir 2, Fafnir
// 3, Leviathan 4, so Leviathan index 1 passes over rows 2 and 3 and gives 4. Fafnir has indexes 0
// and 1, and both 2 and -1 give null.
TEST_F(Raid, RaidsOfOneTypeAreCountedPastTheOthers) {
    XmlTable t;
    // The first entry spells out std::pair to fix the element type as an int with a const char*.
    // The bare braces after it have no type of their own and are converted to that one.
    for (auto [id, type] : {std::pair{1, "RAID_TYPE_LEVIATHAN"}, {2, "RAID_TYPE_FAFNIR"}, {3, "RAID_TYPE_FAFNIR"},
                            {4, "RAID_TYPE_LEVIATHAN"}})
        t.record({{"data_id", std::to_string(id)}, {"raid_type", type}});
    load(&CommonData::LoadRows<COMMON_DATA_TYPE_RAID_INFO>, t);
    EXPECT_EQ(GetRaidInfoDataByTypeAndIndex(data, RAID_TYPE_LEVIATHAN, 1)->dataId, 4);
    EXPECT_EQ(GetRaidInfoDataByTypeAndIndex(data, RAID_TYPE_FAFNIR, 0)->dataId, 2);
    EXPECT_EQ(GetRaidInfoDataByTypeAndIndex(data, RAID_TYPE_FAFNIR, 2), nullptr);
    EXPECT_EQ(GetRaidInfoDataByTypeAndIndex(data, RAID_TYPE_FAFNIR, -1), nullptr);
}

TEST_F(Raid, SchedulesAreFoundByIdAndByWeekdayAndType) {
    XmlTable t;
    t.record({{"raid_type", "RAID_TYPE_FAFNIR"}, {"schedule_id", "1"}, {"raid_id", "10"}, {"day_of_week", "3"},
              {"open_time", "72000"}});
    // Shares weekday 3 with the first record, so the weekday alone cannot pick the right schedule
    // and the raid type has to decide.
    t.record({{"raid_type", "RAID_TYPE_LEVIATHAN"}, {"schedule_id", "2"}, {"raid_id", "20"}, {"day_of_week", "3"}});
    // The unknown element comes last, after the good fields have been read. The record is dropped
    // all the same, and the two records before it stay loaded.
    t.record({{"raid_type", "RAID_TYPE_FAFNIR"}, {"schedule_id", "3"}, {"day_of_week", "5"}, {"bogus", "1"}});
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_RAID_SCHEDULE>, t), 0);
    EXPECT_TRUE(logged("ERROR,invalid field type of raid schedule data, elementName:bogus"));
    const RaidScheduleData* s = GetRaidScheduleData(data, 1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->raidId, 10);
    EXPECT_EQ(s->openTime, 72000);
    EXPECT_EQ(GetRaidScheduleDataByDayOfWeek(data, RAID_TYPE_LEVIATHAN, 3)->scheduleId, 2);
    // Weekday 5 occurs in the third record alone, so null here shows that none of that record was
    // kept.
    EXPECT_EQ(GetRaidScheduleDataByDayOfWeek(data, RAID_TYPE_FAFNIR, 5), nullptr);  // its record was dropped
    EXPECT_EQ(GetRaidScheduleDataByIndex(data, 1)->scheduleId, 2);
    EXPECT_EQ(GetRaidScheduleDataByIndex(data, 2), nullptr);
}

// Adds one complete reward record to t and returns t for chaining. The element reward_value_2 must
// stay last, because reading it closes the row: what follows goes into the next row of the group.
XmlTable& rewardRow(XmlTable& t, int id, const char* target, long long damage) {
    // The second value, 16777217, is 2^24 + 1, the smallest positive integer a float cannot hold.
    // It would come back as 16777216 if the loader read it in single precision.
    return t.record({{"data_id", std::to_string(id)}, {"reward_target", target}, {"total_damage", std::to_string(damage)},
                     {"reward_type_1", "REWARD_ATTACHMENT_GOLD"}, {"reward_data_id_1", "0"}, {"reward_value_1", "500"},
                     {"reward_type_2", "REWARD_ATTACHMENT_ITEM"}, {"reward_data_id_2", "77"},
                     {"reward_value_2", "16777217"}});
}

// The ids come in as 5, 5, 6, 5. The first two records share group 0, the 6 opens group 1, and the
// last 5 opens group 2 because a group takes in neighbouring records alone. Lookup by id stops at
// the first match, so the later group of 5 can be reached by index only.
TEST_F(Raid, RewardRecordsOfOneIdInARowMakeOneGroup) {
    XmlTable t;
    rewardRow(t, 5, "RAID_REWARD_TARGET_TOP_RANKER", 1000);
    rewardRow(t, 5, "RAID_REWARD_TARGET_LAST_ATTACKER", 0);
    rewardRow(t, 6, "RAID_REWARD_TARGET_HIGH_RANK", 9);
    rewardRow(t, 5, "RAID_REWARD_TARGET_HIGH_RANK", 3);
    EXPECT_EQ(load(&CommonData::LoadRaidReward, t), 0);
    const RaidRewardData* g = GetRaidRewardData(data, 5);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g, GetRaidRewardDataByIndex(data, 0));
    EXPECT_EQ(g->rows[0].rewardTarget, RAID_REWARD_TARGET_TOP_RANKER);
    EXPECT_EQ(g->rows[0].totalDamage, 1000);
    EXPECT_EQ(g->rows[0].rewards[0].type, REWARD_ATTACHMENT_GOLD);
    EXPECT_EQ(g->rows[0].rewards[0].value, 500);
    EXPECT_EQ(g->rows[0].rewards[1].type, REWARD_ATTACHMENT_ITEM);
    EXPECT_EQ(g->rows[0].rewards[1].dataId, 77);
    EXPECT_EQ(g->rows[0].rewards[1].value, 16777217);  // this table reads double precision
    EXPECT_EQ(g->rows[1].rewardTarget, RAID_REWARD_TARGET_LAST_ATTACKER);
    // Two records went into this group, yet a third row can be read: rows has a fixed size, and
    // unfilled rows keep the target RAID_REWARD_TARGET_NONE.
    EXPECT_EQ(g->rows[2].rewardTarget, RAID_REWARD_TARGET_NONE);  // never filled
    EXPECT_EQ(GetRaidRewardDataByIndex(data, 1)->dataId, 6);
    EXPECT_EQ(GetRaidRewardDataByIndex(data, 2)->dataId, 5);  // a second group of 5, never found by id
    EXPECT_EQ(GetRaidRewardDataByIndex(data, 2)->rows[0].totalDamage, 3);
    EXPECT_EQ(GetRaidRewardDataByIndex(data, 3), nullptr);
}

// The first record has no reward_value_2, so its row stays open. The second record writes into the
// same row: total damage goes from 1 to 2, while the target, which the second record does not
// name, remains from the first. Its reward_value_2 then closes row 0, and row 1 is left at zero.
TEST_F(Raid, ARewardRowWithoutItsLastValueIsOverwrittenByTheNextRecord) {
    XmlTable t;
    t.record({{"data_id", "8"}, {"reward_target", "RAID_REWARD_TARGET_TOP_RANKER"}, {"total_damage", "1"}});
    t.record({{"data_id", "8"}, {"total_damage", "2"}, {"reward_value_2", "3"}});
    load(&CommonData::LoadRaidReward, t);
    const RaidRewardData* g = GetRaidRewardData(data, 8);
    EXPECT_EQ(g->rows[0].totalDamage, 2);
    EXPECT_EQ(g->rows[0].rewardTarget, RAID_REWARD_TARGET_TOP_RANKER);
    EXPECT_EQ(g->rows[1].totalDamage, 0);
}

TEST_F(Raid, AGroupHoldsAHundredRowsAndDropsTheRest) {
    XmlTable t;
    // The damage equals the record's number, so each row shows which record filled it. Numbers 0
    // to 99 fill the hundred rows, and 100 and 101 find no place.
    for (int i = 0; i < 102; ++i) rewardRow(t, 3, "RAID_REWARD_TARGET_HIGH_RANK", i);
    // Leaves out reward_target, so a target spilled over from the overfull group would show up in
    // this one.
    t.record({{"data_id", "4"}, {"total_damage", "44"}, {"reward_value_2", "1"}});
    EXPECT_EQ(load(&CommonData::LoadRaidReward, t), 0);
    // One line for each of the two records that did not fit. The CRASH line does not stop the
    // load, as group 4 is still read after it.
    EXPECT_EQ(logCount("CRASH,raid reward count exceeded, dataId:3", Match::Prefix), 2u);
    const RaidRewardData* g = GetRaidRewardData(data, 3);
    EXPECT_EQ(g->rows[kRaidRewardRowCount - 1].totalDamage, 99);
    // The next group is untouched by the rows that did not fit.
    EXPECT_EQ(GetRaidRewardData(data, 4)->rows[0].totalDamage, 44);
    EXPECT_EQ(GetRaidRewardData(data, 4)->rows[0].rewardTarget, 0);
}

TEST_F(Raid, ARewardFieldBeforeAnyGroupEndsTheLoad) {
    XmlTable t;
    // Here total_damage stands before data_id. The element that opens a group has not been read
    // yet, so there is no row to write to and the load ends.
    t.record({{"total_damage", "5"}, {"data_id", "1"}});
    EXPECT_EQ(load(&CommonData::LoadRaidReward, t), 0);
    EXPECT_TRUE(logged("ERROR,raid reward data is null, elementName:total_damage"));
    XmlTable unknown;
    // Rows have two reward slots, so reward_type_3 is an unknown element and is reported as such.
    unknown.record({{"data_id", "1"}, {"reward_type_3", "REWARD_ATTACHMENT_GOLD"}});
    EXPECT_EQ(load(&CommonData::LoadRaidReward, unknown), 0);
    EXPECT_TRUE(logged("ERROR,invalid field type of raid reward data, elementName:reward_type_3"));
    XmlTable target;
    // The empty target and the unknown reward kind both follow a valid data_id. They set apart two
    // outcomes for a bad value: the target is logged, the kind is not.
    target.record({{"data_id", "2"}}).empty("reward_target").field("reward_type_1", "REWARD_ATTACHMENT_LASER");
    load(&CommonData::LoadRaidReward, target);
    EXPECT_TRUE(logged("CRASH,invalid reward target, textValue:"));
    EXPECT_EQ(logCount("LASER", Match::Part), 0u);  // a reward kind of no name is dropped silently
}

TEST_F(Raid, BossChallengeRewardsAndPassesAreReadWholeInBothModes) {
    XmlTable boss;
    boss.record({{"region_id", "31"}, {"reward_type_1", "REWARD_ATTACHMENT_DIAMOND"}, {"reward_data_id_1", "0"},
                 {"reward_value_1", "50"}})
        .version(2);
    // Repeats region 31 with another value and a higher version. The duplicate is logged, lookup
    // by region still gives the first record's 50, and load returns 3, the later and higher of the
    // two versions.
    boss.record({{"region_id", "31"}, {"reward_value_1", "60"}}).version(3);
    boss.record({{"region_id", "32"}}).empty("reward_type_1");
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_BOSS_CHALLENGE_REWARD>, boss, true), 3);
    EXPECT_TRUE(logged("CRASH,data key duplicated, regionId:31"));
    EXPECT_EQ(GetBossChallengeReward(data, 31)->reward.value, 50);  // the first
    EXPECT_EQ(GetBossChallengeReward(data, 31)->reward.type, REWARD_ATTACHMENT_DIAMOND);
    EXPECT_EQ(GetBossChallengeReward(data, 32)->reward.type, REWARD_ATTACHMENT_NONE);
    EXPECT_EQ(GetBossChallengeReward(data, 33), nullptr);

    XmlTable pass;
    pass.record({{"data_id", "401"}, {"field_id", "61"}, {"min_user_count", "2"}, {"max_user_count", "200"},
                 {"duel_group_limit", "DUEL_GROUP_LEGEND"}, {"expired_time", "86400"}, {"icon_img", "pass.png"},
                 {"name_alias", "PASS_NAME"}, {"desc_alias", "PASS_DESC"}})
        .version(7);
    // An unknown duel group name leaves the limit at 0 and logs nothing, unlike the empty raid
    // type above. The record gives no version, and load still returns the 7 of the first.
    pass.record({{"data_id", "402"}, {"field_id", "62"}, {"duel_group_limit", "DUEL_GROUP_WOOD"}});
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_DUNGEON_PASS>, pass, true), 7);
    const DungeonPassData* p = GetDungeonPassDataByDataId(data, 401);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->fieldId, 61);
    EXPECT_EQ(p->minUserCount, 2);
    // 200 is above 127, the top of a signed 8-bit field, where it would read as -56.
    EXPECT_EQ(p->maxUserCount, 200);  // unsigned 8 bits
    EXPECT_EQ(p->duelGroupLimit, DUEL_GROUP_LEGEND);
    EXPECT_EQ(p->expiredTime, 86400);
    EXPECT_EQ(p->iconImg, "pass.png");
    EXPECT_EQ(p->nameAlias, "PASS_NAME");
    EXPECT_EQ(p->descAlias, "PASS_DESC");
    EXPECT_EQ(GetDungeonPassDataByFieldId(data, 62)->duelGroupLimit, 0);
    EXPECT_EQ(logCount("DUEL_GROUP_WOOD", Match::Part), 0u);
    EXPECT_EQ(GetDungeonPassDataByIndex(data, 1)->dataId, 402);
    EXPECT_EQ(GetDungeonPassDataByIndex(data, 2), nullptr);
}

TEST_F(Raid, ClearingATableFreesOnlyIt) {
    XmlTable info;
    info.record({{"data_id", "1"}});
    load(&CommonData::LoadRows<COMMON_DATA_TYPE_RAID_INFO>, info);
    XmlTable pass;
    // The pass table is the witness: it must survive the clearing of the raid table and go with
    // COMMON_DATA_TYPE_ALL.
    pass.record({{"data_id", "2"}});
    load(&CommonData::LoadRows<COMMON_DATA_TYPE_DUNGEON_PASS>, pass);
    data.ClearData(COMMON_DATA_TYPE_RAID_INFO);
    EXPECT_EQ(GetRaidInfoData(data, 1), nullptr);
    EXPECT_NE(GetDungeonPassDataByDataId(data, 2), nullptr);
    data.ClearData(COMMON_DATA_TYPE_ALL);
    EXPECT_EQ(GetDungeonPassDataByDataId(data, 2), nullptr);
}

}  // namespace
