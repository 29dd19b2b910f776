#pragma once
// The table of terrain-pattern bitmap ids that the display manager hands to the navigation
// displays and they to their terrain maps (EgpwsMap::SetTerrainPatterns). Index: 0 warning,
// 1 caution, 2 to 6 the elevation bands from the highest down, 7 no data, 8 water, 9 low terrain.
#include <cstdint>

struct TerrainPatterns {
    static constexpr int kCount = 10;
    uint32_t Ids[kCount];

    // The program's own table: the generated pattern bitmaps of app/BitmapResources.h.
    static const TerrainPatterns& Generated();
};
