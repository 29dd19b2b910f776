#include "nd/EgpwsMap.h"

#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "app/TextRecord.h"
#include "base/numerics/HostValue.h"
#include "base/numerics/Limit.h"
#include "base/record/GenericSimSharedMemory.h"
#include "nd/TerrainCellCover.h"
#include "nd/TerrainPatterns.h"
#include "platform/Saturate.h"

#include <cmath>

namespace {
const char kCppIdent[] = "%Z% EgpwsMap QX-P-0001-03-XXXX EgpwsMap.cpp $Revision: 1.1 $ ";
const char kHeaderIdent[] = "%Z% EgpwsMap QX-P-0001-03-XXXX EgpwsMap.h $Revision: 1.1 $ ";

static_assert(sizeof(EgpwsMap::Snapshot) == 602448);

// Table index of TerrainPatterns to pattern number.
constexpr int kPatternOfIndex[TerrainPatterns::kCount] = {7, 8, 0, 1, 2, 3, 4, 5, 6, 9};
// Jitter units (x, y) of patterns 0 to 9.
constexpr int32_t kJitterUnits[EgpwsMap::kClasses][2] = {{3, 2}, {1, 2}, {1, 2}, {2, 2}, {1, 2},
                                                         {4, 2}, {1, 2}, {3, 1}, {1, 2}, {3, 3}};
constexpr double kReferenceMargin = 121.92;
// The highest altitude, metres, and ground speed, m/s, that the terrain picture takes as real.
constexpr double kHighestAltitude = 30000.0;
constexpr double kHighestGroundSpeed = 1029.0;
} // namespace

EgpwsMap::EgpwsMap() : BaseDisplayItem(kCppIdent, kHeaderIdent) {}

EgpwsMap::~EgpwsMap() = default;

void EgpwsMap::SetTerrainPatterns(const TerrainPatterns* patterns)
{
    if (patterns == nullptr) {
        Disabled = true;
        return;
    }
    for (int index = 0; index < TerrainPatterns::kCount; ++index) {
        Patterns[kPatternOfIndex[index]].SetBitmapId(patterns->Ids[index]);
    }
    Disabled = false;
}

void EgpwsMap::SetTerrainPatternSubset(const TerrainPatterns* patterns, bool all)
{
    if (all) {
        SetTerrainPatterns(patterns);
        return;
    }
    if (patterns != nullptr) {
        Patterns[10].SetBitmapId(patterns->Ids[4]);
        Patterns[11].SetBitmapId(patterns->Ids[5]);
    }
}

void EgpwsMap::SetLayout(BaseDisplay* surface)
{
    if (Disabled || surface == nullptr) {
        return;
    }
    Surface = surface;
    SurfaceScale = surface->GetScale();
    const auto s = [this](int32_t n) { return BaseDisplay::ScaleInteger(n, SurfaceScale); };
    struct Units {
        int32_t Clip[4];
        int32_t Box;
        int32_t Minimum;
        int32_t Left;
        int32_t Right;
        int32_t Below;
        int32_t Step;
        int32_t Pitch;
    };
    constexpr Units kUnits[2] = {
        {{-319, -300, 319, 0}, 10, 70, 100, 700, 800, 50, 95}, // ROSE
        {{-390, -600, 390, 0}, 30, 110, 40, 760, 100, 30, 100}, // ARC
    };
    for (int mode = 0; mode < 2; ++mode) {
        const Units& u = kUnits[mode];
        Layout& l = Layouts[mode];
        l.ClipOffsets = plat::Rect{s(u.Clip[0]), s(u.Clip[1]), s(u.Clip[2]), s(u.Clip[3])};
        l.BoxHalfWidth = s(u.Box);
        l.SweepStart = s(2000);
        l.SweepMinimum = s(u.Minimum);
        l.SweepDivisor = Limit(1, s(50), 2000);
        l.MaskLeft = s(u.Left);
        l.MaskRight = s(u.Right);
        l.BelowBottom = s(u.Below);
        l.TileHeight = s(200);
        l.FirstTileWidth = s(200);
        l.TileStep = s(u.Step);
        l.RowPitch = s(u.Pitch);
    }
    Scaled800 = s(800);
    TerrAnchor = plat::Point{s(700), s(600)};
    AheadAnchor = plat::Point{s(700), s(630)};
    TestAnchor = plat::Point{s(700), s(630)};
}

