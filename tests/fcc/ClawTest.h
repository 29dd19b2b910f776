/*
 * Gives tests of the control laws direct access to a law's internal state and ready-made inputs
 * for one step. The probe derives from the law under test, so the law runs its own code while a
 * test reads or presets the values it carries between steps. The helper functions return complete
 * records by value, from which a test changes just the field it is about.
 */
#pragma once
// A320 control laws under test: a law set up as its computer sets it up (constructed, then
// InitialiseGains), with its protected state in reach, and the input records of a step.
#include "fcc/BaseClaw.h"

#include <cmath>
#include <initializer_list>

namespace claw_test {

// Tight enough to allow for rounding only, not for a different formula.
constexpr double kTolerance = 1e-12;

// The using-declarations turn protected members of the base public. Members reached only inside
// the finite check need no such line, since a derived class may use them through this.
template <class Law>
struct ClawProbe : Law {
    ClawProbe() { this->InitialiseGains(); }

    using BaseClaw::airspeed;
    using BaseClaw::alphaSpeeds;
    using BaseClaw::attitudeError;
    using BaseClaw::attitudeIntegrator;
    using BaseClaw::attitudeReference1;
    using BaseClaw::attitudeReference2;
    using BaseClaw::bankAngle;
    using BaseClaw::bankGain;
    using BaseClaw::bankIntegralGain;
    using BaseClaw::bankIntegrator;
    using BaseClaw::bankReference1;
    using BaseClaw::bankReference2;
    using BaseClaw::flareAttitude;
    using BaseClaw::flareFlag;
    using BaseClaw::lag;
    using BaseClaw::lawInputs;
    using BaseClaw::lowerBankLimit;
    using BaseClaw::lowerLimitFlag;
    using BaseClaw::lowSpeedProtection;
    using BaseClaw::lowSpeedTerm;
    using BaseClaw::outputRecord;
    using BaseClaw::pitchAttitude;
    using BaseClaw::pitchRate;
    using BaseClaw::rollFilterOutput;
    using BaseClaw::rollInput;
    using BaseClaw::rollIntegrator;
    using BaseClaw::rollRateFeedGain;
    using BaseClaw::rollRateFilter;
    using BaseClaw::speedTrend;
    using BaseClaw::trackingFlag;
    using BaseClaw::upperBankLimit;
    using BaseClaw::upperLimitFlag;
    using BaseClaw::washout;
    using BaseClaw::yawRate;

    // Every value the base keeps from one step to the next.
    bool StoredValuesFinite() const
    {
        for (double v : this->lawInputs) {
            if (!std::isfinite(v)) {
                return false;
            }
        }
        // Each pointer starts at Output and is read as eight doubles in a row, so the check
        // depends on Output being the first of them in both records.
        const double* const records[] = {&this->washout.Output, &this->lag.Output};
        for (const double* r : records) {
            for (int i = 0; i < 8; ++i) {
                if (!std::isfinite(r[i])) {
                    return false;
                }
            }
        }
        const PitchLawRecord& o = this->outputRecord;
        for (double v : {o.ShapedError, o.Sum, o.SumLessOutput, o.Output, o.Integrator, o.Reference2, o.Damping,
                         o.RawCommand, o.PitchAttitude}) {
            if (!std::isfinite(v)) {
                return false;
            }
        }
        for (double v : {this->pitchRate, this->yawRate, this->rollInput, this->airspeed, this->pitchAttitude,
                         this->bankAngle, this->attitudeReference1, this->attitudeReference2,
                         this->attitudeIntegrator, this->attitudeError, this->flareAttitude,
                         this->upperBankLimit, this->lowerBankLimit, this->rollRateCommand,
                         this->rollFilterOutput, this->bankReference1, this->bankIntegrator,
                         this->bankReference2, this->rollIntegrator, this->lowSpeedTerm, this->speedTrend,
                         this->lastUpperLimit, this->lawSpecificValue}) {
            if (!std::isfinite(v)) {
                return false;
            }
        }
        // A law without a roll rate filter has a null pointer here, which counts as finite.
        return !this->rollRateFilter || std::isfinite(this->rollRateFilter->GetOutput());
    }
};

// Level flight at the airspeed, no rates; the alpha-speed record not yet computed.
inline PitchLawInput PitchInput(double command, double airspeed = 100.0, double attitude = 0.0, double dt = 0.125)
{
    PitchLawInput in;
    in.PitchCommand = command;
    in.TimeStep = dt;
    in.HighSpeedTerm = -1000.0;  // does not bind
    in.Airspeed = airspeed;
    in.PitchAttitude = attitude;
    return in;
}

// The airspeed is fixed at 100, matching the default of the pitch input, and the bank limit of 67
// lies far above small test banks.
inline RollLawInput RollInput(double command, double bank = 0.0, double dt = 0.125)
{
    RollLawInput in;
    in.RollCommand = command;
    in.DeadBand = 0.01;
    in.TimeStep = dt;
    in.Airspeed = 100.0;
    in.BankAngle = bank;
    in.BankLimit = 67.0;
    return in;
}

// An alpha-speed record whose 1.1-stall-speed entry is the given speed (m/s).
inline AlphaSpeedRecord SpeedsWithEntry4(double speed)
{
    // The other entries hold -1, the mark for an unknown speed, while Computed is set, so a law
    // that reads a different entry meets an unknown value rather than a plausible one.
    AlphaSpeedRecord record;
    for (double& s : record.Speed) {
        s = -1.0;
    }
    record.Speed[4] = speed;
    record.Computed = 1;
    return record;
}

} // namespace claw_test
