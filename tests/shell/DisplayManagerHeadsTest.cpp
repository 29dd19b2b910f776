// The display manager with the program's own heads (the four PFD units and the three standby
// instruments) drawing into a cockpit-sized picture from a scenario record: which side's blocks
// reach which area, the PFD on the ND unit, and the standby instruments.
#include "shell/DisplayManager.h"
#include "shell/ProgramDisplayHeads.h"

#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "platform/Bitmap.h"
#include "platform/qt/MemoryDc.h"
#include "scenario/PfdStates.h"
#include "scenario/ScenarioRecord.h"
#include "support/HeapRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>

namespace {

constexpr uint8_t kDisplayManagerHeadsTestAllUnits = 0x3F;
constexpr plat::Colour kSky = 0xC97636;

class DisplayManagerHeads : public ::testing::Test {
protected:
    DisplayManagerHeads()
    {
        BaseDisplay::ResetRotatedFonts();
        picture.Create(2730, 3960, EcamBlack);
        dc = plat::CreateMemoryDc(picture);
        surface.SetDC(dc.get());
        WritePfdState(record, 0, PfdState::Climb);
        WritePfdState(record, 1, PfdState::Climb);
        WriteStandbyState(record, PfdState::Climb);
        CockpitBlock& block = record.Get()->cockpit;
        for (DisplayBlockHeader* header : {&block.PfdData[0].Header, &block.PfdData[1].Header, &block.NdData[0].Header,
                                           &block.NdData[1].Header, &block.EwdData.Header, &block.SdControl.Header}) {
            header->PowerBits = kDisplayManagerHeadsTestAllUnits;
            header->OnBits = kDisplayManagerHeadsTestAllUnits;
            header->ValidBits = kDisplayManagerHeadsTestAllUnits;
        }
        // The default ini's font sizes, as the program's start-up writes them.
        const int32_t kIniFonts[] = {90, 70, 90, 120, 80, 60};
        std::copy(std::begin(kIniFonts), std::end(kIniFonts), record.Get()->control.FontSizes);
        manager.SetHeads(heads.Heads());
        manager.Initialise(terrain.Get(), record.Get(), &surface);
    }
    ~DisplayManagerHeads() override
    {
        BaseDisplay::ResetRotatedFonts();
        BaseDisplayHead::ResetSharedRecord();
    }

    void Paint(int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            manager.Draw(kView, dc.get());
        }
    }
    // Pixels of the colour inside the area.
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
    void ClearPicture() { picture.Create(2730, 3960, EcamBlack); }

    // Every display area of the main panel in view.
    static constexpr plat::Rect kView{0, 1600, 2730, 2700};

    ScenarioRecord record;
    HeapTerrainRecord terrain;
    plat::Bitmap picture;
    std::unique_ptr<plat::Dc> dc;
    BaseDisplay surface;
    ProgramDisplayHeads heads;
    DisplayManager manager;
};

TEST_F(DisplayManagerHeads, EachPfdDrawsItsOwnSide)
{
    // The first officer's attitude has failed: no sky on that side.
    record.Pfd(1).Pitch = 45.0f;
    record.Get()->environment.OptFullUpdate = 1;
    Paint();
    EXPECT_GT(CountIn(0, kSky), 10000);
    EXPECT_EQ(CountIn(1, kSky), 0);
    EXPECT_GT(CountIn(1, EcamRed), 0);
}

TEST_F(DisplayManagerHeads, FirstOfficerSideInViewIsDrawnOnTheFirstPaintWithoutFullUpdate)
{
    Paint();
    EXPECT_GT(CountIn(0, kSky), 10000);
    EXPECT_GT(CountIn(1, kSky), 10000);
}

TEST_F(DisplayManagerHeads, CaptainPfdWithoutPowerMovesToTheNdUnit)
{
    record.Get()->cockpit.PfdData[0].Header.PowerBits = kDisplayManagerHeadsTestAllUnits & ~0x01;
    Paint();
    EXPECT_EQ(CountIn(0, kSky), 0);
    EXPECT_GT(CountIn(2, kSky), 10000);
}

TEST_F(DisplayManagerHeads, StandbyInstrumentsWithFullUpdate)
{
    record.Get()->environment.OptFullUpdate = 1;
    Paint();
    EXPECT_GT(CountIn(DisplayManager::kStandbyAttitudeArea, kSky), 500);
    EXPECT_GT(CountIn(DisplayManager::kStandbyAirspeedArea, EcamWhite), 5);
    EXPECT_GT(CountIn(DisplayManager::kStandbyAltimeterArea, EcamWhite), 5);
}

