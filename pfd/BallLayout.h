#pragma once
// The geometry an attitude sphere is built from, in pixels (the owning item converts its page
// units). Font sizes are tenths of a point.
#include <cstdint>

struct BallLayout {
    int32_t Diameter = 0;
    int32_t CentreX = 0;
    int32_t CentreY = 0;
    // The sphere draws its own roll scale; the PFD and the standby leave it to the item.
    bool OwnRollScale = false;
    // The horizon ticks stand HeadingBase / 5 pixels apart per 10 degrees of heading.
    int32_t HeadingBase = 0;
    int32_t UpperLimitHalfLength = 0;
    int32_t LowerLimitHalfLength = 0;
    int32_t RollPointerSize = 0;
    int32_t LabelFontSize = 0;
    int32_t ReadoutFontSize = 0;
    int32_t ChevronOuterHalfWidth = 0;
    int32_t ChevronInnerHalfWidth = 0;
};
