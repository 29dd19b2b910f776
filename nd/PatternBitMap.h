#pragma once
// A bitmap item that fills rectangles with its bitmap: the dot patterns the terrain map draws its
// terrain classes with, laid from the surface's origin so that neighbouring cells join. It also
// keeps the jittered dot grid whose copies per side follow the ND range, which the terrain map no
// longer uses (each copy restarted the pattern and the grid left gutters between the cells).
#include "nd/QxBitMap.h"

#include <cstdint>

class PatternBitMap : public QxBitMap {
public:
    static constexpr int kJitter = 10;
    static constexpr int kScribbles = 4;

    PatternBitMap();
    ~PatternBitMap() override;

    void SetBitmapId(uint32_t id) override;
    // The jitter table from trunc(3 x scale) and the units a and b, then LoadBitmap.
    void InitialiseJitter(double scale, int32_t unitX, int32_t unitY);
    void SetArea(const plat::Rect& rect, uint32_t range);
    // The dot grid of the stored range over the rectangle; density in percent of a cell added.
    void DrawPattern(const plat::Rect& rect, int32_t density, int32_t resolution);
    // The rectangle filled with the bitmap laid from the surface's origin, repeated: rectangles
    // side by side join into one continuous pattern, whatever their sizes. The terrain map draws
    // its cells with it.
    void DrawAligned(const plat::Rect& rect);
    // One, two or three layers of whole-bitmap copies: level 100 three, 50 two, others one.
    void DrawCoverage(const plat::Rect& rect, int32_t level);
    // Whole copies side by side from the top-left corner, as many as cover the rectangle.
    void DrawTiled(const plat::Rect& rect);
    // Eight copies around the rectangle's centre at one bitmap size away: N, NE, E, SE, S, SW, W, NW.
    void DrawEightWay(const plat::Rect& rect);
    // Fixed figures of copies: 0 a diagonal, 1 a cross, 2 a zigzag, 3 a frame; others nothing.
    void DrawScribble(const plat::Rect& rect, int32_t figure);

    // Copies per side for the stored range and the resolution, 1 to 10.
    int32_t GetGridSize(int32_t resolution) const;
    plat::Point GetJitter(int index) const;

private:
    // The copy's rectangle saturated to int32.
    void Copy(int64_t left, int64_t top, int64_t right, int64_t bottom);
    void DrawStrips(const plat::Rect& rect, int32_t w, int32_t h);

    int32_t CoverageWidth = 0;
    int32_t CoverageHeight = 0;
    int32_t AreaWidth = 0;
    int32_t AreaHeight = 0;
    uint32_t Range = 0;
    plat::Point Jitter[kJitter];
    plat::Rect Scratch;
};
