#include "PanelRecordFixture.h"

#include "panels/CSpdBrkPanelPanel.h"
#include "platform/RecordingDc.h"

#include <cstring>

namespace {

constexpr int32_t kCSpdBrkPanelPanelTestOriginX = 809;
constexpr int32_t kCSpdBrkPanelPanelTestOriginY = 3577;
constexpr uint32_t kLeverA320 = 130616;
constexpr uint32_t kLeverA330 = 76020;

class CSpdBrkPanelPanelTest : public PanelRecordFixture {
protected:
    void SetUp() override
    {
        WriteBitmapSets({"SpdBrake\\Gnd.bmp", "SpdBrake\\Ret.bmp", "SpdBrake\\Qtr.bmp", "SpdBrake\\Half.bmp",
                         "SpdBrake\\Tqrt.bmp", "SpdBrake\\Full.bmp", "Buttons\\SpdBrk"});
    }
    void Start(int32_t type = 13)
    {
        panel.SetAircraftType(type);
        ASSERT_TRUE(panel.Initialise(Folder(), kCSpdBrkPanelPanelTestOriginY, kCSpdBrkPanelPanelTestOriginX)) << panel.GetErrorText();
    }
    // The pointer at the centre of a position's zone.
    void PointAtPosition(int32_t position)
    {
        PanelRect zone;
        panel.GetLever().GetZone(zone, position);
        PointAt((zone.left + zone.right) / 2, (zone.top + zone.bottom) / 2);
    }
    void UpdateWith(int32_t code)
    {
        mouse.type = static_cast<uint32_t>(code);
        panel.Update(&mouse);
    }
    uint32_t Lever(uint32_t offset = kLeverA320)
    {
        uint32_t value = 0;
        memcpy(&value, Bytes() + offset, sizeof(value));
        return value;
    }

    CSpdBrkPanelPanel panel;
    CockpitMouseEvent mouse = {0, 0, 0};
};

TEST_F(CSpdBrkPanelPanelTest, FirstUpdateRetractedAndDark)
{
    Start();
    UpdateWith(kMouseReleased);
    EXPECT_EQ(Lever(), 1u);
    EXPECT_EQ(panel.GetIndicator().GetLampState(), kLampNone);
    EXPECT_TRUE(panel.GetIndicator().GetState());
}

TEST_F(CSpdBrkPanelPanelTest, IndicatorLampsFollowThePosition)
{
    Start();
    struct Case {
        int32_t position;
        int32_t lamps;
    };
    const Case cases[] = {{0, kLampTop}, {2, kLampBottom}, {5, kLampBottom}, {1, kLampNone}, {3, kLampBottom}};
    for (const Case& c : cases) {
        PointAtPosition(c.position);
        UpdateWith(kMouseLeftDown);
        UpdateWith(kMouseReleased);
        EXPECT_EQ(Lever(), static_cast<uint32_t>(c.position));
        EXPECT_EQ(panel.GetIndicator().GetLampState(), c.lamps) << c.position;
    }
}

TEST_F(CSpdBrkPanelPanelTest, WheelStopsAtFull)
{
    Start();
    PointAtPosition(5);
    UpdateWith(kMouseLeftDown);
    UpdateWith(kMouseWheelTowards);
    UpdateWith(kMouseWheelTowards);
    EXPECT_EQ(Lever(), 5u);
}

TEST_F(CSpdBrkPanelPanelTest, RefreshTakesZeroToFiveOnly)
{
    Start();
    Bytes()[kLeverA320] = 7;
    panel.RefreshFromSharedMemory();
    EXPECT_EQ(panel.GetLever().GetPosition(), 1);
    Bytes()[kLeverA320] = 4;
    panel.RefreshFromSharedMemory();
    EXPECT_EQ(panel.GetLever().GetPosition(), 4);
    Bytes()[kLeverA320 + 3] = 1; // 0x01000004
    panel.RefreshFromSharedMemory();
    EXPECT_EQ(panel.GetLever().GetPosition(), 4);
}

TEST_F(CSpdBrkPanelPanelTest, SetLeverPositionWritesAndResetWaitsForUpdate)
{
    Start();
    panel.SetLeverPosition(5);
    EXPECT_EQ(Lever(), 5u);
    panel.ResetToDefault();
    EXPECT_EQ(panel.GetLever().GetPosition(), 1);
    EXPECT_EQ(Lever(), 5u);
    UpdateWith(kMouseReleased);
    EXPECT_EQ(Lever(), 1u);
}

TEST_F(CSpdBrkPanelPanelTest, A330LayoutAndLock)
{
    Start(9);
    PointAtPosition(3);
    UpdateWith(kMouseLeftDown);
    EXPECT_EQ(Lever(kLeverA330), 3u);
    EXPECT_EQ(Lever(), 0u);
    panel.SetLocked(true);
    PointAtPosition(5);
    UpdateWith(kMouseLeftDown);
    EXPECT_EQ(Lever(kLeverA330), 3u);
}

TEST_F(CSpdBrkPanelPanelTest, InitialiseFailures)
{
    CSpdBrkPanelPanel fit;
    fit.SetAircraftType(14);
    EXPECT_FALSE(fit.Initialise(Folder(), kCSpdBrkPanelPanelTestOriginY, kCSpdBrkPanelPanelTestOriginX));
    EXPECT_STREQ(fit.GetErrorText(), "CSpdBrkPanelPanel::Initialise --> Incorrect aircraft fit");
    CBasePanel::SetSharedRecord(nullptr);
    CSpdBrkPanelPanel noRecord;
    EXPECT_FALSE(noRecord.Initialise(Folder(), kCSpdBrkPanelPanelTestOriginY, kCSpdBrkPanelPanelTestOriginX));
    EXPECT_STREQ(noRecord.GetErrorText(), "CSpdBrkPanelPanel::Initialise --> SharedMemory ptr not set");
}

TEST_F(CSpdBrkPanelPanelTest, MissingIndicatorImageFails)
{
    TempFolder other;
    CSpdBrkPanelPanel missing;
    missing.SetAircraftType(13);
    EXPECT_FALSE(missing.Initialise(other.Root().c_str(), kCSpdBrkPanelPanelTestOriginY, kCSpdBrkPanelPanelTestOriginX));
    EXPECT_STRNE(missing.GetErrorText(), "Initialising Speed Brake panel items");
}

TEST_F(CSpdBrkPanelPanelTest, DrawsLeverThenIndicator)
{
    Start();
    UpdateWith(kMouseReleased);
    plat::RecordingDc dc;
    panel.Draw(&dc);
    ASSERT_EQ(dc.Count(), 2);
    EXPECT_EQ(dc.At(0).bitmap, &panel.GetLever().GetSlot(1).GetBitmap());
    PanelRect rect;
    panel.GetIndicator().GetRect(rect);
    EXPECT_EQ(dc.At(1).box.left, rect.left);
    EXPECT_EQ(rect.left, kCSpdBrkPanelPanelTestOriginX + 100);
}

} // namespace

namespace {
TEST_F(CSpdBrkPanelPanelTest, HostileRecordWritesOnlyTheLeverPosition)
{
    Start();
    EXPECT_EQ(HostileRun(panel, {{kLeverA320, kLeverA320 + 3}}), std::vector<uint32_t>{});
}
} // namespace
