// One frame of the running cockpit on the default data: the frame function (frame counter, keys,
// view, cycle counter, invalidation, the panels' round robin) and the paint (panels, displays, the
// copy of the view onto the window image), past frame 20 so the whole cycle runs.
// - CockpitFrame: a 1005 x 743 window at the top of the overhead, so that the ADIRS panel is
//   drawn; the figure to watch is the median time per frame.
// - WholeFrame: the frame as Plandor draws it with every glass display in view and powered from
//   one consistent state (both PFDs and the standby instruments in the climb, both NDs in the ARC
//   scene with the terrain picture over the stand-in host's test terrain, as Plandor draws under
//   the stand-in host, the E/WD and SD in the cruise, both MCDU screens full), in a 2740 x 1000 window over the
//   main instrument panel. Each frame paints only what the frame invalidated, as the window does.
//   It times each frame and reports the median and the slowest frame (counters WholeMedianMs,
//   WholeMaxMs) beside the medians of its parts: the frame function (FrameMs), the panels'
//   drawing (PanelsMs), the displays' drawing (DisplaysMs), the choice of what changed
//   (ChangesMs), the copy onto the window of what the frame invalidated (BlitMs), and their sum
//   (PartsMs); InvalidatedPixels is the median number of pixels a frame invalidated, and
//   WholeBlitMs the copy of the whole window, as every frame made it before.
// Runs in the build's run folder, under records of its own.
#include "base/startup/ViewInitialise.h"
#include "panels/CPlandorCockpitManager.h"
#include "platform/MonotonicClock.h"
#include "platform/SharedMemory.h"
#include "platform/qt/GuiApplication.h"
#include "platform/qt/MemoryWindowPainter.h"
#include "platform/qt/QtEventPump.h"
#include "platform/qt/QtMainWindow.h"
#include "scenario/EcamStates.h"
#include "scenario/McduScreens.h"
#include "scenario/NdMapScenes.h"
#include "scenario/PfdStates.h"
#include "scenario/RouteFeed.h"
#include "scenario/ScenarioRecord.h"
#include "scenario/TerrainRecordGenerator.h"
#include "shell/CA330_OvhdDlg.h"
#include "shell/ProgramDisplayHeads.h"
#include "support/BuildPaths.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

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

// The window, with every box the dialog invalidates kept until the paint takes them.
class RecordingWindow final : public plat::MainWindow {
public:
    explicit RecordingWindow(std::unique_ptr<plat::MainWindow> window) : window(std::move(window)) {}
    int32_t DoModal(plat::MainWindowHandler& handler) override { return window->DoModal(handler); }
    void EndDialog(int32_t result) override { window->EndDialog(result); }
    void SetTitle(const char* text) override { window->SetTitle(text); }
    plat::Rect GetWindowRect() const override { return window->GetWindowRect(); }
    plat::Rect GetClientRect() const override { return window->GetClientRect(); }
    plat::Rect GetMarkerRect() const override { return window->GetMarkerRect(); }
    int32_t GetFrameBorderWidth() const override { return window->GetFrameBorderWidth(); }
    int32_t GetBorderHeight() const override { return window->GetBorderHeight(); }
    plat::ShowState GetShowState() const override { return window->GetShowState(); }
    bool HasKeyboardFocus() const override { return window->HasKeyboardFocus(); }
    bool IsKeyDown(plat::Key key) const override { return window->IsKeyDown(key); }
    void InvalidateRect(const plat::Rect& box) override { invalidated.push_back(box); }
    void ShowMessageBox(const char* caption, const char* text, plat::MessageIcon icon) override
    {
        window->ShowMessageBox(caption, text, icon);
    }

    // The boxes invalidated since the last call, and their pixels.
    std::vector<plat::Rect> Take(double& pixels)
    {
        pixels = 0.0;
        for (const plat::Rect& box : invalidated) {
            pixels += static_cast<double>(box.right - box.left) * static_cast<double>(box.bottom - box.top);
        }
        return std::exchange(invalidated, {});
    }

private:
    std::unique_ptr<plat::MainWindow> window;
    std::vector<plat::Rect> invalidated;
};

