#include "platform/engine/Random.h"

#include "platform/engine/Runtime.h"

namespace eng {

void Random::seed(uint32_t s) { Runtime::get().random().seed(s); }

int Random::intRange(int lo, int hi) {
    if (lo > hi) {
        int t = lo;
        lo = hi;
        hi = t;
    }
    std::mt19937& g = Runtime::get().random();
    uint64_t span = uint64_t(int64_t(hi) - int64_t(lo)) + 1;  // 1 .. 2^32
    uint64_t word;
    if (span == (uint64_t(1) << 32)) {
        word = g();
    } else {
        // Rejection keeps every value equally likely.
        uint64_t limit = ((uint64_t(1) << 32) / span) * span;
        do word = g(); while (word >= limit);
        word %= span;
    }
    return int(int64_t(lo) + int64_t(word));
}

double Random::real01() {
    std::mt19937& g = Runtime::get().random();
    // 27 + 26 bits of two words: a multiple of 2^-53 below 1.
    uint32_t a = g() >> 5, b = g() >> 6;
    return (double(a) * 67108864.0 + double(b)) * (1.0 / 9007199254740992.0);
}

double Random::realRange(double lo, double hi) {
    if (!(hi > lo)) return lo;
    double v = lo + real01() * (hi - lo);
    // Rounding can reach hi in a wide range; the range stays half open.
    return v < hi ? v : lo;
}

}  // namespace eng
