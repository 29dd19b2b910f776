// Points placed forward along a leg go along the course at the leg's start, on the sphere the
// route manager measures its distances on: they lie on the leg and at the distance asked for.
#include "RouteManagerFixture.h"

#include "base/numerics/GreatCircle.h"

#include <cmath>

namespace {

class CRouteManagerLegPointsTest : public RouteManagerFixture {
protected:
    // DVR to MOPAR as the sample data has them, and a far point beyond.
    void BuildDiagonalPlan()
    {
        Place("DVR", STANDARD_WAYPOINT, 51.1628, 1.3597);
        Place("MOPAR", STANDARD_WAYPOINT, 50.3947, 2.7617);
        Place("FAR", END_WAYPOINT, 48.5, 6.5);
        manager->RecalculateRoute();
    }
    void Place(const char* ident, int32_t kind, double lat, double lon)
    {
        waypoint r = Record(ident, kind, lat, lon);
        CWayPoint* point = manager->CreateNewWayPoint(r);
        ASSERT_NE(point, nullptr);
        manager->SetSlot(manager->GetWayPointCount(), point);
        manager->IncrementWayPointIndex();
    }
    static GeoPoint At(const CWayPoint& point) { return GeoPoint{point.GetLong(), point.GetLat()}; }
    // Metres the point lies off the great circle from a to b (the detour through it).
    static double Detour(const GeoPoint& a, const GeoPoint& p, const GeoPoint& b)
    {
        return GreatCircleDistance(a, p) + GreatCircleDistance(p, b) - GreatCircleDistance(a, b);
    }
};

TEST_F(CRouteManagerLegPointsTest, TheCourseAtTheStartAndThePointAtADistance)
{
    EXPECT_NEAR(CRouteManager::CourseAtLegStart(GeoPoint{0.0, 0.0}, GeoPoint{10.0, 0.0}), 90.0, 1e-9);
    EXPECT_NEAR(CRouteManager::CourseAtLegStart(GeoPoint{0.0, 0.0}, GeoPoint{0.0, 10.0}), 0.0, 1e-9);
    EXPECT_NEAR(CRouteManager::CourseAtLegStart(GeoPoint{0.0, 50.0}, GeoPoint{10.0, 50.0}), 86.17, 0.01);
    EXPECT_NEAR(CRouteManager::CourseAtLegStart(GeoPoint{10.0, 50.0}, GeoPoint{0.0, 50.0}), 273.83, 0.01);
    // A point placed 3000 m back measures 3000 m.
    GeoPoint p{};
    ASSERT_TRUE(CRouteManager::PointOnCourse(GeoPoint{2.5, 49.0}, 87.0, -3000.0, p));
    EXPECT_NEAR(GreatCircleDistance(GeoPoint{2.5, 49.0}, p), 3000.0, 0.01);
    ASSERT_TRUE(CRouteManager::PointOnCourse(GeoPoint{179.9, 10.0}, 90.0, 50000.0, p));
    EXPECT_LT(p.Longitude, -179.0);
    EXPECT_FALSE(CRouteManager::PointOnCourse(GeoPoint{0.0, 91.0}, 0.0, 10.0, p));
    EXPECT_FALSE(CRouteManager::PointOnCourse(GeoPoint{0.0, 0.0}, std::nan(""), 10.0, p));
}

TEST_F(CRouteManagerLegPointsTest, APointPlacedAlongALegLiesOnIt)
{
    BuildDiagonalPlan();
    const CWayPoint& dvr = *manager->GetWayPoint(0);
    const CWayPoint& mopar = *manager->GetWayPoint(1);
    GeoPoint p{};
    ASSERT_TRUE(manager->PlaceAlongLeg(0, At(dvr), 100000.0, p));
    EXPECT_LT(Detour(At(dvr), p, At(mopar)), 1.0);
    EXPECT_NEAR(GreatCircleDistance(At(dvr), p), 100000.0, 0.1);
    // Along the leg's stored course, the course on arrival at its end, it would not.
    GeoPoint stored{};
    ASSERT_TRUE(CRouteManager::PointOnCourse(At(dvr), dvr.GetCourse(), 100000.0, stored));
    EXPECT_GT(GreatCircleDistance(stored, p), 1000.0);
    EXPECT_FALSE(manager->PlaceAlongLeg(7, At(dvr), 1000.0, p));
}

// A place/distance point after a waypoint lies on the leg that starts there, at its distance.
TEST_F(CRouteManagerLegPointsTest, APlaceDistancePointLiesOnItsLeg)
{
    BuildDiagonalPlan();
    const GeoPoint mopar = At(*manager->GetWayPoint(1));
    const GeoPoint far = At(*manager->GetWayPoint(2));
    manager->RecalculateRoute();
    PbdEntry entry{};
    entry.Distance = 50000.0;
    SafeCopy(entry.Place, "MOPAR", sizeof(entry.Place));
    const int32_t slot = manager->FindSlotByName("MOPAR") + 1;
    ASSERT_TRUE(manager->InsertPdWaypint(slot, "MOP01", entry, false));
    CWayPoint* pd = manager->GetWayPoint(slot);
    ASSERT_NE(pd, nullptr);
    EXPECT_STREQ(pd->GetName(), "MOP01");
    EXPECT_LT(Detour(mopar, At(*pd), far), 1.0);
    EXPECT_NEAR(GreatCircleDistance(mopar, At(*pd)), 50000.0, 0.1);
}

} // namespace
