// Duel league, duel ranking reward, common ranking reward and common score
// reward tables: the league thresholds, the reward grid read in runs of ten
// and the duel rewards made from it, and the numbered rewards of a ranking.
#include "Server/CommonData/LeagueTables.h"

#include <string>

#include "Server/CommonData/CommonDataEnums.h"
#include "tests/tables/TableLoading.h"

using eng::test::logCount;
using eng::test::logged;
using eng::test::Match;

using fixtures::XmlTable;
using tabletest::TableTest;

namespace {

struct League : TableTest {
    // Loads one row per entrance level, with ids 1, 2, 3 and so on. The level of each row after
    // the first becomes the threshold that ends the league before it.
    void leagues(std::initializer_list<int> entranceLevels) {
        XmlTable t;
        int id = 1;
        for (int level : entranceLevels)
            t.record({{"data_id", std::to_string(id++)}, {"entrance_level", std::to_string(level)}});
        load(&CommonData::LoadDuelLeague, t);
    }
    // Key records in runs of ten: each key of `kinds` numbered 1 to 10, the
    // value of group g in row n being value(kind, n, g).
    template <class Value>
    XmlTable grid(std::initializer_list<std::pair<const char*, const char*>> kinds, Value value) {
        XmlTable t;
        int kind = 0;
        for (auto [prefix, suffix] : kinds) {
            for (int n = 1; n <= 10; ++n) {
                t.record().field("key", prefix + std::to_string(n) + suffix);
                for (int g = 1; g <= 7; ++g) t.field("league_" + std::to_string(g), value(kind, n, g));
            }
            ++kind;
        }
        return t;
    }
};

TEST_F(League, ALeagueRecordFillsEveryField) {
    XmlTable t;
    t.record({{"data_id", "1"},          {"entrance_level", "0"},     {"reward_gold_min", "100"},
              {"reward_gold_max", "16777217"}, {"reward_exp_min", "5"}, {"reward_exp_max", "6"},
              {"reward_enhance_min", "7"}, {"reward_enhance_max", "8"}, {"name_alias", "LEAGUE_1"},
              {"icon_name", "pvp_1.png"}});
    // The repeated id is logged and the row kept at position 1, while the lookup by id gives the
    // first row. The unknown element in the next record ends the load before that record is
    // stored, so position 2 is null.
    t.record({{"data_id", "1"}, {"entrance_level", "50"}});
    t.record({{"data_id", "3"}, {"rank", "1"}});
    EXPECT_EQ(load(&CommonData::LoadDuelLeague, t), 0);
    EXPECT_TRUE(logged("CRASH,data key duplicated, dataId:1"));
    EXPECT_TRUE(logged("ERROR,invalid field type of duel reward data, elementName:rank"));
    const DuelLeagueData* l = GetDuelLeagueData(data, 1);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->rewardGoldMin, 100);
    // 2^24 + 1 does not fit a float and comes back as 2^24. A monster's hp in the XML form keeps
    // the same number exactly.
    EXPECT_EQ(l->rewardGoldMax, 16777216);
    EXPECT_EQ(l->rewardExpMin, 5);
    EXPECT_EQ(l->rewardExpMax, 6);
    EXPECT_EQ(l->rewardEnhanceMin, 7);
    EXPECT_EQ(l->rewardEnhanceMax, 8);
    EXPECT_EQ(l->nameAlias, "LEAGUE_1");
    EXPECT_EQ(l->iconName, "pvp_1.png");
    EXPECT_EQ(GetDuelLeagueDataByIndex(data, 1)->entranceLevel, 50);
    EXPECT_EQ(GetDuelLeagueDataByIndex(data, 2), nullptr);
    // The load stopped early, so no thresholds were written.
    EXPECT_EQ(GetDuelLeagueIndex(data, 1000000000), kDuelLeagueCount);
}

