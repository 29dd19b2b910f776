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

// A 64-bit integer clamped to the int32_t range.
constexpr int32_t SaturateToInt32(int64_t value)
{
    if (value > std::numeric_limits<int32_t>::max()) {
        return std::numeric_limits<int32_t>::max();
    }
    return value < std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::min()
                                                        : static_cast<int32_t>(value);
}

// a + b and a - b clamped to the int32_t range (pixel offsets built from saturated host values).
constexpr int32_t SaturatingAdd(int32_t a, int32_t b) { return SaturateToInt32(static_cast<int64_t>(a) + b); }
constexpr int32_t SaturatingSubtract(int32_t a, int32_t b) { return SaturateToInt32(static_cast<int64_t>(a) - b); }

} // namespace plat
