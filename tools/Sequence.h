#pragma once
// A repeatable pseudo-random sequence (64-bit linear congruential).
#include <cstdint>

namespace synthetic {

class Sequence {
public:
    explicit Sequence(uint64_t seed) : state(seed) {}
    // Uniform in [lo, hi).
    double Next(double lo, double hi)
    {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return lo + (hi - lo) * static_cast<double>(state >> 11) / 9007199254740992.0;
    }

private:
    uint64_t state;
};

} // namespace synthetic
