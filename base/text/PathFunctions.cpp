#include "base/text/TextFunctions.h"

#include "platform/Paths.h"

#include <cstring>

// On Windows the folder is the program's path up to the last backslash before ".exe"; here the
// program file has no extension and the platform gives its path up to the last '/'.
bool GetProgramDirectory(char* buffer, int32_t size)
{
    if (buffer == nullptr || size < 1) {
        return false;
    }
    return plat::GetProgramFolder(buffer, static_cast<size_t>(size));
}

char* CutAtLastBackslash(char* path)
{
    if (path == nullptr) {
        return nullptr;
    }
    char* last = strrchr(path, '\\');
    if (last != nullptr) {
        *last = '\0';
    }
    return path;
}
