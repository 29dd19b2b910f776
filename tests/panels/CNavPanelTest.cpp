#include "PanelRecordFixture.h"
#include "PlacedControls.h"
#include "support/BuildPaths.h"

#include "panels/CNavPanel.h"
#include "platform/RecordingDc.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

#ifdef PLANDOR_GENERATED_BITMAPS
constexpr int32_t kOrigins[2][2] = {{641, 1594}, {1536, 1594}};
// Side 0, type 13.
constexpr uint32_t kInputs = 129763;
constexpr uint32_t kFdLamp = 129775;
constexpr uint32_t kCNavPanelTestTest = 129778;
constexpr uint32_t kBaroDark = 129779;
constexpr uint32_t kCNavPanelTestLock = 130420;
constexpr uint32_t kText = 130423;
constexpr uint32_t kBaro = 130428;
constexpr uint32_t kButtons = 130432;
constexpr uint32_t kMode = 130440;
constexpr uint32_t kRange = 130444;
constexpr uint32_t kSwitch1 = 130448;
constexpr uint32_t kSwitch2 = 130450;
constexpr uint32_t kUnit = 130452;

class CNavPanelTest : public PanelRecordFixture {
protected:
    // The type, Initialise and one update without a click.
    void Start(int32_t side = 0, int32_t type = 13)
    {
        panel.SetAircraftType(type);
        ASSERT_TRUE(panel.Initialise(buildpaths::GeneratedBitmaps(), kOrigins[side][1], kOrigins[side][0], side))
            << panel.GetErrorText();
        UpdateWith(kMouseReleased);
    }
    void UpdateWith(int32_t code)
    {
        mouse.type = static_cast<uint32_t>(code);
        panel.Update(&mouse);
    }
    void ClickAt(int32_t x, int32_t y)
    {
        PointAt(x, y);
        UpdateWith(kMouseLeftDown);
        UpdateWith(kMouseReleased);
    }
    void ClickButton(int32_t id)
    {
        PointAtCentre(panel.GetButton(id));
        UpdateWith(kMouseLeftDown);
        UpdateWith(kMouseReleased);
    }
    // One update pressed on the right (up) or left half of the active baro knob.
    void PressKnob(bool up)
    {
        PointAtKnobHalf(panel.GetHpaKnob(), up);
        UpdateWith(kMouseLeftDown);
    }
    // The pointer on the right half of the baro knobs.
    void PointAtKnob() { PointAtKnobHalf(panel.GetHpaKnob(), true); }
    void RightPressKnob()
    {
        PointAtKnob();
        UpdateWith(kMouseReleased);
        UpdateWith(kMouseRightDown);
    }
    std::string Shown()
    {
        dc.Clear();
        panel.Draw(&dc);
        return panel.GetDisplayText();
    }
    std::string Text() { return std::string(reinterpret_cast<const char*>(Bytes() + kText), strnlen(reinterpret_cast<const char*>(Bytes() + kText), 5)); }
    CNavPanel panel;
    CockpitMouseEvent mouse = {0, 0, 0};
    plat::RecordingDc dc{3000, 3000};
};

TEST_F(CNavPanelTest, FirstUpdateSelectsStd)
{
    Start();
    EXPECT_TRUE(panel.IsStd());
    EXPECT_EQ(At<float>(kBaro), 1013.25f);
    EXPECT_EQ(Shown(), " Std");
    EXPECT_EQ(Text(), " Std");
    EXPECT_EQ(panel.GetBaroLight().GetLampState(), kLampTop);
    EXPECT_EQ(Bytes()[kSwitch1], 1);
    EXPECT_EQ(Bytes()[kSwitch1 + 1], 0);
    EXPECT_EQ(Bytes()[kSwitch2], 1);
}

TEST_F(CNavPanelTest, TurningTheHpaKnobCancelsStdFromTheNextStep)
{
    Start();
    PressKnob(true);
    EXPECT_EQ(At<float>(kBaro), 1013.25f);
    EXPECT_FALSE(panel.IsStd());
    UpdateWith(kMouseReleased);
    EXPECT_EQ(At<float>(kBaro), 1014.0f);
    EXPECT_EQ(Shown(), "1014");
    // Held: steady steps on the first update and then every second one.
    PressKnob(false);
    UpdateWith(kMouseLeftDown);
    UpdateWith(kMouseLeftDown);
    EXPECT_EQ(panel.GetHpa(), 1012);
}

