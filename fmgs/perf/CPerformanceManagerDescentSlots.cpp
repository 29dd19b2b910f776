// The slots and floors of the descent, the target speeds and phase marks it writes on the
// waypoints, and the check in the DES phase that flags an altitude constraint as missed. m, m/s.
#include "fmgs/perf/CPerformanceManager.h"

#include "fmgs/perf/ValueSets.h"
#include "fmgs/route/CRouteManager.h"
#include "fmgs/route/CWayPoint.h"

namespace {
constexpr double kMinFloor = 1.0;                // m
constexpr double kMissedConstraintMargin = 50.0; // m
// Two further codes the floor search accepts; no constraint entry gives them today.
constexpr int32_t kFloorCodeA = 13;
constexpr int32_t kFloorCodeB = 14;
} // namespace

int32_t CPerformanceManager::GetDescentEndSlot()
{
    if (RouteManager == nullptr) {
        return -1;
    }
    for (const int32_t kind : {ILS_DECEL_WAYPOINT, ILS_INCPT_WAYPOINT, END_RWY_WAYPOINT}) {
        const int32_t slot = RouteManager->FindFirstSlotOfType(kind);
        if (slot > 0) {
            return slot;
        }
    }
    return RouteManager->FindFirstSlotOfType(END_WAYPOINT);
}

int32_t CPerformanceManager::GetDescentStartSlot()
{
    if (RouteManager == nullptr) {
        return 1;
    }
    const int32_t toc = RouteManager->FindFirstSlotOfType(TOC_WAYPOINT);
    const int32_t slot = toc > 0 ? toc : RouteManager->FindLastSlotOfType(SID_WAYPOINT);
    return slot >= 1 ? slot : 1;
}

namespace {
bool IsFloorConstraint(const CWayPoint* point)
{
    return point != nullptr &&
           IsOneOf(point->GetAltConstraint(), {ABOVE_ALT, AT_ALT, SPD_ABOVE_ALT, SPD_AT_ALT, kFloorCodeA, kFloorCodeB});
}
} // namespace

// The nearest at-or-above kind of constraint at or after the slot, 0 when none.
double CPerformanceManager::GetFloorConstraintAltitude(int32_t slot)
{
    double floor = 0.0;
    if (RouteManager == nullptr) {
        return floor;
    }
    for (int32_t s = DescentEndSlot; s >= slot; --s) {
        const CWayPoint* const point = RouteManager->GetWayPoint(s);
        if (IsFloorConstraint(point)) {
            floor = point->GetConstraintAlt();
        }
    }
    return floor;
}

// Each slot's floor is GetFloorConstraintAltitude of that slot, taken in one walk down from the
// end slot instead of one walk per slot.
void CPerformanceManager::SetDescentFloors(double destinationAltitude)
{
    if (RouteManager == nullptr) {
        return;
    }
    double floor = 0.0;
    for (int32_t s = DescentEndSlot; s >= DescentStartSlot && s >= 0; --s) {
        const CWayPoint* const point = RouteManager->GetWayPoint(s);
        if (IsFloorConstraint(point)) {
            floor = point->GetConstraintAlt();
        }
        if (s >= kProfilePoints) {
            continue;
        }
        DescentProfilePoint& p = DescentProfilePoints[s];
        p.Slot = s;
        p.FloorAltitude = floor < kMinFloor ? destinationAltitude : floor;
    }
}

void CPerformanceManager::SetDescentTargetSpeed(int32_t slot, double altitude)
{
    if (RouteManager == nullptr || FmcRecord == nullptr) {
        return;
    }
    CWayPoint* const point = RouteManager->GetWayPoint(slot);
    if (point == nullptr || point->GetPhase() == POF_DESCENT_LEVEL || point->HasSpdConstraint() ||
        IsOneOf(point->GetType(), {SID_WAYPOINT, ILS_INCPT_WAYPOINT, V2_WAYPOINT})) {
        return;
    }
    if (altitude < LevelFlown()) {
        point->SetTgtVtas(GetDescentTargetTas(altitude));
    }
}

void CPerformanceManager::MarkDescentPhase(CWayPoint* point, bool level)
{
    if (point == nullptr ||
        IsOneOf(point->GetPhase(), {POF_TAKEOFF, POF_RUNWAY, POF_CLIMB, POF_CRUISE, POF_APPROACH})) {
        return;
    }
    point->SetPhase(level ? POF_DESCENT_LEVEL : POF_DESCENT);
}

bool CPerformanceManager::IsDescentConstraintMissed(int32_t code, double altitude)
{
    if (FmcRecord == nullptr || FmcRecord->HostInputs.FlightPhase != FmgsPhase::Descent ||
        !IsOneOf(code, {ABOVE_ALT, AT_ALT, SPD_ABOVE_ALT, SPD_AT_ALT})) {
        return false;
    }
    return static_cast<double>(FmcRecord->HostInputs.PathAltitude) < altitude;
}

void CPerformanceManager::CheckDescentConstraint(int32_t slot)
{
    if (RouteManager == nullptr || FmcRecord == nullptr || FmcRecord->HostInputs.FlightPhase != FmgsPhase::Descent) {
        return;
    }
    CWayPoint* const point = RouteManager->GetWayPoint(slot);
    if (point == nullptr || !IsOneOf(point->GetPhase(), {POF_DESCENT, POF_APPROACH})) {
        return;
    }
    if (IsDescentConstraintMissed(point->GetAltConstraint(), point->GetTgtAlt() - kMissedConstraintMargin)) {
        point->SetAltConstraint(CSTR_UNABLE);
    }
}
