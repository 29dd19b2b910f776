#include "ecam/items/DisplayEpr.h"

#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "base/numerics/Limit.h"
#include "base/text/CRevisionGroup.h"
#include "base/text/TextFunctions.h"
#include "ecam/items/EngineGaugeParts.h"
#include "ecam/items/EngineGaugeValues.h"
#include "ecam/items/EngineItemText.h"

#include <cmath>

namespace {
// The EPR unit carries the N1 gauge's component name.
const char* const kRevisions[] = {
    "%Z% DisplayN1Data QX-P-0001-03-1107 DisplayEpr.cpp $Revision: 1.5 $",
    "%Z% DisplayN1Data QX-P-0001-03-1107 DisplayEpr.h $Revision: 1.2 $",
};
CRevisionGroup g_revisions("DisplayEpr", kRevisions);

constexpr double kLowestEpr = 0.8;
constexpr double kHighestEpr = 1.9;
constexpr double kStretchEnd = 1.2;
constexpr double kStretch = 0.1;
constexpr double kDialOffset = 0.6;
constexpr double kDisplayEprTickAngles[DisplayEpr::kTickCount] = {-115.0, -90.0, -45.0, 1.0, 45.0, 90.0};
constexpr double kLowestCommand = 0.01;
constexpr double kHighestCommand = 9.0;
constexpr double kLowestTrend = 0.1;
constexpr double kLowestTarget = 0.9;
constexpr double kSmallestTargetGap = 0.01;
// "%5.3f" of an EPR, bounded to 6 characters.
constexpr int32_t kEprTextSize = 7;
} // namespace

DisplayEpr::DisplayEpr() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

double DisplayEpr::EprToDial(double epr)
{
    const double e = Limit(kLowestEpr, epr, kHighestEpr);
    const double c = e >= kStretchEnd ? 0.0 : Limit(0.0, kStretchEnd - e, kStretch);
    return e - c - kDialOffset;
}

void DisplayEpr::SetUpPositions()
{
    Box = Rect;
    Centre = plat::Point{Rect.left + PixelWidth / 2, Rect.top + PixelHeight / 2};
    Radius = (PixelWidth * 10) / 19;
    DialGeometry geometry;
    geometry.CentreX = Centre.x;
    geometry.CentreY = Centre.y;
    geometry.Radius = Radius;
    geometry.Maximum = 1.6;
    geometry.StartAngle = -179.0;
    Dial.Set(geometry);
    ItemPercentToPoint(80, 65, Value);
    for (int32_t i = 0; i < kTickCount; ++i) {
        TickOuter[i] = DialAnglePoint(Centre, Radius - ScaleValue(5), kDisplayEprTickAngles[i]);
        TickInner[i] = DialAnglePoint(Centre, Radius - ScaleValue(14), kDisplayEprTickAngles[i]);
    }
    const int32_t labelRadius = Radius - ScaleValue(16);
    Labels[Label14] = DialAnglePoint(Centre, labelRadius, 1.0);
    Labels[Label18] = DialAnglePoint(Centre, labelRadius, 80.0);
    Labels[Label18].x -= ScaleValue(15);
    Labels[Label1] = DialAnglePoint(Centre, Radius - ScaleValue(35), -105.0);
    Labels[Label12] = DialAnglePoint(Centre, labelRadius, -45.0);
    Labels[Label16] = DialAnglePoint(Centre, labelRadius, 45.0);
    Legend = plat::Point{Centre.x - ScaleValue(15), Centre.y - ScaleValue(20)};
    const int32_t w = Surface != nullptr ? Surface->GetTextWidth(213, "X.XXX") : 0;
    const int32_t h = Surface != nullptr ? Surface->GetFontHeight(213) : 0;
    const int32_t left = Value.x - w / 2 - ScaleValue(7);
    ValueBox = plat::Rect{left, Value.y - ScaleValue(3), left + w + ScaleValue(12), Value.y + h + ScaleValue(3)};
    MarkInner = ScaleValue(80);
    MarkOuter = ScaleValue(90);
    const int32_t d = Limit(5, ThinLineWidth * ScaleValue(3), 10);
    LimitArcRect = plat::Rect{Rect.left - d, Rect.top - d, Rect.right + d, Rect.bottom + d};
}

void DisplayEpr::DrawValue(bool a320Form)
{
    if (Current.Status == 0) {
        char text[kEprTextSize];
        SafeSprintf(text, sizeof(text), "%5.3f", static_cast<double>(Current.Epr));
        DrawEngineText(Surface, Value, text, TextCentred | TextFont213, EcamGreen);
        Surface->DrawRectangle(&ValueBox, ThinLineWidth, EcamWhite);
        return;
    }
    // The engine-block form blanks the value for the statuses other than "not available".
    DrawEngineText(Surface, Value, a320Form || Current.Status == 1 ? " XX  " : "     ", TextCentred | TextFont213,
                   EcamAmber, EcamAmber);
    if (!a320Form) {
        Surface->DrawRectangle(&ValueBox, ThinLineWidth, EcamAmber);
    }
}

void DisplayEpr::DrawCommand(plat::Colour colour)
{
    const double command = Current.ThrustCommand;
    if (!(command >= kLowestCommand && command <= kHighestCommand) || Current.Status != 0) {
        return;
    }
    plat::Point at = Centre;
    Dial.ValueToPointAtRadius(EprToDial(Limit(kLowestEpr, command, kHighestEpr)), at,
                              Radius + ThinLineWidth * ScaleValue(3));
    Surface->DrawCircle(at.x, at.y, ScaleValue(8), ThinLineWidth, colour);
}

