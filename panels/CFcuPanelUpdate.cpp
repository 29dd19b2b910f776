// The FCU's update: buttons, knobs with their push and pull actions, the speed/Mach conversions
// and the output block.
#include "panels/CFcuPanel.h"

#include "base/numerics/Limit.h"
#include "base/record/GenericSimSharedMemory.h"
#include "platform/Saturate.h"

namespace {
constexpr double kKnotsToMetresPerSecond = 0.5144456333854638;
constexpr double kMetresPerSecondToKnots = 1.94384;
// Above this Mach number SPD/MACH changes a speed into a Mach number.
constexpr double kMachSwitchThreshold = 0.44;

uint8_t Byte(bool value)
{
    return value ? 1 : 0;
}

// The u32 speeds of the host as the i32 the speed knob takes.
int32_t HostSpeed(uint32_t value)
{
    return plat::SaturateToInt32(static_cast<int64_t>(value));
}

uint8_t KnobAction(bool turned, bool pushed, bool pulled)
{
    if (pulled) {
        return kFcuKnobPulled;
    }
    if (pushed) {
        return kFcuKnobPushed;
    }
    return turned ? kFcuKnobTurned : kFcuKnobIdle;
}
} // namespace

void CFcuPanel::Update(const CockpitMouseEvent* event)
{
    if (inputs == nullptr || outputs == nullptr || !initialised) {
        return;
    }
    if (locked) {
        RefreshFromSharedMemory();
        return;
    }
    const bool test = inputs->LightTest != 0;
    buttons[kAp1].UpdateOnOff(event, inputs->Ap1Lamp != 0, test);
    buttons[kAp2].UpdateOnOff(event, inputs->Ap2Lamp != 0, test);
    buttons[kAthr].UpdateOnOff(event, inputs->AthrLamp != 0, test);
    buttons[kAppr].UpdateOnOff(event, inputs->ApprLamp != 0, test);
    buttons[kLoc].UpdateOnOff(event, inputs->LocLamp != 0, test);
    buttons[kAlt].UpdateOnOff(event, inputs->AltButtonLamp != 0, test);
    outputs->Ap1Button = Byte(buttons[kAp1].GetState());
    outputs->Ap2Button = Byte(buttons[kAp2].GetState());
    outputs->AthrButton = Byte(buttons[kAthr].GetState());
    outputs->ApprButton = Byte(buttons[kAppr].GetState());
    outputs->LocButton = Byte(buttons[kLoc].GetState());
    outputs->AltButton = Byte(buttons[kAlt].GetState());
    for (const Button button : {kSpdMach, kHdgTrk, kRight}) {
        buttons[button].UpdateOnOff(event, false, test);
    }
    outputs->SpdMachButton = Byte(buttons[kSpdMach].GetState());
    outputs->HdgTrkButton = Byte(buttons[kHdgTrk].GetState());
    outputs->RightButton = Byte(buttons[kRight].GetState());

    HandleKnobs(event);

    lights[kSpdLabel].SetLight(!machMode, test);
    lights[kVsFpaLabel].SetLight(!trkFpaMode, test);
    spdMachLatch.SetState(outputs->SpdMachButton != 0);
    if (spdMachLatch.IsRisingEdge()) {
        ToggleSpeedMach();
    }
    hdgTrkLatch.SetState(outputs->HdgTrkButton != 0);
    if (hdgTrkLatch.IsRisingEdge()) {
        trkFpaMode = !trkFpaMode;
        knobs[kVsKnob].SetValue(0);
    }
    SetLights(test);
    outputs->SpeedManagedEcho = inputs->SpeedManaged;
    outputs->HeadingManagedEcho = inputs->HeadingManaged;
    outputs->VerticalManagedEcho = inputs->VerticalManaged;
    outputs->MachMode = Byte(machMode);
    outputs->TrkFpaMode = Byte(trkFpaMode);
    outputs->Alt100Mode = Byte(alt100Mode);
    if (inputs->SelectSpeedRequest != 0 && machMode) {
        machMode = false;
        SwitchToSpeed();
    }
    if (inputs->SelectMachRequest != 0 && !machMode) {
        machMode = true;
        SwitchToMach();
    }
}

