/*
 * Stores progress settings in clamped form and animates the percentage through two interval
 * actions. The actions find their timer when they start, then write each step through
 * setPercentage, so animated values pass the same clamp as direct ones. ProgressFromTo reuses all
 * of ProgressTo and changes only where the run begins.
 */
#include "platform/engine/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Dump.h"

namespace eng {
namespace {
// NaN is tested first because min and max would not give a dependable result for it.
float progressClamp01(float v) { return std::isnan(v) ? 0 : std::min(1.0f, std::max(0.0f, v)); }
}  // namespace

ProgressTimer::ProgressTimer() { anchor_ = Vec2(0.5f, 0.5f); }

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    if (!sprite) {
        log("ProgressTimer: no sprite");
        return nullptr;
    }
    return eng::create<ProgressTimer>(sprite);
}

bool ProgressTimer::init(Sprite* sprite) {
    if (!sprite) return false;
    sprite_ = sprite;
    setContentSize(sprite->contentSize());
    return true;
}

void ProgressTimer::setMidpoint(const Vec2& m) { midpoint_ = Vec2(progressClamp01(m.x), progressClamp01(m.y)); }

void ProgressTimer::setBarChangeRate(const Vec2& r) {
    changeRate_ = Vec2(progressClamp01(r.x), progressClamp01(r.y));
}

// Clamped as a fraction, then scaled back: 150 becomes 1.5, then 1, then 100.
void ProgressTimer::setPercentage(float p) { percentage_ = progressClamp01(p / 100) * 100; }

void ProgressTimer::describe(Dump& d) const {
    Node::describe(d);
    if (sprite_ && sprite_->frame()) d.str("frame", sprite_->frameName());
    if (percentage_ != 0) d.num("pct", percentage_);
    if (type_ == Type::BAR) d.field("type", "bar");
}

// ---------- actions ----------

ProgressTo* ProgressTo::create(float duration, float percent) {
    auto* a = new ProgressTo(duration, percent);
    a->autorelease();
    return a;
}

void ProgressTo::start(Node* target) {
    IntervalAction::start(target);
    timer_ = dynamic_cast<ProgressTimer*>(target);
    if (!timer_)
        log("ProgressTo: the target is a %s, not a progress timer", target ? typeName(target).c_str() : "null");
    // The starting value is read here, not in create, so the run begins at whatever the timer
    // shows when the action starts.
    from_ = timer_ ? timer_->percentage() : 0;
}

void ProgressTo::apply(float t) {
    // From 20 to 80, t = 0.5 gives 20 + 60 * 0.5 = 50.
    if (timer_ && target_) timer_->setPercentage(from_ + (to_ - from_) * t);
}

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercent, float toPercent) {
    auto* a = new ProgressFromTo(duration, fromPercent, toPercent);
    a->autorelease();
    return a;
}

void ProgressFromTo::start(Node* target) {
    ProgressTo::start(target);
    // This must follow the base start, which sets from_ to the timer's current percentage.
    from_ = start_;
}

}  // namespace eng
