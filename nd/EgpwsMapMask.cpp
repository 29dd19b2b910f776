// The terrain picture's mask (sweep wedges, black fills and the ARC rim), its self-test picture
// and its diagnostic drawing.
#include "nd/EgpwsMap.h"

#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "base/numerics/Limit.h"
#include "platform/Saturate.h"

#include <cstdio>

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr int32_t kRimMargin = 50; // pixels, unscaled
} // namespace

void EgpwsMap::RunMaskPass(bool arcMode)
{
    const Layout& l = Layouts[arcMode ? 1 : 0];
    SweepHeight = Limit(l.SweepMinimum, SweepHeight - SweepHeight / l.SweepDivisor, l.SweepStart);
    const int32_t h = SweepHeight;
    const int32_t top = plat::SaturatingSubtract(Y0, h);
    const plat::Rect leftWedge{l.MaskLeft, top, X0, Y0};
    const plat::Rect rightWedge{X0, top, l.MaskRight, Y0};
    Surface->DrawThinFilledTriangle(&leftWedge, 0, EcamBlack);
    Surface->DrawThinFilledTriangle(&rightWedge, 1, EcamBlack);

    const plat::Rect below{0, Y0, Scaled800, plat::SaturatingAdd(Y0, l.BelowBottom)};
    const plat::Rect above{0, 0, Scaled800, Clip.top};
    const plat::Rect leftStrip{0, Clip.top, l.MaskLeft, Y0};
    const plat::Rect rightStrip{l.MaskRight, Clip.top, Scaled800, Y0};
    Surface->FillRectangle(&below, EcamBlack);
    Surface->FillRectangle(&above, EcamBlack);
    Surface->FillRectangle(&leftStrip, EcamBlack);
    Surface->FillRectangle(&rightStrip, EcamBlack);
    if (arcMode) {
        DrawArcRim();
    }
    TestArea[arcMode ? 1 : 0] = plat::Rect{l.MaskLeft, Clip.top, l.MaskRight, Y0};
}

void EgpwsMap::DrawArcRim()
{
    // Over the top of the circle, from upper right counter-clockwise to upper left, in the
    // 100-pixel black pen just outside the compass arc.
    plat::Point offsets[2];
    BaseDisplay::PolarToXY(&offsets[0], Radius, 3.0 * kPi / 4.0);
    BaseDisplay::PolarToXY(&offsets[1], Radius, -3.0 * kPi / 4.0);
    plat::Point ends[2];
    for (int k = 0; k < 2; ++k) {
        ends[k] = plat::Point{Limit(0, plat::SaturatingAdd(X0, offsets[k].x), INT32_MAX),
                              plat::SaturatingAdd(Y0, offsets[k].y)};
    }
    const int32_t half = plat::SaturatingAdd(Radius, kRimMargin);
    const plat::Rect square{plat::SaturatingSubtract(X0, half), plat::SaturatingSubtract(Y0, half),
                            plat::SaturatingAdd(X0, half), plat::SaturatingAdd(Y0, half)};
    Surface->DrawArc(&square, &ends[0], &ends[1], -1, EcamBlack);
}

void EgpwsMap::DrawTestPattern(bool arcMode)
{
    const Layout& l = Layouts[arcMode ? 1 : 0];
    const plat::Rect& area = TestArea[arcMode ? 1 : 0];
    const int32_t w = l.TileStep;
    const int32_t p = l.RowPitch;
    const int tiles = arcMode ? 8 : 4;
    const int rowCount = arcMode ? 6 : 3;
    // Patterns of rows A, B and C, left to right.
    constexpr int kRowPatterns[3][3] = {{5, 0, 6}, {7, 1, 8}, {4, 2, 3}};
    for (int row = 0; row < rowCount; ++row) {
        const int kind = arcMode ? row / 2 : row;
        const int32_t y = area.top + p * row;
        const int32_t bottom = kind == 2 ? Limit(0, y + l.TileHeight, area.bottom) : y + l.TileHeight;
        int32_t x = area.left;
        for (int block = 0; block < 3; ++block) {
            int32_t firstRight = x + w;
            if (block == 0) {
                firstRight = area.left + l.FirstTileWidth;
            } else if (block == 2) {
                firstRight = Limit(0, x + w, area.right);
            }
            PatternBitMap& pattern = Patterns[kRowPatterns[kind][block]];
            pattern.DrawBitmap(plat::Rect{x, y, firstRight, bottom});
            for (int t = 1; t < tiles; ++t) {
                pattern.DrawBitmap(plat::Rect{x + t * w, y, x + (t + 1) * w, bottom});
            }
            x += tiles * w;
        }
    }
}

void EgpwsMap::DrawDiagnostics()
{
    if (Disabled || Surface == nullptr) {
        return;
    }
    Surface->DrawRectangle(&Clip, 1, EcamRed);
    const int32_t dot = Limit(1, BaseDisplay::ScaleInteger(4, SurfaceScale), 100);
    const int32_t ring = Limit(2, BaseDisplay::ScaleInteger(7, SurfaceScale), 100);
    if (Map != nullptr && Snap != nullptr && Terrain != nullptr) {
        for (int32_t r = 1; r <= 6; ++r) {
            for (int32_t c = 1; c <= 6; ++c) {
                int32_t i = 0;
                int32_t j = 0;
                plat::Point at;
                if (!WindowToGrid(r, c, i, j) || !Project(SnapshotGrid(i, j).Latitude, SnapshotGrid(i, j).Longitude, at)) {
                    continue;
                }
                Surface->DrawFilledCircle(at.x, at.y, dot, 1, EcamYellow, EcamYellow);
                Surface->DrawCircle(at.x, at.y, ring, 1, EcamRed);
            }
        }
    }
    char line[64];
    const int32_t x = BaseDisplay::ScaleInteger(20, SurfaceScale);
    const int32_t step = BaseDisplay::ScaleInteger(30, SurfaceScale);
    const int32_t y = BaseDisplay::ScaleInteger(20, SurfaceScale);
    const int32_t row = Terrain != nullptr ? Terrain->CentreRow : 0;
    const int32_t column = Terrain != nullptr ? Terrain->CentreColumn : 0;
    snprintf(line, sizeof(line), "%d %d", row, column);
    DrawText(x, y, line, EcamWhite);
    snprintf(line, sizeof(line), "%d %d", WindowCursor, GridCursor);
    DrawText(x, y + step, line, EcamGreen);
    snprintf(line, sizeof(line), "%d", static_cast<int32_t>(LastTerrainUpdate));
    DrawText(x, y + 2 * step, line, EcamRed);
}
