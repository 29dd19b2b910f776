#include "base/startup/ProgramStart.h"

#include "base/text/TextFunctions.h"
#include "platform/Paths.h"
#include "platform/Process.h"

#include <cstddef>

namespace {
bool StartWith(const char* const argv[], char* reason, int32_t reasonSize)
{
    char error[1024];
    if (plat::StartProcess(argv, error, sizeof(error)) < 0) {
        SafeCopy(reason, error, reasonSize);
        return false;
    }
    SafeCopy(reason, "", reasonSize);
    return true;
}
} // namespace

bool StartProgram(const char* path, char* reason, int32_t reasonSize)
{
    const char* const argv[] = {path, nullptr};
    return StartWith(argv, reason, reasonSize);
}

bool StartProgramWithOption(const char* path, const char* option, const char* value, char* reason, int32_t reasonSize)
{
    const char* const argv[] = {path, option, value, nullptr};
    return StartWith(argv, reason, reasonSize);
}

bool ProgramInOwnFolder(const char* name, char* out, int32_t size)
{
    if (out == nullptr || size < 1) {
        return false;
    }
    char folder[1024];
    int written = -1;
    if (plat::GetProgramFolder(folder, sizeof(folder))) {
        written = SafeSprintf(out, size, "%s/%s", folder, name != nullptr ? name : "");
    }
    const bool fits = written >= 0 && written < size;
    if (!fits) {
        out[0] = '\0';
    }
    return fits;
}

bool StartOwnProgram(const char* name, char* reason, int32_t reasonSize)
{
    char path[1024];
    if (!ProgramInOwnFolder(name, path, sizeof(path))) {
        SafeSprintf(reason, reasonSize, "The path of >%s< in the program's folder cannot be made", name != nullptr ? name : "");
        return false;
    }
    return StartProgram(path, reason, reasonSize);
}
