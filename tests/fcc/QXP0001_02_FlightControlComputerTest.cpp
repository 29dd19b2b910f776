/*
 * Whole-cycle tests of the computer: choice of mode, the fade between modes, trim, the two
 * protection commands and behaviour under random input. A cycle reads the record, picks a mode
 * from power, sensor validity and requested law, and blends the new law outputs with those latched
 * at the last change. The cycle in which the mode changes only passes on the latched outputs and
 * computes no speeds, so most tests run at least two cycles before they check. Messages, commands
 * and speeds are read back from the shared record or from the getters.
 */
#include "FccTest.h"

#include <cmath>
#include <random>
#include <string>

namespace {
using namespace fcc_test;

using Fcc = QXP0001_02_FlightControlComputer;

// Computers of every side tested here report into message slot 2, so a later message replaces the
// earlier one.
std::string SlotText(HeapSimRecord& heap)
{
    return HeapSimRecord::TextOf(heap->environment.InitMessages[2].Text);
}

TEST(FccModes, SelectModeTruthTable)
{
    HeapSimRecord heap;
    WriteLevelFlight(heap);
    // Values 3 and 0xFFFFFFFF have no mode of their own and must end up in normal, while 4 asks
    // for invalid mode.
    const uint32_t kLaws[] = {0, 1, 2, 3, 4, 0xFFFFFFFFu};
    for (int powered = 0; powered < 2; ++powered) {
        for (int forced = 0; forced < 2; ++forced) {
            for (int air = 0; air < 2; ++air) {
                for (int inertial = 0; inertial < 2; ++inertial) {
                    for (uint32_t law : kLaws) {
                        // A new computer for each combination, because ForceOff and the previous
                        // mode would otherwise carry over into the next one.
                        Fcc fcc(heap.Get(), 0);
                        if (forced) {
                            fcc.ForceOff();
                        }
                        // The record is shared by all combinations, so each signal is either
                        // rewritten or dropped every time; leaving one alone would keep the state
                        // of the combination before.
                        air ? WriteSignal(heap, kInputBus, 44, 130.0) : DropSignal(heap, kInputBus, 44);
                        inertial ? WriteSignal(heap, kInputBus, 24, 0.0) : DropSignal(heap, kInputBus, 24);
                        FccCycleInputs in;
                        in.Powered = static_cast<uint8_t>(powered);
                        in.RequestedLaw = law;
                        fcc.UpdateFcc(0.125, in);
                        // The order of these tests is the priority of the rules: power first, then
                        // sensor validity and law 4, then the requested law. An unpowered computer
                        // with no sensors is therefore Unpowered, not Invalid.
                        int32_t expected = Fcc::Normal;
                        if (!powered || forced) {
                            expected = Fcc::Unpowered;
                        } else if (!air || !inertial || law == 4) {
                            expected = Fcc::Invalid;
                        } else if (law == 0) {
                            expected = Fcc::Direct;
                        } else if (law == 1) {
                            expected = Fcc::Alternate;
                        }
                        EXPECT_EQ(fcc.GetMode(), expected)
                            << powered << forced << air << inertial << " law " << law;
                    }
                }
            }
        }
    }
}

TEST(FccModes, BadConstructionIgnoresCycles)
{
    Fcc nullRecord(nullptr, 0);
    nullRecord.UpdateFcc(0.125, NormalInputs());
    EXPECT_FALSE(nullRecord.IsReady());
    // These two values lie just outside the valid sides 0 to 2. The constructor may write its
    // message, but no cycle after that may touch the record.
    for (int side : {-1, 3}) {
        HeapSimRecord heap;
        Fcc fcc(heap.Get(), side);
        EXPECT_EQ(SlotText(heap), side < 0 ? "FCC Side invalid , Less than 0" : "FCC Side invalid , Greater than actual FCCs");
        const auto before = heap.Snapshot();
        fcc.UpdateFcc(0.125, NormalInputs());
        EXPECT_TRUE(before == heap.Snapshot());
    }
    HeapSimRecord heap;
    Fcc fcc(heap.Get(), 1);
    EXPECT_TRUE(fcc.IsReady());
    EXPECT_EQ(SlotText(heap), "Instansaited FlightControlComputer Model QX-P-0001-02-7010");
    EXPECT_EQ(HeapSimRecord::TextOf(heap->environment.InitMessages[2].Place),
              "QXP0001_02_FlightControlComputer::QXP0001_02_FlightControlComputer");
}

TEST_F(FccTest, ModeChangeFadesFromTheLatchedOutputs)
{
    FccCycleInputs in = NormalInputs();
    in.PitchStick = 0.5;
    in.RollStick = 0.5;
    // Eight cycles of 0.125 s make the full second of the fade, so the roll output is established
    // before the dropout.
    Step(8, 0.125, in);
    ASSERT_EQ(fcc->GetMode(), Fcc::Normal);
    ASSERT_NE(fcc->GetLawOutputs()[1], 0.0);
    DropSignal(heap, kInputBus, 44);
    fcc->UpdateFcc(0.125, in);
    EXPECT_EQ(fcc->GetMode(), Fcc::Invalid);
    EXPECT_EQ(SlotText(heap), "Entering Invalid Mode");
    // Taken after the change to invalid mode, so that the change back to normal is the only
    // message counted below.
    const uint32_t counter = heap->environment.InitMessages[2].MessageCounter;
    WriteSignal(heap, kInputBus, 44, 130.0);
    fcc->UpdateFcc(0.125, in);  // the change cycle: latched outputs of invalid mode are 0
    EXPECT_EQ(SlotText(heap), "Entering Normal Mode");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(fcc->GetCommands()[i], 0.0);
    }
    EXPECT_EQ(heap->environment.FccStallSpeed, 0.0);
    // Cycles 1 to 7 carry weights 0.125 to 0.875. The latched outputs are 0, so each command is
    // just the weight times the current law output.
    for (int cycle = 1; cycle < 8; ++cycle) {
        fcc->UpdateFcc(0.125, in);
        const double s = cycle * 0.125;
        EXPECT_NEAR(fcc->GetCommands()[1], s * fcc->GetLawOutputs()[1], kTolerance);
    }
    // The eighth cycle brings the weight to 1: the command equals the law output and the stall
    // speed is published again.
    fcc->UpdateFcc(0.125, in);
    EXPECT_NEAR(fcc->GetCommands()[1], fcc->GetLawOutputs()[1], kTolerance);
    EXPECT_GT(heap->environment.FccStallSpeed, 0.0);
    EXPECT_EQ(heap->environment.InitMessages[2].MessageCounter, counter + 1);  // changes only
    in.ExternalCommand = 1;
    // Read before the next cycle, which latches this value and then replaces the law outputs with
    // new ones.
    const double latched = fcc->GetLawOutputs()[1];
    fcc->UpdateFcc(0.125, in);  // the flag alone restarts the fade
    EXPECT_EQ(fcc->GetMode(), Fcc::Normal);
    EXPECT_NEAR(fcc->GetCommands()[1], latched, kTolerance);
    EXPECT_EQ(heap->environment.FccStallSpeed, 0.0);
    fcc->UpdateFcc(0.125, in);
    // One step into the new fade the weight is 0.125: a latched 4 and a new output of 8 would give
    // 3.5 + 1 = 4.5.
    EXPECT_NEAR(fcc->GetCommands()[1], 0.875 * latched + 0.125 * fcc->GetLawOutputs()[1], kTolerance);
}

