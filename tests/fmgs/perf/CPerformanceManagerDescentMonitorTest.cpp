#include "PerformanceManagerFixture.h"
#include "support/Formatted.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class CPerformanceManagerDescentMonitorTest : public PerformanceManagerFixture {
protected:
    // The sample plan with its first leg from 3000 m down to 2000 m and the aircraft the given
    // fraction of the way along it at the altitude. One route cycle measures the distance to TO;
    // the FROM keeps the full length of its leg, as the sequencing leaves it.
    void FlyFirstLeg(double fraction, double altitude)
    {
        BuildSamplePlan();
        manager->UpDateToFrom();
        CWayPoint* const from = manager->GetWayPoint(0);
        const double leg = from->GetDistToNext();
        from->SetPredAlt(3000.0);
        manager->GetWayPoint(1)->SetPredAlt(2000.0);
        GeoPoint at{};
        ASSERT_TRUE(PositionFromCourseAndDistance(GeoPoint{from->GetLong(), from->GetLat()}, from->GetCourse(),
                                                  fraction * leg, at));
        SetAircraft(at.Latitude, at.Longitude, static_cast<float>(from->GetCourse()), 5);
        record->HostInputs.AircraftAltitude = static_cast<float>(altitude);
        manager->DoRouteUpdate();
        ASSERT_EQ(manager->GetToWayPoint(), manager->GetWayPoint(1));
        from->ClearFromTo();
        from->SetDistToNext(leg);
        from->SaveFullDistToNext();
        from->SetFrom(1);
    }
};

TEST_F(CPerformanceManagerDescentMonitorTest, HalfwayAlongTheLegTheDeviationIsFromTheMeanAltitude)
{
    FlyFirstLeg(0.5, 2700.0);
    const double progress = 1.0 - manager->GetDistanceToSlot(1) / manager->GetWayPoint(0)->GetFullDistToNext();
    ASSERT_NEAR(progress, 0.5, 0.001);
    LogCapture log;
    performance->MonitorDescent();
    EXPECT_EQ(record->VerticalDeviationValid, 1);
    const double profile = 3000.0 - 1000.0 * progress;
    EXPECT_DOUBLE_EQ(performance->GetRawVerticalDeviation(), 2700.0 - profile);
    EXPECT_NEAR(performance->GetRawVerticalDeviation(), 200.0, 1.0);
    const std::string text = log.Text();
    EXPECT_NE(text.find("        =========== Descent Monitor ====================="), std::string::npos);
    EXPECT_NE(text.find(Formatted(" ==>Predicted  From EGLL Alt %8.2f ft ", profile * 3.280839895)), std::string::npos)
        << text;
    EXPECT_NE(text.find(" ==>Actual     From EGLL Alt  8858.27 ft    "), std::string::npos) << text;
}

// A climbing leg and a hold make the deviation invalid and leave the raw value as it was.
TEST_F(CPerformanceManagerDescentMonitorTest, ClimbingLegsAndHoldsGiveNoDeviation)
{
    FlyFirstLeg(0.5, 2700.0);
    performance->MonitorDescent();
    const double deviation = performance->GetRawVerticalDeviation();
    manager->GetWayPoint(1)->SetPredAlt(3500.0);
    record->HostInputs.AircraftAltitude = 5000.0F;
    performance->MonitorDescent();
    EXPECT_EQ(record->VerticalDeviationValid, 0);
    EXPECT_EQ(performance->GetRawVerticalDeviation(), deviation);

    manager->GetWayPoint(1)->SetPredAlt(2000.0);
    record->HoldData.RouteStateFlag = 1;
    performance->MonitorDescent();
    EXPECT_EQ(record->VerticalDeviationValid, 0);
    EXPECT_EQ(performance->GetRawVerticalDeviation(), deviation);
}

TEST_F(CPerformanceManagerDescentMonitorTest, TheRawDeviationStaysWithinTenKilometres)
{
    FlyFirstLeg(0.5, 30000.0);
    performance->MonitorDescent();
    EXPECT_EQ(performance->GetRawVerticalDeviation(), 10000.0);
    performance->SetRawVerticalDeviation(-1e30);
    EXPECT_EQ(performance->GetRawVerticalDeviation(), -10000.0);
    performance->SetRawVerticalDeviation(kNaN);
    EXPECT_EQ(performance->GetRawVerticalDeviation(), -10000.0);
    performance->SetRawVerticalDeviation(-123.0);
    EXPECT_EQ(performance->GetRawVerticalDeviation(), -123.0);
}

