/*
 * Fills a knob definition from single values and a list of positions.
 */
#include "panels/KnobEntry.h"

KnobDefinition MakeKnobDefinition(const char* path, const char* imageSet, PanelPoint origin, PanelPoint offset,
                                  double scale, std::initializer_list<int32_t> positions)
{
    // Zeroed first, so positions not listed stay disabled and both margins are 0.
    KnobDefinition knob = {};
    for (const int32_t position : positions) {
        // Numbers outside 0 to 7 are skipped, as they would write past the array.
        if (position >= 0 && position < 8) {
            knob.enabled[position] = 1;
        }
    }
    knob.folder = path;
    knob.imageSet = imageSet;
    knob.xOffset = offset.x;
    knob.yOffset = offset.y;
    knob.originX = origin.x;
    knob.originY = origin.y;
    knob.scale = scale;
    return knob;
}
