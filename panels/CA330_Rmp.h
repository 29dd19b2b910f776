#pragma once
// The radio management panel of the pedestal, one per side (0 captain, 1 first officer, 2 third
// panel). Its buttons select the radio it tunes (VHF 1 to 3, HF 1 and 2, AM); the ACTIVE display
// shows the host's active frequency of that radio, the STBY display the standby value that the
// knob tunes (fine or coarse, toggled by a right press on the knob) and the transfer button hands
// to the host. Behind the guarded NAV button sides 0 and 1 also tune the standby navigation
// receivers (VOR, ILS, MLS, ADF), a frequency first and, after a transfer, a course.
//
// Communication transfer: the panel raises its transfer byte with the new active frequency and
// the mode; the host acknowledges; the panel drops the byte on its next communication step while
// the acknowledgement is set. A transfer made while the acknowledgement is still set raises and
// drops the byte within one step.
#include "base/files/QX_Remember.h"
#include "base/record/RmpBlocks.h"
#include "panels/CAccumulator.h"
#include "panels/CBasePanel.h"
#include "panels/CButtonClass.h"
#include "panels/CPanelDisplay.h"
#include "panels/CockpitMouseEvent.h"
#include "panels/GuardedCover.h"
#include "panels/RotaryKnobClass.h"
#include "panels/SwitchClass.h"

#include <cstdint>

namespace plat {
class Dc;
}

class CA330_Rmp : public CBasePanel {
public:
    static constexpr int32_t kButtonCount = RmpOutputsBlock::kButtons;
    static constexpr int32_t kDisplayCells = 7;
    static constexpr int32_t kTextSize = 8;
    static constexpr int32_t kCommsModes = 6;
    // Button ids.
    static constexpr int32_t kSel = 6;
    static constexpr int32_t kNav = 7;
    static constexpr int32_t kVor = 8;
    static constexpr int32_t kXfr = 13;
    // Modes: 0 to 5 the communication radios by button id, then the navigation receivers.
    static constexpr int32_t kModeVor = 6;
    static constexpr int32_t kModeIls = 7;
    static constexpr int32_t kModeMls = 8;
    static constexpr int32_t kModeAdf = 9;
    // The navigation accumulators.
    static constexpr int32_t kVorFrequency = 0;
    static constexpr int32_t kVorCourse = 1;
    static constexpr int32_t kIlsFrequency = 2;
    static constexpr int32_t kIlsCourse = 3;
    static constexpr int32_t kAdfFrequency = 4;
    static constexpr int32_t kNavAccumulators = 5;

    CA330_Rmp();

    // Side limited to 0 .. 2; the mode becomes the side (VHF1, VHF2, VHF3) and the side's presets
    // are loaded. Called before the aircraft type and Initialise.
    void SetSide(int32_t newSide);
    bool Initialise(const char* path, int32_t y, int32_t x);
    // The input and output blocks of the side for the stored type; false for a type outside 7 to
    // 13. Not the virtual slot, which keeps the base's answer.
    using CBasePanel::CheckAircraftFit;
    bool CheckAircraftFit(int32_t panelSide);
    void Update(const CockpitMouseEvent* event);
    void Draw(plat::Dc* dc);
    // The step of Update that sets the mode from the buttons in: the lowest communication
    // button, else in standby navigation the lowest navigation button; else the mode stays.
    void SelectMode();
    // Buttons from their bytes, the ON/OFF switch from its byte.
    void RefreshFromSharedMemory() override;

    // Communication tuning.
    void LoadCommsDefaults();
    void LoadSidePresets();
    void TuneComms();
    void ShowCommsStandby(plat::Dc& dc);
    // Standby navigation.
    void LoadNavDefaults();
    void TuneNav();
    void ResetNavStandby();
    void ShowNavStandby(plat::Dc& dc);

    int32_t GetSide() const { return side; }
    int32_t GetMode() const { return mode; }
    int32_t GetSavedMode() const { return savedMode; }
    int32_t GetNavState() const { return navState; }
    int32_t GetNavStage() const { return navStage; }
    bool IsFine() const { return fine != 0; }
    const char* GetActiveText() const { return activeText; }
    const char* GetStandbyText() const { return standbyText; }
    CAccumulator& GetCommsAccumulator(int32_t radio) { return comms[radio]; }
    CAccumulator& GetNavAccumulator(int32_t which) { return nav[which]; }
    const CButtonClass& GetButton(int32_t id) const { return buttons[id]; }
    SwitchClass& GetOnSwitch() { return onSwitch; }
    const RotaryKnobClass& GetKnob() const { return knob; }
    const GuardedCover& GetNavGuard(int32_t picture) const { return navGuards[picture]; }
    const CPanelDisplay& GetActiveDisplay() const { return activeDisplay; }
    const CPanelDisplay& GetStandbyDisplay() const { return standbyDisplay; }

private:
    bool InitialiseDisplays(const char* path);
    bool InitialiseControls(const char* path);
    void UpdateNavGuard();
    void SelectLamps();
    void UpdateButtons();
    void StepNavState();
    void ShowActive(plat::Dc& dc);
    void ShowStandby(plat::Dc& dc, const char* text);
    bool Powered() const { return inputs->Power != 0; }
    bool LampTest() const { return inputs->LampTest != 0; }

    CButtonClass buttons[kButtonCount];
    SwitchClass onSwitch;
    RotaryKnobClass knob;
    GuardedCover navGuards[2]; // the closed picture, the open picture
    CPanelDisplay activeDisplay;
    CPanelDisplay standbyDisplay;
    int32_t side;
    int32_t mode;
    int32_t savedMode;
    int32_t navState;          // 0 normal, 1 standby navigation
    uint8_t fine;              // 1 fine tuning, 0 coarse
    CockpitMouseEvent lastEvent;
    const CockpitMouseEvent* event; // the copy, or null for an update without an event
    uint8_t lamps[kButtonCount];
    char activeText[kTextSize];
    char standbyText[kTextSize];
    RmpInputsBlock* inputs;
    RmpOutputsBlock* outputs;
    QX_Remember navLatch;
    QX_Remember knobPushLatch;
    CAccumulator comms[kCommsModes];
    QX_Remember commsTransferLatch;
    CAccumulator nav[kNavAccumulators];
    int32_t navStage;          // 0 frequency, 1 course
    QX_Remember navTransferLatch;
};
