#include "fmgs/route/CRouteManager.h"

#include "base/numerics/GreatCircle.h"

#include <algorithm>

namespace {
GeoPosition PositionOf(const CWayPoint& point)
{
    return GeoPosition{point.GetLong(), point.GetLat(), 0.0};
}

double Coordinate(const CWayPoint& point, bool latitude)
{
    return latitude ? point.GetLat() : point.GetLong();
}

bool IsStrictlyBetween(double value, double a, double b)
{
    return std::min(a, b) < value && value < std::max(a, b);
}
} // namespace

int32_t CRouteManager::FindWaypoint(double distanceFromEnd)
{
    const double route = GetRouteDistance();
    if (distanceFromEnd < 0.0 || route < 0.0) {
        return -1;
    }
    for (int32_t slot = GetWayPointCount() - 1; slot >= 1; --slot) {
        const CWayPoint* const point = UsedSlot(slot);
        if (point != nullptr && route - point->GetDistFromStart() > distanceFromEnd) {
            return slot;
        }
    }
    Log.Log("RouteManager::FindWaypoint->Could not find waypoint before %f from end", distanceFromEnd);
    return -1;
}

int32_t CRouteManager::FindWaypointFromStart(double distanceFromStart)
{
    if (distanceFromStart < 0.0 || GetRouteDistance() < 0.0) {
        return -1;
    }
    const int32_t count = GetWayPointCount();
    int32_t found = -1;
    for (int32_t slot = 0; slot < count; ++slot) {
        const CWayPoint* const point = UsedSlot(slot);
        if (point != nullptr && point->GetDistFromStart() > distanceFromStart) {
            found = slot - 1;
            break;
        }
    }
    if (found < 0) {
        Log.Log("RouteManager::FindWaypointFromStart->Could not find waypoint before %f from start", distanceFromStart);
        return -1;
    }
    if (found == 0) {
        Log.Log("RouteManager::FindWaypointFromStart->Slot id the FROM waypoint for %f from start", distanceFromStart);
    } else if (found == 1) {
        Log.Log("RouteManager::FindWaypointFromStart->Slot id the TO waypoint for %f from start", distanceFromStart);
    }
    return found;
}

double CRouteManager::GetDistanceToSlot(int32_t slot)
{
    // A slot equal to the count has no waypoint of its own, so it is refused with the others.
    if (slot < 1 || slot >= GetWayPointCount()) {
        return -1.0;
    }
    double distance = GetDistanceToNextWaypoint();
    for (int32_t s = 2; s <= slot; ++s) {
        const CWayPoint* const point = UsedSlot(s);
        if (point != nullptr) {
            distance += point->GetDistFromPrev();
        }
    }
    return distance;
}

double CRouteManager::GetDistanceToTopOfDescent()
{
    return GetDistanceToSlot(GetTopOfDescentSlot());
}

CWayPoint* CRouteManager::PositionSlot(int32_t slot, const char* caller)
{
    if (slot < 0 || slot >= GetWayPointCount()) {
        Log.Log("CRouteManager::%s->Slot information incorrect this = %d ", caller, slot);
        return nullptr;
    }
    CWayPoint* const point = UsedSlot(slot);
    if (point == nullptr) {
        Log.Log("CRouteManager::%s->No Waypoint Data this slot = %d", caller, slot);
    }
    return point;
}

bool CRouteManager::FormPosition(const CWayPoint& from, double course, double distance, double logged, const char* caller)
{
    GeoPoint out{};
    if (!PositionFromCourseAndDistance(PositionOf(from), course, distance, out)) {
        Log.Log("CRouteManager::%s->Could not compute a new position for %f", caller, logged);
        return false;
    }
    ComputedPosition = ToGeoPosition(out);
    return true;
}

