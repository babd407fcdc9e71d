/*
 * Changes nodes over time: the manager steps the actions, and the actions write position, scale,
 * opacity and so on to their target. ActionManager::step calls start and advance(0) on an action's
 * first visit, then advance(dt) on later ones, and drops the action once the result is zero or
 * more. That result is the time left over, which composites hand on to their children so that no
 * frame time is lost between steps. A null target_ means the action has been stopped, so
 * composites check it after each child call. Creators return autoreleased objects; composites and
 * the manager retain what they keep.
 */
#include "platform/engine/Actions.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Node.h"

namespace eng {
namespace {
template <class T>
T* made(T* a) {
    // The autorelease gives up the reference that came with new, so a caller that keeps the action
    // past the pool's drain must retain it.
    a->autorelease();
    return a;
}

// A group's actions: the nulls dropped, a reference held on each of the rest.
std::vector<Action*> held(std::vector<Action*> actions) {
    actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
    for (Action* a : actions) a->retain();
    return actions;
}
void releaseAll(const std::vector<Action*>& actions) {
    for (Action* a : actions) a->release();
}
std::vector<Action*> clones(const std::vector<Action*>& actions) {
    std::vector<Action*> c;
    // Clones come back autoreleased; the composite built from them takes its own reference through
    // held().
    for (Action* a : actions) c.push_back(a->clone());
    return c;
}
}  // namespace

// ---------- base kinds ----------

void Action::start(Node* target) {
    target_ = target;
    // Clearing done_ lets the same object run again, which Repeat relies on for each cycle. The
    // target is stored without a retain; the manager's entry holds it meanwhile.
    done_ = false;
}

void IntervalAction::start(Node* target) {
    Action::start(target);
    elapsed_ = 0;
}

// Returns -1 while running and the unused time at the end. With a duration of 1, elapsed 0.9 and
// dt 0.25, elapsed_ becomes 1.15 and 0.15 is left over.
float IntervalAction::advance(float dt) {
    if (done_) return 0;
    elapsed_ += dt;
    // A zero duration ends on the first advance, even one of 0, and hands back all the time. It
    // also keeps the division below from dividing by zero.
    if (duration_ <= 0) {
        apply(1);
        done_ = true;
        return elapsed_;
    }
    // Sums of float frame times fall a hair short of round durations; a
    // microsecond of slack keeps a 1 s action at 60 steps after its start.
    if (elapsed_ + 1e-6f * (1.0f + duration_) >= duration_) {
        apply(1);
        done_ = true;
        // The slack can end the action while elapsed_ is still below duration_. Without the clamp
        // the result would then be negative, which callers read as still running.
        return std::max(0.0f, elapsed_ - duration_);
    }
    apply(std::min(1.0f, elapsed_ / duration_));
    return -1;
}

float InstantAction::advance(float dt) {
    if (!done_) {
        // Set before fire(), so a nested advance from inside the call does not fire twice.
        done_ = true;
        fire();
    }
    // An instant uses no time, so all of dt goes on to whatever follows.
    return dt;
}

// ---------- interval kinds ----------

Delay* Delay::create(float d) { return made(new Delay(d)); }

FadeTo* FadeTo::create(float d, uint8_t o) { return made(new FadeTo(d, o)); }
FadeIn* FadeIn::create(float d) { return made(new FadeIn(d)); }
FadeOut* FadeOut::create(float d) { return made(new FadeOut(d)); }
void FadeTo::start(Node* target) {
    IntervalAction::start(target);
    // Read at start and not at creation, so a fade later in a sequence begins from what the
    // earlier steps left behind.
    from_ = target->opacity();
}
void FadeTo::apply(float t) {
    // The result is cut, not rounded: from 255 to 0 at t = 0.5 gives 127.5, stored as 127. At t =
    // 1 it lands on to_.
    if (target_) target_->setOpacity(uint8_t(from_ + (float(to_) - float(from_)) * t));
}

MoveTo* MoveTo::create(float d, const Vec2& to) { return made(new MoveTo(d, to)); }
void MoveTo::start(Node* target) {
    IntervalAction::start(target);
    from_ = target->position();
}
void MoveTo::apply(float t) {
    // Writes an absolute position, so moves made by others during the run are overwritten; MoveBy
    // is the kind that stacks.
    if (target_) target_->setPosition(from_ + (to_ - from_) * t);
}

MoveBy* MoveBy::create(float d, const Vec2& delta) { return made(new MoveBy(d, delta)); }
void MoveBy::start(Node* target) {
    IntervalAction::start(target);
    // Nothing has been applied in this run yet. Left at the old value, a repeated run would first
    // undo the previous one.
    applied_ = Vec2();
}
void MoveBy::apply(float t) { moveToOffset(delta_ * t); }
void MoveBy::moveToOffset(const Vec2& offset) {
    if (!target_) return;
    // Only the difference is added. With a delta of 100, t = 0.5 moves by 50, and t = 0.75 then
    // moves by 75 - 50 = 25, leaving other movers' changes in place.
    target_->setPosition(target_->position() + (offset - applied_));
    applied_ = offset;
}

JumpBy* JumpBy::create(float d, const Vec2& delta, float h, int j) { return made(new JumpBy(d, delta, h, j)); }
void JumpBy::apply(float t) {
    // frac is the progress within the current hop. With 2 jumps, t = 0.25 gives 0.5, where 4 * 0.5
    // * 0.5 = 1 puts the target at full height; at t = 1 it is 0, so the last hop ends on delta_.
    float frac = std::fmod(t * float(jumps_), 1.0f);
    float y = height_ * 4 * frac * (1 - frac) + delta_.y * t;
    moveToOffset(Vec2(delta_.x * t, y));
}

ScaleTo* ScaleTo::create(float d, float sx, float sy) { return made(new ScaleTo(d, sx, sy)); }
void ScaleTo::start(Node* target) {
    IntervalAction::start(target);
    fromX_ = target->scaleX();
    fromY_ = target->scaleY();
}
void ScaleTo::apply(float t) {
    if (!target_) return;
    target_->setScaleX(fromX_ + (toX_ - fromX_) * t);
    target_->setScaleY(fromY_ + (toY_ - fromY_) * t);
}

ScaleBy* ScaleBy::create(float d, float sx, float sy) { return made(new ScaleBy(d, sx, sy)); }
void ScaleBy::start(Node* target) {
    ScaleTo::start(target);
    // The goal depends on the scale found at start, so ScaleTo::start must fill fromX_ and fromY_
    // first. From a scale of 2, a factor of 1.5 aims at 3, and a second run at 4.5. As toX_ and
    // toY_ are overwritten here, clone() passes the factors instead.
    toX_ = fromX_ * byX_;
    toY_ = fromY_ * byY_;
}

RotateBy* RotateBy::create(float d, float by) { return made(new RotateBy(d, by)); }
void RotateBy::start(Node* target) {
    IntervalAction::start(target);
    from_ = target->rotation();
}
void RotateBy::apply(float t) {
    // Measured from the rotation at start, so unlike MoveBy it does not stack with other changes
    // to the same value.
    if (target_) target_->setRotation(from_ + by_ * t);
}

EaseExpOut* EaseExpOut::create(IntervalAction* inner) { return made(new EaseExpOut(inner)); }
// inner must not be null: its duration is read before anything else and becomes this action's own.
EaseExpOut::EaseExpOut(IntervalAction* inner) : IntervalAction(inner->duration()), inner_(inner) { inner_->retain(); }
EaseExpOut::~EaseExpOut() { inner_->release(); }
void EaseExpOut::start(Node* target) {
    IntervalAction::start(target);
    inner_->start(target);
}
void EaseExpOut::stop() {
    inner_->stop();
    IntervalAction::stop();
}
void EaseExpOut::apply(float t) {
    // The curve rises fast: t = 0.1 already gives 1 - 1/2 = 0.5. At t = 1 the formula would yield
    // about 0.999, so the end is forced to exactly 1.
    float e = t >= 1 ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    // The inner action is driven through apply() alone. Its advance() is not called, so its own
    // elapsed_ and done_ do not move.
    inner_->apply(e);
}
// The cast is unchecked, so an interval action's clone() has to return an interval action.
Action* EaseExpOut::clone() const { return create(static_cast<IntervalAction*>(inner_->clone())); }

// ---------- composites ----------

Sequence* Sequence::create(std::vector<Action*> actions) {
    auto* s = new Sequence();
    s->actions_ = held(std::move(actions));
    return made(s);
}
Sequence::~Sequence() { releaseAll(actions_); }
void Sequence::start(Node* target) {
    Action::start(target);
    current_ = 0;
    currentStarted_ = false;
}
// Several steps can finish in one call. If a delay ends with 0.15 left, a following Call fires and
// passes on 0.15, and the move after it starts and advances by 0.15. An empty sequence finishes at
// once and returns all of dt.
float Sequence::advance(float dt) {
    if (done_) return 0;
    float left = dt;
    while (current_ < actions_.size()) {
        Action* a = actions_[current_];
        if (!currentStarted_) {
            // Each step starts when its turn comes, so it reads the target as the previous ones
            // left it. The flag is set first so that a stop() arriving during start() still
            // reaches this step.
            currentStarted_ = true;
            a->start(target_);
        }
        float r = a->advance(left);
        if (!target_) return -1;  // a step stopped us (the target went away)
        if (r < 0) return -1;
        ++current_;
        currentStarted_ = false;
        left = r;
    }
    done_ = true;
    return left;
}
void Sequence::stop() {
    // Steps already finished or not yet started are left alone; past the last step there is
    // nothing to stop.
    if (current_ < actions_.size() && currentStarted_) actions_[current_]->stop();
    Action::stop();
}
Action* Sequence::clone() const { return create(clones(actions_)); }
float Sequence::duration() const {
    float d = 0;
    for (Action* a : actions_) d += a->duration();
    return d;
}

Spawn* Spawn::create(std::vector<Action*> actions) {
    auto* s = new Spawn();
    s->actions_ = held(std::move(actions));
    return made(s);
}
Spawn::~Spawn() { releaseAll(actions_); }
void Spawn::start(Node* target) {
    Action::start(target);
    // Sized and cleared on each start, so a repeated spawn runs all its children again.
    finished_.assign(actions_.size(), false);
    for (Action* a : actions_) a->start(target);
}
// Children run side by side, so each gets the full dt. The time left is that of the child that
// used most of it: if the last two end with 0.2 and 0.05 to spare in the same call, 0.05 is
// returned.
float Spawn::advance(float dt) {
    if (done_) return 0;
    float left = dt;
    bool all = true;
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i]) continue;
        float r = actions_[i]->advance(dt);
        if (!target_) return -1;
        if (r >= 0) {
            finished_[i] = true;
            left = std::min(left, r);
        } else {
            all = false;
        }
    }
    if (!all) return -1;
    done_ = true;
    return left;
}
void Spawn::stop() {
    for (size_t i = 0; i < actions_.size(); ++i)
        if (!finished_.empty() && !finished_[i]) actions_[i]->stop();
    Action::stop();
}
Action* Spawn::clone() const { return create(clones(actions_)); }
float Spawn::duration() const {
    float d = 0;
    for (Action* a : actions_) d = std::max(d, a->duration());
    return d;
}

