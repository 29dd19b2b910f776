#include "fmgs/route/CRouteManager.h"

namespace {
// The hold waypoint associated with a fix, or null.
CWayPoint* AssociatedHold(CRouteManager& manager, const CWayPoint* point)
{
    return point->GetHoldId() > 0 ? manager.AcquireWayPoint(point->GetHoldId()) : nullptr;
}
} // namespace

void CRouteManager::ClearConstraint(int32_t slot)
{
    CWayPoint* const point = UsedSlot(slot);
    if (point == nullptr) {
        return;
    }
    point->ClearConstraints();
    SetRouteChange("ClearConstraint", true);
}

void CRouteManager::ClearAltConstraint(int32_t slot)
{
    CWayPoint* const point = UsedSlot(slot);
    if (point == nullptr) {
        return;
    }
    point->ClearConstraints();
    if (CWayPoint* const hold = AssociatedHold(*this, point)) {
        hold->ClearConstraints();
    }
    SetRouteChange("ClearAltConstraint", true);
}

void CRouteManager::ClearSpdConstraint(int32_t slot)
{
    CWayPoint* const point = UsedSlot(slot);
    if (point == nullptr) {
        return;
    }
    point->ClearSpdConstraint();
    SetRouteChange("ClearSpdConstraint", true);
}

void CRouteManager::SetTgtAltConstraint(int32_t slot, double altitude, bool above, bool below)
{
    CWayPoint* const point = UsedSlot(slot);
    if (point == nullptr) {
        return;
    }
    const wpt_alt_constraint code = above ? ABOVE_ALT : (below ? BELOW_ALT : AT_ALT);
    point->SetTgtAlt(altitude, code);
    point->SetPredAlt(altitude);
    if (CWayPoint* const hold = AssociatedHold(*this, point)) {
        hold->SetTgtAlt(altitude, code);
        hold->SetPredAlt(altitude);
    }
    SetRouteChange("SetTgtAltConstraint", true);
}

int32_t CRouteManager::UpdateTgtAlt(int32_t slot, double altitude)
{
    const int32_t count = GetWayPointCount();
    if (slot >= count) {
        return count;
    }
    CWayPoint* const point = UsedSlot(slot);
    if (point == nullptr) {
        return -1;
    }
    point->SetTgtAlt(altitude);
    SetRouteChange("UpdateTgtAlt", true);
    return slot;
}

void CRouteManager::UpdateTgtSpd(int32_t slot, double speed)
{
    CWayPoint* const point = UsedSlot(slot);
    if (point == nullptr) {
        return;
    }
    point->SetSpdConstraint(speed);
    SetRouteChange("UpdateTgtSpd", true);
}
