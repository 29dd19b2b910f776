/*
 * Draws a valve as a circle with a bar whose ends are computed at placement. States and position
 * codes all end in DrawSymbol, which picks the colour and the bar separately. A position code is
 * first translated to a state and then passed to the virtual SetState, so a derived item's
 * override also receives it.
 */
#include "ecam/items/DisplayValve.h"

#include "base/text/CRevisionGroup.h"
#include "base/text/ConfigControl.h"
#include "platform/Saturate.h"

namespace {
const char* const kRevisions[] = {
    "%Z% DisplayValve QX-P-0001-03-1123 DisplayValve.cpp $Revision: 1.1 $",
    "%Z% DisplayValve QX-P-0001-03-1123 DisplayValve.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("DisplayValve", kRevisions);

// Bearings of the diagonal's ends (0 straight down, growing counter-clockwise on the screen):
// upper left and lower right.
constexpr double kDiagonalStart = -2.356194490192345;
constexpr double kDiagonalEnd = 0.7853981633974483;
} // namespace

DisplayValve::DisplayValve() : DisplayValve(kRevisions[0], kRevisions[1]) {}

DisplayValve::DisplayValve(const char* cppIdent, const char* headerIdent) : BaseDisplayItem(cppIdent, headerIdent)
{
    g_revisions.Register();
}

void DisplayValve::SetUpPositions()
{
    ItemPercentToPoint(50, 0, Top);
    ItemPercentToPoint(0, 50, Left);
    ItemPercentToPoint(100, 50, Right);
    ItemPercentToPoint(50, 100, Bottom);
    plat::Point centre;
    ItemPercentToPoint(50, 50, centre);
    // The radius is half the item's width, and the two bearings lie half a turn apart, so the
    // diagonal passes through the centre. A radius of 10 puts its ends about 7 pixels from the
    // centre in both x and y.
    const int32_t radius = (Rect.right - Rect.left) / 2;
    plat::Point first;
    plat::Point second;
    BaseDisplay::PolarToXY(&first, radius, kDiagonalStart);
    BaseDisplay::PolarToXY(&second, radius, kDiagonalEnd);
    Diagonal = LineRecord{plat::SaturatingAdd(centre.x, first.x), plat::SaturatingAdd(centre.y, first.y),
                          plat::SaturatingAdd(centre.x, second.x), plat::SaturatingAdd(centre.y, second.y)};
}

void DisplayValve::SetState(int32_t state) { DrawSymbol(state, EcamBlack, false); }

void DisplayValve::SetStateInColour(int32_t state, plat::Colour colour) { DrawSymbol(state, colour, true); }

void DisplayValve::DrawSymbol(int32_t state, plat::Colour colour, bool useColour)
{
    if (Surface == nullptr) {
        return;
    }
    const bool known = state >= 0 && state < kStates;
    plat::Colour drawn = EcamBlack;
    // A given colour applies even to an unknown state, which then shows its circle in that colour
    // but no bar.
    if (useColour) {
        drawn = colour;
    } else if (known) {
        drawn = state < 3 ? EcamGreen : EcamAmber;
    }
    Surface->DrawEllipse(&Rect, ThinLineWidth, drawn);
    if (!known) {
        return;
    }
    LineRecord bar = Diagonal;
    // The remainder gives the direction and the range gives the colour: state 4 leaves 1, so it is
    // a horizontal bar, and being 3 or more it is amber. A remainder of 2 keeps the diagonal.
    switch (state % 3) {
    case 0: bar = LineRecord{Bottom.x, Bottom.y, Top.x, Top.y}; break;
    case 1: bar = LineRecord{Left.x, Left.y, Right.x, Right.y}; break;
    default: break;
    }
    Surface->DrawLine(&bar, ThinLineWidth, drawn);
}

int32_t DisplayValve::StateOfPositionCode(int32_t code)
{
    switch (code) {
    case 1:
    case 4: return 0;
    case 2:
    case 3: return 1;
    case 5: return 5;
    case 6:
    case 7:
    case 8:
    case 9:
    case 10: return 2;
    default: return kNoState;
    }
}

void DisplayValve::SetFromPositionCode(int32_t code) { SetState(StateOfPositionCode(code)); }
