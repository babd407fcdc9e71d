/*
 * Turns raw touches from the event dispatcher into the BEGAN, MOVED, ENDED and CANCELED phases of
 * a widget. A listener exists only while touch is enabled, and its callbacks lead into the onTouch
 * methods. A touch is accepted by takesTouchAt, then tracked until its release, with the highlight
 * saying whether letting go now would count as a press. On any move an ancestor may take the touch
 * over; from then on takenBy_ routes the rest of it to that ancestor and this widget reports
 * nothing more for it.
 */
#include "platform/engine/Widget.h"


namespace eng::ui {

Widget::Widget() { anchor_ = Vec2(0.5f, 0.5f); }

Widget::~Widget() {
    // The callbacks hold a bare pointer to this widget, and others may still hold the listener, so
    // they are emptied as well as unregistered. The dispatcher itself may already be gone, hence
    // the null test.
    if (listener_) {
        if (EventDispatcher* d = EventDispatcher::live()) d->removeListener(listener_.get());
        listener_->onTouchBegan = nullptr;
        listener_->onTouchMoved = listener_->onTouchEnded = listener_->onTouchCancelled = nullptr;
        listener_->claimTest = nullptr;
    }
}

Widget* Widget::create() { return eng::create<Widget>(); }

void Widget::setTouchEnabled(bool on) {
    // Without this return a second "on" would replace the listener while the first was still
    // registered.
    if (on == touchEnabled_) return;
    touchEnabled_ = on;
    if (on) {
        listener_ = TouchListener::create();
        // The flag may have been set while there was no listener, so each new one is given the
        // stored value.
        listener_->setSwallowTouches(swallow_);
        listener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
        listener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
        listener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
        listener_->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
        listener_->claimTest = [this](const Vec2& p) { return takesTouchAt(p); };
        dispatcher().addListener(listener_.get(), this);
    } else if (listener_) {
        dispatcher().removeListener(listener_.get());
        listener_.reset();
        highlighted_ = false;
    }
}

void Widget::setSwallowTouches(bool on) {
    swallow_ = on;
    if (listener_) listener_->setSwallowTouches(on);
}

// The listener stays registered and takesTouchAt does the refusing. If the widget is still
// disabled when a held touch is released, and no ancestor took it, the touch ends as CANCELED.
void Widget::setEnabled(bool on) {
    enabled_ = on;
    if (!on) setHighlighted(false);
}

void Widget::setFixedSize(bool on) {
    if (on == fixedSize_) return;
    fixedSize_ = on;
    fixedSizeChanged();
}

bool Widget::hitTest(const Vec2& world) const {
    // Parallax children and list rows sit where the next visit puts them.
    settleAncestors(this);
    // Scaled to nothing (a pop-in starting at 0): nothing to hit, and no inverse.
    const Affine& m = nodeToWorld();
    // inverse() would answer with the identity here, and the world point would be tested as if it
    // were a local one.
    if (m.a * m.d - m.b * m.c == 0) return false;
    Vec2 local = m.inverse().apply(world);
    return Rect(0, 0, contentSize().width, contentSize().height).containsPoint(local);
}

void Widget::onExit() {
    takenBy_.reset();
    Node::onExit();
}

bool Widget::takesTouchAt(const Vec2& world) const {
    if (!touchEnabled_ || !enabled_) return false;
    for (const Node* p = this; p; p = p->parent())
        if (!p->isVisible()) return false;
    if (!hitTest(world)) return false;
    // A child scrolled out of a clipping ancestor's rectangle is still visible by its flags, so
    // the point must also hit each such ancestor.
    for (const Node* p = parent(); p; p = p->parent()) {
        auto* w = dynamic_cast<const Widget*>(p);
        if (w && w->clipsChildTouches() && !w->hitTest(world)) return false;
    }
    return true;
}

void Widget::report(TouchEventType type, Touch* t) {
    if (propagate_) {
        // Only the nearest widget ancestor is told, plain nodes being skipped, and it hears of the
        // phase before the widget's own callback.
        for (Node* p = parent(); p; p = p->parent())
            if (auto* w = dynamic_cast<Widget*>(p)) {
                w->childTouched(this, type, t);
                break;
            }
    }
    if (callback_) {
        TouchCallback fn = callback_;  // the handler may replace it or close its panel
        fn(this, type);
    }
}

bool Widget::onTouchBegan(Touch* t, Event*) {
    if (!takesTouchAt(t->location())) return false;
    takenBy_.reset();
    beganPos_ = movePos_ = t->location();
    setHighlighted(true);
    report(TouchEventType::BEGAN, t);
    return true;
}

void Widget::onTouchMoved(Touch* t, Event*) {
    movePos_ = t->location();
    if (takenBy_) {
        RefPtr<Widget> taker = takenBy_;
        taker->takenTouchMoved(t);
        return;
    }
    for (Node* p = parent(); p; p = p->parent()) {
        auto* w = dynamic_cast<Widget*>(p);
        if (!w || !w->takesOverTouch(this, t)) continue;
        // Set before the report, so isTakenOver() is already true while the handlers run for
        // CANCELED.
        takenBy_ = w;
        setHighlighted(false);
        report(TouchEventType::CANCELED, t);
        // The handler may have removed the taker; the reference keeps it.
        RefPtr<Widget> taker = w;
        taker->takenTouchMoved(t);
        return;
    }
    // Sliding off drops the highlight and sliding back restores it; MOVED is reported in both
    // cases.
    setHighlighted(takesTouchAt(t->location()));
    report(TouchEventType::MOVED, t);
}

void Widget::onTouchEnded(Touch* t, Event*) {
    endPos_ = t->location();
    if (takenBy_) {
        RefPtr<Widget> taker = std::move(takenBy_);
        taker->takenTouchEnded(t);
        return;
    }
    // A release away from the last move point counts as a last move there.
    bool on = t->location() == t->previousLocation() ? highlighted_ : takesTouchAt(t->location());
    // Must follow the line that works out "on", which may read the highlight.
    setHighlighted(false);
    report(on ? TouchEventType::ENDED : TouchEventType::CANCELED, t);
    if (on) releasedInside(t);
}

void Widget::onTouchCancelled(Touch* t, Event*) {
    endPos_ = t->location();
    if (takenBy_) {
        // The taker gets the same call as for a release and cannot tell the two apart.
        RefPtr<Widget> taker = std::move(takenBy_);
        taker->takenTouchEnded(t);
        return;
    }
    setHighlighted(false);
    report(TouchEventType::CANCELED, t);
}

}  // namespace eng::ui
