#include "base/numerics/GreatCircle.h"

#include "GeodesicReference.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kDegrees = 57.29577951308232;
// The sphere of PositionFromCourseAndDistance: one nautical mile is one minute of arc.
const double kDirectSphere = 1851.60413505 * 10800.0 / 3.141592653589793;

struct Leg { double lon1, lat1, lon2, lat2; };

// Legs for the inverse problem. Reference: GeographicLib Geodesic::Inverse on a sphere of
// 6,378,137 m (distance s12, arrival azimuth azi2).
const Leg kLegs[] = {
    {0, 0, 0, 1},             // one degree of meridian
    {0, 0, 10, 10},
    {0, 50, 30, 50},
    {10, 0, 0, 0},            // westward along the equator
    {0, 0, -30, 0},
    {-45, 0, 60, 0},          // eastward along the equator
    {179.5, 10, -179.5, 12},  // across 180 eastward
    {-179, -20, 178, -25},    // across 180 westward
    {-122.37, 37.62, 139.78, 35.55},
    {2.55, 49.01, -73.78, 40.64},
    {10, 80, -170, 80},       // over the north pole
    {45, -85, -135, -80},     // over the south pole
    {0, 89.5, 120, 89.9},
    {30, -10, 31, -10.5},
    {0, 0, 179, 0.5},         // nearly antipodal
    {5.0, 45.0, 5.00001, 45.00001},
};

} // namespace

TEST(GreatCircle, DistanceAndArrivalCourseAgainstGeographicLib)
{
    for (const Leg& l : kLegs) {
        const GeoPosition p1{l.lon1, l.lat1, 0};
        const GeoPosition p2{l.lon2, l.lat2, 0};
        const GeodesicInverse ref = SphereInverse(kEarthRadius, l.lon1, l.lat1, l.lon2, l.lat2);
        // The law of cosines loses about 1e-8 rad near 0 and pi.
        EXPECT_NEAR(GreatCircleDistance(p1, p2), ref.Distance, 0.2 + 1e-9 * ref.Distance)
            << l.lon1 << "," << l.lat1 << " " << l.lon2 << "," << l.lat2;
        const double course = InitialCourse(p1, p2, 0) * kDegrees;
        EXPECT_GE(course, 0.0);
        EXPECT_LT(course, 360.0);
        EXPECT_LT(DirectionError(course, ref.Arrival), ref.Distance > 10000 ? 1e-6 : 1e-3)
            << l.lon1 << "," << l.lat1 << " " << l.lon2 << "," << l.lat2 << " course " << course;
        EXPECT_EQ(GreatCircleCourse(p1, p2), InitialCourse(p1, p2, 1));
    }
}

// The figures the route code was written against.
TEST(GreatCircle, KnownFigures)
{
    const GeoPosition origin{0, 0, 0};
    EXPECT_NEAR(GreatCircleDistance(origin, GeoPosition{0, 1, 0}), 111319.49, 0.01);
    // Course on arrival, not on departure (44.56).
    EXPECT_NEAR(InitialCourse(origin, GeoPosition{10, 10, 0}, 0) * kDegrees, 45.44, 0.005);
    EXPECT_NEAR(GreatCircleCourse(GeoPoint{0, 50}, GeoPoint{30, 50}) * kDegrees, 101.60, 0.005);
    // Along the equator the course follows the direction of travel.
    EXPECT_NEAR(InitialCourse(GeoPosition{10, 0, 0}, origin, 0) * kDegrees, 270.0, 1e-9);
    EXPECT_NEAR(InitialCourse(origin, GeoPosition{10, 0, 0}, 0) * kDegrees, 90.0, 1e-9);
    EXPECT_NEAR(InitialCourse(origin, GeoPosition{0, 5, 0}, 0), 0.0, 1e-12);
    EXPECT_NEAR(InitialCourse(GeoPosition{0, 5, 0}, origin, 0) * kDegrees, 180.0, 1e-9);
}

TEST(GreatCircle, IdenticalPointsGiveZeroNotNaN)
{
    // Without a clamp, rounding puts the cosine of many of these just above 1.
    int checked = 0;
    for (double lat = -89.75; lat < 90.0; lat += 3.7) {
        for (double lon = -179.9; lon < 180.0; lon += 7.3) {
            const GeoPoint p{lon, lat};
            const double angle = GreatCircleAngle(p, p);
            ASSERT_FALSE(std::isnan(angle)) << lon << "," << lat;
            EXPECT_LT(angle, 1e-7);
            EXPECT_LT(GreatCircleDistance(p, p), 0.2);
            EXPECT_EQ(GreatCircleDistance(ToGeoPosition(p), ToGeoPosition(p)), 0.0);
            EXPECT_DOUBLE_EQ(GreatCircleCourse(p, p), 3.141592653589793 / 2);
            ++checked;
        }
    }
    EXPECT_GT(checked, 1000);
    // Closer than 1e-7 degrees in both coordinates counts as the same position.
    EXPECT_EQ(GreatCircleDistance(GeoPosition{8, 47, 0}, GeoPosition{8 + 5e-8, 47 + 5e-8, 0}), 0.0);
}

