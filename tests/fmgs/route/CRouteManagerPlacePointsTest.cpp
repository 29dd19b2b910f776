/*
 * Inserts waypoints defined by a place with a bearing and distance, or by a place and a distance
 * along the route, and checks their position, type and error texts. The place comes from a
 * database id, from coordinates in an entry or from a name in the plan. Each test starts with the
 * five waypoints of the London to Paris route, so the count shows whether an insertion took place.
 * Failures return false, leave the plan alone and, in the position and name cases, explain
 * themselves in the help text.
 */
#include "RouteEditingKit.h"

#include "base/numerics/AngleNormalisation.h"
#include "fmgs/route/CTerrain.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

class CRouteManagerPlacePointsTest : public RouteEditingKit {
protected:
    void SetUp() override
    {
        RouteEditingKit::SetUp();
        BuildLondonParis();
    }

    // The point the bearing (magnetic at the place) and distance from the place.
    static GeoPoint Expected(double lat, double lon, double bearing, double distance)
    {
        // The bearing is magnetic, so the variation at the place is added to get a true course,
        // and the sum is normalised: 350 plus 12 would give 2.
        CTerrain terrain;
        GeoPoint out{};
        EXPECT_TRUE(PositionFromCourseAndDistance(GeoPosition{lon, lat, 0.0},
                                                  Normalise360(bearing + terrain.GetMagVar(lat, lon)), distance, out));
        return out;
    }

    static PbdEntry PlaceDistance(const char* place, double distance)
    {
        PbdEntry entry{};
        SafeCopy(entry.Place, place, sizeof(entry.Place));
        entry.Distance = distance;
        return entry;
    }
};

TEST_F(CRouteManagerPlacePointsTest, APlaceBearingDistancePointFromASampleVor)
{
    const int32_t dover = IdOf("DVR");
    ASSERT_GE(dover, 0);
    CTerrain terrain;
    // With zero variation at the place, a missing conversion from magnetic to true would go
    // unnoticed.
    ASSERT_NE(terrain.GetMagVar(51.1625, 1.3597), 0.0);
    manager->SetRouteChange("test", false);
    ASSERT_TRUE(manager->InsertPdWayPointById(2, "PBD01", dover, 120.0, 20000.0, false));
    CWayPoint* point = manager->GetWayPoint(2);
    const GeoPoint expected = Expected(51.1625, 1.3597, 120.0, 20000.0);
    EXPECT_STREQ(point->GetName(), "PBD01");
    EXPECT_EQ(point->GetType(), STANDARD_WAYPOINT);
    EXPECT_EQ(point->GetPhase(), POF_CLIMB);
    EXPECT_EQ(point->GetDataBaseId(), 999999);
    EXPECT_NEAR(point->GetLat(), expected.Latitude, 1e-9);
    EXPECT_NEAR(point->GetLong(), expected.Longitude, 1e-9);
    EXPECT_TRUE(manager->IsRouteChangeFlagged());
    // The route was recalculated before the count grew: the leg into the new point is measured.
    EXPECT_GT(point->GetDistFromPrev(), 0.0);

    // Id 19999 matches no place, so the call is refused and the count stays at six, the original
    // five plus PBD01.
    EXPECT_FALSE(manager->InsertPdWayPointById(2, "PBD02", 19999, 120.0, 20000.0, true));
    EXPECT_EQ(manager->GetWayPointCount(), 6);
}

TEST_F(CRouteManagerPlacePointsTest, AnEntryPlaceGivesATemporaryPoint)
{
    // The entry carries the coordinates of its place, so no database id is needed.
    CRouteManager::PlaceBearingEntry entry{3, "PBD03", 45.0, 9000.0, 51.3, 0.6, 1};
    ASSERT_TRUE(manager->InsertPdWayPointFromEntry(entry));
    CWayPoint* point = manager->GetWayPoint(3);
    const GeoPoint expected = Expected(51.3, 0.6, 45.0, 9000.0);
    EXPECT_STREQ(point->GetName(), "PBD03");
    EXPECT_EQ(point->GetType(), TEMPORAY_WAYPOINT);
    EXPECT_NEAR(point->GetLat(), expected.Latitude, 1e-9);
}

