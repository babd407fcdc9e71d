// The equipment upgrading panels' slots.
#include "Classes/Panels/PanelCatalogue.h"
#include "Classes/Upgrade/ActionProgressEffectPanel.h"
#include "Classes/Upgrade/AutoActionPanel.h"
#include "Classes/Upgrade/EnhancementEffectPanel.h"

namespace {
const PanelRow kUpgradePanels[] = {
    PANEL(ActionProgressEffectPanel),
    PANEL(EnhancementEffectPanel),
    PANEL(AutoActionPanel),
};
}  // namespace

PanelRowSpan UpgradePanelRows() { return RowsOf(kUpgradePanels); }
