#pragma once
// The controls around the clock and the standby instruments: three readouts whose texts the host
// supplies, two push buttons, the standby altimeter's baro knob (990 to 1050), the standby
// attitude indicator's cage knob, and the DMC and ECAM switching selectors. Its output block is one
// the display manager reads for the ECAM selector. The selectors are drawn only in the A330 fit
// but take clicks in both.
#include "base/record/DisplaySwitchingBlocks.h"
#include "panels/CBasePanel.h"
#include "panels/CButtonClass.h"
#include "panels/CPanelDisplay.h"
#include "panels/CockpitMouseEvent.h"
#include "panels/KnobClass.h"
#include "panels/LightClass.h"
#include "panels/RotaryKnobClass.h"

#include <cstdint>

namespace plat {
class Dc;
}

class CA330_Clock : public CBasePanel {
public:
    static constexpr int32_t kBaroMinimum = 990;
    static constexpr int32_t kBaroMaximum = 1050;
    static constexpr int32_t kBaroStart = 1013;

    CA330_Clock();

    bool CheckAircraftFit() override;
    bool Initialise(const char* path, int32_t y, int32_t x);
    void Update(const CockpitMouseEvent* event);
    void Draw(plat::Dc* dc);
    // Buttons and selectors from the outputs; the two rotary knobs keep their values.
    void RefreshFromSharedMemory() override;
    // The cage output raised (the cockpit-state load asks for it after a restore).
    void SetCageRequest();

    bool IsA320Layout() const { return a320Layout; }
    const CButtonClass& GetButton(int32_t index) const { return index == 0 ? button0 : button1; }
    const RotaryKnobClass& GetBaroKnob() const { return baroKnob; }
    const RotaryKnobClass& GetCageKnob() const { return cageKnob; }
    const KnobClass& GetDmcSelector() const { return dmcSelector; }
    const KnobClass& GetEcamSelector() const { return ecamSelector; }
    const LightClass& GetAttitudeLight() const { return attitudeLight; }
    const CPanelDisplay& GetReadout(int32_t index) const;

private:
    bool InitialiseReadouts(const char* path, int32_t y, int32_t x);
    bool InitialiseButtons(const char* path);
    bool InitialiseKnobs(const char* path);
    bool InitialiseSelectors(const char* path);
    void DrawReadouts(plat::Dc& dc);

    CPanelDisplay readoutA;
    CPanelDisplay readoutB;
    CPanelDisplay readoutC;
    CButtonClass button0;
    CButtonClass button1;
    RotaryKnobClass baroKnob;
    RotaryKnobClass cageKnob;
    LightClass attitudeLight;
    KnobClass dmcSelector;
    KnobClass ecamSelector;
    bool a320Layout;
    ClockPanelInputsBlock* inputs;
    ClockPanelOutputsBlock* outputs;
};
