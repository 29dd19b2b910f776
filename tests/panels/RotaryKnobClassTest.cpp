#include "ControlFixture.h"

#include "panels/RotaryKnobClass.h"
#include "platform/RecordingDc.h"

#include <vector>

namespace {

class RotaryKnobClassTest : public ControlFixture {
protected:
    RotaryKnobClassTest()
    {
        const char* const files[] = {"Pull.bmp", "Push.bmp", "Rest.bmp"};
        WriteSet("RotaryKnobs", files, 3, 40, 40);
    }
    // A 40 x 40 knob at picture (100, 100).
    RotaryKnobDefinition Definition(int32_t step, int32_t maximum, int32_t minimum) const
    {
        return {Folder(), {"Pull.bmp", "Push.bmp", "Rest.bmp"}, 0, 0, 100, 100, step, maximum, minimum, 0, 1.0};
    }
    static void OverIncrease() { PointAt(130, 120); }
    static void OverDecrease() { PointAt(110, 120); }
    // The value change of each of `updates` held updates.
    static std::vector<int32_t> HeldSteps(RotaryKnobClass& knob, int updates)
    {
        std::vector<int32_t> steps;
        const CockpitMouseEvent held = Event(kMouseLeftDown);
        for (int i = 0; i < updates; ++i) {
            const int32_t before = knob.GetValue();
            knob.Update(&held);
            steps.push_back(knob.GetValue() - before);
        }
        return steps;
    }
};

TEST_F(RotaryKnobClassTest, AcceleratingEveryUpdate)
{
    RotaryKnobClass knob;
    ASSERT_TRUE(knob.Initialise(Definition(1, 1000, 0)));
    knob.StepOnEveryUpdate();
    OverIncrease();
    const std::vector<int32_t> expected = {1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2};
    EXPECT_EQ(HeldSteps(knob, 20), expected);
    EXPECT_TRUE(knob.HasChanged());
}

TEST_F(RotaryKnobClassTest, WithoutTheFlagAHeldKnobStepsOnEvenUpdates)
{
    RotaryKnobClass knob;
    ASSERT_TRUE(knob.Initialise(Definition(1, 1000, 0)));
    knob.SetFixedStep();
    OverIncrease();
    const std::vector<int32_t> expected = {1, 1, 0, 1, 0, 1};
    EXPECT_EQ(HeldSteps(knob, 6), expected);
    const CockpitMouseEvent release = Event(kMouseReleased);
    knob.Update(&release);
    EXPECT_FALSE(knob.HasChanged());
}

TEST_F(RotaryKnobClassTest, LimitsApplyOnTheFirstStep)
{
    RotaryKnobClass knob;
    ASSERT_TRUE(knob.Initialise(Definition(1, 1100, 100)));
    const CockpitMouseEvent release = Event(kMouseReleased);
    knob.Update(&release);
    EXPECT_EQ(knob.GetValue(), 0);
    OverDecrease();
    const CockpitMouseEvent press = Event(kMouseLeftDown);
    knob.Update(&press);
    EXPECT_EQ(knob.GetValue(), 100);
}

TEST_F(RotaryKnobClassTest, WrappingLimits)
{
    RotaryKnobClass knob;
    ASSERT_TRUE(knob.Initialise(Definition(1, 359, 0)));
    const CockpitMouseEvent press = Event(kMouseLeftDown);
    const CockpitMouseEvent release = Event(kMouseReleased);
    OverDecrease();
    knob.UpdateWrapping(&press);
    EXPECT_EQ(knob.GetValue(), 359);
    knob.UpdateWrap(&release);
    OverIncrease();
    knob.UpdateWrapping(&press);
    EXPECT_EQ(knob.GetValue(), 0);
}

TEST_F(RotaryKnobClassTest, MiddleLineStepsNeitherWay)
{
    RotaryKnobClass knob;
    ASSERT_TRUE(knob.Initialise(Definition(1, 100, -100)));
    PointAt(120, 120);
    const CockpitMouseEvent press = Event(kMouseLeftDown);
    knob.Update(&press);
    EXPECT_EQ(knob.GetValue(), 0);
    EXPECT_FALSE(knob.IsOnKnob(&press));
    EXPECT_FALSE(knob.IsIncreasePressed(&press));
    OverDecrease();
    EXPECT_TRUE(knob.IsDecreasePressed(&press));
    EXPECT_TRUE(knob.IsPointerOverZones(&press));
}

TEST_F(RotaryKnobClassTest, ClickIncrementOverThirtyCalls)
{
    RotaryKnobClass knob;
    ASSERT_TRUE(knob.Initialise(Definition(1, 100, 0)));
    OverIncrease();
    const CockpitMouseEvent held = Event(kMouseLeftDown);
    for (int call = 1; call <= 30; ++call) {
        int32_t expected = 0;
        if (call == 1) {
            expected = 1;
        } else if (call >= 6) {
            expected = std::min(call / 5, 5);
        }
        EXPECT_EQ(knob.GetClickIncrement(&held), expected) << call;
    }
    EXPECT_EQ(knob.GetValue(), 0);
    const CockpitMouseEvent release = Event(kMouseReleased);
    EXPECT_EQ(knob.GetClicks(&release), 0);
    OverDecrease();
    EXPECT_EQ(knob.GetClicks(&held), -1);
}

TEST_F(RotaryKnobClassTest, WheelPullShowsForFiveCalls)
{
    RotaryKnobClass knob;
    ASSERT_TRUE(knob.Initialise(Definition(1, 100, 0)));
    OverIncrease();
    const CockpitMouseEvent wheel = Event(kMouseWheelTowards);
    std::vector<int> pulls;
    for (int call = 1; call <= 11; ++call) {
        bool pulled = false;
        bool pushed = false;
        if (knob.GetWheelAction(&wheel, pulled, pushed) && pulled && !pushed) {
            pulls.push_back(call);
        }
    }
    EXPECT_EQ(pulls, (std::vector<int>{1, 6, 11}));
    EXPECT_EQ(knob.GetWheelImage(), kRotaryPulled);
    bool pulled = true;
    bool pushed = true;
    const CockpitMouseEvent away = Event(kMouseWheelAway);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(knob.CheckPushPull(&away, pulled, pushed));
    }
    EXPECT_TRUE(knob.CheckPushPull(&away, pulled, pushed));
    EXPECT_TRUE(pushed);
    EXPECT_FALSE(pulled);
}

