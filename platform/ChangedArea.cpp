/*
 * Records drawing as marks on a grid of tiles and turns them into boxes to copy. Reset sizes the
 * grid and must come before Mark has any effect. KeepDiffering then drops the marks whose pixels
 * are unchanged and brings the shown bitmap up to date, and it has to run before Take, which hands
 * out the remaining marks as boxes and clears them. The count in marked must equal the number of
 * tiles set to 1, so code that changes a tile changes the count too.
 */
#include "platform/ChangedArea.h"

#include "platform/Bitmap.h"

#include <algorithm>
#include <cstring>

namespace plat {

namespace {

// A box cut to (0, 0)-(width, height); empty when left >= right or top >= bottom.
struct Cut {
    int64_t left;
    int64_t top;
    int64_t right;
    int64_t bottom;
    bool IsEmpty() const { return left >= right || top >= bottom; }
};

// A box wholly outside comes back inverted, not as zeros: 700 to 800 on a width of 640 gives left
// 700 and right 640. Callers must therefore test for an empty box.
Cut CutTo(int64_t left, int64_t top, int64_t right, int64_t bottom, int64_t width, int64_t height)
{
    return Cut{std::max<int64_t>(left, 0), std::max<int64_t>(top, 0), std::min(right, width), std::min(bottom, height)};
}

} // namespace

void ChangedArea::Reset(int32_t surfaceWidth, int32_t surfaceHeight)
{
    const bool empty = surfaceWidth <= 0 || surfaceHeight <= 0;
    width = empty ? 0 : surfaceWidth;
    height = empty ? 0 : surfaceHeight;
    // Rounded up so that a part tile at the edge counts: a width of 100 gives 4 columns, the last
    // 4 pixels wide.
    columns = (width + kTileSize - 1) / kTileSize;
    rows = (height + kTileSize - 1) / kTileSize;
    tiles.assign(static_cast<size_t>(columns) * static_cast<size_t>(rows), 0);
    marked = 0;
}

void ChangedArea::Mark(int64_t left, int64_t top, int64_t right, int64_t bottom)
{
    const Cut box = CutTo(left, top, right, bottom, width, height);
    // Without this an empty box could still mark a tile: a right edge of 0 gives (0 - 1) / 32 = 0,
    // the first column.
    if (box.IsEmpty()) {
        return;
    }
    const int64_t firstColumn = box.left / kTileSize;
    // The right edge is excluded, so a box ending at 64 ends in column 1, not 2.
    const int64_t lastColumn = (box.right - 1) / kTileSize;
    for (int64_t row = box.top / kTileSize; row <= (box.bottom - 1) / kTileSize; ++row) {
        uint8_t* line = tiles.data() + row * columns;
        for (int64_t column = firstColumn; column <= lastColumn; ++column) {
            // Only a tile that was clear adds to the count, so marking it again changes nothing.
            marked += line[column] == 0 ? 1 : 0;
            line[column] = 1;
        }
    }
}

namespace {

// Whether the box differs between the two bitmaps (of one size).
bool Differs(const Bitmap& now, const Bitmap& shown, int64_t left, int64_t top, int64_t right, int64_t bottom)
{
    const int64_t width = now.Width();
    for (int64_t y = top; y < bottom && left < right; ++y) {
        if (memcmp(now.Pixels() + y * width + left, shown.Pixels() + y * width + left,
                   static_cast<size_t>(right - left) * sizeof(uint32_t)) != 0) {
            return true;
        }
    }
    return false;
}

} // namespace

void ChangedArea::KeepDiffering(const Bitmap& now, Bitmap& shown, const Rect& within)
{
    // With bitmaps of another size the marks stay as they are, and Take will return them all.
    if (marked == 0 || now.Width() != width || now.Height() != height || shown.Width() != width ||
        shown.Height() != height) {
        return;
    }
    const Cut box = CutTo(within.left, within.top, within.right, within.bottom, width, height);
    const int64_t left = box.left;
    const int64_t top = box.top;
    const int64_t right = box.right;
    const int64_t bottom = box.bottom;
    auto unmark = [this](uint8_t& tile) {
        // A tile holds 0 or 1, so taking its value off keeps the count right even for a clear one.
        marked -= tile;
        tile = 0;
    };
    for (int64_t row = 0; row < rows; ++row) {
        uint8_t* line = tiles.data() + row * columns;
        // Only the part of a tile inside the box is compared and copied.
        const int64_t y0 = std::max(row * kTileSize, top);
        const int64_t y1 = std::min((row + 1) * kTileSize, bottom);
        for (int64_t column = 0; column < columns;) {
            if (line[column] == 0) {
                ++column;
                continue;
            }
            // A run of marked tiles is compared as one box first: most of a frame's marks are
            // drawn again as they stood, and one comparison per pixel row of the run is cheap.
            const int64_t first = column;
            while (column < columns && line[column] != 0) {
                ++column;
            }
            const int64_t x0 = std::max(first * kTileSize, left);
            const int64_t x1 = std::min(column * kTileSize, right);
            if (y0 >= y1 || x0 >= x1 || !Differs(now, shown, x0, y0, x1, y1)) {
                std::for_each(line + first, line + column, unmark);
                continue;
            }
            // The run differs somewhere, so each tile is looked at alone. If only tile 4 of a run
            // 2 to 5 has changed, it is copied and stays marked while 2, 3 and 5 are unmarked.
            for (int64_t tile = first; tile < column; ++tile) {
                const int64_t t0 = std::max(tile * kTileSize, left);
                const int64_t t1 = std::min((tile + 1) * kTileSize, right);
                if (t0 < t1 && Differs(now, shown, t0, y0, t1, y1)) {
                    // From here on shown counts this tile as displayed, so the caller must bring
                    // the marked tiles to the window; a later comparison will not find this change
                    // again.
                    Copy(now, shown, Rect{static_cast<int32_t>(t0), static_cast<int32_t>(y0), static_cast<int32_t>(t1),
                                          static_cast<int32_t>(y1)});
                } else {
                    unmark(line[tile]);
                }
            }
        }
    }
}

void ChangedArea::Copy(const Bitmap& now, Bitmap& shown, const Rect& box)
{
    // Cut to the smaller bitmap in each direction, as the two may differ in size and row length.
    const Cut cut = CutTo(box.left, box.top, box.right, box.bottom, std::min(now.Width(), shown.Width()),
                          std::min(now.Height(), shown.Height()));
    for (int64_t y = cut.top; y < cut.bottom && cut.left < cut.right; ++y) {
        memcpy(shown.Pixels() + y * shown.Width() + cut.left, now.Pixels() + y * now.Width() + cut.left,
               static_cast<size_t>(cut.right - cut.left) * sizeof(uint32_t));
    }
}

std::vector<Rect> ChangedArea::Take()
{
    std::vector<Rect> boxes;
    if (marked == 0) {
        return boxes;
    }
    // Boxes that end at the row above, open for joining with a run of the same columns.
    size_t open = 0;
    for (int32_t row = 0; row < rows; ++row) {
        const size_t rowStart = boxes.size();
        const uint8_t* line = tiles.data() + static_cast<size_t>(row) * static_cast<size_t>(columns);
        for (int32_t column = 0; column < columns;) {
            if (line[column] == 0) {
                ++column;
                continue;
            }
            const int32_t first = column;
            while (column < columns && line[column] != 0) {
                ++column;
            }
            const Rect run{first * kTileSize, row * kTileSize, std::min(column * kTileSize, width),
                           std::min((row + 1) * kTileSize, height)};
            // Only boxes from before this row are searched, and both sides must match. Columns 1
            // and 2 marked in rows 0 and 1 give one box, (32, 0) to (96, 64); if row 1 also had
            // column 3, it would start a box of its own.
            auto above = std::find_if(boxes.begin() + static_cast<long>(open), boxes.begin() + static_cast<long>(rowStart),
                                      [&](const Rect& box) {
                                          return box.left == run.left && box.right == run.right &&
                                                 box.bottom == run.top;
                                      });
            if (above != boxes.begin() + static_cast<long>(rowStart)) {
                above->bottom = run.bottom;
            } else {
                boxes.push_back(run);
            }
        }
        // A box that did not reach this row is closed; those that did stay open.
        const int32_t rowBottom = std::min((row + 1) * kTileSize, height);
        // Closed boxes move ahead of the open ones, so the result is ordered by where boxes end,
        // not where they start.
        std::stable_partition(boxes.begin() + static_cast<long>(open), boxes.end(),
                              [&](const Rect& box) { return box.bottom != rowBottom; });
        // Counting from the beginning works because boxes closed earlier end above this row.
        open = static_cast<size_t>(std::count_if(boxes.begin(), boxes.end(),
                                                 [&](const Rect& box) { return box.bottom != rowBottom; }));
    }
    std::fill(tiles.begin(), tiles.end(), 0);
    marked = 0;
    return boxes;
}

} // namespace plat
