#include "fmgs/perf/CPerformanceManager.h"

#include "PerformanceManagerFixture.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace {
class CPerformanceManagerFuelPlanTest : public PerformanceManagerFixture {
protected:
    // The sample plan flown in CLIMB at 200 m/s: four prediction waypoints, the destination last.
    void BuildFlownPlan()
    {
        BuildSamplePlan();
        for (int32_t i = 0; i < manager->GetWayPointCount(); ++i) {
            CWayPoint* const point = manager->GetWayPoint(i);
            point->SetPhase(POF_CLIMB);
            point->SetTgtVtas(200.0);
        }
        record->ZeroFuelWeightKg = 120000.0;
        record->OnGround = 1;
        record->TaxiFuel = 200.0;
        record->RouteReserveFuel = 500.0;
        record->AlternateFuelRecord.Fuel = 1500.0;
        record->FinalFuelRecord.Fuel = 1000.0;
    }

    int32_t CallsUntilDone(int32_t limit)
    {
        for (int32_t call = 1; call <= limit; ++call) {
            performance->PlanFuel();
            if (record->FuelPlanningState == 3u) {
                return call;
            }
        }
        return -1;
    }
};

TEST_F(CPerformanceManagerFuelPlanTest, ACompletedPlanGivesTheBlockFuel)
{
    BuildFlownPlan();
    LogCapture log;
    record->FuelPlanningState = 1;
    // The start call, then six passes of one step per prediction waypoint.
    const int32_t n = performance->CountPredictionWaypoints();
    ASSERT_EQ(n, 4);
    EXPECT_EQ(CallsUntilDone(100), 6 * n + 1);
    EXPECT_EQ(record->FuelPlanPass, 6);
    EXPECT_EQ(record->FuelPlanningActive, 1);
    for (int call = 0; call < 5; ++call) {
        performance->PlanFuel();
        EXPECT_EQ(record->FuelPlanningState, 3u);
    }
    EXPECT_EQ(record->FuelPlanningActive, 0);

    const RoutePageInterface& r = *record;
    EXPECT_GT(r.TripFuel, 100.0);
    // The planned block carries the final reserve too: it lands with the final reserve, no extra.
    EXPECT_DOUBLE_EQ(r.PlannedBlockFuel, r.TripFuel + r.TaxiFuel + r.RouteReserveFuel + r.AlternateFuelRecord.Fuel +
                                             r.FinalFuelRecord.Fuel);
    EXPECT_DOUBLE_EQ(r.BlockFuelKg, r.PlannedBlockFuel);
    EXPECT_DOUBLE_EQ(r.FuelOnBoard, r.PlannedBlockFuel);
    performance->ComputeExtraFuel();
    EXPECT_NEAR(r.ExtraFuelRecord.Fuel, 0.0, 1e-6);
    // In flight the EFOBs run down from the fuel on board to the destination.
    EXPECT_NEAR(r.DestinationEfob, r.PlannedBlockFuel - r.TripFuel, 1e-6);

    const std::string text = log.Text();
    const char* const lines[] = {
        "============== CPerformanceManager::PlanFuel ================> Planning Started ===========>",
        "   Rsv\t\t :    500.000",
        "   Final\t :   1000.000",
        "   Alternate:   1500.000",
        "   Taxi\t :    200.000",
        "   Name         Br      Time         Segmnt     WptFob      TripCalc    Trip ",
        "   BIG          5.95",
    };
    for (const char* line : lines) {
        EXPECT_NE(text.find(line), std::string::npos) << line;
    }
}

TEST_F(CPerformanceManagerFuelPlanTest, PlansThatFail)
{
    struct Case {
        const char* Name;
        int32_t Slot;
        int32_t Kind;
        bool AfterStart; // the kind changes once the plan has taken its waypoint count
    };
    const Case cases[] = {
        {"temporary hold", 2, TEMP_HOLD_WAYPOINT, false},
        {"FIRST", 1, FIRST_WAYPOINT, false},
        {"discontinuity", 3, DISC_WAYPOINT, true},
        {"temporary", 2, TEMPORAY_WAYPOINT, true},
    };
    for (const Case& c : cases) {
        NewPlan();
        manager->SetPerformanceManagerPtr(performance.get());
        init.RouteManager = manager.get();
        ASSERT_TRUE(performance->Initialise(&init));
        BuildFlownPlan();
        record->BlockFuelKg = 5000.0;
        if (!c.AfterStart) {
            manager->GetWayPoint(c.Slot)->SetType(c.Kind);
        }
        record->FuelPlanningState = 1;
        performance->PlanFuel();
        manager->GetWayPoint(c.Slot)->SetType(c.Kind);
        for (int32_t call = 0; call < 10 && record->FuelPlanningState == 2u; ++call) {
            performance->PlanFuel();
        }
        ASSERT_EQ(record->FuelPlanningState, 4u) << c.Name;
        // 21 calls in the failed state take it back to idle.
        for (int32_t call = 1; call <= 21; ++call) {
            performance->PlanFuel();
            EXPECT_DOUBLE_EQ(record->BlockFuelKg, 0.0) << c.Name;
            EXPECT_EQ(record->FuelPlanningActive, 0) << c.Name;
            EXPECT_EQ(record->FuelPlanningState, call < 21 ? 4u : 0u) << c.Name << " " << call;
        }
    }
}

TEST_F(CPerformanceManagerFuelPlanTest, TripSumAboveTheLimitFails)
{
    BuildFlownPlan();
    // 7000 s legs, the first 60 s at the take-off flow of 7 kg/s and the rest at the climb flow
    // at sea level, 5.95 kg/s.
    for (int32_t i = 0; i < 4; ++i) {
        CWayPoint* const point = manager->GetWayPoint(i);
        point->SetPhase(POF_TAKEOFF);
        point->SetDistToNext(5.0e6);
    }
    record->FuelPlanningState = 1;
    performance->PlanFuel();
    performance->PlanFuel();
    performance->PlanFuel();
    EXPECT_EQ(record->FuelPlanningState, 2u);
    performance->PlanFuel();
    EXPECT_EQ(record->FuelPlanningState, 4u);
    EXPECT_DOUBLE_EQ(record->TripFuelSum, 111000.0);
    EXPECT_NEAR(manager->GetWayPoint(0)->GetLegFuel(), 7.0 * 60.0 + 5.95 * 6940.0, 1e-6);
}

TEST_F(CPerformanceManagerFuelPlanTest, IdleAndUnknownStatesDoNothing)
{
    BuildFlownPlan();
    const uint32_t states[] = {0u, 7u};
    for (const uint32_t state : states) {
        record->FuelPlanningState = state;
        performance->PlanFuel();
        EXPECT_EQ(record->FuelPlanningState, state);
        EXPECT_EQ(record->FuelPlanningActive, 0);
    }
    // The first guess of the trip fuel.
    record->FuelPlanningState = 1;
    performance->PlanFuel();
    performance->PlanFuel();
    EXPECT_DOUBLE_EQ(record->TripFuel, 10000.0);
    EXPECT_FALSE(performance->LegFuelStep(40, false));
}
} // namespace
