// The FCU's windows and lights: the window texts and what the readouts show, the preset displays
// against the host's time count, light test, blanking, and the locked drawing from the output
// block.
#include "FcuPanelFixture.h"

#include <cstring>

namespace {

class CFcuPanelDrawTest : public FcuPanelFixture {
protected:
    void SetUp() override
    {
        FcuPanelFixture::SetUp();
        Start();
        UpdateWith(kMouseReleased);
    }
    // How many blits of the bitmap the last draw made.
    int32_t Blits(const plat::Bitmap& bitmap) const
    {
        int32_t count = 0;
        for (int32_t i = 0; i < dc.Count(); ++i) {
            count += dc.At(i).op == plat::DcOp::BitBlt && dc.At(i).bitmap == &bitmap ? 1 : 0;
        }
        return count;
    }
    const plat::Bitmap& LightImage(CFcuPanel::Light light, bool lit)
    {
        return panel.GetLight(light).GetSlot(lit ? 0 : 1).GetBitmap();
    }
    bool Lit(CFcuPanel::Light light) const { return panel.GetLight(light).GetLampState() == kLampTop; }
    void TurnHeading()
    {
        PointAtKnob(CFcuPanel::kHeadingKnob, true);
        UpdateWith(kMouseLeftDown);
        Draw();
        UpdateWith(kMouseReleased);
        PointAt(0, 0);
    }
};

TEST_F(CFcuPanelDrawTest, SpeedHeadingAndAltitudeTexts)
{
    const struct {
        uint16_t speed;
        const char* text;
        const char* shown;
    } speeds[] = {{250, "250", "250"}, {399, "399", "399"}, {400, "@40", "@40"},
                  {780, "@78", "@78"}, {1000, "@100", "@10"}, {100, "100", "100"}};
    for (const auto& c : speeds) {
        Out().SpeedTarget = c.speed;
        Draw();
        EXPECT_EQ(Text(CFcuPanel::kSpeedWindow), c.text) << c.speed;
        EXPECT_EQ(Shown(CFcuPanel::kSpeedWindow), c.shown) << c.speed;
    }
    EXPECT_EQ(OutputText(Out().SpeedWindowText), std::string("100\0\0\0", 6));
    const struct {
        uint16_t value;
        const char* text;
    } headings[] = {{5, "005"}, {0, "000"}, {359, "359"}}, altitudes[] = {{10, "01000"}, {350, "35000"}, {500, "50000"}};
    for (const auto& c : headings) {
        Out().HeadingTarget = c.value;
        Draw();
        EXPECT_EQ(Shown(CFcuPanel::kHeadingWindow), c.text);
    }
    for (const auto& c : altitudes) {
        Out().AltitudeTarget = c.value;
        Draw();
        EXPECT_EQ(Shown(CFcuPanel::kAltitudeWindow), c.text);
        EXPECT_EQ(OutputText(Out().AltitudeWindowText).substr(0, 5), c.text);
    }
    EXPECT_FALSE(Lit(CFcuPanel::kMachPoint));
    EXPECT_EQ(Blits(LightImage(CFcuPanel::kMachPoint, false)), 0);
}

TEST_F(CFcuPanelDrawTest, VerticalSpeedAndPathAngleTexts)
{
    const struct {
        int16_t value;
        const char* text;
    } vs[] = {{0, "-00oo"}, {9, "-00oo"}, {10, "+00oo"}, {100, "+01oo"}, {1500, "+15oo"}, {-700, "-07oo"}, {-6000, "-60oo"}};
    for (const auto& c : vs) {
        Out().VsTarget = c.value;
        Draw();
        EXPECT_EQ(Text(CFcuPanel::kVsWindow), c.text) << c.value;
        EXPECT_EQ(Shown(CFcuPanel::kVsWindow), c.text) << c.value;
        EXPECT_EQ(OutputText(Out().VsWindowText), std::string(c.text) + '\0') << c.value;
    }
    Click(CFcuPanel::kHdgTrk);
    ASSERT_TRUE(panel.IsTrkFpaMode());
    const struct {
        int16_t value;
        const char* text;
    } fpa[] = {{0, "+0.0 "}, {-5, "-0.5 "}, {-15, "-1.5 "}, {25, "+2.5 "}, {90, "+9.0 "}};
    for (const auto& c : fpa) {
        Out().VsTarget = c.value;
        Draw();
        EXPECT_EQ(Shown(CFcuPanel::kVsWindow), c.text) << c.value;
    }
}

TEST_F(CFcuPanelDrawTest, ManagedWindowsDashAndTheSpeedFollowsTheManagedSpeed)
{
    In().VerticalManaged = 1;
    In().HeadingManaged = 1;
    In().SpeedManaged = 1;
    In().ManagedSpeed = 275;
    Draw();
    EXPECT_EQ(Shown(CFcuPanel::kVsWindow), "-----");
    EXPECT_EQ(Shown(CFcuPanel::kHeadingWindow), "---");
    EXPECT_EQ(Shown(CFcuPanel::kSpeedWindow), "---");
    EXPECT_EQ(Out().SpeedTarget, 100);
    UpdateWith(kMouseReleased);
    EXPECT_EQ(Out().SpeedTarget, 275);
    EXPECT_EQ(Out().SpeedManagedEcho, 1);
    EXPECT_TRUE(Lit(CFcuPanel::kSpdDot) && Lit(CFcuPanel::kHdgDot) && Lit(CFcuPanel::kVsDot));
    In().ManagedSpeed = 400;
    Draw();
    EXPECT_TRUE(panel.IsMachMode());
    UpdateWith(kMouseReleased);
    EXPECT_EQ(Out().SpeedTarget, 400);
    EXPECT_EQ(Out().MachMode, 1);
}

TEST_F(CFcuPanelDrawTest, ATurnWhileManagedShowsTheHeadingForFortyFiveCounts)
{
    Time() = 1000;
    In().HeadingManaged = 1;
    Draw();
    EXPECT_EQ(Shown(CFcuPanel::kHeadingWindow), "---");
    TurnHeading();
    EXPECT_EQ(Shown(CFcuPanel::kHeadingWindow), "001");
    Time() = 1030;
    TurnHeading();
    Time() = 1074;
    Draw();
    EXPECT_EQ(Shown(CFcuPanel::kHeadingWindow), "002");
    Time() = 1075;
    Draw();
    EXPECT_EQ(Shown(CFcuPanel::kHeadingWindow), "---");
    // A change into the managed mode ends a preset at once.
    In().HeadingManaged = 0;
    Draw();
    EXPECT_EQ(Shown(CFcuPanel::kHeadingWindow), "002");
    PointAtKnob(CFcuPanel::kHeadingKnob, true);
    UpdateWith(kMouseLeftDown);
    In().HeadingManaged = 1;
    Draw();
    EXPECT_EQ(Shown(CFcuPanel::kHeadingWindow), "---");
}

TEST_F(CFcuPanelDrawTest, WithTheCountAtZeroAJustManagedWindowShowsNoPreset)
{
    Time() = 0;
    In().HeadingManaged = 1;
    Draw();
    EXPECT_EQ(panel.GetPresetDisplay(CFcuPanel::kHeadingPreset).deadline, 0xFFFFFFFFU);
    EXPECT_EQ(Shown(CFcuPanel::kHeadingWindow), "---");
    Draw();
    EXPECT_EQ(Shown(CFcuPanel::kHeadingWindow), "---");
    TurnHeading();
    EXPECT_EQ(panel.GetPresetDisplay(CFcuPanel::kHeadingPreset).deadline, 45U);
    for (int32_t frame = 0; frame < 100; ++frame) {
        Draw();
        ASSERT_EQ(Shown(CFcuPanel::kHeadingWindow), "001") << frame;
    }
    Time() = 44;
    Draw();
    EXPECT_EQ(Shown(CFcuPanel::kHeadingWindow), "001");
    Time() = 45;
    Draw();
    EXPECT_EQ(Shown(CFcuPanel::kHeadingWindow), "---");
}

TEST_F(CFcuPanelDrawTest, ACountWrappingPastTwoToTheThirtyTwoIsAnyOtherStep)
{
    In().VerticalManaged = 1;
    Time() = 0xFFFFFFF0U;
    Draw();
    PointAtKnob(CFcuPanel::kVsKnob, true);
    UpdateWith(kMouseLeftDown);
    Draw();
    UpdateWith(kMouseReleased);
    EXPECT_EQ(Shown(CFcuPanel::kVsWindow), "+01oo");
    Time() = 10;
    Draw();
    EXPECT_EQ(Shown(CFcuPanel::kVsWindow), "+01oo");
    Time() = 29;
    Draw();
    EXPECT_EQ(Shown(CFcuPanel::kVsWindow), "-----");
}

TEST_F(CFcuPanelDrawTest, SpeedPresetShowsTenCountsAndFeedsSpeedOnPull)
{
    In().SpeedManaged = 1;
    In().ManagedSpeed = 250;
    Time() = 50;
    Draw();
    UpdateWith(kMouseReleased);
    PointAtKnob(CFcuPanel::kSpeedKnob, true);
    UpdateWith(kMouseLeftDown);
    Draw();
    UpdateWith(kMouseReleased);
    EXPECT_EQ(Shown(CFcuPanel::kSpeedWindow), "251");
    EXPECT_TRUE(panel.GetPresetDisplay(CFcuPanel::kSpeedPreset).showing);
    // A pull while the preset shows takes the shown target.
    In().SpeedOnPull = 300;
    PointAtKnob(CFcuPanel::kSpeedKnob, true);
    UpdateWith(kMouseWheelTowards);
    EXPECT_EQ(panel.GetKnob(CFcuPanel::kSpeedKnob).GetValue(), 251);
    Time() = 60;
    Draw();
    EXPECT_EQ(Shown(CFcuPanel::kSpeedWindow), "---");
}

TEST_F(CFcuPanelDrawTest, LightTestLightsEverythingButTheAltLabelAndKeepsTheOutputTexts)
{
    Draw();
    const std::vector<uint8_t> before(reinterpret_cast<uint8_t*>(Out().SpeedWindowText),
                                      reinterpret_cast<uint8_t*>(Out().SpeedWindowText) + 24);
    In().LightTest = 1;
    UpdateWith(kMouseReleased);
    Draw();
    EXPECT_EQ(Shown(CFcuPanel::kSpeedWindow), "888");
    EXPECT_EQ(Shown(CFcuPanel::kHeadingWindow), "888");
    EXPECT_EQ(Shown(CFcuPanel::kAltitudeWindow), "88888");
    EXPECT_EQ(Shown(CFcuPanel::kVsWindow), "88888");
    EXPECT_EQ(Text(CFcuPanel::kVsWindow), "888888");
    // Six characters and the terminator fit every window text: nothing after them is touched.
    EXPECT_EQ(Text(CFcuPanel::kSpeedWindow), "888888");
    EXPECT_TRUE(panel.IsA320Layout());
    for (int32_t button = 0; button < CFcuPanel::kButtonCount; ++button) {
        EXPECT_EQ(panel.GetButton(static_cast<CFcuPanel::Button>(button)).GetLampState(), kLampTop) << button;
    }
    for (const CFcuPanel::Light light : {CFcuPanel::kSpdLabel, CFcuPanel::kHdgTrkLabel, CFcuPanel::kHdgTrkLabel2,
                                         CFcuPanel::kVsFpaLabel, CFcuPanel::kVsFpaLabel2, CFcuPanel::kLatLabel,
                                         CFcuPanel::kSpdDot, CFcuPanel::kHdgDot, CFcuPanel::kVsDot}) {
        EXPECT_TRUE(Lit(light)) << light;
    }
    EXPECT_FALSE(Lit(CFcuPanel::kAltLabel));
    EXPECT_EQ(Blits(LightImage(CFcuPanel::kAltLabel, false)), 1);
    EXPECT_EQ(Blits(LightImage(CFcuPanel::kSpdDot, true)), 1);
    EXPECT_EQ(std::vector<uint8_t>(reinterpret_cast<uint8_t*>(Out().SpeedWindowText),
                                   reinterpret_cast<uint8_t*>(Out().SpeedWindowText) + 24),
              before);
    In().LightTest = 0;
    UpdateWith(kMouseReleased);
    Draw();
    EXPECT_EQ(Shown(CFcuPanel::kAltitudeWindow), "01000");
    EXPECT_FALSE(Lit(CFcuPanel::kHdgTrkLabel));
    EXPECT_TRUE(Lit(CFcuPanel::kVsFpaLabel2));
}

TEST_F(CFcuPanelDrawTest, BlankingWithThePictureCoversThePanel)
{
    Draw();
    In().PanelBlank = 1;
    Draw();
    EXPECT_EQ(Shown(CFcuPanel::kSpeedWindow), "   ");
    EXPECT_EQ(Shown(CFcuPanel::kAltitudeWindow), "     ");
    const plat::Bitmap& blank = panel.GetLight(CFcuPanel::kBlankPicture).GetSlot(0).GetBitmap();
    ASSERT_GT(dc.Count(), 0);
    EXPECT_EQ(dc.Last().bitmap, &blank);
    EXPECT_EQ(dc.Last().box.left, kOriginX + 40);
    EXPECT_EQ(dc.Last().box.top, kOriginY + 16);
    EXPECT_EQ(Blits(LightImage(CFcuPanel::kLatLabel, true)), 0);
    EXPECT_EQ(OutputText(Out().AltitudeWindowText), std::string("01000\0", 6));
}

TEST_F(CFcuPanelDrawTest, BlankingWithoutThePictureStillDrawsTheLights)
{
    ASSERT_EQ(remove((folder.Root() + "/Blanks/Fcu/On.bmp").c_str()), 0);
    ASSERT_EQ(remove((folder.Root() + "/Blanks/Fcu/Off.bmp").c_str()), 0);
    CFcuPanel unblanked;
    unblanked.SetAircraftType(13);
    ASSERT_TRUE(unblanked.Initialise(Folder(), kOriginY, kOriginX));
    In().PanelBlank = 1;
    plat::RecordingDc recording(3000, 4000);
    unblanked.Draw(&recording);
    EXPECT_STREQ(unblanked.GetWindowText(CFcuPanel::kHeadingWindow), "      ");
    int32_t lat = 0;
    for (int32_t i = 0; i < recording.Count(); ++i) {
        lat += recording.At(i).bitmap == &unblanked.GetLight(CFcuPanel::kLatLabel).GetSlot(0).GetBitmap() ? 1 : 0;
    }
    EXPECT_EQ(lat, 1);
}

TEST_F(CFcuPanelDrawTest, LockedPanelDrawsTheOutputBlock)
{
    memcpy(Out().SpeedWindowText, "250xyz", 6);
    memcpy(Out().HeadingWindowText, "---", 4);
    memcpy(Out().AltitudeWindowText, "123456", 6);
    memcpy(Out().VsWindowText, "+12oo7", 6);
    Out().Alt100Mode = 1;
    Out().TrkFpaMode = 1;
    Out().MachMode = 1;
    In().HeadingManaged = 1;
    panel.SetLocked(true);
    Draw();
    EXPECT_EQ(Shown(CFcuPanel::kSpeedWindow), "250");
    EXPECT_EQ(Shown(CFcuPanel::kHeadingWindow), "---");
    EXPECT_EQ(Shown(CFcuPanel::kAltitudeWindow), "12345");
    EXPECT_EQ(Shown(CFcuPanel::kVsWindow), "+12oo");
    RotaryKnobClass& hundreds = panel.GetKnob(CFcuPanel::kAlt100Knob);
    RotaryKnobClass& thousands = panel.GetKnob(CFcuPanel::kAlt1000Knob);
    EXPECT_EQ(Blits(hundreds.GetSlot(hundreds.GetWheelImage()).GetBitmap()), 1);
    EXPECT_EQ(Blits(thousands.GetSlot(thousands.GetWheelImage()).GetBitmap()), 0);
    EXPECT_EQ(Blits(panel.GetKnob(CFcuPanel::kSpeedKnob).GetSlot(2).GetBitmap()), 0);
    EXPECT_TRUE(Lit(CFcuPanel::kHdgDot));
    EXPECT_FALSE(Lit(CFcuPanel::kSpdDot));
    EXPECT_TRUE(Lit(CFcuPanel::kHdgTrkLabel) && Lit(CFcuPanel::kHdgTrkLabel2));
    EXPECT_FALSE(Lit(CFcuPanel::kVsFpaLabel2) || Lit(CFcuPanel::kVsFpaLabel) || Lit(CFcuPanel::kSpdLabel));
    // The labels drawn without the light test keep to the block under it.
    In().LightTest = 1;
    Draw();
    EXPECT_FALSE(Lit(CFcuPanel::kSpdLabel));
    EXPECT_TRUE(Lit(CFcuPanel::kVsFpaLabel2) && Lit(CFcuPanel::kSpdDot));
    Out().Alt100Mode = 0;
    Draw();
    EXPECT_EQ(Blits(thousands.GetSlot(thousands.GetWheelImage()).GetBitmap()), 1);
    In().PanelBlank = 1;
    Draw();
    EXPECT_EQ(dc.Count(), 1);
}

} // namespace
