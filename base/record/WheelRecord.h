#pragma once
// One wheel of the WHEEL pages' page data, as the pages hand it to the wheel item (by value).
#include <cstddef>
#include <cstdint>

struct WheelRecord {
    float BrakeTemperature; // degrees C
    int32_t TemperatureStatus; // item status code
    float TyrePressure; // Pa
    int32_t PressureStatus; // item status code
    uint8_t Spare1; // not read
    uint8_t UpperArc; // the upper arc takes the temperature's colour
    uint8_t Release; // draw the brake release bars
    uint8_t Spare2; // not read
};
static_assert(sizeof(WheelRecord) == 20);
static_assert(offsetof(WheelRecord, UpperArc) == 17);
