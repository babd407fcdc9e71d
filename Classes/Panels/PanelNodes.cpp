/*
 * Builds panel node trees from lists of NodeRow descriptions. The row helpers fill in descriptions
 * only; BuildNodes walks a list in order, merges in the look for the current language, creates
 * each node under a parent built earlier, and registers what must be refreshed later as bindings,
 * with the owning panel as well when there is one. RowPool builds the same template through
 * BuildKeptRow, holds a reference to each resulting row, and shows, hides or relists those rows on
 * refill instead of building new ones. TabBar keeps one open tab and sets buttons, captions and
 * pages from that single index.
 */
#include "Classes/Panels/PanelNodes.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "Classes/App/ButtonSound.h"
#include "Classes/App/SpineManager.h"
#include "Classes/App/TextManager.h"
#include "Classes/App/VisibleRect.h"
#include "Classes/Hud/ProgressBarWidget.h"
#include "Classes/Panels/PanelBase.h"
#include "framework/Base/Log.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/Button.h"
#include "platform/engine/Core.h"
#include "platform/engine/Layout.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/engine/Sprite.h"
#include "platform/skeleton/SkeletonNode.h"

// A null node gives the zero vector, so callers may pass a parent they have not checked. The
// result is in the node's own space: for a content size of 400 by 200, fractions 0.5 and 0.25 give
// (200, 50).
eng::Vec2 FractionOf(const eng::Node* node, float fx, float fy) {
    if (!node) return eng::Vec2();
    const eng::Size& s = node->contentSize();
    return eng::Vec2(s.width * fx, s.height * fy);
}

eng::Size SizeFraction(const eng::Node* node, float fw, float fh) {
    if (!node) return eng::Size();
    const eng::Size& s = node->contentSize();
    return eng::Size(s.width * fw, s.height * fh);
}

// Needs the node to be in the tree already, since the fractions are of its parent's content size;
// an unparented node keeps its position.
void PlaceInParent(eng::Node* node, float fx, float fy) {
    if (node && node->parent()) node->setPosition(FractionOf(node->parent(), fx, fy));
}

// Both nodes should share a parent, as their x positions are compared directly. Scale and anchor
// count on both sides: with prev at x 100, width 40, scale 1 and anchor 0.5, its right edge is
// 120; a gap of 5 and a node 20 wide with anchor 0.5 then put the node at 135. The y position is
// left alone.
void PlaceAfter(eng::Node* node, const eng::Node* prev, float gap) {
    if (!node || !prev) return;
    const float right =
        prev->position().x + prev->contentSize().width * prev->scaleX() * (1 - prev->anchorPoint().x);
    node->setPositionX(right + gap + node->contentSize().width * node->scaleX() * node->anchorPoint().x);
}

// Gives the size in points and drops the origin of the visible rectangle; VisiblePos is the one
// that adds it.
Extent VisibleSize() {
    eng::Size s = VisibleRect::GetVisibleRect().size;
    return Points(s.width, s.height);
}

Extent SizeOf(const eng::Node* node) {
    if (!node) return Extent{};
    const eng::Size& s = node->contentSize();
    return Points(s.width, s.height);
}

// With a visible rectangle at (0, 40) sized 800 by 400, fractions 0.5 and 0.5 give (400, 240).
eng::Vec2 VisiblePos(float fx, float fy) {
    const eng::Rect r = VisibleRect::GetVisibleRect();
    return eng::Vec2(r.origin.x + r.size.width * fx, r.origin.y + r.size.height * fy);
}

void PlayClick(Click click) {
    switch (click) {
        case Click::Button: PlayButtonSound(); break;
        case Click::Popup: PlayPopupSound(); break;
        case Click::None: break;
    }
}

// The other row helpers start from this one and then change the kind. An empty Extent means that
// no size is forced, so a sprite, for instance, keeps the size of its frame.
NodeRow GroupRow(const Extent& size, const eng::Vec2& at, int z) {
    NodeRow r;
    r.kind = NodeKind::Node;
    r.size = size;
    r.at = at;
    r.z = z;
    return r;
}

NodeRow SpriteRow(const std::string& frame, const eng::Vec2& at, int z) {
    NodeRow r = GroupRow(Extent(), at, z);
    r.kind = NodeKind::Sprite;
    r.picture = frame;
    return r;
}

NodeRow NineSliceRow(const std::string& frame, const Extent& size, const eng::Vec2& at, int z) {
    NodeRow r = GroupRow(size, at, z);
    r.kind = NodeKind::NineSlice;
    r.picture = frame;
    return r;
}

