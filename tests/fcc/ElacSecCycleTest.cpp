/*
 * Feeds the A320 computer random and extreme inputs through its whole owner cycle and checks that
 * nothing it produces becomes infinite, NaN or larger than its limit. Each pass overwrites the bus
 * images, aircraft state and owner inputs, takes a copy of the heap record, runs one step and
 * compares the record with that copy before reading the outputs. The computer is kept for all
 * passes of a run, so a bad value stored in an integrator or timer has many later steps in which
 * to show up. A second test does the same on a small scale for the roll time step.
 */
#include "ElacSecTest.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace {

using elac_test::Bus;
using elac_test::ElacSecTest;

// Draws 0 to 11: the first eight pick a special value and the last four an ordinary number between
// -300 and 300, so about two in three results are extreme. The ordinary ones let the laws do real
// work between the shocks.
double HostileDouble(std::mt19937& random)
{
    const double kSpecial[] = {std::nan(""), INFINITY, -INFINITY, 1e308, -1e308, 5e-324, 0.0, -0.0};
    std::uniform_int_distribution<int> pick(0, 11);
    const int choice = pick(random);
    if (choice < 8) {
        return kSpecial[choice];
    }
    return std::uniform_real_distribution<double>(-300.0, 300.0)(random);
}

// ASSERT_TRUE leaves only this helper, and needs it to return void; the calling test carries on
// after a failure here.
void ExpectFinite(const double* values, int count, const char* what)
{
    for (int i = 0; i < count; ++i) {
        ASSERT_TRUE(std::isfinite(values[i])) << what << " " << i;
    }
}

