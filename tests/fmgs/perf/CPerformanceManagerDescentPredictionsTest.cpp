#include "DescentPlanKit.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

class CPerformanceManagerDescentPredictionsTest : public DescentPlanKit {
protected:
    static constexpr double kCruiseAltitude = 8000.0; // m

    // A climb point, two cruise points a previous run left in DESCENT, the 150 km leg K2-P1 in
    // which the profile from the sea-level end reaches 8000 m, and 20 km legs down to the end.
    void PlaceLongCruise()
    {
        PlaceDescent({{"ORIG", RUNWAY_WAYPOINT, 0.0, POF_RUNWAY, NO_CSTR, 0.0},
                      {"C1", STANDARD_WAYPOINT, 20000.0, POF_CLIMB, NO_CSTR, 0.0},
                      {"K1", STANDARD_WAYPOINT, 100000.0, POF_DESCENT, NO_CSTR, 0.0},
                      {"K2", STANDARD_WAYPOINT, 100000.0, POF_DESCENT, NO_CSTR, 0.0},
                      {"P1", STANDARD_WAYPOINT, 150000.0, POF_DESCENT, NO_CSTR, 0.0},
                      {"P2", STANDARD_WAYPOINT, 20000.0, POF_CRUISE, NO_CSTR, 0.0},
                      {"P3", STANDARD_WAYPOINT, 20000.0, POF_CRUISE, NO_CSTR, 0.0},
                      {"P4", STANDARD_WAYPOINT, 20000.0, POF_CRUISE, NO_CSTR, 0.0},
                      {"END", END_WAYPOINT, 20000.0, POF_DESCENT, NO_CSTR, 0.0}});
        Cruise(kCruiseAltitude);
    }

    std::string Run()
    {
        LogCapture log;
        performance->DoDescentPredictions2();
        return log.Text();
    }
};

TEST_F(CPerformanceManagerDescentPredictionsTest, TopOfDescentGoesIntoTheLegWhereTheProfileReachesTheCruise)
{
    PlaceLongCruise();
    const std::string log = Run();
    EXPECT_STREQ(helpText, "");
    ASSERT_EQ(TodSlot(), 4) << log; // between K2 and P1
    const CWayPoint* const tod = manager->GetWayPoint(4);
    EXPECT_EQ(manager->GetWayPointCount(), 10);
    EXPECT_TRUE(IsDescentPredicted());
    EXPECT_NE(log.find("TOD slot found at slot 4"), std::string::npos);
    EXPECT_NE(log.find("        Waypoint Before TOD is K2 "), std::string::npos);

    // T/D lies TodDistanceForward after K2, at least 1000 m from either end of the 150 km leg.
    EXPECT_DOUBLE_EQ(TodLegDistance(), manager->GetWayPoint(3)->GetDistToNext());
    EXPECT_NEAR(TodLegDistance(), 150000.0, 1.0);
    EXPECT_GE(TodDistanceBack(), 1000.0);
    EXPECT_LE(TodDistanceBack(), TodLegDistance() - 1000.0);
    EXPECT_DOUBLE_EQ(TodDistanceForward() + TodDistanceBack(), TodLegDistance());
    const CWayPoint* const k2 = manager->GetWayPoint(3);
    GeoPoint expected{};
    ASSERT_TRUE(PositionFromCourseAndDistance(PositionOf(k2), k2->GetCourse(), TodDistanceForward(), expected));
    EXPECT_NEAR(tod->GetLat(), expected.Latitude, 1e-9);
    EXPECT_NEAR(tod->GetLong(), kMeridian, 1e-9);

    // The T/D has the positive rate of the last leg integrated; the leg stores it negative on K2.
    EXPECT_GT(tod->GetVertSpeed(), 0.0);
    EXPECT_DOUBLE_EQ(tod->GetVertSpeed(), DescentRate());
    EXPECT_DOUBLE_EQ(manager->GetWayPoint(3)->GetVertSpeed(), -DescentRate());
    EXPECT_DOUBLE_EQ(tod->GetTgtAlt(), kCruiseAltitude);
    EXPECT_DOUBLE_EQ(tod->GetTgtVtasRaw(), kCruiseTas);

    // Before T/D: cruise at the cruise altitude (the climb point keeps its phase); after it the
    // profile descends to the end.
    EXPECT_EQ(manager->GetWayPoint(1)->GetPhase(), POF_CLIMB);
    for (const int32_t slot : {2, 3}) {
        EXPECT_EQ(manager->GetWayPoint(slot)->GetPhase(), POF_CRUISE) << slot;
        EXPECT_DOUBLE_EQ(manager->GetWayPoint(slot)->GetPredAlt(), kCruiseAltitude) << slot;
    }
    double above = kCruiseAltitude;
    for (int32_t slot = 5; slot < 9; ++slot) {
        const CWayPoint* const point = manager->GetWayPoint(slot);
        EXPECT_EQ(point->GetPhase(), POF_DESCENT) << slot;
        EXPECT_DOUBLE_EQ(point->GetPredAlt(), DescentPoint(slot - 1).EstimatedAltitude) << slot;
        EXPECT_LT(point->GetPredAlt(), above) << slot;
        EXPECT_GT(point->GetPredAlt(), 0.0) << slot;
        EXPECT_LT(point->GetVertSpeed(), 0.0) << slot;
        above = point->GetPredAlt();
    }
    EXPECT_EQ(DescentPoint(3).EstimatedAltitude, -1.0);
    EXPECT_EQ(DescentPoint(3).FloorAltitude, -1.0);
    EXPECT_STREQ(DescentPoint(3).Name, "K2");
}