// The text goes in picture, the field that holds the frame or file name for other kinds; make
// looks it up as a text key when the row's alias is set.
NodeRow LabelRow(const std::string& text, float fontSize, const eng::Vec2& at, int z) {
    NodeRow r = GroupRow(Extent(), at, z);
    r.kind = NodeKind::Label;
    r.picture = text;
    r.fontSize = fontSize;
    return r;
}

NodeRow ButtonRow(const std::string& normal, const eng::Vec2& at, int z, NodeRow::Act act) {
    NodeRow r = GroupRow(Extent(), at, z);
    r.kind = NodeKind::Button;
    r.picture = normal;
    r.act = std::move(act);
    return r;
}

NodeRow LayoutRow(const std::string& background, const Extent& size, const eng::Vec2& at, int z) {
    NodeRow r = GroupRow(size, at, z);
    r.kind = NodeKind::Layout;
    r.picture = background;
    return r;
}

NodeRow ListRow(const Extent& size, const eng::Vec2& at, int z) {
    NodeRow r = GroupRow(size, at, z);
    r.kind = NodeKind::List;
    return r;
}

NodeRow ScrollRow(const Extent& size, const eng::Vec2& at, int z) {
    NodeRow r = GroupRow(size, at, z);
    r.kind = NodeKind::Scroll;
    return r;
}

// The file is given without an extension: make appends one suffix for the skeleton and one for its
// atlas.
NodeRow SkeletonRow(const std::string& file, const eng::Vec2& at, int z) {
    NodeRow r = GroupRow(Extent(), at, z);
    r.kind = NodeKind::Skeleton;
    r.picture = file;
    return r.Anchor(0.5f, 0.5f);
}

NodeRow GaugeRow(const std::string& background, const std::string& bar, int fontSize, const eng::Vec2& at, int z) {
    NodeRow r = GroupRow(Extent(), at, z);
    r.kind = NodeKind::Gauge;
    r.picture = background;
    r.gaugeBar = bar;
    r.fontSize = float(fontSize);
    return r;
}

// Built on the first call and kept for the whole run, so the returned reference stays valid; the
// same goes for the two lists below.
const std::vector<int32_t>& LongTextLanguages() {
    static const std::vector<int32_t> languages{TEXT_LANGUAGE_ENGLISH, TEXT_LANGUAGE_INDONESIAN, TEXT_LANGUAGE_MALAY,
                                                TEXT_LANGUAGE_THAI};
    return languages;
}

const std::vector<int32_t>& ChineseLanguages() {
    static const std::vector<int32_t> languages{TEXT_LANGUAGE_CHINESE, TEXT_LANGUAGE_CHINESE_TRADITIONAL};
    return languages;
}

const std::vector<int32_t>& SmallTextLanguages() {
    static const std::vector<int32_t> languages{TEXT_LANGUAGE_ENGLISH, TEXT_LANGUAGE_JAPANESE, TEXT_LANGUAGE_INDONESIAN,
                                                TEXT_LANGUAGE_MALAY, TEXT_LANGUAGE_THAI};
    return languages;
}

// The display flag decides which of the two numbers is compared, so a list made by DisplayedAs
// ignores the language itself and a plain list ignores the display type.
bool Languages::Has(int32_t language, int32_t displayType) const {
    const int32_t key = display ? displayType : language;
    return std::find(ids.begin(), ids.end(), key) != ids.end();
}

Languages DisplayedAs(std::initializer_list<int32_t> displayTypes) {
    Languages l(displayTypes);
    l.display = true;
    return l;
}

namespace panel_node_rows {

// The first matching entry wins, so where lists overlap the narrower one must come first. The
// pointer leads into row.langs and is good only while that row lives unchanged.
const LangLook* lookIn(const NodeRow& row, int32_t language, int32_t displayType) {
    for (const LangLook& l : row.langs)
        if (l.languages.Has(language, displayType)) return &l;
    return nullptr;
}

}  // namespace panel_node_rows

