// Panels declare their nodes as rows, in the words their descriptions use:
// the kind, the picture, the size, the place by fractions of the parent's
// size, the z-order; then what differs (anchor, scale, colour, font...).
// Rows name their parent by the index of an earlier row (-1, the default, is
// the root the rows are built under). Buttons play their click first, then
// act, on the end of a touch unless the row says on its beginning.
//
//   std::vector<eng::Node*> n = BuildNodes(this, {
//       NineSliceRow("mask_bg.png", VisibleSize(), {0.5f, 0.5f}, 111).Cascade(),
//       NineSliceRow("help_window.png", Points(978, 488), {0.5f, 0.5f}, 111).Keep(window_),
//       ButtonRow("transparent_10x10.png", {0.5f, 0.5f}, 100).Under(1).Scale(200, 100).Closes(),
//       LabelRow("TITLE", 32, {0.1f, 0.5f}, 100).Under(1).Alias().Color(247, 178, 57).Outline(),
//   }, this);
//
// A row with a name is found by it: BuildNodes returns the nodes by index and
// by name (nodes.Get<eng::Label>("title")), and the node carries the name, so
// code and tests that come later find it under the panel (FindNamed).
// Skeletons are rows too (SkeletonRow("npc_estera", ...).Plays("idle", true)),
// and a row may look different in some languages:
//
//   LabelRow("", 25, {0.5f, 0.6f}, 100).Lang({TEXT_LANGUAGE_ENGLISH}, Look().FontSize(18).At(0.5f, 0.6f))
//
// What the rows cannot say is said after the build on the nodes it returns.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "Classes/Panels/PanelLooks.h"
#include "Classes/Panels/RowBindings.h"
#include "platform/engine/Fwd.h"
#include "platform/engine/Label.h"
#include "platform/engine/ListView.h"
#include "platform/engine/Types.h"

class PanelBase;

// --- placing and sizing by fractions of the parent ---

// The point at fractions of node's content size, in node's space.
eng::Vec2 FractionOf(const eng::Node* node, float fx, float fy);
eng::Size SizeFraction(const eng::Node* node, float fw, float fh);
// Places node at fractions of its parent's content size (nothing without one).
void PlaceInParent(eng::Node* node, float fx, float fy);
// Places node right after the right edge of prev, gap points apart (both
// under one parent), for a value that follows a text of any length.
void PlaceAfter(eng::Node* node, const eng::Node* prev, float gap = 0);

// A size in points, or as fractions of the parent's content size.
struct Extent {
    float w = 0, h = 0;
    bool ofParent = false;
    bool empty() const { return w == 0 && h == 0; }
};
constexpr Extent Points(float w, float h) { return Extent{w, h, false}; }
constexpr Extent OfParent(float fw, float fh) { return Extent{fw, fh, true}; }
// The size of the visible area.
Extent VisibleSize();
// A node's content size in points (empty for no node): a row as big as a
// node it is not built under.
Extent SizeOf(const eng::Node* node);
// The point at fractions of the visible area.
eng::Vec2 VisiblePos(float fx, float fy);

enum class NodeKind : uint8_t { Node, Sprite, NineSlice, Label, Button, Layout, List, Skeleton, Scroll, Gauge };
// The click a button plays before it acts.
enum class Click : uint8_t { Button, Popup, None };  // "SOUND_EFFECT_BUTTON", "SOUND_EFFECT_POPUP"
enum class ActOn : uint8_t { Ended, Began };

// The click sounds, for the handlers that are not button rows.
void PlayClick(Click click);

// What a row changes in some languages; what is not set stays the row's.
// A look said OnRefill() is laid on again each time a pool refills the row
// (after its fill) or the panel refreshes, for rows whose fill changes it.
struct Look {
    Extent size;
    float fontSize = 0;
    bool hasAt = false;
    eng::Vec2 at;
    float scale = 0;
    Extent box;
    bool hasColor = false;
    eng::Color3B color;
    bool hasAnchor = false;
    eng::Vec2 anchor;
    bool refill = false;

