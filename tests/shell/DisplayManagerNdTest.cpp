// The display manager with the program's heads and its four real NDs, painting a cockpit-sized
// picture from a scenario record: each ND screen shows its side's ND, the captain PFD moves onto
// the ND screen, display transfer puts ND side 0 on unit 0, the fallback pictures, the power-up
// self test, and missing bitmap files.
#include "DefaultIniFonts.h"

#include "shell/DisplayManager.h"
#include "shell/ProgramDisplayHeads.h"

#include "app/BaseDisplay.h"
#include "app/BitmapResources.h"
#include "app/EcamColours.h"
#include "base/startup/ViewInitialise.h"
#include "nd/DisplayMap.h"
#include "nd/TerrainPatterns.h"
#include "platform/Bitmap.h"
#include "platform/qt/MemoryDc.h"
#include "scenario/NdMapScenes.h"
#include "scenario/NdSetters.h"
#include "scenario/PfdStates.h"
#include "scenario/ScenarioRecord.h"
#include "scenario/TerrainRecordGenerator.h"
#include "support/BuildPaths.h"
#include "support/HeapRecord.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr uint8_t kDisplayManagerNdTestAllUnits = 0x3F;
constexpr plat::Colour kDisplayManagerNdTestSky = 0xC97636;
// The main instrument panel: every display area of it in view.
constexpr plat::Rect kDisplayManagerNdTestView{0, 1600, 2730, 2700};

class DisplayManagerNd : public ::testing::Test {
protected:
    DisplayManagerNd()
    {
        ViewInitialise::SetPause(0);
        BaseDisplay::ResetRotatedFonts();
        DisplayMap::ResetFromPoints();
        BitmapResources::SetFolder(buildpaths::GeneratedBitmaps());
        picture.Create(2730, 3960, EcamBlack);
        dc = plat::CreateMemoryDc(picture);
        surface.SetDC(dc.get());
        WritePfdState(record, 0, PfdState::Climb);
        WritePfdState(record, 1, PfdState::Climb);
        RouteFeed route(*record.Get());
        for (int side = 0; side < 2; ++side) {
            WriteNdMapScene(record, side, NdMapScene::ArcSample, route);
        }
        CockpitBlock& block = record.Get()->cockpit;
        for (DisplayBlockHeader* header : {&block.PfdData[0].Header, &block.PfdData[1].Header, &block.NdData[0].Header,
                                           &block.NdData[1].Header, &block.EwdData.Header, &block.SdControl.Header}) {
            header->PowerBits = kDisplayManagerNdTestAllUnits;
            header->OnBits = kDisplayManagerNdTestAllUnits;
            header->ValidBits = kDisplayManagerNdTestAllUnits;
        }
        WriteDefaultIniFonts(*record.Get());
    }
    ~DisplayManagerNd() override
    {
        DisplayMap::ResetFromPoints();
        BaseDisplay::ResetRotatedFonts();
        BaseDisplayHead::ResetSharedRecord();
        BitmapResources::Reset();
        ViewInitialise::Reset();
    }

    // The dialog's start-up order.
    void Start()
    {
        manager.SetHeads(heads.Heads());
        manager.Initialise(terrain.Get(), record.Get(), &surface);
        manager.LoadBackgroundBitmaps(BitmapResources::kNdBackground, BitmapResources::kNdBackground);
        manager.SetTerrainPatterns(&TerrainPatterns::Generated());
    }
    void Paint(int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            manager.Draw(kDisplayManagerNdTestView, dc.get());
        }
    }
    int CountIn(int32_t area, plat::Colour colour) const
    {
        const DisplayArea& a = manager.GetArea(area);
        int n = 0;
        for (int32_t y = a.rect.top; y < a.rect.bottom; ++y) {
            for (int32_t x = a.rect.left; x < a.rect.right; ++x) {
                n += picture.GetPixel(x, y) == colour ? 1 : 0;
            }
        }
        return n;
    }
    int LitIn(int32_t area) const
    {
        const DisplayArea& a = manager.GetArea(area);
        return a.width * a.height - CountIn(area, EcamBlack);
    }
    // Fills the area with a colour no display draws, so that an untouched area shows.
    void Paint(int32_t area, plat::Colour colour)
    {
        const DisplayArea& a = manager.GetArea(area);
        for (int32_t y = a.rect.top; y < a.rect.bottom; ++y) {
            for (int32_t x = a.rect.left; x < a.rect.right; ++x) {
                picture.SetPixel(x, y, colour);
            }
        }
    }
    NdDataBlock& Nd(int side) { return record.Get()->cockpit.NdData[side]; }

    static constexpr plat::Colour kUntouched = 0x123456;

    ScenarioRecord record;
    HeapTerrainRecord terrain;
    plat::Bitmap picture;
    std::unique_ptr<plat::Dc> dc;
    BaseDisplay surface;
    ProgramDisplayHeads heads;
    DisplayManager manager;
};

