#pragma once
// The one gate for every floating value a flight control computer takes from the shared record,
// a bus image or its owner. The host is untrusted: a NaN passes every comparison and Limit
// unchanged, and a huge finite value overflows the law products, so a non-finite value counts as
// missing and a finite one is kept within a range no physical input comes near.
#include "base/numerics/Limit.h"

#include <cmath>

namespace fcc_guard {

inline constexpr double kMagnitude = 1000000.0;
inline constexpr double kMaxTimeStep = 0.2;  // twice the 0.1 s rate washouts: stable beyond it

inline bool IsUsable(double value)
{
    return std::isfinite(value);
}

// The value within +-kMagnitude, or missing (0) when it is not finite.
inline double Guarded(double value)
{
    return IsUsable(value) ? Limit(-kMagnitude, value, kMagnitude) : 0.0;
}

// A frame time the laws can integrate: 0 for a non-finite or negative step, at most 0.2 s.
inline double GuardedTimeStep(double dt)
{
    if (!std::isfinite(dt) || dt < 0.0) {
        return 0.0;
    }
    return dt > kMaxTimeStep ? kMaxTimeStep : dt;
}

} // namespace fcc_guard
