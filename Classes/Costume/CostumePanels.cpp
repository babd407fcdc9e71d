// The costume panels.
#include "Classes/Costume/CostumeShopPanel.h"
#include "Classes/Panels/PanelRow.h"

namespace costume_panels {

// The shop says what it hears in its own rows (CostumeShopPanel.cpp).
const PanelRow kCostumePanels[] = {
    PANEL(CostumeShopPanel),
};

}  // namespace costume_panels

PanelRowSpan CostumePanelRows() { return RowsOf(costume_panels::kCostumePanels); }
