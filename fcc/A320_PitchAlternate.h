#pragma once
// The A320 pitch alternate law: the normal law's attitude hold with wider attitude limits and
// soft low-speed and high-speed terms (a tenth of the limited command while a limit acts), which
// the computer's inhibit flag removes.
#include "fcc/A320_PitchNormal.h"

class A320_PitchAlternate : public A320_PitchNormal {
public:
    A320_PitchAlternate();

    static void RegisterRevision();

    void InitialiseGains() override;

    double Compute(const PitchLawInput& in, bool inhibit);
    double ApplyLowSpeedLimit(double command, double lowSpeedTerm);
    double ApplyHighSpeedLimit(double command, double highSpeedTerm);
    // This law reports no limit to the computer.
    bool GetLimitFlag() const { return false; }
};
