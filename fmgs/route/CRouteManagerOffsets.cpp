/*
 * Computes positions beside the route for a lateral offset, stores or clears them on the
 * waypoints, and moves points abeam onto a new leg. ApplyOffsets treats the whole plan, while
 * AdjustForOffset renews one point during the leg update. Both pick points by waypoint kind and
 * receive the result through the shared ComputedPosition. The next computation overwrites it, so
 * it has to be used at once and only after a true return.
 */
#include "fmgs/route/CRouteManager.h"

#include "base/numerics/AngleNormalisation.h"
#include "base/numerics/GreatCircle.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

namespace {
constexpr double kOffsetTolerance = 0.9;  // m: below it an offset clears
constexpr double kOffsetMinimum = 1.0;    // m: above it slot 0 is never offset

bool IsKindOf(int32_t kind, std::initializer_list<int32_t> kinds)
{
    for (const int32_t k : kinds) {
        if (k == kind) {
            return true;
        }
    }
    return false;
}

// Departure, discontinuity and alternate points keep the un-offset route.
bool IsNeverOffset(int32_t kind)
{
    return IsKindOf(kind, {SID_WAYPOINT, FIRST_WAYPOINT, DISC_WAYPOINT, TEMP_SID_WAYPOINT, TEMP_STAR_WAYPOINT, ALTNRTE,
                           V2_WAYPOINT, END_OF_ALTN_RTE_WPT});
}

// The arrival, hold and end points where an offset ends.
bool EndsOffset(int32_t kind)
{
    return IsKindOf(kind, {HOLD_WAYPOINT, STAR_WAYPOINT, END_WAYPOINT, END_OF_ROUTE_WAYPOINT, END_RWY_WAYPOINT,
                           ILS_INCPT_WAYPOINT, DATABASE_HOLD_WYPT, HOLD_FIX_WAYPOINT});
}

// Points computed on the offset track already: the offset gives their un-offset position.
bool IsComputedOnOffsetTrack(int32_t kind)
{
    return IsKindOf(kind, {STEP_CLIMB_WAYPOINT, STEP_DESCENT_WAYPOINT, DECCEL_WAYPOINT, XING_WAYPOINT, ETP_WAYPOINT,
                           COMPUTED_WAYPOINT});
}

// The ranges rest on the numeric order of the waypoint kinds: a kind added between two bounds is
// excluded from adjustment too.
bool IsNotAdjusted(int32_t kind)
{
    return (kind >= SID_WAYPOINT && kind <= END_WAYPOINT) || kind == END_OF_ROUTE_WAYPOINT ||
           (kind >= END_RWY_WAYPOINT && kind <= ILS_INCPT_WAYPOINT) ||
           IsKindOf(kind, {DATABASE_HOLD_WYPT, HOLD_FIX_WAYPOINT, ALTNRTE, SPEED_LIMIT_WAYPOINT, V2_WAYPOINT,
                           END_OF_ALTN_RTE_WPT});
}

// Also depends on the numeric order of the kinds, here from END_OF_ROUTE_WAYPOINT to
// CLB_ACCELL_WAYPOINT.
bool HasNoAbeamPoint(int32_t kind)
{
    return kind == HOLD_WAYPOINT || kind == DISC_WAYPOINT || kind == END_WAYPOINT ||
           (kind >= END_OF_ROUTE_WAYPOINT && kind <= CLB_ACCELL_WAYPOINT) || kind == ILS_DECEL_WAYPOINT ||
           kind == END_OF_ALTN_RTE_WPT;
}
} // namespace

// A positive offset lies left of the course, a negative one right. On course 30, an offset of 9260
// m gives 30 - 90 = -60, normalised to 300, and -9260 m gives 120; the distance is 9260 m both
// times.
bool CRouteManager::ComputeOffset(CWayPoint* point, double offset)
{
    ComputedPosition = GeoPosition{};
    if (point == nullptr) {
        Log.Log("CRouteManager::ComputeOffset->NULL Pointer passed in");
        return false;
    }
    const double course = Normalise360(offset >= 0.0 ? point->GetCourse() - 90.0 : point->GetCourse() + 90.0);
    return FormPosition(*point, course, std::fabs(offset), offset, "ComputeGeogPosition");
}

bool CRouteManager::ComputeOffsetForSlot(int32_t slot, double offset)
{
    ComputedPosition = GeoPosition{};
    CWayPoint* const point = PositionSlot(slot, "ComputeGeogPosition");
    return point != nullptr && ComputeOffset(point, offset);
}

