#include "panels/CA330_RudderTrim.h"

#include "base/record/GenericSimSharedMemory.h"
#include "panels/PanelStartChecks.h"

#include <cstring>

namespace {
const char* const kCA330_RudderTrimSourceIdent = "%Z% A330_RudderTrim QX-P-0001-03 A330_RudderTrim.cpp $Revision: 1.1 $";
const char* const kCA330_RudderTrimHeaderIdent = "%Z% A330_RudderTrim QX-P-0001-03 A330_RudderTrim.h $Revision: 1.1 $";

struct CA330_RudderTrimPlacement {
    int32_t selectorX;
    int32_t selectorY;
    int32_t buttonX;
    int32_t buttonY;
    int32_t displayX;
    int32_t displayY;
};

constexpr CA330_RudderTrimPlacement kA330 = {155, 30, 245, 40, 50, 40};
constexpr CA330_RudderTrimPlacement kA320 = {155, 15, 245, 25, 53, 23};
constexpr int32_t kResetButtonId = 77;
const char* const kTestText = "+88.8";
} // namespace

CA330_RudderTrim::CA330_RudderTrim()
    : CBasePanel(kCA330_RudderTrimSourceIdent, kCA330_RudderTrimHeaderIdent), springCount(0), displayText{}, inputs(nullptr), outputs(nullptr)
{
}

bool CA330_RudderTrim::CheckAircraftFit()
{
    GenericSimSharedMemory* record = GetSharedRecord();
    if (record == nullptr) {
        return false;
    }
    inputs = BlockForType(aircraftType, record->cockpit.RudderTrimInputs, record->a320Cockpit.RudderTrimInputsA320);
    outputs = BlockForType(aircraftType, record->cockpit.RudderTrimOutputs, record->a320Cockpit.RudderTrimOutputsA320);
    return inputs != nullptr && outputs != nullptr;
}

bool CA330_RudderTrim::Initialise(const char* path, int32_t y, int32_t x)
{
    SetErrorText("Initialising Rudder Trim Panel Items");
    if (!CheckRecordAndFit(*this, "CA330_RudderTrim")) {
        return false;
    }
    const CA330_RudderTrimPlacement& place = IsA330Type(aircraftType) ? kA330 : kA320;
    const PanelDisplayDefinition displayDefinition = {kDisplayCells, path, place.displayX, place.displayY, x, y, scale};
    if (!display.Initialise(displayDefinition)) {
        SetErrorText(display.GetErrorText());
        return false;
    }
    originX = x;
    originY = y;
    KnobDefinition knob = {};
    knob.enabled[kNoseLeft] = 1;
    knob.enabled[kNeutral] = 1;
    knob.enabled[kNoseRight] = 1;
    knob.folder = path;
    knob.imageSet = "Knobs\\RudderKnob";
    knob.xOffset = place.selectorX;
    knob.yOffset = place.selectorY;
    knob.originX = originX;
    knob.originY = originY;
    knob.scale = scale;
    if (!selector.Initialise(knob)) {
        SetErrorText(selector.GetErrorText());
        return false;
    }
    selector.SetPosition(kNeutral);
    const ControlDefinition button = {kResetButtonId, path, "Buttons\\ResetButton", originX, originY,
                                      place.buttonX, place.buttonY, 1, 1, scale};
    if (!resetButton.Initialise(button)) {
        SetErrorText(resetButton.GetErrorText());
        return false;
    }
    initialised = true;
    return true;
}

void CA330_RudderTrim::Update(const CockpitMouseEvent* event)
{
    if (outputs == nullptr) {
        return;
    }
    if (locked) {
        RefreshFromSharedMemory();
        return;
    }
    selector.Update(event);
    const int32_t position = selector.GetPosition();
    outputs->NoseLeft = position == kNoseLeft ? 1 : 0;
    outputs->NoseRight = position == kNoseRight ? 1 : 0;
    outputs->Neutral = position == kNeutral ? 1 : 0;
    // The spring holds while the left button is down and returns the selector after that.
    if (position == kNeutral) {
        springCount = kSpringUpdates;
    } else if (event == nullptr || MouseCode(*event) != kMouseLeftDown) {
        --springCount;
    }
    if (springCount < 0 && position != kNeutral) {
        selector.SetPosition(kNeutral);
    }
    resetButton.UpdateOnOff(event, false, LampTest());
    outputs->ResetButton = resetButton.GetState() ? 1 : 0;
}

const char* CA330_RudderTrim::GetDisplayText()
{
    if (inputs == nullptr) {
        displayText[0] = '\0';
        return displayText;
    }
    // The host's text need not be terminated: at most the display's cells are read.
    const char* source = LampTest() ? kTestText : inputs->TrimText;
    const size_t length = strnlen(source, kDisplayCells);
    memcpy(displayText, source, length);
    displayText[length] = '\0';
    return displayText;
}

void CA330_RudderTrim::Draw(plat::Dc* dc)
{
    if (dc == nullptr || !initialised) {
        return;
    }
    // Padded, so a shorter text leaves no cell of the one before.
    display.SetDisplayPadded(GetDisplayText(), *dc);
    selector.Draw(*dc);
    resetButton.Draw(*dc);
}

void CA330_RudderTrim::RefreshFromSharedMemory()
{
    if (outputs == nullptr) {
        return;
    }
    if (outputs->NoseLeft != 0) {
        selector.SetPosition(kNoseLeft);
    } else if (outputs->NoseRight != 0) {
        selector.SetPosition(kNoseRight);
    } else {
        selector.SetPosition(kNeutral);
    }
}

void CA330_RudderTrim::ResetToDefault() {}
