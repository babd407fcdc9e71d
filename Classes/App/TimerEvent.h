// A job run by TimerManager: fires every `interval` seconds, `repeat count`
// times (-1 for ever). Subclasses override the hooks they need; the manager
// owns a job from TimerManager::Add on and frees it through the base pointer.
#pragma once

#include <cstdint>

class TimerEvent {
public:
    // The first firing is due `interval` seconds from now.
    TimerEvent(int32_t id, float interval, int32_t repeatCount);
    virtual ~TimerEvent() = default;
    TimerEvent(const TimerEvent&) = delete;
    TimerEvent& operator=(const TimerEvent&) = delete;

    // Called when the job is added.
    virtual void StartEvent() {}
    // Called at each firing.
    virtual void IntervalEvent() {}
    // Called after the last firing of a counted job.
    virtual void FinishEvent() {}
    // Never called by the manager.
    virtual void CancelEvent() {}

    // Next firing = ms + interval, whole milliseconds.
    void UpdateTimeFinished(int64_t ms);

    int32_t GetId() const { return id_; }
    float GetInterval() const { return interval_; }
    int64_t GetDueTime() const { return dueTime_; }
    int32_t GetRepeatCount() const { return repeatCount_; }

private:
    friend class TimerManager;

    float interval_;
    int64_t dueTime_;
    int32_t repeatCount_;
    int32_t id_;
};
