#include "panels/CA320_EvacPanel.h"

#include "base/record/GenericSimSharedMemory.h"
#include "panels/ButtonTable.h"
#include "panels/SwitchEntry.h"

namespace {
const char* const kCA320_EvacPanelSourceIdent = "%Z% A320_EvacPanel QX-P-0023-01-2009 A320_EvacPanel.cpp $Revision: 1.2 $ ";
const char* const kCA320_EvacPanelHeaderIdent = "%Z% A320_EvacPanel QX-P-0023-01-2009 A320_EvacPanel.h $Revision: 1.1 $ ";

constexpr ButtonEntry kCommand[1] = {{"Buttons\\EvacOn", 87, 30, 0, 0, 0}};
constexpr ButtonEntry kHorn[1] = {{"Buttons\\CallBtn", 153, 30, 1, 1, 0}};
// Above the emergency power panel's place, which takes this one's bottom rows.
constexpr SwitchEntry kCA320_EvacPanelSwitch = {{"EvacSwUp.bmp", "EvacSwUp.bmp", "EvacSwDn.bmp"}, 220, 12};
constexpr int32_t kUp = 0;
} // namespace

CA320_EvacPanel::CA320_EvacPanel() : CBasePanel(kCA320_EvacPanelSourceIdent, kCA320_EvacPanelHeaderIdent), inputs(nullptr), outputs(nullptr) {}

bool CA320_EvacPanel::Initialise(const char* path, int32_t y, int32_t x)
{
    // The start text is the GPWS panel's, and so is the class the message names.
    GenericSimSharedMemory* record = BeginInitialise("Initialising GPWS Panel items", "CGpwsPanel::Initialise --> SharedMemory ptr not set", y, x);
    if (record == nullptr) {
        return false;
    }
    outputs = &record->a320Cockpit.EvacPanelOutputsA320;
    inputs = &record->a320Cockpit.EvacPanelInputsA320;
    if (!InitialiseButtons(*this, &command, kCommand, 1, path, GetOrigin(), scale) ||
        !InitialiseButtons(*this, &horn, kHorn, 1, path, GetOrigin(), scale)) {
        return false;
    }
    if (!InitialiseSwitch(captPurser, kCA320_EvacPanelSwitch, kSwitchVertical2, path, originX, originY, scale)) {
        SetErrorText(captPurser.GetErrorText());
        return false;
    }
    captPurser.SetPosition(kUp);
    cover.InitialiseGuard({0, path, "Guards\\StandardBlack", originX, originY, kCommand[0].x, kCommand[0].y, 0, 0, scale});
    initialised = true;
    return true;
}

void CA320_EvacPanel::Update(const CockpitMouseEvent* event)
{
    if (!BeginUpdate(outputs != nullptr)) {
        return;
    }
    if (inputs->ResetRequest != 0) {
        ResetToDefault();
    }
    command.Update(event, inputs->Lamps[0] != 0, inputs->Lamps[1] != 0, inputs->LampTest != 0);
    outputs->CommandState = StateByte(command);
    horn.UpdateOnOff(event, false, inputs->LampTest != 0);
    outputs->HornState = StateByte(horn);
    captPurser.Update(event);
    outputs->SwitchUp = captPurser.GetPosition() == kUp ? 1 : 0;
    cover.UpdateGuard(event);
    command.SetDisabled(cover.IsGuardClosed());
}

void CA320_EvacPanel::Draw(plat::Dc* dc)
{
    if (dc == nullptr || !initialised) {
        return;
    }
    command.Draw(*dc);
    captPurser.Draw(*dc);
    horn.Draw(*dc);
    cover.Draw(*dc);
}

void CA320_EvacPanel::RefreshFromSharedMemory()
{
    if (outputs == nullptr) {
        return;
    }
    command.SetState(outputs->CommandState != 0);
    command.Update(nullptr, inputs->Lamps[0] != 0, inputs->Lamps[1] != 0, inputs->LampTest != 0);
}

void CA320_EvacPanel::ResetToDefault()
{
    command.SetState(true);
}
