// The ARRIVAL page family base: the arrival into the flight plan, and its erasure.
#include "fmgs/mcdu/procedures/ArrivalTopPage.h"

#include "base/numerics/GreatCircle.h"
#include "base/record/GenericSimSharedMemory.h"
#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/framework/McduEntryText.h"
#include "fmgs/perf/CPerformanceManager.h"
#include "fmgs/route/CRouteManager.h"
#include "fmgs/route/WaypointVocabulary.h"

#include <cstring>

namespace {

// Moves the chosen arrival from the temporary state into the flight plan, or withdraws it.
// InsertArrival removes the old arrival waypoints, then adds the runway and final-approach point,
// the STAR and finally the missed approach. That order matters: the deletions go by waypoint kind
// and would also catch new points, and the missed approach is looked up by the name of the end
// waypoint that InsertApproach sets. EraseArrival drops the temporary STAR and those selections
// that were not yet inserted.
constexpr int32_t kArrivalTopPageInsertArrivalKind = 0;
constexpr int32_t kArrivalTopPageInsertStarItem = 2;
// The kinds an INSERT replaces: ILS intercept and decel, STAR, and the missed approach.
constexpr int32_t kReplacedKinds[] = {ILS_INCPT_WAYPOINT, ILS_DECEL_WAYPOINT, STAR_WAYPOINT, MAPPWPT, MAPPHOLD, MAPPFIX};
// The final-approach point lies this far before the threshold, metres.
constexpr double kFinalApproachDistance = 14000.0;
constexpr double kStandardGlidePathAngle = 3.0;  // degrees
constexpr double kSteepestGlidePathAngle = 10.0;
constexpr uint32_t kIlsApproachKind = 1;
constexpr int32_t kWaypointIdentLength = 9;
// The end waypoint's ident: airport ident in characters 1 to 4, the runway in 5 to 7.
constexpr int32_t kAirportLength = 4;
constexpr int32_t kRunwayLength = 3;

// The runway name without blanks.
void RunwayName(const RunwayRecord& runway, char (&name)[sizeof(RunwayRecord::Designator)])
{
    SafeCopy(name, runway.Designator, sizeof(name));
    RemoveSpaces(name);
}

} // namespace

void ArrivalTopPage::InsertStarProcedure(int32_t number)
{
    if (routeManager == nullptr) {
        return;
    }
    // The earlier temporary STAR goes first, so choosing another transition replaces it instead of
    // adding to it. If the insertion then fails, the error is logged and the old STAR is not
    // brought back.
    routeManager->DeleteTempStar();
    RunWithWait([this, number](CFltPlanAccess& access) { return access.InsertStar(number, *routeManager); });
}

void ArrivalTopPage::InsertArrival()
{
    if (!HasPlan()) {
        return;
    }
    RoutePageInterface& r = *record;
    // The next opening of the ARRIVAL page starts again with the approaches.
    r.ArrivalPageState = 0;
    routeManager->RecalculateRoute();
    for (const int32_t kind : kReplacedKinds) {
        routeManager->DeleteWayPointsOfType(kind);
    }
    if (performanceManager != nullptr) {
        performanceManager->SetSpeedLimitCleared(false);
    }
    // Copied before the approach's active mark is tested and the STAR's name is read, since both
    // come from this selection set.
    CopySelectionNames(kArrivalTopPageInsertArrivalKind);
    if (r.ArrivalSelection[0].Active != 0) {
        InsertApproach(r.ChosenApproach);
    }
    // The temporary STAR is joined to the route before double discontinuities are removed, so that
    // gaps left by the deletions and the joining are dealt with together.
    routeManager->InsertTempStar();
    routeManager->JoinStar();
    routeManager->RemoveDoubleDiscontinuities();
    const EntryText star(r.ArrivalSelection[kArrivalTopPageInsertStarItem].Name, kSelectionNameLength);
    routeManager->SetProcedureLabel(false, star.Get());
    routeManager->SetCourseLabel(false, r.ApproachCourse);
    // A negative value counts as no approach kind; converted directly to unsigned it would become
    // a huge number.
    r.ApproachKind = r.IlsApproach > 0 ? static_cast<uint32_t>(r.IlsApproach) : 0;
    r.GlidePathAngle = r.ApproachKind == kIlsApproachKind ? GlidePathAngleOf(r.ChosenApproach) : 0.0;
    InsertMissedApproach();
    StoreSelection(kArrivalTopPageInsertArrivalKind, r.ArrivalInserted);
}

// The runway file's glide slope (its tenth field, degrees), the standard angle where it gives none.
double ArrivalTopPage::GlidePathAngleOf(int32_t entry)
{
    RunwayRecord runway{};
    // A slope of 3.2 is taken as it stands, whereas 0 or 12 gives 3.0. Both limits are exclusive.
    if (GetArrivalRunway(entry, runway) && runway.TenthValue > 0.0 && runway.TenthValue < kSteepestGlidePathAngle) {
        return runway.TenthValue;
    }
    return kStandardGlidePathAngle;
}

