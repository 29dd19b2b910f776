#pragma once
// A pack symbol of the CAB PRESS pages: a label and the flow triangle above it.
#include "ecam/items/SdText.h"
#include "ecam/items/SystemTriangle.h"

class LabelledTriangle {
public:
    SdText Label;
    SystemTriangle Triangle;
};