TEST_F(CNavPanelTest, RightPressOnTheKnobSwitchesToInHg)
{
    Start();
    RightPressKnob();
    EXPECT_EQ(Bytes()[kUnit], 1);
    EXPECT_EQ(At<float>(kBaro), 1013.25f);
    UpdateWith(kMouseReleased);
    EXPECT_EQ(At<float>(kBaro), 1013.25f) << "the step that cancels STD";
    EXPECT_EQ(panel.GetHpa(), 1012);
    UpdateWith(kMouseReleased);
    EXPECT_EQ(At<float>(kBaro), 2991.0f);
    EXPECT_EQ(Shown(), "2991");
    UpdateWith(kMouseReleased);
    EXPECT_EQ(panel.GetBaroLight().GetLampState(), kLampNone);
    // Under test the light is lit all the same.
    Bytes()[kCNavPanelTestTest] = 1;
    UpdateWith(kMouseReleased);
    EXPECT_EQ(panel.GetBaroLight().GetLampState(), kLampTop);
}

TEST_F(CNavPanelTest, AHeldRightPressSwitchesOnce)
{
    Start();
    RightPressKnob();
    UpdateWith(kMouseRightDown);
    UpdateWith(kMouseRightDown);
    EXPECT_TRUE(panel.IsUnitInHg());
    RightPressKnob();
    EXPECT_FALSE(panel.IsUnitInHg());
}

TEST_F(CNavPanelTest, PullingTheKnobSelectsStdInHpa)
{
    Start();
    RightPressKnob();
    UpdateWith(kMouseReleased);
    UpdateWith(kMouseReleased);
    ASSERT_FALSE(panel.IsStd());
    PointAtKnob();
    UpdateWith(kMouseWheelTowards);
    EXPECT_TRUE(panel.IsStd());
    EXPECT_EQ(At<float>(kBaro), 1013.25f);
    EXPECT_EQ(Bytes()[kUnit], 0);
}