void DisplayEpr::DrawLabel(int32_t label, const char* text, plat::Colour colour)
{
    DrawEngineText(Surface, Labels[label], text, TextCentred | TextFont160, colour);
}

void DisplayEpr::DrawTicks(plat::Colour colour)
{
    for (int32_t i = 0; i < kTickCount; ++i) {
        const LineRecord tick{TickInner[i].x, TickInner[i].y, TickOuter[i].x, TickOuter[i].y};
        Surface->DrawLine(&tick, ThickLineWidth, colour);
    }
}

void DisplayEpr::DrawNeedleAndLimit()
{
    if (Current.Status == 0 || Current.Status == 4 || Current.Status == 5 || Current.Status == 6) {
        Surface->DrawDialNeedleFromCentre(EprToDial(static_cast<double>(Current.Epr)), &Dial);
    }
    if (Current.Status != 1 && Current.Limits.MarkShown != 0) {
        DrawDialRadial(Surface, Dial, static_cast<double>(Current.Limits.Limit) - kDialOffset, MarkInner, MarkOuter,
                       ThinLineWidth, EcamAmber);
    }
}

void DisplayEpr::DrawLegend(const char* text, plat::Colour colour)
{
    DrawEngineText(Surface, Legend, text, TextCentred | TextBoxed | TextFont213, colour, colour);
}

void DisplayEpr::Draw(const EprRecord& given)
{
    const EprRecord record = DrawableEpr(given);
    Current = record;
    if (Surface == nullptr) {
        return;
    }
    const plat::Colour colour = record.Status == 0 ? EcamWhite : EcamAmber;
    DrawScaleArc(Surface, Centre, Radius, -135.0, 90.0, ThinLineWidth, colour);
    DrawValue(false);
    DrawCommand(EcamBlue);
    DrawLabel(Label14, "1.4", colour);
    DrawLabel(Label18, "1.8", colour);
    if (record.Status != 1) {
        DrawTicks(colour);
    }
    DrawNeedleAndLimit();
    if (std::fabs(record.TrendOrTarget) >= kLowestTrend) {
        DrawTrendWedge(*this, Dial, static_cast<double>(record.Epr), record.TrendOrTarget, Radius, EprToDial);
    }
    if (record.AvailShown != 0) {
        DrawLegend("AVAIL", EcamGreen);
    }
}

void DisplayEpr::DrawA320(const EprRecord& given)
{
    const EprRecord record = DrawableEpr(given);
    Current = record;
    if (Surface == nullptr) {
        return;
    }
    DrawScaleArc(Surface, Centre, Radius, -135.0, 90.0, ThinLineWidth, record.Status == 0 ? EcamWhite : EcamAmber);
    DrawValue(true);
    if (record.Status != 0) {
        DrawEngineText(Surface, Legend, "XX", TextCentred | TextFont213, EcamAmber);
        return;
    }
    DrawCommand(EcamWhite);
    DrawLabel(Label1, "1", EcamWhite);
    DrawLabel(Label12, "1.2", EcamWhite);
    DrawLabel(Label14, "1.4", EcamWhite);
    DrawLabel(Label16, "1.6", EcamWhite);
    DrawTicks(EcamWhite);
    DrawNeedleAndLimit();
    DrawTargetArc();
    if (record.AvailShown != 0) {
        DrawLegend("AVAIL", EcamGreen);
    }
    if (record.ReverserUnlocked != 0 || record.ReverserDeployed != 0) {
        DrawLegend("REV", record.ReverserUnlocked != 0 && record.ReverserDeployed == 0 ? EcamAmber : EcamGreen);
    }
}

void DisplayEpr::DrawTargetArc()
{
    const double target = Current.TrendOrTarget;
    if (!(std::fabs(target) >= kLowestTrend)) {
        return;
    }
    const double epr = static_cast<double>(Current.Epr);
    const double clamped = Limit(kLowestTarget, target, static_cast<double>(Current.Limits.Limit));
    if (!(std::fabs(clamped - epr) >= kSmallestTargetGap)) {
        return;
    }
    const double eprPosition = EprToDial(epr);
    const double targetPosition = EprToDial(clamped);
    DrawDialRadial(Surface, Dial, eprPosition, MarkInner, MarkOuter, ThickLineWidth, EcamBlue);
    DrawDialRadial(Surface, Dial, targetPosition, MarkInner, MarkOuter, ThickLineWidth, EcamBlue);
    // Both clamped to the same end of the scale: equal rays would make the platform's arc a whole
    // ellipse, so the two lines stand alone.
    if (eprPosition == targetPosition) {
        return;
    }
    plat::Point pe = Centre;
    plat::Point pt = Centre;
    Dial.ValueToPointAtRadius(eprPosition, pe, MarkInner);
    Dial.ValueToPointAtRadius(targetPosition, pt, MarkInner);
    bool fromEpr = false;
    if (!(eprPosition > targetPosition)) {
        fromEpr = pe.x >= pt.x && pe.y < pt.y;
    } else {
        fromEpr = !(pe.x < pt.x && pe.y >= pt.y);
    }
    Surface->DrawArc(&LimitArcRect, fromEpr ? &pe : &pt, fromEpr ? &pt : &pe, ThinLineWidth, EcamBlue);
}
