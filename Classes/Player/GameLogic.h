// Stateless rule and presentation helpers.
#pragma once

#include <cstdint>

class GameLogic {
public:
    // Days, hours, minutes and seconds of a count of seconds; all 0 when it is not positive.
    static void GetDateInfo(int32_t seconds, int32_t& days, int32_t& hours, int32_t& minutes, int32_t& secs);
};
