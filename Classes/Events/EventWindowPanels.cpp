// The event window and the event picture, with what they hear.
#include "Classes/Events/EventImagePanel.h"
#include "Classes/Events/EventTabPanel.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelRow.h"
#include "Classes/Panels/PanelSteps.h"

namespace event_window_panels {

using namespace panel_steps;
using P = PanelType;
namespace G = GameMessage;

// The world has stored the schedule before; the daily tab refreshes even hidden.
const PanelHears kEventWindowHears[] = {
    {{ByController(G::EnhancementBonusNotify)}, {Hand(P::EventTabPanel)}},
};

const PanelRow kEventWindowPanels[] = {
    PanelHearing(PANEL(EventTabPanel), kEventWindowHears),
    // Opened on 2011 by the fan-out and by the lobby's event button; hears nothing.
    PANEL(EventImagePanel),
};

}  // namespace event_window_panels

PanelRowSpan EventWindowPanelRows() { return RowsOf(event_window_panels::kEventWindowPanels); }
