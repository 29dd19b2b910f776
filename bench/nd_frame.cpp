// One ND frame per mode as far as the map base is built: BaseHsi::Update from the scenario's
// states, the radio data and the bearing pointers in the mode's geometry, nine TCAS intruders and
// 101 symbols of each kind with diamond labels, drawn offscreen into a 750 x 750 picture on the Qt
// device context. The figure to watch is the median time per frame of each mode. ArcTerrain and
// RoseNavTerrain draw the same frames with the terrain picture selected over the generated terrain
// record (fine range, resolution 100, a caution); terrain_us is its share of each frame.
#include "app/BaseDisplay.h"
#include "app/BitmapResources.h"
#include "app/EcamColours.h"
#include "nd/DisplayMap.h"
#include "nd/IntruderDiamond.h"
#include "platform/Bitmap.h"
#include "platform/qt/MemoryDc.h"
#include "scenario/NdStates.h"
#include "scenario/TerrainRecordGenerator.h"
#include "support/BuildPaths.h"
#include "support/TerrainPage.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr int32_t kSide = 750;
constexpr int kObjects = 101;

void StartGui()
{
    static int argc = 1;
    static char name[] = "bench_nd_frame";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication application(argc, argv);
}

enum class Mode { Arc, RoseNav, RoseVor, RoseIls, Plan };

struct NdFrame {
    NdFrame(Mode mode, bool withTerrain = false) : mode(mode)
    {
        picture.Create(kSide, kSide, EcamBlack);
        dc = plat::CreateMemoryDc(picture);
        surface.SetDC(dc.get());
        surface.SetScale(kSide / 800.0);
        map = std::make_unique<DisplayMap>();
        map->SetSharedMemory(record.Get());
        map->SetScale(kSide / 800.0);
        map->SetUpSubItems(0, 0);
        SideDisplayContext context;
        context.Scale = kSide / 800.0;
        context.Surface = &surface;
        map->SetUpSymbols(context);
        intruders.Initialise(&surface, kSide / 800.0);
        const NdState state = mode == Mode::RoseVor ? NdState::RoseVor
                              : mode == Mode::RoseIls ? NdState::RoseIls
                                                      : NdState::ArcMap;
        WriteNdState(record, 0, state);
        IntruderFeed feed(*record.Get());
        AddNdTraffic(feed);
        for (int i = 0; i <= feed.Count(); ++i) {
            feed.SendNext();
            map->ReceiveExtraObject(record.Get()->cockpit.NdCommonData[0].ExtraObject);
        }
        if (withTerrain) {
            SetUpTerrain();
        }
    }

    // The terrain picture of the ARC or ROSE NAV page over the generated record, 10 or 40 NM.
    void SetUpTerrain()
    {
        BitmapResources::SetFolder(buildpaths::GeneratedBitmaps());
        TerrainSettings settings;
        settings.SpacingNm = mode == Mode::Arc ? 1.0 : 3.0;
        TerrainRecordGenerator(settings).Write(*terrainRecord);
        terrain = std::make_unique<TerrainPage>(mode == Mode::Arc, kSide / 800.0);
        terrain->SetUp(surface, terrainRecord.get(), record.Get());
        terrain->Input.GroundSpeed = 150.0f;
        terrain->Input.Caution = 1;
        terrain->SetRange(mode == Mode::Arc ? 10 : 40);
    }

    void Draw()
    {
        const plat::Rect all{0, 0, kSide, kSide};
        surface.FillRectangle(&all, EcamBlack);
        map->Update(record.Get());
        if (terrain != nullptr) {
            const auto start = std::chrono::steady_clock::now();
            terrain->Update();
            terrainMicroseconds += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
            ++terrainFrames;
        }
        const int32_t cx = kSide / 2;
        switch (mode) {
        case Mode::Arc:
        case Mode::RoseNav:
        case Mode::Plan:
            map->DrawRadioData(&surface);
            if (mode != Mode::Plan) {
                map->DrawMapPointers(MapPointerGeometry{&surface, map->GetHeading(), mode == Mode::Arc ? 480 : 235, cx,
                                                        mode == Mode::Arc ? 560 : cx,
                                                        static_cast<uint8_t>(mode == Mode::Arc ? 1 : 0)});
            }
            break;
        case Mode::RoseVor:
        case Mode::RoseIls: {
            const NdDataBlock& nd = record.Get()->cockpit.NdData[0];
            const NavaidDisplayRecord* navaids = mode == Mode::RoseVor ? nd.Modes.RoseVor.BearingPointerRecords
                                                                       : nd.Modes.RoseIls.BearingPointerRecords;
            if (mode == Mode::RoseVor) {
                map->DrawVorRadioData(&surface, 0);
            } else {
                map->DrawIlsRadioData(&surface, 0);
            }
            map->DrawPointers(NavPointerRecord{&surface, &navaids[0], &navaids[1], 235, 117, map->GetHeading(), 0, 0,
                                               cx, cx});
            break;
        }
        }
        intruders.SetOptions(map->GetTcasOptions());
        for (int i = 0; i < BaseHsi::kExtraObjects; ++i) {
            IntruderRecord intruder;
            memcpy(&intruder, BaseHsi::GetExtraObject(i), sizeof(intruder));
            intruders.Draw(100 + 60 * i, 300 + 20 * i, &intruder);
        }
        for (int i = 0; i < kObjects; ++i) {
            const int32_t x = 40 + (i * 37) % 670;
            const int32_t y = 60 + (i * 53) % 600;
            map->DrawAirportSymbol(x, y, EcamWhite);
            map->DrawNdbSymbol(x + 9, y, EcamMagenta);
            map->DrawVorSymbol(x, y + 9, EcamCyan);
            map->DrawDiamondLabel("WPT01", i % 2 == 0 ? EcamGreen : EcamBlue, x + 9, y + 9);
        }
    }

    Mode mode;
    ScenarioRecord record;
    plat::Bitmap picture;
    std::unique_ptr<plat::Dc> dc;
    BaseDisplay surface;
    std::unique_ptr<DisplayMap> map;
    IntruderDiamond intruders;
    std::unique_ptr<TrnShmSpace> terrainRecord = std::make_unique<TrnShmSpace>();
    std::unique_ptr<TerrainPage> terrain;
    double terrainMicroseconds = 0.0;
    int terrainFrames = 0;
};

void NdFrameOf(benchmark::State& state, Mode mode, bool withTerrain)
{
    StartGui();
    BaseHsi::ResetShared();
    NdFrame frame(mode, withTerrain);
    // The terrain's snapshot frame and its first pass.
    frame.Draw();
    frame.Draw();
    frame.terrainMicroseconds = 0.0;
    frame.terrainFrames = 0;
    for (auto _ : state) {
        frame.Draw();
        benchmark::DoNotOptimize(frame.picture.Pixels());
    }
    if (withTerrain) {
        state.counters["terrain_us"] = frame.terrainMicroseconds / std::max(1, frame.terrainFrames);
    }
}

void NdFrameOf(benchmark::State& state, Mode mode) { NdFrameOf(state, mode, false); }

BENCHMARK_CAPTURE(NdFrameOf, Arc, Mode::Arc)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(NdFrameOf, RoseNav, Mode::RoseNav)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(NdFrameOf, RoseVor, Mode::RoseVor)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(NdFrameOf, RoseIls, Mode::RoseIls)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(NdFrameOf, Plan, Mode::Plan)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_CAPTURE(NdFrameOf, ArcTerrain, Mode::Arc, true)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(NdFrameOf, RoseNavTerrain, Mode::RoseNav, true)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
