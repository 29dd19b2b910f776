#pragma once
// The A320 roll normal law: a roll-rate command from the stick, faded out near the bank limits,
// and with the stick neutral a bank hold on the references with a slow integrator.
#include "fcc/BaseClaw.h"

#include <cstdint>

class A320_AileronNormal : public BaseClaw {
public:
    A320_AileronNormal();

    static void RegisterRevision();

    // Creates the roll-rate filter (state 0) and sets the bank-hold gains and limits.
    void InitialiseGains() override;

    double Compute(double stick, const RollLawInput& in);

protected:
    uint8_t firstNeutral = 0;  // the first neutral step after set-up starts the references at 0
};
