// The attendance boards' and the bingo board's slots and what they hear;
// the castle's and the event window's rows are in the other tables of this
// folder.
#include "Classes/Events/AttendancePanel.h"
#include "Classes/Events/EventBingoPanel.h"
#include "Classes/Events/MiniAttendancePanel.h"
#include "Classes/Events/NewbieAttendancePanel.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelRow.h"
#include "Classes/Panels/PanelSteps.h"

namespace attendance_panels {

using namespace panel_steps;
using P = PanelType;

// Made on its first notice, then handed it.
const PanelHears kMiniAttendanceHears[] = {
    {{ByController(GameMessage::MiniAttendanceRewardNotify)},
     {Create(P::MiniAttendancePanel), Hand(P::MiniAttendancePanel)}},
};

// The draw's answer; the world has applied it to the board first.
const PanelHears kBingoHears[] = {
    {{ByController(GameMessage::DrawRandomBingoRes)}, {Hand(P::EventBingoPanel)}},
};

const PanelRow kAttendancePanels[] = {
    PanelHearing(PANEL(EventBingoPanel), kBingoHears),
    PANEL(AttendancePanel),
    PANEL(NewbieAttendancePanel),
    PanelHearing(PANEL(MiniAttendancePanel), kMiniAttendanceHears),
    PANEL(MiniAttendanceWeekPanel),
};

}  // namespace attendance_panels

PanelRowSpan AttendancePanelRows() { return RowsOf(attendance_panels::kAttendancePanels); }