namespace {
struct DirectCase { double lon1, lat1, course, distance; };
// Reference: GeographicLib Geodesic::Direct on a sphere of 1851.60413505 x 10800 / pi m.
const DirectCase kDirect[] = {
    {0, 50, 90, 185200},
    {179.9, 0, 90, 1000000},   // across 180 eastward
    {-179.9, 0, 270, 1000000}, // across 180 westward
    {0, 0, 270, 2000000},      // westward along the equator
    {0, 80, 30, 3000000},      // longitude change beyond 90 degrees
    {10, 80, 0, 2000000},      // over the north pole
    {-10, -85, 180, 1000000},  // over the south pole
    {170, -40, 45, 5000000},
    {-60, 30, 315, 8000000},
    {20, -30, 0, 0},
    {20, -30, 360, 100000},
    {-75, 10, 135, 15000000},  // more than a quarter of the globe
};
} // namespace

TEST(GreatCircle, PositionFromCourseAndDistanceAgainstGeographicLib)
{
    for (const DirectCase& c : kDirect) {
        GeoPoint out{};
        ASSERT_TRUE(PositionFromCourseAndDistance(GeoPosition{c.lon1, c.lat1, 0}, c.course, c.distance, out));
        double lon = 0, lat = 0;
        SphereDirect(kDirectSphere, c.lon1, c.lat1, c.course, c.distance, lon, lat);
        EXPECT_NEAR(out.Latitude, lat, 1e-7) << c.lon1 << "," << c.lat1 << " " << c.course;
        EXPECT_LT(DirectionError(out.Longitude, lon), 1e-7) << c.lon1 << "," << c.lat1 << " " << c.course;
        EXPECT_GE(out.Longitude, -180.0);
        EXPECT_LE(out.Longitude, 180.0);
    }
    GeoPoint out{};
    ASSERT_TRUE(PositionFromCourseAndDistance(GeoPoint{0, 50}, 90, 185200, out));
    EXPECT_NEAR(out.Latitude, 49.971109, 1e-6);
    EXPECT_NEAR(out.Longitude, 2.592389, 1e-6);
    ASSERT_TRUE(PositionFromCourseAndDistance(GeoPoint{179.9, 0}, 90, 1000000, out));
    EXPECT_NEAR(out.Longitude, -171.1, 0.05);
    ASSERT_TRUE(PositionFromCourseAndDistance(GeoPoint{0, 80}, 30, 3000000, out));
    EXPECT_NEAR(out.Longitude, 135.69, 0.005);
}

// A leg due north that ends on the pole: rounding puts the sine of the new latitude just above 1
// for some of these, which must not give NaN.
TEST(GreatCircle, LegsEndingOnThePoleStayFinite)
{
    for (double lat = 0.0; lat < 90.0; lat += 0.01) {
        const double distance = (90.0 - lat) * 60.0 * 1851.60413505;
        GeoPoint out{};
        ASSERT_TRUE(PositionFromCourseAndDistance(GeoPoint{15, lat}, 0, distance, out));
        ASSERT_FALSE(std::isnan(out.Latitude)) << lat;
        EXPECT_NEAR(out.Latitude, 90.0, 1e-5) << lat; // asin near 1 keeps about 1 m
    }
}

TEST(GreatCircle, PositionFromCourseAndDistanceRefusesOutOfRange)
{
    const double nan = std::nan("");
    struct Case { double lon, lat, course; };
    const Case cases[] = {{0, 0, 361}, {0, 0, -1}, {0, 90.5, 10}, {0, -90.5, 10}, {180.5, 0, 10}, {-181, 0, 10},
                          {0, 0, nan}, {nan, 0, 10}, {0, nan, 10}};
    for (const Case& c : cases) {
        GeoPoint out{7, 7};
        EXPECT_FALSE(PositionFromCourseAndDistance(GeoPoint{c.lon, c.lat}, c.course, 1000, out));
        EXPECT_EQ(out.Longitude, 7);
        EXPECT_EQ(out.Latitude, 7);
    }
}

TEST(GreatCircle, AbeamPosition)
{
    AbeamRecord r{{0, 0}, {10, 10}, {2, 6}, {}};
    AbeamPosition(r);
    EXPECT_TRUE(IsWithinBox(r.From, r.To, r.Abeam));
    EXPECT_NEAR(r.Abeam.Longitude, 4.0, 0.2);
    EXPECT_NEAR(r.Abeam.Latitude, 4.0, 0.2);

    for (const GeoPoint point : {GeoPoint{14, 12}, GeoPoint{-3, -2}}) { // beyond either end
        r.Point = point;
        AbeamPosition(r);
        EXPECT_EQ(r.Abeam.Longitude, kNoAbeam);
        EXPECT_EQ(r.Abeam.Latitude, kNoAbeam);
    }
    AbeamRecord eastWest{{0, 10}, {10, 10}, {5, 11}, {}}; // an empty box
    AbeamPosition(eastWest);
    EXPECT_EQ(eastWest.Abeam.Latitude, kNoAbeam);
    AbeamRecord wide{{0, 0}, {10, 10}, {-5, 5}, {}}; // more than 89 degrees off the leg
    AbeamPosition(wide);
    EXPECT_EQ(wide.Abeam.Longitude, kNoAbeam);
}

