// The mini-game panels.
#include "Classes/MiniGame/AvoidPooMapPanel.h"
#include "Classes/MiniGame/DiceGameMapPanel.h"
#include "Classes/MiniGame/FlappyBirdMapPanel.h"
#include "Classes/MiniGame/MiniGamePanel.h"
#include "Classes/MiniGame/MinigameContributionRewardPanel.h"
#include "Classes/MiniGame/MinigameRankingTabMenuPanel.h"
#include "Classes/MiniGame/MissileWarMapPanel.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelRow.h"
#include "Classes/Panels/PanelSteps.h"

namespace minigame_panels {

using namespace panel_steps;
using P = PanelType;

// The panels say what they hear in their own rows; the hall's row hands on
// what the games hear after it: the start answer to the avoid game, the
// finish answer to the games and the hall in this order.
const PanelHears kMiniGameHears[] = {
    {{ByController(GameMessage::StartMiniGameRes)}, {Hand(P::AvoidPooMapPanel)}},
    {{ByController(GameMessage::FinishMiniGameRes)},
     {Hand(P::DiceGameMapPanel), Hand(P::FlappyBirdMapPanel), Hand(P::MiniGamePanel), Hand(P::AvoidPooMapPanel),
      Hand(P::MissileWarMapPanel)}},
};

const PanelRow kMiniGamePanels[] = {
    PanelHearing(PANEL(MiniGamePanel), kMiniGameHears),
    PANEL(FlappyBirdMapPanel),
    PANEL(MissileWarMapPanel),
    PANEL(AvoidPooMapPanel),
    PANEL(DiceGameMapPanel),
    PANEL(MinigameRankingTabMenuPanel),
    PANEL(MinigameContributionRewardPanel),
};

}  // namespace minigame_panels

PanelRowSpan MiniGamePanelRows() { return RowsOf(minigame_panels::kMiniGamePanels); }
