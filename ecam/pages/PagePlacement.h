#pragma once
// The placement record of a system-page item: size and position in percent of the 800-unit page,
// on the page's surface at its scale, from the display area's top-left corner; and a system line
// between two pixel points, or two percent points, of the page.
#include "app/DisplayContext.h"
#include "app/ItemPlacement.h"
#include "base/text/TextFunctions.h"
#include "ecam/items/ElexBus.h"
#include "ecam/items/SystemLine.h"
#include "platform/Saturate.h"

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
    // A pixel offset of page units from an origin: origin + trunc(units x scale), saturated.
    static int32_t Units(const DisplayContext& context, int32_t origin, double units)
    {
        return plat::SaturatingAdd(origin, plat::SaturateToInt<int32_t>(units * context.Scale));
    }
    // Vertical when both points share x.
    static void Line(SystemLine& line, const DisplayContext& context, plat::Point from, plat::Point to)
    {
        Line(line, context, from, to, from.x == to.x);
    }
    // A vertical line keeps the x of its first point for both ends, a horizontal one the y.
    static void Line(SystemLine& line, const DisplayContext& context, plat::Point from, plat::Point to, bool vertical)
    {
        SystemLinePixels p;
        p.Scale = context.Scale;
        p.X1 = from.x;
        p.Y1 = from.y;
        p.X2 = to.x;
        p.Y2 = to.y;
        p.Vertical = vertical ? 1 : 0;
        p.Surface = context.Surface;
        line.Initialise(p);
    }
    // End points in percent of the page; vertical lines keep x1, horizontal ones y1.
    static void LineByPercent(SystemLine& line, const DisplayContext& context, double x1, double y1, double x2,
                              double y2, bool vertical)
    {
        SystemLinePercent p;
        p.Vertical = vertical ? 1 : 0;
        p.X1 = x1;
        p.Y1 = y1;
        p.X2 = x2;
        p.Y2 = y2;
        p.Scale = context.Scale;
        p.OriginX = context.Left;
        p.OriginY = context.Top;
        p.Surface = context.Surface;
        line.InitialiseByPercent(p);
    }
    // A bus name at a percent point of the page: its left end there, or its centre when centred.
    static void Bus(ElexBus& bus, const DisplayContext& context, const char* name, double x, double y, bool centred)
    {
        ElexBusPercent p;
        SafeCopy(p.Name, name, static_cast<int32_t>(sizeof(p.Name)));
        p.X = x;
        p.Y = y;
        p.Centred = centred ? 1 : 0;
        p.Scale = context.Scale;
        p.OriginX = context.Left;
        p.OriginY = context.Top;
        p.Surface = context.Surface;
        bus.InitialiseByPercent(p);
    }
};
