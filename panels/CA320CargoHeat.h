#pragma once
// The A320 overhead cargo heat panel: a forward section (button 0, knob 0) and an aft section
// (buttons 1 to 3, knob 1), each fitted or not by the host. A section's light is a plate drawn
// over the section on the first draw and whenever the fit changes; button 1 lies under button 3,
// is never drawn and takes the same clicks.
#include "base/record/OverheadPanelBlocks.h"
#include "panels/CBasePanel.h"
#include "panels/CButtonClass.h"
#include "panels/CockpitMouseEvent.h"
#include "panels/KnobClass.h"
#include "panels/LightClass.h"

#include <cstdint>

namespace plat {
class Dc;
}

class CA320CargoHeat : public CBasePanel {
public:
    static constexpr int32_t kButtonCount = 4;
    static constexpr int32_t kKnobCount = 2;
    // Section modes.
    static constexpr int32_t kForwardOnly = 0;
    static constexpr int32_t kAftOnly = 1;
    static constexpr int32_t kBoth = 2;
    static constexpr int32_t kNeither = 3;
    // The previous mode before the first draw.
    static constexpr int32_t kNoSectionMode = -1;

    CA320CargoHeat();

    bool Initialise(const char* path, int32_t y, int32_t x);
    void Update(const CockpitMouseEvent* event);
    void Draw(plat::Dc* dc);
    void RefreshFromSharedMemory() override;
    // Buttons 0, 2 and 3 in; button 1 and the knobs stay.
    void ResetToDefault() override;
    // From the two fitted bytes.
    int32_t GetSectionMode() const;

    const CButtonClass& GetButton(int32_t index) const { return buttons[index]; }
    const KnobClass& GetKnob(int32_t index) const { return knobs[index]; }
    const LightClass& GetForwardLight() const { return forwardLight; }
    const LightClass& GetAftLight() const { return aftLight; }

private:
    void DrawSectionLights(plat::Dc& dc, int32_t mode);
    void WriteButtonStates();

    CButtonClass buttons[kButtonCount];
    KnobClass knobs[kKnobCount];
    LightClass aftLight;
    LightClass forwardLight;
    PanelPoint aftLightAt;
    PanelPoint forwardLightAt;
    int32_t sectionMode;
    int32_t previousSectionMode;
    CargoHeatPanelInputsBlock* inputs;
    CargoHeatPanelOutputsBlock* outputs;
};
