#pragma once
// The world table of magnetic variation on a 10-degree grid, written by tools/MagVarTableGenerator
// (World Magnetic Model 2015 at 2017.5). Four quadrant tables chosen by the signs of latitude and
// longitude: 0 latitude >= 0 and longitude < 0, 1 both negative, 2 latitude < 0 and longitude >= 0,
// 3 both >= 0. Rows are |longitude| 0, 10, .. 170, columns |latitude| 0, 10, .. 80.
#include <cstdint>

struct WorldVariationEntry {
    int32_t SurfaceType;
    double Variation;  // degrees, east positive: true = magnetic + variation
};

inline constexpr int32_t kVariationQuadrants = 4;
inline constexpr int32_t kVariationRows = 18;
inline constexpr int32_t kVariationColumns = 9;

extern const WorldVariationEntry kWorldVariationTable[kVariationQuadrants][kVariationRows][kVariationColumns];
