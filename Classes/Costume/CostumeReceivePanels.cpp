// The received costume popup's slot and what it hears; the costume shop's
// rows are in CostumePanels.cpp.
#include "Classes/Costume/ReceiveCostumeInfoPanel.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelRow.h"
#include "Classes/Panels/PanelSteps.h"

namespace costume_receive_panels {

using namespace panel_steps;
using P = PanelType;

// The popup hears them by its own rows (ReceiveCostumeInfoPanel.cpp), then
// the shop; a costume list only once one came in the lobby.
const PanelHears kReceiveCostumeHears[] = {
    {{ByController(GameMessage::CostumeListNotify, Gate::CostumeListInLobby),
      ByController(GameMessage::CostumeExtractionNotify)},
     {Hand(P::CostumeShopPanel)}},
};

const PanelRow kCostumeReceivePanels[] = {
    PanelHearing(PANEL(ReceiveCostumeInfoPanel), kReceiveCostumeHears),
};

}  // namespace costume_receive_panels

PanelRowSpan CostumeReceivePanelRows() { return RowsOf(costume_receive_panels::kCostumeReceivePanels); }
