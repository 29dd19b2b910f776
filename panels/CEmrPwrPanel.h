#pragma once
// The emergency power panel of both fits: two latching lit buttons and two momentary buttons, each
// under a hinged plate. A plate's button takes clicks while the plate is closed, but writes 0 and
// is not drawn until the plate opens. The fit chooses the blocks and button 0's pictures.
#include "base/record/OverheadPanelBlocks.h"
#include "panels/CBasePanel.h"
#include "panels/CButtonClass.h"
#include "panels/CockpitMouseEvent.h"
#include "panels/GuardedCover.h"

#include <cstdint>

namespace plat {
class Dc;
}

class CEmrPwrPanel : public CBasePanel {
public:
    static constexpr int32_t kButtonCount = 4;
    static constexpr int32_t kImageSetSize = 51;

    CEmrPwrPanel();

    // Types 7 to 9: the A330-layout blocks and "Buttons\DotsOnBlue"; 10 to 13: the A320-layout
    // blocks and "Buttons\SmokeOff"; false for any other type.
    bool CheckAircraftFit() override;
    bool Initialise(const char* path, int32_t y, int32_t x);
    void Update(const CockpitMouseEvent* event);
    void Draw(plat::Dc* dc);
    void RefreshFromSharedMemory() override;
    // Button 0 out, button 3 in.
    void ResetToDefault() override;

    const CButtonClass& GetButton(int32_t id) const { return buttons[id]; }
    const GuardedCover& GetRedPlate() const { return redPlate; }
    const GuardedCover& GetBlackPlate() const { return blackPlate; }
    const char* GetButton0ImageSet() const { return button0ImageSet; }

private:
    void UpdatePlated(int32_t id, const GuardedCover& plate, const CockpitMouseEvent* event);

    CButtonClass buttons[kButtonCount];
    GuardedCover blackPlate;
    GuardedCover redPlate;
    char button0ImageSet[kImageSetSize];
    EmerPwrPanelInputsBlock* inputs;
    EmerPwrPanelOutputsBlock* outputs;
};
