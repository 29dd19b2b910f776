#pragma once
// The label group of a hot-air manifold on the COND page: "HOT", "AIR" and the manifold number.
#include "ecam/items/SdText.h"

class HotAirLabels {
public:
    SdText Hot;
    SdText Air;
    SdText Number;
};
