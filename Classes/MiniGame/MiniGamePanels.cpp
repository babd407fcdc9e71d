// The mini-game panels.
#include "Classes/MiniGame/AvoidPooMapPanel.h"
#include "Classes/MiniGame/DiceGameMapPanel.h"
#include "Classes/MiniGame/FlappyBirdMapPanel.h"
#include "Classes/MiniGame/MiniGamePanel.h"
#include "Classes/MiniGame/MinigameContributionRewardPanel.h"
#include "Classes/MiniGame/MinigameRankingTabMenuPanel.h"
#include "Classes/MiniGame/MissileWarMapPanel.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelRow.h"
#include "Classes/Panels/PanelSteps.h"

namespace minigame_panels {

using namespace panel_steps;
using P = PanelType;

// The hall hands the answers to its card; the start answer reaches the avoid
// game after the hall has opened it, the finish answer the games before the
// hall.
const PanelHears kMiniGameHears[] = {
    {{ByController(GameMessage::EnhancementBonusNotify)}, {Hand(P::MiniGamePanel)}},
    {{ByController(GameMessage::StartMiniGameRes)}, {Hand(P::MiniGamePanel), Hand(P::AvoidPooMapPanel)}},
    {{ByController(GameMessage::FinishMiniGameRes)},
     {Hand(P::DiceGameMapPanel), Hand(P::FlappyBirdMapPanel), Hand(P::MiniGamePanel), Hand(P::AvoidPooMapPanel),
      Hand(P::MissileWarMapPanel)}},
};

// The dice board hears its throws and its doll's events.
const PanelHears kDiceGameHears[] = {
    {{ByController(GameMessage::GetMiniGameRandomValueRes), ByController(ClientEvent::DollIdleEvent),
      ByController(ClientEvent::DollDeadEvent), ByController(ClientEvent::DollWinEvent)},
     {Hand(P::DiceGameMapPanel)}},
};

// The ranking window is made when the card's event or an answer comes.
const PanelHears kMinigameRankingHears[] = {
    {{ByController(GameMessage::GetMiniGameRankingListRes), ByController(ClientEvent::MinigameRankingOpenEvent)},
     {Create(P::MinigameRankingTabMenuPanel), Hand(P::MinigameRankingTabMenuPanel)}},
};

const PanelRow kMiniGamePanels[] = {
    PanelHearing(PANEL(MiniGamePanel), kMiniGameHears),
    PANEL(FlappyBirdMapPanel),
    PANEL(MissileWarMapPanel),
    PANEL(AvoidPooMapPanel),
    PanelHearing(PANEL(DiceGameMapPanel), kDiceGameHears),
    PanelHearing(PANEL(MinigameRankingTabMenuPanel), kMinigameRankingHears),
    PANEL(MinigameContributionRewardPanel),
};

}  // namespace minigame_panels

PanelRowSpan MiniGamePanelRows() { return RowsOf(minigame_panels::kMiniGamePanels); }
