// The cruise step altitudes of the STEP ALTS page: each of the four entries becomes an S/C or S/D
// pseudo waypoint at a distance from a flight-plan waypoint (placed by the route manager), and its
// altitude is carried by the cruise waypoints after it up to the next step point. Steps are moved,
// re-applied, renumbered, cancelled and cleared here, also when the route manager finds a step
// sequenced without the FCU altitude set to it. m; step numbers 0 to 3 index the entries.
#include "fmgs/perf/CPerformanceManager.h"

#include "base/numerics/Limit.h"
#include "fmgs/route/CRouteManager.h"
#include "fmgs/route/CWayPoint.h"

namespace {
constexpr int32_t kLastStep = 3;
constexpr double kMinStepDistance = 3703.2082701; // m (2 NM) either side of the waypoint
constexpr double kMinDistanceFromStart = 10.0;    // m
constexpr double kMinFallbackAltitude = 1.0;      // m

bool IsStepPoint(const CWayPoint* point)
{
    return point->GetType() == STEP_CLIMB_WAYPOINT || point->GetType() == STEP_DESCENT_WAYPOINT;
}
} // namespace

// Step numbers come from the pages and the route manager unchecked; each indexes the four
// entries, so one outside 0..3 is refused.
bool CPerformanceManager::IsStepNumber(int32_t n, const char* caller)
{
    if (n >= 0 && n <= kLastStep) {
        return true;
    }
    Log.Log("CPerformanceManager::%s -> Given Line >%d< invalid", caller, n);
    return false;
}

bool CPerformanceManager::EnterStep(int32_t n)
{
    if (!EnterGeographicStep(n)) {
        return false;
    }
    ApplyStepAltitude(StepSlot, n);
    StepAltChanged = 1;
    return true;
}

bool CPerformanceManager::EnterGeographicStep(int32_t n)
{
    if (!IsStepNumber(n, "EnterGeographicStep") || FmcRecord == nullptr || RouteManager == nullptr) {
        return false;
    }
    const StepAltRecord& entry = FmcRecord->StepAlts[n];
    double distance = entry.Distance;
    if (distance > -kMinStepDistance && distance < kMinStepDistance) {
        distance = kMinStepDistance;
    }
    CWayPoint* const reference = RouteManager->AcquireWayPoint(entry.PlaceUid);
    if (reference == nullptr) {
        return false;
    }
    double fromStart = reference->GetDistFromStart();
    if (fromStart < kMinDistanceFromStart) {
        Log.Log("CPerformanceManager::EnterGeographicStep ->No distance value for %s", reference->GetName());
        return false;
    }
    fromStart += distance;
    StepSlot = RouteManager->FindWaypointFromStart(fromStart);
    if (StepSlot < 1) {
        Log.Log("CPerformanceManager::EnterGeographicStep -> No slot found for %f ", fromStart);
        return false;
    }
    const CWayPoint* const before = RouteManager->GetWayPoint(StepSlot);
    if (before == nullptr) {
        return false;
    }
    return RouteManager->InsertGeograqphicStep(n, entry.Descent == 0, StepSlot, fromStart - before->GetDistFromStart(),
                                               entry.Altitude);
}

// From the slot after `slot` up to the next step point beyond the one right after it.
void CPerformanceManager::ApplyStepAltitude(int32_t slot, int32_t n)
{
    if (!IsStepNumber(n, "ApplyStepAltitude") || FmcRecord == nullptr || RouteManager == nullptr) {
        return;
    }
    const double altitude = FmcRecord->StepAlts[n].Altitude;
    const int32_t count = RouteManager->GetNumberOfWayPoints();
    for (int32_t s = slot + 1; s < count; ++s) {
        CWayPoint* const point = RouteManager->GetWayPoint(s);
        if (point == nullptr) {
            continue;
        }
        if (IsStepPoint(point)) {
            if (s > slot + 1) {
                break;
            }
            continue;
        }
        point->SetStepAlt(n, altitude);
    }
    SetDescentCruiseAltitude();
}

void CPerformanceManager::ReapplyStep(int32_t n)
{
    if (!IsStepNumber(n, "ReapplyStep") || FmcRecord == nullptr || RouteManager == nullptr) {
        return;
    }
    ApplyStepAltitude(RouteManager->FindSlotByUniqueId(FmcRecord->StepAlts[n].StepWaypointUid), n);
    StepAltChanged = 1;
}

