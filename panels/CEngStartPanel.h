#pragma once
// The pedestal engine start panel: the two engine master switches, the starter selector (CRANK,
// NORM, IGN/START) and the two FIRE/FAULT annunciators. The host's engines-running request holds
// both masters ON; the cockpit manager's reset puts them OFF.
#include "base/record/SwitchPanelBlocks.h"
#include "panels/CBasePanel.h"
#include "panels/CButtonClass.h"
#include "panels/CockpitMouseEvent.h"
#include "panels/KnobClass.h"
#include "panels/SwitchClass.h"

#include <cstdint>

namespace plat {
class Dc;
}

class CEngStartPanel : public CBasePanel {
public:
    static constexpr int32_t kEngines = 2;
    static constexpr int32_t kOn = 0;
    static constexpr int32_t kOff = 2;
    static constexpr int32_t kCrank = 7;
    static constexpr int32_t kNorm = 0;
    static constexpr int32_t kIgnStart = 1;

    CEngStartPanel();

    bool CheckAircraftFit() override;
    bool Initialise(const char* path, int32_t y, int32_t x);
    void Update(const CockpitMouseEvent* event);
    void Draw(plat::Dc* dc);
    void RefreshFromSharedMemory() override;
    // The same as SetEnginesRunning.
    void ResetToDefault() override { SetEnginesRunning(); }
    // Both masters OFF, the selector bytes at NORM.
    void SetEnginesOff();
    // Both masters ON, the selector bytes at NORM.
    void SetEnginesRunning();

    SwitchClass& GetMaster(int32_t engine) { return masters[engine]; }
    const CButtonClass& GetAnnunciator(int32_t engine) const { return annunciators[engine]; }
    const KnobClass& GetSelector() const { return selector; }

private:
    void SetMasters(int32_t position);

    SwitchClass masters[kEngines];
    CButtonClass annunciators[kEngines];
    KnobClass selector;
    EngStartPanelInputsBlock* inputs;
    EngStartPanelOutputsBlock* outputs;
};
