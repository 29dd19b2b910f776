// One PFD frame as far as the PFD is built: the speed, altitude and heading tapes with the altitude
// drums, climb state, drawn offscreen at the PFD scale (370 x 370) on the Qt device context. The
// figure to watch is the median time per frame.
#include "tests/pfd/PfdPicture.h"
#include "scenario/PfdStates.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

void StartGui()
{
    static int argc = 1;
    static char name[] = "bench_pfd";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication application(argc, argv);
}

void PfdFrame(benchmark::State& state)
{
    StartGui();
    ScenarioRecord record;
    WritePfdState(record, 0, PfdState::Climb);
    PfdPicture pfd;
    for (int i = 0; i < 320; ++i) {
        pfd.Draw(record.Pfd(0));
    }
    for (auto _ : state) {
        pfd.Draw(record.Pfd(0));
        benchmark::DoNotOptimize(pfd.Picture().Pixels());
    }
}
BENCHMARK(PfdFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