// Returns a copy in which only the fields set by the matching look replace the row's own; with no
// match the copy equals the row. An empty size or box, or a font size or scale of 0, means not
// set, and a set scale goes to both axes.
NodeRow InLanguage(const NodeRow& row, int32_t language, int32_t displayType) {
    const LangLook* l = panel_node_rows::lookIn(row, language, displayType);
    if (!l) return row;
    NodeRow r = row;
    if (!l->look.size.empty()) r.size = l->look.size;
    if (l->look.fontSize > 0) r.fontSize = l->look.fontSize;
    if (l->look.hasAt) r.at = l->look.at;
    if (l->look.scale > 0) r.scaleX = r.scaleY = l->look.scale;
    if (!l->look.box.empty()) r.box = l->look.box;
    if (l->look.hasColor) r.Color(l->look.color);
    if (l->look.hasAnchor) r.Anchor(l->look.anchor.x, l->look.anchor.y);
    return r;
}

// Derives the display type from the language given, whereas BuildNodes passes the display type
// that TextManager currently reports.
NodeRow InLanguage(const NodeRow& row, int32_t language) {
    return InLanguage(row, language, TextManager::DisplayLanguageTypeOf(language));
}

// Applies only what the look sets, so several looks can be chained, a later one overriding just
// its own fields.
NodeRow& NodeRow::Looks(const TextLook& look) {
    if (look.fontSize > 0) fontSize = look.fontSize;
    if (look.hasColor) Color(look.color);
    if (look.outline) Outline(look.outlineColor, look.outlineWidth);
    if (look.hasAnchor) Anchor(look.anchor.x, look.anchor.y);
    if (look.hasAlign) Align(look.hAlign, look.vAlign);
    return *this;
}

// The row number is read from the button's tag at the touch, not captured here, because one
// template serves many rows and RowPool sets the tags after building. With rowTagFrom at 0 the
// third row's button reports 2; without a button the callback gets -1.
NodeRow& NodeRow::ActsOnRow(std::function<void(int row)> onRow) {
    TagByRow();
    act = [onRow = std::move(onRow)](eng::ui::Button* b) {
        if (onRow) onRow(b ? b->tag() : -1);
    };
    return *this;
}

