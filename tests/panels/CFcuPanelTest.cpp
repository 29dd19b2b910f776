// The FCU's set-up and failures, its buttons, the host's presets, the saved state and hostile
// input.
#include "FcuPanelFixture.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

class CFcuPanelTest : public FcuPanelFixture {};

TEST_F(CFcuPanelTest, FitsSevenToThirteenAndStartsAtSpeed100)
{
    for (int32_t type = 4; type <= 14; ++type) {
        CFcuPanel fit;
        fit.SetAircraftType(type);
        EXPECT_EQ(fit.CheckAircraftFit(), type >= 7 && type <= 13) << type;
    }
    Start(8);
    EXPECT_FALSE(panel.IsA320Layout());
    EXPECT_EQ(record->cockpit.FcuOutputs.SpeedTarget, 100);
    EXPECT_EQ(record->a320Cockpit.FcuOutputsA320.SpeedTarget, 0);
    EXPECT_TRUE(panel.IsBlankLoaded());
    CFcuPanel a320;
    a320.SetAircraftType(13);
    ASSERT_TRUE(a320.Initialise(Folder(), kOriginY, kOriginX)) << a320.GetErrorText();
    EXPECT_TRUE(a320.IsA320Layout());
    EXPECT_EQ(record->a320Cockpit.FcuOutputsA320.SpeedTarget, 100);
    EXPECT_EQ(a320.GetOrigin().x, kOriginX);
    EXPECT_EQ(a320.GetOrigin().y, kOriginY);
}

TEST_F(CFcuPanelTest, PlacesItsControlsFromTheOrigin)
{
    Start();
    PanelRect rect;
    panel.GetButton(CFcuPanel::kAp2).GetRect(rect);
    EXPECT_EQ(rect.left, kOriginX + 290);
    EXPECT_EQ(rect.top, kOriginY + 110);
    panel.GetKnob(CFcuPanel::kAlt100Knob).GetRect(rect);
    EXPECT_EQ(rect.left, kOriginX + 345);
    EXPECT_EQ(rect.top, kOriginY + 90);
    panel.GetKnob(CFcuPanel::kVsKnob).GetRect(rect);
    EXPECT_EQ(rect.top, kOriginY + 100);
    EXPECT_EQ(panel.GetDisplay(CFcuPanel::kAltitudeWindow).GetCount(), 5);
    EXPECT_EQ(panel.GetDisplay(CFcuPanel::kAltitudeWindow).GetSegment(0)->GetPosition().x, kOriginX + 340);
    EXPECT_EQ(panel.GetDisplay(CFcuPanel::kSpeedWindow).GetSegment(0)->GetPosition().y, kOriginY + 29);
    panel.GetLight(CFcuPanel::kVsFpaLabel2).GetRect(rect);
    EXPECT_EQ(rect.left, kOriginX + 275);
    EXPECT_EQ(rect.top, kOriginY + 27);
}

TEST_F(CFcuPanelTest, Failures)
{
    CBasePanel::SetSharedRecord(nullptr);
    CFcuPanel noRecord;
    EXPECT_FALSE(noRecord.Initialise(Folder(), kOriginY, kOriginX));
    EXPECT_STREQ(noRecord.GetErrorText(), "CFcuPanel::Initialise --> SharedMemory ptr not set");
    CBasePanel::SetSharedRecord(record.get());
    for (const int32_t type : {5, 6}) {
        CFcuPanel fit;
        fit.SetAircraftType(type);
        EXPECT_FALSE(fit.Initialise(Folder(), kOriginY, kOriginX));
        EXPECT_STREQ(fit.GetErrorText(), "CFcuPanel::Initialise --> Incorrect aircraft fit");
    }
    // A panel that did not initialise touches nothing.
    CFcuPanel idle;
    const CockpitMouseEvent event = {1, 0, 0};
    idle.Update(&event);
    idle.ApplyHostPresets();
    plat::RecordingDc empty;
    idle.Draw(&empty);
    EXPECT_EQ(empty.Count(), 0);
}