    Look& Size(const Extent& s) { size = s; return *this; }
    Look& Color(const eng::Color3B& c) { hasColor = true; color = c; return *this; }
    Look& Color(uint8_t r, uint8_t g, uint8_t b) { return Color(eng::Color3B(r, g, b)); }
    Look& FontSize(float f) { fontSize = f; return *this; }
    Look& At(float fx, float fy) { hasAt = true; at = eng::Vec2(fx, fy); return *this; }
    Look& Scale(float s) { scale = s; return *this; }
    Look& Box(const Extent& b) { box = b; return *this; }
    Look& Anchor(float x, float y) { hasAnchor = true; anchor = eng::Vec2(x, y); return *this; }
    Look& OnRefill() { refill = true; return *this; }
};

// The languages a look is for: text languages, or display-language types
// (DisplayedAs(TEXT_LANGUAGE_ENGLISH): every language shown as English).
struct Languages {
    std::vector<int32_t> ids;
    bool display = false;
    Languages(std::initializer_list<int32_t> l) : ids(l) {}
    Languages(std::vector<int32_t> l) : ids(std::move(l)) {}  // NOLINT: a plain list of languages
    bool Has(int32_t language, int32_t displayType) const;
};
Languages DisplayedAs(std::initializer_list<int32_t> displayTypes);

struct LangLook {
    Languages languages;
    Look look;
};

// The language groups looks name most: the languages whose texts run long
// (English, Indonesian, Malay, Thai) and the two Chinese ones.
const std::vector<int32_t>& LongTextLanguages();
const std::vector<int32_t>& ChineseLanguages();
// Those set smaller than Korean and Chinese: the long-text ones and Japanese.
const std::vector<int32_t>& SmallTextLanguages();

// The row's look in language (shown as displayType): its own with the first
// matching Lang() laid over.
struct NodeRow;
NodeRow InLanguage(const NodeRow& row, int32_t language, int32_t displayType);
NodeRow InLanguage(const NodeRow& row, int32_t language);

struct NodeRow {
    using Act = std::function<void(eng::ui::Button* sender)>;

    NodeKind kind = NodeKind::Node;
    std::string picture;  // a frame name; a layout's background; a label's text
    Extent size;          // empty: the kind's own size
    Extent width;         // empty: the size's width; else only the width, the height kept
    eng::Vec2 at;         // fractions of the parent's content size
    int z = 0;
    int parent = -1;

    bool hasAnchor = false;
    eng::Vec2 anchor;
    eng::Vec2 offset;  // points added to the place
    float scaleX = 1, scaleY = 1;
    float rotation = 0;  // degrees, clockwise
    int tag = -1;
    bool tagByRow = false;  // in a pool: tagged with the row's index plus rowTagFrom
    int rowTagFrom = 0;
    std::string name;
    bool cascade = false;
    bool hidden = false;
    bool inactive = false;
    bool hasColor = false;
    eng::Color3B color;
    uint8_t opacity = 255;

    // labels
    float fontSize = 0;
    bool alias = false;
    std::string font;  // "": the language's font
    bool globalFont = false;
    bool characterNameFont = false;
    bool outline = false;
    eng::Color4B outlineColor = eng::Color4B::BLACK;
    int outlineWidth = 1;
    bool bold = false, italic = false, glow = false;
    eng::Color4B glowColor = eng::Color4B::BLACK;
    eng::TextHAlignment hAlign = eng::TextHAlignment::LEFT;
    eng::TextVAlignment vAlign = eng::TextVAlignment::TOP;
    Extent box;

    // buttons
    std::string pressed, disabled;
    Click click = Click::Button;
    ActOn actOn = ActOn::Ended;
    Act act;
    bool closes = false;