void EgpwsMap::Initialise(const TrnShmSpace* terrain, const GenericSimSharedMemory* record, int32_t x0, int32_t y0,
                          int32_t radius, plat::Dc* target)
{
    if (Disabled) {
        return;
    }
    Terrain = terrain;
    SharedRecord = record;
    X0 = x0;
    Y0 = y0;
    Radius = radius;
    for (int i = 0; i < kClasses; ++i) {
        Patterns[i].SetWindow(target);
        Patterns[i].InitialiseJitter(SurfaceScale, kJitterUnits[i][0], kJitterUnits[i][1]);
    }
    // Ranges 5 and 10, 20, 40, 80, 160, 320: window indices up to 40 NM, grid indices beyond.
    constexpr int32_t kArc[6][2] = {{2, 14}, {-4, 20}, {0, 17}, {21, 129}, {-33, 183}, {0, 150}};
    constexpr int32_t kRose[6][2] = {{4, 12}, {0, 16}, {0, 17}, {39, 111}, {3, 147}, {0, 150}};
    for (int k = 0; k < 6; ++k) {
        const int32_t top = k < 3 ? TrnShmSpace::kWindowSize : TrnShmSpace::kGridSize;
        ArcTable[k] = ScanLimits{Limit(0, kArc[k][0], top), Limit(0, kArc[k][1], top)};
        RoseTable[k] = ScanLimits{Limit(0, kRose[k][0], top), Limit(0, kRose[k][1], top)};
    }
    if (Published == nullptr) {
        Published = std::make_unique<CellSet>();
        Working = std::make_unique<CellSet>();
        Snap = std::make_unique<Snapshot>();
    }
    LastSeconds = 0;
}

uint32_t EgpwsMap::SecondsNow() const { return SharedRecord != nullptr ? SharedRecord->control.TimeCounter : 0; }

bool EgpwsMap::FlashPhase() const { return SharedRecord != nullptr && SharedRecord->control.FlashPhase != 0; }

void EgpwsMap::Update(const EgpwsMapRecord* map, const EgpwsInputRecord* input)
{
    if (Disabled || map == nullptr || input == nullptr || Surface == nullptr || !IsInitialised()) {
        return;
    }
    const uint32_t now = SecondsNow();
    // Signed: a counter that stays at 0 is no gap.
    if (int64_t{LastSeconds} < int64_t{now} - 1) {
        LastTerrainUpdate = 0;
        LastRange = 0;
        CautionStart = now;
        WarningStart = now;
    }
    LastSeconds = now;
    Map = map;
    Input = input;
    AlertActive = input->Warning != 0 || input->Caution != 0;
    ReferenceHeight = plat::SaturateToInt(double{input->ReferenceAltitude} + kReferenceMargin);

    const bool arc = map->ArcMode != 0;
    const Layout& l = ModeLayout();
    Clip = plat::Rect{plat::SaturatingAdd(X0, l.ClipOffsets.left), plat::SaturatingAdd(Y0, l.ClipOffsets.top),
                      plat::SaturatingAdd(X0, l.ClipOffsets.right), plat::SaturatingAdd(Y0, l.ClipOffsets.bottom)};
    CautionBox = plat::Rect{plat::SaturatingSubtract(X0, l.BoxHalfWidth), Y0, plat::SaturatingAdd(X0, l.BoxHalfWidth), Y0};
    WarningBox = CautionBox;

    if (input->SelfTest != 0) {
        SweepHeight = 0;
        RunMaskPass(arc);
        DrawTestPattern(arc);
        RunMaskPass(arc);
    } else if (!AreDrawableInputs(*input)) {
        // No terrain can be told from an altitude or speed that is no number: no cells, the
        // mask and texts as without a terrain record.
        RunMaskPass(arc);
    } else {
        PixelsPerMetre = Radius / (map->RangeNm * kMetresPerNm + 0.1);
        const double speed = input->GroundSpeed;
        CautionBox.top = plat::SaturatingSubtract(CautionBox.top, plat::SaturateToInt(speed * 60.0 * PixelsPerMetre));
        WarningBox.top = plat::SaturatingSubtract(WarningBox.top, plat::SaturateToInt(speed * 30.0 * PixelsPerMetre));
        const uint32_t range = map->RangeNm;
        FineRange = range == 5 || range == 10 || range == 20 || range == 40;
        ComputeBands();
        // A change to a fine range (not the first update, nor the one after a gap: nothing is
        // drawn at another range then) scans a whole pass at once.
        if (FineRange && LastRange != 0 && range != LastRange) {
            ScanWholeWindow();
        } else if (FineRange) {
            ScanWindow();
        } else {
            ScanGrid();
        }
        if (!FineRange) {
            LastTerrainUpdate = 0;
        } else if (Terrain != nullptr) {
            LastTerrainUpdate = Terrain->TerrainUpdateCounter;
        }
        DrawCellLists();
        Changed = range != LastRange || input->Restart != 0;
        LastRange = range;
        if (Changed) {
            SweepHeight = l.SweepStart;
        }
        RunMaskPass(arc);
    }
    DrawTexts();
}

