#include "ecam/items/GearDoor.h"

#include "base/numerics/Limit.h"
#include "base/text/CRevisionGroup.h"

namespace {
const char* const kRevisions[] = {
    "%Z% UDoor QX-P-0001-03-1118 GearDoor.cpp $Revision: 1.1 $",
    "%Z% UDoor QX-P-0001-03-1118 GearDoor.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("UDoor", kRevisions);

bool IsClosed(int32_t state) { return state == 0 || state == 2; }
} // namespace

GearDoor::GearDoor() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

void GearDoor::SetSide(int32_t side) { Side = Limit(0, side, 1); }

LineRecord GearDoor::LineOf(double x1, double y1, double x2, double y2) const
{
    plat::Point a;
    plat::Point b;
    ItemPercentToPoint(x1, y1, a);
    ItemPercentToPoint(x2, y2, b);
    return LineRecord{a.x, a.y, b.x, b.y};
}

void GearDoor::SetUpPositions()
{
    if (Alternate) {
        SetUpAlternate();
    } else {
        SetUpNormal();
    }
    AlternateLaidOut = Alternate;
}

void GearDoor::SetUpNormal()
{
    plat::Rect r;
    CalculateRectangle(r);
    const int32_t h = r.bottom - r.top;
    OpenA = LineOf(75.0, 0.0, 90.0, 530.0);
    OpenB = LineOf(25.0, 0.0, 10.0, 530.0);
    const int32_t xa = OpenA.X1;
    const int32_t xb = OpenB.X1;
    HingeA = plat::Rect{xa, r.top - h / 2, xa + h, r.bottom - h / 2};
    HingeB = plat::Rect{xb - h, r.top - h / 2, xb, r.bottom - h / 2};
    FixedA = LineRecord{xa + h, r.top, r.right, r.top};
    FixedB = LineRecord{xb - h, r.top, r.left, r.top};
    Closed = LineRecord{r.left, r.top, r.right, r.top};
    StubA = LineRecord{r.left - h, r.top, r.left, r.top};
    StubB = LineRecord{r.right + h, r.top, r.right, r.top};
    VerticalA = LineRecord{xa + h, r.top, xa + h, r.bottom};
    VerticalB = LineRecord{xb - h, r.top, xb - h, r.bottom};
}

void GearDoor::SetUpAlternate()
{
    plat::Rect r;
    CalculateRectangle(r);
    const int32_t h = r.bottom - r.top;
    OpenA = LineOf(0.0, 0.0, 40.0, 500.0);
    OpenB = LineOf(100.0, 0.0, 60.0, 500.0);
    HingeA = plat::Rect{r.left - h, r.top - h / 2, r.left, r.bottom - h / 2};
    HingeB = plat::Rect{r.right, r.top - h / 2, r.right + h, r.bottom - h / 2};
    FixedA = LineRecord{r.left - h, r.top, r.left - 3 * h, r.top};
    FixedB = LineRecord{r.right + h, r.top, r.right + 3 * h, r.top};
    Closed = LineRecord{r.left, r.top, r.right, r.top};
}

void GearDoor::DrawSide(int32_t side, plat::Colour closedColour, plat::Colour frameColour, int32_t state)
{
    if (Surface == nullptr) {
        return;
    }
    if (IsClosed(state)) {
        Surface->DrawLine(&Closed, ThinLineWidth, closedColour);
    } else {
        Surface->DrawLine(side == 0 ? &OpenA : &OpenB, ThinLineWidth, EcamAmber);
    }
    Surface->DrawEllipse(side == 0 ? &HingeA : &HingeB, ThinLineWidth, frameColour);
    Surface->DrawLine(side == 0 ? &FixedA : &FixedB, ThinLineWidth, frameColour);
    if (!AlternateLaidOut) {
        Surface->DrawLine(side == 0 ? &StubA : &StubB, ThinLineWidth, frameColour);
    }
}

void GearDoor::DrawSide0(plat::Colour closedColour, plat::Colour frameColour, int32_t state)
{
    DrawSide(0, closedColour, frameColour, state);
}

void GearDoor::DrawSide1(plat::Colour closedColour, plat::Colour frameColour, int32_t state)
{
    DrawSide(1, closedColour, frameColour, state);
}

void GearDoor::DrawWithColours(plat::Colour closedColour, plat::Colour frameColour, int32_t state)
{
    if (Side == 0) {
        DrawSide0(closedColour, frameColour, state);
    } else {
        DrawSide1(closedColour, frameColour, state);
    }
}

void GearDoor::Draw(int32_t state) { DrawWithColours(EcamGreen, EcamWhite, state); }

void GearDoor::DrawAmberState2() { DrawWithColours(EcamAmber, EcamAmber, 2); }

void GearDoor::DrawAmberState0() { DrawWithColours(EcamAmber, EcamAmber, 0); }

void GearDoor::DrawHingeVertical(plat::Colour colour1, plat::Colour colour2)
{
    if (Surface == nullptr) {
        return;
    }
    Surface->DrawEllipse(Side == 0 ? &HingeA : &HingeB, ThinLineWidth, colour2);
    Surface->DrawLine(Side == 0 ? &VerticalA : &VerticalB, ThinLineWidth, colour1);
}

void GearDoor::DrawHingeLine(plat::Colour, plat::Colour colour2)
{
    if (Surface == nullptr) {
        return;
    }
    Surface->DrawEllipse(Side == 0 ? &HingeA : &HingeB, ThinLineWidth, colour2);
    Surface->DrawLine(Side == 0 ? &FixedA : &FixedB, ThinLineWidth, colour2);
}
