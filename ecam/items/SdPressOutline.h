#pragma once
// The schematic of the CAB PRESS pages: the cabin outline, the outlet and safety valves, the
// ground-cooling valve (A330) or the inlet (A320), the "VENT" legend and the pressure-controller
// legends, all read from the CAB PRESS view of the SD page data. The A320 layout is chosen before
// the placement; both fits' valves are placed, only the chosen fit's are drawn.
#include "app/BaseDisplay.h"
#include "app/BaseDisplayItem.h"
#include "base/record/SdPageData.h"
#include "ecam/items/SdText.h"
#include "ecam/items/SystemBox.h"

#include <cstdint>

class SdPressOutline : public BaseDisplayItem {
public:
    enum Valve : int32_t { Outlet = 0, Safety = 1, GroundCooling = 2, Inlet = 3 };
    // A valve's lines: two sides and the flap in each of its positions.
    struct ValveLines {
        LineRecord Side1;
        LineRecord Side2;
        LineRecord Closed;
        LineRecord Open;
        LineRecord PartOpen; // outlet and inlet only
    };

    SdPressOutline();
    using BaseDisplayItem::Draw;

    // Before the placement.
    void SetA320Layout() { A320Layout = true; }
    void SetUpPositions() override;
    // Nothing without page data.
    void Draw(const SdPageDataBlock* data);

    bool IsA320Layout() const { return A320Layout; }
    // Outlet for a code outside the four valves.
    const ValveLines& GetValveLines(Valve valve) const { return Valves[Index(valve)].Lines; }
    const plat::Rect& GetPivot(Valve valve) const { return Valves[Index(valve)].Pivot; }

private:
    struct ValveSymbol {
        SystemBox Box;
        SdText Legend;
        ValveLines Lines;
        plat::Rect Pivot;
    };
    struct Place {
        double X;
        double Y;
    };

    static int32_t Index(Valve valve) { return valve >= Outlet && valve <= Inlet ? valve : Outlet; }
    void PlaceValve(Valve valve, double width, double height, Place at);
    void PlaceLegend(SdText& text, const char* label, double size, Place at, bool centred);
    void DrawValve(ValveSymbol& valve, plat::Colour legend, const LineRecord& flap);

    bool A320Layout = false;
    ValveSymbol Valves[4];
    SdText Sys1;
    SdText Sys2;
    SdText Manual;
    SdText Vent;
};
