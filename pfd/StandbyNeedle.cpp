#include "pfd/StandbyNeedle.h"

#include "app/EcamColours.h"

namespace {
constexpr int32_t kEraseWidth = 6;
constexpr int32_t kOuterWidth = 4;
constexpr int32_t kInnerWidth = 2;
} // namespace

void StandbyNeedle::Place(plat::Point centre, int32_t radius)
{
    Centre = centre;
    Radius = radius;
    Previous = 0.0;
}

plat::Point StandbyNeedle::At(int32_t radius, double angle) const
{
    plat::Point p;
    BaseDisplay::PolarToXY(&p, radius, angle);
    return plat::Point{Centre.x + p.x, Centre.y + p.y};
}

void StandbyNeedle::Erase(BaseDisplay& surface)
{
    const plat::Point old = At(Radius, Previous);
    const LineRecord erase{Centre.x, Centre.y, old.x, old.y};
    surface.DrawLine(&erase, kEraseWidth, EcamBlack);
}

void StandbyNeedle::Draw(BaseDisplay& surface, double angle)
{
    const plat::Point tip = At(Radius, angle);
    const plat::Point middle = At(Radius / 2, angle);
    const LineRecord outer{middle.x, middle.y, tip.x, tip.y};
    surface.DrawLine(&outer, kOuterWidth, EcamWhite);
    const LineRecord inner{Centre.x, Centre.y, middle.x, middle.y};
    surface.DrawLine(&inner, kInnerWidth, EcamDarkGrey);
    Previous = angle;
}
