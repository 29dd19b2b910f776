#include "nd/AcSymbol.h"

#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "base/text/CRevisionGroup.h"
#include "platform/Saturate.h"

#include <cmath>

namespace {
const char* const kRevisions[] = {
    "%Z% AcSymbol QX-P-0001-03-1125   AcSymbol.cpp $Revision: 1.1 $ ",
    "%Z% AcSymbol QX-P-0001-03-1125 AcSymbol.h $Revision: 1.1 $ ",
};
CRevisionGroup g_revisions("AcSymbol", kRevisions);

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;
} // namespace

AcSymbol::AcSymbol() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

AcSymbol::~AcSymbol() = default;

void AcSymbol::SetUpPositions()
{
    Unit = Rect.right - Rect.left;
    HalfUnit = Unit / 2;
    QuarterUnit = Unit / 4;
}

void AcSymbol::Line(int32_t x, int32_t y, int32_t r1, double a1, int32_t r2, double a2)
{
    plat::Point p1;
    plat::Point p2;
    BaseDisplay::PolarToXY(&p1, r1, a1 * kRadiansPerDegree);
    BaseDisplay::PolarToXY(&p2, r2, a2 * kRadiansPerDegree);
    const LineRecord line{plat::SaturatingAdd(x, p1.x), plat::SaturatingAdd(y, -p1.y), plat::SaturatingAdd(x, p2.x),
                          plat::SaturatingAdd(y, -p2.y)};
    Surface->DrawWideLine(&line, QuarterUnit, EcamYellow);
}

void AcSymbol::Draw(int32_t x, int32_t y, double heading)
{
    if (Surface == nullptr) {
        return;
    }
    // A heading the host cannot mean draws the symbol nose up.
    const double h = std::isfinite(heading) ? std::fmod(heading, 360.0) : 0.0;
    const int32_t body = Unit + HalfUnit;
    Line(x, y, body, h, -body, h);
    Line(x, y, body, h + 90.0, -body, h + 90.0);
    Line(x, y, Unit, h + 155.0, Unit, h - 155.0);
}
