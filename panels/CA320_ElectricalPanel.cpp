#include "panels/CA320_ElectricalPanel.h"

#include "base/record/GenericSimSharedMemory.h"
#include "base/text/TextFunctions.h"
#include "panels/ButtonTable.h"

namespace {
const char* const kCA320_ElectricalPanelSourceIdent = "%Z% A320_ElectricalPanel QX-P-0023-01-2007 A320_ElectricalPanel.cpp $Revision: 1.1 $ ";
const char* const kCA320_ElectricalPanelHeaderIdent = "%Z% A320_ElectricalPanel QX-P-0023-01-2007 A320_ElectricalPanel.h $Revision: 1.1 $ ";

// By id; id 10 is momentary.
constexpr ButtonEntry kCA320_ElectricalPanelButtons[CA320_ElectricalPanel::kButtonCount] = {
    {"Buttons\\FaultOff", 270, 20},   {"Buttons\\FaultOff", 315, 20},  {"Buttons\\FaultOff", 50, 65},
    {"Buttons\\FaultAltn", 445, 40},  {"Buttons\\DotsOff", 312, 115},  {"Buttons\\FaultDots", 50, 145},
    {"Buttons\\FaultDots", 585, 145}, {"Buttons\\FaultOff", 120, 145}, {"Buttons\\FaultOff", 515, 145},
    {"Buttons\\FaultOff", 230, 145},  {"Buttons\\AvailOn", 395, 145, 1},
};
constexpr PanelPoint kReadouts[2] = {{192, 28}, {368, 28}};
// Covers 0 and 1 guard buttons 5 and 6.
constexpr int32_t kGuarded[2] = {5, 6};
constexpr float kReadoutTop = 99.9F;
} // namespace

CA320_ElectricalPanel::CA320_ElectricalPanel() : CBasePanel(kCA320_ElectricalPanelSourceIdent, kCA320_ElectricalPanelHeaderIdent), inputs(nullptr), outputs(nullptr) {}

bool CA320_ElectricalPanel::Initialise(const char* path, int32_t y, int32_t x)
{
    SetErrorText("Initialising Electrical Panel Items");
    for (int32_t index = 0; index < 2; ++index) {
        const PanelDisplayDefinition readout = {kReadoutCells, path, kReadouts[index].x, kReadouts[index].y, x, y, scale};
        if (!readouts[index].Initialise(readout)) {
            SetErrorText(readouts[index].GetErrorText());
            return false;
        }
    }
    GenericSimSharedMemory* record =
        BeginInitialise("Initialising Electrical Panel Items", "CA320_ElectricalPanel::Initialise --> SharedMemory ptr not set", y, x);
    if (record == nullptr) {
        return false;
    }
    inputs = &record->a320Cockpit.ElectricalPanelInputsA320;
    outputs = &record->a320Cockpit.ElectricalPanelOutputsA320;
    if (!InitialiseButtons(*this, buttons, kCA320_ElectricalPanelButtons, kButtonCount, path, GetOrigin(), scale)) {
        return false;
    }
    ApplyPreset();
    for (int32_t index = 0; index < 2; ++index) {
        const ButtonEntry& guarded = kCA320_ElectricalPanelButtons[kGuarded[index]];
        covers[index].InitialiseGuard({0, path, "Guards\\StandardRed", originX, originY, guarded.x, guarded.y, 0, 0, scale});
    }
    initialised = true;
    return true;
}

void CA320_ElectricalPanel::WriteStates()
{
    for (int32_t id = 0; id < kButtonCount; ++id) {
        outputs->ButtonState[id] = StateByte(buttons[id]);
    }
}

void CA320_ElectricalPanel::ResetToDefault()
{
    if (outputs != nullptr) {
        SetButtonStates(buttons, "11111111111", outputs->ButtonState);
    }
}

void CA320_ElectricalPanel::ApplyPreset()
{
    if (outputs == nullptr) {
        return;
    }
    for (const int32_t id : {0, 1, 10}) {
        buttons[id].SetState(false);
    }
    for (const int32_t id : {5, 6, 7, 8}) {
        buttons[id].SetState(true);
    }
    WriteStates();
}

void CA320_ElectricalPanel::Update(const CockpitMouseEvent* event)
{
    if (!BeginUpdate(outputs != nullptr)) {
        return;
    }
    if (inputs->ResetRequest != 0) {
        ResetToDefault();
    }
    if (inputs->PresetRequest != 0) {
        ApplyPreset();
    }
    UpdateLampPairs(buttons, 0, kButtonCount - 1, event, inputs->Lamps, inputs->LampTest, outputs->ButtonState);
    for (int32_t index = 0; index < 2; ++index) {
        covers[index].UpdateGuard(event);
        buttons[kGuarded[index]].SetDisabled(covers[index].IsGuardClosed());
    }
}

void CA320_ElectricalPanel::FormatReadout(float value, char (&text)[kReadoutCells + 2])
{
    // Not a number compares false both ways and is shown as 0.
    const float held = value > kReadoutTop ? kReadoutTop : (value > 0.0F ? value : 0.0F);
    SafeSprintf(text, sizeof(text), "%04.1f", static_cast<double>(held));
}

void CA320_ElectricalPanel::Draw(plat::Dc* dc)
{
    if (dc == nullptr || !initialised) {
        return;
    }
    char text[kReadoutCells + 2];
    FormatReadout(inputs->Readout1, text);
    readouts[0].SetDisplay(text, *dc);
    FormatReadout(inputs->Readout2, text);
    readouts[1].SetDisplay(text, *dc);
    for (CButtonClass& button : buttons) {
        button.Draw(*dc);
    }
    for (GuardedButton& cover : covers) {
        cover.Draw(*dc);
    }
}

void CA320_ElectricalPanel::RefreshFromSharedMemory()
{
    if (outputs != nullptr) {
        RefreshLampPairs(buttons, kButtonCount, inputs->Lamps, inputs->LampTest, outputs->ButtonState);
    }
}
