/*
 * Checks the cruise part of the performance manager on a small fixed plan: the waypoints between
 * T/C and T/D get the cruise phase, altitude and TAS, and later calls change those speeds.
 * BuildCruise lays the plan and SetCycleState supplies the cruise altitude and the T/C and T/D
 * flags, which DoCruisePredictions needs to find its range. The RTA and constant-Mach tests run
 * that job first, because they adjust speeds it has written. Results are read back from the
 * waypoints by slot, from CruiseSpeeds() and from the shared record.
 */
#include "fmgs/perf/CPerformanceManager.h"

#include "PerformanceManagerFixture.h"
#include "base/numerics/Table.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {
constexpr double kCruiseAltitude = 11000.0; // m

class CPerformanceManagerCruiseTest : public PerformanceManagerFixture {
protected:
    // EGLL - A - T/C - B - C - D - T/D - E - LFPG; B, C and D at C LEVEL before the cruise job.
    void BuildCruise(int32_t cKind = STANDARD_WAYPOINT)
    {
        // The order of the rows fixes the slots used in the tests: T/C is 2, B, C and D are 3 to
        // 5, T/D is 6 and E is 7. The 777 m is a marker: a waypoint still predicted at it was not
        // given a cruise altitude.
        PlacePlan({{"EGLL", RUNWAY_WAYPOINT, 0.0, POF_RUNWAY, NO_CSTR, 0.0, 0.0, 80.0},
                   {"A", STANDARD_WAYPOINT, 50000.0, POF_CLIMB, NO_CSTR, 0.0, 5000.0, 200.0},
                   {"TC", TOC_WAYPOINT, 50000.0, POF_CLIMB, NO_CSTR, 0.0, 11000.0, 230.0},
                   {"B", STANDARD_WAYPOINT, 50000.0, POF_CLIMB_LEVEL, NO_CSTR, 0.0, 777.0, 200.0},
                   {"C", cKind, 50000.0, POF_CLIMB_LEVEL, NO_CSTR, 0.0, 777.0, 200.0},
                   {"D", STANDARD_WAYPOINT, 50000.0, POF_CLIMB_LEVEL, NO_CSTR, 0.0, 777.0, 200.0},
                   {"TD", TOD_WAYPOINT, 50000.0, POF_DESCENT, NO_CSTR, 0.0, 11000.0, 230.0},
                   {"E", STANDARD_WAYPOINT, 50000.0, POF_DESCENT, NO_CSTR, 0.0, 3000.0, 150.0},
                   {"LFPG", END_WAYPOINT, 50000.0, POF_DESCENT, NO_CSTR, 0.0, 0.0, 0.0}});
        record->CruiseAltitude = kCruiseAltitude;
        CostIndex(*record) = 1000;
        SetMemberWeights(180000.0, 180000.0, 0.0);
    }

    CWayPoint* At(int32_t slot) { return manager->GetWayPoint(slot); }
};

TEST_F(CPerformanceManagerCruiseTest, NothingWithoutTopOfDescent)
{
    BuildCruise();
    LogCapture log;
    // The flags say that T/C is set and T/D is not. The missing T/D alone must stop the job, and
    // the second call shows that being in CRUISE does not change this.
    SetCycleState(kCruiseAltitude, true, false);
    performance->DoCruisePredictions();
    record->HostInputs.FlightPhase = FmgsPhase::Cruise;
    performance->DoCruisePredictions();
    for (int32_t slot = 3; slot <= 5; ++slot) {
        EXPECT_EQ(At(slot)->GetPhase(), POF_CLIMB_LEVEL) << slot;
        EXPECT_DOUBLE_EQ(At(slot)->GetPredAlt(), 777.0) << slot;
    }
    const std::string text = log.Text();
    EXPECT_NE(text.find("CPerformanceManager::DoCruisePredictions -->TOC or TOD not set"), std::string::npos) << text;
    EXPECT_EQ(text.find("Re-doing Perf Calcs CRZ"), std::string::npos);
}

