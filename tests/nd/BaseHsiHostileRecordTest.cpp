// Random host bytes in the ND blocks, the common records and the two flight-management blocks,
// frame after frame, through the map base, its pointers and radio data and the intruder symbol:
// nothing may crash, hang or read outside its tables (the sanitizer build runs this too).
#include "NdFixture.h"

#include "base/record/IntruderRecord.h"
#include "nd/IntruderDiamond.h"
#include "platform/Bitmap.h"
#include "platform/qt/MemoryDc.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <random>

namespace {

class BaseHsiHostileRecordTest : public NdFixture {
protected:
    BaseHsiHostileRecordTest()
    {
        hsi.SetSharedRecord(record.Get());
        hsi.SetUpSubItems(0, 0);
        intruders.Initialise(&display, 1.0);
    }
    void Scramble(std::mt19937& random, uint32_t first, uint32_t size)
    {
        uint8_t* bytes = record.Bytes() + first;
        for (uint32_t i = 0; i < size; ++i) {
            bytes[i] = static_cast<uint8_t>(random());
        }
    }
    // Every aligned f32 of the range at one value.
    void FillFloats(uint32_t first, uint32_t size, float value)
    {
        for (uint32_t at = first; at + 4 <= first + size; at += 4) {
            memcpy(record.Bytes() + at, &value, sizeof(value));
        }
    }
    void Frame(BaseDisplay& surface, int side)
    {
        hsi.SetSide(side);
        hsi.Update(record.Get());
        hsi.ReceiveExtraObject(record->cockpit.NdCommonData[0].ExtraObject);
        hsi.DrawRadioData(&surface);
        hsi.DrawVorRadioData(&surface, side);
        hsi.DrawIlsRadioData(&surface, side);
        hsi.DrawMapPointers(MapPointerGeometry{&surface, hsi.GetHeading(), 300, 400, 400, static_cast<uint8_t>(side)});
        RoutePointRecord point;
        for (int32_t i = 0; i < hsi.GetNumberOfRoutePoints(); ++i) {
            hsi.GetRoutePoint(i, point);
        }
        hsi.FindRoutePointById(0xFFFF, point);
        hsi.FindRoutePointByKind(0xFFFFFFFF, point);
        ToWaypointRecord to;
        hsi.GetToWaypointData(to);
        float hold[9];
        hsi.GetHoldRecord(hold, static_cast<int32_t>(sizeof(hold)));
        intruders.SetOptions(hsi.GetTcasOptions());
        for (int i = 0; i < BaseHsi::kExtraObjects; ++i) {
            IntruderRecord intruder;
            memcpy(&intruder, BaseHsi::GetExtraObject(i), sizeof(intruder));
            intruders.Draw(100 + 40 * i, 300, &intruder);
        }
    }

    BaseHsi hsi;
    IntruderDiamond intruders;
};

constexpr uint32_t kRanges[][2] = {
    {68432, 2 * 416}, // NdData of both sides
    {69264, 2 * 140}, // NdCommonData of both sides
    {73944, 64},      // TO waypoint
    {74112, 368},     // route
};

TEST_F(BaseHsiHostileRecordTest, RandomBytesFrameAfterFrame)
{
    plat::Bitmap picture;
    picture.Create(800, 800);
    const std::unique_ptr<plat::Dc> pixels = plat::CreateMemoryDc(picture);
    BaseDisplay painted;
    painted.SetDC(pixels.get());
    painted.SetScale(1.0);
    std::mt19937 random(51);
    for (int frame = 0; frame < 3000; ++frame) {
        for (const auto& range : kRanges) {
            Scramble(random, range[0], range[1]);
        }
        dc.Clear();
        Frame(frame % 100 == 0 ? painted : display, frame % 2);
    }
    EXPECT_LE(hsi.GetNumberOfRoutePoints(), BaseHsi::kRoutePoints);
}

TEST_F(BaseHsiHostileRecordTest, ExtremeFloatsEverywhere)
{
    const float values[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::max(),
                            -1.0e30f, std::numeric_limits<float>::denorm_min()};
    for (float value : values) {
        for (const auto& range : kRanges) {
            FillFloats(range[0], range[1], value);
        }
        // Valid, shown navaids whose bearings are the value.
        for (int side = 0; side < 2; ++side) {
            for (NavaidDisplayRecord& navaid : record->cockpit.NdData[side].Modes.Map.NavaidRecords) {
                navaid.Valid = 1;
                navaid.Kind = 1;
            }
        }
        dc.Clear();
        Frame(display, 0);
        Frame(display, 1);
    }
    SUCCEED();
}

} // namespace
