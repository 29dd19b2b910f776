#include "panels/CNavPanel.h"

#include "base/record/GenericSimSharedMemory.h"
#include "base/text/TextFunctions.h"
#include "panels/ControlDefinition.h"
#include "panels/PanelStartChecks.h"

#include <cstring>

namespace {
const char* const kCNavPanelSourceIdent = "%Z% NavPanel QX-P-0001-03 NavPanel.cpp $Revision: 1.1 $";
const char* const kCNavPanelHeaderIdent = "%Z% NavPanel QX-P-0001-03 NavPanel.h $Revision: 1.1 $";

struct Place {
    int32_t x;
    int32_t y;
};

struct CNavPanelButtonEntry {
    const char* imageSet;
    Place at[2]; // by side
};

// By id; FD and LS latch, the others are momentary.
constexpr CNavPanelButtonEntry kButtons[CNavPanel::kButtonCount] = {
    {"Buttons\\Cstr", {{96, 28}, {194, 28}}}, {"Buttons\\Wpt", {{142, 28}, {148, 28}}},
    {"Buttons\\VorD", {{188, 28}, {102, 28}}}, {"Buttons\\Ndb", {{234, 28}, {56, 28}}},
    {"Buttons\\Aprt", {{280, 28}, {10, 28}}}, {"Buttons\\Fd", {{10, 145}, {283, 145}}},
    {"Buttons\\Ls", {{57, 145}, {235, 145}}},
};
constexpr Place kRangeSelector[2] = {{243, 90}, {15, 90}};
constexpr Place kModeSelector[2] = {{133, 90}, {130, 90}};
constexpr Place kSwitches[2][2] = {{{130, 150}, {250, 150}}, {{15, 150}, {130, 150}}}; // by side, then switch
constexpr Place kBaroDisplay[2] = {{16, 40}, {250, 40}};
constexpr Place kBaroKnob[2] = {{16, 85}, {250, 85}};
constexpr Place kBaroLight[2] = {{10, 30}, {250, 30}};
constexpr int32_t kBaroLightId = 43;
constexpr int32_t kSelectorPosition3 = 3;
constexpr const char* kSwitchImages[3] = {"SwitchAdf.bmp", "SwitchNoVorAdf.bmp", "SwitchVOR.bmp"};

KnobDefinition SelectorDefinition(const char* path, const char* imageSet, Place at, int32_t originX, int32_t originY,
                                  double scale)
{
    KnobDefinition definition = {};
    const uint8_t enabled[8] = {1, 1, 1, 1, 0, 0, 1, 1};
    memcpy(definition.enabled, enabled, sizeof(definition.enabled));
    definition.folder = path;
    definition.imageSet = imageSet;
    definition.xOffset = at.x;
    definition.yOffset = at.y;
    definition.originX = originX;
    definition.originY = originY;
    definition.scale = scale;
    return definition;
}
} // namespace

CNavPanel::CNavPanel()
    : CBasePanel(kCNavPanelSourceIdent, kCNavPanelHeaderIdent),
      side(0),
      hPa(kStdHpa),
      inHg(0),
      stdOn(0),
      unitInHg(0),
      previousCode(0),
      stdPending(1),
      displayText{},
      inputs(nullptr),
      outputs(nullptr),
      otherOutputs(nullptr)
{
}

bool CNavPanel::CheckAircraftFit()
{
    GenericSimSharedMemory* record = GetSharedRecord();
    if (record == nullptr) {
        return false;
    }
    const int32_t other = side == 0 ? 1 : 0;
    inputs = BlockForType(aircraftType, record->cockpit.NavPanelInputs[side], record->a320Cockpit.NavPanelInputsA320[side]);
    outputs =
        BlockForType(aircraftType, record->cockpit.NavPanelOutputs[side], record->a320Cockpit.NavPanelOutputsA320[side]);
    otherOutputs =
        BlockForType(aircraftType, record->cockpit.NavPanelOutputs[other], record->a320Cockpit.NavPanelOutputsA320[other]);
    return inputs != nullptr && outputs != nullptr && otherOutputs != nullptr;
}

