#include "ecam/items/Spoilers.h"

#include "base/text/CRevisionGroup.h"

namespace {
const char* const kRevisions[] = {
    "%Z% Spoilers QX-P-0001-03-1111 Spoilers.cpp $Revision: 1.1 $",
    "%Z% Spoilers QX-P-0001-03-1111 Spoilers.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("Spoilers", kRevisions);
} // namespace

Spoilers::Spoilers() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

void Spoilers::SetUpPositions()
{
    plat::Rect r;
    CalculateRectangle(r);
    SpoilerRowSetUp setUp;
    setUp.Surface = Surface;
    setUp.Left = r.left;
    setUp.Top = r.top;
    setUp.Right = r.right;
    setUp.Bottom = r.bottom;
    setUp.Scale = Scale;
    Row.SetUp(&setUp);
}

void Spoilers::Draw(const uint32_t* states) { DrawSpoilers(states); }

int32_t Spoilers::DrawSpoilers(const uint32_t* states) { return Row.Draw(states); }
