// The ND unit as the display manager uses it: its own buffer at the manager's scale, copied into a
// 370 x 370 offscreen picture, over the sample navigation data and the generated terrain, compared
// with the stored pictures: ARC with the sample route and terrain past the terrain sweep, the same
// on side 1, the engine block of mode 32, "MODE CHANGE" on the fifth paint, the red "HDG", "MAP
// PARTIALLY DISPLAYED" over a fix database beyond the map's budget, and the blank, self-test and
// frame pictures.
#include "ManyFixes.h"

#include "app/BaseDisplay.h"
#include "app/BitmapResources.h"
#include "app/EcamColours.h"
#include "base/startup/ViewInitialise.h"
#include "nd/BaseHsi.h"
#include "nd/DisplayMap.h"
#include "nd/NavDisplay.h"
#include "nd/TerrainPatterns.h"
#include "navdata/CAirportManager.h"
#include "navdata/CFixManager.h"
#include "navdata/CNavAidManager.h"
#include "platform/Bitmap.h"
#include "platform/qt/MemoryDc.h"
#include "scenario/EcamStates.h"
#include "scenario/NdMapScenes.h"
#include "scenario/TerrainRecordGenerator.h"
#include "support/BuildPaths.h"
#include "support/GoldenImage.h"
#include "support/HeapRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

namespace {

constexpr int32_t kNavDisplayGoldenTestSide = 370;
// Paints that take the ARC map past its range change and the terrain picture past its sweep.
constexpr int kSettledPaints = 220;
const std::string kData = std::string(buildpaths::SourceFolder()) + "/assets/navdata";

enum class UnitPicture { Arc, ArcSide1, RoseNav, RoseVor, RoseIls, Plan, Engines, ModeChange, HeadingFlag, MapPartial, Blank, SelfTest, Frame };

const char* NameOf(UnitPicture picture)
{
    switch (picture) {
    case UnitPicture::Arc: return "Arc";
    case UnitPicture::ArcSide1: return "ArcSide1";
    case UnitPicture::RoseNav: return "RoseNav";
    case UnitPicture::RoseVor: return "RoseVor";
    case UnitPicture::RoseIls: return "RoseIls";
    case UnitPicture::Plan: return "Plan";
    case UnitPicture::Engines: return "Engines";
    case UnitPicture::ModeChange: return "ModeChange";
    case UnitPicture::HeadingFlag: return "HeadingFlag";
    case UnitPicture::MapPartial: return "MapPartial";
    case UnitPicture::Blank: return "Blank";
    case UnitPicture::SelfTest: return "SelfTest";
    case UnitPicture::Frame: return "Frame";
    }
    return "?";
}

class NavDisplayGoldenTest : public ::testing::TestWithParam<UnitPicture> {
protected:
    NavDisplayGoldenTest()
    {
        ViewInitialise::SetPause(0);
        BaseHsi::ResetShared();
        BaseDisplay::ResetRotatedFonts();
        DisplayMap::ResetFromPoints();
        DisplayMap::ResetHoldEntry();
        BitmapResources::SetFolder(buildpaths::GeneratedBitmaps());
        picture.Create(kNavDisplayGoldenTestSide, kNavDisplayGoldenTestSide, EcamBlack);
        target = plat::CreateMemoryDc(picture);
        EXPECT_TRUE(airports.ReadDataBase((kData + "/Airports.dat").c_str()));
        EXPECT_TRUE(fixes.ReadFixDataBase((kData + "/Fixes.dat").c_str()));
        EXPECT_TRUE(navaids.ReadDataBase(kData.c_str()));
    }
    ~NavDisplayGoldenTest() override
    {
        DisplayMap::ResetFromPoints();
        DisplayMap::ResetHoldEntry();
        BaseHsi::ResetShared();
        BaseDisplay::ResetRotatedFonts();
        CAirportManager::ClearTable();
        CFixManager::ClearTable();
        navaids.ClearTable();
        BitmapResources::Reset();
        BaseDisplayHead::ResetSharedRecord();
        ViewInitialise::Reset();
    }

