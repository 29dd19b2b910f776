#pragma once
// A configurable first-order filter object (lag, lead-lag or washout) with its time constants,
// time step and state. Owners reset it with Initialise and step it once per computation.
#include "base/numerics/Filters.h"

// Filter types. 3 and 4 are accepted and filter to 0.
namespace FilterType {
constexpr int Lag = 0;
constexpr int LeadLag = 1;
constexpr int Washout = 2;
} // namespace FilterType

// The record a creator fills to build a filter. Of the FilterRecord only TimeConstant1,
// TimeConstant2 and Dt are taken. No operation applies the limits or reads the further values.
struct FilterParameters {
    int Type;
    FilterRecord Filter;
    double UpperLimit;
    double LowerLimit;
    double Further[6];
};

class EngineeringFilter {
public:
    EngineeringFilter();
    explicit EngineeringFilter(const FilterParameters& parameters);
    // A lag with the given time constant.
    explicit EngineeringFilter(double timeConstant);
    // Type 0 is taken as a washout; any other type is stored as given.
    EngineeringFilter(int type, double timeConstant1, double timeConstant2);

    static void RegisterRevision();

    double Initialise(double value);
    void SetDt(double step) { dt = step; }
    // A negative time constant is ignored.
    void SetTimeConstant(double t);

    double Filter(double x, double dt);
    double Filter(double x);

    // The record forms of the three filters; the object itself is not touched.
    static double Lag(double x, FilterRecord& record) { return LagFilter(x, record); }
    static double LeadLag(double x, FilterRecord& record) { return LeadLagFilter(x, record); }
    static double Washout(double x, FilterRecord& record) { return WashoutFilter(x, record); }

    double GetOutput() const { return output; }
    double GetDt() const { return dt; }
    double GetTimeConstant1() const { return timeConstant1; }
    double GetTimeConstant2() const { return timeConstant2; }
    int GetType() const { return type; }

private:
    // Keeps a zero second time constant from dividing by zero.
    static constexpr double kGuard = 1e-10;

    double output = 0.0;
    double dt = 1.0; // s
    double timeConstant1 = 0.0;
    double timeConstant2 = 0.0;
    int type = FilterType::Lag;
};
