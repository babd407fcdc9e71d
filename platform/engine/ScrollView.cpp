/*
 * Scrolls children by moving one inner container behind a fixed view rectangle. Jumps, timed
 * glides and drags end in ScrollInner::setPosition, which stores the place and then reports it to
 * the callback the view holds. On a scrolling axis the container runs from view minus inner size
 * (top, or right) up to 0 (bottom, or left). Those bounds depend on the inner size, so callers run
 * settle() before using lowestInnerPosition or percentPosition, which read sizes as they stand.
 * The container points back at its view through a raw pointer that the view's destructor clears.
 */
#include "platform/engine/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Actions.h"
#include "platform/engine/Dump.h"
#include "platform/engine/Ref.h"

namespace eng::ui {
namespace {

const int kScrollGlideTag = 0x5C011;

// Moves the inner container to a place over a time, eased out or linear.
class ScrollViewGlide : public IntervalAction {
public:
    static ScrollViewGlide* make(float seconds, const Vec2& to, bool eased) {
        auto* g = new ScrollViewGlide(seconds, to, eased);
        g->setTag(kScrollGlideTag);
        g->autorelease();
        return g;
    }
    // The starting place is read here and not in make, so a glide begins from wherever the
    // container is when it starts running.
    void start(Node* target) override {
        IntervalAction::start(target);
        from_ = target->position();
    }
    Action* clone() const override { return make(duration_, to_, eased_); }

protected:
    ScrollViewGlide(float d, const Vec2& to, bool eased) : IntervalAction(d), to_(to), eased_(eased) {}
    void apply(float t) override {
        if (!target_) return;
        // The eased curve covers most of the way early: at t = 0.5 it gives 1 - 0.5^5 = 0.969,
        // while linear gives 0.5. Both give 0 at t = 0 and 1 at t = 1, so the glide ends on to_.
        float e = eased_ ? 1 - std::pow(1 - t, 5.0f) : t;
        target_->setPosition(from_ + (to_ - from_) * e);
    }
    Vec2 from_, to_;
    bool eased_;
};

float scrollClampPercent(float p) { return std::isnan(p) ? 0 : std::min(100.0f, std::max(0.0f, p)); }

bool scrollsVertically(ScrollView::Direction d) {
    return d == ScrollView::Direction::VERTICAL || d == ScrollView::Direction::BOTH;
}
bool scrollsHorizontally(ScrollView::Direction d) {
    return d == ScrollView::Direction::HORIZONTAL || d == ScrollView::Direction::BOTH;
}

}  // namespace

void ScrollInner::onChildrenChanged() {
    if (owner_) owner_->innerChildrenChanged();
}

void ScrollInner::setPosition(const Vec2& p) {
    Layout::setPosition(p);
    if (owner_ && owner_->innerMoved_) {
        // Held for the call: the callback may build or drop nodes.
        RefPtr<ScrollView> hold(owner_);
        owner_->innerMoved_(p);
    }
}

ScrollView* ScrollView::create() { return eng::create<ScrollView>(); }

bool ScrollView::init() {
    if (!Layout::init()) return false;
    setTouchEnabled(true);
    setClippingEnabled(true);
    inner_ = ScrollInner::create();
    inner_->setAnchorPoint(Vec2(0, 0));
    inner_->owner_ = this;
    // Calls Node's version because this class's addChild would pass the container on to inner_,
    // which is the container itself.
    Node::addChild(inner_, 0);
    return true;
}

ScrollView::~ScrollView() {
    // A reference held elsewhere can keep the container alive after the view, so its link back is
    // cut before the view's members go.
    if (inner_) inner_->owner_ = nullptr;
}

void ScrollView::setDirection(Direction d) { direction_ = d; }

void ScrollView::setContentSize(const Size& s) {
    Layout::setContentSize(s);
    if (inner_) resizeInner(inner_->contentSize());
}

// The container is aligned by its top edge: a view 100 high over an inner height of 300 puts it at
// y = -200. The present inner size is fed back in by setContentSize, so enlarging the view can
// enlarge the container, but making the view smaller again does not shrink it here. The move
// callback fires before innerResized.
void ScrollView::resizeInner(const Size& s) {
    const Size& view = contentSize();
    Size want(std::max(s.width, view.width), std::max(s.height, view.height));
    inner_->setContentSize(want);
    inner_->setPosition(Vec2(0, view.height - want.height));
    innerResized();
}

void ScrollView::setInnerSize(const Size& s) {
    settle();
    resizeInner(s);
}

Size ScrollView::innerSize() const {
    settle();
    return inner_->contentSize();
}

ScrollInner* ScrollView::inner() const {
    settle();
    return inner_;
}

Vec2 ScrollView::innerPosition() const {
    settle();
    return inner_->position();
}

void ScrollView::setInnerPosition(const Vec2& p) {
    settle();
    // A glide left running would overwrite this position at its next step.
    stopGlide();
    inner_->setPosition(p);
}

// Gives 0 on an axis where the content does not exceed the view, which leaves that axis no range
// to scroll.
Vec2 ScrollView::lowestInnerPosition() const {
    const Size& view = contentSize();
    const Size& in = inner_->contentSize();
    return Vec2(std::min(0.0f, view.width - in.width), std::min(0.0f, view.height - in.height));
}

// Vertical percentages run against y: with view 100 and inner 300, 25 percent gives y = -200 *
// 0.75 = -150, while the same sizes across give x = -200 * 0.25 = -50. An axis not asked for keeps
// its current coordinate.
Vec2 ScrollView::percentPosition(Direction axis, float percent) const {
    float f = scrollClampPercent(percent) / 100;
    Vec2 low = lowestInnerPosition();
    Vec2 p = inner_->position();
    if (scrollsVertically(axis)) p.y = low.y * (1 - f);
    if (scrollsHorizontally(axis)) p.x = low.x * f;
    return p;
}

// A jump lays a lazy list out first: its inner size may be out of date.
void ScrollView::jumpToTop() {
    settle();
    setInnerPosition(Vec2(innerPosition().x, lowestInnerPosition().y));
}
void ScrollView::jumpToBottom() {
    settle();
    setInnerPosition(Vec2(innerPosition().x, 0));
}
void ScrollView::jumpToLeft() {
    settle();
    setInnerPosition(Vec2(0, innerPosition().y));
}
void ScrollView::jumpToRight() {
    settle();
    setInnerPosition(Vec2(lowestInnerPosition().x, innerPosition().y));
}

void ScrollView::jumpToPercent(Direction axis, float percent) {
    // percentPosition is evaluated before setInnerPosition gets to its own settle(), so the layout
    // has to be brought up to date here.
    settle();
    setInnerPosition(percentPosition(axis, percent));
}

void ScrollView::scrollToPercent(Direction axis, float percent, float seconds, bool attenuated) {
    settle();
    // Written as a negated test so that a NaN duration jumps too, as zero and negative ones do.
    if (!(seconds > 0)) {
        jumpToPercent(axis, percent);
        return;
    }
    stopGlide();
    inner_->runAction(ScrollViewGlide::make(seconds, percentPosition(axis, percent), attenuated));
}

// Inverse of percentPosition: y = -150 in a range of -200 to 0 gives (1 - 0.75) * 100 = 25. BOTH
// reports the vertical value, and an axis with no range gives 0, which also avoids dividing by
// zero. The result is not clamped, since setInnerPosition accepts places outside the range.
float ScrollView::scrolledPercent(Direction axis) const {
    settle();
    Vec2 low = lowestInnerPosition();
    Vec2 p = inner_->position();
    if (scrollsVertically(axis)) return low.y < 0 ? (1 - p.y / low.y) * 100 : 0;
    return low.x < 0 ? p.x / low.x * 100 : 0;
}

bool ScrollView::isGliding() const { return Runtime::get().actions().countFor(inner_) > 0; }

void ScrollView::stopGlide() { inner_->stopActionByTag(kScrollGlideTag); }

void ScrollView::dragBy(const Vec2& delta) {
    settle();
    Vec2 low = lowestInnerPosition();
    Vec2 p = inner_->position();
    // The drag keeps the container in bounds even when code put it outside.
    if (scrollsHorizontally(direction_)) p.x = std::min(0.0f, std::max(low.x, p.x + delta.x));
    if (scrollsVertically(direction_)) p.y = std::min(0.0f, std::max(low.y, p.y + delta.y));
    inner_->setPosition(p);
}

bool ScrollView::takesOverTouch(Widget* holder, Touch* t) {
    if (!isTouchEnabled() || !isEnabled() || direction_ == Direction::NONE) return false;
    // Measures straight-line distance from the start in any direction, so sideways movement counts
    // in a vertical view too. Exactly 10 points is not yet enough.
    return t->location().distance(t->startLocation()) > kTakeOverDistance;
}

void ScrollView::takenTouchMoved(Touch* t) {
    // The touch began on another widget, so a glide may still be running and would fight the drag.
    stopGlide();
    dragBy(t->delta());
}

bool ScrollView::onTouchBegan(Touch* t, Event* e) {
    if (!Layout::onTouchBegan(t, e)) return false;
    stopGlide();
    return true;
}

void ScrollView::onTouchMoved(Touch* t, Event* e) {
    Layout::onTouchMoved(t, e);
    if (!isTakenOver()) dragBy(t->delta());
}

void ScrollView::addChild(Node* child, int localZ) {
    if (!inner_) {
        Layout::addChild(child, localZ);
        return;
    }
    inner_->addChild(child, localZ);
}

// Children of the container are removed from it; anything else, null included, goes to the base
// class.
void ScrollView::removeChild(Node* child, bool cleanup) {
    if (child && inner_ && child->parent() == inner_) inner_->removeChild(child, cleanup);
    else Layout::removeChild(child, cleanup);
}

void ScrollView::removeAllChildren(bool cleanup) {
    if (inner_) inner_->removeAllChildren(cleanup);
}

size_t ScrollView::itemCount() const { return inner_->childCount(); }

void ScrollView::describe(Dump& d) const {
    settle();
    Layout::describe(d);
    const Vec2& p = inner_->position();
    const Size& s = inner_->contentSize();
    d.field("inner", Dump::number(p.x) + "," + Dump::number(p.y) + " " + Dump::number(s.width) + "x" +
                         Dump::number(s.height));
    d.num("items", float(itemCount()));
}

}  // namespace eng::ui
