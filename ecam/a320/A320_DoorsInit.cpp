#include "app/EcamColours.h"
#include "base/record/GenericSimSharedMemory.h"
#include "ecam/a320/A320_Doors.h"
#include "ecam/a320/ItemEdges.h"
#include "ecam/pages/PagePlacement.h"

namespace {
// The door boxes' x %, y % and width %; every box is 4 % high. Left boxes stand 0.5 % right of
// the left column (40 %), the others 0.1 % left of the right column (51.5 %), the cargo boxes 2 %
// further left.
struct DoorRow {
    double x, y, width;
};
constexpr DoorRow kDoorTable[A320_Doors::kDoorBoxes] = {
    {40.5, 22, 3.15}, {40.5, 35, 3.15}, {40.5, 60, 3.15}, {40.5, 67, 3.15}, {51.4, 22, 3.15}, {51.4, 35, 3.15},
    {51.4, 60, 3.15}, {51.4, 67, 3.15}, {49.4, 28, 5.25}, {49.4, 52, 5.25}, {51.4, 60, 2.1},  {45.9, 10, 3.15},
};
constexpr double kDoorHeight = 4.0;
// The wing root's height below the area's top, page units.
constexpr double kWingRoot = 320;

plat::Rect RectOf(const DisplayContext& c, plat::Point p, double x1, double y1, double x2, double y2)
{
    return plat::Rect{PagePlacement::Units(c, p.x, x1), PagePlacement::Units(c, p.y, y1),
                      PagePlacement::Units(c, p.x, x2), PagePlacement::Units(c, p.y, y2)};
}
} // namespace

void A320_Doors::Initialise(const DisplayContext& context)
{
    Surface = context.Surface;
    SharedRecord = context.SharedRecord;
    PageData = SharedRecord != nullptr ? &SharedRecord->cockpit.SdPageData : nullptr;
    MeasureTexts();
    Title.SetPlacement(PagePlacement::Of(context, 100, 10, 35, 0));
    PlaceFuselage(context);
    PlaceVerticalSpeed(context);
    PlaceDoors(context);
    // Beside door 11: two small rectangles, left of its left edge and right of its right edge.
    const plat::Point left = LeftCentreOf(Doors[Door11Box]);
    const plat::Point right = RightCentreOf(Doors[Door11Box]);
    Exits[BesideLeft] = RectOf(context, left, -28, 20, -8, 50);
    Exits[BesideRight] = RectOf(context, right, 8, 20, 28, 50);
    Oxygen.SetPlacement(PagePlacement::Of(context, 25, 10, 73, 8));
    PlaceExits(context);
    PlaceForwardIndication(context);
    // Between the side lines, from the nose's left-centre height to the tail's.
    Interior = plat::Rect{LeftCentreOf(Arcs[NoseLeft]).x, LeftCentreOf(Arcs[NoseLeft]).y,
                          RightCentreOf(Arcs[NoseRight]).x, LeftCentreOf(Arcs[TailLeft]).y};
}

void A320_Doors::MeasureTexts()
{
    if (Surface == nullptr) {
        return;
    }
    SpacedSlideWidth = Surface->GetTextWidth(kMeasureFont, " SLIDE ");
    SlideWidth = Surface->GetTextWidth(kMeasureFont, "SLIDE");
    CargoWidth = Surface->GetTextWidth(kMeasureFont, "CARGO - - - -");
    CargoHeight = Surface->GetTextHeight(kMeasureFont, "CARGO - - - -");
}

// Nose and tail arcs; the side lines from the nose's edge points down to the tail's height; the
// wing lines from the side lines at the wing root out and down.
void A320_Doors::PlaceFuselage(const DisplayContext& context)
{
    Arcs[NoseLeft].SetPlacement(PagePlacement::Of(context, 15, 30, 40, 8));
    Arcs[NoseRight].SetPlacement(PagePlacement::Of(context, 15, 30, 40, 8));
    Arcs[TailLeft].SetPlacement(PagePlacement::Of(context, 15, 30, 40, 55));
    Arcs[TailRight].SetPlacement(PagePlacement::Of(context, 15, 30, 40, 55));
    const plat::Point noseLeft = LeftCentreOf(Arcs[NoseLeft]);
    const plat::Point noseRight = RightCentreOf(Arcs[NoseRight]);
    const int32_t tailY = LeftCentreOf(Arcs[TailLeft]).y;
    PagePlacement::Line(Lines[LeftSide], context, noseLeft, plat::Point{noseLeft.x, tailY});
    PagePlacement::Line(Lines[RightSide], context, noseRight, plat::Point{noseRight.x, tailY});
    const int32_t root = PagePlacement::Units(context, context.Top, kWingRoot);
    const int32_t tip = PagePlacement::Units(context, context.Top, 400);
    // The wing lines slant: set up as horizontal lines, then given both end points as they are.
    const plat::Point leftTip{PagePlacement::Units(context, context.Left, 100), tip};
    const plat::Point rightTip{PagePlacement::Units(context, context.Left, 700), tip};
    PagePlacement::Line(Lines[LeftWing], context, plat::Point{noseLeft.x, root}, leftTip);
    Lines[LeftWing].SetEndPoints(noseLeft.x, root, leftTip.x, leftTip.y);
    PagePlacement::Line(Lines[RightWing], context, plat::Point{noseRight.x, root}, rightTip);
    Lines[RightWing].SetEndPoints(noseRight.x, root, rightTip.x, rightTip.y);
}