TEST_F(League, ThresholdsTurnALevelIntoALeaguePosition) {
    // The thresholds between these leagues are 100 and 250. Level 99 lies below the first and
    // gives position 0, 100 has reached it and gives 1, and 249 is still 1. A level below the
    // first league's own, such as -5, also gives 0, and 9999999 stays in the last league.
    leagues({0, 100, 250});
    struct Case {
        int64_t level;
        int position;
    } cases[] = {{-5, 0}, {0, 0}, {99, 0}, {100, 1}, {249, 1}, {250, 2}, {9999999, 2}};
    for (const Case& c : cases) EXPECT_EQ(GetDuelLeagueIndex(data, c.level), c.position) << c.level;
    // Past the last league, through the thresholds no table set (0).
    EXPECT_EQ(GetDuelLeagueDataByIndex(data, GetDuelLeagueIndex(data, kDuelLeagueLastThreshold)), nullptr);
    // A reload writes the thresholds of its own rows.
    data.ClearData(COMMON_DATA_TYPE_DUEL_LEAGUE);
    leagues({0, 40});
    EXPECT_EQ(GetDuelLeagueIndex(data, 39), 0);
    EXPECT_EQ(GetDuelLeagueIndex(data, 40), 1);
    EXPECT_EQ(GetDuelLeagueIndex(data, 9999999), 1);
}

TEST_F(League, AVersionOnlyPassSetsNoThreshold) {
    XmlTable t;
    t.record({{"data_id", "1"}, {"entrance_level", "0"}});
    t.record({{"data_id", "2"}, {"entrance_level", "10"}}).version(2);
    EXPECT_EQ(load(&CommonData::LoadDuelLeague, t, true), 2);
    // With all thresholds at 0, a negative level lies below the first one and gives position 0,
    // while level 0 lies below none of them and runs past the end to kDuelLeagueCount.
    EXPECT_EQ(GetDuelLeagueIndex(data, -1), 0);
    EXPECT_EQ(GetDuelLeagueIndex(data, 0), kDuelLeagueCount);  // all still 0
}

TEST_F(League, MoreThanThirtyFiveLeaguesWriteThirtyFiveThresholds) {
    XmlTable t;
    for (int id = 1; id <= 40; ++id)
        t.record({{"data_id", std::to_string(id)}, {"entrance_level", std::to_string(10 * (id - 1))}});
    load(&CommonData::LoadDuelLeague, t);
    EXPECT_TRUE(logged("ERROR,too many duel leagues, count:40"));
    // Row n has level 10 * (n - 1), so 345 lies between row 35 at 340 and row 36 at 350, which is
    // position 34. Above that the thresholds end: even 1000000000, far past row 40's 390, gives no
    // more than 35.
    EXPECT_EQ(GetDuelLeagueIndex(data, 345), 34);
    EXPECT_EQ(GetDuelLeagueIndex(data, 350), 35);  // the 35th threshold is row 36's level
    EXPECT_EQ(GetDuelLeagueIndex(data, 1000000000), 35);
    // The limit holds for the thresholds alone; the rows beyond it are stored and can be read by
    // position.
    EXPECT_EQ(GetDuelLeagueDataByIndex(data, 39)->dataId, 40);
}

