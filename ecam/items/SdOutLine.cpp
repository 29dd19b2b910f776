#include "ecam/items/SdOutLine.h"

#include "app/EcamColours.h"
#include "base/text/CRevisionGroup.h"
#include "base/text/ConfigControl.h"

namespace {
const char* const kRevisions[] = {
    "%Z% SdOutLine QX-P-0001-03-1159 SdOutLine.cpp $Revision: 1.2 $",
    "%Z% TailOutLine QX-P-0001-03-1159 TailOutLine.h $Revision: 1.2 $",
};
CRevisionGroup g_revisions("SdOutLine", kRevisions);
} // namespace

SdOutLine::SdOutLine() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

void SdOutLine::SetUpPositions()
{
    CalculateRectangle(Box);
    plat::Point left;
    plat::Point bottom;
    GetLeftCentre(left);
    GetBottomCentre(bottom);
    const int32_t L = Box.left;
    const int32_t T = Box.top;
    const int32_t R = Box.right;
    const int32_t B = Box.bottom;
    const int32_t cy = left.y;
    const int32_t q = (R - L) / 4;
    const int32_t t = (R - L) / 3;
    const int32_t e = (B - T) / 8;
    Lines[0] = LineRecord{L, B, L, cy};
    Lines[1] = LineRecord{L, cy, L + q, T};
    Lines[2] = LineRecord{R, cy, R - q, T};
    Lines[3] = LineRecord{R, B, R, cy};
    Lines[4] = LineRecord{L, B, L + t, B - e};
    Lines[5] = LineRecord{R, B, R - t, B - e};
    Legend = TextRecord{bottom.x, B - 2 * e, LegendText, EcamBlack, EcamWhite, TextCentred | TextFont213, EcamWhite};
}

void SdOutLine::Draw()
{
    if (Surface == nullptr) {
        return;
    }
    for (const int i : {0, 1, 3, 2, 4, 5}) {
        Surface->DrawLine(&Lines[i], 1, EcamWhite);
    }
    Surface->DrawTextRecord(&Legend);
}

void SdOutLine::DrawInColour(plat::Colour colour)
{
    if (Surface == nullptr) {
        return;
    }
    for (const int i : {0, 1, 3, 2}) {
        Surface->DrawLine(&Lines[i], ThinLineWidth, colour);
    }
    Surface->DrawLine(&Lines[4], 1, colour);
    Surface->DrawLine(&Lines[5], 1, colour);
    Surface->DrawTextRecord(&Legend);
}
