#pragma once
// The five-row window of a CMS page's item list: the scroll index, limited to its range by the
// slew keys, and the row map from item to screen row (-1 for an item outside the window).
#include <algorithm>
#include <cstdint>

template <int32_t Items>
struct CmsItemWindow {
    static constexpr int32_t kRows = 5;
    static constexpr int32_t kSlewUp = 13;
    static constexpr int32_t kSlewDown = 14;

    int32_t Scroll{};
    int32_t RowMap[Items]{};

    // Slew down one item further, slew up one back, limited to 0..highest; then the map rebuilt.
    void Step(int32_t key, int32_t highest)
    {
        Scroll += key == kSlewDown ? 1 : key == kSlewUp ? -1 : 0;
        Scroll = std::clamp(Scroll, 0, highest);
        for (int32_t& row : RowMap) {
            row = -1;
        }
        for (int32_t row = 0; row < kRows && Scroll + row < Items; ++row) {
            RowMap[Scroll + row] = row;
        }
    }
    // The row of the item, or -1 when it is not shown.
    int32_t RowOf(int32_t item) const
    {
        const int32_t row = item >= 0 && item < Items ? RowMap[item] : -1;
        return row >= 0 && row <= kRows ? row : -1;
    }
};
