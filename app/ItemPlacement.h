#pragma once
// The records that place a display item. Items are laid out on a square page of 800 x 800 units,
// sizes and positions in percent of the page; the owner's scale (pixels per page unit) and its
// top-left corner as origin turn them into cockpit-picture pixels. Callers fill the records on
// their stack, usually with the owner's scale, corner and surface.
#include "platform/Dc.h"

#include <cstdint>

class BaseDisplay;

// For SetPlacement: size and position in percent of the page.
struct ItemPlacement {
    double WidthPercent = 0.0;
    double HeightPercent = 0.0;
    double XPercent = 0.0;
    double YPercent = 0.0;
    double Scale = 0.0;
    int32_t OriginX = 0;
    int32_t OriginY = 0;
    BaseDisplay* Surface = nullptr;
    uint8_t Option1 = 0;
    uint8_t Option2 = 0; // the tape and deviation-scale items choose between two layouts by it
};

// For SetPlacementInArea: the four percentages are of Area (pixels), not of the page; callers pass
// the area's top-left corner as origin. CentreX, CentreY centre the item in the area instead.
struct ItemAreaPlacement {
    uint8_t CentreX = 0;
    uint8_t CentreY = 0;
    plat::Rect Area;
    double WidthPercent = 0.0;
    double HeightPercent = 0.0;
    double XPercent = 0.0;
    double YPercent = 0.0;
    double Scale = 0.0;
    int32_t OriginX = 0;
    int32_t OriginY = 0;
    BaseDisplay* Surface = nullptr;
    uint8_t Option1 = 0;
    uint8_t Option2 = 0;
};

// For SetPlacementByCorners: the four edges in percent of the page.
struct ItemCornerPlacement {
    double LeftPercent = 0.0;
    double TopPercent = 0.0;
    double RightPercent = 0.0;
    double BottomPercent = 0.0;
    double Scale = 0.0;
    int32_t OriginX = 0;
    int32_t OriginY = 0;
    BaseDisplay* Surface = nullptr;
};

// For BaseDisplayItem::DrawArc. Angles in degrees from straight below the centre, growing
// counter-clockwise on the screen (the arc-band convention).
struct ItemArcRecord {
    const plat::Rect* Rect = nullptr; // bounding box of the circle
    int32_t Radius = 0;
    int32_t CentreX = 0;
    int32_t CentreY = 0;
    double StartAngle = 0.0;
    double EndAngle = 0.0;
    plat::Colour Colour = 0;
};