// A second run starts again from scratch: the old T/D goes and the new one takes its place.
TEST_F(CPerformanceManagerDescentPredictionsTest, EachRunReplacesTheTopOfDescent)
{
    PlaceLongCruise();
    Run();
    const double forward = TodDistanceForward();
    Run();
    EXPECT_EQ(TodSlot(), 4);
    EXPECT_EQ(manager->GetWayPointCount(), 10);
    EXPECT_DOUBLE_EQ(TodDistanceForward(), forward);
}

// The slot before the destination end was CRZ; after the T/D insertion it is one slot further up
// and must still become DESCENT.
TEST_F(CPerformanceManagerDescentPredictionsTest, EveryCruisePointAfterTheTopOfDescentBecomesDescent)
{
    PlaceLongCruise();
    Run();
    ASSERT_EQ(TodSlot(), 4);
    EXPECT_EQ(manager->GetWayPoint(8)->GetType(), STANDARD_WAYPOINT);
    EXPECT_EQ(manager->GetWayPoint(8)->GetPhase(), POF_DESCENT);
}

// Too close to the T/C for five minutes of cruise: refused with its reason, yet the descent counts
// as predicted so the cruise predictions run; in CRZ the same position is taken at once. The T/D
// falls about 57 km after K1, which is 5 km after the T/C: 270 s at 230 m/s.
TEST_F(CPerformanceManagerDescentPredictionsTest, ATopOfDescentNearTheTopOfClimbIsRefusedOutsideCruise)
{
    for (const uint32_t phase : {kClimb, kCruisePhase}) {
        SCOPED_TRACE(phase);
        StartAgain();
        PlaceDescent({{"ORIG", RUNWAY_WAYPOINT, 0.0, POF_RUNWAY, NO_CSTR, 0.0},
                      {"C1", STANDARD_WAYPOINT, 20000.0, POF_CLIMB, NO_CSTR, 0.0},
                      {"(T/C)", TOC_WAYPOINT, 100000.0, POF_CLIMB, NO_CSTR, 0.0},
                      {"K1", STANDARD_WAYPOINT, 5000.0, POF_CRUISE, NO_CSTR, 0.0},
                      {"P1", STANDARD_WAYPOINT, 150000.0, POF_CRUISE, NO_CSTR, 0.0},
                      {"P2", STANDARD_WAYPOINT, 20000.0, POF_DESCENT, NO_CSTR, 0.0},
                      {"P3", STANDARD_WAYPOINT, 20000.0, POF_DESCENT, NO_CSTR, 0.0},
                      {"P4", STANDARD_WAYPOINT, 20000.0, POF_DESCENT, NO_CSTR, 0.0},
                      {"END", END_WAYPOINT, 20000.0, POF_DESCENT, NO_CSTR, 0.0}});
        Cruise(kCruiseAltitude);
        record->HostInputs.FlightPhase = phase;
        const std::string log = Run();
        EXPECT_TRUE(IsDescentPredicted());
        EXPECT_NE(log.find("TOD slot found at slot 4"), std::string::npos) << log;
        if (phase == kClimb) {
            EXPECT_STREQ(helpText, "No T/D : Cruse time < 5 minutes");
            EXPECT_EQ(TodSlot(), 0);
            EXPECT_EQ(manager->GetWayPointCount(), 9);
        } else {
            EXPECT_STREQ(helpText, "");
            EXPECT_EQ(TodSlot(), 4);
        }
        // Either way the estimates are written, K1 cruises and P1, the first point after T/D (a
        // CRZ point that a run before left), descends.
        EXPECT_GT(manager->GetWayPoint(manager->GetWayPointCount() - 2)->GetPredAlt(), 0.0);
        EXPECT_EQ(manager->GetWayPoint(3)->GetPhase(), POF_CRUISE);
        EXPECT_EQ(manager->GetWayPoint(phase == kClimb ? 4 : 5)->GetPhase(), POF_DESCENT);
    }
}

