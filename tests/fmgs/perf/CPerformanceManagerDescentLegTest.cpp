#include "DescentPlanKit.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

class CPerformanceManagerDescentLegTest : public DescentPlanKit {
protected:
    void SetUp() override
    {
        DescentPlanKit::SetUp();
        PlaceDescent({{"ORIG", RUNWAY_WAYPOINT, 0.0, POF_RUNWAY, NO_CSTR, 0.0},
                      {"W1", STANDARD_WAYPOINT, 20000.0, POF_DESCENT, NO_CSTR, 0.0},
                      {"W2", STANDARD_WAYPOINT, 20000.0, POF_DESCENT, NO_CSTR, 0.0},
                      {"W3", STANDARD_WAYPOINT, 20000.0, POF_DESCENT, NO_CSTR, 0.0},
                      {"END", END_WAYPOINT, 20000.0, POF_DESCENT, NO_CSTR, 0.0}});
        Cruise(10000.0);
        performance->ComputeDescentSpeeds();
    }

    CWayPoint* At(int32_t slot) { return manager->GetWayPoint(slot); }
};

// One 5 s step (a 500 m leg): the rate of the type's table at the start, times 0.95 backwards on
// the A320 family only; B's vertical speed is minus the rate.
TEST_F(CPerformanceManagerDescentLegTest, TheA320FamilyDescendsAtNinetyFivePercentBackwards)
{
    struct Case {
        bool A320;
        int32_t From;
        int32_t To;
        double Factor;
    };
    for (const Case c : {Case{false, 2, 1, 1.0}, Case{true, 2, 1, 0.95}, Case{true, 1, 2, 1.0}}) {
        SCOPED_TRACE(c.A320 ? "A320" : "A330");
        c.A320 ? performance->SetA320FamilyConstants() : performance->SetA330Constants();
        CWayPoint* const a = At(c.From);
        CWayPoint* const b = At(c.To);
        At(std::min(c.From, c.To))->SetDistToNext(500.0);
        a->SetEfob(5000.0);
        const double tas = performance->GetDescentLegTas(2000.0, b);
        const RateQuery query{2000.0, tas, 155000.0, 1.0};
        const double table = c.A320 ? performance->GetA320Tables().GetDescentRate(query)
                                    : performance->GetA330Tables().GetDescentRate(query);
        const double rate = std::fabs(table) * c.Factor;
        ASSERT_GT(rate, 1.0);
        EXPECT_NEAR(performance->IntegrateDescentLeg(c.From, c.To, 2000.0, 9000.0), 2000.0 + 5.0 * rate, 1e-9);
        EXPECT_NEAR(b->GetVertSpeed(), -rate, 1e-12);
        EXPECT_NEAR(DescentRate(), rate, 1e-12);
    }
}

TEST_F(CPerformanceManagerDescentLegTest, AMissingWaypointReturnsTheStartAltitude)
{
    EXPECT_EQ(performance->IntegrateDescentLeg(9, 3, 1234.0, 9000.0), 1234.0);
    EXPECT_EQ(performance->IntegrateDescentLeg(2, -1, 1234.0, 9000.0), 1234.0);
}

// From below the speed-limit altitude to above it the profile drops 762 m where it passes the
// limit, once per profile: the rest of the leg is integrated from there, so the leg ends some
// 762 m lower (the rates below differ a little).
TEST_F(CPerformanceManagerDescentLegTest, ALegThroughTheSpeedLimitAltitudeEnds762MetresLower)
{
    SetDescentSpeedLimitPassed(true);
    const double integrated = performance->IntegrateDescentLeg(2, 1, 2900.0, 9000.0);
    ASSERT_GT(integrated, 3048.0);
    SetDescentSpeedLimitPassed(false);
    LogCapture log;
    const double dropped = performance->IntegrateDescentLeg(2, 1, 2900.0, 9000.0);
    EXPECT_NEAR(dropped, integrated - 762.0, 60.0);
    EXPECT_NE(log.Text().find("       == Wpt W1 leg stradles speed limit alt"), std::string::npos);
    EXPECT_DOUBLE_EQ(performance->IntegrateDescentLeg(2, 1, 2900.0, 9000.0), integrated);
}

// A leg that still reaches the cruise after the drop has its T/D on it. The drop was taken after
// the leg's integration had stopped at the cruise: the leg ended 762 m below it, and T/D went a leg
// further back (on RTE2 after DVR6F, TIMBA at FL227 under FL250 and T/D 170 NM out).
TEST_F(CPerformanceManagerDescentLegTest, ALegReachingTheCruiseAfterTheSpeedLimitDropHasTheTopOfDescent)
{
    SetDescentSpeedLimitPassed(true);
    const double integrated = performance->IntegrateDescentLeg(2, 1, 2900.0, 9000.0);
    SetDescentSpeedLimitPassed(false);
    const double cruise = integrated - 762.0 - 100.0;
    ASSERT_GT(cruise, 3048.0);
    EXPECT_DOUBLE_EQ(performance->IntegrateDescentLeg(2, 1, 2900.0, cruise), cruise);
}

// 2001 steps cover about 2500 km; a 5000 km leg stops there with the altitude reached.
TEST_F(CPerformanceManagerDescentLegTest, ALegOfMoreThan2000StepsUsesTheAltitudeReached)
{
    At(1)->SetDistToNext(5.0e6);
    LogCapture log;
    const double h = performance->IntegrateDescentLeg(2, 1, 4000.0, 1.0e7);
    const std::string text = log.Text();
    EXPECT_NE(text.find("       == Wpt W1 required more than 2000 iterations"), std::string::npos);
    EXPECT_EQ(text.find("TOD point"), std::string::npos);
    EXPECT_GT(h, 4000.0);
    EXPECT_LT(h, 1.0e7);
    EXPECT_LT(At(1)->GetVertSpeed(), 0.0);
}

