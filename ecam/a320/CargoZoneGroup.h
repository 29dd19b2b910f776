#pragma once
// One cargo compartment of the A320-family COND page: its gauge (no readout of its own, both end
// labels), the two duct lines from the hot-air duct, two valves, the compartment legend and box,
// and the anchors of the compartment and duct temperatures. The page places and draws it.
#include "app/BaseDisplay.h"
#include "ecam/items/DisplayValve.h"
#include "ecam/items/SdText.h"
#include "ecam/items/SystemLine.h"
#include "ecam/items/TempCtl.h"

struct CargoZoneGroup {
    TempCtl Gauge;
    SystemLine VerticalDuct;
    SystemLine HorizontalDuct;
    DisplayValve Valves[2];
    SdText Name;
    plat::Rect Compartment{};
    plat::Point CompartmentTemperatureAt{};
    plat::Point DuctTemperatureAt{};
};
