/*
 * Turns the platform's wall clock into milliseconds, whole seconds and local calendar time.
 */
#include "framework/Base/Clock.h"

#include "platform/app/Platform.h"

int64_t Clock::GetCurrentTimeMS() { return plat::wallClock(); }

int64_t Clock::GetCurrentTimeS() {
    int64_t ms = plat::wallClock();
    // Rounds down before the epoch too: -1 ms gives -1, not 0.
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

struct tm Clock::GetTimeSt(int64_t seconds) {
    time_t t = time_t(seconds);
    struct tm out {};
    localtime_r(&t, &out);
    return out;
}
