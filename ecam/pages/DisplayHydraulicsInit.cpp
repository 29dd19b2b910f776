#include "base/record/GenericSimSharedMemory.h"
#include "ecam/pages/DisplayHydraulics.h"
#include "ecam/pages/PagePlacement.h"

#include <cmath>

void DisplayHydraulics::Initialise(const DisplayContext& context)
{
    Surface = context.Surface;
    SharedRecord = context.SharedRecord;
    PageData = SharedRecord != nullptr ? &SharedRecord->cockpit.SdPageData : nullptr;
    Scale = context.Scale;
    Title.SetPlacement(PagePlacement::Of(context, 100, 10, 45, 0));
    PlaceColumns(context);
    const double kPressureAt[kPressures][2] = {{7.5, 18}, {32, 15}, {57, 15}};
    const SdValueStyle style{0, 0, 1, 1};
    for (int s = 0; s < kPressures; ++s) {
        Pressures[s].SetPlacement(PagePlacement::Of(context, 10, 10, kPressureAt[s][0], kPressureAt[s][1]));
        Pressures[s].SetFormat(style);
    }
    PsiText.SetPlacement(PagePlacement::Of(context, 2, 2, 50, 12));
    PsiText.SetText("PSI", SdTextStyle{0, 1, 0, 0});
    const double kTriangleAt[kPressures][2] = {{10, 8}, {35, 6}, {60, 6}};
    for (int s = 0; s < kPressures; ++s) {
        Triangles[s].SetPlacement(PagePlacement::Of(context, 2, 2, kTriangleAt[s][0], kTriangleAt[s][1]));
        Triangles[s].SetType(SystemTriangle::OutlineUp);
    }
    EngineLabels[0].SetPlacement(PagePlacement::Of(context, 2, 2, 25, 55));
    EngineLabels[1].SetPlacement(PagePlacement::Of(context, 2, 2, 75, 55));
}

void DisplayHydraulics::PlaceColumns(const DisplayContext& context)
{
    Columns[GreenLeft].ShowSecondBranch();
    Columns[GreenLeft].ShowElec();
    Columns[Blue].ShowElec();
    Columns[Yellow].ShowElec();
    Columns[GreenRight].HidePumpSection();
    Columns[GreenRight].ShowFirstBranch();
    Columns[GreenRight].ShowRat();
    const double kColumnX[kColumns] = {5, 30, 55, 80};
    for (int c = 0; c < kColumns; ++c) {
        Columns[c].SetPlacement(PagePlacement::Of(context, 15, 65, kColumnX[c], 20));
        plat::Point top;
        Columns[c].GetTopCentre(top);
        const double up = c == GreenLeft || c == GreenRight ? 60.0 : 90.0;
        NamePoints[c] = plat::Point{top.x, top.y - static_cast<int32_t>(std::trunc(up * Scale))};
    }
}
