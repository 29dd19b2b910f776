#include "fmgs/route/CRouteManager.h"

#include "base/numerics/GreatCircle.h"
#include "base/text/TextFunctions.h"

namespace {
constexpr int32_t kStartSlotWord = 0;
constexpr int32_t kEndSlotWord = 999;
constexpr int32_t kOriginReference = 0;
constexpr int32_t kDestinationReference = 1;
} // namespace

void CRouteManager::SetStartWayPoint(const waypoint& record)
{
    SetRouteChange("SetStartWayPoint", true);
    waypoint start = record;
    start.aux_index = kStartSlotWord;
    if (start.type == FIRST_WAYPOINT) {
        StartWayPoint.SetFromNavRecord(start);
    }
}

void CRouteManager::SetEndWayPoint(const waypoint& record)
{
    waypoint end = record;
    end.aux_index = kEndSlotWord;
    if (end.type == END_WAYPOINT) {
        EndWayPoint.SetFromNavRecord(end);
    }
    EndWayPoint.SetTgtAlt(end.tgt_alt, POF_UNKNOWN);
}

void CRouteManager::SetEndWayPointEta(int32_t time)
{
    EndWayPoint.SetEta(time);
}

void CRouteManager::FillRunwayEnds(waypoint& runway, double length)
{
    const GeoPoint threshold{runway.lon, runway.lat};
    GeoPoint farEnd = threshold;
    if (!PositionFromCourseAndDistance(threshold, runway.course, length, farEnd)) {
        farEnd = threshold;
    }
    double* values = runway.tail.RunwayValues;
    values[0] = farEnd.Longitude;
    values[1] = farEnd.Latitude;
    values[2] = threshold.Longitude;
    values[3] = threshold.Latitude;
}

void CRouteManager::UpdateStartWayPoint(const waypoint& runway)
{
    SetRouteChange("UpdateStartWayPoint", true);
    if (runway.type != RUNWAY_WAYPOINT) {
        return;
    }
    StartWayPoint.SetRunway(false, runway);
    CWayPoint* const first = UsedSlot(0);
    if (first != nullptr && (first->GetType() == SID_WAYPOINT || first->GetType() == RUNWAY_WAYPOINT)) {
        first->SetRunway(false, runway);
    }
}

int32_t CRouteManager::UpdateEndWayPoint(const waypoint& runway)
{
    SetRouteChange("UpdateEndWayPoint", true);
    const int32_t slot = GetDestinationWaypointPlace();
    if (runway.type != RUNWAY_WAYPOINT) {
        return slot;
    }
    EndWayPoint.SetRunway(true, runway);
    EndWayPoint.SetTgtAlt(DestinationElevation, POF_RUNWAY);
    CWayPoint* const destination = UsedSlot(slot);
    if (destination != nullptr &&
        (destination->GetType() == END_WAYPOINT || destination->GetType() == END_RWY_WAYPOINT)) {
        destination->SetRunway(true, runway);
        destination->SetTgtAlt(DestinationElevation, AT_ALT);
    }
    return slot;
}

void CRouteManager::ImportStartWayPoint(const waypoint& record)
{
    StartWayPoint.SetFromNavRecord(record);
}

void CRouteManager::ImportEndWayPoint(const waypoint& record)
{
    EndWayPoint.SetFromNavRecord(record);
}

bool CRouteManager::ExportStartWayPoint(waypoint& out) const
{
    return StartWayPoint.GetNavRecord(out);
}

bool CRouteManager::ExportEndWayPoint(waypoint& out) const
{
    return EndWayPoint.GetNavRecord(out);
}

const char* CRouteManager::GetStartWayPointName()
{
    SafeCopy(TextBuffer, StartWayPoint.IsValid() ? StartWayPoint.GetName() : "", kTextBufferSize);
    return TextBuffer;
}

const char* CRouteManager::GetEndWayPointName()
{
    SafeCopy(TextBuffer, EndWayPoint.IsValid() ? EndWayPoint.GetName() : "", kTextBufferSize);
    return TextBuffer;
}

int32_t CRouteManager::GetStartWayPointDataBaseId() const
{
    return StartWayPoint.IsValid() ? StartWayPoint.GetDataBaseId() : -1;
}

int32_t CRouteManager::GetEndWayPointDataBaseId() const
{
    return EndWayPoint.IsValid() ? EndWayPoint.GetDataBaseId() : -1;
}

bool CRouteManager::FindAirportEntry(const char* ident, int32_t slot, ProcedureEntry& entry, AirportRecord& airport)
{
    if (ident == nullptr) {
        return false;
    }
    // The ident may come from a record field that fills its bytes.
    char name[kLabelSize];
    SafeCopy(name, ident, kLabelSize);
    if (!AirportDatabase.GetAirport(name, &airport)) {
        return false;
    }
    entry = ProcedureEntry{};
    entry.Slot = slot;
    SafeCopy(entry.Ident, airport.Identifier, kLabelSize);
    entry.DataBaseId = kOriginDataBaseId;
    entry.Latitude = airport.Latitude;
    entry.Longitude = airport.Longitude;
    entry.Constraint = NO_CSTR;
    return true;
}

void CRouteManager::AddOriginWayPoint(const char* ident)
{
    SetRouteChange("AddOriginWayPoint", true);
    ProcedureEntry entry{};
    AirportRecord airport{};
    if (!FindAirportEntry(ident, 0, entry, airport) || InsertSidWayPoint(entry) < 0) {
        return;
    }
    Slots[0]->SetPhase(POF_RUNWAY);
    SetOriginEntered();
    // An ETP reference naming the origin finds its waypoint (CRouteManagerEtp.cpp).
    UpdateEtpRefSlot(kOriginReference);
    UpdateEtpRefUniqueId(kOriginReference);
    SetPositionBlock(false, airport.Identifier, airport.Latitude, airport.Longitude, airport.Elevation);
}

void CRouteManager::AddDestinationWayPoint(const char* ident, int32_t slot)
{
    DestinationElevation = 0.0;
    SetRouteChange("AddDestinationWayPoint", true);
    ProcedureEntry entry{};
    AirportRecord airport{};
    if (!FindAirportEntry(ident, slot, entry, airport) || InsertStarWayPoint(entry) < 0) {
        return;
    }
    CWayPoint* const destination = Slots[slot];
    destination->SetPhase(POF_RUNWAY);
    destination->SetType(END_WAYPOINT);
    destination->SetTgtAlt(airport.Elevation, AT_ALT);
    destination->SetPredAlt(airport.Elevation);
    DestinationElevation = airport.Elevation;
    // The same for the destination.
    UpdateEtpRefSlot(kDestinationReference);
    UpdateEtpRefUniqueId(kDestinationReference);
    SetPositionBlock(true, airport.Identifier, airport.Latitude, airport.Longitude, airport.Elevation);
}
