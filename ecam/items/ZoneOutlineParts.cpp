#include "ecam/items/ZoneOutlineParts.h"

#include "app/BaseDisplay.h"

ZoneTail MakeZoneTail(const BaseDisplayItem& item, plat::Point upper, plat::Point lower, const ZoneTailCut& cut)
{
    const int32_t pad = item.ScaleValue(cut.Pad);
    const int32_t s30 = item.ScaleValue(30);
    const int32_t s50 = item.ScaleValue(50);
    ZoneTail t;
    t.Box = plat::Rect{upper.x - s50, upper.y - pad, upper.x - s50 + item.ScaleValue(80), lower.y + pad};
    t.Start = plat::Point{t.Box.right - s30, t.Box.bottom};
    t.End = plat::Point{t.Box.right - s30, t.Box.top};
    const int32_t inset = item.ScaleValue(cut.Inset);
    t.Fill = plat::Rect{upper.x, t.Box.top + inset, t.Box.right + item.ScaleValue(cut.Extra), t.Box.bottom - inset};
    return t;
}

ZoneNoseArc MakeZoneNoseArc(const BaseDisplayItem& item, plat::Point top, plat::Point bottom)
{
    const int32_t s50 = item.ScaleValue(50);
    ZoneNoseArc n;
    n.Box = plat::Rect{top.x - s50, top.y, top.x - s50 + item.ScaleValue(70), bottom.y};
    n.Start = plat::Point{n.Box.right - item.ScaleValue(30), top.y};
    n.End = plat::Point{n.Box.right - item.ScaleValue(30), bottom.y};
    return n;
}

void DrawZoneTail(const BaseDisplayItem& item, const ZoneTail& tail)
{
    BaseDisplay* surface = item.GetSurface();
    surface->DrawArc(&tail.Box, &tail.Start, &tail.End, item.GetThinLineWidth(), EcamWhite);
    surface->FillRectangle(&tail.Fill, EcamBlack);
}

void DrawZoneNoseArc(const BaseDisplayItem& item, const ZoneNoseArc& nose)
{
    item.GetSurface()->DrawArc(&nose.Box, &nose.Start, &nose.End, item.GetThinLineWidth(), EcamWhite);
}

void DrawZoneLine(const BaseDisplayItem& item, const plat::Point& from, const plat::Point& to)
{
    const LineRecord line{from.x, from.y, to.x, to.y};
    item.GetSurface()->DrawLine(&line, item.GetThinLineWidth(), EcamWhite);
}
