#include "PanelRecordFixture.h"

#include "panels/CFlapPanelPanel.h"
#include "platform/RecordingDc.h"

#include <cstring>
#include <string>

namespace {

constexpr int32_t kOriginX = 1449;
constexpr int32_t kOriginY = 3596;
constexpr uint32_t kFlapA320 = 130560; // UP, 1, 2, 3, FULL
constexpr uint32_t kFlapA330 = 75965;

class CFlapPanelPanelTest : public PanelRecordFixture {
protected:
    void SetUp() override { WriteBitmapSets(kSets); }

    void Start(int32_t type = 13)
    {
        panel.SetAircraftType(type);
        ASSERT_TRUE(panel.Initialise(Folder(), kOriginY, kOriginX)) << panel.GetErrorText();
    }
    // The pointer at the lever's centre column, at a percentage of its height.
    void PointAtHeight(double percent)
    {
        PanelRect rect;
        panel.GetLever().GetRect(rect);
        PointAt((rect.left + rect.right) / 2, rect.top + static_cast<int32_t>(percent / 100.0 * (rect.bottom - rect.top)));
    }
    void UpdateWith(int32_t code)
    {
        mouse.type = static_cast<uint32_t>(code);
        panel.Update(&mouse);
    }
    // The five flap bytes as a string of digits.
    std::string Flaps(uint32_t first = kFlapA320)
    {
        std::string digits;
        for (uint32_t offset = first; offset < first + 5; ++offset) {
            digits += static_cast<char>('0' + Bytes()[offset]);
        }
        return digits;
    }

    static constexpr std::initializer_list<const char*> kSets = {
        "FlapHandle\\FlapUp.bmp", "FlapHandle\\Flap1.bmp", "FlapHandle\\Flap2.bmp", "FlapHandle\\Flap3.bmp",
        "FlapHandle\\FlapFull.bmp"};

    CFlapPanelPanel panel;
    CockpitMouseEvent mouse = {0, 0, 0};
};

TEST_F(CFlapPanelPanelTest, FirstUpdateWritesUp)
{
    Start();
    UpdateWith(kMouseReleased);
    EXPECT_EQ(Flaps(), "10000");
}

TEST_F(CFlapPanelPanelTest, PressesChooseByZoneAndTheGapSelectsNothing)
{
    Start();
    UpdateWith(kMouseReleased);
    struct Case {
        double percent;
        const char* flaps;
    };
    const Case cases[] = {{49, "10000"}, {50, "10000"}, {55, "00100"}, {90, "00001"}, {10, "10000"}, {40, "01000"}};
    for (const Case& c : cases) {
        PointAtHeight(c.percent);
        UpdateWith(kMouseLeftDown);
        UpdateWith(kMouseReleased);
        EXPECT_EQ(Flaps(), c.flaps) << c.percent;
    }
}

TEST_F(CFlapPanelPanelTest, WheelStopsAtFull)
{
    Start();
    PointAtHeight(90);
    UpdateWith(kMouseLeftDown);
    for (int32_t step = 0; step < 3; ++step) {
        UpdateWith(kMouseWheelTowards);
    }
    EXPECT_EQ(panel.GetLever().GetPosition(), 4);
    EXPECT_EQ(Flaps(), "00001");
    UpdateWith(kMouseWheelAway);
    EXPECT_EQ(Flaps(), "00010");
}

TEST_F(CFlapPanelPanelTest, RefreshTakesTheFirstSetByte)
{
    Start();
    struct Case {
        const char* bytes;
        int32_t position;
    };
    const Case cases[] = {{"00000", 0}, {"00110", 2}, {"10001", 0}, {"00001", 4}};
    for (const Case& c : cases) {
        for (uint32_t i = 0; i < 5; ++i) {
            Bytes()[kFlapA320 + i] = static_cast<uint8_t>(c.bytes[i] - '0');
        }
        panel.RefreshFromSharedMemory();
        EXPECT_EQ(panel.GetLever().GetPosition(), c.position) << c.bytes;
    }
}

TEST_F(CFlapPanelPanelTest, SetFlapPositionTakesZeroToFourOnly)
{
    Start();
    panel.SetFlapPosition(3);
    EXPECT_EQ(Flaps(), "00010");
    panel.SetFlapPosition(5);
    panel.SetFlapPosition(-1);
    EXPECT_EQ(Flaps(), "00010");
    EXPECT_EQ(panel.GetLever().GetPosition(), 3);
}

TEST_F(CFlapPanelPanelTest, LockedPanelOnlyRefreshes)
{
    Start();
    panel.SetLocked(true);
    Bytes()[kFlapA320 + 2] = 1;
    PointAtHeight(90);
    UpdateWith(kMouseLeftDown);
    EXPECT_EQ(panel.GetLever().GetPosition(), 2);
    EXPECT_EQ(Flaps(), "00100");
}

TEST_F(CFlapPanelPanelTest, A330LayoutWritesItsOwnBlock)
{
    Start(8);
    PointAtHeight(55);
    UpdateWith(kMouseLeftDown);
    EXPECT_EQ(Flaps(kFlapA330), "00100");
    EXPECT_EQ(Flaps(), "00000");
}

TEST_F(CFlapPanelPanelTest, InitialiseFailures)
{
    CFlapPanelPanel fit;
    fit.SetAircraftType(14);
    EXPECT_FALSE(fit.Initialise(Folder(), kOriginY, kOriginX));
    EXPECT_STREQ(fit.GetErrorText(), "CFlapPanelPanel::Initialise --> Incorrect aircraft fit");
    fit.SetAircraftType(6);
    EXPECT_FALSE(fit.Initialise(Folder(), kOriginY, kOriginX));
    CBasePanel::SetSharedRecord(nullptr);
    CFlapPanelPanel noRecord;
    EXPECT_FALSE(noRecord.Initialise(Folder(), kOriginY, kOriginX));
    EXPECT_STREQ(noRecord.GetErrorText(), "CFlapPanelPanel::Initialise --> SharedMemory ptr not set");
    CBasePanel::SetSharedRecord(record.get());
    CFlapPanelPanel missing;
    missing.SetAircraftType(13);
    EXPECT_FALSE(missing.Initialise("/nonexistent", kOriginY, kOriginX));
    EXPECT_STRNE(missing.GetErrorText(), "Initialising Flt Ctl panel items");
    EXPECT_FALSE(missing.IsInitialised());
}

TEST_F(CFlapPanelPanelTest, DrawsTheLeverPictureOfItsPosition)
{
    Start();
    panel.SetFlapPosition(4);
    plat::RecordingDc dc;
    panel.Draw(&dc);
    ASSERT_EQ(dc.Count(), 1);
    EXPECT_EQ(dc.At(0).bitmap, &panel.GetLever().GetSlot(4).GetBitmap());
    PanelRect rect;
    panel.GetLever().GetRect(rect);
    EXPECT_EQ(dc.At(0).box.left, rect.left);
    EXPECT_EQ(rect.left, kOriginX + 81);
    EXPECT_EQ(rect.top, kOriginY + 15);
}

} // namespace

namespace {
TEST_F(CFlapPanelPanelTest, HostileRecordWritesOnlyTheFlapBytes)
{
    Start();
    EXPECT_EQ(HostileRun(panel, {{kFlapA320, kFlapA320 + 4}}), std::vector<uint32_t>{});
}
} // namespace
