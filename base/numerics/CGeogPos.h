#pragma once
// One geographic position on a reference ellipsoid with the radii of curvature there: converts
// ground distances into degrees, moves the position by dead reckoning from north and east speeds
// (crossing the poles and the 180-degree meridian) and renders it as degree, minute and second
// texts. Degrees, metres, m/s, seconds.
#include <cstdint>

// One coordinate in output form.
struct DmsValue {
    int Degrees;
    int Minutes;
    double Seconds;
    char Text[24]; // "N  51:28:38.000"
    double Value;  // signed decimal degrees
};

struct PositionOutput {
    DmsValue LongitudeOut;
    DmsValue LatitudeOut;
    double HeightOut;
};

struct MotionRecord {
    double Height;     // m
    double NorthSpeed; // m/s
    double EastSpeed;  // m/s
    double TimeStep;   // s
    int OutputMode;    // CGeogPos::kValuesOnly, otherwise values and texts
};

class CGeogPos {
public:
    // Reference ellipsoids of the int constructor; any other number gives a 1000 m sphere.
    static constexpr int kWgs84 = 0;
    static constexpr int kSphere1000Km = 3;

    // Axes of HemisphereCode and FormatDms.
    static constexpr int kLongitudeAxis = 1;
    static constexpr int kLatitudeAxis = 2;

    // Hemisphere codes.
    static constexpr uint32_t kNorth = 0;
    static constexpr uint32_t kSouth = 1;
    static constexpr uint32_t kEast = 2;
    static constexpr uint32_t kWest = 3;

    // MotionRecord::OutputMode.
    static constexpr int kValuesOnly = 1;

    explicit CGeogPos(int ellipsoid);
    CGeogPos(double semiMajorAxis, double semiMinorAxis);

    // Registers on every construction.
    static void RegisterRevision();

    // False, nothing changed, when a b <= 0.
    bool SetAxes(double a, double b);
    // Clamps to -180..180 and -90..90 and starts the latitude sense afresh.
    void SetPosition(double longitude, double latitude);
    static double ClampLongitude(double x);
    static double ClampLatitude(double x);
    // Longitude axis: kWest for value <= 0, else kEast; latitude axis: kSouth for value <= 0, else
    // kNorth; other axes 0.
    static uint32_t HemisphereCode(int axis, double value);

    // The radii at the current latitude and height h; false at a pole (where the parallel radius is
    // 0) and for a degenerate ellipsoid.
    bool ComputeRadii(double h);
    double MetresPerDegreeLatitude();
    double MetresPerDegreeLongitude();

    // One dead-reckoning step; null when the radii cannot be computed.
    const PositionOutput* UpdatePosition(const MotionRecord& motion);
    void OutputPosition(double height);
    void OutputPositionWithText(double height);
    static void FormatDms(DmsValue& out, double value, int axis);

    // At most 11 half (quarter) turns are removed in each direction.
    double ReduceLongitudeByHalfTurns(double value);
    double ReduceLatitudeByQuarterTurns(double value);

    double GetLongitude() const { return longitude; }
    double GetLatitude() const { return latitude; }
    uint32_t GetLatitudeHemisphere() const { return latitudeHemisphere; }
    uint32_t GetLongitudeHemisphere() const { return longitudeHemisphere; }
    double GetLatitudeDirection() const { return latitudeDirection; }
    double GetSemiMajorAxis() const { return semiMajorAxis; }
    double GetSemiMinorAxis() const { return semiMinorAxis; }
    double GetFlattening() const { return flattening; }
    double GetEccentricitySquared() const { return eccentricitySquared; }
    double GetPrimeVerticalRadius() const { return primeVerticalRadius; }
    double GetMeridianRadius() const { return meridianRadius; }
    double GetParallelRadius() const { return parallelRadius; }
    const PositionOutput& GetOutput() const { return output; }

private:
    void StartPosition();
    void ApplyLongitudeHemisphere();
    void ApplyLatitudeHemisphere();
    void HalfTurnLongitude();
    double ReduceByTurns(double value, double limit);

    PositionOutput output{};
    double primeVerticalRadius = 0.0;    // N = a / sqrt(1 - e2 sin^2 lat)
    double meridianRadius = 0.0;         // M = (1 - e2) a / (1 - e2 sin^2 lat)^1.5
    double parallelRadius = 0.0;         // (h + N) cos lat
    double meridianRadiusAtHeight = 0.0; // h + M
    double longitude = 0.0;
    double latitude = 0.0;
    uint32_t latitudeHemisphere = kNorth;
    uint32_t longitudeHemisphere = kEast;
    // The sense in which northward speed changes the latitude; flips at each pole crossing.
    double latitudeDirection = 1.0;
    int stepCount = 0;
    double eccentricitySquared = 0.0;
    double flattening = 0.0;
    double semiMajorAxis = 0.0;
    double semiMinorAxis = 0.0;
    double sinLatSquared = 0.0;
    double radiusTerm = 0.0; // 1 - e2 sin^2 lat
    double meridianCircumference = 0.0;
    double parallelCircumference = 0.0;
};
