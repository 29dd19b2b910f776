#pragma once
// A needle of a dial: the point it starts from and the value it shows.
#include <cstdint>

struct NeedleRecord {
    int32_t X = 0;
    int32_t Y = 0;
    double Value = 0.0;
};
