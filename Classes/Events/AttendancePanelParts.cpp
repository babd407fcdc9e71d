/*
 * Holds the tick state and the frame that attendance boards share. AtOnce sets how many days are
 * checked when a board shows, MarkToday later raises that to include today, and both refresh the
 * board so that its check marks follow. AttendanceBoardRows returns the frame as a list of rows
 * whose positions in the list serve as parent indices.
 */
#include "Classes/Events/AttendancePanelParts.h"

#include <algorithm>

#include "Classes/App/TextManager.h"
#include "Classes/Panels/PanelBase.h"

// On day 3 this checks 2 days, cells 0 and 1, and leaves cell 2 to MarkToday; opened from the
// button it checks all 3.
void AttendanceTicks::AtOnce(PanelBase* board, int day) {
    checkedUpTo = fromButton ? day : day - 1;
    board->Refresh();
}

void AttendanceTicks::MarkToday(PanelBase* board, int day) {
    // The maximum keeps the count from falling, so a call after a button opening, or with day 0,
    // removes no tick.
    checkedUpTo = std::max(checkedUpTo, day);
    board->Refresh();
}

std::vector<NodeRow> AttendanceBoardRows(const std::string& title, float width, float height, const Extent& pane,
                                         float paneY, float closeY) {
    const eng::Color4B brown(141, 49, 0, 255);
    // Order matters: Under(4) means the title board, and kBoardWindow, kBoardPane and kBoardClose
    // are indices into this list. A row put in before one of them shifts them all.
    return {
        NineSliceRow("mask_bg.png", VisibleSize(), {0, 0}, 110).Anchor(0, 0),
        NineSliceRow("chat_tapoff.png", Points(width, height), {0.5f, 0.42f}, 110).Cascade().Name("window"),
        NineSliceRow("chat_tapon.png", Points(width - 18, height - 22), {0.5f, 0.5f}, 0).Under(kBoardWindow),
        NineSliceRow("popup_window2.png", pane, {0.5f, paneY}, 0).Under(kBoardWindow).Name("inner"),
        NineSliceRow("custom_board.png", Points(593, 100), {0.5f, 1.12f}, 0).Under(kBoardWindow),
        LabelRow(title, 38, {0.5f, 0.5f}, 100).Under(4).Alias().Outline(brown)
            .Lang({TEXT_LANGUAGE_JAPANESE}, Look().At(0.5f, 0.51f)).Name("title"),
        NineSliceRow("custom_chain.png", Points(45, 42), {0.25f, 1.01f}, 0).Under(kBoardWindow),
        NineSliceRow("custom_chain.png", Points(45, 42), {0.75f, 1.01f}, 0).Under(kBoardWindow),
        LabelRow("ATTENDANCE_REWARD_DESC", 21, {0.025f, 0.112f}, 100).Under(kBoardWindow).Alias().Anchor(0, 0.5f)
            .Color(250, 226, 194).Outline(eng::Color4B(130, 64, 8, 255)).Name("description"),
        ButtonRow("public_button4.png", {0.5f, closeY}, 100).Under(kBoardWindow).Disabled("public_button4.png")
            .Name("close"),
        LabelRow("CLOSE", 32, {0.49f, 0.5f}, 0).Under(kBoardClose).Alias().Outline(brown)
            .Lang({TEXT_LANGUAGE_JAPANESE}, Look().At(0.51f, 0.5f)),
    };
}
