#include "PanelRecordFixture.h"

#include "panels/CA320_AiPanel.h"
#include "platform/RecordingDc.h"

namespace {

constexpr int32_t kCA320_AiPanelTestPlace = 49;
constexpr uint32_t kCA320_AiPanelTestButton0 = 130135;
constexpr uint32_t kCA320_AiPanelTestButton5 = 130140;
constexpr uint32_t kUp = 130141;
constexpr uint32_t kDown = 130142;
constexpr uint32_t kKnob = 130144;
constexpr uint32_t kReset = 129357;

class CA320_AiPanelTest : public PanelRecordFixture {
protected:
    void SetUp() override { WriteOverheadBitmaps(); }
    void Initialise()
    {
        ASSERT_TRUE(panel.Initialise(Folder(), kPanelLayout[kCA320_AiPanelTestPlace].y, kPanelLayout[kCA320_AiPanelTestPlace].x)) << panel.GetErrorText();
    }
    void Start() { StartAtPlace(panel, kCA320_AiPanelTestPlace); }
    void ToggleCover()
    {
        PointAtControl(panel.GetCover());
        RightPress(panel);
    }

    CA320_AiPanel panel;
};

TEST_F(CA320_AiPanelTest, AFailedInitialiseWritesNothing)
{
    CBasePanel::SetSharedRecord(nullptr);
    EXPECT_FALSE(panel.Initialise(Folder(), 0, 0));
    EXPECT_STREQ(panel.GetErrorText(), "CA320_AiPanel::Initialise --> SharedMemory ptr not set");
    CBasePanel::SetSharedRecord(record.get());
    UpdateWith(panel, kMouseReleased);
    EXPECT_EQ(Digits(kCA320_AiPanelTestButton0, kKnob + 3), std::string(13, '0'));
    RemoveBitmap("Switches/RoundSwMid.bmp");
    CA320_AiPanel noSwitch;
    EXPECT_FALSE(noSwitch.Initialise(Folder(), 0, 0));
    EXPECT_STREQ(noSwitch.GetErrorText(), "CA320_AiPanel::Initialise --> Unable to set up switches");
    UpdateWith(noSwitch, kMouseReleased);
    EXPECT_EQ(Digits(kCA320_AiPanelTestButton0, kKnob + 3), std::string(13, '0'));
    WriteOverheadBitmaps();
    RemoveBitmap("Knobs/LndElevKnob/Knob000.bmp");
    CA320_AiPanel noKnob;
    EXPECT_FALSE(noKnob.Initialise(Folder(), 0, 0));
    EXPECT_STREQ(noKnob.GetErrorText(), "CA320_AiPanel::Initialise --> Unable to set up knob");
}

TEST_F(CA320_AiPanelTest, TheSwitchStartsUpAndSpringsToTheMiddle)
{
    Initialise();
    EXPECT_STREQ(panel.GetErrorText(), "Initialising AntiIce Panel Items");
    UpdateWith(panel, kMouseReleased);
    EXPECT_EQ(Digits(kUp, kDown), "10");
    UpdateWith(panel, kMouseReleased);
    EXPECT_EQ(Digits(kUp, kDown), "00");
}

TEST_F(CA320_AiPanelTest, UpperThirdPutsTheSwitchUpUntilItsSpringRunsOut)
{
    Start();
    UpdateWith(panel, kMouseReleased);
    PointAtControl(panel.GetSwitch(), 0.15);
    UpdateWith(panel, kMouseLeftDown);
    EXPECT_EQ(Digits(kUp, kDown), "10");
    UpdateWith(panel, kMouseReleased);
    for (int32_t update = 0; update < 11 && Bytes()[kUp] != 0; ++update) {
        UpdateWith(panel, kMouseReleased);
    }
    EXPECT_EQ(Digits(kUp, kDown), "00");
}

TEST_F(CA320_AiPanelTest, KnobKeepsItsPlaceForAHostValueOutsideItsRange)
{
    Start();
    PointAtZone(panel.GetKnob(), 3);
    Click(panel);
    EXPECT_EQ(At<uint32_t>(kKnob), 3U);
    Put<uint32_t>(kKnob, 12);
    panel.RefreshFromSharedMemory();
    UpdateWith(panel, kMouseReleased);
    EXPECT_EQ(At<uint32_t>(kKnob), 3U);
}

TEST_F(CA320_AiPanelTest, CoverActsOnItsButtonFromTheNextUpdate)
{
    Start();
    ToggleCover();
    ClickOn(panel, panel.GetButton(5));
    EXPECT_EQ(Bytes()[kCA320_AiPanelTestButton5], 1);
    ToggleCover();
    ClickOn(panel, panel.GetButton(5));
    EXPECT_EQ(Bytes()[kCA320_AiPanelTestButton5], 1) << "closed again: the click changes nothing";
    ClickOn(panel, panel.GetButton(0));
    EXPECT_EQ(Bytes()[kCA320_AiPanelTestButton0], 1);
}

TEST_F(CA320_AiPanelTest, ResetRequestChangesNothing)
{
    Start();
    ClickOn(panel, panel.GetButton(1));
    const std::string before = Digits(kCA320_AiPanelTestButton0, kKnob + 3);
    Bytes()[kReset] = 1;
    UpdateWith(panel, kMouseReleased);
    EXPECT_EQ(Digits(kCA320_AiPanelTestButton0, kKnob + 3), before);
}

TEST_F(CA320_AiPanelTest, DrawOrderOverlapAndHostileRecord)
{
    Start();
    plat::RecordingDc dc(3000, 5000);
    panel.Draw(&dc);
    ASSERT_GE(dc.Count(), 8);
    EXPECT_EQ(dc.At(0).box.left, RectOf(panel.GetSwitch()).left);
    EXPECT_EQ(dc.At(1).box.left, RectOf(panel.GetButton(0)).left);
    EXPECT_EQ(dc.At(dc.Count() - 1).box.left, RectOf(panel.GetKnob()).left);
    std::vector<PanelRect> rects = {RectOf(panel.GetSwitch()), RectOf(panel.GetKnob())};
    for (int32_t position = 0; position < CA320_AiPanel::kButtonCount; ++position) {
        rects.push_back(RectOf(panel.GetButton(position)));
    }
    ExpectNoOverlap(rects);
    ExpectInsidePlace(rects, kCA320_AiPanelTestPlace);
    const std::vector<uint32_t> changed = HostileRun(panel, {{kCA320_AiPanelTestButton0, kDown}, {kKnob, kKnob + 3}});
    EXPECT_TRUE(changed.empty()) << changed.front();
}

} // namespace
