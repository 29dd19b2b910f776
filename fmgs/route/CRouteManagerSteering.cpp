#include "fmgs/route/CRouteManager.h"

#include "base/numerics/AngleNormalisation.h"
#include "base/numerics/GreatCircle.h"

namespace {
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kNoLegLatitude = 99.0;
constexpr double kNoLegCourse = 9999.0;

const char* CallerName(const char* caller)
{
    return caller != nullptr ? caller : "";
}

GeoPosition PositionOf(const CWayPoint& point)
{
    return GeoPosition{point.GetLong(), point.GetLat(), 0.0};
}
} // namespace

void CRouteManager::SetRouteChange(const char* caller, bool value)
{
    Log.Log("  ");
    Log.Log("  >>>>>>>>> %s set RouteChange %c <<<<< ", CallerName(caller), value ? 'T' : 'F');
    Log.Log("  ");
    RouteChange = value ? 1 : 0;
    if (value) {
        // The pass under way (a slot counter from 0) ends measuring part of the old plan: the one
        // after it is the first to measure only the new one.
        const int32_t ahead = PassSlotCounter >= 0 ? 2 : 1;
        SettledPass = CompletedPasses > INT32_MAX - ahead ? INT32_MAX : CompletedPasses + ahead;
    }
}

void CRouteManager::SetRouteChangeDelayed(const char* caller, int32_t cycles)
{
    Log.Log("  ");
    Log.Log("  >>>>>>>>> %s set RouteChange in %d Frames<<<<< ", CallerName(caller), cycles);
    Log.Log("  ");
    RouteChangeDelay = cycles;
}

void CRouteManager::CountDownRouteChange()
{
    // A spent delay stays at 0 and never fires again.
    if (RouteChangeDelay > 0 && --RouteChangeDelay == 0) {
        SetRouteChange("RouteChangeCntr TimeOut", true);
    }
}

bool CRouteManager::CheckRouteChange()
{
    if (RouteChange != 0 && IsRouteComputed()) {
        RouteChange = 0;
        return true;
    }
    return false;
}

bool CRouteManager::GetToWayPointData(waypoint& out) const
{
    return ToWayPoint != nullptr && ToWayPoint->GetNavRecord(out);
}

bool CRouteManager::GetFromWayPointData(waypoint& out) const
{
    return FromWayPoint != nullptr && FromWayPoint->GetNavRecord(out);
}

void CRouteManager::MeasureDistanceToTo()
{
    DistanceToTo = ToWayPoint != nullptr
                       ? GreatCircleDistance(AircraftPosition(), GeoPosition{ToWayPoint->GetLong(), ToWayPoint->GetLat(), 0.0})
                       : kNoToDistance;
}

double CRouteManager::GetDistanceToNextWaypoint() const
{
    return ToWayPoint != nullptr ? DistanceToTo : kNoToDistance;
}

double CRouteManager::GetRouteDistance()
{
    if (!IsRouteComputed()) {
        HeldRouteDistance = CompletedPassDistance;
    }
    return HeldRouteDistance;
}

double CRouteManager::GetLegPointDistance(const CWayPoint* a, const CWayPoint* b)
{
    if (a == nullptr || b == nullptr) {
        return -1.0;
    }
    GeoPosition start{};
    GeoPosition exit{};
    a->GetLegStart(start);
    b->GetTurnExit(exit);
    return GreatCircleDistance(start, exit);
}

double CRouteManager::GetLegProgress(const CWayPoint* point) const
{
    if (point == nullptr) {
        return -1.0;
    }
    return point->GetDistFromStart() - LastSequencedDistance - (point->GetDistFromPrev() - DistanceToTo);
}

bool CRouteManager::HasActiveLeg() const
{
    return ToWayPoint != nullptr && GetWayPointCount() > 1;
}

double CRouteManager::GetLegCourse()
{
    if (FromWayPoint == nullptr) {
        SteeringTarget = GeoPosition{0.0, kNoLegLatitude, kNoLegCourse};
        return kNoLegCourse;
    }
    double course = GetWayPointCount() < 1 ? 0.0 : FromWayPoint->GetCourse();
    if (ToWayPoint != nullptr) {
        // On the leg into or out of an offset, the aircraft steers straight at the TO.
        if (ToWayPoint->IsOffset() != FromWayPoint->IsOffset()) {
            course = BearingToTo;
        }
        SteeringTarget = GeoPosition{ToWayPoint->GetLong(), ToWayPoint->GetLat(), course};
    }
    return course;
}

double CRouteManager::GetBearingDifference(double course)
{
    if (ToWayPoint == nullptr || GetWayPointCount() < 1) {
        return 0.0;
    }
    BearingToTo = InitialCourse(AircraftPosition(), PositionOf(*ToWayPoint), 0) * kDegreesPerRadian;
    return FoldAngleDifference(course, BearingToTo);
}

bool CRouteManager::GetToPosition(double& latitude, double& longitude) const
{
    if (GetWayPointCount() < 1 || ToWayPoint == nullptr || ToWayPoint->IsDiscOrEnd()) {
        return false;
    }
    latitude = ToWayPoint->GetLat();
    longitude = ToWayPoint->GetLong();
    return true;
}

GeoPosition CRouteManager::AircraftPosition() const
{
    if (FmcRecord == nullptr) {
        return GeoPosition{};
    }
    return GeoPosition{FmcRecord->HostInputs.AircraftLongitude, FmcRecord->HostInputs.AircraftLatitude, 0.0};
}

double CRouteManager::GetDistanceFromAircraft(const GeoPosition& position) const
{
    return GreatCircleDistance(AircraftPosition(), position);
}

double CRouteManager::GetCourseFromAircraft(const GeoPosition& position) const
{
    return InitialCourse(AircraftPosition(), position, 0);
}
