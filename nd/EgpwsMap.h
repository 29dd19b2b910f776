#pragma once
// The EGPWS terrain picture under the route on the ARC and ROSE NAV pages. Every update sorts
// cells of the host's terrain record into ten classes by their elevation relative to the aircraft
// and by the look-ahead boxes, a few rows per frame, draws each class as a dot pattern of its own
// bitmap, masks the picture to the ND's terrain area with black shapes that open up as a short
// sweep after a range change, and writes "TERR", "AHEAD" and "TEST ". In self-test it draws a
// fixed test picture of the patterns instead.
//
// Scans: at 80, 160 and 320 NM (coarse) the live 150 x 150 grid, 5, 10 or 20 rows a frame; at 5 to
// 40 NM (fine) the 17 x 17 window of 3 x 3 sub-cells around the aircraft, from a snapshot taken
// whenever the host's terrain counter changes. The grid's first index grows eastward (longitude)
// and its second southward (latitude). Results collect in a working set that is published in one
// step once a pass is complete, so a half-scanned pass is never drawn.
//
// The cell sets and the snapshot (about 5.4 MB) live on the heap from Initialise on; a map whose
// Initialise never ran (disabled, or a page without terrain) holds none and never touches them.
//
// Each scanned row keeps the cells it gave with the inputs it was classified under (the input
// record's altitude, reference altitude, gear, ground speed, caution and warning; the page, heading,
// cull heading, range and projection; the terrain counter and centre indices, and at the coarse
// ranges the live grid itself): a row whose inputs have not changed gives its kept cells again
// instead of being classified anew, so a still picture costs no projections. The scan keeps its
// pace and its passes; the lists are those an uncached scan makes, frame by frame.
#include "app/BaseDisplayItem.h"
#include "base/record/NdBlocks.h"
#include "base/record/TrnShmSpace.h"
#include "nd/EgpwsMapRecord.h"
#include "nd/PatternBitMap.h"
#include "nd/TerrainCellList.h"
#include "platform/Dc.h"

#include "base/numerics/BaseMap.h"

#include <cstdint>
#include <memory>
#include <vector>

class BaseDisplay;
struct GenericSimSharedMemory;
struct TerrainPatterns;

class EgpwsMap : public BaseDisplayItem {
public:
    static constexpr int kPatterns = 12;
    static constexpr int kClasses = 10;
    // Classes (cell lists) by meaning.
    static constexpr int kNoData = 0;
    static constexpr int kWater = 1;
    static constexpr int kWarning = 7;
    static constexpr int kCaution = 8;
    static constexpr int kLowTerrain = 9;
    static constexpr int32_t kGridCentre = 75;
    static constexpr int32_t kWindowCentre = 8;
    static constexpr double kMetresPerNm = 1851.60413505;

    // The grid and the window with its header as the fine scan reads them (602,448 bytes).
    struct Snapshot {
        TerrainGridRecord Grid[TrnShmSpace::kGridSize][TrnShmSpace::kGridSize];
        uint8_t WindowHeader[24];
        TerrainWindowCell Window[TrnShmSpace::kWindowSize][TrnShmSpace::kWindowSize];
    };
    struct CellSet {
        TerrainCellList Lists[kClasses];
    };
    // Scan limits, the same for both indices; min > max is an empty window.
    struct ScanLimits {
        int32_t Min = 1;
        int32_t Max = 0;
    };

    EgpwsMap();
    ~EgpwsMap() override;

    // Ten ids in the order of TerrainPatterns, or null, which disables the item. Only gives ids:
    // the bitmaps load in Initialise.
    void SetTerrainPatterns(const TerrainPatterns* patterns);
    // With all the whole table; otherwise patterns 10 and 11 take ids 4 and 5 (never drawn).
    void SetTerrainPatternSubset(const TerrainPatterns* patterns, bool all);
    void SetLayout(BaseDisplay* surface);
    // Once, after SetLayout: pointers, the map centre and radius in pixels, the patterns' target
    // and jitter (which loads them), the scan tables and the cell sets.
    void Initialise(const TrnShmSpace* terrain, const GenericSimSharedMemory* record, int32_t x0, int32_t y0,
                    int32_t radius, plat::Dc* target);
    // One frame of the picture.
    void Update(const EgpwsMapRecord* map, const EgpwsInputRecord* input);
    // Not part of the picture: the clip rectangle in red, the projected corners of window cells
    // 1..6 x 1..6 as yellow dots in red rings, and three lines of numbers: the window centre
    // indices (white), the window and grid row cursors (green) and the last terrain count (red).
    void DrawDiagnostics();

