#include "panels/ControlSetup.h"

#include "base/text/TextFunctions.h"

#include <cstring>

ControlSetup MakeControlSetup(int32_t kind)
{
    ControlSetup setup;
    memset(&setup, 0, sizeof(setup));
    setup.kind = kind;
    return setup;
}

void BuildImagePath(char (&path)[kImagePathSize], const char* folder, const char* separator,
                    const char* name, const char* file)
{
    const auto text = [](const char* part) { return part != nullptr ? part : ""; };
    SafeSprintf(path, kImagePathSize, "%s%s%s%s", text(folder), text(separator), text(name), text(file));
}