TEST(GreatCircle, RadialIntersectionAndAbeamTest)
{
    IntersectionRecord r{};
    r.Position1 = GeoPosition{0, 0, 0};
    r.Position2 = GeoPosition{1, 0, 0};
    r.Course1 = 45;
    r.Course2 = 315;
    ASSERT_TRUE(RadialIntersection(r));
    EXPECT_NEAR(r.Intersection.Longitude, 0.5, 0.01);
    EXPECT_NEAR(r.Intersection.Latitude, 0.5, 0.01);
    EXPECT_LT(r.Mismatch, 500.0); // a plane triangle on the sphere

    IntersectionRecord away{};
    away.Position1 = GeoPosition{0, 1, 0};
    away.Position2 = GeoPosition{0, 0, 0};
    away.Course1 = 200;
    away.Course2 = 120; // more than a right angle off the baseline
    EXPECT_FALSE(RadialIntersection(away));
    away.Course2 = 0; // parallel to the baseline
    EXPECT_FALSE(RadialIntersection(away));

    IntersectionRecord abeam{};
    abeam.Position1 = GeoPosition{0, 0, 0};
    abeam.Position2 = GeoPosition{1, 0, 0};
    abeam.Course2 = 0;  // heading
    abeam.Course1 = 1;  // tolerance
    EXPECT_TRUE(IsAbeam(abeam));
    abeam.Course2 = 180;
    EXPECT_TRUE(IsAbeam(abeam));
    abeam.Course2 = 45;
    EXPECT_FALSE(IsAbeam(abeam));
}

TEST(GreatCircle, VectorsAndFlatEarthHelpers)
{
    ComponentRecord c{10, 0, 30, 0, 0};
    ResolveComponents(c);
    EXPECT_NEAR(c.Along, 8.660254, 1e-6);
    EXPECT_NEAR(c.Across, 5.0, 1e-9);

    VectorRecord v{10, 10, 0, 90, 0, 0};
    EXPECT_TRUE(VectorDifference(v));
    EXPECT_NEAR(v.Magnitude, std::sqrt(200.0), 1e-9);
    EXPECT_NEAR(v.Direction, 135.0, 1e-9);

    EXPECT_NEAR(ApproximateDistance(GeoPosition{0, 0, 0}, GeoPosition{0, 1, 0}), 111319.49, 0.01);
    EXPECT_NEAR(ApproximateAngle(0, 60, 1, 60), 0.5 / kDegrees, 1e-12);
    EXPECT_NEAR(MetresPerDegreeLongitude(-60), 111319.49 / 2, 0.01);
    EXPECT_NEAR(TwoDegreesOfEquator(), 222638.98, 0.01);
    EXPECT_NEAR(SlantRange(0.05, 100, 300), 200.0, 1e-9);
    EXPECT_EQ(SlantRange(5000, -1, 300), 0.0);
    EXPECT_NEAR(SlantRange(10000, 0, 0), 10000.0, 0.01);
}

TEST(GreatCircle, QuadrantsAndCourseFromLatitude)
{
    struct Case { double lon1, lat1, lon2, lat2; int east, quadrant; double base; };
    const double pi = 3.141592653589793;
    const Case cases[] = {
        {0, 0, 1, 1, 0, 0, 0},
        {0, 1, 1, 0, 0, 1, pi / 2},
        {1, 1, 0, 0, 1, 2, pi},
        {1, 0, 0, 1, 1, 3, 1.5 * pi},
        {179, 0, -179, 1, 1, 0, 1.5 * pi}, // across 180 counts as eastward
    };
    for (const Case& c : cases) {
        const GeoPosition p1{c.lon1, c.lat1, 0}, p2{c.lon2, c.lat2, 0};
        EXPECT_EQ(IsEastOf(p1, p2), c.east) << c.lon1 << "," << c.lat1;
        EXPECT_EQ(CourseQuadrant(p1, p2), c.quadrant) << c.lon1 << "," << c.lat1;
        EXPECT_DOUBLE_EQ(QuadrantBaseCourse(p1, p2), c.base) << c.lon1 << "," << c.lat1;
    }
    const GeoPosition a{0, 0, 0}, b{1, 1, 0};
    const double d = std::sqrt(2.0) * 111319.49079327357;
    EXPECT_NEAR(CourseFromLatitudeDifference(a, b, d) * kDegrees, 45.0, 1e-6);
    EXPECT_NEAR(CourseFromLatitudeDifference(b, a, d) * kDegrees, 225.0, 1e-6);
    EXPECT_EQ(CourseFromLatitudeDifference(a, b, 0), 0.0);
    EXPECT_EQ(CourseFromLatitudeDifference(a, b, 1000), 0.0); // the latitude change alone is longer
}