// The search meets the T/C before the profile reaches the cruise altitude: no T/D, and every CRZ
// point after slot 0 descends.
TEST_F(CPerformanceManagerDescentPredictionsTest, MeetingTheTopOfClimbFirstGivesNoTopOfDescent)
{
    PlaceDescent({{"ORIG", RUNWAY_WAYPOINT, 0.0, POF_RUNWAY, NO_CSTR, 0.0},
                  {"(T/C)", TOC_WAYPOINT, 20000.0, POF_CLIMB, NO_CSTR, 0.0},
                  {"K1", STANDARD_WAYPOINT, 20000.0, POF_CRUISE, NO_CSTR, 0.0},
                  {"K2", STANDARD_WAYPOINT, 20000.0, POF_CRUISE, NO_CSTR, 0.0},
                  {"END", END_WAYPOINT, 20000.0, POF_DESCENT, NO_CSTR, 0.0}});
    Cruise(11000.0);
    const std::string log = Run();
    EXPECT_STREQ(helpText, "No descent profile::Slot <1");
    EXPECT_FALSE(IsDescentActive());
    EXPECT_FALSE(IsDescentPredicted());
    EXPECT_EQ(TodSlot(), 0);
    EXPECT_NE(log.find("TOD slot found at slot 0"), std::string::npos);
    EXPECT_NE(log.find("        No waypoint before TOD , using A/C position"), std::string::npos);
    EXPECT_NE(log.find("<----------- FINISH ---------- CPerformanceManager::DoDescentPredictions2"), std::string::npos);
    EXPECT_EQ(manager->GetWayPoint(1)->GetPhase(), POF_CLIMB);
    EXPECT_EQ(manager->GetWayPoint(2)->GetPhase(), POF_DESCENT);
    EXPECT_EQ(manager->GetWayPoint(3)->GetPhase(), POF_DESCENT);
    EXPECT_GT(manager->GetWayPoint(3)->GetPredAlt(), 0.0);
}

// A position that cannot be computed (the waypoint before T/D has no valid latitude) gives no
// T/D and leaves the descent unpredicted; the phase marks still run.
TEST_F(CPerformanceManagerDescentPredictionsTest, AnUncomputableTopOfDescentLeavesTheDescentUnpredicted)
{
    PlaceLongCruise();
    manager->GetWayPoint(3)->SetLat(95.0);
    Run();
    EXPECT_FALSE(IsDescentPredicted());
    EXPECT_EQ(TodSlot(), 0);
    EXPECT_EQ(manager->GetWayPoint(2)->GetPhase(), POF_CRUISE);
    EXPECT_EQ(manager->GetWayPoint(5)->GetPhase(), POF_DESCENT);
}

TEST_F(CPerformanceManagerDescentPredictionsTest, ShortOrEndlessPlansStopEarly)
{
    PlaceDescent({{"ORIG", RUNWAY_WAYPOINT, 0.0, POF_RUNWAY, NO_CSTR, 0.0},
                  {"END", END_WAYPOINT, 20000.0, POF_DESCENT, NO_CSTR, 0.0}});
    Cruise(kCruiseAltitude);
    std::string log = Run();
    EXPECT_STREQ(helpText, "No descent profile with less than 2 waypoints");
    EXPECT_EQ(log.find("FINISH"), std::string::npos);
    StartAgain();
    PlaceDescent({{"END", END_WAYPOINT, 0.0, POF_DESCENT, NO_CSTR, 0.0}});
    Run();
    EXPECT_STREQ(helpText, "No descent profile with less than 2 waypoints");

    // No destination end: the run stops without a word.
    StartAgain();
    PlaceDescent({{"ORIG", RUNWAY_WAYPOINT, 0.0, POF_RUNWAY, NO_CSTR, 0.0},
                  {"A", STANDARD_WAYPOINT, 20000.0, POF_CRUISE, NO_CSTR, 0.0},
                  {"B", STANDARD_WAYPOINT, 20000.0, POF_CRUISE, NO_CSTR, 0.0}});
    log = Run();
    EXPECT_STREQ(helpText, "");
    EXPECT_EQ(log.find("FINISH"), std::string::npos);
    EXPECT_EQ(manager->GetWayPoint(2)->GetPhase(), POF_CRUISE);
}

// The profile keeps nine characters of an ident and the route manager's texts for empty slots.
TEST_F(CPerformanceManagerDescentPredictionsTest, ProfilePointsTakeTheirNamesFromTheSlots)
{
    PlaceDescent({{"ORIG", RUNWAY_WAYPOINT, 0.0, POF_RUNWAY, NO_CSTR, 0.0},
                  {"ABCDEFGHI", STANDARD_WAYPOINT, 20000.0, POF_CRUISE, NO_CSTR, 0.0},
                  {"END", END_WAYPOINT, 20000.0, POF_DESCENT, NO_CSTR, 0.0}});
    Cruise(kCruiseAltitude);
    Run();
    EXPECT_STREQ(DescentPoint(1).Name, "ABCDEFGHI");
    EXPECT_STREQ(DescentPoint(3).Name, "> INDEX");
    EXPECT_STREQ(DescentPoint(249).Name, "> INDEX");
    EXPECT_EQ(DescentPoint(249).EstimatedAltitude, -1.0);
}

