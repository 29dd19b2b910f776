#include "panels/CA330_LtSwPanel.h"

#include "base/record/GenericSimSharedMemory.h"
#include "panels/PanelStartChecks.h"
#include "panels/SwitchEntry.h"

namespace {
const char* const kCA330_LtSwPanelSourceIdent = "%Z% A330_LtSwPanel QX-P-0001-03 A330_LtSwPanel.cpp $Revision: 1.1 $";
const char* const kCA330_LtSwPanelHeaderIdent = "%Z% A330_LtSwPanel QX-P-0001-03 A330_LtSwPanel.h $Revision: 1.1 $";

struct IdSwitchEntry {
    int32_t id;
    int32_t type;
    SwitchEntry entry;
};

constexpr int32_t k3 = kSwitchVertical3;
constexpr int32_t k2 = kSwitchVertical2;
constexpr IdSwitchEntry kSwitchTable[CA330_LtSwPanel::kSwitches] = {
    {0, k3, {{"LightAOn.bmp", "LightAAuto.bmp", "LightAOff.bmp"}, 55, 30}},
    {1, k2, {{"LightAOn.bmp", "LightAAuto.bmp", "LightAOff.bmp"}, 110, 30}},
    {2, k2, {{"OnOffUp.bmp", "OnOffMid.bmp", "OnOffDn.bmp"}, 190, 30}},
    {3, k3, {{"LightAOn.bmp", "LightAAuto.bmp", "LightAOff.bmp"}, 233, 30}},
    {4, k2, {{"OnOffUp.bmp", "OnOffMid.bmp", "OnOffDn.bmp"}, 60, 93}},
    {5, k2, {{"LightBUp.bmp", "LightBDn.bmp", "LightBDn.bmp"}, 186, 95}},
    {6, k2, {{"LightBUp.bmp", "LightBDn.bmp", "LightBDn.bmp"}, 115, 95}},
    {7, k3, {{"RoundSwUp.bmp", "RoundSwMid.bmp", "RoundSwDwn.bmp"}, 238, 98}},
    {8, k3, {{"OnOffUp.bmp", "OnOffMid.bmp", "OnOffDn.bmp"}, 369, 93}},
    {9, k3, {{"OnOffUp.bmp", "OnOffMid.bmp", "OnOffDn.bmp"}, 430, 93}},
    {10, k3, {{"AsUp.bmp", "AsCenter.bmp", "AsDown.bmp"}, 565, 93}},
    {11, k2, {{"RoundSwUp.bmp", "RoundSwMid.bmp", "RoundSwDwn.bmp"}, 378, 25}},
    {12, k2, {{"RoundSwUp.bmp", "RoundSwMid.bmp", "RoundSwDwn.bmp"}, 430, 25}},
    {13, k3, {{"LightAOn.bmp", "LightAAuto.bmp", "LightAOff.bmp"}, 483, 25}},
    {14, k3, {{"RoundSwUp.bmp", "RoundSwMid.bmp", "RoundSwDwn.bmp"}, 570, 25}},
};

struct CA330_LtSwPanelButtonEntry {
    const char* imageSet;
    uint8_t momentary;
    int32_t x;
    int32_t y;
};
constexpr CA330_LtSwPanelButtonEntry kButtonTable[CA330_LtSwPanel::kButtons] = {
    {"Buttons\\FaultOnR", 0, 308, 46}, {"Buttons\\GreenAvail", 1, 308, 96}, {"Buttons\\DotsOffAmber", 0, 512, 98}};

constexpr int32_t kDefaultPosition = 2;
// Switch positions by id.
constexpr int8_t kPresetA[CA330_LtSwPanel::kSwitches] = {1, 2, 0, 0, 2, 2, 2, 2, 2, 1, 1, 2, 2, 2, 2};
constexpr int8_t kPresetB[CA330_LtSwPanel::kSwitches] = {0, 0, 0, 0, 2, 2, 2, 2, 0, 0, 1, 0, 0, 2, 2};
} // namespace

CA330_LtSwPanel::CA330_LtSwPanel() : CBasePanel(kCA330_LtSwPanelSourceIdent, kCA330_LtSwPanelHeaderIdent), inputs(nullptr), outputs(nullptr) {}

