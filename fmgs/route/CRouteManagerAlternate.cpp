// The alternate route behind the primary route's END_OF_ROUTE marker: ALTN_ORIGIN (a copy of the
// destination), the ALTNRTE waypoints, the ALTERNATE airport and the END_OF_ALTN_RTE marker. Its
// length is summed by the route cycle and published when the next pass reaches the alternate
// origin; at the end marker the alternate fuel and time are brought into the data record.
#include "fmgs/route/CRouteManager.h"

#include "base/text/TextFunctions.h"

#include <algorithm>

namespace {
// The alternate origin carries this id in place of the destination's own database id.
constexpr int32_t kAlternateOriginDataBaseId = 99996;
constexpr double kEndMarkerLatitude = 89.0;
constexpr int32_t kEndMarkerIdentSize = 10;
// Alternate waypoints beyond the 48th are left out when the alternate route is copied into the
// primary one.
constexpr int32_t kMaxCopiedAltRoute = 48;
// Multiplier from metres to nautical miles: 100000 m gives about 54.007 NM.
constexpr double kMetresToNauticalMiles = 0.0005400722438832728;
constexpr double kKilogramsPerTonne = 1000.0;
} // namespace

// Puts a copy of the destination directly behind the END_OF_ROUTE marker: with the marker in slot
// 12 the origin goes to slot 13. Without a destination nothing is inserted.
void CRouteManager::AddAlternateOrigin()
{
    const CWayPoint* const destination = GetDestinationWayPoint();
    if (destination == nullptr) {
        return;
    }
    const int32_t end = GetEndOfRouteSlot();
    ProcedureEntry entry{};
    entry.Slot = end >= 0 ? end + 1 : 0;
    SafeCopy(entry.Ident, destination->Record().ident, kLabelSize);
    entry.DataBaseId = kAlternateOriginDataBaseId;
    entry.Latitude = destination->GetLat();
    entry.Longitude = destination->GetLong();
    entry.Constraint = AT_ALT;
    // Read before the insertion, so that the destination pointer is not used again once the slots
    // have changed.
    const double altitude = destination->GetPredAlt();
    CWayPoint* const origin = AcquireWayPoint(InsertSidWayPoint(entry));
    if (origin == nullptr) {
        return;
    }
    // The entry has no field set for type or phase, so both are given to the created waypoint. The
    // type matters most: UpdateAltWayPointLeg publishes the length at it and DeleteAlternateRoute
    // finds the origin by it.
    origin->SetPhase(POF_RUNWAY);
    origin->SetType(ALTN_ORIGIN_WAYPOINT);
    origin->SetTgtAlt(altitude, AT_ALT);
    origin->SetPredAlt(altitude);
}

// Returns the unique id of the new waypoint, or -1. The slot is tested first, so a refused slot
// creates no waypoint.
int32_t CRouteManager::InsertNewWayPoint(waypoint& record, int32_t slot)
{
    if (!CanInsertAt(slot)) {
        return -1;
    }
    const int32_t id = InsertCreated(slot, CreateNewWayPoint(record));
    if (id >= 0) {
        Slots[slot]->SetSlot(static_cast<uint16_t>(slot));
    }
    return id;
}

// Turns the id from InsertNewWayPoint into the slot, because the callers place the next waypoint
// of the section relative to it. Both fields set here replace whatever the record held.
int32_t CRouteManager::InsertSectionRecord(waypoint& record, int32_t slot)
{
    record.aux_index = slot;
    record.database_id = kNoDataBaseId;
    return InsertNewWayPoint(record, slot) >= 0 ? slot : -1;
}

// Needs the alternate origin in place first: with the end marker in slot 12 and the origin in 13,
// end + 2 puts the airport in 14. Without a marker it goes to slot 1. Returns the slot, or -1.
int32_t CRouteManager::AddAlnernateWayPoint()
{
    SetRouteChange("AddAlnernateWayPoint", false);
    if (FmcRecord == nullptr) {
        return -1;
    }
    // The ALTERNATE page fills the entry it inserts before it calls.
    const AlternateEntry& alternate = FmcRecord->AlternateTemp;
    const int32_t end = GetEndOfRouteSlot();
    char ident[sizeof(alternate.Ident)];
    SafeCopy(ident, alternate.Ident, sizeof(ident));
    waypoint record = PointRecord(ident, ALTERNATE_WAYPOINT, POF_APPROACH, alternate.Latitude, alternate.Longitude);
    record.tgt_alt = alternate.Elevation;
    return InsertSectionRecord(record, end >= 0 ? end + 2 : 1);
}

