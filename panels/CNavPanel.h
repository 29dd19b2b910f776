#pragma once
// The EFIS control panel of the glareshield, one per side (0 captain, 1 first officer, mirror
// images): the navigation display's mode and range selectors, the option buttons (CSTR, WPT,
// VOR.D, NDB, ARPT), FD and LS, the two ADF/VOR needle switches and the barometric reference, a
// four-digit display with a knob that works in hPa or in hundredths of inHg (a right press on the
// knob switches the unit, pulling it selects STD).
//
// The host locks the panel through byte 0 of its output block, which the panel copies into its
// lock at every update; a locked panel only refreshes from its blocks and shows the text that the
// host leaves in the baro text bytes.
#include "base/record/NavPanelBlocks.h"
#include "panels/CBasePanel.h"
#include "panels/CButtonClass.h"
#include "panels/CPanelDisplay.h"
#include "panels/CockpitMouseEvent.h"
#include "panels/KnobClass.h"
#include "panels/LightClass.h"
#include "panels/RotaryKnobClass.h"
#include "panels/SwitchClass.h"

#include <cstdint>

namespace plat {
class Dc;
}

// The settings a preset gives the panel.
struct NavPanelState {
    uint32_t rangePosition;
    uint32_t modePosition;
    uint32_t switch1Position;
    uint32_t switch2Position;
    int32_t buttonId; // 1 to 6 set that button in, any other id none
    uint8_t fd;
    uint8_t ls;
    int32_t hPa;
};

class CNavPanel : public CBasePanel {
public:
    static constexpr int32_t kButtonCount = NavPanelOutputsBlock::kButtons;
    static constexpr int32_t kFd = 5;
    static constexpr int32_t kLs = 6;
    static constexpr int32_t kDisplayCells = 4;
    static constexpr int32_t kStdHpa = 1013;
    // hPa per inHg as the panel has always used it: close to, not exactly, the standard factor.
    static constexpr double kHpaPerInHg = 3386.535810922933 / 100.0;
    static constexpr int32_t kAdf = 0;
    static constexpr int32_t kVor = 2;

    CNavPanel();

    bool Initialise(const char* path, int32_t y, int32_t x, int32_t panelSide);
    void Update(const CockpitMouseEvent* event);
    void Draw(plat::Dc* dc);
    // Button lamps (states unchanged), selectors and switches from the blocks.
    void RefreshFromSharedMemory() override;
    // Both ADF/VOR switches to VOR.
    void ResetToDefault() override;
    bool CheckAircraftFit() override;

    void SetStd();
    void SetBaro(int32_t hPa);
    // FD in becomes out and out in; its byte follows. Answers the new state.
    bool ToggleFd();
    void SetPanelState(const NavPanelState& state);
    // The whole output block onto the other side's.
    void CopyToOtherSide();

    int32_t GetSide() const { return side; }
    int32_t GetHpa() const { return hPa; }
    int32_t GetInHg() const { return inHg; }
    bool IsStd() const { return stdOn != 0; }
    bool IsUnitInHg() const { return unitInHg != 0; }
    const char* GetDisplayText() const { return displayText; }
    const CButtonClass& GetButton(int32_t id) const { return buttons[id]; }
    const KnobClass& GetRangeSelector() const { return rangeSelector; }
    const KnobClass& GetModeSelector() const { return modeSelector; }
    const SwitchClass& GetSwitch(int32_t which) const { return switches[which]; }
    const RotaryKnobClass& GetHpaKnob() const { return hPaKnob; }
    const RotaryKnobClass& GetInHgKnob() const { return inHgKnob; }
    const LightClass& GetBaroLight() const { return baroLight; }
    const CPanelDisplay& GetBaroDisplay() const { return baroDisplay; }

private:
    bool InitialiseButtons(const char* path);
    bool InitialiseSelectors(const char* path);
    bool InitialiseSwitches(const char* path);
    bool InitialiseBaro(const char* path);
    // Steps the active knob, handles pull and the unit switch; the hPa setting.
    int32_t StepBaro(const CockpitMouseEvent* event);
    void UpdateBaroLight();
    void ShowBaro(plat::Dc& dc);
    RotaryKnobClass& ActiveKnob() { return unitInHg != 0 ? inHgKnob : hPaKnob; }
    bool LampTest() const { return inputs->LampTest != 0; }

    CButtonClass buttons[kButtonCount];
    KnobClass rangeSelector;
    KnobClass modeSelector;
    SwitchClass switches[2];
    CPanelDisplay baroDisplay;
    RotaryKnobClass hPaKnob;
    RotaryKnobClass inHgKnob;
    LightClass baroLight;
    int32_t side;
    int32_t hPa;           // at most 1100
    int32_t inHg;          // hundredths
    uint8_t stdOn;
    uint8_t unitInHg;
    int32_t previousCode;  // the type of the previous mouse event
    uint8_t stdPending;    // the first update selects STD
    char displayText[NavPanelOutputsBlock::kTextSize]; // at most 4 characters
    NavPanelInputsBlock* inputs;
    NavPanelOutputsBlock* outputs;
    NavPanelOutputsBlock* otherOutputs;
};
