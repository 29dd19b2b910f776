#pragma once
// The pedestal flap lever: UP, 1, 2, 3 and FULL, chosen by a click on the position's zone of the
// lever picture or by the wheel. The panel writes one byte per position, exactly one of them 1;
// the cockpit manager also sets the lever directly.
#include "base/record/PedestalPanelBlocks.h"
#include "panels/CLeverPanel.h"
#include "panels/CockpitMouseEvent.h"

#include <cstdint>

namespace plat {
class Dc;
}

class CFlapPanelPanel : public CLeverPanel {
public:
    static constexpr int32_t kPositions = FlapPanelOutputsBlock::kPositions;

    CFlapPanelPanel();

    bool Initialise(const char* path, int32_t y, int32_t x);
    void Update(const CockpitMouseEvent* event);
    void Draw(plat::Dc* dc);
    void RefreshFromSharedMemory() override;
    void ResetToDefault() override;
    bool CheckAircraftFit() override;

    // 0 (UP) to 4 (FULL): the lever there and the outputs to match; other values change nothing.
    void SetFlapPosition(int32_t position);

private:
    void WriteOutputs();

    FlapPanelOutputsBlock* outputs;
};
