#include "panels/CFcuPanel.h"

#include "base/numerics/Limit.h"
#include "base/record/GenericSimSharedMemory.h"
#include "panels/PanelStartChecks.h"
#include "platform/Saturate.h"

#include <new>

namespace {
const char* const kCFcuPanelSourceIdent = "%Z% FcuPanel QX-P-0001-03-2027 FcuPanel.cpp $Revision: 1.1 $";
const char* const kCFcuPanelHeaderIdent = "%Z% FcuPanel QX-P-0001-03-2027 FcuPanel.h $Revision: 1.1 $";

struct ButtonPlace {
    const char* imageSet; // the ALT/EXPED button's is chosen by the fit
    int32_t x;
    int32_t y;
};

// By button, in member order; ids are the table positions.
constexpr ButtonPlace kButtons[CFcuPanel::kButtonCount] = {
    {"Buttons\\AutoP1", 240, 110},   {"Buttons\\AutoP2", 290, 110},    {"Buttons\\AutoT", 265, 155},
    {"Buttons\\FcuLoc", 165, 165},   {"Buttons\\FcuApp", 465, 165},    {nullptr, 355, 165},
    {"Buttons\\FcuButton", 27, 70},  {"Buttons\\FcuButton", 265, 70},  {"Buttons\\FcuButton", 425, 70},
};
const char* const kAltButtonA330 = "Buttons\\FcuAlt";
const char* const kAltButtonA320 = "Buttons\\FcuExped";

struct KnobPlace {
    const char* images[3]; // pulled, pushed, at rest
    int32_t x;
    int32_t yBelowRow;     // below the knob row y
    int32_t step;
    int32_t maximum;
    int32_t minimum;
};

constexpr KnobPlace kKnobs[CFcuPanel::kKnobCount] = {
    {{"SpdKnobPull.bmp", "SpdKnobPush.bmp", "SpdKnob.bmp"}, 55, 0, 1, 1100, 100},
    {{"HdgKnobPull.bmp", "HdgKnobPush.bmp", "HdgKnob.bmp"}, 145, 0, 1, 359, 0},
    {{"AltKnobPull.bmp", "AltKnobPush.bmp", "AltKnob.bmp"}, 345, -10, 1000, 50000, 1000},
    {{"AltKnobPull.bmp", "AltPush100.bmp", "AltKnob100.bmp"}, 345, -10, 100, 50000, 100},
    {{"VsKnobPull.bmp", "VsKnobPush.bmp", "VsKnob.bmp"}, 465, 0, 50, 6000, -6000},
};

constexpr int32_t kKnobRowY = 100;

// Preset-display durations in the host's time count, by record.
constexpr uint32_t kPresetDurations[CFcuPanel::kPresetCount] = {45, 10, 45, 10};
} // namespace

CFcuPanel::CFcuPanel()
    : CBasePanel(kCFcuPanelSourceIdent, kCFcuPanelHeaderIdent),
      windowTexts{},
      a320Layout(false),
      managedSpeedSnapshot(0),
      speedOnPull(0),
      blankLoaded(false),
      pushed{},
      pulled{},
      holdCounter(0),
      alt100Mode(false),
      outputs(nullptr),
      inputs(nullptr),
      presets{},
      knobRowY(0),
      machMode(false),
      trkFpaMode(false),
      lastAltitudeCode(0)
{
    for (int32_t preset = 0; preset < kPresetCount; ++preset) {
        presets[preset].duration = kPresetDurations[preset];
    }
    spdMachLatch.SetState(false);
    spdMachLatch.Accept();
    hdgTrkLatch.SetState(false);
    hdgTrkLatch.Accept();
}

CFcuPanel::~CFcuPanel() = default;

bool CFcuPanel::CheckAircraftFit()
{
    GenericSimSharedMemory* record = GetSharedRecord();
    if (record == nullptr) {
        return false;
    }
    inputs = BlockForType(aircraftType, record->cockpit.FcuInputs, record->a320Cockpit.FcuInputsA320);
    outputs = BlockForType(aircraftType, record->cockpit.FcuOutputs, record->a320Cockpit.FcuOutputsA320);
    a320Layout = IsA320Type(aircraftType);
    return inputs != nullptr && outputs != nullptr;
}

bool CFcuPanel::Took(bool ok, QX_ErrorReport& control)
{
    if (!ok) {
        SetErrorText(control.GetErrorText());
    }
    return ok;
}

bool CFcuPanel::Initialise(const char* folder, int32_t y, int32_t x)
{
    SetErrorText("Initialising FCU panel items");
    originX = x;
    originY = y;
    if (!CheckRecordAndFit(*this, "CFcuPanel")) {
        return false;
    }
    knobRowY = kKnobRowY;
    atmosphere.reset(new (std::nothrow) CAtmosphere());
    if (!InitialiseButtons(folder) || !InitialiseKnobs(folder) || !InitialiseWindowsAndLights(folder)) {
        return false;
    }
    // Without its blank picture the panel simply never blanks.
    const ControlDefinition blank = {6, folder, "Blanks\\Fcu", originX, originY, 40, 16, 0, 1, scale};
    blankLoaded = lights[kBlankPicture].Initialise(blank);
    lights[kBlankPicture].SetLight(true, false);
    outputs->SpeedTarget = 100;
    initialised = true;
    return true;
}

bool CFcuPanel::InitialiseButtons(const char* folder)
{
    for (int32_t button = 0; button < kButtonCount; ++button) {
        const ButtonPlace& place = kButtons[button];
        const char* imageSet = place.imageSet;
        if (button == kAlt) {
            imageSet = a320Layout ? kAltButtonA320 : kAltButtonA330;
        }
        const ControlDefinition definition = {button, folder, imageSet, originX, originY, place.x, place.y, 1, 1, scale};
        if (!Took(buttons[button].Initialise(definition), buttons[button])) {
            return false;
        }
    }
    return true;
}