    void Draw(UnitPicture what)
    {
        const int side = what == UnitPicture::ArcSide1 ? 1 : 0;
        RouteFeed route(*record.Get());
        // The scenes write their own mode words: ARC, ROSE NAV (4), ROSE VOR (1), ROSE ILS (2) and
        // PLAN (5).
        const NdMapScene scene = what == UnitPicture::RoseNav   ? NdMapScene::RoseNavSample
                                 : what == UnitPicture::RoseVor ? NdMapScene::RoseVor
                                 : what == UnitPicture::RoseIls ? NdMapScene::RoseIls
                                 : what == UnitPicture::Plan    ? NdMapScene::PlanSample
                                                                : NdMapScene::ArcTerrain;
        WriteNdMapScene(record, side, scene, route);
        NdDataBlock& nd = record.Get()->cockpit.NdData[side];
        nd.Header.PowerBits = static_cast<uint8_t>(0x04 << side);
        const NdMapCentre centre = NdMapCentreOf(scene);
        TerrainSettings terrainSettings;
        terrainSettings.Latitude = centre.Latitude;
        terrainSettings.Longitude = centre.Longitude;
        terrainSettings.SpacingNm = kNdSceneTerrainSpacingNm;
        ASSERT_TRUE(TerrainRecordGenerator(terrainSettings).Write(*terrain.Get()));
        if (what == UnitPicture::MapPartial) {
            LoadManyFixes(folder, 150, centre.Latitude, centre.Longitude);
        }
        if (what == UnitPicture::Engines) {
            WriteEcamState(record, EcamState::Cruise);
            nd.Mode.NdMode = NavDisplay::kModeEngines;
        }

        // The rotated fonts as the program makes them: from the default ini's font sizes, when the
        // display manager creates the cockpit surface's fonts.
        const int32_t kIniFonts[] = {90, 70, 90, 120, 80, 60};
        std::copy(std::begin(kIniFonts), std::end(kIniFonts), record.Get()->control.FontSizes);
        BaseDisplay::CreateRotatedFonts(record.Get()->control.FontSizes);

        NavDisplay unit;
        unit.LoadBackgroundBitmap(BitmapResources::kNdBackground);
        SideDisplayContext context;
        context.Side = side;
        context.Scale = kNavDisplayGoldenTestSide / 800.0;
        context.Right = kNavDisplayGoldenTestSide;
        context.Bottom = kNavDisplayGoldenTestSide;
        context.SharedRecord = record.Get();
        context.Terrain = terrain.Get();
        unit.Initialise(&context);
        unit.SetDisplayIndex(2 + side);
        unit.SetTerrainPatterns(&TerrainPatterns::Generated());

        const int paints = what == UnitPicture::ModeChange ? 5 : kSettledPaints;
        for (int i = 0; i < paints; ++i) {
            route.StreamFrame();
            unit.Update(&nd);
            unit.Draw(&nd, target.get());
        }
        switch (what) {
        case UnitPicture::HeadingFlag:
            nd.HeadingStatus = 1;
            unit.Draw(&nd, target.get());
            break;
        case UnitPicture::Blank: unit.DrawBlank(target.get()); break;
        case UnitPicture::SelfTest: unit.DrawSelfTest(target.get()); break;
        case UnitPicture::Frame: unit.DrawFrame(target.get()); break;
        default: break;
        }
    }

    TempFolder folder;
    ScenarioRecord record;
    HeapTerrainRecord terrain;
    CAirportManager airports;
    CFixManager fixes;
    CNavAidManager navaids;
    plat::Bitmap picture;
    std::unique_ptr<plat::Dc> target;
};

TEST_P(NavDisplayGoldenTest, MatchesTheStoredPicture)
{
    Draw(GetParam());
    const std::string name = std::string("Unit") + NameOf(GetParam()) + ".png";
    EXPECT_TRUE(golden::MatchesGolden(picture, std::string(buildpaths::SourceFolder()) + "/tests/nd/golden", name));
}

INSTANTIATE_TEST_SUITE_P(States, NavDisplayGoldenTest,
                         ::testing::Values(UnitPicture::Arc, UnitPicture::ArcSide1, UnitPicture::RoseNav, UnitPicture::RoseVor,
                                           UnitPicture::RoseIls, UnitPicture::Plan, UnitPicture::Engines,
                                           UnitPicture::ModeChange, UnitPicture::HeadingFlag, UnitPicture::MapPartial,
                                           UnitPicture::Blank,
                                           UnitPicture::SelfTest, UnitPicture::Frame),
                         [](const ::testing::TestParamInfo<UnitPicture>& info) { return NameOf(info.param); });

} // namespace
