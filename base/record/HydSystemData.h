#pragma once
// One hydraulic system's block of the HYD page data, as the host writes it for the system
// display (one block per system, inside the SD page data). The hydraulic column item reads bytes
// 0 to 11 and the gauge words; the HYD pages read the pressure and its status (bytes 12 to 19)
// themselves. Flag bytes count as set when non-zero.
#include <cstddef>
#include <cstdint>

struct HydSystemData {
    uint8_t Pressurised;        // system colour green, else amber
    uint8_t ElecPumpRunning;    // ELEC triangle filled and green
    uint8_t ElecPumpAvailable;  // "ELEC" white, else "ELEC" and its triangle amber
    uint8_t PumpOn;
    uint8_t PumpLow;            // with PumpOn: "LO" in the pump box
    uint8_t ValveOpen;          // valve green and open, else amber and shut
    uint8_t ReservoirNormal;    // zero: "LO AIR" and "PRESS" shown
    uint8_t ReservoirOverheat;  // with ReservoirNormal: "OVHT" shown
    uint8_t LowerLineGreen;     // lower line, and the gauge at status 0
    uint8_t PumpToValveLineGreen;
    uint8_t UpperLineGreen;
    uint8_t TopLineGreen;       // A320-family column only
    float Pressure;             // bar; the HYD pages show it in psi, rounded to 10
    int32_t PressureStatus;     // value status of the pressure
    int32_t GaugeLevel;         // percent
    int32_t GaugeStatus;        // 0 normal, 1 failed, 4 and 6 caution, 5 warning
};
// The HYD pages' name for the same block.
using HydSystemRecord = HydSystemData;

static_assert(sizeof(HydSystemData) == 28);
static_assert(offsetof(HydSystemData, Pressurised) == 0);
static_assert(offsetof(HydSystemData, ElecPumpRunning) == 1);
static_assert(offsetof(HydSystemData, ElecPumpAvailable) == 2);
static_assert(offsetof(HydSystemData, PumpOn) == 3);
static_assert(offsetof(HydSystemData, PumpLow) == 4);
static_assert(offsetof(HydSystemData, ValveOpen) == 5);
static_assert(offsetof(HydSystemData, ReservoirNormal) == 6);
static_assert(offsetof(HydSystemData, ReservoirOverheat) == 7);
static_assert(offsetof(HydSystemData, LowerLineGreen) == 8);
static_assert(offsetof(HydSystemData, PumpToValveLineGreen) == 9);
static_assert(offsetof(HydSystemData, UpperLineGreen) == 10);
static_assert(offsetof(HydSystemData, TopLineGreen) == 11);
static_assert(offsetof(HydSystemData, Pressure) == 12);
static_assert(offsetof(HydSystemData, PressureStatus) == 16);
static_assert(offsetof(HydSystemData, GaugeLevel) == 20);
static_assert(offsetof(HydSystemData, GaugeStatus) == 24);
