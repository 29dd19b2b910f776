/*
 * Places the circle and the stub lines for both sides in SetUpPositions, then draws the circle
 * with the one stub chosen by state and side. Side is read only when drawing, so it may change
 * after placement, while a new length factor needs placement again.
 */
#include "ecam/a320/A320FuelXfr.h"

#include "app/EcamColours.h"
#include "base/text/CRevisionGroup.h"
#include "platform/Saturate.h"

namespace {
const char* const kRevisions[] = {
    "%Z% A320FuelXfr QX-P-0001-03-9113 A320FuelXfr.cpp $Revision: 1.1 $",
    "%Z% A320FuelXfr QX-P-0001-03-9113 A320FuelXfr.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("A320FuelXfr", kRevisions);
} // namespace

A320FuelXfr::A320FuelXfr() : BaseDisplayItem(kRevisions[0], kRevisions[1]) {}

void A320FuelXfr::RegisterRevision() { g_revisions.Register(); }

void A320FuelXfr::SetUpPositions()
{
    const plat::Rect& r = Rect;
    const int32_t w = r.right - r.left;
    // The product is formed in 64 bits and then saturated, so a large factor cannot overflow. A
    // width of 20 with factor 4 gives a stub of 80.
    const int32_t ext = plat::SaturateToInt32(static_cast<int64_t>(w) * LengthFactor);
    const int32_t half = w / 2;
    // Half the width also sets the vertical centre, which fits a square item.
    const int32_t midY = r.top + half;
    const int32_t midX = r.left + half;
    Circle = r;
    Across[0] = LineRecord{r.right, midY, plat::SaturatingAdd(r.right, ext), midY};
    Across[1] = LineRecord{r.left, midY, plat::SaturatingSubtract(r.left, ext), midY};
    // Both closed stubs are the same line; two entries let Side index them like the open ones.
    for (LineRecord& down : Down) {
        down = LineRecord{midX, r.bottom, midX, plat::SaturatingAdd(r.bottom, ext)};
    }
}

void A320FuelXfr::DrawWithStub(const LineRecord& stub, plat::Colour colour)
{
    if (Surface == nullptr) {
        return;
    }
    Surface->DrawEllipse(&Circle, ThinLineWidth, colour);
    Surface->DrawLine(&stub, ThinLineWidth, colour);
}

void A320FuelXfr::DrawOpen(plat::Colour colour) { DrawWithStub(Across[Side], colour); }

void A320FuelXfr::DrawClosed(plat::Colour colour) { DrawWithStub(Down[Side], colour); }

void A320FuelXfr::DrawOpenAmber() { DrawOpen(EcamAmber); }

void A320FuelXfr::DrawClosedAmber() { DrawClosed(EcamAmber); }
