/*
 * Puts waypoints into the numbered slots of the flight plan. The insertions build a record, mostly
 * with PointRecord, create a waypoint object from it and hand that to StandardInsertion, which
 * opens the slot, stores the pointer and raises the count. Ownership goes with that call: if the
 * slot cannot be opened, the object is destroyed and must not be used again. AddWayPoint and
 * InsertFromWayPoint differ, as they can fill or replace a slot without moving the others. Failure
 * is mostly -1, but success returns a unique id from some methods and the waypoint count from
 * others.
 */
#include "fmgs/route/CRouteManager.h"

#include "base/text/TextFunctions.h"
#include "fmgs/route/FillWaypointFromDatabase.h"

namespace {
constexpr double kStarTargetSpeed = 120.894723845584;  // m/s, 235 kt
constexpr double kMarkerLatitude = 88.0;
constexpr double kRestoredLongitude = 1.0;
constexpr double kUnsetTarget = 1.0;
// The comparison is strict, so exactly 10 m/s is ignored too.
constexpr double kSpeedRuleFloor = 10.0;  // m/s: an entry speed at or below it is no speed

// The waypoints a DISC never follows on a database insertion.
bool EndsDiscontinuityRule(int32_t kind)
{
    return kind == DISC_WAYPOINT || kind == MAPPWPT || kind == MAPPHOLD || kind == MAPPFIX;
}
} // namespace

void CRouteManager::LogWayPointIndex()
{
    Log.Log("WaypointIndex now at %d", WayPointIndex);
}

// Renews the leg data slot by slot from the start of the plan. A single waypoint has no leg, so
// nothing is done below two.
void CRouteManager::RecalculateRoute()
{
    const int32_t count = GetWayPointCount();
    if (count > 1) {
        for (int32_t slot = 0; slot < count; ++slot) {
            UpdateWayPointLeg(slot);
        }
    }
    LogWayPointIndex();
}

// A slot equal to the count is allowed and appends to the plan. Insertions test this before they
// create an object, so a refusal leaves nothing to free.
bool CRouteManager::CanInsertAt(int32_t slot) const
{
    // A slot above the count would hold a waypoint beyond the end of the plan.
    return slot >= 0 && slot <= GetWayPointCount() && HasFreeSlot();
}

// Takes over the object in either case. It neither tells the waypoint its slot number nor
// recalculates legs; callers that need the number set it afterwards.
bool CRouteManager::StandardInsertion(int32_t slot, CWayPoint* point)
{
    if (!OpenSlot(slot)) {
        DeleteWayPointObject(point);
        return false;
    }
    SetSlot(slot, point);
    IncrementWayPointIndex();
    LogWayPointIndex();
    return true;
}

// Accepts the result of a creation call directly, null included, and returns the new waypoint's
// unique id instead of a count.
int32_t CRouteManager::InsertCreated(int32_t slot, CWayPoint* point)
{
    if (point == nullptr) {
        return -1;
    }
    const int32_t id = point->GetUniqueId();
    return StandardInsertion(slot, point) ? id : -1;
}

// Like StandardInsertion, but also stores the slot number in the waypoint and renews the legs. The
// point must not be null, since it is used without a test.
bool CRouteManager::InsertAndRecalculate(int32_t slot, CWayPoint* point)
{
    if (!OpenSlot(slot)) {
        DeleteWayPointObject(point);
        return false;
    }
    SetSlot(slot, point);
    point->SetSlot(static_cast<uint16_t>(slot));
    RecalculateRoute();
    IncrementWayPointIndex();
    LogWayPointIndex();
    return true;
}

// Gives the common starting values: no altitude constraint, a blank airway, and -1 for both the
// index and the database id. The original position equals the current one. A null ident becomes an
// empty text; other fields stay zero until the caller fills them.
waypoint CRouteManager::PointRecord(const char* ident, int32_t kind, int32_t phase, double latitude, double longitude)
{
    waypoint record{};
    SafeCopy(record.ident, ident != nullptr ? ident : "", sizeof(record.ident));
    SafeCopy(record.airway, " ", sizeof(record.airway));
    record.type = kind;
    record.pof = phase;
    record.alt_constraint = NO_CSTR;
    record.lat = latitude;
    record.lon = longitude;
    record.orig_lat = latitude;
    record.orig_lon = longitude;
    record.aux_index = -1;
    record.database_id = -1;
    return record;
}

waypoint CRouteManager::MarkerRecord(int32_t kind, double latitude, double longitude)
{
    return PointRecord("---", kind, POF_TAKEOFF, latitude, longitude);
}