namespace panel_node_rows {

// An Extent holds either points or fractions of the parent. Fractions 0.5 and 1 under a parent of
// 300 by 80 give 150 by 80; with no parent they give a zero size.
eng::Size resolve(const Extent& e, const eng::Node* parent) {
    if (!e.ofParent) return eng::Size(e.w, e.h);
    return SizeFraction(parent, e.w, e.h);
}

const char* kindName(NodeKind kind) {
    switch (kind) {
        case NodeKind::Node: return "node";
        case NodeKind::Sprite: return "sprite";
        case NodeKind::NineSlice: return "nine-slice";
        case NodeKind::Label: return "label";
        case NodeKind::Button: return "button";
        case NodeKind::Layout: return "layout";
        case NodeKind::List: return "list";
        case NodeKind::Skeleton: return "skeleton";
        case NodeKind::Scroll: return "scroll";
        case NodeKind::Gauge: return "gauge";
    }
    return "?";
}

// What the callback needs is copied out of the row first, since the row may be BuildNodes'
// per-language copy, which ends with its loop step. With a null owner, as for pooled rows, closes
// has no effect.
void wireButton(eng::ui::Button* button, const NodeRow& row, PanelBase* owner) {
    const Click click = row.click;
    const eng::ui::TouchEventType phase =
        row.actOn == ActOn::Began ? eng::ui::TouchEventType::BEGAN : eng::ui::TouchEventType::ENDED;
    NodeRow::Act act = row.act;
    const bool closes = row.closes;
    // The owner is the panel the button lies in: it outlives the callback,
    // which the engine runs with the button (and so its panel) held.
    button->onTouch([click, phase, act, closes, owner](eng::Ref* sender, eng::ui::TouchEventType type) {
        // Other touch phases are ignored, so one press acts once.
        if (type != phase) return;
        PlayClick(click);
        if (act) act(static_cast<eng::ui::Button*>(sender));
        // Comes last, so the act runs before the panel is asked to close.
        if (closes && owner) owner->CloseSlot();
    });
}

// Lays a look on a built node again, as the build laid it.
void relook(eng::Node* node, const Look& look, const eng::Vec2& offset) {
    // Sizes, boxes and positions given as fractions are worked out against the parent's size at
    // this moment, so a parent resized since the build gives new values.
    eng::Node* parent = node->parent();
    if (!look.size.empty()) node->setContentSize(resolve(look.size, parent));
    // A label takes its colour as a text colour, just as make set it, and other nodes take a node
    // colour; mixing the two would tint the label on top of its text colour.
    if (auto* label = dynamic_cast<eng::Label*>(node)) {
        if (look.fontSize > 0) label->setFontSize(look.fontSize);
        if (!look.box.empty()) label->setBox(resolve(look.box, parent));
        if (look.hasColor) label->setTextColor(eng::Color4B(look.color.r, look.color.g, look.color.b, 255));
    } else if (look.hasColor) {
        node->setColor(look.color);
    }
    if (look.hasAnchor) node->setAnchorPoint(look.anchor);
    // The offset is added again because setPosition replaces the whole position.
    if (look.hasAt && parent) node->setPosition(FractionOf(parent, look.at.x, look.at.y) + offset);
    if (look.scale > 0) node->setScale(look.scale);
}

// A list's or scroll view's direction, size and touch swallowing from its row.
void shapeScroller(eng::ui::ScrollView* view, const NodeRow& row, const eng::Node* parent) {
    view->setDirection(row.horizontal ? eng::ui::ScrollView::Direction::HORIZONTAL
                                      : eng::ui::ScrollView::Direction::VERTICAL);
    if (!row.size.empty()) view->setContentSize(resolve(row.size, parent));
    view->setSwallowTouches(row.swallow);
}

// The widget builds its nodes on a holder they leave at once, so the row
// places and adds the background as it does any node.
eng::Node* makeGauge(const NodeRow& row, std::shared_ptr<ProgressBarWidget>& gauge) {
    eng::Node* holder = eng::create<eng::Node>();
    if (!holder) return nullptr;
    gauge = std::make_shared<ProgressBarWidget>();
    gauge->Init(holder, row.picture, row.gaugeFrame, row.gaugeBar, eng::Vec2(), 0, int(row.fontSize),
                eng::Color3B::WHITE, eng::Color4B::BLACK);
    eng::Sprite* background = gauge->background();
    if (!background) return nullptr;
    if (row.gaugeVertical) gauge->SetVertical();
    // The extra reference keeps the background alive while it leaves the holder; autorelease then
    // passes that reference to the pool, so the caller gets a node owned like a newly created one
    // and must add it to a parent to keep it.
    background->retain();
    background->removeFromParent(false);
    background->autorelease();
    return background;
}

// A gauge's percent and text go to the widget, after what else the row binds.
void bindGauge(RowBinding& bind, std::shared_ptr<ProgressBarWidget> gauge, std::function<float(size_t)> percent) {
    // With neither a percent nor a text there is nothing to refresh, and the binding stays as it
    // was.
    if (!percent && !bind.text) return;
    // The closure holds a share in the widget, which keeps it usable for as long as the binding
    // exists.
    bind.restyle = [gauge = std::move(gauge), percent = std::move(percent), text = std::move(bind.text),
                    restyle = std::move(bind.restyle)](eng::Node* node, size_t index) {
        if (restyle) restyle(node, index);
        if (percent) gauge->SetBarPercentage(percent(index));
        if (text) gauge->SetBarText(text(index));
    };
    // Cleared because the closure now owns the text; the node bound here is the gauge's
    // background, not a label.
    bind.text = nullptr;
}

// Creates the bare node with the settings peculiar to its kind; position, anchor, scale, tag and
// the like are left to BuildNodes. The node is not in the tree yet, so parent is passed in for
// sizes given as fractions. Null means failure.
eng::Node* make(const NodeRow& row, const eng::Node* parent, PanelBase* owner) {
    TextManager* tm = TextManager::GetInstance();
    switch (row.kind) {
        case NodeKind::Node: {
            eng::Node* n = eng::create<eng::Node>();
            if (n && !row.size.empty()) n->setContentSize(resolve(row.size, parent));
            return n;
        }
        case NodeKind::Sprite: {
            eng::Sprite* s = eng::Sprite::fromFrame(row.picture);
            if (s && !row.size.empty()) s->setContentSize(resolve(row.size, parent));
            return s;
        }
        case NodeKind::NineSlice: {
            eng::NineSliceSprite* s = eng::NineSliceSprite::fromFrame(row.picture);
            if (s && !row.size.empty()) s->setContentSize(resolve(row.size, parent));
            return s;
        }
        case NodeKind::Label: {
            // An explicit font wins, then the global font, then the character name font, then the
            // default one.
            std::string font = !row.font.empty() ? row.font
                               : row.globalFont ? tm->GetGlobalFont()
                               : row.characterNameFont ? tm->GetCharacterNameFont() : tm->GetFont();
            std::string text = row.alias && !row.picture.empty() ? tm->GetTextData(row.picture) : row.picture;
            eng::Size box = row.box.empty() ? eng::Size() : resolve(row.box, parent);
            eng::Label* l = eng::Label::create(text, font, row.fontSize, box, row.hAlign, row.vAlign);
            if (!l) return nullptr;
            if (row.hasColor) l->setTextColor(eng::Color4B(row.color.r, row.color.g, row.color.b, 255));
            if (row.outline) l->setOutline(row.outlineColor, row.outlineWidth);
            if (row.bold) l->enableBold();
            if (row.italic) l->enableItalics();
            if (row.glow) l->enableGlow(row.glowColor);
            return l;
        }
        case NodeKind::Button: {
            eng::ui::Button* b =
                eng::ui::Button::create(row.picture, row.pressed, row.disabled, eng::ui::TextureType::FRAME);
            if (!b) return nullptr;
            if (!row.size.empty()) {
                // A button given a size is switched to nine-slice first, so that its frame
                // stretches by its middle and not its corners.
                b->setNineSlice(true);
                b->setContentSize(resolve(row.size, parent));
            }
            wireButton(b, row, owner);
            return b;
        }
        case NodeKind::Layout: {
            eng::ui::Layout* l = eng::ui::Layout::create();
            if (!l) return nullptr;
            if (!row.picture.empty()) l->setBackgroundImage(row.picture, eng::ui::TextureType::FRAME);
            if (row.slicedBackground) l->setBackgroundNineSlice(true);
            if (!row.size.empty()) l->setContentSize(resolve(row.size, parent));
            l->setSwallowTouches(row.swallow);
            return l;
        }
        case NodeKind::List: {
            eng::ui::ListView* l = eng::ui::ListView::create();
            if (!l) return nullptr;
            shapeScroller(l, row, parent);
            l->setMargin(row.margin);
            l->setGravity(row.gravity);
            if (row.noScrollBar) l->setScrollBarEnabled(false);
            // Runs after noScrollBar, so a row that sets both still gets a bar, one that stays
            // visible.
            if (row.scrollBarWidth > 0) {
                l->setScrollBarEnabled(true);
                l->setScrollBarAutoHide(false);
                l->setScrollBarWidth(row.scrollBarWidth);
                l->setScrollBarColor(row.scrollBarColor);
                // An opacity of 0 means not set and leaves the list's default.
                if (row.scrollBarOpacity) l->setScrollBarOpacity(row.scrollBarOpacity);
                if (!row.scrollBarCorner.empty()) {
                    const eng::Size corner = resolve(row.scrollBarCorner, parent);
                    l->setScrollBarPositionFromCorner(eng::Vec2(corner.width, corner.height));
                }
            }
            return l;
        }
        case NodeKind::Scroll: {
            eng::ui::ScrollView* v = eng::ui::ScrollView::create();
            if (!v) return nullptr;
            shapeScroller(v, row, parent);
            if (!row.inner.empty()) v->setInnerSize(resolve(row.inner, parent));
            return v;
        }
        case NodeKind::Skeleton: {
            SpineManager* spines = GameManager::GetInstance()->GetSpineManager();
            if (!spines) return nullptr;
            // The scale goes in at creation, which is why BuildNodes skips its own scale step for
            // skeletons.
            skel::SkeletonNode* s =
                spines->CreateWithBinary(row.picture + ".skel", row.picture + ".atlas.txt", row.scaleX, true);
            if (s && !row.animation.empty()) s->play(0, row.animation, row.loop);
            return s;
        }
        case NodeKind::Gauge: return nullptr;  // makeGauge's
    }
    return nullptr;
}

}  // namespace panel_node_rows

