// The boss challenge's clear on the logged-in player in the world scene: the
// clear time and difficulty as given, and the touch that returns to the lobby
// taken only from 0.5 s on, once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Raid/BossChallengeClearPanel.h"
#include "Classes/Raid/RaidOpeners.h"
#include "platform/engine/Label.h"
#include "tests/support/PanelTest.h"

namespace boss_clear_test {

using Lines = std::vector<std::string>;

struct BossClear : ::testing::Test {
    eng::test::PanelTest<BossChallengeClearPanel> t{PanelType::BossChallengeClearPanel, [](PanelManager&) {
        TextManager::GetInstance()->Add({"FIELD_DIFFICULTY_3", "Hell"});
        CurrentStoredData()->SaveFieldDifficulty(3);
        ShowBossChallengeClearPanel(2, 5);
    }};
    void SetUp() override { ASSERT_TRUE(t.ready()) << t.error(); }
    std::string label(const std::string& name) const {
        auto* l = t.panel() ? t.panel()->Named<eng::Label>(name) : nullptr;
        return l ? l->text() : "<none>";
    }
};

TEST_F(BossClear, ShowsTheTimeAndDifficultyAndTakesTheTouchOnlyFromHalfASecond) {
    EXPECT_EQ(label("clearTime"), "2m5s");
    EXPECT_EQ(label("difficulty"), "Hell");
    // A second call while open keeps the stored time.
    ShowBossChallengeClearPanel(0, 0);
    t.frame();
    EXPECT_EQ(label("clearTime"), "2m5s");

    t.mark();
    ASSERT_TRUE(t.tap("close"));
    EXPECT_TRUE(t.requests().empty()) << "before 0.5 s a touch does nothing";
    ASSERT_NE(t.panel(), nullptr);
    t.h().advance(0.6f);
    ASSERT_TRUE(t.tap("close"));
    EXPECT_EQ(t.requests(), Lines({"277 000000"}));
    t.frame();
    EXPECT_EQ(t.panel(), nullptr) << "closed and freed";
    GameController::GetInstance()->HideResponseWaiting();
}

}  // namespace boss_clear_test
