#pragma once
// The characteristic ("alpha") speeds of a flight control computer and the rules both computer
// families share: the VLS factor, the speed-correction term and the stall look-up in knots.
#include "base/numerics/Limit.h"

#include <cstdint>

// Ten speeds in m/s, then the computed flag. Each family's InitialiseAlphaSpeeds sets its own
// entries; the rest start at 0.
struct AlphaSpeedRecord {
    static constexpr int kSpeeds = 10;
    double Speed[kSpeeds] = {};
    uint8_t Computed = 0;
};

inline constexpr double kKnotsToMetresPerSecond = 0.5144456333854638;

// Ratio of VLS to the reference stall speed for an effective flap angle in degrees.
inline double VlsFactorForAngle(double effectiveAngle)
{
    return Limit(1.13, 0.175 * effectiveAngle, 1.23);
}

// Added to the speeds in m/s; only when both host terms are set.
inline double SpeedCorrectionTerm(double correction1, double correction2)
{
    return correction1 != 0.0 && correction2 != 0.0 ? 0.1 * (correction1 + correction2) : 0.0;
}

// A stall speed from a table in knots.
inline double StallSpeedFromKnots(double knots)
{
    return knots * kKnotsToMetresPerSecond;
}
