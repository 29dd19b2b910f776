#pragma once
// The radio station an ND page hands to StationData::DrawStation on each draw.
#include <cstdint>

struct StationRecord {
    uint32_t Source = 0; // 0 none, 1 ILS, 2 VOR
    char Ident[8] = {};  // at most 7 characters, zero-terminated
    int32_t Course = 0;  // degrees
    double Frequency = 0.0; // MHz
};
