// The seventeen panel objects of the pedestal, glareshield and overhead switch panels (three audio
// control panels, the clock, two EFIS/DMC and two glareshield panels, engine start, manual start,
// flap, speed brake, landing gear, parking brake, light switches, oxygen, rudder trim), set up by
// the cockpit manager on the generated bitmaps: all seventeen drawn into the cockpit picture on the
// Qt device context, and one update of each with a click (press and release at its centre). The
// figures to watch are the medians per round of seventeen.
#include "bench/BenchCockpit.h"
#include "panels/CScreenPosition.h"
#include "platform/Bitmap.h"
#include "platform/qt/QtDc.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int32_t kPanels[] = {2, 6, 10, 11, 19, 21, 22, 24, 25, 32, 35, 36, 40, 41, 42, 43, 44};

void BM_DrawSeventeenPanels(benchmark::State& state)
{
    BenchCockpit cockpit;
    if (!cockpit.Start(state)) {
        return;
    }
    plat::Bitmap picture;
    picture.Create(2730, 3960);
    plat::QtDc dc(picture);
    for (auto _ : state) {
        for (const int32_t index : kPanels) {
            cockpit.manager->DrawPanel(index, &dc);
        }
        benchmark::DoNotOptimize(picture.Pixels()[1000]);
    }
}
BENCHMARK(BM_DrawSeventeenPanels)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ClickSeventeenPanels(benchmark::State& state)
{
    BenchCockpit cockpit;
    if (!cockpit.Start(state)) {
        return;
    }
    for (auto _ : state) {
        for (const int32_t index : kPanels) {
            const PanelLayoutEntry& place = cockpit.manager->GetLayoutEntry(index);
            CScreenPosition::SetViewOffset(0, 0, place.x + place.width / 2, place.y + place.height / 2);
            cockpit.mouse.type = kMouseLeftDown;
            cockpit.manager->UpdatePanel(index);
            cockpit.mouse.type = kMouseReleased;
            cockpit.manager->UpdatePanel(index);
        }
        benchmark::DoNotOptimize(cockpit.record->a320Cockpit.LndGearPanelOutputsA320.GearLever[0]);
    }
}
BENCHMARK(BM_ClickSeventeenPanels)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
