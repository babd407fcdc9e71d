// What the friends window's list tabs share: the list's scroll bar and the
// head of a row (league icon, name, points) with its fill.
#pragma once

#include <string>
#include <vector>

#include "Classes/Panels/PanelNodes.h"

namespace eng::ui {
class ListView;
}

// Always shown, 5 wide, placed from the list's corner.
void ShowFriendListScrollBar(eng::ui::ListView* list, const eng::Vec2& fromCorner);

// The row's layout ("friendRow", 550 x 86 on "pvp_window.png") and under it
// the league icon ("friendLeague"), the name ("friendName") and the points
// ("friendPoints"); more rows go under row 0.
std::vector<NodeRow> FriendRowHead();
// The layouts draw their background stretched.
void StretchFriendRows(const RowPool& rows);
// A league without an icon keeps the row's picture.
void FillFriendRowHead(eng::Node* row, int leagueDataId, const std::string& name, int points);
