/*
 * Runs one first-order filter whose type, time constants, step and state live in the object. The
 * constructors choose the type, Initialise presets the state, and each Filter call advances it by
 * one explicit Euler step of dt.
 */
#include "base/numerics/EngineeringFilter.h"

#include "base/text/CRevisionGroup.h"

namespace {
const char* const kRevisions[] = {
    "%Z% EngineeringFilter QX2031:01 EngineeringFilter.cpp $Revision: 1.3 $ ",
    "%Z% EngineeringFilter QX2031:02 EngineeringFilter.h $Revision: 1.2 $",
};
CRevisionGroup g_revisions("EngineeringFilter Class ", kRevisions);
} // namespace

void EngineeringFilter::RegisterRevision()
{
    g_revisions.Register();
}

EngineeringFilter::EngineeringFilter()
{
    RegisterRevision();
}

EngineeringFilter::EngineeringFilter(const FilterParameters& p)
    : dt(p.Filter.Dt), timeConstant1(p.Filter.TimeConstant1), timeConstant2(p.Filter.TimeConstant2), type(p.Type)
{
    RegisterRevision();
}

// The type stays at its default, the lag, and dt at 1 s until it is set.
EngineeringFilter::EngineeringFilter(double timeConstant) : timeConstant1(timeConstant)
{
    RegisterRevision();
}

EngineeringFilter::EngineeringFilter(int filterType, double timeConstant1, double timeConstant2)
    : timeConstant1(timeConstant1), timeConstant2(timeConstant2),
      type(filterType == FilterType::Lag ? FilterType::Washout : filterType)
{
    RegisterRevision();
}

double EngineeringFilter::Initialise(double value)
{
    output = value;
    return value;
}

void EngineeringFilter::SetTimeConstant(double t)
{
    if (t >= 0) {
        timeConstant1 = t;
    }
}

double EngineeringFilter::Filter(double x, double stepDt)
{
    // The step is stored, so later calls without one go on using it.
    dt = stepDt;
    return Filter(x);
}

double EngineeringFilter::Filter(double x)
{
    switch (type) {
    case FilterType::Lag:
        // A step longer than the time constant passes the input through; this also covers a zero
        // time constant.
        if (dt > timeConstant1) {
            output = x;
            return x;
        }
        // With dt 0.1, time constant 0.5 and output 0, an input of 1 gives 0.2 and then 0.36.
        output += (x - output) * (dt / timeConstant1);
        return output;
    case FilterType::LeadLag:
    case FilterType::Washout: {
        const double t2 = timeConstant2 + kGuard;
        const double k = timeConstant1 / t2;
        // For these two types output holds the lag state, not the returned value, so GetOutput
        // differs from what Filter answers.
        output += (x - output) * (dt / t2);
        return type == FilterType::LeadLag ? (x - output) * k + output : (x - output) * k;
    }
    default:
        return 0.0;
    }
}
