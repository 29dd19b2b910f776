/*
 * Builds a lever definition from a placement and a table of detents, then initialises the lever
 * with it. The definition can be local because the lever copies it.
 */
#include "panels/LeverDetents.h"

#include "base/text/TextFunctions.h"

bool InitialiseLever(Lever& lever, const LeverPlacement& placement, const LeverDetent* detents, int32_t count)
{
    // Zeroed so that positions beyond count stay disabled with an empty picture name.
    LeverDefinition definition = {};
    definition.id = 0;
    definition.folder = placement.folder;
    definition.originX = placement.originX;
    definition.originY = placement.originY;
    definition.xOffset = placement.xOffset;
    definition.yOffset = placement.yOffset;
    definition.scale = placement.scale;
    // The second bound protects the eight entries: a count of 10 fills positions 0 to 7. The table
    // must hold every row read.
    for (int32_t position = 0; position < count && position < 8; ++position) {
        const LeverDetent& detent = detents[position];
        LeverPosition& entry = definition.positions[position];
        entry.enabled = 1;
        SafeCopy(entry.image, detent.image, static_cast<int32_t>(sizeof(entry.image)));
        entry.left = detent.left;
        entry.right = detent.right;
        entry.top = detent.top;
        entry.bottom = detent.bottom;
    }
    return lever.Initialise(definition);
}
