#pragma once
// The flight control unit on the glareshield: nine push buttons (AP1, AP2, A/THR, LOC, APPR,
// ALT or EXPED, SPD/MACH, HDG-TRK and the right button), five rotary knobs (speed, heading,
// altitude in 1000-ft and in 100-ft steps, vertical speed) turned, pushed and pulled with the
// mouse, four digit windows, the label and dot lights and a blank picture.
//
// The FCU keeps the selected targets in its knobs. Each Update writes the button states, knob
// actions, targets and modes into its output block and takes lamps, managed flags, light test,
// blanking and the host's presets from its input block; each normal Draw works out the four
// window texts and copies them into the output block too, so a locked copy of the panel (or the
// host) shows the same. A preset flag acts every time it is found set: the host clears it.
//
// Host values become integers only through the saturating conversion, and the preset-display
// deadlines are compared wrap-safe against the host's time count.
#include "base/files/QX_Remember.h"
#include "base/numerics/CAtmosphere.h"
#include "base/record/FcuBlocks.h"
#include "panels/CBasePanel.h"
#include "panels/CButtonClass.h"
#include "panels/CPanelDisplay.h"
#include "panels/CockpitMouseEvent.h"
#include "panels/LightClass.h"
#include "panels/RotaryKnobClass.h"

#include <cstdint>
#include <memory>

namespace plat {
class Dc;
}

// The settings the cockpit-state file and the cockpit presets save and restore.
struct FcuState {
    uint32_t Speed;        // speed knob: knots, or Mach x 1000 from 400 on
    uint32_t Heading;      // degrees
    uint32_t Altitude;     // 1000-ft altitude knob, feet
    uint32_t Altitude100;  // 100-ft altitude knob, feet
    int32_t VerticalSpeed; // ft/min, or tenths of a degree in TRK-FPA mode
    uint8_t MachMode;
    uint8_t TrkFpaMode;
    uint8_t Alt100Mode;
};
// The cockpit manager's name for the same record.
using FcuSettings = FcuState;

// Whether a window shows its selected value for a while although its mode is managed.
struct FcuPresetDisplay {
    bool lastManaged;
    bool knobChangedCopy;
    bool knobChanged;         // left by the last Update: the window's knob stepped
    bool previousKnobChanged;
    bool showing;
    uint32_t deadline;        // in the host's time count
    uint32_t duration;
    int32_t value;
};

class CFcuPanel : public CBasePanel {
public:
    enum Button { kAp1, kAp2, kAthr, kLoc, kAppr, kAlt, kSpdMach, kHdgTrk, kRight, kButtonCount };
    enum Knob { kSpeedKnob, kHeadingKnob, kAlt1000Knob, kAlt100Knob, kVsKnob, kKnobCount };
    enum Window { kSpeedWindow, kHeadingWindow, kAltitudeWindow, kVsWindow, kWindowCount };
    enum Light {
        kSpdLabel,
        kHdgTrkLabel,  // id 1, over the heading window
        kVsFpaLabel,   // id 4, over the V/S window
        kAltLabel,
        kLatLabel,
        kHdgTrkLabel2, // id 6, between the windows
        kVsFpaLabel2,  // id 7
        kMachPoint,    // loaded, never drawn
        kSpdDot,
        kHdgDot,
        kVsDot,
        kBlankPicture,
        kLightCount
    };
    // Push and pull indications by knob group.
    enum Indication { kSpeedGroup, kHeadingGroup, kAltitudeGroup, kVsGroup, kGroupCount };
    // Preset-display records.
    enum Preset { kHeadingPreset, kSpeedPreset, kVsPreset, kAltitudePreset, kPresetCount };

    static constexpr int32_t kWindowTextSize = kFcuWindowTextSize + 1; // six characters and a terminator
    static constexpr int32_t kHoldUpdates = 10;

    CFcuPanel();
    ~CFcuPanel() override;

    bool CheckAircraftFit() override;
    bool Initialise(const char* folder, int32_t y, int32_t x);
    void Update(const CockpitMouseEvent* event);
    void ApplyHostPresets();
    void Draw(plat::Dc* dc);
    // The six lamps without a mouse event (the locked panel).
    void RefreshFromSharedMemory() override;
    void GetState(FcuState* out) const;
    void SetState(const FcuState* in);
    // The speed knob (clamped to 100 .. 1100) and the Mach mode (value >= 400).
    void SetSpeedValue(int32_t value);
    // Speed 100, heading 0, V/S 0, altitudes 1000 and 100.
    void ResetKnobs();
    void ToggleSpeedMach();
    void SwitchToSpeed();
    void SwitchToMach();

