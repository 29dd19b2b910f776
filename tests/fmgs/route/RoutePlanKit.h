#pragma once
// The flight plans of the route-geometry tests: EGLL to LFPG over sample stations of
// assets/navdata, a long plan of points along the great circle from EGLL to EDDF, the aircraft state
// in the host inputs, and the leg values (courses, leg lengths, distances from the start) that one
// pass of leg updates leaves on the waypoints; RunPass runs one such pass.
#include "RouteManagerFixture.h"

#include "base/numerics/GreatCircle.h"

#include <initializer_list>

class RoutePlanKit : public RouteManagerFixture {
protected:
    struct Point {
        const char* Ident;
        int32_t Kind;
        double Latitude;
        double Longitude;
    };

    static constexpr Point kHeathrow{"EGLL", RUNWAY_WAYPOINT, 51.4706, -0.4619};
    static constexpr Point kBiggin{"BIG", STANDARD_WAYPOINT, 51.3308, 0.0325};
    static constexpr Point kDetling{"DET", STANDARD_WAYPOINT, 51.3040, 0.5972};
    static constexpr Point kDover{"DVR", STANDARD_WAYPOINT, 51.1625, 1.3597};
    static constexpr Point kDeGaulle{"LFPG", END_WAYPOINT, 49.0097, 2.5479};
    static constexpr Point kFrankfurt{"EDDF", END_WAYPOINT, 50.0333, 8.5706};

    CWayPoint* Place(const Point& p)
    {
        waypoint r = Record(p.Ident, p.Kind, p.Latitude, p.Longitude);
        CWayPoint* point = manager->CreateNewWayPoint(r);
        EXPECT_NE(point, nullptr) << p.Ident;
        manager->SetSlot(manager->GetWayPointCount(), point);
        manager->IncrementWayPointIndex();
        return point;
    }

    void PlaceRoute(std::initializer_list<Point> points)
    {
        for (const Point& p : points) {
            Place(p);
        }
    }

    void BuildRoute(std::initializer_list<Point> points)
    {
        PlaceRoute(points);
        MeasureLegs();
    }

    // An empty plan on a new route manager over the same records.
    void NewPlan()
    {
        manager = std::make_unique<CRouteManager>();
        ASSERT_TRUE(manager->InitialiseRouteManagement(&pair)) << manager->GetErrorText();
    }

    // One pass of leg updates, slot 0 first, as the route cycle hands them over.
    void RunPass()
    {
        for (int32_t slot = 0; slot < manager->GetWayPointCount(); ++slot) {
            manager->UpdateWayPointLeg(slot);
        }
    }

    void BuildLondonParis() { BuildRoute({kHeathrow, kBiggin, kDetling, kDover, kDeGaulle}); }

    // count points, EGLL first and EDDF last, evenly along the great circle between them.
    void BuildGreatCircle(int32_t count)
    {
        const GeoPosition from{kHeathrow.Longitude, kHeathrow.Latitude, 0.0};
        const GeoPosition to{kFrankfurt.Longitude, kFrankfurt.Latitude, 0.0};
        const double length = GreatCircleDistance(from, to);
        Place(kHeathrow);
        GeoPosition at = from;
        for (int32_t i = 1; i + 1 < count; ++i) {
            const double course = GreatCircleCourse(to, at) * 57.29577951308232;
            GeoPoint next{};
            PositionFromCourseAndDistance(at, course < 180.0 ? course + 180.0 : course - 180.0,
                                          length / (count - 1), next);
            at = ToGeoPosition(next);
            char ident[10];
            std::snprintf(ident, sizeof(ident), "G%03d", i);
            Place(Point{ident, STANDARD_WAYPOINT, at.Latitude, at.Longitude});
        }
        Place(kFrankfurt);
        MeasureLegs();
    }

    // Course, leg lengths and distance from the start of every slot, as a pass leaves them.
    void MeasureLegs()
    {
        double sum = 0.0;
        for (int32_t slot = 1; slot < manager->GetWayPointCount(); ++slot) {
            CWayPoint* prev = manager->GetWayPoint(slot - 1);
            CWayPoint* cur = manager->GetWayPoint(slot);
            const GeoPosition a{prev->GetLong(), prev->GetLat(), 0.0};
            const GeoPosition b{cur->GetLong(), cur->GetLat(), 0.0};
            const double leg = GreatCircleDistance(a, b);
            prev->SetCourse(InitialCourse(a, b, 0));
            prev->SetDistToNext(leg);
            cur->SetDistFromPrev(leg);
            sum += leg;
            cur->SetDistFromStart(sum);
            cur->SetSlot(static_cast<uint16_t>(slot));
        }
    }

    void SetAircraft(double latitude, double longitude, float track, uint32_t phase)
    {
        record->HostInputs.AircraftLatitude = latitude;
        record->HostInputs.AircraftLongitude = longitude;
        record->HostInputs.AircraftTrack = track;
        record->HostInputs.FlightPhase = phase;
    }

    static GeoPosition PositionOf(const CWayPoint* point) { return GeoPosition{point->GetLong(), point->GetLat(), 0.0}; }
};
