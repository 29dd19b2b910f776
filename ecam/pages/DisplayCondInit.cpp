#include "base/record/GenericSimSharedMemory.h"
#include "ecam/pages/DisplayCond.h"
#include "ecam/pages/PagePlacement.h"
#include "platform/Saturate.h"

#include <cmath>

namespace {
constexpr SdTextStyle kLabel{1, 1, 0, 0};
constexpr double kZonePitch = 12;
constexpr double kZoneFirstX = 12;

// The midpoint of one edge of an item's rectangle.
plat::Point Edge(const BaseDisplayItem& item, void (BaseDisplayItem::*edge)(plat::Point&) const)
{
    plat::Point p;
    (item.*edge)(p);
    return p;
}
plat::Point Top(const BaseDisplayItem& item)
{
    return Edge(item, &BaseDisplayItem::GetTopCentre);
}
plat::Point Bottom(const BaseDisplayItem& item)
{
    return Edge(item, &BaseDisplayItem::GetBottomCentre);
}
plat::Point LeftOf(const BaseDisplayItem& item)
{
    return Edge(item, &BaseDisplayItem::GetLeftCentre);
}
plat::Point RightOf(const BaseDisplayItem& item)
{
    return Edge(item, &BaseDisplayItem::GetRightCentre);
}
int32_t Add(int32_t a, int32_t b)
{
    return plat::SaturatingAdd(a, b);
}
int32_t Sub(int32_t a, int32_t b)
{
    return plat::SaturatingSubtract(a, b);
}
} // namespace

void DisplayCond::Initialise(const DisplayContext& context)
{
    Surface = context.Surface;
    SharedRecord = context.SharedRecord;
    PageData = SharedRecord != nullptr ? &SharedRecord->cockpit.SdPageData : nullptr;
    PlaceTitle(context);
    PlaceZoneGauges(context);
    PlaceAirframe(context);
    PlaceCargo(context);
    PlaceValves(context);
    PlaceHotAirLabels(context);
    PlaceColdAir(context);
    PlaceDucts(context);
    PlaceJunctionMarkers(context);
}

void DisplayCond::PlaceTitle(const DisplayContext& context)
{
    Title.SetPlacement(PagePlacement::Of(context, 100, 10, 2, 0));
}

// The gauges and the value area above each: from its top x - 20, y - 5 to x + 20, y + 20 units.
void DisplayCond::PlaceZoneGauges(const DisplayContext& context)
{
    for (int k = 0; k < kZones; ++k) {
        ZoneGauges[k].SetPlacement(
            PagePlacement::Of(context, 8, 10, kZoneFirstX + kZonePitch * k + ZoneRowX, ZoneRowY));
        const plat::Point top = Top(ZoneGauges[k]);
        ZoneValueRects[k] =
            plat::Rect{Sub(top.x, Units(20)), Sub(top.y, Units(5)), Add(top.x, Units(20)), Add(top.y, Units(20))};
    }
    ZoneGauges[0].ShowColdLabel();
    ZoneGauges[kZones - 1].ShowHotLabel();
}

void DisplayCond::PlaceAirframe(const DisplayContext& context)
{
    Airframe.SetPlacement(PagePlacement::Of(context, 96, 18, OutlineX, OutlineY));
}

void DisplayCond::PlaceCargo(const DisplayContext& context)
{
    ForwardGauge.SetPlacement(PagePlacement::Of(context, 8, 10, 27, 70));
    ForwardGauge.HideValue();
    ForwardGauge.ShowColdLabel();
    ForwardGauge.ShowHotLabel();
    BulkGauge.SetPlacement(PagePlacement::Of(context, 8, 10, 68, 70));
    BulkGauge.HideValue();
    Texts[Fwd].SetPlacement(PagePlacement::Of(context, 15, 0, 32.5, 57));
    Texts[Fwd].SetText("FWD", kLabel);
    Texts[Bulk].SetPlacement(PagePlacement::Of(context, 15, 0, 68, 57));
    Texts[Bulk].SetText("BULK", kLabel);

    // The compartment boxes from their labels, the bulk gauge box around the bulk gauge's top.
    const auto compartment = [this](const SdText& label) {
        const plat::Point left = LeftOf(label);
        return plat::Rect{Sub(left.x, Units(70)), Sub(left.y, Units(30)), RightOf(label).x, Add(left.y, Units(50))};
    };
    ForwardBox = compartment(Texts[Fwd]);
    BulkBox = compartment(Texts[Bulk]);
    const plat::Point bulkTop = Top(BulkGauge);
    BulkGaugeBox = plat::Rect{Sub(bulkTop.x, Units(70)), Sub(bulkTop.y, Units(5)), Add(bulkTop.x, Units(70)),
                              Add(bulkTop.y, Units(100))};

    const int32_t valueY = LeftOf(Texts[Bulk]).y;
    ForwardValue = plat::Point{Add(ForwardBox.left, Units(120)), valueY};
    ForwardSmallValue = plat::Point{Top(ForwardGauge).x, Sub(ForwardBox.bottom, Units(10))};
    BulkValue = plat::Point{Add(BulkBox.left, Units(130)), valueY};
    BulkSmallValue = plat::Point{bulkTop.x, Sub(BulkBox.bottom, Units(10))};
    BulkGaugeLine = LineRecord{bulkTop.x, bulkTop.y, bulkTop.x, BulkBox.bottom};

    const plat::Point f = ForwardSmallValue;
    CargoValueRects[0] = plat::Rect{Sub(f.x, Units(20)), Sub(f.y, Units(5)), Add(f.x, Units(20)), Add(f.y, Units(30))};
    const plat::Point b = BulkSmallValue;
    CargoValueRects[1] = plat::Rect{Sub(b.x, Units(30)), Sub(b.y, Units(10)), Add(b.x, Units(30)), Add(b.y, Units(20))};
    CargoValueRects[2] = plat::Rect{Sub(bulkTop.x, Units(30)), Sub(bulkTop.y, Units(10)), Add(bulkTop.x, Units(30)),
                                    Add(bulkTop.y, Units(20))};
}

