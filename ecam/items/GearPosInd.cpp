#include "ecam/items/GearPosInd.h"

#include "base/text/CRevisionGroup.h"
#include "platform/Saturate.h"

#include <cmath>

namespace {
// The gear symbol lives in the door items' source file.
const char* const kRevisions[] = {
    "%Z% UDoor QX-P-0001-03-1118 GearPosInd.cpp $Revision: 1.1 $",
    "%Z% UDoor QX-P-0001-03-1--- GearPosInd.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("UDoor", kRevisions);

constexpr int32_t kTriangleDown = 5;

bool IsDrawn(int32_t state) { return state == 0 || state == 1 || state == 3; }
plat::Colour ColourOf(int32_t state) { return state == 0 ? EcamGreen : EcamRed; }
} // namespace

GearPosInd::GearPosInd() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

void GearPosInd::SetUpPositions()
{
    CalculateRectangle(ItemRect);
    const int32_t l = ItemRect.left;
    const int32_t t = ItemRect.top;
    const int32_t r = ItemRect.right;
    const int32_t b = ItemRect.bottom;
    const double w = static_cast<double>(r) - l;
    const double h = static_cast<double>(b) - t;
    const double e = w / 8.0;
    const double k = std::tan(M_PI / 2.0 - std::atan((w / 2.0) / h));
    for (int32_t n = 1; n <= 3; ++n) {
        const int32_t depth = plat::SaturateToInt(t + std::trunc(n * e * k));
        const int32_t left = plat::SaturateToInt(l + std::trunc(n * e));
        const int32_t right = plat::SaturateToInt(l + std::trunc(w - n * e));
        Hatch[n - 1] = LineRecord{left, t, left, depth};
        Hatch[n + 2] = LineRecord{right, t, right, depth};
    }
    const int32_t cx = plat::SaturateToInt(l + std::trunc(w / 2.0));
    CentreHatch = LineRecord{cx, t, cx, b};
    const int32_t mx = l + (r - l) / 2;
    TopEdge = LineRecord{l, t, r, t};
    LeftSide = LineRecord{l, t, mx, b};
    RightSide = LineRecord{r, t, mx, b};
    InvalidPoint = plat::Point{mx, t};
    const int32_t w9 = (r - l) / 9;
    const int32_t h5 = (b - t) / 5;
    LeftMark = LineRecord{l, t, l + w9, t + h5};
    RightMark = LineRecord{r, t, r - w9, t + h5};
}

bool GearPosInd::DrawOutline(int32_t state, bool valid)
{
    if (!valid) {
        Surface->DrawCentredText(&InvalidPoint, "XX", EcamBlack, EcamAmber, 160);
        for (const LineRecord* line : {&TopEdge, &LeftMark, &RightMark}) {
            Surface->DrawLine(line, ThinLineWidth, EcamAmber);
        }
        return false;
    }
    if (!IsDrawn(state)) {
        return false;
    }
    for (const LineRecord* line : {&TopEdge, &LeftSide, &RightSide}) {
        Surface->DrawLine(line, ThinLineWidth, ColourOf(state));
    }
    return true;
}

void GearPosInd::Draw(int32_t state, bool valid)
{
    if (Surface != nullptr) {
        DrawOutline(state, valid);
    }
}

void GearPosInd::DrawHatched(int32_t state, bool valid)
{
    if (Surface == nullptr) {
        return;
    }
    if (valid && IsDrawn(state)) {
        Surface->DrawThinFilledTriangle(&ItemRect, kTriangleDown, EcamBlack);
    }
    if (!DrawOutline(state, valid)) {
        return;
    }
    for (const LineRecord& line : Hatch) {
        Surface->DrawLine(&line, ThinLineWidth, ColourOf(state));
    }
    Surface->DrawLine(&CentreHatch, ThinLineWidth, ColourOf(state));
}