    // lists
    float margin = 0;
    eng::ui::Gravity gravity = eng::ui::Gravity::CENTER_VERTICAL;
    bool horizontal = false;
    bool swallow = true;
    // A scroll bar kept shown (width 0: the list's own bar); fromCorner empty
    // leaves the list's own place.
    float scrollBarWidth = 0;
    Extent scrollBarCorner;
    eng::Color3B scrollBarColor{245, 239, 223};
    uint8_t scrollBarOpacity = 0;  // 0: the list's own
    bool noScrollBar = false;
    // scroll views: the inner container's size (empty: the view's own)
    Extent inner;
    // layouts: the background picture stretched as a nine-slice
    bool slicedBackground = false;

    // skeletons: the file's base name ("npc_estera": .skel and .atlas.txt),
    // made at scaleX; the animation played when built ("" none)
    std::string animation;
    bool loop = false;
    bool mirrored = false;

    // gauges: the fill and the frame ("" none) over the background (picture);
    // the text in fontSize (0 none); the filled percent, bound like the text;
    // vertical: the fill hangs from the top edge
    std::string gaugeBar, gaugeFrame;
    bool gaugeVertical = false;
    std::function<float(size_t)> percent;

    std::vector<LangLook> langs;
    RowBinding bind;
    std::function<Look(size_t)> lookOf;  // LookOf's, bound when built
    std::string after;                   // After's sibling, "" none
    float afterGap = 0;

    std::function<void(eng::Node*)> keep;
    std::function<void(eng::Node*)> tweak;

