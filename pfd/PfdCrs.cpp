#include "pfd/PfdCrs.h"

#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "base/text/CRevisionGroup.h"
#include "base/text/ConfigControl.h"

namespace {
const char* const kRevisions[] = {
    "%Z% PfdCrs QX-P-0001-03-1172 PfdCrs.cpp $Revision: 1.1 $",
    "%Z% PfdCrs QX-P-0001-03-1172 PfdCrs.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("PfdCrs", kRevisions);
} // namespace

PfdCrs::PfdCrs() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

PfdCrs::~PfdCrs() = default;

void PfdCrs::SetUpPositions()
{
    CrossbarY = Rect.bottom - PixelHeight * 30 / 100;
    HalfWidth = PixelWidth / 2;
}

void PfdCrs::Draw(int32_t x)
{
    if (Surface == nullptr) {
        return;
    }
    const LineRecord upright{x, Rect.top, x, Rect.bottom};
    Surface->DrawLine(&upright, ThickLineWidth, EcamMagenta);
    const LineRecord crossbar{x - HalfWidth, CrossbarY, x + HalfWidth, CrossbarY};
    Surface->DrawLine(&crossbar, ThickLineWidth, EcamMagenta);
}
