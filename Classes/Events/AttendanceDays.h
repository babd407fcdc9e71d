// What the attendance boards show of a day: the reward its row names, the
// player's day and the day's caption; and the frame the daily boards hang in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/Panels/PanelNodes.h"

struct AttendanceData;
class PanelBase;

// What an attendance row shows: the first reward it names. The daily board
// does not show gold; the newbie board does.
struct AttendanceReward {
    enum Kind : uint8_t { None, Diamond, Gold, Energy, Grocery, RandomBox };
    Kind kind = None;
    std::string icon;       // "" when the grocery or random box row is missing
    std::string nameAlias;  // the reward's name, a text alias
    float scale = 1;
    int64_t amount = 0;
    bool rowMissing = false;  // a grocery or random box the tables lack
    float iconY = 0.5f;       // the icon's height in its cell; the energy stone stands a little higher
};
AttendanceReward PickAttendanceReward(const AttendanceData& row, bool withGold);

// The player's day of the basic or the newbie attendance (0 without a player).
int8_t PlayerAttendanceDay(bool newbie);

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

// "1st Day", "2nd Day" in English, else the translated day text with the day.
std::string AttendanceDayText(int day);

// The daily boards' frame, hung from its title board by two chains: the mask, the window "chat_tapoff.png" of
// width x height at (0.5, 0.42) (row kBoardWindow, "window", cascading) and "chat_tapon.png" 18 x 22 smaller in
// it, the pane "popup_window2.png" (row kBoardPane, "inner") at (0.5, paneY), the title board with the title (an
// alias, "title"), the reward description ("description") and the close button (row kBoardClose, "close", what it
// does the board's own) at (0.5, closeY) reading "CLOSE".
enum { kBoardWindow = 1, kBoardPane = 3, kBoardClose = 9 };
std::vector<NodeRow> AttendanceBoardRows(const std::string& title, float width, float height, const Extent& pane,
                                         float paneY, float closeY);
