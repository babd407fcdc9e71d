#include "framework/Base/Log.h"

#include <link.h>
#include <sys/types.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "framework/Base/Clock.h"
#include "platform/app/Platform.h"

char Log::stamp_[Log::kStampSize];

namespace {

// What a format asks, step by step: its own text, or one conversion.
enum class Step : uint8_t { Text, Str, Chr, Int, Long, LongLong, SSize, UInt, ULong, ULongLong, Size };

struct Part {
    Step step;
    uint32_t at;      // Text: where its bytes are in the plans' texts
    uint32_t length;  // Text: how many
};

// A format worked out once: its parts, or printf's way when a conversion
// is not one of %s %c %d %i %u (with l, ll or z) and %%, as nearly all log
// formats' are.
struct Plan {
    const char* format = nullptr;
    uint32_t first = 0;
    uint32_t count = 0;
    bool printf = false;
};

// The program's own read-only memory: a format there is a literal, whose
// plan holds for ever; any other is worked out for the line and forgotten.
class ReadOnly {
public:
    ReadOnly() {
        dl_iterate_phdr(
            [](dl_phdr_info* info, size_t, void* self) {
                ReadOnly& r = *static_cast<ReadOnly*>(self);
                for (int i = 0; i < info->dlpi_phnum && r.count_ < kSpans; ++i) {
                    const ElfW(Phdr)& h = info->dlpi_phdr[i];
                    if (h.p_type != PT_LOAD || (h.p_flags & PF_W)) continue;
                    const uintptr_t from = uintptr_t(info->dlpi_addr + h.p_vaddr);
                    r.spans_[r.count_++] = {from, from + uintptr_t(h.p_memsz)};
                }
                return 1;  // the program comes first; its libraries are not asked
            },
            this);
    }
    bool holds(const char* p) const {
        const uintptr_t a = uintptr_t(p);
        for (int i = 0; i < count_; ++i)
            if (a >= spans_[i].from && a < spans_[i].to) return true;
        return false;
    }

private:
    static constexpr int kSpans = 8;
    struct Span {
        uintptr_t from, to;
    };
    Span spans_[kSpans];
    int count_ = 0;
};

class Plans {
public:
    Plans() : slots_(kSlots) {}

    // The plan of a format; one not kept is good until the next call.
    const Plan& of(const char* format) {
        size_t i = slotOf(format);
        while (slots_[i].format) {
            if (slots_[i].format == format) return slots_[i];
            i = (i + 1) & (kSlots - 1);
        }
        const bool keep = kept_ < kSlots / 2 && readOnly_.holds(format);
        // What a plan for one line held is taken again.
        parts_.resize(partsKept_);
        textUsed_ = textKept_;
        Plan& plan = keep ? slots_[i] : passing_;
        plan = make(format);
        if (keep) {
            ++kept_;
            partsKept_ = parts_.size();
            textKept_ = textUsed_;
        }
        return plan;
    }
    const Part* parts() const { return parts_.data(); }
    // strnlen(s, room), without a search for a string of the program's
    // read-only memory measured before: a line's file, function and fixed
    // words are the same few strings line after line, and never change.
    size_t lengthOf(const char* s, size_t room) {
        Known& k = known_[size_t((uintptr_t(s) * 0x9E3779B97F4A7C15ull) >> 54) & (kKnown - 1)];
        if (k.s == s) return k.n < room ? k.n : room;
        const size_t n = strnlen(s, room);
        if (n < room && n < 0xffffffffu && readOnly_.holds(s)) k = {s, uint32_t(n)};
        return n;
    }
    // Texts are followed by at least 16 bytes of room, so a short one may
    // be read 16 bytes at a time.
    const char* texts() const { return texts_.data(); }

private:
    static constexpr size_t kSlots = 4096;

    static size_t slotOf(const char* format) {
        return size_t((uintptr_t(format) * 0x9E3779B97F4A7C15ull) >> 40) & (kSlots - 1);
    }

