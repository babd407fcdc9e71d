// The log of a headless run written to a file or standard output in blocks:
// a line costs a copy, and the file a write now and then. Everything held is
// written out on a CRASH line, on flush() (the host's frame end), when the
// writer goes, at exit (std::exit too) and on a fatal or terminating signal
// once catchExitAndSignals() was called.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>

namespace plat {
class LogRecorder;
}

namespace eng::test {

class LogFile {
public:
    static constexpr size_t kBlockSize = 256 * 1024;

    explicit LogFile(FILE* out, size_t blockSize = kBlockSize);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // Holds prefix, text and a newline.
    void line(std::string_view prefix, std::string_view text);
    // Holds text and a newline (the phone log's lines, many a frame).
    void line(std::string_view text) {
        const size_t used = used_.load(std::memory_order_relaxed);
        if (text.empty() || used + text.size() + 1 > room_) return line({}, text);
        char* at = block_.get() + used;
        std::memcpy(at, text.data(), text.size());
        at[text.size()] = '\n';
        std::atomic_signal_fence(std::memory_order_release);
        used_.store(used + text.size() + 1, std::memory_order_relaxed);
    }
    // Writes out every line held.
    void flush();
    // Why a line could not be written (0: none was lost).
    int error() const { return error_; }
    // The phone log's lines at the game's log level (LOG_DEBUG, LOG_ERROR or
    // LOG_CRASH) and above come here as they are written; a CRASH line is
    // written out at once with everything before it, then onCrash called.
    void follow(plat::LogRecorder& log, int level, std::function<void()> onCrash = {});
    // This writer's lines get out when the process ends by std::exit or by
    // a signal that ends it (the host's); undone when the writer goes.
    void catchExitAndSignals();

    static bool IsCrashLine(std::string_view text) { return text.find(",CRASH,") != std::string_view::npos; }
    // Whether a line of the phone log (its priority as the phone numbers
    // them) or of the engine ("ERROR ..." for its errors) is written at a
    // level: every line at LOG_DEBUG, errors at LOG_ERROR, at LOG_CRASH
    // only the game's CRASH lines and the phone's fatal ones.
    static bool ShowsPhoneLine(int level, int priority, std::string_view text);
    static bool ShowsEngineLine(int level, std::string_view text);
    // Writes out what the writer that catches exit and signals holds, with
    // write(2) only: a signal handler calls it.
    static void FlushActive();

private:
    // Writes [from, to) of the block; only write(2), so a signal handler may
    // call it.
    bool writeOut(size_t from, size_t to);

    FILE* out_;
    int fd_;
    std::unique_ptr<char[]> block_;
    size_t room_;
    // Whole lines held are block_[written_, used_); a signal handler reads
    // both, so they change only after the bytes they cover are in place.
    std::atomic<size_t> used_{0};
    std::atomic<size_t> written_{0};
    int error_ = 0;
    bool catching_ = false;

    static std::atomic<LogFile*> active_;
};

}  // namespace eng::test
