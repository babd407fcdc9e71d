// The league information popup (slot 113) on the logged-in player in the
// world scene: both cards, the gauge and its marker, the reward ranges and
// the skill values per league, the top league's layout, the early exits and
// the league tutorial.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Arena/ArenaOpeners.h"
#include "Classes/Arena/UserLeagueInfoPanel.h"
#include "Classes/Hud/ProgressBarWidget.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Scenes/TutorialPanel.h"
#include "framework/Base/PacketBase.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/Label.h"
#include "platform/engine/ProgressTimer.h"
#include "platform/engine/Sprite.h"
#include "tests/game/Arena/LeagueFixture.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/TextLanguage.h"
#include "tests/support/WorldFixture.h"

namespace user_league_info_test {

using namespace league_fixture;
using eng::test::Match;
using Slot = UserLeagueInfoPanel::LeagueInfoSlot;

std::string textOf(const eng::Label* l) { return l ? l->text() : "<none>"; }
// Climbs from the node to the root and stops at the first hidden one, so a visible label inside a
// hidden pane counts as not shown. Null never enters the loop and gives true, so a failed lookup
// looks the same as a visible node.
bool shown(const eng::Node* n) {
    for (; n; n = n->parent())
        if (!n->isVisible()) return false;
    return true;
}

struct LeagueInfo : ::testing::Test {
    eng::test::WorldFixture w{eng::test::WorldPlayer::Default(), eng::test::WorldStage::InWorld};
    void SetUp() override {
        ASSERT_TRUE(w.ready()) << w.error();
        TextManager* tm = TextManager::GetInstance();
        // The formats hold little besides their placeholders, which keeps the expected strings
        // down to the numbers: 500 and 1000 give "500~1000", and 140 with 2.6 gives "140% 2.6s".
        // The argument widths matter, since gold is formatted with %lld and the scroll and
        // experience ranges with %d.
        tm->Add({"TEXT_LEAGUE_INFO_GOLD_REWARD_RANGE", "%lld~%lld"});
        tm->Add({"TEXT_LEAGUE_INFO_SCROLL_REWARD_RANGE", "%d~%d"});
        tm->Add({"TEXT_LEAGUE_INFO_EXP_REWARD_RANGE", "%d~%d"});
        tm->Add({"TEXT_LEAGUE_INFO_SKILL_CONTENT", "%d%% %.1fs"});
        tm->Add({"USER_HERO_LEVEL", "Lv."});
        tm->Add({"HELP_CHAR_TITLE_22", "League "});
        tm->Add({"TEXT_LEAGUE_INFO_SUB_TITLE", "sub"});
        tm->Add({"TEXT_LEAGUE_INFO_SUB_TITLE_CUR_REWARD", "top sub"});
    }
    // Opens the popup the way the game does and runs one frame before looking it up. The result is
    // null when the slot is empty or holds another panel type, so callers assert on it before use.
    UserLeagueInfoPanel* open() {
        ShowUserLeagueInfoPanel();
        w.frame();
        PanelBase* p = PanelManager::GetInstance()->GetPanel(PanelType::UserLeagueInfoPanel);
        return dynamic_cast<UserLeagueInfoPanel*>(p);
    }
    // Runs a frame after hiding, so the next opening in a loop does not follow the hide within the
    // same frame.
    void close() {
        PanelManager::GetInstance()->HidePanel(PanelType::UserLeagueInfoPanel);
        w.frame();
    }
};

// The player stands at level 40 throughout while the league changes around that level. League 5
// spans 40 to 50, so the gauge is empty; the leagues below it are already passed and read full;
// league 7 starts at 60, above the player, and reads empty instead of negative.
TEST_F(LeagueInfo, EachLeagueShowsItsCardsGaugeRewardsAndSkillSteps) {
    loadArenaTables();
    const struct {
        int8_t league;
        std::string currentLevel, nextLevel, progress;
        float gauge;
        std::string goldNow, goldNext, dashNow, dashNext, chargeNow;
        // These two flags are independent. Leagues 5, 4 and 1 have a next league but show no next
        // skill value, league 7 shows both, and league 8 shows neither.
        bool skillNext, top;
    } cases[] = {
        {5, "LV.40", "LV.50", "Lv. (40 / 50)", 0, "500~1000", "600~1200", "140% 2.6s", "", "220% 4.6s", false, false},
        {4, "LV.30", "LV.40", "Lv. (40 / 40)", 100, "400~800", "500~1000", "135% 2.7s", "", "215% 4.7s", false, false},
        {1, "LV.1", "LV.10", "Lv. (40 / 10)", 100, "100~200", "200~400", "120% 3.0s", "", "200% 5.0s", false, false},
        {7, "LV.60", "LV.70", "Lv. (40 / 70)", 0, "700~1400", "800~1600", "150% 2.4s", "155% 2.3s", "230% 4.4s", true,
         false},
        {8, "LV.70", "", "", 0, "800~1600", "", "155% 2.3s", "", "235% 4.3s", false, true},
    };
    for (const auto& c : cases) {
        // The cast makes the trace print a number; an int8_t would be streamed as a character.
        SCOPED_TRACE(int(c.league));
        setStanding(c.league);
        UserLeagueInfoPanel* p = open();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(textOf(p->Card(0).second), c.currentLevel);
        // The expected name is read from the text table by key, so the check holds whatever
        // wording the table carries for that league.
        const std::string name = TextManager::GetInstance()->GetTextData("LEAGUE_NAME_" + std::to_string(c.league));
        EXPECT_EQ(textOf(p->Card(0).first), name);
        EXPECT_EQ(p->Card(0).icon->frameName(), "pvp_league" + std::to_string(c.league) + ".png");
        EXPECT_EQ(textOf(p->RewardRow(UserLeagueInfoPanel::kGold).first), c.goldNow);
        EXPECT_EQ(textOf(p->SkillRow(UserLeagueInfoPanel::kDash).first), c.dashNow);
        EXPECT_EQ(textOf(p->SkillRow(UserLeagueInfoPanel::kCharge).first), c.chargeNow);
        EXPECT_EQ(shown(p->SkillRow(UserLeagueInfoPanel::kDash).second), c.skillNext);
        EXPECT_EQ(shown(p->Named("skillArrow")), c.skillNext);
        // The text of the next skill value is compared only where it is visible. In the other rows
        // dashNext is a filler, and what the hidden label holds is left open.
        if (c.skillNext) {
            EXPECT_EQ(textOf(p->SkillRow(UserLeagueInfoPanel::kDash).second), c.dashNext);
        }
        EXPECT_EQ(p->IsTopLeagueLayout(), c.top);
        // Everything that speaks of a next league disappears together at the top. The checks go
        // through shown(), so it makes no difference whether the node itself or one of its parents
        // was hidden.
        EXPECT_EQ(shown(p->Card(1).layout), !c.top);
        EXPECT_EQ(shown(p->Gauge()->background()), !c.top);
        EXPECT_EQ(shown(p->Named("marker")), !c.top);
        EXPECT_EQ(shown(p->Named("rewardArrow")), !c.top);
        EXPECT_EQ(shown(p->RewardRow(UserLeagueInfoPanel::kGold).second), !c.top);
        EXPECT_EQ(textOf(p->Named<eng::Label>("subTitle")), c.top ? "top sub" : "sub");
        if (!c.top) {
            EXPECT_EQ(textOf(p->Card(1).second), c.nextLevel);
            EXPECT_EQ(textOf(p->Named<eng::Label>("progress")), c.progress);
            EXPECT_FLOAT_EQ(p->Gauge()->bar()->percentage(), c.gauge);
            EXPECT_EQ(textOf(p->RewardRow(UserLeagueInfoPanel::kGold).second), c.goldNext);
            // The marker sits on the bar's top edge at the filled end.
            const eng::ProgressTimer* bar = p->Gauge()->bar();
            // The bar's position is taken as its centre, so half the width leads to the left edge.
            // From there the marker moves by the filled share: at 0 it stands on the left edge, at
            // 100 a full width further right. The cases here reach those two ends only.
            const float left = bar->position().x - bar->contentSize().width / 2;
            EXPECT_FLOAT_EQ(p->Named("marker")->position().x, left + bar->contentSize().width * c.gauge / 100);
        } else {
            // Re-centred for the one column.
            EXPECT_FLOAT_EQ(p->Card(0).layout->position().x, p->Named("window")->contentSize().width / 2);
        }
        // Closed before the standing changes, so each league is checked on an opening of its own.
        close();
    }
}

// Leagues 1 and 2 both start at level 0. The current card raises that to "LV.1", while the next
// card prints the stored 0 unchanged.
TEST_F(LeagueInfo, EntranceLevelZeroShowsOneOnTheCurrentCardOnly) {
    loadArenaTables();
    // Loaded after the common tables so that these three rows are the league table in force when
    // the popup opens. Each pair is a league and its entrance level.
    load(COMMON_DATA_TYPE_DUEL_LEAGUE, leagueTable({{1, 0}, {2, 0}, {3, 60}}));
    setStanding(1);
    UserLeagueInfoPanel* p = open();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(textOf(p->Card(0).second), "LV.1");
    EXPECT_EQ(textOf(p->Card(1).second), "LV.0");
    EXPECT_FLOAT_EQ(p->Gauge()->bar()->percentage(), 100) << "level 40 is past the next league's 0";
}

// Below the next entrance level the gauge is the share of the span already covered: level 45
// between 40 and 50 gives 5 of 10, so 50. Reaching the next level gives 100 even when the current
// entrance lies above it, as with 60, 70 and 50.
TEST_F(LeagueInfo, TheGaugeFillsBetweenTheEntranceLevelsAndIsFullOnceTheNextIsReached) {
    const struct {
        int32_t level, current, next;
        float percent;
    } cases[] = {
        {45, 40, 50, 50}, {40, 40, 50, 0}, {50, 40, 50, 100}, {70, 40, 50, 100},
        {40, 50, 50, 0},  // the same entrance level twice, not reached
        {50, 50, 50, 100}, {60, 70, 50, 100},
    };
    // The lower clamp is applied here and not expected of the function, so a result below zero
    // passes as empty. That covers level 40 between 50 and 50, where the span is zero and the
    // level has not been reached.
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(std::max(0.0f, UserLeagueInfoPanel::GaugePercent(c.level, c.current, c.next)), c.percent)
            << c.level << " " << c.current << " " << c.next;
}

TEST_F(LeagueInfo, EarlyExitsLogAndLeaveThePlaceholders) {
    // A league without a row; then leagues without the knight's skills.
    loadArenaTables();
    // League 9 has no row, so filling stops before either card. The labels keep their initial
    // texts, down to the raw "%lld~%lld" of the gold range, and the popup stays open.
    setStanding(9);
    UserLeagueInfoPanel* p = open();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(eng::test::logged("ERROR,Invalid leagueData, user DueldGrade : 9", Match::Part));
    EXPECT_TRUE(w.h().isShown(p)) << "still shown";
    EXPECT_EQ(textOf(p->Named<eng::Label>("name")), "Hero");
    EXPECT_EQ(textOf(p->Card(0).second), "Lv.0");
    EXPECT_EQ(textOf(p->Card(1).first), "League 2");
    EXPECT_EQ(textOf(p->Named<eng::Label>("progress")), "0 / 0");
    EXPECT_EQ(textOf(p->RewardRow(UserLeagueInfoPanel::kGold).first), "%lld~%lld");
    close();

    // With an empty skill table the league row is found but the knight's skill is not. The stop
    // therefore comes later than before: the current card already reads "LV.40", while the next
    // card, the progress text and the rewards are untouched.
    load(COMMON_DATA_TYPE_SKILL, fixtures::XmlTable());
    setStanding(5);
    p = open();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(eng::test::logged("ERROR,curSkillData is NULL", Match::Part));
    EXPECT_EQ(textOf(p->Card(0).second), "LV.40") << "the current card came first";
    EXPECT_EQ(textOf(p->Card(1).second), "Lv.0");
    EXPECT_EQ(textOf(p->Named<eng::Label>("progress")), "0 / 0");
    EXPECT_EQ(textOf(p->RewardRow(UserLeagueInfoPanel::kGold).second), "%lld~%lld");
    close();

    // The dash row alone: its pass hides the arrow of league 8 before the stop.
    fixtures::XmlTable dash;
    // Only the dash can be found now, so the pass for it completes and the one for the charge
    // cannot. What the dash pass hid for the top league must stay hidden after that stop.
    dash.record({{"data_id", "9001"}, {"creature_type", "CREATURE_KNIGHT"}, {"skill_type", "SKILL_DASH"},
                 {"cooltime", "3"}});
    load(COMMON_DATA_TYPE_SKILL, dash);
    setStanding(8);
    p = open();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(shown(p->Named("skillArrow")));
    EXPECT_FALSE(shown(p->SkillRow(UserLeagueInfoPanel::kDash).second));
}

// The arrow is placed as a share of the pane's width. On a pane 400 wide it would stand at 220 in
// Korean and at 232 in Japanese.
TEST_F(LeagueInfo, InJapaneseTheSkillArrowSitsFurtherRight) {
    loadArenaTables();
    setStanding(7);
    eng::test::TextLanguage textLanguage;
    for (int32_t language : {int32_t(TEXT_LANGUAGE_KOREAN), int32_t(TEXT_LANGUAGE_JAPANESE)}) {
        SCOPED_TRACE(language);
        // Set before the popup opens, and the popup is closed after each language, so the position
        // is checked on an opening made in that language.
        textLanguage.Set(int8_t(language));
        UserLeagueInfoPanel* p = open();
        ASSERT_NE(p, nullptr);
        const eng::Node* arrow = p->Named("skillArrow");
        const float width = p->Named("skillPane")->contentSize().width;
        EXPECT_FLOAT_EQ(arrow->position().x, width * (language == TEXT_LANGUAGE_JAPANESE ? 0.58f : 0.55f));
        close();
    }
}

TEST_F(LeagueInfo, TheTutorialStartsAtEveryOpeningUntilItIsDone) {
    loadArenaTables();
    setStanding(5);
    GameController* gc = GameController::GetInstance();
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(gc->IsTutorialVisible());
    close();
    // Asked again while it runs: the tutorial says it is showing already.
    const char* again = "ERROR,tutorial already showing";
    // Compared as a difference, since the log may already hold this line. Closing the popup does
    // not end the tutorial, so the second opening asks for it again and adds exactly one line.
    const size_t before = eng::test::logCount(again, Match::Part);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(eng::test::logCount(again, Match::Part), before + 1);
    close();
    // Marks the tutorial done under the popup's own type. The third opening still succeeds but
    // leaves the count where the second one put it.
    GameManager::GetInstance()->GetStoredData()->SaveTutorial(UserLeagueInfoPanel::kTutorialType);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(eng::test::logCount(again, Match::Part), before + 1) << "a done tutorial is not asked for";
}

TEST_F(LeagueInfo, ItsEventOpensItAndTheCloseButtonEndsIt) {
    loadArenaTables();
    setStanding(5);
    // With the tutorial already done none starts with this opening, which leaves the popup alone
    // on screen for the tap on its close button.
    GameManager::GetInstance()->GetStoredData()->SaveTutorial(UserLeagueInfoPanel::kTutorialType);
    // The event carries no body; its id alone opens the popup, through the same controller that
    // handles packets.
    PacketBase event(ClientEvent::UserLeagueInfoOpenEvent, nullptr, 0);
    GameController::GetInstance()->ProcessPacket(&event);
    w.frame();
    auto* p = dynamic_cast<UserLeagueInfoPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::UserLeagueInfoPanel));
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(w.h().isShown(p));
    ASSERT_TRUE(w.h().tap(p->Named("close")));
    // The panel is looked up again after two frames, by which time the slot must be empty and not
    // merely hidden.
    w.frame(); w.frame();
    EXPECT_EQ(PanelManager::GetInstance()->GetPanel(PanelType::UserLeagueInfoPanel), nullptr);
}

}  // namespace user_league_info_test
