// The common rule table: key/value records into the one rule record, each
// key at its own width, with the record kept across clearing.
#include "Server/CommonData/CommonRuleData.h"

#include <climits>
#include <string>

#include "Server/CommonData/CommonDataType.h"
#include "tests/tables/TableLoading.h"

using eng::test::logCount;
using eng::test::logged;
using eng::test::Match;

using fixtures::XmlTable;
using tabletest::TableTest;

namespace {

// The fixture's data lives for a whole test, so values set by one load are still there at the
// next. Tests that call set several times rely on this, and a test that expects 0 must not have
// set that key before.
struct CommonRule : TableTest {
    const CommonRuleData& rule() { return *data.GetCommonRuleData(); }
    int rules(const XmlTable& t, bool versionOnly = false) {
        // Clearing starts the load as a reload would, but it leaves the rule record as it was.
        data.ClearData(COMMON_DATA_TYPE_COMMON_RULE);
        return load(&CommonData::LoadCommonRule, t, versionOnly);
    }
    // One record with one pair.
    void set(const std::string& key, const std::string& value) {
        XmlTable t;
        t.record({{"key", key}, {"value", value}});
        // The result is dropped because this table has no version, so it is 0 even when the pair
        // was stored.
        rules(t);
    }
};

TEST_F(CommonRule, TheRecordIsThereFromTheStartWithEveryValue0) {
    CommonData fresh;
    // The record is made by Initialize. Before that the getter gives null, so it must not be
    // dereferenced.
    EXPECT_EQ(fresh.GetCommonRuleData(), nullptr);
    ASSERT_TRUE(fresh.Initialize());
    EXPECT_EQ(fresh.GetCommonRuleData()->max_energy, 0);
    EXPECT_EQ(fresh.GetCommonRuleData()->reward_ad_cooltime[REWARD_AD_DIAMOND], 0);
}

TEST_F(CommonRule, ADescriptionBetweenKeyAndValueIsSkippedAndARecordMayHoldSeveralPairs) {
    XmlTable t;
    // The version stands in this first record alone and is still the result, so a later record
    // without one does not reset it.
    t.record({{"key", "max_energy"}, {"desc", "energy cap"}, {"value", "120"}}).version(9);
    // Each value goes to the key read last before it: 5 to the first key, then 300 to the second.
    t.record({{"key", "friend_energy_value"}, {"value", "5"}, {"key", "private_store_refresh_cost"}, {"value", "300"}});
    EXPECT_EQ(rules(t), 9);
    EXPECT_EQ(rule().max_energy, 120);
    EXPECT_EQ(rule().friend_energy_value, 5);
    EXPECT_EQ(rule().private_store_refresh_cost, 300);
}

TEST_F(CommonRule, AValueBeforeItsKeyStopsTheLoad) {
    XmlTable t;
    t.record({{"key", "max_energy"}, {"value", "7"}}).version(2);
    // The key of the record before does not carry over. If it did, 120 would overwrite max_energy,
    // which the test expects to stay 7.
    t.record({{"value", "120"}, {"key", "max_recommender"}, {"value", "4"}});
    // Version 2 had been read by then, but a load that fails gives 0 and drops it.
    EXPECT_EQ(rules(t), 0);
    EXPECT_TRUE(logged("ERROR,invalid field type of common rule data, elementName:value"));
    EXPECT_EQ(rule().max_energy, 7);  // what was stored before stays
    // The load stopped at the bad element, so the proper pair that follows it in the same record
    // was not read.
    EXPECT_EQ(rule().max_recommender, 0);
}

TEST_F(CommonRule, EachKeyIsStoredAsItsWidthMakesIt) {
    set("max_guild_member", "70000");
    // A value too large for its field wraps and is not clamped: 70000 - 65536 = 4464.
    EXPECT_EQ(rule().max_guild_member, 4464);  // 16 bits
    set("guild_creation_cost", "16777217");
    // 16777217 is 2^24 + 1, and a float holds whole numbers exactly up to 2^24, so it rounds to
    // 16777216 before it reaches the field.
    EXPECT_EQ(rule().guild_creation_cost, 16777216);  // through a float
    set("max_revive_count", "300");
    // 300 - 256 = 44.
    EXPECT_EQ(rule().max_revive_count, 44);  // 8 bits
    set("reincarnation_base_soul_stone_cost", "3000000000");
    // 3000000000 is above the 32-bit maximum of 2147483647, and the expected result is the
    // smallest 32-bit value.
    EXPECT_EQ(rule().reincarnation_base_soul_stone_cost, INT32_MIN);  // through a 32-bit integer
    set("kingdom_quest_level_limit", "3000000000");
    // A float holds 3000000000 exactly, as it is 512 * 5859375 and the second factor is below
    // 2^24. The detour through the float therefore loses nothing here.
    EXPECT_EQ(rule().kingdom_quest_level_limit, 3000000000LL);  // 64 bits, from the float
    set("max_energy", "12.9");
    // The fraction is cut off, not rounded, so 12.9 gives 12.
    EXPECT_EQ(rule().max_energy, 12);
    set("action_skill_global_cooltime", "1.25");
    // 1.25 has an exact float form, so comparing with == is sound.
    EXPECT_EQ(rule().action_skill_global_cooltime, 1.25f);
}

TEST_F(CommonRule, FlagsAreTrueWhenNot0OrAbove0AsTheirKeySays) {
    set("display_board_enable", "-1");
    // This key tests for not 0, so a negative number switches it on.
    EXPECT_TRUE(rule().display_board_enable);
    set("event_vip_soulstone_reward_up_enable", "-1");
    // This key tests for above 0, so the same -1 leaves it off.
    EXPECT_FALSE(rule().event_vip_soulstone_reward_up_enable);
    set("event_vip_soulstone_reward_up_enable", "0.5");
    // The test is made on the fraction itself. Cut to an integer first, 0.5 would be 0 and the
    // flag would stay off.
    EXPECT_TRUE(rule().event_vip_soulstone_reward_up_enable);
    set("shop_event_item_visible", "0");
    // 0 is off under both rules, so this line does not tell which of them the key follows.
    EXPECT_FALSE(rule().shop_event_item_visible);
    set("ui_lobby_event_pkg_1plus1_resource", "2");
    EXPECT_TRUE(rule().ui_lobby_event_pkg_1plus1_resource);
}

TEST_F(CommonRule, NumberedKeysLandAtTheirIndex) {
    XmlTable t;
    t.record({{"key", "reward_ad_gold_cooltime"}, {"value", "60"}, {"key", "reward_ad_diamond_cooltime"},
              {"value", "600"}, {"key", "reward_ad_equipment_randombox_cooltime"}, {"value", "1800"}});
    t.record({{"key", "equipment_enhancement_step_for_first_option"}, {"value", "5"},
              {"key", "equipment_enhancement_step_for_third_option"}, {"value", "15"}});
    t.record({{"key", "equipment_guide_reward_for_rare"}, {"value", "20"},
              {"key", "equipment_guide_reward_for_legend"}, {"value", "80"}});
    t.record({{"key", "hard_ranker_kill_score"}, {"value", "3"}, {"key", "nightmare_ranker_potion_slot_count"},
              {"value", "2"}});
    t.record({{"key", "reincarnation_cooltime_4"}, {"value", "86400"}, {"key", "duel_top_ranker_group_7"},
              {"value", "9"}, {"key", "duel_high_rank_group_1"}, {"value", "4"},
              {"key", "field_party_additional_reward_scale_5"}, {"value", "0.5"}});
    rules(t);
    EXPECT_EQ(rule().reward_ad_cooltime[REWARD_AD_GOLD], 60);
    EXPECT_EQ(rule().reward_ad_cooltime[REWARD_AD_DIAMOND], 600);
    EXPECT_EQ(rule().reward_ad_cooltime[REWARD_AD_EQUIPMENT_RANDOMBOX], 1800);
    EXPECT_EQ(rule().equipment_enhancement_step_for_option[0], 5);
    // No record names the second option, so its place stays 0. "third" lands at index 2 by its
    // name, not at the next free place.
    EXPECT_EQ(rule().equipment_enhancement_step_for_option[1], 0);
    EXPECT_EQ(rule().equipment_enhancement_step_for_option[2], 15);
    EXPECT_EQ(rule().equipment_guide_reward[EQUIPMENT_GRADE_RARE], 20);
    EXPECT_EQ(rule().equipment_guide_reward[EQUIPMENT_GRADE_LEGEND], 80);
    EXPECT_EQ(rule().ranker_kill_score[FIELD_DIFFICULTY_HARD], 3);
    EXPECT_EQ(rule().ranker_potion_slot_count[FIELD_DIFFICULTY_NIGHTMARE], 2);
    // A number in a key is the index as it stands, so _4 goes to place 4. The worded keys differ:
    // "first" goes to place 0.
    EXPECT_EQ(rule().reincarnation_cooltime[4], 86400);
    EXPECT_EQ(rule().duel_top_ranker_group[7], 9);
    EXPECT_EQ(rule().duel_high_rank_group[1], 4);
    EXPECT_EQ(rule().field_party_additional_reward_scale[5], 0.5f);
    EXPECT_EQ(rule().field_party_additional_reward_scale[0], 0.0f);
}

TEST_F(CommonRule, AReloadWithoutAKeyKeepsItsValueAndUnknownKeysAreIgnored) {
    set("max_energy", "120");
    XmlTable t;
    // The unknown key's value is passed over with it, and the pair after it is still read.
    t.record({{"key", "rule_of_a_later_version"}, {"value", "1"}, {"key", "max_recommender"}, {"value", "3"}});
    t.record().field("key", "max_revive_count");  // no value: the record ends
    // 0 here means that no version was found, not that the load failed; the count of ERROR lines
    // below confirms it.
    EXPECT_EQ(rules(t), 0);
    EXPECT_EQ(rule().max_energy, 120);
    EXPECT_EQ(rule().max_recommender, 3);
    // A key on its own stores nothing, and the value it waits for is not looked for in another
    // record.
    EXPECT_EQ(rule().max_revive_count, 0);
    EXPECT_EQ(logCount("ERROR,", Match::Prefix), 0u);
    data.ClearData(COMMON_DATA_TYPE_ALL);
    EXPECT_EQ(rule().max_energy, 120);  // no clearing touches the record
}

TEST_F(CommonRule, AValueThatIsNoNumberTakesTheLastNumberOfThisLoad) {
    XmlTable t;
    // "lots" cannot be read as a number, so the 77 from the pair before is stored a second time.
    t.record({{"key", "max_energy"}, {"value", "77"}, {"key", "max_recommender"}, {"value", "lots"}});
    rules(t);
    EXPECT_EQ(rule().max_recommender, 77);
}

TEST_F(CommonRule, VersionOnlyStopsAtTheFirstVersion) {
    XmlTable t;
    // The pair stands before the version in its record, so it is stored before the version-only
    // pass stops. Moving the version to the front would leave max_energy at 0.
    t.record({{"key", "max_energy"}, {"value", "5"}}).version(3);
    t.record({{"key", "max_recommender"}, {"value", "6"}}).version(4);
    // 3 and not 4 shows that the pass ended at the first version.
    EXPECT_EQ(rules(t, true), 3);
    EXPECT_EQ(rule().max_energy, 5);  // what stands before the version is read
    EXPECT_EQ(rule().max_recommender, 0);
}

}  // namespace