TEST_F(DisplayManagerNd, EachNdScreenShowsItsSidesNd)
{
    Start();
    EXPECT_EQ(manager.GetArea(2).x, 420);
    EXPECT_EQ(manager.GetArea(2).y, 1807);
    Paint(2, kUntouched);
    Paint(3, kUntouched);
    Paint();
    EXPECT_EQ(CountIn(2, kUntouched), 0) << "the captain ND covers its area";
    EXPECT_GT(LitIn(2), 2000);
    EXPECT_EQ(CountIn(3, kUntouched), 0) << "side 1 in view is drawn on the same paint";
    EXPECT_GT(LitIn(3), 2000);
    EXPECT_EQ(manager.GetUnitSource(2), DisplayManager::kSourceNd0);
    EXPECT_EQ(manager.GetUnitSource(3), DisplayManager::kSourceNd0 + 1);
}

TEST_F(DisplayManagerNd, CaptainPfdWithoutPowerShowsOnTheNdScreen)
{
    Start();
    record.Get()->cockpit.PfdData[0].Header.PowerBits = kDisplayManagerNdTestAllUnits & ~0x01;
    Paint();
    EXPECT_GT(CountIn(2, kDisplayManagerNdTestSky), 10000);
}

TEST_F(DisplayManagerNd, TransferPutsNdSideZeroOnUnitZeroWhenItsSelectionBitIsSet)
{
    Start();
    record.Get()->cockpit.EfisDmcOutputs[0].TransferFlag = 1;
    Nd(0).Header.PowerBits = kDisplayManagerNdTestAllUnits & ~0x01;
    Paint(0, kUntouched);
    Paint();
    EXPECT_EQ(manager.GetUnitSource(0), DisplayManager::kSourceNd0);
    EXPECT_EQ(CountIn(0, kUntouched), 0) << "the buffer is copied";
    EXPECT_EQ(LitIn(0), 0) << "black only: unit 0's bit is clear";
    EXPECT_EQ(CountIn(0, kDisplayManagerNdTestSky), 0);
    Nd(0).Header.PowerBits = kDisplayManagerNdTestAllUnits;
    Paint();
    EXPECT_GT(LitIn(0), 2000);
    EXPECT_EQ(CountIn(0, kDisplayManagerNdTestSky), 0);
}

TEST_F(DisplayManagerNd, WithoutPowerTheNdIsBlankAndAfterALongLossItShowsTheSelfTest)
{
    Start();
    Paint();
    ASSERT_GT(LitIn(2), 2000);
    Nd(0).Header.PowerBits = kDisplayManagerNdTestAllUnits & ~0x04;
    Paint(300);
    EXPECT_EQ(LitIn(2), 0);
    Nd(0).Header.PowerBits = kDisplayManagerNdTestAllUnits;
    int selfTests = 0;
    for (int i = 0; i < 200; ++i) {
        Paint();
        selfTests += heads.Heads().navDisplay[2]->IsSelfTestRunning() ? 1 : 0;
    }
    EXPECT_EQ(selfTests, 164);
}

TEST_F(DisplayManagerNd, MissingBitmapFilesAreLoggedAndTheNdsStillPaint)
{
    TempFolder empty;
    BitmapResources::SetFolder(empty.Root().c_str());
    const NdMapCentre centre = NdMapCentreOf(NdMapScene::ArcSample);
    TerrainSettings settings;
    settings.Latitude = centre.Latitude;
    settings.Longitude = centre.Longitude;
    ASSERT_TRUE(TerrainRecordGenerator(settings).Write(*terrain.Get()));
    NdSetters(Nd(0), record.Get()->cockpit.NdCommonData[0]).Terrain(true);
    LogCapture log;
    Start();
    Paint(2, kUntouched);
    Paint(manager.GetVisibleCount() + 2);
    const std::string text = log.Text();
    EXPECT_NE(text.find("NdBackground131.bmp"), std::string::npos) << text;
    EXPECT_NE(text.find("TerrainWarning140.bmp"), std::string::npos) << text;
    EXPECT_EQ(CountIn(2, kUntouched), manager.GetArea(2).width * manager.GetArea(2).height)
        << "without its background the unit copies nothing";
}

} // namespace
