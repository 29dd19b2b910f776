#include "fmgs/perf/CPerformanceManager.h"

#include "PerformanceManagerFixture.h"
#include "base/numerics/GreatCircle.h"
#include "fmgs/perf/PerformanceUnits.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {
using perfunits::kKnotsToMs;

constexpr double kPi = 3.141592653589793;

class CPerformanceManagerClimbTest : public PerformanceManagerFixture {
protected:
    // The departure EGLL - A - B - C - D - LFPG, flown south, the climb waypoints at C LEVEL so that
    // the profile keeps their target speeds. The legs' straight parts end 250 m before each turn.
    void BuildDeparture(int32_t secondKind = STANDARD_WAYPOINT)
    {
        PlacePlan({{"EGLL", RUNWAY_WAYPOINT, 0.0, POF_RUNWAY, NO_CSTR, 0.0, 0.0, 80.0},
                   {"A", secondKind, kLegs[1], POF_CLIMB_LEVEL, NO_CSTR, 0.0, 0.0, 150.0},
                   {"B", STANDARD_WAYPOINT, kLegs[2], POF_CLIMB_LEVEL, NO_CSTR, 0.0, 0.0, 150.0},
                   {"C", STANDARD_WAYPOINT, kLegs[3], POF_CLIMB_LEVEL, NO_CSTR, 0.0, 0.0, 160.0},
                   {"D", STANDARD_WAYPOINT, kLegs[4], POF_CLIMB_LEVEL, NO_CSTR, 0.0, 0.0, 180.0},
                   {"E", STANDARD_WAYPOINT, kLegs[5], POF_CLIMB_LEVEL, NO_CSTR, 0.0, 0.0, 200.0},
                   {"LFPG", END_WAYPOINT, kLegs[6], POF_CLIMB_LEVEL, NO_CSTR, 0.0, 0.0, 200.0}});
        for (int32_t i = 0; i + 1 < manager->GetWayPointCount(); ++i) {
            CWayPoint* const point = manager->GetWayPoint(i);
            point->SetCourse(kPi);
            point->SetDistToNext(manager->GetWayPoint(i + 1)->GetDistFromPrev());
            point->SetTurnDistance(250.0);
        }
        manager->UpDateToFrom();
        record->HostInputs.FlightPhase = FmgsPhase::Preflight;
        record->OriginElevation = 100.0;
        record->ClimbSpeedLimitAltitude = 3048.0;
        record->ClimbSpeedLimitSpeed = 250.0 * kKnotsToMs;
        CostIndex(*record) = 500;
        SetMemberWeights(180000.0, 180000.0, 0.0);
    }

    void SetCruise(double altitude)
    {
        record->CruiseAltitude = altitude;
        record->CruiseAltitudeEcho = altitude;
        SetCycleState(altitude, false, false);
    }

    double ClimbRate(double altitude, double tas, double weight)
    {
        return performance->GetA330Tables().GetClimbRate(RateQuery{altitude, tas, weight, 1.0});
    }

    static constexpr double kLegs[] = {0.0, 20000.0, 30000.0, 40000.0, 60000.0, 80000.0, 100000.0};
    CAtmosphere atmosphere;
};

TEST_F(CPerformanceManagerClimbTest, V2PointIsPredictedAtTakeOffAltitudePlus500Feet)
{
    BuildDeparture(V2_WAYPOINT);
    SetCruise(10000.0);
    record->OnGround = 1;
    record->HostInputs.AircraftAltitude = 80.0f;
    const uint32_t phases[] = {FmgsPhase::Preflight, FmgsPhase::TakeOff};
    for (const uint32_t phase : phases) {
        record->HostInputs.FlightPhase = phase;
        performance->ComputeClimbProfile(false);
        EXPECT_DOUBLE_EQ(ClimbPoint(1).EstimatedAltitude, 80.0 + 152.4) << phase;
    }
    // In the air the take-off altitude stays as it was taken.
    record->OnGround = 0;
    record->HostInputs.AircraftAltitude = 900.0f;
    performance->ComputeClimbProfile(false);
    EXPECT_DOUBLE_EQ(ClimbPoint(1).EstimatedAltitude, 80.0 + 152.4);
    record->HostInputs.FlightPhase = FmgsPhase::Climb;
    performance->ComputeClimbProfile(false);
    EXPECT_DOUBLE_EQ(ClimbPoint(1).EstimatedAltitude, 900.0); // no distance to the TO waypoint yet
}

