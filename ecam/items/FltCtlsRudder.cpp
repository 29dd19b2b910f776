#include "ecam/items/FltCtlsRudder.h"

#include "base/numerics/HostValue.h"
#include "base/numerics/Limit.h"
#include "base/text/CRevisionGroup.h"
#include "platform/Saturate.h"

#include <cmath>

namespace {
const char* const kRevisions[] = {
    "%Z% FltCtlsRudder QX-P-0001-03-1160 FltCtlsRudder.cpp $Revision: 1.3 $",
    "%Z% FltCtlsRudder QX-P-0001-03-1160 FltCtlsRudder.h $Revision: 1.2 $",
};
CRevisionGroup g_revisions("FltCtlsRudder", kRevisions);

constexpr double kFltCtlsRudderDegreesToRadians = 0.017453292519943295;
constexpr double kOuterFactor = 1.15;
struct TickSpec {
    double Angle;
    double Inner;
    double Outer;
};
constexpr TickSpec kTickSpecs[] = {{52.0, 1.04, 1.09}, {45.0, 1.04, 1.08}, {-52.0, 1.04, 1.09}, {-45.0, 1.04, 1.08}};
constexpr double kMarkAngle = 30.0;
constexpr int32_t kMarkHalfWidth = 4;
constexpr int32_t kMarkHeight = 2;
constexpr double kSweepStep = 0.05;
constexpr double kSweepWrap = 90.0;
} // namespace

FltCtlsRudder::FltCtlsRudder() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

plat::Point FltCtlsRudder::RudderPoint(double angle, double radius, double lim) const
{
    const double a = Limit(-lim, angle, lim) * kFltCtlsRudderDegreesToRadians;
    return plat::Point{plat::SaturatingSubtract(Hinge.x, plat::SaturateToInt(radius * std::sin(a))),
                       plat::SaturatingAdd(Hinge.y, plat::SaturateToInt(radius * std::cos(a)))};
}

plat::Point FltCtlsRudder::RudderPointAt40(double angle) const { return RudderPoint(angle, RudderRadius, kMarkLimit); }

LineRecord FltCtlsRudder::RadialLine(double angle, double inner, double outer, double lim) const
{
    const plat::Point a = RudderPoint(angle, inner, lim);
    const plat::Point b = RudderPoint(angle, outer, lim);
    return LineRecord{a.x, a.y, b.x, b.y};
}

void FltCtlsRudder::SetUpPositions()
{
    CalculateRectangle(ItemRect);
    const int32_t l = ItemRect.left;
    const int32_t t = ItemRect.top;
    const int32_t r = ItemRect.right;
    const int32_t b = ItemRect.bottom;
    const int32_t w = r - l;
    plat::Point bottom;
    GetBottomCentre(bottom);
    Hinge = plat::Point{bottom.x, t};
    TravelRect = plat::Rect{l - w / 10, b - 5 * (w / 3), r + w / 10, b};
    TravelStart = plat::Point{TravelRect.left + ScaleValue(40), b};
    TravelEnd = plat::Point{TravelRect.right - ScaleValue(40), b};
    const int32_t grow = ScaleValue(6);
    StopRect = plat::Rect{TravelRect.left - grow, TravelRect.top - grow, TravelRect.right + grow,
                          TravelRect.bottom + grow};
    LeftStopStart = TravelStart;
    LeftStopEnd = plat::Point{TravelStart.x + ScaleValue(12), b};
    RightStopStart = plat::Point{TravelEnd.x - ScaleValue(12), b};
    RightStopEnd = TravelEnd;
    RudderRadius = static_cast<double>(b - t);
    OuterRadius = kOuterFactor * RudderRadius;
    for (int32_t i = 0; i < kTicks; ++i) {
        const TickSpec& s = kTickSpecs[i];
        Ticks[i] = RadialLine(s.Angle, s.Inner * RudderRadius, s.Outer * RudderRadius, kTickLimit);
    }
    const plat::Point p30 = RudderPoint(kMarkAngle, RudderRadius, kMarkLimit);
    const plat::Point q30 = RudderPoint(-kMarkAngle, RudderRadius, kMarkLimit);
    MarkRects[0] = plat::Rect{p30.x - kMarkHalfWidth, p30.y, p30.x + kMarkHalfWidth, p30.y + kMarkHeight};
    MarkRects[1] = plat::Rect{q30.x - kMarkHalfWidth, q30.y, q30.x + kMarkHalfWidth, q30.y + kMarkHeight};
    SideRects[0] = plat::Rect{l, t, p30.x - ScaleValue(30), b};
    SideRects[1] = plat::Rect{q30.x + ScaleValue(30), t, r, b};
    const int32_t s10 = ScaleValue(10);
    HingeRect = plat::Rect{Hinge.x - s10, t - s10, Hinge.x + s10, t + s10};
}

