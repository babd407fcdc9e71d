// The range labels of the reward tables: each shape in both language
// families, and the walks of the duel league's and the ranker cut's tables,
// whose rows after a rank icon differ in which kind they take as the row
// before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/AppDelegate.h"
#include "Classes/App/TextManager.h"
#include "Classes/Arena/RewardRangeLabel.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Headless.h"

namespace reward_range_test {

struct RangeLabels : ::testing::Test {
    eng::test::Headless h{eng::test::gameConfig()};
    void SetUp() override {
        h.launch(&AppInitEntry);
        TextManager::GetInstance()->Add({"RANK_INFO", "R"});
        TextManager::GetInstance()->Add({"RANKING_HIGE_RATE", "Top"});
    }
};

TEST_F(RangeLabels, EachShapeInBothLanguageFamilies) {
    using K = RewardRange;
    const struct {
        K kind, previous;
        int lower, upper;
        const char* other;    // the languages that write the rank text
        const char* english;  // display language type 0
    } cases[] = {
        {K::Rank, K::Rank, 4, 10, "4~10R", "Rank 4~10"},
        {K::Rank, K::Percent, 31, 40, "31~40R", "Rank 31~40"},
        {K::Percent, K::Rank, 11, 10, "11R~Top 10%", "11~Top 10%"},
        {K::Percent, K::Percent, 11, 30, "Top 11~30%", "Top 11~30%"},
        {K::Rank, K::Rank, 1, 1, "1~1R", "Rank 1~1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RewardRangeText(c.kind, c.previous, c.lower, c.upper, false), c.other) << c.other;
        EXPECT_EQ(RewardRangeText(c.kind, c.previous, c.lower, c.upper, true), c.english) << c.english;
    }
}

TEST_F(RangeLabels, TheDuelLeagueWalkTakesEveryRowsKindAsTheOneBefore) {
    // Kinds 1, 1, 1, 1, 2, 2 with bounds 1, 2, 3, 10, 10, 30; and a table
    // whose icon rows are percentages already.
    const struct {
        std::vector<std::pair<RewardRange, int>> rows;
        bool english;
        std::vector<std::string> want;  // the rows from the fourth on
    } cases[] = {
        {{{RewardRange::Rank, 1}, {RewardRange::Rank, 2}, {RewardRange::Rank, 3}, {RewardRange::Rank, 10},
          {RewardRange::Percent, 10}, {RewardRange::Percent, 30}},
         false,
         {"4~10R", "11R~Top 10%", "Top 11~30%"}},
        {{{RewardRange::Rank, 1}, {RewardRange::Rank, 2}, {RewardRange::Rank, 3}, {RewardRange::Rank, 10},
          {RewardRange::Percent, 10}, {RewardRange::Percent, 30}},
         true,
         {"Rank 4~10", "11~Top 10%", "Top 11~30%"}},
        {{{RewardRange::Percent, 1}, {RewardRange::Percent, 2}, {RewardRange::Percent, 3},
          {RewardRange::Percent, 5}},
         false,
         {"Top 4~5%"}},
    };
    for (const auto& c : cases) {
        RewardRangeWalk walk(c.english);
        std::vector<std::string> got;
        for (size_t i = 0; i < c.rows.size(); ++i) {
            if (i < 3) walk.Pass(c.rows[i].first, c.rows[i].second);
            else got.push_back(walk.Label(c.rows[i].first, c.rows[i].second));
        }
        EXPECT_EQ(got, c.want);
    }
}

TEST_F(RangeLabels, TheRankerCutWalkKeepsItsModeOverIconRowsAndReturnsToRanks) {
    // The icon rows count only their bound: high-ranker icon rows leave the
    // mode at ranks.
    const struct {
        std::vector<std::pair<RewardRange, int>> rows;
        std::vector<std::string> want;
    } cases[] = {
        {{{RewardRange::Rank, 1}, {RewardRange::Rank, 2}, {RewardRange::Rank, 3}, {RewardRange::Rank, 10},
          {RewardRange::Rank, 100}, {RewardRange::Percent, 10}, {RewardRange::Percent, 30}},
         {"4~10R", "11~100R", "101R~Top 10%", "Top 11~30%"}},
        {{{RewardRange::Percent, 1}, {RewardRange::Percent, 2}, {RewardRange::Percent, 3},
          {RewardRange::Percent, 5}},
         {"4R~Top 5%"}},
        {{{RewardRange::Rank, 1}, {RewardRange::Rank, 2}, {RewardRange::Rank, 3}, {RewardRange::Percent, 10},
          {RewardRange::Rank, 20}, {RewardRange::Percent, 50}},
         {"4R~Top 10%", "11~20R", "21R~Top 50%"}},
    };
    for (const auto& c : cases) {
        RewardRangeWalk walk(false);
        std::vector<std::string> got;
        for (size_t i = 0; i < c.rows.size(); ++i) {
            if (i < 3) walk.Pass(c.rows[i].second);
            else got.push_back(walk.Label(c.rows[i].first, c.rows[i].second));
        }
        EXPECT_EQ(got, c.want);
    }
}

}  // namespace reward_range_test
