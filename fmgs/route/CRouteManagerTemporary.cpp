#include "fmgs/route/CRouteManager.h"

#include "base/text/TextFunctions.h"

#include <cstring>
#include <string>

namespace {
constexpr double kLowestCruiseAltitude = 1523.6952;    // m, 4,999 ft
constexpr double kHighestCruiseAltitude = 12497.1048;  // m, 41,001 ft

struct KindChange {
    int32_t From;
    int32_t To;
};

// INSERT of the F-PLN page makes every temporary kind but TEMP_DEST permanent.
constexpr KindChange kFlightPlanChanges[] = {
    {TEMP_SID_WAYPOINT, SID_WAYPOINT},       {TEMPORAY_WAYPOINT, STANDARD_WAYPOINT},
    {TEMP_STAR_WAYPOINT, STAR_WAYPOINT},     {TEMP_HOLD_WAYPOINT, HOLD_WAYPOINT},
    {TEMP_DECCEL_WAYPOINT, DECCEL_WAYPOINT}, {TMPPPOS, STANDARD_WAYPOINT},
    {TEMP_ALTN, ALTNRTE},
};
constexpr KindChange kStarChanges[] = {
    {TEMP_STAR_WAYPOINT, STAR_WAYPOINT},
    {TEMP_HOLD_WAYPOINT, DATABASE_HOLD_WYPT},
};
} // namespace

void CRouteManager::InsertTemporaryWaypoints(int32_t fromKind, int32_t toKind)
{
    SetRouteChange("InsertTemporaryWaypoints", true);
    char line[kTextBufferSize];
    const int32_t count = GetWayPointCount();
    for (int32_t slot = 0; slot < count; ++slot) {
        CWayPoint* const point = UsedSlot(slot);
        if (point == nullptr || point->GetType() != fromKind) {
            continue;
        }
        // The slot field is 0 only for a waypoint that never left slot 0: it stays as it is.
        if (point->GetSlot() != 0) {
            point->SetType(toKind);
            // A SID waypoint is flown in the climb, as one made a SID waypoint at once is: a
            // temporary one kept the take-off phase of its making, and the climb along it (up to
            // FL245 on DVR6F) was burnt at the take-off flow, which the climb never leaves.
            if (toKind == SID_WAYPOINT) {
                point->SetPhase(POF_CLIMB);
            }
            SafeSprintf(line, kTextBufferSize, "Inserting Temp Waypoint %s in slot %d", point->GetName(), slot);
        } else {
            SafeSprintf(line, kTextBufferSize, "CRouteManager::InsertTemporaryWaypoints invalid slot of %d for %s ",
                        point->GetSlot(), point->GetName());
        }
        LogIfReporting(line);
    }
}

void CRouteManager::InsertTemporaryFlightPlan()
{
    DropSetAside();
    for (const KindChange& change : kFlightPlanChanges) {
        InsertTemporaryWaypoints(change.From, change.To);
    }
    UpDateToFrom();
}

void CRouteManager::InsertTempSid()
{
    InsertTemporaryWaypoints(TEMP_SID_WAYPOINT, SID_WAYPOINT);
    UpDateToFrom();
}

void CRouteManager::InsertTempStar()
{
    for (const KindChange& change : kStarChanges) {
        InsertTemporaryWaypoints(change.From, change.To);
    }
    UpDateToFrom();
}

void CRouteManager::CloseTempSid()
{
    const int32_t last = FindLastSlotOfType(TEMP_SID_WAYPOINT);
    if (last < 0) {
        return;
    }
    const CWayPoint* const next = UsedSlot(last + 1);
    if (next == nullptr || next->GetType() != DISC_WAYPOINT) {
        InsertDiscontinuity(last + 1);
    }
}

// ---- Procedures joining the plan ----

namespace {
// The kinds a procedure may replace between itself and the waypoint where it meets the plan. The
// points the computer places from its predictions (T/C, T/D, speed limits) lie between the plan's
// waypoints wherever the last prediction put them: they must not end the search, or the meeting
// waypoint would depend on the predictions; they go with the plan's copies and are placed again.
bool IsReplaceableLegKind(int32_t kind)
{
    return kind == STANDARD_WAYPOINT || kind == TEMPORAY_WAYPOINT || kind == DISC_WAYPOINT || IsComputedKind(kind);
}
bool IsMeetingKind(int32_t kind)
{
    return kind == STANDARD_WAYPOINT || kind == TEMPORAY_WAYPOINT;
}
} // namespace

bool CRouteManager::SameIdentAt(int32_t slot, const CWayPoint& point)
{
    CWayPoint* const other = UsedSlot(slot);
    const waypoint& own = point.Record();
    const std::string ident(own.ident, strnlen(own.ident, sizeof(own.ident)));
    return other != nullptr && IsMeetingKind(other->GetType()) && IsEqualIgnoringSpaces(other->GetName(), ident.c_str());
}

// The plan after the SID is searched up to its first waypoint that a procedure cannot replace;
// the SID's last waypoint found there, scanning from the SID's end, is where the two meet.
void CRouteManager::JoinSid()
{
    const int32_t first = FindFirstSlotOfType(SID_WAYPOINT);
    const int32_t last = FindLastSlotOfType(SID_WAYPOINT);
    if (first < 0 || last < first) {
        return;
    }
    const int32_t count = GetWayPointCount();
    for (int32_t sid = last; sid >= first; --sid) {
        CWayPoint* const point = UsedSlot(sid);
        if (point == nullptr || point->GetType() != SID_WAYPOINT) {
            continue;
        }
        for (int32_t slot = last + 1; slot < count && UsedSlot(slot) != nullptr &&
                                      IsReplaceableLegKind(UsedSlot(slot)->GetType());
             ++slot) {
            if (SameIdentAt(slot, *point)) {
                // The plan up to and with its copy of the meeting waypoint goes, then the SID's
                // waypoints beyond it, which lead away from the plan.
                CutBetween(slot + 1, last + 1);
                CutBetween(last + 1, sid + 1);
                RemoveDoubleDiscontinuities();
                return;
            }
        }
    }
}

