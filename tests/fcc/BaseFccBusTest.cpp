/*
 * Checks how the flight computer turns simulator memory and bus signals into its own inputs. Each
 * test changes signals or memory fields, runs cycles with Step and reads the outcome through Fcc()
 * or from the memory the computer writes. The fixture supplies the starting values, so a test sets
 * only what it needs. Several answers combine sources, and dropping one of them shows what the
 * computer falls back to.
 */
#include "ElacSecTest.h"

#include "base/numerics/CAtmosphere.h"

#include <cstring>

namespace {

using elac_test::Bus;
using elac_test::ElacSecTest;
using elac_test::WriteSignal;

// Marks the slot as used and its unit 28 as valid along with the value, so that writing 0 also
// makes the signal present. Other elements of Value are left alone, so calls for different bits
// add up.
void WriteGroundBit(HeapSimRecord& heap, int bit, uint8_t value)
{
    ArincSourceSlot& s = Bus(heap, 3).Signal[56].Source[0];
    s.Used = 1;
    s.Lri = 28;
    s.Value[bit] = value;
    Bus(heap, 3).LriValid[28] = 1;
}

TEST_F(ElacSecTest, FreezeKeepsEveryInput)
{
    WriteSignal(heap, 1, 44, 120.0);
    Step(4);
    // Held by value, so the cycles below cannot alter the numbers compared against.
    const ElacSecBusInputs before = Fcc().GetBusInputs();
    heap->control.SimFreeze = 1;
    WriteSignal(heap, 1, 44, 20.0);
    WriteSignal(heap, 1, 21, 9.0);
    heap->block6.HydraulicPressureG = 0.0;
    Step(2);
    // Read directly as well, to show that the freeze holds for this call and not just through
    // Step.
    Fcc().ReadInputs();
    const ElacSecBusInputs& after = Fcc().GetBusInputs();
    EXPECT_EQ(after.Airspeed, before.Airspeed);
    EXPECT_EQ(after.PitchAttitude, before.PitchAttitude);
    EXPECT_EQ(after.SpeedTrend, before.SpeedTrend);
    EXPECT_EQ(after.B, before.B);
    EXPECT_TRUE(Fcc().IsHydraulicG());
    EXPECT_EQ(heap->cockpit.SdPageData.FctlLetters.FctlHydraulicLetters[0], 'G');
}

// With signal 43 dropped, B follows the airspeed: it is 1 at 100 kt and 0 at 102 kt.
TEST_F(ElacSecTest, Signal43RuleAndMaximumSpeed)
{
    fcc_test::DropSignal(heap, 1, 43);
    WriteSignal(heap, 1, 44, 100.0 * kKnotsToMetresPerSecond);
    Step();
    EXPECT_EQ(Fcc().GetBusInputs().B, 1);
    WriteSignal(heap, 1, 44, 102.0 * kKnotsToMetresPerSecond);
    Step();
    EXPECT_EQ(Fcc().GetBusInputs().B, 0);
    EXPECT_EQ(Fcc().GetBusInputs().X, 1);

    // This is 350 kt in metres per second. At 11000 m the airspeed for Mach 0.82 is lower and
    // becomes the maximum.
    EXPECT_EQ(Fcc().GetMaximumSpeed(), 180.05597168491232);
    WriteSignal(heap, 1, 41, 11000.0);
    Step();
    const CAtmosphere atmosphere;
    EXPECT_NEAR(Fcc().GetMaximumSpeed(), atmosphere.MachToCas(0.82, 11000.0), elac_test::kTolerance);
    EXPECT_LT(Fcc().GetMaximumSpeed(), 180.0);
}

TEST_F(ElacSecTest, LowAltitudeNeedsTheRadioAltitude)
{
    WriteSignal(heap, 1, 116, 15.0);
    Step();
    EXPECT_TRUE(Fcc().IsLowAltitude());
    // Without a used source the answer turns false; the last radio altitude is not held.
    Bus(heap, 1).Signal[116].Source[0].Used = 0;
    Step();
    EXPECT_FALSE(Fcc().IsLowAltitude());
    EXPECT_EQ(Fcc().GetBusInputs().R, 0);
}

TEST_F(ElacSecTest, FlapLeverAndSlats)
{
    heap->aircraftState.FlapLeverPosition = 3;
    Step();
    EXPECT_EQ(Fcc().GetFlapLever(), 3);
    // Values beyond the plain positions are mapped, not rejected: 10, 12 and 15 read as 3, 13
    // reads as 5, and 7, 11 and the largest unsigned value fall back to 1.
    const struct {
        uint32_t value;
        int32_t lever;
    } kCases[] = {{12, 3}, {10, 3}, {15, 3}, {5, 5}, {13, 5}, {7, 1}, {0, 1}, {0xFFFFFFFFu, 1}, {11, 1}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.value);
        heap->aircraftState.FlapLeverPosition = c.value;
        Step();
        EXPECT_EQ(Fcc().GetFlapLever(), c.lever);
    }
    heap->aircraftState.FlapLeverPosition = 4;
    WriteSignal(heap, 3, 51, 10.0);
    WriteSignal(heap, 3, 52, 10.0);
    Step();
    EXPECT_EQ(Fcc().GetFlapLever(), 4);
    EXPECT_TRUE(Fcc().IsFlapsOut());
    // Losing one of the two flap signals takes the lever from 4 to 1, while the angle still reads
    // 10.
    fcc_test::DropSignal(heap, 3, 52);
    Step();
    EXPECT_EQ(Fcc().GetFlapLever(), 1);
    EXPECT_EQ(Fcc().GetFlapAngle(), 10.0);

