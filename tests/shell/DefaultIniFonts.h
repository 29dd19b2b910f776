#pragma once
// The font sizes of the default Plandor.ini (assets/), as the program's start-up writes them into
// the record for the display manager: large, small, ECAM, title, MCDU large, MCDU small, tape.
#include "base/record/GenericSimSharedMemory.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

inline void WriteDefaultIniFonts(GenericSimSharedMemory& record)
{
    constexpr int32_t kIniFonts[] = {90, 70, 90, 120, 80, 60, 90};
    std::copy(std::begin(kIniFonts), std::end(kIniFonts), record.control.FontSizes);
}
