/*
 * Tests of the computer's boundary with the shared record: which sensor, surface and display
 * values it accepts, and which bytes it writes in return. The input tests mostly call
 * ReadBusInputs alone, so validity, configuration and speed limit can be checked without running a
 * law. The output tests go through UpdateFcc and look at bus 4. Several results depend on the
 * reading before, which is why some tests read twice or step several cycles before they check.
 */
#include "FccTest.h"

namespace {
using namespace fcc_test;

using Fcc = QXP0001_02_FlightControlComputer;

TEST_F(FccTest, Signal43MattersAboveOneHundredOneKnots)
{
    DropSignal(heap, kInputBus, 43);
    // 50 m/s is about 97.2 knots and 52 m/s about 101.1, so the two writes lie on either side of
    // the threshold while signal 43 stays missing.
    WriteSignal(heap, kInputBus, 44, 50.0);
    fcc->ReadBusInputs();
    EXPECT_EQ(fcc->GetValidity(Fcc::AirData), 1);
    WriteSignal(heap, kInputBus, 44, 52.0);
    fcc->ReadBusInputs();
    EXPECT_EQ(fcc->GetValidity(Fcc::AirData), 0);
}

TEST_F(FccTest, ConfigurationFromFlapsAndThePreviousSlats)
{
    // At flaps 17.0 the slats decide between 1 and 2, with the boundary between 0.1 and 0.2; at
    // 17.5 the result is 2 even with the slats at 0.
    const struct {
        double flaps;
        double slats;
        int configuration;
    } kCases[] = {{17.0, 0.1, 1}, {17.0, 0.2, 2}, {17.5, 0.0, 2}, {22.0, 0.0, 3}, {26.0, 0.0, 4}, {32.0, 0.0, 5}};
    for (const auto& c : kCases) {
        // The slats go in one reading ahead of the flaps because the configuration uses the stored
        // slat value. Without that extra reading the second case would be judged with the 0.1 of
        // the first and give 1 instead of 2.
        for (int signal : {53, 54}) {
            WriteSignal(heap, kSurfaceBus, signal, c.slats);
        }
        fcc->ReadBusInputs();  // the slats of the cycle before
        for (int signal : {51, 52}) {
            WriteSignal(heap, kSurfaceBus, signal, c.flaps);
        }
        fcc->ReadBusInputs();
        EXPECT_EQ(fcc->GetConfiguration(), c.configuration) << c.flaps << " " << c.slats;
    }
    // One missing flap signal is enough to drop the configuration from 5 to 1, yet the last good
    // angle of 32 is kept.
    DropSignal(heap, kSurfaceBus, 52);
    fcc->ReadBusInputs();
    EXPECT_EQ(fcc->GetConfiguration(), 1);
    EXPECT_EQ(fcc->GetFlapAngle(), 32.0);
}

TEST_F(FccTest, SimFreezeKeepsEveryInput)
{
    fcc->ReadBusInputs();
    // Set only after a good reading, so there are valid flags to hold; the losses made during the
    // freeze show up in the first reading after it.
    heap->control.SimFreeze = 1;
    for (int signal : {24, 44, 116}) {
        DropSignal(heap, kInputBus, signal);
    }
    fcc->ReadBusInputs();
    EXPECT_EQ(fcc->GetValidity(Fcc::AirData), 1);
    EXPECT_EQ(fcc->GetValidity(Fcc::Inertial), 1);
    EXPECT_EQ(fcc->GetValidity(Fcc::RadioAltitude), 1);
    heap->control.SimFreeze = 0;
    fcc->ReadBusInputs();
    EXPECT_EQ(fcc->GetValidity(Fcc::AirData), 0);
}

TEST_F(FccTest, MaximumSpeed)
{
    fcc->ReadBusInputs();
    EXPECT_NEAR(fcc->GetMaximumSpeed(), 180.0, kTolerance);
    // The first display has priority; the second is used only once the first is flagged invalid.
    heap->cockpit.PfdData[0].PfdMaxSpeedInvalid = 1;
    heap->cockpit.PfdData[1].PfdMaxSpeed = 150.0f;
    fcc->ReadBusInputs();
    EXPECT_NEAR(fcc->GetMaximumSpeed(), 150.0, kTolerance);
    heap->cockpit.PfdData[1].PfdMaxSpeedInvalid = 1;
    fcc->ReadBusInputs();
    // With both displays invalid a fixed limit applies: 320 knots times 0.5144456333854638 gives
    // 164.6226 m/s.
    EXPECT_EQ(fcc->GetMaximumSpeed(), 164.62260268334842);
    heap->cockpit.PfdData[0].PfdMaxSpeedInvalid = 0;
    // The flag now says valid but the value is infinite, and the second display is still invalid,
    // so the fixed limit must come back.
    heap->cockpit.PfdData[0].PfdMaxSpeed = std::numeric_limits<float>::infinity();
    fcc->ReadBusInputs();
    EXPECT_EQ(fcc->GetMaximumSpeed(), 164.62260268334842);
}

TEST_F(FccTest, GroundFromTheGroundUnitOrTheSurfaces)
{
    fcc->ReadBusInputs();
    EXPECT_TRUE(fcc->IsGround());  // no ground unit: clean configuration counts as ground
    // Only the valid flag is set and the unit's data stay zero, which reads as not on ground. A
    // valid unit therefore overrides the clean-configuration rule.
    Bus(heap, kSurfaceBus).LriValid[28] = 1;
    fcc->ReadBusInputs();
    EXPECT_FALSE(fcc->IsGround());
}

TEST_F(FccTest, SurfaceMonitor)
{
    const FccCycleInputs in = NormalInputs();
    Step(3, 0.125, in);
    // A pitch surface 1.5 away from its command still counts as following.
    heap->aircraftState.PitchSurfacePosition = fcc->GetCommands()[0] + 1.5;
    heap->aircraftState.RollSurfacePosition = fcc->GetCommands()[1];
    heap->aircraftState.YawSurfacePosition = fcc->GetCommands()[2];
    fcc->UpdateFcc(0.125, in);
    // The last commands are this cycle's blend of the one before: level flight keeps them 0.
    EXPECT_EQ(fcc->GetValidity(Fcc::SurfacesFollow), 1);
    fcc->UpdateFcc(0.125, in);
    EXPECT_EQ(OutputBit(heap, 5), 1);
    // NaN must neither pass as following nor reach the bus: bit 5 drops and signals 31 and 34
    // carry 0.0. A NaN stabiliser position also clears TrimActive, which a position of 0 would
    // allow.
    heap->aircraftState.PitchSurfacePosition = std::numeric_limits<double>::quiet_NaN();
    heap->aircraftState.StabTrimPosition = std::numeric_limits<double>::quiet_NaN();
    fcc->UpdateFcc(0.125, in);
    fcc->UpdateFcc(0.125, in);
    EXPECT_EQ(OutputBit(heap, 5), 0);
    EXPECT_EQ(Block().TrimActive, 0);
    EXPECT_EQ(OutputValue(heap, 31), 0.0);
    EXPECT_EQ(OutputValue(heap, 34), 0.0);
}

TEST_F(FccTest, OutputBusCarriesTheComputersSignals)
{
    heap->aircraftState.RollSurfacePosition = 2.5;
    heap->aircraftState.LeftFlapPosition = 7.0;
    const FccCycleInputs in = NormalInputs();
    Step(3, 0.125, in);
    EXPECT_EQ(OutputValue(heap, 32), 2.5);
    EXPECT_EQ(OutputValue(heap, 51), 7.0);
    for (int signal : {31, 32, 33, 34, 51, 52, 35, 36, 38}) {
        const ArincSourceSlot& slot = Bus(heap, kOutputBus).Signal[signal].Source[0];
        EXPECT_EQ(slot.Used, 1) << signal;
        EXPECT_EQ(slot.Lri, 7) << signal;
    }
    EXPECT_EQ(OutputBit(heap, 3), 1);
    EXPECT_EQ(OutputBit(heap, 4), 1);
    EXPECT_EQ(OutputBit(heap, 7), 1);
    // With the inhibit only bit 2 moves.
    heap->control.FccDiscreteInhibit = 1;
    // Set by hand so that the computer's write of 0 to this bit can be seen.
    Bus(heap, kOutputBus).Signal[38].Source[0].Value[2] = 1;
    DropSignal(heap, kInputBus, 24);
    fcc->UpdateFcc(0.125, in);  // invalid mode: no law run, bits untouched
    EXPECT_EQ(OutputBit(heap, 3), 1);
    WriteSignal(heap, kInputBus, 24, 0.0);
    // The first of these cycles is the change back to normal mode; the second runs the law and
    // writes bit 2.
    Step(2, 0.125, in);
    EXPECT_EQ(OutputBit(heap, 2), 0);
    EXPECT_EQ(OutputBit(heap, 3), 1);
}

TEST_F(FccTest, SideGivesIndexAndLri)
{
    QXP0001_02_FlightControlComputer side2(heap.Get(), 2);
    side2.UpdateFcc(0.125, NormalInputs());
    side2.UpdateFcc(0.125, NormalInputs());
    // The LRI is 7 plus the side and the source index is the side itself, so three computers can
    // share one bus without overwriting each other.
    EXPECT_EQ(Bus(heap, kOutputBus).Signal[35].Source[2].Lri, 9);
    EXPECT_EQ(Bus(heap, kOutputBus).LriValid[9], 1);
}

TEST_F(FccTest, OwnLriValidAndRelease)
{
    auto before = heap.Snapshot();
    fcc->SetOwnLriValid(1);
    auto after = heap.Snapshot();
    // Byte 7 of the bus 4 image is the valid flag of LRI 7. The offset is fixed by the record
    // layout and must follow any change to it.
    const size_t lriByte = 61208 + 7;
    for (size_t i = 0; i < before.size(); ++i) {
        if (i != lriByte) {
            ASSERT_EQ(before[i], after[i]) << i;
        }
    }
    EXPECT_EQ(after[lriByte], 1);
    fcc->SetOwnLriValid(0);
    EXPECT_EQ(heap.Bytes()[lriByte], 0);
    fcc->ReleaseBuses();
    before = heap.Snapshot();
    // After the release a whole cycle may run but must not change a single byte of the record.
    fcc->UpdateFcc(0.125, NormalInputs());
    EXPECT_TRUE(before == heap.Snapshot());
    // The stall tables are separate from the buses and survive their release.
    EXPECT_NEAR(fcc->GetStallSpeed(32.0, 200000.0), 49.90122643838999, kTolerance);
    fcc->ReleaseBuses();
    fcc->SetOwnLriValid(1);
    EXPECT_EQ(heap.Bytes()[lriByte], 0);
}

} // namespace