void ArrivalTopPage::InsertApproach(int32_t entry)
{
    RunwayRecord runway{};
    if (!HasPlan() || !GetArrivalRunway(entry, runway)) {
        return;
    }
    // An RNAV copy carries frequency 0, so it fails this test even though its runway has an ILS.
    const bool ils = runway.IlsFrequency > 1.0;
    char name[sizeof(runway.Designator)];
    RunwayName(runway, name);
    const EntryText destination(record->DestinationIdent, sizeof(record->DestinationIdent));

    waypoint end{};
    char ident[kEntryTextSize];
    // Airport and runway are run together, for example "LFPG" and "26L" into "LFPG26L";
    // InsertMissedApproach later splits the name by position.
    SafeSprintf(ident, sizeof(ident), "%s%s", destination.Get(), name);
    SafeCopy(end.ident, EntryText(ident, kWaypointIdentLength).Get(), sizeof(end.ident));
    end.type = RUNWAY_WAYPOINT;
    end.database_id = record->DestinationAirportIndex;
    end.lat = runway.Latitude;
    end.lon = runway.Longitude;
    end.course = runway.Course;
    CRouteManager::FillRunwayEnds(end, runway.Length);
    routeManager->UpdateEndWayPoint(end);
    // Longitude comes first in this initialiser, the reverse of the order used for the waypoint
    // above.
    const GeoPoint threshold{runway.Longitude, runway.Latitude};

    GeoPoint finalApproach{};
    // The negative distance goes backwards along the runway course: for a course of 90 degrees the
    // point lies 14 km west of the threshold. If no position results, the new end waypoint stays
    // but no final-approach point is added.
    if (!PositionFromCourseAndDistance(threshold, runway.Course, -kFinalApproachDistance, finalApproach)) {
        return;
    }
    CRouteManager::NamedPointEntry point{};
    SafeCopy(point.Label, " ", sizeof(point.Label));
    // Runway 26L gives "CF26L" with an ILS and "FAF26L" without one.
    SafeSprintf(point.Ident, sizeof(point.Ident), "%s%s", ils ? "CF" : "FAF", name);
    point.Latitude = finalApproach.Latitude;
    point.Longitude = finalApproach.Longitude;
    routeManager->InsertIlsWayPoint(point, ils);
}

void ArrivalTopPage::InsertMissedApproach()
{
    if (!HasPlan() || sharedRecord == nullptr) {
        return;
    }
    const EntryText end(routeManager->GetEndWayPointName(), kAirportLength + kRunwayLength);
    char airport[kAirportLength + 1]{};
    char runway[kRunwayLength + 1]{};
    SafeCopy(airport, end.Get(), sizeof(airport));
    // An end name of four characters or fewer has no runway part, and the runway then stays empty
    // in the request.
    if (end.Length() > kAirportLength) {
        SafeCopy(runway, end.Get() + kAirportLength, sizeof(runway));
    }
    char names[2][20]{};
    ProcedureRequest request{};
    SafeCopy(request.Path, sharedRecord->control.MappFile, sizeof(request.Path));
    request.Found = 0;
    request.Airport = airport;
    request.Runway = runway;
    request.Capacity = 1;
    request.Names[0] = names[0];
    request.Names[1] = names[1];
    // The search runs without the wait byte and without a log entry, so a runway that has no
    // missed approach is passed over silently.
    if (!Access().FindMapp(request)) {
        return;
    }
    // The missed approach goes into the slot after the end waypoint, so the place is taken once
    // the approach is in the route.
    const int32_t place = routeManager->GetLastEndSlot() + 1;
    RunWithWait([this, place](CFltPlanAccess& access) { return access.InsertMapp(place, *routeManager); });
}

void ArrivalTopPage::EraseArrival()
{
    if (!HasPlan()) {
        return;
    }
    RoutePageInterface& r = *record;
    r.ArrivalPageState = 0;
    r.ArrivalProcedureNames[1].Entered = 0;
    r.ArrivalProcedureNames[kArrivalTopPageInsertStarItem].Entered = 0;
    r.ChosenStar = kNoSelection;
    // The -1 is read by the APPROACH VIAS page as an empty list.
    r.ApproachViaCount = kNoSelection;
    routeManager->DeleteTempStar();
    ilsApproach = 0;
    // An item chosen since the last INSERT goes; the inserted arrival stays. The transition goes
    // with its STAR: left temporary it would keep ERASE and INSERT on the pages with no STAR.
    if (r.ArrivalSelection[0].Active == 0) {
        ClearSelectionEntry0(kArrivalTopPageInsertArrivalKind);
    }
    if (r.ArrivalSelection[kArrivalTopPageInsertStarItem].Active == 0) {
        ClearSelectionEntry2(kArrivalTopPageInsertArrivalKind);
    }
    if (r.ArrivalSelection[1].Active == 0) {
        ClearSelectionEntry1(kArrivalTopPageInsertArrivalKind);
    }
    if (r.ArrivalSelection[3].Active == 0) {
        ClearSelectionEntry3(kArrivalTopPageInsertArrivalKind);
    }
    routeManager->RemoveDoubleDiscontinuities();
    r.IlsApproach = 0;
    r.ApproachKind = 0;
    Shared().SelectedStar = kNoSelection;
    Shared().SelectedTransition = kNoSelection;
}