    WriteSignal(heap, 3, 53, 20.0);
    WriteSignal(heap, 3, 54, 20.0);
    Step();
    EXPECT_EQ(Fcc().GetSlatAngle(), 20.0);
    EXPECT_TRUE(Fcc().IsSlatsOut());
    // Slats differ from flaps: with one signal lost the angle becomes 0, although signal 53 still
    // carries 20.
    fcc_test::DropSignal(heap, 3, 54);
    Step();
    EXPECT_EQ(Fcc().GetSlatAngle(), 0.0);
    EXPECT_FALSE(Fcc().IsSlatsOut());
}

TEST_F(ElacSecTest, HydraulicLettersInEveryCycle)
{
    heap->block6.HydraulicPressureG = 100.0;
    heap->block6.HydraulicPressureB = 100.5;
    heap->block6.HydraulicPressureY = 0.0;
    heap->cockpit.SdControl.Page.SdPageNumber = 3;  // whatever page is shown
    Step();
    // Reading by byte offset also fixes the layout: three adjacent bytes in the order G, B, Y.
    EXPECT_EQ(heap.At<uint8_t>(69716), 'g');
    EXPECT_EQ(heap.At<uint8_t>(69717), 'B');
    EXPECT_EQ(heap.At<uint8_t>(69718), 'y');
    EXPECT_EQ(Fcc().GetBusInputs().HydraulicG, 0);
    EXPECT_EQ(Fcc().GetBusInputs().HydraulicY, 0);
    EXPECT_EQ(Fcc().GetBusInputs().HydraulicB, 1);
}

TEST_F(ElacSecTest, GroundLogic)
{
    heap->aircraftState.GroundContact[0] = 1;
    WriteSignal(heap, 3, 53, 20.0);
    WriteSignal(heap, 3, 54, 20.0);
    Step(2);  // the high-lift flag uses the slats of the cycle before
    EXPECT_TRUE(Fcc().IsOnGround());
    EXPECT_TRUE(Fcc().IsHighLift());
    EXPECT_FALSE(Fcc().IsBothGround());

    // Contact 0 is still set, but with signal 56 present it no longer decides the ground state.
    WriteGroundBit(heap, 2, 0);
    Step();
    EXPECT_FALSE(Fcc().IsOnGround());  // gear logic bytes both 0
    EXPECT_TRUE(Fcc().IsHighLift());

    // One gear logic byte is enough for the ground state. The high-lift flag now falls although
    // the slats stay at 20, and returns once bit 3 is written as 1.
    heap->block6.GearLogicFlag2 = 1;
    Step();
    EXPECT_TRUE(Fcc().IsOnGround());
    EXPECT_FALSE(Fcc().IsHighLift());
    WriteGroundBit(heap, 3, 1);
    Step();
    EXPECT_TRUE(Fcc().IsHighLift());
}

// On the ground, side 0 is used when its status is 0, giving 12.5. With status 1 there, side 1
// supplies 7.0, and with both at 2 the value is 0.
TEST_F(ElacSecTest, GroundValueBySide)
{
    heap->cockpit.NdData[0].GroundSpeed = 12.5f;
    heap->cockpit.NdData[0].GroundSpeedStatus = 1;
    heap->cockpit.NdData[1].GroundSpeed = 7.0f;
    Step();
    EXPECT_EQ(Fcc().GetBusInputs().GroundValue, 0.0);  // in the air
    heap->aircraftState.GroundContact[2] = 1;
    Step();
    EXPECT_EQ(Fcc().GetBusInputs().GroundValue, 7.0);
    heap->cockpit.NdData[0].GroundSpeedStatus = 0;
    Step();
    EXPECT_EQ(Fcc().GetBusInputs().GroundValue, 12.5);
    heap->cockpit.NdData[0].GroundSpeedStatus = 2;
    heap->cockpit.NdData[1].GroundSpeedStatus = 2;
    Step();
    EXPECT_EQ(Fcc().GetBusInputs().GroundValue, 0.0);
}

TEST_F(ElacSecTest, LriValidityOrder)
{
    Bus(heap, 1).LriValid[5] = 0;
    Bus(heap, 1).LriValid[2] = 0;
    Bus(heap, 1).LriValid[59] = 0;
    Step();
    // The zeros stand at positions 1, 4 and 9 while entries 2, 5 and 59 were cleared, so the bytes
    // follow an order of their own and not the bus index.
    const uint8_t expected[BaseFcc::kLriBytes] = {1, 0, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1};
    EXPECT_EQ(memcmp(Fcc().GetLriValidity(), expected, sizeof expected), 0);
}

// The second engage flag is enough by itself. Five different numbers expose any swap: the command
// lands between the two values, ahead of the gains.
TEST_F(ElacSecTest, ExternalPitchValues)
{
    heap->aircraftState.ExternalPitchEngaged2 = 1;
    heap->aircraftState.ExternalPitchCommand = 3.0;
    heap->aircraftState.ExternalPitchValue1 = 1.0;
    heap->aircraftState.ExternalPitchValue2 = 2.0;
    heap->aircraftState.ExternalPitchGains[0] = 4.0;
    heap->aircraftState.ExternalPitchGains[1] = 5.0;
    Step();
    EXPECT_TRUE(Fcc().IsExternalPitchEngaged());
    const double* values = Fcc().GetExternalPitchValues();
    EXPECT_EQ(values[0], 1.0);
    EXPECT_EQ(values[1], 3.0);
    EXPECT_EQ(values[2], 2.0);
    EXPECT_EQ(values[3], 4.0);
    EXPECT_EQ(values[4], 5.0);
}

} // namespace