TEST_F(CRouteManagerPlacePointsTest, AFailedPositionPutsTheInternalErrorIntoTheHelpText)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A NaN distance gives no position. The text names the place, and the plan must still have
    // five waypoints.
    EXPECT_FALSE(manager->InsertPdWayPointById(2, "PBD01", IdOf("DVR"), 120.0, nan, false));
    EXPECT_EQ(HelpText().rfind("Internal Error can not find position ", 0), 0u) << HelpText();
    EXPECT_NE(HelpText().find(" from DVR "), std::string::npos);
    EXPECT_EQ(manager->GetWayPointCount(), 5);
    // A huge distance still fits the help text.
    CRouteManager::PlaceBearingEntry entry{2, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 0.0, 1e308, 95.0, 0.0, 0};
    EXPECT_FALSE(manager->InsertPdWayPointFromEntry(entry));
    // 1e308 takes 309 digits in fixed notation, so the message has to be bounded by the buffer,
    // not by the expected size of its numbers.
    EXPECT_LT(HelpText().size(), 500u);
}

TEST_F(CRouteManagerPlacePointsTest, APlaceDistancePointFollowsThePlaceCourse)
{
    CWayPoint* detling = manager->GetWayPoint(2);
    // Along the course at DET toward the next waypoint, on the route's distance sphere.
    const CWayPoint* next = manager->GetWayPoint(3);
    // The start is the original position of DET, while the next waypoint is taken at its current
    // position.
    const GeoPoint from{detling->GetLongitude(true), detling->GetLatitude(true)};
    GeoPoint expected{};
    ASSERT_TRUE(CRouteManager::PointOnCourse(
        from, CRouteManager::CourseAtLegStart(from, GeoPoint{next->GetLong(), next->GetLat()}), 15000.0, expected));
    // The inserted point takes over the target altitude of its place, so this is set before the
    // insertion.
    detling->SetTgtAlt(3500.0);
    ASSERT_TRUE(manager->InsertPdWaypint(3, "PD01", PlaceDistance("DET", 15000.0), false));
    CWayPoint* point = manager->GetWayPoint(3);
    EXPECT_EQ(point->GetTgtAlt(), 3500.0);
    EXPECT_STREQ(point->GetName(), "PD01");
    EXPECT_NEAR(point->GetLat(), expected.Latitude, 1e-9);
    EXPECT_NEAR(point->GetLong(), expected.Longitude, 1e-9);
}

TEST_F(CRouteManagerPlacePointsTest, APlaceInSlotZeroIsNotInTheFlightPlan)
{
    // EGLL is in the plan, but in slot 0, which the search for the place leaves out. It gets the
    // same answer as an unknown name.
    EXPECT_FALSE(manager->InsertPdWaypint(1, "PD01", PlaceDistance("EGLL", 1000.0), false));
    EXPECT_EQ(HelpText(), "EGLL is not in the flight plan");
    EXPECT_FALSE(manager->InsertPdWaypint(1, "PD01", PlaceDistance("NOWHERE", 1000.0), false));
    EXPECT_EQ(HelpText(), "NOWHERE is not in the flight plan");
    // The ten letters fill the array without a terminating zero. Reading it as an ordinary string
    // would run past its end; the message shows that the name is cut to nine characters.
    const PbdEntry unterminated{0, 0.0, 1000.0, {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J'}};
    EXPECT_FALSE(manager->InsertPdWaypint(1, "PD01", unterminated, false));
    EXPECT_EQ(HelpText(), "ABCDEFGHI is not in the flight plan");
    EXPECT_EQ(manager->GetWayPointCount(), 5);
}

} // namespace
