#include "Classes/Player/GameLogic.h"

DateInfo GameLogic::GetDateInfo(int32_t seconds) {
    DateInfo d;
    if (seconds <= 0) return d;
    d.days = seconds / 86400;
    d.hours = seconds % 86400 / 3600;
    d.minutes = seconds % 3600 / 60;
    d.seconds = seconds % 60;
    return d;
}
