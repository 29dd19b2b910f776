/*
 * Advances one automatic trim sequence by a step. The state picks the threshold and may start or
 * stop the sequence, then the build-up is integrated, and only then tested against its limits, so
 * one call can start, integrate and enter trimming.
 */
#include "fcc/TrimSequence.h"

#include <cmath>

namespace {
constexpr int32_t kTrimmingUp = 0;
constexpr int32_t kWaiting = 1;
constexpr int32_t kTrimmingDown = 2;
constexpr double kBuildUpRate = 2.0;     // per second
constexpr double kTrimTime = 10.0;       // s of trimming before it stops
constexpr double kOtherThreshold = 10.0;
} // namespace

double StepTrimSequence(TrimSequence& s, double& timer, double x, double dt, bool inhibited)
{
    if (s.State == kWaiting) {
        s.Threshold = s.EntryThreshold;
        if (std::fabs(x) > s.Threshold) {
            // The direction is latched: the build-up runs on even if the command drops back before
            // a limit is reached.
            s.Direction = x > 0.0 ? kBuildUpRate : -kBuildUpRate;
            s.Stop = 0;
            timer = 0.0;
        }
    } else if (s.State == kTrimmingUp || s.State == kTrimmingDown) {
        s.Threshold = s.ExitThreshold;
        if (std::fabs(x) < s.Threshold) {
            s.Direction = 0.0;
            s.Stop = 1;
            timer = 0.0;
        }
        timer += dt;
        if (timer > kTrimTime) {
            s.Direction = 0.0;
            s.Stop = 1;
            timer = 0.0;
        }
    } else {
        s.Threshold = kOtherThreshold;
    }

    if (s.Stop) {
        s.BuildUp = 0.0;
        s.State = kWaiting;
        s.Output = 0.0;
    } else if (s.State == kWaiting) {
        // With dt 0.1 the build-up gains 0.2 per step, so an upper limit of 0.5 is passed on the
        // third step.
        s.BuildUp += dt * s.Direction;
    }

    if (s.BuildUp > s.UpperLimit) {
        s.Output = inhibited ? 0.0 : s.UpperOutput;
        s.State = kTrimmingUp;
    } else if (s.BuildUp < s.LowerLimit) {
        s.Output = inhibited ? 0.0 : s.LowerOutput;
        s.State = kTrimmingDown;
    }
    return s.Output;
}
