#include "nd/DisplayPlan.h"

#include "nd/NdPageSteps.h"

namespace {
struct TrianglePlace {
    double X;
    double Y;
    int32_t Shape;
};
// 50 - 5 / 2 centres the 5 % triangles on the page's middle lines.
constexpr double kMiddle = 50.0 - 5.0 / 2.0;
constexpr TrianglePlace kTrianglePlaces[DisplayPlan::kTriangles] = {
    {kMiddle, 12, SystemTriangle::OutlineUp},
    {kMiddle, 82, SystemTriangle::OutlineDown},
    {12, kMiddle, SystemTriangle::OutlineLeft},
    {82, kMiddle, SystemTriangle::OutlineRight},
};
} // namespace

void DisplayPlan::Initialise(const SideDisplayContext& context)
{
    Base.Initialise(context);
    Map.Initialise(context);
    Map.SetSharedRecord(context.SharedRecord);
    Map.SetClipBox(context.Left, context.Top, context.Right, context.Bottom);
    Surface = context.Surface;
    SharedRecord = context.SharedRecord;
    Page = plat::Rect{context.Left, context.Top, context.Right, context.Bottom};
    Rose.SetPlacement(NdPageSteps::PagePlacement(context, 100, 100, 0, 0));
    CentreX = Rose.GetCentreX();
    CentreY = Rose.GetCentreY();
    RoseRadius = Rose.GetRosePixelRadius();
    for (int i = 0; i < kTriangles; ++i) {
        Triangles[i].SetPlacement(
            NdPageSteps::PagePlacement(context, 5, 5, kTrianglePlaces[i].X, kTrianglePlaces[i].Y));
        Triangles[i].SetType(kTrianglePlaces[i].Shape);
    }
    Map.SetPlanMode();
    Aircraft.SetPlacement(NdPageSteps::PagePlacement(context, 3, 3, 0, 0));
}
