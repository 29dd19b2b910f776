#include "PanelRecordFixture.h"

#include "panels/CEcamCntlPanel.h"
#include "platform/RecordingDc.h"

namespace {

constexpr int32_t kCEcamCntlPanelTestOriginX = 1079;
constexpr int32_t kCEcamCntlPanelTestOriginY = 2711;
constexpr uint32_t kHostPage = 129552;
constexpr uint32_t kLitButton = 129554;
constexpr uint32_t kClrLamp = 129556;
constexpr uint32_t kLampTest = 129557;
constexpr uint32_t kInhibit = 129559;
constexpr uint32_t kPageRequest = 130600;
constexpr uint32_t kClrIn = 130604;
constexpr uint32_t kRclIn = 130605;
constexpr uint32_t kStsIn = 130606;
constexpr uint32_t kUpperOn = 130607;
constexpr uint32_t kHoldCount = 130610;
constexpr uint32_t kMirror = 76000;
constexpr uint32_t kOutputs = 130596;
constexpr int32_t kEng = 2;

class CEcamCntlPanelTest : public PanelRecordFixture {
protected:
    void SetUp() override { WriteEcamCntlBitmaps(); }
    void Start()
    {
        Put<int16_t>(kHostPage, -1);
        Put<int16_t>(kLitButton, 99);
        ASSERT_TRUE(panel.Initialise(Folder(), kCEcamCntlPanelTestOriginY, kCEcamCntlPanelTestOriginX)) << panel.GetErrorText();
        UpdateWith(panel, kMouseReleased);
    }
    void PressKey(int32_t id)
    {
        PointAtCentre(panel.GetKey(id));
        UpdateWith(panel, kMouseLeftDown);
    }
    void OpenCover()
    {
        PointAtCentre(panel.GetCover());
        RightPress(panel);
    }
    int32_t PageRequest() { return At<int32_t>(kPageRequest); }
    uint16_t HoldCount() { return At<uint16_t>(kHoldCount); }
    void ExpectMirrorEqual()
    {
        EXPECT_EQ(At<int32_t>(kMirror + 4), PageRequest());
        for (uint32_t offset = 8; offset <= 12; ++offset) {
            EXPECT_EQ(Bytes()[kMirror + offset], Bytes()[kOutputs + offset]) << offset;
        }
        EXPECT_EQ(At<uint16_t>(kMirror + 14), HoldCount());
    }

