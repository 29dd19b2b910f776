#include "panels/CA320_Calls.h"

#include "base/record/GenericSimSharedMemory.h"
#include "panels/ButtonTable.h"

namespace {
const char* const kCA320_CallsSourceIdent = "%Z% A320_Calls QX-P-0001-03-2023 A320_Calls.cpp $Revision: 1.1 $ ";
const char* const kCA320_CallsHeaderIdent = "%Z% A320_Calls QX-P-0001-03-2023  A320_Calls.h $Revision: 1.1 $ ";

// Id 0 latches with two lamps; the call buttons are momentary with one.
constexpr ButtonEntry kCA320_CallsButtons[CA320_Calls::kButtonCount] = {
    {"Buttons\\FaultOn", 226, 30},
    {"Buttons\\CallBtn", 182, 35, 1, 1},
    {"Buttons\\CallBtn", 132, 35, 1, 1},
    {"Buttons\\CallBtn", 35, 35, 1, 1},
};
} // namespace

CA320_Calls::CA320_Calls() : CBasePanel(kCA320_CallsSourceIdent, kCA320_CallsHeaderIdent), inputs(nullptr), outputs(nullptr) {}

bool CA320_Calls::Initialise(const char* path, int32_t y, int32_t x)
{
        // The message names the hydraulic panel's class.
    GenericSimSharedMemory* record = BeginInitialise("Initialising Calls panel items", "CHydPanelPanel::Initialise --> SharedMemory ptr not set", y, x);
    if (record == nullptr) {
        return false;
    }
    outputs = &record->a320Cockpit.CallsPanelOutputsA320;
    inputs = &record->a320Cockpit.CallsPanelInputsA320;
    if (!InitialiseButtons(*this, buttons, kCA320_CallsButtons, kButtonCount, path, GetOrigin(), scale)) {
        return false;
    }
    cover.InitialiseGuard({0, path, "Guards\\StandardBlack", originX, originY, 226, 30, 0, 0, scale});
    initialised = true;
    return true;
}

void CA320_Calls::UpdateButton(int32_t index, const CockpitMouseEvent* event)
{
    if (index == 0) {
        buttons[0].Update(event, inputs->Button0Lamps[0] != 0, inputs->Button0Lamps[1] != 0, inputs->LampTest != 0);
    } else {
        buttons[index].UpdateOnOff(event, false, inputs->LampTest != 0);
    }
}

void CA320_Calls::Update(const CockpitMouseEvent* event)
{
    if (!BeginUpdate(outputs != nullptr)) {
        return;
    }
    cover.UpdateGuard(event);
    buttons[0].SetDisabled(cover.IsGuardClosed());
    for (int32_t index = 0; index < kButtonCount; ++index) {
        UpdateButton(index, event);
        outputs->ButtonState[index] = StateByte(buttons[index]);
    }
}

void CA320_Calls::Draw(plat::Dc* dc)
{
    if (dc == nullptr || !initialised) {
        return;
    }
    for (CButtonClass& button : buttons) {
        button.Draw(*dc);
    }
    cover.Draw(*dc);
}

void CA320_Calls::RefreshFromSharedMemory()
{
    if (outputs == nullptr) {
        return;
    }
    for (int32_t index = 0; index < kButtonCount; ++index) {
        buttons[index].SetState(outputs->ButtonState[index] != 0);
        UpdateButton(index, nullptr);
    }
}
