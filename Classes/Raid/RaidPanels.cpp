// The raid and challenge panels: the raid's, the tower's and the boss
// challenge's ranking windows.
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelCatalogue.h"
#include "Classes/Panels/PanelSteps.h"
#include "Classes/Raid/BossChallengeRankingTabMenuPanel.h"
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

// The raid window, its reward popup and the loot auction.
const PanelHears kRaidWindowHears[] = {
    {{ByHud(GameMessage::OpenRaidNotify), ByHud(GameMessage::CloseRaidNotify), ByController(GameMessage::RaidInfoRes),
      ByHud(GameMessage::ChangeEquipmentDeckRes)},
     {Hand(P::RaidPanel)}},
};

const PanelRow kRaidPanels[] = {
    PanelHearing(PANEL(RaidPanel), kRaidWindowHears),
    PANEL(RaidContributionRewardPanel),
    PanelHearing(PANEL(BossChallengeRankingTabMenuPanel), kBossRankingHears),
    PanelHearing(PANEL(RaidRankingTabMenuPanel), kRaidRankingHears),
    PanelHearing(PANEL(ChallengeRankingTabMenuPanel), kTowerRankingHears),
};

}  // namespace raid_panels

PanelRowSpan RaidPanelRows() { return RowsOf(raid_panels::kRaidPanels); }
