// The raid contribution reward popup on the world scene: the header and a
// row per reward step of the raid type's table, the last-blow row, the
// names only random boxes show, the information button's data id, a type
// without a table, and the random quest told on every show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Panels/PanelManager.h"
#include "Classes/Raid/RaidContributionRewardPanel.h"
#include "Classes/Raid/RaidOpeners.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "tests/game/Dialogs/DialogTables.h"
#include "tests/game/Raid/RaidRewardTable.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"

namespace raid_reward_test {

using eng::test::logCount;
using eng::test::Match;

struct Reward : eng::test::PanelTest<RaidContributionRewardPanel> {
    explicit Reward(int8_t type)
        : PanelTest(PanelType::RaidContributionRewardPanel, [type](PanelManager&) {
              raid_reward_table::load();
              ShowRaidReward(5, type);
          }) {}
    // The rows in the list, the header included.
    size_t shownRows() const { return eng::test::ListItemsOf(panel(), "list").size(); }
    const eng::ui::Widget* row(size_t i) const {
        const auto rows = eng::test::ListItemsOf(panel(), "list");
        return i < rows.size() ? rows[i] : nullptr;
    }
    std::string text(size_t row, const std::string& name) {
        auto* l = eng::test::FindNode<eng::Label>(this->row(row), name);
        return l ? l->text() : "?";
    }
    // The data id the row's information button opens (its tag).
    int info(size_t row) {
        auto* b = eng::test::FindNode<eng::ui::Button>(this->row(row), "info");
        return b ? b->tag() : -1;
    }
};

TEST(RaidReward, AHeaderAndARowPerStep) {
    Reward t(1);
    ASSERT_TRUE(t.ready()) << t.error();
    EXPECT_EQ(t.shownRows(), 4u);
    const struct {
        size_t row;
        const char* damage;
        const char* name0;
        const char* count0;
        const char* count1;
        int16_t info;
    } rows[] = {
        {1, "1,234,567", "", "x500", "x0", 0},
        {2, "5,000", "?", "x2", "x1,000", 0},
        {3, "Last blow", "", "x3", "x0", 0},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(t.text(r.row, "damage"), r.damage) << r.row;
        if (std::string(r.name0) != "?") {
            EXPECT_EQ(t.text(r.row, "name0"), r.name0) << r.row;
        }
        EXPECT_EQ(t.text(r.row, "count0"), r.count0) << r.row;
        EXPECT_EQ(t.text(r.row, "count1"), r.count1) << r.row;
        EXPECT_EQ(t.info(r.row), r.info) << "the second reward's id, row " << r.row;
    }
    EXPECT_FALSE(t.text(2, "name0").empty()) << "a random box shows its name";
    EXPECT_EQ(t.panel()->RaidId(), 5);
}

// Each reward's icon stands right after its name (none but a random box's)
// and its count right after the icon; a missing second reward leaves its
// icon as built, without a log line.
TEST(RaidReward, ARewardsIconFollowsItsNameAndItsCountTheIcon) {
    const size_t lines = logCount("ERROR,no reward icon frame", Match::Part);
    const size_t emptyLines = logCount("ERROR,no reward icon frame, name: , in:", Match::Part);
    Reward t(1);
    ASSERT_TRUE(t.ready()) << t.error();
    auto rightOf = [](const eng::Node* n) { return n->position().x + n->contentSize().width * n->scaleX(); };
    for (size_t row : {1u, 2u}) {
        for (const char* j : {"0", "1"}) {
            SCOPED_TRACE(std::to_string(row) + " reward " + j);
            const auto* name = eng::test::FindNode<eng::Label>(t.row(row), std::string("name") + j);
            const auto* icon = eng::test::FindNode<eng::Sprite>(t.row(row), std::string("icon") + j);
            const auto* count = eng::test::FindNode<eng::Label>(t.row(row), std::string("count") + j);
            ASSERT_TRUE(name && icon && count);
            EXPECT_FLOAT_EQ(icon->position().x, rightOf(name));
            EXPECT_FLOAT_EQ(count->position().x, rightOf(icon));
        }
    }
    EXPECT_GT(eng::test::FindNode<eng::Label>(t.row(2), "name0")->contentSize().width, 0) << "the box's name";
    EXPECT_EQ(eng::test::FindNode<eng::Sprite>(t.row(1), "icon1")->frameName(), "skinbox_event_2nd.png");
    EXPECT_EQ(eng::test::FindNode<eng::Sprite>(t.row(1), "icon0")->frameName(), "ingame_gold.png");
    // The box has no table row of its own: its stand-in icon is not in the
    // sheets, so its icon keeps the built frame and only that name is logged.
    EXPECT_EQ(eng::test::FindNode<eng::Sprite>(t.row(2), "icon0")->frameName(), "skinbox_event_2nd.png");
    EXPECT_EQ(logCount("ERROR,no reward icon frame", Match::Part), lines + 1);
    EXPECT_EQ(logCount("ERROR,no reward icon frame, name: , in:", Match::Part), emptyLines);
}

TEST(RaidReward, ATypeWithoutItsTableShowsOnlyTheWindowAndLogs) {
    const size_t before = logCount("ERROR,invalid raid reward data, index:2", Match::Part);
    Reward t(2);
    ASSERT_TRUE(t.ready()) << t.error();
    EXPECT_EQ(t.shownRows(), 0u);
    EXPECT_EQ(logCount("ERROR,invalid raid reward data, index:2", Match::Part), before + 1);
}

// The random quest that asks to look at the raid rewards hears of a show
// from hidden, not of a show of the open popup.
TEST(RaidReward, AShowFromHiddenReportsTheRandomQuest) {
    constexpr int kQuest = 77;
    eng::test::PanelTest<RaidContributionRewardPanel> t(PanelType::RaidContributionRewardPanel, [](PanelManager&) {
        raid_reward_table::load();
        eng::test::HoldClientQuest(kQuest, "RANDOM_QUEST_CHECK_RAID_REWARD");
        ShowRaidReward(5, 1);
    });
    ASSERT_TRUE(t.ready()) << t.error();
    const std::vector<std::string> once = {"545 4d00"};
    EXPECT_EQ(t.requests(), once);
    ShowRaidReward(5, 1);
    t.frame();
    EXPECT_EQ(t.requests(), once) << "the open popup shown again reports nothing";
}

}  // namespace raid_reward_test