TEST_F(FccTest, UnpoweredAndInvalidOnTheOutputBus)
{
    Step(3, 0.125, NormalInputs());
    EXPECT_EQ(Bus(heap, kOutputBus).LriValid[7], 1);
    FccCycleInputs off = NormalInputs();
    off.Powered = 0;
    fcc->UpdateFcc(0.125, off);
    // Without power the computer disappears from the bus as a unit: its LRI turns invalid and its
    // command signals are no longer in use.
    EXPECT_EQ(Bus(heap, kOutputBus).LriValid[7], 0);
    EXPECT_EQ(Bus(heap, kOutputBus).Signal[35].Source[0].Used, 0);
    EXPECT_EQ(heap->environment.FccStallSpeed, 0.0);
    AlphaSpeedRecord speeds;
    fcc->GetAlphaSpeeds(speeds);
    EXPECT_EQ(speeds.Computed, 0);
    FccCycleInputs invalid = NormalInputs();
    invalid.RequestedLaw = 4;
    fcc->UpdateFcc(0.125, invalid);
    // In invalid mode the LRI stays valid while signal 35 is withdrawn, so a reader can tell a
    // working computer without commands from one that is off.
    EXPECT_EQ(Bus(heap, kOutputBus).LriValid[7], 1);
    EXPECT_EQ(Bus(heap, kOutputBus).Signal[35].Source[0].Used, 0);
}

