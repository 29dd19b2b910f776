#pragma once
// What the MCDU page fuzz targets share: a small navigation database with duplicate idents (three
// fixes "TWINS", two VORs "DUP"), written once into the fuzz folder and read into process-wide
// managers, and the flight-plan waypoints the targets build their plans from.
#include "FuzzFolder.h"

#include "base/text/TextFunctions.h"
#include "fmgs/perf/CPerformanceManager.h"
#include "fmgs/records/FmgsRecords.h"
#include "fmgs/route/CRouteManager.h"
#include "fmgs/route/WaypointVocabulary.h"
#include "navdata/CAirportManager.h"
#include "navdata/CRunwayManager.h"
#include "navdata/CWayPointManager.h"

#include <fstream>
#include <memory>
#include <string>

namespace mcdufuzz {

// Airports, fixes (three "TWINS") and navaids (two "DUP") in the formats of assets/navdata.
inline void WriteDatabase(const std::string& folder)
{
    std::ofstream(folder + "/Airports.dat")
        << "Airports: identifier|latitude|longitude|elevation ft|magnetic variation degrees|name\n"
           "; $Version$ = 1\nEGLL|51.4706|-0.4619|83|-0.5|LONDON HEATHROW\n"
           "EGKK|51.1481|-0.1903|202|-0.5|LONDON GATWICK\nEDDF|50.0333|8.5706|364|2.0|FRANKFURT MAIN\n";
    std::ofstream(folder + "/Fixes.dat") << "Fixes: identifier|latitude|longitude\n"
                                             "KONAN|51.3308|2.0000\nTWINS|53.1|1.0\nTWINS|53.0|1.0\nTWINS|52.9|1.0\n";
    std::ofstream(folder + "/qztvor.dat") << "VOR stations\n;AIRAC cycle: 2401\nBIG 51.3308 0.0325 115.10 ;BIGGIN\n"
                                              "DUP 50.5 1.0 112.10 ;DUP ONE\nDUP -10.0 1.0 116.20 ;DUP TWO\n";
    std::ofstream(folder + "/qztndb.dat") << "NDB stations\n;AIRAC cycle: 2401\nEPM 51.3194 -0.3717 316.0 ;EPSOM\n";
}

// The database managers, read once: their tables are process-wide.
struct Databases {
    Databases()
    {
        const std::string& folder = FuzzFolder::Instance().Get();
        WriteDatabase(folder);
        FuzzFolder::Require(airports->ReadDataBase((folder + "/Airports.dat").c_str()));
        FuzzFolder::Require(navAids->ReadFixDataBase((folder + "/Fixes.dat").c_str()));
        FuzzFolder::Require(navAids->ReadNavAidDataBase(folder.c_str()));
    }
    std::unique_ptr<CWayPointManager> navAids = std::make_unique<CWayPointManager>();
    std::unique_ptr<CAirportManager> airports = std::make_unique<CAirportManager>();
    std::unique_ptr<CRunwayManager> runways = std::make_unique<CRunwayManager>();
    std::unique_ptr<CPerformanceManager> performance = std::make_unique<CPerformanceManager>();
};

inline Databases& Data()
{
    static Databases data;
    return data;
}

inline waypoint PlanRecord(const char* ident, int32_t kind, double latitude, double longitude)
{
    waypoint r{};
    SafeCopy(r.ident, ident, sizeof(r.ident));
    r.type = kind;
    r.lat = latitude;
    r.lon = longitude;
    r.orig_lat = latitude;
    r.orig_lon = longitude;
    r.database_id = -1;
    r.alt_constraint = NO_CSTR;
    r.dist_to_next = 18520.0;
    return r;
}

inline void Add(CRouteManager& manager, waypoint r)
{
    const int32_t slot = manager.GetWayPointCount();
    r.slot = static_cast<uint16_t>(slot);
    CWayPoint* point = manager.CreateNewWayPoint(r);
    FuzzFolder::Require(point != nullptr);
    manager.SetSlot(slot, point);
    manager.IncrementWayPointIndex();
    point->SetSlot(static_cast<uint16_t>(slot));
}

} // namespace mcdufuzz
