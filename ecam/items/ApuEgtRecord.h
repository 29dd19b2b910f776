#pragma once
// The APU exhaust gas temperature as the APU page hands it to its gauge.
#include <cstdint>

struct ApuEgtRecord {
    float Egt = 0.0f; // degrees C
    int32_t Status = 0; // item status code
    float Limit = 0.0f; // degrees C
    uint32_t Spare = 0; // not read
};
static_assert(sizeof(ApuEgtRecord) == 16);
