// The attendance boards' and the bingo board's slots;
// the castle's and the event window's rows are in the other tables of this
// folder.
#include "Classes/Events/AttendancePanel.h"
#include "Classes/Events/EventBingoPanel.h"
#include "Classes/Events/MiniAttendancePanel.h"
#include "Classes/Events/NewbieAttendancePanel.h"
#include "Classes/Panels/PanelRow.h"

namespace attendance_panels {

// The boards say what they hear in their own rows.
const PanelRow kAttendancePanels[] = {
    PANEL(EventBingoPanel),
    PANEL(AttendancePanel),
    PANEL(NewbieAttendancePanel),
    PANEL(MiniAttendancePanel),
    PANEL(MiniAttendanceWeekPanel),
};

}  // namespace attendance_panels

PanelRowSpan AttendancePanelRows() { return RowsOf(attendance_panels::kAttendancePanels); }
