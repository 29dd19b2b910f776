#include "panels/CA320_AdiruPanel.h"

#include "base/record/GenericSimSharedMemory.h"
#include "base/text/TextFunctions.h"
#include "panels/ControlDefinition.h"

#include <cstring>

namespace {
const char* const kCA320_AdiruPanelSourceIdent = "%Z% A320_AdiruPanel QX-P-0001-03 A320_AdiruPanel.cpp $Revision: 1.1 $";
const char* const kCA320_AdiruPanelHeaderIdent = "%Z% A320_AdiruPanel QX-P-0001-03 A320_AdiruPanel.h $Revision: 1.1 $";


struct CA320_AdiruPanelButtonEntry {
    int32_t id;
    const char* imageSet;
    int32_t x;
    int32_t y;
};

// By table position; the keypad's ENT and 0 keys stand in the other order than their ids.
constexpr CA320_AdiruPanelButtonEntry kCA320_AdiruPanelButtons[CA320_AdiruPanel::kButtonCount] = {
    {0, "Buttons\\FaultOff", 30, 292},   {1, "Buttons\\FaultOff", 217, 292},  {2, "Buttons\\FaultOff", 124, 292},
    {3, "Buttons\\FaultAlign", 30, 180}, {4, "Buttons\\FaultAlign", 217, 180}, {5, "Buttons\\FaultAlign", 124, 180},
    {6, "Buttons\\Adirs1", 182, 67},     {7, "Buttons\\Adirs2", 209, 67},     {8, "Buttons\\Adirs3", 235, 67},
    {9, "Buttons\\Adirs4", 182, 92},     {10, "Buttons\\Adirs5", 209, 92},    {11, "Buttons\\Adirs6", 235, 92},
    {12, "Buttons\\Adirs7", 182, 119},   {13, "Buttons\\Adirs8", 209, 119},   {14, "Buttons\\Adirs9", 235, 119},
    {16, "Buttons\\AdirsEnt", 182, 145}, {15, "Buttons\\Adirs0", 209, 145},   {17, "Buttons\\AdirsClr", 235, 145},
};

struct CA320_AdiruPanelKnobEntry {
    uint8_t enabled[8];
    const char* imageSet;
    int32_t x;
    int32_t y;
    int32_t zoneExtension;
};

// By id: the three IR mode selectors (7 OFF, 0 NAV, 1 ATT), the data selector, the system selector
// (its zones reach 6 pixels past the knob, up to the column left of keys 1, 4 and 7).
constexpr CA320_AdiruPanelKnobEntry kCA320_AdiruPanelKnobs[CA320_AdiruPanel::kKnobCount] = {
    {{1, 1, 0, 0, 0, 0, 0, 1}, "Knobs\\BlankKnob", 27, 232, 8},
    {{1, 1, 0, 0, 0, 0, 0, 1}, "Knobs\\BlankKnob", 214, 232, 8},
    {{1, 1, 0, 0, 0, 0, 0, 1}, "Knobs\\BlankKnob", 121, 232, 8},
    {{1, 1, 1, 0, 0, 1, 1, 1}, "Knobs\\BlankRoundKnob", 24, 90, 10},
    {{1, 1, 0, 0, 0, 0, 1, 1}, "Knobs\\BlankKnob", 122, 90, 6},
};

constexpr int32_t kIrModeOff = 7;
constexpr int32_t kIrModeNav = 0;
constexpr int32_t kFirstIrButton = 3;
constexpr int32_t kAdrButtons = 3;
constexpr int32_t kEntryFormatNone = 3;
} // namespace

CA320_AdiruPanel::CA320_AdiruPanel()
    : CBasePanel(kCA320_AdiruPanelSourceIdent, kCA320_AdiruPanelHeaderIdent),
      lastKey(0),
      entryText{},
      entryCursor(0),
      clearHoldCount(0),
      entryShown(0),
      entryFormat(kEntryFormatNone),
      displayText{},
      entCount(-1),
      entPosition(0),
      outputs(nullptr),
      inputs(nullptr)
{
}

bool CA320_AdiruPanel::Initialise(const char* path, int32_t y, int32_t x)
{
    SetErrorText("Initialising ADIRU Panel Items");
    originX = x;
    originY = y;
    GenericSimSharedMemory* record = GetSharedRecord();
    if (record == nullptr) {
        SetErrorText("CA320_AdiruPanel::Initialise --> SharedMemory ptr not set");
        return false;
    }
    inputs = &record->a320Cockpit.AdiruPanelInputsA320;
    outputs = &record->a320Cockpit.AdiruPanelOutputsA320;
    const PanelDisplayDefinition displayDefinition = {kDisplayCells, path, 20, 22, originX, originY, scale};
    if (!display.Initialise(displayDefinition)) {
        SetErrorText(display.GetErrorText());
        return false;
    }
    SafeCopy(displayText, "0123456789012345", sizeof(displayText));
    ClearEntry();
    if (!InitialiseButtons(path) || !InitialiseKnobs(path) || !InitialiseLight(path)) {
        return false;
    }
    SetOffState();
    entryFormat = kEntryFormatNone;
    SetLatches(false);
    initialised = true;
    return true;
}