    // The cockpit manager's names: the per-frame step and the saved settings.
    void Step() { ApplyHostPresets(); }
    void GetSettings(FcuSettings* out) const { GetState(out); }
    void SetSettings(const FcuSettings* in) { SetState(in); }

    // One of the five preset flags of the input block is set.
    bool HasPresetRequest() const;

    bool IsMachMode() const { return machMode; }
    bool IsTrkFpaMode() const { return trkFpaMode; }
    bool IsAlt100Mode() const { return alt100Mode; }
    bool IsBlankLoaded() const { return blankLoaded; }
    bool IsA320Layout() const { return a320Layout; }
    const char* GetWindowText(Window window) const { return windowTexts[window]; }
    const CButtonClass& GetButton(Button button) const { return buttons[button]; }
    RotaryKnobClass& GetKnob(Knob knob) { return knobs[knob]; }
    const LightClass& GetLight(Light light) const { return lights[light]; }
    const CPanelDisplay& GetDisplay(Window window) const { return windows[window]; }
    const FcuPresetDisplay& GetPresetDisplay(Preset preset) const { return presets[preset]; }

private:
    bool InitialiseButtons(const char* folder);
    bool InitialiseKnobs(const char* folder);
    bool InitialiseWindowsAndLights(const char* folder);
    bool InitialiseWindow(Window window, const char* folder);
    bool InitialiseLight(Light light, const char* folder);
    // Copies a failed control's text into the panel's report; returns ok.
    bool Took(bool ok, QX_ErrorReport& control);

    void HandleKnobs(const CockpitMouseEvent* event);
    // Update and push/pull of one knob; the preset record (or none) takes its change.
    void StepKnob(Knob knob, Indication group, FcuPresetDisplay* preset, const CockpitMouseEvent* event, bool wrapping);
    void TakeWheelAction(Knob knob, Indication group, const CockpitMouseEvent* event);
    void HandleSpeedOnPull();
    int32_t HandleAltitudeKnobs(const CockpitMouseEvent* event);
    void WriteKnobActions();
    void SetLights(bool lightTest);
    double CasToMach(double cas) const;
    double MachToCas(double mach) const;
    double AirDataAltitude() const;

    void UpdatePresetDisplay(FcuPresetDisplay& preset, int32_t value, bool managed);
    bool IsPresetShowing(const FcuPresetDisplay& preset) const;
    bool ShowsValue(FcuPresetDisplay& preset, int32_t value, bool managed);
    void MakeWindowTexts(plat::Dc& dc);
    void MakeSpeedText();
    void MakeVsText();
    void SetAllTexts(const char* text, plat::Dc& dc);
    void SetReadouts(plat::Dc& dc);
    void DrawNormal(plat::Dc& dc);
    void DrawLocked(plat::Dc& dc);
    void DrawLabels(plat::Dc& dc);
    void DrawLockedWindow(Window window, const char (&text)[kFcuWindowTextSize], plat::Dc& dc);
    RotaryKnobClass& AltitudeKnob(bool hundreds) { return knobs[hundreds ? kAlt100Knob : kAlt1000Knob]; }

    char windowTexts[kWindowCount][kWindowTextSize];
    bool a320Layout;
    uint32_t managedSpeedSnapshot;
    uint32_t speedOnPull;
    bool blankLoaded;
    CButtonClass buttons[kButtonCount];
    RotaryKnobClass knobs[kKnobCount];
    CPanelDisplay windows[kWindowCount];
    LightClass lights[kLightCount];
    bool pushed[kGroupCount];
    bool pulled[kGroupCount];
    int32_t holdCounter;
    bool alt100Mode;
    FcuOutputsBlock* outputs;
    FcuInputsBlock* inputs;
    FcuPresetDisplay presets[kPresetCount];
    int32_t knobRowY;
    bool machMode;
    QX_Remember spdMachLatch;
    std::unique_ptr<CAtmosphere> atmosphere;
    bool trkFpaMode;
    QX_Remember hdgTrkLatch;
    int32_t lastAltitudeCode;
};
