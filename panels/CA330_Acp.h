#pragma once
// The pedestal audio control panel of one side (0 captain, 1 first officer, 2 third): a row of
// seven transmission keys, one of them selected at a time while the panel is powered, and two
// rows of seven reception buttons. It writes the selected key and the reception buttons below
// it; the host locks it through the first byte of its output block.
#include "base/record/SwitchPanelBlocks.h"
#include "panels/CBasePanel.h"
#include "panels/CButtonClass.h"
#include "panels/CockpitMouseEvent.h"

#include <cstdint>

namespace plat {
class Dc;
}

class CA330_Acp : public CBasePanel {
public:
    static constexpr int32_t kKeys = 7;
    static constexpr int32_t kHiddenRow3Button = 4;

    CA330_Acp();

    // Limited to 0 .. 2; set before the aircraft type and Initialise.
    void SetSide(int32_t newSide);
    int32_t GetSide() const { return side; }
    bool CheckAircraftFit() override;
    // Sets up all three rows even when one fails; true only when all three did.
    bool Initialise(const char* path, int32_t y, int32_t x);
    void Update(const CockpitMouseEvent* event);
    void Draw(plat::Dc* dc);
    // The panel keeps nothing the record could restore: the base's (nothing).
    void RefreshFromSharedMemory() override {}

    const CButtonClass& GetKey(int32_t id) const { return keys[id]; }
    const CButtonClass& GetRow2Button(int32_t id) const { return row2[id]; }
    const CButtonClass& GetRow3Button(int32_t id) const { return row3[id]; }
    bool IsSelected(int32_t id) const { return selected[id] != 0; }

private:
    bool InitialiseRow(CButtonClass (&row)[kKeys], int32_t rowIndex, const char* path);
    void UpdateKeys(const CockpitMouseEvent* event);
    void WriteReceptionOutputs();

    int32_t side;
    CButtonClass keys[kKeys];
    CButtonClass row2[kKeys];
    CButtonClass row3[kKeys];
    uint8_t selected[kKeys];
    AcpInputsBlock* inputs;
    AcpOutputsBlock* outputs;
};