// The plan before the STAR is searched back to its first waypoint that a procedure cannot
// replace; the STAR's first waypoint found there is where the two meet.
void CRouteManager::JoinStar()
{
    const int32_t first = FindFirstSlotOfType(STAR_WAYPOINT);
    const int32_t last = FindLastSlotOfType(STAR_WAYPOINT);
    if (first < 1 || last < first) {
        return;
    }
    for (int32_t star = first; star <= last; ++star) {
        CWayPoint* const point = UsedSlot(star);
        if (point == nullptr || point->GetType() != STAR_WAYPOINT) {
            continue;
        }
        for (int32_t slot = first - 1; slot >= 1 && UsedSlot(slot) != nullptr &&
                                       IsReplaceableLegKind(UsedSlot(slot)->GetType());
             --slot) {
            if (SameIdentAt(slot, *point)) {
                // The STAR's waypoints before the meeting one go, then the plan from its copy of
                // it up to the STAR.
                CutBetween(star, first);
                CutBetween(first, slot);
                RemoveDoubleDiscontinuities();
                return;
            }
        }
    }
}

void CRouteManager::JoinTemporaryRun(int32_t slot)
{
    const int32_t count = GetWayPointCount();
    const CWayPoint* const revised = UsedSlot(slot);
    if (revised == nullptr) {
        return;
    }
    // The run: the temporary waypoints behind the slot, with the points the predictions placed
    // among them; it ends at its last temporary waypoint, the fix it leads to.
    int32_t last = -1;
    for (int32_t s = slot + 1; s < count && UsedSlot(s) != nullptr; ++s) {
        const int32_t kind = UsedSlot(s)->GetType();
        if (kind == TEMPORAY_WAYPOINT) {
            last = s;
        } else if (!IsComputedKind(kind)) {
            break;
        }
    }
    if (last < 0) {
        return;
    }
    int32_t meeting = -1;
    for (int32_t s = last + 1; s < count && UsedSlot(s) != nullptr && IsReplaceableLegKind(UsedSlot(s)->GetType());
         ++s) {
        if (SameIdentAt(s, *UsedSlot(last))) {
            meeting = s;
            break;
        }
    }
    if (meeting < 0) {
        return;
    }
    // Each waypoint set aside goes back behind the one before it in the plan as it stood: the
    // first behind the last waypoint before the run that ERASE keeps (the revised one, or the
    // waypoint before the temporary legs it belongs to).
    int32_t anchor = slot;
    for (; anchor > 0; --anchor) {
        const CWayPoint* const kept = UsedSlot(anchor);
        if (kept != nullptr && kept->GetType() != TEMPORAY_WAYPOINT && !IsComputedKind(kept->GetType())) {
            break;
        }
    }
    const CWayPoint* const kept = UsedSlot(anchor);
    int32_t afterId = kept != nullptr ? kept->GetUniqueId() : revised->GetUniqueId();
    for (int32_t s = last + 1; s < meeting; ++s) {
        CWayPoint* const point = Slots[s];
        if (IsComputedKind(point->GetType())) {
            DeleteWayPointObject(point);
        } else {
            setAside.push_back(SetAsideWayPoint{point, afterId});
            afterId = point->GetUniqueId();
        }
        Slots[s] = nullptr;
    }
    // The run's copy of the fix goes with the slots between.
    DeleteSlotWaypoint(last);
    CutSlots(meeting, meeting - last);
    SetRouteChange("JoinTemporaryRun", true);
    UpDateToFrom();
    RecalculateRoute();
}

void CRouteManager::RestoreSetAside()
{
    if (setAside.empty()) {
        return;
    }
    std::vector<SetAsideWayPoint> points;
    points.swap(setAside);
    for (const SetAsideWayPoint& entry : points) {
        // A waypoint whose place went meanwhile (its waypoint cleared) goes too.
        const int32_t after = SlotOfUniqueId(entry.AfterId);
        const int32_t slot = after + 1;
        if (after >= 0 && OpenSlot(slot)) {
            SetSlot(slot, entry.Point);
            entry.Point->SetSlot(static_cast<uint16_t>(slot));
            IncrementWayPointIndex();
        } else {
            DeleteWayPointObject(entry.Point);
        }
    }
    SetRouteChange("RestoreSetAside", true);
    UpDateToFrom();
    RecalculateRoute();
}

void CRouteManager::DropSetAside()
{
    std::vector<SetAsideWayPoint> points;
    points.swap(setAside);
    for (const SetAsideWayPoint& entry : points) {
        DeleteWayPointObject(entry.Point);
    }
}

void CRouteManager::SetCruiseWayPointAltitudes(double altitude)
{
    // Written so that NaN takes the lower limit.
    const double limited = !(altitude >= kLowestCruiseAltitude) ? kLowestCruiseAltitude
                           : altitude > kHighestCruiseAltitude  ? kHighestCruiseAltitude
                                                                : altitude;
    const int32_t count = GetWayPointCount();
    for (int32_t slot = 0; slot < count; ++slot) {
        CWayPoint* const point = UsedSlot(slot);
        if (point != nullptr && point->GetPhase() == POF_CRUISE) {
            point->SetTgtAlt(limited, POF_CRUISE);
            point->SetPredAlt(limited);
        }
    }
}

void CRouteManager::MarkWayPoint(int32_t uniqueId)
{
    if (CWayPoint* const point = AcquireWayPoint(uniqueId)) {
        point->SetMarked();
    }
}
