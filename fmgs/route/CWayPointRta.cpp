// The required time of arrival at the waypoint.
#include "fmgs/route/CWayPoint.h"

#include <cmath>

namespace {
constexpr double kNmPerMetre = 0.0005400722438832728;
// The tolerance: 30 s below 2000 NM to go, else 30 s and a minute per whole thousand NM.
constexpr double kNearTolerance = 30.0;  // s
}

void CWayPoint::SetRta(int32_t time, int32_t kind)
{
    RtaTime = time;
    RtaKind = kind;
    RtaSet = 1;
    Nav.rta_set = 1;
}

void CWayPoint::ClearRta()
{
    RtaSet = 0;
    Nav.rta_set = 0;
    RtaKind = kNoRta;
}

bool CWayPoint::IsRtaMet() const
{
    if (RtaSet == 0) {
        return true;
    }
    // Seconds; positive when the waypoint is predicted before the required time.
    const double error = static_cast<double>(RtaTime) - static_cast<double>(Nav.eta);
    const double thousands = DistToGo * kNmPerMetre / 1000.0;
    const double tolerance = thousands < 2.0 ? kNearTolerance : 60.0 * std::trunc(thousands) + kNearTolerance;
    if (std::fabs(error) < tolerance) {
        return true;
    }
    if (error >= tolerance && RtaKind == kRtaAtOrBefore) {
        return true;
    }
    return error <= -tolerance && RtaKind == kRtaAtOrAfter;
}