TEST_F(RotaryKnobClassTest, NotInitialisedHasNoWheel)
{
    RotaryKnobClass knob;
    bool pulled = false;
    bool pushed = false;
    const CockpitMouseEvent wheel = Event(kMouseWheelTowards);
    EXPECT_FALSE(knob.GetWheelAction(&wheel, pulled, pushed));
    RotaryKnobDefinition definition = Definition(1, 10, 0);
    definition.images[0] = definition.images[1] = definition.images[2] = "Missing.bmp";
    EXPECT_FALSE(knob.Initialise(definition));
    EXPECT_NE(knob.GetFullError().find("Missing.bmp"), std::string::npos);
    EXPECT_FALSE(knob.GetWheelAction(&wheel, pulled, pushed));
}

TEST_F(RotaryKnobClassTest, SetValueAndLimits)
{
    RotaryKnobClass knob;
    knob.SetLimits(50, 10);
    knob.SetValue(5);
    EXPECT_EQ(knob.GetValue(), 10);
    knob.SetValue(70);
    EXPECT_EQ(knob.GetValue(), 50);
}

TEST_F(RotaryKnobClassTest, DrawsTheWheelImageAndFramesTheZones)
{
    RotaryKnobClass knob;
    ASSERT_TRUE(knob.Initialise(Definition(1, 100, 0)));
    knob.SetPicture(kRotaryAtRest);
    plat::RecordingDc dc;
    knob.Draw(dc);
    ASSERT_EQ(dc.Count(), 1);
    EXPECT_EQ(dc.Last().bitmap, &knob.GetSlot(2).GetBitmap());
    knob.SetOutline(0, 0, 0, 0);
    dc.Clear();
    knob.Draw(dc);
    EXPECT_EQ(dc.CountOf(plat::DcOp::FillRect), 8);
    EXPECT_EQ(dc.At(1).brush.colour, 0x0000FFu);
}

} // namespace