bool CFcuPanel::InitialiseKnobs(const char* folder)
{
    knobs[kVsKnob].SetFixedStep();
    for (int32_t knob = 0; knob < kKnobCount; ++knob) {
        const KnobPlace& place = kKnobs[knob];
        const RotaryKnobDefinition definition = {folder,     {place.images[0], place.images[1], place.images[2]},
                                                 place.x,    knobRowY + place.yBelowRow,
                                                 originX,    originY,
                                                 place.step, place.maximum,
                                                 place.minimum, 0,
                                                 scale};
        if (!Took(knobs[knob].Initialise(definition), knobs[knob])) {
            return false;
        }
        if (knob == kSpeedKnob || knob == kHeadingKnob) {
            knobs[knob].StepOnEveryUpdate();
        }
    }
    return true;
}

void CFcuPanel::SetSpeedValue(int32_t value)
{
    knobs[kSpeedKnob].SetValue(value);
    machMode = value >= 400;
}

bool CFcuPanel::HasPresetRequest() const
{
    return inputs != nullptr && (inputs->SpeedPresetFlag != 0 || inputs->HeadingPresetFlag != 0 ||
                                 inputs->AltitudePresetFlag != 0 || inputs->FpaPresetFlag != 0 ||
                                 inputs->VsPresetFlag != 0);
}

void CFcuPanel::ApplyHostPresets()
{
    if (inputs == nullptr || !initialised) {
        return;
    }
    if (inputs->SpeedPresetFlag != 0) {
        // In single precision, as the host's value is: 0.35 makes 350.
        const float preset = inputs->SpeedPreset;
        machMode = preset < 1.0F;
        SetSpeedValue(plat::SaturateToInt(machMode ? preset * 1000.0F : preset));
    }
    if (inputs->HeadingPresetFlag != 0) {
        knobs[kHeadingKnob].SetValue(plat::SaturateToInt(inputs->HeadingPreset));
    }
    // Hundreds of feet, as the altitude handling of Update reads it.
    if (inputs->AltitudePresetFlag != 0) {
        knobs[kAlt1000Knob].SetValue(plat::SaturateToInt(inputs->AltitudePreset * 100.0F));
    }
    if (inputs->VsPresetFlag != 0 && !trkFpaMode) {
        knobs[kVsKnob].SetValue(plat::SaturateToInt(inputs->VsPreset));
    }
    if (inputs->FpaPresetFlag != 0 && trkFpaMode) {
        knobs[kVsKnob].SetValue(plat::SaturateToInt(inputs->FpaPreset));
    }
}

void CFcuPanel::GetState(FcuState* out) const
{
    if (out == nullptr) {
        return;
    }
    out->Speed = static_cast<uint32_t>(knobs[kSpeedKnob].GetValue());
    out->Heading = static_cast<uint32_t>(knobs[kHeadingKnob].GetValue());
    out->Altitude = static_cast<uint32_t>(knobs[kAlt1000Knob].GetValue());
    out->Altitude100 = static_cast<uint32_t>(knobs[kAlt100Knob].GetValue());
    out->VerticalSpeed = knobs[kVsKnob].GetValue();
    out->MachMode = machMode ? 1 : 0;
    out->TrkFpaMode = trkFpaMode ? 1 : 0;
    out->Alt100Mode = alt100Mode ? 1 : 0;
}

void CFcuPanel::SetState(const FcuState* in)
{
    if (in == nullptr) {
        return;
    }
    const auto toInt = [](uint32_t value) { return plat::SaturateToInt32(static_cast<int64_t>(value)); };
    SetSpeedValue(toInt(in->Speed));
    knobs[kHeadingKnob].SetValue(toInt(in->Heading));
    knobs[kVsKnob].SetValue(in->VerticalSpeed);
    // The bounds by the 100-ft mode in force when the call comes.
    const int32_t altitude = toInt(in->Altitude);
    knobs[kAlt1000Knob].SetValue(alt100Mode ? Limit(100, altitude, 49900) : Limit(1000, altitude, 49000));
    knobs[kAlt100Knob].SetValue(toInt(in->Altitude100));
    trkFpaMode = in->TrkFpaMode != 0;
    machMode = in->MachMode != 0;
    alt100Mode = in->Alt100Mode != 0;
}

// Nothing in the program calls it; the limits raise the 100-ft knob's 0 to 100.
void CFcuPanel::ResetKnobs()
{
    knobs[kVsKnob].SetValue(0);
    SetSpeedValue(100);
    knobs[kHeadingKnob].SetValue(0);
    knobs[kAlt1000Knob].SetValue(1000);
    knobs[kAlt100Knob].SetValue(alt100Mode ? 100 : 0);
}

void CFcuPanel::RefreshFromSharedMemory()
{
    if (inputs == nullptr || !initialised) {
        return;
    }
    const bool test = inputs->LightTest != 0;
    buttons[kAp1].SetOnOffLamp(inputs->Ap1Lamp != 0, test);
    buttons[kAp2].SetOnOffLamp(inputs->Ap2Lamp != 0, test);
    buttons[kAthr].SetOnOffLamp(inputs->AthrLamp != 0, test);
    buttons[kAppr].SetOnOffLamp(inputs->ApprLamp != 0, test);
    buttons[kLoc].SetOnOffLamp(inputs->LocLamp != 0, test);
    buttons[kAlt].SetOnOffLamp(inputs->AltButtonLamp != 0, test);
}