TEST_F(CPerformanceManagerCruiseTest, CruiseRangeBetweenTopOfClimbAndTopOfDescent)
{
    BuildCruise();
    LogCapture log;
    SetCycleState(kCruiseAltitude, true, true);
    performance->DoCruisePredictions();
    for (int32_t slot = 3; slot <= 5; ++slot) {
        EXPECT_EQ(At(slot)->GetPhase(), POF_CRUISE) << slot;
        EXPECT_DOUBLE_EQ(At(slot)->GetTgtVtasRaw(), CruiseSpeeds().CruiseTas) << slot;
        EXPECT_DOUBLE_EQ(At(slot)->GetPredAlt(), kCruiseAltitude) << slot;
        EXPECT_DOUBLE_EQ(At(slot)->GetTgtAlt(), kCruiseAltitude) << slot;
    }
    // The range begins after T/C and ends before E, so both keep the phase they were placed with.
    EXPECT_EQ(At(2)->GetPhase(), POF_CLIMB);
    EXPECT_EQ(At(7)->GetPhase(), POF_DESCENT);
    EXPECT_NE(log.Text().find("CPerformanceManager::DoCruisePredictions --> Re-doing Perf Calcs CRZ"),
              std::string::npos);

    // In CRUISE the range starts at index 2, whatever T/C says.
    record->HostInputs.FlightPhase = FmgsPhase::Cruise;
    // T/C is now flagged as not set, yet the job still runs. Slot 2, T/C itself, turns to cruise,
    // while slot 1 shows that the range reaches no further back.
    SetCycleState(kCruiseAltitude, false, true);
    performance->DoCruisePredictions();
    EXPECT_EQ(At(2)->GetPhase(), POF_CRUISE);
    EXPECT_EQ(At(1)->GetPhase(), POF_CLIMB);
}

TEST_F(CPerformanceManagerCruiseTest, StepAltitudes)
{
    // A step on a STEP_CLIMB waypoint right after a level waypoint starts at the old cruise
    // altitude; a step right after a step is predicted at the step altitude.
    BuildCruise(STEP_CLIMB_WAYPOINT);
    At(4)->SetStepAlt(0, 12000.0);
    At(5)->SetStepAlt(1, 12500.0);
    SetCycleState(kCruiseAltitude, true, true);
    performance->DoCruisePredictions();
    // C follows the level waypoint B, so it stays at 11000 m in spite of its 12000 m step. D
    // follows the step at C and takes its own 12500 m.
    EXPECT_DOUBLE_EQ(At(4)->GetPredAlt(), kCruiseAltitude);
    EXPECT_DOUBLE_EQ(At(4)->GetTgtAlt(), kCruiseAltitude);
    EXPECT_DOUBLE_EQ(At(5)->GetPredAlt(), 12500.0);
    EXPECT_DOUBLE_EQ(At(5)->GetTgtAlt(), 12500.0);

    // Any other kind right after a level waypoint keeps its predicted altitude.
    NewPlan();
    // Both performance and init hold the route manager by raw pointer, so after NewPlan they must
    // be given the current one before Initialise runs and the plan is built.
    manager->SetPerformanceManagerPtr(performance.get());
    init.RouteManager = manager.get();
    ASSERT_TRUE(performance->Initialise(&init));
    BuildCruise();
    At(4)->SetStepAlt(0, 12000.0);
    SetCycleState(kCruiseAltitude, true, true);
    performance->DoCruisePredictions();
    // As a standard waypoint, C takes the step only as its target altitude; the 777 m prediction
    // stays. D has no step in this plan and gets the cruise altitude.
    EXPECT_DOUBLE_EQ(At(4)->GetPredAlt(), 777.0);
    EXPECT_DOUBLE_EQ(At(4)->GetTgtAlt(), 12000.0);
    EXPECT_DOUBLE_EQ(At(5)->GetPredAlt(), kCruiseAltitude);
}

