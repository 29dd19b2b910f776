// One ND frame per mode, drawn offscreen into a 750 x 750 picture on the Qt device context.
// NdFrameOf: the map base's share (BaseHsi::Update from the scenario's states, the radio data and
// the bearing pointers in the mode's geometry, nine TCAS intruders and 101 symbols of each kind).
// MapFrameOf: the map's share, DisplayMap::Update from the scenario's map scenes over the sample
// navigation data with their route and objects (ARC, ROSE NAV, PLAN), and the intruders of the
// ROSE ILS and VOR geometry after SetGeometry. MapStressOf: ARC, ROSE NAV and PLAN with a
// 250-point route and every object option on over the capacity-size synthetic data set.
// ArcTerrain and RoseNavTerrain draw the ARC and ROSE NAV map frames with the terrain picture
// selected at resolution 50 over the generated terrain record, past its sweep and first pass: the
// terrain's share of a frame is their median less that of Arc and RoseNav.
// UnitFrameOf: the whole ND unit as the display manager uses it, NavDisplay::Draw into its own
// buffer at the manager's scale plus the copy into a cockpit-sized picture, from the ARC scene
// (with the terrain picture at resolution 50 over the generated record, past its sweep), the
// engine block of mode 32, and the ARC stress state.
//
// PageFrameOf: one paint of each ND page as the unit draws it, the page's Update into a 750 x 750
// buffer at the ND area's scale (370 / 800) and the copy of the 370 x 370 area into a cockpit
// picture with the platform's row-copy blit, from the scenario's states over the sample navigation
// data: ROSE VOR with its intruders, ROSE ILS, ARC and ROSE NAV with the terrain picture at
// resolution 50 over the generated record, PLAN on the TO waypoint; PageFrameOf/Stress*: ARC,
// ROSE NAV and PLAN with the 250-point route at 320 NM and every object option on over the
// capacity-size synthetic data set.
// The figure to watch is the median time per frame of each mode.
#include "app/BaseDisplay.h"
#include "app/BitmapResources.h"
#include "app/EcamColours.h"
#include "nd/DisplayArch.h"
#include "nd/DisplayIls.h"
#include "nd/DisplayMap.h"
#include "nd/DisplayNav.h"
#include "nd/DisplayPlan.h"
#include "nd/DisplayVor.h"
#include "nd/IntruderDiamond.h"
#include "nd/NavDisplay.h"
#include "nd/TerrainPatterns.h"
#include "platform/Bitmap.h"
#include "platform/qt/MemoryDc.h"
#include "base/startup/ViewInitialise.h"
#include "scenario/EcamStates.h"
#include "scenario/NdMapScenes.h"
#include "scenario/NdSetters.h"
#include "scenario/NdStates.h"
#include "scenario/TerrainRecordGenerator.h"
#include "support/BuildPaths.h"
#include "tools/SyntheticNavData.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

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
    NdFrame(Mode mode) : mode(mode)
    {
        picture.Create(kSide, kSide, EcamBlack);
        dc = plat::CreateMemoryDc(picture);
        surface.SetDC(dc.get());
        surface.SetScale(kSide / 800.0);
        map = std::make_unique<DisplayMap>();
        map->SetSharedRecord(record.Get());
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
    }

    void Draw()
    {
        const plat::Rect all{0, 0, kSide, kSide};
        surface.FillRectangle(&all, EcamBlack);
        map->BaseHsi::Update(record.Get());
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
};

void NdFrameOf(benchmark::State& state, Mode mode)
{
    StartGui();
    BaseHsi::ResetShared();
    NdFrame frame(mode);
    frame.Draw();
    for (auto _ : state) {
        frame.Draw();
        benchmark::DoNotOptimize(frame.picture.Pixels());
    }
}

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

