// The three radio management panels and the two EFIS control panels at their cockpit places on
// the generated bitmaps: all five drawn into the cockpit picture on the Qt device context, and one
// knob click on each (its press and release update). The figures to watch are the medians per round of
// five panels.
#include "base/record/GenericSimSharedMemory.h"
#include "panels/CA330_Rmp.h"
#include "panels/CNavPanel.h"
#include "panels/CScreenPosition.h"
#include "platform/Bitmap.h"
#include "platform/qt/QtDc.h"
#include "support/BuildPaths.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr int32_t kRmpPlaces[3][2] = {{765, 3075}, {1533, 3075}, {1564, 0}};
constexpr int32_t kNavPlaces[2][2] = {{641, 1594}, {1536, 1594}};
constexpr int32_t kPictureWidth = 2730;
constexpr int32_t kPictureHeight = 3960;

void StartGui()
{
    static int argc = 1;
    static char name[] = "bench_radio";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication application(argc, argv);
}

struct Panels {
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    CA330_Rmp rmps[3];
    CNavPanel navs[2];
    CockpitMouseEvent mouse = {0, 0, 0};

    bool Start()
    {
        CBasePanel::SetSharedRecord(record.get());
        for (int32_t side = 0; side < 3; ++side) {
            rmps[side].SetSide(side);
            rmps[side].SetAircraftType(13);
            if (!rmps[side].Initialise(buildpaths::GeneratedBitmaps(), kRmpPlaces[side][1], kRmpPlaces[side][0])) {
                return false;
            }
        }
        for (int32_t side = 0; side < 2; ++side) {
            navs[side].SetAircraftType(13);
            if (!navs[side].Initialise(buildpaths::GeneratedBitmaps(), kNavPlaces[side][1], kNavPlaces[side][0], side)) {
                return false;
            }
        }
        // Powered, with active frequencies, so that every display shows digits.
        GenericSimSharedMemory& shared = *record;
        for (RmpInputsBlock* inputs : {&shared.a320Cockpit.RmpInputsCaptA320, &shared.a320Cockpit.RmpInputsFoA320,
                                       &shared.a320Cockpit.RmpInputsThirdA320}) {
            inputs->Power = 1;
            inputs->ActiveFrequency[0] = 118.7f;
            inputs->ActiveFrequency[1] = 121.5f;
            inputs->ActiveFrequency[2] = 131.725f;
        }
        UpdateAll(kMouseReleased);
        return true;
    }
    // The pointer on the right half of a knob.
    static void PointAtKnob(const CBaseCockpitControl& knob)
    {
        PanelRect rect;
        knob.GetRect(rect);
        CScreenPosition::SetViewOffset(0, 0, rect.right - (rect.right - rect.left) / 4, (rect.top + rect.bottom) / 2);
    }
    void UpdateAll(int32_t code)
    {
        mouse.type = static_cast<uint32_t>(code);
        for (CA330_Rmp& rmp : rmps) {
            PointAtKnob(rmp.GetKnob());
            rmp.Update(&mouse);
        }
        for (CNavPanel& nav : navs) {
            PointAtKnob(nav.GetHpaKnob());
            nav.Update(&mouse);
        }
    }
    void DrawAll(plat::Dc& dc)
    {
        for (CA330_Rmp& rmp : rmps) {
            rmp.Draw(&dc);
        }
        for (CNavPanel& nav : navs) {
            nav.Draw(&dc);
        }
    }
};

bool Started(benchmark::State& state, Panels& panels)
{
    StartGui();
    if (!panels.Start()) {
        state.SkipWithError("the panels do not initialise on the generated bitmaps");
        return false;
    }
    return true;
}

// With a click, every standby display steps with the knob, so its cells change at every draw;
// without, the draw finds every cell as it was.
void BM_DrawFivePanels(benchmark::State& state, bool withKnobClick)
{
    Panels panels;
    if (!Started(state, panels)) {
        return;
    }
    plat::Bitmap picture;
    picture.Create(kPictureWidth, kPictureHeight);
    plat::QtDc dc(picture);
    panels.DrawAll(dc);
    for (auto _ : state) {
        if (withKnobClick) {
            panels.UpdateAll(kMouseLeftDown);
            panels.UpdateAll(kMouseReleased);
        }
        panels.DrawAll(dc);
        benchmark::DoNotOptimize(picture.Pixels()[1000]);
    }
    CBasePanel::SetSharedRecord(nullptr);
}
BENCHMARK_CAPTURE(BM_DrawFivePanels, unchanged, false)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_DrawFivePanels, after_knob_click, true)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_UpdateFivePanelsWithKnobClick(benchmark::State& state)
{
    Panels panels;
    if (!Started(state, panels)) {
        return;
    }
    // A click: the press that steps the knob and the release.
    for (auto _ : state) {
        panels.UpdateAll(kMouseLeftDown);
        panels.UpdateAll(kMouseReleased);
    }
    CBasePanel::SetSharedRecord(nullptr);
}
BENCHMARK(BM_UpdateFivePanelsWithKnobClick)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
