#pragma once
// The A320 roll alternate law: a bank-angle command (bank-command form, with the roll-rate term
// and a small integrator) or the command alone (direct form), each limited to +-67 degrees of
// aileron. It keeps its last values in the law input record of the base.
#include "fcc/BaseClaw.h"

class A320_RollAlternate : public BaseClaw {
public:
    A320_RollAlternate();

    static void RegisterRevision();

    // Creates the roll-rate filter (state 0) and sets the roll gains.
    void InitialiseGains() override;

    void FilterRollRate(double value, double dt);
    double ComputeWithBankHold(double command, const RollLawInput& in);
    double ComputeDirect(double command, const RollLawInput& in);

    // The last values: command, bank, bank error, integrator, output (unlimited), filter output
    // and filter output x 2.
    const double* GetLastValues() const { return lawInputs; }
};
