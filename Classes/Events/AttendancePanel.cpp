#include "Classes/Events/AttendancePanel.h"

#include "Classes/Events/AttendanceDays.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelTimeline.h"
#include "Server/CommonData/MissionTables.h"

void AttendancePanel::Init(eng::Node* parent) {
    AttachCounted(parent);
    const eng::Color4B titleOutline(141, 49, 0, 255);
    BuiltNodes n = BuildNodes(this, {
        NineSliceRow("mask_bg.png", VisibleSize(), {0, 0}, 110).Anchor(0, 0),
        NineSliceRow("chat_tapoff.png", Points(866, 505), {0.5f, 0.42f}, 110).Cascade().Name("window"),
        NineSliceRow("chat_tapon.png", Points(848, 483), {0.5f, 0.5f}, 0).Under(1),
        NineSliceRow("popup_window2.png", Points(830, 390), {0.5f, 0.56f}, 0).Under(1),
        NineSliceRow("custom_board.png", Points(593, 100), {0.5f, 1.12f}, 0).Under(1),
        LabelRow("OPTION_ATTENDANCE", 38, {0.5f, 0.5f}, 100).Under(4).Alias().Outline(titleOutline)
            .Lang({TEXT_LANGUAGE_JAPANESE}, Look().At(0.5f, 0.51f)).Name("title"),
        NineSliceRow("custom_chain.png", Points(45, 42), {0.25f, 1.01f}, 0).Under(1),
        NineSliceRow("custom_chain.png", Points(45, 42), {0.75f, 1.01f}, 0).Under(1),
        LabelRow("ATTENDANCE_REWARD_DESC", 21, {0.025f, 0.112f}, 100).Under(1).Alias().Anchor(0, 0.5f)
            .Color(250, 226, 194).Outline(eng::Color4B(130, 64, 8, 255)).Name("description"),
        ButtonRow("public_button4.png", {0.5f, 0.11f}, 100).Under(1).Lang(LongTextLanguages(), Look().At(0.85f, 0.11f))
            .Disabled("public_button4.png").Closes().Name("close"),
        LabelRow("CLOSE", 32, {0.49f, 0.5f}, 0).Under(9).Alias().Outline(titleOutline)
            .Lang({TEXT_LANGUAGE_JAPANESE}, Look().At(0.51f, 0.5f)),
    }, this);
    rootNode = n[1];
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
        const AttendanceReward reward = PickAttendanceReward(*row, false);
        if (reward.kind == AttendanceReward::None) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid attendance reward, dataIndex:%d", LOG_SRC, i);
            return;
        }
        std::vector<NodeRow> rows;
        if (!reward.icon.empty())
            rows.push_back(SpriteRow(reward.icon, {0.5f, reward.iconY}, 0).Scale(reward.scale).Name(name + "Icon"));
        const std::string amount = TextFormat::Format("x %lld", static_cast<long long>(reward.amount));
        rows.push_back(LabelRow(amount, 18, {0.93f, 0.15f}, 0).Looks(Count()).Color(209, 162, 128)
                           .Name(name + "Amount"));
        rows.push_back(SpriteRow("attendance_check.png", {0.5f, 0.5f}, 0).Hidden().Name(name + "Check")
                           .Shown([this, i] { return i < checkedUpTo_; }));
        BuildNodes(frame[0], rows, this);
    }
}

void AttendancePanel::UpdateUi(float) {
    const int n = PlayerAttendanceDay(false);
    if (n == 0) return;
    checkedUpTo_ = fromButton_ ? n : n - 1;
    Refresh();
    Timeline().At(0.5f).Call([this] { markTodayReward(); }).Run(this);
}

// Only a day among the built cells has a check; the day was checked at once
// from the option panel.
void AttendancePanel::markTodayReward() {
    checkedUpTo_ = std::max(checkedUpTo_, int(PlayerAttendanceDay(false)));
    Refresh();
}
