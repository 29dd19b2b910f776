#pragma once
// One main-gear wheel as the WHEEL pages hand it to its item (by value).
#include <cstddef>
#include <cstdint>

struct WheelRecord {
    float BrakeTemperature = 0.0f; // degrees C
    int32_t TemperatureStatus = 0; // item status code
    float TyrePressure = 0.0f; // Pa
    int32_t PressureStatus = 0; // item status code
    uint8_t Spare1 = 0; // not read
    uint8_t UpperArc = 0; // the upper arc takes the temperature's colour
    uint8_t Release = 0; // draw the brake release bars
    uint8_t Spare2 = 0; // not read
};
static_assert(sizeof(WheelRecord) == 20);
static_assert(offsetof(WheelRecord, UpperArc) == 17);