TEST_F(CFcuPanelTest, AMissingControlImageFailsWithItsText)
{
    const struct {
        const char* files[2];
        int32_t type;
        const char* named;
    } cases[] = {
        {{"Buttons/FcuExped/OffOut.bmp", nullptr}, 13, "FcuExped"},
        {{"Buttons/FcuAlt/OnIn.bmp", nullptr}, 8, "FcuAlt"},
        {{"Buttons/AutoP1/OnOut.bmp", nullptr}, 13, "AutoP1"},
        {{"Lights/FcuDot/On.bmp", "Lights/FcuDot/Off.bmp"}, 13, "FcuDot"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.files[0]);
        for (const char* file : c.files) {
            ASSERT_TRUE(file == nullptr || remove((folder.Root() + "/" + file).c_str()) == 0);
        }
        CFcuPanel failing;
        failing.SetAircraftType(c.type);
        EXPECT_FALSE(failing.Initialise(Folder(), kOriginY, kOriginX));
        EXPECT_NE(std::string(failing.GetErrorText()).find(c.named), std::string::npos) << failing.GetErrorText();
        EXPECT_FALSE(failing.IsInitialised());
        WriteFcuBitmaps();
    }
    // The other fit does not load the other ALT/EXPED set; a rotary knob passes without an image
    // (it draws nothing for it), as does a light with one of its two.
    ASSERT_EQ(remove((folder.Root() + "/Buttons/FcuExped/OffOut.bmp").c_str()), 0);
    ASSERT_EQ(remove((folder.Root() + "/RotaryKnobs/HdgKnobPush.bmp").c_str()), 0);
    ASSERT_EQ(remove((folder.Root() + "/Lights/FcuLat/Off.bmp").c_str()), 0);
    Start(8);
}

TEST_F(CFcuPanelTest, WithoutTheBlankPictureItStartsAndNeverBlanksOverThePanel)
{
    ASSERT_EQ(remove((folder.Root() + "/Blanks/Fcu/On.bmp").c_str()), 0);
    ASSERT_EQ(remove((folder.Root() + "/Blanks/Fcu/Off.bmp").c_str()), 0);
    Start();
    EXPECT_FALSE(panel.IsBlankLoaded());
}

TEST_F(CFcuPanelTest, ButtonsAreMomentaryAndShowTheirLamps)
{
    Start();
    const struct {
        CFcuPanel::Button button;
        uint8_t FcuOutputsBlock::*output;
    } buttons[] = {
        {CFcuPanel::kAp1, &FcuOutputsBlock::Ap1Button},        {CFcuPanel::kAp2, &FcuOutputsBlock::Ap2Button},
        {CFcuPanel::kAthr, &FcuOutputsBlock::AthrButton},      {CFcuPanel::kLoc, &FcuOutputsBlock::LocButton},
        {CFcuPanel::kAppr, &FcuOutputsBlock::ApprButton},      {CFcuPanel::kAlt, &FcuOutputsBlock::AltButton},
        {CFcuPanel::kSpdMach, &FcuOutputsBlock::SpdMachButton}, {CFcuPanel::kHdgTrk, &FcuOutputsBlock::HdgTrkButton},
        {CFcuPanel::kRight, &FcuOutputsBlock::RightButton},
    };
    for (const auto& b : buttons) {
        PointAtButton(b.button);
        UpdateWith(kMouseLeftDown);
        EXPECT_EQ(Out().*b.output, 1) << b.button;
        UpdateWith(kMouseReleased);
        EXPECT_EQ(Out().*b.output, 0) << b.button;
    }
    In().Ap2Lamp = 1;
    In().ApprLamp = 1;
    UpdateWith(kMouseReleased);
    EXPECT_EQ(panel.GetButton(CFcuPanel::kAp2).GetLampState(), kLampTop);
    EXPECT_EQ(panel.GetButton(CFcuPanel::kAppr).GetLampState(), kLampTop);
    EXPECT_EQ(panel.GetButton(CFcuPanel::kAp1).GetLampState(), kLampNone);
    In().LightTest = 1;
    UpdateWith(kMouseReleased);
    for (const auto& b : buttons) {
        EXPECT_EQ(panel.GetButton(b.button).GetLampState(), kLampTop) << b.button;
    }
}

