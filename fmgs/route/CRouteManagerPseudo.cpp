#include "fmgs/route/CRouteManager.h"

#include <cmath>

namespace {
constexpr double kNoPositionProduct = 0.001;
constexpr double kTopOfClimbMargin = 20.0;       // m between the aircraft and the cruise altitude
constexpr double kIlsFixedHeight = 650.0;        // m above the destination
constexpr double kIlsPathDistance = 14000.0;     // m out on the glide path
constexpr double kIlsPathAngle = 3.0;            // degrees
constexpr double kDecelHeight = 650.0;           // m above the destination
constexpr double kDegreesToRadians = 0.017453292519943295;

// A point placed between two predictions (in flight the performance gives EFOBs only with a new
// plan; the ETP is placed again after each) carries the fuel on board interpolated by distance
// between its neighbours, and takes over its share of the leg fuel of the waypoint before it, so
// that the trip the leg fuels sum to keeps the whole leg.
void PseudoPointFuelBetween(CWayPoint* point, CWayPoint* before, const CWayPoint* after)
{
    if (before == nullptr || after == nullptr) {
        return;
    }
    const double span = after->GetDistFromStart() - before->GetDistFromStart();
    const double part = span > 0.0 ? (point->GetDistFromStart() - before->GetDistFromStart()) / span : 0.0;
    const double share = std::fmin(1.0, std::fmax(0.0, std::isfinite(part) ? part : 0.0));
    const double legFuel = before->GetLegFuel();
    before->SetLegFuel(legFuel * share);
    point->SetLegFuel(legFuel * (1.0 - share));
    if (before->GetEfob() > 0.0 && after->GetEfob() > 0.0) {
        point->SetEfob(before->GetEfob() + (after->GetEfob() - before->GetEfob()) * share);
    }
}
} // namespace

void CRouteManager::ApplyPseudoTargets(CWayPoint* point, double altitude, double speed)
{
    if (altitude > 0.0) {
        point->SetTgtAlt(altitude, static_cast<waypoint_pof>(point->GetPhase()));
        point->SetFlightLevel(altitude);
        point->SetPredAlt(altitude);
    }
    point->SetTgtVtas(speed);
}

int32_t CRouteManager::InsertPesudoWaypint(const char* name, int32_t kind, const PseudoPointEntry& entry)
{
    // A failed position computation hands over (0, 0); NaN is refused with it.
    if (!(std::fabs(entry.Latitude * entry.Longitude) >= kNoPositionProduct) || !CanInsertAt(entry.Slot)) {
        return -1;
    }
    waypoint record = PointRecord(name, kind, POF_CLIMB, entry.Latitude, entry.Longitude);
    record.aux_index = entry.Slot;
    record.database_id = kNoDataBaseId;
    CWayPoint* const point = CreateNewWayPoint(record);
    if (point == nullptr) {
        return -1;
    }
    ApplyPseudoTargets(point, entry.Altitude, entry.Speed);
    const int32_t id = point->GetUniqueId();
    if (!InsertAndRecalculate(entry.Slot, point)) {
        return -1;
    }
    if (GetWayPoint(entry.Slot) == point && entry.Slot >= 1) {
        PseudoPointFuelBetween(point, UsedSlot(entry.Slot - 1), UsedSlot(entry.Slot + 1));
    }
    SetRouteChange("InsertPesudoWaypint", false);
    return id;
}

void CRouteManager::InsertTopOfClimb(const PseudoPointEntry& entry)
{
    if (HasDiscontinuity() || FmcRecord == nullptr) {
        return;
    }
    DeleteTopOfClimb();
    const double difference = FmcRecord->HostInputs.AircraftAltitude - FmcRecord->CruiseAltitudeEcho;
    if (std::fabs(difference) >= kTopOfClimbMargin) {
        InsertPesudoWaypint("T/C", TOC_WAYPOINT, entry);
    }
}

void CRouteManager::DeleteTopOfClimb()
{
    const int32_t slot = FindSlotOfKinds({TOC_WAYPOINT}, 1, false, -1);
    if (slot >= 1) {
        DeleteWayPoint(slot);
    }
    SetRouteChange("DeleteTopOfClimb", false);
    LogWayPointIndex();
}

void CRouteManager::DeleteTopOfDescent()
{
    const int32_t slot = FindSlotOfKinds({TOD_WAYPOINT}, 1, true, -1);
    if (slot >= 1) {
        DeleteWayPoint(slot);
    }
    SetRouteChange("DeleteTopOfDescent", false);
}

