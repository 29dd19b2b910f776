#include "base/record/GenericSimSharedMemory.h"
#include "ecam/pages/DisplayCb.h"
#include "ecam/pages/PagePlacement.h"
#include "platform/Saturate.h"

void DisplayCb::Initialise(const DisplayContext& context)
{
    Surface = context.Surface;
    SharedRecord = context.SharedRecord;
    PageData = SharedRecord != nullptr ? &SharedRecord->cockpit.SdPageData : nullptr;
    PlaceTitle(context);
    PlaceDivider(context);
    PlaceLines(context);
}

// The title text starts at the item's top-left: the page's horizontal centre.
void DisplayCb::PlaceTitle(const DisplayContext& context) { Title.SetPlacement(PagePlacement::Of(context, 100, 10, 50, 0)); }

// From (600, 100) to (600, 700) page units: 75 % across, 12.5 % to 87.5 % down.
void DisplayCb::PlaceDivider(const DisplayContext& context)
{
    SystemLinePercent line;
    line.Vertical = 1;
    line.X1 = 75.0;
    line.Y1 = 12.5;
    line.X2 = 75.0;
    line.Y2 = 87.5;
    line.Scale = context.Scale;
    line.OriginX = context.Left;
    line.OriginY = context.Top;
    line.Surface = context.Surface;
    Divider.InitialiseByPercent(line);
    int32_t ends[4];
    Divider.GetEndPoints(ends);
    DividerX = ends[0];
}

void DisplayCb::PlaceLines(const DisplayContext& context)
{
    constexpr double kHeight = 3.5;
    for (int i = 0; i < kLineCount; ++i) {
        Lines[i].SetMaxChars(kLineChars);
        Lines[i].SetPlacement(PagePlacement::Of(context, 70, kHeight, 2, 14.0 + (kHeight + 0.5) * i));
    }
    for (int i = 0; i < kLineCount; ++i) {
        ReferencePositions[i] = plat::Point{plat::SaturatingAdd(DividerX, Lines[i].ScaleValue(kReferenceGap)),
                                            Lines[i].GetRect().top};
    }
}
