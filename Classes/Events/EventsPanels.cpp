// The castle's slot and what it hears: the money, item and quota lists, and
// the mission, kingdom quest and tax messages its views take, handed on
// whatever view is shown.
#include "Classes/Events/CastlePanel.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelRow.h"
#include "Classes/Panels/PanelSteps.h"

namespace events_panels {

using namespace panel_steps;
namespace G = GameMessage;
namespace C = ClientEvent;

const PanelHears kCastleHears[] = {
    {{ByHud(G::UpdateMoneyNotify), ByHud(G::ItemListNotify), ByController(G::ContentQuotaNotify)},
     {Hand(PanelType::CastlePanel)}},
    {{ByHud(G::UpdateMissionNotify), ByHud(G::ReceiveMissionRewardRes), ByHud(G::KingdomQuestListNotify),
      ByHud(G::KingdomTaxNotify), ByHud(G::MissionCompleteImmediatelyRes), ByHud(C::RankingLoadedEvent)},
     {Hand(PanelType::CastlePanel)}},
};

const PanelRow kEventsPanels[] = {
    PanelHearing(PANEL(CastlePanel), kCastleHears),
};

}  // namespace events_panels

PanelRowSpan EventsPanelRows() { return RowsOf(events_panels::kEventsPanels); }
