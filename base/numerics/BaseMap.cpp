/*
 * Turns longitudes and latitudes into screen pixels in two independent ways. The polar one needs
 * SetMapCentre and SetScreenGeometry beforehand and works from great-circle distance and bearing.
 * The rectangular one takes edges and scales from a window, given through SetWindow or
 * InitialiseFromCentre, which both end in Initialise; its north-up and rotated forms share the
 * same corner offsets. Results go into the point passed in.
 */
#include "base/numerics/BaseMap.h"

#include "base/numerics/AngleConstants.h"
#include "base/text/CRevisionGroup.h"
#include "base/numerics/GreatCircle.h"
#include "platform/Saturate.h"

#include <cmath>

namespace {
const char* const kRevisions[] = {
    "%Z% BaseMap QX2036:01 BaseMap.cpp $Revision: 1.4 $",
    "%Z% BaseMap QX2036:02 BaseMap.h $Revision: 1.3 $",
    "%Z% BaseMap QX2036:03 BaseMapPolar.cpp $Revision: 1.2 $",
};
CRevisionGroup g_revisions("BaseMap", kRevisions);

// Keeps a zero divisor away from the window sizing and the rotated projection.
constexpr double kMapGuard = 1e-10;
} // namespace

void BaseMap::RegisterRevision()
{
    g_revisions.Register();
}

BaseMap::BaseMap() : geog(std::make_unique<CGeogPos>(CGeogPos::kWgs84))
{
    RegisterRevision();
}

BaseMap::BaseMap(const MapWindow& w) : BaseMap()
{
    SetWindow(w);
}

void BaseMap::SetScreenGeometry(int radius, int x, int y)
{
    radiusPixels = radius;
    centreX = x;
    centreY = y;
}

void BaseMap::SetMapCentre(const GeoPoint& centre)
{
    mapCentre = ToGeoPosition(centre);
}

bool BaseMap::PositionToScreen(ScreenPoint& p) const
{
    // Written as a negated comparison so that a NaN range is refused as well.
    if (!(p.Range > 0.0)) {
        return false;
    }
    const GeoPosition q{p.Longitude, p.Latitude, 0.0};
    // The bearing of the point from the centre: the course on arrival at the centre from the
    // point, reversed.
    const double bearing = InitialCourse(q, mapCentre, 1) - kPi;
    const double d = GreatCircleDistance(mapCentre, q);
    // Measured anticlockwise from the screen's right, so the cosine gives the part to the right
    // and the sine the part ahead: with heading 0 a point due east has a = 0 and lies wholly to
    // the right.
    const double a = p.Heading * kDegreesToRadians + kHalfPi - bearing;
    const double x = cos(a) * d; // right
    const double y = sin(a) * d; // ahead
    // A radius of 0, the state before SetScreenGeometry, makes this infinite and puts a point at
    // finite distance on the centre.
    const double metresPerPixel = p.Range / radiusPixels;
    p.X = plat::SaturateToInt(std::trunc(x / metresPerPixel) + centreX);
    p.Y = plat::SaturateToInt(centreY - std::trunc(y / metresPerPixel));
    return true;
}

void BaseMap::SetWindow(const MapWindow& w)
{
    window = w;
    // Set before the call, since Initialise does nothing while this is 0.
    initialised = 1;
    Initialise();
}

void BaseMap::InitialiseFromCentre(const CentredWindow& w)
{
    geog->SetPosition(w.Longitude, w.Latitude);
    const double dLat = 2.0 * w.Range / (geog->MetresPerDegreeLatitude() + kMapGuard);
    const double dLon = 2.0 * w.Range / (geog->MetresPerDegreeLongitude() + kMapGuard);
    SetWindow(MapWindow{w.Longitude - dLon, w.Latitude + dLat, w.Longitude + dLon, w.Latitude - dLat, w.Width, w.Height,
                        w.Further1, w.Further2});
}

void BaseMap::Initialise()
{
    if (initialised == 0) {
        return;
    }
    const double latSpan = window.North - window.South;
    const double lonSpan = window.East - window.West;
    south = window.South;
    west = window.West;
    north = window.North;
    east = window.East;
    if (lonSpan < 0.0) {
        SetError("BaseMap::Initialise(", "Longitude width is negative");
    }
    // A zero span gives an infinite scale; the projections saturate it.
    pixelsPerDegreeLatitude = window.Height / fabs(latSpan);
    pixelsPerDegreeLongitude = window.Width / fabs(lonSpan);
    referenceWest = west;
    referenceNorth = north;
}

double BaseMap::CornerPixelsX(double longitude) const
{
    // Only the west side is cut off: a longitude beyond the east edge gives more pixels than the
    // window is wide.
    const double px = (longitude - referenceWest) * pixelsPerDegreeLongitude;
    return px < 0.0 ? 0.0 : px;
}

double BaseMap::CornerPixelsY(double latitude) const
{
    const double py = (referenceNorth - latitude) * pixelsPerDegreeLatitude;
    return py < 0.0 ? 0.0 : py;
}

void BaseMap::PositionToScreenNorthUp(GridPoint& p) const
{
    p.X = plat::SaturateToInt(CornerPixelsX(p.Longitude));
    p.Y = plat::SaturateToInt(CornerPixelsY(p.Latitude));
}

void BaseMap::CentreToScreen(GridPoint& p) const
{
    p.Latitude = (referenceNorth - south) / 2.0 + south;
    p.Longitude = (referenceWest - east) / 2.0 + east;
    PositionToScreenNorthUp(p);
}

void BaseMap::PositionToScreenRotated(GridPoint& p, double heading) const
{
    const double px = CornerPixelsX(p.Longitude);
    const double py = CornerPixelsY(p.Latitude);
    const int hw = window.Width / 2;
    const int hh = window.Height / 2;
    const double dx = px - hw;
    const double dy = hh - py;
    const double r = sqrt(dx * dx + dy * dy);
    // The arcsine covers only the upper half, so a point below the centre is mirrored further
    // down: dx = 3, dy = -4 gives 0.64, then pi - 0.64 = 2.50, whose sine and cosine restore 3 and
    // -4 for r = 5.
    double b = asin(dx / (r + kMapGuard));
    if (dx < 0.0 && dy >= 0.0) {
        b += kTwoPi;
    }
    if (dy < 0.0) {
        b = kPi - b;
    }
    b -= heading * kDegreesToRadians;
    p.X = plat::SaturateToInt(hw + sin(b) * r);
    p.Y = plat::SaturateToInt(hh - cos(b) * r);
}
