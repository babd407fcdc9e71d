// The field panels: the world map and the region window.
#include "Classes/Field/RegionPanel.h"
#include "Classes/Field/WorldMapPanel.h"
#include "Classes/Panels/PanelRow.h"

namespace field_panels {

// Each window says what it hears in its own rows (RegionPanel.cpp, WorldMapPanel.cpp).
const PanelRow kFieldPanels[] = {
    PANEL(RegionPanel),
    PANEL(WorldMapPanel),
};

}  // namespace field_panels

PanelRowSpan FieldPanelRows() { return RowsOf(field_panels::kFieldPanels); }
