// Golden pictures of both NDs, and of the captain PFD in the A330 fit, as the display manager
// paints them with the program's heads into a copy of the generated cockpit picture, set up as
// Plandor sets it up (the fit given before Initialise, the default ini file's fonts, the ND
// backgrounds and terrain patterns), in both fits: the ARC scene with terrain over the sample
// navigation data and the other pages, ROSE ILS, ROSE VOR, ROSE NAV and PLAN, on both sides, the
// first officer on the next range down (the ND draws the same picture in both fits). (The A320-family PFD and standby pictures are
// DisplayManagerGoldenTest's, the E/WD, SD and data screen DisplayManagerEcamGoldenTest's and
// DisplayManagerDataScreenGoldenTest's.)
#include "DefaultIniFonts.h"
#include "NdSampleData.h"

#include "shell/DisplayManager.h"
#include "shell/ProgramDisplayHeads.h"

#include "app/BaseDisplay.h"
#include "app/BitmapResources.h"
#include "nd/DisplayMap.h"
#include "nd/TerrainPatterns.h"
#include "platform/Bitmap.h"
#include "platform/qt/BitmapFile.h"
#include "platform/qt/MemoryDc.h"
#include "scenario/NdMapScenes.h"
#include "scenario/PfdStates.h"
#include "scenario/ScenarioRecord.h"
#include "scenario/TerrainRecordGenerator.h"
#include "support/BuildPaths.h"
#include "support/GoldenImage.h"
#include "support/HeapRecord.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

namespace {

constexpr uint8_t kDisplayManagerNdGoldenTestAllUnits = 0x3F;
constexpr int32_t kDisplayManagerNdGoldenTestA330 = 9;
constexpr int32_t kDisplayManagerNdGoldenTestA320Family = 13;

struct NdGoldenPage {
    NdMapScene scene;
    const char* suffix; // after "manager-<fit>-captain-nd"; the ARC page has none
};

const NdGoldenPage kNdGoldenPages[] = {{NdMapScene::ArcTerrain, ""},
                                      {NdMapScene::RoseIls, "-rose-ils"},
                                      {NdMapScene::RoseVor, "-rose-vor"},
                                      {NdMapScene::RoseNavSample, "-rose-nav"},
                                      {NdMapScene::PlanSample, "-plan"}};

class DisplayManagerNdGolden : public ::testing::TestWithParam<std::tuple<int32_t, NdGoldenPage>> {
protected:
    // First: constructed before, and reset after, everything the test makes.
    NdSampleData data;
};

TEST_P(DisplayManagerNdGolden, BothNdsAndTheCaptainPfd)
{
    const int32_t fitType = std::get<0>(GetParam());
    const NdGoldenPage& page = std::get<1>(GetParam());
    const bool arc = page.scene == NdMapScene::ArcTerrain;
    plat::Bitmap picture;
    char error[512];
    const std::string build = buildpaths::BuildFolder();
    ASSERT_TRUE(plat::LoadBitmapFile((build + "/assets/Bitmaps/Cockpit.bmp").c_str(), picture, error, sizeof(error)))
        << error;
    const std::unique_ptr<plat::Dc> dc = plat::CreateMemoryDc(picture);
    BaseDisplay surface;
    surface.SetDC(dc.get());

    ScenarioRecord record;
    WritePfdState(record, 0, PfdState::Climb);
    WritePfdState(record, 1, PfdState::Climb);
    RouteFeed route(*record.Get());
    WriteNdMapScene(record, 0, page.scene, route);
    {
        ScenarioRecord other;
        RouteFeed ignored(*other.Get());
        WriteNdMapScene(record, 1, page.scene, ignored);
    }
    CockpitBlock& block = record.Get()->cockpit;
    for (DisplayBlockHeader* header : {&block.PfdData[0].Header, &block.PfdData[1].Header, &block.NdData[0].Header,
                                       &block.NdData[1].Header}) {
        header->PowerBits = kDisplayManagerNdGoldenTestAllUnits;
        header->OnBits = kDisplayManagerNdGoldenTestAllUnits;
        header->ValidBits = kDisplayManagerNdGoldenTestAllUnits;
    }
    WriteDefaultIniFonts(*record.Get());
    record.Get()->environment.OptFullUpdate = 1;

    HeapTerrainRecord terrain;
    const NdMapCentre centre = NdMapCentreOf(NdMapScene::ArcTerrain);
    TerrainSettings terrainSettings;
    terrainSettings.Latitude = centre.Latitude;
    terrainSettings.Longitude = centre.Longitude;
    terrainSettings.SpacingNm = kNdSceneTerrainSpacingNm;
    ASSERT_TRUE(TerrainRecordGenerator(terrainSettings).Write(*terrain.Get()));

    ProgramDisplayHeads heads;
    DisplayManager manager;
    manager.SetHeads(heads.Heads());
    manager.SetAircraftType(fitType);
    manager.Initialise(terrain.Get(), record.Get(), &surface);
    BitmapResources::SetFolder((build + "/assets/Bitmaps").c_str());
    manager.LoadAltitudeDigitBitmaps(BitmapResources::kAltitudeDigits, BitmapResources::kAltitudeTwoDigits);
    manager.LoadBackgroundBitmaps(BitmapResources::kNdBackground, BitmapResources::kNdBackground);
    manager.SetTerrainPatterns(&TerrainPatterns::Generated());
    const plat::Rect view{0, 1600, 2730, 2700};
    for (int i = 0; i < 220; ++i) {
        route.StreamFrame();
        manager.Draw(view, dc.get());
    }

    const std::string folder = std::string(buildpaths::SourceFolder()) + "/tests/shell/golden";
    const std::string fit = fitType == kDisplayManagerNdGoldenTestA330 ? "a330" : "a320";
    const struct {
        int32_t area;
        const char* name;
    } kParts[] = {{2, "captain-nd"}, {3, "officer-nd"}, {0, "captain-pfd"}};
    for (const auto& part : kParts) {
        // The other pages: the two NDs only.
        if (part.area == 0 && (fitType != kDisplayManagerNdGoldenTestA330 || !arc)) {
            continue;
        }
        plat::Bitmap crop;
        golden::Crop(picture, manager.GetArea(part.area).rect, crop);
        const std::string name = "manager-" + fit + "-" + part.name + (part.area != 0 ? page.suffix : "") + ".png";
        EXPECT_TRUE(golden::MatchesGolden(crop, folder, name)) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(FitsAndPages, DisplayManagerNdGolden,
                         ::testing::Combine(::testing::Values(kDisplayManagerNdGoldenTestA330,
                                                              kDisplayManagerNdGoldenTestA320Family),
                                            ::testing::ValuesIn(kNdGoldenPages)),
                         [](const ::testing::TestParamInfo<std::tuple<int32_t, NdGoldenPage>>& info) {
                             return std::string(std::get<0>(info.param) == kDisplayManagerNdGoldenTestA330 ? "A330"
                                                                                                      : "A320Family") +
                                    NdMapSceneName(std::get<1>(info.param).scene);
                         });

} // namespace
