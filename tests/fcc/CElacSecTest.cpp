/*
 * Checks how one simulated A320 flight control computer picks its laws, speeds, trim and modes.
 * Most tests write inputs into a shared heap record, run the owner's cycle for one or more steps
 * and read the result from the computer's getters. The computer keeps timers, weights and trim
 * state between steps, so some tests depend on the order of their steps, while table-driven ones
 * that need a clean start build a new record and cycle for each row. A few tests use a computer
 * without records to show that its calls then do nothing.
 */
#include "ElacSecTest.h"

#include <cmath>
#include <functional>
#include <limits>

namespace {

using elac_test::Bus;
using elac_test::ElacSecTest;
using elac_test::WriteSignal;

// Stall speeds.

TEST(CElacSecSpeeds, StallSpeedFromTheTableAlsoUnsetUp)
{
    CElacSec fcc;
    // The expected speeds are knots turned into metres per second: 56.589 is 110 knots and 55.817
    // is 108.5 knots.
    EXPECT_NEAR(fcc.GetStallSpeed(20.0, 60000.0), 56.589019672401015, elac_test::kTolerance);
    EXPECT_NEAR(fcc.GetStallSpeed(40.0, 65000.0), 55.81735122232282, elac_test::kTolerance);
    EXPECT_NEAR(fcc.GetStallSpeed(20.0, 10000.0), 69.0 * kKnotsToMetresPerSecond, elac_test::kTolerance);
    EXPECT_NEAR(fcc.GetStallSpeed(20.0, 120000.0), 135.0 * kKnotsToMetresPerSecond, elac_test::kTolerance);
    EXPECT_NEAR(fcc.GetStallSpeed(60.0, 60000.0), 105.0 * kKnotsToMetresPerSecond, elac_test::kTolerance);
    fcc.ReleaseAlphaSpeeds();
    // Once the table is released the lookup returns 0, for the same inputs that gave 110 knots
    // above.
    EXPECT_EQ(fcc.GetStallSpeed(20.0, 60000.0), 0.0);
}

TEST(CElacSecSpeeds, RecordStartsUnknown)
{
    CElacSec fcc;
    AlphaSpeedRecord record;
    fcc.GetAlphaSpeeds(record);
    // -1 marks a speed that was never computed, which keeps it apart from the 0.0 that some
    // entries hold after an update.
    for (double speed : record.Speed) {
        EXPECT_EQ(speed, -1.0);
    }
    EXPECT_EQ(record.Computed, 0);
    // Never set up: the update does nothing.
    fcc.UpdateAlphaSpeeds();
    fcc.GetAlphaSpeeds(record);
    EXPECT_EQ(record.Computed, 0);
}

// Gives both signals of each pair on bus 3 the same value, so that the two readings agree. It
// changes only the record; the callers step afterwards to let the computer read it.
void SetSurfaces(HeapSimRecord& heap, double flaps, double slats, uint32_t lever)
{
    for (int signal : {51, 52}) {
        WriteSignal(heap, 3, signal, flaps);
    }
    for (int signal : {53, 54}) {
        WriteSignal(heap, 3, signal, slats);
    }
    heap->aircraftState.FlapLeverPosition = lever;
}

TEST_F(ElacSecTest, NormalLawAndBackupSpeeds)
{
    SetSurfaces(heap, 20.0, 22.0, 3);
    Step();
    ASSERT_EQ(Fcc().GetPitchLaw(), 2);
    AlphaSpeedRecord record;
    Fcc().GetAlphaSpeeds(record);
    // Entry 6 is the stall speed, 110 knots. The others are multiples of it: 1.1 x 56.589 = 62.248
    // for entry 4 and 1.23 x 56.589 = 69.604 for entry 0.
    EXPECT_NEAR(record.Speed[6], 56.589019672401015, elac_test::kTolerance);
    EXPECT_NEAR(record.Speed[4], 62.24792163964112, elac_test::kTolerance);
    EXPECT_NEAR(record.Speed[0], 69.60449419705324, elac_test::kTolerance);
    EXPECT_EQ(record.Speed[1], 0.0);
    // Entries 8 and 9 are not filled in normal law, so they still hold the unknown mark.
    EXPECT_EQ(record.Speed[8], -1.0);
    EXPECT_EQ(record.Speed[9], -1.0);
    EXPECT_EQ(record.Computed, 1);
    EXPECT_NEAR(Fcc().GetAlphaSpeed(), 56.589019672401015, elac_test::kTolerance);

    // Clearing both holds takes the pitch law from 2 to 1, and the next step then fills the backup
    // entries.
    cycle->System().LawHold1 = 0;
    cycle->System().LawHold2 = 0;
    Step();
    ASSERT_EQ(Fcc().GetPitchLaw(), 1);
    Fcc().GetAlphaSpeeds(record);
    // The backup stall speed is 1.04 x 56.589 = 58.853. Entry 2 is 1.23 times that, 72.389, and
    // entry 4 is now 1.1 times that, 64.738, so entry 4 follows the active law.
    EXPECT_NEAR(record.Speed[8], 58.85258045929706, elac_test::kTolerance);
    EXPECT_NEAR(record.Speed[2], 72.38867396493538, elac_test::kTolerance);
    EXPECT_NEAR(record.Speed[4], 64.73783850522678, elac_test::kTolerance);
    EXPECT_EQ(record.Speed[3], 0.0);
    // Both halves hold values after the law change.
    EXPECT_NEAR(record.Speed[0], 69.60449419705324, elac_test::kTolerance);
}

TEST_F(ElacSecTest, EffectiveFlapAngleAndVlsFactor)
{
    // The angle comes out as the larger of the flaps and half the slats: 0 and 18 give 9, 5 and 6
    // give 5. The rows share one computer, and the type 9 row relies on the limit left by the type
    // 11 row, so their order matters. Lever 2 appears with both factors, so the lever alone does
    // not decide the factor.
    const struct {
        double flaps, slats;
        uint32_t lever;
        int32_t type;
        double angle, factor;
    } kCases[] = {
        {20.0, 22.0, 1, 0, 0.0, 1.13},   // lever 1 ignores the surfaces
        {0.0, 18.0, 2, 0, 9.0, 1.23},    // half the slats
        {35.0, 22.0, 3, 11, 25.0, 1.23}, // type 11 limit
        {35.0, 22.0, 3, 9, 25.0, 1.23},  // type 9 keeps the previous limit
        {35.0, 22.0, 3, 10, 35.0, 1.23}, // type 10: 40
        {5.0, 6.0, 2, 0, 5.0, 1.13},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.angle);
        SetSurfaces(heap, c.flaps, c.slats, c.lever);
        Fcc().SetAircraftType(c.type);
        Step();
        EXPECT_NEAR(Fcc().GetEffectiveFlapAngle(), c.angle, elac_test::kTolerance);
        EXPECT_NEAR(Fcc().GetVlsFactor(), c.factor, elac_test::kTolerance);
    }
}

