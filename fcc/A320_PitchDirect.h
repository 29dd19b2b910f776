#pragma once
// The A320 pitch direct law: the raw stick (normal form) or the external pitch command scaled by
// the direct-law speed gain (external form), less the pitch-rate damping, times the speed gain.
// The computer holds two: the direct law and the external-command law.
#include "fcc/BaseClaw.h"

#include <cstdint>

class A320_PitchDirect : public BaseClaw {
public:
    A320_PitchDirect();

    static void RegisterRevision();

    void InitialiseGains() override;

    double Compute(bool external, const PitchLawInput& in);
    void SetGains(double gain1, double gain2);

    double GetRunningTime() const { return runningTime; }
    bool IsGainBelowOne() const { return gainBelowOne != 0; }

protected:
    double externalCommandGain = 0.2;
    double normalCommandGain = 1.0;
    double commandBias = 0.0;
    double runningTime = 0.0;   // s, the time steps of every computation
    double externalGain1 = 0.0;
    double externalGain2 = 0.0;
    uint8_t gainBelowOne = 0;
};
