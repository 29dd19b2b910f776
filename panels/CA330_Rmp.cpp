#include "panels/CA330_Rmp.h"

#include "base/record/GenericSimSharedMemory.h"
#include "base/text/TextFunctions.h"
#include "panels/ControlDefinition.h"
#include "panels/PanelStartChecks.h"
#include "panels/SwitchEntry.h"

namespace {
const char* const kCA330_RmpSourceIdent = "%Z% A330_Rmp QX-P-0001-03 A330_Rmp.cpp $Revision: 1.1 $";
const char* const kCA330_RmpHeaderIdent = "%Z% A330_Rmp QX-P-0001-03 A330_Rmp.h $Revision: 1.1 $";

struct CA330_RmpButtonEntry {
    const char* imageSet;
    int32_t x;
    int32_t y;
};

// By id: the radios, SEL, NAV, the navigation receivers, BFO and the transfer key.
constexpr CA330_RmpButtonEntry kButtons[CA330_Rmp::kButtonCount] = {
    {"Buttons\\Vhf1", 20, 60},     {"Buttons\\Vhf2", 60, 60},     {"Buttons\\Vhf3", 102, 60},
    {"Buttons\\Hf1", 20, 84},      {"Buttons\\Hf2", 57, 84},      {"Buttons\\Am", 140, 84},
    {"Buttons\\RmpSel", 105, 84},  {"Buttons\\RmpNav", 25, 125},  {"Buttons\\RmpVor", 65, 125},
    {"Buttons\\RmpIls", 105, 125}, {"Buttons\\RmpMls", 140, 125}, {"Buttons\\RmpAdf", 178, 125},
    {"Buttons\\RmpBfo", 215, 125}, {"Buttons\\RmpXfr", 139, 18},
};
constexpr SwitchEntry kOnSwitch = {{"RmpOn.bmp", "RmpOn.bmp", "RmpOff.bmp"}, 255, 95};
constexpr int32_t kSwitchOn = 0;
constexpr int32_t kSwitchOff = 2;
constexpr const char* kGuardSets[2] = {"Guards\\StbyNav", "Guards\\StbyNavOn"};
constexpr int32_t kGuardX = 23;
constexpr int32_t kGuardY = 108;
constexpr int32_t kOpenGuard = 1;
constexpr int32_t kClosedGuard = 0;
constexpr int32_t kFirstNavButton = 8;
constexpr int32_t kSides = 3;

// The block of the side in the layout of the type.
template <class Block>
Block* SideBlock(int32_t type, int32_t side, Block* const (&a330)[kSides], Block* const (&a320)[kSides])
{
    if (IsA330Type(type)) {
        return a330[side];
    }
    return IsA320Type(type) ? a320[side] : nullptr;
}
} // namespace

CA330_Rmp::CA330_Rmp()
    : CBasePanel(kCA330_RmpSourceIdent, kCA330_RmpHeaderIdent),
      side(0),
      mode(0),
      savedMode(0),
      navState(0),
      fine(1),
      lastEvent{0, 0, 0},
      event(nullptr),
      lamps{},
      activeText{},
      standbyText{},
      inputs(nullptr),
      outputs(nullptr),
      navStage(0)
{
}

void CA330_Rmp::SetSide(int32_t newSide)
{
    side = newSide < 0 ? 0 : (newSide > 2 ? 2 : newSide);
    mode = side;
    LoadSidePresets();
}

bool CA330_Rmp::CheckAircraftFit(int32_t panelSide)
{
    GenericSimSharedMemory* record = GetSharedRecord();
    if (record == nullptr || panelSide < 0 || panelSide >= kSides) {
        return false;
    }
    CockpitBlock& a330 = record->cockpit;
    A320CockpitBlock& a320 = record->a320Cockpit;
    RmpInputsBlock* const a330Inputs[kSides] = {&a330.RmpInputsCapt, &a330.RmpInputsFo, &a330.RmpInputsThird};
    RmpInputsBlock* const a320Inputs[kSides] = {&a320.RmpInputsCaptA320, &a320.RmpInputsFoA320, &a320.RmpInputsThirdA320};
    RmpOutputsBlock* const a330Outputs[kSides] = {&a330.RmpOutputsCapt, &a330.RmpOutputsFo, &a330.RmpOutputsThird};
    RmpOutputsBlock* const a320Outputs[kSides] = {&a320.RmpOutputsCaptA320, &a320.RmpOutputsFoA320,
                                                  &a320.RmpOutputsThirdA320};
    inputs = SideBlock(aircraftType, panelSide, a330Inputs, a320Inputs);
    outputs = SideBlock(aircraftType, panelSide, a330Outputs, a320Outputs);
    return inputs != nullptr && outputs != nullptr;
}

