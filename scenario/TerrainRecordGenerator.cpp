#include "scenario/TerrainRecordGenerator.h"

#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kBandBelow = 150.4; // the band base below the aircraft, gear up

// Feature boxes in cells from the aircraft's cell: east dx, north dy, [from, to).
struct Box {
    double east0;
    double east1;
    double north0;
    double north1;
    bool Holds(double dx, double dy) const { return dx >= east0 && dx < east1 && dy >= north0 && dy < north1; }
};
constexpr Box kRidge{-3.0, 3.0, 4.0, 5.5};     // ahead, higher than the aircraft
constexpr Box kLake{-7.0, -4.0, 1.0, 3.0};     // ahead left
constexpr Box kHole{4.0, 7.0, 1.0, 3.0};       // ahead right: no data
constexpr double kSeaWest = -40.0;             // the coast, far west
constexpr double kNoDataEast = 55.0;           // beyond it the host has no data
} // namespace

bool TerrainRecordGenerator::IsValid() const
{
    const auto inside = [](int32_t index) { return index >= 0 && index < TrnShmSpace::kGridSize - 1; };
    return std::isfinite(s.SpacingNm) && s.SpacingNm > 0.0 && s.SpacingNm < 1000.0 && std::isfinite(s.Latitude) &&
           std::fabs(s.Latitude) <= 89.0 && std::isfinite(s.Longitude) && std::isfinite(s.AltitudeMetres) &&
           std::fabs(s.AltitudeMetres) < 100000.0 && inside(s.CentreRow) && inside(s.CentreColumn);
}

int32_t TerrainRecordGenerator::ElevationAt(double x, double y) const
{
    const double dx = x - s.CentreRow;
    const double dy = s.CentreColumn - y;
    if (dx >= kNoDataEast || kHole.Holds(dx, dy)) {
        return -1;
    }
    if (dx < kSeaWest || kLake.Holds(dx, dy)) {
        return 0;
    }
    const double base = s.AltitudeMetres - kBandBelow;
    double e = base + 700.0;
    if (!kRidge.Holds(dx, dy)) {
        // Rolling hills from 1000 m below the band base to 700 m above it: every band.
        e = base - 150.0 + 650.0 * std::sin(0.45 * dx) * std::cos(0.35 * dy) +
            200.0 * std::sin(0.07 * dx + 0.05 * dy + 1.0);
    }
    return e < 1.0 ? 1 : static_cast<int32_t>(e);
}

bool TerrainRecordGenerator::Write(TrnShmSpace& record) const
{
    if (!IsValid()) {
        return false;
    }
    const double dLat = s.SpacingNm / 60.0;
    const double dLon = s.SpacingNm / (60.0 * std::cos(s.Latitude * kPi / 180.0));
    for (int32_t i = 0; i < TrnShmSpace::kGridSize; ++i) {
        for (int32_t j = 0; j < TrnShmSpace::kGridSize; ++j) {
            TerrainGridRecord& point = record.TerrainGrid[i][j];
            point.Elevation = ElevationAt(i, j);
            point.Longitude = s.Longitude + (i - s.CentreRow - 0.5) * dLon;
            point.Latitude = s.Latitude - (j - s.CentreColumn - 0.5) * dLat;
        }
    }
    for (int32_t r = 0; r < TrnShmSpace::kWindowSize; ++r) {
        for (int32_t c = 0; c < TrnShmSpace::kWindowSize; ++c) {
            const int32_t i = s.CentreRow - 8 + r;
            const int32_t j = s.CentreColumn - 8 + c;
            for (int a = 0; a < 3; ++a) {
                for (int b = 0; b < 3; ++b) {
                    TerrainGridRecord& sub = record.TerrainWindow[r][c].SubRecord[a][b];
                    sub.Elevation = ElevationAt(i + a / 3.0, j + b / 3.0);
                    sub.Longitude = s.Longitude + (i + a / 3.0 - s.CentreRow - 0.5) * dLon;
                    sub.Latitude = s.Latitude - (j + b / 3.0 - s.CentreColumn - 0.5) * dLat;
                }
            }
        }
    }
    record.CentreRow = s.CentreRow;
    record.CentreColumn = s.CentreColumn;
    RaiseCounter(record);
    return true;
}

void TerrainRecordGenerator::RaiseCounter(TrnShmSpace& record)
{
    // Never 0 after a rewrite: 0 is the count the terrain picture starts from.
    record.TerrainUpdateCounter = record.TerrainUpdateCounter + 1 == 0 ? 1 : record.TerrainUpdateCounter + 1;
}
