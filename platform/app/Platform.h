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
#include <string_view>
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
// Lines are kept in a block of bytes as they come and become entries when
// the block fills and whenever the log is read, so a line costs a copy, not
// an allocation; with a sink every line goes out at once, in order with
// what else the sink's owner prints.
class LogRecorder {
public:
    LogRecorder() = default;
    ~LogRecorder() { flush(); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    void add(uint64_t frame, int priority, std::string tag, std::string text) {
        append(frame, priority, tag.data(), tag.size(), text.data(), text.size());
    }
    void append(uint64_t frame, int priority, const char* tag, size_t tagLength, const char* text, size_t length);
    // A line written in place: room for its text of at most maxLength bytes,
    // then the length it took. Nothing else may be logged in between.
    char* lineRoom(const char* tag, size_t tagLength, size_t maxLength);
    void lineDone(uint64_t frame, int priority, size_t length);
    // Every pending line becomes an entry (or is counted as dropped) and
    // reaches the sink.
    void flush() const;
    const std::vector<LogEntry>& entries() const {
        flush();
        return entries_;
    }
    void clear() {
        // Without a sink the pending lines would become entries only to be
        // thrown away: they go unread, and the block keeps its room.
        if (sink_) flush();
        else blockUsed_ = pendingLines_ = 0;
        entries_.clear();
        dropped_ = 0;
    }
    // Entries past the cap are counted, not kept (fuzzing writes millions of lines).
    void setCap(size_t cap) {
        flush();
        cap_ = cap;
    }
    size_t dropped() const {
        flush();
        return dropped_;
    }
    void setSink(std::function<void(const LogEntry&)> sink) {
        flush();
        sink_ = std::move(sink);
    }
    // A live sink that reads each line where it was written, as it is
    // written: no entry is made for it, and the lines still become entries
    // as they would without it. The sink must not log.
    using LineSink = std::function<void(int priority, std::string_view tag, std::string_view text)>;
    void setLineSink(LineSink sink) {
        flush();
        lineSink_ = std::move(sink);
    }
    bool contains(const std::string& needle) const;
    size_t count(const std::string& needle) const;

private:
    static constexpr size_t kBlockSize = 64 * 1024;

    mutable std::vector<LogEntry> entries_;
    size_t cap_ = 200000;
    mutable size_t dropped_ = 0;
    std::function<void(const LogEntry&)> sink_;
    LineSink lineSink_;
    // Lines not yet entries: frame, priority, tag and text lengths, tag, text.
    mutable std::unique_ptr<char[]> block_;
    mutable size_t blockUsed_ = 0;
    mutable size_t blockRoom_ = 0;
    mutable size_t pendingLines_ = 0;
    // The tag length of the line being written in place, and whether it is
    // written in the scratch room (a line past the cap, only counted).
    size_t lineTag_ = 0;
    bool inScratch_ = false;
    std::unique_ptr<char[]> scratch_;
    size_t scratchRoom_ = 0;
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
// The same clock read cheaply, up to a few milliseconds behind in a real-time
// run (the kernel's tick): for stamps to the second, such as log lines.
int64_t wallClockCoarse();
void useVirtualClock(int64_t epochMs);
void setVirtualClock(int64_t ms);
void advanceWallClock(int64_t ms);

// The phone log (tag and priority as the phone takes them).
void logPrint(int priority, const char* tag, const char* fmt, ...) __attribute__((format(printf, 3, 4)));
void logWrite(int priority, const char* tag, const std::string& text);
void logWrite(int priority, const char* tag, const char* text, size_t length);
// A line written straight into the phone log: room for at most maxLength
// bytes of text, then its priority and the length it took.
char* logLineRoom(const char* tag, size_t maxLength);
void logLineDone(int priority, size_t length);
// What the phone log holds so far, written out (a crash line, the exit).
void logFlush();

// A setting of the run, or the default when it was not given.
std::string setting(const std::string& key, const std::string& def = "");
void setSetting(const std::string& key, const std::string& value);

// Two-letter code of the phone's language (stand-in setting).
const std::string& phoneLanguage();

}  // namespace plat
