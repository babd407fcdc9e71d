/*
 * Opens the raid and challenge panels through the panel manager by their PanelType: ShowSlot
 * brings a panel up, InitSlot only builds it, and OpenWith hands it arguments as well.
 */
#include "Classes/Raid/RaidOpeners.h"

#include "Classes/Raid/RaidContributionRewardPanel.h"

#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelOpeners.h"
#include "Classes/Raid/BossChallengeClearPanel.h"

void ShowRaid() { PanelManager::GetInstance()->ShowSlot(PanelType::RaidPanel); }
void ShowRaidReward(int16_t raidId, int8_t raidType) {
    // The ids are handed over on every call because SetData only stores them; a popup used for
    // raid 1 and then for raid 11 would otherwise still hold raid 1.
    OpenWith(*PanelManager::GetInstance(), PanelType::RaidContributionRewardPanel, DataWhen::EveryCall, Then::Show,
             &RaidContributionRewardPanel::SetData, raidId, raidType);
}
void ShowRaidAuction() { PanelManager::GetInstance()->ShowSlot(PanelType::RaidAuctionPanel); }
void InitChallengeRanking() { PanelManager::GetInstance()->InitSlot(PanelType::ChallengeRankingTabMenuPanel); }
void InitBossChallengeRanking() { PanelManager::GetInstance()->InitSlot(PanelType::BossChallengeRankingTabMenuPanel); }
void InitRaidRanking() { PanelManager::GetInstance()->InitSlot(PanelType::RaidRankingTabMenuPanel); }
void ShowBossChallengeClearPanel(int minutes, int seconds) {
    // The time is handed over once, after the panel is built, so a repeated call does not replace
    // the time already on display.
    OpenWith(*PanelManager::GetInstance(), PanelType::BossChallengeClearPanel, DataWhen::OnceAfterInit, Then::Show,
             &BossChallengeClearPanel::SetData, int32_t(minutes), int32_t(seconds));
}

// The lobby display's openers.
void ShowDungeonEntrancePanel() { PanelManager::GetInstance()->ShowSlot(PanelType::DungeonEntrancePanel); }

// The tower, its sweep result, the boss clear and the party dungeon.
void ShowTower() { PanelManager::GetInstance()->ShowSlot(PanelType::ChallengeTowerPanel); }
void InitChallengeTowerSweepResult() { PanelManager::GetInstance()->InitSlot(PanelType::ChallengeTowerSweepResultPanel); }
