#pragma once
// The base of every A320 control law: the state and gains the pitch and roll laws share and the
// building blocks they are assembled from (command shaping by attitude, rate and speed, the
// attitude hold, pitch-rate damping, the low-speed and high-speed limits and the bank hold).
// The owning computer calls InitialiseGains right after construction; before it the washout and
// lag time constants are 0 and the roll laws have no roll-rate filter.
#include "base/numerics/EngineeringFilter.h"
#include "base/numerics/Filters.h"
#include "fcc/AlphaSpeedRecord.h"
#include "fcc/PitchLawInput.h"
#include "fcc/PitchLawRecord.h"
#include "fcc/RollLawInput.h"

#include <cstdint>
#include <memory>

class BaseClaw {
public:
    static constexpr int kInputValues = 7;

    BaseClaw();
    virtual ~BaseClaw() = default;
    BaseClaw(const BaseClaw&) = delete;
    BaseClaw& operator=(const BaseClaw&) = delete;

    static void RegisterRevision();

    // Empty here; every law sets its gains.
    virtual void InitialiseGains();
    // 0; the laws subtract it from their sum.
    virtual double GetOutput();

    void InitialiseProtection();
    void SetStickThresholds(double threshold1, double threshold2);
    void SetInputs(const double (&record)[kInputValues]);
    void SetSpeedTrend(double trend) { speedTrend = trend; }
    void SetAttitudeReference(double attitude);
    void SetBankReference(double bank);
    void ResetRollFilter();

    bool IsLowerLimitActive() const { return lowerLimitFlag != 0; }
    bool IsUpperLimitActive() const { return upperLimitFlag != 0; }
    double GetLastUpperLimit() const { return lastUpperLimit; }
    double GetRollRateCommand() const { return rollRateCommand; }

    // 0 strictly inside the dead band d; any other command moved towards 0 by d.
    static double ShapeByDeadBand(double command, double deadBand);

    // Gains.
    double GetSpeedGain() const;
    double GetRollSpeedGain() const;
    double GetDirectLawSpeedGain() const;
    double GetUnitGain(double gain1, double gain2, double command) const;
    double GetPitchRateLimitGain() const;
    double GetLowerAttitudeLimit(bool useAttitudeLimit) const;
    double GetAttitudeLimitGain(bool useAttitudeLimit, double command) const;

    // Kinematics and damping.
    double GetPitchAttitudeRate() const;
    double GetPitchRateDamping(double rate);

    // Limits.
    double ApplyUpperLimit(double value, double limit);
    double ApplyLowerLimit(double value, double limit);
    double GetLowSpeedTerm(double dt, const AlphaSpeedRecord* record);
    double GetLowSpeedError() const;
    double GetLowSpeedTrendTerm() const;

    // Attitude hold.
    void UpdateAttitudeReference(bool track);
    double UpdateAttitudeIntegrator(double command, double dt);
    double GetAttitudeError(double command);

    // Roll-law pieces.
    double GetBankLimitGain(double command);
    double UpdateBankIntegrator(double dt);
    double GetBankHoldTerm() const;

protected:
    // The common first steps of a pitch law: the aircraft state into the law, the time step into
    // the washout and lag records.
    void CopyPitchInputs(const PitchLawInput& in);
    // The gain table the three pitch laws share, with their own error and command gains.
    void SetPitchGains(double error, double command);
    // Airspeed, bank, roll input and the further signal of a roll-law record.
    void CopyRollInputs(const RollLawInput& in);
    // The roll-rate washout of the roll laws, state 0; replaces the filter made by an earlier call.
    void CreateRollRateFilter();

    double lawInputs[kInputValues] = {};   // the roll laws keep their last values here
    double pitchRate = 0.0;                 // roll laws: the further signal of their record
    double yawRate = 0.0;
    double rollInput = 0.0;
    double airspeed = 0.0;                  // m/s
    double pitchAttitude = 0.0;             // degrees
    double bankAngle = 0.0;                 // degrees
    FilterRecord washout = {};              // pitch-rate damping
    FilterRecord lag = {};                  // bank-limit gain
    double upperAttitudeLimit = 30.0;
    double lowerAttitudeLimit = -15.0;
    uint8_t upperLimitFlag = 0;
    double attitudeReference1 = 0.0;
    double attitudeReference2 = 0.0;
    double attitudeIntegrator = 0.0;        // -4 .. 4
    double attitudeError = 0.0;             // -30 .. 30
    double integratorGain = 1.0;
    double errorGain = 2.0;
    double dampingGain = 0.4;
    double attitudeErrorGain = 4.0;
    double commandGain = 0.2;
    double attitudeRateGain = 0.25;
    double pitchRateLimit = 12.0;           // deg/s
    uint8_t lowerLimitFlag = 0;
    uint8_t flareFlag = 0;
    double flareAttitude = 0.0;
    double stickThreshold1 = 0.001;         // a command at or below it is neutral
    double stickThreshold2 = 0.001;
    std::unique_ptr<EngineeringFilter> rollRateFilter;
    double upperBankLimit = 0.0;
    double lowerBankLimit = 0.0;
    double rollRateCommand = 0.0;
    double rollFilterOutput = 0.0;
    double bankReference1 = 0.0;
    double bankIntegrator = 0.0;            // -20 .. 20
    double bankIntegralGain = 0.0;
    double bankGain = 0.0;
    double rollRateFeedGain = 0.0;
    double bankReference2 = 0.0;
    double rollIntegrator = 0.0;
    double rollIntegralGain = 0.002;
    double lowSpeedTerm = 0.0;
    AlphaSpeedRecord alphaSpeeds = {};
    double speedTrend = 0.0;
    double lowSpeedErrorGain = -1.0;
    double lowSpeedTrendGain = -8.0;
    uint8_t lowSpeedProtection = 0;         // the record's 1.1-stall-speed entry is known
    uint8_t trackingFlag = 0;
    double lastUpperLimit = 0.0;
    double lawSpecificValue = 0.0;          // pitch laws: output; roll laws: roll output gain
    PitchLawRecord outputRecord = {};
};
