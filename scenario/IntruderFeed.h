#pragma once
// TCAS intruders sent the way the host sends them: one 48-byte record per frame with its index
// into side 0's ND common record, indices 0, 1, 2, ... and back to 0, so that each return to 0
// publishes the set sent since the last one.
#include "base/record/GenericSimSharedMemory.h"
#include "base/record/IntruderRecord.h"

#include <cstdint>

struct IntruderSetting {
    uint32_t ThreatLevel = 3;
    int16_t RelativeAltitude = 0; // hundreds of feet
    bool Climbing = false;
    bool Descending = false;
    const char* Identifier = ""; // at most nine characters are written
    // Where the map draws it, degrees; with both 0 the record is left not valid for the map.
    double Latitude = 0.0;
    double Longitude = 0.0;
};

class IntruderFeed {
public:
    static constexpr int kMaxIntruders = 9;

    explicit IntruderFeed(GenericSimSharedMemory& record) : r(record) {}

    // False when the feed already holds nine.
    bool Add(const IntruderSetting& setting);
    int Count() const { return count; }
    // Writes the next intruder of the cycle; nothing without intruders.
    void SendNext();

    static IntruderRecord RecordOf(const IntruderSetting& setting);

private:
    GenericSimSharedMemory& r;
    IntruderRecord intruders[kMaxIntruders] = {};
    int count = 0;
    int next = 0;
};
