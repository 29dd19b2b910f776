#include "base/record/GenericSimSharedMemory.h"
#include "ecam/pages/DisplayFuel.h"
#include "ecam/pages/PagePlacement.h"

#include <cmath>

namespace {
plat::Point Edge(const BaseDisplayItem& item, void (BaseDisplayItem::*edge)(plat::Point&) const)
{
    plat::Point p;
    (item.*edge)(p);
    return p;
}
plat::Point Top(const BaseDisplayItem& item) { return Edge(item, &BaseDisplayItem::GetTopCentre); }
plat::Point Bottom(const BaseDisplayItem& item) { return Edge(item, &BaseDisplayItem::GetBottomCentre); }
plat::Point Left(const BaseDisplayItem& item) { return Edge(item, &BaseDisplayItem::GetLeftCentre); }
plat::Point Right(const BaseDisplayItem& item) { return Edge(item, &BaseDisplayItem::GetRightCentre); }

// trunc(units x scale) pixels.
int32_t Units(double units, double scale) { return static_cast<int32_t>(std::trunc(units * scale)); }
} // namespace

void DisplayFuel::Initialise(const DisplayContext& context)
{
    Surface = context.Surface;
    SharedRecord = context.SharedRecord;
    PageData = SharedRecord != nullptr ? &SharedRecord->cockpit.SdPageData : nullptr;
    PlaceItems(context);
    PlaceArrows(context);
    PlaceFeedLines(context);
    PlaceTrimLines(context);
    PlaceTextPoints(context);
}

void DisplayFuel::PlaceItems(const DisplayContext& context)
{
    Title.SetPlacement(PagePlacement::Of(context, 100, 10, 2, 0));
    Outline.SetPlacement(PagePlacement::Of(context, 100, 100, 0, 0));
    const double kPumpAt[kPumps][2] = {{22, 39}, {29, 36}, {34, 36}, {74, 39}, {67, 36}, {62, 36}, {44, 41}, {52, 41}};
    for (int k = 0; k < kPumps; ++k) {
        Pumps[k].SetPlacement(PagePlacement::Of(context, 4, 4, kPumpAt[k][0], kPumpAt[k][1]));
    }
    const double kValveAt[kValves][2] = {{28.5, 10}, {66.5, 10}, {47.5, 20}, {47.5, 72}};
    for (int k = 0; k < kValves; ++k) {
        Valves[k].Symbol.SetPlacement(PagePlacement::Of(context, 5, 5, kValveAt[k][0], kValveAt[k][1]));
    }
    const double kValueAt[kFuelValues][2] = {{26, 5}, {64, 5}, {45, 13}, {14, 82}};
    for (int k = 0; k < kFuelValues; ++k) {
        FuelValues[k].SetPlacement(PagePlacement::Of(context, 10, 10, kValueAt[k][0], kValueAt[k][1]));
        FuelValues[k].SetFormat(SdValueStyle{0, 0, 1, 1});
    }
    TrimFrame.SetPlacement(PagePlacement::Of(context, 12, 6, 44, 80));
    SystemBoxSetUp zero;
    zero.Font = 0;
    TrimFrame.Initialise(zero);
}

void DisplayFuel::PlaceArrows(const DisplayContext& context)
{
    using T = SystemTriangle;
    const struct {
        double x, y, size;
        int32_t shape;
    } kArrowSetUps[kArrows] = {
        {39, 47.3, 2.5, T::OutlineLeft}, {59, 47.3, 2.5, T::OutlineRight}, {18, 47, 2.5, T::OutlineRight},
        {80, 47, 2.5, T::OutlineLeft},   {32, 56, 2.5, T::OutlineUp},      {66, 56, 2.5, T::OutlineUp},
        {32, 66, 2.5, T::OutlineDown},   {66, 66, 2.5, T::OutlineDown},    {48.75, 56, 2.5, T::FilledUp},
        {30, 71, 3, T::OutlineDown},     {32, 61, 2.5, T::FilledDown},     {66, 61, 2.5, T::FilledDown},
    };
    for (int k = 0; k < kArrows; ++k) {
        const auto& a = kArrowSetUps[k];
        Arrows[k].SetPlacement(PagePlacement::Of(context, a.size, a.size, a.x, a.y));
        Arrows[k].SetType(a.shape);
    }
    const Arrow kCleared[4] = {LeftForwardArrow, RightForwardArrow, LeftAftArrow, RightAftArrow};
    for (int k = 0; k < 4; ++k) {
        Arrows[kCleared[k]].CalculateRectangle(ClearingRects[k]);
    }
}

