// The rows the to-do popup and its settings view share: an item's line on a
// time line, as rows of nodes (Classes/Panels/PanelNodes.h). The first row
// is the list's item, the second the row node that carries the item's type
// in its tag and holds the rest; a row's own controls go under index
// kTodayWorkRowNode.
#pragma once

#include <string>
#include <vector>

#include "Classes/Panels/PanelNodes.h"

constexpr int kTodayWorkRowNode = 1;
constexpr float kTodayWorkRowHeight = 90;

// An item's row in a list listWidth wide; its label (named "text") of
// fontSize. The row's time line is named "timeline".
std::vector<NodeRow> TodayWorkRowLook(float listWidth, float fontSize);
// The time line of the list's first row starts at the row's middle.
void TodayWorkFirstRowLook(eng::Node* row);
// The type in the tag of the row node a row control sits on; -1 for none.
int TodayWorkRowType(const eng::Node* control);
// The text alias of an item ("" for an item without its row, logged).
std::string TodayWorkTextAlias(int type);
