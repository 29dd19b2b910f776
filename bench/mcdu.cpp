// One full MCDU screen drawn onto the Qt device context: the title, six large and six small rows of
// 24 cells each (every colour code, both fonts, the symbol characters among them), the scratch pad
// and the scroll arrows. The figure to watch is the median time per screen.
#include "app/BaseDisplay.h"
#include "app/DisplayContext.h"
#include "base/record/GenericSimSharedMemory.h"
#include "panels/CMcduPanel.h"
#include "platform/Bitmap.h"
#include "platform/qt/QtDc.h"
#include "scenario/McduScreens.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

void StartGui()
{
    static int argc = 1;
    static char name[] = "bench_mcdu";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication application(argc, argv);
}

void BM_McduScreen(benchmark::State& state)
{
    StartGui();
    auto record = std::make_unique<GenericSimSharedMemory>();
    CBasePanel::SetSharedRecord(record.get());
    plat::Bitmap surface;
    surface.Create(256, 256);
    plat::QtDc dc(surface);
    BaseDisplay display;
    display.SetInitialised();
    display.SetDC(&dc);
    display.SetScale(0.4);

    WriteFullMcduScreen(record->a320Cockpit.McduScreenCopy[0]);

    CMcduPanel panel;
    panel.SetAircraftType(13);
    panel.CheckAircraftFit();
    DisplayContext context;
    context.Scale = 0.4;
    context.Left = 20;
    context.Top = 20;
    context.Right = 235;
    context.Bottom = 190;
    context.Surface = &display;
    context.SharedRecord = record.get();
    panel.InitialiseDisplay(context);
    panel.CopyScreen();
    for (auto _ : state) {
        // Side 0 draws on every second call.
        panel.DrawScreen();
        panel.DrawScreen();
        benchmark::DoNotOptimize(surface);
    }
    CBasePanel::SetSharedRecord(nullptr);
}

} // namespace

BENCHMARK(BM_McduScreen)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
