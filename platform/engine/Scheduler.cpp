/*
 * Runs per-frame updates in priority order, keyed timers, and functions queued from other threads.
 * Each live update entry and each live timer owns one reference to its target, given back exactly
 * once, when it is marked removed or cleared. During a pass entries are only marked, and compact
 * erases them afterwards, so indexes and Timer pointers stay valid while callbacks schedule and
 * unschedule. The sets updating_ and timersOf_ answer quickly whether a node has anything
 * scheduled. Only the main-thread queue is guarded by a mutex.
 */
#include "platform/engine/Scheduler.h"

#include <algorithm>

#include "platform/engine/Node.h"

namespace eng {
namespace {
// Every callback keeps its target alive until the frame ends.
void hold(Node* n) { holdUntilFrameEnd(n); }
bool runnable(const Node* n) { return n->isRunning() && !n->isPaused(); }
}  // namespace

Scheduler::~Scheduler() { clear(); }

void Scheduler::clear() {
    // Take every entry out first: a release below may free a node whose
    // destructor unschedules itself, and must find nothing left to release.
    std::vector<Node*> targets;
    for (auto* l : {&negative_, &zero_, &positive_, &pendingUpdates_}) {
        for (auto& e : *l)
            if (!e.removed) targets.push_back(e.target);
        l->clear();
    }
    updating_.clear();
    timersOf_.clear();
    std::vector<Timer*> timers;
    timers.swap(timers_);
    for (Timer* t : timers) {
        if (!t->removed) targets.push_back(t->target);
        delete t;
    }
    {
        std::lock_guard<std::mutex> lk(mainMutex_);
        mainQueue_.clear();
    }
    for (Node* n : targets) n->release();
}

void Scheduler::addUpdate(std::vector<UpdateEntry>& list, Node* target, int priority) {
    // Stable by registration within one priority.
    auto it = std::upper_bound(list.begin(), list.end(), priority,
                               [](int p, const UpdateEntry& e) { return p < e.priority; });
    list.insert(it, UpdateEntry{target, priority, false});
}

void Scheduler::scheduleUpdate(Node* target, int priority) {
    // A node has at most one update, so a repeated call is ignored and its new priority with it.
    if (!target || !updating_.insert(target).second) return;
    target->retain();
    if (inPass_) {
        // The lists must not grow under a running pass. The entry waits here until runUpdates
        // merges it at the end of its pass.
        pendingUpdates_.push_back(UpdateEntry{target, priority, false});
        return;
    }
    addUpdate(priority < 0 ? negative_ : priority == 0 ? zero_ : positive_, target, priority);
}

void Scheduler::unscheduleUpdate(Node* target) {
    if (!updating_.erase(target)) return;
    for (auto* l : {&negative_, &zero_, &positive_, &pendingUpdates_})
        for (auto& e : *l)
            if (e.target == target && !e.removed) {
                // Marked before the release, which may destroy the target and lead back into this
                // class. Skipping marked entries matters too, as a node rescheduled within a pass
                // has an old marked entry beside its new one.
                e.removed = true;
                target->release();
                return;
            }
}

bool Scheduler::isUpdateScheduled(const Node* target) const { return updating_.count(target) != 0; }

void Scheduler::dropTimer(Timer* t) {
    t->removed = true;
    t->fn = nullptr;
    auto it = timersOf_.find(t->target);
    if (it != timersOf_.end() && --it->second <= 0) timersOf_.erase(it);
    // The release comes last because it may destroy the target, whose address is the key looked up
    // above.
    t->target->release();
}

void Scheduler::schedule(Node* target, std::function<void(float)> fn, float interval, int repeat, float delay,
                         const std::string& key) {
    if (!target) return;
    if (timersOf_.count(target))
        for (Timer* t : timers_)
            if (!t->removed && t->target == target && t->key == key) {
                // Rescheduling a key changes its interval, as the engine does.
                t->interval = interval;
                t->fn = std::move(fn);
                return;
            }
    target->retain();
    ++timersOf_[target];
    timers_.push_back(new Timer{target, key, std::move(fn), interval, repeat, delay, 0, 0, false, inPass_});
}

void Scheduler::unschedule(Node* target, const std::string& key) {
    if (!timersOf_.count(target)) return;
    for (Timer* t : timers_)
        if (!t->removed && t->target == target && t->key == key) dropTimer(t);
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
    if (!timersOf_.count(target)) return false;
    for (Timer* t : timers_)
        if (!t->removed && t->target == target && t->key == key) return true;
    return false;
}

size_t Scheduler::timerCount() const {
    size_t n = 0;
    for (Timer* t : timers_)
        if (!t->removed) ++n;
    return n;
}

void Scheduler::unscheduleAllFor(Node* target) {
    unscheduleUpdate(target);
    if (!timersOf_.count(target)) return;
    for (Timer* t : timers_)
        if (!t->removed && t->target == target) dropTimer(t);
}

void Scheduler::runUpdates(float dt) {
    inPass_ = true;
    for (auto* l : {&negative_, &zero_, &positive_}) {
        // Index loop: entries are only marked removed during the pass.
        for (size_t i = 0; i < l->size(); ++i) {
            // Copied by value. The removed flag is tested before the target is touched, as a
            // removed entry's target may already be freed.
            UpdateEntry e = (*l)[i];
            if (e.removed || !runnable(e.target)) continue;
            hold(e.target);
            e.target->update(dt);
        }
    }
    inPass_ = false;
    compact();
    std::vector<UpdateEntry> pending;
    pending.swap(pendingUpdates_);
    for (auto& e : pending) {
        if (e.removed) continue;
        addUpdate(e.priority < 0 ? negative_ : e.priority == 0 ? zero_ : positive_, e.target, e.priority);
    }
}

void Scheduler::runTimers(float dt) {
    inPass_ = true;
    // The count is fixed here, so timers added by callbacks do not run in this pass.
    size_t n = timers_.size();
    for (size_t i = 0; i < n; ++i) {
        Timer* t = timers_[i];
        if (t->removed) continue;
        // A timer added during a pass of updates sits out the next timer pass, so time from before
        // it existed is not counted.
        if (t->fresh) {
            t->fresh = false;
            continue;
        }
        if (!runnable(t->target)) continue;
        t->elapsed += dt;
        // A positive delay replaces the interval for the first run only.
        float due = t->runs == 0 && t->delay > 0 ? t->delay : t->interval;
        if (t->elapsed < due) continue;
        // Carry the overshoot so a steady interval keeps its cadence; one run a frame at most.
        float passed = t->elapsed;
        // With interval 0.5 and steps of 0.2, the timer fires at 0.6 and keeps 0.1. If more than a
        // whole interval is left, as with 1.2 - 0.5 = 0.7, the rest is dropped instead of causing
        // a burst of catch-up runs.
        t->elapsed -= due;
        if (t->elapsed > t->interval) t->elapsed = 0;
        ++t->runs;
        // A repeat of 2 means three runs in all; a negative repeat never ends.
        bool last = t->repeat >= 0 && t->runs > t->repeat;
        Node* target = t->target;
        hold(target);
        std::function<void(float)> fn = t->fn;  // the timer may be unscheduled inside
        // Dropped before the callback, so the callback can schedule the same key as a new timer.
        // The hold above keeps the target alive through the release in dropTimer.
        if (last && !t->removed) dropTimer(t);
        if (fn) fn(passed);
    }
    // Timers added by a timer start counting next frame, like any other.
    for (size_t i = n; i < timers_.size(); ++i) timers_[i]->fresh = false;
    inPass_ = false;
    compact();
}

void Scheduler::performInMainThread(std::function<void()> fn) {
    std::lock_guard<std::mutex> lk(mainMutex_);
    mainQueue_.push_back(std::move(fn));
}

void Scheduler::runMainThread() {
    std::vector<std::function<void()>> q;
    {
        std::lock_guard<std::mutex> lk(mainMutex_);
        // Swapped out so the functions run without the lock. One of them may queue another without
        // deadlocking, and that one waits for the next call.
        q.swap(mainQueue_);
    }
    for (auto& fn : q) fn();
}

// Must run outside a pass, since it shifts entries and frees timers that a pass may still be
// using.
void Scheduler::compact() {
    for (auto* l : {&negative_, &zero_, &positive_})
        l->erase(std::remove_if(l->begin(), l->end(), [](const UpdateEntry& e) { return e.removed; }), l->end());
    auto it = std::remove_if(timers_.begin(), timers_.end(), [](Timer* t) {
        if (!t->removed) return false;
        // Deleting inside the predicate works because remove_if tests each element once, and the
        // stale pointers left at the tail are erased below without being read.
        delete t;
        return true;
    });
    timers_.erase(it, timers_.end());
}

}  // namespace eng
