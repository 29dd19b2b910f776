#pragma once
// One integrated drive generator of the ELEC pages' page data: oil temperature and its rise, and
// the flags of its texts. Flag bytes count as set when non-zero.
#include <cstddef>
#include <cstdint>

struct IdgRecord {
    // The figures the pages' four-character temperature readouts hold.
    static constexpr double kLowestShown = -999.0;
    static constexpr double kHighestShown = 9999.0;
    float OilTemperature;     // degrees C
    float TemperatureRise;    // degrees C
    uint8_t NumberNormal;     // the IDG number white, else amber
    uint8_t LabelNormal;      // "IDG" white, else amber
    uint8_t LowOilPressure;   // "LO PR"
    uint8_t OverTemperature;  // "OVER TEMP"
    uint8_t Disconnected;     // "DISC"
    uint8_t reserved13[3];
};

static_assert(sizeof(IdgRecord) == 16);
static_assert(offsetof(IdgRecord, TemperatureRise) == 4);
static_assert(offsetof(IdgRecord, NumberNormal) == 8);
static_assert(offsetof(IdgRecord, LabelNormal) == 9);
static_assert(offsetof(IdgRecord, LowOilPressure) == 10);
static_assert(offsetof(IdgRecord, OverTemperature) == 11);
static_assert(offsetof(IdgRecord, Disconnected) == 12);
