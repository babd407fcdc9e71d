// What the friends window's list tabs share: the list's scroll bar and the
// head of a row (league icon, name, points) with its fill.
#pragma once

#include <string>
#include <vector>

#include "Classes/Panels/PanelNodes.h"
#include "platform/engine/Fwd.h"

// Always shown, 5 wide, placed from the list's corner.
void ShowFriendListScrollBar(eng::ui::ListView* list, const eng::Vec2& fromCorner);

// What a row's head shows.
struct FriendHead {
    std::string league = "pvp_bronze.png";
    std::string name, points;
    // A league without an icon keeps the row's picture.
    void Set(int leagueDataId, const std::string& userName, int duelPoints);
};

// The row's layout ("friendRow", 550 x 86 on "pvp_window.png") and under it
// the league icon ("friendLeague"), the name ("friendName") and the points
// ("friendPoints"), filled from heads[row] on each refill (heads outlives the
// rows and holds one head a row); more rows go under row 0.
std::vector<NodeRow> FriendRowHead(const std::vector<FriendHead>& heads);
// The layouts draw their background stretched.
void StretchFriendRows(const RowPool& rows);
