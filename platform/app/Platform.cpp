#include "platform/app/Platform.h"

#include <sys/time.h>

#include <cstring>

namespace plat {
namespace {
std::unique_ptr<State> g_default = std::make_unique<State>();
State* g_state = g_default.get();
std::unique_ptr<State> g_installed;
}  // namespace

void LogRecorder::add(uint64_t frame, int priority, std::string tag, std::string text) {
    LogEntry e{frame, priority, std::move(tag), std::move(text)};
    if (sink_) sink_(e);
    if (entries_.size() >= cap_) {
        ++dropped_;
        return;
    }
    entries_.push_back(std::move(e));
}

bool LogRecorder::contains(const std::string& needle) const { return count(needle) > 0; }

size_t LogRecorder::count(const std::string& needle) const {
    size_t n = 0;
    for (const auto& e : entries_)
        if (e.text.find(needle) != std::string::npos) ++n;
    return n;
}

State& state() { return *g_state; }

std::unique_ptr<State> install(std::unique_ptr<State> s) {
    std::unique_ptr<State> prev = std::move(g_installed);
    g_installed = std::move(s);
    g_state = g_installed ? g_installed.get() : g_default.get();
    return prev;
}

int64_t wallClock() {
    State& s = state();
    if (s.virtualClock) return s.virtualMs + s.offsetMs;
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    return int64_t(tv.tv_sec) * 1000 + tv.tv_usec / 1000 + s.offsetMs;
}

void useVirtualClock(int64_t epochMs) {
    State& s = state();
    s.virtualClock = true;
    s.virtualMs = epochMs;
    s.offsetMs = 0;
}

void setVirtualClock(int64_t ms) { state().virtualMs = ms; }
void advanceWallClock(int64_t ms) { state().offsetMs += ms; }

void logWrite(int priority, const char* tag, const std::string& text) {
    State& s = state();
    s.platformLog.add(s.frame, priority, tag ? tag : "", text);
}

void logPrint(int priority, const char* tag, const char* fmt, ...) {
    char buf[4096];
    va_list ap;
    va_start(ap, fmt);
    int n = vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    if (n < 0) buf[0] = 0;
    logWrite(priority, tag, buf);
}

std::string setting(const std::string& key, const std::string& def) {
    auto& m = state().settings;
    auto it = m.find(key);
    return it == m.end() ? def : it->second;
}

void setSetting(const std::string& key, const std::string& value) { state().settings[key] = value; }

const std::string& phoneLanguage() { return state().phoneLanguage; }

}  // namespace plat