TEST_F(CNavPanelTest, SwitchesByThird)
{
    Start();
    PanelRect rect;
    panel.GetSwitch(0).GetRect(rect);
    ClickAt((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    EXPECT_EQ(Bytes()[kSwitch1], 0);
    EXPECT_EQ(Bytes()[kSwitch1 + 1], 0);
    ClickAt(rect.right - 5, (rect.top + rect.bottom) / 2);
    EXPECT_EQ(Bytes()[kSwitch1 + 1], 1);
    panel.GetSwitch(1).GetRect(rect);
    ClickAt(rect.right - 5, (rect.top + rect.bottom) / 2);
    EXPECT_EQ(Bytes()[kSwitch2], 0);
    EXPECT_EQ(Bytes()[kSwitch2 + 1], 1);
}

TEST_F(CNavPanelTest, BaroDarkBlanksTheDisplayAndKeepsTheText)
{
    Start();
    EXPECT_EQ(Shown(), " Std");
    Bytes()[kBaroDark] = 1;
    memcpy(Bytes() + kText, "2992", 5);
    UpdateWith(kMouseReleased);
    dc.Clear();
    panel.Draw(&dc);
    EXPECT_EQ(Text(), "2992");
    EXPECT_EQ(panel.GetBaroLight().GetLampState(), kLampNone);
    const CDisplaySegment* first = panel.GetBaroDisplay().GetSegment(0);
    ASSERT_NE(first, nullptr);
    // The light is drawn, the display's cells turn blank.
    EXPECT_GE(dc.CountOf(plat::DcOp::BitBlt), 1);
}

TEST_F(CNavPanelTest, TestShowsEights)
{
    Start();
    Bytes()[kCNavPanelTestTest] = 1;
    UpdateWith(kMouseReleased);
    EXPECT_EQ(Shown(), "8888");
    EXPECT_EQ(Text(), "8888");
    for (int32_t id = 0; id < CNavPanel::kButtonCount; ++id) {
        EXPECT_EQ(panel.GetButton(id).GetLampState(), kLampTop) << id;
    }
}

TEST_F(CNavPanelTest, ModePosition3ByFit)
{
    for (const int32_t type : {13, 8}) {
        CNavPanel nav;
        nav.SetAircraftType(type);
        ASSERT_TRUE(nav.Initialise(buildpaths::GeneratedBitmaps(), kOrigins[0][1], kOrigins[0][0], 0));
        nav.Update(&mouse);
        PanelRect zone;
        nav.GetModeSelector().GetZone(zone, 3);
        PanelRect rect;
        nav.GetModeSelector().GetRect(rect);
        PointAt(rect.left + (zone.left + zone.right) / 2, rect.top + (zone.top + zone.bottom) / 2);
        mouse.type = kMouseLeftDown;
        nav.Update(&mouse);
        mouse.type = kMouseReleased;
        nav.Update(&mouse);
        if (type == 13) {
            EXPECT_NE(At<uint32_t>(kMode), 3u);
        } else {
            EXPECT_EQ(At<uint32_t>(75824), 3u);
        }
    }
}

TEST_F(CNavPanelTest, SelectorsWriteTheirPositions)
{
    Start();
    PanelRect zone;
    PanelRect rect;
    panel.GetRangeSelector().GetZone(zone, 2);
    panel.GetRangeSelector().GetRect(rect);
    ClickAt(rect.left + (zone.left + zone.right) / 2, rect.top + (zone.top + zone.bottom) / 2);
    EXPECT_EQ(At<uint32_t>(kRange), 2u);
    panel.GetModeSelector().GetZone(zone, 7);
    panel.GetModeSelector().GetRect(rect);
    ClickAt(rect.left + (zone.left + zone.right) / 2, rect.top + (zone.top + zone.bottom) / 2);
    EXPECT_EQ(At<uint32_t>(kMode), 7u);
}

TEST_F(CNavPanelTest, FdLatchesAndToggles)
{
    Start();
    ClickButton(CNavPanel::kFd);
    EXPECT_EQ(Bytes()[kButtons + 5], 1);
    EXPECT_FALSE(panel.ToggleFd());
    EXPECT_EQ(Bytes()[kButtons + 5], 0);
    EXPECT_TRUE(panel.ToggleFd());
    EXPECT_EQ(Bytes()[kButtons + 5], 1);
    // The option buttons are momentary.
    PointAtCentre(panel.GetButton(0));
    UpdateWith(kMouseLeftDown);
    EXPECT_EQ(Bytes()[kButtons], 1);
    UpdateWith(kMouseReleased);
    EXPECT_EQ(Bytes()[kButtons], 0);
    Bytes()[kFdLamp] = 1;
    UpdateWith(kMouseReleased);
    EXPECT_EQ(panel.GetButton(CNavPanel::kFd).GetLampState(), kLampTop);
}

TEST_F(CNavPanelTest, LockedPanelOnlyRefreshesAndShowsFourCharactersOfTheHostsText)
{
    Start();
    Bytes()[kCNavPanelTestLock] = 1;
    memcpy(Bytes() + kText, "10201", 5);
    Bytes()[kRange] = 6;
    Bytes()[kSwitch1] = 0;
    Bytes()[kSwitch1 + 1] = 1;
    ClickButton(CNavPanel::kFd);
    EXPECT_TRUE(panel.IsLocked());
    EXPECT_EQ(Bytes()[kButtons + 5], 0);
    EXPECT_EQ(panel.GetRangeSelector().GetPosition(), 6);
    EXPECT_EQ(const_cast<SwitchClass&>(panel.GetSwitch(0)).GetPosition(), 2);
    EXPECT_EQ(Shown(), "1020");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(Bytes() + kText), 5), "10201");
    Bytes()[kCNavPanelTestLock] = 0;
    UpdateWith(kMouseReleased);
    EXPECT_FALSE(panel.IsLocked());
}

