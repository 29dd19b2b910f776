// The equi-time point: its two references (airports of the plan or its waypoints) and the pseudo
// waypoint "(ETP)" placed on the route at the time half way between the references' ETAs. The
// references and every ETP value live in the data record (EtpReferences, EtpEtaTime, EtpComputed,
// EtpWayPointId, ...); the route cycle re-places the point at the end of its passes.
#include "fmgs/route/CRouteManager.h"

#include "base/numerics/GreatCircle.h"
#include "base/text/TextFunctions.h"

#include <cstdlib>

namespace {
constexpr int32_t kSameTime = 10;  // s: references closer in time give no ETP

bool IsReference(int32_t reference)
{
    return reference >= 0 && reference < 2;
}

GeoPosition PositionOf(const EtpReference& reference)
{
    return GeoPosition{reference.Longitude, reference.Latitude, 0.0};
}
} // namespace

void CRouteManager::SetReferenceWaypoint(const char* name, int32_t reference)
{
    if (name == nullptr || !IsReference(reference) || FmcRecord == nullptr) {
        return;
    }
    char ident[kLabelSize];
    SafeCopy(ident, name, kLabelSize);
    EtpReference& ref = FmcRecord->EtpReferences[reference];
    if (AirportDatabase.FindAirport(ident)) {
        const int32_t index = AirportDatabase.SearchAirportIdent(ident);
        AirportRecord airport{};
        if (!AirportDatabase.GetAirportRecord(index, &airport)) {
            Log.Log("CRouteManager::SetReferenceWaypoint->%s ", AirportDatabase.GetErrorText());
            return;
        }
        if (index != FmcRecord->OriginAirportIndex && index != FmcRecord->DestinationAirportIndex &&
            index != FmcRecord->AlternateAirportIndex) {
            Log.Log("CRouteManager::SetReferenceWaypoint->%s Not in flightplan", ident);
            return;
        }
        SafeCopy(ref.Ident, ident, sizeof(ref.Ident));
        ref.Valid = 1;
        ref.Latitude = airport.Latitude;
        ref.Longitude = airport.Longitude;
        ref.Slot = FindSlotByName(ident);
        ref.UniqueId = GetSlotUniqueId(ref.Slot);
        FmcRecord->EtpRefIsAirport = 1;
        ref.Sequenced = 0;
        return;
    }
    const int32_t slot = FindSlotByName(ident);
    if (slot < 0) {
        Log.Log("CRouteManager::SetReferenceWaypoint-> No slot for this waypoint >%s< ", ident);
        return;
    }
    const CWayPoint* const point = UsedSlot(slot);
    if (point == nullptr) {
        Log.Log("CRouteManager::SetReferenceWaypoint->Failed to aquire waypoint  >%s<  for slot %d", ident, slot);
        return;
    }
    SafeCopy(ref.Ident, ident, sizeof(ref.Ident));
    ref.Valid = 1;
    ref.Latitude = point->GetLat();
    ref.Longitude = point->GetLong();
    ref.Slot = slot;
    ref.UniqueId = point->GetUniqueId();
    FmcRecord->EtpRefIsAirport = 0;
    ref.Sequenced = 0;
}

void CRouteManager::ClearEtpRefs()
{
    if (FmcRecord == nullptr) {
        return;
    }
    for (EtpReference& ref : FmcRecord->EtpReferences) {
        ref.Valid = 0;
        ref.Slot = 0;
        ref.UniqueId = -1;
        ref.Sequenced = 1;
    }
}

void CRouteManager::MarkEtpRefSequenced(int32_t uniqueId)
{
    if (FmcRecord == nullptr) {
        return;
    }
    for (EtpReference& ref : FmcRecord->EtpReferences) {
        if (ref.UniqueId == uniqueId) {
            ref.Sequenced = 1;
        }
    }
}

void CRouteManager::UpdateEtpRefSlot(int32_t reference)
{
    if (FmcRecord != nullptr && IsReference(reference)) {
        EtpReference& ref = FmcRecord->EtpReferences[reference];
        ref.Slot = FindSlotByName(ref.Ident);
    }
}