Repeat* Repeat::create(Action* inner, int times) {
    auto* r = new Repeat();
    r->inner_ = inner;
    r->times_ = times;
    inner->retain();
    return made(r);
}
RepeatForever* RepeatForever::create(Action* inner) {
    auto* r = new RepeatForever();
    r->inner_ = inner;
    // A negative count fails the times_ > 0 test in Repeat::advance, so the cycles never run out.
    r->times_ = -1;
    inner->retain();
    return made(r);
}
Repeat::~Repeat() { inner_->release(); }
void Repeat::start(Node* target) {
    Action::start(target);
    cycles_ = 0;
    inner_->start(target);
}
float Repeat::advance(float dt) {
    if (done_) return 0;
    // start() has already started the inner action, but with a count of 0 it is not advanced and
    // no time is used.
    if (times_ == 0) {
        done_ = true;
        return dt;
    }
    float left = dt;
    for (;;) {
        float r = inner_->advance(left);
        if (!target_) return -1;
        if (r < 0) return -1;
        ++cycles_;
        if (times_ > 0 && cycles_ >= times_) {
            done_ = true;
            return r;
        }
        // Restarted before the check below, so the next step finds a fresh cycle. For example,
        // Repeat of a Call with 3 times fires once in each of three steps.
        inner_->start(target_);
        // A cycle that takes no time runs once a step, never in a tight loop.
        if (r >= left) return -1;
        left = r;
    }
}
void Repeat::stop() {
    inner_->stop();
    Action::stop();
}