// The navigation databases of a bench: the sample data, or the capacity-size synthetic set.
struct Databases {
    explicit Databases(bool synthetic) : folder("plandor-nd-frame-bench-")
    {
        CAirportManager::ClearTable();
        CFixManager::ClearTable();
        navaids.ClearTable();
        std::string data = std::string(buildpaths::SourceFolder()) + "/assets/navdata";
        if (synthetic) {
            synthetic::NavDataSizes sizes;
            data = folder.Get();
            synthetic::WriteAirportsAndRunways(data, sizes.Airports);
            synthetic::WriteFixes(data, sizes.Fixes);
            synthetic::WriteStations(data, sizes.Vors, sizes.Ndbs);
        }
        airports.ReadDataBase((data + "/Airports.dat").c_str());
        fixes.ReadFixDataBase((data + "/Fixes.dat").c_str());
        navaids.ReadDataBase(data.c_str());
    }
    ~Databases()
    {
        CAirportManager::ClearTable();
        CFixManager::ClearTable();
        navaids.ClearTable();
    }

    synthetic::ScratchFolder folder;
    CAirportManager airports;
    CFixManager fixes;
    CNavAidManager navaids;
};

struct MapFrame {
    static constexpr int kTerrainFrames = 220;

    MapFrame(NdMapScene scene, bool stress, bool withTerrain = false) : scene(scene)
    {
        DisplayMap::ResetFromPoints();
        picture.Create(kSide, kSide, EcamBlack);
        dc = plat::CreateMemoryDc(picture);
        surface.SetDC(dc.get());
        surface.SetScale(kSide / 800.0);
        map = std::make_unique<DisplayMap>();
        map->SetSharedRecord(record.Get());
        SideDisplayContext context;
        context.Scale = kSide / 800.0;
        context.Surface = &surface;
        map->Initialise(context);
        map->SetClipBox(0, 0, kSide, kSide);
        RouteFeed route(*record.Get());
        WriteNdMapScene(record, 0, scene, route);
        const bool arc = scene == NdMapScene::ArcSample;
        if (withTerrain) {
            BitmapResources::SetFolder(buildpaths::GeneratedBitmaps());
            TerrainSettings settings;
            settings.Latitude = NdMapCentreOf(scene).Latitude;
            settings.Longitude = NdMapCentreOf(scene).Longitude;
            settings.SpacingNm = arc ? 3.0 : 1.5;
            TerrainRecordGenerator(settings).Write(*terrain);
            NdSetters(record.Get()->cockpit.NdData[0], record.Get()->cockpit.NdCommonData[0]).Terrain(true);
            map->SetTerrainRecord(terrain.get());
            map->SetTerrainPatterns(&TerrainPatterns::Generated());
        }
        if (arc) {
            map->SetArcMode();
        } else if (scene == NdMapScene::PlanSample) {
            map->SetPlanMode();
        }
        const NdMapCentre centre = NdMapCentreOf(scene);
        frame.Surface = &surface;
        frame.CentreX = kSide / 2;
        frame.CentreY = arc ? 600 : kSide / 2;
        frame.Radius = arc ? 480 : 250;
        frame.Latitude = centre.Latitude;
        frame.Longitude = centre.Longitude;
        frame.Heading = centre.Heading;
        frame.Range = stress ? 320 : centre.Range;
        if (stress) {
            // Over the start of the 250-point route, eastward from Toulouse.
            frame.Latitude = 43.63;
            frame.Longitude = 4.0;
        }
        frame.MapAvailable = 1;
        frame.Airports = frame.Waypoints = frame.Vors = frame.Ndbs = frame.Constraints = 1;
        RouteFeed stressRoute(*record.Get());
        if (stress) {
            AddNdRoute(stressRoute, RouteFeed::kMaxPoints);
        }
        RouteFeed& feed = stress ? stressRoute : route;
        if (scene == NdMapScene::RoseTraffic) {
            IntruderFeed intruders(*record.Get());
            AddNdTrafficAround(intruders, centre.Latitude, centre.Longitude);
            for (int i = 0; i <= intruders.Count(); ++i) {
                intruders.SendNext();
                map->ReceiveExtraObject(record.Get()->cockpit.NdCommonData[0].ExtraObject);
            }
        }
        const int frames = feed.FramesToPublish() + DisplayMap::kRangeChangeFrames;
        for (int i = 0; i < (withTerrain && frames < kTerrainFrames ? kTerrainFrames : frames); ++i) {
            feed.StreamFrame();
            Draw();
        }
    }