// A plan copied from another takes over its record: the references hold the other plan's slots
// and waypoint ids, found again here through the idents of those waypoints (an airport reference
// names the airport, its waypoint the runway), and the ETP is this plan's own, placed on its own
// predictions.
void CRouteManager::AdoptEtpReferences(CRouteManager& from)
{
    if (FmcRecord == nullptr) {
        return;
    }
    for (EtpReference& ref : FmcRecord->EtpReferences) {
        const int32_t source = ref.UniqueId >= 0 ? from.SlotOfUniqueId(ref.UniqueId) : -1;
        ref.Slot = FindSlotByName(source >= 0 ? from.GetWayPointName(source) : ref.Ident);
        ref.UniqueId = GetSlotUniqueId(ref.Slot);
    }
    FmcRecord->EtpComputed = 0;
}

void CRouteManager::StoreEtpRefSlot(int32_t reference, int32_t slot)
{
    if (FmcRecord != nullptr && IsReference(reference)) {
        FmcRecord->EtpReferences[reference].Slot = slot;
    }
}

void CRouteManager::UpdateEtpRefUniqueId(int32_t reference)
{
    if (FmcRecord != nullptr && IsReference(reference)) {
        EtpReference& ref = FmcRecord->EtpReferences[reference];
        ref.UniqueId = GetSlotUniqueId(ref.Slot);
    }
}

void CRouteManager::SetEtpRefSlot(int32_t reference, int32_t slot)
{
    StoreEtpRefSlot(reference, slot);
    UpdateEtpRefUniqueId(reference);
}

uint32_t CRouteManager::GetEtpRefEta(int32_t reference)
{
    if (FmcRecord == nullptr || !IsReference(reference)) {
        return 0;
    }
    const EtpReference& ref = FmcRecord->EtpReferences[reference];
    if (ref.Sequenced != 0) {
        return ref.Eta;
    }
    const int32_t slot = ref.UniqueId >= 0 ? SlotOfUniqueId(ref.UniqueId) : -1;
    return slot >= 0 ? static_cast<uint32_t>(Slots[slot]->GetEta()) : 0U;
}

void CRouteManager::UpdateEtp()
{
    if (FmcRecord == nullptr || FmcRecord->EtpRemoved != 0) {
        return;
    }
    // Placing the point again is no change of the plan, and must not drop one that is pending (a
    // DIR TO's, which the predictions have not yet taken).
    const bool changePending = RouteChange != 0;
    RemoveEtp();
    if (FmcRecord->EtpReferences[0].Valid != 0 && FmcRecord->EtpReferences[1].Valid != 0) {
        EstimateEtpDistance();
        ComputeEpt();
    }
    if (changePending) {
        SetRouteChange("UpdateEtp", true);
    }
    EtpSignature = EtpInputsSignature();
    EtpRefreshDue = 0;
}

bool CRouteManager::IsEtpOutOfDate() const
{
    return FmcRecord != nullptr &&
           (FmcRecord->EtpComputed == 0 || EtpRefreshDue != 0 || EtpInputsSignature() != EtpSignature);
}

void CRouteManager::AskEtpRefresh()
{
    EtpRefreshDue = 1;
}

// FNV-1a over the unique ids of the plan's waypoints (computed points left out) and the references.
uint64_t CRouteManager::EtpInputsSignature() const
{
    uint64_t hash = 14695981039346656037ULL;
    const auto mix = [&hash](int64_t value) {
        for (int byte = 0; byte < 8; ++byte) {
            hash = (hash ^ (static_cast<uint64_t>(value) >> (8 * byte) & 0xFFU)) * 1099511628211ULL;
        }
    };
    const int32_t count = GetWayPointCount();
    for (int32_t slot = 0; slot < count; ++slot) {
        const CWayPoint* const point = Slots[slot];
        if (point != nullptr && !IsComputedKind(point->GetType())) {
            mix(point->GetUniqueId());
        }
    }
    if (FmcRecord != nullptr) {
        for (const EtpReference& ref : FmcRecord->EtpReferences) {
            mix(ref.Valid);
            mix(ref.UniqueId);
            for (const char c : ref.Ident) {
                mix(c);
            }
        }
    }
    return hash;
}