TEST_F(League, TheGridIsReadInRunsOfTenAndMadeIntoDuelRewards) {
    XmlTable rules;
    // The rank bounds of the duel rewards come from these rules, so they are loaded before the
    // grid. Top row n gets 10 * n for n up to 7, high row n gets 5 * n for n up to 5, and rows
    // without a rule value get 0.
    for (int n = 1; n <= 7; ++n) rules.record({{"key", "duel_top_ranker_group_" + std::to_string(n)}, {"value", std::to_string(n * 10)}});
    for (int n = 1; n <= 5; ++n) rules.record({{"key", "duel_high_rank_group_" + std::to_string(n)}, {"value", std::to_string(n * 5)}});
    load(&CommonData::LoadCommonRule, rules);

    // Group 3's top row 3 has neither diamonds nor gold; group 5's high row 1
    // has group 0; top rows 8 to 10 lie past the rule values.
    XmlTable t = grid({{"top_group_", ""}, {"top_", "_dia"}, {"top_", "_gold"}, {"high_group_", ""}, {"high_", "_dia"},
                       {"high_", "_gold"}},
                      [](int kind, int n, int g) -> long long {
                          // A top row with neither diamonds nor gold ends the group's top rewards,
                          // so group 3 keeps two of them.
                          if (g == 3 && n == 3 && (kind == 1 || kind == 2)) return 0;
                          // A group value of 0 in high row 1 ends the high rewards before they
                          // start, although the row has diamonds and gold.
                          if (g == 5 && n == 1 && kind == 3) return 0;
                          // Each value tells where it came from: 2055 is group 2, row 5, kind 5,
                          // and so high[4].gold; 2101 is group 2, row 10, kind 1, and so
                          // top[9].dia.
                          return 1000 * g + 10 * n + kind;
                      });
    EXPECT_EQ(load(&CommonData::LoadDuelRankingReward, t), 0);
    const DuelRankingRewardData* g2 = GetDuelRankingRewardData(data, DUEL_GROUP_INTERMEDIATE);
    ASSERT_NE(g2, nullptr);
    EXPECT_EQ(g2->top[0].group, 2010);
    EXPECT_EQ(g2->top[9].dia, 2101);
    EXPECT_EQ(g2->high[4].gold, 2055);

    // The rewards of a group form one list, the top rows first and the high rows after them. Group
    // 2 has ten of each, so positions 0 to 9 are top, 10 to 19 are high, and 20 is null.
    const DuelRewardData* r = GetDuelRewardDataByIndex(data, DUEL_GROUP_INTERMEDIATE, 0);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->kind, DUEL_REWARD_TOP_RANKER);
    EXPECT_EQ(r->rankBound, 10);
    EXPECT_EQ(r->dia, 2011);
    EXPECT_EQ(r->gold, 2012);
    EXPECT_EQ(GetDuelRewardDataByIndex(data, DUEL_GROUP_INTERMEDIATE, 7)->rankBound, 0);  // row 8
    const DuelRewardData* h = GetDuelRewardDataByIndex(data, DUEL_GROUP_INTERMEDIATE, 10);
    EXPECT_EQ(h->kind, DUEL_REWARD_HIGH_RANK);
    EXPECT_EQ(h->rankBound, 5);
    EXPECT_EQ(h->dia, 2014);
    EXPECT_EQ(GetDuelRewardDataByIndex(data, DUEL_GROUP_INTERMEDIATE, 15)->rankBound, 0);  // high row 6
    EXPECT_EQ(GetDuelRewardDataByIndex(data, DUEL_GROUP_INTERMEDIATE, 19)->gold, 2105);
    EXPECT_EQ(GetDuelRewardDataByIndex(data, DUEL_GROUP_INTERMEDIATE, 20), nullptr);

    // Two top rows, even though rows 4 to 10 have values; then the ten high rows.
    EXPECT_EQ(GetDuelRewardDataByIndex(data, DUEL_GROUP_ADVANCED, 1)->kind, DUEL_REWARD_TOP_RANKER);
    EXPECT_EQ(GetDuelRewardDataByIndex(data, DUEL_GROUP_ADVANCED, 2)->kind, DUEL_REWARD_HIGH_RANK);
    EXPECT_EQ(GetDuelRewardDataByIndex(data, DUEL_GROUP_ADVANCED, 12), nullptr);
    // No high rows.
    EXPECT_EQ(GetDuelRewardDataByIndex(data, DUEL_GROUP_LEGEND, 9)->kind, DUEL_REWARD_TOP_RANKER);
    EXPECT_EQ(GetDuelRewardDataByIndex(data, DUEL_GROUP_LEGEND, 10), nullptr);

    // The groups run from 1 to 7, so these are the values just outside both ends.
    for (int g : {0, 8}) EXPECT_EQ(GetDuelRewardDataByIndex(data, static_cast<DuelGroup>(g), 0), nullptr) << g;
    EXPECT_EQ(GetDuelRankingRewardData(data, DUEL_GROUP_NONE), nullptr);
    EXPECT_TRUE(logged("ERROR,invalid league index, duelGroup:0"));
    EXPECT_EQ(GetDuelRankingRewardData(data, static_cast<DuelGroup>(8)), nullptr);

    // Clearing empties the duel rewards; the grids keep their values.
    data.ClearData(COMMON_DATA_TYPE_DUEL_RANKING_REWARD);
    EXPECT_EQ(GetDuelRewardDataByIndex(data, DUEL_GROUP_INTERMEDIATE, 0), nullptr);
    EXPECT_EQ(GetDuelRankingRewardData(data, DUEL_GROUP_INTERMEDIATE)->top[0].group, 2010);
}

