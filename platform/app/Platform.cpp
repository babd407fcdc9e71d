#include "platform/app/Platform.h"

#include <sys/time.h>
#include <time.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace plat {
namespace {
std::unique_ptr<State> g_default = std::make_unique<State>();
State* g_state = g_default.get();
std::unique_ptr<State> g_installed;
}  // namespace

namespace {
struct BlockHead {
    uint64_t frame;
    int32_t priority;
    uint32_t tagLength;
    uint32_t length;
};
}  // namespace

char* LogRecorder::lineRoom(const char* tag, size_t tagLength, size_t maxLength) {
    const size_t need = sizeof(BlockHead) + tagLength + maxLength;
    if (!sink_ && entries_.size() + pendingLines_ >= cap_) {
        // Past the cap the line is only counted (and shown to the line
        // sink): it is written where it costs no room in the block.
        if (need > scratchRoom_) {
            scratchRoom_ = need;
            scratch_.reset(new char[need]);
        }
        std::memcpy(scratch_.get(), tag, tagLength);
        lineTag_ = tagLength;
        inScratch_ = true;
        return scratch_.get() + tagLength;
    }
    if (blockUsed_ + need > blockRoom_) {
        flush();
        if (need > blockRoom_) {
            blockRoom_ = std::max(need, kBlockSize);
            block_.reset(new char[blockRoom_]);
        }
    }
    char* p = block_.get() + blockUsed_ + sizeof(BlockHead);
    std::memcpy(p, tag, tagLength);
    lineTag_ = tagLength;
    return p + tagLength;
}

void LogRecorder::lineDone(uint64_t frame, int priority, size_t length) {
    if (inScratch_) {
        inScratch_ = false;
        ++dropped_;
        if (lineSink_)
            lineSink_(priority, std::string_view(scratch_.get(), lineTag_),
                      std::string_view(scratch_.get() + lineTag_, length));
        return;
    }
    char* at = block_.get() + blockUsed_;
    // Field by field: a head made on the stack and copied whole waits for
    // its own stores to land.
    const int32_t p = int32_t(priority);
    const uint32_t tagLength = uint32_t(lineTag_), textLength = uint32_t(length);
    std::memcpy(at + offsetof(BlockHead, frame), &frame, sizeof frame);
    std::memcpy(at + offsetof(BlockHead, priority), &p, sizeof p);
    std::memcpy(at + offsetof(BlockHead, tagLength), &tagLength, sizeof tagLength);
    std::memcpy(at + offsetof(BlockHead, length), &textLength, sizeof textLength);
    blockUsed_ += sizeof(BlockHead) + lineTag_ + length;
    ++pendingLines_;
    if (lineSink_) {
        const char* tag = at + sizeof(BlockHead);
        lineSink_(priority, std::string_view(tag, lineTag_), std::string_view(tag + lineTag_, length));
    }
    if (sink_) flush();
}

void LogRecorder::append(uint64_t frame, int priority, const char* tag, size_t tagLength, const char* text,
                         size_t length) {
    std::memcpy(lineRoom(tag, tagLength, length), text, length);
    lineDone(frame, priority, length);
}

void LogRecorder::flush() const {
    if (blockUsed_ == 0) return;
    // Taken out first: a sink that logs appends to a fresh block.
    std::unique_ptr<char[]> pending = std::move(block_);
    const size_t used = blockUsed_, room = blockRoom_;
    blockUsed_ = blockRoom_ = 0;
    pendingLines_ = 0;
    size_t at = 0;
    while (at + sizeof(BlockHead) <= used) {
        BlockHead head;
        const char* h = pending.get() + at;
        std::memcpy(&head.frame, h + offsetof(BlockHead, frame), sizeof head.frame);
        std::memcpy(&head.priority, h + offsetof(BlockHead, priority), sizeof head.priority);
        std::memcpy(&head.tagLength, h + offsetof(BlockHead, tagLength), sizeof head.tagLength);
        std::memcpy(&head.length, h + offsetof(BlockHead, length), sizeof head.length);
        at += sizeof head;
        const char* tag = pending.get() + at;
        const char* text = tag + head.tagLength;
        at += size_t(head.tagLength) + head.length;
        const bool keep = entries_.size() < cap_;
        if (!keep) ++dropped_;
        if (!keep && !sink_) continue;
        LogEntry e{head.frame, head.priority, std::string(tag, head.tagLength), std::string(text, head.length)};
        if (sink_) sink_(e);
        if (keep) entries_.push_back(std::move(e));
    }
    if (blockUsed_ > 0) {
        // The sink logged: its lines follow.
        flush();
        return;
    }
    // The block's room is kept for the next lines.
    block_ = std::move(pending);
    blockRoom_ = room;
}

bool LogRecorder::contains(const std::string& needle) const { return count(needle) > 0; }

size_t LogRecorder::count(const std::string& needle) const {
    size_t n = 0;
    for (const auto& e : entries())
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

int64_t wallClockCoarse() {
    State& s = state();
    if (s.virtualClock) return s.virtualMs + s.offsetMs;
    struct timespec ts;
    if (clock_gettime(CLOCK_REALTIME_COARSE, &ts) != 0) return wallClock();
    return int64_t(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000 + s.offsetMs;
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
    logWrite(priority, tag, text.data(), text.size());
}

void logWrite(int priority, const char* tag, const char* text, size_t length) {
    State& s = state();
    const char* t = tag ? tag : "";
    s.platformLog.append(s.frame, priority, t, std::strlen(t), text ? text : "", text ? length : 0);
}

char* logLineRoom(const char* tag, size_t maxLength) {
    const char* t = tag ? tag : "";
    return state().platformLog.lineRoom(t, std::strlen(t), maxLength);
}

void logLineDone(int priority, size_t length) {
    State& s = state();
    s.platformLog.lineDone(s.frame, priority, length);
}

void logFlush() { state().platformLog.flush(); }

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
