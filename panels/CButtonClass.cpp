#include "panels/CButtonClass.h"

namespace {
const char* const kCButtonClassSourceIdent = "%Z% QX-P-0001-02 QX-P-0001-03-2101 CButtonClass.h $Revision: 1.6 $";
const char* const kCButtonClassHeaderIdent = "%Z% QX-P-0001-02 QX-P-0001-02-1200 CButtonClass.h $Revision: 1.2 $";

const char* const kTwoLampFiles[kImageSlots] = {
    "\\TopIn.bmp", "\\BotIn.bmp", "\\BothIn.bmp", "\\NoneIn.bmp",
    "\\TopOut.bmp", "\\BotOut.bmp", "\\BothOut.bmp", "\\NoneOut.bmp",
};
const char* const kOnOffFiles[4] = {"\\OnIn.bmp", "\\OffIn.bmp", "\\OnOut.bmp", "\\OffOut.bmp"};
} // namespace

CButtonClass::CButtonClass() : CButtonClass(kCButtonClassSourceIdent, kCButtonClassHeaderIdent) {}

CButtonClass::CButtonClass(const char* sourceIdentification, const char* headerIdentification)
    : CBaseCockpitControl(sourceIdentification, headerIdentification),
      onOffMode(false),
      momentary(false),
      pressedState(kButtonOut),
      lampState(kLampNone),
      id(0),
      disabled(false),
      lastCode(0)
{
    imageIndex = 0;
}

void CButtonClass::SetModes(bool onOff, bool isMomentary)
{
    onOffMode = onOff;
    momentary = isMomentary;
}

bool CButtonClass::Initialise(const ControlDefinition& definition)
{
    ControlSetup setup = MakeControlSetup(ControlKind::Button);
    const bool onOff = definition.onOff != 0;
    const int32_t count = onOff ? 4 : kImageSlots;
    for (int32_t slot = 0; slot < count; ++slot) {
        BuildImagePath(setup.imagePaths[slot], definition.folder, "\\", definition.imageSet,
                       onOff ? kOnOffFiles[slot] : kTwoLampFiles[slot]);
    }
    TakePlacement(definition, setup);
    SetModes(onOff, definition.momentary != 0);
    setup.twoImage = onOff ? 1 : 0;
    const bool result = CBaseCockpitControl::Initialise(setup);
    id = definition.id;
    return result;
}

int32_t CButtonClass::SelectLamps(bool top, bool bottom, bool test)
{
    if (test || (top && bottom)) {
        return kLampBoth;
    }
    if (top) {
        return kLampTop;
    }
    return bottom ? kLampBottom : kLampNone;
}

// Two-lamp: out 4 + lamp state, in the lamp state. On/off: out 2 lit / 3 unlit, in 0 / 1.
// A pressed state outside 0 .. 2 leaves the image as it is.
void CButtonClass::SelectImageForState()
{
    if (pressedState < kButtonOut || pressedState > kButtonLatched) {
        return;
    }
    const bool in = pressedState != kButtonOut;
    if (onOffMode) {
        const int32_t unlit = lampState == kLampTop ? 0 : 1;
        imageIndex = (in ? 0 : 2) + unlit;
    } else {
        imageIndex = (in ? 0 : 4) + lampState;
    }
}

void CButtonClass::Update(const CockpitMouseEvent* event, bool topLamp, bool bottomLamp, bool lampTest)
{
    if (onOffMode) {
        UpdateOnOff(event, topLamp, lampTest);
        return;
    }
    lampState = SelectLamps(topLamp, bottomLamp, lampTest);
    if (event == nullptr) {
        return;
    }
    SelectImageForState();
    HandleMouse(event);
}

void CButtonClass::UpdateOnOff(const CockpitMouseEvent* event, bool lamp, bool lampTest)
{
    lampState = lamp || lampTest ? kLampTop : kLampNone;
    if (event == nullptr) {
        return;
    }
    SelectImageForState();
    HandleMouse(event);
}

void CButtonClass::SetOnOffLamp(bool lamp, bool lampTest)
{
    lampState = lamp || lampTest ? kLampTop : kLampNone;
    SelectImageForState();
}

// A latching button set in is latched, as a click leaves it, so that the next click releases it; a
// momentary one is held in until the next release over it.
void CButtonClass::SetState(bool pressed)
{
    pressedState = pressed ? (momentary ? kButtonPressed : kButtonLatched) : kButtonOut;
    SelectImageForState();
}

bool CButtonClass::GetState() const
{
    return pressedState == kButtonPressed || pressedState == kButtonLatched;
}

void CButtonClass::SetDisabled(bool isDisabled)
{
    disabled = isDisabled;
}

void CButtonClass::HandleMouse(const CockpitMouseEvent* event)
{
    if (disabled || event == nullptr) {
        return;
    }
    PanelPoint local;
    GetLocalPointer(local, event);
    if (local.x < 0 || local.x > Width() || local.y < 0 || local.y > Height()) {
        if (momentary) {
            pressedState = kButtonOut;
        }
        return;
    }
    const int32_t code = MouseCode(*event);
    const bool pressStarts = code == kMouseLeftDown && lastCode != kMouseLeftDown;
    switch (pressedState) {
    case kButtonOut:
        if (pressStarts) {
            pressedState = kButtonPressed;
        }
        break;
    case kButtonPressed:
        if (code != kMouseLeftDown && lastCode == kMouseLeftDown) {
            pressedState = momentary ? kButtonOut : kButtonLatched;
        }
        break;
    case kButtonLatched:
        if (pressStarts) {
            pressedState = kButtonOut;
        }
        break;
    default:
        break;
    }
    lastCode = code;
}

void CButtonClass::DrawButton(plat::Dc& dc)
{
    Draw(dc);
}
