/*
 * Draws a round dial with a scale arc, red zone, needle, numeric readout, marks, marker and
 * labels. SetDialParameters stores the description, SetUpPositions turns it into pixel positions,
 * and both must have run before an update draws, in that order. Each update stores the input first
 * and then draws in a fixed order, so later parts lie over earlier ones. The status decides the
 * colours and whether the needle and the readout appear.
 */
#include "app/BasicDial.h"

#include "app/NeedleRecord.h"
#include "app/ValueRecord.h"
#include "base/text/CRevisionGroup.h"
#include "base/numerics/HostValue.h"
#include "base/numerics/Limit.h"

namespace {
const char* const kRevisions[] = {
    "%Z% BasicDial QX-P-0001-03 BasicDial.cpp $Revision: 1.2 $",
    "%Z% BasicDial QX-P-0001-03 BasicDial.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("BasicDial", kRevisions);

constexpr double kFullTurn = 360.0;
// With this status the needle is left out and the amber invalid text may take the place of the
// value.
constexpr int32_t kInvalid = 1;
// Hides the readout only; the needle is still drawn, in red.
constexpr int32_t kNoReadout = 6;
constexpr char kInvalidText[] = "  xx ";
constexpr int32_t kLabelFont = 160;
// Lengths of a full-size display, scaled by ScaleValue.
constexpr int32_t kReadoutBoxLeft = 30;
constexpr int32_t kReadoutBoxAbove = 6;
constexpr int32_t kReadoutBoxWidth = 70;
constexpr int32_t kReadoutBoxHeight = 40;
constexpr int32_t kNeedleInner = 50;
constexpr int32_t kNeedleOuter = 90;
constexpr int32_t kMarkerInner = 70;
constexpr int32_t kMarkerOuter = 90;
constexpr int32_t kLabelInset = 12;
constexpr int32_t kBandWidth = 6;
// Scale marks reach this percentage of the radius inward from the rim.
constexpr int32_t kMarkLengthPercent = 10;
} // namespace

BasicDial::BasicDial() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

// Copies the description, so later changes to the caller's own have no effect. The labels are
// terminated by force, which cuts one that fills its whole array. Any SweepFactor passed in is
// overwritten: an arc from 0 to 240 gives 360 / 240 = 1.5. Positions already worked out do not
// follow until SetUpPositions runs again.
void BasicDial::SetDialParameters(const BasicDialDescription& description)
{
    Description = description;
    Description.Label1[BasicDialDescription::kLabelSize - 1] = '\0';
    Description.Label2[BasicDialDescription::kLabelSize - 1] = '\0';
    // Equal arc ends make the factor infinite: every needle then stays at the start angle.
    Description.SweepFactor = kFullTurn / (Description.ArcEnd - Description.ArcStart);
}

// The centre, rectangle and radius come first because all arc points below are derived from them.
// Run it again after a change of size or description.
void BasicDial::SetUpPositions()
{
    ItemPercentToPoint(50, 40, ReadoutPointHigh);
    ItemPercentToPoint(50, 60, ReadoutPointLow);
    Centre = plat::Point{GetCentreX(), GetCentreY()};
    CalculateRectangle(DialRect);
    // Taken from the width alone, so the rectangle is expected to be square.
    Radius = (DialRect.right - DialRect.left) / 2;
    Description.Geometry.CentreX = Centre.x;
    Description.Geometry.CentreY = Centre.y;
    Description.Geometry.Radius = Radius;
    Dial.Set(Description.Geometry);
    ArcStartPoint = ArcPoint(Centre.x, Centre.y, Radius, Description.ArcStart);
    ArcEndPoint = ArcPoint(Centre.x, Centre.y, Radius, Description.ArcEnd);
    RedStartPoint = ArcPoint(Centre.x, Centre.y, Radius, Description.RedStart);
    RedEndPoint = ArcPoint(Centre.x, Centre.y, Radius, Description.RedEnd);
    const double marks[kMarkCount] = {Description.Mark1, Description.Mark2, Description.Mark3};
    // Multiplies before dividing to keep the percentage in whole numbers: radius 95 gives 950 /
    // 100 = 9, so the marks end at radius 86.
    const int32_t innerRadius = Radius - Radius * kMarkLengthPercent / 100;
    for (int i = 0; i < kMarkCount; ++i) {
        const plat::Point outer = ArcPoint(Centre.x, Centre.y, Radius, marks[i]);
        const plat::Point inner = ArcPoint(Centre.x, Centre.y, innerRadius, marks[i]);
        MarkLines[i] = LineRecord{outer.x, outer.y, inner.x, inner.y};
    }
    // The box belongs to the high readout point, which only the compact layout uses. At full size
    // a point at (100,80) gives a box from (70,74) to (140,114).
    const int32_t left = ReadoutPointHigh.x - ScaleValue(kReadoutBoxLeft);
    const int32_t top = ReadoutPointHigh.y - ScaleValue(kReadoutBoxAbove);
    ReadoutBox = plat::Rect{left, top, left + ScaleValue(kReadoutBoxWidth), top + ScaleValue(kReadoutBoxHeight)};
    NeedleInnerRadius = ScaleValue(kNeedleInner);
    NeedleOuterRadius = ScaleValue(kNeedleOuter);
    MarkerInnerRadius = ScaleValue(kMarkerInner);
    MarkerOuterRadius = ScaleValue(kMarkerOuter);
    Label1Point = ArcPoint(Centre.x, Centre.y, Radius - ScaleValue(kLabelInset), Description.Label1Angle);
    Label2Point = ArcPoint(Centre.x, Centre.y, Radius - ScaleValue(kLabelInset), Description.Label2Angle);
    // Prepares the band that UpdateInColour draws for the red zone; Update draws a plain arc
    // instead.
    SetUpArcBand(kBandWidth, Radius, Centre.x, Centre.y);
}

// Runs before the surface check in both updates, so the latest input is kept even when nothing can
// be drawn.
void BasicDial::TakeInput(const DialInput& input)
{
    InputWord1 = input.Word1;
    InputWord2 = input.Word2;
    Value = input.Value;
    Status = input.Status;
    TextColour = GetTextColour(Status);
}

// Colours the scale by status and shows the red arc whenever the description asks for it, even for
// an invalid value.
void BasicDial::Update(const DialInput& input)
{
    TakeInput(input);
    if (Surface == nullptr) {
        return;
    }
    DrawScaleArc(TextColour);
    if (Description.ShowRedArc != 0) {
        Surface->DrawArc(&DialRect, &RedStartPoint, &RedEndPoint, ThickLineWidth, EcamRed);
    }
    DrawReadoutAndNeedle();
    DrawMarks(TextColour);
    DrawMarker();
    DrawLabels(TextColour);
}

void BasicDial::UpdateInColour(const DialInput& input, plat::Colour colour)
{
    TakeInput(input);
    if (Surface == nullptr) {
        return;
    }
    // An invalid status overrides the caller's colour with amber.
    const plat::Colour c = Status == kInvalid ? EcamAmber : colour;
    DrawScaleArc(c);
    // Angles of 0 or of opposite signs mark a dial without a red zone.
    if (Status != kInvalid && Description.RedStart * Description.RedEnd > 1.0) {
        // Angles 200 and 240 have a product of 48000 and give a band; -20 and 20 give -400 and
        // none. The end goes first, as in DrawScaleArc.
        DrawArcBand(Description.RedEnd, Description.RedStart, EcamRed);
    }
    DrawReadoutAndNeedle();
    DrawMarks(c);
    DrawMarker();
    DrawLabels(c);
}

void BasicDial::DrawScaleArc(plat::Colour colour)
{
    // The platform's arc runs counter-clockwise from its first point, so the end goes first.
    Surface->DrawArc(&DialRect, &ArcEndPoint, &ArcStartPoint, ThinLineWidth, colour);
}

void BasicDial::DrawReadoutAndNeedle()
{
    // In the normal layout the needle is drawn after the readout and would lie over it where they
    // meet.
    if (Description.CompactLayout == 0) {
        DrawReadout();
        DrawNeedle();
        return;
    }
    // The compact readout sits in the needle's sweep: the needle goes first, then the readout's
    // box is cleared and the value written on it, so the value stays readable.
    DrawNeedle();
    Surface->FillRectangle(&ReadoutBox, EcamBlack);
    DrawReadout();
}

void BasicDial::DrawReadout()
{
    if (Status == kNoReadout) {
        return;
    }
    const plat::Point at = Description.CompactLayout != 0 ? ReadoutPointHigh : ReadoutPointLow;
    if (Status != kInvalid) {
        // The record carries the status along with the value. Its flags ask for centred text in
        // font 213, without a rule or box.
        ValueRecord record;
        record.X = at.x;
        record.Y = at.y;
        record.Value = Value;
        record.Status = Status;
        record.Background = EcamBlack;
        record.Flags = TextCentred | TextFont213;
        record.LineColour = EcamBlack;
        Surface->DrawValueRecord(&record);
    } else if (Description.ShowInvalidText != 0) {
        DrawCentredRecordText(at, kInvalidText, TextFont213, EcamAmber);
    }
}

void BasicDial::DrawNeedle()
{
    // A value that is no number or beyond any readout has no place on the scale.
    if (Status == kInvalid || !HostValue::IsShowable(Value)) {
        return;
    }
    // Status 0 is green, 4 amber and the rest red; the invalid status has already returned above.
    const plat::Colour colour = Status == 0 ? EcamGreen : Status == 4 ? EcamAmber : EcamRed;
    // Holds the needle at the end of the scale when the value goes beyond it. With limits 0 and
    // 360 and factor 1.5, a value of 400 becomes 360 and the angle 240.
    const float v = Limit(Description.ValueMinimum, Value, Description.ValueMaximum);
    const NeedleRecord needle{Centre.x, Centre.y, v / Description.SweepFactor};
    if (Description.LineNeedle != 0) {
        Surface->DrawDialLine(&needle, &Dial, colour);
    } else {
        Surface->DrawDialRadialLine(&needle, &Dial, NeedleInnerRadius, NeedleOuterRadius, ThickLineWidth, colour);
    }
}

void BasicDial::DrawMarks(plat::Colour colour)
{
    if (Description.ShowMarks == 0) {
        return;
    }
    for (const LineRecord& mark : MarkLines) {
        Surface->DrawLine(&mark, ThickLineWidth, colour);
    }
}

// Uses the same factor as the needle, so equal values point the same way. It is drawn after the
// needle and covers its outer part there. The colour is amber whatever the status.
void BasicDial::DrawMarker()
{
    if (Description.ShowMarker == 0) {
        return;
    }
    const NeedleRecord marker{Centre.x, Centre.y, MarkerValue / Description.SweepFactor};
    Surface->DrawDialRadialLine(&marker, &Dial, MarkerInnerRadius, MarkerOuterRadius, ThickLineWidth, EcamAmber);
}

// Labels follow the dial's colour only in part: green and white both give white, amber stays
// amber, and any other colour gives red.
void BasicDial::DrawLabels(plat::Colour colour)
{
    if (Description.ShowLabels == 0) {
        return;
    }
    const plat::Colour labelColour =
        colour == EcamGreen || colour == EcamWhite ? EcamWhite : colour == EcamAmber ? EcamAmber : EcamRed;
    Surface->DrawCentredText(&Label1Point, Description.Label1, EcamBlack, labelColour, kLabelFont);
    Surface->DrawCentredText(&Label2Point, Description.Label2, EcamBlack, labelColour, kLabelFont);
}
