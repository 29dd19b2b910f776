#include "panels/CHydPanelPanel.h"

#include "base/record/GenericSimSharedMemory.h"
#include "panels/ButtonTable.h"

namespace {
const char* const kCHydPanelPanelSourceIdent = "%Z% A320_HydPanel QX-P-0023 A320_HydPanel.cpp $Revision: 1.1 $ ";
const char* const kCHydPanelPanelHeaderIdent = "%Z% A320_HydPanel QX-P-0023  A320_HydPanel $Revision: 1.2 $ ";

constexpr int32_t kRowY = 98;
constexpr PanelPoint kGuarded = {315, kRowY - 4};
constexpr PanelPoint kPlate = {210, 68};
constexpr int32_t kCallId = 15;
constexpr int32_t kPlateId = 1;
// The five buttons keep their size whatever the panel's scale.
constexpr double kButtonScale = 1.0;

constexpr ButtonEntry kCHydPanelPanelButtons[CHydPanelPanel::kButtonCount] = {
    {"Buttons\\FaultOff", 119, kRowY},          {"Buttons\\FaultOff", 518, kRowY}, {"Buttons\\FaultOff", kGuarded.x, kGuarded.y},
    {"Buttons\\FaultOff", 418, 52},             {"Buttons\\FaultOn", 585, 82, 1}};
constexpr ButtonEntry kCall[1] = {{"Buttons\\CallBtn", kPlate.x + 5, kPlate.y + 20, 1, 1, kCallId}};
} // namespace

CHydPanelPanel::CHydPanelPanel() : CBasePanel(kCHydPanelPanelSourceIdent, kCHydPanelPanelHeaderIdent), guardedIndex(kGuardedId), inputs(nullptr), outputs(nullptr) {}

bool CHydPanelPanel::Initialise(const char* path, int32_t y, int32_t x)
{
    GenericSimSharedMemory* record = BeginInitialise("Initialising Hydraulic panel items", "CHydPanelPanel::Initialise --> SharedMemory ptr not set", y, x);
    if (record == nullptr) {
        return false;
    }
    outputs = &record->a320Cockpit.HydPanelOutputsA320;
    inputs = &record->a320Cockpit.HydPanelInputsA320;
    if (!InitialiseButtons(*this, buttons, kCHydPanelPanelButtons, kButtonCount, path, GetOrigin(), kButtonScale)) {
        return false;
    }
    for (int32_t index = 0; index < kButtonCount; ++index) {
        if (buttons[index].GetId() == kGuardedId) {
            guardedIndex = index;
        }
    }
    if (!InitialiseButtons(*this, &callButton, kCall, 1, path, GetOrigin(), scale)) {
        return false;
    }
    cover.InitialiseGuard({0, path, "Guards\\StandardBlack", originX, originY, kGuarded.x, kGuarded.y, 0, 0, scale});
    if (!plate.Initialise({kPlateId, path, "Guards\\RedPlate", originX, originY, kPlate.x, kPlate.y, 0, 0, scale})) {
        SetErrorText(plate.GetErrorText());
        return false;
    }
    initialised = true;
    return true;
}

void CHydPanelPanel::Update(const CockpitMouseEvent* event)
{
    if (!BeginUpdate(outputs != nullptr)) {
        return;
    }
    if (inputs->ResetRequest != 0) {
        ResetToDefault();
    }
    cover.UpdateGuard(event);
    buttons[guardedIndex].SetDisabled(cover.IsGuardClosed());
    UpdateLampPairs(buttons, 0, kButtonCount - 1, event, inputs->Lamps, inputs->LampTest, outputs->ButtonState);
    plate.Update(event);
    if (plate.IsClosed()) {
        outputs->CallButtonState = 0;
        return;
    }
    callButton.UpdateOnOff(event, false, inputs->LampTest != 0);
    outputs->CallButtonState = StateByte(callButton);
}

void CHydPanelPanel::Draw(plat::Dc* dc)
{
    if (dc == nullptr || !initialised) {
        return;
    }
    for (CButtonClass& button : buttons) {
        button.Draw(*dc);
    }
    plate.Draw(*dc);
    if (!plate.IsClosed()) {
        callButton.Draw(*dc);
    }
    cover.Draw(*dc);
}

void CHydPanelPanel::RefreshFromSharedMemory()
{
    if (outputs != nullptr) {
        RefreshLampPairs(buttons, kButtonCount, inputs->Lamps, inputs->LampTest, outputs->ButtonState);
    }
}

void CHydPanelPanel::ResetToDefault()
{
    for (int32_t index = 0; index < 4; ++index) {
        buttons[index].SetState(true);
    }
}
