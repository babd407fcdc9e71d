// Stand-in for the phone's platform services that sit below the engine:
// the wall clock, the phone log, and the phone's own settings.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace plat {

// Phone log priorities, numbered as the phone's log numbers them.
enum LogPriority { LOG_VERBOSE = 2, LOG_DEBUG = 3, LOG_INFO = 4, LOG_WARN = 5, LOG_ERROR = 6, LOG_FATAL = 7 };

struct LogEntry {
    uint64_t frame = 0;
    int priority = 0;
    std::string tag;
    std::string text;
};

// A capped in-memory log with an optional live sink (the host prints as it goes).
class LogRecorder {
public:
    void add(uint64_t frame, int priority, std::string tag, std::string text);
    const std::vector<LogEntry>& entries() const { return entries_; }
    void clear() { entries_.clear(); dropped_ = 0; }
    // Entries past the cap are counted, not kept (fuzzing writes millions of lines).
    void setCap(size_t cap) { cap_ = cap; }
    size_t dropped() const { return dropped_; }
    void setSink(std::function<void(const LogEntry&)> sink) { sink_ = std::move(sink); }
    bool contains(const std::string& needle) const;
    size_t count(const std::string& needle) const;

private:
    std::vector<LogEntry> entries_;
    size_t cap_ = 200000;
    size_t dropped_ = 0;
    std::function<void(const LogEntry&)> sink_;
};

// Everything the platform stand-in keeps. One instance is installed at a time
// (the engine runtime owns it); without one, a process-wide default serves.
struct State {
    bool virtualClock = false;
    int64_t virtualMs = 0;   // virtual wall clock, whole milliseconds
    int64_t offsetMs = 0;    // time that passed with no frame
    uint64_t frame = 0;      // the frame number recorders stamp entries with
    std::string phoneLanguage = "en";
    LogRecorder platformLog;
    // Settings of the run (the host's flags): inquiry host, ports, paths.
    std::map<std::string, std::string> settings;
};

State& state();
// Installs a fresh state; returns the previous one so it can be restored.
std::unique_ptr<State> install(std::unique_ptr<State> s);

// Wall-clock milliseconds since the Unix epoch. Timers, keep-alive and the
// server clock read this seam, so tests run on a virtual clock.
int64_t wallClock();
void useVirtualClock(int64_t epochMs);
void setVirtualClock(int64_t ms);
void advanceWallClock(int64_t ms);

// The phone log (tag and priority as the phone takes them).
void logPrint(int priority, const char* tag, const char* fmt, ...) __attribute__((format(printf, 3, 4)));
void logWrite(int priority, const char* tag, const std::string& text);

// A setting of the run, or the default when it was not given.
std::string setting(const std::string& key, const std::string& def = "");
void setSetting(const std::string& key, const std::string& value);

// Two-letter code of the phone's language (stand-in setting).
const std::string& phoneLanguage();

}  // namespace plat
