// Harness work inside an input that the fuzzer must not count as the
// input's coverage: making the game ready for it and putting it back after
// it. Such work touches tens of thousands of edges, the same for every input,
// and the fuzzer's bookkeeping over each of them costs more than the input
// itself. The coverage counters (and the deepest stack seen) are copied
// before the work and written back after it, so the input's own features are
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

inline std::vector<uint8_t> countersSaved;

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
    countersSaved.resize(n);
    std::memcpy(countersSaved.data(), begin, n);
    const uintptr_t lowestStack = __sancov_lowest_stack;
    std::forward<F>(work)();
    std::memcpy(begin, countersSaved.data(), n);
    __sancov_lowest_stack = lowestStack;
}

// The same for work that comes before anything of the input ran: the fuzzer
// clears the counters before it calls the target (what the target's entry
// marked before the work is the same for every input), so they are cleared
// again after the work instead of copied twice, a quarter of a megabyte each
// way.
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
