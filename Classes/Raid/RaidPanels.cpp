// The raid and challenge panels: the raid's, the tower's and the boss
// challenge's ranking windows.
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelRow.h"
#include "Classes/Panels/PanelSteps.h"
#include "Classes/Raid/BossChallengeClearPanel.h"
#include "Classes/Raid/BossChallengeRankingTabMenuPanel.h"
#include "Classes/Raid/ChallengeTowerPanel.h"
#include "Classes/Raid/DungeonEntrancePanel.h"
#include "Classes/Raid/RaidAuctionPanel.h"
#include "Classes/Raid/ChallengeTowerSweepResultPanel.h"
#include "Classes/Raid/ChallengeRankingTabMenuPanel.h"
#include "Classes/Raid/RaidContributionRewardPanel.h"
#include "Classes/Raid/RaidPanel.h"
#include "Classes/Raid/RaidRankingTabMenuPanel.h"
#include "Classes/Net/Messages/MessageIds.h"

namespace raid_panels {

using namespace panel_steps;
using P = PanelType;

const PanelHears kTowerRankingHears[] = {
    {{ByController(ClientEvent::ChallengeRankingOpenEvent)},
     {Create(P::ChallengeRankingTabMenuPanel), Hand(P::ChallengeRankingTabMenuPanel)}},
};
const PanelHears kBossRankingHears[] = {
    {{ByController(ClientEvent::BossChallengeRankingOpenEvent)},
     {Create(P::BossChallengeRankingTabMenuPanel), Hand(P::BossChallengeRankingTabMenuPanel)}},
};

const PanelHears kRaidRankingHears[] = {
    {{ByController(GameMessage::GetRaidRankingListRes), ByController(ClientEvent::RaidRankingOpenEvent)},
     {Create(P::RaidRankingTabMenuPanel), Hand(P::RaidRankingTabMenuPanel)}},
};

// The tower, its sweep result, the boss clear and the party dungeon.
namespace G = GameMessage;
const PanelHears kTowerHears[] = {
    {{ByHud(G::UpdateMoneyNotify), ByHud(G::ItemListNotify), ByController(G::ContentQuotaNotify),
      ByHud(G::UpdateMissionNotify), ByHud(G::ReceiveMissionRewardRes), ByHud(G::KingdomQuestListNotify),
      ByHud(G::KingdomTaxNotify), ByHud(G::MissionCompleteImmediatelyRes), ByHud(ClientEvent::RankingLoadedEvent),
      ByHud(G::ChangeEquipmentDeckRes)},
     {Hand(P::ChallengeTowerPanel)}},
};
const PanelHears kSweepResultHears[] = {
    {{ByController(G::GetSweepRewardRes)},
     {Create(P::ChallengeTowerSweepResultPanel), Hand(P::ChallengeTowerSweepResultPanel)}},
};

const PanelHears kDungeonHears[] = {
    {{ByHud(G::SellGroceryRes), ByHud(ArenaMessage::EnterRegionBattleNotify)}, {Hand(P::DungeonEntrancePanel)}},
};

// The raid window and its reward popup.
const PanelHears kRaidWindowHears[] = {
    {{ByHud(G::OpenRaidNotify), ByHud(G::CloseRaidNotify), ByController(G::RaidInfoRes),
      ByHud(G::ChangeEquipmentDeckRes)},
     {Hand(P::RaidPanel)}},
};

// The loot auction: its notifications after the model took them, and the bid answer.
const PanelHears kAuctionHears[] = {
    {{ByController(G::RaidAuctionItemListNotify), ByController(G::RaidAuctionStartNotify),
      ByController(G::BidRaidAuctionItemRes), ByController(G::BidRaidAuctionItemNotify),
      ByController(G::RaidAuctionEndNotify), ByHud(G::RaidAuctionProgressInfoNotify)},
     {Hand(P::RaidAuctionPanel)}},
};

const PanelRow kRaidPanels[] = {
    PanelHearing(PANEL(RaidPanel), kRaidWindowHears),
    PANEL(RaidContributionRewardPanel),
    PanelHearing(PANEL(BossChallengeRankingTabMenuPanel), kBossRankingHears),
    PanelHearing(PANEL(RaidRankingTabMenuPanel), kRaidRankingHears),
    PanelHearing(PANEL(ChallengeRankingTabMenuPanel), kTowerRankingHears),
    // The tower, its sweep result, the boss clear and the party dungeon.
    PanelHearing(PANEL(ChallengeTowerPanel), kTowerHears),
    PanelHearing(PANEL(ChallengeTowerSweepResultPanel), kSweepResultHears),
    PANEL(BossChallengeClearPanel),
    PanelHearing(PANEL(DungeonEntrancePanel), kDungeonHears),
    PanelHearing(PANEL(RaidAuctionPanel), kAuctionHears),
};

}  // namespace raid_panels

PanelRowSpan RaidPanelRows() { return RowsOf(raid_panels::kRaidPanels); }