    void Draw()
    {
        const plat::Rect all{0, 0, kSide, kSide};
        surface.FillRectangle(&all, EcamBlack);
        if (scene == NdMapScene::RoseTraffic) {
            map->BaseHsi::Update(record.Get());
            map->SetGeometry(frame);
            map->DrawTcasIntruders(frame.Heading, map->GetRangeMetres());
            return;
        }
        map->UpdateFromPoint(frame.Latitude, frame.Longitude);
        map->Update(frame);
        if (scene != NdMapScene::PlanSample) {
            map->DrawCrossTrackError();
        }
    }

    NdMapScene scene;
    ScenarioRecord record;
    std::unique_ptr<TrnShmSpace> terrain = std::make_unique<TrnShmSpace>();
    plat::Bitmap picture;
    std::unique_ptr<plat::Dc> dc;
    BaseDisplay surface;
    std::unique_ptr<DisplayMap> map;
    MapUpdateRecord frame;
};

void MapFrameOf(benchmark::State& state, NdMapScene scene, bool stress, bool withTerrain)
{
    StartGui();
    BaseHsi::ResetShared();
    Databases databases(stress);
    MapFrame frame(scene, stress, withTerrain);
    for (auto _ : state) {
        frame.Draw();
        benchmark::DoNotOptimize(frame.picture.Pixels());
    }
    state.counters["routePoints"] = frame.map->GetNumberOfRoutePoints();
    state.counters["lastListed"] = frame.map->GetObjectCount();
    state.counters["partial"] = frame.map->IsMapPartiallyDisplayed() ? 1 : 0;
}

#define PLANDOR_MAP_BENCH(name, scene, stress, terrain)                                                                \
    BENCHMARK_CAPTURE(MapFrameOf, name, scene, stress, terrain)                                                        \
        ->Unit(benchmark::kMicrosecond)                                                                                \
        ->Repetitions(5)                                                                                               \
        ->ReportAggregatesOnly(true)

PLANDOR_MAP_BENCH(Arc, NdMapScene::ArcSample, false, false);
PLANDOR_MAP_BENCH(RoseNav, NdMapScene::RoseNavSample, false, false);
PLANDOR_MAP_BENCH(ArcTerrain, NdMapScene::ArcSample, false, true);
PLANDOR_MAP_BENCH(RoseNavTerrain, NdMapScene::RoseNavSample, false, true);
PLANDOR_MAP_BENCH(Plan, NdMapScene::PlanSample, false, false);
PLANDOR_MAP_BENCH(RoseIlsVorIntruders, NdMapScene::RoseTraffic, false, false);
PLANDOR_MAP_BENCH(StressArc, NdMapScene::ArcSample, true, false);
PLANDOR_MAP_BENCH(StressRoseNav, NdMapScene::RoseNavSample, true, false);
PLANDOR_MAP_BENCH(StressPlan, NdMapScene::PlanSample, true, false);

// The unit at the captain ND's place in a cockpit-sized picture.
struct UnitFrame {
    static constexpr int kSettledFrames = 220;