TEST_F(ElacSecTest, AltitudeIncrementAndCorrection)
{
    SetSurfaces(heap, 20.0, 22.0, 3);
    heap->aircraftState.FlightAltitude = 3048.0;  // 10000 ft
    Step();
    // Going from zero height to 10000 ft adds 5.0 to the 56.589 found at zero.
    EXPECT_NEAR(Fcc().GetAlphaSpeed(), 56.589019672401015 + 5.0, 1e-9);
    heap->aircraftState.FlightAltitude = 0.0;
    heap->aircraftState.SpeedCorrection1 = 0.0;
    // The second correction has no effect while the first is zero; with the first at 10, the pair
    // adds 6.0.
    heap->aircraftState.SpeedCorrection2 = 50.0;
    Step();
    EXPECT_NEAR(Fcc().GetAlphaSpeed(), 56.589019672401015, elac_test::kTolerance);
    heap->aircraftState.SpeedCorrection1 = 10.0;
    Step();
    EXPECT_NEAR(Fcc().GetAlphaSpeed(), 56.589019672401015 + 6.0, elac_test::kTolerance);
}

// Law selection.

struct LawCase {
    const char* name;
    int identity;
    // Runs after the valid inputs are written and the owner is built, but before the single step,
    // so a row can disturb the record as well as the owner's own state.
    std::function<void(HeapSimRecord&, ElacSecCycle&)> change;
    int32_t pitch;
    int32_t roll;
    int cause;  // the cause byte (1 to 5) expected set, 0 none
};

