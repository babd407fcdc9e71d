// What the guild's lists share, each built once:
// - rows on a row pool filled by a step that goes on, stops (this row and
//   the later ones hidden) or aborts (this row and the later ones left as
//   they stand);
// - a row's button with its caption;
// - a member row from a table of columns, each saying what of the member
//   record it shows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Classes/Panels/PanelNodes.h"
#include "platform/engine/Fwd.h"

struct GuildMemberProperty;

// --- rows with a fill that can stop or abort ---

enum class GuildRowStep : uint8_t {
    Next,   // the row is filled; go on
    Stop,   // no record for this row: it and the later rows are hidden
    Abort,  // the fill gives up here: this row shows as it was, the later ones stand as they were
};

using GuildRowFill = std::function<GuildRowStep(eng::ui::Widget* row, size_t i)>;

// Fills pool's rows 0 .. min(count, rows) - 1 in order, then shows the rows
// filled (an abort shows its own row too and keeps the rows that were shown
// before); returns how many rows are shown.
size_t FillGuildRows(RowPool& pool, size_t count, const GuildRowFill& fill);

// count rows made from rows into list, the first shown of them listed.
void BuildGuildRows(RowPool& pool, size_t count, const std::vector<NodeRow>& rows, eng::ui::ListView* list,
                    size_t shown = 0);

// button under the row (row 0) with its caption, an alias centred on it in
// white with a black outline; returns the button's index.
int AddGuildRowButton(std::vector<NodeRow>& rows, NodeRow button, const char* caption, float captionSize = 21);

// --- the member row ---

enum class GuildMemberField : uint8_t {
    None,          // a fixed picture
    GradeText,     // "[%s]" of the grade's text; an unknown grade keeps the text
    GradeIcon,     // the grade's icon
    Name,
    Contribution,  // format with the caption's text and `contribution`
    LastWeek,      // format with the caption's text and `lastWeekContribution`
    Level,         // format with the caption's text and `level`
    Online,        // "ON", shown while online
    LastLogout,    // the time since the last logout, shown while offline
    Details,       // the button asking for the member's details
};

struct GuildMemberColumn {
    GuildMemberField field = GuildMemberField::None;
    NodeKind kind = NodeKind::Label;  // Label, Sprite, NineSlice or Button
    const char* name = "";
    const char* first = "";    // the first text (a label), the picture (others)
    const char* caption = "";  // the alias the format's %s takes ("" none); a button's label
    const char* format = "";
    float fontSize = 22;
    bool nameFont = false;     // the character-name font, else the language's
    eng::Color3B colour{255, 255, 255};
    float x = 0, y = 0;        // fractions of the row
    float w = 0, h = 0;        // a nine-slice's size
};

struct GuildMemberRowLook {
    std::string background = "pvp_window.png";
    Extent size = Points(548, 155);
    float buttonCaptionSize = 28;
};

// The member lists' columns: grade, name and divider on the left, then
// middle, the online state or the time since the last logout at statusY,
// and the details button on the right.
std::vector<GuildMemberColumn> GuildMemberColumns(std::vector<GuildMemberColumn> middle, float statusY);

// What the member rows' labels show, by row and then by column; a row's
// texts start as its labels are built.
using GuildMemberTexts = std::vector<std::vector<std::string>>;

// count rows' texts as built.
GuildMemberTexts GuildMemberBuiltTexts(const std::vector<GuildMemberColumn>& columns, size_t count);

// The rows of one member row: the layout, then one node per column under it
// (outlined labels centred on their point, showing texts at each refill).
// details acts for the Details button with the row's index.
std::vector<NodeRow> GuildMemberRowRows(const std::vector<GuildMemberColumn>& columns, const GuildMemberRowLook& look,
                                        std::function<void(int row)> details, const GuildMemberTexts& texts);
// Shows member in row, column by column: its labels' texts (the refill
// writes them) and its grade icon and online state.
void FillGuildMemberRow(eng::Node* row, std::vector<std::string>& texts, const std::vector<GuildMemberColumn>& columns,
                        const GuildMemberProperty& member);
