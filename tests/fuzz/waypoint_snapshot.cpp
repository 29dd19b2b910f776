// Arbitrary WAYPOINT, ENDWPT and HOLD values through the waypoint's restore operations, and the
// restored waypoint back through the line writers and the debug dump. The first byte picks the
// waypoint's kind before the restore (a hold kind or not), the rest is the value.
#include "FuzzFolder.h"

#include "base/files/SettingsFileClass.h"
#include "fmgs/route/CWayPoint.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    const std::string value(reinterpret_cast<const char*>(data + 1), size - 1);
    CWayPoint point;
    point.SetType(data[0] % 50);
    point.RestoreWaypoint(value.c_str());
    char name[8] = {};
    point.RestoreHold(value.c_str(), name, sizeof(name));
    FuzzFolder::Require(strnlen(name, sizeof(name)) < sizeof(name));

    const std::string path = FuzzFolder::Instance().Write("snapshot.ini", "", nullptr, 0);
    {
        SettingsFileClass file(path, SettingsFileClass::kWrite);
        point.StoreWaypoint(data[0], &file);
        point.StoreEndWaypoint(&file);
    }
    // Each written line reads back without harm.
    SettingsFileClass file(path, SettingsFileClass::kRead);
    char line[SettingsFileClass::kLineSize];
    while (file.ReadFromSettingsFile(line, sizeof(line))) {
        const char* equals = strstr(line, " = ");
        if (equals != nullptr) {
            CWayPoint again;
            again.RestoreWaypoint(equals + 3);
            again.RestoreHold(equals + 3, name, sizeof(name));
        }
    }
    point.Dump();
    return 0;
}
