#include "framework/Base/Log.h"

#include <cstdio>
#include <cstring>

#include "framework/Base/Clock.h"
#include "platform/app/Platform.h"

char Log::buffer_[Log::kBufferSize];

const char* Log::BaseName(const char* path) {
    if (!path) return "";
    const char* s = std::strrchr(path, '/');
    return s ? s + 1 : path;
}

void Log::PrintV(int level, const char* format, va_list ap) {
    if (level == LOG_DEBUG && !debugEnabled_) return;
    struct tm t = Clock::GetTimeSt(Clock::GetCurrentTimeS());
    std::memset(buffer_, 0, sizeof buffer_);
    // Longer messages are cut at 1023 bytes.
    std::vsnprintf(buffer_, sizeof buffer_, format ? format : "", ap);
    char line[kBufferSize + 64];
    std::snprintf(line, sizeof line, "%d-%02d-%02d %02d:%02d:%02d,%s", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                  t.tm_hour, t.tm_min, t.tm_sec, buffer_);
    plat::logWrite(level >= LOG_ERROR ? plat::LOG_ERROR : plat::LOG_DEBUG, "core", line);
}

void Log::Print(int level, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    PrintV(level, format, ap);
    va_end(ap);
}
