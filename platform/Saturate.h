#pragma once
// Conversion of floating values to integers without undefined behaviour: every value the host
// writes is untrusted, and a plain cast of NaN or of a value outside the target range is undefined.
#include <cmath>
#include <cstdint>
#include <limits>

namespace plat {

// Truncates toward zero like a cast; NaN gives 0, values beyond the range clamp to its ends.
template <typename Int = int32_t>
constexpr Int SaturateToInt(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double lo = static_cast<double>(std::numeric_limits<Int>::min());
    constexpr double hi = static_cast<double>(std::numeric_limits<Int>::max());
    if (value <= lo) {
        return std::numeric_limits<Int>::min();
    }
    if (value >= hi) {
        return std::numeric_limits<Int>::max();
    }
    return static_cast<Int>(value);
}

// Rounds half away from zero, then saturates.
template <typename Int = int32_t>
constexpr Int SaturateRound(double value)
{
    return SaturateToInt<Int>(std::isnan(value) ? 0.0 : std::round(value));
}

} // namespace plat