TEST_F(League, AKeyOutOfItsPlaceInTheRunStopsTheLoad) {
    // This first run is complete and its ten rows reach the grid, but the load stops before the
    // duel rewards are made. After a refused load the two therefore differ: the grid has values
    // where the rewards have none.
    XmlTable t = grid({{"top_group_", ""}}, [](int, int n, int) { return 5; });
    t.record().field("key", "top_2_dia").field("league_1", 9);  // the second run must start with number 1
    EXPECT_EQ(load(&CommonData::LoadDuelRankingReward, t), 0);
    EXPECT_TRUE(logged("ERROR,invalid field type of ranking reward data, textValue:top_2_dia"));
    EXPECT_EQ(GetDuelRewardDataByIndex(data, DUEL_GROUP_BEGINNER, 0), nullptr);  // no rewards made
    EXPECT_EQ(GetDuelRankingRewardData(data, DUEL_GROUP_BEGINNER)->top[9].group, 5);  // the grid keeps them

    XmlTable stray;
    // The column comes before its key, when nothing yet tells which row it belongs to.
    stray.record().field("league_1", 3).field("key", "top_group_1");
    EXPECT_EQ(load(&CommonData::LoadDuelRankingReward, stray), 0);
    EXPECT_TRUE(logged("ERROR,invalid field type of ranking reward data, elementName:league_1"));
}

TEST_F(League, AMissingColumnIsZeroAndReadingGoesOnAfterTheLastFound) {
    XmlTable t;
    // Columns are matched in rising order with gaps allowed: 1 is passed over when 2 is found,
    // then 3 and 4 on the way to 5, and the ones passed over are 0. The run itself may also stop
    // early, here after two of its ten rows.
    t.record().version(8).field("key", "top_group_1").field("league_2", 22).field("league_5", 55);
    t.record().field("key", "top_group_2").empty("league_1").field("league_7", 77);
    EXPECT_EQ(load(&CommonData::LoadDuelRankingReward, t), 8);
    EXPECT_EQ(GetDuelRankingRewardData(data, DUEL_GROUP_INTERMEDIATE)->top[0].group, 22);
    EXPECT_EQ(GetDuelRankingRewardData(data, DUEL_GROUP_LEGEND)->top[0].group, 55);
    EXPECT_EQ(GetDuelRankingRewardData(data, DUEL_GROUP_BEGINNER)->top[0].group, 0);
    EXPECT_EQ(GetDuelRankingRewardData(data, DUEL_GROUP_INCARNATION)->top[1].group, 77);
    // No diamonds or gold anywhere: no duel rewards.
    EXPECT_EQ(GetDuelRewardDataByIndex(data, DUEL_GROUP_INTERMEDIATE, 0), nullptr);
}

XmlTable& rankingRow(XmlTable& t, const char* type, int id) {
    // Leaves the record open, so that the caller can add the rewards as further fields. The target
    // count is 10 * id, which tells the rows of one type apart.
    return t.record({{"ranking_type", type}, {"data_id", std::to_string(id)}, {"reward_target", "RANKING_REWARD_TARGET_TOP_RANKER"},
                     {"target_count", std::to_string(id * 10)}});
}

TEST_F(League, ARankingRowTakesItsRewardsInOrder) {
    XmlTable t;
    rankingRow(t, "RANKING_REWARD_TYPE_RANKER_CUT", 1)
        .field("reward_type_1", "REWARD_ATTACHMENT_GOLD").field("reward_data_id_1", "0").field("reward_value_1", "100")
        .field("reward_type_2", "REWARD_ATTACHMENT_ITEM").field("reward_data_id_2", "31").field("reward_value_2", "2")
        .field("reward_type_3", "REWARD_ATTACHMENT_PET").field("reward_data_id_3", "12").field("reward_value_3", "1");
    // REWARD_ATTACHMENT_STAR is unknown: the reward's type is REWARD_ATTACHMENT_NONE, nothing is
    // logged and the row is kept. The row also shows that the last reward may lack its id and
    // value.
    rankingRow(t, "RANKING_REWARD_TYPE_RANKER_CUT", 2)
        .field("reward_type_1", "REWARD_ATTACHMENT_GOLD").field("reward_data_id_1", "0").field("reward_value_1", "50")
        .field("reward_type_2", "REWARD_ATTACHMENT_STAR");
    EXPECT_EQ(load(&CommonData::LoadCommonRankingReward, t), 0);
    EXPECT_EQ(logCount("STAR", Match::Part), 0u);
    const RankingRewardData* r = GetRankingRewardData(data, RANKING_REWARD_TYPE_RANKER_CUT, 0);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->rewardTarget, RANKING_REWARD_TARGET_TOP_RANKER);
    EXPECT_EQ(r->targetCount, 10);
    EXPECT_EQ(r->rewards[1].dataId, 31);
    EXPECT_EQ(r->rewards[2].type, REWARD_ATTACHMENT_PET);
    EXPECT_EQ(r->rewards[2].value, 1);
    EXPECT_EQ(GetRankingRewardData(data, RANKING_REWARD_TYPE_RANKER_CUT, 1)->rewards[1].type, REWARD_ATTACHMENT_NONE);
}