bool CRouteManager::ComputeGeogPosition(int32_t slot, double distance)
{
    ComputedPosition = GeoPosition{};
    const CWayPoint* const point = PositionSlot(slot, "ComputeGeogPosition");
    if (point == nullptr) {
        return false;
    }
    if (point->GetDistFromPrev() < distance) {
        Log.Log("CRouteManager::ComputeGeogPosition->Leg distance too short %f for %f from %s", point->GetDistFromPrev(),
                distance, point->Record().ident);
        return false;
    }
    const CWayPoint* const previous = UsedSlot(slot - 1);
    if (previous == nullptr) {
        Log.Log("CRouteManager::ComputeGeogPosition->No Waypoint Data last slot = %d", slot - 1);
        return false;
    }
    return FormPosition(*point, previous->GetCourse(), -distance, -distance, "ComputeGeogPosition");
}

bool CRouteManager::ComputeGeogPositionFwd(int32_t slot, double distance)
{
    const CWayPoint* const point = UsedSlot(slot);
    if (point == nullptr) {
        Log.Log("CRouteManager::ComputeGeogPositionFwd->No Waypoint Data this slot = %d", slot);
        return false;
    }
    const double remaining = point->GetDistToNext() - distance;
    if (remaining < 0.0) {
        Log.Log("CRouteManager::ComputeGeogPositionFwd->Distance is negative %f for slot = %d", remaining, slot);
        return false;
    }
    return ComputeGeogPosition(slot + 1, remaining);
}

bool CRouteManager::ComputeGeogPositionOld(int32_t slot, double distance)
{
    Log.Log("++++++++++++++++++Using Old ComputeGeogPosition function ++++++++++++++++++++++++++");
    ComputedPosition = GeoPosition{};
    const CWayPoint* const point = PositionSlot(slot, "ComputeGeogPosition");
    if (point == nullptr) {
        return false;
    }
    if (point->GetDistFromPrev() < distance) {
        Log.Log("CRouteManager::ComputeGeogPosition->Leg distance too short %f to %f", point->GetDistFromPrev(), distance);
        return false;
    }
    return FormPosition(*point, point->GetCourse(), -distance, -distance, "ComputeGeogPosition");
}

bool CRouteManager::ComputePositionFromSlot(int32_t slot, double distance, double course)
{
    ComputedPosition = GeoPosition{};
    const CWayPoint* const point = PositionSlot(slot, "ComputeGeogPosition");
    return point != nullptr && FormPosition(*point, course, distance, distance, "ComputeGeogPosition");
}

bool CRouteManager::IsXingOnLeg(int32_t slot, double value, bool latitude)
{
    if (slot > GetWayPointCount() - 1) {
        return false;
    }
    const CWayPoint* const point = UsedSlot(slot);
    const CWayPoint* const next = UsedSlot(slot + 1);
    if (point == nullptr || next == nullptr || next->IsMarker() || point->GetType() == DISC_WAYPOINT) {
        return false;
    }
    return IsStrictlyBetween(value, Coordinate(*point, latitude), Coordinate(*next, latitude));
}

namespace {
template <typename Slots>
int32_t FindCrossing(Slots& slots, int32_t count, double value, bool latitude)
{
    if (count < 3) {
        return -1;
    }
    for (int32_t slot = 0; slot + 1 < count; ++slot) {
        const CWayPoint* const point = slots(slot);
        const CWayPoint* const next = slots(slot + 1);
        if (point != nullptr && next != nullptr &&
            IsStrictlyBetween(value, Coordinate(*point, latitude), Coordinate(*next, latitude))) {
            return slot;
        }
    }
    return -1;
}
} // namespace

int32_t CRouteManager::FindLatitudeCrossingLeg(double latitude)
{
    auto slots = [this](int32_t slot) { return UsedSlot(slot); };
    return FindCrossing(slots, GetWayPointCount(), latitude, true);
}

int32_t CRouteManager::FindLongitudeCrossingLeg(double longitude)
{
    auto slots = [this](int32_t slot) { return UsedSlot(slot); };
    return FindCrossing(slots, GetWayPointCount(), longitude, false);
}
