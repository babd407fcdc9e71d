// What the guild's windows share, each built once:
//
// - the window frame: the dimming mask, the window, its title bar and edge
//   strip, the edge frame, the inner panel and the close button, as rows
//   ("mask", "window", "titleBar", "titleEdge", "edge", "inner", "close"):
//
//     std::vector<NodeRow> rows;
//     GuildFrameRows f = AddGuildFrame(rows, GuildFrameLook{}.Window(Points(590, 620), 0.5f, 0.48f)...);
//
// - the tab pages: a tab window on the frame whose pages are all made at
//   once (they hear the guild's messages while hidden), each tab button
//   with its exclamation mark ("mark0", "mark1"...); each page a GuildPage,
//   built in a content node the size of the window it lies on;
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
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Panels/PanelShapes.h"

struct GuildMemberProperty;

namespace eng {
class Node;
namespace ui {
class Button;
class Widget;
}  // namespace ui
}  // namespace eng

// --- the window frame ---

struct GuildFrameLook {
    bool mask = true;                 // "mask_bg.png" over the visible area
    std::string window = "popup_window1.png";
    Extent size = Points(590, 620);
    eng::Vec2 at{0.5f, 0.5f};         // fractions of the parent (the mask when there is one)
    int z = 100;
    Extent titleBar;                  // "chat_windowtitle.png" hanging from the top; empty none
    Extent titleEdge;                 // "window_edge1.png" under the title bar; empty none
    Extent edge;                      // "window_edge.png" centred; empty none
    Extent inner;                     // "popup_window2.png"; empty none
    eng::Vec2 innerAt{0.5f, 0.5f};
    bool close = true;                // "button_exit.png", closing the panel's slot
    eng::Vec2 closeAt{0.99f, 0.995f};

    GuildFrameLook& Window(const Extent& s, float fx, float fy) { size = s; at = eng::Vec2(fx, fy); return *this; }
    GuildFrameLook& Picture(const std::string& frame) { window = frame; return *this; }
    GuildFrameLook& NoMask() { mask = false; return *this; }
    GuildFrameLook& Title(const Extent& bar, const Extent& strip = {}) { titleBar = bar; titleEdge = strip; return *this; }
    GuildFrameLook& Edge(const Extent& e) { edge = e; return *this; }
    GuildFrameLook& Inner(const Extent& s, float fx, float fy) { inner = s; innerAt = eng::Vec2(fx, fy); return *this; }
    GuildFrameLook& Close(float fx, float fy) { close = true; closeAt = eng::Vec2(fx, fy); return *this; }
    GuildFrameLook& NoClose() { close = false; return *this; }
};

// The frame's row indices in the rows it was added to (-1: not built).
struct GuildFrameRows {
    int mask = -1, window = -1, titleBar = -1, titleEdge = -1, edge = -1, inner = -1, close = -1;
};

// Appends the frame's rows to rows; the first is the root the panel keeps.
GuildFrameRows AddGuildFrame(std::vector<NodeRow>& rows, const GuildFrameLook& look);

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

class GuildTabs {
public:
    // The tab buttons on window (the strip) with their marks
    // "icon_exclamation.png" at markAt of each button, hidden; the pages made
    // and built at once under pages, hidden. Nothing once built.
    void Build(PanelBase* owner, eng::Node* window, eng::Node* pages, const TabStrip& look,
               std::vector<TabWindow::Tab> tabs, eng::Vec2 markAt = {0.935f, 0.87f});
    // Opens tab (the page before hidden); the open tab shows its page again.
    // False for a tab out of range.
    bool Select(int tab);
    void ShowMark(int tab, bool shown);
    eng::Node* Mark(int tab) const;
    PanelBase* Page(int tab) const { return tabs_.Page(tab); }
    int Current() const { return tabs_.Current(); }
    size_t Count() const { return tabs_.Count(); }
    void OnSelect(std::function<void(int)> fn) { tabs_.OnSelect(std::move(fn)); }

private:
    TabWindow tabs_;
    std::vector<eng::Node*> marks_;  // held by their buttons
};

// The list's scroll bar always shown, width wide in colour, at corner from
// the list's corner (nothing without a list).
void ShowGuildScrollBar(eng::ui::ListView* list, float width, const eng::Color3B& colour, const eng::Vec2& corner);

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