TEST_F(CPerformanceManagerClimbTest, SpeedLimitCorrectionOnce)
{
    BuildDeparture();
    SetCruise(10000.0);
    CWayPoint* const b = manager->GetWayPoint(2);
    SetClimbCeiling(2, 100000.0);
    const double weight = 180000.0;
    // The leg of 200 s is climbed in seven pieces of half a minute at most.
    auto climbed = [&](double start) {
        const double t = 30000.0 / 150.0 / 7.0;
        double h = start;
        for (int k = 0; k < 7; ++k) {
            const double r1 = ClimbRate(h, 150.0, weight);
            const double r2 = ClimbRate(h + t * r1, 150.0, weight);
            h += t * (0.45 * r2 + 0.55 * r1);
        }
        return h;
    };
    const CPerformanceManager::ClimbLegRequest request{6, 2, 150.0, weight, 900.0, b};
    const double free = climbed(900.0);
    // The correction takes the climb below the limit: limit + 2 m.
    record->ClimbSpeedLimitAltitude = free - 300.0;
    EXPECT_DOUBLE_EQ(performance->ClimbAltitudeAtWaypoint(request), free - 300.0 + 2.0);
    // Once per profile: the next leg climbs freely.
    EXPECT_DOUBLE_EQ(performance->ClimbAltitudeAtWaypoint(request), free);

    constexpr double kLimit = 1000.0;
    ASSERT_GT(free - 700.0, kLimit);
    performance->ResetPerformance();
    record->ClimbSpeedLimitAltitude = kLimit;
    EXPECT_NEAR(performance->ClimbAltitudeAtWaypoint(request), free - 700.0, 1e-9);
    // Below the limit altitude: no correction.
    performance->ResetPerformance();
    record->ClimbSpeedLimitAltitude = free + 1.0;
    EXPECT_DOUBLE_EQ(performance->ClimbAltitudeAtWaypoint(request), free);
    // A climb that starts above the limit altitude (predicted again in flight) has passed it: no
    // correction either.
    performance->ResetPerformance();
    record->ClimbSpeedLimitAltitude = 200.0;
    EXPECT_DOUBLE_EQ(performance->ClimbAltitudeAtWaypoint(request), free);
    // The ceiling of the point limits the result, not the altitude reached.
    performance->ResetPerformance();
    record->ClimbSpeedLimitAltitude = kLimit;
    SetClimbCeiling(2, 1200.0);
    EXPECT_DOUBLE_EQ(performance->ClimbAltitudeAtWaypoint(request), 1200.0);
    EXPECT_NEAR(ClimbAltitude(), free - 700.0, 1e-9);
    // A waypoint without a target speed gives no leg time.
    b->SetTgtVtas(0.5);
    EXPECT_DOUBLE_EQ(performance->ClimbAltitudeAtWaypoint(request), 900.0);
    const CPerformanceManager::ClimbLegRequest none{6, 2, 150.0, weight, 900.0, nullptr};
    EXPECT_DOUBLE_EQ(performance->ClimbAltitudeAtWaypoint(none), 0.0);
}

