#include "panels/CGlareShield.h"

#include "base/record/GenericSimSharedMemory.h"
#include "panels/PanelStartChecks.h"

namespace {
const char* const kCGlareShieldSourceIdent = "%Z% GlareShield QX-P-0001-03 GlareShield.cpp $Revision: 1.1 $";
const char* const kCGlareShieldHeaderIdent = "%Z% GlareShield QX-P-0001-03 GlareShield.h $Revision: 1.1 $";

struct CGlareShieldButtonEntry {
    const char* imageSet;
    PanelPoint at;
};

// By side, then by id.
constexpr CGlareShieldButtonEntry kButtonTable[2][CGlareShield::kButtons] = {
    {{"Buttons\\SideStickA", {540, 120}}, {"Buttons\\MasterWarn", {377, 60}}, {"Buttons\\MasterCaut", {377, 120}},
     {"Buttons\\FcuButton", {535, 60}}, {"Buttons\\GpwsGs", {0, 120}}},
    {{"Buttons\\SideStickB", {50, 120}}, {"Buttons\\MasterWarn", {240, 60}}, {"Buttons\\MasterCaut", {240, 120}},
     {"Buttons\\FcuButton", {50, 60}}, {"Buttons\\GpwsGs", {610, 120}}},
};
constexpr PanelPoint kAutoLand[2] = {{100, 120}, {510, 120}};
constexpr PanelPoint kJoyStick[2] = {{246, 120}, {300, 120}};
constexpr int32_t kAutoLandId = 1;
constexpr int32_t kJoyStickId = 2;
} // namespace

CGlareShield::CGlareShield() : CBasePanel(kCGlareShieldSourceIdent, kCGlareShieldHeaderIdent), side(0), inputs(nullptr), outputs(nullptr) {}

bool CGlareShield::IsA320Layout() const { return IsA320Type(aircraftType); }

bool CGlareShield::CheckAircraftFit(int32_t forSide)
{
    GenericSimSharedMemory* record = GetSharedRecord();
    if (record == nullptr || forSide < 0 || forSide > 1) {
        return false;
    }
    inputs = BlockForType(aircraftType, record->cockpit.GlareShieldPanelInputs[forSide],
                          record->a320Cockpit.GlareShieldPanelInputsA320[forSide]);
    outputs = BlockForType(aircraftType, record->cockpit.GlareShieldPanelOutputs[forSide],
                           record->a320Cockpit.GlareShieldPanelOutputsA320[forSide]);
    return inputs != nullptr && outputs != nullptr;
}

bool CGlareShield::Initialise(const char* path, int32_t y, int32_t x, int32_t newSide)
{
    SetErrorText("Initialising Glare Shield panel items");
    if (newSide != 0 && newSide != 1) {
        SetErrorText("CGlareShield::Initialise --> Invalid Side given ");
        return false;
    }
    side = newSide;
    originX = x;
    originY = y;
    if (GetSharedRecord() == nullptr) {
        SetErrorText("CGlareSheildLeft::Initialise --> SharedMemory ptr not set");
        return false;
    }
    if (!CheckAircraftFit(side)) {
        SetErrorText("CGlareShield::Initialise --> Incorrect aircraft fit");
        return false;
    }
    for (int32_t id = 0; id < kButtons; ++id) {
        const CGlareShieldButtonEntry& entry = kButtonTable[side][id];
        const uint8_t singleLamp = id == kSingleLampButton ? 1 : 0;
        const ControlDefinition definition = {id, path, entry.imageSet, originX, originY, entry.at.x, entry.at.y, 1,
                                              singleLamp, scale};
        if (!buttons[id].Initialise(definition)) {
            SetErrorText("CGlareSheildLeft::Initialise --> Failed to set up Buttons");
            return false;
        }
    }
    const ControlDefinition autoLandLight = {kAutoLandId, path, "Lights\\AutoLand", originX, originY, kAutoLand[side].x,
                                             kAutoLand[side].y, 0, 0, scale};
    const ControlDefinition joyStickLight = {kJoyStickId, path, "Lights\\JoyStick", originX, originY, kJoyStick[side].x,
                                             kJoyStick[side].y, 0, 0, scale};
    if (!autoLand.Initialise(autoLandLight) || !joyStick.Initialise(joyStickLight)) {
        SetErrorText("CGlareSheildLeft::Initialise --> Failed to set up Lights");
        return false;
    }
    autoLand.SetState(true);
    initialised = true;
    return true;
}

void CGlareShield::Update(const CockpitMouseEvent* event)
{
    if (outputs == nullptr) {
        return;
    }
    if (RefreshWhileHostLocked(*this, outputs->Lock)) {
        return;
    }
    for (int32_t id = 0; id < kButtons; ++id) {
        if (id == kSingleLampButton || (id == kGsButton && !HasGsButton())) {
            continue;
        }
        buttons[id].Update(event, Lamp(2 * id), Lamp(2 * id + 1), LampTest());
        outputs->ButtonState[id] = buttons[id].GetState() ? 1 : 0;
    }
    buttons[kSingleLampButton].UpdateOnOff(event, false, LampTest());
    outputs->ButtonState[kSingleLampButton] = buttons[kSingleLampButton].GetState() ? 1 : 0;
    autoLand.SetLight(inputs->AutoLandLamp != 0, LampTest());
}

void CGlareShield::Draw(plat::Dc* dc)
{
    if (dc == nullptr || !initialised) {
        return;
    }
    for (int32_t id = 0; id < kButtons; ++id) {
        if (id != kGsButton || HasGsButton()) {
            buttons[id].Draw(*dc);
        }
    }
    autoLand.Draw(*dc);
}

void CGlareShield::RefreshFromSharedMemory()
{
    if (outputs == nullptr) {
        return;
    }
    for (int32_t id = 0; id < kButtons; ++id) {
        buttons[id].SetState(outputs->ButtonState[id] != 0);
        if (id == kSingleLampButton) {
            buttons[id].UpdateOnOff(nullptr, Lamp(2 * id), LampTest());
        } else {
            buttons[id].Update(nullptr, Lamp(2 * id), Lamp(2 * id + 1), LampTest());
        }
    }
}
