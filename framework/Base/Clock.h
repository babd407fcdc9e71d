// Wall-clock reads. Everything goes through plat::wallClock(), so tests and
// the host run the game on a virtual clock.
#pragma once

#include <cstdint>
#include <ctime>

class Clock {
public:
    // Milliseconds since the Unix epoch.
    static int64_t GetCurrentTimeMS();
    // Seconds since the Unix epoch.
    static int64_t GetCurrentTimeS();
    // Local calendar time of a moment given in seconds since the epoch.
    static struct tm GetTimeSt(int64_t seconds);
};