bool CNavPanel::Initialise(const char* path, int32_t y, int32_t x, int32_t panelSide)
{
    SetErrorText("Initialising Nav Panel Items");
    side = panelSide == 1 ? 1 : 0;
    scale = 1.0;
    originX = x;
    originY = y;
    if (!CheckRecordAndFit(*this, "CNavPanel")) {
        return false;
    }
    if (!InitialiseButtons(path)) {
        SetErrorText("CNavPanel::Initialise --> Could not set up panel buttons");
        return false;
    }
    if (!InitialiseSelectors(path)) {
        return false;
    }
    if (!InitialiseSwitches(path)) {
        SetErrorText("CNavPanel::Initialise --> Could not set up switches");
        return false;
    }
    if (!InitialiseBaro(path)) {
        return false;
    }
    initialised = true;
    return true;
}

bool CNavPanel::InitialiseButtons(const char* path)
{
    for (int32_t id = 0; id < kButtonCount; ++id) {
        const CNavPanelButtonEntry& entry = kButtons[id];
        const uint8_t momentary = id == kFd || id == kLs ? 0 : 1;
        const ControlDefinition definition = {id, path, entry.imageSet, originX, originY, entry.at[side].x,
                                              entry.at[side].y, momentary, 1, scale};
        if (!buttons[id].Initialise(definition)) {
            return false;
        }
    }
    return true;
}

bool CNavPanel::InitialiseSelectors(const char* path)
{
    if (!rangeSelector.Initialise(
            SelectorDefinition(path, "Knobs\\RangeKnob", kRangeSelector[side], originX, originY, scale))) {
        SetErrorText("CNavPanel::Initialise --> Could not set up panel range knob");
        return false;
    }
    const bool a320 = IsA320Type(aircraftType);
    KnobDefinition mode = SelectorDefinition(path, a320 ? "Knobs\\A320NavDisplayKnob" : "Knobs\\NavDisplayKnob",
                                             kModeSelector[side], originX, originY, scale);
    if (a320) {
        mode.enabled[kSelectorPosition3] = 0;
    }
    if (!modeSelector.Initialise(mode)) {
        SetErrorText("CNavPanel::Initialise --> Could not set up mode knob");
        return false;
    }
    return true;
}

bool CNavPanel::InitialiseSwitches(const char* path)
{
    for (int32_t which = 0; which < 2; ++which) {
        SwitchDefinition definition = {};
        definition.id = which;
        definition.folder = path;
        definition.type = kSwitchHorizontal3;
        for (int32_t image = 0; image < 3; ++image) {
            SafeCopy(definition.images[image], kSwitchImages[image], kImagePathSize);
        }
        definition.originX = originX;
        definition.originY = originY;
        definition.xOffset = kSwitches[side][which].x;
        definition.yOffset = kSwitches[side][which].y;
        definition.scale = scale;
        if (!switches[which].Initialise(definition)) {
            return false;
        }
    }
    return true;
}

bool CNavPanel::InitialiseBaro(const char* path)
{
    const PanelDisplayDefinition display = {kDisplayCells, path, kBaroDisplay[side].x, kBaroDisplay[side].y,
                                            originX, originY, scale};
    if (!baroDisplay.Initialise(display)) {
        SetErrorText("CNavPanel::Initialise --> Could not set up Baro display");
        return false;
    }
    const Place knob = kBaroKnob[side];
    const RotaryKnobDefinition hPaDefinition = {
        path, {"BaroKnobPull.bmp", "BaroKnob.bmp", "BaroKnob.bmp"}, knob.x, knob.y, originX, originY, 1, 1100, 750, 0,
        scale};
    const RotaryKnobDefinition inHgDefinition = {
        path, {"BaroKnobPull.bmp", "BaroKnobHg.bmp", "BaroKnobHg.bmp"}, knob.x, knob.y, originX, originY, 1, 3500, 2500,
        0, scale};
    if (!hPaKnob.Initialise(hPaDefinition) || !inHgKnob.Initialise(inHgDefinition)) {
        SetErrorText("CNavPanel::Initialise --> Could not set up Baro knob");
        return false;
    }
    hPaKnob.SetSteadyStepping();
    const ControlDefinition light = {kBaroLightId, path, "Lights\\Baro", originX, originY, kBaroLight[side].x,
                                     kBaroLight[side].y, 0, 0, scale};
    if (!baroLight.Initialise(light)) {
        SetErrorText("CNavPanel::Initialise --> Could not set up Baro Text");
        return false;
    }
    return true;
}

