// Widgets: nodes that take touches themselves, with the touch phases
// BEGAN, MOVED, ENDED and CANCELED reported to one callback.
#pragma once

#include <functional>

#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Node.h"

namespace eng::ui {

enum class TouchEventType { BEGAN = 0, MOVED = 1, ENDED = 2, CANCELED = 3 };
enum class TextureType { FILE = 0, FRAME = 1 };

class Widget : public Node {
public:
    using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;

    Widget();
    ~Widget() override;
    static Widget* create();
    bool init() override { return true; }

    // Off for a plain widget; buttons start with it on.
    virtual void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return touchEnabled_; }
    // On by default; off lets touches through to what lies below.
    void setSwallowTouches(bool on);
    bool isSwallowTouches() const { return swallow_; }
    // A disabled widget takes no touch (and drops its highlight).
    virtual void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }
    // Each touch phase is also reported to the nearest widget ancestor.
    void setPropagateTouches(bool on) { propagate_ = on; }
    bool propagatesTouches() const { return propagate_; }
    // Keeps the size given by setContentSize instead of following its image.
    void setFixedSize(bool on);
    bool isFixedSize() const { return fixedSize_; }

    // The world point lies inside the widget's own rectangle (through any
    // rotation or mirroring scale).
    virtual bool hitTest(const Vec2& world) const;
    // The engine's whole check: touch-enabled and enabled, visible with all
    // its ancestors, hit, and inside every clipping ancestor.
    bool takesTouchAt(const Vec2& world) const;

    void onTouch(TouchCallback fn) { callback_ = std::move(fn); }
    const Vec2& touchBeganPos() const { return beganPos_; }
    const Vec2& touchMovePos() const { return movePos_; }
    const Vec2& touchEndPos() const { return endPos_; }
    bool isHighlighted() const { return highlighted_; }

    Vec2 defaultAnchor() const override { return Vec2(0.5f, 0.5f); }
    // Leaving the scene ends a take-over (the taker is an ancestor).
    void onExit() override;

protected:
    virtual void setHighlighted(bool on) { highlighted_ = on; }
    virtual void fixedSizeChanged() {}
    // Scroll views keep their children's hits inside their view rectangle.
    virtual bool clipsChildTouches() const { return false; }
    // A propagating child reports its phases here.
    virtual void childTouched(Widget* child, TouchEventType type, Touch* touch) {}
    // Asked on every move of a touch a descendant holds, nearest ancestor
    // first: true takes the touch over (a scroll view once the drag passes
    // its threshold). The descendant is then told CANCELED, and the rest of
    // the touch goes to takenTouchMoved and takenTouchEnded.
    virtual bool takesOverTouch(Widget* holder, Touch* t) { return false; }
    virtual void takenTouchMoved(Touch* t) {}
    virtual void takenTouchEnded(Touch* t) {}
    // An ancestor took the current touch over.
    bool isTakenOver() const { return bool(takenBy_); }
    // A touch that began on the widget was released on it (after ENDED).
    virtual void releasedInside(Touch* t) {}

    virtual bool onTouchBegan(Touch* t, Event* e);
    virtual void onTouchMoved(Touch* t, Event* e);
    virtual void onTouchEnded(Touch* t, Event* e);
    virtual void onTouchCancelled(Touch* t, Event* e);

    void report(TouchEventType type, Touch* t);

private:

    RefPtr<TouchListener> listener_;
    RefPtr<Widget> takenBy_;  // the ancestor that took the current touch over
    TouchCallback callback_;
    bool touchEnabled_ = false;
    bool swallow_ = true;
    bool enabled_ = true;
    bool propagate_ = false;
    bool fixedSize_ = false;
    bool highlighted_ = false;
    Vec2 beganPos_, movePos_, endPos_;
};

}  // namespace eng::ui
