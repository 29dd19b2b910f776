#pragma once
// The shared fixture of the route-manager tests: a route manager on heap data records, initialised,
// and helpers that build a flight plan slot by slot the way the editing operations do (create,
// place at the count, count up).
#include "fmgs/records/FmgsRecords.h"
#include "fmgs/route/CRouteManager.h"
#include "base/text/TextFunctions.h"
#include "support/Formatted.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

class RouteManagerFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ClearFmgsRecord(*record);
        ClearRoutePerf(*perf);
        pair = CRouteManager::RecordPair{record.get(), perf.get()};
        ASSERT_TRUE(manager->InitialiseRouteManagement(&pair)) << manager->GetErrorText();
    }

    // A record of the kind at a position near the sample data's area.
    static waypoint Record(const char* ident, int32_t kind, double lat = 51.0, double lon = 1.0)
    {
        waypoint r{};
        SafeCopy(r.ident, ident, sizeof(r.ident));
        r.type = kind;
        r.lat = lat;
        r.lon = lon;
        r.orig_lat = lat;
        r.orig_lon = lon;
        r.database_id = -1;
        return r;
    }

    // A new waypoint at the end of the plan.
    CWayPoint* Append(const char* ident, int32_t kind)
    {
        waypoint r = Record(ident, kind, 51.0 + 0.1 * manager->GetWayPointCount(), 1.0);
        CWayPoint* point = manager->CreateNewWayPoint(r);
        EXPECT_NE(point, nullptr) << ident;
        manager->SetSlot(manager->GetWayPointCount(), point);
        manager->IncrementWayPointIndex();
        return point;
    }

    // One waypoint per kind, named W0, W1, ... after its slot.
    void BuildPlan(std::initializer_list<int32_t> kinds)
    {
        for (const int32_t kind : kinds) {
            const std::string name = Formatted("W%d", manager->GetWayPointCount());
            Append(name.c_str(), kind);
        }
    }

    std::string NameAt(int32_t slot)
    {
        CWayPoint* point = manager->GetWayPoint(slot);
        return point != nullptr ? point->GetName() : "<empty>";
    }

    // The plan INIT A builds for a city pair: the origin, a discontinuity, the destination and
    // the end of route. The origin and the destination become the start and end waypoints, the
    // start with the kind given (else the origin's own).
    void PlanCityPair(const char* originIdent, const char* destinationIdent,
                      std::optional<int32_t> startKind = std::nullopt)
    {
        manager->AddOriginWayPoint(originIdent);
        manager->AddDestinationAirport(destinationIdent);
        manager->InsertEndOfRoute(2);
        manager->InsertDiscontinuity(1);
        waypoint origin{};
        waypoint destination{};
        ASSERT_TRUE(manager->GetWayPointData(0, origin));
        ASSERT_TRUE(manager->GetWayPointData(2, destination));
        if (startKind) {
            origin.type = *startKind;
        }
        manager->SetStartWayPoint(origin);
        manager->SetEndWayPoint(destination);
    }

    // The waypoints of the kind in the plan.
    int32_t CountOfKind(int32_t kind)
    {
        int32_t count = 0;
        for (int32_t slot = 0; slot < manager->GetWayPointCount(); ++slot) {
            CWayPoint* point = manager->GetWayPoint(slot);
            count += point != nullptr && point->GetType() == kind ? 1 : 0;
        }
        return count;
    }

    std::unique_ptr<RoutePageInterface> record = std::make_unique<RoutePageInterface>();
    std::unique_ptr<RoutePerfInterface> perf = std::make_unique<RoutePerfInterface>();
    CRouteManager::RecordPair pair{};
    std::unique_ptr<CRouteManager> manager = std::make_unique<CRouteManager>();
};
