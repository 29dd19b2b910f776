/*
 * Supplies the wing's ten lines in item percent to WingOutlineItem, whose PlaceLines and DrawLines
 * are called from SetUpPositions and Draw.
 */
#include "ecam/a320/A320WingOutline.h"

#include "base/text/CRevisionGroup.h"

namespace {
const char* const kRevisions[] = {
    "%Z% A320WingOutline QX-P-0001-03-9111 A320WingOutline.cpp $Revision: 1.1 $",
    "%Z% A320WingOutline QX-P-0001-03-9111 A320WingOutline.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("A320WingOutline", kRevisions);

// Item percent: the wing from x 20 to 80 cut in thirds, the tips 15 beyond at 2 higher.
constexpr PercentLine kOutline[10] = {
    {20, 68, 80, 68}, {20, 77, 80, 77}, {40, 77, 40, 68}, {60, 77, 60, 68}, {5, 66, 5, 75},
    {95, 66, 95, 75}, {5, 66, 20, 68},  {5, 75, 20, 77},  {95, 66, 80, 68}, {95, 75, 80, 77},
};
} // namespace

// The table has static storage, so it stays valid for the item's whole life, whether or not the
// base copies it.
A320WingOutline::A320WingOutline() : WingOutlineItem(kRevisions[0], kRevisions[1], kOutline) {}

void A320WingOutline::RegisterRevision() { g_revisions.Register(); }

void A320WingOutline::SetUpPositions()
{
    PlaceLines();
    plat::Rect rect;
    CalculateRectangle(rect);
}

void A320WingOutline::Draw() { DrawLines(); }
