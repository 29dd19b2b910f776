// Cost of one A330 flight control computer cycle in normal law with every sensor valid, and of one
// step of each A320 control law.
#include "fcc/A320_AileronNormal.h"
#include "fcc/A320_PitchAlternate.h"
#include "fcc/A320_PitchDirect.h"
#include "fcc/A320_PitchNormal.h"
#include "fcc/A320_RollAlternate.h"
#include "fcc/ElacSecCycle.h"
#include "fcc/QXP0001_02_FlightControlComputer.h"
#include "fcc/StabCLaw.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

namespace {

void WriteSignal(GenericSimSharedMemory& record, int bus, int signal, double value)
{
    ArincBusImage& image = record.aircraftState.ArincBus[bus - 1];
    ArincSourceSlot& slot = image.Signal[signal].Source[0];
    slot.Used = 1;
    slot.Lri = 1;
    memcpy(slot.Value, &value, sizeof value);
    image.LriValid[1] = 1;
}

} // namespace

static void BM_UpdateFccNormalLaw(benchmark::State& state)
{
    auto record = std::make_unique<GenericSimSharedMemory>();
    const struct {
        int bus;
        int signal;
        double value;
    } kSignals[] = {{1, 24, 0.5}, {1, 25, 0.2}, {1, 26, 0.1}, {1, 21, 2.0}, {1, 22, 5.0}, {1, 13, 0.01},
                    {1, 44, 130.0}, {1, 116, 1000.0}, {1, 41, 0.0}, {1, 43, 0.0},
                    {3, 51, 0.0}, {3, 52, 0.0}, {3, 53, 0.0}, {3, 54, 0.0}};
    for (const auto& s : kSignals) {
        WriteSignal(*record, s.bus, s.signal, s.value);
    }
    record->cockpit.PfdData[0].PfdMaxSpeed = 180.0f;
    record->cockpit.SdControl.StandardArea.SdGrossWeight = 200000.0f;
    record->aircraftState.Mach = 0.4;
    QXP0001_02_FlightControlComputer fcc(record.get(), 0);
    FccCycleInputs in;
    in.Powered = 1;
    in.RequestedLaw = 2;
    in.PitchStick = 0.1;
    fcc.UpdateFcc(0.05, in);
    for (auto _ : state) {
        fcc.UpdateFcc(0.05, in);
        benchmark::DoNotOptimize(record->aircraftState.FccRecords[0].PitchCommand);
    }
}
BENCHMARK(BM_UpdateFccNormalLaw);

// One owner-side cycle of an A320 computer (the seven steps and the roll law) in normal law.
static void BM_ElacSecCycleNormalLaw(benchmark::State& state)
{
    auto record = std::make_unique<GenericSimSharedMemory>();
    const struct {
        int bus;
        int signal;
        double value;
    } kSignals[] = {{1, 24, 0.5}, {1, 25, 0.2}, {1, 26, 0.1}, {1, 21, 2.0}, {1, 22, 5.0}, {1, 13, 0.01},
                    {1, 44, 130.0}, {1, 116, 1000.0}, {1, 41, 0.0}, {1, 43, 0.0}, {1, 15, 0.0},
                    {3, 51, 0.0}, {3, 52, 0.0}, {3, 53, 0.0}, {3, 54, 0.0}};
    for (const auto& s : kSignals) {
        WriteSignal(*record, s.bus, s.signal, s.value);
    }
    for (int lri : {2, 3, 4, 5, 6}) {
        record->aircraftState.ArincBus[0].LriValid[lri] = 1;
    }
    record->block6.HydraulicPressureG = record->block6.HydraulicPressureB = record->block6.HydraulicPressureY = 3000.0;
    record->block6.NormalLawEnableA[0] = record->block6.NormalLawEnableB[0] = 1;
    for (uint8_t& flag : record->environment.ElacVoteFlags) {
        flag = 1;
    }
    for (A320ComputerSlot& slot : record->aircraftState.A320Computers) {
        slot.A320ComputerState = 4;
    }
    record->aircraftState.FlapLeverPosition = 1;
    record->aircraftState.AircraftWeight = 60000.0;
    ElacSecCycle owner(record.get(), 1);
    owner.OwnerInputs().Powered = 1;
    owner.OwnerInputs().PitchCommand = 0.1;
    owner.RollInputs().RollCommand = 0.1;
    owner.Step(0.05);
    if (owner.Computer().GetPitchLaw() != 2) {
        state.SkipWithError("not in normal law");
    }
    for (auto _ : state) {
        owner.Step(0.05);
        benchmark::DoNotOptimize(owner.GetElevatorCommand());
    }
}
BENCHMARK(BM_ElacSecCycleNormalLaw);