bool CA330_Rmp::Initialise(const char* path, int32_t y, int32_t x)
{
    SetErrorText("Initialising RMP  Items");
    // The displays are placed from the origin, so it is stored first.
    originX = x;
    originY = y;
    if (!InitialiseDisplays(path)) {
        return false;
    }
    if (GetSharedRecord() == nullptr) {
        SetErrorText("CA330_Rmp::Initialise --> SharedMemory ptr not set");
        return false;
    }
    if (!CheckAircraftFit(side)) {
        SetErrorText("CA330_Rmp::Initialise --> Incorrect aircraft fit");
        return false;
    }
    if (!InitialiseControls(path)) {
        return false;
    }
    fine = 1;
    LoadNavDefaults();
    LoadCommsDefaults();
    initialised = true;
    return true;
}

bool CA330_Rmp::InitialiseDisplays(const char* path)
{
    const PanelDisplayDefinition active = {kDisplayCells, path, 23, 15, originX, originY, scale};
    if (!activeDisplay.Initialise(active)) {
        SetErrorText(activeDisplay.GetErrorText());
        return false;
    }
    const PanelDisplayDefinition standby = {kDisplayCells, path, 179, 15, originX, originY, scale};
    if (!standbyDisplay.Initialise(standby)) {
        SetErrorText(standbyDisplay.GetErrorText());
        return false;
    }
    return true;
}

bool CA330_Rmp::InitialiseControls(const char* path)
{
    for (int32_t id = 0; id < kButtonCount; ++id) {
        const CA330_RmpButtonEntry& entry = kButtons[id];
        const ControlDefinition definition = {id, path, entry.imageSet, originX, originY, entry.x, entry.y, 1, 1, scale};
        if (!buttons[id].Initialise(definition)) {
            SetErrorText(buttons[id].GetErrorText());
            return false;
        }
    }
    if (!InitialiseSwitch(onSwitch, kOnSwitch, kSwitchVertical2, path, originX, originY, scale)) {
        SetErrorText(onSwitch.GetErrorText());
        return false;
    }
    // The panel asks the knob for clicks only; its own value is never stepped.
    const RotaryKnobDefinition knobDefinition = {path,    {"RmpKnob.bmp", "RmpKnob.bmp", "RmpKnob.bmp"}, 205, 60, originX,
                                                 originY, 1, 0, 0, 0, scale};
    if (!knob.Initialise(knobDefinition)) {
        SetErrorText(knob.GetErrorText());
        return false;
    }
    for (int32_t picture = 0; picture < 2; ++picture) {
        const ControlDefinition definition = {picture + 1, path, kGuardSets[picture], originX, originY, kGuardX, kGuardY,
                                              0, 0, scale};
        if (!navGuards[picture].Initialise(definition)) {
            SetErrorText(navGuards[picture].GetErrorText());
            return false;
        }
    }
    return true;
}

void CA330_Rmp::Update(const CockpitMouseEvent* mouse)
{
    if (outputs == nullptr) {
        return;
    }
    if (mouse != nullptr) {
        lastEvent = *mouse;
    }
    event = mouse != nullptr ? &lastEvent : nullptr;
    if (locked) {
        RefreshFromSharedMemory();
        return;
    }
    onSwitch.Update(event);
    outputs->OnSwitch = onSwitch.GetPosition() == kSwitchOn ? 1 : 0;
    UpdateNavGuard();
    SelectLamps();
    UpdateButtons();
    SelectMode();
    knobPushLatch.SetState(event != nullptr && MouseCode(*event) == kMouseRightDown && knob.IsOnKnob(event));
    if (knobPushLatch.IsRisingEdge()) {
        fine = fine != 0 ? 0 : 1;
    }
    if (mode >= kModeVor && side < 2) {
        TuneNav();
    } else {
        TuneComms();
    }
    StepNavState();
}

void CA330_Rmp::UpdateNavGuard()
{
    for (GuardedCover& guard : navGuards) {
        guard.Update(event);
    }
    if (!navGuards[kClosedGuard].IsClosed()) {
        buttons[kNav].Update(event, navState == 1, LampTest());
    }
    navLatch.SetState(buttons[kNav].GetState() && side < 2);
}