// Takes the slot of the waypoint the marker is to follow: 14 puts it in 15. The last slot is
// refused because nothing can follow it.
int32_t CRouteManager::AddAltnEndOf(int32_t slot)
{
    SetRouteChange("AddAltnEndOf", false);
    if (slot < 0 || slot >= kLastSlot) {
        return -1;
    }
    char ident[kEndMarkerIdentSize];
    SafeSprintf(ident, kEndMarkerIdentSize, "%s", "-- END OF ALTN F-PLN --");
    // The position is only a placeholder. UpdateAltWayPointLeg computes no leg for this type, so
    // the distance to latitude 89 never enters the alternate length.
    waypoint record = PointRecord(ident, END_OF_ALTN_RTE_WPT, POF_APPROACH, kEndMarkerLatitude, 0.0);
    return InsertSectionRecord(record, slot + 1);
}

// Three kinds of result: the unique id on success, -1 for a refused slot, and the current waypoint
// count when the database has no such id. The route change is raised before the lookup, so it
// stands even then.
int32_t CRouteManager::InsertAltRouteWayPoint(int32_t slot, int32_t dataBaseId)
{
    SetRouteChange("InsertWayPoint", true);
    NavAidRecord nav{};
    if (!WayPointDatabase.GetById(dataBaseId, &nav)) {
        LogWayPointIndex();
        return GetWayPointCount();
    }
    char ident[sizeof(nav.Identifier)];
    SafeCopy(ident, nav.Identifier, sizeof(ident));
    waypoint record = PointRecord(ident, ALTNRTE, POF_CRUISE, nav.Latitude, nav.Longitude);
    SafeCopy(record.airway, "", sizeof(record.airway));
    Log.Log("CRouteManager::InsertAltRouteWayPoint->Inserting Alt Wpt %s at slot %d", record.ident, slot);
    return InsertAltRouteRecord(slot, record);
}

// Takes the position and airway label from the entry instead of the database, and raises no route
// change itself.
int32_t CRouteManager::InsertAltRouteWayPoint(int32_t slot, const NamedPointEntry& point)
{
    waypoint record = PointRecord("", ALTNRTE, POF_CRUISE, point.Latitude, point.Longitude);
    // The bounds are those of the entry's arrays, so the record's ident and airway must be at
    // least as large.
    SafeCopy(record.ident, point.Ident, sizeof(point.Ident));
    SafeCopy(record.airway, point.Label, sizeof(point.Label));
    Log.Log("CRouteManager::InsertAltRouteWayPoint->Inserting Awy Alt Wpt %s at slot %d", record.ident, slot);
    return InsertAltRouteRecord(slot, record);
}

// Common end of both overloads. It sets the same type, phase and empty predictions whatever the
// caller filled in, so only ident, airway and position differ between alternate waypoints.
int32_t CRouteManager::InsertAltRouteRecord(int32_t slot, waypoint& record)
{
    record.type = ALTNRTE;
    record.pof = POF_CRUISE;
    record.alt_constraint = NO_CSTR;
    record.aux_index = -1;
    record.database_id = kComputedDataBaseId;
    record.tgt_alt = 0.0;
    record.tgt_ias_spd = 0.0;
    record.eta = 0;
    return InsertNewWayPoint(record, slot);
}

int32_t CRouteManager::GetAlternateSlot()
{
    return FindLastSlotOfType(ALTERNATE_WAYPOINT);
}

void CRouteManager::DeleteAlternateRoute()
{
    // Both ids are taken before any deletion, since removing the waypoints between them moves the
    // slots.
    const int32_t originId = GetSlotUniqueId(FindLastSlotOfType(ALTN_ORIGIN_WAYPOINT));
    const int32_t endId = GetSlotUniqueId(FindLastSlotOfType(END_OF_ALTN_RTE_WPT));
    DeleteWayPointsOfType(ALTNRTE);
    DeleteWayPointsOfType(ALTERNATE_WAYPOINT);
    DeleteThisWayPoint(originId);
    DeleteThisWayPoint(endId);
}

