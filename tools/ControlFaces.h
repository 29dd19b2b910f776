#pragma once
// Drawing of the generated control bitmaps: one legible face per file of the size table (lamp
// legends lit and unlit, button in or out, knob pointer angles, switch and lever positions,
// readout glyphs). Every image is a fully opaque rectangle.
#include "tools/ControlBitmapTable.h"

#include <QImage>

// The image of file number `file` of the set, in ListBitmapFiles order.
QImage DrawControlFace(const BitmapSet& set, int32_t file, int32_t width, int32_t height);
