/*
 * Turns plain function calls into requests to the single PanelManager, naming each window's slot
 * by its PanelType. Most openers only show or initialise a slot; ShowRankerDetail also hands data
 * to its panel. Callers thus need no panel class of their own.
 */
#include "Classes/Arena/ArenaOpeners.h"

#include "Classes/Arena/ShowRankerDetailPanel.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelOpeners.h"

void ShowUserLeagueInfoPanel() { PanelManager::GetInstance()->ShowSlot(PanelType::UserLeagueInfoPanel); }
void ShowRanking() { PanelManager::GetInstance()->ShowSlot(PanelType::RankingTabMenuPanel); }

void ShowRankerDetail(const std::string& titleAlias, const EquipmentProperty* pieces, const AppearanceProperty& look,
                      int16_t costumeId, int16_t weaponLookId, int16_t shieldLookId, int32_t rank, int32_t level,
                      const std::string& name) {
    // The arguments after SetData go to it in this order. The three look ids share one type, as do
    // rank and level, so a swapped pair would still compile. The pieces pointer carries no count.
    OpenWith(*PanelManager::GetInstance(), PanelType::ShowRankerDetailPanel, DataWhen::EveryCall, Then::SetterShows,
             &ShowRankerDetailPanel::SetData, titleAlias, pieces, look, costumeId, weaponLookId, shieldLookId, rank,
             level, name);
}

// The lobby display's openers.
void ShowArenaPanel() { PanelManager::GetInstance()->ShowSlot(PanelType::ArenaPanel); }
void ShowLeagueUpgradeAnimPanel() { PanelManager::GetInstance()->ShowSlot(PanelType::LeagueUpgradeAnimPanel); }
// Uses InitSlot, as the duel result does; neither has a Show opener here.
void InitDuelStartEffect() { PanelManager::GetInstance()->InitSlot(PanelType::DuelStartEffectPanel); }
void InitDuelResult() { PanelManager::GetInstance()->InitSlot(PanelType::DuelResultPanel); }

// The ranker cut's popups.
void InitRankingReward() { PanelManager::GetInstance()->InitSlot(PanelType::RankerCutRewardPanel); }
// Must name the same PanelType as InitRankingReward, so that both act on one slot.
void ShowRankingReward() { PanelManager::GetInstance()->ShowSlot(PanelType::RankerCutRewardPanel); }
void InitRankerCutStepReward() { PanelManager::GetInstance()->InitSlot(PanelType::RankerCutStepRewardPanel); }
void ShowRankerCutStepReward() { PanelManager::GetInstance()->ShowSlot(PanelType::RankerCutStepRewardPanel); }
void InitRankerCutRanking() { PanelManager::GetInstance()->InitSlot(PanelType::RankerCutRankingTabMenuPanel); }
