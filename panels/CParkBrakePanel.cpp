#include "panels/CParkBrakePanel.h"

#include "base/record/GenericSimSharedMemory.h"
#include "panels/PanelStartChecks.h"
#include "panels/SwitchEntry.h"

namespace {
const char* const kCParkBrakePanelSourceIdent = "%Z% ParkBrakePanel QX-P-0001-03 ParkBrakePanel.cpp $Revision: 1.1 $";
const char* const kCParkBrakePanelHeaderIdent = "%Z% ParkBrakePanel QX-P-0001-03 ParkBrakePanel.h $Revision: 1.1 $";

constexpr SwitchEntry kHandleA330 = {{"PBkOff.bmp", "PBkOn.bmp", "PBkOn.bmp"}, 35, 10};
constexpr SwitchEntry kHandleA320 = {{"PBkOff.bmp", "PBkOn.bmp", "PBkOn.bmp"}, 10, 15};
constexpr SwitchEntry kGearExtension = {{"LgExtendUp.bmp", "LgExtendDn.bmp", "LgExtendDn.bmp"}, 160, 30};
} // namespace

CParkBrakePanel::CParkBrakePanel() : CBasePanel(kCParkBrakePanelSourceIdent, kCParkBrakePanelHeaderIdent), outputs(nullptr) {}

bool CParkBrakePanel::CheckAircraftFit()
{
    GenericSimSharedMemory* record = GetSharedRecord();
    if (record == nullptr) {
        return false;
    }
    outputs = BlockForType(aircraftType, record->cockpit.ParkBrakePanelOutputs,
                           record->a320Cockpit.ParkBrakePanelOutputsA320);
    return outputs != nullptr;
}

bool CParkBrakePanel::Initialise(const char* path, int32_t y, int32_t x)
{
    SetErrorText("Initialising Parking Brake Panel Items");
    if (!CheckRecordAndFit(*this, "CParkBrakePanel")) {
        return false;
    }
    originX = x;
    originY = y;
    const SwitchEntry& handleEntry = IsA330Type(aircraftType) ? kHandleA330 : kHandleA320;
    if (!InitialiseSwitch(handle, handleEntry, kSwitchVertical2, path, originX, originY, scale)) {
        SetErrorText(handle.GetErrorText());
        return false;
    }
    handle.SetPosition(kOn);
    if (!InitialiseSwitch(gearExtension, kGearExtension, kSwitchVertical2, path, originX, originY, scale)) {
        SetErrorText(gearExtension.GetErrorText());
        return false;
    }
    gearExtension.SetPosition(kOff);
    initialised = true;
    return true;
}

void CParkBrakePanel::Update(const CockpitMouseEvent* event)
{
    if (outputs == nullptr) {
        return;
    }
    if (locked) {
        RefreshFromSharedMemory();
        return;
    }
    handle.Update(event);
    outputs->HandleOn = handle.GetPosition() == kOn ? 1 : 0;
    gearExtension.Update(event);
    outputs->GearExtensionSwitch = gearExtension.GetPosition() == kOn ? 1 : 0;
}

void CParkBrakePanel::Draw(plat::Dc* dc)
{
    if (dc == nullptr || !initialised) {
        return;
    }
    handle.Draw(*dc);
    if (IsA320Type(aircraftType)) {
        gearExtension.Draw(*dc);
    }
}

void CParkBrakePanel::RefreshFromSharedMemory()
{
    if (outputs == nullptr) {
        return;
    }
    handle.SetPosition(outputs->HandleOn != 0 ? kOn : kOff);
    gearExtension.SetPosition(outputs->GearExtensionSwitch != 0 ? kOn : kOff);
}

void CParkBrakePanel::ResetToDefault()
{
    if (outputs == nullptr) {
        return;
    }
    handle.SetPosition(kOn);
    outputs->HandleOn = 1;
}

void CParkBrakePanel::SetBrake(int32_t handlePosition)
{
    if (outputs == nullptr) {
        return;
    }
    handle.SetPosition(handlePosition);
    gearExtension.SetPosition(kOff);
    outputs->HandleOn = handlePosition == kOn ? 1 : 0;
}

void CParkBrakePanel::SetParkBrakeOn()
{
    SetBrake(kOn);
}

void CParkBrakePanel::SetParkBrakeOff()
{
    SetBrake(kOff);
}
