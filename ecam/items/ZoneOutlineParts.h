#pragma once
// The rounded ends of the cabin zone outlines: arcs drawn white, then black rectangles that cut
// away the part of the figure that is not wanted. Built at placement from item points and lengths
// scaled by the item scale only (ScaleValue), so a non-square item keeps round ends.
#include "app/BaseDisplayItem.h"

#include <cstdint>

// The tail: an arc on the right of a box through the fuselage's end points, its middle blanked.
struct ZoneTail {
    plat::Rect Box;
    plat::Point Start;
    plat::Point End;
    plat::Rect Fill;
};

// How a tail is cut, in full-size units: the box reaches pad above and below the end points; the
// fill leaves inset at the top and bottom and reaches extra beyond the box on the right.
struct ZoneTailCut {
    int32_t Pad;
    int32_t Inset;
    int32_t Extra;
};

// The left bulge of the nose between two points on one vertical.
struct ZoneNoseArc {
    plat::Rect Box;
    plat::Point Start;
    plat::Point End;
};

ZoneTail MakeZoneTail(const BaseDisplayItem& item, plat::Point upper, plat::Point lower, const ZoneTailCut& cut);
ZoneNoseArc MakeZoneNoseArc(const BaseDisplayItem& item, plat::Point top, plat::Point bottom);
// The arc white and thin, then the fill black.
void DrawZoneTail(const BaseDisplayItem& item, const ZoneTail& tail);
void DrawZoneNoseArc(const BaseDisplayItem& item, const ZoneNoseArc& nose);
// A white thin line between two item points.
void DrawZoneLine(const BaseDisplayItem& item, const plat::Point& from, const plat::Point& to);
