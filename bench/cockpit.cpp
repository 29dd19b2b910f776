// One frame's panel work of the whole cockpit on the default assets: the manager's Update and the
// Draw of the visible panels, in the start view of the default window (the picture area of a
// 1005 x 743 window at (0, 1600)) and with every place visible; and one refresh of every panel.
// Targets: at most 1 ms for the start view and for the refresh.
#include "bench/BenchCockpit.h"

namespace {

void BenchFrame(benchmark::State& state, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    BenchCockpit cockpit;
    if (!cockpit.Start(state)) {
        return;
    }
    plat::Bitmap picture;
    picture.Create(2730, 3960);
    plat::QtDc dc(picture);
    for (auto _ : state) {
        cockpit.manager->Update(left, top, right, bottom, &cockpit.mouse);
        cockpit.manager->Draw(&dc);
        benchmark::DoNotOptimize(picture.Pixels()[1000]);
    }
}

void BM_StartViewFrame(benchmark::State& state)
{
    BenchFrame(state, 0, 1600, 991, 2340);
}
BENCHMARK(BM_StartViewFrame)->Unit(benchmark::kMicrosecond);

void BM_EveryPlaceVisibleFrame(benchmark::State& state)
{
    BenchFrame(state, 0, 0, 2730, 3960);
}
BENCHMARK(BM_EveryPlaceVisibleFrame)->Unit(benchmark::kMicrosecond);

void BM_RefreshAllPanels(benchmark::State& state)
{
    BenchCockpit cockpit;
    if (!cockpit.Start(state)) {
        return;
    }
    for (auto _ : state) {
        cockpit.manager->UpdateAllPanels();
        benchmark::DoNotOptimize(cockpit.record->a320Cockpit);
    }
}
BENCHMARK(BM_RefreshAllPanels)->Unit(benchmark::kMicrosecond);

} // namespace
