#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "base/record/GenericSimSharedMemory.h"
#include "ecam/pages/DisplayDoors.h"
#include "ecam/pages/PagePlacement.h"
#include "platform/Saturate.h"

namespace {
// The door table: x % before the side adjustment, y %, width %. Every door is 4 % high.
struct DoorRow {
    double x, y, width;
};
constexpr DoorRow kDoorTable[DisplayDoors::kDoorCount] = {
    {40, 22, 3.5},   {40, 43, 3.5},   {40, 65, 3.5},    {51.5, 22, 3.5}, {51.5, 43, 3.5}, {51.5, 65, 3.5},
    {51.5, 28, 5.25}, {51.5, 52, 5.25}, {40, 33, 3.5},   {51.5, 33, 3.5}, {51.5, 60, 2.1}, {46.5, 15, 3.5},
};
constexpr double kDoorHeight = 4.0;
constexpr int32_t kMeasureFont = 213;
} // namespace

void DisplayDoors::Initialise(const DisplayContext& context)
{
    Surface = context.Surface;
    SharedRecord = context.SharedRecord;
    PageData = SharedRecord != nullptr ? &SharedRecord->cockpit.SdPageData : nullptr;
    PlaceTitle(context);
    PlaceFuselageArcs(context);
    PlaceVerticalSpeed(context);
    PlaceFuselageLines(context);
    PlaceDoors(context);
    PlaceOxygen(context);
    PlaceBody();
}

// The title text starts at the item's top-left: the page's horizontal centre.
void DisplayDoors::PlaceTitle(const DisplayContext& context)
{
    Title.SetPlacement(PagePlacement::Of(context, 100, 10, 50, 0));
}

void DisplayDoors::PlaceFuselageArcs(const DisplayContext& context)
{
    Arcs[NoseLeft].SetPlacement(PagePlacement::Of(context, 15, 30, 40, 8));
    Arcs[NoseRight].SetPlacement(PagePlacement::Of(context, 15, 30, 40, 8));
    Arcs[TailLeft].SetPlacement(PagePlacement::Of(context, 15, 30, 40, 55));
    Arcs[TailRight].SetPlacement(PagePlacement::Of(context, 15, 30, 40, 55));
}

void DisplayDoors::PlaceVerticalSpeed(const DisplayContext& context)
{
    VsLabel.SetPlacement(PagePlacement::Of(context, 10, 10, 5, 82));
    VsLabel.SetText("VS", 160);
    VsValue.SetPlacement(PagePlacement::Of(context, 10, 10, 10, 82));
    VsValue.SetFormat(SdValueStyle{0, 0, 1, 0});
    VsUnits.SetPlacement(PagePlacement::Of(context, 10, 10, 30, 82));
    VsUnits.SetText("FT/MIN", 160);
}

void DisplayDoors::PlaceFuselageLines(const DisplayContext& context)
{
    plat::Point noseLeft, noseRight, tailLeft;
    Arcs[NoseLeft].GetLeftCentre(noseLeft);
    Arcs[NoseRight].GetRightCentre(noseRight);
    Arcs[TailLeft].GetLeftCentre(tailLeft);
    SystemLinePixels line;
    line.Scale = context.Scale;
    line.Surface = context.Surface;
    line.Vertical = 1;
    line.X1 = line.X2 = noseLeft.x;
    line.Y1 = noseLeft.y;
    line.Y2 = tailLeft.y;
    FuselageLines[LeftSide].Initialise(line);
    line.X1 = line.X2 = noseRight.x;
    line.Y1 = noseRight.y;
    FuselageLines[RightSide].Initialise(line);

    // The stubs slant: their end points are set as given.
    const int32_t wingTop = PagePlacement::Units(context, context.Top, 320);
    const int32_t wingBottom = PagePlacement::Units(context, context.Top, 350);
    const int32_t leftTip = PagePlacement::Units(context, context.Left, 100);
    const int32_t rightTip = PagePlacement::Units(context, context.Left, 700);
    line.Vertical = 0;
    FuselageLines[LeftWing].Initialise(line);
    FuselageLines[LeftWing].SetEndPoints(noseLeft.x, wingTop, leftTip, wingBottom);
    FuselageLines[RightWing].Initialise(line);
    FuselageLines[RightWing].SetEndPoints(noseRight.x, wingTop, rightTip, wingBottom);
}

void DisplayDoors::PlaceDoors(const DisplayContext& context)
{
    if (Surface != nullptr) {
        SlideWidth = Surface->GetTextWidth(kMeasureFont, " SLIDE ");
        CargoWidth = Surface->GetTextWidth(kMeasureFont, "CARGO - - - -");
    }
    SystemBoxSetUp setUp;
    setUp.Title = "";
    setUp.Layout = 0;
    setUp.UnitColour = EcamGreen;
    for (int i = 0; i < kDoorCount; ++i) {
        const DoorRow& row = kDoorTable[i];
        double x = IsLeftDoor(i) ? row.x + 0.5 : row.x - 0.7;
        if (i == 6 || i == 7) {
            x -= 1.0;
        }
        Doors[i].SetPlacement(PagePlacement::Of(context, row.width, kDoorHeight, x, row.y));
        Doors[i].Initialise(setUp);
        DoorRects[i] = Doors[i].GetRect();
        const plat::Rect& r = DoorRects[i];
        if (IsLeftDoor(i)) {
            SlideLabelPoints[i] = plat::Point{plat::SaturatingSubtract(r.left, SlideWidth), r.top};
            OpenLabelPoints[i] = plat::Point{plat::SaturatingSubtract(r.left, CargoWidth), r.top};
        } else {
            SlideLabelPoints[i] = plat::Point{plat::SaturatingAdd(r.right, SlideWidth / 5), r.top};
            OpenLabelPoints[i] = plat::Point{plat::SaturatingAdd(r.right, CargoWidth / 5), r.top};
        }
    }
}

void DisplayDoors::PlaceOxygen(const DisplayContext& context)
{
    Oxygen.SetPlacement(PagePlacement::Of(context, 25, 10, 73, 8));
}

// From the left side line to the right one, from the nose's left midpoint to the tail's.
void DisplayDoors::PlaceBody()
{
    int32_t left[4];
    int32_t right[4];
    FuselageLines[LeftSide].GetEndPoints(left);
    FuselageLines[RightSide].GetEndPoints(right);
    BodyRect = plat::Rect{left[0], left[1], right[0], left[3]};
}
