#include "Classes/Arena/ArenaOpeners.h"

#include "Classes/Panels/PanelManager.h"

void ShowUserLeagueInfoPanel() { PanelManager::GetInstance()->ShowSlot(PanelType::UserLeagueInfoPanel); }
