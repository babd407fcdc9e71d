// A progress timer shows part of a sprite: a bar that fills from its
// midpoint along the change rate, or a radial sweep around the midpoint.
// Nothing is drawn; the kind, the geometry settings and the percentage
// (clamped to 0..100) are kept for the game and the dump.
#pragma once

#include "platform/engine/Actions.h"
#include "platform/engine/Sprite.h"

namespace eng {

class ProgressTimer : public Node {
public:
    enum class Type { RADIAL = 0, BAR = 1 };

    ProgressTimer();
    // Null (and a log line) without a sprite. The size is the sprite's.
    static ProgressTimer* create(Sprite* sprite);
    using Node::init;
    bool init(Sprite* sprite);

    void setType(Type t) { type_ = t; }
    Type type() const { return type_; }
    // Both clamped to 0..1 on each axis.
    void setMidpoint(const Vec2& m);
    const Vec2& midpoint() const { return midpoint_; }
    void setBarChangeRate(const Vec2& r);
    const Vec2& barChangeRate() const { return changeRate_; }
    // Clamped to 0..100; a value that is not a number counts as 0.
    void setPercentage(float p);
    float percentage() const { return percentage_; }
    void setReverseDirection(bool on) { reverse_ = on; }
    bool isReverseDirection() const { return reverse_; }
    Sprite* sprite() const { return sprite_.get(); }

    Vec2 defaultAnchor() const override { return Vec2(0.5f, 0.5f); }
    Size defaultSize() const override { return sprite_ ? sprite_->contentSize() : Size(); }
    void describe(Dump& d) const override;

private:
    RefPtr<Sprite> sprite_;  // what it shows; not part of the tree
    Type type_ = Type::RADIAL;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 changeRate_{1, 1};
    float percentage_ = 0;
    bool reverse_ = false;
};

// Runs a progress timer's percentage from its current value to a target.
// On a node that is no progress timer it does nothing.
class ProgressTo : public IntervalAction {
public:
    static ProgressTo* create(float duration, float percent);
    void start(Node* target) override;
    Action* clone() const override { return create(duration_, to_); }

protected:
    ProgressTo(float d, float to) : IntervalAction(d), to_(to) {}
    void apply(float t) override;
    ProgressTimer* timer_ = nullptr;
    float from_ = 0, to_;
};

// The same from a given start value.
class ProgressFromTo : public ProgressTo {
public:
    static ProgressFromTo* create(float duration, float fromPercent, float toPercent);
    void start(Node* target) override;
    Action* clone() const override { return create(duration_, start_, to_); }

protected:
    ProgressFromTo(float d, float from, float to) : ProgressTo(d, to), start_(from) {}
    float start_;
};

}  // namespace eng
