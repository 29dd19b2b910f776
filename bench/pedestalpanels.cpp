// The EFIS switching, ATC/TCAS, pitch trim, thrust lever and ventilation panels, set up by the
// cockpit manager on the generated bitmaps and drawn into the cockpit picture on the Qt device
// context: once with the host's trim position and lever angles changing every round (the trim
// scales, pointers, readout and both levers redrawn), once with them steady (the panels that draw
// only their changes draw little); and one click (press and release at the centre) on each. The
// figures to watch are the medians per round of five.
#include "bench/BenchCockpit.h"

namespace {

constexpr int32_t kPanels[] = {18, 27, 29, 31, 50};

void DrawFive(benchmark::State& state, bool changing)
{
    BenchDrawPanels(state, kPanels, [changing](BenchCockpit& cockpit, int32_t round) {
        cockpit.record->a320Cockpit.TcasPanelInputs.TransponderOn = 1;
        if (changing) {
            ThrustLeverDataBlock& levers = cockpit.record->cockpit.ThrustLeverData;
            cockpit.record->a320Cockpit.StabInputsA320.TrimPosition = round % 2 == 0 ? -2.5F : 1.25F;
            levers.LeverAngle1 = round % 2 == 0 ? 97.0 : 0.0;
            levers.LeverAngle2 = round % 2 == 0 ? 80.0 : 92.0;
        }
    });
}

void BM_DrawFivePanelsChanging(benchmark::State& state) { DrawFive(state, true); }
BENCHMARK(BM_DrawFivePanelsChanging)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_DrawFivePanelsSteady(benchmark::State& state) { DrawFive(state, false); }
BENCHMARK(BM_DrawFivePanelsSteady)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ClickFivePanels(benchmark::State& state) { BenchClickPanels(state, kPanels); }
BENCHMARK(BM_ClickFivePanels)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
