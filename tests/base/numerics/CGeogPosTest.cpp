/*
 * Checks a position class that carries longitude and latitude over a reference ellipsoid and
 * advances them from north and east speeds. SetPosition clamps the input and sets the hemispheres,
 * the radii of curvature turn metres into degrees, and UpdatePosition moves the stored position
 * and returns the output record, or null when the radii cannot be computed. Its state carries over
 * between updates, including the direction of latitude after a pole has been crossed.
 * GeographicLib supplies independent reference values.
 */
#include "base/numerics/CGeogPos.h"

#include "GeodesicReference.h"

#include <GeographicLib/Constants.hpp>
#include <GeographicLib/Ellipsoid.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {
constexpr double kCGeogPosTestPiValue = 3.141592653589793;

// Speeds are in m/s and the step in seconds, with the height fixed at 0. The tests that use this
// helper read numbers and no texts.
MotionRecord Motion(double north, double east, double step)
{
    return MotionRecord{0.0, north, east, step, CGeogPos::kValuesOnly};
}
} // namespace

// WGS-84 metres per degree: the published figures at 0 and 60 degrees, and GeographicLib's
// meridional and transverse radii of curvature at further latitudes.
TEST(GeogPos, MetresPerDegreeOnWgs84)
{
    CGeogPos geog(CGeogPos::kWgs84);
    struct Row { double latitude, perDegreeLatitude, perDegreeLongitude; };
    for (const Row& row : {Row{0, 110574.3, 111319.5}, Row{60, 111412.3, 55800.0}}) {
        geog.SetPosition(0, row.latitude);
        EXPECT_NEAR(geog.MetresPerDegreeLatitude(), row.perDegreeLatitude, 0.1) << row.latitude;
        EXPECT_NEAR(geog.MetresPerDegreeLongitude(), row.perDegreeLongitude, 0.1) << row.latitude;
    }
    const GeographicLib::Ellipsoid wgs84(GeographicLib::Constants::WGS84_a(), GeographicLib::Constants::WGS84_f());
    for (double latitude : {-75.0, -30.0, 15.0, 45.0, 89.0}) {
        geog.SetPosition(10, latitude);
        const double m = wgs84.MeridionalCurvatureRadius(latitude);
        const double n = wgs84.TransverseCurvatureRadius(latitude);
        // One degree is 1/360 of a circle: along the meridian its radius is the meridional one,
        // and along the parallel it is the transverse radius times the cosine of the latitude.
        EXPECT_NEAR(geog.MetresPerDegreeLatitude(), 2 * kCGeogPosTestPiValue * m / 360, 1e-6) << latitude;
        EXPECT_NEAR(geog.MetresPerDegreeLongitude(), 2 * kCGeogPosTestPiValue * n * std::cos(latitude * kCGeogPosTestPiValue / 180) / 360, 1e-6)
            << latitude;
    }
    EXPECT_NEAR(geog.GetSemiMinorAxis(), GeographicLib::Constants::WGS84_a() * (1 - GeographicLib::Constants::WGS84_f()),
                1e-6);
}

TEST(GeogPos, EllipsoidsAndAxes)
{
    CGeogPos sphere(CGeogPos::kSphere1000Km);
    EXPECT_NEAR(sphere.MetresPerDegreeLatitude(), 2 * kCGeogPosTestPiValue * 1e6 / 360, 1e-6);
    // An ellipsoid code that is not known gives a sphere with an axis of 1000.0, so construction
    // does not report the bad code.
    CGeogPos fallback(42);
    EXPECT_EQ(fallback.GetSemiMajorAxis(), 1000.0);
    EXPECT_EQ(fallback.GetEccentricitySquared(), 0.0);

    CGeogPos custom(6378137.0, 6356752.314245);
    EXPECT_NEAR(custom.GetFlattening(), 1 / 298.257223563, 1e-12);
    // Refused axes must leave the earlier ellipsoid in place, as the next check on the semi-major
    // axis confirms.
    EXPECT_FALSE(custom.SetAxes(0, 5));
    EXPECT_FALSE(custom.SetAxes(-1, 5));
    EXPECT_EQ(custom.GetSemiMajorAxis(), 6378137.0);
    EXPECT_TRUE(custom.SetAxes(2000, 1000));
    // Flattening is (2000 - 1000) / 2000 = 0.5, and eccentricity squared is 1 - 0.5 x 0.5 = 0.75.
    EXPECT_EQ(custom.GetFlattening(), 0.5);
    EXPECT_EQ(custom.GetEccentricitySquared(), 0.75);
}

