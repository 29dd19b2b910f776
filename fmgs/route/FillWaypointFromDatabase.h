#pragma once
// The one place where a navigation-database id becomes a waypoint record: the route manager's
// insertions call this rather than each converting the look-up's own record.
#include "fmgs/records/FmgsRecords.h"

#include <cstdint>

class CWayPointManager;

// Sets ident (the navaid's identifier or the fix's name, at most 9 characters), lat, lon,
// orig_lat, orig_lon and database_id, and leaves every other field as the caller had it. False,
// record untouched, for an id the look-up refuses.
bool FillWaypointFromDatabase(int32_t id, const CWayPointManager& database, waypoint& record);
