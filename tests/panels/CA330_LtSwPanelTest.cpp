#include "PanelRecordFixture.h"

#include "panels/CA330_LtSwPanel.h"

namespace {

constexpr int32_t kCA330_LtSwPanelTestOriginX = 898;
constexpr int32_t kCA330_LtSwPanelTestOriginY = 1077;
constexpr uint32_t kCA330_LtSwPanelTestLock = 130028;
constexpr uint32_t kCA330_LtSwPanelTestButton0 = 130031;
constexpr uint32_t kSwitch0 = 130034;

class CA330_LtSwPanelTest : public PanelRecordFixture {
protected:
    void SetUp() override
    {
        WriteBitmapSets({"LightAOn.bmp", "LightAAuto.bmp", "LightAOff.bmp", "OnOffUp.bmp", "OnOffMid.bmp", "OnOffDn.bmp",
                         "LightBUp.bmp", "LightBDn.bmp", "RoundSwUp.bmp", "RoundSwMid.bmp", "RoundSwDwn.bmp", "AsUp.bmp",
                         "AsCenter.bmp", "AsDown.bmp", "Buttons\\FaultOnR", "Buttons\\GreenAvail",
                         "Buttons\\DotsOffAmber"});
    }
    void Start(int32_t type = 13)
    {
        ASSERT_TRUE(panel.Initialise(Folder(), kCA330_LtSwPanelTestOriginY, kCA330_LtSwPanelTestOriginX, type)) << panel.GetErrorText();
    }
    // The pair of switch id as two digits (at position 0, at position 2).
    std::string Pair(int32_t id, uint32_t first = kSwitch0)
    {
        const uint32_t offset = first + 2 * static_cast<uint32_t>(id);
        return {static_cast<char>('0' + Bytes()[offset]), static_cast<char>('0' + Bytes()[offset + 1])};
    }