TEST_F(CPerformanceManagerCruiseTest, CruiseSpeeds)
{
    BuildCruise();
    // The table is entered with the altitude in feet: 11000 m becomes about 36089 ft.
    const double table =
        performance->GetA330Tables().CruiseMachTable->Lookup2D(180000.0, kCruiseAltitude * 3.280839895);
    // The two ends of the cost-index range: 0 flies 0.025 below the table Mach, 1000 flies the
    // table Mach itself.
    CostIndex(*record) = 0;
    performance->ComputeCruiseSpeeds();
    EXPECT_NEAR(CruiseSpeeds().EconomyCruiseMach, table - 0.025, 1e-12);
    EXPECT_NEAR(CruiseSpeeds().CruiseMach, table - 0.025, 1e-12);
    CostIndex(*record) = 1000;
    performance->ComputeCruiseSpeeds();
    EXPECT_NEAR(CruiseSpeeds().CruiseMach, table, 1e-12);
    CAtmosphere atmosphere;
    EXPECT_NEAR(CruiseSpeeds().CruiseTas, atmosphere.MachToTas(table, kCruiseAltitude), 1e-9);
    EXPECT_DOUBLE_EQ(record->ManagedCruiseMach, CruiseSpeeds().CruiseMach);
    EXPECT_DOUBLE_EQ(record->ManagedCruiseSpeed, CruiseSpeeds().CruiseCas);
    EXPECT_DOUBLE_EQ(record->CruiseTasOut, CruiseSpeeds().CruiseTas);

    // The CAS stays within 210 and 330 kt, and the TAS flown follows it: a low level flies 330 kt,
    // not the Mach (400 kt and more there); below the speed-limit altitude the speed limit.
    record->CruiseAltitude = 4000.0;
    performance->ComputeCruiseSpeeds();
    // 330 kt in m/s, the upper limit. The TAS must be derived from this limited CAS, or the two
    // published speeds would disagree.
    EXPECT_DOUBLE_EQ(CruiseSpeeds().CruiseCas, 169.7671);
    EXPECT_NEAR(CruiseSpeeds().CruiseTas, atmosphere.CasToTas(169.7671, 4000.0), 1e-9);
    // 1000 m lies below the 3048 m limit altitude, so 128.6 m/s replaces the 330 kt ceiling.
    record->CruiseAltitude = 1000.0;
    record->ClimbSpeedLimitAltitude = 3048.0;
    record->ClimbSpeedLimitSpeed = 128.6;
    performance->ComputeCruiseSpeeds();
    EXPECT_DOUBLE_EQ(CruiseSpeeds().CruiseCas, 128.6);
    EXPECT_NEAR(CruiseSpeeds().CruiseTas, atmosphere.CasToTas(128.6, 1000.0), 1e-9);
    // In the thin air at 16000 m the cruise Mach corresponds to a CAS under 210 kt, so the lower
    // limit of 108.0336 m/s applies.
    record->CruiseAltitude = 16000.0;
    performance->ComputeCruiseSpeeds();
    EXPECT_DOUBLE_EQ(CruiseSpeeds().CruiseCas, 108.0336);
    record->NoPredictions = 1;
    EXPECT_FALSE(performance->PublishCruiseSpeeds());
}

