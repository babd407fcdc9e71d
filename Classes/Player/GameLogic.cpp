/*
 * Turns a count of seconds into text: GetDateInfo does the arithmetic, GetTimeInfo prints the
 * parts as a clock, and GetTimeInfo2 lets the largest non-zero unit choose the text-table format
 * it fills. Nothing is kept between calls.
 */
#include "Classes/Player/GameLogic.h"

#include <cstdio>

#include "Classes/App/TextManager.h"
#include "framework/Base/TextFormat.h"

DateInfo GameLogic::GetDateInfo(int32_t seconds) {
    DateInfo d;
    if (seconds <= 0) return d;
    d.days = seconds / 86400;
    // Each unit is taken from the remainder of the one above: 93784 is 1 day and 7384 seconds, so
    // 2 hours, then 184 seconds, so 3 minutes and 4 seconds.
    d.hours = seconds % 86400 / 3600;
    d.minutes = seconds % 3600 / 60;
    d.seconds = seconds % 60;
    return d;
}

std::string GameLogic::GetTimeInfo(int64_t seconds) {
    const DateInfo t = GetDateInfo(int32_t(seconds));
    char buf[64];
    if (t.days >= 1) std::snprintf(buf, sizeof buf, "%dd %02d:%02d:%02d", t.days, t.hours, t.minutes, t.seconds);
    else std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t.hours, t.minutes, t.seconds);
    return buf;
}

std::string GameLogic::GetTimeInfo2(int64_t seconds) {
    const DateInfo t = GetDateInfo(int32_t(seconds));
    TextManager* tm = TextManager::GetInstance();
    // The texts are formats from the text tables: filled as data, never handed to printf.
    if (t.days > 0) return TextFormat::Format(tm->GetTextData("LEFT_TIME_DAY_HOUR"), t.days, t.hours);
    if (t.hours > 0) return TextFormat::Format(tm->GetTextData("LEFT_TIME_HOUR_MIN"), t.hours, t.minutes);
    if (t.minutes > 0) return TextFormat::Format(tm->GetTextData("LEFT_TIME_MIN_SEC"), t.minutes, t.seconds);
    return TextFormat::Format(tm->GetTextData("LEFT_TIME_SEC"), t.seconds);
}
