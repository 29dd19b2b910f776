#pragma once
// The A320 overhead air-conditioning panel: seven lit latching buttons (button 5 under a black
// guard), the pack-flow selector, three temperature selectors and the crossbleed selector. The
// outputs stay as the host left them until the first update.
#include "base/record/OverheadPanelBlocks.h"
#include "panels/CBasePanel.h"
#include "panels/CButtonClass.h"
#include "panels/CockpitMouseEvent.h"
#include "panels/GuardedButton.h"
#include "panels/KnobClass.h"

#include <cstdint>

namespace plat {
class Dc;
}

class CA320AirPanel : public CBasePanel {
public:
    static constexpr int32_t kButtonCount = 7;
    static constexpr int32_t kKnobCount = 5;
    static constexpr int32_t kGuardedButton = 5;

    CA320AirPanel();

    bool Initialise(const char* path, int32_t y, int32_t x);
    void Update(const CockpitMouseEvent* event);
    void Draw(plat::Dc* dc);
    void RefreshFromSharedMemory() override;
    // Buttons 0 to 3 and 6 in, 4 and 5 out.
    void ResetToDefault() override;
    // The cockpit reset's state: buttons 0 to 4 and 6 in, 5 out.
    void ApplyPreset();

    const CButtonClass& GetButton(int32_t position) const { return buttons[position]; }
    const KnobClass& GetKnob(int32_t slot) const { return knobs[slot]; }
    const GuardedButton& GetCover() const { return cover; }

private:
    int32_t guardX;
    int32_t guardY;
    int32_t guardedPosition;
    CButtonClass buttons[kButtonCount];
    KnobClass knobs[kKnobCount];
    GuardedButton cover;
    AirPanelOutputsBlock* outputs;
    AirPanelInputsBlock* inputs;
};