void FltCtlsRudder::DrawTravelArc(int32_t width)
{
    Surface->DrawArc(&TravelRect, &TravelStart, &TravelEnd, width, EcamWhite);
}

void FltCtlsRudder::Draw(plat::Colour colour, double rudder, double limit, double trim)
{
    if (Surface == nullptr) {
        return;
    }
    DrawTravelArc(ThinLineWidth);
    Surface->DrawArc(&StopRect, &LeftStopStart, &LeftStopEnd, ThinLineWidth, EcamWhite);
    Surface->DrawArc(&StopRect, &RightStopStart, &RightStopEnd, ThinLineWidth, EcamWhite);
    for (const LineRecord& tick : Ticks) {
        Surface->DrawLine(&tick, ThinLineWidth, EcamWhite);
    }
    // A position that is no number or beyond any readout has no pointer.
    if (HostValue::IsShowable(trim)) {
        TrimIndex = RadialLine(trim * kDegreesPerUnit, RudderRadius, OuterRadius, kTravelLimit);
        Surface->DrawLine(&TrimIndex, ThinLineWidth, EcamBlue);
    }
    if (HostValue::IsShowable(limit)) {
        DrawLimitMarks(limit * kDegreesPerUnit, colour);
    }
    if (HostValue::IsShowable(rudder)) {
        DrawRudder(rudder * kDegreesPerUnit, colour);
    }
    Surface->DrawEllipse(&HingeRect, ThinLineWidth, colour);
}

void FltCtlsRudder::DrawLimitMarks(double angle, plat::Colour colour)
{
    if (Surface == nullptr) {
        return;
    }
    for (const double side : {angle, -angle}) {
        const LineRecord mark = RadialLine(side, RudderRadius, OuterRadius, kTravelLimit);
        Surface->DrawLine(&mark, ThinLineWidth, colour);
    }
}

void FltCtlsRudder::DrawRudder(double angle, plat::Colour colour)
{
    if (Surface == nullptr) {
        return;
    }
    const plat::Point tip = RudderPoint(angle, RudderRadius, kTravelLimit);
    const int32_t s10 = ScaleValue(10);
    const LineRecord left{Hinge.x - s10, Hinge.y, tip.x, tip.y};
    const LineRecord right{Hinge.x + s10, Hinge.y, tip.x, tip.y};
    Surface->DrawLine(&left, ThinLineWidth, colour);
    Surface->DrawLine(&right, ThinLineWidth, colour);
}

void FltCtlsRudder::DrawFixedShape(plat::Colour colour, double rudderAngle, double limitAngle)
{
    if (Surface == nullptr) {
        return;
    }
    DrawTravelArc(1);
    for (const plat::Rect& mark : MarkRects) {
        Surface->DrawFilledEllipse(&mark, EcamWhite);
    }
    for (const plat::Rect& side : SideRects) {
        Surface->FillRectangle(&side, EcamBlack);
    }
    Surface->DrawEllipse(&HingeRect, 1, colour);
    Surface->DrawLine(&TrimIndex, ThinLineWidth, EcamWhite);
    DrawRudder(rudderAngle, colour);
    DrawLimitMarks(limitAngle, colour);
}

void FltCtlsRudder::DrawTestSweep()
{
    SweepAngle += kSweepStep;
    if (SweepAngle >= kSweepWrap) {
        SweepAngle = -kSweepWrap;
    }
    if (Surface == nullptr) {
        return;
    }
    const plat::Point p = RudderPointAt40(SweepAngle);
    const LineRecord line{Hinge.x, Hinge.y, p.x, p.y};
    Surface->DrawLine(&line, 1, EcamRed);
}
