#pragma once
// The step of a climb or cruise speed adjustment for a required time of arrival.

// Time errors inside the band clear the adjustment.
inline bool IsInRtaDeadBand(double timeError)
{
    constexpr double kRtaDeadBand = 0.01;
    return timeError > -kRtaDeadBand && timeError < kRtaDeadBand;
}

// A late aircraft (error above 0) speeds up by step while the speed is below upper, an early one
// slows down while it is above lower; true when the speed already stands at that limit.
inline bool StepRtaAdjustment(double timeError, double step, double speed, double upper, double lower,
                              double& adjustment)
{
    if (timeError > 0.0) {
        if (speed < upper) {
            adjustment += step;
            return false;
        }
        return true;
    }
    if (speed > lower) {
        adjustment -= step;
        return false;
    }
    return true;
}
