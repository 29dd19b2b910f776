#pragma once
// The plans of the descent and climb-target tests: waypoints southwards along the meridian 1 E from
// latitude 52 at given leg lengths, with their kinds, phases and constraints and the target TAS the
// climb and cruise jobs leave (230 m/s); the straight part of every leg ends 250 m before its end;
// the destination end gets its target altitude. The state is what the performance cycle leaves:
// an A330 in CLIMB at 180 t, ZFW 150 t, the 250 kt / 10,000 ft speed limit, and a cruise altitude
// set by Cruise.
#include "PerformanceManagerFixture.h"

#include <vector>

class DescentPlanKit : public PerformanceManagerFixture {
protected:
    static constexpr double kStartLatitude = 52.0;
    static constexpr double kMeridian = 1.0;
    static constexpr double kMetresPerDegree = 6378137.0 * 0.017453292519943295; // along a meridian
    static constexpr double kTurnDistance = 250.0;                               // m
    static constexpr double kCruiseTas = 230.0;                                  // m/s
    static constexpr uint32_t kClimb = 3;
    static constexpr uint32_t kCruisePhase = 4;
    static constexpr uint32_t kDescent = 5;

    struct Leg {
        const char* Ident;
        int32_t Kind;
        double LegDistance; // m from the previous waypoint
        int32_t Phase;      // waypoint_pof
        int32_t Constraint; // wpt_alt_constraint
        double ConstraintAltitude;
    };

    void SetUp() override
    {
        PerformanceManagerFixture::SetUp();
        SetDescentState();
    }

    void SetDescentState()
    {
        performance->ResetSpeedLimits();
        record->HostInputs.FlightPhase = kClimb;
        record->ZeroFuelWeightKg = 150000.0;
        SetMemberWeights(180000.0, 180000.0, 160000.0);
    }

    // The last leg is the destination end; its target altitude is endAltitude.
    void PlaceDescent(const std::vector<Leg>& legs, double endAltitude = 0.0)
    {
        double latitude = kStartLatitude;
        CWayPoint* last = nullptr;
        for (const Leg& leg : legs) {
            latitude -= leg.LegDistance / kMetresPerDegree;
            waypoint r = Record(leg.Ident, leg.Kind, latitude, kMeridian);
            r.pof = leg.Phase;
            last = manager->CreateNewWayPoint(r);
            ASSERT_NE(last, nullptr) << leg.Ident;
            last->SetTgtVtas(kCruiseTas);
            if (leg.Constraint != NO_CSTR) {
                last->SetTgtAlt(leg.ConstraintAltitude, static_cast<wpt_alt_constraint>(leg.Constraint));
            }
            manager->SetSlot(manager->GetWayPointCount(), last);
            manager->IncrementWayPointIndex();
        }
        MeasureLegs();
        for (int32_t slot = 0; slot < manager->GetWayPointCount(); ++slot) {
            manager->GetWayPoint(slot)->SetTurnDistance(kTurnDistance);
        }
        last->SetTgtAlt(endAltitude);
    }

    // An empty plan on a new route manager, the manager bound to it and set up again, no help text.
    void StartAgain()
    {
        NewPlan();
        init.RouteManager = manager.get();
        ASSERT_TRUE(performance->Initialise(&init)) << performance->GetErrorText();
        manager->SetPerformanceManagerPtr(performance.get());
        SetDescentState();
        helpText[0] = '\0';
    }

    void Cruise(double altitude)
    {
        record->CruiseAltitude = altitude;
        SetCycleState(altitude, false, false);
    }

    int32_t TodSlot() { return manager->GetTopOfDescentSlot(); }
};