TEST_F(DisplayManagerHeads, StandbyInstrumentsOnEveryPaintWhenSmooth)
{
    record.Get()->environment.OptStandbySmooth = 1;
    Paint();
    EXPECT_GT(CountIn(DisplayManager::kStandbyAttitudeArea, kSky), 500);
    // The picture is made again under its context: the next paint lands in its new pixels.
    ClearPicture();
    Paint();
    EXPECT_GT(CountIn(DisplayManager::kStandbyAttitudeArea, kSky), 500);
}

// Without the options the standby instruments in view are drawn on every paint all the same.
TEST_F(DisplayManagerHeads, StandbyInstrumentsInViewOnEveryPaintWithoutTheOptions)
{
    for (int paint = 0; paint < 3; ++paint) {
        ClearPicture();
        Paint();
        EXPECT_GT(CountIn(DisplayManager::kStandbyAttitudeArea, kSky), 500) << paint;
    }
}

// Host values that are no numbers or far out of range in both sides' PFD blocks and the standby
// block, and annunciator blocks of 0xFF bytes without terminators, painted by the program's own
// heads: nothing may crash or misbehave (the sanitizers' build runs this too).
TEST_F(DisplayManagerHeads, HostileBlocksPaintSafely)
{
    record.Get()->environment.OptFullUpdate = 1;
    for (const float v : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity(), 1.0e30f, -1.0e30f}) {
        for (int side = 0; side < 2; ++side) {
            PfdDataBlock& b = record.Pfd(side);
            for (float* f : {&b.Pitch, &b.Roll, &b.Heading, &b.Airspeed, &b.Altitude, &b.VerticalSpeed,
                             &b.RadioAltitude, &b.FdPitchCommand, &b.FdRollCommand, &b.YawBarCommand, &b.Sideslip,
                             &b.FlightPathAngle, &b.DriftAngle, &b.DoughnutDeviation, &b.GlideslopeDeviation,
                             &b.LocaliserDeviation, &b.IlsStation.Frequency, &b.AdvisoryTarget}) {
                *f = v;
            }
            b.ApproachDeviationMode = side == 0 ? 1 : 4;
            memset(static_cast<void*>(&record.PfdExtra(side)), 0xFF, sizeof(PfdExtraBlock));
        }
        StandbyDataBlock& standby = record.Get()->cockpit.StandbyData;
        standby.Pitch = v;
        standby.Roll = v;
        standby.Altitude = v;
        standby.Airspeed = v;
        standby.BaroSetting = v > 0.0f ? INT32_MAX : INT32_MIN;
        Paint(2);
    }
    SUCCEED();
}

// The speed tape's masks reach 5 pixels left of the PFD and the vertical speed scale's 7 right: the
// heads draw nothing further out than 8 pixels from their areas.
TEST_F(DisplayManagerHeads, NothingIsDrawnBeyondTheAreasFrames)
{
    constexpr plat::Colour kMarker = 0x123456;
    for (const uint8_t bits : {uint8_t{0}, kDisplayManagerHeadsTestAllUnits}) {
        CockpitBlock& block = record.Get()->cockpit;
        for (DisplayBlockHeader* header : {&block.PfdData[0].Header, &block.PfdData[1].Header,
                                           &block.NdData[0].Header, &block.NdData[1].Header}) {
            header->PowerBits = header->OnBits = header->ValidBits = bits;
        }
        record.Get()->environment.OptFullUpdate = 1;
        picture.Create(2730, 3960, kMarker);
        Paint(3);
        int outside = 0;
        plat::Rect first{};
        plat::Colour colour = 0;
        for (int32_t y = 1500; y < 2700; ++y) {
            for (int32_t x = 0; x < 2730; ++x) {
                bool inArea = false;
                for (int32_t id = 0; id < DisplayManager::kAreaCount; ++id) {
                    const plat::Rect& r = manager.GetArea(id).rect;
                    inArea = inArea || (x >= r.left - 8 && x < r.right + 8 && y >= r.top - 8 && y < r.bottom + 8);
                }
                if (!inArea && picture.GetPixel(x, y) != kMarker) {
                    if (outside++ == 0) {
                        first = {x, y, x, y};
                    }
                    first = {std::min(first.left, x), std::min(first.top, y), std::max(first.right, x),
                             std::max(first.bottom, y)};
                    colour = picture.GetPixel(x, y);
                }
            }
        }
        EXPECT_EQ(outside, 0) << "bits " << int(bits)  << " within " << first.left << "," << first.top << " to "
                              << first.right << "," << first.bottom << " colour " << std::hex << colour;
    }
}

} // namespace
