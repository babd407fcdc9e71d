// The ranker-cut lobby as the arena holds it, on the logged-in player in the
// world scene: per difficulty the targets left, the ranker potion slots, the
// quota and the start button; the player's deck in the player window; the
// start's request or its message.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "Classes/Arena/RankerCutTargetPanel.h"
#include "Classes/Battle/UiCreature.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "tests/game/Arena/LeagueFixture.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/WorldFixture.h"

namespace ranker_cut_test {

using namespace league_fixture;
using eng::test::Match;
using eng::test::WorldPlayer;
using Lines = std::vector<std::string>;

void cutTexts() {
    TextManager* tm = TextManager::GetInstance();
    tm->Add({"DUEL_HUNDRED_CUT_LEFT_TARGET", "Targets %d"});
    tm->Add({"TOWER_REMAINED_QUOTA", "Left"});
    tm->Add({"TEXT_RANKER_CUT_COMPLETE_STAGE", "All cut"});
}

// Normal with 3 of 3 entries, hard with none left, nightmare without a quota.
WorldPlayer cutPlayer() {
    WorldPlayer p = WorldPlayer::Default();
    p.quotas.push_back(WorldPlayer::Quota(20, 2, 0));
    return p;
}

bool shown(const eng::Node* n) {
    for (; n; n = n->parent())
        if (!n->isVisible()) return false;
    return true;
}

// Which of the window's five slots show their filled frame.
std::string filled(const RankerCutWindow& w) {
    std::string s;
    for (const RankerCutSlotView& v : w.slots) s += shown(v.empty) ? '-' : 'o';
    return s;
}

struct CutLobby : ::testing::Test {
    eng::test::PanelTest<RankerCutTargetPanel> t{[] {
        cutTexts();
        loadArenaTables();
    }, cutPlayer()};
    void SetUp() override { ASSERT_TRUE(t.ready()) << t.error(); }
    RankerCutTargetPanel* lobby() const { return t.panel(); }
    std::string label(const char* name) const {
        auto* l = lobby()->Named<eng::Label>(name);
        return l ? l->text() : "<none>";
    }
};

TEST_F(CutLobby, EachDifficultyShowsItsTargetsSlotsAndQuota) {
    setKills(1, 37);
    setKills(3, 100);
    // Shown again, as the arena does when it comes back to the ranker cut.
    lobby()->HidePanel(false);
    lobby()->ShowPanel();
    const struct {
        int difficulty;
        std::string title, slots, quota;
        bool startEnabled;
    } cases[] = {
        {1, "Targets 63", "oo---", "Left : 3/3", true},
        {2, "Targets 100", "ooooo", "Left : 0/3", false},
        // No quota record: the label and the button stay; a slot rule of 9 fills the five.
        {3, "Targets 0", "ooooo", "Left : 0/3", false},
        {1, "Targets 63", "oo---", "Left : 3/3", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.difficulty);
        ASSERT_TRUE(t.tap("difficulty" + std::to_string(c.difficulty)));
        EXPECT_EQ(lobby()->SelectedDifficulty(), c.difficulty);
        for (int d = 1; d <= 3; ++d) {
            const auto* b = eng::test::FindNode<eng::ui::Button>(lobby(), "difficulty" + std::to_string(d));
            ASSERT_NE(b, nullptr) << d;
            EXPECT_EQ(b->isEnabled(), d != c.difficulty) << d;
        }
        EXPECT_EQ(label("targetTitle"), c.title);
        EXPECT_EQ(filled(lobby()->Window(1)), c.slots);
        EXPECT_EQ(label("quota"), c.quota);
        EXPECT_EQ(lobby()->Named<eng::ui::Button>("start")->isEnabled(), c.startEnabled);
    }
}

TEST_F(CutLobby, ThePlayerWindowShowsTheDeckSlotBySlot) {
    EXPECT_EQ(label("playerName"), "Lv.31 Hero");
    ASSERT_NE(lobby()->Window(0).figure, nullptr);
    EXPECT_NE(lobby()->Window(0).figure->node(), nullptr);
    // Slot 2 empty, slot 4 a potion without a count.
    auto deck = [](std::vector<std::pair<int16_t, int16_t>> slots) {
        uint8_t b[20] = {};
        for (size_t i = 0; i < slots.size(); ++i) {
            b[4 * i] = uint8_t(slots[i].first & 0xff);
            b[4 * i + 1] = uint8_t(uint16_t(slots[i].first) >> 8);
            b[4 * i + 2] = uint8_t(slots[i].second);
        }
        PotionSlotProperty p;
        p.LoadBytes(b, sizeof b);
        return p;
    };
    lobby()->updatePotionSlot(0, deck({{610, 3}, {0, 0}, {620, 2}, {630, 0}, {501, 9}}));
    EXPECT_EQ(filled(lobby()->Window(0)), "o-o-o");
    EXPECT_EQ(lobby()->Window(0).slots[4].count->text(), "x9");
    EXPECT_FALSE(shown(lobby()->Window(0).slots[1].count));
    // A potion without a row stops there; the slots after it keep what they showed.
    lobby()->updatePotionSlot(0, deck({{0, 0}, {999, 1}, {0, 0}, {0, 0}, {0, 0}}));
    EXPECT_TRUE(eng::test::logged("ERROR,invalid potion data, dataId:999", Match::Part));
    EXPECT_EQ(filled(lobby()->Window(0)), "--o-o");
}

TEST_F(CutLobby, StartAsksForTheDifficultysRegionOrSaysTheStageIsDone) {
    t.mark();
    ASSERT_TRUE(t.tap("start"));
    EXPECT_EQ(t.requests(), Lines({"277 280000"})) << "region 40, not from a portal";
    EXPECT_EQ(t.sounds(), Lines({t.sound("SOUND_EFFECT_BUTTON")}));
    GameController::GetInstance()->HideResponseWaiting();
    setKills(1, 100);
    lobby()->changeDifficulty(FIELD_DIFFICULTY_NORMAL);
    t.mark();
    lobby()->start();
    EXPECT_TRUE(GameController::GetInstance()->checkSameSystemMessage("All cut"));
    t.frame();
    EXPECT_TRUE(t.requests().empty());
}

TEST_F(CutLobby, ShowingAgainRefreshesWhatChangedWhileHidden) {
    lobby()->HidePanel(false);
    setKills(1, 10);
    lobby()->ShowPanel();
    EXPECT_EQ(label("targetTitle"), "Targets 90");
    EXPECT_EQ(lobby()->SelectedDifficulty(), FIELD_DIFFICULTY_NORMAL) << "the difficulty survives";
    EXPECT_FALSE(lobby()->isSwallowingTouches()) << "the arena's own buttons stay touchable";
}

// Without the ranker-cut regions.
TEST(CutLobbyRegions, AStartWithoutTheDifficultysRegionLogsAndSendsNothing) {
    eng::test::PanelTest<RankerCutTargetPanel> t([] {
        cutTexts();
        loadRules(kRules);
    });
    ASSERT_TRUE(t.ready()) << t.error();
    t.mark();
    t.panel()->start();
    t.frame();
    EXPECT_TRUE(eng::test::logged("ERROR,invaild region map data, type:4, difficulty:1", Match::Part));
    EXPECT_TRUE(t.requests().empty());
}

}  // namespace ranker_cut_test
