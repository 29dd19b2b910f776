#include "DescentPlanKit.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace {

class CPerformanceManagerClimbTargetsTest : public DescentPlanKit {
protected:
    static constexpr double kCruiseAltitude = 9000.0; // m

    // Before flight from 100 m; a BELOW 4000 m at C3 and a BELOW 5000 m 330 km after C4.
    void SetUp() override
    {
        DescentPlanKit::SetUp();
        // Before flight while the plan is placed: no route cycle has measured the distance to
        // the TO waypoint yet (in flight a new TO waypoint is measured at once).
        record->HostInputs.FlightPhase = 1;
        PlaceDescent({{"ORIG", RUNWAY_WAYPOINT, 0.0, POF_RUNWAY, NO_CSTR, 0.0},
                      {"C1", STANDARD_WAYPOINT, 30000.0, POF_CLIMB, NO_CSTR, 0.0},
                      {"C2", STANDARD_WAYPOINT, 30000.0, POF_CLIMB, NO_CSTR, 0.0},
                      {"C3", STANDARD_WAYPOINT, 30000.0, POF_CLIMB, BELOW_ALT, 4000.0},
                      {"C4", STANDARD_WAYPOINT, 30000.0, POF_CLIMB, NO_CSTR, 0.0},
                      {"C5", STANDARD_WAYPOINT, 30000.0, POF_CLIMB, NO_CSTR, 0.0},
                      {"C6", STANDARD_WAYPOINT, 300000.0, POF_CLIMB, BELOW_ALT, 5000.0},
                      {"END", END_WAYPOINT, 50000.0, POF_DESCENT, NO_CSTR, 0.0}});
        Cruise(kCruiseAltitude);
        record->HostInputs.FlightPhase = 1;
        record->OriginElevation = 100.0;
    }

    CWayPoint* At(int32_t slot) { return manager->GetWayPoint(slot); }
    double Target(int32_t slot) { return At(slot)->GetTgtAlt(); }
};

TEST_F(CPerformanceManagerClimbTargetsTest, TargetsFollowTheClimbUnderTheNextCeilingAndTheCruise)
{
    LogCapture log;
    performance->ComputeClimbTargetAltitudes();
    EXPECT_NE(log.Text().find(":>:Starting Alt Calcs at alt of 100.000000 "), std::string::npos);
    // Before flight the first leg is the whole leg from the origin, where the aircraft stands (no
    // route cycle has measured its distance to the TO waypoint yet: the climb went over 0 m), and
    // its climb is capped by C3's BELOW 4000 m.
    const double firstLeg = performance->ClimbAltitudeAfterDistance(100.0, At(1), 180000.0, At(1)->GetDistFromPrev());
    EXPECT_GT(firstLeg, 1000.0);
    EXPECT_DOUBLE_EQ(Target(1), std::min(firstLeg, 4000.0));
    // C2 would climb above the BELOW 4000 m of C3, 30 km on.
    EXPECT_GT(performance->ClimbAltitudeAfterLeg(Target(1), At(2), At(1)->GetEfob() + performance->GetZfw()), 4000.0);
    EXPECT_EQ(Target(2), 4000.0);
    EXPECT_EQ(Target(3), 4000.0);
    // C6 lies beyond 150 NM of C4: no cap at 5000 m there; C5 reaches the cruise altitude.
    EXPECT_DOUBLE_EQ(Target(4),
                     performance->ClimbAltitudeAfterLeg(4000.0, At(4), At(3)->GetEfob() + performance->GetZfw()));
    EXPECT_GT(Target(4), 5000.0);
    EXPECT_EQ(Target(5), kCruiseAltitude);
    EXPECT_EQ(Target(6), 5000.0);
}

