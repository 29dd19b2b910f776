// Needles, ticks and radial lines of the drawing surface at a value of a Dial (angles from straight
// up, clockwise). Each selects its pen and draws one straight line; nothing for a dial that has no
// geometry yet.
#include "app/BaseDisplay.h"
#include "app/Dial.h"
#include "app/NeedleRecord.h"
#include "base/numerics/HostValue.h"

namespace {
// The 3-pixel pen of the needles.
constexpr int32_t kNeedleWidth = 3;
} // namespace

void BaseDisplay::DrawDialLine(const NeedleRecord* needle, const Dial* dial, plat::Colour colour)
{
    // A value that is no number or beyond any readout has no needle.
    if (Dc == nullptr || needle == nullptr || dial == nullptr || !dial->IsValid() ||
        !HostValue::IsShowable(needle->Value)) {
        return;
    }
    plat::Point tip;
    dial->ValueToPoint(needle->Value, tip);
    SelectPen(0, kNeedleWidth, colour);
    Line(needle->X, needle->Y, tip.x, tip.y);
}

void BaseDisplay::DrawDialNeedle(const NeedleRecord* needle, const Dial* dial)
{
    if (needle == nullptr || dial == nullptr) {
        return;
    }
    DrawDialLine(needle, dial, needle->Value > dial->GetRange() ? EcamRed : EcamGreen);
}

void BaseDisplay::DrawDialNeedleFromCentre(float value, const Dial* dial)
{
    DrawDialNeedleFromCentre(static_cast<double>(value), dial);
}

void BaseDisplay::DrawDialNeedleFromCentre(double value, const Dial* dial)
{
    if (dial == nullptr) {
        return;
    }
    const plat::Point centre = dial->GetCentre();
    const NeedleRecord needle{centre.x, centre.y, value};
    DrawDialNeedle(&needle, dial);
}

void BaseDisplay::DrawDialTick(const NeedleRecord* needle, const Dial* dial, int32_t radius, int32_t width,
                               plat::Colour colour)
{
    if (needle == nullptr || dial == nullptr) {
        return;
    }
    DrawDialRadialLine(needle, dial, radius, dial->GetGeometry().Radius, width, colour);
}

void BaseDisplay::DrawGreenDialTick(const NeedleRecord* needle, const Dial* dial, int32_t radius, int32_t width)
{
    DrawDialTick(needle, dial, radius, width, EcamGreen);
}

void BaseDisplay::DrawDialRadialLine(const NeedleRecord* needle, const Dial* dial, int32_t innerRadius,
                                     int32_t outerRadius, int32_t width, plat::Colour colour)
{
    if (Dc == nullptr || needle == nullptr || dial == nullptr || !dial->IsValid()) {
        return;
    }
    plat::Point inner;
    plat::Point outer;
    GetDialRadialPoints(needle, dial, innerRadius, outerRadius, &inner, &outer);
    SelectPen(0, width, colour);
    Line(inner.x, inner.y, outer.x, outer.y);
}

void BaseDisplay::GetDialRadialPoints(const NeedleRecord* needle, const Dial* dial, int32_t radius1,
                                      int32_t radius2, plat::Point* out1, plat::Point* out2)
{
    if (needle == nullptr || dial == nullptr || out1 == nullptr || out2 == nullptr) {
        return;
    }
    dial->ValueToPointAtRadius(needle->Value, *out1, radius1);
    dial->ValueToPointAtRadius(needle->Value, *out2, radius2);
}
