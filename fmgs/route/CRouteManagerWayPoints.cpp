#include "fmgs/route/CRouteManager.h"

#include "base/text/TextFunctions.h"

#include <cmath>
#include <new>

namespace {
constexpr double kNoPosition = 0.0001;  // degrees

// The markers need no position.
bool IsPositionFree(int32_t kind)
{
    return kind == DISC_WAYPOINT || kind == END_WAYPOINT || kind == END_OF_ROUTE_WAYPOINT || kind == SECEND ||
           kind == END_OF_ALTN_RTE_WPT;
}
} // namespace

bool CRouteManager::IsUniqueIdInSlots(uint16_t id) const
{
    for (const CWayPoint* point : Slots) {
        if (point != nullptr && point->GetUniqueId() == id) {
            return true;
        }
    }
    return false;
}

uint16_t CRouteManager::TakeNextUniqueId()
{
    // 0 means "none" to the pages and the holds, and a repeated id would make a lookup find the
    // wrong waypoint. At most 250 ids are in use, so a free one is always near.
    uint16_t id = NextUniqueId;
    while (id == 0 || IsUniqueIdInSlots(id)) {
        ++id;
    }
    NextUniqueId = static_cast<uint16_t>(id + 1);
    return id;
}

CWayPoint* CRouteManager::CreateNewWayPoint(waypoint& record)
{
    if (!IsPositionFree(record.type) && std::fabs(record.lat) <= kNoPosition && std::fabs(record.lon) <= kNoPosition) {
        return nullptr;
    }
    CWayPoint* const point = new (std::nothrow) CWayPoint();
    if (point == nullptr) {
        char ident[sizeof(record.ident) + 1]{};
        SafeCopy(ident, record.ident, sizeof(ident));
        Log.Log("CRouteManager::CreateNewWayPoint -> Unable to create waypoint for %s", ident);
        return nullptr;
    }
    record.unique_id = TakeNextUniqueId();
    point->SetFromNavRecord(record);
    Log.Log("CRouteManager::CreateNewWayPoint ->Created waypoint for %s with Unique Id of %d", point->GetName(),
            point->GetUniqueId());
    AdjustForOffset(point, false);
    point->SetMagVar(Terrain.GetMagVar(point->GetLat(), point->GetLong()));
    if (!IsComputedKind(record.type)) {
        SequencingSuppression = kCreationSuppression;
    }
    return point;
}

void CRouteManager::AdjustForOffset(CWayPoint* point, bool /*flag*/)
{
    if (point == nullptr) {
        Log.Log("CRouteManager::AdjustForOffset->NULL Pointer passed in");
        return;
    }
    if (FmcRecord != nullptr && FmcRecord->OffsetActive != 0) {
        point->SetOffsetChanged();
    }
}

void CRouteManager::DeleteWayPointObject(CWayPoint* point)
{
    const int32_t fromId = FromWayPoint != nullptr ? FromWayPoint->GetUniqueId() : -1;
    const int32_t toId = ToWayPoint != nullptr ? ToWayPoint->GetUniqueId() : -1;
    const int32_t id = point != nullptr ? point->GetUniqueId() : -1;
    if (point == nullptr) {
        return;
    }
    if (point->IsHold() && point->IsActiveHold()) {
        ResetHoldFlags();
    }
    Log.Log("CRouteManager::DeleteWayPoint->Deleting waypoint %s ", point->GetName());
    // FROM and TO never keep a freed pointer, whatever ids a restored plan holds.
    if (id == fromId || point == FromWayPoint) {
        FromWayPoint = nullptr;
    }
    if (id == toId || point == ToWayPoint) {
        ToWayPoint = nullptr;
    }
    delete point;
}

void CRouteManager::ResetHoldFlags()
{
    Log.Log("CRouteManager::ResetHoldFlags->Resetting all hold flags");
    if (FmcRecord != nullptr) {
        FmcRecord->HoldData.RouteStateFlag = 0;
        FmcRecord->HoldData.HoldExitArmed = 0;
        FmcRecord->HoldData.HoldExitNow = 0;
    }
}

