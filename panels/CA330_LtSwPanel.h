#pragma once
// The overhead light switch panel: fifteen toggle switches of two or three positions and three
// push buttons. Its Initialise takes the aircraft type, which chooses its blocks; the host locks it
// through the first byte of its output block. The cockpit manager sets its switches by preset.
#include "base/record/SwitchPanelBlocks.h"
#include "panels/CBasePanel.h"
#include "panels/CButtonClass.h"
#include "panels/CockpitMouseEvent.h"
#include "panels/SwitchClass.h"

#include <cstdint>

namespace plat {
class Dc;
}

class CA330_LtSwPanel : public CBasePanel {
public:
    static constexpr int32_t kSwitches = LtSwPanelOutputsBlock::kSwitches;
    static constexpr int32_t kButtons = LtSwPanelInputsBlock::kButtons;
    static constexpr int32_t kHeldInButton = 2;
    static constexpr int32_t kA320OnlySwitch = 6;

    CA330_LtSwPanel();

    // type 7 to 13 chooses the blocks; any other fails with no text.
    bool Initialise(const char* path, int32_t y, int32_t x, int32_t type);
    void Update(const CockpitMouseEvent* event);
    void Draw(plat::Dc* dc);
    void RefreshFromSharedMemory() override;
    // Preset B, then buttons 0 and 1 in with their bytes.
    void ResetToDefault() override;
    // The presets move the switches only; the outputs follow at the next update.
    void ApplySwitchPresetA();
    void ApplySwitchPresetB();
    // Buttons 0 and 1 in.
    void SetButtonsIn();

    SwitchClass& GetSwitch(int32_t id) { return switches[id]; }
    const CButtonClass& GetButton(int32_t id) const { return buttons[id]; }

private:
    void ApplyPreset(const int8_t (&positions)[kSwitches]);
    bool Lamp(int32_t index) const { return inputs->Lamps[index] != 0; }
    bool LampTest() const { return inputs->LampTest != 0; }

    SwitchClass switches[kSwitches]; // by id
    CButtonClass buttons[kButtons];
    LtSwPanelInputsBlock* inputs;
    LtSwPanelOutputsBlock* outputs;
};