TEST_F(ElacSecTest, LawSelection)
{
    // Sets slots 2 to 4, the SECs, and leaves the ELAC slots 0 and 1 as they are.
    auto secs = [](HeapSimRecord& h, uint32_t state) {
        for (int i = 2; i < 5; ++i) {
            h->aircraftState.A320Computers[i].A320ComputerState = state;
        }
    };
    // Each row starts from fully valid inputs, which give law 2 for pitch and roll, and then
    // applies its change. Pitch law 2 is normal, 1 alternate and 0 direct.
    const LawCase kCases[] = {
        {"all valid", 1, [](HeapSimRecord&, ElacSecCycle&) {}, 2, 2, 0},
        {"SECs down", 1, [&](HeapSimRecord& h, ElacSecCycle&) { secs(h, 3); }, 1, 0, 2},
        {"one ADR", 1, [](HeapSimRecord& h, ElacSecCycle&) { Bus(h, 1).LriValid[2] = Bus(h, 1).LriValid[3] = 0; }, 1, 0, 2},
        {"no IR", 1,
         [](HeapSimRecord& h, ElacSecCycle&) { Bus(h, 1).LriValid[4] = Bus(h, 1).LriValid[5] = Bus(h, 1).LriValid[6] = 0; },
         0, 0, 4},
        {"G lost", 1, [](HeapSimRecord& h, ElacSecCycle&) { h->block6.HydraulicPressureG = 0.0; }, 2, 2, 0},
        {"G lost, E1", 2,
         [](HeapSimRecord& h, ElacSecCycle&) {
             // Computer 1 keeps law 2 when G alone is lost, as the row above shows; computer 2
             // with slot 0 in state 1 as well drops to law 1.
             h->block6.HydraulicPressureG = 0.0;
             h->aircraftState.A320Computers[0].A320ComputerState = 1;
         },
         1, 0, 2},
        {"G and Y lost", 1,
         [](HeapSimRecord& h, ElacSecCycle&) { h->block6.HydraulicPressureG = h->block6.HydraulicPressureY = 100.0; }, 1,
         0, 1},
        {"high lift", 1,
         [](HeapSimRecord& h, ElacSecCycle&) {
             // With lever 3 and flaps at 20, the slats stand at 10 instead of the 22 used
             // elsewhere, and the discrete word is set as well.
             h->aircraftState.FcsDiscreteWord = 8;
             SetSurfaces(h, 20.0, 10.0, 3);
         },
         1, 0, 1},
        {"law holds", 1,
         [](HeapSimRecord&, ElacSecCycle& c) { c.System().LawHold1 = c.System().LawHold2 = 0; }, 1, 0, 3},
        {"direct flag gated by R", 1, [](HeapSimRecord& h, ElacSecCycle&) { h->aircraftState.DirectLawFlag = 1; }, 2, 2,
         0},
        {"direct flag", 1,
         [](HeapSimRecord& h, ElacSecCycle&) {
             // The flag takes effect only with signal 116 dropped; in the row above the signal is
             // present and the laws stay at 2.
             h->aircraftState.DirectLawFlag = 1;
             fcc_test::DropSignal(h, 1, 116);
         },
         0, 0, 5},
        {"direct flag gated by value", 1,
         [](HeapSimRecord& h, ElacSecCycle&) {
             h->aircraftState.DirectLawFlag = 1;
             fcc_test::DropSignal(h, 1, 116);
             // The flag is set and signal 116 is gone, as in the row before, yet this gate value
             // holds the direct law off.
             h->environment.DirectLawGateValue = 662.0000000030482;
         },
         2, 2, 0},
        {"no supply", 1, [](HeapSimRecord& h, ElacSecCycle&) { h->block6.NormalLawEnableB[0] = 0; }, 1, 0, 2},
        {"enable on an even byte only", 1,
         [](HeapSimRecord& h, ElacSecCycle&) {
             // A set byte at index 1 does not replace the cleared one at index 0, so the result is
             // the same as with no supply.
             h->block6.NormalLawEnableB[0] = 0;
             h->block6.NormalLawEnableB[1] = 1;
         },
         1, 0, 2},
        {"no ELAC vote", 1, [](HeapSimRecord& h, ElacSecCycle&) { h->environment.ElacVoteFlags[0] = h->environment.ElacVoteFlags[1] = 0; }, 1, 0, 2},
        {"overrides win", 1,
         [](HeapSimRecord& h, ElacSecCycle&) {
             // Without any IR the pitch law would be 0. With all three overrides set it reads 2,
             // so the third outranks the direct and alternate ones. Roll law 0 and cause 4 remain,
             // because the overrides act on pitch alone.
             Bus(h, 1).LriValid[4] = Bus(h, 1).LriValid[5] = Bus(h, 1).LriValid[6] = 0;
             for (uint8_t& b : h->environment.PitchLawOverride) {
                 b = 1;
             }
         },
         2, 0, 4},
        {"direct override", 1, [](HeapSimRecord& h, ElacSecCycle&) { h->environment.PitchLawOverride[0] = 1; }, 0, 2, 0},
        {"alternate override", 1, [](HeapSimRecord& h, ElacSecCycle&) { h->environment.PitchLawOverride[1] = 1; }, 1, 2, 0},
        {"identity 99", 99, [](HeapSimRecord&, ElacSecCycle&) {}, 1, 0, 2},
        {"SEC good", 3, [&](HeapSimRecord& h, ElacSecCycle&) { secs(h, 3); }, 2, 2, 0},
        {"SEC own state 5", 3,
         [&](HeapSimRecord& h, ElacSecCycle& c) {
             // The other two SECs are taken out through the record and this computer through its
             // own state, while its slot still holds the valid value.
             h->aircraftState.A320Computers[3].A320ComputerState = 1;
             h->aircraftState.A320Computers[4].A320ComputerState = 1;
             c.Computer().SetOwnState(5);
         },
         1, 0, 2},
    };
    for (const LawCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // The record is declared before the owner that points into it, so it is destroyed after
        // it.
        HeapSimRecord fresh;
        elac_test::WriteValidInputs(fresh);
        ElacSecCycle owner(fresh.Get(), c.identity);
        owner.OwnerInputs().Powered = 1;
        c.change(fresh, owner);
        owner.Step(0.125);
        EXPECT_EQ(owner.Computer().GetPitchLaw(), c.pitch);
        EXPECT_EQ(owner.Computer().GetRollLaw(), c.roll);
        uint8_t causes[CElacSec::kCauses] = {};
        // The second argument is the last index to fill, not a count: the row expecting cause 5
        // needs causes[4] to be written.
        owner.Computer().GetLawCauses(causes, 4);
        for (int i = 0; i < CElacSec::kCauses; ++i) {
            // A row with an expected cause checks that byte alone, so it says nothing about
            // further causes raised by the same change. A row with none requires all five to be
            // zero.
            if (c.cause == i + 1) {
                EXPECT_EQ(causes[i], 1) << "cause " << i + 1;
            } else if (c.cause == 0) {
                EXPECT_EQ(causes[i], 0) << "cause " << i + 1;
            }
        }
        EXPECT_EQ(owner.Computer().GetAlternateLawFlag(), causes[0]);
        // Losing a law is not a failure of the computer, so the state stays at 2 in every row.
        EXPECT_EQ(owner.Computer().GetComputerState(), 2);
    }
}

