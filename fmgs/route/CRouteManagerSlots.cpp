#include "fmgs/route/CRouteManager.h"

#include <cstdint>

namespace {
// The log shows a waypoint's address as the low 32 bits.
unsigned AddressText(const CWayPoint* point)
{
    return static_cast<unsigned>(reinterpret_cast<uintptr_t>(point));
}
} // namespace

CWayPoint* CRouteManager::GetWayPoint(int32_t slot)
{
    const int32_t count = GetWayPointCount();
    if (count < 1) {
        return nullptr;
    }
    if (FmcRecord != nullptr && FmcRecord->HostInputs.FlightPhase == FmgsPhase::Done) {
        return nullptr;
    }
    if (slot < 0) {
        Log.LogOnce("CRouteManager::GetWayPoint-> NULL waypoint for %d", slot);
        return nullptr;
    }
    if (slot >= kMaxWayPoints) {
        Log.LogOnce("CRouteManager::GetWayPoint-> NULL waypoint for %d where max waypoints is %d", slot, kMaxWayPoints);
        return nullptr;
    }
    if (slot < count) {
        return Slots[slot];
    }
    Log.LogOnce("CRouteManager::GetWayPoint-> NULL waypoint for %d where WayPointIndex is %d", slot, WayPointIndex);
    return nullptr;
}

int32_t CRouteManager::GetWayPointCount() const
{
    if (WayPointIndex < 0) {
        return 0;
    }
    return WayPointIndex > kLastSlot ? kLastSlot : WayPointIndex;
}

CWayPoint* CRouteManager::UsedSlot(int32_t slot) const
{
    return slot >= 0 && slot < GetWayPointCount() ? Slots[slot] : nullptr;
}

CWayPoint* CRouteManager::AcquireWayPoint(int32_t uniqueId)
{
    const int32_t slot = SlotOfUniqueId(uniqueId);
    if (slot >= 0) {
        return Slots[slot];
    }
    if (uniqueId != LastMissingId) {
        LastMissingId = uniqueId;
        Log.Log("CRouteManager::AcquireWayPoint->No such waypoint with Unique Id %d", uniqueId);
    }
    return nullptr;
}

// The copying lookups log every miss, naming their form.
int32_t CRouteManager::SlotOfCopiedWayPoint(int32_t uniqueId, const char* form)
{
    if (uniqueId < 0) {
        return -1;
    }
    const int32_t slot = SlotOfUniqueId(uniqueId);
    if (slot < 0) {
        Log.Log("CRouteManager::AcquireWayPoint%s->No such waypoint with Unique Id %d", form, uniqueId);
    }
    return slot;
}

bool CRouteManager::AcquireWayPoint(CWayPoint& out, int32_t uniqueId)
{
    const int32_t slot = SlotOfCopiedWayPoint(uniqueId, "()");
    if (slot < 0) {
        return false;
    }
    const CWayPoint* const point = Slots[slot];
    if (&out != point) {
        out.CopyFrom(point);
        out.SetUniqueId(point->GetUniqueId());
    }
    return true;
}

bool CRouteManager::AcquireWayPoint(waypoint& out, int32_t uniqueId)
{
    const int32_t slot = SlotOfCopiedWayPoint(uniqueId, "(struct waypoint)");
    return slot >= 0 && GetWayPointData(slot, out);
}

int32_t CRouteManager::SlotOfUniqueId(int32_t uniqueId)
{
    const int32_t count = GetWayPointCount();
    for (int32_t slot = 0; slot < count; ++slot) {
        const CWayPoint* const point = GetWayPoint(slot);
        if (point != nullptr && point->GetUniqueId() == uniqueId) {
            return slot;
        }
    }
    return -1;
}

int32_t CRouteManager::FindSlotByUniqueId(int32_t uniqueId)
{
    const int32_t slot = SlotOfUniqueId(uniqueId);
    return slot < 0 ? 0 : slot;
}

int32_t CRouteManager::GetSlotUniqueId(int32_t slot)
{
    const CWayPoint* const point = UsedSlot(slot) != nullptr ? GetWayPoint(slot) : nullptr;
    return point != nullptr ? point->GetUniqueId() : -1;
}

int32_t CRouteManager::FindUniqueIdByDataBaseId(int32_t dataBaseId)
{
    const int32_t count = GetWayPointCount();
    for (int32_t slot = 0; slot < count; ++slot) {
        const CWayPoint* const point = GetWayPoint(slot);
        if (point != nullptr && point->GetDataBaseId() == dataBaseId) {
            return point->GetUniqueId();
        }
    }
    return -1;
}

void CRouteManager::SetDisplaySlot(uint16_t slot, int32_t side)
{
    if (side >= 0 && side <= 1) {
        DisplaySlot[side] = slot;
    }
}

int32_t CRouteManager::GetDisplayUniqueId(int32_t side)
{
    if (side < 0 || side > 1) {
        return 0;
    }
    const int32_t count = GetWayPointCount();
    const int32_t slot = DisplaySlot[side];
    if (slot >= count) {
        return 0;
    }
    const CWayPoint* const point = GetWayPoint(slot);
    if (point == nullptr) {
        return 0;
    }
    if (point->GetType() != DISC_WAYPOINT) {
        return point->GetUniqueId();
    }
    // A discontinuity is never shown at the top: the line below it is.
    DisplaySlot[side] = static_cast<uint16_t>(slot + 1);
    const int32_t next = slot + 1 < count ? slot + 1 : count - 1;
    const CWayPoint* const below = GetWayPoint(next);
    return below != nullptr ? below->GetUniqueId() : -1;
}