    UnitFrame(NdMapScene scene, uint32_t mode, bool stress)
    {
        ViewInitialise::SetPause(0);
        DisplayMap::ResetFromPoints();
        BitmapResources::SetFolder(buildpaths::GeneratedBitmaps());
        picture.Create(2730, 3960, EcamBlack);
        target = plat::CreateMemoryDc(picture);
        RouteFeed route(*record.Get());
        WriteNdMapScene(record, 0, scene, route);
        NdDataBlock& nd = record.Get()->cockpit.NdData[0];
        nd.Header.PowerBits = 0x04;
        nd.Mode.NdMode = mode;
        if (mode == NavDisplay::kModeEngines) {
            WriteEcamState(record, EcamState::Cruise);
        }
        TerrainSettings settings;
        settings.Latitude = NdMapCentreOf(scene).Latitude;
        settings.Longitude = NdMapCentreOf(scene).Longitude;
        settings.SpacingNm = kNdSceneTerrainSpacingNm;
        TerrainRecordGenerator(settings).Write(*terrain);
        RouteFeed stressRoute(*record.Get());
        if (stress) {
            AddNdRoute(stressRoute, RouteFeed::kMaxPoints);
            nd.Modes.Map.Range = 320;
            nd.Modes.Map.PresentLatitude = 43.63;
            nd.Modes.Map.PresentLongitude = 4.0;
        }
        unit.LoadBackgroundBitmap(BitmapResources::kNdBackground);
        SideDisplayContext context;
        context.Scale = 370 / 800.0;
        context.Left = 420;
        context.Top = 1807;
        context.Right = 790;
        context.Bottom = 2177;
        context.SharedRecord = record.Get();
        context.Terrain = terrain.get();
        unit.Initialise(&context);
        unit.SetDisplayIndex(2);
        unit.SetTerrainPatterns(&TerrainPatterns::Generated());
        RouteFeed& feed = stress ? stressRoute : route;
        const int frames = feed.FramesToPublish() + DisplayMap::kRangeChangeFrames;
        for (int i = 0; i < (frames < kSettledFrames ? kSettledFrames : frames); ++i) {
            feed.StreamFrame();
            Draw();
        }
    }
    ~UnitFrame() { BitmapResources::Reset(); }

    void Draw()
    {
        const NdDataBlock* nd = &record.Get()->cockpit.NdData[0];
        unit.Update(nd);
        unit.Draw(nd, target.get());
    }

    ScenarioRecord record;
    std::unique_ptr<TrnShmSpace> terrain = std::make_unique<TrnShmSpace>();
    plat::Bitmap picture;
    std::unique_ptr<plat::Dc> target;
    NavDisplay unit;
};

void UnitFrameOf(benchmark::State& state, NdMapScene scene, uint32_t mode, bool stress)
{
    StartGui();
    BaseHsi::ResetShared();
    Databases databases(stress);
    UnitFrame frame(scene, mode, stress);
    for (auto _ : state) {
        frame.Draw();
        benchmark::DoNotOptimize(frame.picture.Pixels());
    }
    state.counters["routePoints"] = frame.unit.GetArc().GetMap().GetNumberOfRoutePoints();
}

// One paint of the ARC page with terrain in the frame of a range change: the range is toggled
// between the two values on every paint. A change to a fine range scans a whole terrain pass in
// that paint; the coarse ranges keep their steps.
void UnitRangeChangeOf(benchmark::State& state, uint16_t first, uint16_t second)
{
    StartGui();
    BaseHsi::ResetShared();
    Databases databases(false);
    UnitFrame frame(NdMapScene::ArcTerrain, NavDisplay::kModeArc, false);
    uint16_t& range = frame.record.Get()->cockpit.NdData[0].Modes.Map.Range;
    for (auto _ : state) {
        range = range == first ? second : first;
        frame.Draw();
        benchmark::DoNotOptimize(frame.picture.Pixels());
    }
}

BENCHMARK_CAPTURE(UnitRangeChangeOf, Fine40And20, 40, 20)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(UnitRangeChangeOf, Coarse160And320, 160, 320)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

#define PLANDOR_UNIT_BENCH(name, scene, mode, stress)                                                                  \
    BENCHMARK_CAPTURE(UnitFrameOf, name, scene, mode, stress)                                                          \
        ->Unit(benchmark::kMicrosecond)                                                                                \
        ->Repetitions(5)                                                                                               \
        ->ReportAggregatesOnly(true)


enum class Page { RoseVor, RoseIls, Arc, RoseNav, Plan };

