#include "navdata/NavDataBaseSet.h"

#include "base/text/TextFunctions.h"
#include "navdata/CAirwaysInterceptManager.h"
#include "navdata/CAirwaysManager.h"
#include "navdata/ProcedureLines.h"

#include <memory>
#include <string>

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

bool CheckSearchedFiles(const ControlBlock& control, const NavDataFileReport& report)
{
    enum class Kind : uint8_t { Sid, Star, Mapp, Airways, Intercepts };
    struct Step {
        const char* path;
        Kind kind;
        const char* key;  // the ini file's FILES entry that names it
        NavDataBaseStep names;
    };
    const Step steps[] = {
        {control.SidFile, Kind::Sid, "SID", {"CheckSidFile", "SID"}},
        {control.StarFile, Kind::Star, "STAR", {"CheckStarFile", "STAR"}},
        {control.MappFile, Kind::Mapp, "MAPP", {"CheckMappFile", "missed-approach"}},
        {control.AirwaysFile, Kind::Airways, "Airways", {"CheckAirwaysFile", "airways"}},
        {control.AirwaysInterceptFile, Kind::Intercepts, "AirwaysIntercept",
         {"CheckAirwaysInterceptFile", "airways-intercept"}},
    };
    bool readable = true;
    for (const Step& step : steps) {
        char path[ControlBlock::kPathSize];
        CopyN(path, step.path, ControlBlock::kPathSize - 1);
        FileCheck result = FileCheck::NotOpened;
        std::string reason;
        if (path[0] == '\0') {
            // No file named is a file that cannot be read, as much as a file named that is missing.
            SafeCopy(path, "(none named)", sizeof(path));
            reason = std::string("the ini file has no entry FILES ") + step.key;
        } else if (step.kind == Kind::Airways) {
            // The airway reader holds a record per region: too large for the stack.
            auto checker = std::make_unique<CAirwaysManager>();
            result = checker->CheckFile(path);
            reason = checker->GetErrorText();
        } else if (step.kind == Kind::Intercepts) {
            CAirwaysInterceptManager checker;
            result = checker.CheckFile(path);
            reason = checker.GetErrorText();
        } else {
            QX_ErrorReport errors;
            result = procedure_lines::CheckFile(path, step.kind != Kind::Mapp, step.kind != Kind::Sid, errors);
            reason = errors.GetErrorText();
        }
        readable = readable && result == FileCheck::Readable;
        if (report) {
            NavDataBaseStep names = step.names;
            names.Path = path;
            report(names, result, reason.c_str());
        }
    }
    return readable;
}
