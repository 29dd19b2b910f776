// Step climbs and descents: the S/C and S/D pseudo points that the performance manager places, the
// flight plan's step table, and the check of a sequenced step against the FCU altitude.
#include "fmgs/route/CRouteManager.h"

#include "base/numerics/GreatCircle.h"
#include "base/numerics/Limit.h"
#include "base/text/TextFunctions.h"

#include <cmath>

namespace {
constexpr double kMetresPerFoot = 0.3048000000012192;
constexpr double kFcuMargin = 20.0;  // m
} // namespace

bool CRouteManager::AllowsStepAfter(int32_t kind)
{
    switch (kind) {
    case STANDARD_WAYPOINT:
    case STEP_CLIMB_WAYPOINT:
    case STEP_DESCENT_WAYPOINT:
    case XING_WAYPOINT:
    case PRESENT_POS_WAYPOINT:
    case ETP_WAYPOINT:
    case TEMP_ALTN:
    case TEMP_DEST:
        return true;
    default:
        return kind >= COMPUTED_WAYPOINT && kind <= MAPPFIX;
    }
}

void CRouteManager::RefuseStepAfter(const char* caller, CWayPoint& previous)
{
    Log.Log("%s->Previous Waypoint is not a standard waypoint (%d)", caller, previous.GetType());
    char text[kHelpTextSize];
    SafeSprintf(text, kHelpTextSize, "Sorry Cannot insert a step just infront of this type of waypoint : %s",
                previous.GetTypeName());
    SetHelpText(text);
}

bool CRouteManager::PlacePseudoPoint(int32_t slot, bool climb, const CWayPoint& previous, const GeoPoint& at)
{
    const PseudoPointEntry entry{slot, at.Latitude, at.Longitude, previous.GetPredAlt(), 0.0, previous.GetTgtVtas()};
    return InsertPesudoWaypint(climb ? "S/C" : "S/D", climb ? STEP_CLIMB_WAYPOINT : STEP_DESCENT_WAYPOINT, entry) >= 0 &&
           UsedSlot(slot) != nullptr;
}

bool CRouteManager::InsertGeograqphicStep(int32_t index, bool climb, int32_t slot, double distance,
                                          double stepAltitude, double stepStartAltitude)
{
    CWayPoint* const previous = UsedSlot(slot);
    if (previous == nullptr) {
        Log.Log("CRouteManager::InsertGeograqphicStep->Invalid Waypoint returned for index %d", slot);
        return false;
    }
    if (!AllowsStepAfter(previous->GetType())) {
        RefuseStepAfter("CRouteManager::InsertGeograqphicStep", *previous);
        return false;
    }
    GeoPoint at{};
    const GeoPoint from{previous->GetLongitude(false), previous->GetLatitude(false)};
    if (!PlaceAlongLeg(slot, from, distance, at)) {
        Log.Log("CRouteManager::InsertGeograqphicStep->Could not compute a position to insert S/C for offset %f",
                distance);
        return false;
    }
    if (!PlacePseudoPoint(slot + 1, climb, *previous, at) || FmcRecord == nullptr) {
        Log.Log("CRouteManager::InsertGeograqphicStep->Unable to set S/C waypoint Alt at %d", slot + 1);
        return false;
    }
    CWayPoint* const step = UsedSlot(slot + 1);
    const int32_t entry = Limit(0, index, kStepEntries - 1);
    step->SetType(climb ? STEP_CLIMB_WAYPOINT : STEP_DESCENT_WAYPOINT);
    step->SetTgtVtas(previous->GetTgtVtas());
    step->SetTgtAlt(previous->GetTgtAlt(), AT_ALT);
    step->SetPhase(POF_CRUISE);
    step->SetFlightLevel(previous->GetTgtAlt());
    step->SetPredAlt(previous->GetPredAlt());
    step->SetStepAlt(entry, stepAltitude);
    step->SetStepStartAlt(entry, stepStartAltitude);
    FmcRecord->StepAlts[entry].StepWaypointUid = step->GetUniqueId();
    return true;
}

void CRouteManager::ListStepWayPoints()
{
    if (FmcRecord == nullptr) {
        return;
    }
    int32_t entry = 0;
    for (int32_t slot = 0; slot < GetWayPointCount(); ++slot) {
        const CWayPoint* const point = UsedSlot(slot);
        if (point == nullptr ||
            (point->GetType() != STEP_CLIMB_WAYPOINT && point->GetType() != STEP_DESCENT_WAYPOINT)) {
            continue;
        }
        FmcRecord->StepAlts[entry].StepWaypointUid = point->GetUniqueId();
        entry = entry < kStepEntries - 1 ? entry + 1 : entry;
    }
}

void CRouteManager::CheckSequencedStep(CWayPoint* point)
{
    if (point == nullptr) {
        Log.Log("CRouteManager::CheckSequencedStep : invalid step waypoint  pointer passed in");
        return;
    }
    if (FmcRecord == nullptr) {
        return;
    }
    const double fcu = FmcRecord->HostInputs.CruiseFlNumber * 100.0 * kMetresPerFoot;
    const double step = point->GetStepAlt();
    const bool unchanged = point->GetType() == STEP_CLIMB_WAYPOINT ? step - kFcuMargin > fcu : step + kFcuMargin < fcu;
    if (unchanged && !IsIgnoringFcuAltitude()) {
        Log.Log("CRouteManager::CheckSequencedStep : Step deleted due to no FCU Alt change");
        ClearStep(0, point->GetTgtAlt(), true);
        FmcRecord->StepDeleted = 1;
    }
}

bool CRouteManager::HasStepDescent()
{
    return FindSlotOfKinds({STEP_DESCENT_WAYPOINT}, 0, false, -1) >= 0;
}

bool CRouteManager::InsertOptimum(double distanceFromEnd, double altitude)
{
    const int32_t slot = FindWaypoint(distanceFromEnd);
    CWayPoint* const previous = UsedSlot(slot);
    if (previous == nullptr) {
        Log.Log("CRouteManager::InsertOptimum->Invalid Waypoint returned for index %d", slot);
        return false;
    }
    const int32_t kind = previous->GetType();
    if (kind != STANDARD_WAYPOINT && kind != COMPUTED_WAYPOINT) {
        RefuseStepAfter("CRouteManager::InsertOptimum", *previous);
        return false;
    }
    const double routeDistance = GetRouteDistance();
    const double offset = routeDistance - distanceFromEnd - previous->GetDistFromStart();
    GeoPoint at{};
    const GeoPoint from{previous->GetLongitude(false), previous->GetLatitude(false)};
    if (routeDistance < 0.0 || !PlaceAlongLeg(slot, from, offset, at)) {
        Log.Log("InsertStepPoint->Could not compute a position to insert S/C for offset %f", offset);
        return false;
    }
    if (!PlacePseudoPoint(slot + 1, true, *previous, at)) {
        Log.Log("CRouteManager::InsertOptimum->Unable to make S/C waypoint at %d", slot + 1);
        return false;
    }
    CWayPoint* const step = UsedSlot(slot + 1);
    step->SetType(STANDARD_WAYPOINT);
    step->SetTgtVtas(previous->GetTgtVtas());
    step->SetTgtAlt(altitude, AT_ALT);
    return true;
}
