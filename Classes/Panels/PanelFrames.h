// The frames panels stand in, one family of rows:
//
// - the window: the dimming mask, the window, its title bar and edge strip,
//   the edge frame, the inner pane and the close button ("mask", "window",
//   "titleBar", "titleEdge", "edge", "inner", "close"):
//
//     std::vector<NodeRow> rows;
//     WindowFrameRows f = AddWindowFrame(rows, WindowFrame{}.Window(Points(590, 620), 0.5f, 0.48f)...);
//
// - the help button of a topic;
// - the shop window: the wide window of the shops, its title bar, edges, the
//   tab pane on the left and the goods pane on the right, and its close;
// - the hosted page: the base frame and the left (and right) frame of the
//   character screen a page lays itself out on, and a tab page's content
//   over the host's page area;
// - the self-closing pop-up: a panel built on the UI root at the manager's
//   next z-order, hidden until shown, closed through its slot;
// - the celebration: a full-screen effect over a dimmed screen, its texts in
//   a clear box, a tap anywhere going on.
#pragma once

#include "Classes/Character/CharacterFrames.h"
#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Panels/PanelShapes.h"

struct PackageRewardData;

// --- the window ---

struct WindowFrame {
    bool mask = true;                 // "mask_bg.png" over the visible area
    std::string window = "popup_window1.png";
    Extent size = Points(590, 620);
    eng::Vec2 at{0.5f, 0.5f};         // fractions of the parent (the mask when there is one)
    int z = 100;
    Extent titleBar;                  // "chat_windowtitle.png" hanging from the top; empty none
    Extent titleEdge;                 // "window_edge1.png" under the title bar; empty none
    float titleEdgeAnchorY = 0.9f;    // the part of the edge strip's height that hangs below the bar
    Extent edge;                      // "window_edge.png" centred; empty none
    int edgeZ = 100;
    Extent inner;                     // "popup_window2.png"; empty none
    eng::Vec2 innerAt{0.5f, 0.5f};
    bool close = true;                // "button_exit.png", closing the panel's slot
    eng::Vec2 closeAt{0.99f, 0.995f};

    WindowFrame& Window(const Extent& s, float fx, float fy) { size = s; at = eng::Vec2(fx, fy); return *this; }
    WindowFrame& Picture(const std::string& frame) { window = frame; return *this; }
    WindowFrame& NoMask() { mask = false; return *this; }
    WindowFrame& Z(int order) { z = order; return *this; }
    WindowFrame& Title(const Extent& bar, const Extent& strip = {}, float stripAnchorY = 0.9f) {
        titleBar = bar; titleEdge = strip; titleEdgeAnchorY = stripAnchorY; return *this;
    }
    WindowFrame& Edge(const Extent& e, int z = 100) { edge = e; edgeZ = z; return *this; }
    WindowFrame& Inner(const Extent& s, float fx, float fy) { inner = s; innerAt = eng::Vec2(fx, fy); return *this; }
    WindowFrame& Close(float fx, float fy) { close = true; closeAt = eng::Vec2(fx, fy); return *this; }
    WindowFrame& NoClose() { close = false; return *this; }
};

// The frame's row indices in the rows it was added to (-1: not built).
struct WindowFrameRows {
    int mask = -1, window = -1, titleBar = -1, titleEdge = -1, edge = -1, inner = -1, close = -1;
};

// Appends the frame's rows to rows; the first is the root the panel keeps.
WindowFrameRows AddWindowFrame(std::vector<NodeRow>& rows, const WindowFrame& look);

// --- the help button ---

// The help button "button_help.png" ("help"): the popup click, then the help
// of topic at its title scale and font sizes (0: the help's own).
NodeRow HelpButtonRow(const std::string& topic, const eng::Vec2& at, int z, float titleScale = 1,
                      int16_t titleFontSize = 0, int16_t descFontSize = 0);

// --- the table window ---

// The window of the reward tables: "public_window01.png" of size at at,
// cascading ("window"), its header strip ("public_window03sub.png", its
// width and strip of its height, hanging from its top), its edge
// ("window_edge.png" of size) and, at closeZ, the close button ("close") at
// closeAt. Returns the window's row, for the rows under it.
int AddTableWindow(std::vector<NodeRow>& rows, const Extent& size, const eng::Vec2& at, float strip,
                   const eng::Vec2& closeAt, int closeZ);

// --- the reward line ---

