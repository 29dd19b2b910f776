#pragma once
// The placement record of a system-page item: size and position in percent of the 800-unit page,
// on the page's surface at its scale, from the display area's top-left corner; and a system line
// between two pixel points of the page.
#include "app/DisplayContext.h"
#include "app/ItemPlacement.h"
#include "ecam/items/SystemLine.h"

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
    // Vertical when both points share x.
    static void Line(SystemLine& line, const DisplayContext& context, plat::Point from, plat::Point to)
    {
        SystemLinePixels p;
        p.Scale = context.Scale;
        p.X1 = from.x;
        p.Y1 = from.y;
        p.X2 = to.x;
        p.Y2 = to.y;
        p.Vertical = from.x == to.x ? 1 : 0;
        p.Surface = context.Surface;
        line.Initialise(p);
    }
};
