#pragma once
// The ground, flare and flight weights an A320 computer fades its pitch laws with, and the four
// transition flags that move them.
#include <cstdint>

struct WeightSet {
    double W0 = 1.0;   // ground (direct law)
    double W1 = 0.0;   // flare
    double W2 = 0.0;   // flight (main law)
    double Spare = 0.0;
    uint8_t T[4] = {}; // T0 into flight, T1 into flare, T2 out of flare, T3 into ground
};