bool CA330_LtSwPanel::Initialise(const char* path, int32_t y, int32_t x, int32_t type)
{
    GenericSimSharedMemory* record = GetSharedRecord();
    inputs = nullptr;
    outputs = nullptr;
    if (IsA330Type(type) || IsA320Type(type)) {
        if (record == nullptr) {
            SetErrorText("CEcamCntlPanel::Initialise --> SharedMemory ptr not set");
            return false;
        }
        inputs = BlockForType(type, record->cockpit.LtSwPanelInputs, record->a320Cockpit.LtSwPanelInputsA320);
        outputs = BlockForType(type, record->cockpit.LtSwPanelOutputs, record->a320Cockpit.LtSwPanelOutputsA320);
    }
    if (outputs == nullptr) {
        return false;
    }
    aircraftType = type;
    SetErrorText("Initialising Light Switch Panel Items");
    originX = x;
    originY = y;
    for (const IdSwitchEntry& row : kSwitchTable) {
        SwitchClass& control = switches[row.id];
        if (!InitialiseSwitch(control, row.entry, row.type, path, originX, originY, scale)) {
            SetErrorText(control.GetErrorText());
            return false;
        }
        control.SetPosition(kDefaultPosition);
    }
    for (int32_t id = 0; id < kButtons; ++id) {
        const CA330_LtSwPanelButtonEntry& entry = kButtonTable[id];
        const ControlDefinition definition = {id, path, entry.imageSet, originX, originY, entry.x, entry.y,
                                              entry.momentary, 0, scale};
        if (!buttons[id].Initialise(definition)) {
            SetErrorText(buttons[id].GetErrorText());
            return false;
        }
    }
    initialised = true;
    return true;
}

void CA330_LtSwPanel::Update(const CockpitMouseEvent* event)
{
    if (outputs == nullptr) {
        return;
    }
    if (RefreshWhileHostLocked(*this, outputs->Lock)) {
        return;
    }
    for (int32_t id = 0; id < kButtons; ++id) {
        buttons[id].Update(event, Lamp(2 * id), Lamp(2 * id + 1), LampTest());
        outputs->ButtonState[id] = buttons[id].GetState() ? 1 : 0;
    }
    // Held in after its byte is written: the first update writes 0, every later one 1.
    buttons[kHeldInButton].SetState(true);
    for (int32_t id = 0; id < kSwitches; ++id) {
        switches[id].Update(event);
        switches[id].WriteOutput(outputs->Switches[id]);
    }
}

void CA330_LtSwPanel::Draw(plat::Dc* dc)
{
    if (dc == nullptr || !initialised) {
        return;
    }
    for (CButtonClass& button : buttons) {
        button.Draw(*dc);
    }
    for (int32_t id = 0; id < kSwitches; ++id) {
        if (id != kA320OnlySwitch || IsA320Type(aircraftType)) {
            switches[id].Draw(*dc);
        }
    }
}

void CA330_LtSwPanel::RefreshFromSharedMemory()
{
    if (outputs == nullptr) {
        return;
    }
    for (int32_t id = 0; id < kButtons; ++id) {
        buttons[id].SetState(outputs->ButtonState[id] != 0);
        buttons[id].Update(nullptr, Lamp(2 * id), Lamp(2 * id + 1), LampTest());
    }
    for (int32_t id = 0; id < kSwitches; ++id) {
        switches[id].ReadOutput(outputs->Switches[id]);
    }
}

void CA330_LtSwPanel::ResetToDefault()
{
    ApplySwitchPresetB();
    buttons[0].SetState(true);
    buttons[1].SetState(true);
    if (outputs != nullptr) {
        outputs->ButtonState[0] = buttons[0].GetState() ? 1 : 0;
        outputs->ButtonState[1] = buttons[1].GetState() ? 1 : 0;
    }
}

void CA330_LtSwPanel::ApplyPreset(const int8_t (&positions)[kSwitches])
{
    for (int32_t id = 0; id < kSwitches; ++id) {
        switches[id].SetPosition(positions[id]);
    }
}

void CA330_LtSwPanel::ApplySwitchPresetA() { ApplyPreset(kPresetA); }

void CA330_LtSwPanel::ApplySwitchPresetB() { ApplyPreset(kPresetB); }

void CA330_LtSwPanel::SetButtonsIn()
{
    for (int32_t id = 0; id < 2; ++id) {
        if (!buttons[id].GetState()) {
            buttons[id].SetState(true);
        }
    }
}
