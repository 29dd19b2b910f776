#pragma once
// The A320 overhead fire panel: three fire buttons, each under its guard, five agent buttons and
// three momentary test buttons, all lit. Buttons 10 and 7 are drawn again over the guards.
#include "base/record/OverheadPanelBlocks.h"
#include "panels/CBasePanel.h"
#include "panels/CButtonClass.h"
#include "panels/CockpitMouseEvent.h"
#include "panels/GuardedButton.h"

#include <cstdint>

namespace plat {
class Dc;
}

class CA320_FirePanel : public CBasePanel {
public:
    static constexpr int32_t kButtonCount = 11;
    static constexpr int32_t kCoverCount = 3;

    CA320_FirePanel();

    bool Initialise(const char* path, int32_t y, int32_t x);
    void Update(const CockpitMouseEvent* event);
    void Draw(plat::Dc* dc);
    void RefreshFromSharedMemory() override;
    // Nothing: the panel has no default state.
    void ResetToDefault() override {}

    const CButtonClass& GetButton(int32_t id) const { return buttons[id]; }
    const GuardedButton& GetCover(int32_t index) const { return covers[index]; }

private:
    CButtonClass buttons[kButtonCount];
    GuardedButton covers[kCoverCount];
    FirePanelInputsBlock* inputs;
    FirePanelOutputsBlock* outputs;
};
