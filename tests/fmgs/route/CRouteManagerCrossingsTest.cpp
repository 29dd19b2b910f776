/*
 * Covers the search for the points where a plan's legs cross a given parallel or meridian, and the
 * insertion of those points as XING_WAYPOINT slots. Each test lays out a plan through the kit,
 * asks the shared manager for crossings and reads the slots back. ComputeXingPoint returns the
 * slot that starts the crossed leg, or -1, and the new waypoint stands one slot after it, so the
 * slots behind it move up by one.
 */
#include "RoutePlanKit.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class CRouteManagerCrossingsTest : public RoutePlanKit {
protected:
    // Five points along one parallel (east) or one meridian (south) through the given values.
    void BuildLine(bool alongLatitude, const double (&values)[5])
    {
        for (int32_t i = 0; i < 5; ++i) {
            const std::string name = Formatted("P%d", i);
            Place(Point{name.c_str(), STANDARD_WAYPOINT, alongLatitude ? 51.0 : values[i],
                        alongLatitude ? values[i] : 10.0});
        }
        MeasureLegs();
    }
};

TEST_F(CRouteManagerCrossingsTest, ACrossingIsInsertedAfterTheLegStartAndInheritsFromIt)
{
    BuildLondonParis();
    manager->GetWayPoint(2)->SetTgtAlt(3000.0);
    LogCapture log;
    EXPECT_EQ(manager->ComputeXingPoint(1.0, false), 2);
    CWayPoint* crossing = manager->GetWayPoint(3);
    EXPECT_STREQ(crossing->GetName(), "E001");
    EXPECT_EQ(crossing->GetType(), XING_WAYPOINT);
    EXPECT_EQ(crossing->GetPhase(), POF_UNKNOWN);
    EXPECT_EQ(crossing->GetDataBaseId(), 999999);
    EXPECT_STREQ(crossing->Record().airway, " ");
    // The tolerance works out at about 0.056 degrees of longitude.
    EXPECT_NEAR(crossing->GetLong(), 1.0, 2.0 / 60.0 / 0.6);
    EXPECT_EQ(crossing->GetTgtAlt(), 3000.0);
    EXPECT_NE(log.Text().find("CRouteManager::ComputeXingPoint->Found Xing Point for 1.000000\n"), std::string::npos);

    // DVR now stands in slot 4: its leg to LFPG crosses 50 N.
    EXPECT_EQ(manager->ComputeXingPoint(50.0, true), 4);
    EXPECT_EQ(NameAt(5), "N050");
}

TEST_F(CRouteManagerCrossingsTest, LegsFromTheFromAndToWaypointsAndExactWaypointValuesAreNotSearched)
{
    BuildLondonParis();
    LogCapture log;
    EXPECT_EQ(manager->ComputeXingPoint(-0.2, false), -1);     // EGLL to BIG, the FROM leg
    EXPECT_EQ(manager->ComputeXingPoint(0.3, false), -1);      // BIG to DET, the TO leg
    EXPECT_EQ(manager->ComputeXingPoint(51.1625, true), -1);   // DVR's own latitude
    EXPECT_EQ(manager->GetWayPointCount(), 5);
    EXPECT_NE(log.Text().find("CRouteManager::ComputeXingPoint->No Xingpoint exists for 51.162500 in current flight plan\n"),
              std::string::npos);
    // With two waypoints the only leg runs from FROM to TO, so 0 degrees is not found although it
    // lies between the two points.
    NewPlan();
    Place(kHeathrow);
    Place(kDover);
    EXPECT_EQ(manager->ComputeXingPoint(0.0, false), -1);
}

TEST_F(CRouteManagerCrossingsTest, TheLabelLetterTurnsAtMinusOneTenThousandth)
{
    struct Case {
        bool latitude;
        double value;
        const char* label;
    };
    for (const Case c : {Case{false, -0.0001, "W000"}, Case{false, -0.00009, "E000"}, Case{true, -0.0001, "S000"},
                         Case{true, -0.00009, "N000"}}) {
        NewPlan();
        if (c.latitude) {
            // The values change sign between slot 2 (0.2) and slot 3 (-0.3), so the crossing
            // belongs to leg 2 and lands in slot 3, clear of the FROM and TO legs.
            BuildLine(false, {1.0, 0.5, 0.2, -0.3, -0.6});
        } else {
            BuildLine(true, {-1.0, -0.5, -0.2, 0.3, 0.6});
        }
        EXPECT_EQ(manager->ComputeXingPoint(c.value, c.latitude), 2) << c.label;
        EXPECT_EQ(NameAt(3), c.label);
    }
}

TEST_F(CRouteManagerCrossingsTest, AtMostTwentyCrossingsAreInsertedAndOldOnesGoFirst)
{
    BuildGreatCircle(10);
    // 25 crossings are asked for and 20 are made, which takes the plan from 10 waypoints to 30.
    EXPECT_EQ(manager->InsertXingPoints(2.0, 0.2, 25, false, false), 20);
    EXPECT_EQ(manager->GetWayPointCount(), 30);
    EXPECT_EQ(manager->InsertXingPoints(2.0, 0.2, 0, false, false), 0);
    EXPECT_EQ(manager->InsertXingPoints(3.0, 1.0, 2, false, true), 2);
    int32_t crossings = 0;
    for (int32_t slot = 0; slot < manager->GetWayPointCount(); ++slot) {
        crossings += manager->GetWayPoint(slot)->GetType() == XING_WAYPOINT ? 1 : 0;
    }
    // Just the two crossings of the last call remain, so none of the 20 inserted earlier outlived
    // the later calls.
    EXPECT_EQ(crossings, 2);
    EXPECT_TRUE(manager->IsPlanConsistent());
}

} // namespace