// Gives ids in route order and stops at max. Ids are used because they still name the same
// waypoint after insertions move the slots.
int32_t CRouteManager::ListAltRouteWayPoints(int32_t* ids, int32_t max)
{
    int32_t n = 0;
    const int32_t count = GetWayPointCount();
    for (int32_t slot = 0; slot < count && n < max; ++slot) {
        const CWayPoint* const point = UsedSlot(slot);
        if (point != nullptr && point->GetType() == ALTNRTE) {
            ids[n++] = point->GetUniqueId();
        }
    }
    return n;
}

// Inserts standard waypoints from the given slot on and leaves the alternate route itself in
// place. Three waypoints copied to slot 5 take slots 5, 6 and 7.
void CRouteManager::CopyAltRouteAsPrimary(int32_t slot)
{
    if (slot < 0 || slot > GetWayPointCount() || FmcRecord == nullptr) {
        return;
    }
    int32_t ids[kMaxCopiedAltRoute];
    const int32_t n = ListAltRouteWayPoints(ids, kMaxCopiedAltRoute);
    int32_t at = slot;
    for (int32_t i = 0; i < n; ++i) {
        const CWayPoint* const source = AcquireWayPoint(ids[i]);
        if (source == nullptr || source->GetType() != ALTNRTE) {
            continue;
        }
        waypoint record = PointRecord(source->Record().ident, STANDARD_WAYPOINT, POF_CRUISE, source->GetLat(),
                                      source->GetLong());
        record.tgt_ias_spd = FmcRecord->HostInputs.GroundSpeed;
        record.database_id = 0;
        // A refused record does not advance the position, so the copies stay contiguous.
        if (InsertRecordAt(record, at) >= 0) {
            ++at;
        }
    }
}

// Called by StepPassCounter for one slot a cycle, in rising order. Slot 0 is refused because a leg
// needs the slot before it.
void CRouteManager::UpdateAltWayPointLeg(int32_t slot)
{
    if (slot < 1 || slot >= kMaxWayPoints || !GetWayPointData(slot, CurRecord) ||
        !GetWayPointData(slot - 1, PrevRecord)) {
        return;
    }
    CWayPoint* const point = Slots[slot];
    point->SetSlot(static_cast<uint16_t>(slot));
    switch (point->GetType()) {
    case ALTERNATE_WAYPOINT:
    case ALTNRTE: {
        // The running sum goes in and the sum including this leg comes back; the leg's own length
        // and course are returned in the request.
        LegGeometryRequest leg{AltnDistanceSum, &CurRecord, &PrevRecord, 0.0, 0.0, 0};
        AltnDistanceSum = ComputeLegGeometry(leg);
        point->SetDistFromPrev(leg.Length);
        point->SetCourse(leg.Course);
        break;
    }
    // Reached before the legs of its own pass, so the sum still holds the previous pass: 120000 m
    // is published as 120 km and about 64.81 NM. Clearing it afterwards starts the new sum;
    // otherwise every pass would add to the last.
    case ALTN_ORIGIN_WAYPOINT:
        AltnRouteDistance = AltnDistanceSum;
        AltnRouteDistanceKm = AltnRouteDistance / 1000.0;
        AltnRouteDistanceNm = AltnRouteDistance * kMetresToNauticalMiles;
        AltnDistanceSum = 0.0;
        break;
    case END_OF_ALTN_RTE_WPT:
        // Fuel comes before time, and both rest on the length published at the origin earlier in
        // this pass.
        UpdateAltnFuel();
        UpdateAltnTime();
        break;
    default:
        break;
    }
}

void CRouteManager::UpdateAltnFuel()
{
    ComputeAlternateFuel(AltnRouteDistance);
    if (FmcRecord != nullptr) {
        // Kilograms to tonnes: 3200 becomes 3.2.
        FmcRecord->AlternateFuel = FmcRecord->AlternateFuelRecord.Fuel / kKilogramsPerTonne;
    }
}

void CRouteManager::UpdateAltnTime()
{
    if (FmcRecord == nullptr) {
        return;
    }
    // hours x 100 + minutes; the -1 of an entered fuel (and any other negative value) is no time.
    const int64_t v = std::max<int64_t>(FmcRecord->AlternateFuelRecord.Time, 0);
    const int64_t hours = v / 100;
    // 130 means 1 h 30 min: hours is 1, and 3600 + 60 * 30 gives 5400 s. The 64-bit sum cannot
    // overflow before the clamp below.
    const int64_t seconds = 3600 * hours + 60 * (v - 100 * hours);
    FmcRecord->AlternateTime = static_cast<uint32_t>(std::min<int64_t>(seconds, UINT32_MAX));
}
