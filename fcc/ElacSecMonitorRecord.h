#pragma once
// What the A320 computer's blend monitor keeps: five fault flags, the latch, the pitch output, its
// two timers and the copy of the flags taken when the latch was set.
#include <cstdint>

struct ElacSecMonitorRecord {
    static constexpr int kFlags = 5;
    uint8_t Flags[kFlags] = {};  // 1 ground weight low, 2 sum low, 3 sum high, 4 near the limit
    uint8_t Latch = 0;
    double PitchOutput = 0.0;
    double NearLimitTimer = 0.0;
    double FaultTimer = 0.0;
    uint8_t Latched[kFlags] = {};
};