// Zero or negative altitude and a speed of 10 m/s or less mean "not given" and leave the
// waypoint's values alone. The two are independent: speed 120 with altitude 0 sets no altitude,
// but still sets the constraint and converts the speed at altitude 0. Only with the last argument
// true is the altitude also taken as the predicted one.
void CRouteManager::ApplyEntryTargets(CWayPoint* point, double speed, double altitude, bool predicted)
{
    if (altitude > 0.0) {
        point->SetTgtAlt(altitude);
        point->SetFlightLevel(altitude);
        if (predicted) {
            point->SetPredAlt(altitude);
        }
    }
    if (speed > kSpeedRuleFloor) {
        point->SetSpdConstraint(speed);
        point->SetTgtVtas(Atmosphere.CasToTas(speed, altitude));
    }
}

// The base for insertions from a ready record. Returns the new count, or -1 if the slot is not
// allowed, no object could be made or the slot could not be opened.
int32_t CRouteManager::InsertWayPoint(waypoint& record, int32_t slot)
{
    if (!CanInsertAt(slot)) {
        return -1;
    }
    SetRouteChange("InsertWayPoint", true);
    CWayPoint* const point = CreateWayPointForSlot(record, slot);
    if (point == nullptr || !StandardInsertion(slot, point)) {
        return -1;
    }
    LogWayPointIndex();
    return GetWayPointCount();
}

// Inserts a waypoint from the database and, where the route is broken by it, a DISC behind it.
// Inserting into slot 3 of a plan of six can thus give the new point in slot 3, a DISC in slot 4
// and a count of eight. An unknown id returns the unchanged count, not -1.
int32_t CRouteManager::InsertWayPoint(int32_t slot, int32_t dataBaseId)
{
    // Looked up before the insertion. In slots 0 and 1 there is no previous waypoint to consider,
    // so no DISC follows there.
    const CWayPoint* const previous = slot >= 2 ? UsedSlot(slot - 1) : nullptr;
    bool discontinuity = previous != nullptr && !EndsDiscontinuityRule(previous->GetType());
    waypoint record = PointRecord("", STANDARD_WAYPOINT, POF_UNKNOWN, 0.0, 0.0);
    if (!FillWaypointFromDatabase(dataBaseId, WayPointDatabase, record)) {
        LogWayPointIndex();
        return GetWayPointCount();
    }
    record.aux_index = slot;
    if (InsertWayPoint(record, slot) < 0) {
        return -1;
    }
    const CWayPoint* const next = UsedSlot(slot + 1);
    // A DISC already behind the new waypoint serves the purpose; a second one would follow it
    // directly. At the end of the plan there is no next waypoint and the DISC is appended.
    if (next != nullptr && next->GetType() == DISC_WAYPOINT) {
        discontinuity = false;
    }
    if (discontinuity) {
        InsertDiscontinuity(slot + 1);
    }
    LogWayPointIndex();
    return GetWayPointCount();
}

int32_t CRouteManager::InsertWayPoint(int32_t slot, int32_t dataBaseId, int32_t kind)
{
    const int32_t before = GetWayPointCount();
    const int32_t result = InsertWayPoint(slot, dataBaseId);
    // Only a waypoint this call inserted is retyped: an unknown id must not retype a marker of id -1.
    if (GetWayPointCount() > before) {
        SetWayPointType(FindUniqueIdByDataBaseId(dataBaseId), kind);
    }
    return result;
}

// Writes a database waypoint into a slot without moving the others. A used slot keeps its object,
// an empty one gets a new object, and only a slot equal to the count makes the plan longer. A slot
// out of range or an unknown id returns the unchanged count; -1 means that no slot is free.
int32_t CRouteManager::AddWayPoint(int32_t slot, int32_t dataBaseId)
{
    const int32_t count = GetWayPointCount();
    if (slot < 0 || slot > count) {
        return count;
    }
    waypoint record = PointRecord("", STANDARD_WAYPOINT, POF_UNKNOWN, 0.0, 0.0);
    if (!FillWaypointFromDatabase(dataBaseId, WayPointDatabase, record)) {
        return count;
    }
    record.aux_index = slot;
    CWayPoint* const existing = Slots[slot];
    if (slot < count && existing != nullptr) {
        SetRouteChange("AddWayPoint", true);
        // The old unique id is carried over, so links to this waypoint by id, such as a fix's hold
        // id, still find it.
        record.unique_id = existing->GetUniqueId();
        existing->SetFromNavRecord(record);
        // The variation belongs to the position, which has just changed.
        existing->SetMagVar(Terrain.GetMagVar(record.lat, record.lon));
        return count;
    }
    if (!HasFreeSlot()) {
        return -1;
    }
    CWayPoint* const point = CreateNewWayPoint(record);
    if (point == nullptr) {
        return count;
    }
    SetRouteChange("AddWayPoint", true);
    SetSlot(slot, point);
    if (slot == count) {
        IncrementWayPointIndex();
    }
    LogWayPointIndex();
    return GetWayPointCount();
}