void CNavPanel::Update(const CockpitMouseEvent* event)
{
    if (outputs == nullptr) {
        return;
    }
    if (stdPending != 0) {
        stdPending = 0;
        SetStd();
    }
    SetOwnLock(outputs->Lock != 0);
    if (IsLocked()) {
        RefreshFromSharedMemory();
        return;
    }
    for (int32_t id = 0; id < kButtonCount; ++id) {
        buttons[id].Update(event, inputs->Lamps[2 * id] != 0, LampTest());
        outputs->ButtonState[id] = buttons[id].GetState() ? 1 : 0;
    }
    rangeSelector.Update(event);
    modeSelector.Update(event);
    outputs->RangeSelector = static_cast<uint32_t>(rangeSelector.GetPosition());
    outputs->ModeSelector = static_cast<uint32_t>(modeSelector.GetPosition());
    switches[0].Update(event);
    switches[0].WriteOutput(outputs->Switch1);
    switches[1].Update(event);
    switches[1].WriteOutput(outputs->Switch2);
    const int32_t setting = StepBaro(event);
    if (stdOn != 0) {
        if (setting != kStdHpa) {
            stdOn = 0;
        }
        outputs->BaroReference = 1013.25f;
    } else {
        outputs->BaroReference = static_cast<float>(unitInHg != 0 ? inHg : hPa);
    }
    UpdateBaroLight();
}

void CNavPanel::UpdateBaroLight()
{
    // An inHg value (29.92 shown as "2992") darkens the light.
    const char first = outputs->BaroText[0];
    baroLight.Update(first != '2' && first != '3', LampTest());
}

void CNavPanel::RefreshFromSharedMemory()
{
    if (outputs == nullptr) {
        return;
    }
    for (int32_t id = 0; id < kButtonCount; ++id) {
        buttons[id].SetLamp(inputs->Lamps[2 * id] != 0, LampTest());
    }
    rangeSelector.SetPosition(static_cast<int32_t>(outputs->RangeSelector & 0x7fffffffu));
    modeSelector.SetPosition(static_cast<int32_t>(outputs->ModeSelector & 0x7fffffffu));
    switches[0].ReadOutput(outputs->Switch1);
    switches[1].ReadOutput(outputs->Switch2);
}

void CNavPanel::ResetToDefault()
{
    switches[0].SetPosition(kVor);
    switches[1].SetPosition(kVor);
}

bool CNavPanel::ToggleFd()
{
    CButtonClass& fd = buttons[kFd];
    fd.SetState(!fd.GetState());
    if (outputs != nullptr) {
        outputs->ButtonState[kFd] = fd.GetState() ? 1 : 0;
    }
    return fd.GetState();
}

void CNavPanel::SetPanelState(const NavPanelState& state)
{
    hPaKnob.SetValue(state.hPa);
    rangeSelector.SetPosition(static_cast<int32_t>(state.rangePosition & 0x7fffffffu));
    modeSelector.SetPosition(static_cast<int32_t>(state.modePosition & 0x7fffffffu));
    switches[0].SetPosition(static_cast<int32_t>(state.switch1Position & 0x7fffffffu));
    switches[1].SetPosition(static_cast<int32_t>(state.switch2Position & 0x7fffffffu));
    if (state.buttonId >= 1 && state.buttonId <= 6) {
        buttons[state.buttonId].SetState(true);
    }
    buttons[kFd].SetState(state.fd != 0);
    buttons[kLs].SetState(state.ls != 0);
}

void CNavPanel::CopyToOtherSide()
{
    if (outputs != nullptr && otherOutputs != nullptr) {
        memcpy(otherOutputs, outputs, sizeof(NavPanelOutputsBlock));
    }
}

void CNavPanel::Draw(plat::Dc* dc)
{
    if (dc == nullptr || !initialised) {
        return;
    }
    for (CButtonClass& button : buttons) {
        button.Draw(*dc);
    }
    rangeSelector.Draw(*dc);
    modeSelector.Draw(*dc);
    switches[0].Draw(*dc);
    switches[1].Draw(*dc);
    ActiveKnob().Draw(*dc);
    ShowBaro(*dc);
}
