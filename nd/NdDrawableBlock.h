#pragma once
// The ND block as the pages draw it. The host is not trusted: an angle, speed, position, bearing
// or deviation may be NaN, an infinity or far beyond what the ND can draw. Each such value takes
// the failed form its block has for it (its status word set, the navaid or deviation not valid),
// a map position no range, as a map the ND cannot draw), so that the pages show the picture of
// that failure (the red "HDG" and rose, dashes, no pointer, "MAP NOT AVAIL") and never a figure
// or pointer made of it. The one place where the ND judges its host values; the items with no
// failed form in the block (a course, a frequency) ask IsNdAngle and IsNdDeviation.
#include "base/record/NdBlocks.h"

// An angle in degrees the ND can turn its symbols to (one turn either way of a heading).
bool IsNdAngle(double degrees);
// A latitude and longitude in degrees.
bool IsNdPosition(double latitude, double longitude);
// A deviation in dots or degrees that the deviation scales can hold to their ends.
bool IsNdDeviation(double deviation);

// The block with every value the ND cannot draw in its failed form (its value then 0).
NdDataBlock NdDrawableBlock(const NdDataBlock& host);
