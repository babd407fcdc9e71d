// The mini-game panels of Classes/MiniGame/MiniGamePanels.cpp once through
// their life on the world scene of a logged-in player
// (tests/support/PanelSmoke.h), a row per slot and state.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/Data/GameData.h"
#include "Classes/Dialogs/MiniGameResultPanels.h"
#include "Classes/MiniGame/DiceGameMapPanel.h"
#include "Classes/MiniGame/MiniGameCardPanel.h"
#include "Classes/MiniGame/MiniGameOpeners.h"
#include "Classes/MiniGame/MiniGamePanel.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/MiniGame/MiniGamePanels.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataType.h"
#include "framework/Base/PacketBase.h"
#include "tests/game/Dialogs/DialogTables.h"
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

// A game over and the server's answer: the result over the game.
void resultOf(PanelType slot, int8_t game) {
    PanelBase* map = PanelManager::GetInstance()->ShowSlot(slot);
    if (!map) return;
    uint8_t body[241] = {};
    body[0] = uint8_t(game);
    PacketBase answer(GameMessage::FinishMiniGameRes, body, sizeof body);
    map->ProcessPacket(&answer);
}

// The avoid game's finish answer with two granted rewards after an empty one.
void avoidRewardList() {
    PanelBase* map = PanelManager::GetInstance()->ShowSlot(PanelType::AvoidPooMapPanel);
    if (!map) return;
    uint8_t body[241] = {};
    body[0] = 3;
    const uint8_t granted[2][12] = {{1, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0}};
    for (int k = 0; k < 2; ++k)
        for (int b = 0; b < 12; ++b) body[1 + 12 * (k + 1) + b] = granted[k][b];
    PacketBase answer(GameMessage::FinishMiniGameRes, body, sizeof body);
    map->ProcessPacket(&answer);
}

// The dice board with one of its dialogs up: 0 stop, 1 game over, 2 congratulation.
void diceDialog(int which) {
    auto* board = dynamic_cast<DiceGameMapPanel*>(PanelManager::GetInstance()->ShowSlot(PanelType::DiceGameMapPanel));
    if (!board) return;
    PanelBase* d = which == 0 ? static_cast<PanelBase*>(board->GetCheckDialog())
                   : which == 1 ? static_cast<PanelBase*>(board->GetGameOverDialog())
                                : static_cast<PanelBase*>(board->GetCongratulationDialog());
    if (d) d->ShowPanel();
}

// The reward table as a server sends it: medals, rank bands, percentage bands.
void rewardBands() {
    GameData::GetInstance()->GetCommonData()->ClearData(COMMON_DATA_TYPE_MINIGAME_RANKING_REWARD);
    eng::test::AddTableRow(COMMON_DATA_TYPE_GROCERY, {{"data_id", "901"}, {"icon_img", "icon_901.png"}});
    const struct {
        const char* target;
        int count;
        int gold;
    } bands[] = {{"TOP", 1, 500000}, {"TOP", 2, 300000}, {"TOP", 3, 200000}, {"TOP", 10, 100000},
                 {"TOP", 100, 50000}, {"HIGH", 10, 20000}, {"HIGH", 30, 10000}};
    int id = 1;
    for (const auto& b : bands)
        eng::test::AddTableRow(COMMON_DATA_TYPE_MINIGAME_RANKING_REWARD,
                               {{"data_id", std::to_string(id++)},
                                {"reward_target", std::string("MINIGAME_REWARD_TARGET_") + b.target + "_RANKER"},
                                {"target_count", std::to_string(b.count)},
                                {"reward_gold", std::to_string(b.gold)},
                                {"reward_data_id_1", "901"},
                                {"reward_value_1", "2"}});
}

const std::vector<SlotSmokeRow> kMiniGameSmokeRows = {
    {PanelType::MiniGamePanel, "grid", [](PanelManager&) { ShowMiniGame(); }},
    {PanelType::MiniGamePanel, "flappy card", [](PanelManager&) { hallWithCard(1); }},
    {PanelType::MiniGamePanel, "avoid card", [](PanelManager&) { hallWithCard(3); }},
    {PanelType::FlappyBirdMapPanel, "intro", [](PanelManager&) { ShowFlappyBird(); }},
    {PanelType::MissileWarMapPanel, "intro", [](PanelManager&) { ShowMissileWar(); }},
    {PanelType::FlappyBirdMapPanel, "result", [](PanelManager&) { resultOf(PanelType::FlappyBirdMapPanel, 1); }},
    {PanelType::MissileWarMapPanel, "result", [](PanelManager&) { resultOf(PanelType::MissileWarMapPanel, 4); }},
    {PanelType::MinigameRankingTabMenuPanel, "flappy", [](PanelManager& pm) { rankingOf(pm, 1); }},
    {PanelType::MinigameRankingTabMenuPanel, "missile war", [](PanelManager& pm) { rankingOf(pm, 4); }},
    {PanelType::MinigameContributionRewardPanel, "bands", [](PanelManager&) {
         rewardBands();
         ShowMinigameRankingReward();
     }},
    // Avoid the droppings: the intro, then the granted rewards over the game.
    {PanelType::AvoidPooMapPanel, "intro", [](PanelManager&) { ShowAvoidPoo(); }},
    {PanelType::AvoidPooMapPanel, "reward list", [](PanelManager&) { avoidRewardList(); }},
    // The dice board, and its stop dialog and result dialogs over it.
    {PanelType::DiceGameMapPanel, "board", [](PanelManager&) { ShowDiceGame(); }},
    {PanelType::DiceGameMapPanel, "stop dialog", [](PanelManager&) { diceDialog(0); }},
    {PanelType::DiceGameMapPanel, "game over", [](PanelManager&) { diceDialog(1); }},
    {PanelType::DiceGameMapPanel, "congratulation", [](PanelManager&) { diceDialog(2); }},
};

struct MiniGameSmoke : eng::test::SmokeInWorld {};

TEST_F(MiniGameSmoke, EveryPanelOfThisFolderOpensShowsClosesAndLeavesNothing) { walk(kMiniGameSmokeRows); }

TEST(MiniGameSmokeTable, EveryPanelOfThisFolderHasItsRowAndEveryRowItsPanel) {
    eng::test::ExpectRowsCoverTable(kMiniGameSmokeRows, MiniGamePanelRows());
}

}  // namespace minigame_smoke_test
