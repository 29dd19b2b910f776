#include "fmgs/perf/CPerformanceManager.h"

#include "PerformanceManagerFixture.h"
#include "fmgs/perf/PerformanceUnits.h"

#include <gtest/gtest.h>

namespace {
using CPerformanceManagerApproachTest = PerformanceManagerFixture;
using perfunits::kKnotsToMs;

constexpr double kLandingWeight = 160000.0;

TEST_F(CPerformanceManagerApproachTest, NoLandingWeightGivesNoSpeeds)
{
    performance->SetVapp(70.0);
    performance->ComputeApproachSpeeds();
    EXPECT_DOUBLE_EQ(record->Vapp, -1.0);
    EXPECT_DOUBLE_EQ(record->Vls, -1.0);
}

TEST_F(CPerformanceManagerApproachTest, WindCorrectionLimits)
{
    SetMemberWeights(0.0, 0.0, kLandingWeight);
    record->HostInputs.AircraftTrack = 90.0f;
    struct Case {
        double Direction; // degrees the wind comes from
        double SpeedKt;
        double CorrectionKt;
    };
    const Case cases[] = {
        {270.0, 40.0, 5.0},         // a tail wind
        {90.0, 60.0, 15.0},         // a strong head wind
        {90.0, 30.0, 0.333 * 30.0}, // between the limits
        {0.0, 30.0, 5.0},           // across
    };
    const double vlsFull = 1.23 * A330Fcc().GetStallSpeed(32.0, kLandingWeight);
    const double vls3 = 1.23 * A330Fcc().GetStallSpeed(26.0, kLandingWeight);
    for (const Case& c : cases) {
        record->LandingWindDirection = c.Direction;
        record->LandingWindSpeed = c.SpeedKt * kKnotsToMs;
        performance->ComputeApproachSpeeds();
        EXPECT_NEAR(record->Vls, vlsFull, 1e-9) << c.Direction;
        EXPECT_NEAR(record->Vapp - record->Vls, c.CorrectionKt * kKnotsToMs, 1e-3) << c.Direction << " " << c.SpeedKt;
        EXPECT_NEAR(record->VappConf3, vls3 + c.CorrectionKt * kKnotsToMs, 1e-3);
        EXPECT_DOUBLE_EQ(record->VappFull, record->Vapp);
    }
    record->Config3 = 1;
    performance->ComputeApproachSpeeds();
    EXPECT_NEAR(record->Vls, vls3, 1e-9);
    EXPECT_DOUBLE_EQ(record->Vapp, record->VappConf3);

    // The A320 family uses the ELAC stall speeds at 20 and 40 degrees.
    performance->SetA320FamilyConstants();
    SetMemberWeights(0.0, 0.0, 60000.0);
    performance->ComputeApproachSpeeds();
    EXPECT_NEAR(record->Vls, 1.23 * A320Fcc().GetStallSpeed(20.0, 60000.0), 1e-9);
    record->Config3 = 0;
    performance->ComputeApproachSpeeds();
    EXPECT_NEAR(record->Vls, 1.23 * A320Fcc().GetStallSpeed(40.0, 60000.0), 1e-9);
}

TEST_F(CPerformanceManagerApproachTest, EnteredVappSurvivesUntilCleared)
{
    SetMemberWeights(0.0, 0.0, kLandingWeight);
    performance->ComputeApproachSpeeds();
    const double computed = record->Vapp;
    performance->SetVapp(75.0);
    EXPECT_EQ(record->VappEntered, 1);
    for (int i = 0; i < 3; ++i) {
        performance->ComputeApproachSpeeds();
        EXPECT_DOUBLE_EQ(record->Vapp, 75.0);
    }
    performance->ClearVapp();
    EXPECT_EQ(record->VappEntered, 0);
    EXPECT_DOUBLE_EQ(record->Vapp, computed);
    // The reset clears the entered flag.
    performance->SetVapp(75.0);
    performance->ResetPerformance();
    EXPECT_EQ(record->VappEntered, 0);
}

// A STAR from slot 1 leaves the approach alone.
TEST_F(CPerformanceManagerApproachTest, NoApproachPredictionsWithTheStarAtSlotOne)
{
    PlacePlan({{"EGLL", RUNWAY_WAYPOINT, 0.0, POF_RUNWAY, NO_CSTR, 0.0, 0.0, 80.0},
               {"STAR1", STAR_WAYPOINT, 20000.0, POF_DESCENT, NO_CSTR, 0.0, 3000.0, 150.0},
               {"ILS", ILS_INCPT_WAYPOINT, 20000.0, POF_APPROACH, NO_CSTR, 0.0, 1000.0, 80.0},
               {"DECEL", ILS_DECEL_WAYPOINT, 5000.0, POF_APPROACH, NO_CSTR, 0.0, 500.0, 80.0},
               {"LFPG", END_WAYPOINT, 10000.0, POF_APPROACH, NO_CSTR, 0.0, 0.0, 60.0}});
    SetMemberWeights(0.0, 0.0, kLandingWeight);
    CWayPoint* const destination = manager->GetWayPoint(4);
    performance->ApproachPredictions();
    EXPECT_DOUBLE_EQ(destination->GetTgtVtasRaw(), 60.0);
    EXPECT_DOUBLE_EQ(record->Vls, 0.0);
}

TEST_F(CPerformanceManagerApproachTest, IlsDecelPointGets210Knots)
{
    PlacePlan({{"EGLL", RUNWAY_WAYPOINT, 0.0, POF_RUNWAY, NO_CSTR, 0.0, 0.0, 80.0},
               {"A", STANDARD_WAYPOINT, 20000.0, POF_CRUISE, NO_CSTR, 0.0, 3000.0, 150.0},
               {"STAR1", STAR_WAYPOINT, 20000.0, POF_DESCENT, NO_CSTR, 0.0, 2000.0, 140.0},
               {"ILS", ILS_INCPT_WAYPOINT, 20000.0, POF_APPROACH, NO_CSTR, 0.0, 1000.0, 80.0},
               {"DECEL", ILS_DECEL_WAYPOINT, 5000.0, POF_APPROACH, NO_CSTR, 0.0, 500.0, 80.0},
               {"LFPG", END_WAYPOINT, 10000.0, POF_APPROACH, NO_CSTR, 0.0, 0.0, 60.0}});
    SetMemberWeights(0.0, 0.0, kLandingWeight);
    performance->ApproachPredictions();
    EXPECT_NEAR(manager->GetWayPoint(5)->GetTgtCas(), manager->GetWayPoint(3)->GetTgtCas(), 1e-6);
    EXPECT_NEAR(manager->GetWayPoint(4)->GetTgtCas(), 108.0336, 1e-6);
    EXPECT_GT(record->Vapp, record->Vls);
}

// From DECEL the plan slows to VAPP by the intercept and flies the final at it, with or without an
// arrival (a STAR is no slot: 0); a point between DECEL and the intercept with no speed of its own
// keeps DECEL's. Before, the intercept and the runway had none: the final was timed at the 97 kt
// floor of the ground speed.
TEST_F(CPerformanceManagerApproachTest, TheFinalIsFlownAtVapp)
{
    PlacePlan({{"EGLL", RUNWAY_WAYPOINT, 0.0, POF_RUNWAY, NO_CSTR, 0.0, 0.0, 80.0},
               {"A", STANDARD_WAYPOINT, 20000.0, POF_CRUISE, NO_CSTR, 0.0, 3000.0, 150.0},
               {"B", STANDARD_WAYPOINT, 20000.0, POF_DESCENT, NO_CSTR, 0.0, 2000.0, 140.0},
               {"DECEL", ILS_DECEL_WAYPOINT, 5000.0, POF_APPROACH, NO_CSTR, 0.0, 800.0, 80.0},
               {"C", STANDARD_WAYPOINT, 5000.0, POF_APPROACH, NO_CSTR, 0.0, 700.0, 0.0},
               {"ILS", ILS_INCPT_WAYPOINT, 5000.0, POF_APPROACH, NO_CSTR, 0.0, 600.0, 0.0},
               {"FAF", STANDARD_WAYPOINT, 5000.0, POF_APPROACH, NO_CSTR, 0.0, 400.0, 0.0},
               {"LFPG", END_WAYPOINT, 5000.0, POF_APPROACH, NO_CSTR, 0.0, 0.0, 0.0}});
    for (const bool star : {false, true}) {
        manager->GetWayPoint(2)->SetType(star ? STAR_WAYPOINT : STANDARD_WAYPOINT);
        for (const int32_t slot : {4, 5, 6, 7}) {
            manager->GetWayPoint(slot)->SetTgtVtas(0.0);
        }
        performance->SetA320FamilyConstants();
        SetMemberWeights(0.0, 0.0, 62000.0);
        performance->ApproachPredictions();
        const double vapp = record->Vapp;
        // VLS + 5 kt of an A320 at 62 t: some 130-140 kt.
        EXPECT_GT(vapp, 125.0 * kKnotsToMs) << star;
        EXPECT_LT(vapp, 145.0 * kKnotsToMs) << star;
        EXPECT_NEAR(manager->GetWayPoint(3)->GetTgtCas(), 108.0336, 1e-6) << star;
        EXPECT_NEAR(manager->GetWayPoint(4)->GetTgtCas(), 108.0336, 1e-6) << star;
        for (const int32_t slot : {5, 6, 7}) {
            EXPECT_NEAR(manager->GetWayPoint(slot)->GetTgtCas(), vapp, 1e-6) << star << " slot " << slot;
        }
    }
}

TEST_F(CPerformanceManagerApproachTest, PredictionRangeEndsAtTheFirstBreak)
{
    PlacePlan({{"EGLL", RUNWAY_WAYPOINT, 0.0, POF_RUNWAY, NO_CSTR, 0.0, 0.0, 0.0},
               {"A", STANDARD_WAYPOINT, 20000.0, POF_CLIMB, NO_CSTR, 0.0, 0.0, 0.0},
               {"DISC", DISC_WAYPOINT, 0.0, POF_CLIMB, NO_CSTR, 0.0, 0.0, 0.0},
               {"B", STANDARD_WAYPOINT, 20000.0, POF_CLIMB, NO_CSTR, 0.0, 0.0, 0.0},
               {"LFPG", END_WAYPOINT, 20000.0, POF_CLIMB, NO_CSTR, 0.0, 0.0, 0.0}});
    EXPECT_EQ(performance->CountPredictionWaypoints(), 2);
    const int32_t kinds[] = {END_WAYPOINT, END_OF_ROUTE_WAYPOINT, TEMPORAY_WAYPOINT, TEMP_SID_WAYPOINT,
                             TEMP_STAR_WAYPOINT};
    for (const int32_t kind : kinds) {
        manager->GetWayPoint(2)->SetType(kind);
        EXPECT_EQ(performance->CountPredictionWaypoints(), 2) << kind;
    }
    manager->GetWayPoint(2)->SetType(TEMP_HOLD_WAYPOINT);
    EXPECT_EQ(performance->CountPredictionWaypoints(), 4);
}

TEST_F(CPerformanceManagerApproachTest, ConstraintTests)
{
    PlacePlan({{"A", STANDARD_WAYPOINT, 0.0, POF_CLIMB, NO_CSTR, 0.0, 0.0, 0.0}});
    CWayPoint* const point = manager->GetWayPoint(0);
    struct Case {
        int32_t Previous;
        int32_t Code;
        // IsSpeedAlt, HasActive, AtOrAbove, AtOrBelow, At, Above, AnyAlt
        bool Expected[7];
    };
    const Case cases[] = {
        {NO_CSTR, ABOVE_ALT, {false, true, true, false, false, true, true}},
        {NO_CSTR, AT_ALT, {false, true, true, true, true, false, true}},
        {NO_CSTR, BELOW_ALT, {false, true, false, true, false, false, false}},
        {NO_CSTR, CSTR_IGNORE, {false, false, false, false, false, false, false}},
        {NO_CSTR, SPD_ABOVE_ALT, {true, true, true, false, false, true, true}},
        {NO_CSTR, SPD_AT_ALT, {true, true, true, true, true, false, true}},
        {NO_CSTR, SPD_BELOW_ALT, {true, true, false, true, false, false, false}},
        {NO_CSTR, SPD_ONLY, {true, false, false, false, false, false, false}},
        // CSTR UNABLE after SPD AT ALT passes both; after AT ALT too; after ABOVE ALT neither.
        {SPD_AT_ALT, CSTR_UNABLE, {false, true, false, true, true, true, true}},
        {AT_ALT, CSTR_UNABLE, {false, true, false, true, true, true, true}},
        {ABOVE_ALT, CSTR_UNABLE, {false, true, false, true, false, false, true}},
        // Any code whose previous one was AT ALT.
        {AT_ALT, BELOW_ALT, {false, true, false, true, true, true, false}},
    };
    for (const Case& c : cases) {
        point->SetAltConstraint(c.Previous);
        point->SetAltConstraint(c.Code);
        ASSERT_EQ(point->GetPrevAltConstraint(), c.Previous);
        const bool got[7] = {
            CPerformanceManager::IsSpeedAltConstraint(point),  CPerformanceManager::HasActiveAltConstraint(point),
            CPerformanceManager::IsAtOrAboveConstraint(point), CPerformanceManager::IsAtOrBelowConstraint(point),
            CPerformanceManager::IsAtConstraint(point),        CPerformanceManager::IsAboveConstraint(point),
            CPerformanceManager::IsAnyAltConstraint(point)};
        for (int t = 0; t < 7; ++t) {
            EXPECT_EQ(got[t], c.Expected[t]) << "previous " << c.Previous << " code " << c.Code << " test " << t;
        }
    }
    EXPECT_FALSE(CPerformanceManager::IsAtConstraint(nullptr));
    EXPECT_FALSE(CPerformanceManager::IsAboveConstraint(nullptr));
    EXPECT_FALSE(CPerformanceManager::IsAnyAltConstraint(nullptr));
    CPerformanceManager::SetTargetAltitude(nullptr, 1000.0);
}

TEST_F(CPerformanceManagerApproachTest, TakeOffSpeedOriginLevelAndHoldSpeeds)
{
    PlacePlan({{"EGLL", RUNWAY_WAYPOINT, 0.0, POF_RUNWAY, NO_CSTR, 0.0, 0.0, 0.0},
               {"A", STANDARD_WAYPOINT, 20000.0, POF_CLIMB, AT_ALT, 1524.0, 1000.0, 150.0},
               {"H", HOLD_WAYPOINT, 20000.0, POF_CLIMB, NO_CSTR, 0.0, 3000.0, 150.0},
               {"DH", DATABASE_HOLD_WYPT, 20000.0, POF_CLIMB, NO_CSTR, 0.0, 3000.0, 150.0},
               {"LFPG", END_WAYPOINT, 20000.0, POF_CLIMB, NO_CSTR, 0.0, 0.0, 0.0}});
    CWayPoint* const origin = manager->GetWayPoint(0);
    performance->SetTakeOffSpeed(30.0);
    EXPECT_DOUBLE_EQ(origin->GetTgtVtasRaw(), 50.0);
    performance->SetTakeOffSpeed(200.0);
    EXPECT_DOUBLE_EQ(origin->GetTgtVtasRaw(), 150.0);
    // The same speed again is not written again.
    origin->SetTgtVtas(90.0);
    performance->SetTakeOffSpeed(150.0);
    EXPECT_DOUBLE_EQ(origin->GetTgtVtasRaw(), 90.0);

    performance->SetOriginLevel();
    EXPECT_DOUBLE_EQ(origin->GetFlightLevelAlt(), 1524.0);
    origin->SetPhase(POF_TAKEOFF);
    performance->SetTakeOffSpeed(60.0);
    EXPECT_DOUBLE_EQ(origin->GetTgtVtasRaw(), 90.0);

    SetMemberWeights(0.0, 180000.0, 0.0);
    const double speed = performance->GetA330Tables().GetGreenDotPlus10Speed(180000.0);
    performance->SetHoldSpeeds();
    for (int32_t slot : {2, 3}) {
        const CWayPoint* const hold = manager->GetWayPoint(slot);
        EXPECT_NEAR(hold->GetTgtCas(), std::max(speed, 210.0 * kKnotsToMs), 1e-6) << slot;
    }
    EXPECT_DOUBLE_EQ(manager->GetWayPoint(1)->GetTgtVtasRaw(), 150.0);
}

TEST_F(CPerformanceManagerApproachTest, TopOfDescentHelpers)
{
    PlacePlan({{"EGLL", RUNWAY_WAYPOINT, 0.0, POF_RUNWAY, NO_CSTR, 0.0, 0.0, 0.0},
               {"A", STANDARD_WAYPOINT, 50000.0, POF_CRUISE, NO_CSTR, 0.0, 0.0, 200.0},
               {"B", STANDARD_WAYPOINT, 50000.0, POF_CRUISE, NO_CSTR, 0.0, 0.0, 200.0},
               {"C", STANDARD_WAYPOINT, 50000.0, POF_DESCENT, NO_CSTR, 0.0, 0.0, 200.0},
               {"LFPG", END_WAYPOINT, 50000.0, POF_DESCENT, NO_CSTR, 0.0, 0.0, 0.0}});
    // 80 km before C (150 km from the start) lies 20 km after A.
    EXPECT_EQ(performance->ComputeTodDistance(3, 80000.0), 2);
    EXPECT_DOUBLE_EQ(TodDistanceFromWaypoint(), 20000.0);
    EXPECT_EQ(performance->ComputeTodDistance(3, 200000.0), 0);

    ASSERT_EQ(performance->ComputeTodDistance(3, 80000.0), 2);
    manager->GetWayPoint(1)->SetCourse(1.5707963267948966); // east
    SetCycleState(10000.0, false, false);
    performance->InsertTopOfDescentAt(2);
    const int32_t slot = manager->GetTopOfDescentSlot();
    ASSERT_EQ(slot, 2);
    const CWayPoint* const tod = manager->GetWayPoint(slot);
    EXPECT_NEAR(tod->GetLat(), manager->GetWayPoint(1)->GetLat(), 1e-3);
    EXPECT_GT(tod->GetLong(), manager->GetWayPoint(1)->GetLong());
    const int32_t count = manager->GetWayPointCount();
    performance->InsertTopOfDescentAt(0);
    EXPECT_EQ(manager->GetWayPointCount(), count);
}
} // namespace
