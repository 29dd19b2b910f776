#include "app/BitmapResources.h"

#include "platform/Paths.h"

#include <cstdio>
#include <cstring>

namespace BitmapResources {
namespace {

constexpr Entry kEntries[] = {
    {kAltitudeDigits, "AltitudeDigits129.bmp", 9, 272},
    {kAltitudeTwoDigits, "AltitudeTwoDigits130.bmp", 13, 151},
    {kNdBackground, "NdBackground131.bmp", kNdBackgroundSide, kNdBackgroundSide},
    {kTerrainPatternFirst + 0, "TerrainWarning140.bmp", kTerrainPatternSide, kTerrainPatternSide},
    {kTerrainPatternFirst + 1, "TerrainCaution141.bmp", kTerrainPatternSide, kTerrainPatternSide},
    {kTerrainPatternFirst + 2, "TerrainBand2142.bmp", kTerrainPatternSide, kTerrainPatternSide},
    {kTerrainPatternFirst + 3, "TerrainBand3143.bmp", kTerrainPatternSide, kTerrainPatternSide},
    {kTerrainPatternFirst + 4, "TerrainBand4144.bmp", kTerrainPatternSide, kTerrainPatternSide},
    {kTerrainPatternFirst + 5, "TerrainBand5145.bmp", kTerrainPatternSide, kTerrainPatternSide},
    {kTerrainPatternFirst + 6, "TerrainBand6146.bmp", kTerrainPatternSide, kTerrainPatternSide},
    {kTerrainPatternFirst + 7, "TerrainNoData147.bmp", kTerrainPatternSide, kTerrainPatternSide},
    {kTerrainPatternFirst + 8, "TerrainWater148.bmp", kTerrainPatternSide, kTerrainPatternSide},
    {kTerrainPatternFirst + 9, "TerrainLowTerrain149.bmp", kTerrainPatternSide, kTerrainPatternSide},
};

constexpr size_t kFolderSize = 1024;
char g_folder[kFolderSize] = "";

} // namespace

const Entry* Entries(int32_t& count)
{
    count = static_cast<int32_t>(sizeof(kEntries) / sizeof(kEntries[0]));
    return kEntries;
}

const Entry* Find(int32_t id)
{
    for (const Entry& entry : kEntries) {
        if (entry.id == id) {
            return &entry;
        }
    }
    return nullptr;
}

void SetFolder(const char* folder)
{
    g_folder[0] = '\0';
    if (folder != nullptr && strlen(folder) < kFolderSize) {
        strcpy(g_folder, folder);
    }
}

void Reset() { g_folder[0] = '\0'; }

bool GetPath(int32_t id, char* out, size_t size)
{
    if (out == nullptr || size == 0) {
        return false;
    }
    out[0] = '\0';
    const Entry* entry = Find(id);
    if (entry == nullptr) {
        return false;
    }
    int written = 0;
    if (g_folder[0] != '\0') {
        written = snprintf(out, size, "%s/%s", g_folder, entry->file);
    } else {
        char program[kFolderSize];
        if (!plat::GetProgramFolder(program, sizeof(program))) {
            return false;
        }
        written = snprintf(out, size, "%s/../assets/Bitmaps/%s", program, entry->file);
    }
    if (written < 0 || static_cast<size_t>(written) >= size) {
        out[0] = '\0';
        return false;
    }
    return true;
}

} // namespace BitmapResources
