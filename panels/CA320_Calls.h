#pragma once
// The A320 overhead calls panel: the emergency call button (latching, two lamps) under a black
// guard and three momentary call buttons, lit only under the lamp test.
#include "base/record/OverheadPanelBlocks.h"
#include "panels/CBasePanel.h"
#include "panels/CButtonClass.h"
#include "panels/CockpitMouseEvent.h"
#include "panels/GuardedButton.h"

#include <cstdint>

namespace plat {
class Dc;
}

class CA320_Calls : public CBasePanel {
public:
    static constexpr int32_t kButtonCount = 4;

    CA320_Calls();

    bool Initialise(const char* path, int32_t y, int32_t x);
    void Update(const CockpitMouseEvent* event);
    void Draw(plat::Dc* dc);
    void RefreshFromSharedMemory() override;

    const CButtonClass& GetButton(int32_t index) const { return buttons[index]; }
    const GuardedButton& GetCover() const { return cover; }

private:
    void UpdateButton(int32_t index, const CockpitMouseEvent* event);

    CButtonClass buttons[kButtonCount];
    GuardedButton cover;
    CallsPanelInputsBlock* inputs;
    CallsPanelOutputsBlock* outputs;
};
