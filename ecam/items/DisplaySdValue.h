#pragma once
// A numeric readout of the system pages with an optional units text. The number is anchored at
// the item's top centre (a number that is not centred starts there), the units text at its right
// edge. Placement resets the format, so SetFormat and SetUnits come after it.
#include "app/BaseDisplayItem.h"
#include "app/TextRecord.h"

#include <cstdint>

// How DisplaySdValue::SetFormat shows a value; any non-zero byte means yes. Not the layout of
// SdTextStyle.
struct SdValueStyle {
    uint8_t NotRead;
    uint8_t Tenths;
    uint8_t LargeFont; // font 213, else font 160
    uint8_t Centred;
};
static_assert(sizeof(SdValueStyle) == 4);

class DisplaySdValue : public BaseDisplayItem {
public:
    static constexpr int32_t kUnitsSize = 10;

    DisplaySdValue();
    using BaseDisplayItem::Draw;

    void SetUpPositions() override;
    void SetFormat(const SdValueStyle& style);
    // The format, and the units shown from now on.
    void SetUnits(const char* units, const SdValueStyle& style);
    void SetUnitsPosition(int32_t x, int32_t y);
    void SetCornerMark(bool on) { CornerMark = on; }

    // Value records: status 0 green, 4 amber, 5 red, 6 the colour already selected; any other
    // status draws no number (the units still show).
    void Draw(float value, int32_t status);
    // The value times the factor; the units at the units point itself.
    void DrawScaled(float value, int32_t status, double factor);
    void DrawWithBackground(float value, int32_t status, plat::Colour background);
    void DrawValue(float value, int32_t status);
    void DrawNormalValue(float value);
    // Tenths and centring as formatted, the font by small only (160 moved by the small-font
    // offset, else 213), the corner mark when switched on, amber; no units.
    void DrawWithCornerMark(float value, int32_t status, bool small);

    uint16_t GetFlags() const { return Flags; }
    plat::Point GetAnchor() const { return Anchor; }
    plat::Point GetUnitsPoint() const { return UnitsPoint; }
    bool UnitsShown() const { return ShowUnits; }

private:
    // Font 213, not centred, no tenths.
    static constexpr uint16_t kPlacedFlags = TextFont213;
    static constexpr int32_t kUnitsDrop = 8;

    void DrawNumber(int32_t x, int32_t y, float value, int32_t status, plat::Colour background, uint16_t flags,
                    plat::Colour lineColour);
    void DrawUnits(int32_t y, plat::Colour background);

    plat::Point Anchor;
    plat::Point UnitsPoint;
    char Units[kUnitsSize] = {};
    bool ShowUnits = false;
    uint16_t Flags = 0;
    bool CornerMark = false;
    int32_t SmallDx = 0;
    int32_t SmallDy = 0;
};