void CA330_Rmp::SelectLamps()
{
    for (uint8_t& lamp : lamps) {
        lamp = 0;
    }
    const uint8_t power = inputs->Power;
    lamps[mode < kModeVor ? mode : mode - kModeVor + kFirstNavButton] = power;
    lamps[kSel] = inputs->SelCondition != 0 && power != 0 ? 1 : 0;
    lamps[kXfr] = power;
}

void CA330_Rmp::UpdateButtons()
{
    for (int32_t id = 0; id < kButtonCount; ++id) {
        if (id == kNav) {
            continue;
        }
        buttons[id].Update(event, lamps[id] != 0, LampTest());
        outputs->ButtonState[id] = buttons[id].GetState() ? 1 : 0;
    }
}

void CA330_Rmp::SelectMode()
{
    for (int32_t id = 0; id < kCommsModes; ++id) {
        if (buttons[id].GetState()) {
            mode = id;
            return;
        }
    }
    if (navState != 1) {
        return;
    }
    for (int32_t id = kFirstNavButton; id < kFirstNavButton + 4; ++id) {
        if (buttons[id].GetState()) {
            mode = id - kFirstNavButton + kModeVor;
            return;
        }
    }
}

void CA330_Rmp::StepNavState()
{
    if (navState == 0) {
        savedMode = mode;
        ResetNavStandby();
        outputs->NavState = 0;
        if (navLatch.IsRisingEdge()) {
            navState = 1;
        }
        return;
    }
    if (side == 2) {
        navState = 0;
        return;
    }
    outputs->NavState = 1;
    if (navLatch.IsRisingEdge()) {
        navState = 0;
        mode = savedMode;
    }
}

void CA330_Rmp::Draw(plat::Dc* dc)
{
    if (dc == nullptr || !initialised) {
        return;
    }
    for (CButtonClass& button : buttons) {
        button.Draw(*dc);
    }
    const bool open = (LampTest() || navState == 1) && Powered();
    navGuards[open ? kOpenGuard : kClosedGuard].Draw(*dc);
    onSwitch.Draw(*dc);
    knob.Draw(*dc);
    if (!Powered()) {
        ShowStandby(*dc, "       ");
        SafeCopy(activeText, "       ", sizeof(activeText));
        activeDisplay.SetDisplayPadded(activeText, *dc);
        return;
    }
    if (LampTest()) {
        ShowStandby(*dc, "8888888");
        SafeCopy(activeText, "8888888", sizeof(activeText));
        activeDisplay.SetDisplayPadded(activeText, *dc);
        return;
    }
    if (mode < kModeVor) {
        ShowCommsStandby(*dc);
    } else {
        ShowNavStandby(*dc);
    }
    ShowActive(*dc);
}

void CA330_Rmp::ShowStandby(plat::Dc& dc, const char* text)
{
    SafeCopy(standbyText, text, sizeof(standbyText));
    standbyDisplay.SetDisplayPadded(standbyText, dc);
}

void CA330_Rmp::ShowActive(plat::Dc& dc)
{
    const float* active = inputs->ActiveFrequency;
    switch (mode) {
    case 0:
    case 1:
    case 2:
        if (active[mode] > 30.001) {
            SafeSprintf(activeText, sizeof(activeText), "%7.3f", static_cast<double>(active[mode]));
        } else {
            SafeCopy(activeText, "   dAtA", sizeof(activeText));
        }
        break;
    case 3:
    case 4:
    case 5:
        SafeSprintf(activeText, sizeof(activeText), "%7.3f", static_cast<double>(active[mode]));
        break;
    case kModeVor:
        SafeSprintf(activeText, sizeof(activeText), "%7.3f", static_cast<double>(active[6 + side]));
        break;
    case kModeIls:
        SafeSprintf(activeText, sizeof(activeText), "%7.3f", static_cast<double>(active[10]));
        break;
    case kModeMls:
        SafeCopy(activeText, "      ", sizeof(activeText));
        break;
    default:
        SafeSprintf(activeText, sizeof(activeText), "  %5.1f", static_cast<double>(active[8 + side]));
        break;
    }
    activeDisplay.SetDisplayPadded(activeText, dc);
}

void CA330_Rmp::RefreshFromSharedMemory()
{
    if (outputs == nullptr) {
        return;
    }
    for (int32_t id = 0; id < kButtonCount; ++id) {
        buttons[id].SetState(outputs->ButtonState[id] != 0);
    }
    onSwitch.SetPosition(outputs->OnSwitch != 0 ? kSwitchOn : kSwitchOff);
}
