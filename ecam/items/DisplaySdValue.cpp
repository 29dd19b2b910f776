/*
 * Shows a number and, once set, a units text, each sent to the surface as a record. Placement
 * fixes the anchor and units point and resets the format flags; SetFormat or SetUnits then
 * rebuilds the flags, and the draw methods combine them with a value and status. The draw methods
 * differ in where the units go, in the background and in whether units appear at all. Without a
 * surface they do nothing.
 */
#include "ecam/items/DisplaySdValue.h"

#include "app/BaseDisplay.h"
#include "base/text/CRevisionGroup.h"
#include "base/text/ConfigControl.h"
#include "base/text/TextFunctions.h"
#include "platform/Saturate.h"

namespace {
const char* const kRevisions[] = {
    "%Z% DisplaySdValue QX-P-0001-03-1150 DisplaySdValue.cpp $Revision: 1.1 $",
    "%Z% DisplaySdValue QX-P-0001-03-1150 DisplaySdValue.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("DisplaySdValue", kRevisions);
} // namespace

DisplaySdValue::DisplaySdValue() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

void DisplaySdValue::SetUpPositions()
{
    ItemPercentToPoint(50, 0, Anchor);
    UnitsPoint = plat::Point{Rect.right, Rect.top};
    // Only the format and positions are reset here. The units text, its visibility and the corner
    // mark survive a new placement, so a re-placed item still shows its units but needs its format
    // set again.
    Flags = kPlacedFlags;
    SmallDx = ScaleValue(4);
    SmallDy = ScaleValue(5);
}

void DisplaySdValue::SetFormat(const SdValueStyle& style)
{
    // The flags are built from nothing, so a style replaces the earlier one completely instead of
    // adding to it.
    Flags = style.LargeFont != 0 ? TextFont213 : TextFont160;
    if (style.Tenths != 0) {
        Flags |= ValueTenths;
    }
    if (style.Centred != 0) {
        Flags |= TextCentred;
    }
}

void DisplaySdValue::SetUnits(const char* units, const SdValueStyle& style)
{
    SetFormat(style);
    // Null units count as an empty text, and ShowUnits is set even then. The buffer size is passed
    // to bound the copy.
    SafeCopy(Units, units != nullptr ? units : "", kUnitsSize);
    ShowUnits = true;
}

void DisplaySdValue::SetUnitsPosition(int32_t x, int32_t y) { UnitsPoint = plat::Point{x, y}; }

void DisplaySdValue::DrawNumber(int32_t x, int32_t y, float value, int32_t status, plat::Colour background,
                                uint16_t flags, plat::Colour lineColour)
{
    ValueRecord record;
    record.X = x;
    record.Y = y;
    record.Value = value;
    record.Status = status;
    record.Background = background;
    record.Flags = flags;
    record.LineColour = lineColour;
    Surface->DrawValueRecord(&record);
}

void DisplaySdValue::DrawUnits(int32_t y, plat::Colour background)
{
    if (!ShowUnits) {
        return;
    }
    TextRecord record;
    record.X = UnitsPoint.x;
    record.Y = y;
    record.Text = Units;
    record.Background = background;
    record.Colour = EcamCyan;
    record.Flags = TextFont160;
    Surface->DrawTextRecord(&record);
}

void DisplaySdValue::Draw(float value, int32_t status)
{
    if (Surface == nullptr) {
        return;
    }
    DrawNumber(Anchor.x, Anchor.y, value, status, EcamBlack, Flags, EcamWhite);
    // Only this method lowers the units below their point; the addition saturates, so an extreme
    // position cannot overflow.
    DrawUnits(plat::SaturatingAdd(UnitsPoint.y, ScaleValue(kUnitsDrop)), EcamBlack);
}

void DisplaySdValue::DrawScaled(float value, int32_t status, double factor)
{
    if (Surface == nullptr) {
        return;
    }
    // The product is formed in double and narrowed to float only at the end: 2500 with a factor of
    // 0.001 gives 2.5.
    DrawNumber(Anchor.x, Anchor.y, static_cast<float>(factor * value), status, EcamBlack, Flags, EcamWhite);
    DrawUnits(UnitsPoint.y, EcamBlack);
}

void DisplaySdValue::DrawWithBackground(float value, int32_t status, plat::Colour background)
{
    if (Surface == nullptr) {
        return;
    }
    DrawNumber(Anchor.x, Anchor.y, value, status, background, Flags, EcamWhite);
    DrawUnits(UnitsPoint.y, background);
}

void DisplaySdValue::DrawValue(float value, int32_t status)
{
    if (Surface != nullptr) {
        DrawNumber(Anchor.x, Anchor.y, value, status, EcamBlack, Flags, EcamWhite);
    }
}

void DisplaySdValue::DrawNormalValue(float value) { DrawValue(value, 0); }

void DisplaySdValue::DrawWithCornerMark(float value, int32_t status, bool small)
{
    if (Surface == nullptr) {
        return;
    }
    // The font bits are dropped because the font is chosen again below; keeping them would combine
    // two fonts in one record.
    uint16_t flags = Flags & (ValueTenths | TextCentred);
    if (CornerMark) {
        flags |= ValueCornerMark;
    }
    int32_t x = Anchor.x;
    int32_t y = Anchor.y;
    if (small) {
        x = plat::SaturatingAdd(x, SmallDx);
        y = plat::SaturatingAdd(y, SmallDy);
        flags |= TextFont160;
    } else {
        flags |= TextFont213;
    }
    DrawNumber(x, y, value, status, EcamBlack, flags, EcamAmber);
}
