#pragma once
// The A320 overhead cargo smoke panel: two discharge buttons, each under a red plate, and three
// momentary call buttons. A button under an open plate is drawn again on top of it.
#include "base/record/OverheadPanelBlocks.h"
#include "panels/CBasePanel.h"
#include "panels/CButtonClass.h"
#include "panels/CockpitMouseEvent.h"
#include "panels/GuardedCover.h"

#include <cstdint>

namespace plat {
class Dc;
}

class CA320CargoSmoke : public CBasePanel {
public:
    static constexpr int32_t kButtonCount = 5;
    static constexpr int32_t kCoverCount = 2;

    CA320CargoSmoke();

    bool Initialise(const char* path, int32_t y, int32_t x);
    void Update(const CockpitMouseEvent* event);
    void Draw(plat::Dc* dc);
    void RefreshFromSharedMemory() override;
    // Nothing: the panel has no default state.
    void ResetToDefault() override {}

    const CButtonClass& GetButton(int32_t index) const { return buttons[index]; }
    const GuardedCover& GetCover(int32_t index) const { return covers[index]; }

private:
    CButtonClass buttons[kButtonCount];
    GuardedCover covers[kCoverCount];
    int32_t guardedButton[kCoverCount]; // the index of the button with id 0 and of the one with id 1
    CargoSmokePanelInputsBlock* inputs;
    CargoSmokePanelOutputsBlock* outputs;
};
