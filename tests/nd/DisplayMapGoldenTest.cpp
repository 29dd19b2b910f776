// The map alone, drawn offscreen into a 750 x 750 picture from the scenario's map scenes over the
// sample navigation data, past the range-change frames, and compared with the stored pictures:
// ARC with the sample route and every option, ROSE NAV over the generated terrain record past the
// terrain sweep, PLAN centred on the TO waypoint, "MAP NOT AVAIL", and intruders in ROSE geometry
// after SetGeometry.
#include "NdFixture.h"

#include "app/BitmapResources.h"
#include "app/EcamColours.h"
#include "nd/DisplayMap.h"
#include "nd/TerrainPatterns.h"
#include "platform/Bitmap.h"
#include "platform/qt/MemoryDc.h"
#include "scenario/NdMapScenes.h"
#include "scenario/NdSetters.h"
#include "scenario/TerrainRecordGenerator.h"
#include "support/BuildPaths.h"
#include "support/GoldenImage.h"

#include <memory>
#include <string>

namespace {

constexpr int32_t kSide = 750;
constexpr double kScale = kSide / 800.0;
const std::string kData = std::string(buildpaths::SourceFolder()) + "/assets/navdata";
// Frames that take the terrain picture past its sweep and through a fine pass.
constexpr int kTerrainFrames = 220;

class DisplayMapGoldenTest : public ::testing::WithParamInterface<NdMapScene>, public NdFixture {
protected:
    DisplayMapGoldenTest()
    {
        DisplayMap::ResetFromPoints();
        DisplayMap::ResetHoldEntry();
        BitmapResources::SetFolder(buildpaths::GeneratedBitmaps());
        picture.Create(kSide, kSide, EcamBlack);
        pixels = plat::CreateMemoryDc(picture);
        surface.SetDC(pixels.get());
        surface.SetScale(kScale);
        EXPECT_TRUE(airports.ReadDataBase((kData + "/Airports.dat").c_str()));
        EXPECT_TRUE(fixes.ReadFixDataBase((kData + "/Fixes.dat").c_str()));
        EXPECT_TRUE(navaids.ReadDataBase(kData.c_str()));
    }
    ~DisplayMapGoldenTest() override
    {
        DisplayMap::ResetFromPoints();
        DisplayMap::ResetHoldEntry();
        CAirportManager::ClearTable();
        CFixManager::ClearTable();
        navaids.ClearTable();
        BitmapResources::Reset();
    }

    void Draw(NdMapScene scene)
    {
        ScenarioRecord scenario;
        RouteFeed route(*scenario.Get());
        WriteNdMapScene(scenario, 0, scene, route);
        NdMapLayout& layout = scenario.Get()->cockpit.NdData[0].Modes.Map;
        layout.NavaidRecords[0].DatabaseIndex = navaids.FindFirstNavAid("LON");
        layout.NavaidRecords[1].DatabaseIndex = navaids.FindFirstNavAid("EPM");

        const NdMapCentre centre = NdMapCentreOf(scene);
        const bool withTerrain = scene == NdMapScene::RoseNavSample;
        if (withTerrain) {
            TerrainSettings settings;
            settings.Latitude = centre.Latitude;
            settings.Longitude = centre.Longitude;
            settings.SpacingNm = 2.5;
            ASSERT_TRUE(TerrainRecordGenerator(settings).Write(*terrain.Get()));
            NdSetters(scenario.Get()->cockpit.NdData[0], scenario.Get()->cockpit.NdCommonData[0]).Terrain(true);
        }

        auto map = std::make_unique<DisplayMap>();
        map->SetSharedRecord(scenario.Get());
        map->SetTerrainRecord(terrain.Get());
        map->SetTerrainPatterns(&TerrainPatterns::Generated());
        SideDisplayContext context;
        context.Scale = kScale;
        context.Surface = &surface;
        map->Initialise(context);
        map->SetClipBox(0, 0, kSide, kSide);
        const bool arc = scene == NdMapScene::ArcSample || scene == NdMapScene::MapNotAvailable;
        if (arc) {
            map->SetArcMode();
        } else if (scene == NdMapScene::PlanSample) {
            map->SetPlanMode();
        }
        MapUpdateRecord frame;
        frame.Surface = &surface;
        frame.CentreX = kSide / 2;
        frame.CentreY = arc ? 600 : kSide / 2;
        frame.Radius = arc ? 480 : 250;
        frame.Latitude = centre.Latitude;
        frame.Longitude = centre.Longitude;
        frame.Heading = centre.Heading;
        frame.TerrainHeading = centre.Heading;
        frame.Range = centre.Range;
        frame.MapAvailable = scenario.Get()->cockpit.NdCommonData[0].MapAvailable;
        frame.Airports = frame.Waypoints = frame.Vors = frame.Ndbs = frame.Constraints = 1;
        const plat::Rect all{0, 0, kSide, kSide};
        if (scene == NdMapScene::RoseTraffic) {
            IntruderFeed feed(*scenario.Get());
            AddNdTrafficAround(feed, centre.Latitude, centre.Longitude);
            for (int i = 0; i <= feed.Count(); ++i) {
                feed.SendNext();
                map->ReceiveExtraObject(scenario.Get()->cockpit.NdCommonData[0].ExtraObject);
            }
            for (int i = 0; i < 2; ++i) {
                surface.FillRectangle(&all, EcamBlack);
                map->BaseHsi::Update(scenario.Get());
                map->SetGeometry(frame);
                surface.DrawCircle(frame.CentreX, frame.CentreY, frame.Radius, 1, EcamWhite);
                map->DrawTcasIntruders(frame.Heading, map->GetRangeMetres());
            }
            return;
        }
        const int frames = route.FramesToPublish() + DisplayMap::kRangeChangeFrames;
        for (int i = 0; i < (withTerrain && frames < kTerrainFrames ? kTerrainFrames : frames); ++i) {
            route.StreamFrame();
            map->UpdateFromPoint(51.4775, -0.4300);
            surface.FillRectangle(&all, EcamBlack);
            map->Update(frame);
            if (scene != NdMapScene::PlanSample) {
                map->DrawCrossTrackError();
            }
        }
        EXPECT_EQ(map->GetNumberOfRoutePoints(), route.Count());
        if (withTerrain) {
            int32_t cells = 0;
            for (int c = 0; c < EgpwsMap::kClasses; ++c) {
                cells += map->GetTerrain().GetPublished(c)->Count;
            }
            EXPECT_GT(cells, 0) << "a fine pass was published";
        }
    }

    HeapTerrainRecord terrain;
    CAirportManager airports;
    CFixManager fixes;
    CNavAidManager navaids;
    plat::Bitmap picture;
    std::unique_ptr<plat::Dc> pixels;
    BaseDisplay surface;
};

TEST_P(DisplayMapGoldenTest, MatchesTheStoredPicture)
{
    Draw(GetParam());
    const std::string name = std::string("Map") + NdMapSceneName(GetParam()) + ".png";
    EXPECT_TRUE(golden::MatchesGolden(picture, std::string(buildpaths::SourceFolder()) + "/tests/nd/golden", name));
}

INSTANTIATE_TEST_SUITE_P(Scenes, DisplayMapGoldenTest,
                         ::testing::Values(NdMapScene::ArcSample, NdMapScene::RoseNavSample, NdMapScene::PlanSample,
                                           NdMapScene::MapNotAvailable, NdMapScene::RoseTraffic),
                         [](const ::testing::TestParamInfo<NdMapScene>& info) { return NdMapSceneName(info.param); });

} // namespace
