#pragma once
// Where a surface has changed since it was last asked: a grid of square tiles over the surface,
// each marked when a drawing operation may have touched one of its pixels. The window then copies
// only the marked tiles instead of the whole surface. Marks are generous (a whole tile for any
// pixel of it), never short: a pixel that changed always lies in a marked tile.
#include "platform/Dc.h"

#include <cstdint>
#include <vector>

namespace plat {

class Bitmap;

class ChangedArea {
public:
    static constexpr int32_t kTileSize = 32;

    // A surface of the size, nothing marked; a side of 0 or less gives an area that marks nothing.
    void Reset(int32_t width, int32_t height);
    int32_t Width() const { return width; }
    int32_t Height() const { return height; }

    // The box from (left, top) to (right, bottom), right and bottom edges excluded, cut to the
    // surface; an empty box marks nothing.
    void Mark(int64_t left, int64_t top, int64_t right, int64_t bottom);
    void MarkAll() { Mark(0, 0, width, height); }
    bool IsEmpty() const { return marked == 0; }

    // What the window shows is kept in shown, a bitmap of the area's size. Every marked tile within
    // the box whose pixels in now are those in shown is unmarked (drawn again as it stood); every
    // other marked tile within the box is copied from now into shown; tiles outside the box are
    // unmarked unseen. Afterwards the marks within the box are the tiles that differ from what the
    // window showed. Nothing for bitmaps of another size.
    void KeepDiffering(const Bitmap& now, Bitmap& shown, const Rect& within);
    // The box of now into shown, cut to both: the window is to show it anew as a whole.
    static void Copy(const Bitmap& now, Bitmap& shown, const Rect& box);

    // The marked tiles as few boxes (each row of tiles in runs, a run joined with the same run of
    // the row above), cut to the surface and in surface pixels; then nothing is marked.
    std::vector<Rect> Take();

private:
    int32_t width = 0;
    int32_t height = 0;
    int32_t columns = 0;
    int32_t rows = 0;
    int64_t marked = 0;
    std::vector<uint8_t> tiles;
};

} // namespace plat
