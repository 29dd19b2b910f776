#pragma once
// Geographic positions to screen pixels. The polar projection of the navigation display places a
// position at its great-circle distance and bearing from the map centre (azimuthal equidistant,
// heading up); the rectangular projection maps a latitude and longitude window linearly onto a
// pixel rectangle, north up or turned by a heading. Pixel results saturate, so NaN, huge values
// and zero spans never overflow.
#include "base/numerics/CGeogPos.h"
#include "base/numerics/GeoPosition.h"
#include "base/text/QX_ErrorReport.h"

#include <cstdint>
#include <memory>

// Degrees, pixels; the two further ints are kept and not read.
struct MapWindow {
    double West;
    double North;
    double East;
    double South;
    int Width;
    int Height;
    int Further1;
    int Further2;
};

struct CentredWindow {
    double Longitude; // centre, degrees
    double Latitude;
    double Range;     // m
    double Unused;
    int Width;        // pixels
    int Height;
    int Further1;     // copied into the window
    int Further2;
};

struct ScreenPoint {
    double Range;     // metres shown at the radius in pixels
    double Longitude; // degrees
    double Latitude;
    double Heading;   // degrees, up on the screen
    int X;            // out
    int Y;            // out
};

// What the polar projection of a map depends on: its centre and its screen geometry.
struct PolarGeometry {
    double Longitude = 0.0;
    double Latitude = 0.0;
    int Radius = 0;
    int X = 0;
    int Y = 0;
    bool operator==(const PolarGeometry&) const = default;
};

struct GridPoint {
    double Longitude; // degrees
    double Latitude;
    int X;            // out
    int Y;            // out
};

class BaseMap : public QX_ErrorReport {
public:
    BaseMap();
    explicit BaseMap(const MapWindow& window);
    BaseMap(const BaseMap&) = delete;
    BaseMap& operator=(const BaseMap&) = delete;

    static void RegisterRevision();

    void SetScreenGeometry(int radius, int x, int y);
    void SetMapCentre(const GeoPoint& centre);
    // Polar, heading up; false (X and Y untouched) for a range of 0 or less.
    bool PositionToScreen(ScreenPoint& point) const;
    PolarGeometry GetPolarGeometry() const
    {
        return PolarGeometry{mapCentre.Longitude, mapCentre.Latitude, radiusPixels, centreX, centreY};
    }

    void SetWindow(const MapWindow& window);
    // A window of twice the range each way around the centre.
    void InitialiseFromCentre(const CentredWindow& window);
    // Edges and scales from the window; a window whose east edge lies west of its west edge leaves
    // an error and is used with absolute spans. Nothing when no window was given.
    void Initialise();
    bool IsInitialised() const { return initialised != 0; }
    bool IsNorthOfEquator() const { return window.North > 0.0; }
    bool IsWestOfGreenwich() const { return window.West < 0.0; }
    double GetNorth() const { return north; }
    double GetSouth() const { return south; }
    double GetWest() const { return west; }
    double GetEast() const { return east; }
    double GetPixelsPerDegreeLatitude() const { return pixelsPerDegreeLatitude; }
    double GetPixelsPerDegreeLongitude() const { return pixelsPerDegreeLongitude; }

    // North up; a point west or north of the window corner gets X or Y 0.
    void PositionToScreenNorthUp(GridPoint& point) const;
    // Sets the point to the window centre and projects it.
    void CentreToScreen(GridPoint& point) const;
    // The rectangular projection turned about the window centre by a heading in degrees.
    void PositionToScreenRotated(GridPoint& point, double heading) const;

private:
    // Pixels of the rectangular projection from the window corner, 0 for a point beyond it.
    double CornerPixelsX(double longitude) const;
    double CornerPixelsY(double latitude) const;

    GeoPosition mapCentre{};
    int radiusPixels = 0;
    int centreX = 0;
    int centreY = 0;
    double referenceWest = 0.0;
    double referenceNorth = 0.0;
    double east = 0.0;
    double north = 0.0;
    double west = 0.0;
    double south = 0.0;
    double pixelsPerDegreeLatitude = 0.0;
    double pixelsPerDegreeLongitude = 0.0;
    MapWindow window{};
    uint8_t initialised = 0;
    std::unique_ptr<CGeogPos> geog;
};
