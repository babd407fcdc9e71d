/*
 * Keeps job pointers in a vector arranged by the standard heap algorithms, so the front is the job
 * due first. Each change to the vector must restore that arrangement before the next Top or Pop.
 */
#include "Classes/App/TimerQueue.h"

#include <algorithm>

#include "Classes/App/TimerEvent.h"

TimerQueue::~TimerQueue() {
    for (TimerEvent* job : heap_) delete job;
}

bool TimerQueue::CompareTime(const TimerEvent* a, const TimerEvent* b) { return a->GetDueTime() > b->GetDueTime(); }

void TimerQueue::Push(TimerEvent* job) {
    if (!job) return;
    heap_.push_back(job);
    std::push_heap(heap_.begin(), heap_.end(), CompareTime);
}

TimerEvent* TimerQueue::Top() const { return heap_.empty() ? nullptr : heap_.front(); }

TimerEvent* TimerQueue::Pop() {
    if (heap_.empty()) return nullptr;
    std::pop_heap(heap_.begin(), heap_.end(), CompareTime);
    // pop_heap has moved the earliest job to the back.
    TimerEvent* job = heap_.back();
    heap_.pop_back();
    return job;
}

void TimerQueue::RemoveIf(const std::function<bool(const TimerEvent&)>& which) {
    std::vector<TimerEvent*> gone;
    auto kept = std::remove_if(heap_.begin(), heap_.end(), [&](TimerEvent* job) {
        if (!which(*job)) return false;
        gone.push_back(job);
        return true;
    });
    // With no match nothing has moved, so the heap order still holds.
    if (gone.empty()) return;
    heap_.erase(kept, heap_.end());
    std::make_heap(heap_.begin(), heap_.end(), CompareTime);
    // Matches were collected separately because remove_if leaves unspecified pointers in the tail.
    for (TimerEvent* job : gone) ReleaseData(job);
}

void TimerQueue::ReleaseData(TimerEvent* job) { delete job; }
