#pragma once
// A test terrain record: fills TrnShmSpace's grid, window, centre indices and counter around an
// aircraft position so that every terrain class of the ND's terrain picture shows for a chosen
// aircraft altitude: low terrain, the five elevation bands as rolling hills, a ridge ahead (north)
// that rises above the aircraft, a lake (elevation 0) and no-data holes (-1).
//
// Layout (what the terrain picture assumes): grid point (i, j) lies at longitude growing with the
// first index i (eastward) and latitude falling with the second index j (southward), one spacing
// apart; the aircraft sits inside grid cell (CentreRow, CentreColumn). Window cell (r, c) is grid
// cell (CentreRow - 8 + r, CentreColumn - 8 + c); its sub-record (a, b) holds the elevation of
// the point a/3 and b/3 of a cell from the cell's first corner, so sub-record (0, 0) equals the
// grid's elevation.
#include "base/record/TrnShmSpace.h"

#include <cstdint>

struct TerrainSettings {
    double Latitude = 43.6;      // aircraft, degrees
    double Longitude = 1.45;
    double SpacingNm = 1.0;      // grid step, nautical miles, both ways
    double AltitudeMetres = 1000.0; // the aircraft altitude the elevations are chosen for
    int32_t CentreRow = 75;      // the aircraft's cell
    int32_t CentreColumn = 75;
};

class TerrainRecordGenerator {
public:
    explicit TerrainRecordGenerator(const TerrainSettings& settings) : s(settings) {}

    // Writes grid, window, centre indices and raises the counter by one. False (nothing written)
    // for a spacing that is not above 0 or not finite, a position that is not finite or outside
    // +-89 degrees of latitude, or centre indices outside the grid.
    bool Write(TrnShmSpace& record) const;
    // Raises only the counter, as a host does when it rewrites the window.
    static void RaiseCounter(TrnShmSpace& record);
    // The elevation at grid coordinates (x, y) (fractions of a cell), metres.
    int32_t ElevationAt(double x, double y) const;
    bool IsValid() const;

private:
    TerrainSettings s;
};
