/*
 * Sets and clears the altitude and speed constraints of the waypoint in one slot. The methods pass
 * a small change to ChangeConstraint, which finds the waypoint, applies the change and then raises
 * the route change under the caller's name. Clearing or setting an altitude constraint can also
 * reach the hold associated with the fix, so that the two agree.
 */
#include "fmgs/route/CRouteManager.h"

namespace {
// The hold waypoint associated with a fix, or null.
CWayPoint* AssociatedHold(CRouteManager& manager, const CWayPoint* point)
{
    // A hold id of zero or below means no hold.
    return point->GetHoldId() > 0 ? manager.AcquireWayPoint(point->GetHoldId()) : nullptr;
}
} // namespace

// An unused slot is ignored and raises no route change.
template <typename Change>
void CRouteManager::ChangeConstraint(int32_t slot, const char* caller, Change change)
{
    if (CWayPoint* const point = UsedSlot(slot)) {
        change(*point);
        SetRouteChange(caller, true);
    }
}

void CRouteManager::ClearConstraint(int32_t slot)
{
    ChangeConstraint(slot, "ClearConstraint", [](CWayPoint& point) { point.ClearConstraints(); });
}

void CRouteManager::ClearAltConstraint(int32_t slot)
{
    ChangeConstraint(slot, "ClearAltConstraint", [this](CWayPoint& point) {
        point.ClearConstraints();
        if (CWayPoint* const hold = AssociatedHold(*this, &point)) {
            hold->ClearConstraints();
        }
    });
}

void CRouteManager::ClearSpdConstraint(int32_t slot)
{
    ChangeConstraint(slot, "ClearSpdConstraint", [](CWayPoint& point) { point.ClearSpdConstraint(); });
}

void CRouteManager::SetTgtAltConstraint(int32_t slot, double altitude, bool above, bool below)
{
    // Above wins if both flags are set; with neither the altitude is exact.
    const wpt_alt_constraint code = above ? ABOVE_ALT : (below ? BELOW_ALT : AT_ALT);
    ChangeConstraint(slot, "SetTgtAltConstraint", [this, altitude, code](CWayPoint& point) {
        point.SetTgtAlt(altitude, code);
        point.SetPredAlt(altitude);
        if (CWayPoint* const hold = AssociatedHold(*this, &point)) {
            hold->SetTgtAlt(altitude, code);
            hold->SetPredAlt(altitude);
        }
    });
}

// Returns the waypoint count for a slot past the end, -1 for an unused one, otherwise the slot. An
// associated hold is not changed.
int32_t CRouteManager::UpdateTgtAlt(int32_t slot, double altitude)
{
    const int32_t count = GetWayPointCount();
    if (slot >= count) {
        return count;
    }
    if (UsedSlot(slot) == nullptr) {
        return -1;
    }
    ChangeConstraint(slot, "UpdateTgtAlt", [altitude](CWayPoint& point) { point.SetTgtAlt(altitude); });
    return slot;
}

void CRouteManager::UpdateTgtSpd(int32_t slot, double speed)
{
    ChangeConstraint(slot, "UpdateTgtSpd", [speed](CWayPoint& point) { point.SetSpdConstraint(speed); });
}
