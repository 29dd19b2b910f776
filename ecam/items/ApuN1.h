#pragma once
// The APU N1 gauge of both APU pages: a white arc with "0" and "10" marks, a needle, the value and
// a red limit mark at the high end, a thin arc (A330) or an annular band (A320 family). An N1 of v
// points at item angle 330 - 1.875 v (degrees from straight below, counter-clockwise on the
// screen): 0 % at -30, 100 % at 142.5; the needle stops at the end of its turn above 192 %.
#include "app/BaseDisplay.h"
#include "app/BaseDisplayItem.h"
#include "app/Dial.h"
#include "ecam/items/ApuN1Record.h"

#include <cstdint>

class ApuN1 : public BaseDisplayItem {
public:
    ApuN1();
    using BaseDisplayItem::Draw;

    void SetUpPositions() override;
    // Scale, needle and value from a copy of the record; nothing before placement.
    void Draw(const ApuN1Record* record);
    // Switches to the red band for good, then draws.
    void DrawWithRedBand(const ApuN1Record* record);

    bool HasRedBand() const { return RedBand; }
    const Dial& GetDial() const { return GaugeDial; }
    plat::Point GetCentrePoint() const { return CentrePoint; }
    int32_t GetRadius() const { return Radius; }
    plat::Point GetValuePoint() const { return ValuePoint; }

private:
    static constexpr int32_t kTicks = 3;

    plat::Point PointAt(double angle, int32_t radius) const;
    void DrawScale();
    void DrawNeedle();
    void DrawValue();

    plat::Rect ItemRect;
    plat::Point CentrePoint;
    ApuN1Record Record;
    plat::Point ValuePoint;
    Dial GaugeDial;
    int32_t Radius = 0;
    plat::Point WhiteStart;
    plat::Point WhiteEnd;
    plat::Point RedStart;
    plat::Point RedEnd;
    LineRecord Ticks[kTicks];
    plat::Point ZeroLabel;
    plat::Point TenLabel;
    double BandStart = 120.0;
    double BandEnd = 135.0;
    bool RedBand = false;
};