    void text(const char* from, size_t n) {
        if (!parts_.empty() && parts_.size() > planFirst_ && parts_.back().step == Step::Text) {
            parts_.back().length += uint32_t(n);
        } else {
            parts_.push_back({Step::Text, uint32_t(textUsed_), uint32_t(n)});
        }
        if (texts_.size() < textUsed_ + n + 16) texts_.resize((textUsed_ + n + 16) * 2);
        std::memcpy(texts_.data() + textUsed_, from, n);
        textUsed_ += n;
    }

    Plan make(const char* f) {
        Plan plan;
        plan.format = f;
        planFirst_ = parts_.size();
        textFirst_ = textUsed_;
        plan.first = uint32_t(planFirst_);
        while (*f) {
            if (*f != '%') {
                const char* next = strchrnul(f, '%');
                text(f, size_t(next - f));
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
            const bool plain = longs == 0 && !sized;
            Step step;
            switch (*f) {
            case '%':
                if (!plain) return printfPlan(plan);
                text("%", 1);
                ++f;
                continue;
            case 's':
                if (!plain) return printfPlan(plan);
                step = Step::Str;
                break;
            case 'c':
                if (!plain) return printfPlan(plan);
                step = Step::Chr;
                break;
            case 'd':
            case 'i':
                step = sized ? Step::SSize : longs == 2 ? Step::LongLong : longs == 1 ? Step::Long : Step::Int;
                break;
            case 'u':
                step = sized ? Step::Size : longs == 2 ? Step::ULongLong : longs == 1 ? Step::ULong : Step::UInt;
                break;
            default:
                return printfPlan(plan);
            }
            parts_.push_back({step, 0, 0});
            ++f;
        }
        plan.count = uint32_t(parts_.size() - planFirst_);
        return plan;
    }

    Plan printfPlan(Plan plan) {
        parts_.resize(planFirst_);
        textUsed_ = textFirst_;
        plan.printf = true;
        return plan;
    }

    struct Known {
        const char* s;
        uint32_t n;
    };
    static constexpr size_t kKnown = 1024;

    ReadOnly readOnly_;
    Known known_[kKnown] = {};
    std::vector<Plan> slots_;
    size_t kept_ = 0;
    Plan passing_;
    std::vector<Part> parts_;
    std::vector<char> texts_;
    size_t textUsed_ = 0;
    size_t partsKept_ = 0, textKept_ = 0;
    size_t planFirst_ = 0, textFirst_ = 0;
};

// Never destroyed: a destructor that runs at exit may still log.
Plans& plans() {
    static Plans* p = new Plans;
    return *p;
}

// Copies n bytes; up to 32 without a call.
inline void copyShort(char* to, const char* from, size_t n) {
    if (n > 16) {
        if (n > 32) {
            std::memcpy(to, from, n);
            return;
        }
        char a[16], b[16];
        std::memcpy(a, from, 16);
        std::memcpy(b, from + n - 16, 16);
        std::memcpy(to, a, 16);
        std::memcpy(to + n - 16, b, 16);
    } else if (n >= 8) {
        uint64_t a, b;
        std::memcpy(&a, from, 8);
        std::memcpy(&b, from + n - 8, 8);
        std::memcpy(to, &a, 8);
        std::memcpy(to + n - 8, &b, 8);
    } else if (n >= 4) {
        uint32_t a, b;
        std::memcpy(&a, from, 4);
        std::memcpy(&b, from + n - 4, 4);
        std::memcpy(to, &a, 4);
        std::memcpy(to + n - 4, &b, 4);
    } else if (n > 0) {
        to[0] = from[0];
        to[n / 2] = from[n / 2];
        to[n - 1] = from[n - 1];
    }
}

constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The decimal digits of v ending at end; returns where they begin.
inline char* digits(char* end, unsigned long long v) {
    while (v >= 100) {
        const unsigned pair = unsigned(v % 100) * 2;
        v /= 100;
        *--end = kPairs[pair + 1];
        *--end = kPairs[pair];
    }
    if (v >= 10) {
        *--end = kPairs[v * 2 + 1];
        *--end = kPairs[v * 2];
    } else {
        *--end = char('0' + v);
    }
    return end;
}

template <typename T>
unsigned long long magnitude(T x, bool& negative) {
    negative = x < 0;
    return negative ? 0ULL - (unsigned long long)x : (unsigned long long)x;
}

// What vsnprintf(out, size, plan's format, ap) writes; returns the length
// of the line up to its first zero byte. Once the room is full the rest of
// the format can change nothing of what was written.
size_t writePlan(Plans& plans, const Plan& plan, char* out, size_t size, va_list ap) {
    char* p = out;
    char* const end = out + size - 1;  // the terminator's place
    char* zero = nullptr;              // where a %c wrote a zero byte
    const Part* part = plans.parts() + plan.first;
    const Part* const last = part + plan.count;
    for (; part != last && p != end; ++part) {
        const size_t room = size_t(end - p);
        switch (part->step) {
        case Step::Text: {
            const char* t = plans.texts() + part->at;
            const size_t n = part->length;
            if (n <= 16 && room >= 16) {
                // Sixteen bytes at once; what lies past the text is written
                // over next or past the line's end.
                std::memcpy(p, t, 16);
                p += n;
            } else {
                copyShort(p, t, n < room ? n : room);
                p += n < room ? n : room;
            }
            break;
        }
        case Step::Str: {
            const char* s = va_arg(ap, const char*);
            if (!s) s = "(null)";
            const size_t n = plans.lengthOf(s, room);
            copyShort(p, s, n);
            p += n;
            break;
        }
        case Step::Chr: {
            const char c = char(va_arg(ap, int));
            if (c == 0 && !zero) zero = p;
            *p++ = c;
            break;
        }
        default: {
            unsigned long long v;
            bool negative = false;
            switch (part->step) {
            case Step::Int: v = magnitude(va_arg(ap, int), negative); break;
            case Step::Long: v = magnitude(va_arg(ap, long), negative); break;
            case Step::LongLong: v = magnitude(va_arg(ap, long long), negative); break;
            case Step::SSize: v = magnitude(va_arg(ap, ssize_t), negative); break;
            case Step::UInt: v = va_arg(ap, unsigned); break;
            case Step::ULong: v = va_arg(ap, unsigned long); break;
            case Step::ULongLong: v = va_arg(ap, unsigned long long); break;
            default: v = va_arg(ap, size_t); break;
            }
            char number[24];
            char* const numberEnd = number + sizeof number;
            char* d = digits(numberEnd, v);
            if (negative) *--d = '-';
            const size_t n = size_t(numberEnd - d);
            copyShort(p, d, n < room ? n : room);
            p += n < room ? n : room;
            break;
        }
        }
    }
    *p = 0;
    return size_t((zero ? zero : p) - out);
}

}  // namespace

void Log::PrintV(int level, const char* format, va_list ap) {
    if (level < level_) return;
    // The local time is worked out once a second, not once a line, from the
    // wall clock read the cheap way; a line in the second of the last one
    // needs no arithmetic at all.
    const int64_t ms = plat::wallClockCoarse();
    if (uint64_t(ms) - uint64_t(stampFromMs_) >= 1000u) {
        const int64_t now = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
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
        stampFromMs_ = now * 1000;
    }
    // Formatted straight into the phone log's block.
    plat::State& state = plat::state();
    char* line = state.platformLog.lineRoom("core", 4, kStampSize + kBufferSize);
    std::memcpy(line, stamp_, kStampSize);
    char* message = line + kStampSize;
    // Longer messages are cut at 1023 bytes; a line ends at its first zero byte.
    const char* f = format ? format : "";
    Plans& known = plans();
    const Plan& plan = known.of(f);
    size_t length;
    if (plan.printf) {
        const int n = std::vsnprintf(message, kBufferSize, f, ap);
        length = n < 0 ? 0 : std::strlen(message);
    } else {
        va_list aq;
        va_copy(aq, ap);
        length = writePlan(known, plan, message, kBufferSize, aq);
        va_end(aq);
    }
    state.platformLog.lineDone(state.frame, level >= LOG_ERROR ? plat::LOG_ERROR : plat::LOG_DEBUG,
                               kStampSize + length);
    if (level >= LOG_CRASH) state.platformLog.flush();
}

void Log::Print(int level, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    PrintV(level, format, ap);
    va_end(ap);
}