void CRouteManager::ClassifyInsertSlot(int32_t slot)
{
    InsertSlot = slot;
    InsertIntoAltn = 0;
    InsertIntoMapp = 0;
    InsertPlain = 1;
    if (FmcRecord == nullptr) {
        return;
    }
    UpdateSegmentTable();
    const int32_t end = GetLastEndSlot();
    const RouteSegment& altn = FmcRecord->RouteSegments[2];
    const RouteSegment& mapp = FmcRecord->RouteSegments[3];
    InsertIntoAltn = altn.Empty == 0 && altn.FirstSlot <= slot && slot <= altn.LastSlot ? 1 : 0;
    InsertIntoMapp = mapp.Empty == 0 && slot >= mapp.FirstSlot && (altn.Empty != 0 || slot <= altn.FirstSlot) ? 1 : 0;
    if (end > 0) {
        if (slot == end + 1) {
            InsertIntoMapp = 1;
        } else if (slot < end) {
            InsertIntoMapp = 0;
        }
    }
    InsertPlain = InsertIntoAltn == 0 && InsertIntoMapp == 0 ? 1 : 0;
}

CWayPoint* CRouteManager::CreateWayPointForSlot(waypoint& record, int32_t slot)
{
    ClassifyInsertSlot(slot);
    CWayPoint* const point = CreateNewWayPoint(record);
    if (point == nullptr) {
        return nullptr;
    }
    if (InsertIntoAltn != 0) {
        point->SetType(point->GetType() == TEMPORAY_WAYPOINT ? TEMP_ALTN : ALTNRTE);
    }
    if (InsertIntoMapp != 0 && point->GetType() != MAPPHOLD && point->GetType() != MAPPFIX) {
        point->SetType(MAPPWPT);
    }
    return point;
}

bool CRouteManager::InheritPreviousSlot(int32_t slot)
{
    if (slot < 1) {
        Log.Log("CRouteManager::InheritPreviousSlot -> Cant inherit from FROM to TO WAYPPOINT Slot %d", slot);
        return false;
    }
    CWayPoint* const point = slot <= kLastSlot ? Slots[slot] : nullptr;
    if (point == nullptr) {
        Log.Log("CRouteManager::InheritPreviousSlot -> Null waypoint for Slot %d", slot);
        return false;
    }
    const CWayPoint* const previous = Slots[slot - 1];
    if (previous == nullptr) {
        Log.Log("CRouteManager::InheritPreviousSlot -> Null waypoint for previous to Slot %d", slot);
        return false;
    }
    switch (previous->GetType()) {
    case HOLD_WAYPOINT:
    case TEMP_HOLD_WAYPOINT:
    case TEMP_DECCEL_WAYPOINT:
    case HOLD_FIX_WAYPOINT:
        previous->InheritStep(point);
        break;
    case STANDARD_WAYPOINT:
    case XING_WAYPOINT:
    case COMPUTED_WAYPOINT:
        previous->InheritStep(point);
        previous->InheritTgtAlt(point);
        previous->InheritSpeed(point);
        break;
    default:
        break;
    }
    return true;
}

void CRouteManager::DeleteAllWayPoints()
{
    DropSetAside();
    for (int32_t slot = 0; slot < kMaxWayPoints; ++slot) {
        DeleteSlotWaypoint(slot);
        ResetLatch(slot);
    }
    // Nothing is left for the index, the FROM or the TO waypoint to point at.
    WayPointIndex = 0;
    FromWayPoint = nullptr;
    ToWayPoint = nullptr;
    NextUniqueId = IsSecondary != 0 ? kFirstSecondaryId : kFirstPrimaryId;
}

void CRouteManager::DeleteLastWayPoint()
{
    const int32_t count = GetWayPointCount();
    if (count < 1 || Slots[count - 1] == nullptr) {
        return;
    }
    DeleteSlotWaypoint(count - 1);
    WayPointIndex = count - 1;
    ClearSlotsFromCount();
}
