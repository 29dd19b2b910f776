// The MCDU page base's place lookup: a typed ident as an airport of the database or as a waypoint
// of the flight plan, into a navigation record or a place record. Whole metres and degrees are
// saturated, so a host value beyond the i32 range (or NaN) cannot make the conversion undefined.
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/framework/McduEntryText.h"
#include "fmgs/route/CRouteManager.h"
#include "navdata/CNavAidManager.h"
#include "platform/Saturate.h"

#include <cstring>

namespace {

constexpr int32_t kAirportType = 22;
constexpr int32_t kRouteWaypointType = 20;
constexpr int32_t kPlaceIdentLength = 9;

// The navigation record of an airport.
void FillAirport(NavAidRecord* out, const AirportRecord& airport)
{
    std::memset(out, 0, sizeof(*out));
    SafeCopy(out->Identifier, airport.Identifier, sizeof(out->Identifier));
    out->Type = kAirportType;
    out->Latitude = airport.Latitude;
    out->Longitude = airport.Longitude;
    out->Spare1 = plat::SaturateToInt(airport.Elevation);
    out->Spare2 = plat::SaturateToInt(airport.MagneticVariation);
}

} // namespace

bool CMcduBasePage::FindPlace(const char* ident, NavAidRecord* out)
{
    if (out == nullptr) {
        return false;
    }
    const EntryText name(ident);
    AirportRecord airport{};
    if (name.Length() > 0 && airportDatabase.GetAirport(name.Get(), &airport)) {
        FillAirport(out, airport);
        return true;
    }
    McduPlaceRecord place{};
    if (!FindRoutePlace(name.Get(), &place)) {
        return false;
    }
    std::memset(out, 0, sizeof(*out));
    SafeCopy(out->Name, name.Get(), sizeof(out->Name));
    out->Type = kRouteWaypointType;
    out->Latitude = place.Point.lat;
    out->Longitude = place.Point.lon;
    out->Spare1 = plat::SaturateToInt(place.Point.tgt_alt);
    out->Spare2 = 0;
    return true;
}

bool CMcduBasePage::IsKnownPlace(const char* ident, McduPlaceRecord* place)
{
    return FindAirportPlace(ident, place) || FindRoutePlace(ident, place);
}

bool CMcduBasePage::FindAirportPlace(const char* ident, McduPlaceRecord* place)
{
    const EntryText name(ident);
    AirportRecord airport{};
    if (place == nullptr || name.Length() == 0 || !airportDatabase.GetAirport(name.Get(), &airport)) {
        return false;
    }
    *place = McduPlaceRecord{};
    SafeCopy(place->Point.ident, EntryText(name.Get(), kPlaceIdentLength).Get(), sizeof(place->Point.ident));
    place->Point.lat = airport.Latitude;
    place->Point.lon = airport.Longitude;
    place->Elevation = airport.Elevation;
    place->MagneticVariation = airport.MagneticVariation;
    SafeCopy(place->AirportIdent, airport.Identifier, sizeof(place->AirportIdent));
    return true;
}

bool CMcduBasePage::FindRoutePlace(const char* ident, McduPlaceRecord* place)
{
    const EntryText name(ident);
    if (place == nullptr || routeManager == nullptr || name.Length() == 0) {
        return false;
    }
    const int32_t id = routeManager->FindUniqueIdByName(name.Get());
    waypoint point{};
    if (id < 0 || !routeManager->AcquireWayPoint(point, id)) {
        return false;
    }
    *place = McduPlaceRecord{};
    place->Point = point;
    return true;
}

bool CMcduBasePage::FindAirportRecord(const char* ident, NavAidRecord* out)
{
    const EntryText name(ident);
    if (out == nullptr || name.Length() == 0) {
        return false;
    }
    // Index 0 is a real airport; below 0 is none.
    const int32_t index = airportDatabase.SearchAirportIdent(name.Get());
    AirportRecord airport{};
    if (index < 0 || !airportDatabase.GetAirportRecord(index, &airport)) {
        return false;
    }
    FillAirport(out, airport);
    return true;
}
