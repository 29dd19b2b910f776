#pragma once
// The A320 overhead electrical panel: eleven lit buttons (button 10 momentary, buttons 5 and 6
// under red guards) and two four-character readouts of host values. The host holds the panel at
// its preset or with every button in through its request bytes.
#include "base/record/OverheadPanelBlocks.h"
#include "panels/CBasePanel.h"
#include "panels/CButtonClass.h"
#include "panels/CPanelDisplay.h"
#include "panels/CockpitMouseEvent.h"
#include "panels/GuardedButton.h"

#include <cstdint>

namespace plat {
class Dc;
}

class CA320_ElectricalPanel : public CBasePanel {
public:
    static constexpr int32_t kButtonCount = 11;
    static constexpr int32_t kReadoutCells = 4;

    CA320_ElectricalPanel();

    bool Initialise(const char* path, int32_t y, int32_t x);
    void Update(const CockpitMouseEvent* event);
    void Draw(plat::Dc* dc);
    void RefreshFromSharedMemory() override;
    // Every button in.
    void ResetToDefault() override;
    // Buttons 0, 1 and 10 out, 5 to 8 in, the others as they are.
    void ApplyPreset();
    // A readout's text: the value held to 0 .. 99.9 (not a number: 0) as "%04.1f".
    static void FormatReadout(float value, char (&text)[kReadoutCells + 2]);

    const CButtonClass& GetButton(int32_t id) const { return buttons[id]; }
    const GuardedButton& GetCover(int32_t index) const { return covers[index]; }
    const CPanelDisplay& GetReadout(int32_t index) const { return readouts[index]; }

private:
    void WriteStates();

    CButtonClass buttons[kButtonCount];
    GuardedButton covers[2];
    CPanelDisplay readouts[2];
    ElectricalPanelInputsBlock* inputs;
    ElectricalPanelOutputsBlock* outputs;
};
