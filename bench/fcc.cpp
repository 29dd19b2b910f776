// Cost of one A330 flight control computer cycle in normal law with every sensor valid.
#include "fcc/QXP0001_02_FlightControlComputer.h"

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
