#pragma once
// One tunable value of the radio management panel, held as a whole count of its smallest step
// (a VHF frequency as a count of kHz, a course in degrees). Knob clicks add steps to it within its
// limits, or wrap around them; a frequency from the host loads it rounded to the nearest count.
#include "panels/CockpitMouseEvent.h"

#include <cstdint>

class RotaryKnobClass;

// The set-up record Set copies whole.
struct AccumulatorSetup {
    int32_t max;
    int32_t min;
    int32_t step;    // counts per knob click
    int32_t value;
    float scaled;    // value / divisor as last returned by Accumulate
    double divisor;  // counts per shown unit (1000 for a count of kHz shown in MHz)
};

class CAccumulator {
public:
    // No limits yet: values are kept as they are given until Set brings the limits.
    CAccumulator();

    void Set(const AccumulatorSetup& setup);
    void SetStep(int32_t n) { step = n; }
    // n limited to min .. max.
    void SetValue(int32_t n);
    // frequency x divisor rounded to the nearest count (half counts up), limited to min .. max;
    // NaN gives the lower limit, infinities and huge values the nearer limit.
    void LoadActive(float frequency);
    int32_t GetValue() const { return value; }
    double GetScaled() const { return value / divisor; }
    // value + clicks x step limited to min .. max; returns value / divisor.
    float Accumulate(RotaryKnobClass& knob, const CockpitMouseEvent* event);
    // value + clicks x step; with the wrap flag a value beyond one limit becomes the other limit,
    // else it is limited. Returns the count.
    int32_t AccumulateWrap(RotaryKnobClass& knob, const CockpitMouseEvent* event);
    void SetWrap() { wrap = 1; }
    bool IsWrapping() const { return wrap != 0; }

private:
    int32_t Limited(int64_t n) const;

    int32_t max;
    int32_t min;
    int32_t step;
    int32_t value;
    float scaled;
    double divisor;
    uint8_t wrap;
};
