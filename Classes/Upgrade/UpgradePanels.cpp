// The equipment upgrading panels' slots.
#include "Classes/Panels/PanelRow.h"
#include "Classes/Panels/PanelSteps.h"
#include "Classes/Upgrade/ActionProgressEffectPanel.h"
#include "Classes/Upgrade/AutoActionPanel.h"
#include "Classes/Upgrade/EnhancementEffectPanel.h"
#include "Classes/Upgrade/EquipmentGuidePanel.h"

// Named, not anonymous: the unity build puts other files' private names beside these.
namespace upgrade_panels {

using namespace panel_steps;

const PanelRow kUpgradePanels[] = {
    PANEL(ActionProgressEffectPanel),
    PANEL(EnhancementEffectPanel),
    PANEL(AutoActionPanel),
    PANEL(EquipmentGuidePanel),
};
}  // namespace upgrade_panels

PanelRowSpan UpgradePanelRows() { return RowsOf(upgrade_panels::kUpgradePanels); }
