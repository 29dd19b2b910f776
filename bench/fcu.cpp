// The FCU over the generated bitmaps on the Qt device context: one update with the left button
// held on the speed knob (every knob, button and light handled, the output block written), and one
// draw of the whole panel whose four windows change (each draw changes every cell, the dearest
// case). The figures to watch are the median times per update and per draw.
#include "base/record/GenericSimSharedMemory.h"
#include "panels/CFcuPanel.h"
#include "panels/CScreenPosition.h"
#include "platform/Bitmap.h"
#include "platform/qt/QtDc.h"
#include "support/BuildPaths.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

void StartGui()
{
    static int argc = 1;
    static char name[] = "bench_fcu";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication application(argc, argv);
}

struct Fcu {
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    CFcuPanel panel;

    bool Start(benchmark::State& state)
    {
        CBasePanel::SetSharedRecord(record.get());
        panel.SetAircraftType(13);
        if (!panel.Initialise(buildpaths::GeneratedBitmaps(), 1595, 976)) {
            state.SkipWithError(panel.GetErrorText());
            return false;
        }
        return true;
    }
};

void BM_FcuUpdateHeldKnob(benchmark::State& state)
{
    StartGui();
    Fcu fcu;
    if (!fcu.Start(state)) {
        return;
    }
    CScreenPosition::SetViewOffset(0, 0, 976 + 95, 1595 + 125);
    const CockpitMouseEvent held = {1, 0, 0};
    for (auto _ : state) {
        fcu.panel.Update(&held);
        benchmark::DoNotOptimize(fcu.record->a320Cockpit.FcuOutputsA320.SpeedTarget);
    }
    CScreenPosition::ResetShared();
}
BENCHMARK(BM_FcuUpdateHeldKnob);

void BM_FcuDraw(benchmark::State& state)
{
    StartGui();
    Fcu fcu;
    if (!fcu.Start(state)) {
        return;
    }
    plat::Bitmap surface;
    surface.Create(1600, 1800);
    plat::QtDc dc(surface);
    FcuOutputsBlock& out = fcu.record->a320Cockpit.FcuOutputsA320;
    int32_t frame = 0;
    for (auto _ : state) {
        // Every digit of every window changes from one draw to the next.
        out.SpeedTarget = static_cast<uint16_t>(frame % 2 == 0 ? 123 : 456);
        out.HeadingTarget = static_cast<uint16_t>(frame % 2 == 0 ? 789 % 360 : 12);
        out.AltitudeTarget = static_cast<uint16_t>(frame % 2 == 0 ? 123 : 456);
        out.VsTarget = static_cast<int16_t>(frame % 2 == 0 ? 1200 : -3400);
        fcu.panel.Draw(&dc);
        ++frame;
    }
}
BENCHMARK(BM_FcuDraw);

} // namespace
