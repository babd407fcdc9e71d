// Runs the game's timer jobs from the per-frame step, on the wall-clock seam.
// Owned by the game manager: Initialize once, Process every frame, Clear on a
// restart, free on shutdown.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TimerEvent;
class TimerQueue;

class TimerManager {
public:
    TimerManager();
    // Frees every job still pending, then the queue.
    virtual ~TimerManager();
    TimerManager(const TimerManager&) = delete;
    TimerManager& operator=(const TimerManager&) = delete;

    // Takes the given queue, or makes an empty one for null. A manager that has
    // a queue already keeps it (and the given one stays the caller's).
    bool Initialize(TimerQueue* queue = nullptr);
    TimerQueue* GetTimeQueue() const { return queue_.get(); }

    // Owns the job from now on: calls its StartEvent, then queues it.
    void Add(TimerEvent* job);
    // Fires every job that is due at the current wall-clock time. The argument
    // is not used; the clock is read once per call.
    void Process(int64_t ms = 0);
    // Frees every job without calling FinishEvent or CancelEvent. Safe from
    // inside a job's hook: the running job is freed when its hook returns.
    void Clear();
    // Frees every job that matches, without calling FinishEvent or
    // CancelEvent. Safe from inside a job's hook, as Clear is.
    void RemoveIf(const std::function<bool(const TimerEvent&)>& which);

private:
    std::unique_ptr<TimerQueue> queue_;
    bool running_ = false;
    // Jobs fired in this Process call, re-queued when it ends so that none
    // fires twice in one call.
    std::vector<TimerEvent*> rearmed_;
    TimerEvent* inFlight_ = nullptr;
    bool inFlightCleared_ = false;
};
