/*
 * Tests an angle class that is set in radians and keeps degrees, sine, cosine, tangent and a count
 * of whole turns beside them. The tests set a value, apply a reduction or an operator and read the
 * dependent values back, so a change that forgets to refresh them shows up here. The turn count is
 * set by Normalise and survives a later assignment.
 */
#include "base/numerics/Angle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
constexpr double kPiValue = 3.141592653589793;
}

TEST(Angle, RefreshKeepsTheFunctionsTogether)
{
    Angle a;
    EXPECT_EQ(a.GetDegrees(), 0.0);
    EXPECT_EQ(a.GetSine(), 0.0);
    EXPECT_EQ(a.GetCosine(), 1.0);
    EXPECT_EQ(a.GetTangent(), 0.0);

    // The tangent is the sine divided by the cosine plus 1e-10, so at a quarter turn it comes to
    // about 1 / 1e-10 = 1e10.
    a.SetRadians(kPiValue / 2);
    EXPECT_DOUBLE_EQ(a.GetDegrees(), 90.0);
    EXPECT_NEAR(a.GetTangent(), 1e10, 1e4); // finite at 90 degrees

    a = 1.0;
    EXPECT_DOUBLE_EQ(a.GetSine(), std::sin(1.0));
    EXPECT_DOUBLE_EQ(a.GetTangent(), std::sin(1.0) / (std::cos(1.0) + 1e-10));
    EXPECT_EQ(static_cast<double>(a), 1.0);
}

TEST(Angle, NormaliseRemovesWholeTurns)
{
    struct Case { double radians; int turns; double out; };
    // Whole turns are cut off towards zero, and a remainder that is not positive gets one more
    // turn that the count leaves out. For -15.0 the count is -2, the remainder is about -2.434,
    // and adding 2 pi gives about 3.849.
    const Case cases[] = {
        {7.0, 1, 7.0 - 2 * kPiValue},
        {-1.0, 0, 2 * kPiValue - 1.0},
        {0.0, 0, 2 * kPiValue},                  // 0 becomes a whole turn, not 0
        {-2 * kPiValue, -1, 2 * kPiValue},
        {3.0, 0, 3.0},
        {-15.0, -2, -15.0 + 4 * kPiValue + 2 * kPiValue},
    };
    for (const Case& c : cases) {
        Angle a;
        a.SetRadians(c.radians);
        a.Normalise();
        EXPECT_EQ(a.GetTurns(), c.turns) << c.radians;
        EXPECT_NEAR(a.GetRadians(), c.out, 1e-12) << c.radians;
        EXPECT_DOUBLE_EQ(a.GetDegrees(), a.GetRadians() * 57.29577951308232);
    }
}

TEST(Angle, NormaliseOfUntrustedValuesStaysDefined)
{
    struct Case { double radians; int turns; };
    // The count is an int, so a huge quotient is held at the int limits, and NaN counts as 0
    // turns.
    const Case cases[] = {
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {1e300, std::numeric_limits<int>::max()},
        {-1e300, std::numeric_limits<int>::min()},
    };
    for (const Case& c : cases) {
        Angle a;
        a.SetRadians(c.radians);
        a.Normalise();
        EXPECT_EQ(a.GetTurns(), c.turns) << c.radians;
    }
}

TEST(Angle, DegreeReductionsAndInverseFunctions)
{
    Angle a;
    a.SetRadians(200.0 * kPiValue / 180.0);
    a.Normalise180();
    EXPECT_NEAR(a.GetDegrees(), -160.0, 1e-9);

    a.SetRadians(400.0 * kPiValue / 180.0);
    a.ReduceDegrees();
    EXPECT_NEAR(a.GetDegrees(), 40.0, 1e-9);

    a.SetRadians(-1.0);
    a.FromCosine();
    EXPECT_NEAR(a.GetRadians(), -1.0, 1e-12); // the sign comes from the sine
    // An arcsine lies between -pi/2 and pi/2, so 2.5 comes back as pi - 2.5, about 0.642, which
    // has the same sine.
    a.SetRadians(2.5);
    a.FromSine();
    EXPECT_NEAR(a.GetRadians(), kPiValue - 2.5, 1e-12);
}

TEST(Angle, ArithmeticAndAssignment)
{
    Angle a;
    a.SetRadians(1.0);
    // One degree in radians, the step of ++ and --. The postfix forms return the value from before
    // the step.
    const double step = 0.017453292519943295;
    EXPECT_DOUBLE_EQ(a++, 1.0);
    EXPECT_DOUBLE_EQ(a.GetRadians(), 1.0 + step);
    EXPECT_DOUBLE_EQ(++a, 1.0 + 2 * step);
    EXPECT_DOUBLE_EQ(a--, 1.0 + 2 * step);
    EXPECT_DOUBLE_EQ(--a, 1.0);

    Angle b;
    b.SetRadians(0.5);
    a += b;
    EXPECT_DOUBLE_EQ(a.GetRadians(), 1.5);
    a -= 0.25;
    a *= 2.0;
    EXPECT_DOUBLE_EQ(a.GetRadians(), 2.5);
    EXPECT_DOUBLE_EQ(a.GetSine(), std::sin(2.5));
    // The binary operators leave a itself at 2.5, unlike the compound assignments above.
    EXPECT_DOUBLE_EQ(a + b, 3.0);
    EXPECT_DOUBLE_EQ(a - 1.0, 1.5);
    EXPECT_DOUBLE_EQ(a.GetRadians(), 2.5);

    // Assigning an angle keeps the target's turn count.
    Angle target;
    target.SetRadians(7.0);
    target.Normalise();
    const double assigned = (target = b);
    EXPECT_EQ(assigned, 0.5);
    EXPECT_EQ(target.GetTurns(), 1);
    EXPECT_EQ(target.GetCosine(), b.GetCosine());
}
