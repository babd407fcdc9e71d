#include "Classes/Panels/PanelNodes.h"

#include "Classes/App/ButtonSound.h"
#include "Classes/App/TextManager.h"
#include "Classes/App/VisibleRect.h"
#include "Classes/Panels/PanelBase.h"
#include "framework/Base/Log.h"
#include "platform/engine/Button.h"
#include "platform/engine/Core.h"
#include "platform/engine/Layout.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/engine/Sprite.h"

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

void PlaceInParent(eng::Node* node, float fx, float fy) {
    if (node && node->parent()) node->setPosition(FractionOf(node->parent(), fx, fy));
}

Extent VisibleSize() {
    eng::Size s = VisibleRect::GetVisibleRect().size;
    return Points(s.width, s.height);
}

void PlayClick(Click click) {
    switch (click) {
        case Click::Button: PlayButtonSound(); break;
        case Click::Popup: PlayPopupSound(); break;
        case Click::None: break;
    }
}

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

namespace panel_node_rows {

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
    }
    return "?";
}

void wireButton(eng::ui::Button* button, const NodeRow& row, PanelBase* owner) {
    const Click click = row.click;
    const eng::ui::TouchEventType phase =
        row.actOn == ActOn::Began ? eng::ui::TouchEventType::BEGAN : eng::ui::TouchEventType::ENDED;
    NodeRow::Act act = row.act;
    const bool closes = row.closes;
    // The owner is the panel the button lies in: it outlives the callback,
    // which the engine runs with the button (and so its panel) held.
    button->onTouch([click, phase, act, closes, owner](eng::Ref* sender, eng::ui::TouchEventType type) {
        if (type != phase) return;
        PlayClick(click);
        if (act) act(static_cast<eng::ui::Button*>(sender));
        if (closes && owner) owner->CloseSlot();
    });
}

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
            std::string font = !row.font.empty() ? row.font : row.globalFont ? tm->GetGlobalFont() : tm->GetFont();
            std::string text = row.alias ? tm->GetTextData(row.picture) : row.picture;
            eng::Size box = row.box.empty() ? eng::Size() : resolve(row.box, parent);
            eng::Label* l = eng::Label::create(text, font, row.fontSize, box, row.hAlign, row.vAlign);
            if (!l) return nullptr;
            if (row.hasColor) l->setTextColor(eng::Color4B(row.color.r, row.color.g, row.color.b, 255));
            if (row.outline) l->setOutline(row.outlineColor, row.outlineWidth);
            return l;
        }
        case NodeKind::Button: {
            eng::ui::Button* b =
                eng::ui::Button::create(row.picture, row.pressed, row.disabled, eng::ui::TextureType::FRAME);
            if (!b) return nullptr;
            if (!row.size.empty()) {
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
            if (!row.size.empty()) l->setContentSize(resolve(row.size, parent));
            l->setSwallowTouches(row.swallow);
            return l;
        }
        case NodeKind::List: {
            eng::ui::ListView* l = eng::ui::ListView::create();
            if (!l) return nullptr;
            l->setDirection(row.horizontal ? eng::ui::ScrollView::Direction::HORIZONTAL
                                           : eng::ui::ScrollView::Direction::VERTICAL);
            if (!row.size.empty()) l->setContentSize(resolve(row.size, parent));
            l->setMargin(row.margin);
            l->setGravity(row.gravity);
            l->setSwallowTouches(row.swallow);
            return l;
        }
    }
    return nullptr;
}

}  // namespace panel_node_rows

std::vector<eng::Node*> BuildNodes(eng::Node* root, const std::vector<NodeRow>& rows, PanelBase* owner) {
    std::vector<eng::Node*> nodes(rows.size(), nullptr);
    for (size_t i = 0; i < rows.size(); ++i) {
        const NodeRow& row = rows[i];
        eng::Node* parent = root;
        if (row.parent >= 0) {
            parent = size_t(row.parent) < i ? nodes[size_t(row.parent)] : nullptr;
            if (!parent) {
                Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,node row %zu has no parent row %d", LOG_SRC, i, row.parent);
                continue;
            }
        }
        if (!parent) continue;
        eng::Node* n = panel_node_rows::make(row, parent, owner);
        if (!n) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,failed to build node row %zu (%s \"%s\")", LOG_SRC, i,
                       panel_node_rows::kindName(row.kind), row.picture.c_str());
            continue;
        }
        if (row.hasAnchor) n->setAnchorPoint(row.anchor);
        n->setPosition(FractionOf(parent, row.at.x, row.at.y) + row.offset);
        if (row.scaleX != 1) n->setScaleX(row.scaleX);
        if (row.scaleY != 1) n->setScaleY(row.scaleY);
        if (row.tag >= 0) n->setTag(row.tag);
        if (!row.name.empty()) n->setName(row.name);
        if (row.cascade) n->setCascadeOpacityEnabled(true);
        if (row.kind != NodeKind::Label && row.hasColor) n->setColor(row.color);
        if (row.opacity != 255) n->setOpacity(row.opacity);
        if (row.hidden) n->setVisible(false);
        parent->addChild(n, row.z);
        if (row.tweak) row.tweak(n);
        if (row.keep) row.keep(n);
        nodes[i] = n;
    }
    return nodes;
}

void RefillList(eng::ui::ListView* list, size_t count, const std::function<eng::ui::Widget*(size_t)>& makeRow) {
    if (!list) return;
    list->removeAll();
    for (size_t i = 0; i < count; ++i)
        if (eng::ui::Widget* row = makeRow(i)) list->pushBack(row);
    list->jumpToTop();
}

void TabBar::Add(eng::ui::Button* button, eng::Label* caption, eng::Node* page) {
    tabs_.push_back(Tab{button, caption, page});
}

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
        if (t.button) t.button->setEnabled(!open);
        if (t.caption) t.caption->setTextColor(open ? open_ : closed_);
        if (t.page) t.page->setVisible(open);
    }
}
