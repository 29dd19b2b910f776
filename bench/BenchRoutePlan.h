#pragma once
// The flight plan of the route-manager benchmarks: a route manager on heap data records in cruise,
// logging disabled, with a plan of 248 waypoints (or the count given) along the great circle from
// EGLL to EDDF, every third leg bent by a few degrees so that turns are computed.
#include "base/files/LogFileClass.h"
#include "base/numerics/GreatCircle.h"
#include "fmgs/records/FmgsRecords.h"
#include "fmgs/route/CRouteManager.h"

#include <cstdio>
#include <memory>

struct BenchRoutePlan {
    static constexpr int32_t kDefaultWayPoints = 248;
    static constexpr double kDegreesPerRadian = 57.29577951308232;

    explicit BenchRoutePlan(int32_t count = kDefaultWayPoints)
    {
        const int32_t wayPoints = count < 2 ? 2 : (count > CRouteManager::kLastSlot ? CRouteManager::kLastSlot : count);
        LogFileClass::EnableLogging(false);
        ClearFmgsRecord(*record);
        ClearRoutePerf(*perf);
        pair = CRouteManager::RecordPair{record.get(), perf.get()};
        manager->InitialiseRouteManagement(&pair);
        record->HostInputs.FlightPhase = 4;
        record->HostInputs.AircraftLatitude = 51.45;
        record->HostInputs.AircraftLongitude = -0.40;
        const GeoPosition from{-0.4619, 51.4706, 0.0};
        const GeoPosition to{8.5706, 50.0333, 0.0};
        const double step = GreatCircleDistance(from, to) / (wayPoints - 1);
        GeoPosition at = from;
        for (int32_t i = 0; i < wayPoints; ++i) {
            waypoint r{};
            std::snprintf(r.ident, sizeof(r.ident), "G%03d", i % 1000);
            r.type = i + 1 == wayPoints ? END_WAYPOINT : STANDARD_WAYPOINT;
            r.lat = r.orig_lat = at.Latitude;
            r.lon = r.orig_lon = at.Longitude;
            r.tgt_vtas = 230.0;
            r.database_id = -1;
            CWayPoint* point = manager->CreateNewWayPoint(r);
            manager->SetSlot(manager->GetWayPointCount(), point);
            manager->IncrementWayPointIndex();
            const double course = GreatCircleCourse(to, at) * kDegreesPerRadian + (i % 3 == 0 ? 170.0 : 180.0);
            GeoPoint next{};
            PositionFromCourseAndDistance(at, course >= 360.0 ? course - 360.0 : course, step, next);
            at = ToGeoPosition(next);
        }
    }

    void Pass()
    {
        for (int32_t slot = 0; slot < manager->GetWayPointCount(); ++slot) {
            manager->UpdateWayPointLeg(slot);
        }
    }

    std::unique_ptr<RoutePageInterface> record = std::make_unique<RoutePageInterface>();
    std::unique_ptr<RoutePerfInterface> perf = std::make_unique<RoutePerfInterface>();
    CRouteManager::RecordPair pair{};
    std::unique_ptr<CRouteManager> manager = std::make_unique<CRouteManager>();
};
