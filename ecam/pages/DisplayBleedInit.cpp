#include "app/EcamColours.h"
#include "base/record/GenericSimSharedMemory.h"
#include "ecam/pages/DisplayBleed.h"
#include "ecam/pages/PagePlacement.h"
#include "platform/Saturate.h"

#include <cmath>

namespace {
// Item placements in percent of the page: width and height, then x and y.
struct Spot {
    double w, h, x, y;
    // Edges and centre in page units.
    double Left() const { return x * 8.0; }
    double Right() const { return (x + w) * 8.0; }
    double Top() const { return y * 8.0; }
    double Bottom() const { return (y + h) * 8.0; }
    double CentreX() const { return (x + w / 2.0) * 8.0; }
    double CentreY() const { return (y + h / 2.0) * 8.0; }
};
constexpr Spot kBleedValves[2] = {{6, 6, 17, 65}, {6, 6, 77, 65}};
constexpr Spot kHpValves[2] = {{6, 6, 25, 75}, {6, 6, 69, 75}};
constexpr double kBoxWidth = 10;
constexpr Spot kBoxes[2] = {{kBoxWidth, 10, 20 - kBoxWidth / 2, 50}, {kBoxWidth, 10, 80 - kBoxWidth / 2, 50}};
constexpr Spot kCrossBleedValve{6, 6, 60, 43};
constexpr Spot kPackValves[2] = {{6, 6, 17, 32}, {6, 6, 77, 32}};
constexpr Spot kApuValve{6, 6, 47, 60};
constexpr Spot kPacks[2] = {{16, 20, 12, 12}, {16, 20, 72, 12}};
constexpr double kOutletTriangleX[4] = {26, 41, 56, 71};
constexpr Spot kOutletTriangle{3, 3, 0, 3};
constexpr Spot kGroundTriangle{3, 3, 40, 46};
constexpr Spot kRamAirValve{6, 6, 47, 14};
constexpr Spot kSemiCircle{10, 10, 45, 25};
// Side 1's two, then side 2's.
constexpr Spot kAntiIceTriangles[4] = {{4, 2, 5, 46}, {4, 2, 3, 48}, {4, 2, 92, 46}, {4, 2, 94, 48}};

// Page units of the ports, the outlet ducts and the labels.
constexpr double kPortY = 650;
constexpr double kPortLabelY = 660;
constexpr double kEngineNumberX[2] = {260, 540};
constexpr double kEngineNumberY = 550;
constexpr double kOutletTopY = 50;
constexpr double kOutletBottomY = 80;
constexpr double kManifoldStub = 10;
constexpr double kUnitGap = 10;
constexpr double kBox2UnitGap = 50;
constexpr double kDegreesBelow = 50;
constexpr double kAnchorGap = 10;
constexpr double kAntiX[2] = {10, 710};
constexpr double kAntiY = 300;
constexpr int32_t kTextFont = 213;

ItemPlacement Place(const DisplayContext& context, const Spot& s)
{
    return PagePlacement::Of(context, s.w, s.h, s.x, s.y);
}
} // namespace

plat::Point DisplayBleed::PagePoint(double x, double y) const
{
    return plat::Point{plat::SaturatingAdd(OriginX, plat::SaturateToInt<int32_t>(std::trunc(x * Scale))),
                       plat::SaturatingAdd(OriginY, plat::SaturateToInt<int32_t>(std::trunc(y * Scale)))};
}

void DisplayBleed::Line(SystemLine& line, double x1, double y1, double x2, double y2)
{
    const plat::Point from = PagePoint(x1, y1);
    const plat::Point to = PagePoint(x2, y2);
    SystemLinePixels p;
    p.Scale = Scale;
    p.X1 = from.x;
    p.Y1 = from.y;
    p.X2 = to.x;
    p.Y2 = to.y;
    p.Vertical = x1 == x2 ? 1 : 0;
    p.Surface = Surface;
    line.Initialise(p);
}

void DisplayBleed::KeepContext(const DisplayContext& context)
{
    Surface = context.Surface;
    SharedRecord = context.SharedRecord;
    PageData = SharedRecord != nullptr ? &SharedRecord->cockpit.SdPageData : nullptr;
    Scale = context.Scale;
    OriginX = context.Left;
    OriginY = context.Top;
}