TEST_F(FccTest, TrimActiveNeedsStabiliserInhibitsAndMode)
{
    // Position 4.5 still allows trim, while 5.0 and -12.0 do not. One inhibit alone has no effect,
    // both together stop it, and direct law never trims.
    const struct {
        double stab;
        uint8_t inhibit1;
        uint8_t inhibit2;
        uint32_t law;
        uint8_t active;
    } kCases[] = {{0.0, 0, 0, 2, 1}, {5.0, 0, 0, 2, 0}, {-12.0, 0, 0, 2, 0}, {0.0, 1, 1, 2, 0},
                  {0.0, 1, 0, 2, 1}, {0.0, 0, 0, 0, 0}, {4.5, 0, 0, 1, 1}};
    for (const auto& c : kCases) {
        // Each case has its own record and computer, so no mode or fade is left over from the case
        // before.
        HeapSimRecord local;
        WriteLevelFlight(local);
        Fcc computer(local.Get(), 0);
        local->aircraftState.StabTrimPosition = c.stab;
        local->aircraftState.FccTrimInhibit1 = c.inhibit1;
        local->aircraftState.FccTrimInhibit2 = c.inhibit2;
        FccCycleInputs in = NormalInputs();
        in.RequestedLaw = c.law;
        computer.UpdateFcc(0.125, in);
        // The first cycle is the mode change; the flag is judged on the cycle that runs the law.
        computer.UpdateFcc(0.125, in);
        EXPECT_EQ(local->aircraftState.FccRecords[0].TrimActive, c.active) << c.stab << " law " << c.law;
    }
}

TEST_F(FccTest, SeededTrendKeepsLevelFlightQuiet)
{
    const FccCycleInputs in = NormalInputs();
    for (int i = 0; i < 120; ++i) {  // 1 s of fade and 5 s after it at 0.05 s
        fcc->UpdateFcc(0.05, in);
        // The stick is neutral and the aircraft level, so anything above a small residue on an
        // axis would come from the start-up of the computer's own state.
        for (int axis = 0; axis < 3; ++axis) {
            ASSERT_LT(std::fabs(fcc->GetCommands()[axis]), 0.1) << "cycle " << i;
        }
    }
    // An air-data dropout and its recovery do not kick the trend either.
    DropSignal(heap, kInputBus, 44);
    fcc->UpdateFcc(0.05, in);
    WriteSignal(heap, kInputBus, 44, 130.0);
    // The airspeed returns to the same 130 m/s. A trend here could only come from treating the
    // recovery as an acceleration, for example from 0 to 130.
    for (int i = 0; i < 60; ++i) {
        fcc->UpdateFcc(0.05, in);
        ASSERT_LT(std::fabs(fcc->GetSpeedTrend()), 1e-9) << "cycle " << i;
    }
}

TEST_F(FccTest, AlphaFloorAndOverspeedCommands)
{
    // Entry 4 is 0 until the first speeds; write it through a normal-law cycle first.
    Step(2, 0.125, NormalInputs());
    AlphaSpeedRecord speeds;
    fcc->GetAlphaSpeeds(speeds);
    HeapSimRecord fresh;
    // Five m/s above entry 4 gives the command a known speed margin. The entry comes from the
    // fixture's computer, which flies the same weight, configuration and Mach number.
    WriteLevelFlight(fresh, speeds.Speed[4] + 5.0);
    WriteSignal(fresh, kInputBus, 21, 2.0);
    Fcc computer(fresh.Get(), 0);
    FccCycleInputs in = NormalInputs();
    computer.UpdateFcc(0.125, in);  // change cycle: the speeds are not computed
    computer.UpdateFcc(0.125, in);  // law cycle with entry 4 still 0
    // The cycles above have already fed the protections, so their state is cleared. The speeds
    // must be computed next, because the command is measured against entry 4.
    computer.ResetAlphaFloor();
    computer.ResetOverspeed();
    computer.ComputeNormalLawSpeeds();
    const double a = computer.ComputeAlphaFloorCommand();
    // Margin 5, plus one 0.125 s step at 3.75 per second (0.46875), minus the 2.0 written to
    // signal 21, gives 3.46875. The step length is that of the last UpdateFcc.
    EXPECT_NEAR(a, 5.0 + 3.75 * 0.125 - 2.0, 1e-9);
}

