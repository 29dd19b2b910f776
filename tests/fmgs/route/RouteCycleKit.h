#pragma once
// The route-cycle tests: the hold kit's plans and databases, an aircraft in flight (phase, ground
// speed, the heading source's IRS record), plans along a meridian whose distances are exact, and a
// driver that runs the route cycle of ACT then SEC on every second 0.1 s step of the point-mass
// aircraft, as the frame schedule does, with the hold course while a hold is flown.
#include "HoldPlanKit.h"

#include <functional>

class RouteCycleKit : public HoldPlanKit {
protected:
    static constexpr uint32_t kCruise = 4;
    static constexpr float kGroundSpeed = 120.0F;  // m/s
    static constexpr double kMeridian = 1.0;       // degrees east: the test plans fly north along it

    void SetUp() override
    {
        HoldPlanKit::SetUp();
        ClearFmgsRecord(*secRecord);
        ClearRoutePerf(*secPerf);
        secPair = CRouteManager::RecordPair{secRecord.get(), secPerf.get()};
        sec->MakeSecondary();
        ASSERT_TRUE(sec->InitialiseRouteManagement(&secPair)) << sec->GetErrorText();
    }

    // The aircraft flies at the ground speed in the phase; its heading comes from IRS 1.
    void Fly(uint32_t phase = kCruise, double heading = 0.0)
    {
        record->HostInputs.FlightPhase = phase;
        record->HostInputs.GroundSpeed = kGroundSpeed;
        record->HostInputs.HostTrueAirspeed = kGroundSpeed;
        record->HostInputs.Irs[0].TrueTrack = static_cast<float>(NormaliseAngle180(heading));
        record->HostInputs.Irs[0].TrackValid = 1;
    }

    // Cycles with the aircraft on the ground until the creation suppression has run out, then in
    // flight.
    void Settle(uint32_t phase = kCruise)
    {
        record->HostInputs.FlightPhase = 1;
        for (int32_t n = 0; n < 200 && manager->GetSequencingSuppression() > 0; ++n) {
            manager->DoRouteUpdate();
        }
        Fly(phase);
    }

    // A point on the meridian, metres north of latitude 51.
    static Point North(const char* ident, int32_t kind, double metres)
    {
        return Point{ident, kind, 51.0 + metres / kMetresPerDegree, kMeridian};
    }

    // The aircraft on the meridian at that many metres north of latitude 51.
    void AircraftAt(double metres)
    {
        record->HostInputs.AircraftLatitude = 51.0 + metres / kMetresPerDegree;
        record->HostInputs.AircraftLongitude = kMeridian;
    }

    // A, B, C, D every 20 km along the meridian from latitude 51, B and C of the kinds.
    void BuildMeridian(int32_t kindB = STANDARD_WAYPOINT, int32_t kindC = STANDARD_WAYPOINT)
    {
        BuildRoute({North("A", STANDARD_WAYPOINT, 0.0), North("B", kindB, 20000.0), North("C", kindC, 40000.0),
                    North("D", END_WAYPOINT, 60000.0)});
    }

    // The exact metres the aircraft is from the waypoint.
    double DistanceTo(const CWayPoint* point)
    {
        return GreatCircleDistance(PositionOf(point), GeoPosition{record->HostInputs.AircraftLongitude,
                                                                   record->HostInputs.AircraftLatitude, 0.0});
    }

    // Places the aircraft the distance before B on the meridian (B is 20 km north of A).
    void BeforeB(double metres) { AircraftAt(20000.0 - metres); }

    // Steps of 0.1 s: the aircraft flies the course the function gives (the hold course while a
    // hold is flown), and every second step the route cycles of ACT and SEC run. Stops early when
    // the function `until` says so; the number of steps flown.
    int32_t FlySteps(int32_t steps, const std::function<double()>& course, const std::function<bool()>& until)
    {
        PointMassAircraft aircraft(*record);
        for (int32_t step = 0; step < steps; ++step) {
            const bool holding = record->HoldData.RouteStateFlag != 0;
            const double holdCourse = holding ? manager->GetHoldCourse(PointMassAircraft::kStep) : -1.0;
            aircraft.Fly(holding && holdCourse >= 0.0 ? holdCourse : course());
            record->HostInputs.Irs[0].TrueTrack = record->HostInputs.AircraftTrack;
            record->HostInputs.Irs[0].TrackValid = 1;
            record->HostInputs.GroundSpeed = record->HostInputs.HostTrueAirspeed;
            if (step % 2 == 1) {
                manager->DoRouteUpdate();
                sec->DoRouteUpdate();
            }
            if (until && until()) {
                return step + 1;
            }
        }
        return steps;
    }

    // The course (degrees) from the aircraft to the TO waypoint, -1 without one.
    double CourseToTo()
    {
        const CWayPoint* const to = manager->GetToWayPoint();
        return to != nullptr ? Normalise360(manager->GetCourseFromAircraft(PositionOf(to)) * 57.29577951308232) : -1.0;
    }

    static constexpr double kMetresPerDegree = kEarthRadius * 0.017453292519943295;  // along a meridian

    std::unique_ptr<RoutePageInterface> secRecord = std::make_unique<RoutePageInterface>();
    std::unique_ptr<RoutePerfInterface> secPerf = std::make_unique<RoutePerfInterface>();
    CRouteManager::RecordPair secPair{};
    std::unique_ptr<CRouteManager> sec = std::make_unique<CRouteManager>();
};
