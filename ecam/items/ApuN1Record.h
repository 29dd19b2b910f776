#pragma once
// The APU speed as the APU page hands it to its gauge.
#include <cstdint>

struct ApuN1Record {
    float N1 = 0.0f; // percent
    int32_t Status = 0; // item status code
};
static_assert(sizeof(ApuN1Record) == 8);
