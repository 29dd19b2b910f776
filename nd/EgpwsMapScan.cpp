// The terrain picture's scans of the terrain record, the projection of cells and sub-cells, and
// the classification of each cell into its list.
#include "nd/EgpwsMap.h"

#include "base/numerics/BaseMap.h"
#include "base/numerics/Limit.h"
#include "platform/Saturate.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr double kWarningMargin = 30.48;
constexpr int32_t kLastCell = TrnShmSpace::kGridSize - 1; // cells 0..148: a cell needs its far corners
} // namespace

void EgpwsMap::ComputeBands()
{
    AircraftAltitude = Input->Altitude;
    const double below = Input->GearFlag != 0 ? 75.2 : 150.4;
    BandBase = plat::SaturateToInt(AircraftAltitude - below);
    const double offsets[5] = {-609.6, -304.8, 0.0, 304.8, 609.6};
    for (int k = 0; k < 5; ++k) {
        Bands[k] = Limit(131, plat::SaturateToInt(BandBase + offsets[k]), 1000000);
    }
    BandBase = Bands[2];
}

int32_t EgpwsMap::BandDensity(int32_t elevation, int32_t lowerBound)
{
    if (lowerBound < 1) {
        return 100;
    }
    return Limit(1, plat::SaturateToInt((static_cast<double>(elevation) - lowerBound) / 300.0 * 100.0), 100);
}

bool EgpwsMap::Intersects(const plat::Rect& a, const plat::Rect& b)
{
    return !(a.right < b.left || a.left > b.right || a.bottom < b.top || a.top > b.bottom);
}

bool EgpwsMap::IsWarningCell(const plat::Rect& rect, int32_t elevation) const
{
    return AlertActive && Intersects(rect, WarningBox) && AircraftAltitude < elevation + kWarningMargin;
}

bool EgpwsMap::IsCautionCell(const plat::Rect& rect, int32_t elevation) const
{
    return AlertActive && Intersects(rect, CautionBox) && AircraftAltitude < elevation + kWarningMargin;
}

int EgpwsMap::ClassifyElevation(const plat::Rect& rect, int32_t e, int32_t& density) const
{
    density = 100;
    if (e < ReferenceHeight && e != 0) {
        return kLowTerrain;
    }
    if (IsWarningCell(rect, e)) {
        return kWarning;
    }
    if (IsCautionCell(rect, e)) {
        return kCaution;
    }
    if (e == -1) {
        return kNoData;
    }
    if (e == 0) {
        return kWater;
    }
    // Bands: base - 609.6, base - 304.8, base, base + 304.8, base + 609.6; strictly above each.
    constexpr int kClassAbove[4] = {5, 4, 3, 2}; // above Bands[1], [2], [3], [4]
    for (int k = 4; k >= 1; --k) {
        if (e > Bands[k]) {
            density = BandDensity(e, Bands[k]);
            return kClassAbove[k - 1];
        }
    }
    if (e <= Bands[0]) {
        return kLowTerrain;
    }
    density = BandDensity(e, Bands[0]);
    return 6;
}

void EgpwsMap::AddCell(int cellClass, const plat::Rect& rect, int32_t density, int32_t elevation)
{
    if (Working == nullptr || cellClass < 0 || cellClass >= kClasses) {
        return;
    }
    const int32_t kept = cellClass == kLowTerrain ? elevation : 0;
    Working->Lists[cellClass].Add(density, rect, kept);
    if (Keeping != nullptr) {
        Keeping->Cells.push_back(KeptCell{cellClass, density, rect, kept});
    }
}

EgpwsMap::ScanInputs EgpwsMap::CurrentInputs() const
{
    ScanInputs in;
    in.Altitude = Input->Altitude;
    in.ReferenceAltitude = Input->ReferenceAltitude;
    in.GroundSpeed = Input->GroundSpeed;
    in.Gear = Input->GearFlag;
    in.Caution = Input->Caution;
    in.Warning = Input->Warning;
    in.ArcMode = Map->ArcMode;
    in.Heading = Map->Heading;
    in.CullHeading = Map->CullHeading;
    in.RangeMetres = Map->RangeMetres;
    in.RangeNm = Map->RangeNm;
    if (Map->Map != nullptr) {
        in.Projection = Map->Map->GetPolarGeometry();
    }
    in.X0 = X0;
    in.Y0 = Y0;
    in.Radius = Radius;
    if (Terrain != nullptr) {
        in.TerrainCounter = Terrain->TerrainUpdateCounter;
        in.CentreRow = Terrain->CentreRow;
        in.CentreColumn = Terrain->CentreColumn;
    }
    in.GridGeneration = GridGeneration;
    in.SnapshotGeneration = SnapshotGeneration;
    return in;
}

