#pragma once
// The outflow valve of the CAB PRESS pages: a quarter-circle scale whose needle turns from the
// left (closed) upward by the opening, the arc filled from the scale's far end back to the needle,
// the location legend above and "MAN" in manual mode. The dial's centre lies on the item's bottom
// edge, three quarters across; a line runs from it to the item's right edge.
#include "app/BaseDisplay.h"
#include "app/BaseDisplayItem.h"
#include "ecam/items/DisplayDial.h"
#include "ecam/items/SdText.h"

#include <cstdint>

class SdOutFlow : public BaseDisplayItem {
public:
    static constexpr int32_t kLabelSize = 4;

    SdOutFlow();
    using BaseDisplayItem::Draw;

    void SetUpPositions() override;
    // After the placement: "AFT" when aft is non-zero, else "FWD".
    void SetLocation(uint32_t aft);
    // Opening 0..1 (clamped for the needle).
    void Draw(double opening, uint8_t manual);
    // The needle amber unless the valve is ok; the location legend only when asked.
    void DrawA320(double opening, uint8_t manual, uint8_t showLabel, uint8_t valveOk);
    void DrawWithoutManual(double opening);

    const DisplayDial& GetDial() const { return Gauge; }
    const char* GetLocation() const { return Label; }
    const LineRecord& GetLineA() const { return LineA; }
    const LineRecord& GetLineB() const { return LineB; }
    const plat::Rect& GetCircleP() const { return CircleP; }
    const plat::Rect& GetCircleQ() const { return CircleQ; }

private:
    void DrawForm(double opening, plat::Colour needle, bool label, bool manual);

    DisplayDial Gauge;
    SdText Location;
    SdText Manual;
    LineRecord LineA;
    LineRecord LineB;
    plat::Rect CircleP;
    plat::Rect CircleQ;
    char Label[kLabelSize] = "---";
};
