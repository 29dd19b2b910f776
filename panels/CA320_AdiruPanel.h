#pragma once
// The ADIRS control panel of the A320 overhead: the ADR and IR pushbuttons, three IR mode
// selectors, the data and system selectors, the ON BAT light, a 16-character display and a
// 12-key keypad. The host lights its lamps and writes the display text; the panel writes its
// button states, knob positions, the keypad entry and the ENT signal.
//
// The keypad builds one entry: a letter key on an empty entry chooses its format (N or S a
// latitude first, E or W a longitude first, H a heading; '.' put in automatically), a digit key on
// an empty entry starts a plain digit string. CLR takes back one character, or the whole entry
// when held; ENT signals the host for 50 updates and the entry clears 35 updates after it.
#include "base/files/QX_Remember.h"
#include "base/record/AdiruPanelBlocks.h"
#include "panels/CBasePanel.h"
#include "panels/CButtonClass.h"
#include "panels/CPanelDisplay.h"
#include "panels/CockpitMouseEvent.h"
#include "panels/KnobClass.h"
#include "panels/LightClass.h"

#include <cstdint>

namespace plat {
class Dc;
}

class CA320_AdiruPanel : public CBasePanel {
public:
    static constexpr int32_t kKnobCount = kAdiruKnobs;
    static constexpr int32_t kButtonCount = kAdiruButtons;
    static constexpr int32_t kDisplayCells = 16;
    static constexpr int32_t kSystemSelector = 4;
    static constexpr int32_t kSystemSelectorBlank = 6; // the display is blank at this position
    static constexpr int32_t kEntId = 16;

    CA320_AdiruPanel();

    // path is the cockpit bitmap folder, (x, y) the panel's origin in the cockpit picture.
    bool Initialise(const char* path, int32_t y, int32_t x);
    void Update(const CockpitMouseEvent* event);
    void Draw(plat::Dc* dc);
    void RefreshFromSharedMemory() override;
    void ResetToDefault() override;

    // ADR buttons out, IR buttons in, IR mode selectors at 7 (OFF); every output written.
    void SetOffState();
    void KeyPressed(int32_t position);
    void AddDigit(char c);
    void AddLetterOrDigit(char letter, char digit);
    void ClearEntry();
    // The entry while it is shown, else the host's text.
    void UpdateDisplayText();

    const char* GetDisplayText() const { return displayText; }
    int32_t GetEntryFormat() const { return entryFormat; }
    bool IsEntryShown() const { return entryShown != 0; }
    const CButtonClass& GetButton(int32_t position) const { return buttons[position]; }
    const KnobClass& GetKnob(int32_t id) const { return knobs[id]; }
    const LightClass& GetOnBatLight() const { return onBatLight; }

private:
    bool InitialiseButtons(const char* path);
    bool InitialiseKnobs(const char* path);
    bool InitialiseLight(const char* path);
    void UpdateButton(int32_t position, const CockpitMouseEvent* event, bool& keyWasIn);
    void UpdateEntSignal();
    void StepClearHold();
    void PutCharacter(char c);
    void WriteControlOutputs();
    void SetLatches(bool state);
    bool Lamp(int32_t index) const { return inputs->Lamps[index] != 0; }
    bool LampTest() const { return inputs->LampTest != 0; }

    KnobClass knobs[kKnobCount];
    CButtonClass buttons[kButtonCount];
    LightClass onBatLight;
    CPanelDisplay display;
    int32_t lastKey;          // table position of the key handled last, 0 for none
    char entryText[kAdiruTextSize]; // all 17 cells can be filled, without a terminator
    int32_t entryCursor;      // 0 .. 17
    int32_t clearHoldCount;
    int32_t entryShown;
    int32_t entryFormat;      // 0 latitude first, 1 longitude first, 2 heading, 3 none yet
    char displayText[kAdiruTextSize];
    QX_Remember adrLatches[3];
    int32_t entCount;         // -1 when idle
    int32_t entPosition;
    AdiruPanelOutputsBlock* outputs;
    AdiruPanelInputsBlock* inputs;
};
