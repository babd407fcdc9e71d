// The event window and the event picture.
#include "Classes/Events/EventImagePanel.h"
#include "Classes/Events/EventTabPanel.h"
#include "Classes/Panels/PanelRow.h"

namespace event_window_panels {

// The event window says what it hears in its own rows (EventTabPanel.cpp).
const PanelRow kEventWindowPanels[] = {
    PANEL(EventTabPanel),
    // Opened on 2011 by the fan-out and by the lobby's event button; hears nothing.
    PANEL(EventImagePanel),
};

}  // namespace event_window_panels

PanelRowSpan EventWindowPanelRows() { return RowsOf(event_window_panels::kEventWindowPanels); }
