#pragma once
// The overhead oxygen panel: three lit latching buttons and the momentary call button under a red
// guard plate. The call button works and is drawn only while the right mouse button has the
// guard open; button 2 is held in after every update.
#include "base/record/PedestalPanelBlocks.h"
#include "panels/CBasePanel.h"
#include "panels/CButtonClass.h"
#include "panels/CockpitMouseEvent.h"
#include "panels/GuardedCover.h"

#include <cstdint>

namespace plat {
class Dc;
}

class COxygenPanel : public CBasePanel {
public:
    static constexpr int32_t kButtonCount = OxygenPanelInputsBlock::kButtons;
    static constexpr int32_t kCallButton = 1;
    static constexpr int32_t kHeldIn = 2;

    COxygenPanel();

    bool Initialise(const char* path, int32_t y, int32_t x);
    void Update(const CockpitMouseEvent* event);
    void Draw(plat::Dc* dc);
    void RefreshFromSharedMemory() override;
    void ResetToDefault() override;
    bool CheckAircraftFit() override;

    const CButtonClass& GetButton(int32_t id) const { return buttons[id]; }
    const GuardedCover& GetGuard() const { return guard; }

private:
    void UpdateButton(int32_t id, const CockpitMouseEvent* event);
    bool Lamp(int32_t index) const { return inputs->Lamps[index] != 0; }
    bool LampTest() const { return inputs->LampTest != 0; }

    CButtonClass buttons[kButtonCount];
    GuardedCover guard;
    OxygenPanelInputsBlock* inputs;
    OxygenPanelOutputsBlock* outputs;
};