TEST_F(League, ARewardOutOfOrderOrAFourthRewardStopsTheLoad) {
    // The value ends a reward and moves the loader to the next number. After reward_value_1 it
    // waits for reward 2, so reward_type_1 is refused; three values in a row use up all three
    // places, so reward_type_4 finds none. Before any value it waits for reward 1, and
    // reward_type_2 comes too early.
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> rewards;
        const char* element;
    } cases[] = {
        {"reward 2 first", {{"reward_type_2", "REWARD_ATTACHMENT_GOLD"}}, "reward_type_2"},
        {"a fourth reward",
         {{"reward_value_1", "1"}, {"reward_value_2", "2"}, {"reward_value_3", "3"}, {"reward_type_4", "REWARD_ATTACHMENT_GOLD"}},
         "reward_type_4"},
        {"a value before its kind", {{"reward_value_1", "1"}, {"reward_type_1", "REWARD_ATTACHMENT_GOLD"}}, "reward_type_1"},
    };
    for (const Case& c : cases) {
        fresh(COMMON_DATA_TYPE_COMMON_RANKING_REWARD);
        XmlTable t;
        rankingRow(t, "RANKING_REWARD_TYPE_10000LV", 1);
        for (auto [name, text] : c.rewards) t.field(name, text);
        EXPECT_EQ(load(&CommonData::LoadCommonRankingReward, t), 0) << c.what;
        EXPECT_TRUE(logged(std::string("ERROR,invalid field type of common ranking reward data, elementName:") + c.element))
            << c.what;
        EXPECT_EQ(GetRankingRewardDataCountByType(data, RANKING_REWARD_TYPE_10000LV), 0) << c.what;
    }
    // The first reward's three elements followed by reward 2's kind load.
    XmlTable ok;
    rankingRow(ok, "RANKING_REWARD_TYPE_10000LV", 1)
        .field("reward_type_1", "REWARD_ATTACHMENT_GOLD").field("reward_data_id_1", "0").field("reward_value_1", "5")
        .field("reward_type_2", "REWARD_ATTACHMENT_DIAMOND");
    EXPECT_EQ(load(&CommonData::LoadCommonRankingReward, ok), 0);
    EXPECT_EQ(GetRankingRewardData(data, RANKING_REWARD_TYPE_10000LV, 0)->rewards[1].type, REWARD_ATTACHMENT_DIAMOND);
}

TEST_F(League, OnlyAnEmptyKindOrTargetStopsARankingTable) {
    struct Case {
        const char* element;
        const char* line;
    } cases[] = {{"ranking_type", "ERROR,invalid ranking reward type, textValue:"},
                 {"reward_target", "ERROR,invalid reward target type, textValue:"}};
    for (const Case& c : cases) {
        fresh(COMMON_DATA_TYPE_COMMON_RANKING_REWARD);
        XmlTable t;
        rankingRow(t, "RANKING_REWARD_TYPE_RANKER_CUT", 1);
        // Unknown names leave what was there: the second ranking_type does not undo the first, so
        // this row still counts as a RANKER_CUT row. An empty text, as in the third record, is an
        // error that ends the load.
        t.record({{"ranking_type", "RANKING_REWARD_TYPE_RANKER_CUT"}, {"reward_target", "RANKING_REWARD_TARGET_MIDDLE"},
                  {"ranking_type", "RANKING_REWARD_TYPE_FOREVER"}});
        t.record({{"data_id", "3"}}).empty(c.element);
        EXPECT_EQ(load(&CommonData::LoadCommonRankingReward, t), 0) << c.element;
        EXPECT_TRUE(logged(c.line)) << c.element;
        EXPECT_EQ(logCount("ERROR,", Match::Prefix), 1u) << c.element;  // the unknown names said nothing
        EXPECT_EQ(GetRankingRewardDataCountByType(data, RANKING_REWARD_TYPE_RANKER_CUT), 2) << c.element;
    }
}

