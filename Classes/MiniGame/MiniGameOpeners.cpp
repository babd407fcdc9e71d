// The openers of the mini-game panels.
#include "Classes/MiniGame/MiniGameOpeners.h"

#include "Classes/Panels/PanelOpeners.h"

// Each function asks the one panel manager to show a fixed slot, so callers need neither the panel
// classes nor the PanelType values. They keep no state and return nothing about the outcome.
void ShowMiniGame() { PanelManager::GetInstance()->ShowSlot(PanelType::MiniGamePanel); }
void ShowFlappyBird() { PanelManager::GetInstance()->ShowSlot(PanelType::FlappyBirdMapPanel); }
void ShowDiceGame() { PanelManager::GetInstance()->ShowSlot(PanelType::DiceGameMapPanel); }
void ShowAvoidPoo() { PanelManager::GetInstance()->ShowSlot(PanelType::AvoidPooMapPanel); }
void ShowMissileWar() { PanelManager::GetInstance()->ShowSlot(PanelType::MissileWarMapPanel); }
void ShowMinigameRankingReward() { PanelManager::GetInstance()->ShowSlot(PanelType::MinigameContributionRewardPanel); }
