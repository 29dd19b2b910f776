// One frame of the running cockpit on the default data: the frame function (frame counter, keys,
// view, cycle counter, invalidation, the panels' round robin) and the paint (panels, displays, the
// copy of the view onto a 1005 x 743 window image), past frame 20 so the whole cycle runs, with
// the view at the top of the overhead so that the ADIRS panel is drawn. The figure to watch is the
// median time per frame. Runs in the build's run folder, under records of its own.
#include "app/shell/CA330_OvhdDlg.h"
#include "base/startup/ViewInitialise.h"
#include "panels/CPlandorCockpitManager.h"
#include "platform/SharedMemory.h"
#include "platform/qt/GuiApplication.h"
#include "platform/qt/QtEventPump.h"
#include "platform/qt/MemoryWindowPainter.h"
#include "platform/qt/QtMainWindow.h"
#include "platform/MonotonicClock.h"
#include "support/BuildPaths.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

plat::GuiApplication& Gui()
{
    static int argc = 1;
    static char name[] = "bench_frame";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("PLANDOR_HEADLESS", "1", 0);
    static plat::GuiApplication application(argc, argv);
    return application;
}

void BM_CockpitFrame(benchmark::State& state)
{
    Gui();
    const std::string suffix = "_bench" + std::to_string(getpid());
    setenv(plat::kSharedMemorySuffixVariable, suffix.c_str(), 1);
    if (chdir((std::string(buildpaths::BuildFolder()) + "/assets").c_str()) != 0) {
        state.SkipWithError("no run folder");
        return;
    }
    ViewInitialise::SetPause(0);
    const auto window = plat::CreateQtMainWindow(CA330_OvhdDlg::kTemplate);
    plat::QtEventPump pump;
    const auto cockpitManager = std::make_unique<CPlandorCockpitManager>();
    ShellServices services;
    services.window = window.get();
    services.clock = &plat::MonotonicClock::Instance();
    services.pump = &pump;
    services.cockpitManager = cockpitManager.get();
    CA330_OvhdDlg dialog(services);
    dialog.OnInitDialog();
    if (dialog.IsInitFailed()) {
        state.SkipWithError(dialog.GetStatusText());
        return;
    }
    // Up to the top of the overhead, where the ADIRS panel is in view.
    dialog.ScrollBy(0, -dialog.GetScrollY());
    plat::Bitmap screen;
    screen.Create(CA330_OvhdDlg::kTemplate.clientWidth, CA330_OvhdDlg::kTemplate.clientHeight);
    plat::MemoryWindowPainter painter(screen);
    for (int i = 0; i < 25; ++i) {
        dialog.RealTimeFrame();
    }
    for (auto _ : state) {
        dialog.RealTimeFrame();
        dialog.OnPaint(painter);
        benchmark::DoNotOptimize(screen.Pixels()[1000]);
    }
    dialog.OnClose();
    unsetenv(plat::kSharedMemorySuffixVariable);
}
BENCHMARK(BM_CockpitFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
