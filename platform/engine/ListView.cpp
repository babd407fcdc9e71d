/*
 * Stacks widgets in a scroll view's inner container, downwards or from left to right. Widgets
 * enter through `adopt`, which adds them to the container and to `items_`; removals act on the
 * container, and `innerChildrenChanged` then brings `items_` into line. Changes mark the list
 * dirty, so several of them share one layout, run by `settle`. That layout sizes the container to
 * the items, and the resize places them.
 */
#include "platform/engine/ListView.h"

#include <algorithm>
#include <cmath>

namespace eng::ui {

ListView* ListView::create() { return eng::create<ListView>(); }

ListView::~ListView() = default;

void ListView::adopt(Widget* item, size_t index, int localZ) {
    if (!item) return;
    if (item->parent()) {
        log("ListView: the item already has a parent; not added");
        return;
    }
    // While this is set, the change hook skips its sweep of `items_`; the new item is recorded
    // below, once it is known to be in the container.
    adopting_ = true;
    ScrollView::addChild(item, localZ);
    adopting_ = false;
    if (item->parent() != innerNode()) return;
    // An index past the end appends. The order of `items_`, not of the container's children,
    // decides the placement.
    items_.insert(items_.begin() + long(std::min(index, items_.size())), RefPtr<Widget>(item));
    dirty_ = true;
}

void ListView::pushBack(Widget* item) { adopt(item, items_.size(), item ? item->localZOrder() : 0); }

void ListView::insert(Widget* item, size_t index) { adopt(item, index, item ? item->localZOrder() : 0); }

void ListView::addChild(Node* child, int localZ) {
    if (auto* w = dynamic_cast<Widget*>(child)) {
        adopt(w, items_.size(), localZ);
        return;
    }
    // A child that is not a widget is passed on without becoming an item, so it gets no place in
    // the stack.
    ScrollView::addChild(child, localZ);
}

void ListView::removeAt(size_t index) {
    if (index >= items_.size()) return;
    // The inner container's change hook drops it from the items.
    innerNode()->removeChild(items_[index].get(), true);
}

void ListView::removeLast() {
    if (!items_.empty()) removeAt(items_.size() - 1);
}

void ListView::removeAll() { innerNode()->removeAllChildren(true); }

std::vector<Widget*> ListView::items() const {
    std::vector<Widget*> out;
    out.reserve(items_.size());
    for (const auto& i : items_) out.push_back(i.get());
    return out;
}

Widget* ListView::itemAt(size_t index) const { return index < items_.size() ? items_[index].get() : nullptr; }

long ListView::indexOf(const Widget* item) const {
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].get() == item) return long(i);
    return -1;
}

void ListView::setMargin(float m) {
    if (m == margin_) return;
    margin_ = m;
    dirty_ = true;
}

void ListView::setGravity(Gravity g) {
    if (g == gravity_) return;
    gravity_ = g;
    dirty_ = true;
}

void ListView::setDirection(Direction d) {
    ScrollView::setDirection(d);
    dirty_ = true;
}

void ListView::setContentSize(const Size& s) {
    ScrollView::setContentSize(s);
    dirty_ = true;
}

void ListView::innerChildrenChanged() {
    // Items taken out of the inner container by any road leave the list;
    // the list's own reference kept them alive until now.
    dirty_ = true;
    if (adopting_) return;
    ScrollInner* in = innerNode();
    auto gone = [in](const RefPtr<Widget>& w) { return w->parent() != in; };
    items_.erase(std::remove_if(items_.begin(), items_.end(), gone), items_.end());
}

void ListView::settle() const {
    // `inLayout_` stops a layout from starting another when something it calls settles the list
    // again.
    if (dirty_ && !inLayout_) const_cast<ListView*>(this)->layoutNow();
}

void ListView::layoutNow() {
    inLayout_ = true;
    // Cleared before the work, so a change made during the layout stays marked for the next
    // `settle`.
    dirty_ = false;
    ++layouts_;
    bool horizontal = direction() == Direction::HORIZONTAL;
    float length = 0;
    for (const auto& w : items_)
        length += horizontal ? w->contentSize().width * std::fabs(w->scaleX())
                             : w->contentSize().height * std::fabs(w->scaleY());
    // Margins stand only between items: three items 40 high with a margin of 10 need 120 + 20 =
    // 140.
    if (!items_.empty()) length += margin_ * float(items_.size() - 1);
    const Size& view = contentSize();
    // Places the items too (innerResized).
    resizeInner(horizontal ? Size(length, view.height) : Size(view.width, length));
    inLayout_ = false;
}

void ListView::innerResized() { placeItems(); }

void ListView::placeItems() {
    const Size& in = innerNode()->contentSize();
    bool horizontal = direction() == Direction::HORIZONTAL;
    // A vertical list starts at the top edge and counts down, as y grows upwards. In a height of
    // 140, three centre-anchored items 40 high with a margin of 10 land at y 120, 70 and 20.
    float cursor = horizontal ? 0 : in.height;
    for (const auto& ref : items_) {
        Widget* w = ref.get();
        // The absolute scale gives a mirrored item the same room as an unmirrored one.
        Size s(w->contentSize().width * std::fabs(w->scaleX()), w->contentSize().height * std::fabs(w->scaleY()));
        Vec2 a = w->ignoresAnchor() ? Vec2() : w->anchorPoint();
        Vec2 p;
        if (!horizontal) {
            p.y = cursor - (1 - a.y) * s.height;
            switch (gravity_) {
                case Gravity::RIGHT: p.x = in.width - (1 - a.x) * s.width; break;
                case Gravity::CENTER_HORIZONTAL: p.x = in.width / 2 - s.width * (0.5f - a.x); break;
                // A gravity meant for the other axis ends up here too and aligns left; in a
                // horizontal list the default aligns to the top.
                default: p.x = a.x * s.width; break;
            }
            cursor -= s.height + margin_;
        } else {
            p.x = cursor + a.x * s.width;
            switch (gravity_) {
                case Gravity::BOTTOM: p.y = a.y * s.height; break;
                case Gravity::CENTER_VERTICAL: p.y = in.height / 2 - s.height * (0.5f - a.y); break;
                default: p.y = in.height - (1 - a.y) * s.height; break;
            }
            cursor += s.width + margin_;
        }
        w->setPosition(p);
    }
}

}  // namespace eng::ui
