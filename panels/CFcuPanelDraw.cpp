// The FCU's windows, lights and drawing: the texts of the four digit windows with the rule that
// shows a selected value for a while in a managed mode, the labels and dots, the normal and the
// locked drawing.
#include "panels/CFcuPanel.h"

#include "base/record/GenericSimSharedMemory.h"
#include "base/text/TextFunctions.h"
#include "platform/Saturate.h"

#include <cstdlib>
#include <cstring>

namespace {
const char* const kLightTestText = "888888";
const char* const kBlankText = "      ";

struct WindowPlace {
    int32_t x;
    int32_t digits;
};
constexpr WindowPlace kWindows[CFcuPanel::kWindowCount] = {{52, 3}, {150, 3}, {340, 5}, {440, 5}};
constexpr int32_t kWindowY = 29;

struct LightPlace {
    int32_t id;
    const char* imageSet;
    int32_t x;
    int32_t y;
};
// By light, in member order (the blank picture is set up on its own).
constexpr LightPlace kLights[CFcuPanel::kBlankPicture] = {
    {0, "Lights\\FcuSpd", 52, 14},   {1, "Lights\\HdgTrk", 150, 14},   {4, "Lights\\VsFpa", 490, 14},
    {5, "Lights\\FcuAlt", 340, 14},  {8, "Lights\\FcuLat", 210, 14},   {6, "Lights\\HdgTrk", 245, 30},
    {7, "Lights\\VsFpa", 275, 27},   {10, "Lights\\MachPoint", 72, 23}, {2, "Lights\\FcuDot", 102, 29},
    {3, "Lights\\FcuDot", 212, 33},  {8, "Lights\\FcuDot", 425, 29},
};

char Digit(int32_t value)
{
    return static_cast<char>('0' + value % 10);
}
} // namespace

bool CFcuPanel::InitialiseWindow(Window window, const char* folder)
{
    const WindowPlace& place = kWindows[window];
    const PanelDisplayDefinition definition = {place.digits, folder, place.x, kWindowY, originX, originY, scale};
    return Took(windows[window].Initialise(definition), windows[window]);
}

bool CFcuPanel::InitialiseLight(Light light, const char* folder)
{
    const LightPlace& place = kLights[light];
    const ControlDefinition definition = {place.id, folder, place.imageSet, originX, originY, place.x, place.y, 0, 1, scale};
    return Took(lights[light].Initialise(definition), lights[light]);
}

// In the order the windows and their lights come on the panel, left to right.
bool CFcuPanel::InitialiseWindowsAndLights(const char* folder)
{
    if (!InitialiseWindow(kSpeedWindow, folder) || !InitialiseLight(kSpdLabel, folder) ||
        !InitialiseLight(kMachPoint, folder) || !InitialiseWindow(kHeadingWindow, folder) ||
        !InitialiseLight(kHdgTrkLabel, folder) || !InitialiseLight(kLatLabel, folder)) {
        return false;
    }
    lights[kLatLabel].SetLight(true, false);
    if (!InitialiseWindow(kAltitudeWindow, folder) || !InitialiseLight(kAltLabel, folder)) {
        return false;
    }
    lights[kAltLabel].SetLight(false, false);
    return InitialiseWindow(kVsWindow, folder) && InitialiseLight(kVsFpaLabel, folder) &&
           InitialiseLight(kHdgTrkLabel2, folder) && InitialiseLight(kVsFpaLabel2, folder) &&
           InitialiseLight(kSpdDot, folder) && InitialiseLight(kHdgDot, folder) && InitialiseLight(kVsDot, folder);
}

// A deadline is kept in the host's u32 count and compared wrap-safe: a window that has just
// become managed with the count at 0 gets the deadline 2^32 - 1, which shows nothing.
bool CFcuPanel::IsPresetShowing(const FcuPresetDisplay& preset) const
{
    const uint32_t now = GetSharedRecord()->control.TimeCounter;
    return static_cast<int32_t>(preset.deadline - now) > 0;
}