struct PageFrame {
    static constexpr int32_t kArea = 370;
    static constexpr int32_t kTerrainFrames = 220;
    // The captain ND area of the cockpit picture.
    static constexpr int32_t kAreaLeft = 420;
    static constexpr int32_t kAreaTop = 1807;
    // The TO waypoint WOD of the sample route.
    static constexpr int32_t kCentreId = 702;

    PageFrame(Page page, bool stress) : page(page)
    {
        DisplayMap::ResetFromPoints();
        DisplayMap::ResetHoldEntry();
        BitmapResources::SetFolder(buildpaths::GeneratedBitmaps());
        buffer.Create(kSide, kSide, EcamBlack);
        bufferDc = plat::CreateMemoryDc(buffer);
        cockpit.Create(kAreaLeft + kArea, kAreaTop + kArea, EcamBlack);
        cockpitDc = plat::CreateMemoryDc(cockpit);
        surface.SetDC(bufferDc.get());
        surface.SetScale(kArea / 800.0);
        WriteState(stress);
        SideDisplayContext context;
        context.Scale = kArea / 800.0;
        context.Right = kArea;
        context.Bottom = kArea;
        context.Surface = &surface;
        context.SharedRecord = record.Get();
        context.Terrain = terrain.get();
        switch (page) {
        case Page::RoseVor:
            vor = std::make_unique<DisplayVor>();
            vor->Initialise(context);
            break;
        case Page::RoseIls:
            ils = std::make_unique<DisplayIls>();
            ils->Initialise(context);
            break;
        case Page::Arc:
            arc = std::make_unique<DisplayArch>();
            arc->Initialise(context);
            arc->SetTerrainPatterns(&TerrainPatterns::Generated());
            break;
        case Page::RoseNav:
            nav = std::make_unique<DisplayNav>();
            nav->Initialise(context);
            nav->SetTerrainPatterns(&TerrainPatterns::Generated());
            break;
        case Page::Plan:
            plan = std::make_unique<DisplayPlan>();
            plan->Initialise(context);
            break;
        }
        if (page == Page::RoseVor) {
            IntruderFeed feed(*record.Get());
            AddNdTrafficAround(feed, 51.47, -0.40);
            for (int i = 0; i <= feed.Count(); ++i) {
                feed.SendNext();
                vor->GetMap().ReceiveExtraObject(record.Get()->cockpit.NdCommonData[0].ExtraObject);
            }
        }
        const int frames = route.FramesToPublish() + DisplayMap::kRangeChangeFrames;
        const bool withTerrain = page == Page::Arc || page == Page::RoseNav;
        for (int i = 0; i < (withTerrain && frames < kTerrainFrames ? kTerrainFrames : frames); ++i) {
            route.StreamFrame();
            Draw();
        }
    }

    void WriteState(bool stress)
    {
        GenericSimSharedMemory& r = *record.Get();
        NdSetters nd(r.cockpit.NdData[0], r.cockpit.NdCommonData[0]);
        switch (page) {
        case Page::RoseVor:
            WriteNdState(record, 0, NdState::RoseVor);
            nd.RosePosition(51.47, -0.40, 20).VorStation("GAI", 115.8, 250.0, 4.0, true, true);
            return;
        case Page::RoseIls:
            WriteNdState(record, 0, NdState::RoseIls);
            nd.RosePosition(51.47, -0.40, 10).IlsStation("ILL", 109.5, 271.0, -0.5, 0.3, true, true);
            return;
        case Page::Arc:
        case Page::RoseNav:
        case Page::Plan: break;
        }
        const NdMapScene scene = page == Page::Arc       ? NdMapScene::ArcSample
                                 : page == Page::RoseNav ? NdMapScene::RoseNavSample
                                                         : NdMapScene::PlanSample;
        // The stress state streams its own route instead of the scene's.
        RouteFeed sample(r);
        WriteNdMapScene(record, 0, scene, stress ? sample : route);
        r.cockpit.NdData[0].MapOrientation = static_cast<float>(NdMapCentreOf(scene).Heading);
        if (page != Page::Plan) {
            TerrainSettings settings;
            settings.Latitude = NdMapCentreOf(scene).Latitude;
            settings.Longitude = NdMapCentreOf(scene).Longitude;
            settings.SpacingNm = page == Page::Arc ? 3.0 : 1.5;
            TerrainRecordGenerator(settings).Write(*terrain);
            nd.Terrain(true);
        }
        if (stress) {
            AddNdRoute(route, RouteFeed::kMaxPoints);
            nd.Range(320).Position(43.63, 4.0);
        } else if (page == Page::Plan) {
            nd.Position(51.47, -0.40);
        }
    }

