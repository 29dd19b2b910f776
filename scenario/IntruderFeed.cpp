/*
 * Converts each intruder setting to its record once, when it is added, then sends the stored
 * records in rotation, one per SendNext call. Add and SendNext share the array and its count.
 */
#include "scenario/IntruderFeed.h"

#include <cstring>

IntruderRecord IntruderFeed::RecordOf(const IntruderSetting& setting)
{
    IntruderRecord record{};
    record.ThreatLevel = setting.ThreatLevel;
    record.RelativeAltitude = setting.RelativeAltitude;
    record.Climbing = setting.Climbing ? 1 : 0;
    record.Descending = setting.Descending ? 1 : 0;
    const char* identifier = setting.Identifier != nullptr ? setting.Identifier : "";
    // The record starts zeroed, so a short identifier is padded with zeros; one that fills the
    // field has no terminator.
    memcpy(record.Identifier, identifier, strnlen(identifier, sizeof(record.Identifier)));
    if (setting.Latitude != 0.0 || setting.Longitude != 0.0) {
        // The map reads the valid byte at +0 and the two positions at +24 and +32.
        uint8_t* bytes = reinterpret_cast<uint8_t*>(&record);
        bytes[0] = 1;
        // The second position lies 0.02 degrees south of the first.
        const float position[4] = {static_cast<float>(setting.Latitude), static_cast<float>(setting.Longitude),
                                   static_cast<float>(setting.Latitude - 0.02), static_cast<float>(setting.Longitude)};
        memcpy(bytes + 24, position, sizeof(position));
    }
    return record;
}

bool IntruderFeed::Add(const IntruderSetting& setting)
{
    if (count >= kMaxIntruders) {
        return false;
    }
    intruders[count++] = RecordOf(setting);
    return true;
}

void IntruderFeed::SendNext()
{
    if (count == 0) {
        return;
    }
    NdTcasPart& tcas = r.cockpit.NdCommonData[0].Tcas;
    tcas.ExtraObjectIndex = next;
    memcpy(tcas.ExtraObjectRecord, &intruders[next], sizeof(tcas.ExtraObjectRecord));
    // With three intruders the index runs 0, 1, 2, 0.
    next = (next + 1) % count;
}
