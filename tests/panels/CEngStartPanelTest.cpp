#include "PanelRecordFixture.h"

#include "panels/CEngStartPanel.h"

namespace {

constexpr int32_t kCEngStartPanelTestOriginX = 1079;
constexpr int32_t kCEngStartPanelTestOriginY = 3377;
constexpr uint32_t kLamps = 129544;
constexpr uint32_t kRunning = 129550;
constexpr uint32_t kMaster1 = 130568;

class CEngStartPanelTest : public PanelRecordFixture {
protected:
    void SetUp() override
    {
        WriteBitmapSets({"EngStartSw1Up.bmp", "EngStartSw1Dn.bmp", "EngStartSw2Up.bmp", "EngStartSw2Dn.bmp",
                         "Knobs\\StarterKnob", "Buttons\\FireFault"});
    }
    void Start(int32_t type = 13)
    {
        panel.SetAircraftType(type);
        ASSERT_TRUE(panel.Initialise(Folder(), kCEngStartPanelTestOriginY, kCEngStartPanelTestOriginX)) << panel.GetErrorText();
    }
    // Master 1, master 2, CRANK, NORM, IGN/START as five digits.
    std::string Outputs(uint32_t first = kMaster1)
    {
        std::string digits;
        for (uint32_t offset = first; offset < first + 5; ++offset) {
            digits += static_cast<char>('0' + Bytes()[offset]);
        }
        return digits;
    }

