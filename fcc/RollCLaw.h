#pragma once
// The A330 roll law: rate demand with bank hold and the bank-angle protection (normal law), and
// the bank-angle demand of the external-command and direct law.
#include "base/numerics/EngineeringFilter.h"
#include "base/numerics/Filters.h"
#include "fcc/FccCycleInputs.h"

#include <cstdint>

class RollCLaw {
public:
    static constexpr int kLawValues = 6;

    RollCLaw();

    static void RegisterRevision();

    void Initialise();
    void Reset();
    void SetProtection(bool on) { protectionsOn = on ? 1 : 0; }
    void SetReference(double bank);

    double ComputeNormalLaw(double stick, double dt, const FccLawInputs& in);
    double ComputeExternalLaw(double bankDemand, double dt, const FccLawInputs& in);

    double GetBusValue() const { return busValue; }
    double GetBankUpperLimit() const { return bankUpper; }
    double GetBankLowerLimit() const { return bankLower; }
    const double* GetLawValues() const { return lawValues; }

private:
    void CopyInputs(const FccLawInputs& in);
    // 1 up to a gain-fade input of 0.6, down to 0.1 from 0.9.
    double FadeFactor() const;
    double BankFactor(double stick, double dt);

    double lawValues[kLawValues] = {};
    double bankUpper = 30.0;
    double bankLower = -30.0;
    double busValue = 0.0;
    double q = 0.0, r = 0.0, p = 0.0, v = 0.0, theta = 0.0, phi = 0.0;
    double gainFadeInput = 0.0;  // nothing sets it
    FilterRecord protectionLag = {};
    double integralReference = 0.0;
    double bankIntegral = 0.0;
    double integralGain = 0.0001;
    double bankErrorGain = 1.0;
    double rollDampingGain = 0.2;
    double proportionalReference = 0.0;
    double rollRateWashout = 0.0;
    double externalRollRateGain = 1.0;
    uint8_t protectionsOn = 0;
    EngineeringFilter rollRateFilter;
};
