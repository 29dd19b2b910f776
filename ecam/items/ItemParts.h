#pragma once
// Placement of an item's parts inside the item: sizes and positions in percent of the item's own
// rectangle, the item's scale, top-left corner and surface. The owner calls these from its
// SetUpPositions, after its rectangle is computed.
#include "app/BaseDisplayItem.h"

#include <cstdint>

class DisplayDial;

// The ItemAreaPlacement of a part of the owner; centred: centred across (x is then ignored).
ItemAreaPlacement PartOf(const BaseDisplayItem& owner, double width, double height, double x, double y,
                         bool centred = false);
void PlacePart(BaseDisplayItem& part, const BaseDisplayItem& owner, double width, double height, double x,
               double y, bool centred = false);
// The round cabin dials: a square as wide as the owner whose top lies a third of the owner's
// height below its top.
void PlaceSquareDial(DisplayDial& dial, const BaseDisplayItem& owner);
