#include "panels/RotaryKnobClass.h"

#include "base/numerics/Limit.h"
#include "platform/Dc.h"

namespace {
const char* const kRotaryKnobClassSourceIdent = "%Z% QX-P-0001-02 QX-P-0001-03-2106 CButtonClass.h $Revision: 1.6 $";
const char* const kRotaryKnobClassHeaderIdent = "%Z% QX-P-0001-02 QX-P-0001-03-2106 RotaryKnobClass.h $Revision: 1.2 $";

// A pull or push shows its picture, and further wheel events are ignored, for this many calls.
constexpr int32_t kWheelHoldCalls = 5;

int32_t CountUp(int32_t counter)
{
    return counter < INT32_MAX ? counter + 1 : counter;
}
} // namespace

RotaryKnobClass::RotaryKnobClass()
    : CBaseCockpitControl(kRotaryKnobClassSourceIdent, kRotaryKnobClassHeaderIdent),
      positionX(0),
      positionY(0),
      pointerOverZones(false),
      changed(false),
      fixedStep(false),
      accelerationCounter(0),
      initialised(false),
      sizeRect{0, 0, 0, 0},
      pressState(0),
      updateCounter(0),
      value(0),
      decreaseZone{0, 0, 0, 0},
      increaseZone{0, 0, 0, 0},
      step(1),
      defaultStep(1),
      everyUpdate(false),
      wheelCountdown(0),
      wheelImage(kRotaryPulled),
      maximum(0),
      minimum(0)
{
}

bool RotaryKnobClass::Initialise(const RotaryKnobDefinition& definition)
{
    ControlSetup setup = MakeControlSetup(ControlKind::RotaryKnob);
    for (int32_t slot = 0; slot < 3; ++slot) {
        BuildImagePath(setup.imagePaths[slot], definition.folder, "\\RotaryKnobs\\", definition.images[slot], "");
    }
    TakePlacement(definition, setup);
    positionX = setup.x;
    positionY = setup.y;
    initialised = CBaseCockpitControl::Initialise(setup);
    if (initialised) {
        GetSize(sizeRect);
        BuildZones();
        step = definition.step;
        defaultStep = definition.step;
        maximum = definition.maximum;
        minimum = definition.minimum;
    }
    return initialised;
}

void RotaryKnobClass::BuildZones()
{
    const int32_t half = sizeRect.right / 2;
    decreaseZone = {0, 0, half, sizeRect.bottom};
    increaseZone = {half, 0, sizeRect.right, sizeRect.bottom};
}

bool RotaryKnobClass::IsInZone(const PanelRect& zone, int32_t px, int32_t py)
{
    return IsStrictlyInside(zone, px, py);
}

int32_t RotaryKnobClass::ZoneSign(int32_t px, int32_t py) const
{
    if (IsInZone(increaseZone, px, py)) {
        return 1;
    }
    return IsInZone(decreaseZone, px, py) ? -1 : 0;
}

void RotaryKnobClass::AddSteps(int32_t sign, int32_t multiple)
{
    value = ClampToPixel(static_cast<int64_t>(value) + static_cast<int64_t>(sign) * step * multiple);
}

void RotaryKnobClass::SetValue(int32_t newValue)
{
    value = newValue < minimum ? minimum : newValue;
    if (value > maximum) {
        value = maximum;
    }
}

void RotaryKnobClass::SetLimits(int32_t newMaximum, int32_t newMinimum)
{
    maximum = newMaximum;
    minimum = newMinimum;
}

// A new press steps at once; a held press steps on every update with the every-update flag,
// else only on updates whose counter is even.
bool RotaryKnobClass::HandlePress(const CockpitMouseEvent* event)
{
    if (event == nullptr) {
        return false;
    }
    const bool held = MouseCode(*event) == kMouseLeftDown;
    if (!held) {
        accelerationCounter = 0;
    }
    updateCounter = updateCounter < INT32_MAX ? updateCounter + 1 : 0;
    changed = false;
    if (pressState == 0) {
        if (!held) {
            return false;
        }
        pressState = 1;
    } else {
        if (!held) {
            pressState = 0;
            return false;
        }
        if (!everyUpdate && updateCounter % 2 != 0) {
            return false;
        }
    }
    PanelPoint local;
    GetLocalPointer(local, event);
    if (fixedStep) {
        StepFixed(local.x, local.y);
    } else {
        StepAccelerating(local.x, local.y);
    }
    return true;
}

