#pragma once
// The avionics ventilation panel of the overhead: four latching push buttons with an upper and a
// lower legend, whose in/out states go into the shared record and whose lamps come from it. In
// the A330 fit button 1 is always in; in the A320 fit button 3 is not drawn but still latches.
#include "base/record/PedestalControlBlocks.h"
#include "panels/CBasePanel.h"
#include "panels/CButtonClass.h"
#include "panels/CockpitMouseEvent.h"

#include <cstdint>

namespace plat {
class Dc;
}

class CVentilationPanel : public CBasePanel {
public:
    static constexpr int32_t kButtons = VentilationInputsBlock::kButtons;

    CVentilationPanel();

    bool CheckAircraftFit() override;
    bool Initialise(const char* path, int32_t y, int32_t x);
    void Update(const CockpitMouseEvent* event);
    void Draw(plat::Dc* dc);
    // The buttons from their ButtonIn bytes, the images from the lamps.
    void RefreshFromSharedMemory() override;
    // Buttons 2 and 3 out, button 4 in; button 1 as it is.
    void ResetToDefault() override;
    void ResetButtons();

    bool IsA330Layout() const { return a330Layout; }
    bool IsA320Layout() const { return a320Layout; }
    const CButtonClass& GetButton(int32_t index) const { return buttons[index < 0 || index >= kButtons ? 0 : index]; }

private:
    void UpdateButton(int32_t index, const CockpitMouseEvent* event);

    bool a330Layout;
    bool a320Layout;
    CButtonClass buttons[kButtons];
    VentilationOutputsBlock* outputs;
    VentilationInputsBlock* inputs;
};
