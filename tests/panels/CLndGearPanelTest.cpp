#include "PanelRecordFixture.h"

#include "panels/CLndGearPanel.h"
#include "platform/RecordingDc.h"

namespace {

constexpr int32_t kCLndGearPanelTestOriginX = 1484;
constexpr int32_t kCLndGearPanelTestOriginY = 1889;
constexpr uint32_t kHold = 129743;
constexpr uint32_t kUpCopy = 130343;
constexpr uint32_t kZeros = 130344;
constexpr uint32_t kButton3 = 130347;
constexpr uint32_t kButton7 = 130351;
constexpr uint32_t kLeverUp = 130354;
constexpr uint32_t kLeverDown = 130355;

class CLndGearPanelTest : public PanelRecordFixture {
protected:
    void SetUp() override
    {
        WriteBitmapSets({"GearHandleUp.bmp", "GearHandleDown.bmp", "AsUp.bmp", "AsCenter.bmp", "AsDown.bmp",
                         "Buttons\\LndgGear", "Buttons\\DecelOn", "Buttons\\DotsOnGreen", "Buttons\\HotOn",
                         "Lights\\UpDown", "Lights\\BrkPrs", "Lights\\BrkPrs2"});
    }
    void Start(int32_t type = 13)
    {
        panel.SetAircraftType(type);
        ASSERT_TRUE(panel.Initialise(Folder(), kCLndGearPanelTestOriginY, kCLndGearPanelTestOriginX)) << panel.GetErrorText();
    }
    static void PointAtHalf(const CBaseCockpitControl& control, bool upper)
    {
        PanelRect rect;
        control.GetRect(rect);
        const int32_t quarter = (rect.bottom - rect.top) / 4;
        PointAt((rect.left + rect.right) / 2, upper ? rect.top + quarter : rect.bottom - quarter);
    }
    void PointAtButton(int32_t id)
    {
        PanelRect rect;
        panel.GetButton(id).GetRect(rect);
        PointAt((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    }
    void UpdateWith(int32_t code)
    {
        mouse.type = static_cast<uint32_t>(code);
        panel.Update(&mouse);
    }
    // UP copy, UP, DOWN as three digits.
    std::string Lever()
    {
        return {static_cast<char>('0' + Bytes()[kUpCopy]), static_cast<char>('0' + Bytes()[kLeverUp]),
                static_cast<char>('0' + Bytes()[kLeverDown])};
    }

    CLndGearPanel panel;
    CockpitMouseEvent mouse = {0, 0, 0};
};

TEST_F(CLndGearPanelTest, FirstUpdateGearDown)
{
    Start();
    Bytes()[kZeros] = 9;
    UpdateWith(kMouseReleased);
    EXPECT_EQ(Lever(), "001");
    for (uint32_t offset = kZeros; offset < kZeros + 3; ++offset) {
        EXPECT_EQ(Bytes()[offset], 0);
    }
}

TEST_F(CLndGearPanelTest, PressOnUpperHalfRaisesTheLever)
{
    Start();
    UpdateWith(kMouseReleased);
    PointAtHalf(panel.GetGearLever(), true);
    UpdateWith(kMouseLeftDown);
    EXPECT_EQ(Lever(), "110");
}

TEST_F(CLndGearPanelTest, HoldTakesEffectFromTheSecondUpdate)
{
    Bytes()[kHold] = 1;
    Start();
    PointAtHalf(panel.GetGearLever(), true);
    UpdateWith(kMouseLeftDown);
    EXPECT_EQ(Lever(), "110");
    UpdateWith(kMouseLeftDown);
    EXPECT_EQ(Lever(), "001");
    EXPECT_EQ(panel.GetGearLever().GetPosition(), 2);
}

TEST_F(CLndGearPanelTest, SetGearUpHoldsOffTheHoldFor201Updates)
{
    Start();
    Bytes()[kHold] = 1;
    UpdateWith(kMouseReleased);
    UpdateWith(kMouseReleased);
    panel.SetGearUp();
    EXPECT_EQ(Lever(), "110");
    for (int32_t update = 0; update < 201; ++update) {
        UpdateWith(kMouseReleased);
        ASSERT_EQ(Lever(), "110") << update;
    }
    UpdateWith(kMouseReleased);
    EXPECT_EQ(Lever(), "001");
    EXPECT_EQ(panel.GetHoldOffCount(), -1);
    // The count rests at -1.
    UpdateWith(kMouseReleased);
    EXPECT_EQ(panel.GetHoldOffCount(), -1);
}

TEST_F(CLndGearPanelTest, LeverBytesStayConsistentThroughARefresh)
{
    Start();
    panel.SetGearUp();
    EXPECT_EQ(Lever(), "110");
    panel.SetGearDown();
    EXPECT_EQ(Lever(), "001");
    panel.RefreshFromSharedMemory();
    EXPECT_EQ(panel.GetGearLever().GetPosition(), 2);
    // Forced DOWN by the hold, then refreshed.
    Bytes()[kHold] = 1;
    panel.SetGearUp();
    for (int32_t update = 0; update < 202; ++update) {
        UpdateWith(kMouseReleased);
    }
    panel.RefreshFromSharedMemory();
    EXPECT_EQ(panel.GetGearLever().GetPosition(), 2);
    EXPECT_EQ(Lever(), "001");
}

TEST_F(CLndGearPanelTest, MomentaryAndLatchingButtons)
{
    Start();
    PointAtButton(3);
    UpdateWith(kMouseLeftDown);
    EXPECT_EQ(Bytes()[kButton3], 1);
    UpdateWith(kMouseReleased);
    EXPECT_EQ(Bytes()[kButton3], 0);
    PointAtButton(7);
    UpdateWith(kMouseLeftDown);
    UpdateWith(kMouseReleased);
    EXPECT_EQ(Bytes()[kButton7], 1);
}

TEST_F(CLndGearPanelTest, IndicatorsHeldInAndPlacedByFit)
{
    Start();
    UpdateWith(kMouseReleased);
    PanelRect first;
    PanelRect second;
    panel.GetButton(0).GetRect(first);
    panel.GetButton(1).GetRect(second);
    EXPECT_EQ(first.top, second.top);
    CLndGearPanel a330;
    a330.SetAircraftType(8);
    ASSERT_TRUE(a330.Initialise(Folder(), kCLndGearPanelTestOriginY, kCLndGearPanelTestOriginX));
    a330.GetButton(0).GetRect(first);
    EXPECT_EQ(first.top, kCLndGearPanelTestOriginY + 67);
}

TEST_F(CLndGearPanelTest, A330LayoutWritesItsBlock)
{
    Start(8);
    UpdateWith(kMouseReleased);
    PointAtHalf(panel.GetGearLever(), true);
    UpdateWith(kMouseLeftDown);
    EXPECT_EQ(Bytes()[75738], 1);
    EXPECT_EQ(Bytes()[75727], 1);
    EXPECT_EQ(Bytes()[kLeverUp], 0);
}

TEST_F(CLndGearPanelTest, DrawOrder)
{
    Start();
    UpdateWith(kMouseReleased);
    plat::RecordingDc dc;
    panel.Draw(&dc);
    PanelRect antiSkid;
    panel.GetAntiSkidSwitch().GetRect(antiSkid);
    PanelRect lever;
    panel.GetGearLever().GetRect(lever);
    PanelRect last;
    panel.GetButton(7).GetRect(last);
    ASSERT_GE(dc.Count(), 2 + 8);
    EXPECT_EQ(dc.At(0).box.left, antiSkid.left);
    EXPECT_EQ(dc.At(1).box.left, lever.left);
    EXPECT_EQ(dc.Last().box.left, last.left);
}

TEST_F(CLndGearPanelTest, InitialiseFailures)
{
    CLndGearPanel fit;
    fit.SetAircraftType(14);
    EXPECT_FALSE(fit.Initialise(Folder(), kCLndGearPanelTestOriginY, kCLndGearPanelTestOriginX));
    EXPECT_STREQ(fit.GetErrorText(), "CLndGearPanel::Initialise --> Incorrect aircraft fit");
    CBasePanel::SetSharedRecord(nullptr);
    CLndGearPanel noRecord;
    EXPECT_FALSE(noRecord.Initialise(Folder(), kCLndGearPanelTestOriginY, kCLndGearPanelTestOriginX));
    EXPECT_STREQ(noRecord.GetErrorText(), "CLndGearPanel::Initialise --> SharedMemory ptr not set");
}

} // namespace

namespace {
TEST_F(CLndGearPanelTest, HostileRecordWritesOnlyItsOutputs)
{
    Start();
    EXPECT_EQ(HostileRun(panel, {{kUpCopy, kLeverDown}}), std::vector<uint32_t>{});
}
} // namespace
