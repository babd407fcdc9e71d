// The openers of the guild panels.
#include "Classes/Guild/GuildOpeners.h"

#include "Classes/Guild/GuildFundsDistributionPanel.h"
#include "Classes/Guild/GuildOccupationRankingPanel.h"
#include "Classes/Panels/PanelOpeners.h"

// The lobby display's openers.
void ShowGuildTabMenu() { PanelManager::GetInstance()->ShowSlot(PanelType::GuildTabMenuPanel); }
void ShowGuildPanel() { PanelManager::GetInstance()->ShowSlot(PanelType::GuildPanel); }

// The ledger and the funds payment.
void ShowGuildAccountBookPanel() { PanelManager::GetInstance()->ShowSlot(PanelType::GuildAccountBookPanel); }
void ShowGuildFundsDistribution(int64_t userNumber) {
    OpenWith(*PanelManager::GetInstance(), PanelType::GuildFundsDistributionPanel, DataWhen::EveryCall, Then::Show,
             &GuildFundsDistributionPanel::SetData, userNumber);
}

// The territory window and the ranking of one of its regions.
void ShowGuildOccupation() { PanelManager::GetInstance()->ShowSlot(PanelType::GuildOccupationPanel); }
void ShowGuildOccupationRanking(int16_t regionId, int16_t firstStage) {
    OpenWith(*PanelManager::GetInstance(), PanelType::GuildOccupationRankingPanel, DataWhen::EveryCall,
             Then::SetterShows, &GuildOccupationRankingPanel::SetRegionId, regionId, firstStage);
}
void InitGuildOccupationRanking() { PanelManager::GetInstance()->InitSlot(PanelType::GuildOccupationRankingPanel); }