TEST_F(CFcuPanelTest, LockedUpdateOnlyRefreshesTheSixLamps)
{
    Start();
    UpdateWith(kMouseReleased);
    panel.SetLocked(true);
    In().LocLamp = 1;
    In().AltButtonLamp = 1;
    In().SpeedManaged = 1;
    const std::vector<uint8_t> before(Bytes(), Bytes() + sizeof(GenericSimSharedMemory));
    PointAtButton(CFcuPanel::kAp1);
    UpdateWith(kMouseLeftDown);
    EXPECT_EQ(std::vector<uint8_t>(Bytes(), Bytes() + sizeof(GenericSimSharedMemory)), before);
    EXPECT_EQ(panel.GetButton(CFcuPanel::kLoc).GetLampState(), kLampTop);
    EXPECT_EQ(panel.GetButton(CFcuPanel::kAlt).GetLampState(), kLampTop);
    EXPECT_FALSE(panel.GetButton(CFcuPanel::kAp1).GetState());
}

TEST_F(CFcuPanelTest, ResetKnobsGivesTheStartValues)
{
    Start();
    FcuState state = {300, 200, 20000, 20500, 1200, 0, 0, 0};
    panel.SetState(&state);
    panel.ResetKnobs();
    panel.GetState(&state);
    EXPECT_EQ(state.Speed, 100U);
    EXPECT_EQ(state.Heading, 0U);
    EXPECT_EQ(state.VerticalSpeed, 0);
    EXPECT_EQ(state.Altitude, 1000U);
    // 0 in 1000-ft mode, which the knob's limits raise to 100.
    EXPECT_EQ(state.Altitude100, 100U);
    EXPECT_FALSE(panel.IsMachMode());
}

TEST_F(CFcuPanelTest, StateRoundTripsAndKeepsTheAltitudeBounds)
{
    Start();
    FcuState in = {780, 123, 31000, 31200, -1500, 1, 0, 1};
    panel.SetState(&in);
    FcuState out = {};
    panel.GetState(&out);
    EXPECT_EQ(out.Speed, 780U);
    EXPECT_EQ(out.Heading, 123U);
    EXPECT_EQ(out.Altitude, 31000U);
    EXPECT_EQ(out.Altitude100, 31200U);
    EXPECT_EQ(out.VerticalSpeed, -1500);
    EXPECT_EQ(out.MachMode, 1);
    EXPECT_EQ(out.TrkFpaMode, 0);
    EXPECT_EQ(out.Alt100Mode, 1);
    // The bounds follow the 100-ft mode in force at the call.
    FcuState high = {250, 0, 50000, 50000, 0, 0, 1, 0};
    panel.SetState(&high);
    panel.GetState(&out);
    EXPECT_EQ(out.Altitude, 49900U);
    EXPECT_EQ(out.TrkFpaMode, 1);
    EXPECT_FALSE(panel.IsMachMode());
    panel.SetState(&high);
    panel.GetState(&out);
    EXPECT_EQ(out.Altitude, 49000U);
    // The cockpit manager's names are the same operations.
    FcuSettings settings = {};
    panel.GetSettings(&settings);
    EXPECT_EQ(settings.Altitude, 49000U);
    settings.Heading = 77;
    panel.SetSettings(&settings);
    EXPECT_EQ(panel.GetKnob(CFcuPanel::kHeadingKnob).GetValue(), 77);
    // Values beyond the i32 range reach the knobs clamped.
    FcuState huge = {0xFFFFFFFFU, 0xFFFFFFFFU, 0xFFFFFFFFU, 0xFFFFFFFFU, 0, 0, 0, 0};
    panel.SetState(&huge);
    panel.GetState(&out);
    EXPECT_EQ(out.Speed, 1100U);
    EXPECT_EQ(out.Heading, 359U);
    EXPECT_EQ(out.Altitude, 49000U);
    EXPECT_EQ(out.Altitude100, 50000U);
    panel.SetState(nullptr);
    panel.GetState(nullptr);
}

