// The field panels: the world map and the region window.
#include "Classes/Field/RegionPanel.h"
#include "Classes/Field/WorldMapPanel.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelRow.h"
#include "Classes/Panels/PanelSteps.h"

namespace field_panels {

using namespace panel_steps;
using P = PanelType;
namespace G = GameMessage;
namespace C = ClientEvent;

const PanelHears kRegionHears[] = {
    {{ByHud(G::UpdateMoneyNotify), ByHud(G::ItemListNotify), ByController(G::ContentQuotaNotify)},
     {Hand(P::RegionPanel)}},
    {{ByController(G::ChangeOfflineRegionRes)}, {Hand(P::RegionPanel)}},
    {{ByHud(G::ChangeEquipmentDeckRes)}, {Hand(P::RegionPanel)}},
    {{ByController(C::EnterSelectedRegionEvent)}, {Hand(P::RegionPanel)}},
};

// The map is built hidden for the occupation messages and the two events,
// so that it is ready when opened.
const PanelHears kWorldMapHears[] = {
    {{ByHud(G::OpenRegionNotify), ByHud(G::CloseRegionNotify), ByController(C::FirstRegionOpenEvent),
      ByController(C::WorldMapSelectionResetEvent)},
     {Create(P::WorldMapPanel), Hand(P::WorldMapPanel)}},
    {{ByController(G::ChangeOfflineRegionRes)}, {Hand(P::WorldMapPanel)}},
};

const PanelRow kFieldPanels[] = {
    PanelHearing(PANEL(RegionPanel), kRegionHears),
    PanelHearing(PANEL(WorldMapPanel), kWorldMapHears),
};

}  // namespace field_panels

PanelRowSpan FieldPanelRows() { return RowsOf(field_panels::kFieldPanels); }
