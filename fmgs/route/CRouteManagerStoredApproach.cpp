// The approach kept for a go-around (primary plan only): stored in APP, put back after a go-around
// behind a DISC in front of END_OF_ROUTE, reset on the ground; and the END_OF_ROUTE waypoint placed
// at the end position block.
#include "fmgs/route/CRouteManager.h"

namespace {
constexpr int32_t kReinsertedWayPoints = 3;  // the DISC and the two approach waypoints
} // namespace

void CRouteManager::UpdateStoredApproach()
{
    if (FmcRecord == nullptr || IsSecondaryPlan()) {
        return;
    }
    switch (FmcRecord->HostInputs.FlightPhase) {
    case FmgsPhase::Unknown:
    case FmgsPhase::Preflight:
    case FmgsPhase::Done:
        StoredApproach.Reset();
        break;
    case FmgsPhase::Approach:
        if (!StoredApproach.IsStored()) {
            StoreApproach();
        }
        break;
    case FmgsPhase::GoAround:
        if (StoredApproach.IsStored() && !StoredApproach.IsRestored()) {
            ReinsertStoredApproach();
        }
        break;
    default:
        break;
    }
}

// Only a cycle that finds both the ILS intercept and the destination stores them: a plan without
// an intercept would otherwise store the destination twice and re-insert a placeholder.
void CRouteManager::StoreApproach()
{
    const CWayPoint* const intercept = GetIlsInterceptWayPoint();
    const CWayPoint* const destination = GetDestinationWayPoint();
    if (intercept == nullptr || destination == nullptr) {
        return;
    }
    StoredApproach.Store(intercept, CStoredApp::kIlsInterceptCode);
    StoredApproach.Store(destination, CStoredApp::kRunwayCode);
}

// Nothing is inserted unless the plan has an END_OF_ROUTE and room for all three waypoints.
void CRouteManager::ReinsertStoredApproach()
{
    const int32_t end = FindSlotOfKinds({END_OF_ROUTE_WAYPOINT}, 0, false, -1);
    if (end < 0 || GetWayPointCount() + kReinsertedWayPoints > kLastSlot) {
        return;
    }
    const int32_t discontinuityId = CreateDiscontinuity(end, true);
    if (discontinuityId < 0) {
        return;
    }
    waypoint placeholder = MarkerRecord(DISC_WAYPOINT, kPlaceholderLatitude, 0.0);
    if (InsertWayPoint(placeholder, end + 1) < 0) {
        return;
    }
    placeholder = MarkerRecord(DISC_WAYPOINT, kPlaceholderLatitude, 0.0);
    if (InsertWayPoint(placeholder, end + 2) < 0) {
        return;
    }
    CWayPoint* const intercept = GetWayPoint(end + 1);
    CWayPoint* const destination = GetWayPoint(end + 2);
    StoredApproach.Restore(intercept, CStoredApp::kIlsInterceptCode);
    StoredApproach.Restore(destination, CStoredApp::kRunwayCode);
    StoredApproach.SetIds(intercept->GetUniqueId(), destination->GetUniqueId(), discontinuityId);
}

void CRouteManager::RemoveStoredApproach()
{
    int32_t ids[CStoredApp::kIdCount];
    StoredApproach.GetIds(ids);
    DeleteListedWayPoints(ids, CStoredApp::kIdCount, false);
    RecalculateRoute();
}

void CRouteManager::PlaceEndOfRoute()
{
    CWayPoint* const end = UsedSlot(FindSlotOfKinds({END_OF_ROUTE_WAYPOINT}, 0, false, -1));
    if (end == nullptr) {
        return;
    }
    const GeoPosition at{EndBlock.Longitude, EndBlock.Latitude, 0.0};
    end->ClearTurnPoints();
    end->SetLat(EndBlock.Latitude);
    end->SetLong(EndBlock.Longitude);
    end->SetLegStartPoint(at);
    end->SetTurnCentre(at);
    end->SetTurnExitPoint(at);
}
