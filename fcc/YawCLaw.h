#pragma once
// The A330 yaw law: a washed-out yaw damper added to the pedal, within the rudder's +-25 degrees.
#include "base/numerics/EngineeringFilter.h"
#include "fcc/FccCycleInputs.h"

class YawCLaw {
public:
    YawCLaw();

    static void RegisterRevision();

    void Reset();
    double Compute(double input, double dt, const FccLawInputs& in);

private:
    double damperGain = -2.0;
    double dt = 0.0;
    double damperTerm = 0.0;
    EngineeringFilter damperFilter;
};
