// The raid and challenge panels: the tower's and the boss challenge's
// ranking windows.
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelCatalogue.h"
#include "Classes/Panels/PanelSteps.h"
#include "Classes/Raid/BossChallengeRankingTabMenuPanel.h"
#include "Classes/Raid/ChallengeRankingTabMenuPanel.h"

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

const PanelRow kRaidPanels[] = {
    PanelHearing(PANEL(BossChallengeRankingTabMenuPanel), kBossRankingHears),
    PanelHearing(PANEL(ChallengeRankingTabMenuPanel), kTowerRankingHears),
};

}  // namespace raid_panels

PanelRowSpan RaidPanelRows() { return RowsOf(raid_panels::kRaidPanels); }