TEST_F(CNavPanelTest, SetBaroAndSetStd)
{
    Start();
    panel.SetBaro(1012);
    EXPECT_FALSE(panel.IsStd());
    EXPECT_FALSE(panel.IsUnitInHg());
    UpdateWith(kMouseReleased);
    EXPECT_EQ(Shown(), "1012");
    EXPECT_EQ(At<float>(kBaro), 1012.0f);
    panel.SetStd();
    EXPECT_TRUE(panel.IsStd());
    UpdateWith(kMouseReleased);
    EXPECT_EQ(Shown(), " Std");
    // Out of the knob's range the next update takes the knob's limit.
    panel.SetBaro(5000);
    UpdateWith(kMouseReleased);
    EXPECT_EQ(panel.GetHpa(), 1100);
}

TEST_F(CNavPanelTest, ResetToDefaultPutsBothSwitchesAtVor)
{
    Start();
    panel.ResetToDefault();
    UpdateWith(kMouseReleased);
    EXPECT_EQ(Bytes()[kSwitch1], 0);
    EXPECT_EQ(Bytes()[kSwitch1 + 1], 1);
    EXPECT_EQ(Bytes()[kSwitch2], 0);
    EXPECT_EQ(Bytes()[kSwitch2 + 1], 1);
}

TEST_F(CNavPanelTest, SetPanelState)
{
    Start();
    for (const int32_t id : {0, 7, -1}) {
        panel.SetPanelState({1, 2, 2, 0, id, 0, 0, 1000});
        for (int32_t button = 0; button < CNavPanel::kButtonCount; ++button) {
            EXPECT_FALSE(panel.GetButton(button).GetState()) << id << " " << button;
        }
    }
    EXPECT_EQ(panel.GetRangeSelector().GetPosition(), 1);
    EXPECT_EQ(panel.GetModeSelector().GetPosition(), 2);
    EXPECT_EQ(panel.GetHpaKnob().GetValue(), 1000);
    panel.SetPanelState({1, 2, 2, 0, 3, 1, 0, 1000});
    EXPECT_TRUE(panel.GetButton(3).GetState());
    EXPECT_TRUE(panel.GetButton(CNavPanel::kFd).GetState());
    EXPECT_FALSE(panel.GetButton(CNavPanel::kLs).GetState());
    // Positions beyond the knobs' are ignored.
    panel.SetPanelState({0xffffffffu, 99, 7, 7, 0, 0, 0, 1000});
    EXPECT_EQ(panel.GetRangeSelector().GetPosition(), 1);
    UpdateWith(kMouseReleased);
    EXPECT_EQ(Bytes()[kSwitch1 + 1], 1);
}

TEST_F(CNavPanelTest, CopyToOtherSideAndTheSecondSidesBlocks)
{
    Start();
    CNavPanel right;
    right.SetAircraftType(13);
    ASSERT_TRUE(right.Initialise(buildpaths::GeneratedBitmaps(), kOrigins[1][1], kOrigins[1][0], 1));
    right.Update(&mouse);
    EXPECT_EQ(At<float>(130464), 1013.25f);
    ClickButton(CNavPanel::kLs);
    panel.CopyToOtherSide();
    EXPECT_EQ(memcmp(Bytes() + 130420, Bytes() + 130456, 36), 0);
    EXPECT_EQ(Bytes()[130474], 1);
    // The first officer's input block.
    Bytes()[129781 + 2] = 1;
    right.Update(&mouse);
    EXPECT_EQ(right.GetButton(0).GetLampState(), kLampTop);
}

TEST_F(CNavPanelTest, InitialiseFailures)
{
    CNavPanel fit;
    fit.SetAircraftType(6);
    EXPECT_FALSE(fit.Initialise(buildpaths::GeneratedBitmaps(), 0, 0, 0));
    EXPECT_STREQ(fit.GetErrorText(), "CNavPanel::Initialise --> Incorrect aircraft fit");
    CBasePanel::SetSharedRecord(nullptr);
    CNavPanel noRecord;
    EXPECT_FALSE(noRecord.Initialise(buildpaths::GeneratedBitmaps(), 0, 0, 0));
    EXPECT_STREQ(noRecord.GetErrorText(), "CNavPanel::Initialise --> SharedMemory ptr not set");
    noRecord.Update(&mouse);
    noRecord.Draw(&dc);
    noRecord.ToggleFd(); // no block to write
}