void DisplayCond::PlaceValves(const DisplayContext& context)
{
    HotAirValves[0].SetPlacement(PagePlacement::Of(context, 6, 6, 4, 60));
    HotAirValves[1].SetPlacement(PagePlacement::Of(context, 6, 6, 89, 60));
    CrossValve.SetPlacement(PagePlacement::Of(context, 6, 6, 44, 38));
    ColdAirValve.SetPlacement(PagePlacement::Of(context, 6, 6, 39, 67));
}

void DisplayCond::PlaceHotAirLabels(const DisplayContext& context)
{
    constexpr double kX[kManifolds] = {7, 92};
    constexpr const char* kNumbers[kManifolds] = {"1", "2"};
    for (int k = 0; k < kManifolds; ++k) {
        Labels[k].Hot.SetPlacement(PagePlacement::Of(context, 5, 5, kX[k], 70));
        Labels[k].Hot.SetText("HOT", kLabel);
        Labels[k].Air.SetPlacement(PagePlacement::Of(context, 5, 5, kX[k], 74));
        Labels[k].Air.SetText("AIR", kLabel);
        Labels[k].Number.SetPlacement(PagePlacement::Of(context, 5, 5, kX[k], 78));
        Labels[k].Number.SetText(kNumbers[k], kLabel);
    }
}

void DisplayCond::PlaceColdAir(const DisplayContext& context)
{
    Texts[Cold].SetPlacement(PagePlacement::Of(context, 5, 5, 50, 72));
    Texts[Cold].SetText("COLD", kLabel);
    Texts[ColdAir].SetPlacement(PagePlacement::Of(context, 5, 5, 50, 76));
    Texts[ColdAir].SetText("AIR", kLabel);
    const plat::Point coldTop = Top(Texts[Cold]);
    const plat::Point valveLeft = LeftOf(ColdAirValve);
    const plat::Point valveRight = RightOf(ColdAirValve);
    const plat::Point gaugeBottom = Bottom(ForwardGauge);
    PagePlacement::Line(ColdAirLines[0], context, plat::Point{coldTop.x, valveLeft.y}, coldTop);
    PagePlacement::Line(ColdAirLines[1], context, valveRight, plat::Point{coldTop.x, valveRight.y});
    PagePlacement::Line(ColdAirLines[2], context, valveLeft, plat::Point{gaugeBottom.x, valveRight.y});
    PagePlacement::Line(ColdAirLines[3], context, plat::Point{gaugeBottom.x, Sub(LeftOf(ForwardGauge).y, Units(18))},
            plat::Point{gaugeBottom.x, ForwardBox.bottom});
}

// Manifold 1 hangs from the reference triangle's top centre T; the triangle is never drawn.
void DisplayCond::PlaceDucts(const DisplayContext& context)
{
    ReferenceTriangle.SetPlacement(PagePlacement::Of(context, 5, 5, 15, 50));
    const plat::Point t = Top(ReferenceTriangle);
    const plat::Point valve1 = Top(HotAirValves[0]);
    const plat::Point valve2 = Top(HotAirValves[1]);
    const plat::Point zone0 = Bottom(ZoneGauges[0]);
    const plat::Point zone6 = Bottom(ZoneGauges[kZones - 1]);
    const plat::Point forward = Bottom(ForwardGauge);
    SystemLine* set0 = Ducts[0].Lines;
    SystemLine* set1 = Ducts[1].Lines;
    PagePlacement::Line(set1[0], context, zone0, plat::Point{valve2.x, zone0.y});
    PagePlacement::Line(set1[4], context, valve2, plat::Point{valve2.x, zone0.y});
    PagePlacement::Line(set1[5], context, valve2, plat::Point{valve2.x, Top(Labels[1].Hot).y});
    PagePlacement::Line(set0[4], context, valve1, plat::Point{valve1.x, t.y});
    PagePlacement::Line(set0[0], context, plat::Point{valve1.x, t.y}, plat::Point{zone6.x, t.y});
    PagePlacement::Line(set0[6], context, t, plat::Point{t.x, forward.y});
    PagePlacement::Line(set0[7], context, plat::Point{t.x, forward.y}, forward);
    const int zones[3] = {1, 4, 6};
    for (int i = 0; i < 3; ++i) {
        const plat::Point bottom = Bottom(ZoneGauges[zones[i]]);
        PagePlacement::Line(set0[1 + i], context, plat::Point{bottom.x, t.y}, bottom);
    }
    PagePlacement::Line(set0[5], context, plat::Point{valve1.x, Top(Labels[0].Hot).y}, valve1);
    const plat::Point crossTop = Top(CrossValve);
    const plat::Point crossBottom = Bottom(CrossValve);
    CrossValveLines[0] = LineRecord{crossTop.x, crossTop.y, crossTop.x, zone0.y};
    CrossValveLines[1] = LineRecord{crossBottom.x, crossBottom.y, crossBottom.x, t.y};
}

void DisplayCond::PlaceJunctionMarkers(const DisplayContext& context)
{
    const int32_t half = plat::SaturateToInt<int32_t>(std::trunc(10 * context.Scale));
    const int zones[kJunctions] = {1, 4, 6};
    for (int i = 0; i < kJunctions; ++i) {
        const plat::Point p = Bottom(ZoneGauges[zones[i]]);
        Junctions[i] = plat::Rect{Sub(p.x, half), Sub(p.y, half), Add(p.x, half), Add(p.y, half)};
    }
}
