#pragma once
// The display switching panel of the pedestal: four three-position selector knobs (up, 45 degrees
// right, 45 degrees left) whose positions go into the shared record for the host. In the
// A320-family layout knob 4 is the ECAM switching selector the display manager reads.
#include "base/record/DisplaySwitchingBlocks.h"
#include "panels/CBasePanel.h"
#include "panels/CockpitMouseEvent.h"
#include "panels/KnobClass.h"

#include <cstdint>

namespace plat {
class Dc;
}

class CEfisSwPanel : public CBasePanel {
public:
    static constexpr int32_t kKnobs = 4;

    CEfisSwPanel();

    bool CheckAircraftFit() override;
    bool Initialise(const char* path, int32_t y, int32_t x);
    // Knobs move on any code but a release (left or right press, wheel).
    void Update(const CockpitMouseEvent* event);
    void Draw(plat::Dc* dc);
    // Each knob from its block word; a position the knob does not have is ignored.
    void RefreshFromSharedMemory() override;
    // Every knob up (0).
    void ResetToDefault() override;
    // Every knob left (7).
    void SetAllKnobsLeft();

    bool IsA320Layout() const { return a320Layout; }
    const KnobClass& GetKnob(int32_t index) const { return knobs[index < 0 || index >= kKnobs ? 0 : index]; }

private:
    void SetAllKnobs(int32_t position);

    bool a320Layout;
    KnobClass knobs[kKnobs];
    EfisSwitchingKnobsBlock* block;
};
