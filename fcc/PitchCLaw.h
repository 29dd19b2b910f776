#pragma once
// The A330 pitch law: the normal law (attitude hold with the attitude and speed protections as
// bounds), the external-command and direct law, the ground bias and the automatic stabiliser trim.
#include "base/numerics/Filters.h"
#include "fcc/FccCycleInputs.h"
#include "fcc/TrimSequence.h"

#include <cstdint>

class PitchCLaw {
public:
    static constexpr int kLawValues = 14;

    PitchCLaw();

    static void RegisterRevision();

    void InitialiseGains();
    void Reset();
    void SetProtection(bool on) { protectionsOn = on ? 1 : 0; }
    void SetReference(double theta);
    void SetExternalLimits(double upper, double lower);

    // A bounds the demand from above (alpha floor), O from below (overspeed).
    double ComputeNormalLaw(double stick, double dt, double alphaFloor, double overspeed, const FccLawInputs& in);
    double ComputeExternalLaw(double input, double dt, const FccLawInputs& in, bool external);
    void UpdateGroundBias(bool below10Feet, double dt);
    double UpdateStabTrim(bool clean, double pitchOutput, double dt, double bankAngle);
    bool IsTrimAllowed() const;
    void ResetTrimTimer() { trimTimer = 0.0; }

    double GetBusValue() const;
    bool IsLimitActive() const { return externalLimitActive != 0; }
    bool IsAlphaProtectionActive() const { return alphaProtectionActive != 0; }
    double GetGroundBias() const { return groundBias; }
    const double* GetLawValues() const { return lawValues; }

    // g(V) and h(V) of the laws.
    static double SpeedGain(double airspeed);
    static double LowSpeedGain(double airspeed);

private:
    void InitialiseTrim();
    void CopyInputs(const FccLawInputs& in);
    double Washout(double dt);
    double AttitudeFactor(double input, double upper, double lower) const;
    void CaptureAttitude();

    double lawValues[kLawValues] = {};
    double maxAttitude = 30.0;
    double minAttitude = -15.0;
    double busValue = 0.0;
    double scheduledOutput = 0.0;
    uint8_t alphaProtectionActive = 0;
    double trimTimer = 0.0;
    uint8_t protectionsOn = 0;
    double q = 0.0, r = 0.0, v = 0.0, theta = 0.0, phi = 0.0;
    FilterRecord washout = {};
    double externalMaxAttitude = 30.0;
    double externalMinAttitude = -15.0;
    double dampingGain = 2.0;
    double washoutGain = 1.0;
    double attitudeErrorGain = 4.0;
    double stickGain = 0.2;
    double verticalRateGain = 0.25;
    double attitudeReference = 0.0;
    double capturedAttitude = 0.0;
    double attitudeIntegral = 0.0;
    double attitudeError = 0.0;
    double integralRate = 1.0;
    double timeSinceReference = 0.0;
    double groundTimer = 0.0;
    double groundBias = 0.0;
    TrimSequence trim;  // state 1 watching, 0 and 2 trimming
    double externalPitchGain = 0.22;
    double directStickGain = 1.0;
    uint8_t externalLimitActive = 0;
};
