// What the attendance boards share on screen: the frame the daily boards hang
// in and the days a board checks; with what they show of a day.
#pragma once

#include <string>
#include <vector>

#include "Classes/Events/AttendanceDays.h"
#include "Classes/Panels/PanelNodes.h"

class PanelBase;

// The days a board checks, its rows Shown(Checked(i)): on each showing those before today at once (today too
// when opened by a button), today's half a second later.
struct AttendanceTicks {
    int checkedUpTo = 0;
    bool fromButton = false;  // set before every show by the board's opener

    bool Checked(int i) const { return i < checkedUpTo; }
    void AtOnce(PanelBase* board, int day);
    // Today's check; only a day among the built cells has one.
    void MarkToday(PanelBase* board, int day);
};

// The daily boards' frame, hung from its title board by two chains: the mask, the window "chat_tapoff.png" of
// width x height at (0.5, 0.42) (row kBoardWindow, "window", cascading) and "chat_tapon.png" 18 x 22 smaller in
// it, the pane "popup_window2.png" (row kBoardPane, "inner") at (0.5, paneY), the title board with the title (an
// alias, "title"), the reward description ("description") and the close button (row kBoardClose, "close", what it
// does the board's own) at (0.5, closeY) reading "CLOSE".
enum { kBoardWindow = 1, kBoardPane = 3, kBoardClose = 9 };
std::vector<NodeRow> AttendanceBoardRows(const std::string& title, float width, float height, const Extent& pane,
                                         float paneY, float closeY);
