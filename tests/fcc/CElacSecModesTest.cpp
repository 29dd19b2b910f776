#include "ElacSecTest.h"

#include <vector>

namespace {

using elac_test::ElacSecTest;
using elac_test::WriteSignal;

class ElacSecModesTest : public ElacSecTest {
protected:
    void SetGround(bool ground)
    {
        for (uint8_t& contact : heap->aircraftState.GroundContact) {
            contact = ground ? 1 : 0;
        }
    }
    // Steps until the mode state changes or count cycles pass; records every new state.
    void Record(int count)
    {
        for (int i = 0; i < count; ++i) {
            Step();
            if (states.empty() || states.back() != Fcc().GetModeState()) {
                states.push_back(Fcc().GetModeState());
            }
        }
    }
    WeightSet Set(bool a)
    {
        WeightSet set;
        Fcc().GetBlendWeights(set, a);
        return set;
    }
    std::vector<int32_t> states;
};

TEST_F(ElacSecModesTest, TakeOffInNormalLaw)
{
    SetGround(true);
    WriteSignal(heap, 1, 116, 0.0);
    Step(8);
    EXPECT_EQ(Fcc().GetModeState(), 0);
    SetGround(false);
    WriteSignal(heap, 1, 21, 9.0);
    Step();
    EXPECT_EQ(Fcc().GetModeState(), 1);
    EXPECT_NEAR(Set(true).W0, 0.975, elac_test::kTolerance);
    EXPECT_NEAR(Set(true).W2, 0.025, elac_test::kTolerance);
    Step(38);
    EXPECT_EQ(Fcc().GetModeState(), 1);
    Step();
    EXPECT_EQ(Fcc().GetModeState(), 1);  // flight timer 5.0
    Step();
    EXPECT_EQ(Fcc().GetModeState(), 2);  // above 5
    double timers[CElacSec::kModeTimers];
    Fcc().GetModeTimers(timers);
    EXPECT_EQ(timers[2], 5.1);
}

TEST_F(ElacSecModesTest, TakeOffByRadioAltitude)
{
    SetGround(true);
    WriteSignal(heap, 1, 116, 0.0);
    Step(4);
    SetGround(false);
    Step();
    EXPECT_EQ(Fcc().GetModeState(), 0);  // low and pitch 0: no flight condition
    WriteSignal(heap, 1, 116, 16.0);
    Step();
    EXPECT_EQ(Fcc().GetModeState(), 1);
}

TEST_F(ElacSecModesTest, LandingInNormalLaw)
{
    Record(1);
    WriteSignal(heap, 1, 116, 10.0);
    Record(805);  // 100.75 s in the air
    SetGround(true);
    Record(100);
    const std::vector<int32_t> expected = {2, 3, 4, 5, 0};
    EXPECT_EQ(states, expected);
}

TEST_F(ElacSecModesTest, AlternateLawSequence)
{
    // Forced: with high lift the backup (set B's flare weight) would select the direct law.
    heap->environment.PitchLawOverride[1] = 1;
    SetGround(true);
    WriteSignal(heap, 1, 116, 0.0);
    Record(4);
    SetGround(false);
    WriteSignal(heap, 1, 21, 9.0);
    Record(48);
    std::vector<int32_t> expected = {0, 1, 2};
    EXPECT_EQ(states, expected);
    // The ground-confirm timer keeps its ground value through a take-off in this law: the
    // high-lift sequence starts from a computer reset in flight mode.
    Fcc().Reset();
    WriteSignal(heap, 3, 53, 20.0);
    WriteSignal(heap, 3, 54, 20.0);
    Record(830);
    SetGround(true);
    WriteSignal(heap, 1, 21, 0.0);
    Record(90);
    expected = {0, 1, 2, 3, 4, 5, 0};
    EXPECT_EQ(states, expected);
    ASSERT_EQ(Fcc().GetPitchLaw(), 1);

    // From 5 back to 2: airborne again before the ground is confirmed for 3 s.
    states.clear();
    SetGround(false);
    Fcc().Reset();
    Record(830);
    SetGround(true);
    Record(42);
    ASSERT_EQ(states.back(), 5);
    SetGround(false);
    WriteSignal(heap, 1, 21, 9.0);  // low: the flight condition needs the pitch
    Record(60);
    expected = {2, 3, 4, 5, 2};
    EXPECT_EQ(states, expected);
}

TEST_F(ElacSecModesTest, DirectLawInTheAirReentersFlightMode)
{
    heap->environment.PitchLawOverride[0] = 1;
    Step(10);
    double timers[CElacSec::kModeTimers];
    Fcc().GetModeTimers(timers);
    EXPECT_EQ(timers[2], 5.1);
    EXPECT_EQ(Fcc().GetModeState(), 2);
    double weights[CElacSec::kPitchValues];
    Fcc().GetPitchWeights(weights);
    EXPECT_EQ(weights[2], 1.0);
    heap->aircraftState.ExternalPitchEngaged1 = 1;
    Step();
    EXPECT_EQ(Fcc().GetModeState(), 6);
}

TEST_F(ElacSecModesTest, WeightsJumpAfterThirtySecondsInTheAir)
{
    WriteSignal(heap, 1, 116, 10.0);  // low, pitch 0: no flight condition, the ground weight stays
    Step(240);
    EXPECT_EQ(Set(true).W0, 1.0);
    EXPECT_EQ(Set(false).W0, 1.0);
    Step();
    for (bool a : {true, false}) {
        EXPECT_EQ(Set(a).W0, 0.0);
        EXPECT_EQ(Set(a).W2, 1.0);
    }
    // Low for more than 50 s: set A fades into the flare weight, set B never uses T2.
    Step(170);
    EXPECT_EQ(Set(true).W1, 1.0);
    EXPECT_EQ(Set(false).T[2], 0);
    // On the ground for more than 8 s with a flare weight left: full ground weight.
    SetGround(true);
    Step(64);
    EXPECT_GT(Set(true).W1, 0.01);
    Step();
    EXPECT_EQ(Set(true).W0, 1.0);
    EXPECT_EQ(Set(true).W1, 0.0);
}

TEST_F(ElacSecModesTest, ExternalFade)
{
    Step();
    ASSERT_EQ(Fcc().GetModeState(), 2);
    heap->aircraftState.ExternalPitchEngaged1 = 1;
    Step(4);
    ASSERT_EQ(Fcc().GetModeState(), 6);
    double weights[CElacSec::kPitchValues];
    Fcc().GetPitchWeights(weights);
    EXPECT_EQ(weights[3], 0.5);
    heap->aircraftState.ExternalPitchEngaged1 = 0;
    Step(2);
    EXPECT_EQ(Fcc().GetModeState(), 2);
    Fcc().GetPitchWeights(weights);
    EXPECT_EQ(weights[3], 0.25);
}

TEST_F(ElacSecModesTest, HighSpeedProtection)
{
    WriteSignal(heap, 1, 44, 170.0);
    WriteSignal(heap, 1, 21, 2.0);
    Step();
    Fcc().Reset();  // trend 0
    Fcc().ResetHighSpeedIntegrator();
    Fcc().SetTimeStep(0.1);
    ASSERT_EQ(Fcc().GetMaximumSpeed(), 180.05597168491232);
    EXPECT_NEAR(Fcc().GetOverspeedError(1.0), -10.055971684912322, elac_test::kTolerance);
    EXPECT_NEAR(Fcc().ComputeHighSpeedProtection(), -12.558770269157938, elac_test::kTolerance);
    EXPECT_NEAR(Fcc().GetHighSpeedIntegrator(), -0.5027985842456161, elac_test::kTolerance);

    cycle->System().HighSpeedWeight = 0.5;
    for (int i = 0; i < 3; ++i) {
        Fcc().ComputeHighSpeedProtection();
        EXPECT_NEAR(Fcc().GetHighSpeedIntegrator(), -10.055971684912322 * 0.5 * 0.5 * 0.1, elac_test::kTolerance);
    }
}

TEST_F(ElacSecModesTest, MonitorFlagsNearTheLimit)
{
    cycle->System().ElevatorUpperLimit = 0.5;  // any output above -0.5 is near the limit
    Step(82);
    ElacSecMonitorRecord monitor;
    Fcc().GetMonitorRecord(monitor);
    EXPECT_EQ(monitor.Flags[4], 1);
    EXPECT_EQ(monitor.Latch, 0);
    Step(81);
    Fcc().GetMonitorRecord(monitor);
    EXPECT_EQ(monitor.Latch, 1);
    EXPECT_EQ(monitor.Latched[4], 1);
    Fcc().Update();
    Fcc().GetMonitorRecord(monitor);
    EXPECT_EQ(monitor.Latch, 0);
}

} // namespace
