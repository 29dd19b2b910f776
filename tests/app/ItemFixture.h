#pragma once
// A recording surface at full scale with helpers that place an item on it.
#include "DisplayFixture.h"

#include "app/BaseDisplayItem.h"

class ItemFixture : public DisplayFixture {
protected:
    ItemFixture() { Prepare(); }

    // An ItemPlacement on this surface.
    ItemPlacement PlacementOf(double x, double y, double width, double height, double scale, int32_t originX = 0,
                              int32_t originY = 0)
    {
        ItemPlacement p;
        p.XPercent = x;
        p.YPercent = y;
        p.WidthPercent = width;
        p.HeightPercent = height;
        p.Scale = scale;
        p.OriginX = originX;
        p.OriginY = originY;
        p.Surface = &display;
        return p;
    }

    // The records of a kind, from the start.
    int Count(plat::DcOp op) const { return dc.CountOf(op); }
};
