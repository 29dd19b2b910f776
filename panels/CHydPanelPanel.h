#pragma once
// The A320 overhead hydraulic panel: four latching lit buttons (button 2 under a black guard), the
// momentary button 4 and a momentary call button under a red plate, which writes 0 while the
// plate is closed.
#include "base/record/OverheadPanelBlocks.h"
#include "panels/CBasePanel.h"
#include "panels/CButtonClass.h"
#include "panels/CockpitMouseEvent.h"
#include "panels/GuardedButton.h"
#include "panels/GuardedCover.h"

#include <cstdint>

namespace plat {
class Dc;
}

class CHydPanelPanel : public CBasePanel {
public:
    static constexpr int32_t kButtonCount = 5;
    static constexpr int32_t kGuardedId = 2;

    CHydPanelPanel();

    bool Initialise(const char* path, int32_t y, int32_t x);
    void Update(const CockpitMouseEvent* event);
    void Draw(plat::Dc* dc);
    void RefreshFromSharedMemory() override;
    // Buttons 0 to 3 in; button 4 and the call button as they are.
    void ResetToDefault() override;

    const CButtonClass& GetButton(int32_t index) const { return buttons[index]; }
    const CButtonClass& GetCallButton() const { return callButton; }
    const GuardedButton& GetCover() const { return cover; }
    const GuardedCover& GetPlate() const { return plate; }

private:
    CButtonClass buttons[kButtonCount];
    CButtonClass callButton;
    GuardedButton cover;
    GuardedCover plate;
    int32_t guardedIndex;
    HydPanelInputsBlock* inputs;
    HydPanelOutputsBlock* outputs;
};
