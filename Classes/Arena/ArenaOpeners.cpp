#include "Classes/Arena/ArenaOpeners.h"

#include "Classes/Panels/PanelManager.h"

void ShowUserLeagueInfoPanel() { PanelManager::GetInstance()->ShowSlot(PanelType::UserLeagueInfoPanel); }
void ShowRanking() { PanelManager::GetInstance()->ShowSlot(PanelType::RankingTabMenuPanel); }

// The lobby display's openers.
void ShowArenaPanel() { PanelManager::GetInstance()->ShowSlot(PanelType::ArenaPanel); }
void InitDuelStartEffect() { PanelManager::GetInstance()->InitSlot(PanelType::DuelStartEffectPanel); }
void InitDuelResult() { PanelManager::GetInstance()->InitSlot(PanelType::DuelResultPanel); }
