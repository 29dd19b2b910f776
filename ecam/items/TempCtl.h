#pragma once
// The zone temperature control gauge of the COND pages: the top 120 degrees of a dial with an
// arrow-headed green needle (0 upper left, 100 upper right), an optional value above it, a centre
// line in the caller's colour down to the item's bottom and optional "C" / "H" end legends. The
// switches are one-way and come after the placement.
#include "app/BaseDisplay.h"
#include "app/BaseDisplayItem.h"
#include "ecam/items/DisplayDial.h"
#include "ecam/items/DisplaySdValue.h"

#include <cstdint>

class TempCtl : public BaseDisplayItem {
public:
    TempCtl();
    using BaseDisplayItem::Draw;

    void SetUpPositions() override;
    void HideValue() { ValueShown = false; }
    void ShowHotLabel() { HotLabel = true; }
    void ShowColdLabel() { ColdLabel = true; }
    // Needle position 0..100 (clamped); the colour is the centre line's, the needle stays green.
    void Draw(float value, float needle, plat::Colour centreLineColour);

    const DisplayDial& GetDial() const { return Gauge; }
    plat::Point GetColdPoint() const { return ColdPoint; }
    plat::Point GetHotPoint() const { return HotPoint; }

private:
    DisplaySdValue Value;
    DisplayDial Gauge;
    plat::Point ColdPoint;
    plat::Point HotPoint;
    bool ValueShown = true;
    bool ColdLabel = false;
    bool HotLabel = false;
    LineRecord CentreLine;
    LineRecord TopIndex;
};
