#include "base/numerics/Angle.h"

#include "base/numerics/AngleConstants.h"
#include "base/numerics/AngleNormalisation.h"
#include "base/text/CRevisionGroup.h"
#include "platform/Saturate.h"

#include <cmath>

namespace {
const char* const kRevisions[] = {
    "%Z% Angle QX2034:01 Angle.cpp $Revision: 1.3 $",
    "%Z% Angle QX2034:02 Angle.h $Revision: 1.3 $",
};
CRevisionGroup g_revisions("Angle Class ", kRevisions);

const char* const kFunctionRevisions[] = {
    "%Z% Angle QX2034:03 AngleFunctions.cpp $Revision: 1.2 $",
};
CRevisionGroup g_functionRevisions(nullptr, kFunctionRevisions);

// Keeps the tangent finite at 90 degrees.
constexpr double kTangentGuard = 1e-10;
} // namespace

void Angle::RegisterRevision()
{
    g_revisions.Register();
}

void RegisterAngleFunctionsRevision()
{
    g_functionRevisions.Register();
}

Angle::Angle()
{
    RegisterRevision();
    Refresh();
}

void Angle::Refresh()
{
    degrees = radians * kRadiansToDegrees;
    sine = sin(radians);
    cosine = cos(radians);
    tangent = sine / (cosine + kTangentGuard);
}

double Angle::SetRadians(double r)
{
    radians = r;
    Refresh();
    return r;
}

Angle& Angle::operator=(double r)
{
    SetRadians(r);
    return *this;
}

double Angle::operator=(Angle other)
{
    radians = other.radians;
    degrees = other.degrees;
    sine = other.sine;
    cosine = other.cosine;
    tangent = other.tangent;
    return radians;
}

Angle& Angle::Normalise()
{
    const double original = radians;
    // Saturated, so NaN and huge angles give a defined turn count.
    turns = plat::SaturateToInt(original / kTwoPi);
    radians = original - turns * kTwoPi;
    if (!(original > 0.0)) {
        radians += kTwoPi;
    }
    Refresh();
    return *this;
}

Angle& Angle::Normalise180()
{
    SetRadians(NormaliseAngle180(degrees) * kDegreesToRadians);
    return *this;
}

Angle& Angle::ReduceDegrees()
{
    SetRadians(ReduceAngle(degrees) * kDegreesToRadians);
    return *this;
}

Angle& Angle::FromSine()
{
    SetRadians(asin(sine));
    return *this;
}

Angle& Angle::FromCosine()
{
    const double r = acos(cosine);
    SetRadians(sine < 0.0 ? -r : r);
    return *this;
}

double Angle::operator++()
{
    return SetRadians(radians + kDegreesToRadians);
}

double Angle::operator++(int)
{
    const double before = radians;
    SetRadians(radians + kDegreesToRadians);
    return before;
}

double Angle::operator--()
{
    return SetRadians(radians - kDegreesToRadians);
}

double Angle::operator--(int)
{
    const double before = radians;
    SetRadians(radians - kDegreesToRadians);
    return before;
}

Angle& Angle::operator+=(double r)
{
    SetRadians(radians + r);
    return *this;
}

Angle& Angle::operator+=(Angle a)
{
    return *this += a.radians;
}

Angle& Angle::operator-=(double r)
{
    SetRadians(radians - r);
    return *this;
}

Angle& Angle::operator-=(Angle a)
{
    return *this -= a.radians;
}

Angle& Angle::operator*=(double k)
{
    SetRadians(radians * k);
    return *this;
}
