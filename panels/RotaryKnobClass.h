#pragma once
// A knob that sets a number: holding the left button on its right half increases the value, on
// its left half decreases it, faster the longer it is held. Turning the wheel over it pulls it
// (towards the user) or pushes it (away), which it reports and shows with a pulled or pushed
// picture for a few calls. The value is clamped or wraps around between a minimum and a maximum.
#include "panels/CBaseCockpitControl.h"

struct RotaryKnobDefinition {
    const char* folder;    // the cockpit bitmap folder
    const char* images[3]; // below the folder's "\RotaryKnobs\": pulled, pushed, at rest
    int32_t xOffset;       // before scaling
    int32_t yOffset;
    int32_t originX;       // the panel's origin
    int32_t originY;
    int32_t step;
    int32_t maximum;
    int32_t minimum;
    int32_t unused;
    double scale;          // the panel's
};

// Wheel images.
constexpr int32_t kRotaryPulled = 0;
constexpr int32_t kRotaryPushed = 1;
constexpr int32_t kRotaryAtRest = 2;

class RotaryKnobClass : public CBaseCockpitControl {
public:
    RotaryKnobClass();

    bool Initialise(const RotaryKnobDefinition& definition);
    // Press handling and stepping, then the value is clamped (Update) or wraps (UpdateWrapping).
    void Update(const CockpitMouseEvent* event);
    void UpdateWrapping(const CockpitMouseEvent* event);
    void UpdateWrap(const CockpitMouseEvent* event) { UpdateWrapping(event); }

    int32_t GetValue() const { return value; }
    void SetValue(int32_t newValue);
    void SetLimits(int32_t newMaximum, int32_t newMinimum);
    void SetStep(int32_t newStep) { step = newStep; }
    void RestoreStep() { step = defaultStep; }
    void SetFixedStep() { fixedStep = true; }
    void SetSteadyStepping() { SetFixedStep(); }
    void StepOnEveryUpdate() { everyUpdate = true; }
    void SetStepOnEveryUpdate(bool every) { everyUpdate = every; }
    bool HasChanged() const { return changed; }

    bool IsIncreasePressed(const CockpitMouseEvent* event);
    bool IsDecreasePressed(const CockpitMouseEvent* event);
    bool IsPointerOverZones(const CockpitMouseEvent* event);
    bool IsOnKnob(const CockpitMouseEvent* event) { return IsPointerOverZones(event); }
    // The signed increment of a held click, without changing the value.
    int32_t GetClickIncrement(const CockpitMouseEvent* event);
    int32_t GetClicks(const CockpitMouseEvent* event) { return GetClickIncrement(event); }
    bool GetWheelAction(const CockpitMouseEvent* event, bool& pulled, bool& pushed);
    bool CheckPushPull(const CockpitMouseEvent* event, bool& pulled, bool& pushed)
    {
        return GetWheelAction(event, pulled, pushed);
    }
    void SetWheelImage(int32_t image) { wheelImage = image; }
    void SetPicture(int32_t image) { SetWheelImage(image); }
    int32_t GetWheelImage() const { return wheelImage; }

    void Draw(plat::Dc& dc) override;

    void StepFixed(int32_t px, int32_t py);
    void StepAccelerating(int32_t px, int32_t py);
    static bool IsInZone(const PanelRect& zone, int32_t px, int32_t py);

private:
    // Steps 1 to 4 of an update; true when the value was stepped and must be limited.
    bool HandlePress(const CockpitMouseEvent* event);
    void BuildZones();
    // The zone the point is in: +1 increase, -1 decrease, 0 neither.
    int32_t ZoneSign(int32_t px, int32_t py) const;
    int32_t PointerZoneSign(const CockpitMouseEvent* event);
    void AddSteps(int32_t sign, int32_t multiple);

    int32_t positionX;
    int32_t positionY;
    bool pointerOverZones;
    bool changed;
    bool fixedStep;
    int32_t accelerationCounter;
    bool initialised;
    PanelRect sizeRect;
    int32_t pressState;
    int32_t updateCounter;
    int32_t value;
    PanelRect decreaseZone;
    PanelRect increaseZone;
    int32_t step;
    int32_t defaultStep;
    bool everyUpdate;
    int32_t wheelCountdown;
    int32_t wheelImage;
    int32_t maximum;
    int32_t minimum;
};
