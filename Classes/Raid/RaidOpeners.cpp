#include "Classes/Raid/RaidOpeners.h"

#include "Classes/Panels/PanelManager.h"

void InitChallengeRanking() { PanelManager::GetInstance()->InitSlot(PanelType::ChallengeRankingTabMenuPanel); }
void InitBossChallengeRanking() { PanelManager::GetInstance()->InitSlot(PanelType::BossChallengeRankingTabMenuPanel); }
void InitRaidRanking() { PanelManager::GetInstance()->InitSlot(PanelType::RaidRankingTabMenuPanel); }