TEST_F(ElacSecTest, FailedFlagOnlySetsTheState)
{
    cycle->SetFailed(true);
    Step();
    EXPECT_EQ(Fcc().GetComputerState(), 4);
    EXPECT_EQ(Fcc().GetPitchLaw(), 2);
    // The 9s show whether a byte was written. A last index of -1 leaves them alone, and 12 must be
    // held to the five causes instead of running past the array.
    uint8_t causes[CElacSec::kCauses] = {9, 9, 9, 9, 9};
    Fcc().GetLawCauses(causes, -1);
    EXPECT_EQ(causes[0], 9);
    Fcc().GetLawCauses(causes, 12);
    for (uint8_t cause : causes) {
        EXPECT_EQ(cause, 0);
    }
}

// Trim.

TEST_F(ElacSecTest, GroundHoldTrimsToTheStabiliserPosition)
{
    heap->aircraftState.GroundContact[0] = heap->aircraftState.GroundContact[1] = heap->aircraftState.GroundContact[2] = 1;
    heap->aircraftState.StabTrimPosition = 3.0;
    Step();
    ASSERT_EQ(Fcc().GetModeState(), 0);
    // The position of 3.0 is held to the limit of 0.2, while -0.05 below lies within it and passes
    // unchanged.
    EXPECT_EQ(Fcc().GetTrimSlot(), 0.2);
    heap->aircraftState.StabTrimPosition = -0.05;
    Step();
    EXPECT_EQ(Fcc().GetTrimSlot(), -0.05);
}