void A320_Doors::PlaceVerticalSpeed(const DisplayContext& context)
{
    VsLabel.SetPlacement(PagePlacement::Of(context, 10, 10, 5, 82));
    VsLabel.SetText("VS", kTextFont);
    VsValue.SetPlacement(PagePlacement::Of(context, 10, 10, 10, 82));
    VsValue.SetFormat(SdValueStyle{0, 0, 1, 0});
    VsUnits.SetPlacement(PagePlacement::Of(context, 10, 10, 30, 82));
    VsUnits.SetText("FT/MIN", kTextFont);
}

// Left doors have their texts left of the box, the others right of it, a fifth of the measured
// width away.
void A320_Doors::PlaceDoors(const DisplayContext& context)
{
    int never = 0;
    for (int k = 0; k < kDoorBoxes; ++k) {
        const DoorRow& row = kDoorTable[k];
        Doors[k].SetPlacement(PagePlacement::Of(context, row.width, kDoorHeight, row.x, row.y));
        Doors[k].SetItemId(DoorIdOf(k));
        Doors[k].CalculateRectangle(DoorRects[k]);
        const plat::Rect& r = DoorRects[k];
        if (IsLeftDoor(k)) {
            OpenPoints[k] = plat::Point{plat::SaturatingSubtract(r.left, CargoWidth), r.top};
            SlidePoints[k] = plat::Point{plat::SaturatingSubtract(r.left, SpacedSlideWidth), r.top};
        } else {
            OpenPoints[k] = plat::Point{plat::SaturatingAdd(r.right, CargoWidth / 5), r.top};
            SlidePoints[k] = plat::Point{plat::SaturatingAdd(r.right, SpacedSlideWidth / 5), r.top};
        }
        const int32_t id = Doors[k].GetItemId();
        if ((id == 4 || id == 5) && never < 2) {
            NeverDrawn[never++] = k;
        }
        if (id == 11) {
            Door11Box = k;
        }
    }
}

// The exit pairs inside the side lines below the wing root, with their fixed "SLIDE" texts
// outside the fuselage.
void A320_Doors::PlaceExits(const DisplayContext& context)
{
    const int32_t xl = LeftCentreOf(Arcs[NoseLeft]).x;
    const int32_t xr = RightCentreOf(Arcs[NoseRight]).x;
    const plat::Point l{xl, PagePlacement::Units(context, context.Top, kWingRoot)};
    const plat::Point r{xr, l.y};
    Exits[Exit1Left] = RectOf(context, l, 3, 20, 25, 45);
    Exits[Exit1Right] = RectOf(context, r, -25, 20, -3, 45);
    Exits[Exit2Left] = RectOf(context, l, 3, 60, 25, 85);
    Exits[Exit2Right] = RectOf(context, r, -25, 60, -3, 85);
    ExitSlidePoints[0] = plat::Point{plat::SaturatingSubtract(xl, SlideWidth), PagePlacement::Units(context, l.y, 34)};
    ExitSlidePoints[1] = plat::Point{PagePlacement::Units(context, xr, 9), ExitSlidePoints[0].y};
}

// Left of door 0: an outer rectangle with two windows of 10 page units, one pixel inside it.
void A320_Doors::PlaceForwardIndication(const DisplayContext& context)
{
    const plat::Point p = LeftCentreOf(Doors[0]);
    ForwardRects[ForwardOuter] = RectOf(context, p, -50, -10, -10, 10);
    const int32_t top = ForwardRects[ForwardOuter].top + 1;
    const int32_t bottom = ForwardRects[ForwardOuter].bottom - 1;
    ForwardRects[ForwardWindow1] =
        plat::Rect{PagePlacement::Units(context, p.x, -42), top, PagePlacement::Units(context, p.x, -32), bottom};
    ForwardRects[ForwardWindow2] =
        plat::Rect{PagePlacement::Units(context, p.x, -24), top, PagePlacement::Units(context, p.x, -14), bottom};
}
