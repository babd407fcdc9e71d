// The equipment upgrading panels' slots.
#include "Classes/Panels/PanelCatalogue.h"
#include "Classes/Upgrade/ActionProgressEffectPanel.h"

namespace {
const PanelRow kUpgradePanels[] = {
    PANEL(ActionProgressEffectPanel),
};
}  // namespace

PanelRowSpan UpgradePanelRows() { return RowsOf(kUpgradePanels); }
