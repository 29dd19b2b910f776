#pragma once
// The glareshield strip in front of one pilot (0 captain, 1 first officer, mirror images): side
// stick priority, MASTER WARNING, MASTER CAUTION, a fourth push button, the G/S mode button (A330
// fit only) and the AUTO LAND light. All buttons are momentary. The host locks it through the first
// byte of its output block.
#include "base/record/SwitchPanelBlocks.h"
#include "panels/CBasePanel.h"
#include "panels/CButtonClass.h"
#include "panels/CockpitMouseEvent.h"
#include "panels/LightClass.h"

#include <cstdint>

namespace plat {
class Dc;
}

class CGlareShield : public CBasePanel {
public:
    static constexpr int32_t kButtons = GlareShieldPanelInputsBlock::kButtons;
    static constexpr int32_t kSingleLampButton = 3;
    static constexpr int32_t kGsButton = 4;

    CGlareShield();

    // side 0 or 1; any other fails before anything is stored.
    bool Initialise(const char* path, int32_t y, int32_t x, int32_t newSide);
    // The blocks of the side for the stored type; the virtual form keeps the base's false.
    using CBasePanel::CheckAircraftFit;
    bool CheckAircraftFit(int32_t forSide);
    void Update(const CockpitMouseEvent* event);
    void Draw(plat::Dc* dc);
    void RefreshFromSharedMemory() override;

    int32_t GetSide() const { return side; }
    const CButtonClass& GetButton(int32_t id) const { return buttons[id]; }
    const LightClass& GetAutoLandLight() const { return autoLand; }
    const LightClass& GetJoyStickLight() const { return joyStick; }

private:
    bool HasGsButton() const { return !IsA320Layout(); }
    bool IsA320Layout() const;
    bool Lamp(int32_t index) const { return inputs->Lamps[index] != 0; }
    bool LampTest() const { return inputs->LampTest != 0; }

    CButtonClass buttons[kButtons];
    LightClass autoLand;
    LightClass joyStick; // set up, never updated or drawn
    int32_t side;
    GlareShieldPanelInputsBlock* inputs;
    GlareShieldPanelOutputsBlock* outputs;
};