// Slot 0 takes the final SID kind, later slots the temporary one. The entry's altitude is also set
// as the predicted altitude. Returns the unique id.
int32_t CRouteManager::InsertSidWayPoint(const ProcedureEntry& entry)
{
    if (!CanInsertAt(entry.Slot)) {
        return -1;
    }
    SetRouteChange("InsertSidWayPoint", true);
    const int32_t kind = entry.Slot > 0 ? TEMP_SID_WAYPOINT : SID_WAYPOINT;
    waypoint record = PointRecord(entry.Ident, kind, POF_TAKEOFF, entry.Latitude, entry.Longitude);
    record.database_id = entry.DataBaseId;
    record.alt_constraint = entry.Constraint;
    record.aux_index = entry.Slot;
    CWayPoint* const point = CreateNewWayPoint(record);
    if (point != nullptr) {
        ApplyEntryTargets(point, entry.Speed, entry.Altitude, true);
    }
    return InsertCreated(entry.Slot, point);
}

// Only slot 1 takes the final STAR kind. The range check is left to InsertWayPoint, and the slot
// can be read without a null test afterwards because that call succeeded. Returns the unique id.
int32_t CRouteManager::InsertStarWayPoint(const ProcedureEntry& entry)
{
    const int32_t kind = entry.Slot == 1 ? STAR_WAYPOINT : TEMP_STAR_WAYPOINT;
    waypoint record = PointRecord(entry.Ident, kind, POF_APPROACH, entry.Latitude, entry.Longitude);
    record.database_id = entry.DataBaseId;
    record.alt_constraint = entry.Constraint;
    record.aux_index = entry.Slot;
    record.tgt_ias_spd = kStarTargetSpeed;
    if (InsertWayPoint(record, entry.Slot) < 0) {
        return -1;
    }
    CWayPoint* const point = Slots[entry.Slot];
    ApplyEntryTargets(point, entry.Speed, entry.Altitude, false);
    return point->GetUniqueId();
}

// The last argument chooses what success returns: the DISC's unique id or the waypoint count.
// Either way -1 means that nothing was inserted.
int32_t CRouteManager::CreateDiscontinuity(int32_t slot, bool wantId)
{
    if (!CanInsertAt(slot)) {
        return -1;
    }
    waypoint record = MarkerRecord(DISC_WAYPOINT, kMarkerLatitude, 0.0);
    record.aux_index = slot;
    const int32_t id = InsertCreated(slot, CreateNewWayPoint(record));
    if (id < 0) {
        return -1;
    }
    return wantId ? id : GetWayPointCount();
}

// The result is dropped, so in a full plan the DISC is simply left out and the caller is not told.
void CRouteManager::InsertDiscontinuity(int32_t slot)
{
    CreateDiscontinuity(slot, false);
}

int32_t CRouteManager::InsertEndOfRoute(int32_t slot)
{
    if (!CanInsertAt(slot)) {
        return -1;
    }
    waypoint record = MarkerRecord(END_OF_ROUTE_WAYPOINT, EndBlock.Latitude, EndBlock.Longitude);
    record.aux_index = slot;
    CWayPoint* const point = CreateNewWayPoint(record);
    if (point == nullptr || !StandardInsertion(slot, point)) {
        return -1;
    }
    return GetWayPointCount();
}

// Returns the count, unlike InsertComputedWayPoint, and does not itself announce a route change.
// Both targets start at the placeholder 1.0.
int32_t CRouteManager::InsertTempWayPoint(int32_t slot, const NamedPointEntry& entry)
{
    if (!CanInsertAt(slot)) {
        return -1;
    }
    waypoint record = PointRecord(entry.Ident, TEMPORAY_WAYPOINT, POF_CRUISE, entry.Latitude, entry.Longitude);
    SafeCopy(record.airway, entry.Label, sizeof(record.airway));
    record.tgt_ias_spd = kUnsetTarget;
    record.tgt_alt = kUnsetTarget;
    record.database_id = kComputedDataBaseId;
    CWayPoint* const point = CreateWayPointForSlot(record, slot);
    if (point == nullptr || !StandardInsertion(slot, point)) {
        return -1;
    }
    point->SetSlot(static_cast<uint16_t>(slot));
    return GetWayPointCount();
}

