#include "PanelRecordFixture.h"

#include "panels/COxygenPanel.h"
#include "platform/RecordingDc.h"

namespace {

constexpr int32_t kOriginX = 613;
constexpr int32_t kOriginY = 870;
constexpr uint32_t kButton0 = 130104;
constexpr uint32_t kCall = 130105;
constexpr uint32_t kButton2 = 130106;
constexpr uint32_t kCOxygenPanelTestButton3 = 130107;

class COxygenPanelTest : public PanelRecordFixture {
protected:
    void SetUp() override
    {
        WriteBitmapSets({"Buttons\\DotsOnBlue", "Buttons\\CallBtn", "Buttons\\SysOnDots", "Buttons\\DotsOff",
                         "Guards\\RedPlate"});
    }
    void Start(int32_t type = 13)
    {
        panel.SetAircraftType(type);
        ASSERT_TRUE(panel.Initialise(Folder(), kOriginY, kOriginX)) << panel.GetErrorText();
        UpdateWith(kMouseReleased);
    }
    static void PointAtCentre(const CBaseCockpitControl& control)
    {
        PanelRect rect;
        control.GetRect(rect);
        PointAt((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    }
    void UpdateWith(int32_t code)
    {
        mouse.type = static_cast<uint32_t>(code);
        panel.Update(&mouse);
    }
    // Whether a draw blits at the control's corner.
    static bool Drawn(const plat::RecordingDc& dc, const CBaseCockpitControl& control)
    {
        PanelRect rect;
        control.GetRect(rect);
        for (int32_t i = 0; i < dc.Count(); ++i) {
            if (dc.At(i).box.left == rect.left && dc.At(i).box.top == rect.top) {
                return true;
            }
        }
        return false;
    }

    COxygenPanel panel;
    CockpitMouseEvent mouse = {0, 0, 0};
};

TEST_F(COxygenPanelTest, ClosedGuardKeepsTheCallButtonOutAndHidden)
{
    Start();
    PointAtCentre(panel.GetButton(1));
    UpdateWith(kMouseLeftDown);
    EXPECT_EQ(Bytes()[kCall], 0);
    plat::RecordingDc dc;
    panel.Draw(&dc);
    EXPECT_FALSE(Drawn(dc, panel.GetButton(1)));
    EXPECT_TRUE(Drawn(dc, panel.GetGuard()));
}

TEST_F(COxygenPanelTest, OpenGuardLetsTheCallButtonWorkWhileHeld)
{
    Start();
    PointAtCentre(panel.GetGuard());
    UpdateWith(kMouseRightDown);
    ASSERT_FALSE(panel.GetGuard().IsClosed());
    PointAtCentre(panel.GetButton(1));
    UpdateWith(kMouseLeftDown);
    EXPECT_EQ(Bytes()[kCall], 1);
    UpdateWith(kMouseLeftDown);
    EXPECT_EQ(Bytes()[kCall], 1);
    plat::RecordingDc dc;
    panel.Draw(&dc);
    EXPECT_TRUE(Drawn(dc, panel.GetButton(1)));
    UpdateWith(kMouseReleased);
    EXPECT_EQ(Bytes()[kCall], 0);
}

TEST_F(COxygenPanelTest, ButtonTwoReadsOneFromTheSecondUpdate)
{
    panel.SetAircraftType(13);
    ASSERT_TRUE(panel.Initialise(Folder(), kOriginY, kOriginX));
    UpdateWith(kMouseReleased);
    EXPECT_EQ(Bytes()[kButton2], 0);
    for (int32_t update = 0; update < 3; ++update) {
        UpdateWith(kMouseReleased);
        EXPECT_EQ(Bytes()[kButton2], 1);
    }
}

TEST_F(COxygenPanelTest, ButtonZeroWorksInBothFitsButIsDrawnOnlyInTheA330)
{
    for (const int32_t type : {13, 8}) {
        COxygenPanel fitted;
        fitted.SetAircraftType(type);
        ASSERT_TRUE(fitted.Initialise(Folder(), kOriginY, kOriginX));
        PointAtCentre(fitted.GetButton(0));
        mouse.type = kMouseLeftDown;
        fitted.Update(&mouse);
        mouse.type = kMouseReleased;
        fitted.Update(&mouse);
        EXPECT_EQ(Bytes()[type == 13 ? kButton0 : 75607], 1) << type;
        plat::RecordingDc dc;
        fitted.Draw(&dc);
        EXPECT_EQ(Drawn(dc, fitted.GetButton(0)), type == 8) << type;
        EXPECT_TRUE(Drawn(dc, fitted.GetButton(3))) << type;
    }
}

TEST_F(COxygenPanelTest, LampsAndRefresh)
{
    Start();
    Bytes()[129296 + 6] = 1; // button 3's upper lamp
    UpdateWith(kMouseReleased);
    EXPECT_EQ(panel.GetButton(3).GetLampState(), kLampTop);
    Bytes()[kCOxygenPanelTestButton3] = 1;
    panel.RefreshFromSharedMemory();
    EXPECT_TRUE(panel.GetButton(3).GetState());
    Bytes()[129304] = 1;
    panel.RefreshFromSharedMemory();
    EXPECT_EQ(panel.GetButton(3).GetLampState(), kLampBoth);
}

TEST_F(COxygenPanelTest, InitialiseFailures)
{
    COxygenPanel fit;
    fit.SetAircraftType(14);
    EXPECT_FALSE(fit.Initialise(Folder(), kOriginY, kOriginX));
    EXPECT_STREQ(fit.GetErrorText(), "COxygenPanel::Initialise --> Incorrect aircraft fit");
    CBasePanel::SetSharedRecord(nullptr);
    COxygenPanel noRecord;
    EXPECT_FALSE(noRecord.Initialise(Folder(), kOriginY, kOriginX));
    EXPECT_STREQ(noRecord.GetErrorText(), "COxygenPanel::Initialise --> SharedMemory ptr not set");
}

TEST_F(COxygenPanelTest, HostileRecordWritesOnlyItsButtonBytes)
{
    Start();
    EXPECT_EQ(HostileRun(panel, {{kButton0, kCOxygenPanelTestButton3}}), std::vector<uint32_t>{});
}

} // namespace
