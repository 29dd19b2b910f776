#include "fmgs/route/CRouteManager.h"

#include "base/text/TextFunctions.h"

namespace {
constexpr double kLowestCruiseAltitude = 1523.6952;    // m, 4,999 ft
constexpr double kHighestCruiseAltitude = 12497.1048;  // m, 41,001 ft

struct KindChange {
    int32_t From;
    int32_t To;
};

// INSERT of the F-PLN page makes every temporary kind but TEMP_DEST permanent.
constexpr KindChange kFlightPlanChanges[] = {
    {TEMP_SID_WAYPOINT, SID_WAYPOINT},       {TEMPORAY_WAYPOINT, STANDARD_WAYPOINT},
    {TEMP_STAR_WAYPOINT, STAR_WAYPOINT},     {TEMP_HOLD_WAYPOINT, HOLD_WAYPOINT},
    {TEMP_DECCEL_WAYPOINT, DECCEL_WAYPOINT}, {TMPPPOS, STANDARD_WAYPOINT},
    {TEMP_ALTN, ALTNRTE},
};
constexpr KindChange kStarChanges[] = {
    {TEMP_STAR_WAYPOINT, STAR_WAYPOINT},
    {TEMP_HOLD_WAYPOINT, DATABASE_HOLD_WYPT},
};
} // namespace

void CRouteManager::InsertTemporaryWaypoints(int32_t fromKind, int32_t toKind)
{
    SetRouteChange("InsertTemporaryWaypoints", true);
    char line[kTextBufferSize];
    const int32_t count = GetWayPointCount();
    for (int32_t slot = 0; slot < count; ++slot) {
        CWayPoint* const point = UsedSlot(slot);
        if (point == nullptr || point->GetType() != fromKind) {
            continue;
        }
        // The slot field is 0 only for a waypoint that never left slot 0: it stays as it is.
        if (point->GetSlot() != 0) {
            point->SetType(toKind);
            SafeSprintf(line, kTextBufferSize, "Inserting Temp Waypoint %s in slot %d", point->GetName(), slot);
        } else {
            SafeSprintf(line, kTextBufferSize, "CRouteManager::InsertTemporaryWaypoints invalid slot of %d for %s ",
                        point->GetSlot(), point->GetName());
        }
        LogIfReporting(line);
    }
}

void CRouteManager::InsertTemporaryFlightPlan()
{
    for (const KindChange& change : kFlightPlanChanges) {
        InsertTemporaryWaypoints(change.From, change.To);
    }
    UpDateToFrom();
}

void CRouteManager::InsertTempSid()
{
    InsertTemporaryWaypoints(TEMP_SID_WAYPOINT, SID_WAYPOINT);
    UpDateToFrom();
}

void CRouteManager::InsertTempStar()
{
    for (const KindChange& change : kStarChanges) {
        InsertTemporaryWaypoints(change.From, change.To);
    }
    UpDateToFrom();
}

void CRouteManager::CloseTempSid()
{
    const int32_t last = FindLastSlotOfType(TEMP_SID_WAYPOINT);
    if (last < 0) {
        return;
    }
    const CWayPoint* const next = UsedSlot(last + 1);
    if (next == nullptr || next->GetType() != DISC_WAYPOINT) {
        InsertDiscontinuity(last + 1);
    }
}

void CRouteManager::SetCruiseWayPointAltitudes(double altitude)
{
    // Written so that NaN takes the lower limit.
    const double limited = !(altitude >= kLowestCruiseAltitude) ? kLowestCruiseAltitude
                           : altitude > kHighestCruiseAltitude  ? kHighestCruiseAltitude
                                                                : altitude;
    const int32_t count = GetWayPointCount();
    for (int32_t slot = 0; slot < count; ++slot) {
        CWayPoint* const point = UsedSlot(slot);
        if (point != nullptr && point->GetPhase() == POF_CRUISE) {
            point->SetTgtAlt(limited, POF_CRUISE);
            point->SetPredAlt(limited);
        }
    }
}

void CRouteManager::MarkWayPoint(int32_t uniqueId)
{
    if (CWayPoint* const point = AcquireWayPoint(uniqueId)) {
        point->SetMarked();
    }
}