    CEcamCntlPanel panel;
};

TEST_F(CEcamCntlPanelTest, InitialiseClearsThePageRequest)
{
    Put<int32_t>(kPageRequest, 7);
    ASSERT_TRUE(panel.Initialise(Folder(), kCEcamCntlPanelTestOriginY, kCEcamCntlPanelTestOriginX));
    EXPECT_EQ(PageRequest(), -1);
    EXPECT_STREQ(panel.GetErrorText(), "Initialising Electrical Panel Items");
    EXPECT_EQ(panel.GetOrigin().x, kCEcamCntlPanelTestOriginX);
}

TEST_F(CEcamCntlPanelTest, InitialiseFailsWithItsTexts)
{
    CBasePanel::SetSharedRecord(nullptr);
    CEcamCntlPanel bare;
    EXPECT_FALSE(bare.Initialise(Folder(), kCEcamCntlPanelTestOriginY, kCEcamCntlPanelTestOriginX));
    EXPECT_STREQ(bare.GetErrorText(), "CEcamCntlPanel::Initialise --> SharedMemory ptr not set");
    bare.Update(nullptr);
    CBasePanel::SetSharedRecord(record.get());
    for (const char* missing : {"Buttons/EcamRcl/OffOut.bmp", "Guards/EmerCancel/Down.bmp", "Buttons/DuKnob/OnIn.bmp"}) {
        RemoveBitmap(missing);
        CEcamCntlPanel panelWithout;
        EXPECT_FALSE(panelWithout.Initialise(Folder(), kCEcamCntlPanelTestOriginY, kCEcamCntlPanelTestOriginX)) << missing;
        EXPECT_NE(std::string(panelWithout.GetErrorText()).find("No image was loaded"), std::string::npos)
            << panelWithout.GetErrorText();
        WriteEcamCntlBitmaps();
    }
}

TEST_F(CEcamCntlPanelTest, PageKeyRequestsItsPageUntilTheHostReportsIt)
{
    Start();
    PressKey(kEng);
    EXPECT_EQ(PageRequest(), kEng);
    EXPECT_EQ(HoldCount(), 1);
    UpdateWith(panel, kMouseLeftDown);
    UpdateWith(panel, kMouseLeftDown);
    EXPECT_EQ(HoldCount(), 3);
    UpdateWith(panel, kMouseReleased);
    EXPECT_EQ(HoldCount(), 0);
    EXPECT_EQ(PageRequest(), kEng);
    ExpectMirrorEqual();
    Put<int16_t>(kHostPage, kEng);
    UpdateWith(panel, kMouseReleased);
    EXPECT_EQ(PageRequest(), -1);
    ExpectMirrorEqual();
}

TEST_F(CEcamCntlPanelTest, EmerCancWorksOnlyWithItsCoverOpen)
{
    Start();
    PressKey(CEcamCntlPanel::kEmerCanc);
    EXPECT_EQ(PageRequest(), -1);
    EXPECT_EQ(HoldCount(), 0);
    UpdateWith(panel, kMouseReleased);
    OpenCover();
    PressKey(CEcamCntlPanel::kEmerCanc);
    EXPECT_EQ(PageRequest(), CEcamCntlPanel::kEmerCanc);
}

TEST_F(CEcamCntlPanelTest, InhibitTakesOnlyEmerCancAndAllToClr)
{
    Start();
    Bytes()[kInhibit] = 1;
    Put<int16_t>(kLitButton, kEng);
    PressKey(kEng);
    EXPECT_EQ(PageRequest(), -1);
    EXPECT_EQ(panel.GetKey(kEng).GetLampState(), kLampNone);
    UpdateWith(panel, kMouseReleased);
    PressKey(CEcamCntlPanel::kAll);
    EXPECT_EQ(PageRequest(), CEcamCntlPanel::kAll);
    EXPECT_EQ(panel.SelectPage(5), -1);
    EXPECT_EQ(PageRequest(), CEcamCntlPanel::kAll);
}

TEST_F(CEcamCntlPanelTest, SelectPageWithdrawsTheReportedPage)
{
    Start();
    Put<int16_t>(kHostPage, 4);
    EXPECT_EQ(panel.SelectPage(4), -1);
    EXPECT_EQ(panel.SelectPage(6), 6);
    EXPECT_EQ(PageRequest(), 6);
}

TEST_F(CEcamCntlPanelTest, LitKeyFollowsTheHostAndZeroLightsTo)
{
    ASSERT_TRUE(panel.Initialise(Folder(), kCEcamCntlPanelTestOriginY, kCEcamCntlPanelTestOriginX));
    UpdateWith(panel, kMouseReleased);
    // A zeroed record names key 0 (TO) as lit until the host writes 99.
    EXPECT_EQ(panel.GetKey(0).GetLampState(), kLampTop);
    Put<int16_t>(kLitButton, 99);
    UpdateWith(panel, kMouseReleased);
    EXPECT_EQ(panel.GetKey(0).GetLampState(), kLampNone);
    Put<int16_t>(kLitButton, 7);
    UpdateWith(panel, kMouseReleased);
    EXPECT_EQ(panel.GetKey(7).GetLampState(), kLampTop);
    Bytes()[kLampTest] = 1;
    UpdateWith(panel, kMouseReleased);
    EXPECT_EQ(panel.GetKey(3).GetLampState(), kLampTop);
}

// A refresh leaves the knob latched in, as the click did: the next click lets it out.
TEST_F(CEcamCntlPanelTest, KnobButtonLatchesAndOneClickAfterARefreshReleasesIt)
{
    Start();
    EXPECT_EQ(Bytes()[kUpperOn], 1);
    PointAtCentre(panel.GetUpperKnob());
    Click(panel);
    EXPECT_EQ(Bytes()[kUpperOn], 0);
    EXPECT_EQ(Bytes()[kMirror + 11], 0);
    panel.RefreshFromSharedMemory();
    EXPECT_EQ(panel.GetUpperKnob().GetPressedState(), kButtonLatched);
    Click(panel);
    EXPECT_EQ(Bytes()[kUpperOn], 1);
    EXPECT_EQ(Bytes()[kMirror + 11], 1);
    Click(panel);
    EXPECT_EQ(Bytes()[kUpperOn], 0);
}

TEST_F(CEcamCntlPanelTest, HoldCountRestartsAt16AboveItsTop)
{
    Start();
    Put<uint16_t>(kHoldCount, 61439);
    PressKey(kEng);
    EXPECT_EQ(HoldCount(), 16);
}

TEST_F(CEcamCntlPanelTest, FunctionKeysWriteTheirBytesAndCount)
{
    struct Case {
        int32_t id;
        uint32_t byte;
    };
    for (const Case& c : {Case{CEcamCntlPanel::kClr, kClrIn}, Case{CEcamCntlPanel::kClr2, kClrIn},
                          Case{CEcamCntlPanel::kRcl, kRclIn}, Case{CEcamCntlPanel::kSts, kStsIn}}) {
        Start();
        PressKey(c.id);
        EXPECT_EQ(Bytes()[c.byte], 1) << c.id;
        EXPECT_EQ(PageRequest(), c.id);
        UpdateWith(panel, kMouseLeftDown);
        EXPECT_EQ(HoldCount(), 2) << c.id;
        UpdateWith(panel, kMouseReleased);
        EXPECT_EQ(Bytes()[c.byte], 0) << c.id;
        ExpectMirrorEqual();
    }
}

TEST_F(CEcamCntlPanelTest, ClrLampLightsClrAndStsButNotUnderTheInhibit)
{
    Start();
    Bytes()[kClrLamp] = 1;
    UpdateWith(panel, kMouseReleased);
    EXPECT_EQ(panel.GetKey(CEcamCntlPanel::kClr).GetLampState(), kLampTop);
    EXPECT_EQ(panel.GetKey(CEcamCntlPanel::kSts).GetLampState(), kLampTop);
    Bytes()[kInhibit] = 1;
    UpdateWith(panel, kMouseReleased);
    EXPECT_EQ(panel.GetKey(CEcamCntlPanel::kClr2).GetLampState(), kLampNone);
}

TEST_F(CEcamCntlPanelTest, LockedPanelOnlyRefreshes)
{
    Start();
    panel.SetLocked(true);
    PressKey(kEng);
    EXPECT_EQ(PageRequest(), -1);
    Put<int32_t>(kPageRequest, 5);
    panel.RefreshFromSharedMemory();
    EXPECT_EQ(panel.GetKey(5).GetLampState(), kLampTop);
}

TEST_F(CEcamCntlPanelTest, DrawsKeysCoverThenKnobs)
{
    Start();
    plat::RecordingDc dc(3000, 5000);
    panel.Draw(&dc);
    std::vector<PanelRect> expected;
    for (int32_t id = 0; id < CEcamCntlPanel::kKeyCount; ++id) {
        expected.push_back(RectOf(panel.GetKey(id)));
    }
    expected.push_back(RectOf(panel.GetCover()));
    expected.push_back(RectOf(panel.GetUpperKnob()));
    expected.push_back(RectOf(panel.GetLowerKnob()));
    ASSERT_EQ(dc.Count(), static_cast<int32_t>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(dc.At(static_cast<int32_t>(i)).box.left, expected[i].left) << i;
        EXPECT_EQ(dc.At(static_cast<int32_t>(i)).box.top, expected[i].top) << i;
    }
}

TEST_F(CEcamCntlPanelTest, ControlsDoNotOverlapAndStayInTheirPlace)
{
    Start();
    std::vector<PanelRect> rects;
    for (int32_t id = 0; id < CEcamCntlPanel::kKeyCount; ++id) {
        rects.push_back(RectOf(panel.GetKey(id)));
    }
    rects.push_back(RectOf(panel.GetUpperKnob()));
    rects.push_back(RectOf(panel.GetLowerKnob()));
    ExpectNoOverlap(rects);
    ExpectInsidePlace(rects, 3);
}

TEST_F(CEcamCntlPanelTest, HostileRecordChangesOnlyTheOutputsAndTheCopy)
{
    Start();
    const std::vector<uint32_t> changed =
        HostileRun(panel, {{kPageRequest, kPageRequest + 3}, {kClrIn, kUpperOn + 1}, {kHoldCount, kHoldCount + 1},
                           {kMirror + 4, kMirror + 12}, {kMirror + 14, kMirror + 15}});
    EXPECT_TRUE(changed.empty()) << changed.front();
}

} // namespace
