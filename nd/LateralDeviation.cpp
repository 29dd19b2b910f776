#include "nd/LateralDeviation.h"

#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "base/numerics/Limit.h"
#include "platform/Saturate.h"

#include <cmath>

namespace {
const char kLateralDeviationCppIdent[] = "%Z% LateralDeviation QX-P-0001-03-XXXX LateralDeviation.cpp $Revision: 1.5 $ ";
const char kLateralDeviationHeaderIdent[] = "%Z% LateralDeviation QX-P-0001-03-XXXX LateralDeviation.h $Revision: 1.3 $ ";

constexpr double kLateralDeviationPi = 3.14159265358979323846;
constexpr double kRadiansPerDegree = kLateralDeviationPi / 180.0;
constexpr double kArrowSideAngle = 30.0 * kRadiansPerDegree;
constexpr double kIlsFullScale = 1.6;
constexpr double kVorFullScale = 10.0;

plat::Point Polar(int32_t distance, double bearing)
{
    plat::Point p;
    BaseDisplay::PolarToXY(&p, distance, bearing);
    return p;
}
} // namespace

LateralDeviation::LateralDeviation() : BaseDisplayItem(kLateralDeviationCppIdent, kLateralDeviationHeaderIdent) {}

LateralDeviation::~LateralDeviation() = default;

void LateralDeviation::SetUpPositions()
{
    CentreX = GetCentreX();
    CentreY = GetCentreY();
    PenWidth = PercentToPixels(1);
    BarHalfLength = PercentToPixels(12);
    CrossBarHalfLength = PercentToPixels(3);
}

void LateralDeviation::Draw(const LateralDeviationRecord& record)
{
    if (Surface == nullptr) {
        return;
    }
    Kind = record.Kind;
    ToFrom = record.ToFrom;
    const int32_t r = record.Radius;
    OuterDot = r / 2 - 2;
    InnerDot = r / 4;
    const plat::Colour colour = Kind == kVor ? EcamCyan : EcamMagenta;

    const double axis = (record.Heading - record.Course) * kRadiansPerDegree + kLateralDeviationPi / 2.0;
    DrawDots(axis, r / 30);
    const double bearing = (record.Course - record.Heading) * kRadiansPerDegree;
    DrawPointer(bearing, r, colour);
    if (record.DeviationValid != 0) {
        DrawBar(axis, record.Deviation, colour);
    }
    DrawCrossBar(bearing, colour);
}

void LateralDeviation::DrawDots(double axis, int32_t dotRadius)
{
    for (const int32_t distance : {OuterDot, InnerDot}) {
        const plat::Point p = Polar(distance, axis);
        Surface->DrawCircle(plat::SaturatingAdd(CentreX, p.x), plat::SaturatingAdd(CentreY, p.y), dotRadius, 1,
                            EcamWhite);
        Surface->DrawCircle(plat::SaturatingSubtract(CentreX, p.x), plat::SaturatingSubtract(CentreY, p.y), dotRadius,
                            1, EcamWhite);
    }
}

void LateralDeviation::DrawPointer(double bearing, int32_t radius, plat::Colour colour)
{
    HalfRadius = radius / 2;
    const plat::Point outer = Polar(radius, bearing);
    const plat::Point inner = Polar(HalfRadius * 8 / 10, bearing);
    HeadOuter = plat::Point{plat::SaturatingAdd(CentreX, outer.x), plat::SaturatingSubtract(CentreY, outer.y)};
    HeadInner = plat::Point{plat::SaturatingAdd(CentreX, inner.x), plat::SaturatingSubtract(CentreY, inner.y)};
    TailOuter = plat::Point{plat::SaturatingSubtract(CentreX, outer.x), plat::SaturatingAdd(CentreY, outer.y)};
    TailInner = plat::Point{plat::SaturatingSubtract(CentreX, inner.x), plat::SaturatingAdd(CentreY, inner.y)};
    PointerRadians = std::atan(-(static_cast<double>(HeadOuter.y) - TailOuter.y) /
                               (static_cast<double>(HeadOuter.x) - TailOuter.x + 1e-10));
    PointerDegrees = PointerRadians / kRadiansPerDegree;
    HeadX = outer.x;
    Line(HeadOuter, HeadInner, colour);
    Line(TailOuter, TailInner, colour);
}

void LateralDeviation::DrawBar(double axis, double deviation, plat::Colour colour)
{
    const double fullScale = Kind == kVor ? kVorFullScale : kIlsFullScale;
    const int32_t pixels =
        static_cast<int32_t>(Limit(-OuterDot, plat::SaturateToInt(-deviation * (OuterDot / fullScale)), OuterDot));
    const plat::Point p = Polar(pixels, axis);
    const int32_t dx = plat::SaturateToInt(std::cos(PointerRadians) * BarHalfLength);
    const int32_t dy = plat::SaturateToInt(std::sin(PointerRadians) * BarHalfLength);
    const plat::Point centre{plat::SaturatingAdd(CentreX, p.x), plat::SaturatingAdd(CentreY, p.y)};
    const plat::Point endA{centre.x + dx, centre.y - dy};
    const plat::Point endB{centre.x - dx, centre.y + dy};
    Line(endA, endB, colour);
    if (Kind != kVor) {
        return;
    }
    // End A lies towards the pointer head while the head is not left of the centre.
    const bool onA = (ToFrom != 0) == (HeadX >= 0);
    DrawArrowHead(onA ? endA : endB, onA ? 1 : -1, colour);
}

// The two sides drawn back from the tip, so that it points the way of end A (towards 1) or of
// end B (towards -1).
void LateralDeviation::DrawArrowHead(const plat::Point& tip, int32_t towards, plat::Colour colour)
{
    const double size = BarHalfLength / 5;
    for (const double side : {PointerRadians + kArrowSideAngle, PointerRadians - kArrowSideAngle}) {
        const plat::Point back{plat::SaturatingSubtract(tip.x, plat::SaturateToInt(towards * std::cos(side) * size)),
                               plat::SaturatingAdd(tip.y, plat::SaturateToInt(towards * std::sin(side) * size))};
        Line(tip, back, colour);
    }
}

// Half way out on the head segment, across the pointer.
void LateralDeviation::DrawCrossBar(double bearing, plat::Colour colour)
{
    const plat::Point p = Polar(HalfRadius, bearing);
    const plat::Point centre{plat::SaturatingAdd(CentreX, p.x), plat::SaturatingSubtract(CentreY, p.y)};
    const double across = PointerRadians + kLateralDeviationPi / 2.0;
    const int32_t dx = plat::SaturateToInt(std::cos(across) * CrossBarHalfLength);
    const int32_t dy = plat::SaturateToInt(std::sin(across) * CrossBarHalfLength);
    Line(plat::Point{centre.x + dx, centre.y - dy}, plat::Point{centre.x - dx, centre.y + dy}, colour);
}

void LateralDeviation::Line(const plat::Point& from, const plat::Point& to, plat::Colour colour)
{
    const LineRecord line{from.x, from.y, to.x, to.y};
    Surface->DrawWideLine(&line, PenWidth, colour);
}
