#pragma once
// Draws the cells of one terrain class with its pattern as fewer, larger boxes over the same
// pixels. The cells of a scanned row overlap: the sub-cells of a column share their top and the
// columns share their edges, so each pixel lay under about four cells. A cell inside a box
// already held is left out, a held box inside a new cell gives way to it, and two boxes that
// together make one rectangle are joined. The pattern is laid from the surface's origin, so a pixel
// shows the same dot whichever box draws it: the picture is the one the cells give one by one.
// Boxes are compared with the last kReach held; an older box is drawn and let go.
#include "platform/Dc.h"

class PatternBitMap;

class TerrainCellCover {
public:
    static constexpr int kReach = 8;

    explicit TerrainCellCover(PatternBitMap& pattern) : pattern(pattern) {}
    TerrainCellCover(const TerrainCellCover&) = delete;
    TerrainCellCover& operator=(const TerrainCellCover&) = delete;
    // Draws what is still held.
    ~TerrainCellCover();

    // A cell of the class; an empty or inverted one draws nothing, as the pattern gives it.
    void Add(const plat::Rect& cell);

private:
    void Remove(int index);

    PatternBitMap& pattern;
    plat::Rect held[kReach] = {};
    int count = 0;
};