void DisplayBleed::Initialise(const DisplayContext& context)
{
    KeepContext(context);
    LabelHalfSpacing = kLabelHalfSpacing;
    LabelAnchors[Ip1] = PagePoint(kBleedValves[0].CentreX(), kPortLabelY);
    LabelAnchors[Ip2] = PagePoint(kBleedValves[1].CentreX(), kPortLabelY);
    LabelAnchors[Hp1] = PagePoint(400 - LabelHalfSpacing, kPortLabelY);
    LabelAnchors[Hp2] = PagePoint(400 + LabelHalfSpacing, kPortLabelY);
    LabelAnchors[Engine1] = PagePoint(kEngineNumberX[0], kEngineNumberY);
    LabelAnchors[Engine2] = PagePoint(kEngineNumberX[1], kEngineNumberY);

    PlaceTitle(context);
    PlaceEngineValves(context);
    PlaceBoxes(context);
    PlaceLowerValve(context);
    PlaceBoxValveSymbols(context);
    PlaceEngineBleedLines(context);
    PlaceBoxValves(context);
    PlaceCentreValve(context);
    PlaceCentreValveLine(context);
    PlacePackItems(context);
    PlacePacks(context);
    PlaceOutletTriangles(context);
    PlaceCentreTriangle(context);
    PlaceLowerDucts(context);
    PlaceRamAirValve(context);
    PlaceSemiCircle(context);
    PlaceAntiIce(context);
}

void DisplayBleed::PlaceAntiIce(const DisplayContext& context)
{
    // "ICE" one text line, the height of "WING" in font 213, below "ANTI".
    const int32_t line = Surface != nullptr ? Surface->GetTextHeight(kTextFont, "WING") : 0;
    for (int side = 0; side < kSides; ++side) {
        AntiAnchors[side] = PagePoint(kAntiX[side], kAntiY);
        IceAnchors[side] = plat::Point{AntiAnchors[side].x, plat::SaturatingAdd(AntiAnchors[side].y, line)};
    }
    for (int k = 0; k < 4; ++k) {
        AntiIceTriangles[k].SetPlacement(Place(context, kAntiIceTriangles[k]));
        AntiIceTriangles[k].SetType(k < 2 ? SystemTriangle::OutlineLeft : SystemTriangle::OutlineRight);
    }
}

void DisplayBleed::PlaceTitle(const DisplayContext& context)
{
    Title.SetPlacement(PagePlacement::Of(context, 100, 10, 0, 0));
}

void DisplayBleed::PlaceEngineValves(const DisplayContext& context)
{
    for (int side = 0; side < kSides; ++side) {
        EngineValves[2 * side].SetPlacement(Place(context, kHpValves[side]));
        EngineValves[2 * side + 1].SetPlacement(Place(context, kBleedValves[side]));
    }
}

void DisplayBleed::PlaceBoxes(const DisplayContext& context)
{
    SystemBoxSetUp setUp;
    setUp.Font = kTextFont;
    setUp.ValueColumn = 50.0;
    setUp.Title = "";
    setUp.Layout = 1;
    setUp.UnitColour = EcamCyan;
    setUp.Units[0] = " ";
    setUp.Units[1] = " ";
    for (int side = 0; side < kSides; ++side) {
        Boxes[side].SetPlacement(Place(context, kBoxes[side]));
        Boxes[side].Initialise(setUp);
    }
    // Box 1's units 10 right of its right edge, box 2's 50 left of its left edge.
    const double unitX[kSides] = {kBoxes[0].Right() + kUnitGap, kBoxes[1].Left() - kBox2UnitGap};
    for (int side = 0; side < kSides; ++side) {
        PsiAnchors[side] = PagePoint(unitX[side], kBoxes[side].Top() + kUnitGap);
        DegreesAnchors[side] = PagePoint(unitX[side], kBoxes[side].Top() + kDegreesBelow);
    }
}

void DisplayBleed::PlaceLowerValve(const DisplayContext& context)
{
    CrossBleedValve.SetPlacement(Place(context, kCrossBleedValve));
    const double y = kCrossBleedValve.CentreY();
    const double left = kCrossBleedValve.Left();
    const double right = kCrossBleedValve.Right();
    const double to[kManifolds] = {left - kManifoldStub, kBoxes[0].CentreX(), right + kManifoldStub,
                                   kBoxes[1].CentreX()};
    for (int m = 0; m < kManifolds; ++m) {
        const plat::Point a = PagePoint(m < RightShort ? left : right, y);
        const plat::Point b = PagePoint(to[m], y);
        ManifoldLines[m] = LineRecord{a.x, a.y, b.x, b.y};
    }
}