TEST_F(CFcuPanelTest, AltitudePresetIsInHundredsOfFeetInEitherOrder)
{
    for (const bool presetsFirst : {false, true}) {
        SCOPED_TRACE(presetsFirst);
        CFcuPanel fcu;
        fcu.SetAircraftType(13);
        ASSERT_TRUE(fcu.Initialise(Folder(), kOriginY, kOriginX));
        FcuInputsBlock& in = record->a320Cockpit.FcuInputsA320;
        in.AltitudePresetFlag = 1;
        in.AltitudePreset = 350.0F;
        const CockpitMouseEvent event = {0, 0, 0};
        if (presetsFirst) {
            fcu.ApplyHostPresets();
            fcu.Update(&event);
        } else {
            fcu.Update(&event);
            fcu.ApplyHostPresets();
        }
        EXPECT_EQ(fcu.GetKnob(CFcuPanel::kAlt1000Knob).GetValue(), 35000);
        EXPECT_EQ(fcu.GetKnob(CFcuPanel::kAlt100Knob).GetValue(), 35000);
        in.AltitudePresetFlag = 0;
        fcu.Update(&event);
        EXPECT_EQ(record->a320Cockpit.FcuOutputsA320.AltitudeTarget, 350);
        in.AltitudePresetFlag = 1;
        in.AltitudePreset = 0.0F;
        fcu.Update(&event);
        fcu.ApplyHostPresets();
        // In 1000-ft mode the 100-ft knob follows the 1000-ft one within the update.
        EXPECT_EQ(fcu.GetKnob(CFcuPanel::kAlt1000Knob).GetValue(), 1000);
        EXPECT_EQ(fcu.GetKnob(CFcuPanel::kAlt100Knob).GetValue(), 1000);
        FcuState state = {};
        fcu.GetState(&state);
        state.Alt100Mode = 1;
        fcu.SetState(&state);
        fcu.Update(&event);
        fcu.ApplyHostPresets();
        EXPECT_EQ(fcu.GetKnob(CFcuPanel::kAlt1000Knob).GetValue(), 1000);
        EXPECT_EQ(fcu.GetKnob(CFcuPanel::kAlt100Knob).GetValue(), 100);
        in.AltitudePresetFlag = 0;
    }
}

