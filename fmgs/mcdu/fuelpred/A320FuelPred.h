#pragma once
// The FUEL PRED page of the A320 family: the A330 page's slots with its own labels and screen,
// the FOB and weights on other lines, and the route-reserve, alternate-fuel and final-fuel
// entries besides the fuel-on-board and weight entries.
#include "fmgs/mcdu/fuelpred/FuelPred.h"

#include <cstdint>

class A320FuelPred : public FuelPred {
public:
    A320FuelPred();

    int32_t Update(int32_t key, const char* scratchpadText, int32_t pageId);
    void ShowData() override;
    void ShowLabels() override;
    void HandleEntry(int32_t key, const char* entry);
};