void CRouteManager::CheckWaypointIndex()
{
    int32_t highest = 0;
    for (int32_t slot = kLastSlot; slot > 0; --slot) {
        if (Slots[slot] != nullptr) {
            highest = slot;
            break;
        }
    }
    if (WayPointIndex < 0) {
        Log.Log("CRouteManager::CheckWaypointIndex Index < 0");
    } else if (WayPointIndex > highest + 1) {
        Log.Log("CRouteManager::CheckWaypointIndex Index > NULL entries");
        WayPointIndex = highest + 1;
    }
}

void CRouteManager::UpDateToFrom()
{
    CWayPoint* const from = Slots[0];
    CWayPoint* const to = Slots[1];
    if (from == nullptr || to == nullptr || from->IsTemporary() || to->IsTemporary()) {
        return;
    }
    FromWayPoint = from;
    // A TO waypoint that takes the place of another (a sequencing, or a pseudo point in slot 1
    // deleted) is measured at once: the distance to the old one, kept until the next route cycle,
    // gave the EFOBs computed in between the wrong share of the first leg (the destination EFOB
    // stepped up by most of a leg's fuel). On the ground the share is the whole leg: the plan
    // waits for the route cycle.
    ToWayPoint = to;
    const uint32_t phase = FmcRecord != nullptr ? FmcRecord->HostInputs.FlightPhase : FmgsPhase::Unknown;
    if (phase >= FmgsPhase::TakeOff && phase <= FmgsPhase::GoAround) {
        MeasureDistanceToTo();
    }
    Log.Log("CRouteManager::UpDateToFrom->FROM waypoint is %s %d %x", from->GetName(), from->GetUniqueId(), AddressText(from));
    Log.Log("CRouteManager::UpDateToFrom->TO waypoint is %s %d %x", to->GetName(), to->GetUniqueId(), AddressText(to));
    FromSlot = 0;
    if (WayPointIndex > 0) {
        ToSlot = 1;
    }
}

void CRouteManager::ResetLatch(int32_t slot)
{
    SlotLatches[slot].SetValue(-1);
    SlotLatches[slot].Accept();
}

void CRouteManager::ResetSlots()
{
    FromWayPoint = nullptr;
    ToWayPoint = nullptr;
    WayPointIndex = 0;
    for (int32_t slot = 0; slot < kMaxWayPoints; ++slot) {
        Slots[slot] = nullptr;
        ResetLatch(slot);
        UpDateToFrom();
    }
}

void CRouteManager::SetSlot(int32_t slot, CWayPoint* point)
{
    if (slot < 0 || slot > kLastSlot) {
        return;
    }
    Slots[slot] = point;
    UpDateToFrom();
}

void CRouteManager::ReplaceSlot(int32_t slot, CWayPoint* point)
{
    if (slot < 0 || slot > kLastSlot) {
        return;
    }
    if (Slots[slot] != point) {
        DeleteWayPointObject(Slots[slot]);
        Slots[slot] = point;
    }
    UpDateToFrom();
}

void CRouteManager::DeleteSlotWaypoint(int32_t slot)
{
    if (slot < 0 || slot > kLastSlot) {
        return;
    }
    CWayPoint* const point = Slots[slot];
    Slots[slot] = nullptr;
    DeleteWayPointObject(point);
}

bool CRouteManager::OpenSlot(int32_t slot)
{
    if (slot < 0 || slot > kLastSlot || !HasFreeSlot()) {
        return false;
    }
    for (int32_t i = kLastSlot - 2; i >= slot; --i) {
        Slots[i + 1] = Slots[i];
    }
    // The waypoint that was here now lives one slot up: the opened slot waits for its new one.
    Slots[slot] = nullptr;
    UpDateToFrom();
    return true;
}

void CRouteManager::CutSlots(int32_t firstKept, int32_t n)
{
    if (n < 1 || firstKept < 0 || firstKept > kLastSlot) {
        return;
    }
    // Every slot from the first one that moves or disappears takes the slot n above it, or
    // becomes empty when that one is past the end.
    for (int32_t slot = firstKept - n < 0 ? 0 : firstKept - n; slot < kMaxWayPoints; ++slot) {
        const int32_t source = slot + n;
        Slots[slot] = source <= kLastSlot ? Slots[source] : nullptr;
    }
    WayPointIndex = WayPointIndex - n < 0 ? 0 : WayPointIndex - n;
    UpDateToFrom();
}

// The slot's waypoint, if any, is destroyed and the slots above it move down by one.
void CRouteManager::CloseSlot(int32_t slot)
{
    if (slot < 0 || slot > kLastSlot) {
        return;
    }
    DeleteSlotWaypoint(slot);
    for (int32_t i = slot; i < kLastSlot; ++i) {
        Slots[i] = Slots[i + 1];
    }
    Slots[kLastSlot] = nullptr;
    if (slot < WayPointIndex) {
        DecrementWayPointIndex();
    }
    UpDateToFrom();
}

void CRouteManager::ClearSlotsFromCount()
{
    for (int32_t slot = GetWayPointCount(); slot < kMaxWayPoints; ++slot) {
        Slots[slot] = nullptr;
    }
}

void CRouteManager::IncrementWayPointIndex()
{
    if (WayPointIndex < kMaxWayPoints) {
        ++WayPointIndex;
    }
}

void CRouteManager::DecrementWayPointIndex()
{
    if (WayPointIndex > 0) {
        --WayPointIndex;
    }
}

bool CRouteManager::HasFreeSlot() const
{
    return GetWayPointCount() < kLastSlot;
}