void CPerformanceManager::MoveStep(int32_t n, int32_t /*unused*/)
{
    if (FmcRecord == nullptr || RouteManager == nullptr) {
        return;
    }
    const int32_t k = Limit(0, n, kLastStep);
    RouteManager->DeleteThisWayPoint(FmcRecord->StepAlts[k].StepWaypointUid);
    if (!EnterGeographicStep(k)) {
        return;
    }
    const int32_t stepPoint = RouteManager->FindSlotByUniqueId(FmcRecord->StepAlts[k].StepWaypointUid);
    const double altitude = FmcRecord->StepAlts[k].Altitude;
    const int32_t count = RouteManager->GetNumberOfWayPoints();
    for (int32_t s = 0; s < count; ++s) {
        CWayPoint* const point = RouteManager->GetWayPoint(s);
        if (point == nullptr) {
            continue;
        }
        if (s > stepPoint + 1 && IsStepPoint(point)) {
            break;
        }
        if (point->GetPhase() != POF_CRUISE) {
            continue;
        }
        if (s <= stepPoint) {
            if (point->GetStepId() == k) {
                CancelStep(k, point);
            }
        } else {
            point->SetStepAlt(k, altitude);
        }
    }
}

void CPerformanceManager::RenumberStep(int32_t newNumber, int32_t oldNumber)
{
    if (FmcRecord == nullptr || RouteManager == nullptr) {
        return;
    }
    const int32_t to = Limit(0, newNumber, kLastStep);
    const int32_t from = Limit(0, oldNumber, kLastStep);
    const int32_t count = RouteManager->GetNumberOfWayPoints();
    for (int32_t s = 0; s < count; ++s) {
        CWayPoint* const point = RouteManager->GetWayPoint(s);
        if (point != nullptr && point->GetStepId() == from) {
            point->SetStepAlt(to, FmcRecord->StepAlts[to].Altitude);
        }
    }
}

// The waypoint takes the altitude of the step before n and keeps the number n; step 0 leaves it
// at the cruise level.
void CPerformanceManager::CancelStep(int32_t n, CWayPoint* point)
{
    if (point == nullptr || !IsStepNumber(n, "CancelStep") || FmcRecord == nullptr) {
        return;
    }
    if (n > 0) {
        const double altitude = FmcRecord->StepAlts[n - 1].Altitude;
        point->SetStepAlt(n, altitude);
        Log.Log("CPerformanceManager::CancelStep->Reseting Tgt Alt for %s to %f", point->GetName(), altitude);
        return;
    }
    point->ClearStepAlt();
    Log.Log("CPerformanceManager::CancelStep->Reseting Tgt Alt for %s to Crz FL %f", point->GetName(),
            FmcRecord->CurrentCruiseAltitude);
}

void CPerformanceManager::DeleteStep(int32_t n)
{
    if (FmcRecord != nullptr) {
        ClearStep(n, FmcRecord->CurrentCruiseAltitude, false);
    }
}

// A failed step (sequenced without the FCU altitude set to it) keeps its step point; its waypoints
// go back to the altitude before it.
void CPerformanceManager::ClearStep(int32_t n, double altitude, bool failed)
{
    if (FmcRecord == nullptr || RouteManager == nullptr) {
        return;
    }
    const int32_t k = Limit(0, n, kLastStep);
    Log.Log("CPerformanceManager::ClearStep-> Clearing Step Alt %d", n);
    double fallback = altitude < kMinFallbackAltitude ? LastCruiseAltitude : altitude;
    if (k > 0) {
        fallback = FmcRecord->StepAlts[k - 1].Altitude;
    }
    const int32_t count = RouteManager->GetNumberOfWayPoints();
    for (int32_t s = 0; s < count; ++s) {
        CWayPoint* const point = RouteManager->GetWayPoint(s);
        if (point == nullptr || point->GetStepId() != k) {
            continue;
        }
        if (k > 0) {
            point->SetStepAlt(k, fallback);
            Log.Log("CPerformanceManager::ClearStep->Reseting Tgt Alt for %s to %f", point->GetName(), fallback);
        } else if (failed) {
            point->CancelStepAlt(k, fallback);
            Log.Log("CPerformanceManager::ClearStep->Reseting Tgt Alt for %s to Crz FL %f (failed Step)",
                    point->GetName(), fallback);
        } else {
            point->ClearStepAlt();
            Log.Log("CPerformanceManager::ClearStep->Reseting Tgt Alt for %s to Crz FL %f", point->GetName(), fallback);
        }
    }
    if (!failed) {
        RouteManager->DeleteThisWayPoint(FmcRecord->StepAlts[k].StepWaypointUid);
    }
    if (k < kLastStep) {
        CWayPoint* const next = RouteManager->AcquireWayPoint(FmcRecord->StepAlts[k + 1].StepWaypointUid);
        if (next != nullptr) {
            next->SetTgtAlt(fallback, POF_CRUISE);
            next->SetFlightLevel(fallback);
            next->SetPredAlt(fallback);
        }
    }
}

void CPerformanceManager::StepAltsChanged() {}
