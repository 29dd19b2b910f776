#include "ecam/items/ItemParts.h"

#include "ecam/items/DisplayDial.h"

ItemAreaPlacement PartOf(const BaseDisplayItem& owner, double width, double height, double x, double y, bool centred)
{
    ItemAreaPlacement p;
    p.CentreX = centred ? 1 : 0;
    p.Area = owner.GetRect();
    p.WidthPercent = width;
    p.HeightPercent = height;
    p.XPercent = x;
    p.YPercent = y;
    p.Scale = owner.GetScale();
    p.OriginX = owner.GetRect().left;
    p.OriginY = owner.GetRect().top;
    p.Surface = owner.GetSurface();
    return p;
}

void PlacePart(BaseDisplayItem& part, const BaseDisplayItem& owner, double width, double height, double x, double y,
               bool centred)
{
    part.SetPlacementInArea(PartOf(owner, width, height, x, y, centred));
}

void PlaceSquareDial(DisplayDial& dial, const BaseDisplayItem& owner)
{
    const plat::Rect& r = owner.GetRect();
    const int32_t h = r.bottom - r.top;
    ItemPlacement p;
    p.WidthPercent = owner.GetWidthPercent();
    p.HeightPercent = owner.GetWidthPercent();
    p.Scale = owner.GetScale();
    p.OriginX = r.left;
    p.OriginY = r.top + h * 10 / 30;
    p.Surface = owner.GetSurface();
    dial.SetPlacement(p);
}
