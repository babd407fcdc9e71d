// The ranker cut's two reward popups on the logged-in player in the world
// scene: the ranking rewards by tier (slot 79) and the score gauge's steps
// (slot 80), each built from its table when opened and ended by its close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Arena/ArenaOpeners.h"
#include "Classes/Arena/RankerCutRewardPanel.h"
#include "Classes/Arena/RankerCutStepRewardPanel.h"
#include "Classes/Panels/PanelManager.h"
#include "platform/engine/Label.h"
#include "platform/engine/ListView.h"
#include "platform/engine/Sprite.h"
#include "tests/game/Arena/LeagueFixture.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/WorldFixture.h"

namespace ranker_cut_popups_test {

using namespace league_fixture;
using eng::test::Match;

// Each test gets its own world, built as a member before SetUp runs, so the tables and texts are
// put into a game that is already up. Both popups are driven through their slots in PanelManager,
// and open and close step a frame so that the change has taken effect before a test looks.
struct CutPopups : ::testing::Test {
    eng::test::WorldFixture w{eng::test::WorldPlayer::Default(), eng::test::WorldStage::InWorld};
    void SetUp() override {
        // A fatal failure here makes gtest skip the test body, so no test runs on a world that did
        // not come up.
        ASSERT_TRUE(w.ready()) << w.error();
        // One-letter texts keep the expected rows short: "4~10R" ends in RANK_INFO, and "H 11~30%"
        // starts with the share text.
        TextManager::GetInstance()->Add({"RANK_INFO", "R"});
        TextManager::GetInstance()->Add({"RANKING_HIGE_RATE", "H"});
        loadArenaTables();
    }
    template <class P>
    P* open(PanelType slot, void (*opener)()) {
        opener();
        w.frame();
        // Null when the slot is empty or holds another panel type. gtest's ASSERT macros need a
        // void function, so the callers check the pointer.
        return dynamic_cast<P*>(PanelManager::GetInstance()->GetPanel(slot));
    }
    void close(PanelType slot) {
        PanelManager::GetInstance()->HidePanel(slot);
        w.frame();
    }
};

// Each row: its rank icon frame or its range label, and its rewards' places.
std::string describe(const eng::Node* row) {
    std::string s;
    if (auto* icon = eng::test::FindNode<eng::Sprite>(row, "rankIcon")) s = icon->frameName();
    // A range label replaces the icon's name instead of joining it, so a row reads as one or the
    // other.
    if (auto* range = eng::test::FindNode<eng::Label>(row, "range")) s = range->text();
    // The place numbers are kept, not closed up: a tier with kinds {0, 2, 0} must read " #1",
    // which shows that an empty first reward does not shift the second.
    for (int j = 0; j < RankerCutRewardPanel::kRewards; ++j)
        s += eng::test::FindNode(row, "reward" + std::to_string(j)) ? " #" + std::to_string(j) : "";
    return s;
}

TEST_F(CutPopups, RankingRewardRowsByTier) {
    // A range starts one past the previous tier's count, even when that count was a share: after
    // top 10 the row for 100 is "11~100R", and after high 10 a top tier of 50 is "11~50R". The
    // first high tier after a top tier joins both units, as in "101R~H 10%". A tier without a
    // target gives no row but still uses up its position.
    const struct {
        std::vector<Tier> tiers;
        std::vector<std::string> rows;
    } cases[] = {
        // The worked example: three icons, two rank ranges, two share ranges.
        {kTiers,
         {"ranking_icon1.png #0 #1", "ranking_icon2.png #0", "ranking_icon3.png #0", "4~10R #0 #1 #2", "11~100R #1",
          "101R~H 10% #0", "H 11~30% #0"}},
        // A tier without a target at position 1: the icons follow the position.
        {{{"RANKING_REWARD_TARGET_TOP_RANKER", 1, {1, 0, 0}}, {"", 2, {1, 0, 0}},
          {"RANKING_REWARD_TARGET_TOP_RANKER", 3, {1, 0, 0}}, {"RANKING_REWARD_TARGET_TOP_RANKER", 5, {0, 1, 0}}},
         {"ranking_icon1.png #0", "ranking_icon3.png #0", "4~5R #1"}},
        // A top-ranker tier after a high-ranker tier goes back to ranks.
        {{{"RANKING_REWARD_TARGET_TOP_RANKER", 1, {1, 0, 0}}, {"RANKING_REWARD_TARGET_TOP_RANKER", 2, {1, 0, 0}},
          {"RANKING_REWARD_TARGET_TOP_RANKER", 3, {1, 0, 0}}, {"RANKING_REWARD_TARGET_HIGH_RANKER", 10, {1, 0, 0}},
          {"RANKING_REWARD_TARGET_TOP_RANKER", 50, {1, 0, 0}}, {"RANKING_REWARD_TARGET_HIGH_RANKER", 20, {1, 0, 0}}},
         {"ranking_icon1.png #0", "ranking_icon2.png #0", "ranking_icon3.png #0", "4R~H 10% #0", "11~50R #0",
          "51R~H 20% #0"}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        // The expected row counts 7, 3, 6 and 0 all differ, so the number alone tells which case
        // failed.
        SCOPED_TRACE(c.rows.size());
        ASSERT_TRUE(load(COMMON_DATA_TYPE_COMMON_RANKING_REWARD, rankingRewardTable(c.tiers)));
        auto* p = open<RankerCutRewardPanel>(PanelType::RankerCutRewardPanel, &ShowRankingReward);
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(w.h().isShown(p));
        auto* list = eng::test::FindNode<eng::ui::ListView>(p, "list");
        ASSERT_NE(list, nullptr);
        std::vector<std::string> got;
        for (const eng::ui::Widget* row : list->items()) got.push_back(describe(row));
        // Compares order and number as well as text; the last case needs a list that exists but
        // has no items.
        EXPECT_EQ(got, c.rows);
        close(PanelType::RankerCutRewardPanel);
    }
}

TEST_F(CutPopups, ARewardsAmountIsWrittenWithItsGroupedValue) {
    auto* p = open<RankerCutRewardPanel>(PanelType::RankerCutRewardPanel, &ShowRankingReward);
    ASSERT_NE(p, nullptr);
    auto* list = eng::test::FindNode<eng::ui::ListView>(p, "list");
    ASSERT_NE(list, nullptr);
    // Item 3 is the fourth tier of kTiers, with kinds {1, 2, 1}; its third reward is worth 1000 *
    // 3.
    auto* amount = eng::test::FindNode<eng::Label>(list->itemAt(3), "amount2");
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->text(), "x 3,000");
    ASSERT_TRUE(w.h().tap(p->Named("close")));
    w.frame();
    EXPECT_EQ(PanelManager::GetInstance()->GetPanel(PanelType::RankerCutRewardPanel), nullptr);
}

TEST_F(CutPopups, StepFillsFollowTheScoreAcrossTheSteps) {
    // Steps end at 40, 140 and 200: bars 320, 500 (capped) and 480 wide,
    // full fills 311.2, 491.2 and 471.2. Score: normal kills + 3 hard + 10
    // nightmare.
    const struct {
        // Kills 20/0/7 score 20 + 70 = 90, which is halfway from 40 to 140, so the second fill is
        // 491.2 / 2 = 245.6. Kills 3/4/23 score 245, past the last step, and the fills stay at
        // full width.
        uint16_t normal, hard, nightmare;
        float fills[3];
    } cases[] = {
        {0, 0, 0, {0, 0, 0}},
        {20, 0, 0, {155.6f, 0, 0}},
        {40, 0, 0, {311.2f, 0, 0}},
        {20, 0, 7, {311.2f, 245.6f, 0}},
        {0, 0, 14, {311.2f, 491.2f, 0}},
        {3, 4, 23, {311.2f, 491.2f, 471.2f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.normal) + "/" + std::to_string(c.hard) + "/" + std::to_string(c.nightmare));
        // All three counts are sent in each case, zeros too, because the user lives on through the
        // loop and would keep the previous case's kills.
        setKills(1, c.normal);
        setKills(2, c.hard);
        setKills(3, c.nightmare);
        auto* p = open<RankerCutStepRewardPanel>(PanelType::RankerCutStepRewardPanel, &ShowRankerCutStepReward);
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(p->Segments().size(), 3u);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(p->Segments()[i].fill->contentSize().width, c.fills[i], 0.01f) << i;
        close(PanelType::RankerCutStepRewardPanel);
    }
}

TEST_F(CutPopups, StepBarsOverlapByFiveAndAStepWithoutWidthDrawsNothing) {
    // The second step ends where the first does, so it spans no points; the third spans 60 and is
    // 480 wide.
    ASSERT_TRUE(load(COMMON_DATA_TYPE_COMMON_SCORE_REWARD, scoreRewardTable({40, 40, 100})));
    setKills(1, 60);
    auto* p = open<RankerCutStepRewardPanel>(PanelType::RankerCutStepRewardPanel, &ShowRankerCutStepReward);
    ASSERT_NE(p, nullptr);
    const auto& s = p->Segments();
    ASSERT_EQ(s.size(), 3u);
    EXPECT_FLOAT_EQ(s[0].bar->position().x, 5);
    // Each bar starts at the previous start plus its width less 5: 5 + 320 - 5 = 320, then 320 + 0
    // - 5 = 315.
    EXPECT_FLOAT_EQ(s[1].bar->position().x, 320);
    EXPECT_FLOAT_EQ(s[2].bar->position().x, 315) << "the empty step takes no room";
    EXPECT_FLOAT_EQ(s[1].bar->contentSize().width, 0);
    EXPECT_FLOAT_EQ(s[1].fill->contentSize().width, 0) << "never a negative fill";
    // A score of 60 is 20 points into the third step's 60, a third of its full fill.
    EXPECT_NEAR(s[2].fill->contentSize().width, 471.2f * 20 / 60, 0.01f);
    EXPECT_EQ(s[0].threshold->text(), "40");
    // Row 3 pays 500 * 3, written here without the space and grouping of the ranking popup.
    EXPECT_EQ(s[2].amount->text(), "x1500");
}

TEST_F(CutPopups, AMissingStepRowStopsTheGaugeThereAndThePopupEndsHidden) {
    // Rows 1, 2 and 4: the third is missing.
    fixtures::XmlTable t = scoreRewardTable({40, 140});
    t.record({{"ranking_type", "RANKING_REWARD_TYPE_RANKER_CUT"}, {"data_id", "4"}, {"score", "300"},
              {"reward_type", "REWARD_ATTACHMENT_GOLD"}, {"reward_value", "9"}});
    ASSERT_TRUE(load(COMMON_DATA_TYPE_COMMON_SCORE_REWARD, t));
    // Builds the popup without the Show opener, so that its hidden state can be checked before
    // ShowPanel is called by hand.
    InitRankerCutStepReward();
    w.frame();
    auto* p = dynamic_cast<RankerCutStepRewardPanel*>(
        PanelManager::GetInstance()->GetPanel(PanelType::RankerCutStepRewardPanel));
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(eng::test::logged("ERROR,data is null, dataId: 3", Match::Part));
    EXPECT_FALSE(p->IsComplete());
    EXPECT_FALSE(p->isVisible()) << "built hidden all the same";
    // Rows are looked up by consecutive id, so row 4 is not reached although the table has it.
    EXPECT_EQ(p->Segments().size(), 2u);
    p->ShowPanel();
    w.frame();
    EXPECT_TRUE(w.h().isShown(p)) << "what was built still shows";
    ASSERT_TRUE(w.h().tap(p->Named("close")));
    w.frame();
    EXPECT_EQ(PanelManager::GetInstance()->GetPanel(PanelType::RankerCutStepRewardPanel), nullptr);
}

}  // namespace ranker_cut_popups_test