// The first AT or BELOW type constraint from the slot on within 150 NM; else the cruise altitude.
TEST_F(CPerformanceManagerClimbTargetsTest, TheNextCeilingIsSoughtWithin150NauticalMiles)
{
    const int32_t count = manager->GetWayPointCount();
    EXPECT_EQ(performance->FindNextClimbCeiling(1, count), 4000.0);
    EXPECT_EQ(performance->FindNextClimbCeiling(3, count), 4000.0);
    EXPECT_EQ(performance->FindNextClimbCeiling(4, count), kCruiseAltitude);
    const double c5 = At(5)->GetDistFromStart();
    At(6)->SetDistFromStart(c5 + 277740.0);
    EXPECT_EQ(performance->FindNextClimbCeiling(5, count), 5000.0);
    At(6)->SetDistFromStart(c5 + 277741.0);
    EXPECT_EQ(performance->FindNextClimbCeiling(5, count), kCruiseAltitude);
    EXPECT_EQ(performance->FindNextClimbCeiling(6, 6), kCruiseAltitude); // the count ends the search
    EXPECT_EQ(performance->FindNextClimbCeiling(20, count), kCruiseAltitude);
}

// More than 10 m below the target is unable; an unable constraint that is met again is restored.
TEST_F(CPerformanceManagerClimbTargetsTest, AConstraintMoreThanTenMetresAbovePredictionIsUnable)
{
    struct Case {
        int32_t Code;
        bool Unable; // made CSTR UNABLE first
        double Predicted;
        int32_t Result;
    };
    for (const Case c : {Case{AT_ALT, false, 2989.0, CSTR_UNABLE}, Case{AT_ALT, false, 2991.0, AT_ALT},
                         Case{ABOVE_ALT, false, 2900.0, CSTR_UNABLE}, Case{SPD_ABOVE_ALT, false, 2900.0, CSTR_UNABLE},
                         Case{ABOVE_ALT, true, 3000.0, ABOVE_ALT}, Case{AT_ALT, true, 2950.0, CSTR_UNABLE},
                         Case{BELOW_ALT, false, 2000.0, BELOW_ALT}, Case{NO_CSTR, false, 2000.0, NO_CSTR}}) {
        SCOPED_TRACE(testing::Message() << c.Code << " at " << c.Predicted);
        CWayPoint* const w = At(2);
        w->ClearConstraints();
        w->SetAltConstraint(NO_CSTR);
        w->SetTgtAlt(3000.0, static_cast<wpt_alt_constraint>(c.Code));
        if (c.Unable) {
            w->SetAltConstraint(CSTR_UNABLE);
        }
        w->SetPredAlt(c.Predicted);
        performance->ReviewClimbConstraint(2);
        EXPECT_EQ(w->GetAltConstraint(), c.Result);
    }
    performance->ReviewClimbConstraint(-1);
    performance->ReviewClimbConstraint(40);
}

TEST_F(CPerformanceManagerClimbTargetsTest, TheReevaluationChecksEverySlotFromTheOneGivenToTheCount)
{
    for (const int32_t slot : {1, 2, 4, 5}) {
        At(slot)->SetTgtAlt(3000.0, AT_ALT);
        At(slot)->SetPredAlt(1000.0);
    }
    performance->ReevaluateClimbConstraints(2, 5);
    EXPECT_EQ(At(1)->GetAltConstraint(), AT_ALT);
    EXPECT_EQ(At(2)->GetAltConstraint(), CSTR_UNABLE);
    EXPECT_EQ(At(4)->GetAltConstraint(), CSTR_UNABLE);
    EXPECT_EQ(At(5)->GetAltConstraint(), AT_ALT);
    performance->ReevaluateClimbConstraints(-1, 5);
    performance->ReevaluateClimbConstraints(0, 100000);
    EXPECT_EQ(At(1)->GetAltConstraint(), CSTR_UNABLE);
}

TEST_F(CPerformanceManagerClimbTargetsTest, TheTurnValuesStepChangesNothing)
{
    const auto before = std::make_unique<RoutePageInterface>(*record);
    performance->ComputeTurnValues();
    EXPECT_EQ(std::memcmp(before.get(), record.get(), sizeof(RoutePageInterface)), 0);
    EXPECT_EQ(manager->GetWayPointCount(), 8);
}

} // namespace
