// A scroll view: a view rectangle (its content size) over a larger inner
// container that holds the children. The inner container's origin is its
// bottom left; it is at least as large as the view, and a drag moves it
// within [view - inner, 0] on the axes the direction allows. Percentages run
// from 0 at the top (or the left) to 100 at the bottom (or the right).
//
// A widget inside the view that holds a touch loses it to the view once the
// touch has moved more than 10 points from where it began: the widget is
// told CANCELED and the rest of the drag scrolls. Children are hit only
// inside the view rectangle, and the harness's picture of the screen clips
// them to it as well.
#pragma once

#include <functional>

#include "platform/engine/Layout.h"

namespace eng::ui {

class ScrollView;

// The inner container. It tells its scroll view when its children change
// and when it moves.
class ScrollInner : public Layout {
public:
    static ScrollInner* create() { return eng::create<ScrollInner>(); }
    Vec2 defaultAnchor() const override { return Vec2(0, 0); }
    using Node::setPosition;
    void setPosition(const Vec2& p) override;

protected:
    void onChildrenChanged() override;

private:
    friend class ScrollView;
    ScrollView* owner_ = nullptr;
};

// The scroll bar is only recorded: nothing is drawn.
struct ScrollBarLook {
    bool enabled = true;
    bool autoHide = true;
    float width = 4;
    Color3B colour{52, 65, 87};
    uint8_t opacity = 100;
    Vec2 fromCorner{20, 20};
};

class ScrollView : public Layout {
public:
    enum class Direction { NONE = 0, VERTICAL = 1, HORIZONTAL = 2, BOTH = 3 };
    // How far a held child's touch moves before the view takes it over.
    static constexpr float kTakeOverDistance = 10;

    static ScrollView* create();
    bool init() override;
    ~ScrollView() override;

    virtual void setDirection(Direction d);
    Direction direction() const { return direction_; }

    // The view size. The inner container grows to at least this size and
    // goes back to the top left.
    void setContentSize(const Size& s) override;
    // At least the view size; the inner container goes to the top left.
    virtual void setInnerSize(const Size& s);
    Size innerSize() const;
    ScrollInner* inner() const;
    Vec2 innerPosition() const;
    // As given: not kept within bounds (the game restores saved positions).
    void setInnerPosition(const Vec2& p);

    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    // axis VERTICAL, HORIZONTAL or BOTH; the percent is clamped to 0..100.
    void jumpToPercent(Direction axis, float percent);
    // Over seconds (eased out when attenuated); 0 seconds jumps at once.
    void scrollToPercent(Direction axis, float percent, float seconds, bool attenuated = true);
    // Where the inner container is in its range, 0 at the top or the left.
    float scrolledPercent(Direction axis) const;
    bool isGliding() const;
    // Called with the inner container's position whenever it moves (a jump,
    // a drag, a glide's step, a resize), so a list can build what comes
    // into view; none by default.
    void onInnerMoved(std::function<void(const Vec2&)> fn) { innerMoved_ = std::move(fn); }

    void setBounce(bool on) { bounce_ = on; }
    bool isBounceEnabled() const { return bounce_; }
    void setScrollBarEnabled(bool on) { bar_.enabled = on; }
    void setScrollBarAutoHide(bool on) { bar_.autoHide = on; }
    void setScrollBarWidth(float w) { bar_.width = w; }
    void setScrollBarColor(const Color3B& c) { bar_.colour = c; }
    void setScrollBarOpacity(uint8_t o) { bar_.opacity = o; }
    void setScrollBarPositionFromCorner(const Vec2& p) { bar_.fromCorner = p; }
    const ScrollBarLook& scrollBar() const { return bar_; }

    // Children go into the inner container.
    using Layout::addChild;
    void addChild(Node* child, int localZ) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren(bool cleanup = true) override;

    void describe(Dump& d) const override;

protected:
    bool clipsChildTouches() const override { return true; }
    bool takesOverTouch(Widget* holder, Touch* t) override;
    void takenTouchMoved(Touch* t) override;
    bool onTouchBegan(Touch* t, Event* e) override;
    void onTouchMoved(Touch* t, Event* e) override;

    // The inner container's children changed.
    virtual void innerChildrenChanged() {}
    // The inner container took a new size.
    virtual void innerResized() {}
    virtual size_t itemCount() const;
    // Resizes the inner container (at least the view) and puts it at the top left.
    void resizeInner(const Size& s);
    Vec2 lowestInnerPosition() const;
    // The inner container, with no lazy layout first.
    ScrollInner* innerNode() const { return inner_; }

private:
    friend class ScrollInner;
    void dragBy(const Vec2& delta);
    void stopGlide();
    Vec2 percentPosition(Direction axis, float percent) const;

    ScrollInner* inner_ = nullptr;  // a child, held by the tree
    std::function<void(const Vec2&)> innerMoved_;
    Direction direction_ = Direction::VERTICAL;
    bool bounce_ = false;
    ScrollBarLook bar_;
};

}  // namespace eng::ui