TEST_F(ElacSecTest, TrimInhibits)
{
    // Bank of 33.5 to either side, or signal 116 at 10 instead of 1000, sets both inhibits. The
    // two flags differ: flag 1 sets only the second inhibit, flag 2 sets both.
    const struct {
        const char* name;
        std::function<void(HeapSimRecord&)> change;
        uint8_t inhibit1, inhibit2;
    } kCases[] = {
        {"none", [](HeapSimRecord&) {}, 0, 0},
        {"bank", [](HeapSimRecord& h) { WriteSignal(h, 1, 22, 33.5); }, 1, 1},
        {"bank left", [](HeapSimRecord& h) { WriteSignal(h, 1, 22, -33.5); }, 1, 1},
        {"low altitude", [](HeapSimRecord& h) { WriteSignal(h, 1, 116, 10.0); }, 1, 1},
        {"flag 1", [](HeapSimRecord& h) { h->aircraftState.StabTrimFlag1 = 1; }, 0, 1},
        {"flag 2", [](HeapSimRecord& h) { h->aircraftState.StabTrimFlag2 = 1; }, 1, 1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        HeapSimRecord fresh;
        elac_test::WriteValidInputs(fresh);
        c.change(fresh);
        ElacSecCycle owner(fresh.Get(), 1);
        owner.Step(0.125);
        EXPECT_EQ(owner.System().TrimInhibit1, c.inhibit1);
        EXPECT_EQ(owner.System().TrimInhibit2, c.inhibit2);
    }
}

TEST_F(ElacSecTest, TrimFollowsTheElevatorCommandAndFreezes)
{
    // In flight, 10 degrees above the held attitude with the stick neutral: the elevator command
    // stays above 1.2
    // and after the build-up of 0.5 s the trim runs at -0.1.
    Step(1, 0.0625);
    ASSERT_EQ(Fcc().GetModeState(), 2);
    Fcc().Update();  // in the air: full flight weight
    WriteSignal(heap, 1, 21, 10.0);  // above the attitude held since the reset
    Step(1, 0.0625);
    ASSERT_GT(cycle->GetElevatorCommand(), 1.2);
    // The command has now been high for four steps, 4 x 0.0625 = 0.25 s, which is short of the
    // build-up. The twelve steps after the check bring it to 1 s, well past it.
    Step(3, 0.0625);
    EXPECT_EQ(Fcc().GetTrimSlot(), 0.0);
    Step(12, 0.0625);
    ASSERT_GT(cycle->GetElevatorCommand(), 1.2);
    EXPECT_EQ(Fcc().GetTrimSlot(), -0.1);
    Fcc().ResetAndFreeze();
    for (int i = 0; i < 4; ++i) {
        Step(1, 0.0625);
        EXPECT_EQ(Fcc().GetTrimSlot(), 0.0);
    }
    Fcc().Unfreeze();
    Step(1, 0.0625);
    EXPECT_EQ(Fcc().GetTrimSlot(), 0.0);  // the trim law restarted: it builds up again first
}

// Other operations.

TEST_F(ElacSecTest, SurfaceStatusCodesAndLowSpeed)
{
    // Modes 1 and 5 give code 8, tried with both flags on and both off. In mode 2 the first flag
    // alone gives 7 and the second alone gives 6.
    const struct {
        int32_t mode;
        bool a, b;
        int32_t code;
    } kCases[] = {{1, true, true, 8}, {5, false, false, 8}, {2, true, false, 7}, {2, false, true, 6}, {4, true, true, 5}};
    for (const auto& c : kCases) {
        Fcc().SetMode(c.mode);
        Fcc().SetSurfaceStatusA(1, c.a, c.b);
        Fcc().SetSurfaceStatusB(0, c.a, c.b);
        EXPECT_EQ(Fcc().GetSurfaceStatusA(1), c.code);
        EXPECT_EQ(Fcc().GetSurfaceStatusB(0), c.code);
    }
    // Indices 2 and -1 are out of range and must leave both entries alone. Entry 0 still reads 0
    // because the loop wrote entry 1 of A and entry 0 of B.
    Fcc().SetSurfaceStatusA(2, false, false);
    Fcc().SetSurfaceStatusA(-1, false, false);
    EXPECT_EQ(Fcc().GetSurfaceStatusA(0), 0);
    EXPECT_EQ(Fcc().GetSurfaceStatusA(1), 5);

    WriteSignal(heap, 1, 44, 50.0);
    Fcc().SetMode(2);
    Step();
    EXPECT_FALSE(Fcc().IsLowSpeed());
    Fcc().SetMode(4);
    // The answer follows the mode at once: at the same 50 m/s it turns true with no step in
    // between.
    EXPECT_TRUE(Fcc().IsLowSpeed());
}

TEST_F(ElacSecTest, ResetChoosesGroundOrFlightMode)
{
    Step();
    // Two contacts out of three count as ground, and the single one left further down counts as
    // flight. Reset reads the contacts itself, so no step is needed after changing them.
    heap->aircraftState.GroundContact[1] = 1;
    heap->aircraftState.GroundContact[2] = 1;
    Fcc().Reset();
    EXPECT_EQ(Fcc().GetModeState(), 0);
    double timers[CElacSec::kModeTimers];
    Fcc().GetModeTimers(timers);
    // Reset loads the timer of the chosen mode with 5.1, index 0 for ground and index 2 for
    // flight.
    EXPECT_EQ(timers[0], 5.1);
    EXPECT_EQ(timers[2], 0.0);
    heap->aircraftState.GroundContact[2] = 0;
    Fcc().Reset();
    EXPECT_EQ(Fcc().GetModeState(), 2);
    Fcc().GetModeTimers(timers);
    EXPECT_EQ(timers[2], 5.1);
}

TEST(CElacSecSetUp, InertWithoutRecords)
{
    HeapSimRecord heap;
    elac_test::WriteValidInputs(heap);
    FlightControlSystemRecord system;
    CElacSec fcc;
    fcc.SetSystemRecord(&system);  // no shared record: no interface
    EXPECT_FALSE(fcc.IsReady());
    fcc.SetTimeStep(0.125);
    fcc.ReadInputs();
    fcc.UpdateHydraulics();
    fcc.ReadExternalPitch();
    fcc.SelectLaws(false);
    fcc.UpdateModes();
    EXPECT_EQ(fcc.ComputePitch(), 0.0);
    fcc.UpdateStabTrim(0.125);
    fcc.UpdateAlphaSpeeds();
    fcc.Reset();
    // 5 is the value held before any law was selected, so the SelectLaws call above changed
    // nothing.
    EXPECT_EQ(fcc.GetPitchLaw(), 5);
    // The system record offered earlier does not count: it has to be given again after Initialise,
    // or passed to it as below.
    fcc.Initialise(0, heap.Get());
    EXPECT_FALSE(fcc.IsReady());
    fcc.SetSystemRecord(&system);
    EXPECT_TRUE(fcc.IsReady());
    fcc.Initialise(7, heap.Get(), &system);
    EXPECT_EQ(fcc.GetSide(), 1);
}

TEST(CElacSecSetUp, NormaliseDeflectionAndCountdown)
{
    // A positive deflection is divided by the first limit, 5 / 20 = 0.25, and a negative one by
    // the second, 5 / 10 = 0.5, with no sign in the result. A zero limit gives 0 instead of a
    // division by zero.
    EXPECT_EQ(BaseFcc::NormaliseDeflection(20.0, 10.0, 5.0), 0.25);
    EXPECT_EQ(BaseFcc::NormaliseDeflection(20.0, 10.0, -5.0), 0.5);
    EXPECT_EQ(BaseFcc::NormaliseDeflection(20.0, 0.0, -5.0), 0.0);
    EXPECT_EQ(BaseFcc::NormaliseDeflection(0.0, 10.0, 5.0), 0.0);
    CElacSec fcc;
    fcc.SetTimeStep(0.125);
    // The trigger loads 0.25 s. The second call takes off one step and leaves 0.125, still
    // running; the third reaches 0 and ends the countdown.
    EXPECT_TRUE(fcc.UpdateCountdown(true, false, 0.25));
    EXPECT_TRUE(fcc.UpdateCountdown(false, false, 0.25));
    EXPECT_FALSE(fcc.UpdateCountdown(false, false, 0.25));
    // A NaN step becomes 0 and a long one is cut to 0.2 s, which bounds what one cycle can
    // integrate.
    fcc.SetTimeStep(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(fcc.GetTimeStep(), 0.0);
    fcc.SetTimeStep(5.0);
    EXPECT_EQ(fcc.GetTimeStep(), 0.2);
}

TEST_F(ElacSecTest, RollInputsFlareFlagAndPitchLimit)
{
    // The NaN in the third place must be stored as 0, with its neighbours unchanged.
    const double values[BaseClaw::kInputValues] = {1.0, 2.0, std::numeric_limits<double>::quiet_NaN(), 4.0, 5.0, 6.0, 7.0};
    Fcc().SetRollInputs(values);
    const double* last = Fcc().RollAlternateLaw().GetLastValues();
    const double expected[BaseClaw::kInputValues] = {1.0, 2.0, 0.0, 4.0, 5.0, 6.0, 7.0};
    for (int i = 0; i < BaseClaw::kInputValues; ++i) {
        EXPECT_EQ(last[i], expected[i]) << i;
    }
    Step(4);
    EXPECT_FALSE(Fcc().IsFlareActive());  // cleared at every pitch step
    heap->environment.PitchLawOverride[1] = 1;
    Step();
    EXPECT_FALSE(Fcc().IsPitchLimitActive());  // only the normal law reports its limit
}

} // namespace
