#include "panels/CLndGearPanel.h"

#include "base/record/GenericSimSharedMemory.h"
#include "panels/PanelStartChecks.h"
#include "panels/SwitchEntry.h"

namespace {
const char* const kCLndGearPanelSourceIdent = "%Z% LndGearPanel QX-P-0001-03 LndGearPanel.cpp $Revision: 1.1 $";
const char* const kCLndGearPanelHeaderIdent = "%Z% LndGearPanel QX-P-0001-03 LndGearPanel.h $Revision: 1.1 $";

constexpr SwitchEntry kGearLever = {{"GearHandleUp.bmp", "GearHandleUp.bmp", "GearHandleDown.bmp"}, 60, 230};
constexpr SwitchEntry kAntiSkid = {{"AsUp.bmp", "AsCenter.bmp", "AsDown.bmp"}, 203, 136};

struct CLndGearPanelButtonEntry {
    const char* imageSet;
    int32_t x;
    int32_t y;
    uint8_t momentary;
};

// By id: the gear indicators, the autobrake buttons, then the two latching buttons.
constexpr CLndGearPanelButtonEntry kCLndGearPanelButtons[CLndGearPanel::kButtonCount] = {
    {"Buttons\\LndgGear", 87, 67, 1},    {"Buttons\\LndgGear", 33, 88, 1},   {"Buttons\\LndgGear", 138, 88, 1},
    {"Buttons\\DecelOn", 30, 167, 1},    {"Buttons\\DecelOn", 80, 167, 1},   {"Buttons\\DecelOn", 140, 167, 1},
    {"Buttons\\DotsOnGreen", 203, 217, 0}, {"Buttons\\HotOn", 203, 50, 0},
};
// In the A320 family the first indicator stands in the row of the other two.
constexpr int32_t kA320IndicatorY = 88;
constexpr int32_t kLightId = 99;
} // namespace

CLndGearPanel::CLndGearPanel()
    : CBasePanel(kCLndGearPanelSourceIdent, kCLndGearPanelHeaderIdent), holdOffCount(0), inputs(nullptr), outputs(nullptr)
{
}

bool CLndGearPanel::CheckAircraftFit()
{
    GenericSimSharedMemory* record = GetSharedRecord();
    if (record == nullptr) {
        return false;
    }
    inputs = BlockForType(aircraftType, record->cockpit.LndGearPanelInputs, record->a320Cockpit.LndGearPanelInputsA320);
    outputs = BlockForType(aircraftType, record->cockpit.LndGearPanelOutputs, record->a320Cockpit.LndGearPanelOutputsA320);
    return inputs != nullptr && outputs != nullptr;
}

bool CLndGearPanel::Initialise(const char* path, int32_t y, int32_t x)
{
    SetErrorText("Initialising Landing Gear Panel Items");
    if (!CheckRecordAndFit(*this, "CLndGearPanel")) {
        return false;
    }
    originX = x;
    originY = y;
    if (!InitialiseSwitches(path) || !InitialiseLights(path) || !InitialiseButtons(path)) {
        return false;
    }
    initialised = true;
    return true;
}

bool CLndGearPanel::InitialiseSwitches(const char* path)
{
    if (!InitialiseSwitch(gearLever, kGearLever, kSwitchVertical2, path, originX, originY, scale)) {
        SetErrorText(gearLever.GetErrorText());
        return false;
    }
    gearLever.SetPosition(kDown);
    if (!InitialiseSwitch(antiSkid, kAntiSkid, kSwitchVertical2, path, originX, originY, scale)) {
        SetErrorText(antiSkid.GetErrorText());
        return false;
    }
    return true;
}

bool CLndGearPanel::InitialiseLights(const char* path)
{
    struct LightEntry {
        LightClass* light;
        const char* imageSet;
        int32_t x;
        int32_t y;
    };
    const LightEntry lights[] = {{&brakePressure1, "Lights\\BrkPrs", 160, 280},
                                 {&brakePressure2, "Lights\\BrkPrs2", 190, 290},
                                 {&gearLight, "Lights\\UpDown", 90, 240}};
    for (const LightEntry& entry : lights) {
        const ControlDefinition definition = {kLightId, path, entry.imageSet, originX, originY, entry.x, entry.y, 0, 0, scale};
        if (!entry.light->Initialise(definition)) {
            SetErrorText(entry.light->GetErrorText());
            return false;
        }
    }
    return true;
}

