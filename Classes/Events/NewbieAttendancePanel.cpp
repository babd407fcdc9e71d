/*
 * Builds a board of seven reward cells from the attendance table and checks the days the player
 * has attended. Init lays out the window and has buildDay add one cell per day; UpdateUi then sets
 * the marks through ticks_, the state that each check sprite's visibility is read from. Today's
 * mark follows half a second later through markTodayReward.
 */
#include "Classes/Events/NewbieAttendancePanel.h"

#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelTimeline.h"
#include "Server/CommonData/MissionTables.h"

void NewbieAttendancePanel::Init(eng::Node* parent) {
    AttachCounted(parent);
    BuiltNodes n = BuildNodes(this, {
        NineSliceRow("mask_bg.png", VisibleSize(), {0, 0}, 110).Anchor(0, 0),
        NineSliceRow("popup_window1.png", Points(972, 570), {0.5f, 0.5f}, 110).Name("frame"),
        NineSliceRow("chat_windowtitle.png", Points(972, 77), {0.5f, 0.925f}, 0).Under(1),
        LabelRow("TEXT_NEWBIE_ATTENDANCE_TITLE", 40, {0.5f, 0.5f}, 100).Under(2).Alias().Color(255, 210, 0)
            .Outline().Name("title"),
        NineSliceRow("popup_window2.png", Points(950, 434), {0.5f, 0.465f}, 0).Under(1).Name("inner"),
        NineSliceRow("window_edge1.png", Points(975, 10), {0.5f, 0.86f}, 0).Under(1),
        NineSliceRow("window_edge.png", Points(980, 574), {0.5f, 0.5f}, 0).Under(1),
        LabelRow("TEXT_MINI_ATTENDANCE_REWARD_MSG", 23, {0.03f, 0.05f}, 100).Under(1).Alias().Anchor(0, 0.5f)
            .Outline().Name("message"),
        ButtonRow("button_exit.png", {0.99f, 0.99f}, 100).Under(1).Closes().Name("close"),
    }, this);
    // The numbers are positions in the row list above: 1 is the frame and 4 the inner window.
    rootNode = n[1];
    // buildDay reads the sizes of both nodes without testing them, so they are tested here. The
    // loop ends at the first day that can't be built, so the cells shown are an unbroken run from
    // day 1.
    if (rootNode && n[4])
        for (int i = 0; i < kDays; ++i)
            if (!buildDay(rootNode, n[4], i)) break;
    HidePanel(false);
}

bool NewbieAttendancePanel::buildDay(eng::Node* frame, eng::Node* inner, int i) {
    const AttendanceData* row = FromTables(GetAttendanceDataByIndex, ATTENDANCE_NEWBIE, i);
    // A missing row gives an empty reward, so the test below covers both cases before anything is
    // built.
    const AttendanceReward reward = row ? PickAttendanceReward(*row, true) : AttendanceReward();
    // A grocery or box the tables lack has no icon or name to show either.
    if (!row || reward.kind == AttendanceReward::None || reward.rowMissing) {
        Log::Print(LOG_ERROR, row ? "%s,%s,%d,ERROR,invalid attendance reward, dataIndex:%d"
                                  : "%s,%s,%d,ERROR,invalid newbie attendance data, dataIndex:%d", LOG_SRC, i);
        return false;
    }
    const bool last = i == kDays - 1;
    const std::string name = "day" + std::to_string(i + 1);
    // Days 1 to 6 stand by the frame's width, in the inner window.
    const float x = frame->contentSize().width * (0.11f + 0.21f * float(i % 3)) / inner->contentSize().width;
    // x turns a fraction of the frame's width into one of the inner window's. With widths 972 and
    // 950, day 2 is at 0.32 of the frame and about 0.327 of the inner window. Day 5 has the same
    // x, since i % 3 picks the column, but stands in the lower row at 0.44.
    std::vector<NodeRow> rows = {
        NineSliceRow("shop_subtitle.png", last ? Points(303, 50) : Points(172, 42),
                     last ? eng::Vec2(0.82f, 0.91f) : eng::Vec2(x, i < 3 ? 0.92f : 0.44f), 100).Name(name),
        LabelRow(AttendanceDayText(i + 1), 29, {0.5f, 0.5f}, 0).Under(0).Outline(),
    };
    // The seventh day's goods box stands on a backing frame, the others hang from their plates.
    if (last)
        AddRows(rows, {
            NineSliceRow("pvp_window.png", Points(300, 360), {0.5f, 0.07f}, 0).Anchor(0.5f, 1).Name(name + "Back"),
            NineSliceRow("pvp_line1.png", Points(282, 344), {0.5f, 0.5f}, 0).Under(0),
        }, 0);
    // The parent is given by row position: 0 is the day's plate and 2 the backing frame, which
    // exists only for the seventh day. The returned position is kept because the rows below hang
    // from this box, whose own place differs between the two layouts.
    const int goods = AddRow(rows, NineSliceRow("packagestore_goodsbox.png", last ? Points(187, 173) : Points(180, 170),
                                                {0.5f, last ? 0.6f : 0.2f}, 0).Under(last ? 2 : 0)
                                       .Anchor(0.5f, last ? 0.5f : 1).Scale(last ? 1.5f : 1).Name(name + "Goods"));
    AddRow(rows, SpriteRow("item_effect.png", {0.5f, 0.5f}, 0).Under(goods));
    AddRow(rows, SpriteRow(reward.icon, {0.5f, reward.iconY}, 100)
                     .Under(goods).Scale(reward.scale + (last ? 0.3f : 0.0f)).Name(name + "Icon"));
    const std::string label = TextFormat::Format("%s x%lld", TextFor(reward.nameAlias), reward.amount);
    // The seventh day's text hangs from the backing frame, the others from the goods box, where
    // the label's box keeps a long name centred within the cell's width.
    if (last) {
        AddRow(rows, LabelRow(label, 25, {0.5f, 0.14f}, 0).Under(2).Outline().Name(name + "Reward")
                         .Lang({TEXT_LANGUAGE_JAPANESE}, Look().FontSize(23))
                         .Lang({TEXT_LANGUAGE_KOREAN}, Look().FontSize(28)));
    } else {
        AddRow(rows, LabelRow(label, 20, {0.5f, 0.21f}, 0).Under(goods).Outline()
                         .Box(OfParent(1, 0.3f)).Align(eng::TextHAlignment::CENTER, eng::TextVAlignment::BOTTOM)
                         .Name(name + "Reward"));
    }
    // The lambda copies i because it runs after this call has ended. It reads ticks_ each time, so
    // a mark appears without the cell being rebuilt.
    AddRow(rows, SpriteRow("attendance_check.png", {0.5f, 0.5f}, 100).Under(goods).Scale(last ? 1.5f : 1.3f)
                     .Hidden().Name(name + "Check").Shown([this, i] { return ticks_.Checked(i); }));
    // Position 0 is the plate; without it the day counts as failed and Init stops there.
    return BuildNodes(inner, rows, this)[0] != nullptr;
}

void NewbieAttendancePanel::UpdateUi(float) {
    const int day = PlayerAttendanceDay(true);
    // Returning here also keeps the delayed mark from being scheduled on a closed board.
    if (day == 0) {
        CloseSlot();
        return;
    }
    ticks_.AtOnce(this, day);
    // The delayed call asks for the player's day again and doesn't reuse the one read above.
    Timeline().At(0.5f).Call([this] { markTodayReward(); }).Run(this);
}

// The day byte may wrap negative: no day then.
void NewbieAttendancePanel::markTodayReward() { ticks_.MarkToday(this, PlayerAttendanceDay(true)); }
