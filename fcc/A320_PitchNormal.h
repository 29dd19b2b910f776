#pragma once
// The A320 pitch normal law: the shaped stick command bounded by the attitude, pitch-rate,
// low-speed and high-speed limits, with attitude hold through the attitude error and integrator.
// The computer holds two: the primary law and the flare law, which first lowers its flare
// attitude near the ground. Every step returns the negative of the law's output.
#include "fcc/BaseClaw.h"

class A320_PitchNormal : public BaseClaw {
public:
    A320_PitchNormal();

    static void RegisterRevision();

    void InitialiseGains() override;

    double Compute(const PitchLawInput& in);
    double ComputeFlare(double attitude, double radioAltitude, const PitchLawInput& in);

    bool GetFlareFlag() const { return flareFlag != 0; }
    void ClearFlareFlag() { flareFlag = 0; }
    void GetRecord(PitchLawRecord& out) const { out = outputRecord; }

protected:
    // The steps after the command error e: attitude integrator and error for the command c,
    // damping, speed gain and the output record. Returns the elevator command.
    double CompleteStep(double e, double c, const PitchLawInput& in);
};
