#pragma once
// The perfect-gas relations for one gas and the state of one parcel of it. SI units throughout:
// Pa, K, kg/m3, m/s. Operations answer the marker -1 (kInvalidGasValue) for an invalid input.

constexpr double kInvalidGasValue = -1.0;

class CGas {
public:
    // Gas kinds of the registering constructor.
    static constexpr int kAir = 0;

    CGas() = default;
    // kAir: gamma 1.4 and 287.05 J/(kg K); any other kind leaves both 0.
    explicit CGas(int kind);
    CGas(double gamma, double gasConstant);

    static void RegisterRevision();

    // sqrt(gamma R T); -1 when T <= 0.
    double SpeedOfSound(double t) const;
    // p / (R T); -1 when p T <= 0.
    double Density(double t, double p) const;
    // From the parcel's static temperature and pressure.
    double Density() const;
    // rho R T; -1 when rho T <= 0.
    double PressureFromDensity(double t, double rho) const;
    // The isentropic (subsonic) pitot relation.
    double ImpactPressure(double v, double p, double rho) const;
    // Mach times the speed of sound of the parcel.
    double Speed() const;

    double GetGamma() const { return gamma; }
    double GetGasConstant() const { return gasConstant; }

protected:
    double gamma = 0.0;       // ratio of specific heats
    double gasConstant = 0.0; // J/(kg K)
    // The parcel.
    double impactPressure = 0.0;
    double staticPressure = 0.0;
    double totalPressure = 0.0;
    double density = 0.0;
    double staticTemperature = 0.0;
    double totalTemperature = 0.0;
    double speedOfSound = 0.0;
    double mach = 0.0;
    // Derived from gamma and the gas constant.
    double gammaR = 0.0;
    double halfGammaMinusOneOverGamma = 0.0; // (gamma - 1) / (2 gamma)
    double gammaOverGammaMinusOne = 0.0;     // gamma / (gamma - 1)

private:
    void ComputeRatios();
};