// The first row with the name decides, even if its node failed to build, in which case the result
// is null.
eng::Node* BuiltNodes::byName(const std::string& name) const {
    if (name.empty()) return nullptr;
    for (size_t i = 0; i < names_.size() && i < nodes_.size(); ++i)
        if (names_[i] == name) return nodes_[i];
    return nullptr;
}

// Searches depth first with the root included, so a node is found before its descendants and an
// earlier branch before a later one.
eng::Node* FindNamed(const eng::Node* root, const std::string& name) {
    if (!root || name.empty()) return nullptr;
    if (root->name() == name) return const_cast<eng::Node*>(root);
    for (eng::Node* c : root->children())
        if (eng::Node* found = FindNamed(c, name)) return found;
    return nullptr;
}

// Parent numbers inside the group count from the group's own start and are shifted here. Adding to
// 5 rows with under 2, a group whose parents are -1 and 0 gets parents 2 and 5. The return value,
// 5, is the index of the group's first row.
int AddRows(std::vector<NodeRow>& rows, std::vector<NodeRow> group, int under) {
    const int first = int(rows.size());
    for (NodeRow& r : group) {
        r.parent = r.parent >= 0 ? r.parent + first : under;
        rows.push_back(std::move(r));
    }
    return first;
}

// Results line up with rows by index: a row that fails leaves a null in its place, so later parent
// numbers still point at the right nodes.
BuiltNodes BuildNodes(eng::Node* root, const std::vector<NodeRow>& rows, PanelBase* owner) {
    std::vector<eng::Node*> nodes(rows.size(), nullptr);
    std::vector<std::string> names(rows.size());
    Bindings bindings;
    const TextManager* tm = TextManager::GetInstance();
    const int32_t language = tm->GetLanguageType(), display = tm->GetDisplayLanguageType();
    for (size_t i = 0; i < rows.size(); ++i) {
        // Only a row with looks by language is copied to take its language's.
        std::optional<NodeRow> inLanguage;
        if (!rows[i].langs.empty()) inLanguage = InLanguage(rows[i], language, display);
        const NodeRow& row = inLanguage ? *inLanguage : rows[i];
        names[i] = row.name;
        eng::Node* parent = root;
        if (row.parent >= 0) {
            // A parent must stand earlier in the list; row 3 naming parent 3 or 4 is logged and
            // skipped. A parent that failed to build is null here, so its children are skipped
            // too.
            parent = size_t(row.parent) < i ? nodes[size_t(row.parent)] : nullptr;
            if (!parent) {
                Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,node row %zu has no parent row %d", LOG_SRC, i, row.parent);
                continue;
            }
        }
        if (!parent) continue;
        std::shared_ptr<ProgressBarWidget> gauge;
        eng::Node* n = row.kind == NodeKind::Gauge ? panel_node_rows::makeGauge(row, gauge)
                                                   : panel_node_rows::make(row, parent, owner);
        if (!n && row.kind == NodeKind::Skeleton) continue;  // the game runs without its skeleton files
        if (!n) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,failed to build node row %zu (%s \"%s\")", LOG_SRC, i,
                       panel_node_rows::kindName(row.kind), row.picture.c_str());
            continue;
        }
        // Replaces only the width and keeps the height the node got from its picture, text or
        // size, so it has to follow creation.
        if (!row.width.empty())
            n->setContentSize(eng::Size(panel_node_rows::resolve(row.width, parent).width, n->contentSize().height));
        if (row.hasAnchor) n->setAnchorPoint(row.anchor);
        n->setPosition(FractionOf(parent, row.at.x, row.at.y) + row.offset);
        if (row.rotation != 0) n->setRotation(row.rotation);
        if (row.kind != NodeKind::Skeleton) {
            if (row.scaleX != 1) n->setScaleX(row.scaleX);
            if (row.scaleY != 1) n->setScaleY(row.scaleY);
        }
        // Negates whatever x scale the node has by now, so it must follow the scale step: 0.8
        // becomes -0.8.
        if (row.mirrored) n->setScaleX(-n->scaleX());
        if (row.tag >= 0) n->setTag(row.tag);
        if (!row.name.empty()) n->setName(row.name);
        if (row.cascade) n->setCascadeOpacityEnabled(true);
        // Labels got their colour in make as a text colour.
        if (row.kind != NodeKind::Label && row.hasColor) n->setColor(row.color);
        if (row.opacity != 255) n->setOpacity(row.opacity);
        if (row.hidden) n->setVisible(false);
        if (row.inactive) {
            if (auto* widget = dynamic_cast<eng::ui::Widget*>(n)) widget->setEnabled(false);
        }
        // The node joins the tree before tweak and keep run, so both can reach its parent; its own
        // children do not exist yet, as their rows come later.
        parent->addChild(n, row.z);
        if (row.tweak) row.tweak(n);
        if (row.keep) row.keep(n);
        nodes[i] = n;
        // Looked up in the original row, because the refill flag belongs to the language's look
        // and is not merged into the copy.
        const LangLook* l = panel_node_rows::lookIn(rows[i], language, display);
        if (!row.bind.any() && !(l && l->look.refill) && !row.lookOf && row.after.empty() && !row.percent) continue;
        RowBinding bind = row.bind;
        if (l && l->look.refill) {
            const Look look = l->look;
            const eng::Vec2 offset = row.offset;
            // The look and offset are captured by value, as the rows need not outlive the build.
            bind.relook = [look, offset](eng::Node* node) { panel_node_rows::relook(node, look, offset); };
        }
        if (row.lookOf || !row.after.empty()) {
            const eng::Vec2 offset = row.offset;
            bind.restyle = [fn = row.lookOf, offset, after = row.after, gap = row.afterGap](eng::Node* node,
                                                                                             size_t index) {
                if (fn) panel_node_rows::relook(node, fn(index), offset);
                // The neighbour is found by name at each refresh, so the node follows it when its
                // text or width has changed.
                if (!after.empty() && node->parent()) PlaceAfter(node, node->parent()->childByName(after), gap);
            };
        }
        // Has to follow the restyle step above, since bindGauge wraps the restyle it finds and
        // runs it first.
        if (gauge) panel_node_rows::bindGauge(bind, std::move(gauge), row.percent);
        if (!bind.any()) continue;
        // Without an owner the bindings live only in the returned BuiltNodes, and the caller must
        // apply them itself, as RowPool does through Bound. With an owner, the panel gets them
        // too.
        if (!owner) {
            bindings.Add(n, std::move(bind));
            continue;
        }
        bindings.Add(n, bind);
        owner->Bind(n, std::move(bind));
    }
    return BuiltNodes(std::move(nodes), std::move(names), std::move(bindings));
}

