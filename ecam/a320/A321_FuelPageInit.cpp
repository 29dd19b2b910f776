#include "base/text/CRevisionGroup.h"
#include "ecam/a320/A321_FuelPage.h"
#include "ecam/a320/ItemEdges.h"
#include "ecam/pages/PagePlacement.h"
#include "platform/Saturate.h"

namespace {
const char* const kRevisions[] = {
    "%Z% A320_Fuel QX-P-0001-09 A321_FuelPageInit.cpp $Revision: 1.1 $",
    "%Z% A320_Fuel QX-P-0001-09 A321_FuelPage.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("A321_FuelPageInit", kRevisions);

constexpr double kPumpSize = 5;
constexpr double kValveSize = 6;
constexpr int32_t kSupplyLength = 14;
// Page units from the crossfeed valve's top centre: the summed fuel-used texts above it and the
// brackets either side of "F.USED".
constexpr int32_t kFuelUsedRise = 185;
constexpr int32_t kSumRise = 150;
constexpr int32_t kUnitsRise = 80;
constexpr int32_t kBracketInner = 70;
constexpr int32_t kBracketOuter = 150;
constexpr int32_t kBracketDrop = 20;
constexpr int32_t kBracketEndDrop = 30;
// The engine numbers 5 left of and 90 above their valves' top centres.
constexpr int32_t kNumberLeft = 5;
constexpr int32_t kNumberRise = 90;
// The FOB box: 2 pixels in from the page's left edge, from 640 to 690 units down and 300 units
// wide; the inner box 130 in at the left, 70 at the right, 8 at the top and 5 at the bottom.
constexpr int32_t kFobBoxLeft = 2;
constexpr int32_t kFobBoxTop = 640;
constexpr int32_t kFobBoxBottom = 690;
constexpr int32_t kFobBoxWidth = 300;
constexpr int32_t kFobInsetLeft = 130;
constexpr int32_t kFobInsetRight = 70;
constexpr int32_t kFobInsetTop = 8;
constexpr int32_t kFobInsetBottom = 5;
} // namespace

A321_FuelPage::A321_FuelPage() = default;

void A321_FuelPage::RegisterInitRevision()
{
    g_revisions.Register();
    Title.RegisterRevision();
    Outline321.RegisterRevision();
}

void A321_FuelPage::Initialise(const DisplayContext& context)
{
    TakeContext(context);
    PlaceTitle(context);
    PlaceOutline(context);
    SetQuantityPositions(context);
    PlacePumps(context);
    PlaceValves(context);
    InitialiseSupplyLines(context);
    PlaceFuelUsed(context);
    SetTextPositions(context);
    TemperatureRow = 57 + VerticalShift;
    PlaceTemperatures(context);
    PlaceApuSymbol(context);
    PlaceFob(context);
    SetFobBox(context);
    BracketWidth = Outline321.GetThickLineWidth();
}

void A321_FuelPage::PlaceTitle(const DisplayContext& context)
{
    Title.SetPlacement(PagePlacement::Of(context, 100, 10, 2, 0));
}

void A321_FuelPage::PlaceOutline(const DisplayContext& context)
{
    Outline321.SetPlacement(PagePlacement::Of(context, 100, 100, 0, VerticalShift));
}

// The wing tanks' row at 380 units, the raised centre tank's at 360, each quantity the row shift
// below.
void A321_FuelPage::SetQuantityPositions(const DisplayContext&)
{
    const double kAt[kTanks][2] = {{100, 380}, {230, 380}, {400, 360}, {570, 380}, {700, 380}};
    for (int k = 0; k < kTanks; ++k) {
        TankPoints[k] = PagePoint(kAt[k][0], kAt[k][1] + QuantityRowShift);
    }
}

void A321_FuelPage::PlacePumps(const DisplayContext& context)
{
    PlacePumpRow(context, kPumpSize, {28, 34, 45, 55, 66, 72}, {42, 42, 40, 40, 42, 42});
}

// No APU valve on this body.
void A321_FuelPage::PlaceValves(const DisplayContext& context)
{
    PlaceByCentre(Valves[Engine1Valve], context, kValveSize, 27.4, 19);
    PlaceByCentre(Valves[Engine2Valve], context, kValveSize, 73.6, 19);
    PlaceByCentre(Valves[CrossfeedValve], context, kValveSize, 50, 27);
    KeepAnchors();
}

// Every line of this body: the feeds from the pumps, the crossfeed runs, the pump pairs' links
// half way between the crossfeed line and the outer pumps, and the supply and crossfeed lines.
void A321_FuelPage::InitialiseSupplyLines(const DisplayContext& context)
{
    const auto line = [&](SystemLine& l, plat::Point from, plat::Point to) { PagePlacement::Line(l, context, from, to); };
    const plat::Point* p = PumpTops;
    const int32_t xl = CrossfeedLeftEnd.y;
    const int32_t xr = CrossfeedRightEnd.y;
    line(Lines[Engine1Feed], p[PumpL1], {p[PumpL1].x, Engine1Bottom.y});
    line(Lines[CentreFeedLeft], p[PumpC1], {p[PumpC1].x, xl});
    line(Lines[Engine2Feed], p[PumpR2], {p[PumpR2].x, Engine1Bottom.y});
    line(Lines[CentreFeedRight], p[PumpC2], {p[PumpC2].x, xr});
    line(Lines[LeftCrossfeedRun], {p[PumpC1].x, xl}, {p[PumpL1].x, xl});
    line(Lines[RightCrossfeedRun], {p[PumpC2].x, xr}, {p[PumpR2].x, xr});
    LinkY = xl + (p[PumpL1].y - xl) / 2;
    line(PumpLinks[L2Riser], p[PumpL2], {p[PumpL2].x, LinkY});
    line(PumpLinks[L2Link], {p[PumpL2].x, LinkY}, {p[PumpL1].x, LinkY});
    line(PumpLinks[R1Riser], p[PumpR1], {p[PumpR1].x, LinkY});
    line(PumpLinks[R1Link], {p[PumpR1].x, LinkY}, {p[PumpR2].x, LinkY});
    const auto up = [this](plat::Point from) { return plat::Point{from.x, from.y - Units(kSupplyLength)}; };
    const plat::Point e1{p[PumpL1].x, Engine1Top.y};
    const plat::Point e2{p[PumpR2].x, Engine1Top.y};
    line(Lines[Engine1Supply], e1, up(e1));
    line(Lines[Engine2Supply], e2, up(e2));
    line(Lines[CrossfeedLeft], {p[PumpC1].x, xl}, CrossfeedLeftEnd);
    line(Lines[CrossfeedRight], {p[PumpC2].x, xr}, CrossfeedRightEnd);
}

void A321_FuelPage::PlaceFuelUsed(const DisplayContext& context) { PlaceFuelUsedAt(context, 23, 67, 12); }

void A321_FuelPage::SetTextPositions(const DisplayContext&)
{
    const plat::Point v1 = TopCentreOf(Valves[Engine1Valve]);
    const plat::Point v2 = TopCentreOf(Valves[Engine2Valve]);
    TextPoints[Engine1Number] = plat::Point{v1.x - Units(kNumberLeft), v1.y - Units(kNumberRise)};
    TextPoints[Engine2Number] = plat::Point{v2.x - Units(kNumberLeft), v2.y - Units(kNumberRise)};
    const plat::Point c = TopCentreOf(Valves[CrossfeedValve]);
    const int32_t title = c.y - Units(kFuelUsedRise);
    A321Texts[FuelUsedTitle] = plat::Point{c.x, title};
    A321Texts[FuelUsedSum] = plat::Point{c.x, c.y - Units(kSumRise)};
    A321Texts[FuelUsedUnits] = plat::Point{c.x, c.y - Units(kUnitsRise)};
    const int32_t y1 = title + Units(kBracketDrop);
    const int32_t y2 = title + Units(kBracketEndDrop);
    Brackets[0] = LineRecord{c.x - Units(kBracketInner), y1, c.x - Units(kBracketOuter), y2};
    Brackets[1] = LineRecord{c.x + Units(kBracketInner), y1, c.x + Units(kBracketOuter), y2};
    TextPoints[ApuLabel] = plat::Point{PumpTops[PumpL1].x - Units(110), CrossfeedLeftEnd.y - Units(15)};
    TextPoints[FobLabel] = PagePoint(10, 650);
    A321Texts[FobUnits] = PagePoint(240, 655);
    A321Texts[FuelFlowTitle] = PagePoint(2, 590);
    A321Texts[FuelFlowSum] = PagePoint(30, 610);
    A321Texts[FuelFlowValue] = PagePoint(200, 610);
    A321Texts[FuelFlowUnits] = PagePoint(240, 610);
}

void A321_FuelPage::PlaceApuSymbol(const DisplayContext& context)
{
    ApuSymbol.SetPlacement(PagePlacement::Of(context, 4, 4, 22, 28));
    ApuSymbol.SetType(SystemTriangle::OutlineLeft);
}

void A321_FuelPage::PlaceFob(const DisplayContext& context)
{
    Fob.SetPlacement(PagePlacement::Of(context, 10, 2, 15, 81.25));
    Fob.SetFormat(SdValueStyle{0, 0, 1, 0});
}

void A321_FuelPage::SetFobBox(const DisplayContext&)
{
    const int32_t left = plat::SaturatingAdd(OriginX, kFobBoxLeft);
    const int32_t right = plat::SaturatingAdd(left, Units(kFobBoxWidth));
    const int32_t top = PagePoint(0, kFobBoxTop).y;
    const int32_t bottom = PagePoint(0, kFobBoxBottom).y;
    StoreBox(OuterBox, left, top, right, bottom);
    StoreBox(InnerBox, left + Fob.ScaleValue(kFobInsetLeft), top + Fob.ScaleValue(kFobInsetTop),
             right - Fob.ScaleValue(kFobInsetRight), bottom - Fob.ScaleValue(kFobInsetBottom));
}