// Sets or clears the offset from slot 1 up to and including the first arrival, hold or end point.
// An offset below 0.9 m, zero included, means clear. Points behind that end point are not touched.
void CRouteManager::ApplyOffsets(double offset)
{
    const double size = std::fabs(offset);
    const int32_t count = GetWayPointCount();
    for (int32_t slot = 1; slot < count; ++slot) {
        CWayPoint* const point = UsedSlot(slot);
        if (point == nullptr || IsNeverOffset(point->GetType())) {
            continue;
        }
        // The end point can have its offset cleared but is not given one, so the route is back on
        // its own track there.
        const bool last = EndsOffset(point->GetType());
        if (size < kOffsetTolerance) {
            Log.Log("CRouteManager::ApplyOffsets->Clr Offset for %s", point->Record().ident);
            ShowRouteEvent("Clearing Offset");
            point->ClearOffset();
        } else if (!last && size > kOffsetTolerance && ComputeOffsetForSlot(slot, offset)) {
            ShowRouteEvent("Inserting Offset");
            Log.Log("CRouteManager::ApplyOffsets->Setting Offset of %f for %s", offset, point->Record().ident);
            point->SetOffsetPosition(ComputedPosition);
        }
        if (last) {
            break;
        }
    }
    // The loop leaves out slot 0, so its offset is removed here whenever a real offset is applied.
    CWayPoint* const first = UsedSlot(0);
    if (size > kOffsetMinimum && first != nullptr) {
        first->ClearOffset();
    }
}

// Reached from UpdateWayPointLeg, after the point has its new course, since the offset position is
// derived from that course.
void CRouteManager::AdjustForOffset(CWayPoint* point)
{
    if (FmcRecord == nullptr || FmcRecord->OffsetActive == 0) {
        return;
    }
    if (point == nullptr) {
        Log.Log("CRouteManager::AdjustForOffset->NULL Pointer passed in");
        return;
    }
    const int32_t kind = point->GetType();
    if (IsNotAdjusted(kind)) {
        return;
    }
    if (IsComputedOnOffsetTrack(kind)) {
        // The sign is reversed to get back from the offset track to the route: for 9260 m to the
        // left, the un-offset position is 9260 m to the right of the point.
        if (ComputeOffset(point, -FmcRecord->OffsetDistance)) {
            point->SetUnoffsetPosition(ComputedPosition);
        }
    } else if (ComputeOffset(point, FmcRecord->OffsetDistance)) {
        point->SetOffsetPosition(ComputedPosition);
    }
}

// Once a hold is met the flag stays set, so the hold and the used slots after it lose their
// offset; earlier points keep theirs.
void CRouteManager::ClearOffsetsFromHold()
{
    const int32_t count = GetWayPointCount();
    bool clearing = false;
    for (int32_t slot = 0; slot < count; ++slot) {
        CWayPoint* const point = UsedSlot(slot);
        if (point == nullptr) {
            continue;
        }
        const int32_t kind = point->GetType();
        clearing = clearing || kind == HOLD_WAYPOINT || kind == DATABASE_HOLD_WYPT || kind == HOLD_FIX_WAYPOINT;
        if (clearing) {
            point->ClearOffset();
        }
    }
}

// Moves the point at the slot to its abeam position on the leg a to b, then renames it and blanks
// its airway. On a false return the plan is unchanged.
bool CRouteManager::ComputeAbeamOnLeg(const GeoPosition& a, const GeoPosition& b, int32_t slot)
{
    CWayPoint* const point = UsedSlot(slot);
    if (point == nullptr || HasNoAbeamPoint(point->GetType())) {
        return false;
    }
    AbeamRecord record{};
    record.From = GeoPoint{a.Longitude, a.Latitude};
    record.To = GeoPoint{b.Longitude, b.Latitude};
    record.Point = GeoPoint{point->GetLong(), point->GetLat()};
    AbeamPosition(record);
    // Written as a negation so that a NaN latitude is refused as well as one below -90.
    if (!(record.Abeam.Latitude >= -90.0)) {
        return false;
    }
    GeoPoint position = record.Abeam;
    CWayPoint* const previous = slot > 1 ? UsedSlot(slot - 1) : nullptr;
    if (previous != nullptr) {
        const GeoPoint from = record.From;
        // Copied before the previous point is overwritten, because the exchange needs its old
        // position. With the previous point 60 km from a and the abeam position at 40 km, the
        // previous point moves to 40 km and this one takes 60 km.
        const GeoPoint before{previous->GetLong(), previous->GetLat()};
        if (GreatCircleDistance(from, before) > GreatCircleDistance(from, record.Abeam)) {
            // The two keep their order along a->b.
            previous->SetLat(record.Abeam.Latitude);
            previous->SetLong(record.Abeam.Longitude);
            position = before;
        }
    }
    char ident[kPositionIdentSize + 1];
    // Keeps at most three characters of the old identifier: TOULO becomes ABTOU.
    std::snprintf(ident, sizeof(ident), "AB%.3s", point->Record().ident);
    point->SetName(ident);
    point->SetLat(position.Latitude);
    point->SetLong(position.Longitude);
    point->SetAirway(" ");
    return true;
}
