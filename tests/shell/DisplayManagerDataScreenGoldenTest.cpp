// Golden images of the data screen as the running program paints it: the display manager with the
// real data-screen head paints the data-screen states into a copy of the generated cockpit
// picture, and area 8 is cut out and compared with the PNGs in tests/shell/golden
// (PLANDOR_UPDATE_GOLDEN=1 rewrites them). The view covers area 8 alone, so every paint draws the
// data screen once. The fit is the program's, the A320 family, unless a case names the A330.
#include "CockpitGoldenPicture.h"
#include "DefaultIniFonts.h"

#include "app/BaseDisplay.h"
#include "ecam/units/CDataScreenDisplay.h"
#include "scenario/DataScreenStates.h"
#include "scenario/ScenarioRecord.h"
#include "shell/DisplayManager.h"
#include "support/HeapRecord.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr plat::Rect kDataScreenArea{838, 2240, 1048, 2490};

struct DataScreenGolden {
    DataScreenState state;
    // Paints after the state is written: a page-0 state is written by the first and shown by the
    // second; a host page shows at once (its red line only once).
    int paints;
    const char* file;
    int32_t fit = 13;
};

class DisplayManagerDataScreenGolden : public ::testing::WithParamInterface<DataScreenGolden>, public ::testing::Test {
protected:
    DisplayManagerDataScreenGolden()
    {
        BaseDisplay::ResetRotatedFonts();
        heads.dataScreen = &screen;
        manager.SetHeads(heads);
        WriteDefaultIniFonts(*record.Get());
        manager.SetAircraftType(GetParam().fit);
        manager.Initialise(terrain.Get(), record.Get(), &cockpit.display);
    }
    ~DisplayManagerDataScreenGolden() override
    {
        BaseDisplayHead::ResetSharedRecord();
        BaseDisplay::ResetRotatedFonts();
    }

    void Paint() { manager.Draw(kDataScreenArea, cockpit.dc.get()); }

    CockpitGoldenPicture cockpit;
    ScenarioRecord record;
    HeapTerrainRecord terrain;
    CDataScreenDisplay screen;
    DisplayHeads heads;
    DisplayManager manager;
};

TEST_P(DisplayManagerDataScreenGolden, MatchesItsImage)
{
    // The first draw after start-up sees the sub-page key change and clears the text.
    Paint();
    WriteDataScreenState(*record.Get(), GetParam().state);
    for (int i = 0; i < GetParam().paints; ++i) {
        Paint();
    }
    EXPECT_TRUE(cockpit.Matches(kDataScreenArea, GetParam().file));
}

INSTANTIATE_TEST_SUITE_P(
    States, DisplayManagerDataScreenGolden,
    ::testing::Values(DataScreenGolden{DataScreenState::StartUp, 1, "datascreen-startup.png"},
                      DataScreenGolden{DataScreenState::BeforeTakeoff, 2, "datascreen-before-takeoff.png"},
                      DataScreenGolden{DataScreenState::BasicData1, 2, "datascreen-basic-data-1.png"},
                      DataScreenGolden{DataScreenState::HostPage, 1, "datascreen-host-page.png"},
                      DataScreenGolden{DataScreenState::StartUp, 1, "datascreen-startup-a330.png", 9}),
    [](const ::testing::TestParamInfo<DataScreenGolden>& info) {
        return std::string(DataScreenStateName(info.param.state)) + (info.param.fit == 9 ? "A330" : "");
    });

} // namespace