void CFcuPanel::UpdatePresetDisplay(FcuPresetDisplay& preset, int32_t value, bool managed)
{
    const uint32_t now = GetSharedRecord()->control.TimeCounter;
    preset.knobChangedCopy = preset.knobChanged;
    preset.value = value;
    if (managed) {
        if (preset.knobChangedCopy && preset.lastManaged) {
            preset.deadline = now + preset.duration;
        } else if (!preset.lastManaged) {
            preset.deadline = now - 1;
        }
    }
    preset.lastManaged = managed;
}

// The preset-display update of a window, then whether it shows its value: always while its mode
// is not managed, while a preset shows when it is.
bool CFcuPanel::ShowsValue(FcuPresetDisplay& preset, int32_t value, bool managed)
{
    UpdatePresetDisplay(preset, value, managed);
    preset.showing = IsPresetShowing(preset);
    return preset.showing || !managed;
}

void CFcuPanel::MakeSpeedText()
{
    const int32_t speed = outputs->SpeedTarget;
    char* text = windowTexts[kSpeedWindow];
    if (!ShowsValue(presets[kSpeedPreset], speed, inputs->SpeedManaged != 0)) {
        SafeCopy(text, "---", kWindowTextSize);
        // The knob follows the managed speed while the window is dashed.
        SetSpeedValue(plat::SaturateToInt32(static_cast<int64_t>(inputs->ManagedSpeed)));
    } else if (speed >= 400) {
        SafeSprintf(text, kWindowTextSize, "@%02d", speed / 10);
    } else {
        SafeSprintf(text, kWindowTextSize, "%03d", speed);
    }
}

void CFcuPanel::MakeVsText()
{
    const int32_t vs = outputs->VsTarget;
    char* text = windowTexts[kVsWindow];
    if (!ShowsValue(presets[kVsPreset], vs, inputs->VerticalManaged != 0)) {
        SafeCopy(text, "-----", kWindowTextSize);
        return;
    }
    const int32_t magnitude = std::abs(vs);
    if (trkFpaMode) {
        // Tenths of a degree: sign, tens, point, units, blank (-15 is "-1.5 ").
        const char form[] = {vs >= 0 ? '+' : '-', Digit(magnitude / 10), '.', Digit(magnitude), ' ', '\0'};
        SafeCopy(text, form, kWindowTextSize);
    } else {
        // Hundreds of ft/min: sign, thousands, hundreds, two small o; 0 to 9 take the minus.
        const char form[] = {vs >= 10 ? '+' : '-', Digit(magnitude / 1000), Digit(magnitude / 100), 'o', 'o', '\0'};
        SafeCopy(text, form, kWindowTextSize);
    }
}

void CFcuPanel::SetReadouts(plat::Dc& dc)
{
    for (const Window window : {kAltitudeWindow, kSpeedWindow, kHeadingWindow, kVsWindow}) {
        windows[window].SetDisplay(windowTexts[window], dc);
    }
}

void CFcuPanel::SetAllTexts(const char* text, plat::Dc& dc)
{
    for (char(&windowText)[kWindowTextSize] : windowTexts) {
        SafeCopy(windowText, text, kWindowTextSize);
    }
    SetReadouts(dc);
}

void CFcuPanel::MakeWindowTexts(plat::Dc& dc)
{
    if (inputs->LightTest != 0) {
        SetAllTexts(kLightTestText, dc);
        return;
    }
    if (inputs->PanelBlank != 0) {
        SetAllTexts(kBlankText, dc);
        return;
    }
    SafeSprintf(windowTexts[kAltitudeWindow], kWindowTextSize, "%05d", outputs->AltitudeTarget * 100);
    windows[kAltitudeWindow].SetDisplay(windowTexts[kAltitudeWindow], dc);
    MakeSpeedText();
    windows[kSpeedWindow].SetDisplay(windowTexts[kSpeedWindow], dc);
    lights[kMachPoint].SetLight(false, false);
    const int32_t heading = outputs->HeadingTarget;
    if (!ShowsValue(presets[kHeadingPreset], heading, inputs->HeadingManaged != 0)) {
        SafeCopy(windowTexts[kHeadingWindow], "---", kWindowTextSize);
    } else {
        SafeSprintf(windowTexts[kHeadingWindow], kWindowTextSize, "%03d", heading);
    }
    windows[kHeadingWindow].SetDisplay(windowTexts[kHeadingWindow], dc);
    MakeVsText();
    windows[kVsWindow].SetDisplay(windowTexts[kVsWindow], dc);
    // Six bytes each: the output fields have no room for the terminator.
    memcpy(outputs->VsWindowText, windowTexts[kVsWindow], kFcuWindowTextSize);
    memcpy(outputs->HeadingWindowText, windowTexts[kHeadingWindow], kFcuWindowTextSize);
    memcpy(outputs->SpeedWindowText, windowTexts[kSpeedWindow], kFcuWindowTextSize);
    memcpy(outputs->AltitudeWindowText, windowTexts[kAltitudeWindow], kFcuWindowTextSize);
}

