#include "fmgs/route/CRouteManager.h"

#include "base/numerics/GreatCircle.h"

namespace {
constexpr uint32_t kIlsApproach = 1;
constexpr double kMinDecelLeg = 2000.0;     // m
constexpr double kMinDecelRadius = 5000.0;  // m, a gentler turn at the leg's start
constexpr double kNoTurnRadius = 6000.0;    // m, taken for a stored radius below 1 m
constexpr double kNoTurnBelow = 1.0;        // m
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
        const CWayPoint* const turnStart = GetWayPoint(slot - 2);
        if (point == nullptr || previous == nullptr || turnStart == nullptr) {
            continue;
        }
        // No leg runs into or out of a DISC: its place is a marker (88N on a loaded plan), and a
        // point half way from it would lie thousands of miles off the plan.
        if (point->GetType() == DISC_WAYPOINT || previous->GetType() == DISC_WAYPOINT) {
            continue;
        }
        double radius = turnStart->GetTurnRadius();
        if (radius < kNoTurnBelow) {
            radius = kNoTurnRadius;
        }
        if (point->GetDistFromPrev() > kMinDecelLeg && radius > kMinDecelRadius) {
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
    if (!PlaceAlongLeg(slot - 1, GeoPoint{previous->GetLong(), previous->GetLat()}, previous->GetDistToNext() / 2.0,
                       midpoint)) {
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
