#include "fcc/PitchCLaw.h"

#include <cmath>

namespace {
struct TrimThresholds {
    double start;
    double stop;
    double bankLimit;  // degrees
};
constexpr TrimThresholds kClean = {1.0, 0.8, 10.0};
constexpr TrimThresholds kOther = {1.4, 1.1, 15.0};
constexpr double kTrimTimeLimit = 10.0;  // s of trimming before it stops
constexpr double kIdleThreshold = 10.0;
} // namespace

double PitchCLaw::UpdateStabTrim(bool clean, double pitchOutput, double dt, double bankAngle)
{
    const TrimThresholds& limits = clean ? kClean : kOther;
    startThreshold = limits.start;
    stopThreshold = limits.stop;
    if (trimState == 1) {
        trimThreshold = startThreshold;
        if (std::fabs(pitchOutput) > trimThreshold) {
            trimDirection = pitchOutput > 0.0 ? 2.0 : -2.0;
            trimStop = 0;
            trimTimer = 0.0;
        }
    } else if (trimState == 0 || trimState == 2) {
        trimThreshold = stopThreshold;
        if (std::fabs(pitchOutput) < trimThreshold) {
            trimDirection = 0.0;
            trimStop = 1;
            trimTimer = 0.0;
        }
        trimTimer += dt;
        if (trimTimer > kTrimTimeLimit) {
            trimDirection = 0.0;
            trimStop = 1;
            trimTimer = 0.0;
        }
    } else {
        trimThreshold = kIdleThreshold;
    }
    const bool bankHigh = std::fabs(bankAngle) > limits.bankLimit;
    if (trimStop) {
        trimAccumulator = 0.0;
        trimState = 1;
        trimRate = 0.0;
    } else if (trimState == 1) {
        trimAccumulator += dt * trimDirection;
    }
    if (trimAccumulator > accumulatorUpper) {
        trimRate = bankHigh ? 0.0 : rateUpper;
        trimState = 0;
    } else if (trimAccumulator < accumulatorLower) {
        trimRate = bankHigh ? 0.0 : rateLower;
        trimState = 2;
    }
    return trimRate;
}

// Granted in every law cycle; the trim timer is not consulted.
bool PitchCLaw::IsTrimAllowed() const
{
    return true;
}
