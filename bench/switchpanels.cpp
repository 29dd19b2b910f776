// The seventeen panel objects of the pedestal, glareshield and overhead switch panels (three audio
// control panels, the clock, two EFIS/DMC and two glareshield panels, engine start, manual start,
// flap, speed brake, landing gear, parking brake, light switches, oxygen, rudder trim), set up by
// the cockpit manager on the generated bitmaps: all seventeen drawn into the cockpit picture on the
// Qt device context, and one update of each with a click (press and release at its centre). The
// figures to watch are the medians per round of seventeen.
#include "bench/BenchCockpit.h"

namespace {

constexpr int32_t kPanels[] = {2, 6, 10, 11, 19, 21, 22, 24, 25, 32, 35, 36, 40, 41, 42, 43, 44};

void BM_DrawSeventeenPanels(benchmark::State& state) { BenchDrawPanels(state, kPanels); }
BENCHMARK(BM_DrawSeventeenPanels)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ClickSeventeenPanels(benchmark::State& state) { BenchClickPanels(state, kPanels); }
BENCHMARK(BM_ClickSeventeenPanels)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