TEST_F(CPerformanceManagerClimbTest, TopOfClimbOnTheLegThatPassesTheCruiseAltitude)
{
    BuildDeparture();
    SetCruise(5000.0);
    LogCapture log;
    performance->DoClimbPredictions();
    const std::string text = log.Text();
    const char* const lines[] = {
        "<---------- START ------------ CPerformanceManager::DoClimbPredictions ----------------->",
        "CPerformanceManager::DoClimbPredictions --> Re-doing Perf Calcs CLIMB",
        "<----------- FINISH ---------- CPerformanceManager::DoClimbPredictions ----------------->",
    };
    for (const char* line : lines) {
        EXPECT_NE(text.find(line), std::string::npos) << line;
    }
    ASSERT_TRUE(IsClimbPredicted());
    const int32_t tc = manager->GetTopOfClimbSlot();
    ASSERT_GE(tc, 2);
    const CWayPoint* const prev = manager->GetWayPoint(tc - 1);
    // The point before T/C is predicted below the cruise altitude, the climb passes it on the leg.
    const double start = ClimbPoint(tc - 1).EstimatedAltitude;
    EXPECT_LT(start, 5000.0);
    EXPECT_GT(ClimbAltitude(), 5000.0);
    EXPECT_DOUBLE_EQ(ClimbPoint(tc).EstimatedAltitude, -1.0);
    const double back = kLegs[tc] * (5000.0 - start) / (ClimbAltitude() - start);
    const GeoPosition from{prev->GetLong(), prev->GetLat(), 0.0};
    const CWayPoint* const toc = manager->GetWayPoint(tc);
    EXPECT_EQ(toc->GetType(), TOC_WAYPOINT);
    const GeoPosition at{toc->GetLong(), toc->GetLat(), 0.0};
    EXPECT_NEAR(GreatCircleDistance(from, at), back, back * 0.005);
    EXPECT_LT(toc->GetLat(), prev->GetLat());
    // Before T/C the predictions are written and the points climb; after it everything is CRZ.
    for (int32_t i = 1; i < tc; ++i) {
        const CWayPoint* const point = manager->GetWayPoint(i);
        EXPECT_DOUBLE_EQ(point->GetPredAlt(), ClimbPoint(i).EstimatedAltitude) << i;
        EXPECT_EQ(point->GetPhase(), POF_CLIMB) << i;
    }
    for (int32_t i = tc + 1; i < manager->GetWayPointCount() - 1; ++i) {
        EXPECT_EQ(manager->GetWayPoint(i)->GetPhase(), POF_CRUISE) << i;
        EXPECT_DOUBLE_EQ(manager->GetWayPoint(i)->GetPredAlt(), 0.0) << i;
    }
}

TEST_F(CPerformanceManagerClimbTest, NoTopOfClimbFromAnAltitudeThatIsNotANumber)
{
    BuildDeparture();
    SetCruise(5000.0);
    record->HostInputs.FlightPhase = FmgsPhase::Climb;
    record->HostInputs.AircraftAltitude = std::numeric_limits<float>::quiet_NaN();
    performance->DoClimbPredictions();
    EXPECT_FALSE(IsClimbPredicted());
    EXPECT_EQ(manager->GetTopOfClimbSlot(), 0);
}

TEST_F(CPerformanceManagerClimbTest, AClimbEndingExactlyAtTheCruiseAltitudePlacesNoTopOfClimbOnThatLeg)
{
    BuildDeparture();
    SetCruise(20000.0);
    performance->ComputeClimbProfile(false);
    const double atB = ClimbPoint(2).EstimatedAltitude;
    ASSERT_GT(atB, 1000.0);
    ASSERT_LT(atB, 20000.0);
    SetCruise(atB);
    performance->ComputeClimbProfile(true);
    EXPECT_DOUBLE_EQ(ClimbPoint(2).EstimatedAltitude, atB);
    EXPECT_EQ(manager->GetTopOfClimbSlot(), 3);
    EXPECT_EQ(manager->GetWayPoint(4)->Record().ident, std::string("C"));
}

TEST_F(CPerformanceManagerClimbTest, NoTopOfClimbWithoutReachingTheCruiseAltitude)
{
    BuildDeparture();
    SetCruise(20000.0);
    performance->ComputeClimbProfile(true);
    EXPECT_FALSE(IsClimbPredicted());
    EXPECT_EQ(manager->GetTopOfClimbSlot(), 0);
    // Predicted altitudes are written only with T/C in the range; the speeds are set all the same.
    EXPECT_DOUBLE_EQ(manager->GetWayPoint(2)->GetPredAlt(), 0.0);
    EXPECT_GT(ClimbPoint(2).EstimatedAltitude, 0.0);
    // An empty plan has no FROM waypoint: nothing is predicted.
    NewPlan();
    manager->SetPerformanceManagerPtr(performance.get());
    init.RouteManager = manager.get();
    ASSERT_TRUE(performance->Initialise(&init));
    SetCruise(5000.0);
    performance->ComputeClimbProfile(true);
    EXPECT_DOUBLE_EQ(ClimbPoint(1).EstimatedAltitude, -1.0);
    EXPECT_FALSE(IsClimbPredicted());
}