// The program's dialog over a window of the size, under records of this process, with the
// program's cockpit manager and, when asked, its display heads.
class BenchDialog {
public:
    BenchDialog(benchmark::State& state, int32_t width, int32_t height, bool withDisplays)
    {
        Gui();
        const std::string suffix = "_bench" + std::to_string(getpid());
        setenv(plat::kSharedMemorySuffixVariable, suffix.c_str(), 1);
        if (chdir((std::string(buildpaths::BuildFolder()) + "/assets").c_str()) != 0) {
            state.SkipWithError("no run folder");
            return;
        }
        ViewInitialise::SetPause(0);
        plat::MainWindowTemplate layout = CA330_OvhdDlg::kTemplate;
        layout.clientWidth = width;
        layout.clientHeight = height;
        window = std::make_unique<RecordingWindow>(plat::CreateQtMainWindow(layout));
        services.window = window.get();
        services.clock = &plat::MonotonicClock::Instance();
        services.pump = &pump;
        services.cockpitManager = &cockpitManager;
        services.displayHeads = withDisplays ? &heads.Heads() : nullptr;
        dialog = std::make_unique<CA330_OvhdDlg>(services);
        dialog->OnInitDialog();
        if (dialog->IsInitFailed()) {
            state.SkipWithError(dialog->GetStatusText());
            dialog.reset();
        }
        screen.Create(width, height);
    }
    ~BenchDialog()
    {
        if (dialog != nullptr) {
            dialog->OnClose();
        }
        unsetenv(plat::kSharedMemorySuffixVariable);
    }
    bool Ready() const { return dialog != nullptr; }

    plat::QtEventPump pump;
    CPlandorCockpitManager cockpitManager;
    ProgramDisplayHeads heads;
    std::unique_ptr<RecordingWindow> window;
    ShellServices services;
    std::unique_ptr<CA330_OvhdDlg> dialog;
    plat::Bitmap screen;
};

