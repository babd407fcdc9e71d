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
    // Formats a line, the local date and time first, straight into the
    // platform log's block (no allocation, no copy). Lines below the level set are not
    // written; a CRASH line writes out everything held before it.
    static void Print(int level, const char* format, ...) __attribute__((format(printf, 2, 3)));
    static void PrintV(int level, const char* format, va_list ap);
    bool Initialize(const char*) { return true; }
    bool CreateFile() { return true; }
    // The file name without its folders, as log lines print it. Inline, so
    // the name of a source file is found when it is compiled.
    static const char* BaseName(const char* path) {
        if (!path) return "";
        const char* s = __builtin_strrchr(path, '/');
        return s ? s + 1 : path;
    }
    // The lowest level written (LOG_DEBUG, the default, writes every line).
    static void SetLevel(int level) { level_ = level; }
    static int Level() { return level_; }
    // Lines printed with LOG_DEBUG can be switched off (benchmarks); on by default.
    static void SetDebugEnabled(bool on) { level_ = on ? LOG_DEBUG : LOG_ERROR; }
    static bool DebugEnabled() { return level_ <= LOG_DEBUG; }

    static constexpr int kBufferSize = 1024;

private:
    // "YYYY-MM-DD HH:MM:SS,", the head of a line, made once a second.
    static constexpr int kStampSize = 20;
    static char stamp_[kStampSize];
    // The first millisecond of the second stamp_ was made for (none yet: no
    // clock reads a time that early).
    static inline long long stampFromMs_ = -0x7fffffffffffffffLL - 1;
    static inline int level_ = LOG_DEBUG;
};

// Source file, function and line for the "%s,%s,%d," head of a log format.
#define LOG_SRC ::Log::BaseName(__FILE__), __func__, __LINE__
// The same inside a lambda, under the name of the function that holds it
// (its __func__, taken outside the lambda), not "operator()".
#define LOG_SRC_IN(func) ::Log::BaseName(__FILE__), func, __LINE__
