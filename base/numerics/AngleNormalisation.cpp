/*
 * Brings angles in degrees into a chosen range and takes differences between them. The basic tool
 * is one conditional step of 360, which suffices only for input within one turn of the range;
 * NormaliseAngle180 removes whole turns first and so takes larger input. Nothing here keeps state.
 */
#include "base/numerics/AngleNormalisation.h"

#include "base/numerics/AngleConstants.h"
#include "base/numerics/Limit.h"
#include "platform/Saturate.h"

namespace {

// One step of 360 into [-180, 180].
double Step180(double a)
{
    if (a > 180.0) {
        return a - 360.0;
    }
    return a < -180.0 ? a + 360.0 : a;
}

} // namespace

double NormaliseAngle180(double a)
{
    // 800 loses two turns and gives 80; a remainder such as 190 still needs the final step, which
    // makes it -170.
    double r = a * kDegreesToRadians;
    // Saturated, so NaN and huge values give a defined (if meaningless) result.
    const int turns = plat::SaturateToInt(r / kTwoPi);
    if (turns != 0) {
        r -= turns * kTwoPi;
    }
    return Step180(r * kRadiansToDegrees);
}

double Normalise360(double a)
{
    if (a > 360.0) {
        a -= 360.0;
    }
    if (a < 0.0) {
        a += 360.0;
    }
    return a;
}

double Angle180To360(double a)
{
    if (a > 180.0 || a < -180.0) {
        return -1.0;
    }
    return a < 0.0 ? a + 360.0 : a;
}

double ReciprocalCourse(double c)
{
    return Normalise360(c - 180.0);
}

double AngleDifference(double a, double b)
{
    return Step180(Step180(a) - Step180(b));
}

double FoldAngleDifference(double a, double b)
{
    double d = NormaliseAngle180(a) - NormaliseAngle180(b);
    // The difference can reach 360 either way, so one pass may not do: -340 becomes 160 in the
    // first and 20 in the second.
    for (int pass = 0; pass < 2; ++pass) {
        if (d > 90.0) {
            d = 180.0 - d;
        }
        if (d < -90.0) {
            d = -180.0 - d;
        }
    }
    return d;
}

double AbsoluteAngleDifference(double a, double b)
{
    a = Limit(-180.0, a, 360.0);
    b = Limit(-180.0, b, 360.0);
    const double d = NormaliseAngle180(NormaliseAngle180(a) - NormaliseAngle180(b));
    const double e = Angle180To360(d);
    return e <= 180.0 ? e : 360.0 - e;
}

double ReduceAngle(double a)
{
    constexpr int kMaxTurns = 101;
    // Infinity stays above 360 however often 360 is taken off, so the turn limit also ends the
    // loop.
    for (int turns = 0; a > 360.0; ++turns) {
        if (turns == kMaxTurns) {
            return 0.0;
        }
        a -= 360.0;
    }
    if (a > -90.0 && a < 90.0) {
        return a;
    }
    if (a > 180.0) {
        return a - 270.0;
    }
    if (a > 90.0) {
        return a - 90.0;
    }
    if (a < -180.0) {
        return a + 270.0;
    }
    if (a < -90.0) {
        return a - 90.0;
    }
    return a;
}