// Everything the host and the owner write, at random; the computer writes only its letters.
TEST(ElacSecHostile, RandomRecordsStayFiniteAndInBounds)
{
    // The fixed seed makes every execution draw the same sequence, so the run and cycle printed on
    // a failure can be reached again. Adding or removing a draw changes everything after it.
    std::mt19937 random(58);
    const double kSteps[] = {std::nan(""), -1.0, 0.0, 1e9, 0.05, 0.125};
    const int kIdentities[] = {0, 1, 2, 3, 4, 5, 6, 99};
    for (int run = 0; run < 16; ++run) {
        HeapSimRecord heap;
        elac_test::WriteValidInputs(heap);
        // Sixteen runs over eight identities use each one twice, including 0 and 99, which name no
        // regular computer.
        ElacSecCycle owner(heap.Get(), kIdentities[run % 8]);
        owner.Computer().SetAircraftType(static_cast<int32_t>(random()));
        owner.Computer().SetStickThresholds(HostileDouble(random), HostileDouble(random));
        for (int cycle = 0; cycle < 250; ++cycle) {
            for (int bus : {1, 3}) {
                ArincBusImage& image = Bus(heap, bus);
                for (int signal : {13, 15, 21, 22, 24, 25, 26, 41, 43, 44, 116, 51, 52, 53, 54}) {
                    // Only one of the three sources is rewritten per pass, so the others keep
                    // older values and the sources often disagree. About a quarter of the writes
                    // mark the source unused.
                    ArincSourceSlot& s = image.Signal[signal].Source[random() % 3];
                    s.Used = static_cast<uint8_t>(random() % 4 != 0);
                    s.Lri = static_cast<int32_t>(random() % 8);
                    const double value = HostileDouble(random);
                    // The slot holds raw bytes, so the double is copied in bytewise, NaN and
                    // infinity included.
                    memcpy(s.Value, &value, sizeof value);
                }
                image.Signal[56].Source[0].Value[random() % 8] = static_cast<uint8_t>(random());
                image.LriValid[random() % kArincLriCount] = static_cast<uint8_t>(random());
            }
            AircraftStateBlock& state = heap->aircraftState;
            double* const fields[] = {&state.FlightAltitude,   &state.FccAngleInput,        &state.AircraftWeight,
                                      &state.SpeedCorrection1, &state.SpeedCorrection2,     &state.StabTrimPosition,
                                      &state.ExternalPitchCommand, &state.ExternalPitchValue1,
                                      &state.ExternalPitchValue2,  &state.ExternalPitchGains[0],
                                      &state.ExternalPitchGains[1], &heap->environment.DirectLawGateValue,
                                      &heap->block6.HydraulicPressureG, &heap->block6.HydraulicPressureB,
                                      &heap->block6.HydraulicPressureY};
            for (double* field : fields) {
                *field = HostileDouble(random);
            }
            // Twelve entries, matching the modulo below; the list includes the largest 32-bit
            // value as a lever position far out of range.
            const uint32_t kLevers[] = {0, 1, 2, 3, 4, 5, 7, 10, 12, 15, 20, 0xFFFFFFFFu};
            state.FlapLeverPosition = kLevers[random() % 12];
            state.FcsDiscreteWord = static_cast<uint8_t>(random());
            state.A320Computers[random() % 5].A320ComputerState = static_cast<uint32_t>(random() % 8);
            state.GroundContact[random() % 3] = random() % 2;
            state.ExternalPitchEngaged1 = random() % 4 == 0;
            state.StabTrimFlag1 = random() % 8 == 0;
            state.DirectLawFlag = random() % 8 == 0;
            heap->environment.PitchLawOverride[random() % 3] = random() % 16 == 0;
            heap->cockpit.NdData[random() % 2].GroundSpeed = static_cast<float>(HostileDouble(random));
            heap->control.SimFreeze = random() % 16 == 0;

            ElacSecOwnerInputs& in = owner.OwnerInputs();
            in.PitchCommand = HostileDouble(random);
            in.TrimInhibitInput = HostileDouble(random);
            in.DeadBand = HostileDouble(random);
            in.TrimRateSelector = random() % 2;
            RollLawInput& roll = owner.RollInputs();
            double* const rolls[] = {&roll.RollCommand, &roll.DeadBand, &roll.TimeStep, &roll.FurtherSignal,
                                     &roll.BankLimit};
            for (double* d : rolls) {
                *d = HostileDouble(random);
            }
            roll.Reset = random() % 2;
            FlightControlSystemRecord& system = owner.System();
            system.ElevatorUpperLimit = HostileDouble(random);
            system.HighSpeedWeight = HostileDouble(random);
            owner.SetFailed(random() % 8 == 0);
            owner.Computer().SetMode(static_cast<int32_t>(random() % 7));
            // Freezing is drawn first and is rarer, about 1 pass in 64. Unfreezing, at about 1 in
            // 16 of the rest, ends it soon, so frozen and running steps are both covered.
            if (random() % 64 == 0) {
                owner.Computer().ResetAndFreeze();
            } else if (random() % 16 == 0) {
                owner.Computer().Unfreeze();
            }

            // Taken after all the random writes, so that any difference found later comes from the
            // step alone.
            const auto before = heap.Snapshot();
            owner.Step(kSteps[random() % 6]);
            const auto after = heap.Snapshot();
            for (size_t i = 0; i < before.size(); ++i) {
                if (before[i] != after[i]) {
                    // These three bytes are the only ones a step may change. The offsets are tied
                    // to the layout of the record, so moving fields ahead of them means updating
                    // this range.
                    ASSERT_TRUE(i >= 69716 && i <= 69718) << "byte " << i << " run " << run << " cycle " << cycle;
                }
            }
            CElacSec& fcc = owner.Computer();
            ASSERT_TRUE(std::isfinite(owner.GetElevatorCommand()));
            ASSERT_TRUE(std::isfinite(owner.GetAileronCommand()));
            // A NaN fails this comparison too, so no separate finite check is needed.
            ASSERT_LE(std::fabs(fcc.GetTrimSlot()), 0.2);
            // The limit of 67 is checked only in roll law 0; in the other laws the command just
            // has to be finite.
            if (fcc.GetRollLaw() == 0) {
                ASSERT_LE(std::fabs(owner.GetAileronCommand()), 67.0);
            }
            double values[CElacSec::kModeTimers];
            fcc.GetModeTimers(values);
            ExpectFinite(values, CElacSec::kModeTimers, "timer");
            double pitch[CElacSec::kPitchValues];
            fcc.GetPitchWeights(pitch);
            ExpectFinite(pitch, CElacSec::kPitchValues, "weight");
            fcc.GetPitchLawOutputs(pitch);
            ExpectFinite(pitch, CElacSec::kPitchValues, "output");
            ElacSecMonitorRecord monitor;
            fcc.GetMonitorRecord(monitor);
            ASSERT_TRUE(std::isfinite(monitor.PitchOutput) && std::isfinite(monitor.NearLimitTimer) &&
                        std::isfinite(monitor.FaultTimer));
            AlphaSpeedRecord speeds;
            fcc.GetAlphaSpeeds(speeds);
            ExpectFinite(speeds.Speed, AlphaSpeedRecord::kSpeeds, "speed");
            ASSERT_TRUE(std::isfinite(fcc.GetVlsFactor()));
            ASSERT_TRUE(std::isfinite(fcc.GetSpeedTrend()));
            ASSERT_TRUE(std::isfinite(fcc.GetHighSpeedIntegrator()));
        }
    }
}

TEST_F(ElacSecTest, RollTimeStepFromTheCycle)
{
    // The same cycle is used for all three values, 60 steps of 0.125 s or 7.5 s each, so the roll
    // state builds up across them. A NaN, negative or huge time step left in the roll inputs must
    // not reach the command.
    for (double field3 : {std::numeric_limits<double>::quiet_NaN(), -1.0, 1e6}) {
        cycle->RollInputs().TimeStep = field3;
        cycle->RollInputs().RollCommand = 0.5;
        for (int i = 0; i < 60; ++i) {
            Step();
            ASSERT_TRUE(std::isfinite(cycle->GetAileronCommand()));
        }
    }
}

} // namespace