TEST_F(League, RankingRowsAreCountedFromTheTypesFirstRow) {
    XmlTable t;
    // The first type fills positions 0 to 3 and the second 4 to 9. A lookup adds the index to the
    // type's first position: 4 + 5 = 9 is the last row, and 4 + 6 = 10 is past the end. The upper
    // limit is the end of the table, so keeping the index below the type's count is up to the
    // caller.
    for (int i = 0; i < 4; ++i) rankingRow(t, "RANKING_REWARD_TYPE_RANKER_CUT", i + 1);
    for (int i = 0; i < 6; ++i) rankingRow(t, "RANKING_REWARD_TYPE_10000LV", i + 1);
    load(&CommonData::LoadCommonRankingReward, t);
    EXPECT_EQ(GetRankingRewardDataCountByType(data, RANKING_REWARD_TYPE_10000LV), 6);
    EXPECT_EQ(GetRankingRewardData(data, RANKING_REWARD_TYPE_10000LV, 5)->dataId, 6);  // position 9
    EXPECT_EQ(GetRankingRewardData(data, RANKING_REWARD_TYPE_10000LV, 6), nullptr);
    EXPECT_EQ(GetRankingRewardData(data, RANKING_REWARD_TYPE_10000LV, -1), nullptr);
    // The row is not tested for its type.
    EXPECT_EQ(GetRankingRewardData(data, RANKING_REWARD_TYPE_RANKER_CUT, 4)->rankingType, RANKING_REWARD_TYPE_10000LV);
    EXPECT_EQ(GetRankingRewardData(data, RANKING_REWARD_TYPE_WEEKLY_EVENT_RANKING, 0), nullptr);
}

TEST_F(League, ScoreStepsAreFoundByTypeAndId) {
    XmlTable t;
    t.record({{"ranking_type", "RANKING_REWARD_TYPE_WEEKLY_EVENT_RANKING"}, {"data_id", "1"}, {"score", "500"},
              {"reward_type", "REWARD_ATTACHMENT_GOLD"}, {"reward_data_id", "0"}, {"reward_value", "1000"}});
    // Id 1 also belongs to the weekly row above, so a lookup needs the type beside the id. The
    // unknown reward name is passed over in silence and the row stays.
    t.record({{"ranking_type", "RANKING_REWARD_TYPE_RANKER_CUT"}, {"data_id", "1"}, {"score", "10"},
              {"reward_type", "REWARD_ATTACHMENT_CLOUD"}});
    t.record({{"ranking_type", "RANKING_REWARD_TYPE_RANKER_CUT"}, {"data_id", "2"}, {"score", "20"}});
    // The empty reward type ends the load before this row is stored, so the type has two rows and
    // id 3 is not found.
    t.record({{"ranking_type", "RANKING_REWARD_TYPE_RANKER_CUT"}, {"data_id", "3"}}).empty("reward_type");
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_COMMON_SCORE_REWARD>, t), 0);
    EXPECT_EQ(logCount("CLOUD", Match::Part), 0u);
    EXPECT_TRUE(logged("ERROR,invalid reward target type, textValue:"));
    EXPECT_EQ(GetScoreRewardDataCountByType(data, RANKING_REWARD_TYPE_RANKER_CUT), 2);
    EXPECT_EQ(GetScoreRewardData(data, RANKING_REWARD_TYPE_RANKER_CUT, 2)->score, 20);
    EXPECT_EQ(GetScoreRewardData(data, RANKING_REWARD_TYPE_RANKER_CUT, 3), nullptr);
    const ScoreRewardData* s = GetScoreRewardDataByIndex(data, RANKING_REWARD_TYPE_WEEKLY_EVENT_RANKING, 0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->reward.type, REWARD_ATTACHMENT_GOLD);
    EXPECT_EQ(s->reward.value, 1000);
    // The index counts from the type's own first row: index 1 is id 2, which is the third row of
    // the table.
    EXPECT_EQ(GetScoreRewardDataByIndex(data, RANKING_REWARD_TYPE_RANKER_CUT, 1)->dataId, 2);
    EXPECT_EQ(GetScoreRewardDataByIndex(data, RANKING_REWARD_TYPE_RANKER_CUT, 2), nullptr);
    XmlTable bad;
    bad.record({{"ranking_type", "RANKING_REWARD_TYPE_RANKER_CUT"}, {"bonus", "1"}});
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_COMMON_SCORE_REWARD>, bad), 0);
    EXPECT_TRUE(logged("ERROR,invalid field type of common score reward data, elementName:bonus"));
}

}  // namespace
