// The descent intercept point for the navigation display: where the aircraft, at its present
// vertical speed, meets the predicted descent profile again. Positions are {longitude, latitude} in
// degrees; the record keeps them as f32, (-181, -91) when there is no point. m, s, m/s.
#include "fmgs/perf/CPerformanceManager.h"

#include "base/numerics/GreatCircle.h"
#include "fmgs/route/CRouteManager.h"
#include "fmgs/route/CWayPoint.h"

#include <cmath>

namespace {
constexpr float kNoInterceptLongitude = -181.0F;
constexpr float kNoInterceptLatitude = -91.0F;
constexpr double kMinInterceptDeviation = 30.48; // m (100 ft)
constexpr double kInterceptMargin = 1000.0;      // m beyond the computed point

bool IsInterceptLegEnd(const CWayPoint* point)
{
    return point != nullptr && point->GetType() != ILS_INCPT_WAYPOINT;
}
} // namespace

// Steps shared by both intercept forms: outside a hold the point is cleared; it is computed only in
// the DES phase with a deviation of at least 100 ft.
bool CPerformanceManager::StartDescentIntercept()
{
    if (FmcRecord == nullptr || RouteManager == nullptr) {
        return false;
    }
    RoutePageInterface& r = *FmcRecord;
    if (r.HoldData.RouteStateFlag != 0) {
        return false;
    }
    r.DeviationPointB = kNoInterceptLatitude;
    r.DeviationPointA = kNoInterceptLongitude;
    // Written so that a NaN deviation computes nothing.
    return r.HostInputs.FlightPhase == FmgsPhase::Descent && std::fabs(r.VerticalDeviation) >= kMinInterceptDeviation;
}

void CPerformanceManager::StoreInterceptPoint(const GeoPoint& start, double course, double distance)
{
    GeoPoint at{};
    if (PositionFromCourseAndDistance(start, course, distance, at)) {
        FmcRecord->DeviationPointB = static_cast<float>(at.Latitude);
        FmcRecord->DeviationPointA = static_cast<float>(at.Longitude);
    }
}

void CPerformanceManager::ComputeDescentIntercept()
{
    if (!StartDescentIntercept()) {
        return;
    }
    const RoutePageInterface& r = *FmcRecord;
    const bool below = r.VerticalDeviation < 0.0;
    double altitude = r.HostInputs.AircraftAltitude;
    const double verticalSpeed = r.HostInputs.VerticalSpeed;
    double distanceSum = 0.0;
    const int32_t count = CountPredictionWaypoints();
    CWayPoint* a = nullptr;
    CWayPoint* b = nullptr;
    bool found = false;
    bool first = false;
    for (int32_t i = 0; i + 1 < count && !found; ++i) {
        a = RouteManager->GetWayPoint(i);
        b = RouteManager->GetWayPoint(i + 1);
        if (!IsInterceptLegEnd(a) || !IsInterceptLegEnd(b)) {
            continue;
        }
        distanceSum += i == 0 ? RouteManager->GetDistanceToNextWaypoint() : a->GetDistFromPrev();
        altitude += verticalSpeed * a->GetTimeToNext();
        found = below ? altitude > b->GetPredAlt() : altitude < b->GetPredAlt();
        first = i == 0;
    }
    if (!found) {
        return;
    }
    const double time = GetInterceptTime(below);
    if (time < 0.0) {
        return;
    }
    const double groundSpeed = r.HostInputs.GroundSpeed;
    double distance = first ? groundSpeed * time : groundSpeed * time - distanceSum;
    if (distance < 0.0) {
        return;
    }
    distance += kInterceptMargin;
    const GeoPoint start = first ? GeoPoint{r.HostInputs.AircraftLongitude, r.HostInputs.AircraftLatitude}
                                 : GeoPoint{a->GetLong(), a->GetLat()};
    LogDescentIntercept(InterceptReport{a, b, altitude, below, distance, time});
    StoreInterceptPoint(start, a->GetCourse(), distance);
}

// Also reached with a rate that is not a number: no intercept.
double CPerformanceManager::GetInterceptTime(bool isBelow)
{
    if (FmcRecord == nullptr) {
        return -1.0;
    }
    const double rate = FmcRecord->DeviationRate;
    const double time = std::fabs(FmcRecord->VerticalDeviation / rate);
    if ((isBelow && rate < 0.0) || (!isBelow && rate > 0.0) || rate == 0.0 || !std::isfinite(time)) {
        return -1.0;
    }
    return time;
}

void CPerformanceManager::LogDescentIntercept(const InterceptReport& report)
{
    if (FmcRecord == nullptr || report.From == nullptr || report.To == nullptr) {
        return;
    }
    const RoutePageInterface& r = *FmcRecord;
    Log.Log(" ");
    Log.Log("================= Descent intercept Found =========================");
    Log.Log("Vdev    Rate      From      End         To         AcAlt      IsBelow       Dist       XoverT      Time");
    Log.Log("%f   %f   %s   %f   %s   %f   %c   %f    %f   %f", r.VerticalDeviation, r.DeviationRate,
            report.From->GetName(), report.To->GetPredAlt(), report.To->GetName(),
            report.Altitude, report.Below ? 'T' : 'F', report.Distance, report.Time, r.ModelTime);
    Log.Log(" ");
    Log.Log("================= Descent intercept Found =========================");
}

// Nothing calls this form: the point at the TO waypoint's distance along the FROM waypoint's
// course, once the aircraft is converging on the profile.
void CPerformanceManager::ComputeDescentInterceptAtTo()
{
    if (!StartDescentIntercept()) {
        return;
    }
    const CWayPoint* const from = RouteManager->GetFromWayPoint();
    const CWayPoint* const to = RouteManager->GetToWayPoint();
    if (from == nullptr || to == nullptr || GetInterceptTime(FmcRecord->VerticalDeviation < 0.0) < 0.0) {
        return;
    }
    StoreInterceptPoint(GeoPoint{from->GetLong(), from->GetLat()}, from->GetCourse(), to->GetDistFromPrev());
}

double CPerformanceManager::GetInterceptCorrection()
{
    return 0.0;
}