// A step of a second passes the input through both lags. A step whose model time has not advanced
// (or went back, or is not a number) is skipped, so the rate never becomes infinite or NaN.
TEST_F(CPerformanceManagerDescentMonitorTest, TheFiltersSkipAStepWithoutElapsedTime)
{
    record->ModelTime = 10.0;
    performance->ResetVerticalDeviationFilters();
    performance->SetRawVerticalDeviation(100.0);
    record->ModelTime = 11.0;
    performance->FilterVerticalDeviation();
    EXPECT_DOUBLE_EQ(record->VerticalDeviation, 100.0);
    EXPECT_DOUBLE_EQ(record->DeviationRate, 100.0);

    performance->SetRawVerticalDeviation(300.0);
    for (const double time : {11.0, 10.0, kNaN, std::numeric_limits<double>::infinity()}) {
        record->ModelTime = time;
        performance->FilterVerticalDeviation();
        EXPECT_DOUBLE_EQ(record->VerticalDeviation, 100.0) << time;
        EXPECT_DOUBLE_EQ(record->DeviationRate, 100.0) << time;
    }
    // A half-second step moves half way, the rate from 100 towards 200 m/s.
    record->ModelTime = 11.5;
    performance->FilterVerticalDeviation();
    EXPECT_DOUBLE_EQ(record->VerticalDeviation, 200.0);
    EXPECT_DOUBLE_EQ(record->DeviationRate, 150.0);

    performance->ResetVerticalDeviationFilters();
    EXPECT_EQ(performance->GetRawVerticalDeviation(), 0.0);
    record->ModelTime = 12.5;
    performance->FilterVerticalDeviation();
    EXPECT_DOUBLE_EQ(record->VerticalDeviation, 0.0);
    EXPECT_DOUBLE_EQ(record->DeviationRate, -200.0);
}