    NodeRow& Under(int row) { parent = row; return *this; }
    NodeRow& Anchor(float x, float y) { hasAnchor = true; anchor = eng::Vec2(x, y); return *this; }
    NodeRow& Offset(float dx, float dy) { offset = eng::Vec2(dx, dy); return *this; }
    NodeRow& Offset(const eng::Vec2& d) { offset = d; return *this; }
    NodeRow& Scale(float s) { scaleX = scaleY = s; return *this; }
    NodeRow& Scale(float sx, float sy) { scaleX = sx; scaleY = sy; return *this; }
    NodeRow& Rotation(float degrees) { rotation = degrees; return *this; }
    NodeRow& Tag(int t) { tag = t; return *this; }
    // In a pool, the node's tag is its row's index plus from, for a button
    // that acts on its row (b->tag() in its action).
    NodeRow& TagByRow(int from = 0) { tagByRow = true; rowTagFrom = from; return *this; }
    NodeRow& Name(const std::string& n) { name = n; return *this; }
    NodeRow& Cascade() { cascade = true; return *this; }
    NodeRow& Hidden(bool h = true) { hidden = h; return *this; }
    // A widget (a button) built taking no touches, until code or a timeline enables it.
    NodeRow& Inactive() { inactive = true; return *this; }
    NodeRow& Color(uint8_t r, uint8_t g, uint8_t b) { hasColor = true; color = eng::Color3B(r, g, b); return *this; }
    NodeRow& Color(const eng::Color3B& c) { hasColor = true; color = c; return *this; }
    NodeRow& Opacity(uint8_t o) { opacity = o; return *this; }
    // The label's text is a text alias, looked up when the row is built ("" none).
    NodeRow& Alias() { alias = true; return *this; }
    NodeRow& Font(const std::string& file) { font = file; return *this; }
    NodeRow& GlobalFont() { globalFont = true; return *this; }
    // The font of players' and guilds' names, whatever the language.
    NodeRow& CharacterNameFont() { characterNameFont = true; return *this; }
    NodeRow& Outline(const eng::Color4B& c = eng::Color4B::BLACK, int width = 1) {
        outline = true; outlineColor = c; outlineWidth = width; return *this;
    }
    NodeRow& Bold() { bold = true; return *this; }
    NodeRow& Italic() { italic = true; return *this; }
    NodeRow& Glow(const eng::Color4B& c) { glow = true; glowColor = c; return *this; }
    NodeRow& Align(eng::TextHAlignment h, eng::TextVAlignment v = eng::TextVAlignment::TOP) {
        hAlign = h; vAlign = v; return *this;
    }
    NodeRow& Box(const Extent& b) { box = b; return *this; }
    NodeRow& Size(const Extent& s) { size = s; return *this; }
    // Only the width, in points or as a fraction of the parent's width; the
    // height stays the picture's own (a line, an edge).
    NodeRow& Width(float w) { width = Points(w, 0); return *this; }
    NodeRow& WidthOfParent(float fraction) { width = OfParent(fraction, 0); return *this; }
    NodeRow& Pressed(const std::string& p) { pressed = p; return *this; }
    NodeRow& Disabled(const std::string& p) { disabled = p; return *this; }
    NodeRow& Sound(Click c) { click = c; return *this; }
    NodeRow& OnBegan() { actOn = ActOn::Began; return *this; }
    NodeRow& Acts(Act a) { act = std::move(a); return *this; }
    // A button in a pool's row acting for that row: act gets the row's
    // index (-1 outside a pool), kept as the button's tag.
    NodeRow& ActsOnRow(std::function<void(int row)> act);
    // The button closes the panel the rows are built for (through its slot).
    NodeRow& Closes() { closes = true; return *this; }
    NodeRow& Margin(float m) { margin = m; return *this; }
    NodeRow& Gravity(eng::ui::Gravity g) { gravity = g; return *this; }
    NodeRow& Horizontal() { horizontal = true; return *this; }
    NodeRow& LetTouchesThrough() { swallow = false; return *this; }
    // The list's scroll bar stays shown, width wide, set fromCorner in from
    // the corner (Points, or OfParent: fractions of the list's parent).
    NodeRow& ScrollBar(float width, const Extent& fromCorner = {}) {
        scrollBarWidth = width; scrollBarCorner = fromCorner; return *this;
    }
    NodeRow& ScrollBarColor(uint8_t r, uint8_t g, uint8_t b) { scrollBarColor = eng::Color3B(r, g, b); return *this; }
    NodeRow& ScrollBarOpacity(uint8_t o) { scrollBarOpacity = o; return *this; }
    // The list shows no scroll bar at all.
    NodeRow& NoScrollBar() { noScrollBar = true; return *this; }
    NodeRow& InnerSize(const Extent& s) { inner = s; return *this; }
    NodeRow& SlicedBackground() { slicedBackground = true; return *this; }
    NodeRow& Plays(const std::string& anim, bool loops) { animation = anim; loop = loops; return *this; }
    NodeRow& Mirrored() { mirrored = true; return *this; }
    // In these languages the row takes look's values over its own.
    NodeRow& Lang(Languages languages, const Look& look) {
        langs.push_back(LangLook{std::move(languages), look});
        return *this;
    }
    // A named text look (Classes/Panels/PanelLooks.h) laid over the row.
    NodeRow& Looks(const TextLook& look);
    // What fills the node from the panel's state, each time the panel
    // refreshes (shown, or PanelBase::Refresh) or, in a pool, each refill
    // with the row's index: a label's text, whether it shows, a sprite's
    // frame or a button's normal picture.
    NodeRow& Text(std::function<std::string()> fn) {
        bind.text = [fn = std::move(fn)](size_t) { return fn(); };
        return *this;
    }
    NodeRow& Text(std::function<std::string(size_t)> fn) { bind.text = std::move(fn); return *this; }
    NodeRow& Shown(std::function<bool()> fn) {
        bind.shown = [fn = std::move(fn)](size_t) { return fn(); };
        return *this;
    }
    NodeRow& Shown(std::function<bool(size_t)> fn) { bind.shown = std::move(fn); return *this; }
    NodeRow& Image(std::function<std::string()> fn) {
        bind.image = [fn = std::move(fn)](size_t) { return fn(); };
        return *this;
    }
    NodeRow& Image(std::function<std::string(size_t)> fn) { bind.image = std::move(fn); return *this; }
    // A reward's icon frame set by SetRewardIcon (an unknown name keeps the
    // frame and logs, naming where); an empty name, no reward, leaves it alone.
    NodeRow& RewardIcon(std::function<std::string(size_t)> fn, const char* where) {
        bind.rewardIcon = std::move(fn);
        bind.rewardIconOf = where;
        return *this;
    }
    // Whether a button takes touches, from the same state at the same times.
    NodeRow& Enabled(std::function<bool()> fn) {
        bind.enabled = [fn = std::move(fn)](size_t) { return fn(); };
        return *this;
    }
    NodeRow& Enabled(std::function<bool(size_t)> fn) { bind.enabled = std::move(fn); return *this; }
    // A gauge's filled percent, at the same times; its text is its .Text(...).
    NodeRow& Percent(std::function<float()> fn) {
        percent = [fn = std::move(fn)](size_t) { return fn(); };
        return *this;
    }
    NodeRow& Percent(std::function<float(size_t)> fn) { percent = std::move(fn); return *this; }
    NodeRow& GaugeFrame(const std::string& frame) { gaugeFrame = frame; return *this; }
    NodeRow& GaugeVertical() { gaugeVertical = true; return *this; }
    // The node's tag from the same state at the same times, for a button
    // whose act reads what its row shows (b->tag()).
    NodeRow& TagOf(std::function<int(size_t)> fn) { bind.tag = std::move(fn); return *this; }
    // The look the panel's state gives the node (a state's colour or size),
    // laid on at each refresh, in a pool at each refill with the row's index.
    NodeRow& LookOf(std::function<Look()> fn) {
        lookOf = [fn = std::move(fn)](size_t) { return fn(); };
        return *this;
    }
    NodeRow& LookOf(std::function<Look(size_t)> fn) { lookOf = std::move(fn); return *this; }
    // Placed right after the earlier sibling so named, gap points on, at the
    // same times (once that sibling took its text and look): a value that
    // follows a text of any length.
    NodeRow& After(const std::string& sibling, float gap = 0) { after = sibling; afterGap = gap; return *this; }
    // Stores the built node in out (null when it is not a T).
    template <class T>
    NodeRow& Keep(T*& out) {
        keep = [&out](eng::Node* n) { out = dynamic_cast<T*>(n); };
        return *this;
    }
    // What the row cannot say, done on the node right after it is built.
    NodeRow& Tweak(std::function<void(eng::Node*)> fn) { tweak = std::move(fn); return *this; }
};

