// Sequencing of the TO waypoint: the last sequenced block and the sequencing history of the data
// record, the FROM waypoint leaving the plan, and what the kind of the sequenced waypoint asks for.
#include "fmgs/route/CRouteManager.h"

#include "base/text/TextFunctions.h"

#include <climits>
#include <cstring>

namespace {
constexpr double kFeetPerMetre = 3.280839895;
constexpr const char* kConsumeRow =
    "================================================================================================";
} // namespace

void CRouteManager::ConsumeWaypoint()
{
    // Kept in a local because the slots move below while this waypoint is still needed.
    CWayPoint* const to = ToWayPoint;
    if (to == nullptr || FmcRecord == nullptr) {
        return;
    }
    Log.Log("%s", kConsumeRow);
    Log.Log("CRouteManager::ConsumeWaypoint->Sequencing %s, ID=%d of type %s", to->GetName(),
            static_cast<int32_t>(to->GetUniqueId()), to->GetTypeName());
    Log.Log("Estimated Alt % 8.1f Actual Alt % 8.1f", to->GetPredAlt() * kFeetPerMetre,
            FmcRecord->HostInputs.AircraftAltitude * kFeetPerMetre);
    Log.Log("%s", kConsumeRow);
    // Must run before the cut: it reads the sequenced waypoint's record from slot 1.
    RecordSequencedWayPoint(to);

    // Leaving the FROM waypoint behind is no plan change for which the ETP is placed again.
    const bool etpCurrent = !IsEtpOutOfDate();
    if (GetWayPointCount() > 0) {
        // FROM in slot 0 is deleted and the gap closed, so the sequenced waypoint becomes slot 0
        // and the one after it slot 1, the new TO.
        DeleteSlotWaypoint(0);
        CutSlots(1, 1);
    }
    // The signature is renewed only if it was current before the cut. An ETP already out of date
    // stays so, and StepPassCounter can still place it again.
    if (etpCurrent) {
        EtpSignature = EtpInputsSignature();
    }
    // A localiser waypoint can be known by its name alone; ILS_INCPT_WAYPOINT sets the same flag
    // by type.
    if (std::strstr(to->GetName(), "(LOC)") != nullptr) {
        Log.Log("CRouteManager::ConsumeWaypoint->Sequencing LOC waypoint");
        FmcRecord->LocaliserSequenced = 1;
    }
    // With no new TO waypoint the type action, the RTA clearing, the ETP mark and the performance
    // update are all skipped.
    CWayPoint* const next = UsedSlot(1);
    if (next == nullptr) {
        return;
    }
    if (next->IsHold()) {
        Log.Log("CRouteManager::ConsumeWaypoint->Next Waypoint is a Hold");
        next->SetHoldState(1);
    }
    FmcRecord->SequencedToId = next->GetUniqueId();
    ApplySequencedTypeAction(to);
    to->ClearRtaFlag();
    // A passed ETP reference keeps its ETA from now on (CRouteManagerEtp.cpp).
    MarkEtpRefSequenced(to->GetUniqueId());
    // Starts the cycle count from zero and drops an update already due. CheckSequencePerfUpdate
    // then waits for more than 200 cycles and more than 10 km to the new TO.
    ArmSequencePerfUpdate();
}