bool CLndGearPanel::InitialiseButtons(const char* path)
{
    for (int32_t id = 0; id < kButtonCount; ++id) {
        const CLndGearPanelButtonEntry& entry = kCLndGearPanelButtons[id];
        const int32_t y = id == 0 && IsA320Type(aircraftType) ? kA320IndicatorY : entry.y;
        const ControlDefinition definition = {id, path, entry.imageSet, originX, originY, entry.x, y,
                                              entry.momentary, 0, scale};
        if (!buttons[id].Initialise(definition)) {
            SetErrorText(buttons[id].GetErrorText());
            return false;
        }
    }
    return true;
}

void CLndGearPanel::Update(const CockpitMouseEvent* event)
{
    if (outputs == nullptr) {
        return;
    }
    if (locked) {
        RefreshFromSharedMemory();
        return;
    }
    for (int32_t id = 0; id < kIndicators; ++id) {
        buttons[id].SetState(true);
    }
    for (int32_t id = kIndicators; id < kButtonCount; ++id) {
        buttons[id].Update(event, Lamp(2 * id), Lamp(2 * id + 1), LampTest());
        outputs->ButtonState[id] = buttons[id].GetState() ? 1 : 0;
    }
    for (int32_t id = 0; id < kIndicators; ++id) {
        buttons[id].Update(event, Lamp(2 * id), Lamp(2 * id + 1), LampTest());
        outputs->ButtonState[id] = 0;
    }
    antiSkid.Update(event);
    antiSkid.WriteOutput(outputs->AntiSkid);
    if (inputs->GearDownHold != 0 && holdOffCount < 0) {
        SetGearDown();
    } else {
        gearLever.Update(event);
        gearLever.WriteOutput(outputs->GearLever);
    }
    outputs->GearLeverUpCopy = outputs->GearLever[0];
    brakePressure1.Update(inputs->BrakePressure1Lamp != 0, false);
    brakePressure2.Update(inputs->BrakePressure2Lamp != 0, false);
    gearLight.Update(inputs->GearLamp != 0, LampTest());
    // Only "below 0" is ever asked, so the count rests at -1 instead of running on for ever.
    if (holdOffCount >= 0) {
        --holdOffCount;
    }
}

void CLndGearPanel::Draw(plat::Dc* dc)
{
    if (dc == nullptr || !initialised) {
        return;
    }
    antiSkid.Draw(*dc);
    gearLever.Draw(*dc);
    brakePressure1.Draw(*dc);
    brakePressure2.Draw(*dc);
    gearLight.Draw(*dc);
    for (CButtonClass& button : buttons) {
        button.Draw(*dc);
    }
}

void CLndGearPanel::RefreshFromSharedMemory()
{
    if (outputs == nullptr) {
        return;
    }
    for (int32_t id = 0; id < kButtonCount; ++id) {
        buttons[id].SetState(outputs->ButtonState[id] != 0);
        buttons[id].Update(nullptr, Lamp(2 * id), Lamp(2 * id + 1), LampTest());
    }
    antiSkid.ReadOutput(outputs->AntiSkid);
    gearLever.ReadOutput(outputs->GearLever);
    brakePressure1.Update(inputs->BrakePressure1Lamp != 0, false);
    gearLight.Update(inputs->GearLamp != 0, LampTest());
}

void CLndGearPanel::ResetToDefault()
{
    PutGearLeverDown();
}

void CLndGearPanel::PutGearLeverDown()
{
    gearLever.SetPosition(kDown);
}

// Both lever bytes follow the lever, so that neither the output nor a later refresh finds the
// lever between UP and DOWN.
void CLndGearPanel::SetLever(int32_t position)
{
    if (outputs == nullptr) {
        return;
    }
    gearLever.SetPosition(position);
    const uint8_t up = position == kUp ? 1 : 0;
    outputs->GearLeverUpCopy = up;
    outputs->GearLever[0] = up;
    outputs->GearLever[1] = up != 0 ? 0 : 1;
}

void CLndGearPanel::SetGearUp()
{
    SetLever(kUp);
    holdOffCount = kHoldOffUpdates;
}

void CLndGearPanel::SetGearDown()
{
    SetLever(kDown);
}