void CFcuPanel::SetLights(bool test)
{
    lights[kHdgTrkLabel].SetLight(trkFpaMode, test);
    lights[kHdgTrkLabel2].SetLight(trkFpaMode, test);
    lights[kVsFpaLabel2].SetLight(!trkFpaMode, test);
    lights[kSpdDot].SetLight(inputs->SpeedManaged != 0, test);
    lights[kHdgDot].SetLight(inputs->HeadingManaged != 0, test);
    lights[kVsDot].SetLight(inputs->VerticalManaged != 0, test);
}

void CFcuPanel::TakeWheelAction(Knob knob, Indication group, const CockpitMouseEvent* event)
{
    // The knob's own flags clear when its wheel hold runs out; the panel's hold for ten updates.
    bool wheelPulled = false;
    bool wheelPushed = false;
    if (!knobs[knob].GetWheelAction(event, wheelPulled, wheelPushed)) {
        return;
    }
    pulled[group] = pulled[group] || wheelPulled;
    pushed[group] = pushed[group] || wheelPushed;
    holdCounter = kHoldUpdates;
}

void CFcuPanel::StepKnob(Knob knob, Indication group, FcuPresetDisplay* preset, const CockpitMouseEvent* event,
                         bool wrapping)
{
    if (wrapping) {
        knobs[knob].UpdateWrapping(event);
    } else {
        knobs[knob].Update(event);
    }
    if (preset != nullptr) {
        preset->previousKnobChanged = preset->knobChanged;
        preset->knobChanged = knobs[knob].HasChanged();
    }
    TakeWheelAction(knob, group, event);
}

void CFcuPanel::HandleKnobs(const CockpitMouseEvent* event)
{
    knobs[kSpeedKnob].SetStep(machMode ? 10 : 1);
    StepKnob(kSpeedKnob, kSpeedGroup, &presets[kSpeedPreset], event, false);
    HandleSpeedOnPull();
    RotaryKnobClass& speed = knobs[kSpeedKnob];
    const int32_t low = machMode ? 10 : 100;
    const int32_t high = machMode ? 999 : 399;
    if (speed.GetValue() < low) {
        speed.SetValue(low);
    } else if (speed.GetValue() > high) {
        speed.SetValue(high);
    }
    const int32_t value = speed.GetValue();
    outputs->SpeedTarget = static_cast<uint16_t>(machMode ? (value + 5) / 10 * 10 : value);
    if (inputs->SpeedOverride != 0) {
        SetSpeedValue(HostSpeed(inputs->SpeedOverride));
    }

    StepKnob(kHeadingKnob, kHeadingGroup, &presets[kHeadingPreset], event, true);
    outputs->HeadingTarget = static_cast<uint16_t>(knobs[kHeadingKnob].GetValue());

    outputs->AltitudeTarget = static_cast<uint16_t>(HandleAltitudeKnobs(event) / 100);

    RotaryKnobClass& vs = knobs[kVsKnob];
    vs.SetStep(trkFpaMode ? 1 : 100);
    if (trkFpaMode) {
        vs.SetLimits(90, -90);
    } else {
        vs.SetLimits(6000, -6000);
    }
    StepKnob(kVsKnob, kVsGroup, &presets[kVsPreset], event, false);
    outputs->VsTarget = static_cast<int16_t>(vs.GetValue());
    outputs->TrkFpaMode = Byte(trkFpaMode);

    WriteKnobActions();
    --holdCounter;
    if (holdCounter <= 0) {
        holdCounter = 0;
        for (int32_t group = 0; group < kGroupCount; ++group) {
            pushed[group] = false;
            pulled[group] = false;
        }
    }
}

// While the knob is pulled the speed comes from: the managed speed on the first update of a turn,
// the shown target while the window shows a preset, else the host's speed on pull.
void CFcuPanel::HandleSpeedOnPull()
{
    managedSpeedSnapshot = inputs->ManagedSpeed;
    const FcuPresetDisplay& preset = presets[kSpeedPreset];
    if (preset.knobChanged && !preset.previousKnobChanged) {
        speedOnPull = managedSpeedSnapshot;
    } else if (preset.showing) {
        speedOnPull = outputs->SpeedTarget;
    } else {
        speedOnPull = inputs->SpeedOnPull;
    }
    if (pulled[kSpeedGroup]) {
        SetSpeedValue(HostSpeed(speedOnPull));
    }
}

