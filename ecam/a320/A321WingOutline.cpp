#include "ecam/a320/A321WingOutline.h"

#include "base/text/CRevisionGroup.h"

namespace {
const char* const kRevisions[] = {
    "%Z% A321WingOutline QX-P-0001-03-9112 A321WingOutline.cpp $Revision: 1.1 $",
    "%Z% A321WingOutline QX-P-0001-03-9112 A321WingOutline.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("A321WingOutline", kRevisions);

// Item percent, shifted 5 up: bottom 55, centre-tank top 37, tank boundaries' tops 42, tips' 47.
constexpr PercentLine kOutline[12] = {
    {5, 55, 95, 55},  {5, 55, 5, 47},   {95, 55, 95, 47}, {20, 55, 20, 42}, {37, 55, 40, 37}, {63, 55, 60, 37},
    {80, 55, 80, 42}, {5, 47, 20, 42},  {20, 42, 40, 37}, {40, 37, 60, 37}, {60, 37, 80, 42}, {80, 42, 95, 47},
};
} // namespace

A321WingOutline::A321WingOutline() : WingOutlineItem(kRevisions[0], kRevisions[1], kOutline) {}

void A321WingOutline::RegisterRevision() { g_revisions.Register(); }


void A321WingOutline::SetUpPositions() { PlaceLines(); }

void A321WingOutline::Draw() { DrawLines(); }
