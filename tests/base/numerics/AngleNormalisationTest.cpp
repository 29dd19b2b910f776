/*
 * Checks the free functions that bring angles in degrees into a range or compare two of them. The
 * tests walk tables of inputs and expected results and stream the failing input into the message.
 * Some tables compare exactly, so even a rounding error in those functions fails the test, while
 * others allow 1e-9.
 */
#include "base/numerics/AngleNormalisation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
struct Case1 { double in, out; };
struct Case2 { double a, b, out; };
} // namespace

TEST(AngleNormalisation, NormaliseAngle180)
{
    // Both ends of the range are kept: 180 and -180 map to themselves, and -540 lands on -180
    // rather than 180.
    const Case1 cases[] = {{180, 180}, {-180, -180}, {190, -170}, {-540, -180}, {725, 5}, {-190, 170}, {0, 0},
                           {359, -1}, {3600.5, 0.5}};
    for (const Case1& c : cases) {
        EXPECT_NEAR(NormaliseAngle180(c.in), c.out, 1e-9) << c.in;
    }
    EXPECT_TRUE(std::isnan(NormaliseAngle180(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_TRUE(std::isfinite(NormaliseAngle180(1e300))); // saturated turn count, no overflow
}

TEST(AngleNormalisation, OneStepForms)
{
    // At most one turn is added or removed, so 800 becomes 440, and 360 itself is left alone.
    const Case1 n360[] = {{360, 360}, {-30, 330}, {800, 440}, {370, 10}, {0, 0}};
    for (const Case1& c : n360) {
        EXPECT_EQ(Normalise360(c.in), c.out) << c.in;
    }
    // Input outside -180 to 180 is answered with -1, which must not be taken for an angle.
    const Case1 to360[] = {{-180, 180}, {200, -1}, {-181, -1}, {-90, 270}, {180, 180}, {0, 0}};
    for (const Case1& c : to360) {
        EXPECT_EQ(Angle180To360(c.in), c.out) << c.in;
    }
    const Case1 reciprocal[] = {{90, 270}, {200, 20}, {0, 180}, {180, 0}};
    for (const Case1& c : reciprocal) {
        EXPECT_EQ(ReciprocalCourse(c.in), c.out) << c.in;
    }
}

TEST(AngleNormalisation, Differences)
{
    const Case2 difference[] = {{10, 350, 20}, {350, 10, -20}, {-170, 170, 20}, {90, 0, 90}};
    for (const Case2& c : difference) {
        EXPECT_EQ(AngleDifference(c.a, c.b), c.out) << c.a << " " << c.b;
    }
    // The result stays within a quarter turn and keeps its sign: 170 becomes 180 - 170 = 10, and
    // -100 becomes -80.
    const Case2 fold[] = {{170, 0, 10}, {-100, 0, -80}, {45, 0, 45}, {0, 180, 0}, {30, 300, 90}};
    for (const Case2& c : fold) {
        EXPECT_NEAR(FoldAngleDifference(c.a, c.b), c.out, 1e-9) << c.a << " " << c.b;
    }
    const Case2 absolute[] = {{10, 350, 20}, {350, 10, 20}, {0, 180, 180}, {90, 270, 180}, {-170, 170, 20},
                              {500, 0, 0}}; // 500 is first limited to 360
    for (const Case2& c : absolute) {
        EXPECT_NEAR(AbsoluteAngleDifference(c.a, c.b), c.out, 1e-9) << c.a << " " << c.b;
    }
}

TEST(AngleNormalisation, ReduceAngle)
{
    // The last two rows sit on either side of a limit: 101 whole turns plus 10 still reduce to 10,
    // while 102 turns plus 10 give 0, as infinity does below.
    const Case1 cases[] = {{400, 40}, {45, 45}, {100, 10}, {200, -70}, {-100, -190}, {-200, 70},
                           {90, 90}, {-90, -90}, {360.0 * 101 + 10, 10}, {360.0 * 102 + 10, 0}};
    for (const Case1& c : cases) {
        EXPECT_NEAR(ReduceAngle(c.in), c.out, 1e-9) << c.in;
    }
    EXPECT_EQ(ReduceAngle(std::numeric_limits<double>::infinity()), 0.0);
}
