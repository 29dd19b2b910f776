#include "ecam/items/UpDnArrow.h"

#include "base/text/CRevisionGroup.h"

namespace {
const char* const kRevisions[] = {
    "%Z% UpDnArrow QX-P-0001-03-1173 UpDnArrow.cpp $Revision: 1.1 $",
    "%Z% UpDnArrow QX-P-0001-03-1173 UpDnArrow.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("UpDnArrow", kRevisions);
} // namespace

UpDnArrow::UpDnArrow() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

void UpDnArrow::SetUpPositions()
{
    plat::Rect r;
    CalculateRectangle(r);
    plat::Point top;
    plat::Point left;
    GetTopCentre(top);
    GetLeftCentre(left);
    const int32_t mx = top.x;
    const int32_t my = left.y;
    const int32_t s5 = ScaleValue(5);
    const int32_t s10 = ScaleValue(10);
    Shaft = LineRecord{left.x, my, mx, my};
    UpStroke = LineRecord{mx, my, r.right, r.top};
    UpBarbs[0] = LineRecord{r.right, r.top, r.right - s10, r.top};
    UpBarbs[1] = LineRecord{r.right, r.top, r.right - s5, r.top + s10};
    DownStroke = LineRecord{mx, my, r.right, r.bottom};
    DownBarbs[0] = LineRecord{r.right, r.bottom, r.right - s10, r.bottom};
    DownBarbs[1] = LineRecord{r.right, r.bottom, r.right - s5, r.bottom - s10};
}

void UpDnArrow::Draw(bool up, plat::Colour colour)
{
    if (Surface == nullptr) {
        return;
    }
    Surface->DrawLine(&Shaft, ThinLineWidth, colour);
    const LineRecord* barbs = up ? UpBarbs : DownBarbs;
    Surface->DrawLine(up ? &UpStroke : &DownStroke, ThinLineWidth, colour);
    Surface->DrawLine(&barbs[0], ThinLineWidth, colour);
    Surface->DrawLine(&barbs[1], ThinLineWidth, colour);
}