    // Classification.
    void ComputeBands();
    static int32_t BandDensity(int32_t elevation, int32_t lowerBound);
    // The class of a cell rectangle of the elevation, and its density.
    int ClassifyElevation(const plat::Rect& rect, int32_t elevation, int32_t& density) const;
    bool IsWarningCell(const plat::Rect& rect, int32_t elevation) const;
    bool IsCautionCell(const plat::Rect& rect, int32_t elevation) const;
    // Touching edges overlap.
    static bool Intersects(const plat::Rect& a, const plat::Rect& b);
    // Into the working list of the class; dropped when the list is full.
    void AddCell(int cellClass, const plat::Rect& rect, int32_t density, int32_t elevation);
    void ClassifyCell(const plat::Rect& rect, int32_t elevation);

    // Scanning.
    static bool IsCulledByHeading(bool window, int32_t i, int32_t j, double cullHeading);
    void SelectScanWindow(bool arcMode);
    bool IsOutsideScanWindow(int32_t i, int32_t j) const;
    // One step of the coarse scan; false without a terrain record.
    bool ScanGrid();
    // One step of the fine scan.
    void ScanWindow();
    // A whole pass of the fine scan at once, published: after a change to a fine range.
    void ScanWholeWindow();
    bool GridCellRect(int32_t i, int32_t j, plat::Rect& out) const;
    bool WindowToGrid(int32_t r, int32_t c, int32_t& i, int32_t& j) const;
    bool SubCellRect(const TerrainGridRecord& p0, const TerrainGridRecord& p1, const TerrainGridRecord& p2, int a,
                     int b, plat::Rect& out) const;
    void ClassifyWindowCell(int32_t r, int32_t c);
    void TakeSnapshot();
    void PublishWorkingSet();
    void DrawTestPattern(bool arcMode);

    bool IsDisabled() const { return Disabled; }
    bool IsInitialised() const { return Published != nullptr; }
    const TerrainCellList* GetPublished(int cellClass) const;
    const TerrainCellList* GetWorking(int cellClass) const;
    const Snapshot* GetSnapshot() const { return Snap.get(); }
    PatternBitMap& GetPattern(int index) { return Patterns[index < 0 || index >= kPatterns ? 0 : index]; }
    const plat::Rect& GetClip() const { return Clip; }
    const plat::Rect& GetCautionBox() const { return CautionBox; }
    const plat::Rect& GetWarningBox() const { return WarningBox; }
    const plat::Rect& GetTestArea(bool arcMode) const { return TestArea[arcMode ? 1 : 0]; }
    int32_t GetSweepHeight() const { return SweepHeight; }
    int32_t GetBandBase() const { return BandBase; }
    // base - 609.6, base - 304.8, base, base + 304.8, base + 609.6, each at least 131 m.
    const int32_t* GetBands() const { return Bands; }
    int32_t GetReferenceHeight() const { return ReferenceHeight; }
    int32_t GetGridCursor() const { return GridCursor; }
    int32_t GetWindowCursor() const { return WindowCursor; }
    uint32_t GetLastTerrainUpdate() const { return LastTerrainUpdate; }
    const ScanLimits& GetScanLimits() const { return Limits; }
    bool IsFineRange() const { return FineRange; }

    // The row cache on (the default) or off: off, every row is classified on every pass.
    void SetRowCache(bool on) { RowCacheOn = on; }

private:
    // Everything the classification of a row reads besides the terrain cells themselves.
    struct ScanInputs {
        float Altitude = 0.0f;
        float ReferenceAltitude = 0.0f;
        float GroundSpeed = 0.0f;
        uint8_t Gear = 0;
        uint8_t Caution = 0;
        uint8_t Warning = 0;
        uint8_t ArcMode = 0;
        double Heading = 0.0;
        double CullHeading = 0.0;
        double RangeMetres = 0.0;
        uint32_t RangeNm = 0;
        PolarGeometry Projection;
        int32_t X0 = 0;
        int32_t Y0 = 0;
        int32_t Radius = 0;
        uint32_t TerrainCounter = 0;
        int32_t CentreRow = 0;
        int32_t CentreColumn = 0;
        uint64_t GridGeneration = 0;     // of the live grid (coarse ranges)
        uint64_t SnapshotGeneration = 0; // of the snapshot (fine ranges)
        bool operator==(const ScanInputs&) const = default;
    };
    struct KeptCell {
        int32_t CellClass = 0;
        int32_t Density = 0;
        plat::Rect Rect;
        int32_t Elevation = 0;
    };
    // The cells one row gave, and the inputs they were classified under.
    struct KeptRow {
        bool Valid = false;
        ScanInputs Inputs;
        std::vector<KeptCell> Cells;
    };

