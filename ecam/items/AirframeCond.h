#pragma once
// The side view of the fuselage on the COND pages, divided into temperature zones, with the zone
// names and one temperature per zone: a four-zone form (CKPT, FWD, MID, AFT) and a three-zone
// form (CKPT, FWD, AFT). The nose is a cut ellipse (the cockpit roof) over a cut arc.
#include "app/BaseDisplayItem.h"
#include "ecam/items/DisplaySdValue.h"
#include "ecam/items/SdText.h"
#include "ecam/items/ZoneOutlineParts.h"

#include <cstdint>

class AirframeCond : public BaseDisplayItem {
public:
    static constexpr int kMaxZones = 4;
    static constexpr int kMaxSeparators = 3;

    AirframeCond();
    using BaseDisplayItem::Draw;

    void SetUpPositions() override;
    // Four temperatures CKPT, FWD, MID, AFT; nothing without them.
    void Draw(const float* temperatures);
    void DrawThreeZones(float cockpit, float forward, float aft);

    struct ZoneSet {
        int32_t Zones = 0;
        plat::Point TopFrom, TopTo, BottomFrom, BottomTo;
        plat::Point Separators[kMaxSeparators][2];
        int32_t SeparatorCount = 0;
        ZoneTail Tail;
        ZoneNoseArc Nose;
        plat::Rect Ellipse;
        plat::Rect EllipseFills[2];
        SdText Legends[kMaxZones];
        DisplaySdValue Values[kMaxZones];
    };
    const ZoneSet& GetFourZones() const { return Four; }
    const ZoneSet& GetThreeZones() const { return Three; }

private:
    void DrawSet(ZoneSet& set, const float* temperatures);

    plat::Rect Box;
    ZoneSet Four;
    ZoneSet Three;
};