// The end in the last slot a plan can use (248) with the cruise at the end's altitude puts T/D in
// slot 249 of a full plan: the route manager refuses it and nothing else changes.
TEST_F(CPerformanceManagerDescentPredictionsTest, ATopOfDescentOnAFullPlanIsRefused)
{
    std::vector<Leg> legs(CRouteManager::kLastSlot, Leg{"P", STANDARD_WAYPOINT, 1000.0, POF_CRUISE, NO_CSTR, 0.0});
    legs.front() = Leg{"ORIG", RUNWAY_WAYPOINT, 0.0, POF_RUNWAY, NO_CSTR, 0.0};
    legs.back() = Leg{"END", END_WAYPOINT, 1000.0, POF_DESCENT, NO_CSTR, 0.0};
    PlaceDescent(legs, 1000.0);
    ASSERT_EQ(manager->GetWayPointCount(), CRouteManager::kLastSlot);
    Cruise(1000.0);
    record->HostInputs.FlightPhase = kCruisePhase;
    const std::string log = Run();
    EXPECT_NE(log.find("TOD slot found at slot 249"), std::string::npos);
    EXPECT_EQ(TodSlot(), 0);
    EXPECT_EQ(manager->GetWayPointCount(), CRouteManager::kLastSlot);
    EXPECT_EQ(manager->GetWayPoint(0)->GetVertSpeed(), 0.0);
    EXPECT_TRUE(IsDescentPredicted());
    EXPECT_EQ(manager->GetWayPoint(247)->GetPhase(), POF_CRUISE);
}

// Legs of 10 km through the speed-limit altitude gain less than the 762 m the deceleration costs:
// the profile takes the cost once and still reaches the cruise.
TEST_F(CPerformanceManagerDescentPredictionsTest, TheSpeedLimitDecelerationIsTakenOncePerProfile)
{
    std::vector<Leg> legs(16, Leg{"P", STANDARD_WAYPOINT, 10000.0, POF_CRUISE, NO_CSTR, 0.0});
    legs.front() = Leg{"ORIG", RUNWAY_WAYPOINT, 0.0, POF_RUNWAY, NO_CSTR, 0.0};
    legs.back() = Leg{"END", END_WAYPOINT, 10000.0, POF_DESCENT, NO_CSTR, 0.0};
    PlaceDescent(legs, 2000.0);
    Cruise(6000.0);
    record->HostInputs.FlightPhase = kCruisePhase;
    const std::string log = Run();
    const size_t first = log.find("leg stradles speed limit alt");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(log.find("leg stradles speed limit alt", first + 1), std::string::npos);
    EXPECT_GT(TodSlot(), 0) << log;
    EXPECT_STREQ(helpText, "");
}

// In DES no estimate is below the aircraft altitude.
TEST_F(CPerformanceManagerDescentPredictionsTest, InDescentNoEstimateIsBelowTheAircraft)
{
    PlaceLongCruise();
    record->HostInputs.FlightPhase = kDescent;
    record->HostInputs.AircraftAltitude = 4000.0F;
    Run();
    for (int32_t slot = 1; slot < manager->GetWayPointCount(); ++slot) {
        if (DescentPoint(slot).EstimatedAltitude > 0.0) {
            EXPECT_GE(DescentPoint(slot).EstimatedAltitude, 4000.0) << slot;
        }
    }
    EXPECT_DOUBLE_EQ(DescentPoint(7).EstimatedAltitude, 4000.0); // P4, the last before the end
}

// Host values that are not numbers neither hang nor crash the run: a weight that is not one leaves
// finite estimates (the tables hold their ends), a cruise altitude that is not one is never reached.
TEST_F(CPerformanceManagerDescentPredictionsTest, NanHostValuesEndTheRun)
{
    PlaceLongCruise();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    record->ZeroFuelWeightKg = nan;
    record->HostInputs.AircraftAltitude = static_cast<float>(nan);
    record->HostInputs.FlightPhase = kDescent;
    Run();
    for (int32_t slot = 0; slot < manager->GetWayPointCount(); ++slot) {
        EXPECT_TRUE(std::isfinite(manager->GetWayPoint(slot)->GetPredAlt())) << slot;
    }
    Cruise(nan);
    Run();
    EXPECT_STREQ(helpText, "No descent profile::Slot <1");
    EXPECT_EQ(TodSlot(), 0);
}

} // namespace
