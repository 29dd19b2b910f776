#include "ecam/items/DisplayN1Data.h"

#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "base/numerics/Limit.h"
#include "base/text/CRevisionGroup.h"
#include "ecam/items/EngineGaugeParts.h"
#include "ecam/items/EngineGaugeValues.h"
#include "ecam/items/EngineItemText.h"

#include <cmath>

namespace {
const char* const kRevisions[] = {
    "%Z% DisplayN1Data QX-P-0001-03-1107 DisplayN1Data.cpp $Revision: 1.4 $",
    "%Z% DisplayN1Data QX-P-0001-03-1107 DisplayN1Data.h $Revision: 1.2 $",
};
CRevisionGroup g_revisions("DisplayN1Data", kRevisions);

constexpr double kA320TickAngles[DisplayN1Data::kA320Ticks] = {-55.0, -35.0, -17.0, 1.0, 20.0, 40.0};
constexpr int32_t kTransientSteps[DisplayN1Data::kTransients] = {15, 27, 39, 52};
constexpr double kDisplayN1DataLowestCommand = 5.0;
constexpr double kCommandFrom = 16.0;
constexpr double kCommandTo = 100.0;
constexpr double kLowestLimitMark = 20.0;
constexpr double kDisplayN1DataLowestTrend = 5.0;
} // namespace

DisplayN1Data::DisplayN1Data() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

void DisplayN1Data::SetUpPositions()
{
    const bool g = A320Geometry;
    Box = Rect;
    Centre = plat::Point{Rect.left + PixelWidth / 2, Rect.top + PixelHeight / 2};
    Radius = (PixelWidth * 10) / (g ? 20 : 19);
    DialGeometry geometry;
    geometry.CentreX = Centre.x;
    geometry.CentreY = Centre.y;
    geometry.Radius = Radius;
    geometry.Maximum = 175.0;
    geometry.Minimum = -17.0;
    geometry.StartAngle = -150.0;
    Dial.Set(geometry);
    ItemPercentToPoint(g ? 30 : 55, g ? 60 : 70, Value);
    ItemPercentToPoint(50, 25, Legend);
    ArcFrom = g ? -120.0 : -135.0;
    ArcTo = g ? 70.0 : 90.0;
    RedFrom = g ? 40.0 : 65.0;
    RedTo = g ? 70.0 : 90.0;
    const int32_t labelRadius = Radius - ScaleValue(g ? 20 : 15);
    Labels[Label5] = DialAnglePoint(Centre, labelRadius, -45.0);
    Labels[Label10] = DialAnglePoint(Centre, labelRadius, g ? 40.0 : 50.0);
    Labels[Label4] = DialAnglePoint(Centre, labelRadius, -60.0);
    const int32_t tickOuter = g ? Radius - ScaleValue(4) : Radius;
    const int32_t tickInner = Radius - ScaleValue(g ? 10 : 8);
    const double tickAngles[kTicks] = {-45.0, 50.0, -74.0};
    for (int32_t i = 0; i < kTicks; ++i) {
        TickOuter[i] = DialAnglePoint(Centre, tickOuter, tickAngles[i]);
        TickInner[i] = DialAnglePoint(Centre, tickInner, tickAngles[i]);
    }
    for (int32_t i = 0; i < kA320Ticks; ++i) {
        A320TickOuter[i] = DialAnglePoint(Centre, Radius, kA320TickAngles[i]);
        A320TickInner[i] = DialAnglePoint(Centre, Radius - ScaleValue(2), kA320TickAngles[i]);
    }
    const int32_t cw = Surface != nullptr ? Surface->GetCharWidth(213, '8') : 0;
    X100 = Value.x;
    X10 = Value.x + cw;
    X1 = Value.x + 2 * cw;
    const int32_t left = Value.x - ScaleValue(3);
    const int32_t top = Value.y - ScaleValue(6);
    ValueBox = plat::Rect{left, top, left + ScaleValue(80), top + ScaleValue(40)};
    SetUpArcBand(6, Radius, Centre.x, Centre.y);
    NeedleInner = ScaleValue(10);
    NeedleOuter = ScaleValue(90);
    for (int32_t i = 0; i < kTransients; ++i) {
        const int32_t inset = ScaleValue(kTransientSteps[i]);
        TransientRadii[i] = Radius - inset;
        TransientRects[i] = plat::Rect{Rect.left + inset, Rect.top + inset, Rect.right - inset, Rect.bottom - inset};
    }
    TransientArc = ItemArcRecord{};
    TransientArc.CentreX = Centre.x;
    TransientArc.CentreY = Centre.y;
    TransientArc.Colour = EcamGreen;
}