void RotaryKnobClass::Update(const CockpitMouseEvent* event)
{
    if (!HandlePress(event)) {
        return;
    }
    if (value < minimum) {
        value = minimum;
    }
    if (value > maximum) {
        value = maximum;
    }
}

void RotaryKnobClass::UpdateWrapping(const CockpitMouseEvent* event)
{
    if (!HandlePress(event)) {
        return;
    }
    if (value < minimum) {
        value = maximum;
    } else if (value > maximum) {
        value = minimum;
    }
}

void RotaryKnobClass::StepFixed(int32_t px, int32_t py)
{
    const int32_t sign = ZoneSign(px, py);
    if (sign != 0) {
        AddSteps(sign, 1);
        changed = true;
    }
}

// One step on the first update of a press, nothing on updates 2 to 8, then step x (n / 8).
void RotaryKnobClass::StepAccelerating(int32_t px, int32_t py)
{
    accelerationCounter = CountUp(accelerationCounter);
    const int32_t n = accelerationCounter;
    const int32_t sign = ZoneSign(px, py);
    if (sign == 0) {
        return;
    }
    if (n < 2) {
        AddSteps(sign, 1);
    } else if (n > 8) {
        AddSteps(sign, n / 8);
    }
    changed = true;
}

// 1 on the first call of a press, 0 on calls 2 to 5, then n / 5 limited to 1 .. 5.
int32_t RotaryKnobClass::GetClickIncrement(const CockpitMouseEvent* event)
{
    if (event == nullptr || MouseCode(*event) != kMouseLeftDown) {
        accelerationCounter = 0;
        return 0;
    }
    accelerationCounter = CountUp(accelerationCounter);
    const int32_t n = accelerationCounter;
    const int32_t sign = PointerZoneSign(event);
    if (n < 2) {
        return sign;
    }
    return n <= 5 ? 0 : sign * Limit(1, n / 5, 5);
}

int32_t RotaryKnobClass::PointerZoneSign(const CockpitMouseEvent* event)
{
    PanelPoint local;
    GetLocalPointer(local, event);
    return ZoneSign(local.x, local.y);
}

bool RotaryKnobClass::IsIncreasePressed(const CockpitMouseEvent* event)
{
    return event != nullptr && MouseCode(*event) == kMouseLeftDown && PointerZoneSign(event) > 0;
}

bool RotaryKnobClass::IsDecreasePressed(const CockpitMouseEvent* event)
{
    return event != nullptr && MouseCode(*event) == kMouseLeftDown && PointerZoneSign(event) < 0;
}

bool RotaryKnobClass::IsPointerOverZones(const CockpitMouseEvent* event)
{
    pointerOverZones = PointerZoneSign(event) != 0;
    return pointerOverZones;
}

bool RotaryKnobClass::GetWheelAction(const CockpitMouseEvent* event, bool& pulled, bool& pushed)
{
    if (!initialised || event == nullptr) {
        return false;
    }
    // Held at 0 once run out: any value up to 0 lets the next wheel event through.
    wheelCountdown = wheelCountdown > 0 ? wheelCountdown - 1 : 0;
    if (wheelCountdown > 0) {
        return false;
    }
    pulled = false;
    pushed = false;
    const bool over = PointerZoneSign(event) != 0;
    wheelImage = kRotaryAtRest;
    if (!over) {
        return false;
    }
    const int32_t code = MouseCode(*event);
    if (code == kMouseWheelTowards) {
        pulled = true;
        wheelImage = kRotaryPulled;
    } else if (code == kMouseWheelAway) {
        pushed = true;
        wheelImage = kRotaryPushed;
    } else {
        return false;
    }
    wheelCountdown = kWheelHoldCalls;
    return true;
}

void RotaryKnobClass::Draw(plat::Dc& dc)
{
    if (wheelImage >= 0 && wheelImage <= 2) {
        DrawSlotAt(dc, wheelImage, positionX, positionY);
    }
    if (outline) {
        // The two click zones framed in red, one pixel wide.
        const plat::Brush red = plat::Brush::Solid(0x0000FF);
        for (const PanelRect& zone : {decreaseZone, increaseZone}) {
            const PanelRect box = OffsetRect(zone, positionX, positionY);
            dc.FillRect({box.left, box.top, box.right, box.top + 1}, red);
            dc.FillRect({box.left, box.bottom - 1, box.right, box.bottom}, red);
            dc.FillRect({box.left, box.top, box.left + 1, box.bottom}, red);
            dc.FillRect({box.right - 1, box.top, box.right, box.bottom}, red);
        }
    }
}
