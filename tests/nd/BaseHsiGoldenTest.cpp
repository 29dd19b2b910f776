// One sheet of the map base's items drawn offscreen from the scenario's ND states: both radio-data
// corners, the bearing pointers in ARC and ROSE geometry (the ROSE ones in magenta), intruders of
// every threat level, the aircraft and intercept symbols, the map symbols and diamond labels in
// each colour, pattern tiles at 1, 2, 5 and 10 copies a side and the three coverage levels.
#include "NdFixture.h"

#include "app/BitmapResources.h"
#include "app/EcamColours.h"
#include "nd/AcSymbol.h"
#include "nd/DisplayMap.h"
#include "nd/IntruderDiamond.h"
#include "nd/PatternBitMap.h"
#include "platform/Bitmap.h"
#include "platform/qt/BitmapFile.h"
#include "platform/qt/MemoryDc.h"
#include "scenario/NdStates.h"
#include "support/BuildPaths.h"
#include "support/GoldenImage.h"
#include "support/TempFolder.h"

#include <memory>
#include <string>

namespace {

constexpr int32_t kWidth = 1200;
constexpr int32_t kHeight = 1100;

class BaseHsiGoldenTest : public NdFixture {
protected:
    BaseHsiGoldenTest()
    {
        sheet.Create(kWidth, kHeight, EcamBlack);
        pixels = plat::CreateMemoryDc(sheet);
        surface.SetDC(pixels.get());
        surface.SetScale(1.0);
        WriteDotBitmap();
    }
    ~BaseHsiGoldenTest() override { BitmapResources::Reset(); }

    // A 24 x 24 dot pattern (amber 2 x 2 dots every 6 pixels) under the file name of id 129.
    void WriteDotBitmap()
    {
        plat::Bitmap dots;
        dots.Create(24, 24, EcamBlack);
        for (int32_t y = 0; y < 24; y += 6) {
            for (int32_t x = (y / 6) % 2 * 3; x < 24; x += 6) {
                for (int32_t k = 0; k < 4; ++k) {
                    dots.SetPixel(x + k % 2, y + k / 2, EcamAmber);
                }
            }
        }
        char error[256];
        const BitmapResources::Entry* entry = BitmapResources::Find(BitmapResources::kAltitudeDigits);
        EXPECT_TRUE(plat::SaveBitmapFile(dots, folder.Path(entry->file).c_str(), error, sizeof(error))) << error;
        BitmapResources::SetFolder(folder.Path("").c_str());
    }

    void DrawNavigation(ScenarioRecord& scenario)
    {
        BaseHsi captain;
        BaseHsi officer;
        captain.SetSharedRecord(scenario.Get());
        captain.SetUpSubItems(0, 0);
        officer.SetSide(1);
        officer.SetUpSubItems(0, 130);
        captain.Update(scenario.Get());
        captain.DrawMapPointers(MapPointerGeometry{&surface, captain.GetHeading(), 220, 250, 380, 1});
        captain.DrawRadioData(&surface);
        officer.Update(scenario.Get());
        officer.DrawMapPointers(MapPointerGeometry{&surface, officer.GetHeading(), 140, 620, 200, 0});
        officer.DrawRadioData(&surface);

        IntruderFeed feed(*scenario.Get());
        AddNdTraffic(feed);
        for (int i = 0; i <= feed.Count(); ++i) {
            feed.SendNext();
            captain.ReceiveExtraObject(scenario.Get()->cockpit.NdCommonData[0].ExtraObject);
        }
        IntruderDiamond intruders;
        intruders.Initialise(&surface, 1.0);
        intruders.SetOptions(captain.GetTcasOptions());
        for (int i = 0; i < BaseHsi::kExtraObjects; ++i) {
            IntruderRecord intruder;
            memcpy(&intruder, BaseHsi::GetExtraObject(i), sizeof(intruder));
            intruders.Draw(60 + 125 * i, 1020, &intruder);
        }
        intruders.DrawLine(60, 1080, 1060, 1080);
    }

    void DrawSymbols()
    {
        ItemPlacement placement;
        placement.WidthPercent = 3;
        placement.HeightPercent = 3;
        placement.Scale = 1.0;
        placement.Surface = &surface;
        AcSymbol aircraft;
        aircraft.SetPlacement(placement);
        aircraft.Draw(860, 80, 45.0);
        aircraft.Draw(960, 80, 270.0);
        DisplayMap map;
        SideDisplayContext context;
        context.Scale = 1.0;
        context.Surface = &surface;
        map.SetUpSymbols(context);
        map.GetInterceptSymbol().Draw(1140, 60, EcamBlue);
        map.GetInterceptSymbol().Draw(1140, 120, EcamWhite);
        const plat::Colour colours[] = {EcamMagenta, EcamBlue, EcamAmber, EcamWhite, EcamGreen};
        const char* const labels[] = {"TOU", "FISTO", "LACOU", "D271", "CI12"};
        for (int i = 0; i < 5; ++i) {
            const int32_t x = 830 + 70 * (i % 5);
            map.DrawAirportSymbol(x, 190, colours[i]);
            map.DrawNdbSymbol(x, 230, colours[i]);
            map.DrawVorSymbol(x, 270, colours[i]);
            map.DrawDiamondLabel(labels[i], colours[i], 830, 310 + 30 * i);
        }
    }

    void DrawPatterns()
    {
        PatternBitMap pattern;
        pattern.SetBitmapId(BitmapResources::kAltitudeDigits);
        pattern.SetWindow(pixels.get());
        pattern.InitialiseJitter(1.0, 1, 1);
        const struct {
            uint32_t range;
            int32_t resolution;
        } grids[] = {{80, 100}, {5, 25}, {10, 50}, {10, 100}};
        for (int i = 0; i < 4; ++i) {
            const plat::Rect cell{820 + 190 * (i % 2), 480 + 130 * (i / 2), 990 + 190 * (i % 2), 600 + 130 * (i / 2)};
            surface.DrawRectangle(&cell, 1, EcamWhite);
            pattern.SetArea(cell, grids[i].range);
            pattern.DrawPattern(cell, 40, grids[i].resolution);
        }
        const int32_t levels[] = {25, 50, 100};
        for (int i = 0; i < 3; ++i) {
            const plat::Rect cell{830 + 120 * i, 800, 910 + 120 * i, 880};
            surface.DrawRectangle(&cell, 1, EcamWhite);
            pattern.DrawCoverage(cell, levels[i]);
        }
    }

    TempFolder folder;
    plat::Bitmap sheet;
    std::unique_ptr<plat::Dc> pixels;
    BaseDisplay surface;
};

TEST_F(BaseHsiGoldenTest, TheItemSheetMatchesTheStoredPicture)
{
    ScenarioRecord scenario;
    WriteNdState(scenario, 0, NdState::ArcMap);
    WriteNdState(scenario, 1, NdState::MagentaMap);
    DrawNavigation(scenario);
    DrawSymbols();
    DrawPatterns();
    EXPECT_TRUE(golden::MatchesGolden(sheet, std::string(buildpaths::SourceFolder()) + "/tests/nd/golden",
                                      "NdItemSheet.png"));
}

} // namespace
