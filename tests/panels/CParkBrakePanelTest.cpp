#include "PanelRecordFixture.h"

#include "panels/CParkBrakePanel.h"
#include "platform/RecordingDc.h"

namespace {

constexpr int32_t kCParkBrakePanelTestOriginX = 1133;
constexpr int32_t kCParkBrakePanelTestOriginY = 3780;
constexpr uint32_t kHandleA320 = 130555;
constexpr uint32_t kExtensionA320 = 130556;
constexpr uint32_t kHandleA330 = 75960;
constexpr uint32_t kExtensionA330 = 75961;

class CParkBrakePanelTest : public PanelRecordFixture {
protected:
    void SetUp() override { WriteBitmapSets({"PBkOff.bmp", "PBkOn.bmp", "LgExtendUp.bmp", "LgExtendDn.bmp"}); }
    void Start(int32_t type = 13)
    {
        panel.SetAircraftType(type);
        ASSERT_TRUE(panel.Initialise(Folder(), kCParkBrakePanelTestOriginY, kCParkBrakePanelTestOriginX)) << panel.GetErrorText();
    }
    // The pointer on the upper or lower quarter of a switch.
    static void PointAtHalf(const SwitchClass& control, bool upper)
    {
        PanelRect rect;
        control.GetRect(rect);
        const int32_t quarter = (rect.bottom - rect.top) / 4;
        PointAt((rect.left + rect.right) / 2, upper ? rect.top + quarter : rect.bottom - quarter);
    }
    void UpdateWith(int32_t code)
    {
        mouse.type = static_cast<uint32_t>(code);
        panel.Update(&mouse);
    }

    CParkBrakePanel panel;
    CockpitMouseEvent mouse = {0, 0, 0};
};

TEST_F(CParkBrakePanelTest, FirstUpdateBrakeOnExtensionUp)
{
    Start();
    UpdateWith(kMouseReleased);
    EXPECT_EQ(Bytes()[kHandleA320], 1);
    EXPECT_EQ(Bytes()[kExtensionA320], 0);
}

TEST_F(CParkBrakePanelTest, PressOnUpperHalfReleasesTheBrake)
{
    Start();
    PointAtHalf(panel.GetHandle(), true);
    UpdateWith(kMouseLeftDown);
    EXPECT_EQ(Bytes()[kHandleA320], 0);
    PointAtHalf(panel.GetHandle(), false);
    UpdateWith(kMouseLeftDown);
    EXPECT_EQ(Bytes()[kHandleA320], 1);
}

TEST_F(CParkBrakePanelTest, A330ExtensionSwitchTakesClicksButIsNotDrawn)
{
    Start(8);
    PointAtHalf(panel.GetGearExtensionSwitch(), false);
    UpdateWith(kMouseLeftDown);
    EXPECT_EQ(Bytes()[kExtensionA330], 1);
    EXPECT_EQ(Bytes()[kHandleA330], 1);
    EXPECT_EQ(Bytes()[kExtensionA320], 0);
    PanelRect rect;
    panel.GetHandle().GetRect(rect);
    EXPECT_EQ(rect.left, kCParkBrakePanelTestOriginX + 35);
    plat::RecordingDc dc;
    panel.Draw(&dc);
    EXPECT_EQ(dc.Count(), 1);
    EXPECT_EQ(dc.At(0).box.left, rect.left);
}

TEST_F(CParkBrakePanelTest, A320DrawsHandleThenExtensionSwitch)
{
    Start();
    plat::RecordingDc dc;
    panel.Draw(&dc);
    ASSERT_EQ(dc.Count(), 2);
    PanelRect handle;
    PanelRect extension;
    panel.GetHandle().GetRect(handle);
    panel.GetGearExtensionSwitch().GetRect(extension);
    EXPECT_EQ(handle.left, kCParkBrakePanelTestOriginX + 10);
    EXPECT_EQ(dc.At(0).box.left, handle.left);
    EXPECT_EQ(dc.At(1).box.left, extension.left);
    EXPECT_EQ(extension.left, kCParkBrakePanelTestOriginX + 160);
}

TEST_F(CParkBrakePanelTest, SetOffLeavesTheExtensionByteSetOnWritesHandle)
{
    Start();
    Bytes()[kExtensionA320] = 1;
    panel.SetParkBrakeOff();
    EXPECT_EQ(Bytes()[kHandleA320], 0);
    EXPECT_EQ(Bytes()[kExtensionA320], 1);
    EXPECT_EQ(panel.GetGearExtensionSwitch().GetPosition(), 0);
    panel.SetParkBrakeOn();
    EXPECT_EQ(Bytes()[kHandleA320], 1);
    EXPECT_EQ(panel.GetHandle().GetPosition(), 2);
}

TEST_F(CParkBrakePanelTest, RefreshResetAndLock)
{
    Start();
    Bytes()[kHandleA320] = 0;
    Bytes()[kExtensionA320] = 7;
    panel.SetLocked(true);
    PointAtHalf(panel.GetHandle(), false);
    UpdateWith(kMouseLeftDown);
    EXPECT_EQ(panel.GetHandle().GetPosition(), 0);
    EXPECT_EQ(panel.GetGearExtensionSwitch().GetPosition(), 2);
    EXPECT_EQ(Bytes()[kHandleA320], 0);
    panel.ResetToDefault();
    EXPECT_EQ(Bytes()[kHandleA320], 1);
    EXPECT_EQ(panel.GetHandle().GetPosition(), 2);
}

TEST_F(CParkBrakePanelTest, InitialiseFailures)
{
    CParkBrakePanel fit;
    fit.SetAircraftType(14);
    EXPECT_FALSE(fit.Initialise(Folder(), kCParkBrakePanelTestOriginY, kCParkBrakePanelTestOriginX));
    EXPECT_STREQ(fit.GetErrorText(), "CParkBrakePanel::Initialise --> Incorrect aircraft fit");
    CBasePanel::SetSharedRecord(nullptr);
    CParkBrakePanel noRecord;
    EXPECT_FALSE(noRecord.Initialise(Folder(), kCParkBrakePanelTestOriginY, kCParkBrakePanelTestOriginX));
    EXPECT_STREQ(noRecord.GetErrorText(), "CParkBrakePanel::Initialise --> SharedMemory ptr not set");
    CBasePanel::SetSharedRecord(record.get());
    TempFolder other;
    CParkBrakePanel missing;
    missing.SetAircraftType(13);
    EXPECT_FALSE(missing.Initialise(other.Root().c_str(), kCParkBrakePanelTestOriginY, kCParkBrakePanelTestOriginX));
    EXPECT_STRNE(missing.GetErrorText(), "Initialising Parking Brake Panel Items");
}

} // namespace

namespace {
TEST_F(CParkBrakePanelTest, HostileRecordWritesOnlyItsTwoBytes)
{
    Start();
    EXPECT_EQ(HostileRun(panel, {{kHandleA320, kExtensionA320}}), std::vector<uint32_t>{});
}
} // namespace
