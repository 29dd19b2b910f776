/*
 * Draws one arc of an ellipse with the thick pen. Placement stores the item rectangle and its four
 * corners, and DrawQuarter picks two of them as the start and end directions of the arc, so the
 * item has to be placed before it is drawn.
 */
#include "ecam/items/DisplayPartElipse.h"

#include "app/BaseDisplay.h"
#include "base/text/CRevisionGroup.h"
#include "base/text/ConfigControl.h"

namespace {
const char* const kRevisions[] = {
    "%Z% DisplayPartElipse QX-P-0001-03 DisplayPartElipse.cpp $Revision: 1.1 $",
    "%Z% DisplayPartElipse QX-P-0001-03 DisplayPartElipse.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("DisplayPartElipse", kRevisions);
} // namespace

DisplayPartElipse::DisplayPartElipse() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

void DisplayPartElipse::SetUpPositions()
{
    CalculateRectangle(Box);
    TopLeft = plat::Point{Box.left, Box.top};
    TopRight = plat::Point{Box.right, Box.top};
    BottomLeft = plat::Point{Box.left, Box.bottom};
    BottomRight = plat::Point{Box.right, Box.bottom};
}

void DisplayPartElipse::DrawQuarter(int32_t part, plat::Colour colour)
{
    if (Surface == nullptr) {
        return;
    }
    // Counter-clockwise on the screen from the start corner's direction to the end corner's.
    const plat::Point* start = &TopLeft;
    const plat::Point* end = &BottomLeft;
    // Swapping start and end would draw the rest of the ellipse instead. Part 2 goes from the top
    // left down, along the bottom and up to the top right, three quarters in all, while part 3
    // covers just the bottom between its two corners.
    switch (part) {
    case 0:
        start = &TopRight;
        end = &BottomLeft;
        break;
    case 1:
        start = &BottomRight;
        end = &TopLeft;
        break;
    case 2:
        start = &TopLeft;
        end = &TopRight;
        break;
    case 3:
        start = &BottomLeft;
        end = &BottomRight;
        break;
    default: break;
    }
    Surface->DrawArc(&Box, start, end, ThickLineWidth, colour);
}