TEST_F(CPerformanceManagerClimbTest, CostIndexAndSpeedSchedule)
{
    SetMemberWeights(180000.0, 180000.0, 0.0);
    const double table = performance->GetA330Tables().ClimbSpeedTable->Lookup1D(180000.0) * kKnotsToMs;
    struct Case {
        int32_t CostIndex;
        double Reduction;
    };
    const Case cases[] = {{0, 15.0}, {500, 7.5}, {1000, 0.0}, {1500, 0.0}};
    for (const Case& c : cases) {
        CostIndex(*record) = c.CostIndex;
        performance->ComputeClimbSpeedSchedule();
        EXPECT_NEAR(ClimbSpeeds().EconomyClimbCas, table - c.Reduction, 1e-9) << c.CostIndex;
        EXPECT_NEAR(ClimbSpeeds().ClimbCas, table - c.Reduction, 1e-9) << c.CostIndex;
    }
    EXPECT_NEAR(ClimbSpeeds().ClimbMach, atmosphere.TasToMach(atmosphere.CasToTas(table, 7620.0), 7620.0), 1e-9);
    ASSERT_TRUE(performance->PublishClimbSpeeds());
    EXPECT_DOUBLE_EQ(record->ManagedClimbSpeed, ClimbSpeeds().ClimbCas);
    EXPECT_DOUBLE_EQ(record->ManagedClimbMach, ClimbSpeeds().ClimbMach);
    EXPECT_DOUBLE_EQ(record->ClimbTasAtCrossoverOut, ClimbSpeeds().ClimbTasAtCrossover);
    record->NoPredictions = 1;
    EXPECT_FALSE(performance->PublishClimbSpeeds());

    // TAS by altitude: the speed limit, the CAS, the Mach.
    record->ClimbSpeedLimitAltitude = 3048.0;
    record->ClimbSpeedLimitSpeed = 128.6;
    EXPECT_NEAR(performance->ClimbTasAt(1000.0), atmosphere.CasToTas(128.6, 1000.0), 1e-9);
    EXPECT_NEAR(performance->ClimbTasAt(5000.0), atmosphere.CasToTas(ClimbSpeeds().ClimbCas, 5000.0), 1e-9);
    EXPECT_NEAR(performance->ClimbTasAt(9000.0), atmosphere.MachToTas(ClimbSpeeds().ClimbMach, 9000.0), 1e-9);
}

TEST_F(CPerformanceManagerClimbTest, RtaAdjustment)
{
    BuildDeparture();
    SetCruise(5000.0);
    performance->DoClimbPredictions();
    const double base = ClimbSpeeds().ClimbCas;
    EXPECT_FALSE(performance->AdjustClimbSpeedForRta(1.0, 2.0));
    EXPECT_DOUBLE_EQ(ClimbSpeeds().ClimbCasAdjustment, 2.0);
    EXPECT_NEAR(ClimbSpeeds().ClimbCas, base + 2.0, 1e-9);
    const int32_t tc = manager->GetTopOfClimbSlot();
    for (int32_t i = 1; i < tc; ++i) {
        EXPECT_DOUBLE_EQ(manager->GetWayPoint(i)->GetTgtVtasRaw(), ClimbSpeeds().ClimbTasAtCrossover) << i;
    }
    // Inside the dead band the adjustment goes.
    EXPECT_FALSE(performance->AdjustClimbSpeedForRta(0.005, 1.0));
    EXPECT_DOUBLE_EQ(ClimbSpeeds().ClimbCasAdjustment, 0.0);
    // Limited at the maximum target speed and at the minimum climb speed.
    bool limited = false;
    for (int call = 0; call < 200 && !limited; ++call) {
        limited = performance->AdjustClimbSpeedForRta(1.0, 1.0);
    }
    EXPECT_TRUE(limited);
    EXPECT_GE(ClimbSpeeds().ClimbCas, performance->GetMaxTargetSpeed());
    limited = false;
    for (int call = 0; call < 400 && !limited; ++call) {
        limited = performance->AdjustClimbSpeedForRta(-1.0, 1.0);
    }
    EXPECT_TRUE(limited);
    EXPECT_DOUBLE_EQ(ClimbSpeeds().ClimbCas, performance->GetMinClimbSpeed());
}

