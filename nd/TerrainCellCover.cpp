#include "nd/TerrainCellCover.h"

#include "nd/PatternBitMap.h"

#include <algorithm>

namespace {

// The tests combine without branches: which way each goes cannot be foretold.
bool Contains(const plat::Rect& outer, const plat::Rect& inner)
{
    return (outer.left <= inner.left) & (outer.top <= inner.top) & (outer.right >= inner.right) &
           (outer.bottom >= inner.bottom);
}

// Whether the two boxes side by side or overlapping make one rectangle: the same rows and touching
// columns, or the same columns and touching rows.
bool Joins(const plat::Rect& a, const plat::Rect& b)
{
    const bool rows = (a.top == b.top) & (a.bottom == b.bottom) & (a.left <= b.right) & (b.left <= a.right);
    const bool columns = (a.left == b.left) & (a.right == b.right) & (a.top <= b.bottom) & (b.top <= a.bottom);
    return rows | columns;
}

plat::Rect Joined(const plat::Rect& a, const plat::Rect& b)
{
    return plat::Rect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                      std::max(a.bottom, b.bottom)};
}

} // namespace

TerrainCellCover::~TerrainCellCover()
{
    for (int i = 0; i < count; ++i) {
        pattern.DrawAligned(held[i]);
    }
}

void TerrainCellCover::Remove(int index)
{
    std::copy(held + index + 1, held + count, held + index);
    --count;
}

void TerrainCellCover::Add(const plat::Rect& cell)
{
    if (cell.left >= cell.right || cell.top >= cell.bottom) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        if (Contains(held[i], cell)) {
            return;
        }
    }
    count = static_cast<int>(
        std::remove_if(held, held + count, [&](const plat::Rect& box) { return Contains(cell, box); }) - held);
    for (int i = 0; i < count; ++i) {
        if (Joins(held[i], cell)) {
            const plat::Rect joined = Joined(held[i], cell);
            Remove(i);
            Add(joined);
            return;
        }
    }
    if (count == kReach) {
        pattern.DrawAligned(held[0]);
        Remove(0);
    }
    held[count++] = cell;
}
