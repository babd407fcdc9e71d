// The keep-alive of one network set: every interval it pings the set's
// sessions heard from within the idle limit and releases the silent ones,
// which the next poll reports as a lost connection. It runs until the game
// restarts, over its set of whichever network is current then.
#pragma once

#include <cstdint>

#include "Classes/App/TimerEvent.h"

class CheckAliveTimerEvent : public TimerEvent {
public:
    static constexpr int32_t kTimerId = 1;

    // Repeats for ever, every intervalSeconds.
    explicit CheckAliveTimerEvent(float intervalSeconds) : TimerEvent(kTimerId, intervalSeconds, -1) {}
    ~CheckAliveTimerEvent() override = default;

    void Initialize(int8_t setIndex, int16_t maxIdleSeconds) {
        setIndex_ = setIndex;
        maxIdleSeconds_ = maxIdleSeconds;
    }
    void IntervalEvent() override;

    int8_t GetSetIndex() const { return setIndex_; }
    int16_t GetMaxIdleSeconds() const { return maxIdleSeconds_; }

private:
    int8_t setIndex_ = 0;
    int16_t maxIdleSeconds_ = 0;
};
