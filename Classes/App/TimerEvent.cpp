#include "Classes/App/TimerEvent.h"

#include "framework/Base/Clock.h"

namespace {
// Seconds to whole milliseconds, computed in float and truncated.
int64_t intervalMs(float interval) { return int64_t(interval * 1000.0f); }
}  // namespace

TimerEvent::TimerEvent(int32_t id, float interval, int32_t repeatCount)
    : interval_(interval),
      dueTime_(Clock::GetCurrentTimeMS() + intervalMs(interval)),
      repeatCount_(repeatCount),
      id_(id) {}

void TimerEvent::UpdateTimeFinished(int64_t ms) { dueTime_ = ms + intervalMs(interval_); }