void EgpwsMap::FollowLiveGrid()
{
    if (Terrain == nullptr) {
        return;
    }
    constexpr size_t kCells = static_cast<size_t>(TrnShmSpace::kGridSize) * TrnShmSpace::kGridSize;
    static_assert(sizeof(Terrain->TerrainGrid) == kCells * sizeof(TerrainGridRecord));
    if (GridCopy.size() == kCells && memcmp(GridCopy.data(), Terrain->TerrainGrid, sizeof(Terrain->TerrainGrid)) == 0) {
        return;
    }
    GridCopy.resize(kCells);
    memcpy(GridCopy.data(), Terrain->TerrainGrid, sizeof(Terrain->TerrainGrid));
    ++GridGeneration;
}

template <typename Classify>
void EgpwsMap::ScanRow(KeptRow& row, Classify classify)
{
    if (Working == nullptr) {
        return;
    }
    if (RowCacheOn && row.Valid && row.Inputs == RowInputs) {
        for (const KeptCell& cell : row.Cells) {
            Working->Lists[cell.CellClass].Add(cell.Density, cell.Rect, cell.Elevation);
        }
        return;
    }
    row.Valid = RowCacheOn;
    row.Inputs = RowInputs;
    row.Cells.clear();
    Keeping = RowCacheOn ? &row : nullptr;
    classify();
    Keeping = nullptr;
}

void EgpwsMap::ClassifyCell(const plat::Rect& rect, int32_t elevation)
{
    int32_t density = 100;
    const int cellClass = ClassifyElevation(rect, elevation, density);
    AddCell(cellClass, rect, density, elevation);
}

bool EgpwsMap::IsCulledByHeading(bool window, int32_t i, int32_t j, double cullHeading)
{
    const int32_t c = window ? kWindowCentre : kGridCentre;
    int32_t h = plat::SaturateToInt(cullHeading);
    if (h < 0) {
        h = plat::SaturatingAdd(h, 360);
    }
    switch (h / 90) {
    case 0:
    case 4: return j > c && i < c;
    case 1: return j < c && i < c;
    case 2: return j < c && i > c;
    case 3: return j > c && i > c;
    default: return true;
    }
}

void EgpwsMap::SelectScanWindow(bool arcMode)
{
    const ScanLimits* table = arcMode ? ArcTable : RoseTable;
    switch (Map != nullptr ? Map->RangeNm : 0) {
    case 5:
    case 10: Limits = table[0]; break;
    case 20: Limits = table[1]; break;
    case 40: Limits = table[2]; break;
    case 80: Limits = table[3]; break;
    case 160: Limits = table[4]; break;
    case 320: Limits = table[5]; break;
    default: Limits = ScanLimits{}; break;
    }
}

bool EgpwsMap::IsOutsideScanWindow(int32_t i, int32_t j) const
{
    return i < Limits.Min || i > Limits.Max || j < Limits.Min || j > Limits.Max;
}

bool EgpwsMap::Project(double latitude, double longitude, plat::Point& out) const
{
    if (Map == nullptr || Map->Map == nullptr) {
        return false;
    }
    ScreenPoint point{Map->RangeMetres, longitude, latitude, Map->Heading, 0, 0};
    if (!Map->Map->PositionToScreen(point)) {
        return false;
    }
    out = plat::Point{point.X, point.Y};
    return true;
}

bool EgpwsMap::GridCellRect(int32_t i, int32_t j, plat::Rect& out) const
{
    if (Terrain == nullptr || i < 0 || i >= kLastCell || j < 0 || j >= kLastCell) {
        return false;
    }
    const int32_t corners[4][2] = {{i, j}, {i + 1, j}, {i + 1, j + 1}, {i, j + 1}};
    plat::Rect box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (const auto& corner : corners) {
        const TerrainGridRecord& point = Terrain->TerrainGrid[corner[0]][corner[1]];
        plat::Point at;
        if (!Project(point.Latitude, point.Longitude, at)) {
            return false;
        }
        box = plat::Rect{std::min(box.left, at.x), std::min(box.top, at.y), std::max(box.right, at.x),
                         std::max(box.bottom, at.y)};
    }
    if (box.left < 0 || box.top < 0 || box.right < 0 || box.bottom < 0 || !Intersects(box, Clip)) {
        return false;
    }
    out = box;
    return true;
}

