#include "tests/support/LogFile.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "framework/Base/Log.h"
#include "platform/app/Platform.h"

namespace eng::test {

std::atomic<LogFile*> LogFile::active_{nullptr};

namespace {

// The signals that end the process and are caught to get the log out first.
constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr size_t kSignalCount = sizeof kEndingSignals / sizeof kEndingSignals[0];
struct sigaction g_before[kSignalCount];
bool g_exitHookSet = false;

bool writeAll(int fd, const char* p, size_t n, int& error) {
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            if (!error) error = w < 0 ? errno : EIO;
            return false;
        }
        p += w;
        n -= size_t(w);
    }
    return true;
}

}  // namespace

LogFile::LogFile(FILE* out, size_t blockSize)
    : out_(out), fd_(out ? fileno(out) : -1), block_(new char[blockSize]), room_(blockSize) {}

LogFile::~LogFile() {
    flush();
    if (catching_) {
        for (size_t i = 0; i < kSignalCount; ++i) sigaction(kEndingSignals[i], &g_before[i], nullptr);
        LogFile* self = this;
        active_.compare_exchange_strong(self, nullptr);
    }
}

void LogFile::line(std::string_view prefix, std::string_view text) {
    const size_t need = prefix.size() + text.size() + 1;
    size_t used = used_.load(std::memory_order_relaxed);
    if (used + need > room_) {
        flush();
        used = 0;
    }
    if (need > room_) {
        // Longer than a whole block: straight out.
        if (fd_ >= 0 && !error_)
            writeAll(fd_, prefix.data(), prefix.size(), error_) && writeAll(fd_, text.data(), text.size(), error_) &&
                writeAll(fd_, "\n", 1, error_);
    } else {
        char* at = block_.get() + used;
        // An empty view may hold no pointer at all, which memcpy must not see.
        if (!prefix.empty()) std::memcpy(at, prefix.data(), prefix.size());
        if (!text.empty()) std::memcpy(at + prefix.size(), text.data(), text.size());
        at[need - 1] = '\n';
        std::atomic_signal_fence(std::memory_order_release);
        used_.store(used + need, std::memory_order_relaxed);
    }
}

bool LogFile::writeOut(size_t from, size_t to) {
    int ignored = 0;
    int& error = error_ ? ignored : error_;
    while (from < to) {
        const ssize_t w = ::write(fd_, block_.get() + from, to - from);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            if (!error) error = w < 0 ? errno : EIO;
            return false;
        }
        from += size_t(w);
        written_.store(from, std::memory_order_relaxed);
    }
    return true;
}

void LogFile::flush() {
    const size_t used = used_.load(std::memory_order_relaxed);
    if (fd_ >= 0) {
        // What the owner printed through stdio goes first, in order.
        if (std::fflush(out_) != 0 && !error_) error_ = errno ? errno : EIO;
        // A failed write loses the lines held; error() says so.
        if (used > 0 && !error_) writeOut(written_.load(std::memory_order_relaxed), used);
    }
    // A signal between the two finds nothing left to write.
    used_.store(0, std::memory_order_relaxed);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    written_.store(0, std::memory_order_relaxed);
}

bool LogFile::ShowsPhoneLine(int level, int priority, std::string_view text) {
    if (level <= LOG_DEBUG) return true;
    if (level == LOG_ERROR && priority >= plat::LOG_ERROR) return true;
    return priority >= plat::LOG_FATAL || IsCrashLine(text);
}

bool LogFile::ShowsEngineLine(int level, std::string_view text) {
    if (level <= LOG_DEBUG) return true;
    return level == LOG_ERROR && text.substr(0, 6) == "ERROR ";
}

void LogFile::follow(plat::LogRecorder& log, int level, std::function<void()> onCrash) {
    log.setLineSink([this, level, onCrash = std::move(onCrash)](int priority, std::string_view, std::string_view text) {
        if (level > LOG_DEBUG && !ShowsPhoneLine(level, priority, text)) return;
        line(text);
        // The game writes its CRASH lines at the phone's error priority.
        if (priority < plat::LOG_ERROR || !IsCrashLine(text)) return;
        flush();
        if (onCrash) onCrash();
    });
}

void LogFile::FlushActive() {
    LogFile* f = active_.load();
    if (!f || f->fd_ < 0) return;
    const size_t from = f->written_.load(std::memory_order_relaxed), to = f->used_.load(std::memory_order_relaxed);
    if (from < to) f->writeOut(from, to);
}

namespace {

void onEndingSignal(int sig, siginfo_t* info, void*) {
    const int saved = errno;
    LogFile::FlushActive();
    for (size_t i = 0; i < kSignalCount; ++i)
        if (kEndingSignals[i] == sig) sigaction(sig, &g_before[i], nullptr);
    errno = saved;
    // A fault the kernel raised happens again on return, now to the handler
    // that was there before (the default, or a sanitizer's report); a sent
    // signal is sent again.
    if (info && info->si_code > 0 && sig != SIGTERM && sig != SIGINT && sig != SIGHUP && sig != SIGQUIT &&
        sig != SIGABRT)
        return;
    raise(sig);
}

}  // namespace

void LogFile::catchExitAndSignals() {
    if (catching_) return;
    catching_ = true;
    active_.store(this);
    if (!g_exitHookSet) {
        g_exitHookSet = true;
        std::atexit(FlushActive);
    }
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_sigaction = onEndingSignal;
    sa.sa_flags = SA_SIGINFO;
    sigemptyset(&sa.sa_mask);
    for (size_t i = 0; i < kSignalCount; ++i) sigaction(kEndingSignals[i], &sa, &g_before[i]);
}

}  // namespace eng::test