NodeRow GroupRow(const Extent& size, const eng::Vec2& at, int z);
NodeRow SpriteRow(const std::string& frame, const eng::Vec2& at, int z);
NodeRow NineSliceRow(const std::string& frame, const Extent& size, const eng::Vec2& at, int z);
NodeRow LabelRow(const std::string& text, float fontSize, const eng::Vec2& at, int z);
NodeRow ButtonRow(const std::string& normal, const eng::Vec2& at, int z, NodeRow::Act act = {});
// background: a frame name, "" for none.
NodeRow LayoutRow(const std::string& background, const Extent& size, const eng::Vec2& at, int z);
NodeRow ListRow(const Extent& size, const eng::Vec2& at, int z);
// A scroll view of that size, vertical unless Horizontal(), its inner
// container InnerSize(...) (at least the view's size); rows under it lie in
// the inner container.
NodeRow ScrollRow(const Extent& size, const eng::Vec2& at, int z);
// A skeleton made at its own scale (Scale(s) on the row), anchored at the
// middle unless the row says otherwise; a missing skeleton is no error (the
// row is null without a log line, as the game runs without its files).
NodeRow SkeletonRow(const std::string& file, const eng::Vec2& at, int z);
// The client's progress bar (ProgressBarWidget, built by its own steps) at
// the row's place: the node is its background, full until its .Percent(...)
// fills it; a fontSize above 0 gives it a centred text, white outlined in
// black, that its .Text(...) fills.
NodeRow GaugeRow(const std::string& background, const std::string& bar, int fontSize, const eng::Vec2& at, int z);

