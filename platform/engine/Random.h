// The engine's shared random generator: the runtime's 32-bit Mersenne
// twister (seeded from the run's settings), with uniform whole numbers in a
// closed range and uniform reals in a half-open range from 53-bit draws.
// The draws are our own arithmetic over the generator's words, so a seed
// gives the same numbers on every machine and library.
#pragma once

#include <cstdint>

namespace eng {

class Random {
public:
    static void seed(uint32_t s);
    // A whole number in [lo, hi] (the bounds in either order), every value
    // equally likely.
    static int intRange(int lo, int hi);
    // A real number in [0, 1).
    static double real01();
    // A real number in [lo, hi); lo when the range is empty.
    static double realRange(double lo, double hi);
};

}  // namespace eng