Repeat::Repeat() = default;

// ---------- instants ----------

Call* Call::create(std::function<void()> fn) {
    auto* c = new Call();
    c->fn_ = std::move(fn);
    return made(c);
}
void Call::fire() {
    if (fn_) {
        auto fn = fn_;  // the call may free this action's owner
        fn();
    }
}

Place* Place::create(const Vec2& p) {
    auto* a = new Place();
    a->p_ = p;
    return made(a);
}
void Place::fire() {
    if (target_) target_->setPosition(p_);
}

Show* Show::create() { return made(new Show()); }
void Show::fire() {
    if (target_) target_->setVisible(true);
}
Hide* Hide::create() { return made(new Hide()); }
void Hide::fire() {
    if (target_) target_->setVisible(false);
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* a = new RemoveSelf();
    a->cleanup_ = cleanup;
    return made(a);
}
void RemoveSelf::fire() {
    if (target_) target_->removeFromParent(cleanup_);
}

// ---------- manager ----------

ActionManager::~ActionManager() { clear(); }

void ActionManager::clear() {
    // Entries still live go through drop(), which gives back the references to action and target;
    // emptying the vectors alone would not.
    for (auto* l : {&order_, &pendingOrder_})
        for (uint32_t slot : *l)
            if (!slots_[slot].removed) drop(slot);
    order_.clear();
    pendingOrder_.clear();
    slots_.clear();
    free_.clear();
}