// The first row must build a widget, as the rest hang under it and lists take only widgets;
// otherwise the result is null. The caller receives one reference and must release it.
eng::ui::Widget* BuildKeptRow(const std::vector<NodeRow>& rows, PanelBase* owner, BuiltNodes& nodes) {
    eng::RefPtr<eng::Node> holder(eng::create<eng::Node>());
    if (!holder || rows.empty()) return nullptr;
    nodes = BuildNodes(holder.get(), rows, owner);
    auto* row = dynamic_cast<eng::ui::Widget*>(nodes[0]);
    if (!row) return nullptr;
    // Retained before it leaves the holder, whose reference could be the last one.
    row->retain();
    row->removeFromParent();
    return row;
}

// Makes rows afresh on each call and returns the view to the top; a null from makeRow leaves that
// index out. RowPool is the way to keep rows between refills.
void RefillList(eng::ui::ListView* list, size_t count, const std::function<eng::ui::Widget*(size_t)>& makeRow) {
    if (!list) return;
    list->removeAll();
    for (size_t i = 0; i < count; ++i)
        if (eng::ui::Widget* row = makeRow(i)) list->pushBack(row);
    list->jumpToTop();
}

// Gives back the one reference the pool holds for each row; a row still in a list lives on by the
// list's own reference.
RowPool::~RowPool() {
    for (eng::ui::Widget* row : rows_) row->release();
}

