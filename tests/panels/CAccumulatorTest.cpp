#include "ControlFixture.h"

#include "panels/CAccumulator.h"
#include "panels/RotaryKnobClass.h"

#include <cmath>
#include <limits>

namespace {

constexpr AccumulatorSetup kVhf = {300000, 30000, 5, 119900, 0.0f, 1000.0};

TEST(CAccumulatorTest, LoadActiveRoundsTheFloatFrequency)
{
    CAccumulator accumulator;
    accumulator.Set(kVhf);
    accumulator.LoadActive(118.7f);
    EXPECT_EQ(accumulator.GetValue(), 118700);
    accumulator.LoadActive(118.6995f);
    EXPECT_EQ(accumulator.GetValue(), 118700);
    accumulator.LoadActive(118.699f);
    EXPECT_EQ(accumulator.GetValue(), 118699);
    EXPECT_DOUBLE_EQ(accumulator.GetScaled(), 118.699);
}

TEST(CAccumulatorTest, LoadActiveOfHostileValuesStaysInTheLimits)
{
    CAccumulator accumulator;
    accumulator.Set(kVhf);
    const struct {
        float frequency;
        int32_t count;
    } cases[] = {{std::nanf(""), 30000},
                 {std::numeric_limits<float>::infinity(), 300000},
                 {-std::numeric_limits<float>::infinity(), 30000},
                 {1e30f, 300000},
                 {-1e30f, 30000},
                 {0.0f, 30000}};
    for (const auto& c : cases) {
        accumulator.LoadActive(c.frequency);
        EXPECT_EQ(accumulator.GetValue(), c.count) << c.frequency;
    }
}

TEST(CAccumulatorTest, SetValueLimitsOnlyOnceLimitsExist)
{
    CAccumulator accumulator;
    accumulator.SetValue(-1);
    EXPECT_EQ(accumulator.GetValue(), -1);
    accumulator.Set(kVhf);
    accumulator.SetValue(-1);
    EXPECT_EQ(accumulator.GetValue(), 30000);
    accumulator.SetValue(400000);
    EXPECT_EQ(accumulator.GetValue(), 300000);
}

class CAccumulatorKnobTest : public ControlFixture {
protected:
    void SetUp() override
    {
        WriteBitmap("RotaryKnobs/K.bmp", 40, 20);
        const RotaryKnobDefinition definition = {Folder(), {"K.bmp", "K.bmp", "K.bmp"}, 0, 0, 100, 100, 1, 0, 0, 0, 1.0};
        ASSERT_TRUE(knob.Initialise(definition));
    }
    // clicks knob clicks on one half, each a press of one update and a release.
    template <class Turn>
    void Clicks(int32_t clicks, bool up, Turn turn)
    {
        for (int32_t click = 0; click < clicks; ++click) {
            PointAt(up ? 130 : 110, 110);
            const CockpitMouseEvent press = Event(kMouseLeftDown);
            turn(&press);
            const CockpitMouseEvent release = Event(kMouseReleased);
            turn(&release);
        }
    }
    RotaryKnobClass knob;
};

TEST_F(CAccumulatorKnobTest, AccumulateWrapGoesToTheOtherLimit)
{
    CAccumulator course;
    course.Set({360, 0, 1, 358, 0.0f, 1.0});
    course.SetWrap();
    Clicks(5, true, [&](const CockpitMouseEvent* event) { course.AccumulateWrap(knob, event); });
    // 358 + 1 + 1 = 360, then past it to 0, and on.
    EXPECT_EQ(course.GetValue(), 2);
    // A press held for 25 updates gives 5 clicks at once: 363 is past the limit and becomes the
    // other limit, not 2.
    course.SetValue(358);
    PointAt(130, 110);
    const CockpitMouseEvent press = Event(kMouseLeftDown);
    for (int32_t update = 0; update < 24; ++update) {
        knob.GetClicks(&press);
    }
    EXPECT_EQ(course.AccumulateWrap(knob, &press), 0);
    const CockpitMouseEvent release = Event(kMouseReleased);
    course.AccumulateWrap(knob, &release);
    Clicks(1, false, [&](const CockpitMouseEvent* event) { course.AccumulateWrap(knob, event); });
    EXPECT_EQ(course.GetValue(), 360);
}

TEST_F(CAccumulatorKnobTest, AccumulateStopsAtTheLimitWrapOrNot)
{
    for (const bool wrap : {false, true}) {
        CAccumulator accumulator;
        accumulator.Set({300000, 30000, 5, 300000, 0.0f, 1000.0});
        if (wrap) {
            accumulator.SetWrap();
        }
        float scaled = 0.0f;
        Clicks(3, true, [&](const CockpitMouseEvent* event) { scaled = accumulator.Accumulate(knob, event); });
        EXPECT_EQ(accumulator.GetValue(), 300000) << wrap;
        EXPECT_FLOAT_EQ(scaled, 300.0f);
    }
    CAccumulator course;
    course.Set({360, 0, 1, 360, 0.0f, 1.0});
    Clicks(1, true, [&](const CockpitMouseEvent* event) { course.AccumulateWrap(knob, event); });
    EXPECT_EQ(course.GetValue(), 360) << "clamped without the wrap flag";
}
} // namespace