bool EgpwsMap::ScanGrid()
{
    SelectScanWindow(Map->ArcMode != 0);
    if (Terrain == nullptr) {
        return false;
    }
    const int32_t resolution = plat::SaturateToInt32(int64_t{Input->Resolution});
    const int32_t rows = resolution == 25 ? 5 : resolution == 50 ? 10 : 20;
    const int32_t first = GridCursor;
    const int32_t last = std::min(first + rows - 1, kLastCell);
    FollowLiveGrid();
    RowInputs = CurrentInputs();
    GridRows.resize(TrnShmSpace::kGridSize);
    for (int32_t i = std::max(first, 0); i <= last; ++i) {
        ScanRow(GridRows[static_cast<size_t>(i)], [&] {
            for (int32_t j = 0; j < TrnShmSpace::kGridSize; ++j) {
                if (IsCulledByHeading(false, i, j, Map->CullHeading) || IsOutsideScanWindow(i, j)) {
                    continue;
                }
                plat::Rect rect;
                if (GridCellRect(i, j, rect)) {
                    ClassifyCell(rect, Terrain->TerrainGrid[i][j].Elevation);
                }
            }
        });
    }
    GridCursor += rows;
    if (GridCursor > kLastCell) {
        GridCursor = 0;
    }
    if (first == 0) {
        PublishWorkingSet();
    }
    return true;
}

bool EgpwsMap::WindowToGrid(int32_t r, int32_t c, int32_t& i, int32_t& j) const
{
    if (Terrain == nullptr) {
        return false;
    }
    // 64 bits: a host centre near the int32 limits must not overflow.
    const int64_t row = int64_t{Terrain->CentreRow} - kWindowCentre + r;
    const int64_t column = int64_t{Terrain->CentreColumn} - kWindowCentre + c;
    if (row < 0 || row >= kLastCell || column < 0 || column >= kLastCell) {
        return false;
    }
    i = static_cast<int32_t>(row);
    j = static_cast<int32_t>(column);
    return true;
}

void EgpwsMap::ProjectSubCellCorners(const TerrainGridRecord& p0, const TerrainGridRecord& p1,
                                     const TerrainGridRecord& p2, SubCellCorners& out) const
{
    // Corner k thirds along: lon0 + (k / 3) x (lon1 - lon0), and the same for the latitude; the
    // first corner itself is taken as it is.
    double longitudes[4];
    double latitudes[4];
    for (int k = 0; k < 4; ++k) {
        longitudes[k] = k == 0 ? p0.Longitude : p0.Longitude + k / 3.0 * (p1.Longitude - p0.Longitude);
        latitudes[k] = k == 0 ? p0.Latitude : p0.Latitude + k / 3.0 * (p2.Latitude - p0.Latitude);
    }
    for (int k = 0; k < 4; ++k) {
        for (int l = 0; l < 4; ++l) {
            out.Valid[k][l] = Project(latitudes[l], longitudes[k], out.At[k][l]);
        }
    }
}

bool EgpwsMap::SubCellBox(const SubCellCorners& corners, int a, int b, plat::Rect& out) const
{
    // (lat0, lon0), (lat0, lon0 + dLon), (lat0 + dLat, lon0 + dLon), (lat0 + dLat, lon0).
    const int k = a + 1;
    const int l = b + 1;
    const int points[4][2] = {{0, 0}, {k, 0}, {k, l}, {0, l}};
    plat::Rect box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (const auto& p : points) {
        if (!corners.Valid[p[0]][p[1]]) {
            return false;
        }
        const plat::Point& at = corners.At[p[0]][p[1]];
        box = plat::Rect{std::min(box.left, at.x), std::min(box.top, at.y), std::max(box.right, at.x),
                         std::max(box.bottom, at.y)};
    }
    if (!Intersects(box, Clip)) {
        return false;
    }
    out = box;
    return true;
}

bool EgpwsMap::SubCellRect(const TerrainGridRecord& p0, const TerrainGridRecord& p1, const TerrainGridRecord& p2,
                           int a, int b, plat::Rect& out) const
{
    if (a < 0 || a > 2 || b < 0 || b > 2) {
        return false;
    }
    SubCellCorners corners;
    ProjectSubCellCorners(p0, p1, p2, corners);
    return SubCellBox(corners, a, b, out);
}

