#pragma once
// The green-dot speed (best lift-to-drag speed) from weight and air density: a weight term
// k * sqrt(W / rho) by aircraft type, an altitude term growing above 6500 m, and the floor of
// VLS + 2 m/s. The object keeps the inputs and results of its last computation.
#include "base/numerics/CAtmosphere.h"

#include <cstdint>

class GreenDot {
public:
    struct Input {
        double Weight;       // kg
        double Altitude;     // m
        double Temperature;  // degrees C
        double Vls;          // m/s CAS
        int AircraftType;
    };

    GreenDot();
    ~GreenDot();
    GreenDot(const GreenDot&) = delete;
    GreenDot& operator=(const GreenDot&) = delete;

    static void RegisterRevision();

    // The green-dot CAS, m/s; also keeps TAS, CAS, Mach and the two terms. A density that is not
    // a finite positive number (a temperature at or below absolute zero, NaN) gives no weight term.
    double Compute(const Input& input);
    double GetTas() const { return Tas; }
    double GetCas() const { return Cas; }
    double GetMach() const { return Mach; }
    double GetResultCas() const { return ResultCas; }
    // Read-outs nothing calls: CAS, TAS and Mach as floats; the two terms each as a CAS at the
    // input altitude, VLS, weight, altitude and green-dot CAS.
    void GetFloatSpeeds(float (&out)[3]);
    void GetDiagnostics(double (&out)[6]);

private:
    static double WeightFactor(int aircraftType);

    Input Inputs{};
    float FloatOutputs[3]{};
    uint8_t Flags[3]{};
    CAtmosphere Atmosphere;
    double ResultCas{};
    double Diagnostics[6]{};
    double Tas{};
    double Cas{};
    double Mach{};
    double WeightTerm{};
    double AltitudeTerm{};
};
