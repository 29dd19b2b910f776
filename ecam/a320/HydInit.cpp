#include "base/record/GenericSimSharedMemory.h"
#include "ecam/a320/Hyd.h"
#include "ecam/a320/ItemEdges.h"
#include "ecam/pages/PagePlacement.h"

void Hyd::Initialise(const DisplayContext& context)
{
    Surface = context.Surface;
    SharedRecord = context.SharedRecord;
    PageData = SharedRecord != nullptr ? &SharedRecord->cockpit.SdPageData : nullptr;
    Title.SetPlacement(PagePlacement::Of(context, 100, 10, 27, 0));
    Ptu.SetPlacement(PagePlacement::Of(context, 69.3, 4, 12.9, 25));
    PlaceColumns(context);

    const double kPressureX[kSystems] = {7.5, 42, 76.5};
    const SdValueStyle wholeCentred{0, 0, 1, 1};
    for (int s = 0; s < kSystems; ++s) {
        Pressures[s].SetPlacement(PagePlacement::Of(context, 10, 10, kPressureX[s], 18));
        Pressures[s].SetFormat(wholeCentred);
        const plat::Point top = TopCentreOf(Columns[s]);
        NamePoints[s] = plat::Point{top.x, top.y - Columns[s].ScaleValue(kNameRise)};
    }
    const double kPsiX[2] = {33, 66};
    for (int i = 0; i < 2; ++i) {
        PsiTexts[i].SetPlacement(PagePlacement::Of(context, 2, 2, kPsiX[i], 18.5));
        PsiTexts[i].SetText("PSI", SdTextStyle{0, 1, 0, 0});
    }
    EngineLabels[0].SetPlacement(PagePlacement::Of(context, 2, 2, 18, 53));
    EngineLabels[1].SetPlacement(PagePlacement::Of(context, 2, 2, 78, 53));
    const struct {
        double x;
        double y;
        const char* text;
    } kPumpTextAt[kPumpTexts] = {
        {59, 42, "ELEC"}, {94, 39, "ELEC"}, {59, 46, "OVHT"}, {94, 43, "OVHT"}, {34, 39, "RAT"},
    };
    for (int t = 0; t < kPumpTexts; ++t) {
        PumpTexts[t].SetPlacement(PagePlacement::Of(context, 2, 2, kPumpTextAt[t].x, kPumpTextAt[t].y));
        PumpTexts[t].SetText(kPumpTextAt[t].text, SdTextStyle{1, 1, 0, 0});
    }
    ElecTriangle.SetPlacement(PagePlacement::Of(context, 4, 4, 84, 39));
    ElecTriangle.SetType(SystemTriangle::OutlineLeft);
    RatTriangle.SetPlacement(PagePlacement::Of(context, 4, 4, 42.5, 39));
    RatTriangle.SetType(SystemTriangle::OutlineRight);
    const double kTopX[kSystems] = {10.5, 45.5, 80.5};
    for (int s = 0; s < kSystems; ++s) {
        TopTriangles[s].SetPlacement(PagePlacement::Of(context, 4, 4, kTopX[s], 10.2));
    }
}

// Green and yellow end their lower line at the PTU's height and go on to the top above it; blue
// has its pump row lower and one line to the top.
void Hyd::PlaceColumns(const DisplayContext& context)
{
    const int32_t ptuY = LeftCentreOf(Ptu).y;
    const double kColumnX[kSystems] = {5, 40, 75};
    for (int s = 0; s < kSystems; ++s) {
        Columns[s].SetA320Layout(s == Blue);
        if (s != Blue) {
            Columns[s].SetLineEnd(ptuY);
        }
        Columns[s].SetPlacement(PagePlacement::Of(context, 15, 70, kColumnX[s], 14));
    }
}
