// One frame of the PFD unit (attitude indicator, tapes with the altitude drums, vertical speed
// scale and annunciator; the ILS approach adds the deviation scales, station block and marker),
// drawn offscreen at the PFD scale (370 x 370) on the Qt device context, in each scripted state. The figure to watch is the median time per frame;
// the rolling frame turns the roll by a degree each frame, so both sphere fonts are built anew.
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

void Frame(benchmark::State& state, PfdState named, bool rolling)
{
    StartGui();
    ScenarioRecord record;
    WritePfdState(record, 0, named);
    PfdPicture pfd(record.Get());
    for (int i = 0; i < 320; ++i) {
        pfd.Draw(*record.Get(), 0);
    }
    float roll = record.Pfd(0).Roll;
    for (auto _ : state) {
        if (rolling) {
            // More than 0.7 degrees every frame, swinging between -30 and +30.
            roll = roll >= 30.0f ? -30.0f : roll + 1.0f;
            record.Pfd(0).Roll = roll;
        }
        pfd.Draw(*record.Get(), 0);
        benchmark::DoNotOptimize(pfd.Picture().Pixels());
    }
}

void PfdFrame(benchmark::State& state) { Frame(state, PfdState::Climb, false); }
void PfdFrameRolling(benchmark::State& state) { Frame(state, PfdState::Climb, true); }
void PfdFrameApproach(benchmark::State& state) { Frame(state, PfdState::IlsApproach, false); }
void PfdFrameTakeOff(benchmark::State& state) { Frame(state, PfdState::TakeOffRoll, false); }
BENCHMARK(PfdFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(PfdFrameRolling)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(PfdFrameApproach)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(PfdFrameTakeOff)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