// Relies on ConsumeWaypoint having checked both the waypoint and the data record for null. It
// fills the overhead report, which holds the last sequencing only, and adds one entry to the
// history table.
void CRouteManager::RecordSequencedWayPoint(CWayPoint* to)
{
    const FmgsHostInputs& in = FmcRecord->HostInputs;
    OverheadReportRecord& report = FmcRecord->OverheadReport;
    char utc[kUtcTimeTextSize];
    FormatUtcTime(utc, in.CurrentTime);

    waypoint sequenced{};
    // If slot 1 cannot be read, the report keeps its earlier waypoint and count, and the history
    // entry below takes the earlier distance. The aircraft and weather values are refreshed all
    // the same.
    if (GetWayPointData(1, sequenced)) {
        report.Waypoint = sequenced;
        if (report.Valid < INT32_MAX) {
            ++report.Valid;
        }
        LastSequencedDistance = sequenced.dist_from_start;
    }
    report.Altitude = in.AircraftAltitude;
    report.Sat = in.StaticAirTemperature;
    report.WindDirection = in.AmbientWindDirection;
    report.WindSpeed = in.AmbientWindSpeed;
    report.Fob = FmcRecord->FuelOnBoard;
    SafeCopy(report.UtcText, utc, sizeof(report.UtcText));
    // A waypoint in the cruise phase gives its own target altitude, which may differ from the
    // cruise altitude after a step; other phases give the cruise altitude.
    FmcRecord->SequencingReferenceAltitude = to->GetPhase() == POF_CRUISE ? to->GetTgtAlt() : FmcRecord->CruiseAltitude;

    // A count outside the table (a restored snapshot may hold any) writes its last entry.
    int32_t& count = FmcRecord->ActualWaypointCount;
    const int32_t n = count >= 0 && count <= kHistoryLastEntry ? count : kHistoryLastEntry;
    ActualWaypointRecord& entry = FmcRecord->ActualWaypoints[n];
    // Cleared first, so that nothing of an overwritten entry remains.
    entry = ActualWaypointRecord{};
    SafeCopy(entry.Ident, to->GetName(), sizeof(entry.Ident));
    SafeCopy(entry.TimeText, utc, sizeof(entry.TimeText));
    entry.CalibratedAirspeed = Atmosphere.TasToCas(in.HostTrueAirspeed, in.AircraftAltitude);
    entry.Altitude = in.AircraftAltitude;
    entry.FuelOnBoard = FmcRecord->FuelOnBoard;
    entry.WindComponent = to->GetWindComponent();
    entry.Speed = in.HostTrueAirspeed;
    entry.Sat = in.StaticAirTemperature;
    entry.Course = to->GetCourse();
    entry.Distance = LastSequencedDistance;
    // The count stops at the last entry, so once the table is full each further sequencing
    // overwrites that entry. A count out of range is left as it is.
    if (count >= 0 && count < kHistoryLastEntry) {
        ++count;
    }
}

// Runs after the cut, when the sequenced waypoint is already FROM. Types without a case need no
// action.
void CRouteManager::ApplySequencedTypeAction(CWayPoint* sequenced)
{
    switch (sequenced->GetType()) {
    case HOLD_WAYPOINT:
    case DATABASE_HOLD_WYPT:
        Log.Log("CRouteManager::ConsumeWaypoint->Sequencing HOLD WAYPOINT");
        SetHoldExit(false);
        break;
    case TEMPORAY_WAYPOINT:
    case TEMP_SID_WAYPOINT:
    case TEMP_STAR_WAYPOINT:
    case TEMP_HOLD_WAYPOINT:
    case TEMP_DECCEL_WAYPOINT:
        Log.Log("CRouteManager::ConsumeWaypoint->Sequencing  A temporary Waypoint");
        // The waypoint stays in the plan as FROM, so it gives up its temporary type here.
        sequenced->SetType(STANDARD_WAYPOINT);
        break;
    case END_RWY_WAYPOINT:
        Log.Log("CRouteManager::ConsumeWaypoint->Sequencing END_RWY_WAYPOINT");
        // Only set here, not cleared; IsRunwayEndSequenced reports it.
        FmcRecord->RunwayEndSequenced = 1;
        break;
    case TOD_WAYPOINT:
        Log.Log("CRouteManager::ConsumeWaypoint->Sequencing TOD WAYPOINT");
        FmcRecord->TodSequenced = 1;
        break;
    case ILS_INCPT_WAYPOINT:
        Log.Log("CRouteManager::ConsumeWaypoint->Sequencing ILS_INCPT_WAYPOINT");
        FmcRecord->LocaliserSequenced = 1;
        break;
    case STEP_CLIMB_WAYPOINT:
    case STEP_DESCENT_WAYPOINT:
        Log.Log("CRouteManager::ConsumeWaypoint->Sequencing a STEP ALT");
        CheckSequencedStep(sequenced);
        break;
    case ETP_WAYPOINT:
        Log.Log("CRouteManager::ConsumeWaypoint->Sequencing ETP WAYPOINT");
        ClearEtpRefs();  // the ETP has done its work (CRouteManagerEtp.cpp)
        break;
    case ILS_DECEL_WAYPOINT:
        Log.Log("CRouteManager::ConsumeWaypoint->Sequencing  ILS DECEL WAYPOINT");
        FmcRecord->DecelSequenced = 1;
        break;
    default:
        break;
    }
}
