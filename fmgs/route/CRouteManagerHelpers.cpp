#include "fmgs/route/CRouteManager.h"

#include "base/numerics/AngleNormalisation.h"
#include "base/text/TextFunctions.h"
#include "fmgs/route/WaypointVocabulary.h"
#include "platform/Saturate.h"

#include <cstring>

namespace {
constexpr int32_t kNoSlot = 999;

// The record's segments, in the order of its table.
enum SegmentIndex : int32_t {
    kSidSegment = 0,
    kStarSegment = 1,
    kAltnSegment = 2,
    kMappSegment = 3,
    kEnRouteSegment = 4,
    kApproachSegment = 5,
};

// The lowest and highest slot of a segment's kinds, starting from the segment's start values.
struct SegmentScan {
    int32_t First;
    int32_t Last;

    void Add(int32_t slot)
    {
        First = slot < First ? slot : First;
        Last = slot > Last ? slot : Last;
    }
};

bool IsApproachKind(int32_t kind)
{
    return kind == END_RWY_WAYPOINT || kind == ILS_INCPT_WAYPOINT || kind == ILS_DECEL_WAYPOINT;
}

bool IsAltnKind(int32_t kind)
{
    return kind == ALTERNATE_WAYPOINT || kind == ALTN_ORIGIN_WAYPOINT || kind == ALTNRTE || kind == SECRWY ||
           kind == END_OF_ALTN_RTE_WPT;
}

void WriteSegment(RouteSegment& segment, bool empty, int32_t first, int32_t last)
{
    segment.Empty = empty ? 1 : 0;
    segment.FirstSlot = first;
    segment.LastSlot = last;
}
} // namespace

int32_t CRouteManager::FindFirstSlotOfType(int32_t kind)
{
    return FindSlotOfKinds({kind}, 0, false, -1);
}

int32_t CRouteManager::FindLastSlotOfType(int32_t kind)
{
    return FindSlotOfKinds({kind}, 0, true, -1);
}

bool CRouteManager::IsDescentSpdLimSlot(int32_t slot)
{
    const CWayPoint* const point = UsedSlot(slot) != nullptr ? GetWayPoint(slot) : nullptr;
    return point != nullptr && point->GetType() == DES_DECCEL_WAYPOINT;
}

bool CRouteManager::IsRtaSetAtSlot(int32_t slot)
{
    const CWayPoint* const point = UsedSlot(slot) != nullptr ? GetWayPoint(slot) : nullptr;
    return point != nullptr && point->IsRtaSet();
}

void CRouteManager::SetWayPointType(int32_t uniqueId, int32_t kind)
{
    if (CWayPoint* const point = AcquireWayPoint(uniqueId)) {
        point->SetType(kind);
    }
}

void CRouteManager::ClearWayPointTurns(int32_t uniqueId)
{
    if (CWayPoint* const point = AcquireWayPoint(uniqueId)) {
        point->ClearTurnPoints();
    }
}

char* CRouteManager::GetApproachRunwayText()
{
    return FmcRecord != nullptr ? ApproachName(*FmcRecord) : nullptr;
}

void CRouteManager::UpdateToWayPointCrzAlt()
{
    if (FmcRecord == nullptr || FmcRecord->HostInputs.FlightPhase != FmgsPhase::Cruise) {
        return;
    }
    if (CWayPoint* const to = UsedSlot(1)) {
        to->SetTgtAlt(FmcRecord->CruiseAltitude);
    }
}

void CRouteManager::SetProcedureLabel(bool sid, const char* text)
{
    if (text == nullptr) {
        return;
    }
    char label[kLabelSize];
    SafeCopy(label, text, kLabelSize);
    const int32_t kind = sid ? SID_WAYPOINT : STAR_WAYPOINT;
    for (int32_t slot = GetWayPointCount() - 1; slot >= 1; --slot) {
        CWayPoint* const point = GetWayPoint(slot);
        if (point != nullptr && point->GetType() == kind) {
            point->SetAirway(label);
        }
    }
}