double DisplayN1Data::TransientAngle(double n1)
{
    if (n1 <= 33.0) {
        return 180.0 + n1 * ((33.0 - n1) * 0.066 + 2.6);
    }
    if (n1 <= 80.0) {
        return 180.0 + n1 * ((80.0 - n1) * 0.00833 + 2.25);
    }
    return 2.0 * (n1 - 80.0);
}

int32_t DisplayN1Data::ValueX(double n1) const { return n1 < 10.0 ? X1 : n1 < 100.0 ? X10 : X100; }

const plat::Rect& DisplayN1Data::GetTransientRect(int32_t index) const
{
    return TransientRects[Limit(0, index, kTransients - 1)];
}

void DisplayN1Data::DrawValueBox(plat::Colour colour)
{
    if (Current.NoBox == 0) {
        Surface->DrawRectangle(&ValueBox, ThinLineWidth, colour);
    }
}

void DisplayN1Data::DrawCommandMark()
{
    plat::Point at = Centre;
    Dial.ValueToPointAtRadius(Limit(kCommandFrom, Current.ThrustCommand, kCommandTo), at,
                              Radius + ThinLineWidth * ScaleValue(3));
    Surface->DrawCircle(at.x, at.y, ScaleValue(8), ThinLineWidth, EcamBlue);
}

void DisplayN1Data::DrawLabel(int32_t label, const char* text)
{
    DrawEngineText(Surface, Labels[label], text, TextCentred | TextFont160, EcamWhite);
}

void DisplayN1Data::DrawTick(plat::Point outer, plat::Point inner, int32_t width)
{
    const LineRecord tick{outer.x, outer.y, inner.x, inner.y};
    Surface->DrawLine(&tick, width, EcamWhite);
}

void DisplayN1Data::DrawLegend(const char* text, plat::Colour colour)
{
    DrawEngineText(Surface, Legend, text, TextCentred | TextBoxed | TextFont213, colour, colour);
}

void DisplayN1Data::Draw(const N1Record& given)
{
    const N1Record record = DrawableN1(given);
    Current = record;
    if (Surface == nullptr) {
        return;
    }
    const double n1 = static_cast<double>(record.N1);
    DrawScaleArc(Surface, Centre, Radius, ArcFrom, ArcTo, ThinLineWidth, GetTextColour(record.Status));
    DrawScaleArc(Surface, Centre, Radius, RedFrom, RedTo, ThickLineWidth, EcamRed);
    if (record.Status == 0 || record.Status == 4 || record.Status == 5 || record.Status == 6) {
        Surface->DrawDialNeedleFromCentre(n1, &Dial);
    }
    if (record.Status == 0) {
        DrawEngineValue(Surface, plat::Point{ValueX(n1), Value.y}, record.N1, 0, TextFont213 | ValueTenths);
        DrawValueBox(EcamWhite);
    } else {
        DrawEngineText(Surface, Value, record.Status == 1 ? "  XX " : "     ", TextCentred | TextFont213, EcamAmber,
                       EcamAmber);
        DrawValueBox(EcamAmber);
    }
    if (record.ThrustCommand > kDisplayN1DataLowestCommand) {
        DrawCommandMark();
    }
    DrawLabel(Label5, "5");
    DrawLabel(Label10, "10");
    DrawTick(TickOuter[TickA], TickInner[TickA], ThickLineWidth);
    DrawTick(TickOuter[TickB], TickInner[TickB], ThickLineWidth);
    const double limit = static_cast<double>(record.Limits.Limit);
    if (limit >= kLowestLimitMark && record.Limits.MarkShown != 0) {
        const int32_t reach = ThinLineWidth * ScaleValue(4);
        DrawDialRadial(Surface, Dial, limit, Radius + reach, Radius - reach, ThickLineWidth, EcamAmber);
    }
    if (std::fabs(record.Trend) >= kDisplayN1DataLowestTrend) {
        DrawTrendWedge(*this, Dial, n1, record.Trend, Radius, [](double v) { return v; });
    }
    if (record.AvailShown != 0) {
        DrawLegend("AVAIL", EcamWhite);
    }
}