TEST_F(CNavPanelTest, AMissingImageFailsWithItsStepsText)
{
    // A rotary knob and a light fail only when none of their images loads.
    const struct {
        const char* file;
        const char* text;
        const char* alsoMissing;
    } cases[] = {
        {"Buttons/Ls/OnOut.bmp", "CNavPanel::Initialise --> Could not set up panel buttons", nullptr},
        {"Knobs/RangeKnob/Knob090.bmp", "CNavPanel::Initialise --> Could not set up panel range knob", nullptr},
        {"Knobs/A320NavDisplayKnob/Knob000.bmp", "CNavPanel::Initialise --> Could not set up mode knob", nullptr},
        {"Switches/SwitchVOR.bmp", "CNavPanel::Initialise --> Could not set up switches", nullptr},
        {"DigitalDisplay/zero.bmp", "CNavPanel::Initialise --> Could not set up Baro display", nullptr},
        {"RotaryKnobs/BaroKnob.bmp", "CNavPanel::Initialise --> Could not set up Baro knob",
         "RotaryKnobs/BaroKnobPull.bmp"},
        {"Lights/Baro/On.bmp", "CNavPanel::Initialise --> Could not set up Baro Text", "Lights/Baro/Off.bmp"},
    };
    for (const auto& c : cases) {
        WriteNavPanelBitmaps();
        ResetGlyphTable();
        ASSERT_EQ(std::remove((folder.Root() + "/" + c.file).c_str()), 0) << c.file;
        if (c.alsoMissing != nullptr) {
            ASSERT_EQ(std::remove((folder.Root() + "/" + c.alsoMissing).c_str()), 0) << c.alsoMissing;
        }
        CNavPanel nav;
        nav.SetAircraftType(13);
        EXPECT_FALSE(nav.Initialise(Folder(), 0, 0, 0)) << c.file;
        EXPECT_STREQ(nav.GetErrorText(), c.text) << c.file;
    }
}

TEST_F(CNavPanelTest, EverySideAndFitInitialisesWithoutOverlaps)
{
    for (const int32_t type : {8, 13}) {
        for (int32_t side = 0; side < 2; ++side) {
            CNavPanel nav;
            nav.SetAircraftType(type);
            ASSERT_TRUE(nav.Initialise(buildpaths::GeneratedBitmaps(), kOrigins[side][1], kOrigins[side][0], side))
                << nav.GetErrorText();
            PlacedControls placed;
            for (int32_t id = 0; id < CNavPanel::kButtonCount; ++id) {
                placed.Add("button " + std::to_string(id), nav.GetButton(id));
            }
            placed.Add("range", nav.GetRangeSelector());
            placed.Add("mode", nav.GetModeSelector());
            placed.Add("switch 1", nav.GetSwitch(0));
            placed.Add("switch 2", nav.GetSwitch(1));
            placed.Add("baro knob", nav.GetHpaKnob());
            placed.Add("baro light", nav.GetBaroLight());
            placed.AddCells("baro display", nav.GetBaroDisplay());
            const int32_t x = kOrigins[side][0];
            const int32_t y = kOrigins[side][1];
            placed.ExpectApartAndInside({x, y, x + 330, y + 203},
                                        "type " + std::to_string(type) + " side " + std::to_string(side));
        }
    }
}

TEST_F(CNavPanelTest, HostileRecordWritesOnlyTheNamedOutputs)
{
    for (int32_t side = 0; side < 2; ++side) {
        CNavPanel nav;
        nav.SetAircraftType(13);
        ASSERT_TRUE(nav.Initialise(buildpaths::GeneratedBitmaps(), kOrigins[side][1], kOrigins[side][0], side));
        const uint32_t out = 130420 + 36 * static_cast<uint32_t>(side);
        const std::vector<uint32_t> changed =
            HostileRun(nav, {{out + 3, out + 18}, {out + 20, out + 32}}, static_cast<uint32_t>(31 + side));
        EXPECT_EQ(changed, std::vector<uint32_t>{}) << side;
        nav.Draw(&dc);
        EXPECT_LE(strlen(nav.GetDisplayText()), 4u);
    }
}
#endif

} // namespace
