#pragma once
// The sequence both computer families' automatic stabiliser trims run. Waiting (state 1), a
// command beyond the entry threshold builds up at 2 per second; past the upper build-up limit the
// trim runs at the upper output (state 0), past the lower one at the lower output (state 2),
// until the command falls below the exit threshold or the timer passes 10 s; then it waits again
// with the build-up at 0. The owner sets the limits, outputs and thresholds.
#include <cstdint>

struct TrimSequence {
    int32_t State = 1;
    double Threshold = 0.0;       // in use
    double Direction = 0.0;       // -2, 0 or +2
    double BuildUp = 0.0;
    uint8_t Stop = 1;
    double Output = 0.0;
    double UpperLimit = 0.0;      // of the build-up
    double LowerLimit = 0.0;
    double UpperOutput = 0.0;     // after the upper limit is passed
    double LowerOutput = 0.0;
    double EntryThreshold = 0.0;
    double ExitThreshold = 0.0;
};

// One step for the command x; timer counts the seconds in a trimming state. While inhibited the
// sequence runs on but the output stays 0. Returns the output.
double StepTrimSequence(TrimSequence& sequence, double& timer, double x, double dt, bool inhibited);
