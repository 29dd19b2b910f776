// The FCU's knobs: stepping and limits, push and pull actions, the altitude modes, TRK-FPA, and
// the speed/Mach changes checked against an ISA computation of their own.
#include "FcuPanelFixture.h"

#include <cmath>

namespace {

// The standard atmosphere below the tropopause, written out here apart from the project's.
constexpr double kSeaLevelPressure = 101325.0;
constexpr double kSeaLevelSoundSpeed = 340.294;
constexpr double kKnot = 0.514444;

double IsaPressure(double altitude)
{
    return kSeaLevelPressure * std::pow((288.15 - 0.0065 * altitude) / 288.15, 5.25588);
}

double IsaMachOfCas(double knots, double altitude)
{
    const double ratio = knots * kKnot / kSeaLevelSoundSpeed;
    const double impact = kSeaLevelPressure * (std::pow(1.0 + 0.2 * ratio * ratio, 3.5) - 1.0);
    return std::sqrt(5.0 * (std::pow(impact / IsaPressure(altitude) + 1.0, 2.0 / 7.0) - 1.0));
}

double IsaCasKnotsOfMach(double mach, double altitude)
{
    const double impact = IsaPressure(altitude) * (std::pow(1.0 + 0.2 * mach * mach, 3.5) - 1.0);
    return kSeaLevelSoundSpeed * std::sqrt(5.0 * (std::pow(impact / kSeaLevelPressure + 1.0, 2.0 / 7.0) - 1.0)) / kKnot;
}

class CFcuPanelKnobsTest : public FcuPanelFixture {
protected:
    void SetUp() override
    {
        FcuPanelFixture::SetUp();
        Start();
        UpdateWith(kMouseReleased);
    }
    // Holds the left button on a knob half for n updates; the values after each.
    std::vector<int32_t> Hold(CFcuPanel::Knob knob, bool up, int32_t updates)
    {
        PointAtKnob(knob, up);
        std::vector<int32_t> values;
        for (int32_t update = 0; update < updates; ++update) {
            UpdateWith(kMouseLeftDown);
            values.push_back(panel.GetKnob(knob).GetValue());
        }
        UpdateWith(kMouseReleased);
        return values;
    }
    void Wheel(CFcuPanel::Knob knob, int32_t code)
    {
        PointAtKnob(knob, true);
        UpdateWith(code);
        PointAt(0, 0);
    }
    int32_t Speed() { return panel.GetKnob(CFcuPanel::kSpeedKnob).GetValue(); }
};

TEST_F(CFcuPanelKnobsTest, SpeedKnobAcceleratesOnEveryUpdate)
{
    ASSERT_EQ(Speed(), 100);
    const std::vector<int32_t> values = Hold(CFcuPanel::kSpeedKnob, true, 20);
    int32_t previous = 100;
    for (int32_t n = 1; n <= 20; ++n) {
        const int32_t step = n == 1 ? 1 : n <= 8 ? 0 : n / 8;
        EXPECT_EQ(values[n - 1] - previous, step) << "update " << n;
        previous = values[n - 1];
    }
    EXPECT_EQ(Out().SpeedTarget, values.back());
}

TEST_F(CFcuPanelKnobsTest, SpeedStopsAt399InSpeedModeAnd999InMach)
{
    panel.SetSpeedValue(399);
    Hold(CFcuPanel::kSpeedKnob, true, 30);
    EXPECT_EQ(Speed(), 399);
    EXPECT_EQ(Out().SpeedTarget, 399);
    EXPECT_FALSE(panel.IsMachMode());
    panel.SetSpeedValue(990);
    ASSERT_TRUE(panel.IsMachMode());
    Hold(CFcuPanel::kSpeedKnob, true, 30);
    EXPECT_EQ(Speed(), 999);
    EXPECT_EQ(Out().SpeedTarget, 1000);
    Hold(CFcuPanel::kSpeedKnob, false, 1);
    EXPECT_EQ(Speed(), 989);
    EXPECT_EQ(Out().SpeedTarget, 990);
}

TEST_F(CFcuPanelKnobsTest, HeadingWrapsRound)
{
    EXPECT_EQ(Hold(CFcuPanel::kHeadingKnob, false, 1).back(), 359);
    EXPECT_EQ(Out().HeadingTarget, 359);
    EXPECT_EQ(Hold(CFcuPanel::kHeadingKnob, true, 1).back(), 0);
    EXPECT_EQ(Out().HdgKnobAction, kFcuKnobIdle);
}

TEST_F(CFcuPanelKnobsTest, TurnReportsFourOnlyInTheUpdateThatStepped)
{
    PointAtKnob(CFcuPanel::kHeadingKnob, true);
    UpdateWith(kMouseLeftDown);
    EXPECT_EQ(Out().HdgKnobAction, kFcuKnobTurned);
    UpdateWith(kMouseReleased);
    EXPECT_EQ(Out().HdgKnobAction, kFcuKnobIdle);
    PointAtKnob(CFcuPanel::kAlt1000Knob, true);
    UpdateWith(kMouseReleased);
    UpdateWith(kMouseLeftDown);
    EXPECT_EQ(Out().AltKnobAction, kFcuKnobTurned);
    EXPECT_EQ(Out().AltitudeTarget, 20);
}

TEST_F(CFcuPanelKnobsTest, PullSetsTheSpeedFromSpeedOnPullForTenUpdates)
{
    In().SpeedOnPull = 280;
    Wheel(CFcuPanel::kSpeedKnob, kMouseWheelTowards);
    EXPECT_EQ(Out().SpdKnobAction, kFcuKnobPulled);
    for (int32_t update = 2; update <= 10; ++update) {
        In().SpeedOnPull = static_cast<uint32_t>(280 + update);
        UpdateWith(kMouseReleased);
        EXPECT_EQ(Out().SpdKnobAction, kFcuKnobPulled) << update;
        EXPECT_EQ(Speed(), 280 + update) << update;
    }
    In().SpeedOnPull = 300;
    UpdateWith(kMouseReleased);
    EXPECT_EQ(Out().SpdKnobAction, kFcuKnobIdle);
    EXPECT_EQ(Speed(), 290);
    // A push reports 1; a pull on the way outranks it.
    Wheel(CFcuPanel::kVsKnob, kMouseWheelAway);
    EXPECT_EQ(Out().VsKnobAction, kFcuKnobPushed);
    EXPECT_EQ(panel.GetKnob(CFcuPanel::kVsKnob).GetWheelImage(), kRotaryPushed);
    for (int32_t update = 0; update < 6; ++update) {
        UpdateWith(kMouseReleased);
    }
    Wheel(CFcuPanel::kVsKnob, kMouseWheelTowards);
    EXPECT_EQ(Out().VsKnobAction, kFcuKnobPulled);
    // A host speed beyond the i32 range is clamped, not wrapped.
    In().SpeedOnPull = 0xFFFFFFFFU;
    UpdateWith(kMouseReleased);
    Wheel(CFcuPanel::kSpeedKnob, kMouseWheelTowards);
    EXPECT_EQ(Speed(), 999);
}

TEST_F(CFcuPanelKnobsTest, SpeedOverrideSetsTheSpeedOnEveryUpdate)
{
    In().SpeedOverride = 250;
    UpdateWith(kMouseReleased);
    UpdateWith(kMouseReleased);
    EXPECT_EQ(Out().SpeedTarget, 250);
    In().SpeedOverride = 820;
    UpdateWith(kMouseReleased);
    EXPECT_TRUE(panel.IsMachMode());
    UpdateWith(kMouseReleased);
    EXPECT_EQ(Out().SpeedTarget, 820);
}

TEST_F(CFcuPanelKnobsTest, TrkFpaModeZeroesTheVsAndStepsTheAngleByOne)
{
    panel.GetKnob(CFcuPanel::kVsKnob).SetValue(1500);
    UpdateWith(kMouseReleased);
    EXPECT_EQ(Out().VsTarget, 1500);
    Click(CFcuPanel::kHdgTrk);
    EXPECT_TRUE(panel.IsTrkFpaMode());
    UpdateWith(kMouseReleased);
    EXPECT_EQ(Out().VsTarget, 0);
    EXPECT_EQ(Out().TrkFpaMode, 1);
    // Fixed steps on every second update of a held press.
    const std::vector<int32_t> up = Hold(CFcuPanel::kVsKnob, true, 400);
    EXPECT_EQ(up[0], 1);
    EXPECT_EQ(up.back(), 90);
    EXPECT_EQ(Hold(CFcuPanel::kVsKnob, false, 1).back(), 89);
    Hold(CFcuPanel::kVsKnob, false, 400);
    EXPECT_EQ(Out().VsTarget, -90);
    Click(CFcuPanel::kHdgTrk);
    EXPECT_FALSE(panel.IsTrkFpaMode());
    EXPECT_EQ(Hold(CFcuPanel::kVsKnob, true, 1).back(), 100);
}

TEST_F(CFcuPanelKnobsTest, RightPressOverTheAltitudeKnobSwitchesTheHundredFeetModeAfterCodeZero)
{
    PointAtKnob(CFcuPanel::kAlt1000Knob, true);
    UpdateWith(kMouseRightDown);
    EXPECT_TRUE(panel.IsAlt100Mode());
    EXPECT_EQ(Out().Alt100Mode, 1);
    // Held: the code stays 2, nothing more changes.
    UpdateWith(kMouseRightDown);
    EXPECT_TRUE(panel.IsAlt100Mode());
    // The 100-ft knob steps; the 1000-ft knob follows rounded.
    UpdateWith(kMouseLeftDown);
    EXPECT_EQ(panel.GetKnob(CFcuPanel::kAlt100Knob).GetValue(), 1100);
    EXPECT_EQ(panel.GetKnob(CFcuPanel::kAlt1000Knob).GetValue(), 1000);
    EXPECT_EQ(Out().AltitudeTarget, 11);
    // After a code other than 0 a right press does nothing.
    UpdateWith(kMouseRightDown);
    EXPECT_TRUE(panel.IsAlt100Mode());
    UpdateWith(kMouseReleased);
    UpdateWith(kMouseRightDown);
    EXPECT_FALSE(panel.IsAlt100Mode());
    // Away from the knob a right press does nothing.
    UpdateWith(kMouseReleased);
    PointAt(kOriginX + 5, kOriginY + 5);
    UpdateWith(kMouseRightDown);
    EXPECT_FALSE(panel.IsAlt100Mode());
}

TEST_F(CFcuPanelKnobsTest, SpdMachAt250KnotsChangesOnlyWhereTheMachIsAbove044)
{
    panel.SetSpeedValue(250);
    UpdateWith(kMouseReleased);
    ASSERT_LT(IsaMachOfCas(250, 0), 0.44);
    Click(CFcuPanel::kSpdMach);
    UpdateWith(kMouseReleased);
    EXPECT_FALSE(panel.IsMachMode());
    EXPECT_EQ(Out().SpeedTarget, 250);

    record->aircraftState.AirDataAltitude = 6000.0;
    const double mach = IsaMachOfCas(250, 6000);
    ASSERT_GT(mach, 0.44);
    Click(CFcuPanel::kSpdMach);
    EXPECT_TRUE(panel.IsMachMode());
    EXPECT_NEAR(Speed(), mach * 1000.0, 1.0);
    UpdateWith(kMouseReleased);
    EXPECT_EQ(Out().SpeedTarget % 10, 0);
    EXPECT_NEAR(Out().SpeedTarget, mach * 1000.0, 6.0);
    EXPECT_EQ(Out().MachMode, 1);

    // Back to speed from the Mach target in tens, as a real number (550 is Mach 0.55).
    const double knots = IsaCasKnotsOfMach(Out().SpeedTarget / 1000.0, 6000);
    Click(CFcuPanel::kSpdMach);
    EXPECT_FALSE(panel.IsMachMode());
    EXPECT_NEAR(Speed(), knots, 1.0);
    EXPECT_GT(Speed(), 110);
}

TEST_F(CFcuPanelKnobsTest, SelectRequestsChangeTheModeWhileSet)
{
    record->aircraftState.AirDataAltitude = 9000.0;
    panel.SetSpeedValue(280);
    UpdateWith(kMouseReleased);
    In().SelectMachRequest = 1;
    UpdateWith(kMouseReleased);
    EXPECT_TRUE(panel.IsMachMode());
    EXPECT_NEAR(Speed(), IsaMachOfCas(280, 9000) * 1000.0, 1.0);
    In().SelectMachRequest = 0;
    In().SelectSpeedRequest = 1;
    UpdateWith(kMouseReleased);
    EXPECT_FALSE(panel.IsMachMode());
    EXPECT_TRUE(panel.GetLight(CFcuPanel::kSpdLabel).GetLampState() == kLampTop);
    In().SelectSpeedRequest = 0;
    // A Mach number below 0.400 comes back below 400: the Mach mode ends at once.
    record->aircraftState.AirDataAltitude = 0.0;
    panel.SetSpeedValue(200);
    UpdateWith(kMouseReleased);
    In().SelectMachRequest = 1;
    UpdateWith(kMouseReleased);
    EXPECT_FALSE(panel.IsMachMode());
    EXPECT_NEAR(Speed(), IsaMachOfCas(200, 0) * 1000.0, 1.0);
}

TEST_F(CFcuPanelKnobsTest, ManagedSpeedKeepsTheKnobWhenSwitching)
{
    record->aircraftState.AirDataAltitude = 8000.0;
    panel.SetSpeedValue(300);
    UpdateWith(kMouseReleased);
    In().SpeedManaged = 1;
    Click(CFcuPanel::kSpdMach);
    EXPECT_TRUE(panel.IsMachMode());
    EXPECT_EQ(Speed(), 300);
    EXPECT_EQ(panel.GetLight(CFcuPanel::kSpdLabel).GetLampState(), kLampNone);
}

TEST_F(CFcuPanelKnobsTest, AltitudesOfNoNumberConvertToClampedSpeeds)
{
    panel.SetSpeedValue(300);
    UpdateWith(kMouseReleased);
    for (const double altitude : {std::nan(""), 1e300, -1e300}) {
        record->aircraftState.AirDataAltitude = altitude;
        panel.ToggleSpeedMach();
        panel.SwitchToSpeed();
        panel.SwitchToMach();
        UpdateWith(kMouseReleased);
        EXPECT_TRUE(Speed() >= 100 && Speed() <= 999) << altitude;
    }
}

} // namespace
