#pragma once
// The centre panel's landing gear group: the gear lever, the anti-skid switch, the three gear
// indicators, the autobrake buttons, two further buttons and the brake pressure and gear lights.
// With the host's gear-down hold set the lever is forced DOWN, except for the 200 updates after
// SetGearUp. The lever's UP and DOWN bytes always match the lever, also when the cockpit manager
// sets it.
#include "base/record/PedestalPanelBlocks.h"
#include "panels/CBasePanel.h"
#include "panels/CButtonClass.h"
#include "panels/CockpitMouseEvent.h"
#include "panels/LightClass.h"
#include "panels/SwitchClass.h"

#include <cstdint>

namespace plat {
class Dc;
}

class CLndGearPanel : public CBasePanel {
public:
    static constexpr int32_t kButtonCount = LndGearPanelInputsBlock::kButtons;
    static constexpr int32_t kIndicators = 3; // ids 0 to 2, always held in
    static constexpr int32_t kUp = 0;
    static constexpr int32_t kDown = 2;
    static constexpr int32_t kHoldOffUpdates = 200;

    CLndGearPanel();

    bool Initialise(const char* path, int32_t y, int32_t x);
    void Update(const CockpitMouseEvent* event);
    void Draw(plat::Dc* dc);
    void RefreshFromSharedMemory() override;
    // The lever DOWN; the outputs are not written.
    void ResetToDefault() override;
    bool CheckAircraftFit() override;

    // The lever UP with its bytes, and the gear-down hold held off for 200 updates.
    void SetGearUp();
    // The lever DOWN with its bytes.
    void SetGearDown();
    // The lever DOWN without outputs.
    void PutGearLeverDown();

    SwitchClass& GetGearLever() { return gearLever; }
    SwitchClass& GetAntiSkidSwitch() { return antiSkid; }
    const CButtonClass& GetButton(int32_t id) const { return buttons[id]; }
    const LightClass& GetGearLight() const { return gearLight; }
    int32_t GetHoldOffCount() const { return holdOffCount; }

private:
    bool InitialiseSwitches(const char* path);
    bool InitialiseLights(const char* path);
    bool InitialiseButtons(const char* path);
    void SetLever(int32_t position);
    bool Lamp(int32_t index) const { return inputs->Lamps[index] != 0; }
    bool LampTest() const { return inputs->LampTest != 0; }

    SwitchClass gearLever;
    SwitchClass antiSkid;
    CButtonClass buttons[kButtonCount];
    LightClass brakePressure1;
    LightClass brakePressure2;
    LightClass gearLight;
    int32_t holdOffCount;
    LndGearPanelInputsBlock* inputs;
    LndGearPanelOutputsBlock* outputs;
};
