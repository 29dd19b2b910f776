#include "fmgs/route/FillWaypointFromDatabase.h"

#include "base/text/TextFunctions.h"
#include "navdata/CWayPointManager.h"

bool FillWaypointFromDatabase(int32_t id, const CWayPointManager& database, waypoint& record)
{
    NavAidRecord found{};
    if (!database.GetById(id, &found)) {
        return false;
    }
    // A fix comes back with its identifier in Name; a navaid's Name is the station's long name.
    const char* ident = id >= CWayPointManager::kFixIdBase ? found.Name : found.Identifier;
    SafeCopy(record.ident, ident, sizeof(record.ident));
    record.lat = found.Latitude;
    record.lon = found.Longitude;
    record.orig_lat = found.Latitude;
    record.orig_lon = found.Longitude;
    record.database_id = id;
    return true;
}
