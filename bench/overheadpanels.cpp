// The sixteen overhead panels of the A320-family fit (with the ECAM control and the emergency power
// panels), set up by the cockpit manager on the generated bitmaps: all sixteen drawn into the cockpit
// picture on the Qt device context, and one update of each with a click (press and release at its
// place's centre). The figures to watch are the medians per round of sixteen.
#include "bench/BenchCockpit.h"

namespace {

constexpr int32_t kPanels[] = {13, 49, 46, 34, 30, 3, 0, 47, 15, 17, 33, 12, 45, 14, 48, 28};

void BM_DrawSixteenOverheadPanels(benchmark::State& state) { BenchDrawPanels(state, kPanels); }
BENCHMARK(BM_DrawSixteenOverheadPanels)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ClickSixteenOverheadPanels(benchmark::State& state) { BenchClickPanels(state, kPanels); }
BENCHMARK(BM_ClickSixteenOverheadPanels)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