TEST_F(CPerformanceManagerCruiseTest, RtaAdjustmentLimits)
{
    BuildCruise();
    SetCycleState(kCruiseAltitude, true, true);
    performance->DoCruisePredictions();
    // Never above Mach 0.86, however large the adjustment.
    EXPECT_FALSE(performance->AdjustCruiseSpeedForRta(1.0, 100.0));
    // The call that brings the Mach to the limit still returns false; the next one, starting at
    // the limit, returns true.
    EXPECT_DOUBLE_EQ(CruiseSpeeds().CruiseMach, 0.86);
    EXPECT_TRUE(performance->AdjustCruiseSpeedForRta(1.0, 1.0));
    EXPECT_DOUBLE_EQ(At(4)->GetTgtVtasRaw(), CruiseSpeeds().CruiseTas);
    EXPECT_FALSE(performance->AdjustCruiseSpeedForRta(-0.005, 1.0));
    EXPECT_DOUBLE_EQ(CruiseSpeeds().CruiseMachAdjustment, 0.0);

    // The A320 family stops at its maximum target Mach 0.80.
    performance->SetA320FamilyConstants();
    performance->ComputeCruiseSpeeds();
    bool limited = false;
    // The call count only bounds the loop, so that an adjustment which never reports its limit
    // fails the test instead of hanging it.
    for (int call = 0; call < 100 && !limited; ++call) {
        limited = performance->AdjustCruiseSpeedForRta(1.0, 1.0);
    }
    EXPECT_TRUE(limited);
    // The Mach moves in steps and may pass 0.80 by part of one, hence a band and not an exact
    // value.
    EXPECT_GE(CruiseSpeeds().CruiseMach, 0.80);
    EXPECT_LT(CruiseSpeeds().CruiseMach, 0.81);
    // Down to the green-dot Mach; after the RTA waypoint the economy TAS.
    SetGreenDotMach(0.7);
    At(4)->SetRta(40000, 3);
    limited = false;
    for (int call = 0; call < 100 && !limited; ++call) {
        limited = performance->AdjustCruiseSpeedForRta(-1.0, 1.0);
    }
    EXPECT_TRUE(limited);
    EXPECT_LE(CruiseSpeeds().CruiseMach, 0.7);
    EXPECT_DOUBLE_EQ(At(4)->GetTgtVtasRaw(), CruiseSpeeds().CruiseTas);
    // D lies behind the RTA at C, so the slowed speed no longer applies to it.
    EXPECT_DOUBLE_EQ(At(5)->GetTgtVtasRaw(), CruiseSpeeds().EconomyCruiseTas);
}

TEST_F(CPerformanceManagerCruiseTest, ConstantMachSegmentInEitherOrder)
{
    BuildCruise();
    SetCycleState(kCruiseAltitude, true, true);
    performance->DoCruisePredictions();
    // C and D are slots 4 and 5. Naming the later waypoint first must mark the same two and leave
    // B at the cruise TAS.
    const char* const orders[][2] = {{"C", "D"}, {"D", "C"}};
    for (const auto& order : orders) {
        performance->ApplyConstantMach(0.78, order[0], order[1]);
        EXPECT_FALSE(At(3)->IsTgtMach()) << order[0];
        EXPECT_TRUE(At(4)->IsTgtMach()) << order[0];
        EXPECT_TRUE(At(5)->IsTgtMach()) << order[0];
        EXPECT_DOUBLE_EQ(At(3)->GetTgtVtasRaw(), CruiseSpeeds().CruiseTas);
    }
    // Through the page's entry: all three parts entered, idents filling their fields.
    performance->ApplyConstantMach(0.78, "NOWHERE", "C");
    // An ident that is not in the plan marks nothing, and the segment set before it is gone too.
    EXPECT_FALSE(At(4)->IsTgtMach());
    record->CmsMach = 0.8;
    std::memcpy(record->CmsStartWpt, "B", 2);
    // Fills the field to its last byte with no terminating zero, so the ident has to be read by
    // the field's length.
    std::memset(record->CmsEndWpt, 'X', sizeof(record->CmsEndWpt));
    record->CmsMachEntered = 1;
    record->CmsStartEntered = 1;
    performance->SetConstantMach();
    // Mach and start alone are not enough; without the end entry nothing is applied.
    EXPECT_FALSE(At(3)->IsTgtMach());
    record->CmsEndEntered = 1;
    performance->SetConstantMach();
    EXPECT_FALSE(At(3)->IsTgtMach()); // no waypoint XXXXXXXXXX
    // Copies the letter and its terminating zero; the X characters left behind it must not count
    // as part of the ident.
    std::memcpy(record->CmsEndWpt, "C", 2);
    performance->SetConstantMach();
    EXPECT_TRUE(At(3)->IsTgtMach());
    EXPECT_TRUE(At(4)->IsTgtMach());
    EXPECT_FALSE(At(5)->IsTgtMach());

    // The re-apply keeps the Mach on CRZ waypoints and clears it elsewhere in the range.
    At(5)->SetTgtMach(0.7);
    At(5)->SetPhase(POF_DESCENT);
    performance->ReapplyCruiseMach();
    EXPECT_TRUE(At(3)->IsTgtMach());
    EXPECT_FALSE(At(5)->IsTgtMach());
    CAtmosphere atmosphere;
    EXPECT_NEAR(At(3)->GetTgtVtasRaw(), atmosphere.MachToTas(0.8, At(3)->GetTgtAlt()), 1e-9);
}

