#pragma once
// The duct lines of one hot-air manifold on the COND page.
#include "ecam/items/SystemLine.h"

class DuctLineSet {
public:
    static constexpr int kLines = 8;
    SystemLine Lines[kLines];
};
