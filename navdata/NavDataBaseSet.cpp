#include "navdata/NavDataBaseSet.h"

#include "base/text/TextFunctions.h"

bool LoadNavDataBases(const ControlBlock& control, NavDataBase* const (&bases)[4], const NavDataBaseReport& report)
{
    struct Step {
        const char* path;
        NavDataBaseStep names;
    };
    const Step steps[4] = {
        {control.RunwaysFile, {"InitialiseRunwayDataBase", "Runways"}},
        {control.AirportsFile, {"InitialiseAirportDataBase", "Airports"}},
        {control.FixDataFile, {"InitialiseFixDataBase", "Fixes"}},
        {control.NavDataPath, {"InitialiseNavDataBase", "Navaids"}},
    };
    for (int i = 0; i < 4; ++i) {
        NavDataBase* base = bases[i];
        if (base == nullptr) {
            continue;
        }
        char path[ControlBlock::kPathSize];
        CopyN(path, steps[i].path, ControlBlock::kPathSize - 1);
        const bool loaded = base->Load(path);
        if (report) {
            NavDataBaseStep step = steps[i].names;
            step.Path = path;
            report(*base, step, loaded);
        }
        if (!loaded) {
            return false;
        }
    }
    return true;
}
