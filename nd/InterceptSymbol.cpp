#include "nd/InterceptSymbol.h"

#include "app/BaseDisplay.h"
#include "base/text/CRevisionGroup.h"
#include "platform/Saturate.h"

namespace {
const char* const kRevisions[] = {
    "%Z% InterceptSymbol QX-P-0001-03-1174  InterceptSymbol.cpp $Revision: 1.1 $ ",
    "%Z% InterceptSymbol QX-P-0001-03-1174  InterceptSymbol.h $Revision: 1.1 $ ",
};
CRevisionGroup g_revisions("InterceptSymbol", kRevisions);
} // namespace

InterceptSymbol::InterceptSymbol() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

InterceptSymbol::~InterceptSymbol() = default;

void InterceptSymbol::SetUpPositions()
{
    W = Rect.right - Rect.left;
    H = Rect.bottom - Rect.top;
    W3 = W / 3;
    W9 = W / 9;
    H4 = H / 4;
}

void InterceptSymbol::Draw(int32_t x, int32_t y, plat::Colour colour)
{
    if (Surface == nullptr) {
        return;
    }
    SetPosition(plat::SaturatingAdd(x, -W), plat::SaturatingAdd(y, H / 2));
    plat::Point lc;
    plat::Point rc;
    plat::Point tc;
    plat::Point bc;
    GetLeftCentre(lc);
    GetRightCentre(rc);
    GetTopCentre(tc);
    GetBottomCentre(bc);
    const int32_t cy = lc.y;
    const int32_t x1 = lc.x + W3;
    const int32_t x2 = lc.x + 2 * W3;
    Lines[0] = {lc.x, cy, x1, cy};
    Lines[1] = {x1, cy, x1, tc.y};
    Lines[2] = {x1, tc.y, x2, bc.y};
    Lines[3] = {x2, bc.y, x2, cy};
    Lines[4] = {x2, cy, rc.x, rc.y};
    Lines[5] = {rc.x, rc.y, rc.x - W9, cy - H4};
    Lines[6] = {rc.x, rc.y, rc.x - W9, cy + H4};
    for (const LineRecord& line : Lines) {
        Surface->DrawLine(&line, ThinLineWidth, colour);
    }
}