bool CA320_AdiruPanel::InitialiseButtons(const char* path)
{
    for (int32_t position = 0; position < kButtonCount; ++position) {
        const CA320_AdiruPanelButtonEntry& entry = kCA320_AdiruPanelButtons[position];
        // Ids 0 to 2 momentary with two lamps, 3 to 5 latching with two lamps, the keys momentary
        // with one lamp.
        const bool irButton = entry.id >= kFirstIrButton && entry.id < kFirstIrButton + 3;
        const bool key = entry.id >= kFirstIrButton + 3;
        const ControlDefinition definition = {entry.id, path, entry.imageSet, originX, originY, entry.x, entry.y,
                                              static_cast<uint8_t>(irButton ? 0 : 1), static_cast<uint8_t>(key ? 1 : 0),
                                              scale};
        if (!buttons[position].Initialise(definition)) {
            SetErrorText(buttons[position].GetErrorText());
            return false;
        }
        if (entry.id == kEntId) {
            entPosition = position;
        }
    }
    SetOffState();
    return true;
}

bool CA320_AdiruPanel::InitialiseKnobs(const char* path)
{
    for (int32_t id = 0; id < kKnobCount; ++id) {
        const CA320_AdiruPanelKnobEntry& entry = kCA320_AdiruPanelKnobs[id];
        KnobDefinition definition = {};
        definition.id = id;
        memcpy(definition.enabled, entry.enabled, sizeof(definition.enabled));
        definition.folder = path;
        definition.imageSet = entry.imageSet;
        definition.xOffset = entry.x;
        definition.yOffset = entry.y;
        definition.originX = originX;
        definition.originY = originY;
        definition.scale = scale;
        definition.verticalMargin = entry.zoneExtension;
        definition.horizontalMargin = entry.zoneExtension;
        if (!knobs[id].InitialiseWithMargins(definition)) {
            SetErrorText(knobs[id].GetErrorText());
            return false;
        }
    }
    return true;
}

bool CA320_AdiruPanel::InitialiseLight(const char* path)
{
    const ControlDefinition definition = {0, path, "Lights\\AdruOnBat", originX, originY, 34, 148, 0, 0, scale};
    if (!onBatLight.Initialise(definition)) {
        SetErrorText(onBatLight.GetErrorText());
        return false;
    }
    return true;
}

void CA320_AdiruPanel::SetLatches(bool state)
{
    for (QX_Remember& latch : adrLatches) {
        latch.SetState(state);
        latch.Accept();
    }
}

void CA320_AdiruPanel::WriteControlOutputs()
{
    for (int32_t position = 0; position < kButtonCount; ++position) {
        outputs->ButtonState[position] = buttons[position].GetState() ? 1 : 0;
    }
    for (int32_t id = 0; id < kKnobCount; ++id) {
        outputs->KnobPosition[id] = static_cast<uint32_t>(knobs[id].GetPosition());
    }
}

void CA320_AdiruPanel::SetOffState()
{
    if (outputs == nullptr) {
        return;
    }
    for (int32_t position = 0; position < kButtonCount; ++position) {
        if (position < kAdrButtons) {
            buttons[position].SetState(false);
        } else if (position < kFirstIrButton + 3) {
            buttons[position].SetState(true);
        }
    }
    for (int32_t id = 0; id < 3; ++id) {
        knobs[id].SetPosition(kIrModeOff);
    }
    WriteControlOutputs();
}

void CA320_AdiruPanel::ResetToDefault()
{
    if (outputs == nullptr) {
        return;
    }
    for (int32_t position = 0; position < kFirstIrButton + 3; ++position) {
        buttons[position].SetState(true);
    }
    for (int32_t id = 0; id < 3; ++id) {
        knobs[id].SetPosition(kIrModeNav);
    }
    SetLatches(true);
    WriteControlOutputs();
    SetLatches(true);
    for (int32_t id = 0; id < kAdrButtons; ++id) {
        outputs->ButtonState[id] = 1;
    }
}

void CA320_AdiruPanel::RefreshFromSharedMemory()
{
    if (outputs == nullptr) {
        return;
    }
    // Keypad lamps go by table position here (by id in Update: ENT and 0 differ).
    for (int32_t position = 0; position < kButtonCount; ++position) {
        CButtonClass& button = buttons[position];
        button.SetState(outputs->ButtonState[position] != 0);
        button.Update(nullptr, Lamp(2 * position), Lamp(2 * position + 1), LampTest());
    }
    for (int32_t id = 0; id < kKnobCount; ++id) {
        const uint32_t position = outputs->KnobPosition[id];
        if (position == 0 || position == 1 || position == 7) {
            knobs[id].SetPosition(static_cast<int32_t>(position));
        }
    }
    onBatLight.Update(inputs->OnBatLamp != 0, LampTest());
}

void CA320_AdiruPanel::UpdateDisplayText()
{
    if (inputs == nullptr) {
        return;
    }
    // Neither the entry nor the host's text need be terminated: both are cut to the display.
    const char* source = entryShown == 1 ? entryText : inputs->DisplayText;
    const size_t length = strnlen(source, kDisplayCells);
    memcpy(displayText, source, length);
    displayText[length] = '\0';
}

void CA320_AdiruPanel::Draw(plat::Dc* dc)
{
    if (dc == nullptr || !initialised) {
        return;
    }
    for (CButtonClass& button : buttons) {
        button.Draw(*dc);
    }
    for (KnobClass& knob : knobs) {
        knob.Draw(*dc);
    }
    onBatLight.Draw(*dc);
    UpdateDisplayText();
    if (knobs[kSystemSelector].GetPosition() == kSystemSelectorBlank) {
        display.SetDisplay("                ", *dc);
    } else {
        display.SetDisplayPadded(displayText, *dc);
    }
}
