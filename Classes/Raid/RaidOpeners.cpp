#include "Classes/Raid/RaidOpeners.h"

#include "Classes/Panels/PanelOpeners.h"

void ShowRaidAuction() { PanelManager::GetInstance()->ShowSlot(PanelType::RaidAuctionPanel); }
