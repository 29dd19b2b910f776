#include "fmgs/route/CRouteManager.h"

#include "base/numerics/GreatCircle.h"

namespace {
constexpr uint32_t kIlsApproach = 1;
constexpr double kMinDecelLeg = 2000.0;  // m
} // namespace

void CRouteManager::UpdateIlsDecelWayPoint()
{
    if (FmcRecord == nullptr || FmcRecord->ApproachKind != kIlsApproach) {
        return;
    }
    DeleteIlsDecelWayPoint();
    for (int32_t slot = GetWayPointCount() - 1; slot >= 1; --slot) {
        const CWayPoint* const point = UsedSlot(slot);
        if (point == nullptr) {
            continue;
        }
        if (point->GetType() == DISC_WAYPOINT) {
            return;
        }
        if (point->GetType() == ILS_INCPT_WAYPOINT) {
            FindIlsDecelLeg(slot, 0);
            return;
        }
    }
}

void CRouteManager::FindIlsDecelLeg(int32_t from, int32_t to)
{
    if (from < 0 || to < 0 || from < to) {
        return;
    }
    for (int32_t slot = from; slot > to; --slot) {
        const CWayPoint* const point = GetWayPoint(slot);
        const CWayPoint* const previous = GetWayPoint(slot - 1);
        if (point == nullptr || previous == nullptr) {
            continue;
        }
        // A DISC in front of the intercept: the approach is not joined to the plan yet, and no
        // leg before the DISC is one of it (the point once went half way along a STAR leg 124 NM
        // out, or half way from the DISC's marker).
        if (point->GetType() == DISC_WAYPOINT || previous->GetType() == DISC_WAYPOINT) {
            return;
        }
        // Gentle turns at the leg's ends leave a straight part of the leg's minimum length. (The
        // stored turn radius says nothing of a turn's size: every turn is flown at the same bank,
        // so its radius grows with the speed alone, and on a slow approach no turn passed a radius
        // test: the search went on up the arrival, 124 NM out.)
        const double straight = previous->GetLegStraightEnd() - previous->GetLegStraightStart();
        if (point->GetDistFromPrev() > kMinDecelLeg && straight >= kMinDecelLeg) {
            InsertIlsDecelAtLegMidpoint(slot);
            return;
        }
    }
}

void CRouteManager::InsertIlsDecelAtLegMidpoint(int32_t slot)
{
    const CWayPoint* const point = GetWayPoint(slot);
    const CWayPoint* const previous = GetWayPoint(slot - 1);
    if (point == nullptr || previous == nullptr) {
        return;
    }
    GeoPoint midpoint{};
    // Half way, kept to the straight part of the leg (out of the turn onto the next leg).
    const double along = previous->ClampLegDistance(previous->GetDistToNext() / 2.0);
    if (!PlaceAlongLeg(slot - 1, GeoPoint{previous->GetLong(), previous->GetLat()}, along, midpoint)) {
        return;
    }
    NamedPointEntry entry{};
    entry.Latitude = midpoint.Latitude;
    entry.Longitude = midpoint.Longitude;
    InsertILSDecelWaypint(entry, slot);
}

void CRouteManager::DeleteIlsDecelWayPoint()
{
    const int32_t slot = FindSlotOfKinds({ILS_DECEL_WAYPOINT}, 1, true, -1);
    if (slot >= 1) {
        DeleteWayPoint(slot);
    }
}
