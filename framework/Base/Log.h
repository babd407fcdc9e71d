// Diagnostic lines. Callers' formats begin "%s,%s,%d," (source file, function,
// line), then the level word DEBUG, ERROR or CRASH, a comma and the message:
//   Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,failed to connect lobby", LOG_SRC);
#pragma once

#include <cstdarg>

enum LogType { LOG_DEBUG = 1, LOG_ERROR = 2, LOG_CRASH = 3 };

class Log {
public:
    Log() = default;
    ~Log() = default;
    // Formats into the shared buffer and writes one line prefixed with the
    // local date and time. The level is not used: the word in the format is.
    static void Print(int level, const char* format, ...) __attribute__((format(printf, 2, 3)));
    static void PrintV(int level, const char* format, va_list ap);
    bool Initialize(const char*) { return true; }
    bool CreateFile() { return true; }
    // The file name without its folders, as log lines print it.
    static const char* BaseName(const char* path);
    // Lines printed with LOG_DEBUG can be switched off (benchmarks); on by default.
    static void SetDebugEnabled(bool on) { debugEnabled_ = on; }
    static bool DebugEnabled() { return debugEnabled_; }

    static constexpr int kBufferSize = 1024;

private:
    static char buffer_[kBufferSize];
    static inline bool debugEnabled_ = true;
};

// Source file, function and line for the "%s,%s,%d," head of a log format.
#define LOG_SRC ::Log::BaseName(__FILE__), __func__, __LINE__
