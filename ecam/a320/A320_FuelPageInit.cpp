#include "base/text/CRevisionGroup.h"
#include "ecam/a320/A320_FuelPage.h"
#include "ecam/a320/ItemEdges.h"
#include "ecam/pages/PagePlacement.h"

namespace {
const char* const kRevisions[] = {
    "%Z% A320_Fuel QX-P-0001-09 A320_FuelPageInit.cpp $Revision: 1.1 $",
    "%Z% A320_Fuel QX-P-0001-09 A320_FuelPage.cpp $Revision: 1.1 $",
    "%Z% A320_Fuel QX-P-0001-09 A320_FuelPage.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("A320_FuelPageInit", kRevisions);

constexpr double kPumpSize = 6.8;
constexpr double kValveSize = 7;
// Page units: the manifolds 30 above the pumps, reaching 55 beyond the outer pumps and 80 beyond
// the inner ones; the supply lines 20 long.
constexpr int32_t kManifoldRise = 30;
constexpr int32_t kManifoldOuter = 55;
constexpr int32_t kManifoldInner = 80;
constexpr int32_t kSupplyLength = 20;
// The FOB box: 20 units round the value, the inner box 8 in (5 at the bottom).
constexpr int32_t kFobMargin = 20;
constexpr int32_t kFobInset = 8;
constexpr int32_t kFobInsetBottom = 5;
constexpr int32_t kTransferLength = 6;
constexpr double kTransferSize = 2;
} // namespace

void A320_FuelPage::RegisterInitRevision()
{
    g_revisions.Register();
    Title.RegisterRevision();
    Outline.RegisterRevision();
    TransferValves[0].RegisterRevision();
}

void A320_FuelPage::Initialise(const DisplayContext& context)
{
    TakeContext(context);
    PlaceTitle(context);
    PlaceOutline(context);
    PlacePumps(context);
    PlaceValves(context);
    SetQuantityPositions(context);
    InitialiseManifoldLines(context);
    InitialiseFeedLines(context);
    InitialiseSupplyLines(context);
    SetTextPositions(context);
    PlaceFob(context);
    SetFobBox(context);
    TemperatureRow = 79.5;
    PlaceTemperatures(context);
    PlaceFuelUsed(context);
    PlaceTransferValves(context);
}

void A320_FuelPage::PlaceTitle(const DisplayContext& context)
{
    Title.SetPlacement(PagePlacement::Of(context, 100, 10, 45, 0));
}

void A320_FuelPage::PlaceOutline(const DisplayContext& context)
{
    Outline.SetPlacement(PagePlacement::Of(context, 100, 100, 0, 0));
}

void A320_FuelPage::SetQuantityPositions(const DisplayContext&)
{
    const double kAt[kTanks][2] = {{100, 555}, {250, 565}, {400, 565}, {550, 565}, {700, 555}};
    for (int k = 0; k < kTanks; ++k) {
        TankPoints[k] = PagePoint(kAt[k][0], kAt[k][1]);
    }
}

void A320_FuelPage::PlaceByCentre(BaseDisplayItem& item, const DisplayContext& context, double size, double centre,
                                  double y)
{
    item.SetPlacement(PagePlacement::Of(context, size, size, centre - size / 2, y));
}

void A320_FuelPage::PlacePumpRow(const DisplayContext& context, double size, const double (&centres)[kPumps],
                                 const double (&rows)[kPumps])
{
    for (int k = 0; k < kPumps; ++k) {
        PlaceByCentre(Pumps[k], context, size, centres[k], rows[k]);
        Pumps[k].UseThinFrame();
        PumpTops[k] = TopCentreOf(Pumps[k]);
    }
}

void A320_FuelPage::PlacePumps(const DisplayContext& context)
{
    PlacePumpRow(context, kPumpSize, {20, 30, 43.5, 56.5, 70, 80}, {54, 54, 58, 58, 54, 54});
}

void A320_FuelPage::KeepAnchors()
{
    Engine1Bottom = BottomCentreOf(Valves[Engine1Valve]);
    Engine1Top = TopCentreOf(Valves[Engine1Valve]);
    CrossfeedLeftEnd = LeftCentreOf(Valves[CrossfeedValve]);
    CrossfeedRightEnd = RightCentreOf(Valves[CrossfeedValve]);
    ApuBottom = BottomCentreOf(Valves[ApuValve]);
    ApuTop = TopCentreOf(Valves[ApuValve]);
}

void A320_FuelPage::PlaceValves(const DisplayContext& context)
{
    PlaceByCentre(Valves[Engine1Valve], context, kValveSize, 20, 23);
    PlaceByCentre(Valves[Engine2Valve], context, kValveSize, 80, 23);
    PlaceByCentre(Valves[CrossfeedValve], context, kValveSize, 50, 33);
    PlaceByCentre(Valves[ApuValve], context, kValveSize, 35, 26);
    KeepAnchors();
}

void A320_FuelPage::InitialiseManifoldLines(const DisplayContext& context)
{
    const plat::Point l1 = PumpTops[PumpL1];
    const plat::Point l2 = PumpTops[PumpL2];
    const plat::Point c1 = PumpTops[PumpC1];
    const plat::Point c2 = PumpTops[PumpC2];
    const plat::Point r1 = PumpTops[PumpR1];
    const plat::Point r2 = PumpTops[PumpR2];
    const int32_t rise = Units(kManifoldRise);
    const int32_t yLeft = l1.y - rise;
    ManifoldY = r2.y - rise;
    CentreManifoldY = c1.y - rise;
    PagePlacement::Line(Manifolds[LeftManifold], context, {l1.x - Units(kManifoldOuter), yLeft},
                        {l2.x + Units(kManifoldInner), yLeft});
    PagePlacement::Line(Manifolds[RightManifold], context, {r2.x + Units(kManifoldOuter), ManifoldY},
                        {r1.x - Units(kManifoldInner), ManifoldY});
    PagePlacement::Line(Manifolds[CentreManifold], context, {c1.x - Units(kManifoldOuter), CentreManifoldY},
                        {c2.x + Units(kManifoldOuter), CentreManifoldY});
}

void A320_FuelPage::InitialiseFeedLines(const DisplayContext& context)
{
    const auto line = [&](Line l, plat::Point from, plat::Point to) { PagePlacement::Line(Lines[l], context, from, to); };
    const plat::Point* p = PumpTops;
    const int32_t yM = ManifoldY;
    const int32_t yC = CentreManifoldY;
    const int32_t xl = CrossfeedLeftEnd.y;
    const int32_t xr = CrossfeedRightEnd.y;
    line(Engine1Feed, {p[PumpL1].x, yM}, {p[PumpL1].x, Engine1Bottom.y});
    line(CentreFeedLeft, {p[PumpC1].x, yC}, {p[PumpC1].x, xl});
    line(LeftCrossfeedRun, {p[PumpC1].x, xl}, {p[PumpL1].x, xl});
    line(ApuFeedLine, ApuBottom, {ApuBottom.x, xl});
    line(Engine2Feed, {p[PumpR2].x, yM}, {p[PumpR2].x, Engine1Bottom.y});
    line(CentreFeedRight, {p[PumpC2].x, yC}, {p[PumpC2].x, xr});
    line(RightCrossfeedRun, {p[PumpC2].x, xr}, {p[PumpR2].x, xr});
    line(PumpL1Line, {p[PumpL1].x, yM}, p[PumpL1]);
    line(PumpL2Line, p[PumpL2], {p[PumpL2].x, yM});
    line(PumpC1Line, p[PumpC1], {p[PumpC1].x, yC});
    line(PumpC2Line, p[PumpC2], {p[PumpC2].x, yC});
    line(PumpR1Line, p[PumpR1], {p[PumpR1].x, yM});
    line(PumpR2Line, {p[PumpR2].x, yM}, p[PumpR2]);
}

void A320_FuelPage::InitialiseSupplyLines(const DisplayContext& context)
{
    const auto line = [&](Line l, plat::Point from, plat::Point to) { PagePlacement::Line(Lines[l], context, from, to); };
    const auto up = [this](plat::Point from) { return plat::Point{from.x, from.y - Units(kSupplyLength)}; };
    const plat::Point c1{PumpTops[PumpC1].x, CrossfeedLeftEnd.y};
    const plat::Point c2{PumpTops[PumpC2].x, CrossfeedRightEnd.y};
    line(CrossfeedLeft, c1, CrossfeedLeftEnd);
    line(CrossfeedRight, c2, CrossfeedRightEnd);
    line(ApuSupply, ApuTop, up(ApuTop));
    const plat::Point e1{PumpTops[PumpL1].x, Engine1Top.y};
    const plat::Point e2{PumpTops[PumpR2].x, Engine1Top.y};
    line(Engine1Supply, e1, up(e1));
    line(Engine2Supply, e2, up(e2));
}

void A320_FuelPage::SetTextPositions(const DisplayContext&)
{
    TextPoints[FuelUsed1Label] = PagePoint(100, 80);
    TextPoints[FuelUsed2Label] = PagePoint(580, 80);
    TextPoints[Engine1Number] = PagePoint(220, 80);
    TextPoints[Engine2Number] = PagePoint(700, 80);
    TextPoints[FobLabel] = PagePoint(370, 100);
    TextPoints[LeftLabel] = PagePoint(30, 350);
    TextPoints[RightLabel] = PagePoint(685, 350);
    TextPoints[CentreLabel] = PagePoint(370, 350);
    TextPoints[UnitsLabel] = PagePoint(500, 10);
    TextPoints[ApuLabel] = PagePoint(250, 155);
}

void A320_FuelPage::PlaceFob(const DisplayContext& context)
{
    Fob.SetPlacement(PagePlacement::Of(context, 10, 2, 46, 20));
    Fob.SetFormat(SdValueStyle{0, 0, 1, 1});
}

// Round the value's rectangle: d = trunc(20 x scale), the outer box (L - d, T - d/2) to (R + d,
// B + d), the inner one inset by the rounded scaled 8 (5 at the bottom).
void A320_FuelPage::SetFobBox(const DisplayContext&)
{
    const plat::Rect& r = Fob.GetRect();
    const int32_t d = Units(kFobMargin);
    const int32_t left = r.left - d;
    const int32_t top = r.top - d / 2;
    const int32_t right = r.right + d;
    const int32_t bottom = r.bottom + d;
    StoreBox(OuterBox, left, top, right, bottom);
    const int32_t in = Fob.ScaleValue(kFobInset);
    StoreBox(InnerBox, left + in, top + in, right - in, bottom - Fob.ScaleValue(kFobInsetBottom));
}

void A320_FuelPage::PlaceTemperatures(const DisplayContext& context)
{
    const double kAt[kTemperatures] = {8, 22, 66, 80};
    for (int k = 0; k < kTemperatures; ++k) {
        Temperatures[k].SetPlacement(PagePlacement::Of(context, 10, 10, kAt[k], TemperatureRow));
        Temperatures[k].SetFormat(SdValueStyle{0, 0, 0, 1});
    }
    const double kMarks[2] = {20, 80};
    for (int side = 0; side < 2; ++side) {
        DegreeMarks[side].SetFont(TextBox::kDefaultFont);
        DegreeMarks[side].SetPlacement(PagePlacement::Of(context, 10, 10, kMarks[side], TemperatureRow));
    }
}

void A320_FuelPage::PlaceFuelUsedAt(const DisplayContext& context, double x1, double x2, double y)
{
    const double x[2] = {x1, x2};
    for (int e = 0; e < 2; ++e) {
        FuelUsed[e].SetPlacement(PagePlacement::Of(context, 10, 10, x[e], y));
        FuelUsed[e].SetFormat(SdValueStyle{0, 0, 1, 1});
    }
}

void A320_FuelPage::PlaceFuelUsed(const DisplayContext& context) { PlaceFuelUsedAt(context, 14.8, 76.8, 15); }

// 2 x 2 % over the boundaries of the outer tanks, the stubs six widths long.
void A320_FuelPage::PlaceTransferValves(const DisplayContext& context)
{
    const double kX[2] = {20.0 - 2.0 / 3.0, 79.5 - 2.0 / 3.0};
    for (int side = 0; side < 2; ++side) {
        TransferValves[side].SetLengthFactor(kTransferLength);
        TransferValves[side].SetPlacement(PagePlacement::Of(context, kTransferSize, kTransferSize, kX[side], 64.5));
        TransferValves[side].SetSide(side);
    }
}