void CRouteManager::RemoveEtp()
{
    if (FmcRecord == nullptr) {
        return;
    }
    const int32_t id = FmcRecord->EtpWayPointId;
    if (FromWayPoint != nullptr && FromWayPoint->GetUniqueId() == id) {
        Log.Log("CRouteManager::RemoveEtp-> XXXX Cant remove the ETP as it is the FROM waypoint");
        return;
    }
    // The cut that deletes an ETP marks it removed by the pilot; this removal is the route
    // manager's own, after which the next pass places the point again.
    const uint8_t removed = FmcRecord->EtpRemoved;
    const int32_t slot = SlotOfUniqueId(id);
    if (slot >= 0 && Slots[slot]->GetType() == ETP_WAYPOINT) {
        DeleteThisWayPoint(id);
    }
    FmcRecord->EtpRemoved = removed;
    FmcRecord->EtpComputed = 0;
}

void CRouteManager::EstimateEtpDistance()
{
    if (FmcRecord == nullptr) {
        return;
    }
    const EtpReference& first = FmcRecord->EtpReferences[0];
    const EtpReference& second = FmcRecord->EtpReferences[1];
    if (first.Valid != 0 && second.Valid != 0) {
        FmcRecord->EtpDistanceEstimate = GetDistanceFromAircraft(PositionOf(first)) +
                                         0.5 * GreatCircleDistance(PositionOf(first), PositionOf(second));
    }
}

bool CRouteManager::EtpEtasUsable(int32_t start, int32_t end)
{
    if (std::abs(static_cast<int64_t>(start) - end) < kSameTime) {
        Log.Log("  XXXX CRouteManager::ComputeEpt->ETA same time: Start %d > End %d", start, end);
        return false;
    }
    if (start > end) {
        Log.Log("  XXXX CRouteManager::ComputeEpt->ETA : Start %d > End %d", start, end);
        return false;
    }
    if (start < 1) {
        Log.Log("  XXXX CRouteManager::ComputeEpt->ETA : Start %d invalid", start);
        return false;
    }
    if (end < 1) {
        Log.Log("  XXXX CRouteManager::ComputeEpt->ETA : End %d invalid", end);
        return false;
    }
    return true;
}

bool CRouteManager::ComputeEpt()
{
    Log.Log("  ");
    Log.Log("---- CRouteManager::ComputeEpt-> ETP Computation started ----");
    if (FmcRecord == nullptr) {
        return false;
    }
    EtpReference* const refs = FmcRecord->EtpReferences;
    if (refs[0].Valid == 0) {
        Log.Log("   XXXX CRouteManager::ComputeEpt->Ref 0 not set");
        return false;
    }
    if (refs[1].Valid == 0) {
        Log.Log("   XXXX CRouteManager::ComputeEpt->Ref 1 not set");
        return false;
    }
    if (HasDiscontinuity()) {
        Log.Log("  XXXX CRouteManager::ComputeEpt->Discontinuity present");
        return false;
    }
    // An airport reference 0 keeps the ETA it had when the aircraft left the ground.
    if (FmcRecord->EtpRefIsAirport == 0 || FmcRecord->HostInputs.FlightPhase == FmgsPhase::Preflight) {
        refs[0].Eta = GetEtpRefEta(0);
    }
    refs[1].Eta = GetEtpRefEta(1);
    const auto start = static_cast<int32_t>(refs[0].Eta);
    const auto end = static_cast<int32_t>(refs[1].Eta);
    if (!EtpEtasUsable(start, end)) {
        return false;
    }
    FmcRecord->EtpEtaTime = static_cast<uint32_t>(start + (end - start) / 2);
    // An ETP whose time has passed in flight is behind the aircraft: it is not placed again.
    if (FmcRecord->HostInputs.FlightPhase > FmgsPhase::Preflight && FmcRecord->EtpEtaTime < FmcRecord->HostInputs.CurrentTime) {
        Log.Log("  XXXX CRouteManager::ComputeEpt->ETP time passed");
        return false;
    }
    double beyond = 0.0;
    const int32_t before = FindEtpLeg(static_cast<int32_t>(FmcRecord->EtpEtaTime), beyond);
    return before >= 0 && PlaceEtp(before, beyond);
}

