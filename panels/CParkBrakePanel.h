#pragma once
// The pedestal parking brake handle (OFF up, ON down) with the landing gear gravity extension
// switch beside it. The cockpit manager also sets the brake directly. In the A330 fit the
// extension switch is not drawn, but it still takes clicks and writes its byte.
#include "base/record/PedestalPanelBlocks.h"
#include "panels/CBasePanel.h"
#include "panels/CockpitMouseEvent.h"
#include "panels/SwitchClass.h"

#include <cstdint>

namespace plat {
class Dc;
}

class CParkBrakePanel : public CBasePanel {
public:
    static constexpr int32_t kOff = 0;
    static constexpr int32_t kOn = 2;

    CParkBrakePanel();

    bool Initialise(const char* path, int32_t y, int32_t x);
    void Update(const CockpitMouseEvent* event);
    void Draw(plat::Dc* dc);
    void RefreshFromSharedMemory() override;
    // The handle ON, its byte written.
    void ResetToDefault() override;
    bool CheckAircraftFit() override;

    // The handle ON and the extension switch up; only the handle's byte is written.
    void SetParkBrakeOn();
    // The handle OFF and the extension switch up; only the handle's byte is written.
    void SetParkBrakeOff();

    SwitchClass& GetHandle() { return handle; }
    SwitchClass& GetGearExtensionSwitch() { return gearExtension; }

private:
    void SetBrake(int32_t handlePosition);

    SwitchClass handle;
    SwitchClass gearExtension;
    ParkBrakePanelOutputsBlock* outputs;
};