// Usually only stores the template and the planned count; rows are made when a refill first needs
// them. A pool is built once, and later calls do nothing.
void RowPool::Build(size_t count, const std::vector<NodeRow>& rows) {
    if (rows.empty() || planned_ > 0 || !rows_.empty()) return;
    layout_ = rows;
    planned_ = count;
    tried_ = 0;
    // What runs on a node as it is built may hold the caller's locals: those
    // rows are made now.
    for (const NodeRow& row : rows)
        if (row.keep || row.tweak) {
            makeUpTo(count);
            break;
        }
    // The template is dropped only when no row remains to be made from it.
    if (tried_ == planned_) layout_.clear();
}
// Makes rows until n exist or the planned attempts run out. Attempts are counted apart from rows,
// so a template that fails to build ends the loop instead of repeating forever: with 5 planned and
// one failure, at most 4 rows exist.
void RowPool::makeUpTo(size_t n) const {
    while (rows_.size() < n && tried_ < planned_) {
        ++tried_;
        BuiltNodes built;
        eng::ui::Widget* row = BuildKeptRow(layout_, nullptr, built);
        if (!row) continue;
        bound_.push_back(built.Bound());
        // Tags are set before the row is stored, so rows_.size() is still this row's index: the
        // third row with rowTagFrom 10 gets tag 12.
        for (size_t j = 0; j < layout_.size(); ++j)
            if (layout_[j].tagByRow && built[j]) built[j]->setTag(int(rows_.size()) + layout_[j].rowTagFrom);
        // Made after a refill that did not reach it: hidden, as that refill
        // would have left it.
        if (refilled_ && !list_ && rows_.size() >= filled_) row->setVisible(false);
        rows_.push_back(row);
        if (made_) made_(row, rows_.size() - 1);
    }
}
// Rows that already exist are reported at once and those made later from the template as they
// appear, so the callback may be set before or after the template build.
void RowPool::OnMade(std::function<void(eng::ui::Widget* row, size_t i)> made) {
    made_ = std::move(made);
    if (!made_) return;
    for (size_t i = 0; i < rows_.size(); ++i) made_(rows_[i], i);
}
// Rows are made at once, and planned_ stays 0, so makeUpTo adds none later. Null rows are skipped,
// which moves the following ones down an index.
void RowPool::Build(size_t count, const std::function<eng::ui::Widget*(size_t)>& make) {
    if (!rows_.empty() || planned_ > 0) return;
    for (size_t i = 0; i < count; ++i) {
        eng::ui::Widget* row = make(i);
        if (!row) continue;
        row->retain();
        rows_.push_back(row);
        // An empty entry keeps bound_ in step with rows_, which Refill relies on when it indexes
        // both.
        bound_.emplace_back();
    }
}
// Each inner list describes one row of its own, so rows may differ in layout; the reference from
// BuildKeptRow passes straight to the pool.
void RowPool::Build(const std::vector<std::vector<NodeRow>>& rows) {
    if (!rows_.empty() || planned_ > 0) return;
    for (const std::vector<NodeRow>& row : rows) {
        BuiltNodes built;
        eng::ui::Widget* made = BuildKeptRow(row, nullptr, built);
        if (!made) continue;
        rows_.push_back(made);
        bound_.push_back(built.Bound());
    }
}
// Returns how many rows were filled, which is less than n when the pool cannot make enough: asking
// for 8 from a pool of 5 gives 5.
size_t RowPool::Refill(size_t n, const Fill& fill) {
    makeUpTo(n);
    refilled_ = true;
    filled_ = std::min(n, rows_.size());
    // Rows taken out of the list survive because the pool holds a reference to each; those in use
    // are pushed back in order below.
    if (list_) list_->removeAll();
    for (size_t i = 0; i < rows_.size(); ++i) {
        eng::ui::Widget* row = rows_[i];
        if (i < filled_) {
            if (fill) fill(row, i);
            // Bindings run after fill, so where both set the same thing on a node the binding has
            // the last word.
            bound_[i].Apply(i);
            if (list_) list_->pushBack(row);
            else row->setVisible(true);
        } else if (!list_) {
            row->setVisible(false);
        }
    }
    return filled_;
}

