// The mini-game panels of Classes/MiniGame/MiniGamePanels.cpp once through
// their life on the world scene of a logged-in player
// (tests/support/PanelSmoke.h), a row per slot and state.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/MiniGame/MiniGameCardPanel.h"
#include "Classes/MiniGame/MiniGameOpeners.h"
#include "Classes/MiniGame/MiniGamePanel.h"
#include "Classes/Panels/PanelCatalogue.h"
#include "Classes/Panels/PanelManager.h"
#include "tests/support/PanelSmoke.h"

namespace minigame_smoke_test {

using eng::test::SlotSmokeRow;

void hallWithCard(int game) {
    ShowMiniGame();
    auto* hall = dynamic_cast<MiniGamePanel*>(PanelManager::GetInstance()->GetPanel(PanelType::MiniGamePanel));
    if (!hall || !hall->GetCard()) return;
    hall->GetCard()->SetData(game);
    hall->changeActionState(MiniGamePanel::kCard);
}

const std::vector<SlotSmokeRow> kMiniGameSmokeRows = {
    {PanelType::MiniGamePanel, "grid", [](PanelManager&) { ShowMiniGame(); }},
    {PanelType::MiniGamePanel, "flappy card", [](PanelManager&) { hallWithCard(1); }},
    {PanelType::MiniGamePanel, "avoid card", [](PanelManager&) { hallWithCard(3); }},
    {PanelType::FlappyBirdMapPanel, "intro", [](PanelManager&) { ShowFlappyBird(); }},
    {PanelType::MissileWarMapPanel, "intro", [](PanelManager&) { ShowMissileWar(); }},
};

struct MiniGameSmoke : eng::test::SmokeInWorld {};

TEST_F(MiniGameSmoke, EveryPanelOfThisFolderOpensShowsClosesAndLeavesNothing) { walk(kMiniGameSmokeRows); }

TEST(MiniGameSmokeTable, EveryPanelOfThisFolderHasItsRowAndEveryRowItsPanel) {
    eng::test::ExpectRowsCoverTable(kMiniGameSmokeRows, MiniGamePanelRows());
}

}  // namespace minigame_smoke_test