// Appends row and returns its index, for the rows placed under it.
inline int AddRow(std::vector<NodeRow>& rows, NodeRow row) {
    rows.push_back(std::move(row));
    return int(rows.size()) - 1;
}
// Appends rows made apart (a helper's, an entry of a table), whose Under()
// counts within group; those without a parent go under `under`. Returns the
// index of the group's first row.
int AddRows(std::vector<NodeRow>& rows, std::vector<NodeRow> group, int under = -1);

// The nodes a build made, by row index and by row name.
class BuiltNodes {
public:
    BuiltNodes() = default;
    BuiltNodes(std::vector<eng::Node*> nodes, std::vector<std::string> names, Bindings bindings = {})
        : nodes_(std::move(nodes)), names_(std::move(names)), bindings_(std::move(bindings)) {}
    eng::Node* operator[](size_t i) const { return i < nodes_.size() ? nodes_[i] : nullptr; }
    size_t size() const { return nodes_.size(); }
    // The node of the row so named; null when none was built or it is no T.
    template <class T = eng::Node>
    T* Get(const std::string& name) const {
        return dynamic_cast<T*>(byName(name));
    }
    operator const std::vector<eng::Node*>&() const { return nodes_; }
    // What the rows bound (their .Text, .Shown, .Image and OnRefill looks);
    // applied by whoever refreshes them, not by the build.
    const Bindings& Bound() const { return bindings_; }

private:
    eng::Node* byName(const std::string& name) const;
    std::vector<eng::Node*> nodes_;
    std::vector<std::string> names_;
    Bindings bindings_;
};

// Builds the rows under root, in order, and returns the nodes by row index.
// A row that cannot be built (a missing picture in a strict run, a parent
// that was not built) is logged and null, and so are the rows under it.
// owner is the panel that Closes() buttons close and that keeps the rows'
// bindings for its refreshes. Rows take the look of the text language.
BuiltNodes BuildNodes(eng::Node* root, const std::vector<NodeRow>& rows, PanelBase* owner = nullptr);

// The first node so named under root (root itself included), depth first;
// null for none or a node that is no T.
eng::Node* FindNamed(const eng::Node* root, const std::string& name);
template <class T>
T* FindNamed(const eng::Node* root, const std::string& name) {
    return dynamic_cast<T*>(FindNamed(root, name));
}

// --- the list and tab patterns ---

// The rows built under a holder they leave at once, so they resolve against
// it: the first row (a layout) comes back retained, for the caller to
// release; null when it cannot be built. nodes gets every node by row and
// name.
eng::ui::Widget* BuildKeptRow(const std::vector<NodeRow>& rows, PanelBase* owner, BuiltNodes& nodes);

// Empties the list (items the panel retains live on) and appends makeRow(i)
// for i from 0 to count - 1, skipping nulls; then the list is at its top.
void RefillList(eng::ui::ListView* list, size_t count, const std::function<eng::ui::Widget*(size_t)>& makeRow);

// The rows of a list panel, built once and only refilled: Refill(n, fill)
// fills the first n rows (at most those built) and puts them in the list in
// order, the rest out of it; without a list the rows stay where they were
// built and the rest are hidden. After its fill a row's bindings are
// applied with its index (.Text([this](size_t i) { ... }) on a pool row). A row is made from rows too: the first is
// the row itself (a LayoutRow), the others lie under it.
//
//   pool_.Build(kRowCount, {LayoutRow("", Points(910, 95), {0, 0}, 0), LabelRow(...).Name("title")});
//   pool_.Into(list);
//   pool_.Refill(items.size(), [&](eng::ui::Widget* row, size_t i) { ... });
class RowPool {
public:
    using Fill = std::function<void(eng::ui::Widget* row, size_t i)>;
    RowPool() = default;
    RowPool(const RowPool&) = delete;
    RowPool& operator=(const RowPool&) = delete;
    ~RowPool();

