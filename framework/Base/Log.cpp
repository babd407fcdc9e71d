#include "framework/Base/Log.h"

#include <sys/types.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "framework/Base/Clock.h"
#include "platform/app/Platform.h"

char Log::stamp_[Log::kStampSize];

namespace {

struct LineOut {
    char* p;
    char* end;  // one before the last byte: room for the terminator
    bool zero = false;  // a %c wrote a zero byte, where the line ends
    void put(char c) {
        if (p < end) *p++ = c;
    }
    void put(const char* s, size_t n) {
        size_t room = size_t(end - p);
        if (n > room) n = room;
        std::memcpy(p, s, n);
        p += n;
    }
    // Up to the text's end or the room's, in one copy.
    void text(const char* s) { put(s, strnlen(s, size_t(end - p))); }
    void number(unsigned long long v, bool negative) {
        char digits[24];
        char* d = digits + sizeof digits;
        do {
            *--d = char('0' + v % 10);
            v /= 10;
        } while (v);
        if (negative) *--d = '-';
        put(d, size_t(digits + sizeof digits - d));
    }
};

// What vsnprintf(out, size, f, ap) writes when every conversion is one of
// %s %c %d %i %u (with l, ll or z) and %%, as nearly all log formats are;
// returns the length of the line up to its first zero byte, or -1 at any
// other conversion, which vsnprintf then writes.
long formatLine(char* out, size_t size, const char* f, va_list ap) {
    LineOut o{out, out + size - 1};
    while (*f) {
        if (*f != '%') {
            // The format's own text up to the next conversion, in one copy.
            const char* next = strchrnul(f, '%');
            o.put(f, size_t(next - f));
            f = next;
            continue;
        }
        ++f;
        int longs = 0;
        bool sized = false;
        if (*f == 'z') {
            sized = true;
            ++f;
        } else {
            while (*f == 'l' && longs < 2) ++longs, ++f;
        }
        switch (*f) {
        case 'd':
        case 'i':
        case 'u':
            break;
        case '%':
        case 'c':
        case 's':
            if (longs == 0 && !sized) break;
            return -1;
        default:
            return -1;
        }
        switch (*f) {
        case '%':
            o.put('%');
            break;
        case 'c': {
            char c = char(va_arg(ap, int));
            if (c == 0 && o.p < o.end) o.zero = true;
            o.put(c);
            break;
        }
        case 's': {
            const char* s = va_arg(ap, const char*);
            o.text(s ? s : "(null)");
            break;
        }
        case 'd':
        case 'i': {
            long long v = sized ? (long long)va_arg(ap, ssize_t)
                          : longs == 2 ? va_arg(ap, long long)
                          : longs == 1 ? va_arg(ap, long)
                                       : va_arg(ap, int);
            o.number(v < 0 ? 0ULL - (unsigned long long)v : (unsigned long long)v, v < 0);
            break;
        }
        default: {  // 'u'
            unsigned long long v = sized ? va_arg(ap, size_t)
                                   : longs == 2 ? va_arg(ap, unsigned long long)
                                   : longs == 1 ? va_arg(ap, unsigned long)
                                                : va_arg(ap, unsigned);
            o.number(v, false);
            break;
        }
        }
        ++f;
    }
    *o.p = 0;
    return long(o.zero ? std::strlen(out) : size_t(o.p - out));
}

}  // namespace

void Log::PrintV(int level, const char* format, va_list ap) {
    if (level < level_) return;
    // The local time is worked out once a second, not once a line, from the
    // wall clock read the cheap way.
    const int64_t ms = plat::wallClockCoarse();
    const int64_t now = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
    if (now != stampSecond_) {
        struct tm t = Clock::GetTimeSt(now);
        char stamp[64];
        int n = std::snprintf(stamp, sizeof stamp, "%d-%02d-%02d %02d:%02d:%02d,", t.tm_year + 1900, t.tm_mon + 1,
                              t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
        if (n != kStampSize) {
            // A year past 9999 does not fit the line's head: written the slow way.
            char message[kBufferSize];
            std::vsnprintf(message, sizeof message, format ? format : "", ap);
            std::string line = std::string(stamp) + message;
            plat::logWrite(level >= LOG_ERROR ? plat::LOG_ERROR : plat::LOG_DEBUG, "core", line.data(), line.size());
            if (level >= LOG_CRASH) plat::logFlush();
            return;
        }
        std::memcpy(stamp_, stamp, kStampSize);
        stampSecond_ = now;
    }
    // Formatted straight into the phone log's block.
    char* line = plat::logLineRoom("core", kStampSize + kBufferSize);
    std::memcpy(line, stamp_, kStampSize);
    char* message = line + kStampSize;
    // Longer messages are cut at 1023 bytes; a line ends at its first zero byte.
    const char* f = format ? format : "";
    va_list aq;
    va_copy(aq, ap);
    long length = formatLine(message, kBufferSize, f, aq);
    va_end(aq);
    if (length < 0) {
        int n = std::vsnprintf(message, kBufferSize, f, ap);
        length = n < 0 ? 0 : long(std::strlen(message));
    }
    plat::logLineDone(level >= LOG_ERROR ? plat::LOG_ERROR : plat::LOG_DEBUG, kStampSize + size_t(length));
    if (level >= LOG_CRASH) plat::logFlush();
}

void Log::Print(int level, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    PrintV(level, format, ap);
    va_end(ap);
}
