// The DEPARTURES page's INSERT: the temporary SID made permanent, the inserted departure kept in
// the data record, the V2 point after the runway, and the automatic ILS tuning of the take-off
// runway.
#include "fmgs/mcdu/procedures/CDeparturePage.h"

#include "base/numerics/GreatCircle.h"
#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/framework/McduEntryText.h"
#include "fmgs/route/CRouteManager.h"
#include "fmgs/route/CWayPoint.h"
#include "platform/Saturate.h"

#include <cmath>
#include <cstring>

namespace {

// Turns the temporary SID into part of the route and records it as inserted, then adds a computed
// point beyond the runway when the first leg leaves room for it. Both that point and the ILS
// tuning, which the page runs a cycle later, start from the runway that SelectedRunway looks up,
// and are left out when none is chosen.
constexpr int32_t kCDeparturePageInsertDepartureKind = 1;
// The V2 point: this far beyond the runway's length from the threshold, this high above the
// runway, at this speed (m/s calibrated).
constexpr double kV2Beyond = 4300.0;
constexpr double kV2Height = 131.0;
constexpr double kV2Speed = 65.0;
constexpr int32_t kV2Slot = 1;
constexpr int32_t kComputedPointId = 130000;
constexpr int32_t kCDeparturePageInsertAirportIdentSize = 4;

} // namespace

void CDeparturePage::InsertTheSelection()
{
    // Old V2 and SID points are deleted by type, so this has to come before InsertTempSid brings
    // in new ones. The V2 point comes last because InsertV2Point measures to the waypoint that
    // then stands in slot 1.
    routeManager->RecalculateRoute();
    routeManager->DeleteWayPointsOfType(V2_WAYPOINT);
    routeManager->DeleteWayPointsOfType(SID_WAYPOINT);
    routeManager->InsertTempSid();
    routeManager->JoinSid();
    routeManager->RemoveDoubleDiscontinuities();
    const EntryText label(record->SidProcedureName, sizeof(record->SidProcedureName));
    routeManager->SetProcedureLabel(true, label.Get());

    CopySelectionNames(kCDeparturePageInsertDepartureKind);
    // DepartureInserted is what EnterFresh reloads and what DiffersFromInserted compares with, so
    // it has to follow every insertion into the route.
    StoreSelection(kCDeparturePageInsertDepartureKind, record->DepartureInserted);

    if (const ListedRunway* const listed = SelectedRunway()) {
        InsertV2Point(*listed);
    }
}

void CDeparturePage::InsertV2Point(const ListedRunway& listed)
{
    const RunwayRecord& runway = listed.Runway;
    CWayPoint* const first = routeManager->GetWayPoint(kV2Slot);
    if (first == nullptr || first->HasAltTermination()) {
        return;
    }
    const GeoPosition threshold{runway.Longitude, runway.Latitude, 0.0};
    const GeoPosition point{first->GetLongitude(false), first->GetLatitude(false), 0.0};
    const double distance = runway.Length + kV2Beyond;
    // A 3000 m runway needs the first point at least 7300 m from the threshold; nearer than that,
    // no V2 point is made. The negated test also turns away a NaN distance.
    if (!(GreatCircleDistance(threshold, point) >= distance)) {
        return;
    }
    const EntryText origin(record->OriginIdent, kCDeparturePageInsertAirportIdentSize);
    const EntryText designator(runway.Designator, sizeof(runway.Designator));
    char key[16]{};
    SafeSprintf(key, sizeof(key), "%s%s", origin.Get(), designator.Get());
    double course = runway.Course;
    RunwayPair pair{};
    if (runwayManager != nullptr && runwayManager->GetRunwayPair(key, &pair)) {
        course = pair.Course;
    } else {
        Log("CDeparturePage::InsertTheSelection->Unable to get Rnw details for %s", key);
    }
    CRouteManager::RunwayEntry entry{};
    entry.Slot = kV2Slot;
    entry.DataBaseId = kComputedPointId;
    entry.Altitude = runway.Elevation + kV2Height;
    entry.Course = course;
    entry.Speed = kV2Speed;
    // Rounded down to tens of feet: a runway at 25 m gives 156 m, about 512 ft, and the ident 510.
    const double feet = std::floor(entry.Altitude * kMetresToFeet / 10.0) * 10.0;
    SafeSprintf(entry.Ident, sizeof(entry.Ident), "%d", plat::SaturateToInt(feet));
    routeManager->InsertV2Waypoint(entry, distance);
    routeManager->SetCourseLabel(true, static_cast<double>(plat::SaturateToInt(course)));
}

void CDeparturePage::TuneTakeOffIls()
{
    // An RNV copy is not of type kIlsRunway, so choosing it leaves the ILS settings as they were.
    const ListedRunway* const listed = SelectedRunway();
    // An approach chosen on the ARRIVAL page keeps the ILS for the arrival.
    if (listed == nullptr || ApproachTypeOf(listed->Runway) != kIlsRunway || record->ArrivalSelection[0].Active != 0) {
        return;
    }
    IlsGroup& ils = record->Ils;
    ils.IlsTuned = 1;
    ils.IlsManual = 0;
    ils.IlsRunwayId = listed->DataBaseIndex;
    ils.DepartureIlsRunway = listed->DataBaseIndex;
    ils.ArrivalIlsRunway = -1;
    const EntryText ident(listed->Runway.IlsIdentifier, sizeof(listed->Runway.IlsIdentifier));
    std::memset(ils.IlsIdent, 0, sizeof(ils.IlsIdent));
    SafeCopy(ils.IlsIdent, ident.Get(), sizeof(ils.IlsIdent));
    ils.IlsFrequency = listed->Runway.IlsFrequency;
    const int32_t course = plat::SaturateRound(GetMagneticCourse(listed->Runway));
    // Clamped before the cast, since a negative course would wrap to a large unsigned value.
    ils.IlsCourse = static_cast<uint16_t>(course < 0 ? 0 : (course > 360 ? 360 : course));
}
