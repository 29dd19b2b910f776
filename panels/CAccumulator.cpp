#include "panels/CAccumulator.h"

#include "panels/RotaryKnobClass.h"
#include "platform/Saturate.h"

#include <cmath>
#include <limits>

CAccumulator::CAccumulator()
    : max(std::numeric_limits<int32_t>::max()),
      min(std::numeric_limits<int32_t>::min()),
      step(1),
      value(0),
      scaled(0.0f),
      divisor(1.0),
      wrap(0)
{
}

void CAccumulator::Set(const AccumulatorSetup& setup)
{
    max = setup.max;
    min = setup.min;
    step = setup.step;
    value = setup.value;
    scaled = setup.scaled;
    divisor = setup.divisor;
}

int32_t CAccumulator::Limited(int64_t n) const
{
    if (n > max) {
        return max;
    }
    return n < min ? min : static_cast<int32_t>(n);
}

void CAccumulator::SetValue(int32_t n)
{
    value = Limited(n);
}

void CAccumulator::LoadActive(float frequency)
{
    // A float frequency lies a little off its count (118.7 is 118.69999...): round, never cut.
    const double counts = std::floor(static_cast<double>(frequency) * divisor + 0.5);
    value = Limited(plat::SaturateToInt(counts));
}

float CAccumulator::Accumulate(RotaryKnobClass& knob, const CockpitMouseEvent* event)
{
    const int64_t clicks = knob.GetClicks(event);
    value = Limited(value + clicks * step);
    scaled = static_cast<float>(GetScaled());
    return scaled;
}

int32_t CAccumulator::AccumulateWrap(RotaryKnobClass& knob, const CockpitMouseEvent* event)
{
    const int64_t clicks = knob.GetClicks(event);
    const int64_t n = value + clicks * step;
    if (wrap != 0 && n > max) {
        value = min;
    } else if (wrap != 0 && n < min) {
        value = max;
    } else {
        value = Limited(n);
    }
    return value;
}
