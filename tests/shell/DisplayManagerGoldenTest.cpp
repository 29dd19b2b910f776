// Golden pictures of both PFDs and the three standby instruments as the display manager paints
// them with the program's heads into a copy of the generated cockpit picture, in the scenario's
// three states (both sides and the standby block in the same state) in the program's fit, and in
// the climb in the A330 fit given here.
#include "DefaultIniFonts.h"

#include "shell/DisplayManager.h"
#include "shell/ProgramDisplayHeads.h"

#include "app/BaseDisplay.h"
#include "app/BitmapResources.h"
#include "platform/Bitmap.h"
#include "platform/qt/BitmapFile.h"
#include "platform/qt/MemoryDc.h"
#include "scenario/PfdStates.h"
#include "scenario/ScenarioRecord.h"
#include "support/BuildPaths.h"
#include "support/GoldenImage.h"
#include "support/HeapRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

namespace {

constexpr uint8_t kAllUnits = 0x3F;
constexpr int32_t kDisplayGoldenA330 = 9;
constexpr int32_t kDisplayGoldenA320Family = 13;

struct PfdGoldenCase {
    PfdState state;
    int32_t fit;
};

class DisplayGolden : public ::testing::TestWithParam<PfdGoldenCase> {
protected:
    DisplayGolden() { BaseDisplay::ResetRotatedFonts(); }
    ~DisplayGolden() override
    {
        BaseDisplay::ResetRotatedFonts();
        BaseDisplayHead::ResetSharedRecord();
        BitmapResources::Reset();
    }
};

TEST_P(DisplayGolden, CaptainPfdAndStandbyInstruments)
{
    plat::Bitmap picture;
    char error[512];
    const std::string build = buildpaths::BuildFolder();
    ASSERT_TRUE(plat::LoadBitmapFile((build + "/assets/Bitmaps/Cockpit.bmp").c_str(), picture, error, sizeof(error)))
        << error;
    const std::unique_ptr<plat::Dc> dc = plat::CreateMemoryDc(picture);
    BaseDisplay surface;
    surface.SetDC(dc.get());

    ScenarioRecord record;
    WritePfdState(record, 0, GetParam().state);
    WritePfdState(record, 1, GetParam().state);
    WriteStandbyState(record, GetParam().state);
    CockpitBlock& block = record.Get()->cockpit;
    for (DisplayBlockHeader* header : {&block.PfdData[0].Header, &block.PfdData[1].Header}) {
        header->PowerBits = kAllUnits;
        header->OnBits = kAllUnits;
        header->ValidBits = kAllUnits;
    }
    WriteDefaultIniFonts(*record.Get());
    record.Get()->environment.OptFullUpdate = 1;

    HeapTerrainRecord terrain;
    ProgramDisplayHeads heads;
    DisplayManager manager;
    manager.SetHeads(heads.Heads());
    // As Plandor sets it up: the fit given before Initialise and the default ini file's fonts.
    manager.SetAircraftType(GetParam().fit);
    manager.Initialise(terrain.Get(), record.Get(), &surface);
    BitmapResources::SetFolder((build + "/assets/Bitmaps").c_str());
    manager.LoadAltitudeDigitBitmaps(BitmapResources::kAltitudeDigits, BitmapResources::kAltitudeTwoDigits);
    const plat::Rect view{0, 1600, 2730, 2624};
    for (int i = 0; i < 320; ++i) {
        manager.Draw(view, dc.get());
    }

    const std::string folder = std::string(buildpaths::SourceFolder()) + "/tests/pfd/golden";
    const std::string state =
        std::string(GetParam().fit == kDisplayGoldenA330 ? "A330-" : "") + PfdStateName(GetParam().state);
    const struct {
        int32_t area;
        const char* name;
    } kParts[] = {{0, "CaptainPfd"},
                  {1, "OfficerPfd"},
                  {DisplayManager::kStandbyAttitudeArea, "StandbyAttitude"},
                  {DisplayManager::kStandbyAirspeedArea, "StandbyAirspeed"},
                  {DisplayManager::kStandbyAltimeterArea, "StandbyAltimeter"}};
    for (const auto& part : kParts) {
        plat::Bitmap crop;
        golden::Crop(picture, manager.GetArea(part.area).rect, crop);
        EXPECT_TRUE(golden::MatchesGolden(crop, folder, state + "-" + part.name + ".png")) << part.name;
    }
}

INSTANTIATE_TEST_SUITE_P(States, DisplayGolden,
                         ::testing::Values(PfdGoldenCase{PfdState::TakeOffRoll, kDisplayGoldenA320Family},
                                           PfdGoldenCase{PfdState::Climb, kDisplayGoldenA320Family},
                                           PfdGoldenCase{PfdState::IlsApproach, kDisplayGoldenA320Family},
                                           PfdGoldenCase{PfdState::Climb, kDisplayGoldenA330}),
                         [](const ::testing::TestParamInfo<PfdGoldenCase>& info) {
                             return std::string(PfdStateName(info.param.state)) +
                                    (info.param.fit == kDisplayGoldenA330 ? "A330" : "");
                         });

} // namespace
