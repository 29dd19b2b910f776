#include "pfd/StndbyAsi.h"

#include "base/numerics/HostValue.h"
#include "base/text/ConfigControl.h"

namespace {
const char* const kRevisions[] = {
    "%Z% StndbyAsi QX-P-0001-03-1181 StndbyAsi.cpp $Revision: 1.2 $",
    "%Z% StndbyAsi QX-P-0001-03-1181 StndbyAsi.h $Revision: 1.1 $",
};
constexpr double kKnotsPerMetrePerSecond = 1.94384;
constexpr double kStndbyAsiRadiansPerDegree = 0.017453292519943295;
constexpr double kHighestKnots = 999.0;
} // namespace

StndbyAsi::StndbyAsi() = default;

StndbyAsi::~StndbyAsi() = default;

void StndbyAsi::RegisterRevision()
{
    for (const char* ident : kRevisions) {
        AddRevision(ident);
    }
}

void StndbyAsi::Initialise(const SideDisplayContext* context)
{
    if (context == nullptr) {
        ErrorReport.SetError("StndbyAsi::Initialise", "no display context");
        return;
    }
    TakeContext(*context);
    GrowClearRect(2, 2);
    Needle.Place({Area.left + Width / 2, Area.top + Height / 2}, Width * 100 / 360);
    Initialised = true;
}

double StndbyAsi::NeedleAngle(double knots)
{
    const double degrees =
        knots < 230.0 ? 180.0 - kDegreesPerKnot * knots : 0.0 - kDegreesPerKnot * (knots - 230.0);
    return degrees * kStndbyAsiRadiansPerDegree;
}

void StndbyAsi::Draw(const StandbyDataBlock* block)
{
    if (Inhibited || !Initialised || block == nullptr || Surface == nullptr) {
        return;
    }
    Needle.Erase(*Surface);
    // An airspeed that is no number, or none the indicator reads (below 0, beyond 999 kt), has
    // no needle: a turn of the dial is 460 kt, so 1e30 would point anywhere.
    const double knots = block->Airspeed * kKnotsPerMetrePerSecond;
    if (HostValue::InRange(knots, 0.0, kHighestKnots)) {
        Needle.Draw(*Surface, NeedleAngle(knots));
    }
}