int32_t CRouteManager::FindEtpLeg(int32_t etpTime, double& beyond)
{
    int32_t before = -1;
    const int32_t count = GetWayPointCount();
    waypoint record{};
    for (int32_t slot = 0; slot < count; ++slot) {
        if (!GetWayPointData(slot, record)) {
            continue;
        }
        if (record.eta >= etpTime) {
            // The target TAS of the waypoint before is 0 until the predictions set it, and an ETP
            // placed with it sat on that waypoint: then the ETP lies by time along the leg, between
            // the ETAs of its two ends.
            const CWayPoint* const previous = before >= 0 ? UsedSlot(before) : nullptr;
            const double span = previous != nullptr ? static_cast<double>(record.eta) - previous->GetEta() : 0.0;
            if (!(previous != nullptr && previous->Record().tgt_vtas > 0.0) && span > 0.0) {
                beyond = record.dist_from_prev * (static_cast<double>(etpTime) - previous->GetEta()) / span;
            }
            FmcRecord->EtpLocationOffset = record.dist_from_prev - beyond;
            SafeCopy(FmcRecord->EtpLocationIdent, record.ident, sizeof(FmcRecord->EtpLocationIdent));
            Log.Log("  CRouteManager::ComputeEpt->Slot After ETP is %s", FmcRecord->EtpLocationIdent);
            break;
        }
        before = slot;
        beyond = record.tgt_vtas * (static_cast<double>(etpTime) - record.eta);
    }
    if (before >= 0 && UsedSlot(before) == nullptr) {
        Log.Log("   XXXX CRouteManager::ComputeEpt->Invalid Waypoint returned for index %d", before);
        return -1;
    }
    return before;
}

bool CRouteManager::PlaceEtp(int32_t before, double beyond)
{
    const CWayPoint* const from = Slots[before];
    Log.Log("  CRouteManager::ComputeEpt->Slot before ETP is %s", from->Record().ident);
    GeoPoint at{};
    if (!PlaceAlongLeg(before, GeoPoint{from->GetLong(), from->GetLat()}, from->ClampLegDistance(beyond), at)) {
        Log.Log("   XXXX CRouteManager::ComputeEpt->Could not compute a position to insert ETP for offset %f", beyond);
        return false;
    }
    ComputedPosition = ToGeoPosition(at);
    Log.Log("  CRouteManager::ComputeEpt->ETP is Lat %9.6f Long %9.6f ", ComputedPosition.Latitude,
            ComputedPosition.Longitude);
    FmcRecord->EtpLat = ComputedPosition.Latitude;
    FmcRecord->EtpLong = ComputedPosition.Longitude;
    const int32_t slot = before + 1;
    const PseudoPointEntry entry{slot, ComputedPosition.Latitude, ComputedPosition.Longitude, from->GetPredAlt(),
                                 from->GetCourse(), from->GetTgtVtasRaw()};
    const int32_t id = InsertPesudoWaypint("(ETP)", ETP_WAYPOINT, entry);
    // A refused insertion leaves another waypoint in the slot, which must not become the ETP.
    CWayPoint* const etp = id >= 0 ? UsedSlot(slot) : nullptr;
    if (etp == nullptr || etp->GetUniqueId() != id) {
        Log.Log("XXXX CRouteManager::ComputeEpt->Unable to set ETP waypoint Alt at %d", slot);
        return false;
    }
    from->InheritStep(etp);
    from->InheritTgtAlt(etp);
    from->InheritSpeed(etp);
    from->InheritPhase(etp);
    // Beyond T/C the leg is the cruise's (T/C keeps the climb's speed and phase): the ETP flies the
    // cruise TAS, as the cruise predictions give it, however often it is placed again.
    if (from->GetType() == TOC_WAYPOINT && FmcRecord->CruiseTasOut > 0.0) {
        etp->SetPhase(POF_CRUISE);
        etp->SetTgtVtas(FmcRecord->CruiseTasOut);
    }
    etp->SetType(ETP_WAYPOINT);
    FmcRecord->EtpWayPointId = id;
    FmcRecord->EtpComputed = 1;
    etp->Dump();
    Log.Log("---- CRouteManager::ComputeEpt-> ETP Computation Ended ----");
    Log.Log("  ");
    return true;
}
