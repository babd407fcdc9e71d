// Harness work inside an input that the fuzzer must not count as the
// input's coverage: making the game ready for it and putting it back after
// it. Such work touches tens of thousands of edges, the same for every input,
// and the fuzzer's bookkeeping over each of them costs more than the input
// itself. The coverage counters (and the deepest stack seen) are noted
// before the work and put back after it, so the input's own features are
// exactly what it reached.
//
// Without coverage instrumentation (the default build's replay), or on a
// machine other than x86-64, the work simply runs (and counts). Not nested.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#if defined(__has_feature)
#if __has_feature(coverage_sanitizer) && defined(__x86_64__)
#define CORE_FUZZ_COUNTERS 1
#endif
#endif

#ifdef CORE_FUZZ_COUNTERS
// The stack-depth feature's low mark, kept by the fuzzer's runtime.
extern "C" __attribute__((tls_model("initial-exec"))) thread_local uintptr_t __sancov_lowest_stack;
#endif

namespace fuzzing {

#ifdef CORE_FUZZ_COUNTERS
// The linker's bounds of the executable's inline 8-bit counters, the ones
// the compiler's module constructor hands to the fuzzer (every instrumented
// library here is linked in statically). Named in assembly: a declaration
// of these names in an instrumented file would shadow the constructor's own.
inline void counterBounds(uint8_t*& begin, uint8_t*& end) {
    asm("leaq __start___sancov_cntrs(%%rip), %0" : "=r"(begin));
    asm("leaq __stop___sancov_cntrs(%%rip), %0" : "=r"(end));
}

// The words of the counters that were set before the work, by offset:
// an input sets a few hundred of the quarter megabyte's thirty thousand, so
// keeping those and mending only the words that differ after the work
// writes a few lines instead of copying the whole block out and back. The
// walks use plain pointers: a call into an instrumented library function
// from here would count, and trace its comparisons, after all.
struct SetWord {
    size_t at;
    uint64_t value;
};
inline std::vector<SetWord> countersSet;

#define CORE_FUZZ_PLAIN __attribute__((no_sanitize("address", "undefined", "coverage")))

// Eight words at a time: a block of zeros, nearly all of them, costs one
// test.
CORE_FUZZ_PLAIN inline uint64_t blockBits(const uint8_t* p) {
    uint64_t w[8];
    std::memcpy(w, p, sizeof w);
    return w[0] | w[1] | w[2] | w[3] | w[4] | w[5] | w[6] | w[7];
}

// Returns how many words it wrote to set (room for n / 8); the last n % 64
// bytes go to tail.
CORE_FUZZ_PLAIN inline size_t noteSet(const uint8_t* begin, size_t n, SetWord* set, uint8_t* tail) {
    size_t count = 0, i = 0;
    for (; i + 64 <= n; i += 64) {
        if (!blockBits(begin + i)) continue;
        for (size_t k = i; k < i + 64; k += 8) {
            uint64_t w;
            std::memcpy(&w, begin + k, 8);
            if (w) set[count++] = SetWord{k, w};
        }
    }
    for (size_t k = 0; i + k < n; ++k) tail[k] = begin[i + k];
    return count;
}

CORE_FUZZ_PLAIN inline void mendSet(uint8_t* begin, size_t n, const SetWord* set, size_t count,
                                    const uint8_t* tail) {
    size_t j = 0, i = 0;
    for (; i + 64 <= n; i += 64) {
        const bool noted = j < count && set[j].at < i + 64;
        if (!noted && !blockBits(begin + i)) continue;
        for (size_t k = i; k < i + 64; k += 8) {
            uint64_t want = 0;
            if (j < count && set[j].at == k) want = set[j++].value;
            std::memcpy(begin + k, &want, 8);
        }
    }
    for (size_t k = 0; i + k < n; ++k) begin[i + k] = tail[k];
}

template <class F>
__attribute__((no_sanitize("coverage"))) void uncounted(F&& work) {
    uint8_t* begin = nullptr;
    uint8_t* end = nullptr;
    counterBounds(begin, end);
    if (end <= begin) {
        std::forward<F>(work)();
        return;
    }
    const size_t n = size_t(end - begin);
    if (countersSet.size() < n / 8) countersSet.resize(n / 8);
    SetWord* set = countersSet.data();
    uint8_t tail[64];
    const size_t count = noteSet(begin, n, set, tail);
    const uintptr_t lowestStack = __sancov_lowest_stack;
    std::forward<F>(work)();
    mendSet(begin, n, set, count, tail);
    __sancov_lowest_stack = lowestStack;
}

// The same for work that comes before anything of the input ran: the fuzzer
// clears the counters before it calls the target (what the target's entry
// marked before the work is the same for every input), so they are cleared
// again after the work instead of noted and mended.
template <class F>
__attribute__((no_sanitize("coverage"))) void uncountedAtStart(F&& work) {
    uint8_t* begin = nullptr;
    uint8_t* end = nullptr;
    counterBounds(begin, end);
    const uintptr_t lowestStack = __sancov_lowest_stack;
    std::forward<F>(work)();
    if (end > begin) std::memset(begin, 0, size_t(end - begin));
    __sancov_lowest_stack = lowestStack;
}
#else
template <class F>
void uncounted(F&& work) {
    std::forward<F>(work)();
}
template <class F>
void uncountedAtStart(F&& work) {
    std::forward<F>(work)();
}
#endif

}  // namespace fuzzing
