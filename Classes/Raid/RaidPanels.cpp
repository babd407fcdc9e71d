// The raid and challenge panels: the raid's, the tower's and the boss
// challenge's ranking windows.
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelCatalogue.h"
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

// The tower; its sweep result, the party dungeon, the raid window, the loot
// auction and the ranking windows say what they hear in their own rows.
namespace G = GameMessage;
const PanelHears kTowerHears[] = {
    {{ByHud(G::UpdateMoneyNotify), ByHud(G::ItemListNotify), ByController(G::ContentQuotaNotify),
      ByHud(G::UpdateMissionNotify), ByHud(G::ReceiveMissionRewardRes), ByHud(G::KingdomQuestListNotify),
      ByHud(G::KingdomTaxNotify), ByHud(G::MissionCompleteImmediatelyRes), ByHud(ClientEvent::RankingLoadedEvent),
      ByHud(G::ChangeEquipmentDeckRes)},
     {Hand(P::ChallengeTowerPanel)}},
};

const PanelRow kRaidPanels[] = {
    PANEL(RaidPanel),
    PANEL(RaidContributionRewardPanel),
    PANEL(BossChallengeRankingTabMenuPanel),
    PANEL(RaidRankingTabMenuPanel),
    PANEL(ChallengeRankingTabMenuPanel),
    // The tower, its sweep result, the boss clear and the party dungeon.
    PanelHearing(PANEL(ChallengeTowerPanel), kTowerHears),
    PANEL(ChallengeTowerSweepResultPanel),
    PANEL(BossChallengeClearPanel),
    PANEL(DungeonEntrancePanel),
    PANEL(RaidAuctionPanel),
};

}  // namespace raid_panels

PanelRowSpan RaidPanelRows() { return RowsOf(raid_panels::kRaidPanels); }
