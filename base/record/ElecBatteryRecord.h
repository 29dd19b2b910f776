#pragma once
// One battery or transformer-rectifier of the ELEC pages' page data: volts and amps with their
// status codes (0 normal, 4 amber frame; on a battery box any other non-zero volts status "OFF").
#include <cstddef>
#include <cstdint>

struct ElecBatteryRecord {
    float Volts;
    int32_t VoltsStatus;
    float Amps;
    int32_t AmpsStatus; // battery boxes only
};

static_assert(sizeof(ElecBatteryRecord) == 16);
static_assert(offsetof(ElecBatteryRecord, VoltsStatus) == 4);
static_assert(offsetof(ElecBatteryRecord, Amps) == 8);
static_assert(offsetof(ElecBatteryRecord, AmpsStatus) == 12);
