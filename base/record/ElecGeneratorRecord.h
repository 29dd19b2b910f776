#pragma once
// One generator of the ELEC pages' page data (GEN 1, GEN 2, APU GEN): voltage, load and frequency
// with a "normal" flag each, the A320-family "OFF" flag and the generator's own health flag.
// Flag bytes count as set when non-zero.
#include <cstddef>
#include <cstdint>

struct ElecGeneratorRecord {
    uint8_t VoltageNormal;   // voltage row white, else amber
    uint8_t reserved1[3];
    float Voltage;           // V
    uint8_t LoadNormal;      // load row green, else amber
    uint8_t reserved9[3];
    float Load;              // percent
    uint8_t FrequencyNormal; // frequency row white, else amber
    uint8_t reserved17[3];
    float Frequency;         // Hz
    uint8_t reserved24[4];
    uint8_t GeneratorOff;    // A320-family page: "OFF" instead of the values
    uint8_t GeneratorNormal; // title white, else amber
    uint8_t reserved30[2];
};

static_assert(sizeof(ElecGeneratorRecord) == 32);
static_assert(offsetof(ElecGeneratorRecord, Voltage) == 4);
static_assert(offsetof(ElecGeneratorRecord, LoadNormal) == 8);
static_assert(offsetof(ElecGeneratorRecord, Load) == 12);
static_assert(offsetof(ElecGeneratorRecord, FrequencyNormal) == 16);
static_assert(offsetof(ElecGeneratorRecord, Frequency) == 20);
static_assert(offsetof(ElecGeneratorRecord, GeneratorOff) == 28);
static_assert(offsetof(ElecGeneratorRecord, GeneratorNormal) == 29);
