// Pending timer jobs as a binary min-heap on their due time. The queue owns
// every job in it.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

class TimerEvent;

class TimerQueue {
public:
    TimerQueue() = default;
    // Frees the jobs still queued.
    virtual ~TimerQueue();
    TimerQueue(const TimerQueue&) = delete;
    TimerQueue& operator=(const TimerQueue&) = delete;

    // Heap order: true when a is due later than b, so the earliest is on top.
    static bool CompareTime(const TimerEvent* a, const TimerEvent* b);

    void Push(TimerEvent* job);
    // The earliest job, or null when empty.
    TimerEvent* Top() const;
    // Removes and returns the earliest job (null when empty); the caller owns it.
    TimerEvent* Pop();
    // Takes every job that matches out of the queue and frees it.
    void RemoveIf(const std::function<bool(const TimerEvent&)>& which);
    bool Empty() const { return heap_.empty(); }
    size_t Size() const { return heap_.size(); }

    // Frees one job.
    virtual void ReleaseData(TimerEvent* job);

private:
    std::vector<TimerEvent*> heap_;
};