    ScanInputs CurrentInputs() const;
    // At the coarse ranges: a new grid generation when the live grid differs from the last copy.
    void FollowLiveGrid();
    // Scans one row through its kept cells: the kept ones again when its inputs are unchanged,
    // else classify() with the row's new cells kept.
    template <typename Classify>
    void ScanRow(KeptRow& row, Classify classify);

    // The scaled layout constants of one mode.
    struct Layout {
        plat::Rect ClipOffsets;   // added to the centre
        int32_t BoxHalfWidth = 0; // look-ahead boxes, about the centre
        int32_t SweepStart = 0;
        int32_t SweepMinimum = 0;
        int32_t SweepDivisor = 1;
        int32_t MaskLeft = 0;
        int32_t MaskRight = 0;
        int32_t BelowBottom = 0;  // fill below the centre, to y0 + this
        int32_t TileHeight = 0;
        int32_t FirstTileWidth = 0;
        int32_t TileStep = 0;
        int32_t RowPitch = 0;
    };

    const Layout& ModeLayout() const { return Layouts[Map != nullptr && Map->ArcMode != 0 ? 1 : 0]; }
    // Whether the altitudes and ground speed are numbers the terrain can be classified by.
    static bool AreDrawableInputs(const EgpwsInputRecord& input);
    void DrawCellLists();
    void RunMaskPass(bool arcMode);
    void DrawArcRim();
    void DrawTexts();
    void DrawAhead(uint32_t now);
    void DrawText(int32_t x, int32_t y, const char* text, plat::Colour colour);
    uint32_t SecondsNow() const;
    bool FlashPhase() const;
    // The projected points of a cell's sub-cell corners: [k][l] is k thirds along the first index
    // and l thirds along the second from the first corner. Sub-cells share them, so a cell costs
    // 16 projections, not 36.
    struct SubCellCorners {
        plat::Point At[4][4];
        bool Valid[4][4];
    };

    // The screen point of a position; false when the projection has none.
    bool Project(double latitude, double longitude, plat::Point& out) const;
    void ProjectSubCellCorners(const TerrainGridRecord& p0, const TerrainGridRecord& p1, const TerrainGridRecord& p2,
                               SubCellCorners& out) const;
    // The bounding box of sub-cell (a, b)'s four corners; false without a projection or off the clip.
    bool SubCellBox(const SubCellCorners& corners, int a, int b, plat::Rect& out) const;
    const TerrainGridRecord& SnapshotGrid(int32_t i, int32_t j) const { return Snap->Grid[i][j]; }

    bool Disabled = false;
    plat::Rect Clip;
    PatternBitMap Patterns[kPatterns];
    BaseDisplay* Surface = nullptr;
    double SurfaceScale = 0.0;
    int32_t X0 = 0;
    int32_t Y0 = 0;
    int32_t Radius = 0;
    uint32_t LastRange = 0;
    int32_t SweepHeight = 0;
    plat::Rect TestArea[2]; // ROSE, ARC
    Layout Layouts[2];      // ROSE, ARC
    int32_t Scaled800 = 0;
    plat::Point TerrAnchor;
    plat::Point AheadAnchor;
    plat::Point TestAnchor;
    const EgpwsInputRecord* Input = nullptr;
    const EgpwsMapRecord* Map = nullptr;
    const GenericSimSharedMemory* SharedRecord = nullptr;
    const TrnShmSpace* Terrain = nullptr;
    uint32_t LastSeconds = 0;
    bool FineRange = false;
    bool Changed = false;
    plat::Rect CautionBox;
    plat::Rect WarningBox;
    uint32_t CautionStart = 0;
    uint32_t WarningStart = 0;
    bool CautionLatch = false;
    bool WarningLatch = false;
    bool AlertActive = false;
    double PixelsPerMetre = 0.0;

    // Scan state.
    int32_t BandBase = 0;
    int32_t Bands[5] = {};
    double AircraftAltitude = 0.0;
    int32_t ReferenceHeight = 0;
    int32_t GridCursor = 0;
    int32_t WindowCursor = 0;
    uint32_t LastTerrainUpdate = 0;
    std::unique_ptr<CellSet> Published;
    std::unique_ptr<CellSet> Working;
    std::unique_ptr<Snapshot> Snap;
    ScanLimits ArcTable[6];
    ScanLimits RoseTable[6];
    ScanLimits Limits;

    // The row cache.
    bool RowCacheOn = true;
    ScanInputs RowInputs;          // this update's
    KeptRow* Keeping = nullptr;    // the row whose new cells are being kept
    std::vector<KeptRow> WindowRows;
    std::vector<KeptRow> GridRows;
    std::vector<TerrainGridRecord> GridCopy;
    uint64_t GridGeneration = 0;
    uint64_t SnapshotGeneration = 0;
};
