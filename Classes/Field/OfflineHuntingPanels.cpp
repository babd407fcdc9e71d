// The slots of the field pop-ups and the offline hunting panels.
#include "Classes/Dialogs/ConfirmPanel.h"
#include "Classes/Field/FieldDropGroceryInfoPanel.h"
#include "Classes/Field/FieldOfflineHuntingInfoPanel.h"
#include "Classes/Field/OfflineHuntingResultPanel.h"
#include "Classes/Field/RecommendRegionPowerPanel.h"
#include "Classes/Panels/PanelCatalogue.h"

namespace offline_hunting_panels {

const PanelRow kOfflineHuntingPanels[] = {
    PANEL(FieldDropGroceryInfoPanel),
    PANEL(RecommendRegionPowerPanel),
    DIALOG(FieldOfflineHuntingInfoPanel, 2),
    PANEL(OfflineHuntingResultPanel),
};

}  // namespace offline_hunting_panels

PanelRowSpan OfflineHuntingPanelRows() { return RowsOf(offline_hunting_panels::kOfflineHuntingPanels); }
