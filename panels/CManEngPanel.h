#pragma once
// The overhead manual engine start panel: one guarded push button per engine and the N1 mode
// light. On a twin (the host's four-engine flag clear) buttons 2 and 3 are neither worked nor
// drawn and their bytes stay 0. The host's clear request puts buttons 0 and 1 out.
#include "base/files/QX_Remember.h"
#include "base/record/SwitchPanelBlocks.h"
#include "panels/CBasePanel.h"
#include "panels/CButtonClass.h"
#include "panels/CockpitMouseEvent.h"
#include "panels/GuardedButton.h"
#include "panels/LightClass.h"

#include <cstdint>

namespace plat {
class Dc;
}

class CManEngPanel : public CBasePanel {
public:
    static constexpr int32_t kButtons = ManEngPanelInputsBlock::kButtons;

    CManEngPanel();

    bool CheckAircraftFit() override;
    bool Initialise(const char* path, int32_t y, int32_t x);
    void Update(const CockpitMouseEvent* event);
    // Also feeds the four-engine latch: the N1 mode light shows lit on the flag's rising edge.
    void Draw(plat::Dc* dc);
    void RefreshFromSharedMemory() override;
    // The same as ClearStartButtons.
    void ResetToDefault() override { ClearStartButtons(); }
    // The four-engine flag of the input block: set for 4, clear for any other count.
    void SetEngineCount(int32_t engines);
    // Buttons 0 and 1 out; the outputs follow at the next update.
    void ClearStartButtons();

    const CButtonClass& GetButton(int32_t n) const { return buttons[n]; }
    const GuardedButton& GetGuard(int32_t n) const { return guards[n]; }
    const LightClass& GetN1ModeLight() const { return n1ModeLight; }

private:
    bool FourEngines() const { return inputs->FourEngines != 0; }

    CButtonClass buttons[kButtons];
    GuardedButton guards[kButtons];
    LightClass n1ModeLight;
    QX_Remember fourEngineLatch;
    ManEngPanelInputsBlock* inputs;
    ManEngPanelOutputsBlock* outputs;
};
