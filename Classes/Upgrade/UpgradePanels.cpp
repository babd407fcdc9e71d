// The equipment upgrading panels' slots.
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelRow.h"
#include "Classes/Panels/PanelSteps.h"
#include "Classes/Upgrade/ActionProgressEffectPanel.h"
#include "Classes/Upgrade/AutoActionPanel.h"
#include "Classes/Upgrade/EnhancementEffectPanel.h"
#include "Classes/Upgrade/EquipmentGuidePanel.h"

// Named, not anonymous: the unity build puts other files' private names beside these.
namespace upgrade_panels {

using namespace panel_steps;

// The guide's detail answers and its drop lists' events, in any scene.
const PanelHears kGuideHears[] = {
    {{ByController(GameMessage::ReceiveEquipmentGuideRewardRes), ByController(GameMessage::ExtractEquipmentAppearanceRes),
      ByController(GameMessage::EquipEquipmentAppearanceRes), ByController(ClientEvent::EquipmentTypeChosenEvent),
      ByController(ClientEvent::EquipmentGradeChosenEvent), ByController(ClientEvent::EquipmentDropListClosedEvent)},
     {Hand(PanelType::EquipmentGuidePanel)}},
};

const PanelRow kUpgradePanels[] = {
    PANEL(ActionProgressEffectPanel),
    PANEL(EnhancementEffectPanel),
    PANEL(AutoActionPanel),
    PanelHearing(PANEL(EquipmentGuidePanel), kGuideHears),
};
}  // namespace upgrade_panels

PanelRowSpan UpgradePanelRows() { return RowsOf(upgrade_panels::kUpgradePanels); }