bool EgpwsMap::AreDrawableInputs(const EgpwsInputRecord& input)
{
    return HostValue::InRange(input.Altitude, -kHighestAltitude, kHighestAltitude) &&
           HostValue::InRange(input.ReferenceAltitude, -kHighestAltitude, kHighestAltitude) &&
           HostValue::InRange(input.GroundSpeed, 0.0, kHighestGroundSpeed);
}

void EgpwsMap::DrawCellLists()
{
    // Draw order: class, and the pattern that draws it.
    constexpr int kOrder[kClasses][2] = {{kNoData, 5}, {kWater, 6}, {kLowTerrain, 9}, {6, 4}, {5, 3},
                                         {4, 2},       {3, 1},      {2, 0},           {kCaution, 8}, {kWarning, 7}};
    for (const auto& step : kOrder) {
        const TerrainCellList& list = Published->Lists[step[0]];
        if (list.Count <= 0) {
            continue;
        }
        // Each cell is filled whole with its pattern, laid from the surface's origin. (A grid
        // of jittered copies, each starting the pattern at its own corner and leaving the
        // cell's first row and column and every multiple-of-four position empty, drew black
        // gutters between the cells at 5 and 10 NM and a black lattice at the coarse ranges.)
        // The overlapping cells go through a cover, which fills each pixel about once.
        TerrainCellCover cover(Patterns[step[1]]);
        for (int32_t n = 0; n < list.Count; ++n) {
            cover.Add(list.Entries[n].Rect);
        }
    }
}

void EgpwsMap::DrawText(int32_t x, int32_t y, const char* text, plat::Colour colour)
{
    const TextRecord record{x, y, text, EcamBlack, colour, TextFont213, EcamBlue};
    Surface->DrawTextRecord(&record);
}

void EgpwsMap::DrawTexts()
{
    const uint32_t now = SecondsNow();
    DrawText(TerrAnchor.x, TerrAnchor.y, "TERR", EcamLightBlue);
    DrawAhead(now);
    if (Input->SelfTest != 0) {
        DrawText(TestAnchor.x, TestAnchor.y, "TEST ", EcamAmber);
    }
}

void EgpwsMap::DrawAhead(uint32_t now)
{
    const bool caution = Input->Caution != 0;
    const bool warning = Input->Warning != 0;
    if (!caution) {
        CautionStart = now;
        CautionLatch = true;
    }
    if (!warning) {
        WarningStart = now;
        WarningLatch = true;
    }
    if (!caution && !warning) {
        return;
    }
    // Ten seconds of flashing from the start second on, then steady.
    if (int64_t{now} > int64_t{CautionStart} + 9) {
        CautionLatch = false;
    }
    if (int64_t{now} > int64_t{WarningStart} + 9) {
        WarningLatch = false;
    }
    const bool flash = FlashPhase();
    if ((WarningLatch && warning && flash) || (CautionLatch && caution && flash)) {
        return;
    }
    DrawText(AheadAnchor.x, AheadAnchor.y, "AHEAD", warning ? EcamRed : EcamAmber);
}