// Must run once per entry. The slot is not put on free_ here, because order_ or pendingOrder_
// still lists it; step() reclaims it.
void ActionManager::drop(uint32_t slot) {
    Entry& e = slots_[slot];
    // Marked first, so code run by stop() or release() that removes actions again skips this
    // entry. Action and target are copied out because such code may add actions and move slots_.
    e.removed = true;
    Action* action = e.action;
    Node* target = e.target;
    std::vector<uint32_t>& own = target->actionSlots_;
    own.erase(std::find(own.begin(), own.end(), slot));
    action->stop();
    action->release();
    // Released last, since this may be the final reference and the steps above still use the node.
    target->release();
}

// The entry holds a reference to both action and target until drop(). A free slot is reused before
// slots_ grows, and the action waits in pendingOrder_ until the next step() begins.
void ActionManager::add(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    action->retain();
    target->retain();
    uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
        slots_[slot] = Entry{action, target, false, false, paused};
    } else {
        slot = uint32_t(slots_.size());
        slots_.push_back(Entry{action, target, false, false, paused});
    }
    target->actionSlots_.push_back(slot);
    pendingOrder_.push_back(slot);
}

void ActionManager::removeAll(Node* target) {
    if (!target || target->actionSlots_.empty()) return;
    // In order of addition; a copy, as a stopped action may run code.
    const std::vector<uint32_t> own = target->actionSlots_;
    for (uint32_t slot : own)
        if (!slots_[slot].removed) drop(slot);
}

void ActionManager::remove(Action* action) {
    for (auto* l : {&order_, &pendingOrder_})
        for (uint32_t slot : *l)
            if (!slots_[slot].removed && slots_[slot].action == action) {
                drop(slot);
                // Stops at the first entry that holds this action.
                return;
            }
}

void ActionManager::removeByTag(int tag, Node* target) {
    if (!target) return;
    for (uint32_t slot : target->actionSlots_)
        if (slots_[slot].action->tag() == tag) {
            // drop() erases from the list this loop is walking, so the return must follow at once.
            drop(slot);
            return;
        }
}

void ActionManager::pause(Node* target) {
    // Marks the entries present now; an action added later takes its state from the paused
    // argument of add().
    if (target)
        for (uint32_t slot : target->actionSlots_) slots_[slot].paused = true;
}

void ActionManager::resume(Node* target) {
    if (target)
        for (uint32_t slot : target->actionSlots_) slots_[slot].paused = false;
}

int ActionManager::countFor(const Node* target) const { return target ? int(target->actionSlots_.size()) : 0; }

void ActionManager::step(float dt) {
    for (uint32_t slot : pendingOrder_) {
        // Dropped before its first step: the slot never entered order_, so it can be reused right
        // away.
        if (slots_[slot].removed)
            free_.push_back(slot);
        else
            order_.push_back(slot);
    }
    pendingOrder_.clear();
    stepping_ = true;
    // New actions go to pendingOrder_, so order_ does not move during the
    // walk; slots_ may (an action adds another), so no entry is held across
    // a call.
    for (size_t i = 0; i < order_.size(); ++i) {
        const uint32_t slot = order_[i];
        Entry& e = slots_[slot];
        // A skipped entry keeps its place and its progress. One that has not started yet waits, so
        // its start state is read when it first runs.
        if (e.removed || e.paused || !e.target->isRunning() || e.target->isPaused()) continue;
        Node* target = e.target;
        Action* a = e.action;
        const bool first = !e.started;
        e.started = true;
        holdUntilFrameEnd(target);
        // The action may be removed during its own call, which releases the manager's reference.
        // This one keeps it alive while advance() still reads its members on the way out.
        a->retain();
        float left;
        if (first) {
            a->start(target);
            // Advancing by 0 lets instants and zero durations finish in this first step.
            left = a->advance(0);
        } else {
            left = a->advance(dt);
        }
        // The slot is looked up again as e may no longer be valid. The flag covers an action that
        // was dropped during its own call, yet returned a time left over.
        if (left >= 0 && !slots_[slot].removed) drop(slot);
        a->release();
    }
    stepping_ = false;
    // Slots are freed after the walk, so none is reused while order_ still lists it. The remaining
    // ones keep their order.
    order_.erase(std::remove_if(order_.begin(), order_.end(),
                                [this](uint32_t slot) {
                                    if (!slots_[slot].removed) return false;
                                    free_.push_back(slot);
                                    return true;
                                }),
                 order_.end());
}

}  // namespace eng
