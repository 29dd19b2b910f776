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
    memcpy(record.Identifier, identifier, strnlen(identifier, sizeof(record.Identifier)));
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
    next = (next + 1) % count;
}

void IntruderFeed::SendCycle()
{
    for (int i = 0; i <= count; ++i) {
        SendNext();
    }
}
