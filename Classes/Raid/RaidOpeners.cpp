#include "Classes/Raid/RaidOpeners.h"

#include "Classes/Panels/PanelManager.h"

void ShowRaidAuction() { PanelManager::GetInstance()->ShowSlot(PanelType::RaidAuctionPanel); }
void InitChallengeRanking() { PanelManager::GetInstance()->InitSlot(PanelType::ChallengeRankingTabMenuPanel); }
void InitBossChallengeRanking() { PanelManager::GetInstance()->InitSlot(PanelType::BossChallengeRankingTabMenuPanel); }
void InitRaidRanking() { PanelManager::GetInstance()->InitSlot(PanelType::RaidRankingTabMenuPanel); }

// The lobby display's openers.
void ShowDungeonEntrancePanel() { PanelManager::GetInstance()->ShowSlot(PanelType::DungeonEntrancePanel); }
