// The castle's slot.
#include "Classes/Events/CastlePanel.h"
#include "Classes/Panels/PanelRow.h"

namespace events_panels {

// The castle says what it hears in its own rows (CastlePanel.cpp).
const PanelRow kEventsPanels[] = {
    PANEL(CastlePanel),
};

}  // namespace events_panels

PanelRowSpan EventsPanelRows() { return RowsOf(events_panels::kEventsPanels); }
