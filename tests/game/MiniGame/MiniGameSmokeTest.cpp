// The mini-game panels of Classes/MiniGame/MiniGamePanels.cpp once through
// their life on the world scene of a logged-in player
// (tests/support/PanelSmoke.h), a row per slot and state.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Classes/MiniGame/MiniGameCardPanel.h"
#include "Classes/MiniGame/MiniGameOpeners.h"
#include "Classes/MiniGame/MiniGamePanel.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelCatalogue.h"
#include "Classes/Panels/PanelManager.h"
#include "framework/Base/PacketBase.h"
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

// The card's ranking button: the event naming the game.
void rankingOf(PanelManager& pm, int32_t game) {
    const uint8_t body[4] = {uint8_t(game), uint8_t(game >> 8), uint8_t(game >> 16), uint8_t(game >> 24)};
    PacketBase event(ClientEvent::MinigameRankingOpenEvent, body, sizeof body);
    pm.ProcessPacket(&event);
}

const std::vector<SlotSmokeRow> kMiniGameSmokeRows = {
    {PanelType::MiniGamePanel, "grid", [](PanelManager&) { ShowMiniGame(); }},
    {PanelType::MiniGamePanel, "flappy card", [](PanelManager&) { hallWithCard(1); }},
    {PanelType::MiniGamePanel, "avoid card", [](PanelManager&) { hallWithCard(3); }},
    {PanelType::FlappyBirdMapPanel, "intro", [](PanelManager&) { ShowFlappyBird(); }},
    {PanelType::MissileWarMapPanel, "intro", [](PanelManager&) { ShowMissileWar(); }},
    {PanelType::MinigameRankingTabMenuPanel, "flappy", [](PanelManager& pm) { rankingOf(pm, 1); }},
    {PanelType::MinigameRankingTabMenuPanel, "missile war", [](PanelManager& pm) { rankingOf(pm, 4); }},
    {PanelType::MinigameContributionRewardPanel, "bands", [](PanelManager&) { ShowMinigameRankingReward(); }},
};

struct MiniGameSmoke : eng::test::SmokeInWorld {};

TEST_F(MiniGameSmoke, EveryPanelOfThisFolderOpensShowsClosesAndLeavesNothing) { walk(kMiniGameSmokeRows); }

TEST(MiniGameSmokeTable, EveryPanelOfThisFolderHasItsRowAndEveryRowItsPanel) {
    eng::test::ExpectRowsCoverTable(kMiniGameSmokeRows, MiniGamePanelRows());
}

}  // namespace minigame_smoke_test
