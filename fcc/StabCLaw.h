#pragma once
// The A320 stabiliser trim law: a command held beyond the entry threshold builds up at 2 per
// second; past the build-up limits the law trims at -0.1 (positive command) or +0.1 (negative)
// until the command falls below the exit threshold or 10 s have passed, then waits again.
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
    int32_t GetState() const { return state; }
    double GetBuildUp() const { return buildUp; }
    double GetTimer() const { return timer; }

private:
    int32_t state = 1;
    double threshold = 0.0;
    double direction = 0.0;           // -2, 0 or +2
    double buildUp = 0.0;
    uint8_t stopFlag = 1;
    double output = 0.0;
    double upperBuildUpLimit = 1.0;
    double lowerBuildUpLimit = -1.0;
    double upperOutput = -0.1;
    double lowerOutput = 0.1;
    double entryThreshold = 0.0;
    double exitThreshold = 0.0;
    double timer = 0.0;               // s in a trimming state
};
