#pragma once
// The display switching panel of one side: a transfer button whose presses swap the side's PFD
// and ND, the on/off knobs of the side's two display units, the EFIS DMC selector and (A320 fit)
// the G/S mode button. Its output block is one the display manager reads for the transfer. The
// panel never tests its lock.
#include "base/files/QX_Remember.h"
#include "base/record/DisplaySwitchingBlocks.h"
#include "panels/CBasePanel.h"
#include "panels/CButtonClass.h"
#include "panels/CockpitMouseEvent.h"
#include "panels/KnobClass.h"

#include <cstdint>

namespace plat {
class Dc;
}

class CA330_EfisDmc : public CBasePanel {
public:
    CA330_EfisDmc();

    // side limited to 0 .. 1.
    bool Initialise(const char* path, int32_t y, int32_t x, int32_t newSide);
    void SetSide(int32_t newSide);
    int32_t GetSide() const { return side; }
    bool CheckAircraftFit() override;
    void Update(const CockpitMouseEvent* event);
    void Draw(plat::Dc* dc);

    bool IsA320Layout() const { return a320Layout; }
    uint8_t GetTransferFlag() const { return transferFlag; }
    const CButtonClass& GetTransferButton() const { return transferButton; }
    const CButtonClass& GetUpperKnob() const { return upperKnob; }
    const CButtonClass& GetLowerKnob() const { return lowerKnob; }
    const CButtonClass& GetGsButton() const { return gsButton; }
    const KnobClass& GetSelector() const { return selector; }

private:
    CButtonClass transferButton;
    CButtonClass upperKnob;
    CButtonClass lowerKnob;
    KnobClass selector;
    CButtonClass gsButton;
    int32_t side;
    bool a320Layout;
    uint8_t transferFlag;
    QX_Remember transferLatch;
    EfisDmcInputsBlock* inputs;
    EfisDmcOutputsBlock* outputs;
};