// A line of the reward lists: a row of 489 x 107 on background, the icon
// frame "public_equipbox1.png" at its left ("frame") holding the icon
// ("icon", first icon), and from 24 % of its width the name ("name", size
// 25) over the amount (amount, size 23), both white; all at z.
std::vector<NodeRow> RewardLineRows(const std::string& background, const std::string& icon,
                                    const std::string& amount, int z);

// A reward's icon: the one GameLogic gives its kind and data id (no
// equipment type), at the scale that icon is shown at (1 when it has none).
NodeRow RewardIconRow(const PackageRewardData& reward, const eng::Vec2& at, int z);
// A reward's name (its alias's text) and its icon frame with the scale that
// icon is shown at (scale left as it was when the icon has none), as
// GameLogic gives them for its kind and data id (no equipment type).
std::string RewardName(const PackageRewardData& reward);
std::string RewardIconName(const PackageRewardData& reward, float* scale = nullptr);

// --- the shop window ---

// The shop window's rows: the window (row 0, named name, 1105 x 610 at
// 45 % of the visible height) and, under it, its title bar, edges, the two
// panes, the close button ("close", acting with close) and the title (an
// alias, gold in a brown outline, centred at titleY of the window). Rows
// added later lie under row 0 with Under(0).
std::vector<NodeRow> ShopFrameRows(const std::string& name, NodeRow::Act close, const std::string& title,
                                   float titleSize, float titleY);
// The shop window's category buttons down the left of its frame; the
// caption's size, place and looks are each shop's.
TabStrip ShopTabStrip();

// --- the hosted page ---

// The character screen's frames as rows, all anchored at their middles:
// the base frame (under the panel, cascading, named "base"), and the left
// and right frames ("left", "right"), under row 0 unless said otherwise.
NodeRow HostedBaseRow(const CharacterFrames& frame, int z);
NodeRow HostedLeftRow(const CharacterFrames& frame, int z);
NodeRow HostedRightRow(const CharacterFrames& frame, int z);
// The base frame (row kBaseFrameRow) and the left frame (row kLeftFrameRow).
constexpr int kBaseFrameRow = 0;
constexpr int kLeftFrameRow = 1;
std::vector<NodeRow> HostedFrameRows(const CharacterFrames& frame, int baseZ = 110, int leftZ = 100);
// A tab page's content over the parent it spans from the parent's origin:
// the parent's own size, centred on it, cascading its opacity, named
// "content".
NodeRow ContentRow(const eng::Node* parent, int z);
// A hall's backdrop (the castle, the guild hall, the temple): the picture on
// the panel at z, named "background", cascading its opacity and centred on
// the parent; null, logged as "<hall> background not built", without it.
eng::Node* AddHallBackdrop(PanelBase* panel, eng::Node* parent, const std::string& picture, int z, const char* hall);

// --- the celebration ---

// The rows of a full-screen celebration: the root over the visible area (row kCelebrationRoot, cascading, z 110),
// the mask (z 10), a clear box of box's size in the middle for what it shows (row kCelebrationBox, z 110), a clear
// button over the whole screen (row kCelebrationTap, z 110, named tap; what a tap does is the panel's) and the
// skeleton between the mask and the box (z 50, named effect).
constexpr int kCelebrationRoot = 0, kCelebrationBox = 2, kCelebrationTap = 3;
std::vector<NodeRow> CelebrationRows(const Extent& box, const std::string& tap, const std::string& skeleton,
                                     const std::string& effect);

// --- the self-closing pop-up ---

// A list whose scroll bar stays shown: width, colour and place from the
// list's corner.
void KeepScrollBarShown(eng::Node* list, float width, const eng::Color3B& colour, const eng::Vec2& fromCorner);

// Each opening builds one on the UI root at the manager's next z-order,
// hidden until shown, and shows it as a modal; its close button ends it
// through its slot. A build that stops at a missing row keeps what it made
// and still ends hidden.
class SelfClosingPopup : public PanelBase {
public:
    void Init(eng::Node* parent) final;
    void ShowPanel() override { ShowAsModal(); }
    // False after a build that stopped at a missing row.
    bool IsComplete() const { return complete_; }

protected:
    explicit SelfClosingPopup(bool blocksBackKey) : blocksBackKey_(blocksBackKey) {}
    // Builds the popup under the panel and sets rootNode; false when it
    // stopped at a missing row.
    virtual bool Build() = 0;
    // The full-screen backdrop behind the window.
    static NodeRow Backdrop(int z);

private:
    bool blocksBackKey_;
    bool complete_ = false;
};
