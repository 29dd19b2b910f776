#pragma once
// The pedestal rudder trim panel: the spring-loaded trim selector (nose left, neutral, nose
// right), the trim reset button and a five-cell display of the host's trim text. Released off
// neutral, the selector springs back after six updates without the left button.
#include "base/record/PedestalPanelBlocks.h"
#include "panels/CBasePanel.h"
#include "panels/CButtonClass.h"
#include "panels/CPanelDisplay.h"
#include "panels/CockpitMouseEvent.h"
#include "panels/KnobClass.h"

#include <cstdint>

namespace plat {
class Dc;
}

class CA330_RudderTrim : public CBasePanel {
public:
    static constexpr int32_t kNoseLeft = 7;
    static constexpr int32_t kNeutral = 0;
    static constexpr int32_t kNoseRight = 1;
    static constexpr int32_t kDisplayCells = 5;
    static constexpr int32_t kSpringUpdates = 5;

    CA330_RudderTrim();

    bool Initialise(const char* path, int32_t y, int32_t x);
    void Update(const CockpitMouseEvent* event);
    void Draw(plat::Dc* dc);
    void RefreshFromSharedMemory() override;
    void ResetToDefault() override;
    bool CheckAircraftFit() override;

    // "+88.8" under test, else the host's text cut to the display.
    const char* GetDisplayText();

    const KnobClass& GetSelector() const { return selector; }
    const CButtonClass& GetResetButton() const { return resetButton; }

private:
    bool LampTest() const { return inputs->LampTest != 0; }

    KnobClass selector;
    CButtonClass resetButton;
    CPanelDisplay display;
    int32_t springCount;
    char displayText[kDisplayCells + 1];
    RudderTrimInputsBlock* inputs;
    RudderTrimOutputsBlock* outputs;
};
