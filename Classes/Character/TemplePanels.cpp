// The temple's slot; what it hears stands with the temple.
#include "Classes/Character/TemplePanel.h"
#include "Classes/Panels/PanelRow.h"

namespace temple_panels {

const PanelRow kTemplePanels[] = {
    PANEL(TemplePanel),
};

}  // namespace temple_panels

PanelRowSpan TemplePanelRows() { return RowsOf(temple_panels::kTemplePanels); }
