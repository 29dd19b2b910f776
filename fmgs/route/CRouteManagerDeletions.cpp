#include "fmgs/route/CRouteManager.h"

namespace {
constexpr int32_t kMaxClearedDiscontinuities = 28;
constexpr int32_t kMaxDoubleDiscontinuities = 10;

// The erase order of the temporary kinds; TEMP_DEST stays.
constexpr int32_t kErasedKinds[] = {TEMP_STAR_WAYPOINT, TEMPORAY_WAYPOINT, TEMP_SID_WAYPOINT, TEMP_DECCEL_WAYPOINT,
                                    TEMP_HOLD_WAYPOINT, TMPPPOS, TEMP_ALTN};

bool IsPseudoKind(int32_t kind)
{
    return kind == TOD_WAYPOINT || kind == TOC_WAYPOINT || kind == DES_DECCEL_WAYPOINT || kind == CLB_ACCELL_WAYPOINT;
}
} // namespace

void CRouteManager::CutBetween(int32_t firstKept, int32_t firstRemoved)
{
    const int32_t count = GetWayPointCount();
    if (firstKept < 0 || firstKept > kLastSlot || firstRemoved < 0 || firstRemoved > kLastSlot ||
        firstRemoved > count || firstKept < firstRemoved || firstKept > count) {
        return;
    }
    if (firstKept == count) {
        // Callers cut single waypoints at the end of the plan.
        DeleteLastWayPoint();
        RecalculateRoute();
        return;
    }
    const CWayPoint* const first = Slots[firstRemoved];
    if (first != nullptr && first->GetType() == ETP_WAYPOINT && FmcRecord != nullptr) {
        FmcRecord->EtpRemoved = 1;
    }
    SetRouteChange("CutBetween", true);
    // A point the predictions placed on a leg (T/C, T/D, the ETP, a speed-limit point) had split
    // the leg's fuel with the waypoint before it: taken away, it gives its share back, so that
    // placing it again between two recomputations neither drops nor adds fuel.
    CWayPoint* const before = firstRemoved >= 1 ? Slots[firstRemoved - 1] : nullptr;
    if (firstKept == firstRemoved + 1 && first != nullptr && before != nullptr && IsComputedKind(first->GetType())) {
        before->SetLegFuel(before->GetLegFuel() + first->GetLegFuel());
    }
    if (firstKept > firstRemoved) {
        for (int32_t slot = firstRemoved; slot < firstKept; ++slot) {
            DeleteSlotWaypoint(slot);
        }
        CutSlots(firstKept, firstKept - firstRemoved);
    }
    RecalculateRoute();
}

void CRouteManager::DeleteThisWayPoint(int32_t uniqueId)
{
    if (uniqueId < 0) {
        return;
    }
    for (int32_t slot = GetWayPointCount() - 1; slot >= 0; --slot) {
        const CWayPoint* const point = UsedSlot(slot);
        if (point != nullptr && point->GetUniqueId() == uniqueId) {
            Log.Log("CRouteManager::DeleteThisWayPoint->Deleting waypoint with Unique Id %d ", uniqueId);
            SetRouteChange("DeleteThisWayPoint", true);
            DeleteWayPoint(slot);
            return;
        }
    }
}

void CRouteManager::DeleteWayPointsOfType(int32_t kind)
{
    const int32_t first = FindFirstSlotOfType(kind);
    if (first < 0) {
        return;
    }
    CutBetween(FindLastSlotOfType(kind) + 1, first);
    RecalculateRoute();
}

void CRouteManager::EraseTemporaryFlightPlan()
{
    for (const int32_t kind : kErasedKinds) {
        DeleteWayPointsOfType(kind);
    }
    UpdateTemporaryFlag();
}

template <typename Match>
void CRouteManager::DeleteEachMatching(Match match)
{
    // A deletion moves the next waypoint into this slot, so the slot is examined again.
    for (int32_t slot = 0; slot < GetWayPointCount();) {
        const CWayPoint* const point = UsedSlot(slot);
        const int32_t before = GetWayPointCount();
        if (point != nullptr && match(point->GetType())) {
            DeleteWayPoint(slot);
            if (GetWayPointCount() < before) {
                continue;
            }
        }
        ++slot;
    }
}

void CRouteManager::DeleteAllOfKind(int32_t kind)
{
    DeleteEachMatching([kind](int32_t k) { return k == kind; });
}

void CRouteManager::DeletePseudoWayPoints()
{
    DeleteEachMatching(IsPseudoKind);
}

void CRouteManager::ClearFlightPlan()
{
    DeleteAllWayPoints();
    WayPointIndex = 0;
    FromWayPoint = nullptr;
    ToWayPoint = nullptr;
    FromSlot = 0;
    ToSlot = 0;
    OriginEntered = 0;
    // The stored ends go with the plan; the next route cycle builds them again from the city pair.
    StartWayPoint.Reset();
    EndWayPoint.Reset();
    OriginLatch.SetValue(-1);
    OriginLatch.Accept();
    DestinationLatch.SetValue(-1);
    DestinationLatch.Accept();
    if (FmcRecord != nullptr) {
        for (RoutePageEntry& entry : FmcRecord->RoutePageTable) {
            entry.UniqueId = -1;
        }
        FmcRecord->ActualWaypointCount = 0;
    }
}

void CRouteManager::DeleteListedWayPoints(const int32_t* ids, int32_t n, bool onlyDiscontinuities)
{
    for (int32_t i = 0; i < n; ++i) {
        const int32_t slot = SlotOfUniqueId(ids[i]);
        const CWayPoint* const point = slot >= 0 ? Slots[slot] : nullptr;
        if (point != nullptr && (!onlyDiscontinuities || point->GetType() == DISC_WAYPOINT)) {
            DeleteThisWayPoint(ids[i]);
        }
    }
}

void CRouteManager::ClearDiscontinuitiesFrom(int32_t slot)
{
    const int32_t from = GetSlotUniqueId(slot);
    int32_t listed[kMaxClearedDiscontinuities];
    int32_t n = 0;
    bool met = false;
    const int32_t count = GetWayPointCount();
    for (int32_t s = 0; s < count && n < kMaxClearedDiscontinuities; ++s) {
        const CWayPoint* const point = UsedSlot(s);
        if (point == nullptr) {
            continue;
        }
        met = met || point->GetUniqueId() == from;
        if (met && point->GetType() == DISC_WAYPOINT) {
            listed[n++] = point->GetUniqueId();
        }
    }
    DeleteListedWayPoints(listed, n, true);
}

void CRouteManager::RemoveDoubleDiscontinuities()
{
    int32_t listed[kMaxDoubleDiscontinuities];
    int32_t n = 0;
    // As if slot 0 held a DISC: a DISC right behind the FROM waypoint always goes.
    int32_t previous = 0;
    const int32_t count = GetWayPointCount();
    for (int32_t s = 0; s < count && n < kMaxDoubleDiscontinuities; ++s) {
        const CWayPoint* const point = UsedSlot(s);
        if (point == nullptr || point->GetType() != DISC_WAYPOINT) {
            continue;
        }
        if (s == previous + 1) {
            listed[n++] = point->GetUniqueId();
        }
        previous = s;
    }
    DeleteListedWayPoints(listed, n, false);
}
