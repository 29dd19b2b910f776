/*
 * Checks where the route manager puts the points at which the predicted climb or descent passes
 * the speed limit altitude, and when it takes them out again. BuildLine lays out a straight plan
 * and gives it predicted altitudes; a test then calls an insertion and finds the result by
 * waypoint kind, because the new point shifts the slots behind it. The limits, the flight phase
 * and the aircraft altitude reach the manager through the shared record, so they are set before
 * the call that uses them. Insertions that cannot work are recognised by their log line and by a
 * plan without a new point.
 */
#include "RoutePlanKit.h"

#include "base/numerics/CAtmosphere.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

constexpr double kLimit = 3048.0;       // m, 10,000 ft
constexpr double kLimitSpeed = 128.6;   // m/s CAS, 250 kt

// A line of waypoints eastwards along 50 N, half a degree apart, after one pass of leg updates,
// with the predicted altitudes the performance manager would have written.
class CRouteManagerSpeedLimitsTest : public RoutePlanKit {
protected:
    void BuildLine(const std::vector<double>& altitudes, uint32_t phase)
    {
        // Eight names, so a test may pass at most eight altitudes; a ninth would read beyond the
        // array.
        static const char* const kNames[] = {"W0", "W1", "W2", "W3", "W4", "W5", "W6", "W7"};
        for (size_t i = 0; i < altitudes.size(); ++i) {
            // W0 stands at 0.5 E and W3 at 2.0 E. On this latitude half a degree is roughly 36 km,
            // long enough for the 500 m minimum not to matter.
            Place(Point{kNames[i], STANDARD_WAYPOINT, 50.0, 0.5 + 0.5 * static_cast<double>(i)});
        }
        MeasureLegs();
        SetAircraft(50.0, 0.5, 90.0F, phase);
        RunPass();
        for (size_t i = 0; i < altitudes.size(); ++i) {
            CWayPoint* point = manager->GetWayPoint(static_cast<int32_t>(i));
            // Written after the pass, so the insertion works on exactly these altitudes whatever
            // the pass computed.
            point->SetPredAlt(altitudes[i]);
            // One metre more than the prediction, so that a test can tell which of the two
            // altitudes, and from which waypoint, an inserted point has taken over.
            point->SetTgtAlt(altitudes[i] + 1.0);
        }
        record->DescentSpeedLimitAltitude = kLimit;
        record->DescentSpeedLimitSpeed = kLimitSpeed;
        record->ClimbSpeedLimitAltitude = kLimit;
        record->ClimbSpeedLimitSpeed = kLimitSpeed;
    }

    // Slots in ascending order, so one comparison checks both how many points of a kind there are
    // and where they stand.
    std::vector<int32_t> SlotsOfKind(int32_t kind)
    {
        std::vector<int32_t> slots;
        for (int32_t slot = 0; slot < manager->GetWayPointCount(); ++slot) {
            if (manager->GetWayPoint(slot)->GetType() == kind) {
                slots.push_back(slot);
            }
        }
        return slots;
    }

    double DistanceBetween(int32_t a, int32_t b)
    {
        // Measured from the positions and not from the stored leg lengths, which makes it an
        // independent check on where a point was placed.
        return GreatCircleDistance(PositionOf(manager->GetWayPoint(a)), PositionOf(manager->GetWayPoint(b)));
    }
};

TEST_F(CRouteManagerSpeedLimitsTest, TheCrossingDistanceIsInterpolatedAndKeptToTheLeg)
{
    struct Case {
        double upper, lower, leg, limit, expected;
    };
    // The result is counted in metres from the higher waypoint and is at least 500 for a usable
    // pair: (4000 - 3990) / 2000 x 40,000 gives 200 and is raised to 500. That minimum wins even
    // over a leg of 300 m. Altitudes that give no crossing below the higher waypoint return 0.
    for (const Case c : {
             Case{4000.0, 2000.0, 40000.0, 3048.0, 19040.0},  // (4000 - 3048) / 2000 x 40 km
             Case{4000.0, 2000.0, 40000.0, 3990.0, 500.0},    // 200 m from the higher waypoint
             Case{4000.0, 2000.0, 40000.0, 5000.0, 500.0},    // the limit above both
             Case{4000.0, 2000.0, 40000.0, 1500.0, 0.0},      // the limit below the lower one
             Case{1000.0, 2000.0, 40000.0, 1500.0, 0.0},      // the higher one below the lower one
             Case{4000.0, 2000.0, 300.0, 3048.0, 500.0},      // a leg shorter than 500 m
         }) {
        EXPECT_NEAR(CRouteManager::SpdLimCrossingDistance(c.upper, c.lower, c.leg, c.limit), c.expected, 1e-6)
            << c.upper << " " << c.lower << " " << c.leg << " " << c.limit;
    }
}

