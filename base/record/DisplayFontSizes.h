#pragma once
// The seven words of ControlBlock::FontSizes, in tenths of a point: the nominal size of each word
// (the id of the display font made from it) and the sizes a display can draw.
#include <cstdint>

namespace fontsizes {

constexpr int kWords = 7;
constexpr int32_t kNominal[kWords] = {213, 160, 200, 266, 193, 140, 240};
constexpr int32_t kSmallest = 1;
constexpr int32_t kLargest = 1000;

} // namespace fontsizes
