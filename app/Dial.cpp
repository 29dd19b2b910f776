#include "app/Dial.h"

#include "base/text/CRevisionGroup.h"
#include "base/numerics/Limit.h"
#include "platform/Saturate.h"

#include <cmath>

namespace {
const char* const kRevisions[] = {
    "%Z% Dial QX-P-0001-03 Dial.cpp $Revision: 1.3 $",
    "%Z% Dial QX-P-0001-03 Dial.h $Revision: 1.2 $",
};
CRevisionGroup g_revisions("Dial", kRevisions);

constexpr double kDegreesToRadians = 0.017453292519943295;
constexpr double kDialFullTurn = 360.0;
} // namespace

Dial::Dial() { RegisterRevision(); }

Dial::Dial(const DialGeometry& geometry)
{
    RegisterRevision();
    Set(geometry);
}

void Dial::RegisterRevision() { g_revisions.Register(); }

void Dial::Set(const DialGeometry& geometry)
{
    Geometry = geometry;
    Centre = plat::Point{geometry.CentreX, geometry.CentreY};
    Valid = true;
    UpdateRange();
}

void Dial::UpdateRange()
{
    if (!Valid) {
        return;
    }
    Range = Geometry.Maximum - Geometry.Minimum;
    // Written as "not above 0" so that a NaN range is replaced too.
    if (!(Range > 0.0)) {
        Range = kSmallestRange;
    }
}

void Dial::ValueToPoint(double value, plat::Point& out) const { ValueToPointAtRadius(value, out, Geometry.Radius); }

void Dial::ValueToPointAtRadius(double value, plat::Point& out, int32_t radius) const
{
    if (!Valid) {
        return;
    }
    // A value that is not a number (an unset host field) lies at the start angle.
    const double fraction = std::isnan(value) ? 0.0 : Limit(0.0, value / Range, 1.0);
    const double angle = (fraction * kDialFullTurn + Geometry.StartAngle) * kDegreesToRadians;
    const double x = static_cast<double>(Geometry.CentreX) + std::trunc(std::sin(angle) * radius);
    const double y = static_cast<double>(Geometry.CentreY) - std::trunc(std::cos(angle) * radius);
    out = plat::Point{plat::SaturateToInt(x), plat::SaturateToInt(y)};
}
