#include "panels/CA320AirPanel.h"

#include "base/record/GenericSimSharedMemory.h"
#include "panels/ButtonTable.h"
#include "panels/KnobEntry.h"

namespace {
const char* const kSourceIdent = "%Z% A320_AirPanel QX-P-0023-01 A320_AirPanel.cpp $Revision: 1.1 $ ";
const char* const kHeaderIdent = "%Z% A320_AirPanel QX-P-0023-01 A320_AirPanel.h $Revision: 1.1 $ ";

constexpr ButtonEntry kButtons[CA320AirPanel::kButtonCount] = {
    {"Buttons\\FaultOff", 45, 107},     {"Buttons\\FaultOff", 585, 107},    {"Buttons\\FaultOff", 123, 168},
    {"Buttons\\FaultOff", 505, 168},    {"Buttons\\FaultOnBlue", 314, 168}, {"Buttons\\FaultOnBlue", 223, 168},
    {"Buttons\\FaultOff", 561, 35},
};

struct KnobEntry {
    int32_t slot;
    const char* imageSet;
    PanelPoint offset;
    bool temperature; // every position but 4; the others have 7, 0 and 1
};

// In set-up order.
constexpr KnobEntry kKnobs[CA320AirPanel::kKnobCount] = {
    {0, "Knobs\\PackLoHi", {47, 30}, false}, {4, "Knobs\\XBleed", {393, 162}, false},
    {1, "Knobs\\ColdHot", {185, 30}, true},  {2, "Knobs\\ColdHot", {285, 30}, true},
    {3, "Knobs\\ColdHot", {385, 30}, true},
};
} // namespace

CA320AirPanel::CA320AirPanel()
    : CBasePanel(kSourceIdent, kHeaderIdent), guardX(0), guardY(0), guardedPosition(0), outputs(nullptr), inputs(nullptr)
{
}

bool CA320AirPanel::Initialise(const char* path, int32_t y, int32_t x)
{
    GenericSimSharedMemory* record = BeginInitialise("Initialising Air panel items", "CA320AirPanel::Initialise --> SharedMemory ptr not set", y, x);
    if (record == nullptr) {
        return false;
    }
    outputs = &record->a320Cockpit.AirPanelOutputsA320;
    inputs = &record->a320Cockpit.AirPanelInputsA320;
    if (!InitialiseButtons(*this, buttons, kButtons, kButtonCount, path, GetOrigin(), scale)) {
        return false;
    }
    guardedPosition = kGuardedButton;
    guardX = kButtons[kGuardedButton].x;
    guardY = kButtons[kGuardedButton].y;
    for (const KnobEntry& entry : kKnobs) {
        const KnobDefinition definition =
            entry.temperature ? MakeKnobDefinition(path, entry.imageSet, GetOrigin(), entry.offset, scale, {0, 1, 2, 3, 5, 6, 7})
                              : MakeKnobDefinition(path, entry.imageSet, GetOrigin(), entry.offset, scale, {7, 0, 1});
        if (!knobs[entry.slot].Initialise(definition)) {
            SetErrorText(knobs[entry.slot].GetErrorText());
            return false;
        }
    }
    const ControlDefinition guard = {0, path, "Guards\\StandardBlack", originX, originY, guardX, guardY, 0, 0, scale};
    cover.InitialiseGuard(guard);
    initialised = true;
    return true;
}

void CA320AirPanel::Update(const CockpitMouseEvent* event)
{
    if (!BeginUpdate(outputs != nullptr)) {
        return;
    }
    cover.UpdateGuard(event);
    buttons[guardedPosition].SetDisabled(cover.IsGuardClosed());
    UpdateLampPairs(buttons, 0, kButtonCount - 1, event, inputs->Lamps, inputs->LampTest, outputs->ButtonState);
    for (int32_t slot = 0; slot < kKnobCount; ++slot) {
        knobs[slot].Update(event);
        outputs->KnobPosition[slot] = static_cast<uint32_t>(knobs[slot].GetPosition());
    }
}

void CA320AirPanel::Draw(plat::Dc* dc)
{
    if (dc == nullptr || !initialised) {
        return;
    }
    for (CButtonClass& button : buttons) {
        button.Draw(*dc);
    }
    cover.Draw(*dc);
    for (KnobClass& knob : knobs) {
        knob.Draw(*dc);
    }
}

void CA320AirPanel::RefreshFromSharedMemory()
{
    if (outputs != nullptr) {
        RefreshLampPairs(buttons, kButtonCount, inputs->Lamps, inputs->LampTest, outputs->ButtonState);
    }
}

void CA320AirPanel::ResetToDefault()
{
    if (outputs != nullptr) {
        SetButtonStates(buttons, "1111001", outputs->ButtonState);
    }
}

void CA320AirPanel::ApplyPreset()
{
    if (outputs != nullptr) {
        SetButtonStates(buttons, "1111101", outputs->ButtonState);
    }
}
