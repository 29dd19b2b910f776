#pragma once
// An upper half-circle gauge: the scale arc over the top (5 degrees below the horizontal on each
// side), an optional red band, up to three marks, a needle from the left over the top to the
// right (or a short needle across the rim) and an optional boxed digital value.
//
// The arc, band and marks use the angles of SemiCircleRecord (from straight below,
// counter-clockwise); the needle uses the Dial (from straight up, clockwise): the value is clamped
// to the record's minimum and maximum and the Dial shows half of it, so its full turn spreads the
// range over half a circle.
//
// Initialise comes before the placement: only the placement hands maximum, minimum and start
// angle to the Dial.
#include "app/BaseDisplayItem.h"
#include "app/Dial.h"
#include "app/TextRecord.h"
#include "ecam/items/SemiCircleRecord.h"

#include <cstdint>

class SemiCircle : public BaseDisplayItem {
public:
    SemiCircle();
    using BaseDisplayItem::Draw;

    void Initialise(const SemiCircleRecord& record);
    void SetUpPositions() override;
    void HideValue() { ValueHidden = true; }

    void Draw(float value, int32_t status);
    // The value limited to low..high; the value box filled in the colour.
    void DrawClamped(float value, int32_t status, double low, double high, plat::Colour boxColour);
    void DrawClampedOnBlack(float value, int32_t status, double low, double high);
    // The value limited to low..high, the scale arc always white, the needle in the colour.
    void DrawWithNeedleColour(float value, int32_t status, double low, double high, plat::Colour needleColour);

    const SemiCircleRecord& GetRecord() const { return Record; }
    // What the last draw was given (after its clamp).
    float GetValue() const { return Value; }
    int32_t GetStatus() const { return Status; }
    const Dial& GetDial() const { return Needles; }
    bool BandShown() const { return BandVisible; }
    uint16_t GetValueFlags() const { return ValueFlags; }
    int32_t GetRadius() const { return Radius; }

private:
    // A band is drawn only when its ends lie further apart than this, in degrees.
    static constexpr double kSmallestBand = 1.0;

    struct MarkPoints {
        plat::Point Outer;
        plat::Point Inner;
    };
    struct Form {
        plat::Colour ArcColour;
        bool ColouredNeedle; // DrawDialLine in NeedleColour, else DrawDialNeedle
        plat::Colour NeedleColour;
        plat::Colour BoxColour;
    };

    void SetUpPoints();
    void DrawForm(float value, int32_t status, const Form& form);
    void DrawNeedle(int32_t status, const Form& form);

    bool ValueHidden = false;
    float Value = 0.0f;
    int32_t Status = 0;
    SemiCircleRecord Record;
    Dial Needles;
    int32_t CentreX = 0;
    int32_t CentreY = 0;
    plat::Rect ArcRect;
    int32_t Radius = 0;
    plat::Point ArcStart;
    plat::Point ArcEnd;
    plat::Point BandStart;
    plat::Point BandEnd;
    MarkPoints Marks[3];
    plat::Rect ValueBox;
    bool BandVisible = false;
    uint16_t ValueFlags = TextFont213;
    plat::Point ValueAnchor;
};
