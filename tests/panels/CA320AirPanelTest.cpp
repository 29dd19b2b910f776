#include "PanelRecordFixture.h"

#include "panels/CA320AirPanel.h"
#include "platform/RecordingDc.h"

namespace {

constexpr int32_t kAirPlace = 13;
constexpr uint32_t kButton0 = 130175;
constexpr uint32_t kButton5 = 130180;
constexpr uint32_t kKnob0 = 130184;
constexpr uint32_t kLampTest = 129423;

class CA320AirPanelTest : public PanelRecordFixture {
protected:
    void SetUp() override { WriteOverheadBitmaps(); }
    void Start() { StartAtPlace(panel, kAirPlace); }
    uint32_t Knob(int32_t slot) { return At<uint32_t>(kKnob0 + 4 * static_cast<uint32_t>(slot)); }
    void OpenCover()
    {
        PointAtControl(panel.GetCover());
        RightPress(panel);
    }

    CA320AirPanel panel;
};

TEST_F(CA320AirPanelTest, OutputsStayAsTheHostLeftThemUntilTheFirstUpdate)
{
    for (uint32_t offset = kButton0; offset <= 130203; ++offset) {
        Bytes()[offset] = 0xAA;
    }
    ASSERT_TRUE(panel.Initialise(Folder(), kPanelLayout[kAirPlace].y, kPanelLayout[kAirPlace].x));
    EXPECT_STREQ(panel.GetErrorText(), "Initialising Air panel items");
    for (uint32_t offset = kButton0; offset <= 130203; ++offset) {
        EXPECT_EQ(Bytes()[offset], 0xAA) << offset;
    }
    UpdateWith(panel, kMouseReleased);
    EXPECT_EQ(Digits(kButton0, kButton0 + 6), "0000000");
    for (int32_t slot = 0; slot < CA320AirPanel::kKnobCount; ++slot) {
        EXPECT_EQ(Knob(slot), 0U) << slot;
    }
}

TEST_F(CA320AirPanelTest, InitialiseFailsWithItsTexts)
{
    CBasePanel::SetSharedRecord(nullptr);
    CA320AirPanel bare;
    EXPECT_FALSE(bare.Initialise(Folder(), 0, 0));
    EXPECT_STREQ(bare.GetErrorText(), "CA320AirPanel::Initialise --> SharedMemory ptr not set");
    bare.Update(nullptr);
    CBasePanel::SetSharedRecord(record.get());
    for (const char* missing : {"Buttons/FaultOnBlue/TopIn.bmp", "Knobs/XBleed/Knob000.bmp"}) {
        RemoveBitmap(missing);
        CA320AirPanel without;
        EXPECT_FALSE(without.Initialise(Folder(), 0, 0)) << missing;
        EXPECT_NE(std::string(without.GetErrorText()).find("No image was loaded"), std::string::npos) << without.GetErrorText();
        WriteOverheadBitmaps();
    }
    // A missing guard piece does not fail.
    RemoveBitmap("Guards/StandardBlack/top.bmp");
    CA320AirPanel withoutGuard;
    EXPECT_TRUE(withoutGuard.Initialise(Folder(), 0, 0));
}

TEST_F(CA320AirPanelTest, GuardedButtonWorksOnlyWithItsCoverOpen)
{
    Start();
    ClickOn(panel, panel.GetButton(CA320AirPanel::kGuardedButton));
    EXPECT_EQ(Bytes()[kButton5], 0);
    OpenCover();
    PointAtControl(panel.GetButton(CA320AirPanel::kGuardedButton));
    UpdateWith(panel, kMouseLeftDown);
    EXPECT_EQ(Bytes()[kButton5], 1);
    UpdateWith(panel, kMouseReleased);
    EXPECT_EQ(Bytes()[kButton5], 1);
}

TEST_F(CA320AirPanelTest, KnobsTakeOnlyTheirPositions)
{
    Start();
    PointAtZone(panel.GetKnob(3), 4);
    Click(panel);
    EXPECT_EQ(Knob(3), 0U);
    PointAtZone(panel.GetKnob(1), 2);
    Click(panel);
    EXPECT_EQ(Knob(1), 2U);
    PointAtZone(panel.GetKnob(0), 2);
    Click(panel);
    EXPECT_EQ(Knob(0), 0U) << "the pack-flow selector has 7, 0 and 1";
    PointAtZone(panel.GetKnob(4), 7);
    Click(panel);
    EXPECT_EQ(Knob(4), 7U);
}

TEST_F(CA320AirPanelTest, ResetAndPresetStates)
{
    Start();
    panel.ResetToDefault();
    EXPECT_EQ(Digits(kButton0, kButton0 + 6), "1111001");
    panel.ApplyPreset();
    EXPECT_EQ(Digits(kButton0, kButton0 + 6), "1111101");
    // 129425, which the cockpit reset writes, is no request of this panel.
    Bytes()[129425] = 1;
    UpdateWith(panel, kMouseReleased);
    EXPECT_EQ(Digits(kButton0, kButton0 + 6), "1111101");
}

TEST_F(CA320AirPanelTest, LampTestShowsBothLampsInAndOut)
{
    Start();
    panel.ResetToDefault();
    Bytes()[kLampTest] = 1;
    UpdateWith(panel, kMouseReleased);
    UpdateWith(panel, kMouseReleased);
    for (int32_t position = 0; position < CA320AirPanel::kButtonCount; ++position) {
        EXPECT_EQ(panel.GetButton(position).GetImageIndex(), position == 4 || position == 5 ? 6 : 2) << position;
    }
}

TEST_F(CA320AirPanelTest, RefreshTakesTheStatesNotTheKnobs)
{
    Start();
    Bytes()[kButton0 + 2] = 1;
    Put<uint32_t>(kKnob0 + 4, 3);
    panel.RefreshFromSharedMemory();
    EXPECT_TRUE(panel.GetButton(2).GetState());
    EXPECT_EQ(panel.GetKnob(1).GetPosition(), 0);
}

TEST_F(CA320AirPanelTest, DrawsButtonsCoverThenKnobs)
{
    Start();
    plat::RecordingDc dc(3000, 5000);
    panel.Draw(&dc);
    ASSERT_GE(dc.Count(), 13);
    for (int32_t position = 0; position < CA320AirPanel::kButtonCount; ++position) {
        EXPECT_EQ(dc.At(position).box.left, RectOf(panel.GetButton(position)).left) << position;
    }
    EXPECT_EQ(dc.At(dc.Count() - 1).box.left, RectOf(panel.GetKnob(4)).left);
}

TEST_F(CA320AirPanelTest, ControlsDoNotOverlapAndHostileRecordsChangeOnlyTheOutputs)
{
    Start();
    std::vector<PanelRect> rects;
    for (int32_t position = 0; position < CA320AirPanel::kButtonCount; ++position) {
        rects.push_back(RectOf(panel.GetButton(position)));
    }
    for (int32_t slot = 0; slot < CA320AirPanel::kKnobCount; ++slot) {
        rects.push_back(RectOf(panel.GetKnob(slot)));
    }
    ExpectNoOverlap(rects);
    ExpectInsidePlace(rects, kAirPlace);
    const std::vector<uint32_t> changed = HostileRun(panel, {{kButton0, kButton0 + 6}, {kKnob0, 130203}});
    EXPECT_TRUE(changed.empty()) << changed.front();
}

} // namespace
