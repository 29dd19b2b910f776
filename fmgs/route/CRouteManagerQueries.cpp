#include "fmgs/route/CRouteManager.h"

#include "base/text/TextFunctions.h"
#include "platform/Saturate.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr int32_t kNotFound = -1;

bool IsOneOf(int32_t kind, std::initializer_list<int32_t> kinds)
{
    for (const int32_t k : kinds) {
        if (k == kind) {
            return true;
        }
    }
    return false;
}
} // namespace

int32_t CRouteManager::FindSlotOfKinds(std::initializer_list<int32_t> kinds, int32_t from, bool highest, int32_t none)
{
    const int32_t count = GetWayPointCount();
    int32_t found = none;
    for (int32_t slot = from; slot < count; ++slot) {
        const CWayPoint* const point = GetWayPoint(slot);
        if (point != nullptr && IsOneOf(point->GetType(), kinds)) {
            found = slot;
            if (!highest) {
                break;
            }
        }
    }
    return found;
}

int32_t CRouteManager::GetDestinationWaypointPlace()
{
    const int32_t slot = FindSlotOfKinds({END_RWY_WAYPOINT, END_WAYPOINT}, 0, false, kNotFound);
    char line[kTextBufferSize];
    if (slot == kNotFound) {
        LogIfReporting(">>CRouteManager::GetDestinationWaypointPlace Did not find End Runway");
        return 0;
    }
    SafeSprintf(line, sizeof(line), ">>CRouteManager::GetDestinationWaypointPlace EndRunway is at slot %d of %d", slot,
                GetWayPointCount());
    LogIfReporting(line);
    return slot;
}

int32_t CRouteManager::GetEndWayPointSlot()
{
    return FindSlotOfKinds({END_WAYPOINT, END_RWY_WAYPOINT}, 0, true, 0);
}

int32_t CRouteManager::GetLastEndSlot()
{
    return FindSlotOfKinds({END_RWY_WAYPOINT, END_WAYPOINT}, 1, true, kNotFound);
}

int32_t CRouteManager::GetTopOfClimbSlot()
{
    return FindSlotOfKinds({TOC_WAYPOINT}, 0, true, 0);
}

int32_t CRouteManager::GetTopOfDescentSlot()
{
    return FindSlotOfKinds({TOD_WAYPOINT}, 0, true, 0);
}

int32_t CRouteManager::GetFirstStarSlot()
{
    return FindSlotOfKinds({STAR_WAYPOINT}, 1, false, 0);
}

int32_t CRouteManager::GetLastStarSlot()
{
    return FindSlotOfKinds({STAR_WAYPOINT, TEMP_STAR_WAYPOINT}, 1, true, 0);
}

int32_t CRouteManager::GetEndOfRouteSlot()
{
    return FindSlotOfKinds({END_OF_ROUTE_WAYPOINT}, 1, false, kNotFound);
}

CWayPoint* CRouteManager::GetDestinationWayPoint()
{
    const int32_t slot = FindSlotOfKinds({END_RWY_WAYPOINT, END_WAYPOINT}, 0, false, kNotFound);
    return slot == kNotFound ? nullptr : GetWayPoint(slot);
}

CWayPoint* CRouteManager::GetIlsInterceptWayPoint()
{
    return GetFirstWayPointOfType(ILS_INCPT_WAYPOINT);
}

CWayPoint* CRouteManager::GetFirstWayPointOfType(int32_t kind)
{
    const int32_t slot = FindSlotOfKinds({kind}, 0, false, kNotFound);
    return slot == kNotFound ? nullptr : GetWayPoint(slot);
}

int32_t CRouteManager::FindUniqueIdByType(int32_t kind)
{
    const CWayPoint* const point = GetFirstWayPointOfType(kind);
    return point != nullptr ? point->GetUniqueId() : kNotFound;
}

bool CRouteManager::GetTopOfDescentWayPoint(waypoint& out)
{
    const CWayPoint* const point = GetFirstWayPointOfType(TOD_WAYPOINT);
    return point != nullptr && point->GetNavRecord(out);
}

bool CRouteManager::HasDiscontinuity()
{
    return FindSlotOfKinds({DISC_WAYPOINT}, 0, false, kNotFound) != kNotFound;
}

bool CRouteManager::IsBeyondDiscontinuity(int32_t slot)
{
    const int32_t end = std::min(slot, GetWayPointCount());
    for (int32_t before = 0; before < end; ++before) {
        const CWayPoint* const point = GetWayPoint(before);
        if (point == nullptr) {
            continue;
        }
        if (point->GetType() == DISC_WAYPOINT) {
            return true;
        }
        if (point->GetType() == END_WAYPOINT || point->GetType() == END_RWY_WAYPOINT) {
            return false;
        }
    }
    return false;
}

int32_t CRouteManager::CountStandardWayPoints()
{
    const int32_t count = GetWayPointCount();
    int32_t standard = 0;
    for (int32_t slot = 0; slot < count; ++slot) {
        const CWayPoint* const point = GetWayPoint(slot);
        standard += point != nullptr && point->GetType() == STANDARD_WAYPOINT ? 1 : 0;
    }
    return standard;
}