void CFcuPanel::Draw(plat::Dc* dc)
{
    if (dc == nullptr || !initialised || inputs == nullptr || outputs == nullptr) {
        return;
    }
    if (locked) {
        DrawLocked(*dc);
    } else {
        DrawNormal(*dc);
    }
}

void CFcuPanel::DrawLabels(plat::Dc& dc)
{
    for (const Light light : {kSpdLabel, kVsFpaLabel, kHdgTrkLabel, kAltLabel, kLatLabel, kHdgTrkLabel2, kVsFpaLabel2}) {
        lights[light].Draw(dc);
    }
}

void CFcuPanel::DrawNormal(plat::Dc& dc)
{
    for (CButtonClass& button : buttons) {
        button.Draw(dc);
    }
    knobs[kSpeedKnob].Draw(dc);
    knobs[kHeadingKnob].Draw(dc);
    knobs[kVsKnob].Draw(dc);
    AltitudeKnob(alt100Mode).Draw(dc);
    MakeWindowTexts(dc);
    if (inputs->PanelBlank != 0 && blankLoaded) {
        lights[kBlankPicture].Draw(dc);
        return;
    }
    DrawLabels(dc);
    for (const Light dot : {kSpdDot, kHdgDot, kVsDot}) {
        lights[dot].Draw(dc);
    }
}

// The output block's text need not be terminated: six bytes at most are read.
void CFcuPanel::DrawLockedWindow(Window window, const char (&text)[kFcuWindowTextSize], plat::Dc& dc)
{
    char shown[kWindowTextSize] = {};
    memcpy(shown, text, kFcuWindowTextSize);
    windows[window].SetDisplay(shown, dc);
}

// The output block is the source, as another instance of the panel has written it.
void CFcuPanel::DrawLocked(plat::Dc& dc)
{
    if (inputs->PanelBlank != 0 && blankLoaded) {
        lights[kBlankPicture].Draw(dc);
        return;
    }
    AltitudeKnob(outputs->Alt100Mode != 0).Draw(dc);
    DrawLockedWindow(kVsWindow, outputs->VsWindowText, dc);
    DrawLockedWindow(kHeadingWindow, outputs->HeadingWindowText, dc);
    DrawLockedWindow(kSpeedWindow, outputs->SpeedWindowText, dc);
    DrawLockedWindow(kAltitudeWindow, outputs->AltitudeWindowText, dc);
    const bool test = inputs->LightTest != 0;
    lights[kSpdDot].SetLight(inputs->SpeedManaged != 0, test);
    lights[kHdgDot].SetLight(inputs->HeadingManaged != 0, test);
    lights[kVsDot].SetLight(inputs->VerticalManaged != 0, test);
    for (const Light dot : {kSpdDot, kHdgDot, kVsDot}) {
        lights[dot].Draw(dc);
    }
    const bool trackMode = outputs->TrkFpaMode != 0;
    lights[kHdgTrkLabel].SetLight(trackMode, test);
    lights[kHdgTrkLabel2].SetLight(trackMode, test);
    lights[kVsFpaLabel2].SetLight(!trackMode, test);
    lights[kSpdLabel].SetLight(outputs->MachMode == 0, false);
    lights[kVsFpaLabel].SetLight(!trackMode, false);
    for (CButtonClass& button : buttons) {
        button.Draw(dc);
    }
    DrawLabels(dc);
}
