#pragma once
// The bitmaps the program carries as resources, by resource id. The asset generator writes them
// into the generated bitmap folder (assets/Bitmaps beside the program's bin folder); this table
// names each id's file there. Tests point the folder at their build tree.
#include <cstddef>
#include <cstdint>

namespace BitmapResources {

// The altitude readout's digit strip and two-digit strip.
constexpr int32_t kAltitudeDigits = 129;
constexpr int32_t kAltitudeTwoDigits = 130;
// The ND's own drawing buffer: black, the size of the largest unit it serves.
constexpr int32_t kNdBackground = 131;
constexpr int32_t kNdBackgroundSide = 750;
// The ten dot patterns of the terrain picture, ids 140 to 149 in the order of the navigation
// display's terrain pattern table (nd/TerrainPatterns.h): warning, caution, the five elevation
// bands from the highest down, no data, water, low terrain. Each is kTerrainPatternSide square,
// a whole number of the patterns' 16-pixel period, so that a pattern laid side by side with
// itself runs on without a seam.
constexpr int32_t kTerrainPatternFirst = 140;
constexpr int32_t kTerrainPatternCount = 10;
constexpr int32_t kTerrainPatternSide = 384;

struct Entry {
    int32_t id;
    const char* file; // inside the generated bitmap folder
    int32_t width;
    int32_t height;
};

// Every resource bitmap, in id order.
const Entry* Entries(int32_t& count);
// The entry of an id; null for an id without a bitmap.
const Entry* Find(int32_t id);
// A folder for the files instead of the program's own; null goes back to the program's.
void SetFolder(const char* folder);
void Reset();
// The full path of an id's file into out. False (out empty) for an unknown id, a program folder
// that cannot be found or a path that does not fit.
bool GetPath(int32_t id, char* out, size_t size);

} // namespace BitmapResources