// Plain Refill leaves the scroll position to the list; this one moves it to the top, and without a
// list the two are the same.
size_t RowPool::RefillAtTop(size_t n, const Fill& fill) {
    const size_t filled = Refill(n, fill);
    if (list_) list_->jumpToTop();
    return filled;
}

// Refreshes the bindings of the rows now in use without calling fill or changing which rows are
// shown.
void RowPool::Reapply() const {
    for (size_t i = 0; i < filled_ && i < bound_.size(); ++i) bound_[i].Apply(i);
}

// Takes any row that has been made, including one the last refill left unused; an index past the
// end does nothing.
void RowPool::Reapply(size_t i) const {
    if (i < bound_.size()) bound_[i].Apply(i);
}

// Any of the three parts may be null. Nothing is redrawn here, so a new tab shows its state only
// after a Select that succeeds or a Refresh.
void TabBar::Add(eng::ui::Button* button, eng::Label* caption, eng::Node* page,
                 std::optional<eng::Color4B> captionColour) {
    tabs_.push_back(Tab{button, caption, page, captionColour});
}

// False means nothing changed, either because the index is out of range or because the tab is
// already open, so callers can load a page only on true.
bool TabBar::Select(int tab) {
    if (tab < 0 || size_t(tab) >= tabs_.size() || tab == current_) return false;
    current_ = tab;
    Refresh();
    return true;
}

void TabBar::Refresh() {
    for (size_t i = 0; i < tabs_.size(); ++i) {
        const bool open = int(i) == current_;
        const Tab& t = tabs_[i];
        // The open tab's button is disabled, so it takes no further presses until another tab
        // opens.
        if (t.button) t.button->setEnabled(!open);
        // A tab's own caption colour, when given, is used both open and closed.
        if (t.caption) t.caption->setTextColor(t.captionColour.value_or(open ? open_ : closed_));
        if (t.page) t.page->setVisible(open);
    }
}