int32_t CRouteManager::InsertComputedWayPoint(int32_t slot, const NamedPointEntry& entry)
{
    if (!CanInsertAt(slot)) {
        return -1;
    }
    SetRouteChange("InsertComputedWayPoint", true);
    waypoint record = PointRecord(entry.Ident, COMPUTED_WAYPOINT, POF_UNKNOWN, entry.Latitude, entry.Longitude);
    SafeCopy(record.airway, entry.Label, sizeof(record.airway));
    record.alt_constraint = 0;
    record.tgt_ias_spd = entry.TargetSpeed;
    record.tgt_alt = entry.TargetAltitude;
    record.database_id = kComputedDataBaseId;
    const int32_t id = InsertCreated(slot, CreateWayPointForSlot(record, slot));
    if (id < 0) {
        return -1;
    }
    // Valid because the insertion above succeeded, so the slot holds the new waypoint.
    Slots[slot]->SetSlot(static_cast<uint16_t>(slot));
    SetRouteChangeDelayed("InsertComputedWayPoint", kCreationSuppression);
    return id;
}

// The record only serves to create the object, starting from the source's original position;
// CopyFrom then takes over the rest. A null source gives -1.
int32_t CRouteManager::CopyWayPoint(const CWayPoint* source, int32_t slot)
{
    if (source == nullptr || !CanInsertAt(slot)) {
        return -1;
    }
    SetRouteChange("CopyWayPoint", true);
    const waypoint& from = source->Record();
    waypoint record = PointRecord(from.ident, from.type, from.pof, from.orig_lat, from.orig_lon);
    record.database_id = from.database_id;
    record.alt_constraint = from.alt_constraint;
    record.tgt_alt = from.tgt_alt;
    record.tgt_ias_spd = from.tgt_ias_spd;
    CWayPoint* const point = CreateNewWayPoint(record);
    if (point != nullptr) {
        // The whole source, its target and constraint altitudes as they are: setting the target
        // altitude again would also take it as the constraint's (a SID's "at or above 1500" became
        // "at or above" the cruise level on the copy, and the copy flew another profile).
        point->CopyFrom(source);
        point->SetPhase(source->GetPhase());
        point->SetType(source->GetType());
    }
    return InsertCreated(slot, point);
}

int32_t CRouteManager::InsertThisWayPoint(waypoint& record, int32_t slot)
{
    if (!CanInsertAt(slot)) {
        return -1;
    }
    SetRouteChange("InsertThisWayPoint", true);
    const int32_t id = InsertCreated(slot, CreateWayPointForSlot(record, slot));
    if (id < 0) {
        return -1;
    }
    const CWayPoint* const next = UsedSlot(slot + 1);
    // Keeps a DISC between the inserted waypoint and an END_WAYPOINT directly behind it. The id
    // was taken earlier and is not affected by this second insertion.
    if (next != nullptr && next->GetType() == END_WAYPOINT) {
        InsertDiscontinuity(slot + 1);
    }
    LogWayPointIndex();
    return id;
}

int32_t CRouteManager::InsertRestoredWayPoint(int32_t slot, const char* text)
{
    if (!CanInsertAt(slot)) {
        return -1;
    }
    SetRouteChange("InsertRestoredWayPoint", true);
    // A placeholder record, needed only to have an object on which RestoreWaypoint can work with
    // the saved text.
    waypoint record = PointRecord("DUMMY", STANDARD_WAYPOINT, POF_CLIMB, kMarkerLatitude, kRestoredLongitude);
    record.aux_index = 1;
    CWayPoint* const point = CreateNewWayPoint(record);
    if (point != nullptr) {
        point->RestoreWaypoint(text);
    }
    return InsertCreated(slot, point);
}

// Puts a copy of PresentPosition into slot 0, in place of what was there. No slot is opened, so
// the rest of the plan keeps its numbers and CanInsertAt is not needed. Returns the unique id, or
// -1 if no object could be made.
int32_t CRouteManager::InsertFromWayPoint()
{
    SetRouteChange("InsertFromWayPoint", true);
    waypoint record = PointRecord("PPOS", STANDARD_WAYPOINT, POF_CLIMB, kMarkerLatitude, kRestoredLongitude);
    record.aux_index = 0;
    CWayPoint* const point = CreateNewWayPoint(record);
    if (point == nullptr) {
        return -1;
    }
    point->CopyFrom(&PresentPosition);
    // The count grows only for a new slot 0: a replaced one was counted already.
    const bool wasEmpty = GetWayPointCount() == 0;
    ReplaceSlot(0, point);
    if (wasEmpty) {
        IncrementWayPointIndex();
    }
    LogWayPointIndex();
    return point->GetUniqueId();
}