void DisplayFuel::PlaceFeedLines(const DisplayContext& context)
{
    const auto line = [&](Line l, plat::Point from, plat::Point to) { PagePlacement::Line(Lines[l], context, from, to); };
    const int32_t collector = Pumps[2].GetRect().top - Units(70, context.Scale);
    int32_t riserX[6];
    for (int k = 0; k < 6; ++k) {
        const plat::Point top = Top(Pumps[k]);
        riserX[k] = top.x;
        line(static_cast<Line>(Pump0Riser + k), top, plat::Point{top.x, collector});
    }
    const int32_t drop = Units(30, context.Scale);
    const plat::Point bottom6 = Bottom(Pumps[6]);
    const plat::Point bottom7 = Bottom(Pumps[7]);
    line(Pump6Drop, bottom6, plat::Point{bottom6.x, bottom6.y + drop});
    line(Pump7Drop, bottom7, plat::Point{bottom7.x, bottom7.y + drop});
    const int32_t centreY = bottom6.y + drop;
    line(CentreTransferLine, plat::Point{Right(Arrows[LeftCentreArrow]).x, centreY},
         plat::Point{Left(Arrows[RightCentreArrow]).x, centreY});
    line(LeftCollectorOuter, plat::Point{riserX[0], collector}, plat::Point{riserX[1], collector});
    line(LeftCollectorInner, plat::Point{riserX[1], collector}, plat::Point{riserX[2], collector});
    line(RightCollectorOuter, plat::Point{riserX[3], collector}, plat::Point{riserX[4], collector});
    line(RightCollectorInner, plat::Point{riserX[5], collector}, plat::Point{riserX[4], collector});
    const int32_t valve1 = Bottom(Valves[Engine1Valve].Symbol).y;
    const int32_t valve2 = Bottom(Valves[Engine2Valve].Symbol).y;
    line(LeftEngineFeed, plat::Point{riserX[1], collector}, plat::Point{riserX[1], valve1});
    line(RightEngineFeed, plat::Point{riserX[4], collector}, plat::Point{riserX[4], valve2});
    const plat::Point crossLeft = Left(Valves[CrossfeedValve].Symbol);
    const plat::Point crossRight = Right(Valves[CrossfeedValve].Symbol);
    line(CrossfeedLeft, plat::Point{riserX[1], crossLeft.y}, crossLeft);
    line(CrossfeedRight, crossRight, plat::Point{riserX[4], crossRight.y});
    line(CrossfeedToEngine1, plat::Point{riserX[1], crossLeft.y}, plat::Point{riserX[1], valve1});
    line(CrossfeedToEngine2, plat::Point{riserX[4], crossRight.y}, plat::Point{riserX[4], valve2});
}

void DisplayFuel::PlaceTrimLines(const DisplayContext& context)
{
    const auto line = [&](Line l, plat::Point from, plat::Point to) { PagePlacement::Line(Lines[l], context, from, to); };
    const double s = context.Scale;
    const int32_t gallery = context.Top + Units(550, s);
    const plat::Point frameTop = Top(TrimFrame);
    const plat::Point valveTop = Top(Valves[TrimPipeValve].Symbol);
    line(TrimPipeLower, frameTop, plat::Point{frameTop.x, Bottom(Valves[TrimPipeValve].Symbol).y});
    line(TrimPipeUpper, valveTop, plat::Point{valveTop.x, gallery});
    line(TrimGallery, plat::Point{context.Left + Units(200, s), gallery}, plat::Point{context.Left + Units(600, s), gallery});
    const plat::Point leftForward = Top(Arrows[LeftForwardArrow]);
    const plat::Point rightForward = Top(Arrows[RightForwardArrow]);
    const plat::Point centre = Top(Arrows[CentreTrimArrow]);
    line(LeftTransferRiser, leftForward, plat::Point{leftForward.x, gallery});
    line(RightTransferRiser, rightForward, plat::Point{rightForward.x, gallery});
    line(CentreTransferRiser, centre, plat::Point{centre.x, gallery});
    const plat::Point leftJettison = Top(Arrows[LeftJettisonArrow]);
    const plat::Point rightJettison = Top(Arrows[RightJettisonArrow]);
    line(LeftJettisonLine, leftJettison, plat::Point{leftJettison.x, centre.y});
    line(RightJettisonLine, rightJettison, plat::Point{rightJettison.x, centre.y});
}

void DisplayFuel::PlaceTextPoints(const DisplayContext& context)
{
    const double s = context.Scale;
    const auto at = [&](double x, double y) { return plat::Point{context.Left + Units(x, s), context.Top + Units(y, s)}; };
    const double kTankUnits[SdFuelView::kTanks][2] = {{100, 400}, {240, 400}, {260, 340}, {700, 400},
                                                      {560, 400}, {540, 340}, {400, 400}, {400, 650}};
    for (int k = 0; k < SdFuelView::kTanks; ++k) {
        TankPoints[k] = at(kTankUnits[k][0], kTankUnits[k][1]);
    }
    TextPoints[Engine1Label] = at(250, 7);
    TextPoints[Engine2Label] = at(550, 7);
    TextPoints[FuelUsedUnit] = at(400, 20);
    TextPoints[FuelUsedLabel] = at(400, 60);
    TextPoints[FobLabel] = at(20, 655);
    TextPoints[FobUnit] = at(220, 655);
    const SystemTriangle& apu = Arrows[ApuArrow];
    const plat::Point apuLeft = Left(apu);
    TextPoints[ApuLabel] = plat::Point{apuLeft.x - apu.ScaleValue(70), apuLeft.y - apu.ScaleValue(10)};
    TextPoints[Auxiliary1] = at(80, 450);
    TextPoints[Auxiliary2] = at(190, 450);
    TextPoints[Auxiliary3] = at(570, 450);
    const plat::Point frameRight = Right(TrimFrame);
    TextPoints[TrimAuxiliary] =
        plat::Point{frameRight.x + TrimFrame.ScaleValue(15), frameRight.y - TrimFrame.ScaleValue(10)};
    const SystemTriangle& left = Arrows[LeftJettisonArrow];
    const SystemTriangle& right = Arrows[RightJettisonArrow];
    TextPoints[LeftJettisonText] =
        plat::Point{Left(left).x - left.ScaleValue(115), Left(left).y - left.ScaleValue(10)};
    TextPoints[RightJettisonText] =
        plat::Point{Right(right).x + right.ScaleValue(10), Right(right).y - right.ScaleValue(10)};
}
