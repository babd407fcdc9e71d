// The rows the to-do popup and its settings view share: an item's line on a
// time line, as rows of nodes (Classes/Panels/PanelNodes.h). The first row
// is the list's item, the second the row node that carries the item's type
// in its tag and holds the rest; a row's own controls go under index
// kTodayWorkRowNode and stand from index kTodayWorkRowControls on.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "Classes/Panels/PanelNodes.h"

constexpr int kTodayWorkRowNode = 1;
constexpr int kTodayWorkRowControls = 6;
constexpr float kTodayWorkRowHeight = 90;

// count rows into the list, built once in pool, each an item's line and the
// controls after it. The label ("text") is 36 high, 28 in the long-text
// languages and japaneseFontSize in Japanese; the first row's time line
// starts at the row's middle.
void BuildTodayWorkRows(RowPool& pool, eng::ui::ListView* list, size_t count, float japaneseFontSize,
                        const std::vector<NodeRow>& controls);
// The item on the row: its text, and its type in the row node's tag.
void FillTodayWorkRow(eng::Node* row, int type);
// The type in the tag of the row node a row control sits on; -1 for none.
int TodayWorkRowType(const eng::Node* control);