TEST_F(FccTest, OverspeedIntegralFallsToItsFloor)
{
    HeapSimRecord fresh;
    WriteLevelFlight(fresh, 160.0);
    Fcc computer(fresh.Get(), 0);
    computer.UpdateFcc(0.125, NormalInputs());
    computer.UpdateFcc(0.125, NormalInputs());
    // Clears what the law cycle has already integrated, so that the next call is the first step.
    computer.ResetOverspeed();
    // The airspeed of 160 is 20 below the limit of 180, and the first integral step adds -1.25.
    EXPECT_NEAR(computer.ComputeOverspeedCommand(), -20.0 - 1.25, 1e-9);
    for (int i = 0; i < 20; ++i) {
        computer.ComputeOverspeedCommand();
    }
    // At -1.25 per call the integral would pass -12 on the tenth call and stand at -27.5 by now.
    // It is held at -12, so the command settles at -32.
    EXPECT_NEAR(computer.ComputeOverspeedCommand(), -20.0 - 12.0, 1e-9);
}

// Everything the host writes, at random, including values no sensor sends.
double QXP0001_02_FlightControlComputerTestHostileDouble(std::mt19937& random)
{
    const double kSpecial[] = {std::nan(""), INFINITY, -INFINITY, 1e308, -1e308, 5e-324, 0.0, -0.0};
    // Twelve equally likely choices, eight of them special values, so about two thirds of all
    // inputs are NaN, infinite, extreme or zero.
    std::uniform_int_distribution<int> pick(0, 11);
    const int choice = pick(random);
    if (choice < 8) {
        return kSpecial[choice];
    }
    return std::uniform_real_distribution<double>(-300.0, 300.0)(random);
}

// Tells whether the computer may write a given byte of the record. Only the signal area depends on
// the slot argument; the record block and the LRI byte are those of side 0, so the function fits
// side 0 only.
bool IsOwnByte(size_t offset, size_t slot)
{
    const size_t kBlockStart = 31304;
    if (offset >= kBlockStart && offset < kBlockStart + 232) {
        return true;
    }
    if (offset >= 76600 && offset < 76608) {
        return true;
    }
    const size_t kOutputBus = 61208;
    if (offset == kOutputBus + 7) {
        return true;
    }
    // The signal area is 127 groups of 48 bytes, each holding three sources of 16 bytes. The
    // remainder within a group gives the source: byte 20 of a group belongs to source 1, as 20 /
    // 16 = 1.
    if (offset >= kOutputBus + 80 && offset < kOutputBus + 6176) {
        const size_t within = (offset - kOutputBus - 80) % 48;
        return within / 16 == slot;
    }
    const size_t kMessageSlot = offsetof(GenericSimSharedMemory, environment.InitMessages[2]);
    return offset >= kMessageSlot && offset < kMessageSlot + sizeof(InitMessageRecord);
}