void DisplayBleed::PlaceBoxValveSymbols(const DisplayContext& context)
{
    for (int side = 0; side < kSides; ++side) {
        PackValves[side].SetPlacement(Place(context, kPackValves[side]));
    }
}

void DisplayBleed::PlaceEngineBleedLines(const DisplayContext&)
{
    for (int side = 0; side < kSides; ++side) {
        const Spot& bleed = kBleedValves[side];
        const Spot& hp = kHpValves[side];
        const double ipX = bleed.CentreX();
        const double hpX = side == 0 ? 400 - LabelHalfSpacing : 400 + LabelHalfSpacing;
        const double hpY = hp.CentreY();
        // The HP valve's edge towards the HP port, and the one towards the IP duct.
        const double nearPort = side == 0 ? hp.Right() : hp.Left();
        const double nearIp = side == 0 ? hp.Left() : hp.Right();
        Line(EngineDucts[LowerIp][side], ipX, kPortY, ipX, bleed.Bottom());
        Line(EngineDucts[UpperIp][side], ipX, bleed.Top(), ipX, kBoxes[side].Bottom());
        Line(EngineDucts[HpPort][side], hpX, kPortY, hpX, hpY);
        Line(EngineDucts[HpToHpValve][side], hpX, hpY, nearPort, hpY);
        Line(EngineDucts[HpValveToIp][side], nearIp, hpY, ipX, hpY);
    }
}

void DisplayBleed::PlaceBoxValves(const DisplayContext&)
{
    for (int side = 0; side < kSides; ++side) {
        const double x = kBoxes[side].CentreX();
        Line(PackSupplyLines[side], x, kBoxes[side].Top(), x, kPackValves[side].Bottom());
    }
}

void DisplayBleed::PlaceCentreValve(const DisplayContext& context)
{
    ApuValve.SetPlacement(Place(context, kApuValve));
    // The APU label 10 x scale below the valve's bottom centre.
    plat::Point bottom;
    ApuValve.GetBottomCentre(bottom);
    ApuAnchor = plat::Point{bottom.x, plat::SaturatingAdd(bottom.y, plat::SaturateToInt<int32_t>(kAnchorGap * Scale))};
}

void DisplayBleed::PlaceCentreValveLine(const DisplayContext&)
{
    const double x = kApuValve.CentreX();
    Line(ApuDuct, x, kApuValve.Top(), x, kCrossBleedValve.CentreY());
}

void DisplayBleed::PlacePackItems(const DisplayContext& context)
{
    for (int side = 0; side < kSides; ++side) {
        Packs[side].SetPlacement(Place(context, kPacks[side]));
    }
}

void DisplayBleed::PlacePacks(const DisplayContext&)
{
    for (int side = 0; side < kSides; ++side) {
        const double x = kPacks[side].CentreX();
        Line(PackOutletLines[side], x, kOutletBottomY, x, kOutletTopY);
    }
    Line(PackOutletLines[2], kPacks[0].CentreX(), kOutletTopY, kPacks[1].CentreX(), kOutletTopY);
}

void DisplayBleed::PlaceOutletTriangles(const DisplayContext& context)
{
    for (int k = 0; k < 4; ++k) {
        Spot s = kOutletTriangle;
        s.x = kOutletTriangleX[k];
        OutletTriangles[k].SetPlacement(Place(context, s));
        OutletTriangles[k].SetType(SystemTriangle::OutlineUp);
    }
}

void DisplayBleed::PlaceCentreTriangle(const DisplayContext& context)
{
    GroundTriangle.SetPlacement(Place(context, kGroundTriangle));
    GroundAnchor = PagePoint(kGroundTriangle.CentreX(), kGroundTriangle.Bottom() + kAnchorGap);
}

void DisplayBleed::PlaceLowerDucts(const DisplayContext&)
{
    for (int side = 0; side < kSides; ++side) {
        const double x = kBoxes[side].CentreX();
        Line(ManifoldSupplyLines[side], x, kPackValves[side].Bottom(), x, kBoxes[side].Top());
    }
}

void DisplayBleed::PlaceRamAirValve(const DisplayContext& context)
{
    RamAirValve.SetPlacement(Place(context, kRamAirValve));
    const double x = kRamAirValve.CentreX();
    Line(RamAirDuct, x, kRamAirValve.Top(), x, kOutletTriangle.Bottom());
    RamAirAnchor = PagePoint(x, kRamAirValve.Bottom() + kAnchorGap);
}

void DisplayBleed::PlaceSemiCircle(const DisplayContext& context)
{
    Gauge.SetPlacement(Place(context, kSemiCircle));
}