// The profile reaches the limit inside the leg: T/D lies at least 1000 m from either end. On a
// 1500 m leg the bounds cross and the upper one (L - 1000) wins, as Limit tests it first.
TEST_F(CPerformanceManagerDescentLegTest, TheTopOfDescentKeeps1000MetresFromTheLegEnds)
{
    At(1)->SetDistToNext(10000.0);
    const double end = performance->IntegrateDescentLeg(2, 1, 4000.0, 1.0e7);
    struct Case {
        double Leg;
        double Limit;
        double Back;
    };
    for (const Case c :
         {Case{1500.0, 4001.0, 500.0}, Case{100000.0, 4001.0, 1000.0}, Case{10000.0, end - 0.5, 9000.0}}) {
        SCOPED_TRACE(c.Leg);
        At(1)->SetDistToNext(c.Leg);
        LogCapture log;
        EXPECT_EQ(performance->IntegrateDescentLeg(2, 1, 4000.0, c.Limit), c.Limit);
        EXPECT_EQ(TodDistanceBack(), c.Back);
        EXPECT_NE(log.Text().find("       == TOD point before Wpt W2 at "), std::string::npos);
    }
}

// Legs of length 0 keep the integrated altitude at the input, so each case shows the limits alone.
TEST_F(CPerformanceManagerDescentLegTest, ConstraintsLimitTheEstimateBeyondSlotOne)
{
    struct Case {
        int32_t Slot;
        int32_t Code;
        bool Unable; // the code turned CSTR UNABLE afterwards
        uint32_t Phase;
        double In;
        double Out;
    };
    const double at = 3000.0 - 152.4;
    const double above = 3000.0 + 60.96;
    for (const Case c : {
             Case{2, AT_ALT, false, kClimb, 2000.0, at}, Case{2, SPD_AT_ALT, false, kClimb, 3500.0, at},
             Case{2, ABOVE_ALT, false, kClimb, 2900.0, above}, Case{2, ABOVE_ALT, false, kClimb, 3200.0, 3200.0},
             Case{2, BELOW_ALT, false, kClimb, 3500.0, 3000.0}, Case{2, SPD_BELOW_ALT, false, kClimb, 2500.0, 2500.0},
             Case{1, AT_ALT, false, kClimb, 2000.0, 2000.0}, Case{1, ABOVE_ALT, false, kClimb, 2900.0, 2900.0},
             Case{1, BELOW_ALT, false, kClimb, 3500.0, 3000.0},
             Case{2, AT_ALT, true, kClimb, 2000.0, above},      // an unable AT reads as both AT and ABOVE
             Case{2, NO_CSTR, false, kDescent, 2000.0, 4000.0}, // never below the aircraft in DES
         }) {
        SCOPED_TRACE(testing::Message() << c.Slot << " code " << c.Code << " in " << c.In);
        record->HostInputs.FlightPhase = c.Phase;
        record->HostInputs.AircraftAltitude = 4000.0F;
        CWayPoint* const w = At(c.Slot);
        w->SetDistToNext(0.0);
        w->ClearConstraints();
        w->SetAltConstraint(NO_CSTR); // the previous code too: a previous AT code counts as AT
        if (c.Code != NO_CSTR) {
            w->SetTgtAlt(3000.0, static_cast<wpt_alt_constraint>(c.Code));
        }
        if (c.Unable) {
            w->SetAltConstraint(CSTR_UNABLE);
        }
        SetDescentActive(true);
        EXPECT_NEAR(performance->EstimateDescentAltitude(c.Slot, c.In, 10000.0), c.Out, 1e-9);
        EXPECT_NEAR(DescentPoint(c.Slot).EstimatedAltitude, c.Out, 1e-9);
    }
}

// Within 5 m of the cruise the waypoint is at the cruise altitude and T/D lies in the leg after it.
TEST_F(CPerformanceManagerDescentLegTest, AnEstimateAtTheCruiseMarksTheTopOfDescentLeg)
{
    At(2)->SetDistToNext(0.0);
    SetDescentActive(true);
    EXPECT_EQ(performance->EstimateDescentAltitude(2, 9996.0, 10000.0), 10000.0);
    EXPECT_EQ(DescentPoint(2).EstimatedAltitude, -1.0);
    EXPECT_EQ(DescentPoint(2).FloorAltitude, -1.0);
    EXPECT_EQ(TodLegDistance(), 0.0);
    EXPECT_DOUBLE_EQ(TodDistanceForward(), -TodDistanceBack());
}

// SID and T/C points end the search; afterwards, and at DISC or END points, estimates pass through.
TEST_F(CPerformanceManagerDescentLegTest, SidAndClimbEndPointsEndTheSearch)
{
    SetDescentActive(true);
    EXPECT_EQ(performance->EstimateDescentAltitude(4, 1500.0, 10000.0), 1500.0); // END
    EXPECT_TRUE(IsDescentActive());
    for (const int32_t kind : {SID_WAYPOINT, TOC_WAYPOINT}) {
        SetDescentActive(true);
        At(2)->SetType(kind);
        EXPECT_EQ(performance->EstimateDescentAltitude(2, 1500.0, 10000.0), 1500.0) << kind;
        EXPECT_FALSE(IsDescentActive()) << kind;
    }
    EXPECT_EQ(performance->EstimateDescentAltitude(1, 1500.0, 10000.0), 1500.0);
    EXPECT_EQ(DescentPoint(1).EstimatedAltitude, 0.0); // never touched
}

} // namespace
