#include "base/numerics/BaseMap.h"

#include "GeodesicReference.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>

namespace {
constexpr double kBaseMapTestPiValue = 3.141592653589793;
constexpr double kNauticalMile = 1852.0;

ScreenPoint Point(double range, double longitude, double latitude, double heading)
{
    return ScreenPoint{range, longitude, latitude, heading, -1, -1};
}
} // namespace

TEST(BaseMap, PolarProjectionExamples)
{
    BaseMap map;
    map.SetMapCentre(GeoPoint{0, 0});
    map.SetScreenGeometry(100, 200, 200);
    struct Case { double longitude, latitude, heading; int x, y; };
    const Case cases[] = {
        {0, 1, 0, 200, 140},  // north, 111.3 km of a 185.2 km range
        {1, 0, 0, 260, 200},  // east
        {1, 0, 90, 200, 140}, // east ahead on a heading of 90
        {0, 1, 90, 140, 200}, // north then lies to the left
        {0, 0, 0, 200, 200},  // the centre
    };
    for (const Case& c : cases) {
        ScreenPoint p = Point(185200, c.longitude, c.latitude, c.heading);
        ASSERT_TRUE(map.PositionToScreen(p));
        EXPECT_EQ(p.X, c.x) << c.longitude << "," << c.latitude << " heading " << c.heading;
        EXPECT_EQ(p.Y, c.y) << c.longitude << "," << c.latitude << " heading " << c.heading;
    }
    for (double range : {0.0, -5.0, std::nan("")}) {
        ScreenPoint p = Point(range, 1, 0, 0);
        EXPECT_FALSE(map.PositionToScreen(p));
        EXPECT_EQ(p.X, -1);
        EXPECT_EQ(p.Y, -1);
    }
}

// Each point is placed at its bearing FROM the centre (GeographicLib's departure azimuth azi1 on a
// sphere of 6,378,137 m) and its distance s12. The course on arrival at the point would put the
// point 300 NM east of a centre at 50 N about 31 NM off to the side.
TEST(BaseMap, PolarProjectionUsesTheBearingFromTheCentre)
{
    struct Case { double centreLon, centreLat, longitude, latitude, heading; };
    const Case cases[] = {
        {0, 50, 300.0 / (60 * std::cos(50 * kBaseMapTestPiValue / 180)), 50, 0}, // 300 NM along the parallel
        {0, 50, 300.0 / (60 * std::cos(50 * kBaseMapTestPiValue / 180)), 50, 90},
        {-3, 52, 2, 48, 237},
        {179, 10, -178, 12, 45},   // across 180
        {0, 85, 180, 86, 0},       // over the pole: straight ahead
        {10, -40, 5, -44, 350},
    };
    const double range = 300 * kNauticalMile;
    for (const Case& c : cases) {
        BaseMap map;
        map.SetMapCentre(GeoPoint{c.centreLon, c.centreLat});
        map.SetScreenGeometry(1000, 2000, 2000);
        ScreenPoint p = Point(range, c.longitude, c.latitude, c.heading);
        ASSERT_TRUE(map.PositionToScreen(p));
        const GeodesicInverse ref = SphereInverse(6378137.0, c.centreLon, c.centreLat, c.longitude, c.latitude);
        const double relative = (ref.Departure - c.heading) * kBaseMapTestPiValue / 180;
        const double metresPerPixel = range / 1000;
        EXPECT_NEAR(p.X, 2000 + ref.Distance * std::sin(relative) / metresPerPixel, 1.01) << c.longitude;
        EXPECT_NEAR(p.Y, 2000 - ref.Distance * std::cos(relative) / metresPerPixel, 1.01) << c.longitude;
    }
}

TEST(BaseMap, PolarProjectionOfUntrustedValuesSaturates)
{
    BaseMap map;
    map.SetMapCentre(GeoPoint{0, 0});
    map.SetScreenGeometry(0, INT_MAX, INT_MIN); // zero radius: infinite metres per pixel
    ScreenPoint p = Point(1000, 1, 1, 0);
    ASSERT_TRUE(map.PositionToScreen(p));
    EXPECT_EQ(p.X, INT_MAX);
    EXPECT_EQ(p.Y, INT_MIN);
    map.SetScreenGeometry(1, 0, 0);
    p = Point(1e-300, 179, 1, std::nan(""));
    ASSERT_TRUE(map.PositionToScreen(p));
    EXPECT_EQ(p.X, 0); // NaN
    p = Point(1e-300, 10, 0, 0);
    ASSERT_TRUE(map.PositionToScreen(p));
    EXPECT_EQ(p.X, INT_MAX);
}