void EgpwsMap::ClassifyWindowCell(int32_t r, int32_t c)
{
    int32_t i = 0;
    int32_t j = 0;
    if (!WindowToGrid(r, c, i, j)) {
        return;
    }
    SubCellCorners corners;
    ProjectSubCellCorners(SnapshotGrid(i, j), SnapshotGrid(i + 1, j), SnapshotGrid(i, j + 1), corners);
    const TerrainWindowCell& cell = Snap->Window[r][c];
    for (int b = 0; b < 3; ++b) {
        for (int a = 0; a < 3; ++a) {
            plat::Rect rect;
            if (SubCellBox(corners, a, b, rect)) {
                ClassifyCell(rect, cell.SubRecord[a][b].Elevation);
            }
        }
    }
}

void EgpwsMap::ScanWindow()
{
    // Without a terrain record nothing reads the counter: no snapshot, the last count kept.
    if (Terrain == nullptr) {
        return;
    }
    if (Terrain->TerrainUpdateCounter != LastTerrainUpdate) {
        TakeSnapshot();
        WindowCursor = 0;
        return;
    }
    SelectScanWindow(Map->ArcMode != 0);
    const int32_t resolution = plat::SaturateToInt32(int64_t{Input->Resolution});
    const int32_t rows = resolution == 25 ? 4 : resolution == 50 ? 8 : 17;
    constexpr int32_t kLastRow = TrnShmSpace::kWindowSize - 1;
    const int32_t first = std::max(WindowCursor, 0);
    const int32_t last = std::min(first + rows - 1, kLastRow);
    RowInputs = CurrentInputs();
    WindowRows.resize(TrnShmSpace::kWindowSize);
    for (int32_t r = first; r <= last; ++r) {
        ScanRow(WindowRows[static_cast<size_t>(r)], [&] {
            for (int32_t c = 0; c < TrnShmSpace::kWindowSize; ++c) {
                if (!IsCulledByHeading(true, r, c, Map->CullHeading) && !IsOutsideScanWindow(r, c)) {
                    ClassifyWindowCell(r, c);
                }
            }
        });
    }
    WindowCursor = first + rows;
    if (WindowCursor > kLastRow) {
        WindowCursor = 0;
        PublishWorkingSet();
    }
}

// The cells of the last pass were placed at the old range: drawn for the frames a pass of steps
// takes, they showed the terrain at the wrong scale, about 0.2 s at 20 frames a second. At 5 to
// 40 NM a whole pass costs about 1.5 ms, so a change to one of these ranges scans it at once and
// the new range's terrain shows in the frame of the change. (A coarse pass costs about 20 ms; the
// coarse ranges keep their steps, under the sweep that the change restarts.)
void EgpwsMap::ScanWholeWindow()
{
    if (Terrain == nullptr || Working == nullptr) {
        return;
    }
    for (TerrainCellList& list : Working->Lists) {
        list.Count = 0;
    }
    if (Terrain->TerrainUpdateCounter != LastTerrainUpdate) {
        ScanWindow(); // the snapshot, which this frame's pass then reads
        LastTerrainUpdate = Terrain->TerrainUpdateCounter;
    }
    WindowCursor = 0;
    do {
        ScanWindow();
    } while (WindowCursor != 0);
}

void EgpwsMap::TakeSnapshot()
{
    if (Terrain == nullptr || Snap == nullptr) {
        return;
    }
    ++SnapshotGeneration;
    memcpy(Snap->Grid, Terrain->TerrainGrid, sizeof(Snap->Grid));
    memcpy(Snap->WindowHeader, Terrain->TerrainWindowHeader, sizeof(Snap->WindowHeader));
    memcpy(Snap->Window, Terrain->TerrainWindow, sizeof(Snap->Window));
}

void EgpwsMap::PublishWorkingSet()
{
    if (Published == nullptr || Working == nullptr) {
        return;
    }
    // The published set takes the working one; the other becomes the empty working set (entries
    // past a count are never read).
    Published.swap(Working);
    for (TerrainCellList& list : Working->Lists) {
        list.Count = 0;
    }
}

const TerrainCellList* EgpwsMap::GetPublished(int cellClass) const
{
    return Published != nullptr && cellClass >= 0 && cellClass < kClasses ? &Published->Lists[cellClass] : nullptr;
}

const TerrainCellList* EgpwsMap::GetWorking(int cellClass) const
{
    return Working != nullptr && cellClass >= 0 && cellClass < kClasses ? &Working->Lists[cellClass] : nullptr;
}