    CA330_LtSwPanel panel;
};

TEST_F(CA330_LtSwPanelTest, SwitchesStartDownAndButton2IsHeldIn)
{
    Start();
    UpdateWith(panel, kMouseReleased);
    for (int32_t id = 0; id < CA330_LtSwPanel::kSwitches; ++id) {
        EXPECT_EQ(Pair(id), "01") << id;
    }
    EXPECT_EQ(Bytes()[kCA330_LtSwPanelTestButton0 + 2], 0);
    UpdateWith(panel, kMouseReleased);
    EXPECT_EQ(Bytes()[kCA330_LtSwPanelTestButton0 + 2], 1);
    PointAtControl(panel.GetButton(2));
    Click(panel);
    EXPECT_EQ(Bytes()[kCA330_LtSwPanelTestButton0 + 2], 1);
}

TEST_F(CA330_LtSwPanelTest, ThreePositionSwitchMiddleWritesNeither)
{
    Start();
    PointAtControl(panel.GetSwitch(0));
    Click(panel);
    EXPECT_EQ(Pair(0), "00");
    PointAtControl(panel.GetSwitch(0), 0.1);
    Click(panel);
    EXPECT_EQ(Pair(0), "10");
}

TEST_F(CA330_LtSwPanelTest, PresetsMoveTheSwitchesAndTheOutputsFollow)
{
    Start();
    UpdateWith(panel, kMouseReleased);
    panel.ApplySwitchPresetA();
    EXPECT_EQ(Pair(2), "01");
    UpdateWith(panel, kMouseReleased);
    const char* const presetA[CA330_LtSwPanel::kSwitches] = {"00", "01", "10", "10", "01", "01", "01", "01",
                                                             "01", "00", "00", "01", "01", "01", "01"};
    for (int32_t id = 0; id < CA330_LtSwPanel::kSwitches; ++id) {
        EXPECT_EQ(Pair(id), presetA[id]) << id;
    }
    panel.ApplySwitchPresetB();
    UpdateWith(panel, kMouseReleased);
    const char* const presetB[CA330_LtSwPanel::kSwitches] = {"10", "10", "10", "10", "01", "01", "01", "01",
                                                             "10", "10", "00", "10", "10", "01", "01"};
    for (int32_t id = 0; id < CA330_LtSwPanel::kSwitches; ++id) {
        EXPECT_EQ(Pair(id), presetB[id]) << id;
    }
}

TEST_F(CA330_LtSwPanelTest, ResetIsPresetBWithButtons0And1In)
{
    Start();
    UpdateWith(panel, kMouseReleased);
    panel.ResetToDefault();
    EXPECT_EQ(Bytes()[kCA330_LtSwPanelTestButton0], 1);
    EXPECT_EQ(Bytes()[kCA330_LtSwPanelTestButton0 + 1], 1);
    EXPECT_EQ(panel.GetSwitch(8).GetPosition(), 0);
    EXPECT_EQ(panel.GetSwitch(10).GetPosition(), 1);
}

TEST_F(CA330_LtSwPanelTest, SetButtonsInLatchesButtons0And1)
{
    Start();
    panel.SetButtonsIn();
    EXPECT_TRUE(panel.GetButton(0).GetState());
    EXPECT_TRUE(panel.GetButton(1).GetState());
    EXPECT_FALSE(panel.GetButton(2).GetState());
    UpdateWith(panel, kMouseReleased);
    EXPECT_EQ(Bytes()[kCA330_LtSwPanelTestButton0], 1);
}

TEST_F(CA330_LtSwPanelTest, Switch6WorksUndrawnInTheA330Fit)
{
    Start(8);
    UpdateWith(panel, kMouseReleased);
    PointAtControl(panel.GetSwitch(CA330_LtSwPanel::kA320OnlySwitch), 0.25);
    Click(panel);
    EXPECT_EQ(Bytes()[75367], 1);
    EXPECT_EQ(Bytes()[75368], 0);
    plat::RecordingDc dc;
    panel.Draw(&dc);
    EXPECT_EQ(dc.Count(), 3 + 14);
    CA330_LtSwPanel a320;
    ASSERT_TRUE(a320.Initialise(Folder(), kCA330_LtSwPanelTestOriginY, kCA330_LtSwPanelTestOriginX, 13));
    dc.Clear();
    a320.Draw(&dc);
    ASSERT_EQ(dc.Count(), 3 + 15);
    // The buttons first, then the switches by id.
    EXPECT_EQ(dc.At(0).box.left, RectOf(a320.GetButton(0)).left);
    EXPECT_EQ(dc.At(3).box.left, RectOf(a320.GetSwitch(0)).left);
}

TEST_F(CA330_LtSwPanelTest, HostLockOnlyRefreshes)
{
    Start();
    UpdateWith(panel, kMouseReleased);
    Bytes()[kCA330_LtSwPanelTestLock] = 1;
    Bytes()[kSwitch0 + 2 * 4] = 1;
    Bytes()[kSwitch0 + 2 * 4 + 1] = 0;
    PointAtControl(panel.GetSwitch(0), 0.1);
    Click(panel);
    EXPECT_EQ(Pair(0), "01");
    EXPECT_EQ(panel.GetSwitch(4).GetPosition(), 0);
}

TEST_F(CA330_LtSwPanelTest, InitialiseFailures)
{
    CA330_LtSwPanel fit;
    EXPECT_FALSE(fit.Initialise(Folder(), kCA330_LtSwPanelTestOriginY, kCA330_LtSwPanelTestOriginX, 14));
    EXPECT_STREQ(fit.GetErrorText(), "");
    RemoveBitmap("Switches/AsCenter.bmp");
    CA330_LtSwPanel missing;
    EXPECT_FALSE(missing.Initialise(Folder(), kCA330_LtSwPanelTestOriginY, kCA330_LtSwPanelTestOriginX, 13));
    EXPECT_NE(std::string(missing.GetErrorText()).find("AsCenter"), std::string::npos) << missing.GetErrorText();
    CBasePanel::SetSharedRecord(nullptr);
    CA330_LtSwPanel noRecord;
    EXPECT_FALSE(noRecord.Initialise(Folder(), kCA330_LtSwPanelTestOriginY, kCA330_LtSwPanelTestOriginX, 13));
    EXPECT_STREQ(noRecord.GetErrorText(), "CEcamCntlPanel::Initialise --> SharedMemory ptr not set");
}

TEST_F(CA330_LtSwPanelTest, ControlsDoNotOverlap)
{
    Start();
    std::vector<PanelRect> rects;
    for (int32_t id = 0; id < CA330_LtSwPanel::kSwitches; ++id) {
        rects.push_back(RectOf(panel.GetSwitch(id)));
    }
    for (int32_t id = 0; id < CA330_LtSwPanel::kButtons; ++id) {
        rects.push_back(RectOf(panel.GetButton(id)));
    }
    ExpectNoOverlap(rects);
    ExpectInsidePlace(rects, 6);
}

TEST_F(CA330_LtSwPanelTest, HostileRecordWritesOnlyItsOutputs)
{
    Start();
    EXPECT_EQ(HostileRun(panel, {{kCA330_LtSwPanelTestButton0, kSwitch0 + 29}}), std::vector<uint32_t>{});
}

} // namespace