void BM_CockpitFrame(benchmark::State& state)
{
    BenchDialog bench(state, CA330_OvhdDlg::kTemplate.clientWidth, CA330_OvhdDlg::kTemplate.clientHeight, false);
    if (!bench.Ready()) {
        return;
    }
    CA330_OvhdDlg& dialog = *bench.dialog;
    // Up to the top of the overhead, where the ADIRS panel is in view.
    dialog.ScrollBy(0, -dialog.GetScrollY());
    plat::MemoryWindowPainter painter(bench.screen);
    for (int i = 0; i < 25; ++i) {
        dialog.RealTimeFrame();
    }
    for (auto _ : state) {
        dialog.RealTimeFrame();
        dialog.OnPaint(painter);
        benchmark::DoNotOptimize(bench.screen.Pixels()[1000]);
    }
}
BENCHMARK(BM_CockpitFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Every glass display powered, in one consistent state: the display blocks of a scenario record
// (PFDs, standby, ND scenes with terrain, E/WD and SD), full MCDU screens, the captain's ND route
// streamed into the record as the flight-management side writes it, and the terrain record as
// the stand-in host's terrain feed writes it (51.47 N, 0.40 W, 2.5 NM spacing, 25 m a step).
void PowerEveryDisplay(GenericSimSharedMemory& shared, TrnShmSpace& terrain)
{
    TerrainSettings settings;
    settings.Latitude = 51.47;
    settings.Longitude = -0.40;
    settings.SpacingNm = 2.5;
    settings.AltitudeMetres = 25.0;
    TerrainRecordGenerator(settings).Write(terrain);
    ScenarioRecord scenario;
    RouteFeed route(shared);
    RouteFeed otherRoute(*scenario.Get());
    for (int side = 0; side < 2; ++side) {
        WritePfdState(scenario, side, PfdState::Climb);
        PfdDataBlock& pfd = scenario.Pfd(side);
        pfd.Header.PowerBits = pfd.Header.OnBits = pfd.Header.ValidBits = 0x3F;
        WriteNdMapScene(scenario, side, NdMapScene::ArcTerrain, side == 0 ? route : otherRoute);
        DisplayBlockHeader& nd = scenario.Get()->cockpit.NdData[side].Header;
        nd.PowerBits = nd.OnBits = nd.ValidBits = 0x3F;
    }
    WriteStandbyState(scenario, PfdState::Climb);
    WriteEcamState(scenario, EcamState::Cruise);
    shared.cockpit = scenario.Get()->cockpit;
    for (McduScreenBlock& screen : shared.a320Cockpit.McduScreenCopy) {
        WriteFullMcduScreen(screen);
    }
    shared.control.IdleFlashPhase = scenario.Get()->control.IdleFlashPhase;
    shared.environment.OptFullUpdate = 1;
    for (int i = 0; i < 320; ++i) {
        route.StreamFrame();
    }
}

double Milliseconds(int64_t from, int64_t to) { return static_cast<double>(to - from) * 1e-6; }

double Median(std::vector<double> values)
{
    if (values.empty()) {
        return 0.0;
    }
    std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

void BM_WholeFrame(benchmark::State& state)
{
    BenchDialog bench(state, 2740, 1000, true);
    if (!bench.Ready()) {
        return;
    }
    CA330_OvhdDlg& dialog = *bench.dialog;
    PowerEveryDisplay(*dialog.GetSharedRecord(), *dialog.GetTerrainRecord());
    plat::MemoryWindowPainter painter(bench.screen);
    plat::MemoryWindowPainter wholePainter(bench.screen);
    double pixels = 0.0;
    for (int i = 0; i < 40; ++i) {
        dialog.RealTimeFrame();
        painter.PaintOnly(bench.window->Take(pixels));
        dialog.OnPaint(painter);
    }
    plat::Clock& clock = plat::MonotonicClock::Instance();
    std::vector<double> whole, frames, cockpits, changes, blits, panels, wholeBlits, invalidated;
    for (auto _ : state) {
        // The steps of RealTimeFrame, each timed, then the paint of what it invalidated.
        const int64_t start = clock.NowNanoseconds();
        dialog.FrameUpdate();
        const int64_t framed = clock.NowNanoseconds();
        dialog.DrawCockpit();
        const int64_t drawn = clock.NowNanoseconds();
        dialog.InvalidateChanges();
        painter.PaintOnly(bench.window->Take(pixels));
        const int64_t chosen = clock.NowNanoseconds();
        dialog.OnPaint(painter);
        const int64_t painted = clock.NowNanoseconds();
        benchmark::DoNotOptimize(bench.screen.Pixels()[1000]);
        whole.push_back(Milliseconds(start, painted));
        frames.push_back(Milliseconds(start, framed));
        cockpits.push_back(Milliseconds(framed, drawn));
        changes.push_back(Milliseconds(drawn, chosen));
        blits.push_back(Milliseconds(chosen, painted));
        invalidated.push_back(pixels);
        // The panels' part of the drawing and the copy of the whole window, each once more on its
        // own, outside the whole frame's time.
        state.PauseTiming();
        const int64_t panelStart = clock.NowNanoseconds();
        dialog.DrawPanels();
        const int64_t blitStart = clock.NowNanoseconds();
        dialog.BlitPicture(wholePainter, 1.0, 1.0);
        const int64_t blitEnd = clock.NowNanoseconds();
        panels.push_back(Milliseconds(panelStart, blitStart));
        wholeBlits.push_back(Milliseconds(blitStart, blitEnd));
        // The drawing above changed nothing the next frame must show.
        dialog.InvalidateChanges();
        bench.window->Take(pixels);
        state.ResumeTiming();
    }
    const double frame = Median(frames);
    const double panel = Median(panels);
    const double displays = std::max(0.0, Median(cockpits) - panel);
    const double change = Median(changes);
    const double blit = Median(blits);
    state.counters["WholeMedianMs"] = Median(whole);
    state.counters["WholeMaxMs"] = whole.empty() ? 0.0 : *std::max_element(whole.begin(), whole.end());
    state.counters["FrameMs"] = frame;
    state.counters["PanelsMs"] = panel;
    state.counters["DisplaysMs"] = displays;
    state.counters["ChangesMs"] = change;
    state.counters["BlitMs"] = blit;
    state.counters["PartsMs"] = frame + panel + displays + change + blit;
    state.counters["InvalidatedPixels"] = Median(invalidated);
    state.counters["WholeBlitMs"] = Median(wholeBlits);
}
BENCHMARK(BM_WholeFrame)->Unit(benchmark::kMillisecond)->Iterations(400);

} // namespace
