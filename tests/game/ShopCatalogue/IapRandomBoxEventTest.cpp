// The random box purchase event popup on the world scene of a logged-in
// player: its gauge, markers, acquired labels and reward lines by the
// accessory event's purchase counts and the counter held, an empty table,
// a table past the popup's four places, and a second show.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Scenes/WorldScene.h"
#include "Classes/ShopCatalogue/IapRandomBoxEventPanel.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataType.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/ProgressTimer.h"
#include "tests/game/ShopCatalogue/RandomBoxTables.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/WorldFixture.h"

namespace iap_random_box_event_test {

namespace rbt = random_box_tables;
using eng::test::Match;
using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using eng::test::WorldStage;

constexpr const char* kPastThePopup = "ERROR,random box event past the popup";

void accessoryRows(const std::vector<int>& counts) {
    GameData::GetInstance()->GetCommonData()->ClearData(COMMON_DATA_TYPE_ACCESSORY_EVENT);
    for (size_t i = 0; i < counts.size(); ++i)
        eng::test::AddTableRow(COMMON_DATA_TYPE_ACCESSORY_EVENT, {{"data_id", std::to_string(i + 1)},
                                                                  {"purchase_count", std::to_string(counts[i])}});
}

struct EventPopup : ::testing::Test {
    WorldFixture w{WorldPlayer::Default(), WorldStage::InWorld};
    IapRandomBoxEventPanel* popup = nullptr;
    void SetUp() override {
        ASSERT_TRUE(w.ready()) << w.error();
        for (int n = 1; n <= 4; ++n) {
            TextManager::GetInstance()->Add({"RANDOMBOX_EVENT_REWARD_DESC_" + std::to_string(n), "At " + std::to_string(10 * n)});
            TextManager::GetInstance()->Add({"RANDOMBOX_EVENT_REWARD_ITEM_" + std::to_string(n), "box " + std::to_string(n)});
        }
        TextManager::GetInstance()->Add({"RANDOMBOX_EVENT_REWARD_GIVE", "given"});
    }
    void TearDown() override {
        if (popup) popup->removeFromParent();
    }
    // A popup made anew over these rows, as the tab makes it.
    void make() {
        if (popup) popup->removeFromParent();
        popup = eng::create<IapRandomBoxEventPanel>();
        ASSERT_NE(popup, nullptr);
        popup->Init(w.scene());
    }
    void hold(int32_t count) {
        // Added (kind 0), set (2) or deleted (3) on its serial; 0 held is none.
        if (count == 0 && !held_) return;
        rbt::deliver(rbt::itemList(count == 0 ? 3 : held_ ? 2 : 0, 7001, 6, 1, count));
        held_ = count != 0;
    }
    bool held_ = false;
};

TEST_F(EventPopup, GaugeMarkersAndAcquiredLabelsByCountAndTarget) {
    const struct {
        std::vector<int> counts;
        int32_t held;
        const char* text;
        float percent;
        int markers;     // shown
        float step;      // the markers' spacing, of the gauge width
        int acquired;
        int rewards;
        bool pastThePopup;
    } cases[] = {
        {{10, 20, 30, 40}, 25, "25/40", 62.5f, 4, 0.246f, 2, 4, false},
        {{10, 20, 30, 40}, 55, "40/40", 100, 4, 0.246f, 4, 4, false},
        {{10, 20, 30, 40}, 0, "0/40", 0, 4, 0.246f, 0, 4, false},
        {{40, 10}, 19, "19/40", 47.5f, 4, 0.246f, 1, 2, false},  // the largest count, wherever it stands
        {{15}, 9, "9/15", 60, 1, 0.996f, 0, 1, false},
        // An empty table: no target, an empty bar, no marker, no line.
        {{}, 12, "0/0", 0, 0, 0, 0, 0, false},
        // Past the popup's four places: the target counts every row, the
        // widgets stop at four, and the log says so once.
        {{10, 20, 30, 40, 50, 60}, 60, "60/60", 100, 4, 1.0f / 6 - 0.004f, 4, 4, true},
        {{100}, 70, "70/100", 70, 4, 0.096f, 4, 1, true},
    };
    for (const auto& c : cases) {
        const std::string name = std::string(c.text) + " of " + std::to_string(c.counts.size()) + " rows";
        accessoryRows(c.counts);
        hold(c.held);
        const size_t before = eng::test::logCount(kPastThePopup, Match::Prefix);
        make();
        popup->ShowPanel();
        ASSERT_TRUE(popup->isVisible()) << name;
        popup->HidePanel(false);
        popup->ShowPanel();
        EXPECT_EQ(eng::test::logCount(kPastThePopup, Match::Prefix), before + (c.pastThePopup ? 1 : 0)) << name;
        eng::Label* gaugeText = eng::test::GaugeTextOf(popup, "gauge");
        eng::ProgressTimer* gaugeFill = eng::test::GaugeFillOf(popup, "gauge");
        ASSERT_TRUE(gaugeText && gaugeFill);
        EXPECT_EQ(gaugeText->text(), c.text) << name;
        EXPECT_FLOAT_EQ(gaugeFill->percentage(), c.percent) << name;
        EXPECT_FALSE(std::isnan(gaugeFill->percentage())) << name;
        const eng::Node* back = popup->MilestoneMark(0)->parent();
        const float width = back->contentSize().width;
        for (int k = 0; k < IapRandomBoxEventPanel::kMilestones; ++k) {
            eng::Node* mark = popup->MilestoneMark(k);
            EXPECT_EQ(mark->isVisible(), k < c.markers) << name << " marker " << k;
            if (k < c.markers) {
                EXPECT_NEAR(mark->position().x, float(k + 1) * c.step * width, 1e-3f) << name << " marker " << k;
                EXPECT_FLOAT_EQ(mark->position().y, 0.9f * back->contentSize().height) << name;
            }
            EXPECT_EQ(popup->AcquiredLabel(k)->isVisible(), k < c.acquired) << name << " label " << k;
            EXPECT_EQ(popup->RewardLine(k)->isVisible(), k < c.rewards) << name << " line " << k;
        }
        if (c.rewards > 0) {
            EXPECT_EQ(popup->RewardLine(0)->text(), "At 10 box 1 given") << name;
        }
    }
}

TEST_F(EventPopup, ASecondShowChangesNothingAndTheOpenPopupKeepsItsGauge) {
    accessoryRows({10, 20, 30, 40});
    hold(25);
    make();
    popup->ShowPanel();
    ASSERT_TRUE(popup->isVisible());
    EXPECT_TRUE(popup->isSwallowingTouches());
    auto* tab = FindNamed<eng::ui::Button>(popup, "tab0");
    ASSERT_NE(tab, nullptr);
    EXPECT_FALSE(tab->isEnabled()) << "the shown tab's button";
    EXPECT_EQ(eng::test::GaugeTextOf(popup, "gauge")->text(), "25/40");
    hold(35);
    popup->ShowPanel();
    EXPECT_EQ(eng::test::GaugeTextOf(popup, "gauge")->text(), "25/40") << "the open popup does not follow the items";
    EXPECT_EQ(popup->AcquiredLabel(2)->isVisible(), false);
    // The close button hides it; the next show reads the items afresh.
    auto* close = FindNamed<eng::ui::Button>(popup, "close");
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(w.h().tap(close));
    w.frame();
    EXPECT_FALSE(popup->isVisible());
    popup->ShowPanel();
    EXPECT_EQ(eng::test::GaugeTextOf(popup, "gauge")->text(), "35/40");
    EXPECT_TRUE(popup->AcquiredLabel(2)->isVisible());
}

// The weekly time left refreshes at most once a call, once a whole second
// has gathered.
TEST_F(EventPopup, TheTimeLeftRefreshesOnceASecondHasGathered) {
    accessoryRows({10});
    make();
    eng::Label* left = popup->LeftTime();
    ASSERT_NE(left, nullptr);
    left->setText("-");
    popup->UpdateUi(0.6f);
    EXPECT_EQ(left->text(), "-");
    popup->UpdateUi(0.6f);
    EXPECT_NE(left->text(), "-");
    left->setText("-");
    popup->UpdateUi(0.3f);  // 0.2 carried + 0.3
    EXPECT_EQ(left->text(), "-");
    popup->UpdateUi(3.0f);  // one refresh, the rest carried
    EXPECT_NE(left->text(), "-");
    left->setText("-");
    popup->UpdateUi(0);
    EXPECT_NE(left->text(), "-") << "2.5 s still carried";
}

}  // namespace iap_random_box_event_test