TEST(FccHostile, RandomRecordsStayFiniteAndInBounds)
{
    // The fixed seed makes a failure repeatable with the run and cycle it prints, although the
    // distributions may give other numbers with another standard library.
    std::mt19937 random(57);
    // NaN, negative, zero and huge steps are mixed with ordinary ones, since integrators and
    // timers inside the computer depend on this value.
    const double kSteps[] = {std::nan(""), -1.0, 0.0, 1e9, 0.05, 0.125};
    for (int run = 0; run < 20; ++run) {
        HeapSimRecord heap;
        // One computer lives through all 300 cycles of a run, so a bad value that gets into its
        // state can still show up many cycles later.
        Fcc fcc(heap.Get(), 0);
        for (int cycle = 0; cycle < 300; ++cycle) {
            for (int bus : {1, 3}) {
                ArincBusImage& image = Bus(heap, bus);
                for (int signal : {13, 21, 22, 24, 25, 26, 41, 43, 44, 116, 51, 52, 53, 54}) {
                    ArincSourceSlot& s = image.Signal[signal].Source[random() % 3];
                    s.Used = static_cast<uint8_t>(random());
                    // Ranges from -50 to 149, so the computer also meets negative LRIs, which must
                    // not be used as an index.
                    s.Lri = static_cast<int32_t>(random() % 200) - 50;
                    const double value = QXP0001_02_FlightControlComputerTestHostileDouble(random);
                    memcpy(s.Value, &value, sizeof value);
                }
                image.Signal[56].Source[0].Value[random() % 8] = static_cast<uint8_t>(random());
                // The index is kept inside the array here: only values may be hostile, while the
                // test's own writes stay in bounds.
                image.LriValid[random() % kArincLriCount] = static_cast<uint8_t>(random());
            }
            AircraftStateBlock& state = heap->aircraftState;
            double* const fields[] = {&state.Mach, &state.PitchSurfacePosition, &state.RollSurfacePosition,
                                      &state.YawSurfacePosition, &state.SpeedCorrection1, &state.SpeedCorrection2,
                                      &state.StabTrimPosition, &state.LeftFlapPosition, &state.RightFlapPosition};
            for (double* field : fields) {
                *field = QXP0001_02_FlightControlComputerTestHostileDouble(random);
            }
            heap->cockpit.PfdData[random() % 2].PfdMaxSpeed = static_cast<float>(QXP0001_02_FlightControlComputerTestHostileDouble(random));
            heap->cockpit.PfdData[random() % 2].PfdMaxSpeedInvalid = random() % 2;
            heap->cockpit.SdControl.StandardArea.SdGrossWeight = static_cast<float>(QXP0001_02_FlightControlComputerTestHostileDouble(random));
            heap->cockpit.SdControl.StandardArea.SdGrossWeightStatus = static_cast<int32_t>(random() % 8);
            heap->control.SimFreeze = random() % 16 == 0;
            heap->control.FccDiscreteInhibit = random() % 4 == 0;
            state.FccTrimInhibit1 = random() % 2;
            state.FccTrimInhibit2 = random() % 2;
            FccCycleInputs in;
            double* const doubles[] = {&in.PitchStick,    &in.RollStick,   &in.Pedal,           &in.ExternalPitch,
                                       &in.ExternalRoll,  &in.ExternalYaw, &in.UpperPitchLimit, &in.LowerPitchLimit};
            for (double* d : doubles) {
                *d = QXP0001_02_FlightControlComputerTestHostileDouble(random);
            }
            // Powered in seven of eight cycles, so the laws run often but power losses still fall
            // in the middle of a run.
            in.Powered = random() % 8 != 0;
            in.Discrete1 = static_cast<uint8_t>(random());
            in.ExternalCommand = random() % 4 == 0;
            const uint32_t kLaws[] = {0, 1, 2, 3, 4, 7, 0xFFFFFFFFu};
            in.RequestedLaw = kLaws[random() % 7];
            // Taken after the random inputs are written, so every difference found below is a
            // write made by UpdateFcc.
            const auto before = heap.Snapshot();
            fcc.UpdateFcc(kSteps[random() % 6], in);
            const auto after = heap.Snapshot();
            for (size_t i = 0; i < before.size(); ++i) {
                if (before[i] != after[i]) {
                    ASSERT_TRUE(IsOwnByte(i, 0)) << "byte " << i << " run " << run << " cycle " << cycle;
                }
            }
            const FccRecord& block = heap->aircraftState.FccRecords[0];
            // Limits for pitch, roll and yaw, in the order of the values below; they hold in every
            // mode and during fades.
            const double limits[] = {30.0, 67.0, 25.0};
            const double values[] = {block.PitchCommand, block.RollCommand, block.YawCommand};
            for (int axis = 0; axis < 3; ++axis) {
                ASSERT_TRUE(std::isfinite(values[axis]));
                ASSERT_LE(std::fabs(values[axis]), limits[axis]);
            }
            // The trim rate has three possible values, 0 and plus or minus 0.1; it is assigned,
            // not computed, so the exact comparison is valid.
            ASSERT_TRUE(block.TrimRateCommand == 0.0 || std::fabs(block.TrimRateCommand) == 0.1);
            for (double v : block.PitchLawValues) {
                ASSERT_TRUE(std::isfinite(v));
            }
            for (double v : block.RollLawValues) {
                ASSERT_TRUE(std::isfinite(v));
            }
            ASSERT_TRUE(std::isfinite(heap->environment.FccStallSpeed));
            AlphaSpeedRecord speeds;
            fcc.GetAlphaSpeeds(speeds);
            for (double v : speeds.Speed) {
                ASSERT_TRUE(std::isfinite(v));
            }
            // Signal 38 is left out because its bytes are separate flags, not a double. The others
            // are checked even when not in use, as their bytes can still be read.
            for (int signal : {31, 32, 33, 34, 35, 36, 51, 52}) {
                ASSERT_TRUE(std::isfinite(OutputValue(heap, signal)));
            }
        }
    }
}

} // namespace
