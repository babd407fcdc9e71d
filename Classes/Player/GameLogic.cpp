#include "Classes/Player/GameLogic.h"

void GameLogic::GetDateInfo(int32_t seconds, int32_t& days, int32_t& hours, int32_t& minutes, int32_t& secs) {
    if (seconds <= 0) {
        days = hours = minutes = secs = 0;
        return;
    }
    days = seconds / 86400;
    hours = seconds % 86400 / 3600;
    minutes = seconds % 3600 / 60;
    secs = seconds % 60;
}