// The predicted altitudes move by the deviation between the waypoint's target altitude and the
// aircraft altitude; AT and BELOW constraints keep theirs and cap the waypoints after them; the
// speed-limit point is left alone.
TEST_F(CPerformanceManagerDescentMonitorTest, MovingThePredictionsKeepsAndCapsAtConstraints)
{
    PlacePlan({{"A", STANDARD_WAYPOINT, 0.0, POF_DESCENT, NO_CSTR, 0.0, 5000.0, 0.0},
               {"B", STANDARD_WAYPOINT, 9000.0, POF_DESCENT, NO_CSTR, 0.0, 4900.0, 0.0},
               {"C", STANDARD_WAYPOINT, 9000.0, POF_DESCENT, NO_CSTR, 0.0, 4000.0, 0.0},
               {"D", STANDARD_WAYPOINT, 9000.0, POF_DESCENT, BELOW_ALT, 3000.0, 3500.0, 0.0},
               {"E", STANDARD_WAYPOINT, 9000.0, POF_DESCENT, NO_CSTR, 0.0, 2900.0, 0.0},
               {"LIM", DES_DECCEL_WAYPOINT, 9000.0, POF_DESCENT, NO_CSTR, 0.0, 2500.0, 0.0},
               {"F", STANDARD_WAYPOINT, 9000.0, POF_DESCENT, AT_ALT, 1500.0, 1500.0, 0.0},
               {"G", STANDARD_WAYPOINT, 9000.0, POF_DESCENT, NO_CSTR, 0.0, 1000.0, 0.0},
               {"H", STANDARD_WAYPOINT, 9000.0, POF_DESCENT, NO_CSTR, 0.0, 500.0, 0.0},
               {"END", END_WAYPOINT, 9000.0, POF_DESCENT, NO_CSTR, 0.0, 100.0, 0.0}});
    manager->GetWayPoint(8)->SetTgtAlt(800.0);
    record->HostInputs.AircraftAltitude = 5000.0F;
    record->VerticalDeviation = 600.0;
    const double limit = manager->GetWayPoint(5)->GetPredAlt();  // the route manager places it
    LogCapture log;
    performance->DoDescentPerformance();
    // B is held at the aircraft altitude, C moves up; E and G are capped by D's and F's constraint
    // altitudes; the destination ends the predictions and stays.
    const double expected[] = {5000.0, 4600.0, 3500.0, 3000.0, limit, 1500.0, 1500.0, 1100.0, 100.0};
    for (int32_t slot = 1; slot <= 9; ++slot) {
        EXPECT_DOUBLE_EQ(manager->GetWayPoint(slot)->GetPredAlt(), expected[slot - 1]) << slot;
    }
    EXPECT_DOUBLE_EQ(DescentCruiseAltitude(), 5000.0);

    record->VerticalDeviation = -900.0;
    performance->DoDescentPerformance();
    EXPECT_DOUBLE_EQ(manager->GetWayPoint(8)->GetPredAlt(), 800.0);  // not below its target altitude
    const std::string text = log.Text();
    EXPECT_NE(text.find("<---------- START ------- CPerformanceManager::DoDescentPerformance ----------->"),
              std::string::npos);
    EXPECT_NE(text.find("     Modifying Est Alt of  13123.4 by   1968.5 to  15091.9 for C\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("<---------- END ------- CPerformanceManager::DoDescentPerformance ----------->"),
              std::string::npos);
}

TEST_F(CPerformanceManagerDescentMonitorTest, WithoutADestinationNothingMoves)
{
    PlacePlan({{"A", STANDARD_WAYPOINT, 0.0, POF_DESCENT, NO_CSTR, 0.0, 5000.0, 0.0},
               {"B", STANDARD_WAYPOINT, 9000.0, POF_DESCENT, NO_CSTR, 0.0, 4000.0, 0.0}});
    record->HostInputs.AircraftAltitude = 5000.0F;
    record->VerticalDeviation = 600.0;
    LogCapture log;
    performance->DoDescentPerformance();
    EXPECT_DOUBLE_EQ(manager->GetWayPoint(1)->GetPredAlt(), 4000.0);
    EXPECT_EQ(log.Text().find("END ------- CPerformanceManager::DoDescentPerformance"), std::string::npos);
}

// In CLB an AT, BELOW, SPD AT or SPD - ALT constraint that the aircraft passed by more than 50 m
// becomes CSTR UNABLE; ABOVE constraints and other phases are never marked.
TEST_F(CPerformanceManagerDescentMonitorTest, PassedClimbConstraintsBecomeUnable)
{
    PlacePlan({{"A", STANDARD_WAYPOINT, 0.0, POF_CLIMB, AT_ALT, 3000.0, 3000.0, 0.0},
               {"B", STANDARD_WAYPOINT, 9000.0, POF_CLIMB, ABOVE_ALT, 3000.0, 3000.0, 0.0},
               {"C", STANDARD_WAYPOINT, 9000.0, POF_TAKEOFF, SPD_BELOW_ALT, 3000.0, 3000.0, 0.0},
               {"D", STANDARD_WAYPOINT, 9000.0, POF_CRUISE, AT_ALT, 3000.0, 3000.0, 0.0}});
    record->HostInputs.FlightPhase = 3;
    record->HostInputs.PathAltitude = 3050.0F;
    performance->CheckClimbConstraint(0);
    EXPECT_EQ(manager->GetWayPoint(0)->GetAltConstraint(), AT_ALT);
    record->HostInputs.PathAltitude = 3051.0F;
    const int32_t expected[] = {CSTR_UNABLE, ABOVE_ALT, CSTR_UNABLE, AT_ALT};
    for (int32_t slot = 0; slot < 4; ++slot) {
        performance->CheckClimbConstraint(slot);
        EXPECT_EQ(manager->GetWayPoint(slot)->GetAltConstraint(), expected[slot]) << slot;
    }
    EXPECT_EQ(manager->GetWayPoint(0)->GetPrevAltConstraint(), AT_ALT);
    performance->CheckClimbConstraint(99);
    record->HostInputs.FlightPhase = 4;
    EXPECT_FALSE(performance->IsClimbConstraintMissed(AT_ALT, 0.0));
    record->HostInputs.FlightPhase = 3;
    EXPECT_TRUE(performance->IsClimbConstraintMissed(BELOW_ALT, 0.0));
    EXPECT_FALSE(performance->IsClimbConstraintMissed(ABOVE_ALT, 0.0));
}

// The intercept: 500 m above the profile and closing at 5 m/s, so 100 s away at 200 m/s plus the
// 1000 m margin from the aircraft along the first leg's course.
class CPerformanceManagerInterceptTest : public CPerformanceManagerDescentMonitorTest {
protected:
    void SetUp() override
    {
        CPerformanceManagerDescentMonitorTest::SetUp();
        FlyFirstLeg(0.25, 3250.0);
        manager->GetWayPoint(0)->SetTgtVtas(200.0);
        record->HostInputs.VerticalSpeed = -15.0F;
        record->HostInputs.GroundSpeed = 200.0F;
        record->VerticalDeviation = 500.0;
        record->DeviationRate = -5.0;
    }

    bool HasPoint() const { return record->DeviationPointA != -181.0F || record->DeviationPointB != -91.0F; }
};

TEST_F(CPerformanceManagerInterceptTest, AConvergingAircraftGetsAPointAlongTheLeg)
{
    LogCapture log;
    performance->ComputeDescentIntercept();
    ASSERT_TRUE(HasPoint());
    const CWayPoint* const from = manager->GetWayPoint(0);
    GeoPoint expected{};
    ASSERT_TRUE(PositionFromCourseAndDistance(
        GeoPoint{record->HostInputs.AircraftLongitude, record->HostInputs.AircraftLatitude}, from->GetCourse(),
        200.0 * 100.0 + 1000.0, expected));
    EXPECT_FLOAT_EQ(record->DeviationPointA, static_cast<float>(expected.Longitude));
    EXPECT_FLOAT_EQ(record->DeviationPointB, static_cast<float>(expected.Latitude));
    const std::string text = log.Text();
    EXPECT_NE(text.find("\n \n================= Descent intercept Found =========================\n"
                        "Vdev    Rate      From      End         To         AcAlt      IsBelow       Dist       "
                        "XoverT      Time\n500.000000   -5.000000   EGLL   2000.000000   BIG   "),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("   F   21000.000000    100.000000   "), std::string::npos) << text;
}

TEST_F(CPerformanceManagerInterceptTest, SmallOrDivergingDeviationsGiveNoPoint)
{
    struct Case {
        double Deviation;
        double Rate;
    };
    const Case cases[] = {{30.0, -5.0}, {-30.0, 5.0}, {500.0, 5.0}, {-500.0, -5.0}, {500.0, 0.0}, {kNaN, -5.0},
                          {500.0, kNaN}};
    for (const Case& c : cases) {
        record->DeviationPointA = 1.0F;
        record->VerticalDeviation = c.Deviation;
        record->DeviationRate = c.Rate;
        performance->ComputeDescentIntercept();
        EXPECT_FALSE(HasPoint()) << c.Deviation << " " << c.Rate;
    }
    // Below the profile and climbing back towards it there is one.
    record->VerticalDeviation = -500.0;
    record->DeviationRate = 5.0;
    record->HostInputs.VerticalSpeed = 15.0F;
    performance->ComputeDescentIntercept();
    EXPECT_TRUE(HasPoint());
}

// In a hold the point stays as it was; outside DES it is cleared.
TEST_F(CPerformanceManagerInterceptTest, AHoldKeepsThePointAndOtherPhasesClearIt)
{
    performance->ComputeDescentIntercept();
    ASSERT_TRUE(HasPoint());
    const float longitude = record->DeviationPointA;
    record->HoldData.RouteStateFlag = 1;
    record->VerticalDeviation = 10.0;
    performance->ComputeDescentIntercept();
    EXPECT_EQ(record->DeviationPointA, longitude);
    record->HoldData.RouteStateFlag = 0;
    record->VerticalDeviation = 500.0;
    record->HostInputs.FlightPhase = 6;
    performance->ComputeDescentIntercept();
    EXPECT_FALSE(HasPoint());
}

TEST_F(CPerformanceManagerInterceptTest, TheUncalledFormsPlaceThePointAtTheToWaypoint)
{
    performance->ComputeDescentInterceptAtTo();
    const CWayPoint* const from = manager->GetWayPoint(0);
    GeoPoint expected{};
    ASSERT_TRUE(PositionFromCourseAndDistance(GeoPoint{from->GetLong(), from->GetLat()}, from->GetCourse(),
                                              manager->GetWayPoint(1)->GetDistFromPrev(), expected));
    EXPECT_FLOAT_EQ(record->DeviationPointA, static_cast<float>(expected.Longitude));
    EXPECT_FLOAT_EQ(record->DeviationPointB, static_cast<float>(expected.Latitude));
    record->DeviationRate = 5.0;
    performance->ComputeDescentInterceptAtTo();
    EXPECT_FALSE(HasPoint());
    EXPECT_EQ(performance->GetInterceptCorrection(), 0.0);
}
} // namespace