TEST(GeogPos, SetPositionClampsAndSetsHemispheres)
{
    CGeogPos geog(CGeogPos::kWgs84);
    geog.SetPosition(200, -95);
    // Longitude is clamped, not wrapped: 200 becomes 180 and stays east, where wrapping would give
    // -160 in the west.
    EXPECT_EQ(geog.GetLongitude(), 180.0);
    EXPECT_EQ(geog.GetLongitudeHemisphere(), CGeogPos::kEast);
    EXPECT_EQ(geog.GetLatitude(), -90.0);
    EXPECT_EQ(geog.GetLatitudeHemisphere(), CGeogPos::kSouth);
    geog.SetPosition(0, 0); // zero counts as west and south
    EXPECT_EQ(geog.GetLongitudeHemisphere(), CGeogPos::kWest);
    EXPECT_EQ(geog.GetLatitudeHemisphere(), CGeogPos::kSouth);
    EXPECT_EQ(CGeogPos::HemisphereCode(CGeogPos::kLatitudeAxis, 1), CGeogPos::kNorth);
    // An axis code that is neither latitude nor longitude yields 0, which callers can tell from a
    // hemisphere.
    EXPECT_EQ(CGeogPos::HemisphereCode(5, 1), 0u);
}

TEST(GeogPos, RadiiFailAtThePoles)
{
    CGeogPos geog(CGeogPos::kWgs84);
    // At a pole the circle of latitude shrinks to a point, so east speed cannot be turned into a
    // longitude rate. UpdatePosition reports this with null, and its result must be checked before
    // use.
    for (double latitude : {90.0, -90.0}) {
        geog.SetPosition(10, latitude);
        EXPECT_FALSE(geog.ComputeRadii(0)) << latitude;
        EXPECT_EQ(geog.UpdatePosition(Motion(10, 10, 1)), nullptr);
    }
    // 0.001 degrees is roughly 110 m from the pole, and that is already enough for the radii.
    geog.SetPosition(10, 89.999);
    EXPECT_TRUE(geog.ComputeRadii(0));
    EXPECT_TRUE(geog.ComputeRadii(10000));
}

// Dead reckoning along the equator and along a meridian follows a geodesic. Reference:
// GeographicLib Geodesic::Direct on WGS-84.
TEST(GeogPos, DeadReckoningAcross180Degrees)
{
    const GeographicLib::Geodesic& wgs84 = GeographicLib::Geodesic::WGS84();
    struct Case { double longitude, eastSpeed; uint32_t hemisphere; };
    // 2226.4 m/s for 10 s is 22264 m, about 0.2 degrees on the equator. From 179.9 that reaches
    // 180.1, which must be stored as -179.9 with the hemisphere changed to west.
    for (const Case& c : {Case{179.9, 2226.4, CGeogPos::kWest}, Case{-179.9, -2226.4, CGeogPos::kEast}}) {
        CGeogPos geog(CGeogPos::kWgs84);
        geog.SetPosition(c.longitude, 0);
        ASSERT_NE(geog.UpdatePosition(Motion(0, c.eastSpeed, 10)), nullptr);
        double lat = 0, lon = 0;
        // Direct gets the direction as an azimuth, so a westward speed becomes 270 with a positive
        // distance.
        wgs84.Direct(0, c.longitude, c.eastSpeed > 0 ? 90 : 270, std::fabs(c.eastSpeed) * 10, lat, lon);
        EXPECT_NEAR(geog.GetLongitude(), lon, 1e-9);
        EXPECT_NEAR(geog.GetLongitude(), -c.longitude, 0.001);
        EXPECT_EQ(geog.GetLongitudeHemisphere(), c.hemisphere);
    }
}