bool CRouteManager::IsPseudoWayPoint(const CWayPoint* point)
{
    return point != nullptr &&
           IsOneOf(point->GetType(), {TOD_WAYPOINT, TOC_WAYPOINT, DES_DECCEL_WAYPOINT, CLB_ACCELL_WAYPOINT});
}

bool CRouteManager::IsToWayPointTopOfDescent() const
{
    return ToWayPoint != nullptr && ToWayPoint->GetType() == TOD_WAYPOINT;
}

bool CRouteManager::IsFromWayPoint(int32_t uniqueId)
{
    const CWayPoint* const point = GetWayPoint(0);
    return point != nullptr && point->GetUniqueId() == uniqueId;
}

void CRouteManager::UpdateTemporaryFlag()
{
    const int32_t slot = FindSlotOfKinds({TEMPORAY_WAYPOINT, TEMP_SID_WAYPOINT, TEMP_STAR_WAYPOINT, TEMP_HOLD_WAYPOINT,
                                          TEMP_DECCEL_WAYPOINT, TMPPPOS, TEMP_ALTN, TEMP_DEST},
                                         0, false, kNotFound);
    TemporaryFlightPlan = slot != kNotFound ? 1 : 0;
}

CWayPoint* CRouteManager::FindWayPointByName(const char* ident)
{
    if (ident == nullptr) {
        return nullptr;
    }
    // The name may come from a record field that fills its 10 bytes.
    char name[kLabelSize + 1];
    memcpy(name, ident, strnlen(ident, kLabelSize));
    name[strnlen(ident, kLabelSize)] = '\0';
    const int32_t count = GetWayPointCount();
    for (int32_t slot = 0; slot < count; ++slot) {
        CWayPoint* const point = GetWayPoint(slot);
        if (point != nullptr && IsEqualIgnoringSpaces(point->GetName(), name)) {
            return point;
        }
    }
    return nullptr;
}

int32_t CRouteManager::FindSlotByName(const char* ident)
{
    const CWayPoint* const point = FindWayPointByName(ident);
    return point != nullptr ? FindSlotByUniqueId(point->GetUniqueId()) : kNotFound;
}

int32_t CRouteManager::FindUniqueIdByName(const char* ident)
{
    const CWayPoint* const point = FindWayPointByName(ident);
    return point != nullptr ? point->GetUniqueId() : kNotFound;
}

bool CRouteManager::IsCruiseWayPoint(const char* ident)
{
    const CWayPoint* const point = FindWayPointByName(ident);
    return point != nullptr && point->GetPhase() == POF_CRUISE;
}

bool CRouteManager::GetWayPointData(int32_t slot, waypoint& out)
{
    if (UsedSlot(slot) == nullptr) {
        return false;
    }
    const CWayPoint* const point = GetWayPoint(slot);
    return point != nullptr && point->GetNavRecord(out);
}

double CRouteManager::GetWayPointAltitude(int32_t uniqueId)
{
    const CWayPoint* const point = AcquireWayPoint(uniqueId);
    return point != nullptr ? point->GetPredAlt() : 0.0;
}

int32_t CRouteManager::GetWayPointWindDirection(int32_t uniqueId)
{
    const CWayPoint* const point = AcquireWayPoint(uniqueId);
    return point != nullptr ? plat::SaturateToInt(point->GetWindDir()) : 0;
}

int32_t CRouteManager::GetWayPointWindSpeed(int32_t uniqueId)
{
    const CWayPoint* const point = AcquireWayPoint(uniqueId);
    return point != nullptr ? plat::SaturateToInt(point->GetWindSpd()) : 0;
}

const char* CRouteManager::GetFirstMachWayPointName()
{
    const int32_t count = GetWayPointCount();
    for (int32_t slot = 0; slot < count; ++slot) {
        CWayPoint* const point = GetWayPoint(slot);
        if (point != nullptr && point->IsTgtMach()) {
            return point->GetName();
        }
    }
    return nullptr;
}

const char* CRouteManager::GetLastMachWayPointName()
{
    TextBuffer[0] = '\0';
    const int32_t count = GetWayPointCount();
    for (int32_t slot = 0; slot < count; ++slot) {
        CWayPoint* const point = GetWayPoint(slot);
        if (point != nullptr && point->IsTgtMach()) {
            SafeCopy(TextBuffer, point->GetName(), kLabelSize + 1);
        }
    }
    return TextBuffer;
}

bool CRouteManager::ClearCms()
{
    const int32_t count = GetWayPointCount();
    for (int32_t slot = 0; slot < count; ++slot) {
        if (CWayPoint* const point = GetWayPoint(slot)) {
            point->ClearTgtMach();
        }
    }
    SetRouteChange("ClearCms", true);
    return true;
}

bool CRouteManager::GetNavDataById(int32_t dataBaseId, NavAidRecord& out) const
{
    return WayPointDatabase.GetById(dataBaseId, &out);
}
