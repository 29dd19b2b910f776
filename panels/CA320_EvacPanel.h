#pragma once
// The A320 overhead evacuation panel: the command button under a black guard, the momentary horn
// button and the captain and purser switch. The guard's change acts on the command button from
// the next update.
#include "base/record/OverheadPanelBlocks.h"
#include "panels/CBasePanel.h"
#include "panels/CButtonClass.h"
#include "panels/CockpitMouseEvent.h"
#include "panels/GuardedButton.h"
#include "panels/SwitchClass.h"

#include <cstdint>

namespace plat {
class Dc;
}

class CA320_EvacPanel : public CBasePanel {
public:
    CA320_EvacPanel();

    bool Initialise(const char* path, int32_t y, int32_t x);
    void Update(const CockpitMouseEvent* event);
    void Draw(plat::Dc* dc);
    void RefreshFromSharedMemory() override;
    // The command button in.
    void ResetToDefault() override;

    const CButtonClass& GetCommandButton() const { return command; }
    const CButtonClass& GetHornButton() const { return horn; }
    SwitchClass& GetSwitch() { return captPurser; }
    const GuardedButton& GetCover() const { return cover; }

private:
    CButtonClass command;
    CButtonClass horn;
    SwitchClass captPurser;
    GuardedButton cover;
    EvacPanelInputsBlock* inputs;
    EvacPanelOutputsBlock* outputs;
};
