/*
 * Builds the daily attendance board once, hidden, and ticks its days whenever it is updated. Init
 * makes the shared frame and fills its window with cells from the basic attendance table. Each
 * cell's check mark asks ticks_ whether it is shown, so UpdateUi and markTodayReward change just
 * that state and let the board refresh.
 */
#include "Classes/Events/AttendancePanel.h"

#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelTimeline.h"
#include "Server/CommonData/MissionTables.h"

void AttendancePanel::Init(eng::Node* parent) {
    AttachCounted(parent);
    std::vector<NodeRow> rows = AttendanceBoardRows("OPTION_ATTENDANCE", 866, 505, Points(830, 390), 0.56f, 0.11f);
    // Rows are changed by index, so this has to happen before BuildNodes turns them into nodes.
    rows[kBoardClose].Lang(LongTextLanguages(), Look().At(0.85f, 0.11f)).Closes();
    rootNode = BuildNodes(this, rows, this)[kBoardWindow];
    if (rootNode) buildCells(rootNode);
    HidePanel(false);
}

// Cells in table order until a row is missing or names no reward shown here.
void AttendancePanel::buildCells(eng::Node* window) {
    const eng::Size w = window->contentSize();
    for (int i = 0; i < kMaxCells; ++i) {
        const AttendanceData* row = FromTables(GetAttendanceDataByIndex, ATTENDANCE_BASIC, i);
        if (!row) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid attendance data, dataIndex:%d", LOG_SRC, i);
            return;
        }
        const int column = i % kPerRow, line = i / kPerRow;
        const float x = float(column) * 117.5f + 0.093f * w.width;
        const float y = 0.84f * w.height - float(line) * 94.0f;
        const std::string name = "cell" + std::to_string(i);
        BuiltNodes frame = BuildNodes(window, {
            NineSliceRow("user_windowstat.png", Points(115, 88), {x / w.width, y / w.height}, 100).Name(name),
            LabelRow(TextFormat::Format("%d", row->dataId), 18, {0.05f, 0.86f}, 0).Under(0).Anchor(0, 0.5f)
                .Color(196, 149, 95),
        }, this);
        if (!frame[0]) return;
        // Gold is left out, so a row with gold alone counts as having no reward and ends the
        // board, its frame and number already built.
        const AttendanceReward reward = PickAttendanceReward(*row, false);
        if (reward.kind == AttendanceReward::None) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid attendance reward, dataIndex:%d", LOG_SRC, i);
            return;
        }
        std::vector<NodeRow> rows;
        if (!reward.icon.empty())
            // Raised for a row with energy, whichever reward it shows.
            rows.push_back(SpriteRow(reward.icon, {0.5f, row->energy > 0 ? 0.55f : 0.5f}, 0).Scale(reward.scale)
                               .Name(name + "Icon"));
        const std::string amount = TextFormat::Format("x %lld", reward.amount);
        rows.push_back(LabelRow(amount, 18, {0.93f, 0.15f}, 0).Looks(Count()).Color(209, 162, 128)
                           .Name(name + "Amount"));
        // i counts from 0 and the days from 1: cell 0 is ticked once checkedUpTo reaches 1.
        rows.push_back(SpriteRow("attendance_check.png", {0.5f, 0.5f}, 0).Hidden().Name(name + "Check")
                           .Shown([this, i] { return ticks_.Checked(i); }));
        BuildNodes(frame[0], rows, this);
    }
}

void AttendancePanel::UpdateUi(float) {
    const int n = PlayerAttendanceDay(false);
    // Day 0 means no player or no attended day; the ticks stay as they were and no timeline
    // starts.
    if (n == 0) return;
    ticks_.AtOnce(this, n);
    Timeline().At(0.5f).Call([this] { markTodayReward(); }).Run(this);
}

// The day is read again instead of being handed over from UpdateUi, so the value at the moment of
// the call counts.
void AttendancePanel::markTodayReward() { ticks_.MarkToday(this, PlayerAttendanceDay(false)); }
