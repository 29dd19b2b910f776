// The diversion to the alternate: temporary copies of the alternate section behind a chosen slot
// (TEMP_DEST for the airport, TEMPORAY for the others, a DISC after them), which the crew then
// inserts: the rest of the primary route and the alternate section go, and the airport copy
// becomes the destination.
#include "fmgs/route/CRouteManager.h"

#include "base/text/TextFunctions.h"

namespace {
constexpr int32_t kMaxDiversionWayPoints = 50;
} // namespace

int32_t CRouteManager::ListDiversionWayPoints(int32_t* ids, int32_t& airportPosition)
{
    airportPosition = 0;
    int32_t n = 0;
    const int32_t origin = GetSlotUniqueId(FindFirstSlotOfType(ALTN_ORIGIN_WAYPOINT));
    if (origin >= 0) {
        ids[n++] = origin;
    }
    const int32_t count = GetWayPointCount();
    for (int32_t slot = 0; slot < count; ++slot) {
        const CWayPoint* const point = UsedSlot(slot);
        if (point == nullptr || (point->GetType() != ALTNRTE && point->GetType() != ALTERNATE_WAYPOINT)) {
            continue;
        }
        if (n == kMaxDiversionWayPoints) {
            Log.Log("CRouteManager::SelectTempAlternate->More than %d alternate waypoints: the rest are not copied",
                    kMaxDiversionWayPoints);
            break;
        }
        if (point->GetType() == ALTERNATE_WAYPOINT) {
            airportPosition = n;
        }
        ids[n++] = point->GetUniqueId();
    }
    return n;
}

void CRouteManager::SelectTempAlternate(int32_t slot)
{
    TempAltnSlot = slot;
    if (slot < 0 || slot > kLastSlot) {
        Log.Log("CRouteManager::SelectTempAlternate->Slot %d outside the plan: no diversion", slot);
        return;
    }
    int32_t ids[kMaxDiversionWayPoints];
    int32_t airport = 0;
    const int32_t n = ListDiversionWayPoints(ids, airport);
    int32_t last = -1;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t placed = AlnernateTempAltn(i == airport, ids[i], slot + 1 + i);
        if (i == airport) {
            TempAltnAirportSlot = placed;
        }
        if (placed >= 0) {
            last = placed;
        }
    }
    if (last >= 0) {
        CreateDiscontinuity(last + 1, false);
    }
}

int32_t CRouteManager::AlnernateTempAltn(bool airport, int32_t uniqueId, int32_t slot)
{
    const CWayPoint* const source = uniqueId >= 0 ? AcquireWayPoint(uniqueId) : nullptr;
    if (source == nullptr) {
        return -1;
    }
    SetRouteChange("AlnernateTempAltn", false);
    waypoint record = PointRecord("", airport ? TEMP_DEST : TEMPORAY_WAYPOINT, POF_APPROACH, source->GetLat(),
                                  source->GetLong());
    SafeSprintf(record.ident, sizeof(record.ident), "%s", source->Record().ident);
    record.database_id = kNoDataBaseId;
    record.aux_index = slot;
    const int32_t id = InsertNewWayPoint(record, slot);
    if (id < 0) {
        return -1;
    }
    if (airport) {
        TempAltnDestId = id;
    }
    return slot;
}

void CRouteManager::ApplyTempAlternateRoute()
{
    InsertTemporaryWaypoints(TEMP_ALTN, ALTNRTE);
    const int32_t first = TempAltnAirportSlot + 1;
    const int32_t end = GetEndOfRouteSlot();
    if (TempAltnAirportSlot < 0) {
        // Without the airport copy the cut would take the whole primary route.
        Log.Log("CRouteManager::ApplyTempAlternateRoute->No alternate airport copy: the primary route is kept");
    } else if (end >= 0 && end >= first) {
        CutBetween(end, first);
    }
    RemoveEtp();
    DeleteAlternateRoute();
}

void CRouteManager::ApplyTempAlternateDestination()
{
    const int32_t slot = SlotOfUniqueId(TempAltnDestId);
    if (slot < 0 || FmcRecord == nullptr) {
        return;
    }
    const CWayPoint* const copy = Slots[slot];
    char ident[kLabelSize];
    SafeCopy(ident, copy->Record().ident, kLabelSize);
    const double latitude = copy->GetLat();
    const double longitude = copy->GetLong();
    const double elevation = FmcRecord->AltnSelElevation;
    SetDestinationData(ident, FmcRecord->AltnSelAirportId, elevation);
    SetPositionBlock(true, ident, latitude, longitude, elevation);
    SafeCopy(FmcRecord->NewDestinationIdent, ident, sizeof(FmcRecord->NewDestinationIdent));
    FmcRecord->NewDestinationLatitude = latitude;
    FmcRecord->NewDestinationLongitude = longitude;
    FmcRecord->NewDestinationElevation = elevation;
    InsertTemporaryWaypoints(TEMP_DEST, END_WAYPOINT);
    UpdateDestinationWayPoint(slot);
    PlaceEndOfRoute();
    DeleteWayPointsOfType(END_RWY_WAYPOINT);
    RecalculateRoute();
    UpDateToFrom();
    FmcRecord->RouteRebuilt = 1;
    FmcRecord->NewDestinationEvent = 1;
}