TEST(GeogPos, DeadReckoningAcrossThePoles)
{
    const GeographicLib::Geodesic& wgs84 = GeographicLib::Geodesic::WGS84();
    CGeogPos geog(CGeogPos::kWgs84);
    // The start is about 1.1 km from the pole and the move is 20 km, so the track passes over it
    // and comes down to about 89.83. The longitude jumps by half a turn, from 10 to -170.
    geog.SetPosition(10, 89.99);
    const PositionOutput* out = geog.UpdatePosition(Motion(1000, 0, 20));
    ASSERT_NE(out, nullptr);
    double lat = 0, lon = 0;
    wgs84.Direct(89.99, 10, 0, 20000, lat, lon);
    EXPECT_NEAR(geog.GetLatitude(), lat, 1e-6);
    EXPECT_LT(geog.GetLatitude(), 90.0);
    EXPECT_NEAR(geog.GetLongitude(), -170.0, 1e-12);
    EXPECT_NEAR(DirectionError(geog.GetLongitude(), lon), 0.0, 1e-9);
    EXPECT_EQ(geog.GetLongitudeHemisphere(), CGeogPos::kWest);
    // The crossing is remembered in the object: with -1 the same north speed now lowers the
    // latitude, as the second update shows.
    EXPECT_EQ(geog.GetLatitudeDirection(), -1.0);
    EXPECT_EQ(out->LatitudeOut.Value, geog.GetLatitude());
    // Still flying north: the latitude now decreases.
    const double before = geog.GetLatitude();
    ASSERT_NE(geog.UpdatePosition(Motion(1000, 0, 20)), nullptr);
    EXPECT_LT(geog.GetLatitude(), before);

    CGeogPos south(CGeogPos::kWgs84);
    // The mirrored case: southward over the south pole, half a turn from -60 gives 120, and the
    // hemisphere changes to east.
    south.SetPosition(-60, -89.99);
    ASSERT_NE(south.UpdatePosition(Motion(-1000, 0, 20)), nullptr);
    wgs84.Direct(-89.99, -60, 180, 20000, lat, lon);
    EXPECT_NEAR(south.GetLatitude(), lat, 1e-6);
    EXPECT_NEAR(south.GetLongitude(), 120.0, 1e-12);
    EXPECT_EQ(south.GetLongitudeHemisphere(), CGeogPos::kEast);
}

TEST(GeogPos, OutputTexts)
{
    DmsValue v{};
    // Degrees is 0 here, so the number cannot carry the sign. The letter S is what marks the value
    // as negative.
    CGeogPos::FormatDms(v, -0.5, CGeogPos::kLatitudeAxis);
    EXPECT_EQ(v.Degrees, 0);
    EXPECT_EQ(v.Minutes, 30);
    EXPECT_EQ(v.Seconds, 0.0);
    EXPECT_STREQ(v.Text, "S   0:30:0.000");
    CGeogPos::FormatDms(v, 151.2093, CGeogPos::kLongitudeAxis);
    // 0.2093 x 60 = 12.558 minutes, and 0.558 x 60 = 33.48 seconds.
    EXPECT_STREQ(v.Text, "E  151:12:33.480");
    CGeogPos::FormatDms(v, -1e300, CGeogPos::kLongitudeAxis); // saturates, stays within the text
    EXPECT_EQ(v.Text[0], 'W');
    EXPECT_LT(strlen(v.Text), sizeof(v.Text));

    CGeogPos geog(CGeogPos::kWgs84);
    geog.SetPosition(-0.5, 51.5);
    // The last member is 0 instead of kValuesOnly, so the update also fills the texts. With zero
    // speeds the position stays where it was set, and the height of 120 is passed through.
    MotionRecord withText{120.0, 0, 0, 1, 0};
    const PositionOutput* out = geog.UpdatePosition(withText);
    ASSERT_NE(out, nullptr);
    EXPECT_STREQ(out->LatitudeOut.Text, "N  51:30:0.000");
    EXPECT_STREQ(out->LongitudeOut.Text, "W   0:30:0.000");
    EXPECT_EQ(out->HeightOut, 120.0);
}

TEST(GeogPos, ReductionsByTurns)
{
    CGeogPos geog(CGeogPos::kWgs84);
    // The steps are 180, not 360: 500 loses two of them and becomes 140.
    EXPECT_EQ(geog.ReduceLongitudeByHalfTurns(500), 140.0);
    EXPECT_EQ(geog.ReduceLongitudeByHalfTurns(-400), -40.0);
    EXPECT_EQ(geog.ReduceLongitudeByHalfTurns(1e6), 1e6 - 11 * 180.0); // at most 11 steps
    // Quarter turns are taken off without mirroring at the pole, so 100 becomes 10 and not 80.
    EXPECT_EQ(geog.ReduceLatitudeByQuarterTurns(100), 10.0);
    EXPECT_EQ(geog.ReduceLatitudeByQuarterTurns(-95), -5.0);
    EXPECT_EQ(CGeogPos::ClampLatitude(-100), -90.0);
    EXPECT_EQ(CGeogPos::ClampLongitude(181), 180.0);
}
