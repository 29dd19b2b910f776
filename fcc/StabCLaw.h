#pragma once
// The A320 stabiliser trim law: a command held beyond the entry threshold builds up at 2 per
// second; past the build-up limits the law trims at -0.1 (positive command) or +0.1 (negative)
// until the command falls below the exit threshold or 10 s have passed, then waits again.
#include "fcc/TrimSequence.h"

#include <cstdint>

class StabCLaw {
public:
    StabCLaw();

    static void RegisterRevision();

    void Initialise();
    void Reset();
    void ClearTimer() { timer = 0.0; }
    bool IsTimerAbove90() const;
    // The trim output: -0.1, 0 or 0.1. The rate selector picks the lower thresholds; y above the
    // inhibit level keeps the output at 0.
    double Update(bool rateSelector, double x, double dt, double y);

    // 1 waiting, 0 trimming after the upper build-up limit, 2 after the lower one.
    int32_t GetState() const { return sequence.State; }
    double GetBuildUp() const { return sequence.BuildUp; }
    double GetTimer() const { return timer; }

private:
    TrimSequence sequence;  // state, threshold, direction, build-up, stop flag, output, limits, thresholds
    double timer = 0.0;     // s in a trimming state
};
