// The update form of the N1 gauge, as the A320-family engine/warning display draws it.
#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "base/numerics/Limit.h"
#include "ecam/items/DisplayN1Data.h"
#include "ecam/items/EngineGaugeParts.h"
#include "ecam/items/EngineGaugeValues.h"
#include "ecam/items/EngineItemText.h"

#include <cmath>

namespace {
constexpr double kDisplayN1DataUpdateLowestCommand = 5.0;
constexpr double kNeedleFrom = 16.0;
constexpr double kNeedleTo = 100.0;
constexpr double kLowestTransientN1 = 20.0;
constexpr double kDisplayN1DataUpdateLowestTarget = 20.0;
// The first target's arcs, one per gap passed (strictly), and the second target's one gap.
constexpr double kFirstTargetGaps[DisplayN1Data::kTransients] = {2.0, 3.0, 5.0, 8.0};
constexpr double kSecondTargetGap = 5.0;
constexpr double kDisplayN1DataUpdateLowestTrend = 5.0;
constexpr double kLimitFlagStep = 1.0;
} // namespace

void DisplayN1Data::Update(const N1Record& given)
{
    const N1Record record = DrawableN1(given);
    Current = record;
    if (Surface == nullptr) {
        return;
    }
    if (record.Status == 1) {
        DrawScaleArc(Surface, Centre, Radius, ArcFrom, ArcTo, ThinLineWidth, EcamAmber);
        return;
    }
    const double n1 = static_cast<double>(record.N1);
    DrawScaleArc(Surface, Centre, Radius, ArcFrom, ArcTo, ThinLineWidth, EcamWhite);
    DrawArcBand(180.0 - RedFrom, 180.0 - RedTo, EcamRed);
    if (record.Status != 6) {
        DrawEngineValue(Surface, plat::Point{ValueX(n1), Value.y}, record.N1, record.Status, TextFont213 | ValueTenths,
                        EcamBlack, StatusLineColour(record.Status));
        DrawValueBox(EcamWhite);
    }
    if (AlternateForm || record.ThrustCommand > kDisplayN1DataUpdateLowestCommand) {
        DrawCommandMark();
    }
    if (AlternateForm) {
        DrawLabel(Label5, "5");
        DrawLabel(Label10, "10");
        for (int32_t i = 0; i < kA320Ticks; ++i) {
            DrawTick(A320TickOuter[i], A320TickInner[i], ThickLineWidth);
        }
    } else {
        DrawLabel(Label4, "4");
        DrawLabel(Label10, "10");
        DrawTick(TickOuter[TickC], TickInner[TickC], ThinLineWidth);
    }
    const double limit = static_cast<double>(record.Limits.Limit);
    if (record.Limits.MarkShown != 0) {
        const int32_t inner = Radius - ScaleValue(2);
        DrawDialRadial(Surface, Dial, limit, inner, Radius + ScaleValue(7), ThickLineWidth, EcamAmber);
        DrawDialRadial(Surface, Dial, limit + kLimitFlagStep, inner, Radius + ScaleValue(3), ThickLineWidth, EcamAmber);
    }
    if (record.Status != 6) {
        const plat::Colour colour = n1 < limit ? EcamGreen : n1 >= kNeedleTo ? EcamRed : EcamAmber;
        DrawDialRadial(Surface, Dial, Limit(kNeedleFrom, n1, kNeedleTo), NeedleInner, NeedleOuter, ThinLineWidth,
                       colour);
    }
    if (!AlternateForm) {
        if (std::fabs(record.Trend) >= kDisplayN1DataUpdateLowestTrend) {
            DrawTrendWedge(*this, Dial, n1, record.Trend, Radius, [](double v) { return v; });
        }
        return;
    }
    DrawTransients();
    if (record.AvailShown != 0) {
        DrawLegend("AVAIL", EcamGreen);
    }
    if (record.ReverserUnlocked != 0 || record.ReverserDeployed != 0) {
        DrawLegend("REV", record.ReverserUnlocked != 0 && record.ReverserDeployed == 0 ? EcamAmber : EcamGreen);
    }
}

void DisplayN1Data::DrawTransientArc(double n1, double target, int32_t index)
{
    // Clockwise on the screen from the smaller value to the larger: the platform's arc runs the
    // other way, from the end angle to the start angle, in item angles (180 - dial angle).
    TransientArc.Rect = &TransientRects[index];
    TransientArc.Radius = TransientRadii[index];
    TransientArc.StartAngle = 180.0 - TransientAngle(std::fmin(n1, target));
    TransientArc.EndAngle = 180.0 - TransientAngle(std::fmax(n1, target));
    DrawArc(TransientArc);
}

void DisplayN1Data::DrawTransients()
{
    const double n1 = static_cast<double>(Current.N1);
    if (!(n1 >= kLowestTransientN1) || Current.TransientMarksOff != 0) {
        return;
    }
    const double first = static_cast<double>(Current.FirstTransientTarget);
    if (first > kDisplayN1DataUpdateLowestTarget) {
        const double gap = std::fabs(n1 - first);
        for (int32_t i = 0; i < kTransients; ++i) {
            if (gap > kFirstTargetGaps[i]) {
                DrawTransientArc(n1, first, i);
            }
        }
        if (gap > kFirstTargetGaps[0]) {
            DrawDialRadial(Surface, Dial, first, NeedleInner, TransientRadii[0], ThinLineWidth, EcamGreen);
        }
    }
    const double second = static_cast<double>(Current.SecondTransientTarget);
    if (second > kDisplayN1DataUpdateLowestTarget && std::fabs(n1 - second) >= kSecondTargetGap) {
        DrawTransientArc(n1, second, 1);
        DrawDialRadial(Surface, Dial, second, NeedleInner, TransientRadii[1], ThinLineWidth, EcamGreen);
    }
}