TEST_F(CRouteManagerSpeedLimitsTest, TheDescentPointGoesWhereThePredictedDescentPassesTheLimit)
{
    BuildLine({9000.0, 7000.0, 4000.0, 2000.0, 500.0}, 5);
    // Read before the insertion, which gives W2 a new neighbour and so a shorter leg. The limit is
    // passed 952 / 2000 = 0.476 of the way from W2 to W3.
    const double leg = manager->GetWayPoint(2)->GetDistToNext();
    const double expected = (4000.0 - kLimit) / 2000.0 * leg;
    manager->InsertDescentSpdLim();

    ASSERT_EQ(SlotsOfKind(DES_DECCEL_WAYPOINT), std::vector<int32_t>{3});
    CWayPoint* point = manager->GetWayPoint(3);
    EXPECT_EQ(manager->GetDesSpdLimId(), point->GetUniqueId());
    EXPECT_STREQ(point->GetName(), "(LIM)");
    EXPECT_EQ(point->GetPhase(), POF_DESCENT);
    EXPECT_STREQ(point->Record().airway, "(SPD)");
    EXPECT_DOUBLE_EQ(point->GetPredAlt(), kLimit);
    // The target altitude is that of W2, 4000 + 1, the higher waypoint in front of the point,
    // while the predicted altitude is the limit itself.
    EXPECT_DOUBLE_EQ(point->GetTgtAlt(), 4001.0);
    CAtmosphere atmosphere;
    // The limit speed is a calibrated airspeed and the waypoint holds a true airspeed, so it is
    // converted at the limit altitude.
    EXPECT_DOUBLE_EQ(point->GetTgtVtasRaw(), atmosphere.CasToTas(kLimitSpeed, kLimit));
    EXPECT_NEAR(DistanceBetween(2, 3), expected, 50.0);
    EXPECT_STREQ(manager->GetWayPoint(4)->GetName(), "W3");
}

TEST_F(CRouteManagerSpeedLimitsTest, TheDescentPointFailsWithTheLinesOfItsSteps)
{
    struct Case {
        std::vector<double> altitudes;
        const char* line;
    };
    const std::vector<Case> cases = {
        // Every waypoint above the limit: no position before slot 0.
        {{9000.0, 7000.0, 5000.0, 3500.0}, "CRouteManager::InsertDescentSpdLim->Position invalid for  from 0.000000"},
        // The last waypoint at or below the limit lies within 1 m of it.
        {{9000.0, 7000.0, 5000.0, kLimit - 0.5},
         "CRouteManager::InsertDescentSpdLim->Bad Spd Lim position for W3 at 3047.500000"},
    };
    for (const Case& c : cases) {
        // Each case needs an empty plan, since BuildLine appends its waypoints to those already
        // there.
        NewPlan();
        BuildLine(c.altitudes, 5);
        LogCapture log;
        manager->InsertDescentSpdLim();
        const std::string text = log.Text();
        EXPECT_NE(text.find(c.line), std::string::npos) << text;
        EXPECT_TRUE(SlotsOfKind(DES_DECCEL_WAYPOINT).empty());
        // An unchanged count shows that a failed insertion leaves nothing behind under another
        // kind either.
        EXPECT_EQ(manager->GetWayPointCount(), static_cast<int32_t>(c.altitudes.size()));
    }
}

TEST_F(CRouteManagerSpeedLimitsTest, AnEmptyPlanHasNoWaypointForTheDescentPoint)
{
    // Set by hand because BuildLine, which normally fills in the limits, is not called for an
    // empty plan.
    record->DescentSpeedLimitAltitude = kLimit;
    LogCapture log;
    manager->InsertDescentSpdLim();
    EXPECT_NE(log.Text().find("CRouteManager::InsertDescentSpdLim-> No valid waypoint to use "), std::string::npos);
}