TEST_F(CPerformanceManagerClimbTest, ClimbLevelOff)
{
    PlacePlan({{"EGLL", RUNWAY_WAYPOINT, 0.0, POF_RUNWAY, NO_CSTR, 0.0, 0.0, 80.0},
               {"A", STANDARD_WAYPOINT, 20000.0, POF_CLIMB, NO_CSTR, 0.0, 1000.0, 150.0},
               {"B", STANDARD_WAYPOINT, 20000.0, POF_CLIMB, NO_CSTR, 0.0, 3000.0, 150.0},
               {"C", STANDARD_WAYPOINT, 20000.0, POF_CLIMB, NO_CSTR, 0.0, 5000.0, 150.0},
               {"LFPG", END_WAYPOINT, 20000.0, POF_CLIMB, NO_CSTR, 0.0, 0.0, 0.0}});
    manager->GetWayPoint(1)->SetCourse(kPi);
    record->HostInputs.AircraftAltitude = 500.0f;
    // Not in CLIMB, or within 200 ft of the aircraft: nothing.
    performance->ComputeClimbLevelOff(65.0);
    EXPECT_FALSE(IsClimbLevelOffValid());
    record->HostInputs.FlightPhase = FmgsPhase::Climb;
    performance->ComputeClimbLevelOff(17.0);
    EXPECT_FALSE(IsClimbLevelOffValid());

    performance->ComputeClimbLevelOff(65.0); // 1981.2 m, between A and B
    ASSERT_TRUE(IsClimbLevelOffValid());
    const double f = (1981.2 - 1000.0) / 2000.0;
    ASSERT_TRUE(manager->ComputeGeogPosition(2, (1.0 - f) * 20000.0));
    GeoPosition expected{};
    manager->GetComputedPosition(expected);
    EXPECT_NEAR(ClimbLevelOffLongitude(), expected.Longitude, 1e-12);
    EXPECT_NEAR(ClimbLevelOffLatitude(), expected.Latitude, 1e-12);

    // A position that cannot be computed: the out-of-range marks.
    manager->GetWayPoint(1)->SetCourse(400.0 * kPi / 180.0);
    performance->ComputeClimbLevelOff(65.0);
    EXPECT_FALSE(IsClimbLevelOffValid());
    EXPECT_DOUBLE_EQ(ClimbLevelOffLongitude(), -181.9);
    EXPECT_DOUBLE_EQ(ClimbLevelOffLatitude(), -99.9);
}

