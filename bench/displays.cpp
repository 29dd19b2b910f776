// One paint of the display manager with the program's heads (both PFDs and the three standby
// instruments, OptFullUpdate set) into a cockpit-sized picture, climb state on both sides. With
// NDs: the same with both ND screens in the ARC scene with the terrain picture on over the
// generated terrain record (all four NDs updated, both ND screens drawn every paint). The figure
// to watch is the median time per paint.
#include "app/BaseDisplay.h"
#include "app/BitmapResources.h"
#include "app/EcamColours.h"
#include "base/record/TrnShmSpace.h"
#include "nd/TerrainPatterns.h"
#include "platform/Bitmap.h"
#include "platform/qt/GuiApplication.h"
#include "platform/qt/MemoryDc.h"
#include "scenario/NdMapScenes.h"
#include "scenario/PfdStates.h"
#include "scenario/ScenarioRecord.h"
#include "scenario/TerrainRecordGenerator.h"
#include "shell/DisplayManager.h"
#include "shell/ProgramDisplayHeads.h"
#include "support/BuildPaths.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>

namespace {

void StartGui()
{
    static int argc = 1;
    static char name[] = "bench_displays";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static plat::GuiApplication application(argc, argv);
}

void DisplayManagerPaint(benchmark::State& state, bool withNds)
{
    StartGui();
    plat::Bitmap picture;
    picture.Create(2730, 3960, EcamBlack);
    const std::unique_ptr<plat::Dc> dc = plat::CreateMemoryDc(picture);
    BaseDisplay surface;
    surface.SetDC(dc.get());
    ScenarioRecord record;
    WritePfdState(record, 0, PfdState::Climb);
    WritePfdState(record, 1, PfdState::Climb);
    WriteStandbyState(record, PfdState::Climb);
    const int32_t fonts[] = {90, 70, 90, 120, 80, 60};
    std::copy(std::begin(fonts), std::end(fonts), record.Get()->control.FontSizes);
    for (PfdDataBlock* block : {&record.Pfd(0), &record.Pfd(1)}) {
        block->Header.PowerBits = block->Header.OnBits = block->Header.ValidBits = 0x3F;
    }
    record.Get()->environment.OptFullUpdate = 1;
    const auto terrain = std::make_unique<TrnShmSpace>();
    RouteFeed route(*record.Get());
    if (withNds) {
        for (int side = 0; side < 2; ++side) {
            WriteNdMapScene(record, side, NdMapScene::ArcTerrain, route);
            DisplayBlockHeader& header = record.Get()->cockpit.NdData[side].Header;
            header.PowerBits = header.OnBits = header.ValidBits = 0x3F;
        }
        TerrainSettings settings;
        settings.Latitude = NdMapCentreOf(NdMapScene::ArcTerrain).Latitude;
        settings.Longitude = NdMapCentreOf(NdMapScene::ArcTerrain).Longitude;
        settings.SpacingNm = kNdSceneTerrainSpacingNm;
        TerrainRecordGenerator(settings).Write(*terrain);
    }
    ProgramDisplayHeads heads;
    DisplayManager manager;
    manager.SetHeads(heads.Heads());
    manager.Initialise(terrain.get(), record.Get(), &surface);
    BitmapResources::SetFolder((std::string(buildpaths::BuildFolder()) + "/assets/Bitmaps").c_str());
    manager.LoadBackgroundBitmaps(BitmapResources::kNdBackground, BitmapResources::kNdBackground);
    manager.SetTerrainPatterns(&TerrainPatterns::Generated());
    manager.LoadAltitudeDigitBitmaps(BitmapResources::kAltitudeDigits, BitmapResources::kAltitudeTwoDigits);
    const plat::Rect view{0, 1600, 1280, 2624};
    for (int i = 0; i < 320; ++i) {
        route.StreamFrame();
        manager.Draw(view, dc.get());
    }
    for (auto _ : state) {
        manager.Draw(view, dc.get());
        benchmark::DoNotOptimize(picture.Pixels());
    }
}
BENCHMARK_CAPTURE(DisplayManagerPaint, Pfds, false)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(DisplayManagerPaint, PfdsAndArcNdsWithTerrain, true)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
