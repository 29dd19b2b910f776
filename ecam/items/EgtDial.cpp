/*
 * Draws an exhaust gas temperature dial in an A330 form, the default, or an A320 form.
 * SetA320Scale has to run before placement, because SetUpPositions copies the scale into the dial
 * geometry and picks the needle width by the form. Draw stores the record and paints the scale,
 * marks, needle and value in that order. DrawNeedle also records the highest reading at or above
 * the warning limit, which DrawMarks uses in the A320 form.
 */
#include "ecam/items/EgtDial.h"

#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "base/text/CRevisionGroup.h"
#include "ecam/items/EngineGaugeParts.h"
#include "ecam/items/EngineItemText.h"

namespace {
const char* const kRevisions[] = {
    "%Z% EgtDial QX-P-0001-03-1138 EgtDial.cpp $Revision: 1.2 $",
    "%Z% EgtDial QX-P-0001-03-1138 EgtDial.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("EgtDial", kRevisions);

constexpr double kA330Max = 1100.0;
constexpr double kA320Max = 800.0;
// The A330 ticks, the last one red; the A320 digits "4" and "8".
constexpr double kA330Ticks[] = {-90.0, 0.0, 90.0};
constexpr double kA320DigitAngles[] = {-30.0, 90.0};
// The caution mark of the A330 form is drawn only for limits in this range.
constexpr double kLowestCautionMark = 500.0;
constexpr double kHighestCautionMark = 1000.0;
// The A320 caution flag's second line lies this many degrees C above the limit.
constexpr double kCautionFlagStep = 10.0;
} // namespace

EgtDial::EgtDial()
    : BaseDisplayItem(kRevisions[0], kRevisions[1]),
      Set{kA330Max, -90.0, -95.0, 95.0, 60.0, 90.0, 360.0 / 170.0}
{
    g_revisions.Register();
}

// Replaces the whole set of scale constants and swaps the ticks for digits. Called after
// placement, it would leave the old maximum and start angle in the dial geometry.
void EgtDial::SetA320Scale()
{
    Set = Constants{kA320Max, -120.0, -130.0, 70.0, 15.0, 70.0, 360.0 / 160.0};
    TicksShown = false;
    DigitsShown = true;
    Digits[0] = '4';
    Digits[1] = '8';
    A320Form = true;
}

void EgtDial::SetUpPositions()
{
    ItemPercentToPoint(50, 40, Value);
    Box = Rect;
    Centre = plat::Point{Rect.left + PixelWidth / 2, Rect.top + PixelHeight / 2};
    Radius = PixelWidth / 2;
    DialGeometry geometry;
    geometry.CentreX = Centre.x;
    geometry.CentreY = Centre.y;
    geometry.Radius = Radius;
    geometry.Maximum = Set.Maximum;
    geometry.StartAngle = Set.StartAngle;
    Dial.Set(geometry);
    // A tick is a tenth of the radius long, rounded down: a radius of 85 puts the inner end at 77.
    TickInner = Radius - (Radius * 10) / 100;
    DigitRadius = Radius - ScaleValue(8);
    const int32_t left = Value.x - ScaleValue(30);
    const int32_t top = Value.y - ScaleValue(6);
    ValueBox = plat::Rect{left, top, left + ScaleValue(70), top + ScaleValue(40)};
    NeedleInner = ScaleValue(50);
    NeedleOuter = ScaleValue(90);
    CautionInner = ScaleValue(70);
    CautionOuter = ScaleValue(90);
    NeedleWidth = A320Form ? ThinLineWidth : ThickLineWidth;
    SetUpArcBand(6, Radius, Centre.x, Centre.y);
}

double EgtDial::EgtToAngle(double egt) const
{
    const double fraction = ToDial(egt) / Set.Maximum;
    // Readings beyond either end of the scale stop there. A fraction of 0.25 lies 90 degrees past
    // the start angle.
    return Set.StartAngle + 360.0 * (fraction < 0.0 ? 0.0 : fraction > 1.0 ? 1.0 : fraction);
}

void EgtDial::DrawScale()
{
    if (!A320Form) {
        DrawScaleArc(Surface, Centre, Radius, Set.ArcFrom, Set.ArcTo, ThinLineWidth, GetTextColour(Current.Status));
        DrawScaleArc(Surface, Centre, Radius, Set.RedFrom, Set.RedTo, ThickLineWidth, EcamRed);
        return;
    }
    // With status 1 the arc turns amber and the red band is left out.
    if (Current.Status == 1) {
        DrawScaleArc(Surface, Centre, Radius, Set.ArcFrom, Set.ArcTo, ThinLineWidth, EcamAmber);
        return;
    }
    DrawScaleArc(Surface, Centre, Radius, Set.ArcFrom, Set.ArcTo, ThinLineWidth, EcamWhite);
    // The band takes item angles, measured from 6 o'clock counter-clockwise.
    DrawArcBand(180.0 - Set.RedFrom, 180.0 - Set.RedTo, EcamRed);
}

void EgtDial::DrawMarks()
{
    if (!A320Form) {
        if (CautionLimit >= kLowestCautionMark && CautionLimit <= kHighestCautionMark) {
            DrawDialRadial(Surface, Dial, ToDial(CautionLimit), CautionInner, CautionOuter, ThickLineWidth, EcamAmber);
        }
        return;
    }
    const int32_t inner = Radius - ScaleValue(2);
    DrawDialRadial(Surface, Dial, ToDial(CautionLimit), inner, Radius + ScaleValue(7), ThickLineWidth, EcamAmber);
    DrawDialRadial(Surface, Dial, ToDial(CautionLimit + kCautionFlagStep), inner, Radius + ScaleValue(3),
                   ThickLineWidth, EcamAmber);
    // Both values come from DrawNeedle, which runs after the marks, so the red line shows the peak
    // as of the previous draw and first appears one draw after the limit is reached.
    if (OverLimit) {
        DrawDialRadial(Surface, Dial, ToDial(HighestEgt), Radius - ScaleValue(8), Radius + ScaleValue(15),
                       ThinLineWidth, EcamRed);
    }
}

void EgtDial::DrawNeedle()
{
    const double egt = static_cast<double>(Current.Egt);
    plat::Colour colour = EcamAmber;
    // The caution test comes first. With limits of 850 and 900, a reading of 849 is green, 850
    // amber and 900 red.
    if (egt < CautionLimit) {
        colour = EcamGreen;
    } else if (egt >= WarningLimit) {
        colour = EcamRed;
        OverLimit = true;
        if (egt > HighestEgt) {
            HighestEgt = egt;
        }
    }
    DrawDialRadial(Surface, Dial, ToDial(egt), NeedleInner, NeedleOuter, NeedleWidth, colour);
    // Clears the part of the needle that crosses the value box, so the number drawn next stays
    // readable. Drawing the needle after the number would break this.
    Surface->FillRectangle(&ValueBox, EcamBlack);
}

void EgtDial::DrawValue()
{
    // Status 6 leaves out the number but keeps the frame around it.
    if (Current.Status != 6) {
        DrawEngineValue(Surface, Value, Current.Egt, Current.Status, TextCentred | TextFont213, EcamBlack,
                        StatusLineColour(Current.Status));
    }
    Surface->DrawRectangle(&ValueBox, ThinLineWidth, EcamWhite);
}

void EgtDial::Draw(const EgtRecord& record)
{
    // The record and limits are stored even without a surface, so they stay current while nothing
    // can be drawn.
    Current = record;
    CautionLimit = static_cast<double>(record.CautionLimit);
    WarningLimit = static_cast<double>(record.WarningLimit);
    if (Surface == nullptr) {
        return;
    }
    DrawScale();
    // Status 1 ends the drawing after the scale: no marks, digits, needle or value box.
    if (record.Status == 1) {
        return;
    }
    DrawMarks();
    if (TicksShown) {
        for (const double angle : kA330Ticks) {
            const LineRecord tick = [&] {
                const plat::Point outer = DialAnglePoint(Centre, Radius, angle);
                const plat::Point inner = DialAnglePoint(Centre, TickInner, angle);
                return LineRecord{outer.x, outer.y, inner.x, inner.y};
            }();
            // The exact comparison works because the angle is copied from the same array; it picks
            // out the last tick.
            Surface->DrawLine(&tick, ThickLineWidth, angle == kA330Ticks[2] ? EcamRed : EcamWhite);
        }
    }
    if (DigitsShown) {
        const plat::Colour colour = Current.Status == 0 ? EcamWhite : Current.Status == 4 ? EcamAmber
                                  : Current.Status == 5 ? EcamRed : EcamCyan;
        for (int i = 0; i < 2; ++i) {
            const char digit[2] = {Digits[i], '\0'};
            DrawEngineText(Surface, DialAnglePoint(Centre, DigitRadius, kA320DigitAngles[i]), digit,
                           TextCentred | TextFont160, colour);
        }
    }
    // Skipping the needle for status 6 also leaves the recorded peak unchanged.
    if (record.Status != 6) {
        DrawNeedle();
    }
    DrawValue();
}