// One step of each A320 control law, set up as its computer sets it up.

namespace {

struct A320LawInputs {
    AlphaSpeedRecord speeds;
    PitchLawInput pitch;
    RollLawInput roll;

    A320LawInputs()
    {
        for (double& s : speeds.Speed) {
            s = -1.0;
        }
        speeds.Speed[4] = 60.0;
        speeds.Computed = 1;
        pitch.PitchCommand = 0.2;
        pitch.DeadBand = 0.01;
        pitch.TimeStep = 0.05;
        pitch.HighSpeedTerm = -5.0;
        pitch.Airspeed = 120.0;
        pitch.PitchAttitude = 3.0;
        pitch.PitchRate = 1.0;
        pitch.BankAngle = 5.0;
        pitch.YawRate = 0.5;
        pitch.AlphaSpeeds = &speeds;
        roll.RollCommand = 0.3;
        roll.DeadBand = 0.01;
        roll.TimeStep = 0.05;
        roll.Airspeed = 120.0;
        roll.BankAngle = 10.0;
        roll.RollInput = 2.0;
        roll.BankLimit = 67.0;
    }
};

} // namespace

static void BM_A320PitchNormal(benchmark::State& state)
{
    A320LawInputs in;
    A320_PitchNormal law;
    law.InitialiseGains();
    for (auto _ : state) {
        benchmark::DoNotOptimize(law.Compute(in.pitch));
    }
}
BENCHMARK(BM_A320PitchNormal);

static void BM_A320PitchNormalFlare(benchmark::State& state)
{
    A320LawInputs in;
    A320_PitchNormal law;
    law.InitialiseGains();
    for (auto _ : state) {
        benchmark::DoNotOptimize(law.ComputeFlare(3.0, 6.0, in.pitch));
    }
}
BENCHMARK(BM_A320PitchNormalFlare);

static void BM_A320PitchAlternate(benchmark::State& state)
{
    A320LawInputs in;
    A320_PitchAlternate law;
    law.InitialiseGains();
    for (auto _ : state) {
        benchmark::DoNotOptimize(law.Compute(in.pitch, false));
    }
}
BENCHMARK(BM_A320PitchAlternate);

static void BM_A320PitchDirect(benchmark::State& state)
{
    A320LawInputs in;
    A320_PitchDirect law;
    law.InitialiseGains();
    for (auto _ : state) {
        benchmark::DoNotOptimize(law.Compute(false, in.pitch));
    }
}
BENCHMARK(BM_A320PitchDirect);

static void BM_A320RollAlternate(benchmark::State& state)
{
    A320LawInputs in;
    A320_RollAlternate law;
    law.InitialiseGains();
    for (auto _ : state) {
        law.FilterRollRate(in.roll.RollInput, in.roll.TimeStep);
        benchmark::DoNotOptimize(law.ComputeWithBankHold(20.0, in.roll));
    }
}
BENCHMARK(BM_A320RollAlternate);

static void BM_A320AileronNormal(benchmark::State& state)
{
    A320LawInputs in;
    A320_AileronNormal law;
    law.InitialiseGains();
    for (auto _ : state) {
        benchmark::DoNotOptimize(law.Compute(in.roll.RollCommand, in.roll));
    }
}
BENCHMARK(BM_A320AileronNormal);

static void BM_A320StabTrim(benchmark::State& state)
{
    StabCLaw law;
    law.Initialise();
    double command = 1.5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(law.Update(false, command, 0.05, 0.0));
        command = -command;  // keeps the law moving between its states
    }
}
BENCHMARK(BM_A320StabTrim);
