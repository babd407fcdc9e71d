// The guild territory panels and what they hear: the window takes the
// region answers and notices, the ranking answer only while shown, and the
// deck answer (the worn weapon may have changed).
#include "Classes/Guild/GuildOccupationPanel.h"
#include "Classes/Guild/GuildOccupationRankingPanel.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelRow.h"
#include "Classes/Panels/PanelSteps.h"

namespace occupation_panels {

using namespace panel_steps;
namespace G = GameMessage;

const PanelHears kOccupationHears[] = {
    {{ByController(G::GetGuildOccupationInfoRes), ByController(G::GetGuildOccupationInfoNotify),
      ByHud(G::ChangeEquipmentDeckRes)},
     {Hand(PanelType::GuildOccupationPanel)}},
    {{ByController(G::GetGuildOccupationRankingRes)}, {HandWhileVisible(PanelType::GuildOccupationPanel)}},
};

const PanelRow kOccupationPanels[] = {
    PanelHearing(PANEL(GuildOccupationPanel), kOccupationHears),
    PANEL(GuildOccupationRankingPanel),
};

}  // namespace occupation_panels

PanelRowSpan GuildOccupationPanelRows() { return RowsOf(occupation_panels::kOccupationPanels); }