TEST_F(CPerformanceManagerCruiseTest, CruiseLevels)
{
    CostIndex(*record) = 50;
    performance->SetA320FamilyConstants();
    SetMemberWeights(70000.0, 70000.0, 0.0);
    performance->ComputeCruiseLevels();
    // Without a block fuel entry no level is computed, although the weights are already there.
    EXPECT_EQ(record->RecMaxFl, 0);
    BlockFuelEntered(*record) = 1;
    performance->ComputeCruiseLevels();
    EXPECT_EQ(record->RecMaxFl, 360);
    // The 314.5 is cut down to 310, not rounded to the nearer 315.
    EXPECT_EQ(record->OptimumFl, 310); // 390 - 75.5 = 314.5
    struct Case {
        double Weight;
        int32_t RecMax;
    };
    // Each weight bound belongs to the lower level: 62999 kg still allows 390, while 63000 kg
    // gives 380.
    const Case steps[] = {{62999.0, 390}, {63000.0, 380}, {67000.0, 370}, {74000.0, 350}, {75000.0, 340}};
    for (const Case& c : steps) {
        SetMemberWeights(c.Weight, c.Weight, 0.0);
        performance->ComputeCruiseLevels();
        EXPECT_EQ(record->RecMaxFl, c.RecMax) << c.Weight;
    }
    SetMemberWeights(90000.0, 90000.0, 0.0);
    performance->ComputeCruiseLevels();
    EXPECT_EQ(record->OptimumFl, 220);

    performance->SetA330Constants();
    SetMemberWeights(200000.0, 200000.0, 0.0);
    performance->ComputeCruiseLevels();
    EXPECT_EQ(record->RecMaxFl, 400); // 420 - 16
    const double table = performance->GetA330Tables().OptimumFlTable->Lookup2D(200000.0, 5.0);
    // The table value is held between 280 and the recommended maximum of 400, then cut down to a
    // multiple of five: 313.7 would give 310.
    EXPECT_EQ(record->OptimumFl, static_cast<int32_t>(std::min(std::max(table, 280.0), 400.0) / 5) * 5);
}

TEST_F(CPerformanceManagerCruiseTest, DescentCruiseAltitudeAndConstraintJob)
{
    BuildCruise();
    SetCycleState(kCruiseAltitude, true, true);
    performance->SetDescentCruiseAltitude();
    EXPECT_DOUBLE_EQ(DescentCruiseAltitude(), kCruiseAltitude);
    // A last step altitude, once present, takes the place of the cruise altitude as the level the
    // descent starts from.
    record->LastStepAltitude = 12000.0;
    performance->SetDescentCruiseAltitude();
    EXPECT_DOUBLE_EQ(DescentCruiseAltitude(), 12000.0);

    At(4)->SetTgtAlt(10000.0, BELOW_ALT);
    At(4)->SetAltConstraint(CSTR_UNABLE);
    // Read before the calls, since the checks count how far each one moves the job index.
    const uint32_t index = PhaseJobIndex();
    performance->CruiseConstraintJob(4);
    EXPECT_EQ(At(4)->GetAltConstraint(), CSTR_UNABLE);
    EXPECT_EQ(PhaseJobIndex(), index);
    record->HostInputs.FlightPhase = FmgsPhase::Cruise;
    // Only in CRUISE does the job act: the constraint goes from unable back to BELOW_ALT, with C
    // predicted at 777 m under its 10000 m limit, and the index moves on.
    performance->CruiseConstraintJob(4);
    EXPECT_EQ(At(4)->GetAltConstraint(), BELOW_ALT);
    EXPECT_EQ(PhaseJobIndex(), index + 1);
    // Slot 200 is far beyond the nine waypoints placed. The index must still advance, or the job
    // sequence would stay stuck on that slot.
    performance->CruiseConstraintJob(200);
    EXPECT_EQ(PhaseJobIndex(), index + 2);
}
} // namespace