TEST_F(CFcuPanelTest, HostPresetsActEveryTimeTheirFlagIsSetAndClamp)
{
    Start();
    In().SpeedPresetFlag = 1;
    In().SpeedPreset = 0.35F;
    panel.ApplyHostPresets();
    // A Mach number below 1, but 350 is below 400: knots.
    EXPECT_EQ(panel.GetKnob(CFcuPanel::kSpeedKnob).GetValue(), 350);
    EXPECT_FALSE(panel.IsMachMode());
    In().SpeedPreset = 0.78F;
    panel.ApplyHostPresets();
    EXPECT_EQ(panel.GetKnob(CFcuPanel::kSpeedKnob).GetValue(), 780);
    EXPECT_TRUE(panel.IsMachMode());
    In().SpeedPreset = 250.0F;
    panel.ApplyHostPresets();
    EXPECT_EQ(panel.GetKnob(CFcuPanel::kSpeedKnob).GetValue(), 250);
    EXPECT_FALSE(panel.IsMachMode());
    In().SpeedPresetFlag = 0;
    In().HeadingPresetFlag = 1;
    In().HeadingPreset = 725.0F;
    In().VsPresetFlag = 1;
    In().VsPreset = -1800.0F;
    In().FpaPresetFlag = 1;
    In().FpaPreset = 33.0F;
    panel.ApplyHostPresets();
    EXPECT_EQ(panel.GetKnob(CFcuPanel::kHeadingKnob).GetValue(), 359);
    EXPECT_EQ(panel.GetKnob(CFcuPanel::kVsKnob).GetValue(), -1800);
    Click(CFcuPanel::kHdgTrk);
    panel.ApplyHostPresets();
    EXPECT_TRUE(panel.IsTrkFpaMode());
    EXPECT_EQ(panel.GetKnob(CFcuPanel::kVsKnob).GetValue(), 33);
    // NaN and infinities reach the knobs through the saturating conversion.
    In().SpeedPresetFlag = 1;
    const float hostile[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                             -std::numeric_limits<float>::infinity(), 3e38F};
    for (const float value : hostile) {
        In().SpeedPreset = value;
        In().HeadingPreset = value;
        In().AltitudePreset = value;
        In().AltitudePresetFlag = 1;
        panel.ApplyHostPresets();
        UpdateWith(kMouseReleased);
        const int32_t speed = panel.GetKnob(CFcuPanel::kSpeedKnob).GetValue();
        EXPECT_TRUE(speed >= 100 && speed <= 1100) << value;
        const int32_t heading = panel.GetKnob(CFcuPanel::kHeadingKnob).GetValue();
        EXPECT_TRUE(heading >= 0 && heading <= 359) << value;
        const int32_t altitude = panel.GetKnob(CFcuPanel::kAlt1000Knob).GetValue();
        EXPECT_TRUE(altitude >= 1000 && altitude <= 50000) << value;
    }
    EXPECT_TRUE(panel.HasPresetRequest());
}

TEST_F(CFcuPanelTest, HostileRecordWritesOnlyItsOutputs)
{
    Start();
    std::mt19937 random(55);
    const uint32_t first = 130356;
    EXPECT_EQ(HostileRun(panel, {{first, first + FcuOutputsBlock::kUsedSize - 1}}), std::vector<uint32_t>{});
    // Then thousands of updates and draws with the host's floats, altitude and count at their worst.
    const double altitudes[] = {std::nan(""), std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity(), 1e300, -1e300, 6000.0};
    const std::vector<uint8_t> before(Bytes(), Bytes() + sizeof(GenericSimSharedMemory));
    plat::RecordingDc sink(3000, 4000);
    for (int32_t update = 0; update < 3000; ++update) {
        FcuInputsBlock& in = In();
        for (uint32_t byte = 0; byte < FcuInputsBlock::kUsedSize; ++byte) {
            reinterpret_cast<uint8_t*>(&in)[byte] = static_cast<uint8_t>(random());
        }
        const float floats[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                                -3e38F, 0.5F, 1e9F};
        in.SpeedPreset = floats[random() % 5];
        in.VsPreset = floats[random() % 5];
        record->aircraftState.AirDataAltitude = altitudes[random() % 6];
        record->control.TimeCounter = static_cast<uint32_t>(random());
        PointAt(kOriginX + static_cast<int32_t>(random() % 560), kOriginY + static_cast<int32_t>(random() % 200));
        const CockpitMouseEvent event = {static_cast<uint32_t>(random() % 6), 0, 0};
        panel.Update(&event);
        panel.ApplyHostPresets();
        if (update % 3 == 0) {
            sink.Clear();
            panel.Draw(&sink);
        }
    }
    const uint8_t* bytes = Bytes();
    std::vector<uint32_t> changed;
    for (uint32_t offset = 0; offset < sizeof(GenericSimSharedMemory); ++offset) {
        const bool ownInputs = offset >= 129848 && offset < 129848 + FcuInputsBlock::kUsedSize;
        const bool ownOutputs = offset >= first && offset < first + FcuOutputsBlock::kUsedSize;
        const bool hostFields = (offset >= 38712 && offset < 38720) || (offset >= 4896 && offset < 4900);
        if (!ownInputs && !ownOutputs && !hostFields && bytes[offset] != before[offset]) {
            changed.push_back(offset);
        }
    }
    EXPECT_EQ(changed, std::vector<uint32_t>{});
}

} // namespace
