#include "panels/SwitchEntry.h"

#include "base/text/TextFunctions.h"

bool InitialiseSwitch(SwitchClass& control, const SwitchEntry& entry, int32_t type, const char* path,
                      int32_t originX, int32_t originY, double scale)
{
    SwitchDefinition definition = {};
    definition.id = 0;
    definition.folder = path;
    definition.type = type;
    for (int32_t image = 0; image < 3; ++image) {
        SafeCopy(definition.images[image], entry.images[image], kImagePathSize);
    }
    definition.originX = originX;
    definition.originY = originY;
    definition.xOffset = entry.x;
    definition.yOffset = entry.y;
    definition.scale = scale;
    return control.Initialise(definition);
}
