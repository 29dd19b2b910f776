#pragma once
// The definition of a selector knob from a panel's table row: its picture set, its offset from the
// panel's origin and the positions it has.
#include "panels/KnobClass.h"
#include "panels/PanelGeometry.h"

#include <cstdint>
#include <initializer_list>

KnobDefinition MakeKnobDefinition(const char* path, const char* imageSet, PanelPoint origin, PanelPoint offset,
                                  double scale, std::initializer_list<int32_t> positions);
