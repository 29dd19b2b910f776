// The terrain picture's worst cases over the generated terrain, drawn offscreen into a 750 x 750
// picture on the Qt device context at the display manager's scale: (a) ARC 10 NM and (b) ROSE
// 20 NM at resolution 100 (fine, a pass a frame), (c) ROSE 320 NM at 100 (coarse, 8 frames a
// pass), (d) ARC 160 NM at 25 (30 frames a pass), and (e) a terrain counter changed every frame,
// which never completes a fine pass and so measures the snapshot alone.
//
// Each update is timed twice, on two maps fed the same frames: one draws the patterns, the other
// has no pattern bitmaps and so scans, classifies and masks without a single copy. "scan" is the
// second's time, "draw" the difference; mean and maximum per update over whole passes, in
// microseconds. The figure to watch is total_max_us against the 10 ms bound.
#include "app/BaseDisplay.h"
#include "app/BitmapResources.h"
#include "app/EcamColours.h"
#include "base/record/GenericSimSharedMemory.h"
#include "nd/EgpwsMap.h"
#include "nd/TerrainPatterns.h"
#include "platform/Bitmap.h"
#include "platform/qt/MemoryDc.h"
#include "scenario/TerrainRecordGenerator.h"
#include "support/BuildPaths.h"
#include "support/TerrainPage.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>

namespace {

constexpr int32_t kSide = 750;
constexpr double kScale = 0.4625;

void StartGui()
{
    static int argc = 1;
    static char name[] = "bench_terrain";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication application(argc, argv);
}

struct Scenario {
    bool arc;
    uint32_t range;
    uint32_t resolution;
    double spacingNm; // puts as many cells as the scan window holds inside the clip rectangle
    int passFrames;
    bool counterEveryFrame;
};

struct TerrainBench {
    explicit TerrainBench(const Scenario& s) : scenario(s), drawing(s.arc, kScale), scanning(s.arc, kScale)
    {
        BitmapResources::SetFolder(buildpaths::GeneratedBitmaps());
        picture.Create(kSide, kSide, EcamBlack);
        dc = plat::CreateMemoryDc(picture);
        surface.SetDC(dc.get());
        surface.SetScale(kScale);
        TerrainSettings settings;
        settings.Latitude = TerrainPage::kLatitude;
        settings.Longitude = TerrainPage::kLongitude;
        settings.SpacingNm = s.spacingNm;
        settings.AltitudeMetres = 1000.0;
        TerrainRecordGenerator(settings).Write(*terrain);
        static const TerrainPatterns kNone{};
        drawing.SetUp(surface, terrain.get(), record.get());
        scanning.SetUp(surface, terrain.get(), record.get(), &kNone);
        for (TerrainPage* page : {&drawing, &scanning}) {
            page->Input.GroundSpeed = 150.0f;
            page->Input.Caution = 1;
            page->Input.Resolution = s.resolution;
            page->SetRange(s.range);
        }
    }

    // Microseconds of one update of the map.
    double Time(TerrainPage& page)
    {
        const plat::Rect all{0, 0, kSide, kSide};
        surface.FillRectangle(&all, EcamBlack);
        const auto start = std::chrono::steady_clock::now();
        page.Update();
        return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    }

    void Frame()
    {
        if (scenario.counterEveryFrame) {
            TerrainRecordGenerator::RaiseCounter(*terrain);
        }
        const double total = Time(drawing);
        const double scan = Time(scanning);
        const double draw = std::max(0.0, total - scan);
        ++frames;
        scanSum += scan;
        drawSum += draw;
        scanMax = std::max(scanMax, scan);
        drawMax = std::max(drawMax, draw);
        totalMax = std::max(totalMax, total);
    }

    Scenario scenario;
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    std::unique_ptr<TrnShmSpace> terrain = std::make_unique<TrnShmSpace>();
    plat::Bitmap picture;
    std::unique_ptr<plat::Dc> dc;
    BaseDisplay surface;
    TerrainPage drawing;
    TerrainPage scanning;
    int frames = 0;
    double scanSum = 0.0;
    double drawSum = 0.0;
    double scanMax = 0.0;
    double drawMax = 0.0;
    double totalMax = 0.0;
};

void TerrainUpdate(benchmark::State& state, Scenario scenario)
{
    StartGui();
    auto bench = std::make_unique<TerrainBench>(scenario);
    // Snapshot and two whole passes before the measured ones, so the published lists are full.
    for (int i = 0; i < 1 + 2 * scenario.passFrames; ++i) {
        bench->Frame();
    }
    bench->frames = 0;
    bench->scanSum = bench->drawSum = bench->scanMax = bench->drawMax = bench->totalMax = 0.0;
    for (auto _ : state) {
        for (int i = 0; i < scenario.passFrames; ++i) {
            bench->Frame();
        }
        benchmark::DoNotOptimize(bench->picture.Pixels());
    }
    const double frames = std::max(1, bench->frames);
    state.counters["scan_mean_us"] = bench->scanSum / frames;
    state.counters["scan_max_us"] = bench->scanMax;
    state.counters["draw_mean_us"] = bench->drawSum / frames;
    state.counters["draw_max_us"] = bench->drawMax;
    state.counters["total_max_us"] = bench->totalMax;
    int32_t cells = 0;
    for (int k = 0; k < EgpwsMap::kClasses; ++k) {
        cells += bench->drawing.Map->GetPublished(k)->Count;
    }
    state.counters["cells"] = cells;
}

BENCHMARK_CAPTURE(TerrainUpdate, a_Arc10Res100, Scenario{true, 10, 100, 1.0, 1, false})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50);
BENCHMARK_CAPTURE(TerrainUpdate, b_Rose20Res100, Scenario{false, 20, 100, 2.3, 1, false})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50);
BENCHMARK_CAPTURE(TerrainUpdate, c_Rose320Res100, Scenario{false, 320, 100, 4.3, 8, false})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(TerrainUpdate, d_Arc160Res25, Scenario{true, 160, 25, 1.4, 30, false})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(TerrainUpdate, e_CounterEveryFrame, Scenario{true, 10, 100, 1.0, 1, true})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50);

} // namespace
