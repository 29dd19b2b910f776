#pragma once
// The placement record of a system-page item: size and position in percent of the 800-unit page,
// on the page's surface at its scale, from the display area's top-left corner.
#include "app/DisplayContext.h"
#include "app/ItemPlacement.h"

class PagePlacement {
public:
    static ItemPlacement Of(const DisplayContext& context, double width, double height, double x, double y)
    {
        ItemPlacement p;
        p.WidthPercent = width;
        p.HeightPercent = height;
        p.XPercent = x;
        p.YPercent = y;
        p.Scale = context.Scale;
        p.OriginX = context.Left;
        p.OriginY = context.Top;
        p.Surface = context.Surface;
        return p;
    }
};