    // count rows made from rows (each kept by the pool, in the look of the
    // text language); a row that cannot be made is left out. Nothing once built.
    // The rows are made when first filled or asked for, so a long list that
    // shows a few entries costs a few rows (rows that keep or tweak their
    // nodes are made at once).
    void Build(size_t count, const std::vector<NodeRow>& rows);
    // count rows made by make, for rows that are not only rows (made at once,
    // since make may hold what the caller frees).
    void Build(size_t count, const std::function<eng::ui::Widget*(size_t)>& make);
    // One row made from each list of rows, at once, for rows that differ by
    // their entry (a row that cannot be made is left out).
    void Build(const std::vector<std::vector<NodeRow>>& rows);
    // Runs on each row as it is made (and on those made already), with its
    // index: what a panel sets on a row once, for rows made when first
    // filled.
    void OnMade(std::function<void(eng::ui::Widget* row, size_t i)> made);
    void Into(eng::ui::ListView* list) { list_ = list; }
    // Returns how many rows were filled.
    size_t Refill(size_t n, const Fill& fill);
    // Refill, then the list scrolled back to its top.
    size_t RefillAtTop(size_t n, const Fill& fill);
    // Applies the filled rows' bindings again with their indices, for a
    // panel whose rows' state changed without a refill.
    void Reapply() const;
    // The same for row i alone, filled or not (nothing past the rows made).
    void Reapply(size_t i) const;

    // The rows made and those still to be made.
    size_t Size() const { return rows_.size() + (planned_ - tried_); }
    size_t Filled() const { return filled_; }
    // The rows made so far.
    size_t Made() const { return rows_.size(); }
    eng::ui::Widget* At(size_t i) const {
        if (i >= rows_.size()) makeUpTo(i + 1);
        return i < rows_.size() ? rows_[i] : nullptr;
    }

private:
    // Makes rows until n stand or none is left to make.
    void makeUpTo(size_t n) const;

    mutable std::vector<eng::ui::Widget*> rows_;  // retained
    mutable std::vector<Bindings> bound_;         // by row
    std::vector<NodeRow> layout_;                 // what the rows still to be made are made of
    std::function<void(eng::ui::Widget*, size_t)> made_;
    size_t planned_ = 0;
    mutable size_t tried_ = 0;
    eng::ui::ListView* list_ = nullptr;
    size_t filled_ = 0;
    bool refilled_ = false;
};

// Tab buttons that show which tab is open: the open tab's button is disabled
// (it shows its disabled picture) with its caption in the open colour, the
// others enabled with their captions in the closed colour; each tab may have
// a page node shown only while it is open.
class TabBar {
public:
    struct Tab {
        eng::ui::Button* button = nullptr;
        eng::Label* caption = nullptr;
        eng::Node* page = nullptr;
        std::optional<eng::Color4B> captionColour;  // open or closed alike; none: the bar's
    };
    void Add(eng::ui::Button* button, eng::Label* caption = nullptr, eng::Node* page = nullptr,
             std::optional<eng::Color4B> captionColour = std::nullopt);
    void SetColours(const eng::Color4B& open, const eng::Color4B& closed) {
        open_ = open;
        closed_ = closed;
    }
    // False, changing nothing, for the tab already open or one out of range.
    bool Select(int tab);
    // Shows the open state again (after the buttons were rebuilt or shown).
    void Refresh();
    int Current() const { return current_; }
    size_t Count() const { return tabs_.size(); }
    const Tab& At(size_t i) const { return tabs_[i]; }
    // Null for a tab out of range.
    const Tab* Find(int tab) const { return tab >= 0 && size_t(tab) < tabs_.size() ? &tabs_[size_t(tab)] : nullptr; }

private:
    std::vector<Tab> tabs_;
    int current_ = -1;
    eng::Color4B open_ = eng::Color4B::WHITE;
    eng::Color4B closed_{179, 179, 179, 255};
};
