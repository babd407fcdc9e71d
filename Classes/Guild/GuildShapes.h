// What the guild's windows share, each built once:
//
// (the window frame is the panels' own, AddWindowFrame in
// Classes/Panels/PanelFrames.h)
// - the tab pages: each page a GuildPage, built in a content node the size
//   of the window it lies on (the window's tabs a TabWindow whose pages are
//   all made at once, with their marks);
// - rows on a row pool filled by a step that goes on, stops (this row and
//   the later ones hidden) or aborts (this row and the later ones left as
//   they stand);
// - the rank mark: places 1 to 3 as their icons, later places as a number;
// - a member row from a table of columns, each saying what of the member
//   record it shows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelFrames.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Panels/PanelShapes.h"
#include "platform/engine/Fwd.h"

struct GuildMemberProperty;

// --- the tab pages ---

// A page of a guild window: back key blocked (the window takes it), on its
// parent at z-order 120, its nodes in a content node the parent's size
// (z-order 100, the page's root), shown without swallowing touches so the
// window around it keeps them.
class GuildPage : public PanelBase {
public:
    // z: the page's z-order on its parent (the hall's info and member pages
    // lie at 100, under the pages that cover them).
    explicit GuildPage(int z = 120) : pageZ_(z) {}
    void Init(eng::Node* parent) override;
    void ShowPanel() override { ShowEmbedded(); }

protected:
    // Builds the page's nodes in content.
    virtual void BuildPage(eng::Node* content) = 0;

private:
    int pageZ_;
};

// The pages' list: 554 x 510 centred at (50 %, 44.5 %) of content, items 5
// apart, its scroll bar always shown (8 wide, yellow); named "list".
eng::ui::ListView* BuildGuildList(eng::Node* content, eng::ui::Gravity gravity);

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

// --- the rank mark ---

struct GuildRankMarkLook {
    eng::Vec2 at{0.08f, 0.5f};  // fractions of the row
    float iconScale = 1;
    float numberSize = 36;
    eng::Color3B numberColour{254, 215, 0};
    int outline = 1;
    int z = 100;
};

// The icon "rankIcon" and the number "rankNumber" under row under.
void AddGuildRankMark(std::vector<NodeRow>& rows, int under, const GuildRankMarkLook& look = {});
// Places 1 to 3 show "ranking_icon%d.png", later places the number "%d";
// a place of 0 or below shows neither.
void SetGuildRankMark(eng::Node* row, int place);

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

// The rows of one member row: the layout, then one node per column under it
// (outlined labels centred on their point). details acts for the Details
// button; its tag is set by SetGuildRowTags.
std::vector<NodeRow> GuildMemberRowRows(const std::vector<GuildMemberColumn>& columns, const GuildMemberRowLook& look,
                                        NodeRow::Act details);
// Tags each row's button so named with the row's index.
void SetGuildRowTags(const RowPool& pool, const std::string& button);
// Shows member in row, column by column.
void FillGuildMemberRow(eng::Node* row, const std::vector<GuildMemberColumn>& columns,
                        const GuildMemberProperty& member);
