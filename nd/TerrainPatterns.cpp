#include "nd/TerrainPatterns.h"

#include "app/BitmapResources.h"

namespace {
constexpr uint32_t Id(int index) { return static_cast<uint32_t>(BitmapResources::kTerrainPatternFirst + index); }
static_assert(TerrainPatterns::kCount == BitmapResources::kTerrainPatternCount);
constexpr TerrainPatterns kGenerated = {{Id(0), Id(1), Id(2), Id(3), Id(4), Id(5), Id(6), Id(7), Id(8), Id(9)}};
} // namespace

const TerrainPatterns& TerrainPatterns::Generated() { return kGenerated; }
