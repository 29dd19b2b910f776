#include "panels/COxygenPanel.h"

#include "base/record/GenericSimSharedMemory.h"
#include "panels/PanelStartChecks.h"

namespace {
const char* const kCOxygenPanelSourceIdent = "%Z% OxygenPanel QX-P-0001-03 OxygenPanel.cpp $Revision: 1.1 $";
const char* const kCOxygenPanelHeaderIdent = "%Z% OxygenPanel QX-P-0001-03 OxygenPanel.h $Revision: 1.1 $";

struct COxygenPanelButtonEntry {
    const char* imageSet;
    int32_t a330X;
    int32_t a320X;
    int32_t y;
};

// By id; the call button (1) is momentary with one lamp, the others latch with two.
constexpr COxygenPanelButtonEntry kCOxygenPanelButtons[COxygenPanel::kButtonCount] = {
    {"Buttons\\DotsOnBlue", 20, 25, 45},
    {"Buttons\\CallBtn", 105, 90, 55},
    {"Buttons\\SysOnDots", 150, 155, 45},
    {"Buttons\\DotsOff", 220, 225, 45},
};
constexpr int32_t kCOxygenPanelGuardId = 1;
} // namespace

COxygenPanel::COxygenPanel() : CBasePanel(kCOxygenPanelSourceIdent, kCOxygenPanelHeaderIdent), inputs(nullptr), outputs(nullptr) {}

bool COxygenPanel::CheckAircraftFit()
{
    GenericSimSharedMemory* record = GetSharedRecord();
    if (record == nullptr) {
        return false;
    }
    inputs = BlockForType(aircraftType, record->cockpit.OxygenPanelInputs, record->a320Cockpit.OxygenPanelInputsA320);
    outputs = BlockForType(aircraftType, record->cockpit.OxygenPanelOutputs, record->a320Cockpit.OxygenPanelOutputsA320);
    return inputs != nullptr && outputs != nullptr;
}

bool COxygenPanel::Initialise(const char* path, int32_t y, int32_t x)
{
    SetErrorText("Initialising Oxygen Panel items");
    if (!CheckRecordAndFit(*this, "COxygenPanel")) {
        return false;
    }
    originX = x;
    originY = y;
    const bool a330 = IsA330Type(aircraftType);
    for (int32_t id = 0; id < kButtonCount; ++id) {
        const COxygenPanelButtonEntry& entry = kCOxygenPanelButtons[id];
        const uint8_t call = id == kCallButton ? 1 : 0;
        const ControlDefinition definition = {id, path, entry.imageSet, originX, originY, a330 ? entry.a330X : entry.a320X,
                                              entry.y, call, call, scale};
        if (!buttons[id].Initialise(definition)) {
            SetErrorText(buttons[id].GetErrorText());
            return false;
        }
    }
    const ControlDefinition plate = {kCOxygenPanelGuardId, path, "Guards\\RedPlate", originX, originY, a330 ? 98 : 85,
                                     a330 ? 29 : 35, 0, 0, scale};
    if (!guard.Initialise(plate)) {
        SetErrorText(guard.GetErrorText());
        return false;
    }
    initialised = true;
    return true;
}

void COxygenPanel::UpdateButton(int32_t id, const CockpitMouseEvent* event)
{
    buttons[id].Update(event, Lamp(2 * id), Lamp(2 * id + 1), LampTest());
    outputs->ButtonState[id] = buttons[id].GetState() ? 1 : 0;
}

void COxygenPanel::Update(const CockpitMouseEvent* event)
{
    if (outputs == nullptr) {
        return;
    }
    if (locked) {
        RefreshFromSharedMemory();
        return;
    }
    UpdateButton(0, event);
    if (!guard.IsClosed()) {
        buttons[kCallButton].UpdateOnOff(event, false, LampTest());
        outputs->ButtonState[kCallButton] = buttons[kCallButton].GetState() ? 1 : 0;
    }
    UpdateButton(2, event);
    UpdateButton(3, event);
    // Set in after its byte is written: the first update writes 0, every later one 1.
    buttons[kHeldIn].SetState(true);
    guard.Update(event);
}

void COxygenPanel::Draw(plat::Dc* dc)
{
    if (dc == nullptr || !initialised) {
        return;
    }
    if (IsA330Type(aircraftType)) {
        buttons[0].Draw(*dc);
    }
    buttons[2].Draw(*dc);
    buttons[3].Draw(*dc);
    guard.Draw(*dc);
    if (!guard.IsClosed()) {
        buttons[kCallButton].Draw(*dc);
    }
}

void COxygenPanel::RefreshFromSharedMemory()
{
    if (outputs == nullptr) {
        return;
    }
    for (int32_t id = 0; id < kButtonCount; ++id) {
        buttons[id].SetState(outputs->ButtonState[id] != 0);
        if (id == kCallButton) {
            buttons[id].UpdateOnOff(nullptr, false, LampTest());
        } else {
            buttons[id].Update(nullptr, Lamp(2 * id), Lamp(2 * id + 1), LampTest());
        }
    }
}

void COxygenPanel::ResetToDefault() {}
