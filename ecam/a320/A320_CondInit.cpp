#include "base/record/GenericSimSharedMemory.h"
#include "ecam/a320/A320_Cond.h"
#include "ecam/a320/ItemEdges.h"
#include "ecam/pages/PagePlacement.h"
#include "platform/Saturate.h"

namespace {
constexpr SdTextStyle kLabel{1, 1, 0, 0};
constexpr SdTextStyle kLeftLabel{1, 0, 0, 0};
constexpr double kCargoY = 68;
} // namespace

void A320_Cond::Initialise(const DisplayContext& context)
{
    OutlineX = 5;
    OutlineY = 20;
    ZoneRowX = 5;
    ZoneRowY = 35.5;
    DisplayCond::Initialise(context);

    HotAirValve.SetPlacement(PagePlacement::Of(context, 6, 6, 74, 42.5));
    AftExtraValve.SetPlacement(PagePlacement::Of(context, 6, 6, 55, 80));

    plat::Point valveLeft;
    HotAirValve.GetLeftCentre(valveLeft);
    const plat::Point start{BottomCentreOf(ZoneGauges[0]).x, valveLeft.y};
    PagePlacement::Line(HotAirHorizontal, context, start, valveLeft);
    const plat::Point junction{start.x + (valveLeft.x - start.x) / 2, valveLeft.y};
    PagePlacement::Line(HotAirVertical, context, junction, plat::Point{junction.x, plat::SaturatingAdd(junction.y, Units(300))});

    ModeText.SetPlacement(PagePlacement::Of(context, 5, 5, 37, 12));
    ModeText.SetText("", kLabel);
    HotText.SetPlacement(PagePlacement::Of(context, 5, 5, 85, 41.5));
    HotText.SetText("HOT", kLabel);
    AirText.SetPlacement(PagePlacement::Of(context, 5, 5, 85, 45.5));
    AirText.SetText("AIR", kLabel);
    constexpr double kFanX[2] = {28, 70};
    for (int k = 0; k < 2; ++k) {
        FanTexts[k].SetPlacement(PagePlacement::Of(context, 5, 5, kFanX[k], 17));
        FanTexts[k].SetText("FAN", kLabel);
    }

    PlaceCargoGroup(context, CargoGroups[Forward], 23, "FWD");
    PlaceCargoGroup(context, CargoGroups[Aft], 65, "AFT");
    TempAnchor = plat::Point{plat::SaturatingAdd(context.Left, Units(550)), plat::SaturatingAdd(context.Top, Units(20))};
}

void A320_Cond::PlaceCargoGroup(const DisplayContext& context, CargoZoneGroup& group, double x0, const char* name)
{
    group.Gauge.SetPlacement(PagePlacement::Of(context, 8, 10, x0, kCargoY));
    group.Gauge.HideValue();
    group.Gauge.ShowHotLabel();
    group.Gauge.ShowColdLabel();
    const plat::Point g = BottomCentreOf(group.Gauge);
    group.Compartment = plat::Rect{plat::SaturatingSubtract(g.x, Units(100)), plat::SaturatingSubtract(g.y, Units(208)),
                                   plat::SaturatingAdd(g.x, Units(100)), plat::SaturatingSubtract(g.y, Units(138))};

    int32_t duct[4];
    HotAirVertical.GetEndPoints(duct);
    const plat::Point ductEnd{duct[2], duct[3]};
    const plat::Point corner{g.x, ductEnd.y};
    PagePlacement::Line(group.HorizontalDuct, context, ductEnd, corner);
    PagePlacement::Line(group.VerticalDuct, context, corner, g);

    group.Valves[0].SetPlacement(PagePlacement::Of(context, 5, 5, x0 + 1.5, kCargoY - 5));
    group.Valves[1].SetPlacement(PagePlacement::Of(context, 5, 5, x0 + 14, kCargoY - 14.5));
    const plat::Point valveTop = TopCentreOf(group.Valves[0]);
    group.DuctTemperatureAt =
        plat::Point{plat::SaturatingSubtract(valveTop.x, Units(15)), plat::SaturatingSubtract(valveTop.y, Units(35))};

    group.Name.SetPlacement(PagePlacement::Of(context, 0, 0, x0 - 4, kCargoY - 14));
    group.Name.SetText(name, kLeftLabel);
    plat::Point right;
    group.Name.GetRightCentre(right);
    group.CompartmentTemperatureAt =
        plat::Point{plat::SaturatingAdd(right.x, Units(100)), plat::SaturatingSubtract(right.y, Units(2))};
}