TEST_F(CRouteManagerSpeedLimitsTest, ASecondDescentInsertionReplacesTheFirstOnTheRightLeg)
{
    BuildLine({9000.0, 7000.0, 4000.0, 2000.0, 500.0}, 5);
    manager->InsertDescentSpdLim();
    const int32_t first = manager->GetDesSpdLimId();
    // A lower limit: the crossing moves behind W3 while the old point still stands in front of it.
    record->DescentSpeedLimitAltitude = 1500.0;
    // 1500 m lies between W3 at 2000 and W4 at 500. Removing the old point moves W4 from slot 5 to
    // slot 4, so a slot number found before the removal would put the new point behind W4.
    manager->InsertDescentSpdLim();
    ASSERT_EQ(SlotsOfKind(DES_DECCEL_WAYPOINT).size(), 1U);
    EXPECT_NE(manager->GetDesSpdLimId(), first);
    // An id that is no longer in the plan gives slot 0, the same answer as a match on the first
    // waypoint.
    EXPECT_EQ(manager->FindSlotByUniqueId(first), 0);
    // W0 W1 W2 W3 (LIM) W4: the point between the two waypoints it was computed between.
    EXPECT_STREQ(manager->GetWayPoint(3)->GetName(), "W3");
    EXPECT_STREQ(manager->GetWayPoint(4)->GetName(), "(LIM)");
    EXPECT_STREQ(manager->GetWayPoint(5)->GetName(), "W4");
}

TEST_F(CRouteManagerSpeedLimitsTest, TheClimbPointGoesWhereThePredictedClimbPassesTheLimit)
{
    BuildLine({0.0, 1000.0, 2000.0, 4000.0, 6000.0}, 3);
    manager->GetWayPoint(3)->SetTgtVtas(100.0);  // below 220 kt
    const double leg = manager->GetWayPoint(3)->GetDistFromPrev();
    // The distance runs back from W3, the higher waypoint, so the point lies leg - d behind W2:
    // 0.524 of the leg, against 0.476 from W3.
    const double d = (4000.0 - kLimit) / 2000.0 * leg;
    manager->InsertClbSpdLim();

    ASSERT_EQ(SlotsOfKind(CLB_ACCELL_WAYPOINT), std::vector<int32_t>{3});
    CWayPoint* point = manager->GetWayPoint(3);
    EXPECT_EQ(manager->GetClbSpdLimId(), point->GetUniqueId());
    EXPECT_EQ(point->GetPhase(), POF_CLIMB);
    EXPECT_STREQ(point->Record().airway, "(SPD)");
    EXPECT_DOUBLE_EQ(point->GetPredAlt(), kLimit);
    // Again the target altitude of the higher waypoint, which in a climb is W3, the one after the
    // point.
    EXPECT_DOUBLE_EQ(point->GetTgtAlt(), 4001.0);
    // 220 kt in m/s. The 100 m/s given to W3 is below that and is raised to it; the descent point
    // uses the converted limit speed instead.
    EXPECT_DOUBLE_EQ(point->GetTgtVtasRaw(), 113.17803934480203);
    EXPECT_NEAR(DistanceBetween(2, 3), leg - d, 50.0);
}

TEST_F(CRouteManagerSpeedLimitsTest, TheClimbPointFailsWithTheLinesOfItsSteps)
{
    struct Case {
        std::vector<double> altitudes;
        const char* line;
    };
    // In turn: the first waypoint is already above the limit, so none comes before it; the climb
    // ends below the limit; and the climb ends exactly at it, which does not count as passing it.
    const std::vector<Case> cases = {
        {{3500.0, 4000.0, 5000.0}, "CRouteManager::InsertClbSpdLim->Null waypoint for Prev"},
        {{0.0, 1000.0, 2000.0}, "CRouteManager::InsertClbSpdLim->Bad Spd Lim position for W2 at 2000.000000"},
        {{0.0, 1000.0, kLimit}, "CRouteManager::InsertClbSpdLim->Bad Spd Lim position for W2 at 3048.000000"},
    };
    for (const Case& c : cases) {
        NewPlan();
        BuildLine(c.altitudes, 3);
        LogCapture log;
        manager->InsertClbSpdLim();
        const std::string text = log.Text();
        EXPECT_NE(text.find(c.line), std::string::npos) << text;
        EXPECT_TRUE(SlotsOfKind(CLB_ACCELL_WAYPOINT).empty());
    }
}