    void Draw()
    {
        const plat::Rect all{0, 0, kArea, kArea};
        NdDataBlock* block = &record.Get()->cockpit.NdData[0];
        surface.FillRectangle(&all, EcamBlack);
        switch (page) {
        case Page::RoseVor: vor->Update(block); break;
        case Page::RoseIls: ils->Update(block); break;
        case Page::Arc: arc->Update(block); break;
        case Page::RoseNav:
            nav->UpdatePosition(block, 4);
            nav->Update(block);
            break;
        case Page::Plan: plan->Update(block, kCentreId); break;
        }
        cockpitDc->BitBlt(kAreaLeft, kAreaTop, kArea, kArea, buffer, 0, 0);
    }

    Page page;
    ScenarioRecord record;
    RouteFeed route{*record.Get()};
    std::unique_ptr<TrnShmSpace> terrain = std::make_unique<TrnShmSpace>();
    plat::Bitmap buffer;
    std::unique_ptr<plat::Dc> bufferDc;
    plat::Bitmap cockpit;
    std::unique_ptr<plat::Dc> cockpitDc;
    BaseDisplay surface;
    std::unique_ptr<DisplayVor> vor;
    std::unique_ptr<DisplayIls> ils;
    std::unique_ptr<DisplayArch> arc;
    std::unique_ptr<DisplayNav> nav;
    std::unique_ptr<DisplayPlan> plan;
};

void PageFrameOf(benchmark::State& state, Page page, bool stress)
{
    StartGui();
    BaseHsi::ResetShared();
    Databases databases(stress);
    PageFrame frame(page, stress);
    for (auto _ : state) {
        frame.Draw();
        benchmark::DoNotOptimize(frame.cockpit.Pixels());
    }
    BitmapResources::Reset();
}

#define PLANDOR_PAGE_BENCH(name, page, stress)                                                                         \
    BENCHMARK_CAPTURE(PageFrameOf, name, page, stress)                                                                 \
        ->Unit(benchmark::kMicrosecond)                                                                                \
        ->Repetitions(5)                                                                                               \
        ->ReportAggregatesOnly(true)

PLANDOR_UNIT_BENCH(UnitArcTerrain, NdMapScene::ArcTerrain, NavDisplay::kModeArc, false);
PLANDOR_UNIT_BENCH(UnitEngines, NdMapScene::ArcSample, NavDisplay::kModeEngines, false);
PLANDOR_UNIT_BENCH(UnitStressArc, NdMapScene::ArcSample, NavDisplay::kModeArc, true);

PLANDOR_PAGE_BENCH(RoseVor, Page::RoseVor, false);
PLANDOR_PAGE_BENCH(RoseIls, Page::RoseIls, false);
PLANDOR_PAGE_BENCH(ArcTerrain, Page::Arc, false);
PLANDOR_PAGE_BENCH(RoseNavTerrain, Page::RoseNav, false);
PLANDOR_PAGE_BENCH(Plan, Page::Plan, false);
PLANDOR_PAGE_BENCH(StressArc, Page::Arc, true);
PLANDOR_PAGE_BENCH(StressRoseNav, Page::RoseNav, true);
PLANDOR_PAGE_BENCH(StressPlan, Page::Plan, true);

} // namespace
