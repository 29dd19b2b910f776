#include "PanelRecordFixture.h"

#include "panels/CA330_Clock.h"

#include <cstring>

namespace {

constexpr int32_t kCA330_ClockTestOriginX = 813;
constexpr int32_t kCA330_ClockTestOriginY = 1794;
constexpr uint32_t kButton0Lamp = 129830;
constexpr uint32_t kReadoutC = 129831;
constexpr uint32_t kReadoutA = 129838;
constexpr uint32_t kCageRequest = 129845;
constexpr uint32_t kButton1 = 130511;
constexpr uint32_t kCA330_ClockTestButton0 = 130512;
constexpr uint32_t kCage = 130513;
constexpr uint32_t kBaro = 130516;
constexpr uint32_t kDmc = 130520;
constexpr uint32_t kEcam = 130521;

class CA330_ClockTest : public PanelRecordFixture {
protected:
    void SetUp() override
    {
        WriteBitmapSets({"Buttons\\DotsTrue", "Buttons\\DotsOnGreen", "RmpKnob.bmp", "CageIn.bmp", "CageOut.bmp",
                         "Lights\\StndbyAtt", "Knobs\\DmcSw", "Knobs\\EcamSw"});
    }
    void Start(int32_t type = 13)
    {
        panel.SetAircraftType(type);
        ASSERT_TRUE(panel.Initialise(Folder(), kCA330_ClockTestOriginY, kCA330_ClockTestOriginX)) << panel.GetErrorText();
        UpdateWith(panel, kMouseReleased);
    }
    uint32_t Baro()
    {
        uint32_t value = 0;
        memcpy(&value, Bytes() + kBaro, sizeof(value));
        return value;
    }
    CA330_Clock panel;
};

TEST_F(CA330_ClockTest, BaroKnobStartsAt1013AndStaysWithinItsLimits)
{
    Start();
    EXPECT_EQ(Baro(), 1013u);
    PointAtControl(panel.GetBaroKnob());
    PanelRect knob = RectOf(panel.GetBaroKnob());
    PointAt(knob.right - 3, (knob.top + knob.bottom) / 2);
    uint32_t last = Baro();
    for (int32_t update = 0; update < 400; ++update) {
        UpdateWith(panel, kMouseLeftDown);
        ASSERT_GE(Baro(), last);
        last = Baro();
    }
    EXPECT_EQ(Baro(), 1050u);
    UpdateWith(panel, kMouseReleased);
    PointAt(knob.left + 3, (knob.top + knob.bottom) / 2);
    for (int32_t update = 0; update < 400; ++update) {
        UpdateWith(panel, kMouseLeftDown);
    }
    EXPECT_EQ(Baro(), 990u);
}

TEST_F(CA330_ClockTest, CageKnobPulledForOneUpdateOrWhileTheHostAsks)
{
    Start();
    // Over the knob's left half: its centre column belongs to neither half.
    const PanelRect cage = RectOf(panel.GetCageKnob());
    PointAt(cage.left + 5, (cage.top + cage.bottom) / 2);
    UpdateWith(panel, kMouseWheelTowards);
    EXPECT_EQ(Bytes()[kCage], 1);
    UpdateWith(panel, kMouseReleased);
    EXPECT_EQ(Bytes()[kCage], 0);
    Bytes()[kCageRequest] = 1;
    UpdateWith(panel, kMouseReleased);
    EXPECT_EQ(Bytes()[kCage], 1);
    Bytes()[kCageRequest] = 0;
    UpdateWith(panel, kMouseReleased);
    EXPECT_EQ(Bytes()[kCage], 0);
    panel.SetCageRequest();
    EXPECT_EQ(Bytes()[kCage], 1);
}

TEST_F(CA330_ClockTest, Button0WritesItsOwnLowerLamp)
{
    Start();
    PointAtControl(panel.GetButton(0));
    UpdateWith(panel, kMouseLeftDown);
    EXPECT_EQ(Bytes()[kButton0Lamp], 1);
    EXPECT_EQ(Bytes()[kCA330_ClockTestButton0], 1);
    EXPECT_EQ(panel.GetButton(0).GetLampState(), kLampNone);
    UpdateWith(panel, kMouseReleased);
    EXPECT_EQ(panel.GetButton(0).GetLampState(), kLampBottom);
    PointAtControl(panel.GetButton(1));
    Click(panel);
    EXPECT_EQ(Bytes()[kButton1], 1);
}

TEST_F(CA330_ClockTest, SelectorsTakeOnlyTheirPositions)
{
    Start();
    PointAtZone(panel.GetEcamSelector(), 7);
    Click(panel);
    EXPECT_EQ(Bytes()[kEcam], 7);
    PointAtZone(panel.GetEcamSelector(), 2);
    Click(panel);
    EXPECT_EQ(Bytes()[kEcam], 7);
    PointAtZone(panel.GetDmcSelector(), 3);
    Click(panel);
    EXPECT_EQ(Bytes()[kDmc], 3);
    // A refresh takes a selectable position from the outputs and ignores any other.
    Bytes()[kEcam] = 1;
    Bytes()[kDmc] = 2;
    panel.RefreshFromSharedMemory();
    EXPECT_EQ(panel.GetEcamSelector().GetPosition(), 1);
    EXPECT_EQ(panel.GetDmcSelector().GetPosition(), 3);
}

TEST_F(CA330_ClockTest, SelectorsDrawnOnlyInTheA330Fit)
{
    Start(13);
    plat::RecordingDc dc;
    panel.Draw(&dc);
    const PanelRect ecam = RectOf(panel.GetEcamSelector());
    for (int32_t index = 0; index < dc.Count(); ++index) {
        EXPECT_NE(dc.At(index).box.top, ecam.top) << index;
    }
    CA330_Clock a330;
    a330.SetAircraftType(8);
    ASSERT_TRUE(a330.Initialise(Folder(), kCA330_ClockTestOriginY, kCA330_ClockTestOriginX));
    UpdateWith(a330, kMouseReleased);
    dc.Clear();
    a330.Draw(&dc);
    ASSERT_GE(dc.Count(), 5);
    // Button 0, button 1, the cage knob, then the ECAM and the DMC selector.
    EXPECT_EQ(dc.Last().box.top, RectOf(a330.GetDmcSelector()).top);
    EXPECT_EQ(dc.At(dc.Count() - 2).box.top, RectOf(a330.GetEcamSelector()).top);
    EXPECT_EQ(dc.At(dc.Count() - 3).box.top, RectOf(a330.GetCageKnob()).top);
    PointAtControl(a330.GetButton(1));
    Click(a330);
    EXPECT_EQ(Bytes()[75895], 1);
}

TEST_F(CA330_ClockTest, ReadoutsReadNoFurtherThanTheirFields)
{
    Start();
    memcpy(Bytes() + kReadoutC, "123456", 6);
    memcpy(Bytes() + kReadoutA, "1234", 4);
    // The bytes after readout B are no text of it.
    Bytes()[129842] = '9';
    plat::RecordingDc dc;
    panel.Draw(&dc);
    EXPECT_EQ(ShownInCells(dc, kCA330_ClockTestOriginX + 160, kCA330_ClockTestOriginY + 340, 2), "12");
    EXPECT_EQ(ShownInCells(dc, kCA330_ClockTestOriginX + 195, kCA330_ClockTestOriginY + 340, 2), "34");
    EXPECT_EQ(ShownInCells(dc, kCA330_ClockTestOriginX + 150, kCA330_ClockTestOriginY + 290, 6), "123456");
    // The first four cells are glyphs, the last two text.
    int32_t texts = 0;
    for (int32_t index = 0; index < dc.Count(); ++index) {
        texts += dc.At(index).op == plat::DcOp::TextOut ? 1 : 0;
    }
    EXPECT_EQ(texts, 2);
    memcpy(Bytes() + kReadoutC, "98\0\0\0\0", 6);
    dc.Clear();
    panel.Draw(&dc);
    EXPECT_EQ(ShownInCells(dc, kCA330_ClockTestOriginX + 150, kCA330_ClockTestOriginY + 290, 6), "98    ");
}

TEST_F(CA330_ClockTest, RefreshSetsTheButtonsFromTheOutputs)
{
    Start();
    Bytes()[kCA330_ClockTestButton0] = 1;
    Bytes()[kButton1] = 1;
    panel.RefreshFromSharedMemory();
    EXPECT_TRUE(panel.GetButton(0).GetState());
    EXPECT_TRUE(panel.GetButton(1).GetState());
    EXPECT_EQ(panel.GetButton(0).GetLampState(), kLampBottom);
    // Locked, an update only refreshes.
    panel.SetLocked(true);
    Bytes()[kCA330_ClockTestButton0] = 0;
    UpdateWith(panel, kMouseReleased);
    EXPECT_FALSE(panel.GetButton(0).GetState());
}

TEST_F(CA330_ClockTest, InitialiseFailures)
{
    CA330_Clock fit;
    fit.SetAircraftType(6);
    EXPECT_FALSE(fit.Initialise(Folder(), kCA330_ClockTestOriginY, kCA330_ClockTestOriginX));
    EXPECT_STREQ(fit.GetErrorText(), "CA330_Clock::Initialise --> Incorrect aircraft fit");
    RemoveBitmap("Knobs/DmcSw/Knob135.bmp");
    CA330_Clock missing;
    missing.SetAircraftType(13);
    EXPECT_FALSE(missing.Initialise(Folder(), kCA330_ClockTestOriginY, kCA330_ClockTestOriginX));
    // A knob names no file in its error.
    EXPECT_STREQ(missing.GetErrorText(), "CBaseCockpitControl::Initialise ... No image was loaded ");
    CBasePanel::SetSharedRecord(nullptr);
    CA330_Clock noRecord;
    EXPECT_FALSE(noRecord.Initialise(Folder(), kCA330_ClockTestOriginY, kCA330_ClockTestOriginX));
    EXPECT_STREQ(noRecord.GetErrorText(), "CA330_Clock::Initialise --> SharedMemory ptr not set");
}

TEST_F(CA330_ClockTest, ControlsDoNotOverlap)
{
    Start();
    int32_t cellWidth = 0;
    int32_t cellHeight = 0;
    ASSERT_TRUE(FindBitmapFile("DigitalDisplay\\zero.bmp", cellWidth, cellHeight));
    const auto readout = [&](int32_t x, int32_t y, int32_t cells) {
        return PanelRect{kCA330_ClockTestOriginX + x, kCA330_ClockTestOriginY + y, kCA330_ClockTestOriginX + x + cells * cellWidth, kCA330_ClockTestOriginY + y + cellHeight};
    };
    const std::vector<PanelRect> rects = {readout(160, 340, 2),          readout(195, 340, 2),
                                          readout(150, 290, 6),          RectOf(panel.GetButton(0)),
                                          RectOf(panel.GetButton(1)),    RectOf(panel.GetBaroKnob()),
                                          RectOf(panel.GetCageKnob()),   RectOf(panel.GetDmcSelector()),
                                          RectOf(panel.GetEcamSelector())};
    ExpectNoOverlap(rects);
    ExpectInsidePlace(rects, 25);
}

TEST_F(CA330_ClockTest, HostileRecordWritesOnlyItsOutputs)
{
    Start();
    EXPECT_EQ(HostileRun(panel, {{kButton0Lamp, kButton0Lamp}, {kButton1, kEcam}}), std::vector<uint32_t>{});
}

} // namespace