void CRouteManager::SetCourseLabel(bool v2, double course)
{
    const int32_t kind = v2 ? V2_WAYPOINT : ILS_INCPT_WAYPOINT;
    for (int32_t slot = GetWayPointCount() - 1; slot >= 1; --slot) {
        CWayPoint* const point = GetWayPoint(slot);
        if (point != nullptr && point->GetType() == kind) {
            char label[kLabelSize];
            const int32_t degrees = plat::SaturateToInt(Normalise360(course - point->GetMagVar()));
            SafeSprintf(label, kLabelSize, "C%03d%c", degrees, '^');
            point->SetAirway(label);
        }
    }
}

int32_t CRouteManager::GetLastTempStar(WayPointName* list, int32_t max)
{
    for (int32_t slot = GetWayPointCount() - 1; slot >= 1; --slot) {
        CWayPoint* const point = GetWayPoint(slot);
        if (point != nullptr && point->GetType() == TEMP_STAR_WAYPOINT) {
            if (list != nullptr && max >= 1) {
                list[0].UniqueId = point->GetUniqueId();
                SafeCopy(list[0].Ident, point->GetName(), kLabelSize);
            }
            return 1;
        }
    }
    return 0;
}

void CRouteManager::UpdateSegmentTable()
{
    if (FmcRecord == nullptr) {
        return;
    }
    SegmentScan sid{0, 0};
    SegmentScan star{kNoSlot, 0};
    SegmentScan approach{kNoSlot, -1};
    SegmentScan mapp{kNoSlot, 0};
    SegmentScan altn{kNoSlot, -1};
    int32_t lowestSid = kNoSlot;
    int32_t enRouteEnd = kNoSlot;
    const int32_t count = GetWayPointCount();
    for (int32_t slot = 0; slot < count; ++slot) {
        const CWayPoint* const point = GetWayPoint(slot);
        if (point == nullptr) {
            continue;
        }
        const int32_t kind = point->GetType();
        bool endsEnRoute = kind == END_WAYPOINT || kind == END_OF_ROUTE_WAYPOINT;
        if (kind == SID_WAYPOINT) {
            sid.Add(slot);
            lowestSid = slot < lowestSid ? slot : lowestSid;
        } else if (kind == STAR_WAYPOINT) {
            star.Add(slot);
            endsEnRoute = true;
        } else if (IsApproachKind(kind)) {
            approach.Add(slot);
            endsEnRoute = true;
        } else if (IsMissedApproachKind(kind)) {
            mapp.Add(slot);
            endsEnRoute = true;
        } else if (IsAltnKind(kind)) {
            altn.Add(slot);
            endsEnRoute = true;
        }
        if (endsEnRoute && slot < enRouteEnd) {
            enRouteEnd = slot;
        }
    }
    const int32_t enRouteStart = lowestSid == kNoSlot && enRouteEnd != kNoSlot ? 0 : lowestSid;

    RouteSegment* const table = FmcRecord->RouteSegments;
    memset(static_cast<void*>(table), 0xFF, sizeof(FmcRecord->RouteSegments));
    WriteSegment(table[kSidSegment], sid.First == 0 && sid.Last == 0, sid.First, sid.Last);
    WriteSegment(table[kStarSegment], star.First == 0 && star.Last == 0, star.First, star.Last);
    WriteSegment(table[kAltnSegment], altn.First == kNoSlot, altn.First, altn.Last);
    WriteSegment(table[kMappSegment], mapp.First == kNoSlot, mapp.First, mapp.Last);
    WriteSegment(table[kEnRouteSegment], enRouteStart == kNoSlot || enRouteEnd == kNoSlot, enRouteStart + 1,
                 enRouteEnd - 1);
    WriteSegment(table[kApproachSegment], approach.First == kNoSlot || approach.Last == -1, approach.First,
                 approach.Last);
}

void CRouteManager::SetPositionBlock(bool end, const char* ident, double latitude, double longitude, double elevation)
{
    PositionBlock& block = end ? EndBlock : StartBlock;
    block.Longitude = longitude;
    block.Latitude = latitude;
    block.Elevation = elevation;
    SafeCopy(block.Ident, ident != nullptr ? ident : "", kPositionIdentSize);
}

void CRouteManager::GetPositionBlock(bool end, double& latitude, double& longitude, double& elevation) const
{
    const PositionBlock& block = end ? EndBlock : StartBlock;
    latitude = block.Latitude;
    longitude = block.Longitude;
    elevation = block.Elevation;
}
