#pragma once
// The pedestal speed brake lever: ground spoilers armed (0), retracted (1) and 1/4, 1/2, 3/4 and
// full (2 to 5), chosen by a click on the position's zone or by the wheel, with an indicator that
// shows the upper lamp when armed and the lower one while the spoilers are out. The panel writes
// the lever position; the cockpit manager also sets it directly.
#include "base/record/PedestalPanelBlocks.h"
#include "panels/CLeverPanel.h"
#include "panels/CButtonClass.h"
#include "panels/CockpitMouseEvent.h"

#include <cstdint>

namespace plat {
class Dc;
}

class CSpdBrkPanelPanel : public CLeverPanel {
public:
    static constexpr int32_t kPositions = 6;
    static constexpr int32_t kRetracted = 1;

    CSpdBrkPanelPanel();

    bool Initialise(const char* path, int32_t y, int32_t x);
    void Update(const CockpitMouseEvent* event);
    void Draw(plat::Dc* dc);
    // The lever at the output's position when it is 0 to 5.
    void RefreshFromSharedMemory() override;
    // The lever retracted; the output follows at the next update.
    void ResetToDefault() override;
    bool CheckAircraftFit() override;

    // The lever at the position and the output written with the position it took.
    void SetLeverPosition(int32_t position);

    const CButtonClass& GetIndicator() const { return indicator; }

private:
    CButtonClass indicator;
    SpdBrkPanelOutputsBlock* outputs;
};