TEST_F(CRouteManagerSpeedLimitsTest, ASecondClimbInsertionReplacesTheFirstOnTheRightLeg)
{
    BuildLine({0.0, 1000.0, 2000.0, 4000.0, 6000.0}, 3);
    manager->InsertClbSpdLim();
    const int32_t first = manager->GetClbSpdLimId();
    // A higher limit: the crossing moves behind W3, the old point stands in front of it.
    record->ClimbSpeedLimitAltitude = 5000.0;
    // 5000 m is halfway between W3 and W4. With the old point gone W4 is back in slot 4, and that
    // is where the new point has to go.
    manager->InsertClbSpdLim();
    ASSERT_EQ(SlotsOfKind(CLB_ACCELL_WAYPOINT).size(), 1U);
    EXPECT_NE(manager->GetClbSpdLimId(), first);
    EXPECT_STREQ(manager->GetWayPoint(3)->GetName(), "W3");
    EXPECT_STREQ(manager->GetWayPoint(4)->GetName(), "(LIM)");
    EXPECT_STREQ(manager->GetWayPoint(5)->GetName(), "W4");
}

TEST_F(CRouteManagerSpeedLimitsTest, PassedPointsAreRemovedByThePhaseAndTheAircraftAltitude)
{
    BuildLine({0.0, 1000.0, 2000.0, 4000.0, 6000.0}, 3);
    manager->InsertClbSpdLim();
    struct Case {
        uint32_t phase;
        float altitude;
        bool kept;
    };
    // The cases share one point, so the one that removes it comes last. In phase 3 the point
    // survives 100 m above the limit and goes at 150 m; in phase 4 it stays at that same height.
    for (const Case c : {Case{3, static_cast<float>(kLimit + 100.0), true}, Case{4, static_cast<float>(kLimit + 150.0), true},
                         Case{3, static_cast<float>(kLimit + 150.0), false}}) {
        record->HostInputs.FlightPhase = c.phase;
        record->HostInputs.AircraftAltitude = c.altitude;
        manager->UpdateSpdLimWayPoints();
        EXPECT_EQ(SlotsOfKind(CLB_ACCELL_WAYPOINT).size(), c.kept ? 1U : 0U) << c.phase << " " << c.altitude;
    }
    // The id of a deleted point stays until the ids are cleared.
    EXPECT_GE(manager->GetClbSpdLimId(), 1);

    record->HostInputs.FlightPhase = 5;
    for (int32_t slot = 0; slot < 5; ++slot) {
        // Turns the line into a descent of 8000, 6100, 4200, 2300 and 400 m, so the limit is
        // passed between slots 2 and 3. The climb point is gone by now, which leaves the five
        // original waypoints.
        manager->GetWayPoint(slot)->SetPredAlt(8000.0 - 1900.0 * slot);
    }
    manager->InsertDescentSpdLim();
    ASSERT_EQ(SlotsOfKind(DES_DECCEL_WAYPOINT).size(), 1U);
    // The mirror image below the limit: 100 m under it keeps the point in phase 5, and 150 m under
    // it removes it in phase 6 but not in phase 2.
    for (const Case c : {Case{5, static_cast<float>(kLimit - 100.0), true}, Case{2, static_cast<float>(kLimit - 150.0), true},
                         Case{6, static_cast<float>(kLimit - 150.0), false}}) {
        record->HostInputs.FlightPhase = c.phase;
        record->HostInputs.AircraftAltitude = c.altitude;
        manager->UpdateSpdLimWayPoints();
        EXPECT_EQ(SlotsOfKind(DES_DECCEL_WAYPOINT).size(), c.kept ? 1U : 0U) << c.phase << " " << c.altitude;
    }
}

TEST_F(CRouteManagerSpeedLimitsTest, APointInSlotZeroIsKeptAndTheResetClearsTheIds)
{
    BuildLine({0.0, 1000.0, 2000.0}, 3);
    manager->GetWayPoint(0)->SetType(DES_DECCEL_WAYPOINT);
    manager->GetWayPoint(1)->SetType(CLB_ACCELL_WAYPOINT);
    manager->GetWayPoint(2)->SetType(CLB_ACCELL_WAYPOINT);
    // The descent point stands in slot 0 and survives its deletion. Of the two climb points one
    // call removes a single one, which leaves one in slot 1.
    manager->DeleteDescentSpdLim();
    manager->DeleteClbSpdLim();
    EXPECT_EQ(SlotsOfKind(DES_DECCEL_WAYPOINT), std::vector<int32_t>{0});
    EXPECT_EQ(SlotsOfKind(CLB_ACCELL_WAYPOINT), std::vector<int32_t>{1});

    manager->InsertClbSpdLim();
    // Deleting a point does not reset its id, so this separate call is what brings both back to
    // -1, the value for no point.
    manager->ClearSpdLimIds();
    EXPECT_EQ(manager->GetClbSpdLimId(), -1);
    EXPECT_EQ(manager->GetDesSpdLimId(), -1);
}

} // namespace