TEST(BaseMap, RectangularProjection)
{
    const MapWindow window{-1, 51, 1, 49, 200, 100, 0, 0};
    BaseMap map(window);
    EXPECT_TRUE(map.IsInitialised());
    EXPECT_TRUE(map.IsNorthOfEquator());
    EXPECT_TRUE(map.IsWestOfGreenwich());
    EXPECT_EQ(map.GetPixelsPerDegreeLongitude(), 100.0);
    EXPECT_EQ(map.GetPixelsPerDegreeLatitude(), 50.0);
    EXPECT_EQ(map.GetNorth(), 51.0);
    EXPECT_EQ(map.GetSouth(), 49.0);
    EXPECT_EQ(map.GetWest(), -1.0);
    EXPECT_EQ(map.GetEast(), 1.0);

    struct Case { double longitude, latitude; int x, y; };
    const Case cases[] = {{0, 50, 100, 50}, {-2, 50, 0, 50}, {0, 52, 100, 0}, {0.555, 49.5, 155, 75}};
    for (const Case& c : cases) {
        GridPoint p{c.longitude, c.latitude, -1, -1};
        map.PositionToScreenNorthUp(p);
        EXPECT_EQ(p.X, c.x) << c.longitude << "," << c.latitude;
        EXPECT_EQ(p.Y, c.y) << c.longitude << "," << c.latitude;
    }
    GridPoint centre{};
    map.CentreToScreen(centre);
    EXPECT_EQ(centre.Longitude, 0.0);
    EXPECT_EQ(centre.Latitude, 50.0);
    EXPECT_EQ(centre.X, 100);
    EXPECT_EQ(centre.Y, 50);
}

TEST(BaseMap, RotatedProjectionTurnsAboutTheWindowCentre)
{
    BaseMap map(MapWindow{-1, 51, 1, 49, 200, 100, 0, 0});
    struct Case { double longitude, latitude, heading; int x, y; };
    const Case cases[] = {
        {0.5, 50, 90, 100, 0},    // east of the centre comes up with a heading of east
        {0.5, 50, 270, 100, 100},
        {0, 50.5, 90, 75, 50},    // north goes left
        {0.25, 50.5, 0, 125, 25}, // no turn
    };
    for (const Case& c : cases) {
        GridPoint p{c.longitude, c.latitude, -1, -1};
        map.PositionToScreenRotated(p, c.heading);
        EXPECT_NEAR(p.X, c.x, 1) << c.longitude << "," << c.latitude << " heading " << c.heading;
        EXPECT_NEAR(p.Y, c.y, 1) << c.longitude << "," << c.latitude << " heading " << c.heading;
    }
}

TEST(BaseMap, WindowFromCentreAndBadWindows)
{
    BaseMap map;
    EXPECT_FALSE(map.IsInitialised());
    map.Initialise(); // no window yet: nothing
    EXPECT_EQ(map.GetNorth(), 0.0);

    CGeogPos geog(CGeogPos::kWgs84);
    geog.SetPosition(8.5, 47.5);
    map.InitialiseFromCentre(CentredWindow{8.5, 47.5, 50000, 0, 400, 400, 0, 0});
    EXPECT_NEAR(map.GetNorth() - 47.5, 100000 / geog.MetresPerDegreeLatitude(), 1e-9);
    EXPECT_NEAR(map.GetEast() - 8.5, 100000 / geog.MetresPerDegreeLongitude(), 1e-9);
    EXPECT_NEAR(map.GetSouth(), 47.5 - (map.GetNorth() - 47.5), 1e-9);
    GridPoint centre{};
    map.CentreToScreen(centre);
    EXPECT_NEAR(centre.X, 200, 1);
    EXPECT_NEAR(centre.Y, 200, 1);

    BaseMap reversed(MapWindow{1, 51, -1, 49, 200, 100, 0, 0});
    EXPECT_STREQ(reversed.GetErrorText(), "BaseMap::Initialise(\nLongitude width is negative");
    EXPECT_EQ(reversed.GetPixelsPerDegreeLongitude(), 100.0); // used with its absolute span

    // A zero span gives an infinite scale; the projections saturate instead of overflowing.
    BaseMap flat(MapWindow{0, 51, 0, 49, 200, 100, 0, 0});
    GridPoint p{0.5, 50, -1, -1};
    flat.PositionToScreenNorthUp(p);
    EXPECT_EQ(p.X, INT_MAX);
    p = GridPoint{0, 50, -1, -1};
    flat.PositionToScreenNorthUp(p);
    EXPECT_EQ(p.X, 0); // zero times infinity
    flat.PositionToScreenRotated(p, 30);
    p = GridPoint{std::nan(""), std::nan(""), -1, -1};
    flat.PositionToScreenRotated(p, std::nan(""));
    EXPECT_EQ(p.X, 0);
    EXPECT_EQ(p.Y, 0);
}
