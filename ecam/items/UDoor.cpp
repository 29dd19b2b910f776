#include "ecam/items/UDoor.h"

#include "base/numerics/Limit.h"
#include "base/text/CRevisionGroup.h"
#include "platform/Saturate.h"

#include <cmath>

namespace {
const char* const kRevisions[] = {
    "%Z% UDoor QX-P-0001-03-1118 UDoor.cpp $Revision: 1.2 $",
    "%Z% UDoor QX-P-0001-03-1118 UDoor.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("UDoor", kRevisions);

constexpr double kNormalX[] = {0.2, 0.4, 0.6, 0.8};
constexpr double kNormalEnds0[] = {0.2, 0.35, 0.55, 0.75};
constexpr double kNormalEnds1[] = {0.75, 0.55, 0.35, 0.2};
constexpr double kAlternateX[] = {0.1, 0.25, 0.45, 0.65};
constexpr double kAlternateEnds0[] = {0.0, 0.25, 0.45, 0.65};
constexpr double kAlternateEnds1[] = {0.85, 0.65, 0.45, 0.25};
} // namespace

UDoor::UDoor() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

void UDoor::SetSide(int32_t side) { Side = Limit(0, side, 1); }

void UDoor::SetUpPositions()
{
    if (Alternate) {
        SetUpAlternate();
    } else {
        SetUpNormal();
    }
}

void UDoor::SetUpStripes(const double (&f0)[kStripes], const double (&g0)[kStripes], const double (&g1)[kStripes],
                         int32_t side1Shift)
{
    CalculateRectangle(ItemRect);
    const double w = static_cast<double>(ItemRect.right) - ItemRect.left;
    const double h = static_cast<double>(ItemRect.bottom) - ItemRect.top;
    const auto at = [](int32_t origin, double fraction, double length) {
        return plat::SaturateToInt(origin + std::trunc(fraction * length));
    };
    for (int32_t n = 0; n < kStripes; ++n) {
        const int32_t x = at(ItemRect.left, f0[n], w);
        StripeEnds[n] = plat::Point{x, at(ItemRect.top, g0[n], h)};
        StripeEnds[kStripes + n] = plat::Point{plat::SaturatingAdd(x, side1Shift), at(ItemRect.top, g1[n], h)};
    }
    StripeEnds[2 * kStripes] = plat::Point{};
}

void UDoor::SetUpNormal() { SetUpStripes(kNormalX, kNormalEnds0, kNormalEnds1, 0); }

void UDoor::SetUpAlternate()
{
    SetUpStripes(kAlternateX, kAlternateEnds0, kAlternateEnds1, ThinLineWidth);
    StripeEnds[2 * kStripes] = plat::Point{StripeEnds[kStripes].x + ThinLineWidth, ItemRect.top};
}

plat::Point UDoor::GetStripeEnd(int32_t side, int32_t n) const
{
    if (side < 0 || side > 1 || n < 0 || n >= kStripes) {
        return plat::Point{};
    }
    return StripeEnds[side * kStripes + n];
}

void UDoor::Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, plat::Colour colour)
{
    const LineRecord line{x1, y1, x2, y2};
    Surface->DrawLine(&line, ThinLineWidth, colour);
}

void UDoor::DrawStripes(int32_t side, plat::Colour colour)
{
    for (int32_t n = 0; n < kStripes; ++n) {
        const plat::Point end = StripeEnds[side * kStripes + n];
        Line(end.x, ItemRect.top, end.x, end.y, colour);
    }
}

void UDoor::DrawFrameSide0(plat::Colour colour)
{
    if (Surface == nullptr) {
        return;
    }
    const plat::Rect& r = ItemRect;
    Line(r.left, r.top, r.right, r.top, colour);
    Line(r.right, r.top, r.right, r.bottom, colour);
    Line(r.left, r.top, r.right, r.bottom, colour);
    DrawStripes(0, colour);
}

void UDoor::DrawFrameSide1(plat::Colour colour)
{
    if (Surface == nullptr) {
        return;
    }
    const plat::Rect& r = ItemRect;
    Line(r.left, r.top, r.right, r.top, colour);
    Line(r.left, r.top, r.left, r.bottom, colour);
    Line(r.right, r.top, r.left, r.bottom, colour);
    DrawStripes(1, colour);
}

void UDoor::Draw(int32_t state)
{
    plat::Colour colour = EcamGreen;
    if (state == 1 || state == 3) {
        colour = EcamRed;
    } else if (state != 0) {
        return;
    }
    if (Side == 0) {
        DrawFrameSide0(colour);
    } else {
        DrawFrameSide1(colour);
    }
}
