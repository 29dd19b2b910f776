// NEW DEST: the request that the lateral-revision page stores in the data record (the new
// airport and the slot from which it replaces the old route) is applied on insertion: the old
// route up to its destination is cut, the destination waypoint becomes the new airport, the
// cruise altitude is set again and the alternate section turns into plain waypoints or goes.
#include "fmgs/route/CRouteManager.h"

#include "base/text/TextFunctions.h"
#include "platform/Saturate.h"

namespace {
constexpr double kMetresToFeet = 3.280839895;
constexpr int32_t kMaxPlainCopies = 28;
} // namespace

void CRouteManager::ClearNewDestination()
{
    if (FmcRecord == nullptr) {
        return;
    }
    FmcRecord->NewDestinationAirportIndex = -1;
    FmcRecord->NewDestinationEvent = 0;
    FmcRecord->NewDestinationPending = 0;
    FmcRecord->NewDestinationSlot = -1;
    FmcRecord->NewDestinationDistanceNm = -1;
    SafeCopy(FmcRecord->NewDestinationIdent, "", sizeof(FmcRecord->NewDestinationIdent));
    DeleteThisWayPoint(FmcRecord->NewDestWayPointId);
}

void CRouteManager::ApplyNewDestination(int32_t /*value*/)
{
    if (FmcRecord == nullptr) {
        return;
    }
    const int32_t s = FmcRecord->NewDestinationSlot;
    if (s < 1 || s > kLastSlot) {
        // No request is pending (slot -1): a cut from there would reach outside the plan.
        Log.Log("CRouteManager::ApplyNewDestination->New destination slot %d outside the plan: nothing applied", s);
        return;
    }
    int32_t e = FindSlotOfKinds({END_WAYPOINT, END_RWY_WAYPOINT}, 0, true, 0);
    if (e < s) {
        e = GetEndOfRouteSlot();
    }
    if (e >= s) {
        CutBetween(e, s);
    }
    SetNewDestinationCruise();
    TakeNewDestinationData();
    UpdateDestinationWayPoint(s);
    FmcRecord->NewDestinationPending = 0;
    SafeCopy(FmcRecord->NewDestinationIdent, "", sizeof(FmcRecord->NewDestinationIdent));
    RemoveEtp();
    const int32_t destination = FindSlotOfKinds({END_RWY_WAYPOINT, END_WAYPOINT}, 0, false, -1);
    // The alternate route goes into the plan once: in front of the new destination when the crew
    // keeps it, else as plain waypoints where the old route was cut.
    if (FmcRecord->NewDestKeepAltn != 0 && FmcRecord->AltnRouteEntered != 0 && destination >= 0) {
        CopyAltRouteAsPrimary(destination);
    } else {
        ConvertAltRouteToPlain(s - 1);
    }
    DeleteAlternateRoute();
    RecalculateRoute();
    FmcRecord->RouteRebuilt = 1;
    FmcRecord->NewDestinationEvent = 1;
}

void CRouteManager::SetNewDestinationCruise()
{
    double highest = 0.0;
    const int32_t count = GetWayPointCount();
    for (int32_t slot = 0; slot < count; ++slot) {
        const CWayPoint* const point = UsedSlot(slot);
        if (point != nullptr && point->GetTgtAlt() > highest) {
            highest = point->GetTgtAlt();
        }
    }
    FmcRecord->CruiseAltitude = highest > 0.0 ? highest : FmcRecord->HostInputs.AircraftAltitude;
    CruiseFlEntered(*FmcRecord) = 1;
    SafeSprintf(CruiseFlText(*FmcRecord), sizeof(CruiseFlText(*FmcRecord)), "%d",
                plat::SaturateToInt(FmcRecord->CruiseAltitude * kMetresToFeet));
}

void CRouteManager::SetDestinationData(const char* ident, int32_t airportId, double elevation)
{
    if (FmcRecord == nullptr) {
        return;
    }
    SafeCopy(FmcRecord->DestinationIdent, ident != nullptr ? ident : "", sizeof(FmcRecord->DestinationIdent));
    FmcRecord->DestinationAirportIndex = airportId;
    FmcRecord->DestinationElevation = elevation;
    FmcRecord->DestinationChanged = 1;
}

void CRouteManager::TakeNewDestinationData()
{
    if (FmcRecord == nullptr) {
        return;
    }
    SafeCopy(FmcRecord->DestinationIdent, FmcRecord->NewDestinationIdent, sizeof(FmcRecord->DestinationIdent));
    FmcRecord->DestinationAirportIndex = FmcRecord->NewDestinationAirportIndex;
    FmcRecord->DestinationElevation = 0.0;
    FmcRecord->DestinationChanged = 1;
}

void CRouteManager::UpdateDestinationWayPoint(int32_t slot)
{
    if (FmcRecord == nullptr) {
        return;
    }
    char ident[sizeof(FmcRecord->NewDestinationIdent)];
    SafeCopy(ident, FmcRecord->NewDestinationIdent, sizeof(ident));
    CWayPoint* const destination = GetDestinationWayPoint();
    if (destination == nullptr) {
        AddDestinationWayPoint(ident, slot);
        return;
    }
    destination->SetName(ident);
    destination->SetLat(FmcRecord->NewDestinationLatitude);
    destination->SetLong(FmcRecord->NewDestinationLongitude);
    destination->SetTgtAlt(FmcRecord->NewDestinationElevation);
}

void CRouteManager::ConvertAltRouteToPlain(int32_t slot)
{
    int32_t ids[kMaxPlainCopies];
    const int32_t n = ListAltRouteWayPoints(ids, kMaxPlainCopies);
    for (int32_t i = 0; i < n; ++i) {
        const CWayPoint* const source = AcquireWayPoint(ids[i]);
        if (source != nullptr) {
            InsertPlainCopy(slot + i, *source);
        }
    }
    for (int32_t i = 0; i < n; ++i) {
        const int32_t at = SlotOfUniqueId(ids[i]);
        if (at >= 0 && Slots[at]->GetType() == ALTNRTE) {
            DeleteThisWayPoint(ids[i]);
        }
    }
}

int32_t CRouteManager::InsertPlainCopy(int32_t slot, const CWayPoint& point)
{
    waypoint record = PointRecord(point.Record().ident, STANDARD_WAYPOINT, POF_UNKNOWN, point.GetLat(), point.GetLong());
    record.database_id = kNoDataBaseId;
    return InsertRecordAt(record, slot);
}
