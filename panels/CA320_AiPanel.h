#pragma once
// The A320 overhead anti-ice and cabin-pressure strip: six lit latching buttons (the last under a
// black guard), the spring-loaded three-position switch and the landing-elevation knob. The
// guard's change acts on its button from the next update.
#include "base/record/OverheadPanelBlocks.h"
#include "panels/CBasePanel.h"
#include "panels/CButtonClass.h"
#include "panels/CockpitMouseEvent.h"
#include "panels/GuardedButton.h"
#include "panels/KnobClass.h"
#include "panels/SwitchClass.h"

#include <cstdint>

namespace plat {
class Dc;
}

class CA320_AiPanel : public CBasePanel {
public:
    static constexpr int32_t kButtonCount = 6;
    static constexpr int32_t kGuardedId = 13;

    CA320_AiPanel();

    bool Initialise(const char* path, int32_t y, int32_t x);
    void Update(const CockpitMouseEvent* event);
    void Draw(plat::Dc* dc);
    void RefreshFromSharedMemory() override;
    // Nothing: the panel has no default state.
    void ResetToDefault() override {}

    const CButtonClass& GetButton(int32_t position) const { return buttons[position]; }
    const KnobClass& GetKnob() const { return knob; }
    SwitchClass& GetSwitch() { return spring; }
    const GuardedButton& GetCover() const { return cover; }

private:
    int32_t guardedPosition;
    KnobClass knob;
    GuardedButton cover;
    SwitchClass spring;
    CButtonClass buttons[kButtonCount];
    AntiIcePanelOutputsBlock* outputs;
    AntiIcePanelInputsBlock* inputs;
};