int32_t CFcuPanel::HandleAltitudeKnobs(const CockpitMouseEvent* event)
{
    // The preset in hundreds of feet, as ApplyHostPresets takes it.
    if (inputs->AltitudePresetFlag != 0) {
        const int32_t altitude = plat::SaturateToInt(inputs->AltitudePreset * 100.0F);
        knobs[kAlt1000Knob].SetValue(altitude != 0 ? altitude : 1000);
        knobs[kAlt100Knob].SetValue(altitude != 0 ? altitude : 100);
    }
    const int32_t code = event != nullptr ? MouseCode(*event) : lastAltitudeCode;
    const bool hundreds = alt100Mode;
    RotaryKnobClass& knob = AltitudeKnob(hundreds);
    knob.Update(event);
    presets[kAltitudePreset].knobChanged = knob.HasChanged();
    TakeWheelAction(hundreds ? kAlt100Knob : kAlt1000Knob, kAltitudeGroup, event);
    int32_t value = 0;
    if (hundreds) {
        value = knob.GetValue();
        knobs[kAlt1000Knob].SetValue(Limit(100, (value + 500) / 1000 * 1000, 50000));
    } else {
        value = Limit(1000, knob.GetValue(), 50000);
        knobs[kAlt100Knob].SetValue(value);
    }
    // A right press over the knob switches the 100-ft mode, once per press.
    if (code == kMouseRightDown && lastAltitudeCode == 0 && knobs[kAlt1000Knob].IsPointerOverZones(event)) {
        alt100Mode = !hundreds;
    }
    lastAltitudeCode = code;
    return value;
}

void CFcuPanel::WriteKnobActions()
{
    outputs->SpdKnobAction =
        KnobAction(presets[kSpeedPreset].knobChanged, pushed[kSpeedGroup], pulled[kSpeedGroup]);
    outputs->AltKnobAction =
        KnobAction(presets[kAltitudePreset].knobChanged, pushed[kAltitudeGroup], pulled[kAltitudeGroup]);
    outputs->VsKnobAction = KnobAction(presets[kVsPreset].knobChanged, pushed[kVsGroup], pulled[kVsGroup]);
    outputs->HdgKnobAction =
        KnobAction(presets[kHeadingPreset].knobChanged, pushed[kHeadingGroup], pulled[kHeadingGroup]);
}

double CFcuPanel::AirDataAltitude() const
{
    return GetSharedRecord()->aircraftState.AirDataAltitude;
}

double CFcuPanel::CasToMach(double cas) const
{
    const double altitude = AirDataAltitude();
    AirDataRecord air = {};
    atmosphere->GetAirData(altitude, atmosphere->CasToTas(cas, altitude), air);
    return air.Mach;
}

double CFcuPanel::MachToCas(double mach) const
{
    const double altitude = AirDataAltitude();
    AirDataRecord air = {};
    atmosphere->GetAirData(altitude, atmosphere->MachToTas(mach, altitude), air);
    return air.CalibratedAirspeed;
}

void CFcuPanel::ToggleSpeedMach()
{
    const double mach = CasToMach(outputs->SpeedTarget * kKnotsToMetresPerSecond);
    if (machMode) {
        machMode = false;
        SwitchToSpeed();
    } else if (mach > kMachSwitchThreshold) {
        machMode = true;
        SwitchToMach();
    }
}

void CFcuPanel::SwitchToSpeed()
{
    lights[kSpdLabel].SetLight(true, false);
    if (inputs->SpeedManaged != 0) {
        return;
    }
    // SpeedTarget / 1000 as a real number: 780 is Mach 0.78.
    const double knots = MachToCas(outputs->SpeedTarget / 1000.0) * kMetresPerSecondToKnots;
    SetSpeedValue(Limit(110, plat::SaturateToInt(knots), 400));
}

void CFcuPanel::SwitchToMach()
{
    const double mach = CasToMach(outputs->SpeedTarget * kKnotsToMetresPerSecond);
    lights[kSpdLabel].SetLight(false, false);
    if (inputs->SpeedManaged != 0) {
        return;
    }
    SetSpeedValue(plat::SaturateToInt(mach * 1000.0));
}
