// Re-evaluates the free-reincarnation badge every 30 seconds, since its
// condition depends on the clock.
#pragma once

#include "Classes/App/TimerEvent.h"

class CheckNotificationsTimerEvent : public TimerEvent {
public:
    static constexpr int32_t kId = 2;
    static constexpr float kIntervalSeconds = 30.0f;

    CheckNotificationsTimerEvent() : TimerEvent(kId, kIntervalSeconds, -1) {}
    void IntervalEvent() override;
};
