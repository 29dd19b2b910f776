/*
 * Builds waypoints from a place and a distance and inserts them into the plan. A navaid, a
 * database record or a typed entry goes through InsertPdWayPointByPlace, which uses a bearing;
 * InsertPdWaypint instead starts at a waypoint of the plan and follows its legs. Both leave the
 * position in ComputedPosition, where InsertPlacePoint reads it, so nothing may compute another
 * position in between.
 */
#include "fmgs/route/CRouteManager.h"

#include "base/numerics/AngleNormalisation.h"
#include "base/numerics/GreatCircle.h"
#include "base/text/TextFunctions.h"

#include <cmath>

namespace {
// A navaid is named by its identifier; a fix, and a place from an entry, by its name.
void CopyPlaceName(char* out, int32_t size, const NavAidRecord& place)
{
    if (place.Identifier[0] != '\0') {
        SafeCopy(out, place.Identifier, static_cast<int32_t>(sizeof(place.Identifier)) + 1);
    } else {
        SafeCopy(out, place.Name, size);
    }
}
} // namespace

// The shared position is zeroed first and set only from a finite result, so a failed call does not
// leave an earlier position behind.
bool CRouteManager::MovePosition(double latitude, double longitude, double course, double distance)
{
    ComputedPosition = GeoPosition{};
    GeoPoint out{};
    if (!PositionFromCourseAndDistance(GeoPosition{longitude, latitude, 0.0}, course, distance, out) ||
        !std::isfinite(out.Latitude) || !std::isfinite(out.Longitude)) {
        return false;
    }
    ComputedPosition = ToGeoPosition(out);
    return true;
}

void CRouteManager::ReportPlacePositionFailure(double distance, const char* placeName)
{
    char text[kHelpTextSize];
    SafeSprintf(text, kHelpTextSize, "Internal Error can not find position %f from %s ", distance, placeName);
    SetHelpText(text);
    Log.Log("CRouteManager::InsertPdWaypint->Could not compute a new position");
}

// Expects ComputedPosition to be set already. The slot is checked before a waypoint is created,
// and the route change is reported only after the insertion has succeeded.
bool CRouteManager::InsertPlacePoint(int32_t slot, const char* name, bool temporary, const CWayPoint* targets)
{
    if (!CanInsertAt(slot)) {
        return false;
    }
    waypoint record = PointRecord(name, temporary ? TEMPORAY_WAYPOINT : STANDARD_WAYPOINT, POF_CLIMB,
                                  ComputedPosition.Latitude, ComputedPosition.Longitude);
    record.aux_index = slot;
    record.database_id = kNoDataBaseId;
    // With a place from the plan, the new point takes over its target altitude and speed; a null
    // pointer leaves those of PointRecord.
    if (targets != nullptr) {
        record.tgt_alt = targets->GetTgtAlt();
        record.tgt_ias_spd = targets->GetTgtIASSpd();
    }
    CWayPoint* const point = CreateWayPointForSlot(record, slot);
    if (point == nullptr || !InsertAndRecalculate(slot, point)) {
        return false;
    }
    SetRouteChange("InsertPdWaypint", true);
    return true;
}

bool CRouteManager::InsertPdWayPointByPlace(const NavAidRecord& place, int32_t slot, const char* name, double bearing,
                                            double distance, bool temporary)
{
    char placeName[kPlaceNameSize];
    CopyPlaceName(placeName, kPlaceNameSize, place);
    const double variation = Terrain.GetMagVar(place.Latitude, place.Longitude);
    // The bearing is magnetic and the variation is added to make it true: 350 with a variation of
    // 15 gives 365, normalised to 5.
    const double trueBearing = Normalise360(bearing + variation);
    if (!MovePosition(place.Latitude, place.Longitude, trueBearing, distance)) {
        ReportPlacePositionFailure(distance, placeName);
        return false;
    }
    return InsertPlacePoint(slot, name, temporary, nullptr);
}

bool CRouteManager::InsertPdWayPointById(int32_t slot, const char* name, int32_t dataBaseId, double bearing,
                                         double distance, bool temporary)
{
    NavAidRecord place{};
    // The lookup has to succeed first; on an unknown id nothing is inserted and no help text is
    // set here.
    return WayPointDatabase.GetById(dataBaseId, &place) &&
           InsertPdWayPointByPlace(place, slot, name, bearing, distance, temporary);
}

bool CRouteManager::InsertPdWayPointFromEntry(const PlaceBearingEntry& entry)
{
    // The identifier stays empty, so CopyPlaceName falls back to the name. That same name is also
    // given to the new waypoint.
    NavAidRecord place{};
    SafeCopy(place.Name, entry.Name, static_cast<int32_t>(sizeof(place.Name)));
    place.Latitude = entry.Latitude;
    place.Longitude = entry.Longitude;
    return InsertPdWayPointByPlace(place, entry.Slot, place.Name, entry.Bearing, entry.Distance, entry.Temporary != 0);
}

// The distance is signed: positive lies beyond the place, negative before it. The place has to be
// in the plan already.
bool CRouteManager::InsertPdWaypint(int32_t slot, const char* name, const PbdEntry& entry, bool temporary)
{
    char placeName[kLabelSize];
    SafeCopy(placeName, entry.Place, kLabelSize);
    char text[kHelpTextSize];
    const int32_t at = FindSlotByName(placeName);
    // Slot 0 is refused too, so the slot before the place, read further down, is at least 0.
    if (at < 1) {
        SafeSprintf(text, kHelpTextSize, "%s is not in the flight plan", placeName);
        SetHelpText(text);
        Log.Log("CRouteManager::InsertPdWaypint->Place name not in flight plan");
        return false;
    }
    const CWayPoint* const place = GetWayPoint(at);
    if (place == nullptr) {
        SafeSprintf(text, kHelpTextSize, "Internal Error can not find %s is in the flight plan", placeName);
        SetHelpText(text);
        Log.Log("CRouteManager::InsertPdWaypint->Wpt %s returned NULL pointer", placeName);
        return false;
    }
    // Forward along the leg that starts at the place; a point before it goes back along the leg
    // that ends there, on that leg's course at its end.
    GeoPoint point{};
    const GeoPoint from{place->GetLongitude(true), place->GetLatitude(true)};
    const CWayPoint* const before = GetWayPoint(at - 1);
    // At -9260 m with a stored course of 90 on the leg before, PointOnCourse goes 9260 m back,
    // towards 270. Without a waypoint before the place, a negative distance is measured back from
    // the course of the leg that starts there. A distance that is not finite fails on either path.
    const bool placed = entry.Distance >= 0.0 || before == nullptr
                            ? PlaceAlongLeg(at, from, entry.Distance, point)
                            : PointOnCourse(from, before->GetCourse(), entry.Distance, point);
    if (!placed) {
        ReportPlacePositionFailure(entry.Distance, placeName);
        return false;
    }
    ComputedPosition = ToGeoPosition(point);
    return InsertPlacePoint(slot, name, temporary, place);
}
