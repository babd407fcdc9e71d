// The openers of the guild panels.
#include "Classes/Guild/GuildOpeners.h"

#include "Classes/Panels/PanelOpeners.h"

// The lobby display's openers.
void ShowGuildTabMenu() { PanelManager::GetInstance()->ShowSlot(PanelType::GuildTabMenuPanel); }
void ShowGuildPanel() { PanelManager::GetInstance()->ShowSlot(PanelType::GuildPanel); }