    CEngStartPanel panel;
};

TEST_F(CEngStartPanelTest, StartsWithTheEnginesOff)
{
    for (uint32_t offset = kMaster1; offset < kMaster1 + 5; ++offset) {
        Bytes()[offset] = 1;
    }
    Start();
    EXPECT_EQ(Outputs(), "00010");
    UpdateWith(panel, kMouseReleased);
    EXPECT_EQ(Outputs(), "00010");
    CEngStartPanel a330;
    a330.SetAircraftType(8);
    ASSERT_TRUE(a330.Initialise(Folder(), kCEngStartPanelTestOriginY, kCEngStartPanelTestOriginX));
    EXPECT_EQ(Outputs(75973), "00010");
}

TEST_F(CEngStartPanelTest, MasterSwitchOnByItsUpperHalf)
{
    Start();
    PointAtControl(panel.GetMaster(0), 0.25);
    UpdateWith(panel, kMouseLeftDown);
    EXPECT_EQ(Outputs(), "10010");
}

TEST_F(CEngStartPanelTest, SelectorTakesOnlyItsThreePositions)
{
    Start();
    PointAtZone(panel.GetSelector(), CEngStartPanel::kCrank);
    Click(panel);
    EXPECT_EQ(Outputs(), "00100");
    for (int32_t position = 2; position <= 6; ++position) {
        PointAtZone(panel.GetSelector(), position);
        Click(panel);
        EXPECT_EQ(Outputs(), "00100") << position;
    }
    PointAtZone(panel.GetSelector(), CEngStartPanel::kIgnStart);
    Click(panel);
    EXPECT_EQ(Outputs(), "00001");
}

TEST_F(CEngStartPanelTest, RunningRequestHoldsBothMastersOn)
{
    Start();
    Bytes()[kRunning] = 1;
    UpdateWith(panel, kMouseReleased);
    EXPECT_EQ(Outputs(), "11010");
    // A press held on a master's lower half reads OFF while held, ON again from the release.
    PointAtControl(panel.GetMaster(1), 0.75);
    UpdateWith(panel, kMouseLeftDown);
    EXPECT_EQ(Bytes()[kMaster1 + 1], 0);
    UpdateWith(panel, kMouseLeftDown);
    EXPECT_EQ(Bytes()[kMaster1 + 1], 0);
    UpdateWith(panel, kMouseReleased);
    EXPECT_EQ(Bytes()[kMaster1 + 1], 1);
}

TEST_F(CEngStartPanelTest, ResetAndRefresh)
{
    Start();
    panel.ResetToDefault();
    EXPECT_EQ(Outputs(), "11010");
    EXPECT_EQ(panel.GetMaster(0).GetPosition(), CEngStartPanel::kOn);
    panel.SetEnginesOff();
    EXPECT_EQ(Outputs(), "00010");
    Bytes()[kMaster1 + 1] = 1;
    Bytes()[kMaster1 + 2] = 1;
    Bytes()[kLamps] = 1;
    panel.RefreshFromSharedMemory();
    EXPECT_EQ(panel.GetMaster(0).GetPosition(), CEngStartPanel::kOff);
    EXPECT_EQ(panel.GetMaster(1).GetPosition(), CEngStartPanel::kOn);
    EXPECT_EQ(panel.GetSelector().GetPosition(), CEngStartPanel::kCrank);
    EXPECT_EQ(panel.GetAnnunciator(0).GetLampState(), kLampTop);
    Bytes()[kMaster1 + 2] = 0;
    Bytes()[kMaster1 + 3] = 0;
    panel.RefreshFromSharedMemory();
    EXPECT_EQ(panel.GetSelector().GetPosition(), CEngStartPanel::kIgnStart);
}

TEST_F(CEngStartPanelTest, AnnunciatorsAreLampsOnlyAndDrawLast)
{
    Start();
    Bytes()[kLamps + 4] = 1;
    PointAtControl(panel.GetAnnunciator(0));
    Click(panel);
    EXPECT_TRUE(panel.GetAnnunciator(0).GetState());
    EXPECT_EQ(panel.GetAnnunciator(0).GetLampState(), kLampBoth);
    plat::RecordingDc dc;
    panel.Draw(&dc);
    ASSERT_EQ(dc.Count(), 5);
    EXPECT_EQ(dc.At(0).box.left, RectOf(panel.GetMaster(0)).left);
    EXPECT_EQ(dc.At(1).box.left, RectOf(panel.GetMaster(1)).left);
    EXPECT_EQ(dc.At(2).box.left, RectOf(panel.GetSelector()).left);
    EXPECT_EQ(dc.At(4).box.left, RectOf(panel.GetAnnunciator(1)).left);
}

TEST_F(CEngStartPanelTest, InitialiseFailures)
{
    CEngStartPanel fit;
    fit.SetAircraftType(14);
    EXPECT_FALSE(fit.Initialise(Folder(), kCEngStartPanelTestOriginY, kCEngStartPanelTestOriginX));
    EXPECT_STREQ(fit.GetErrorText(), "CEngStartPanel::Initialise --> Incorrect aircraft fit");
    RemoveBitmap("Knobs/StarterKnob/Knob315.bmp");
    CEngStartPanel missing;
    missing.SetAircraftType(13);
    EXPECT_FALSE(missing.Initialise(Folder(), kCEngStartPanelTestOriginY, kCEngStartPanelTestOriginX));
    // A knob names no file in its error.
    EXPECT_STREQ(missing.GetErrorText(), "CBaseCockpitControl::Initialise ... No image was loaded ");
    CBasePanel::SetSharedRecord(nullptr);
    CEngStartPanel noRecord;
    EXPECT_FALSE(noRecord.Initialise(Folder(), kCEngStartPanelTestOriginY, kCEngStartPanelTestOriginX));
    EXPECT_STREQ(noRecord.GetErrorText(), "CEngStartPanel::Initialise --> SharedMemory ptr not set");
}

TEST_F(CEngStartPanelTest, ControlsDoNotOverlapInEitherFit)
{
    for (const int32_t type : {8, 13}) {
        CEngStartPanel each;
        each.SetAircraftType(type);
        ASSERT_TRUE(each.Initialise(Folder(), kCEngStartPanelTestOriginY, kCEngStartPanelTestOriginX));
        const std::vector<PanelRect> rects = {RectOf(each.GetMaster(0)), RectOf(each.GetMaster(1)), RectOf(each.GetSelector()),
                                              RectOf(each.GetAnnunciator(0)), RectOf(each.GetAnnunciator(1))};
        ExpectNoOverlap(rects);
        ExpectInsidePlace(rects, 11);
    }
}

TEST_F(CEngStartPanelTest, HostileRecordWritesOnlyItsOutputs)
{
    Start();
    EXPECT_EQ(HostileRun(panel, {{kMaster1, kMaster1 + 4}}), std::vector<uint32_t>{});
}

} // namespace