void CRouteManager::InsertTopOfDescent(const PseudoPointEntry& entry)
{
    if (HasDiscontinuity() || !CanInsertAt(entry.Slot)) {
        return;
    }
    waypoint record = PointRecord("(T/D)", TOD_WAYPOINT, POF_CRUISE, entry.Latitude, entry.Longitude);
    record.aux_index = entry.Slot;
    record.database_id = kNoDataBaseId;
    CWayPoint* const point = CreateNewWayPoint(record);
    if (point == nullptr) {
        return;
    }
    ApplyPseudoTargets(point, entry.Altitude, entry.Speed);
    if (StandardInsertion(entry.Slot, point)) {
        SetRouteChange("InsertTopOfDescent", false);
    }
}

void CRouteManager::InsertIlsWayPoint(const NamedPointEntry& entry, bool fixedHeight)
{
    const int32_t slot = GetDestinationWaypointPlace();
    SetRouteChange("InsertIlsWayPoint", true);
    // Without a destination the intercept would go in front of the FROM waypoint.
    if (slot < 1 || !CanInsertAt(slot) || FmcRecord == nullptr) {
        return;
    }
    const double height = fixedHeight ? kIlsFixedHeight : std::tan(kIlsPathAngle * kDegreesToRadians) * kIlsPathDistance;
    const double altitude = FmcRecord->DestinationElevation + height;
    const double speed = PerfRecord != nullptr ? PerfRecord->IlsInterceptSpeed : 0.0;
    waypoint record = PointRecord(entry.Ident, ILS_INCPT_WAYPOINT, POF_APPROACH, entry.Latitude, entry.Longitude);
    record.database_id = kComputedDataBaseId;
    record.tgt_ias_spd = speed;
    CWayPoint* const point = CreateNewWayPoint(record);
    if (point == nullptr) {
        return;
    }
    point->SetTgtAlt(altitude, AT_ALT);
    point->SetTgtVtas(speed);
    if (!StandardInsertion(slot, point)) {
        return;
    }
    point->SetSlot(static_cast<uint16_t>(slot));
    // The intercept starts the approach: a DISC always stands in front of it.
    InsertDiscontinuity(slot);
}

int32_t CRouteManager::InsertILSDecelWaypint(const NamedPointEntry& entry, int32_t slot)
{
    SetRouteChange("Insert(DECEL)WayPoint", true);
    if (!CanInsertAt(slot) || FmcRecord == nullptr) {
        return -1;
    }
    const double altitude = FmcRecord->DestinationElevation + kDecelHeight;
    waypoint record = PointRecord("(DECEL)", ILS_DECEL_WAYPOINT, POF_APPROACH, entry.Latitude, entry.Longitude);
    record.database_id = kComputedDataBaseId;
    record.tgt_ias_spd = entry.TargetSpeed;
    record.tgt_alt = altitude;
    CWayPoint* const point = CreateNewWayPoint(record);
    if (point == nullptr) {
        return -1;
    }
    // The height is where the approach would have it, not a constraint: an "at" on the point held
    // the descent level from it to the intercept, some 15-19 NM at 2025 ft on an arrival to 27L.
    point->SetTgtAlt(altitude, POF_APPROACH);
    point->SetTgtVtas(entry.TargetSpeed);
    const int32_t id = point->GetUniqueId();
    if (!InsertAndRecalculate(slot, point)) {
        return -1;
    }
    SetRouteChange("Insert(DECEL)WayPoint", false);
    return id;
}

void CRouteManager::InsertV2Waypoint(const RunwayEntry& entry, double distance)
{
    SetRouteChange("InsertV2Waypoint", true);
    if (CWayPoint* const first = UsedSlot(0)) {
        first->SetCourse(entry.Course * kDegreesToRadians);
    }
    if (!ComputePositionFromSlot(0, distance, entry.Course) || !std::isfinite(ComputedPosition.Latitude) ||
        !std::isfinite(ComputedPosition.Longitude) || !CanInsertAt(entry.Slot)) {
        return;
    }
    waypoint record = PointRecord(entry.Ident, V2_WAYPOINT, POF_TAKEOFF, ComputedPosition.Latitude, ComputedPosition.Longitude);
    record.aux_index = entry.Slot;
    record.database_id = entry.DataBaseId;
    record.tgt_alt = entry.Altitude;
    record.tgt_ias_spd = entry.Speed;
    CWayPoint* const point = CreateNewWayPoint(record);
    if (point == nullptr) {
        return;
    }
    ApplyEntryTargets(point, entry.Speed, entry.Altitude, true);
    if (StandardInsertion(entry.Slot, point)) {
        point->SetMarked();
    }
}
