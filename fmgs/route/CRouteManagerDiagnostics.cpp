#include "fmgs/route/CRouteManager.h"

#include "base/text/TextFunctions.h"

namespace {
const char* const kDumpBanner = "<=========================== Waypoint Dump ===========================>";
} // namespace

int32_t CRouteManager::GetWayPointDataBaseId(int32_t slot)
{
    const CWayPoint* const point = UsedSlot(slot) != nullptr ? GetWayPoint(slot) : nullptr;
    return point != nullptr ? point->GetDataBaseId() : -1;
}

const char* CRouteManager::DiagnosticText(const char* text)
{
    SafeCopy(DiagnosticBuffer, text, kDiagnosticTextSize);
    return DiagnosticBuffer;
}

const char* CRouteManager::GetFromWayPointName()
{
    return DiagnosticText(FromWayPoint != nullptr ? FromWayPoint->GetName() : "NULL");
}

const char* CRouteManager::GetToWayPointName()
{
    return DiagnosticText(ToWayPoint != nullptr ? ToWayPoint->GetName() : "NULL");
}

const char* CRouteManager::GetFromWayPointKindName()
{
    return DiagnosticText(FromWayPoint != nullptr ? FromWayPoint->GetTypeName() : "-X-");
}

const char* CRouteManager::GetToWayPointKindName()
{
    return DiagnosticText(ToWayPoint != nullptr ? ToWayPoint->GetTypeName() : "-X-");
}

const char* CRouteManager::SlotDiagnostic(int32_t slot, bool kindName)
{
    if (slot >= GetWayPointCount()) {
        return DiagnosticText("> INDEX");
    }
    if (slot < 0) {
        return DiagnosticText("< ZERO");
    }
    CWayPoint* const point = Slots[slot];
    if (point == nullptr) {
        return DiagnosticText(kindName ? "-X-" : "NULL");
    }
    return DiagnosticText(kindName ? point->GetTypeName() : point->GetName());
}

const char* CRouteManager::GetWayPointName(int32_t slot)
{
    return SlotDiagnostic(slot, false);
}

const char* CRouteManager::GetWayPointKindName(int32_t slot)
{
    return SlotDiagnostic(slot, true);
}

void CRouteManager::DumpWayPoints()
{
    if (DumpSwitch == 0) {
        return;
    }
    const int32_t count = GetWayPointCount();
    Log.Log("%s", kDumpBanner);
    Log.Log("|");
    Log.Log(" ");
    Log.Log("Number Of Waypoint is % d", count);
    for (int32_t slot = 0; slot < count; ++slot) {
        if (CWayPoint* const point = Slots[slot]) {
            point->Dump();
        } else {
            Log.Log("Invalid waypoint for slot % d", slot);
        }
    }
    Log.Log(" ");
    Log.Log("|");
    Log.Log("%s", kDumpBanner);
}

bool CRouteManager::IsPlanConsistent() const
{
    if (WayPointIndex < 0 || WayPointIndex > kLastSlot) {
        return false;
    }
    bool fromFound = FromWayPoint == nullptr;
    bool toFound = ToWayPoint == nullptr;
    for (int32_t slot = 0; slot < kMaxWayPoints; ++slot) {
        const CWayPoint* const point = Slots[slot];
        if (point == nullptr) {
            continue;
        }
        if (slot >= WayPointIndex) {
            return false;
        }
        fromFound = fromFound || point == FromWayPoint;
        toFound = toFound || point == ToWayPoint;
        for (int32_t other = slot + 1; other < kMaxWayPoints; ++other) {
            if (Slots[other] != nullptr && Slots[other]->GetUniqueId() == point->GetUniqueId()) {
                return false;
            }
        }
    }
    return fromFound && toFound;
}
