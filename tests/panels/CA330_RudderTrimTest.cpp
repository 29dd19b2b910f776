#include "PanelRecordFixture.h"

#include "panels/CA330_RudderTrim.h"
#include "platform/RecordingDc.h"

#include <cstring>

namespace {

constexpr int32_t kOriginX = 1133;
constexpr int32_t kOriginY = 3694;
constexpr uint32_t kText = 129568;
constexpr uint32_t kTest = 129574;
constexpr uint32_t kNoseLeft = 130631;
constexpr uint32_t kNoseRight = 130632;
constexpr uint32_t kNeutral = 130633;
constexpr uint32_t kResetButton = 130634;

class CA330_RudderTrimTest : public PanelRecordFixture {
protected:
    void SetUp() override { WriteBitmapSets({"Knobs\\RudderKnob", "Buttons\\ResetButton"}); }
    void Start(int32_t type = 13)
    {
        panel.SetAircraftType(type);
        ASSERT_TRUE(panel.Initialise(Folder(), kOriginY, kOriginX)) << panel.GetErrorText();
    }
    void PointAtSelector(int32_t position)
    {
        PanelRect zone;
        panel.GetSelector().GetZone(zone, position);
        PanelRect rect;
        panel.GetSelector().GetRect(rect);
        // The knob's zones are relative to its top-left corner.
        PointAt(rect.left + (zone.left + zone.right) / 2, rect.top + (zone.top + zone.bottom) / 2);
    }
    void UpdateWith(int32_t code)
    {
        mouse.type = static_cast<uint32_t>(code);
        panel.Update(&mouse);
    }
    void SetText(const char* text, size_t length)
    {
        memcpy(Bytes() + kText, text, length);
    }

    CA330_RudderTrim panel;
    CockpitMouseEvent mouse = {0, 0, 0};
};

TEST_F(CA330_RudderTrimTest, FirstUpdateNeutral)
{
    Start();
    UpdateWith(kMouseReleased);
    EXPECT_EQ(Bytes()[kNeutral], 1);
    EXPECT_EQ(Bytes()[kNoseLeft], 0);
    EXPECT_EQ(Bytes()[kNoseRight], 0);
}

TEST_F(CA330_RudderTrimTest, ReleasedOffNeutralSpringsBackInTheSixthUpdate)
{
    Start();
    UpdateWith(kMouseReleased);
    PointAtSelector(7);
    UpdateWith(kMouseLeftDown);
    EXPECT_EQ(Bytes()[kNoseLeft], 1);
    EXPECT_EQ(Bytes()[kNeutral], 0);
    for (int32_t update = 1; update <= 5; ++update) {
        UpdateWith(kMouseReleased);
        EXPECT_EQ(panel.GetSelector().GetPosition(), 7) << update;
    }
    UpdateWith(kMouseReleased);
    EXPECT_EQ(panel.GetSelector().GetPosition(), 0);
    EXPECT_EQ(Bytes()[kNoseLeft], 1);
    UpdateWith(kMouseReleased);
    EXPECT_EQ(Bytes()[kNeutral], 1);
    EXPECT_EQ(Bytes()[kNoseLeft], 0);
}

TEST_F(CA330_RudderTrimTest, HeldPressStaysOffNeutral)
{
    Start();
    PointAtSelector(1);
    for (int32_t update = 0; update < 20; ++update) {
        UpdateWith(kMouseLeftDown);
    }
    EXPECT_EQ(Bytes()[kNoseRight], 1);
    EXPECT_EQ(panel.GetSelector().GetPosition(), 1);
}

TEST_F(CA330_RudderTrimTest, ResetButtonIsMomentary)
{
    Start();
    PanelRect rect;
    panel.GetResetButton().GetRect(rect);
    PointAt((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    UpdateWith(kMouseLeftDown);
    EXPECT_EQ(Bytes()[kResetButton], 1);
    UpdateWith(kMouseReleased);
    EXPECT_EQ(Bytes()[kResetButton], 0);
}

TEST_F(CA330_RudderTrimTest, DisplayTextIsBoundedAndTestShowsEights)
{
    Start();
    SetText("12345X", 6);
    EXPECT_STREQ(panel.GetDisplayText(), "12345");
    plat::RecordingDc dc;
    panel.Draw(&dc);
    SetText("1\0", 2);
    EXPECT_STREQ(panel.GetDisplayText(), "1");
    Bytes()[kTest] = 1;
    EXPECT_STREQ(panel.GetDisplayText(), "+88.8");
}

TEST_F(CA330_RudderTrimTest, ShorterTextLeavesBlankCells)
{
    Start();
    plat::RecordingDc dc;
    SetText("12345", 5);
    panel.Draw(&dc);
    dc.Clear();
    SetText("1\0", 2);
    panel.Draw(&dc);
    // The four cells after "1" change to blanks and are drawn again.
    EXPECT_GE(dc.Count(), 4 + 2);
}

TEST_F(CA330_RudderTrimTest, RefreshPlacesTheSelector)
{
    Start();
    Bytes()[kNoseRight] = 1;
    panel.RefreshFromSharedMemory();
    EXPECT_EQ(panel.GetSelector().GetPosition(), 1);
    Bytes()[kNoseLeft] = 1;
    panel.RefreshFromSharedMemory();
    EXPECT_EQ(panel.GetSelector().GetPosition(), 7);
}

TEST_F(CA330_RudderTrimTest, A330LayoutAndFailures)
{
    Start(7);
    PanelRect rect;
    panel.GetSelector().GetRect(rect);
    EXPECT_EQ(rect.left, kOriginX + 155);
    EXPECT_EQ(rect.top, kOriginY + 30);
    UpdateWith(kMouseReleased);
    EXPECT_EQ(Bytes()[76037], 1);
    EXPECT_EQ(Bytes()[kNeutral], 0);
    CA330_RudderTrim fit;
    fit.SetAircraftType(14);
    EXPECT_FALSE(fit.Initialise(Folder(), kOriginY, kOriginX));
    EXPECT_STREQ(fit.GetErrorText(), "CA330_RudderTrim::Initialise --> Incorrect aircraft fit");
    CBasePanel::SetSharedRecord(nullptr);
    CA330_RudderTrim noRecord;
    EXPECT_FALSE(noRecord.Initialise(Folder(), kOriginY, kOriginX));
    EXPECT_STREQ(noRecord.GetErrorText(), "CA330_RudderTrim::Initialise --> SharedMemory ptr not set");
}

} // namespace

namespace {
TEST_F(CA330_RudderTrimTest, HostileRecordWritesOnlyItsOutputs)
{
    Start();
    EXPECT_EQ(HostileRun(panel, {{kNoseLeft, kResetButton}}), std::vector<uint32_t>{});
}
} // namespace
