#pragma once
// The transponder and TCAS control panel of the pedestal: a keypad of digit keys 1 to 7 and 0
// with a CLR key for the four-digit squawk code, the window that shows the code, four selector
// knobs and the ATC, SYS and OFF lights. Its blocks are those of the A320-family layout whatever
// the aircraft type.
#include "base/record/PedestalControlBlocks.h"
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

class TcasPanel : public CBasePanel {
public:
    static constexpr int32_t kKnobs = 4;
    static constexpr int32_t kKeys = 9;
    static constexpr int32_t kClearKey = 8;
    static constexpr int32_t kDigits = 4;
    // Last key after an update without a pressed key, and after one with the transponder off.
    static constexpr int32_t kNoKey = -1;
    static constexpr int32_t kTransponderOff = -2;

    TcasPanel();

    bool Initialise(const char* path, int32_t y, int32_t x);
    void Update(const CockpitMouseEvent* event);
    void Draw(plat::Dc* dc);
    // Knob 1 to position 1 and knob 4 to position 4, both written out.
    void ResetToDefault() override;
    // The code as the entered text ("%d", at most four characters), complete: digit keys are
    // ignored until CLR. The next update writes it out.
    void SetSquawk(int32_t code);

    int32_t GetSquawkValue() const { return squawkValue; }
    int32_t GetDigitCount() const { return digitCount; }
    int32_t GetLastKey() const { return lastKey; }
    const char* GetSquawkText() const { return squawkText; }
    const KnobClass& GetKnob(int32_t index) const { return knobs[index < 0 || index >= kKnobs ? 0 : index]; }
    const CButtonClass& GetKey(int32_t index) const { return keys[index < 0 || index >= kKeys ? 0 : index]; }
    const LightClass& GetSysLight() const { return sysLight; }
    const LightClass& GetOffLight() const { return offLight; }
    const LightClass& GetAtcLight() const { return atcLight; }
    const CPanelDisplay& GetWindow() const { return window; }

private:
    void EnterKey(int32_t index, bool pressed);
    void HandleKnobZones(const CockpitMouseEvent* event);
    void WriteKnob(int32_t knob);

    int32_t squawkValue;
    int32_t digitCount;
    int32_t lastKey;
    char squawkText[kDigits + 2];
    TcasPanelOutputsBlock* outputs;
    TcasPanelInputsBlock* inputs;
    CPanelDisplay window;
    KnobClass knobs[kKnobs];
    CButtonClass keys[kKeys];
    LightClass atcLight;
    LightClass sysLight;
    LightClass offLight;
};
