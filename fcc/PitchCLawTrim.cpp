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
} // namespace

double PitchCLaw::UpdateStabTrim(bool clean, double pitchOutput, double dt, double bankAngle)
{
    const TrimThresholds& limits = clean ? kClean : kOther;
    trim.EntryThreshold = limits.start;
    trim.ExitThreshold = limits.stop;
    return StepTrimSequence(trim, trimTimer, pitchOutput, dt, std::fabs(bankAngle) > limits.bankLimit);
}

// Granted in every law cycle; the trim timer is not consulted.
bool PitchCLaw::IsTrimAllowed() const
{
    return true;
}