TEST_F(CPerformanceManagerClimbTest, TargetSpeedsAndMarks)
{
    PlacePlan({{"EGLL", RUNWAY_WAYPOINT, 0.0, POF_RUNWAY, NO_CSTR, 0.0, 0.0, 80.0},
               {"A", STANDARD_WAYPOINT, 20000.0, POF_CLIMB, NO_CSTR, 0.0, 300.0, 150.0},
               {"H", HOLD_WAYPOINT, 20000.0, POF_CLIMB, NO_CSTR, 0.0, 3000.0, 150.0},
               {"B", STANDARD_WAYPOINT, 20000.0, POF_CLIMB, NO_CSTR, 0.0, 3000.0, 150.0},
               {"C", STANDARD_WAYPOINT, 20000.0, POF_APPROACH, NO_CSTR, 0.0, 3000.0, 150.0},
               {"LFPG", END_WAYPOINT, 20000.0, POF_CLIMB, NO_CSTR, 0.0, 0.0, 0.0}});
    record->CruiseAltitude = 10000.0;
    record->V2 = 150;
    SetMemberWeights(180000.0, 180000.0, 0.0);
    performance->ComputeClimbSpeedSchedule();
    // Below the acceleration altitude: the V2 as a TAS at the predicted altitude.
    performance->SetClimbTargetSpeed(1, 300.0);
    EXPECT_NEAR(manager->GetWayPoint(1)->GetTgtVtasRaw(), atmosphere.CasToTas(150 * kKnotsToMs, 300.0), 1e-9);
    record->V2 = 0;
    performance->SetClimbTargetSpeed(1, 300.0);
    EXPECT_NEAR(manager->GetWayPoint(1)->GetTgtVtasRaw(), performance->ClimbTasAt(300.0), 1e-9);
    // Above it: the schedule at the given altitude, below the cruise altitude only.
    performance->SetClimbTargetSpeed(3, 6000.0);
    EXPECT_NEAR(manager->GetWayPoint(3)->GetTgtVtasRaw(), performance->ClimbTasAt(6000.0), 1e-9);
    performance->SetClimbTargetSpeed(3, 12000.0);
    EXPECT_NEAR(manager->GetWayPoint(3)->GetTgtVtasRaw(), performance->ClimbTasAt(6000.0), 1e-9);
    // A hold and an APPRCH point keep their speed.
    performance->SetClimbTargetSpeed(2, 6000.0);
    performance->SetClimbTargetSpeed(4, 6000.0);
    EXPECT_DOUBLE_EQ(manager->GetWayPoint(2)->GetTgtVtasRaw(), 150.0);
    EXPECT_DOUBLE_EQ(manager->GetWayPoint(4)->GetTgtVtasRaw(), 150.0);

    performance->MarkClimbWaypoint(manager->GetWayPoint(4));
    EXPECT_EQ(manager->GetWayPoint(4)->GetPhase(), POF_APPROACH);
    manager->GetWayPoint(3)->SetPhase(POF_CRUISE);
    performance->MarkClimbWaypoint(manager->GetWayPoint(3));
    EXPECT_EQ(manager->GetWayPoint(3)->GetPhase(), POF_CLIMB);

    // The altitude after a leg or a distance.
    const CWayPoint* const b = manager->GetWayPoint(3);
    const double tas = b->GetTgtVtas();
    const double rate = ClimbRate(1000.0, tas, 180000.0);
    EXPECT_NEAR(performance->ClimbAltitudeAfterLeg(1000.0, b, 180000.0), 1000.0 + rate * 20000.0 / tas, 1e-6);
    EXPECT_NEAR(performance->ClimbAltitudeAfterDistance(1000.0, b, 180000.0, 3000.0), 1000.0 + rate * 3000.0 / tas,
                1e-6);
    EXPECT_DOUBLE_EQ(performance->ClimbAltitudeAfterLeg(1000.0, nullptr, 180000.0), 1000.0);
}

TEST_F(CPerformanceManagerClimbTest, ClimbCeilingAndDistance)
{
    BuildDeparture();
    SetCruise(5000.0);
    manager->GetWayPoint(1)->SetTgtAlt(2500.0, AT_ALT);
    performance->ComputeMaxClimbDistance();
    // The ceiling is the first AT or BELOW constraint within reach, else the cruise altitude.
    EXPECT_DOUBLE_EQ(performance->ClimbCeilingAt(1, 6), 2500.0);
    EXPECT_DOUBLE_EQ(performance->ClimbCeilingAt(2, 6), 5000.0);
    manager->GetWayPoint(1)->SetAltConstraint(ABOVE_ALT);
    EXPECT_DOUBLE_EQ(performance->ClimbCeilingAt(1, 6), 5000.0);
    // Beyond the reach of the climb a constraint does not count: D lies 150 km out.
    manager->GetWayPoint(4)->SetTgtAlt(3000.0, BELOW_ALT);
    EXPECT_DOUBLE_EQ(performance->ClimbCeilingAt(1, 6), 5000.0);
    // An aircraft above the cruise altitude: the longest reach, 150 km.
    record->HostInputs.AircraftAltitude = 6000.0f;
    performance->ComputeMaxClimbDistance();
    EXPECT_DOUBLE_EQ(performance->ClimbCeilingAt(1, 6), 3000.0);
}
} // namespace
