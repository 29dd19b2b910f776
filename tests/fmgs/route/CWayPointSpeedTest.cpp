/*
 * Sets a waypoint's target speed by several routes and reads it back as true airspeed, CAS or
 * Mach. A target comes either from a direct setter or from a speed constraint, and a constraint
 * wins for as long as it is set. The conversions depend on altitude, so the cases that use them
 * set one first and take the expected figures from one shared atmosphere object. The last cases
 * build on that speed: wind component and ground speed, then leg time and arrival time.
 */
#include "fmgs/route/CWayPoint.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Expected values are computed with this object instead of being written out, so the cases check
// which conversion and which altitude the waypoint picks, not the atmosphere formulas themselves.
const CAtmosphere kIsa;

bool Contains(const std::string& text, const std::string& line)
{
    return text.find(line) != std::string::npos;
}

TEST(CWayPointSpeedTest, SpeedBelowOneIsRefusedButStoredAndReadAsMach)
{
    LogCapture log;
    CWayPoint point;
    point.SetName("LAM");
    point.SetPredAlt(3000.0);
    // A false result does not mean the value was dropped: 0.5 stays in the raw target, so a caller
    // that ignores the result is left with it.
    EXPECT_FALSE(point.SetTgtVtas(0.5));
    EXPECT_EQ(point.GetTgtVtasRaw(), 0.5);
    EXPECT_EQ(point.GetTgtVtas(), 0.5);
    // The CAS getter takes the stored 0.5 as Mach and converts it at 3000, while GetTgtVtas above
    // hands it back unconverted.
    EXPECT_NEAR(point.GetTgtCas(), kIsa.MachToCas(0.5, 3000.0), 1e-9);
    const std::string text = log.Text();
    EXPECT_TRUE(Contains(text, "CWayPoint::SetTgtVtas->##################### Error 0.500000 entered for target Vtas  "
                               "##############\n"));
    EXPECT_TRUE(Contains(text, "CWayPoint::SetTgtVtas -> LAM -> Entered 1.0 : TgtIASSpd "));
}

TEST(CWayPointSpeedTest, V2PointRefusesMoreThan100)
{
    LogCapture log;
    CWayPoint point;
    // The kind has to be set before the speed, because the limit of 100 applies to a V2 point.
    point.SetType(V2_WAYPOINT);
    EXPECT_FALSE(point.SetTgtVtas(120.0));
    EXPECT_EQ(point.GetTgtVtasRaw(), 120.0);
    // Accepted on the same point, so the refusal of 120 leaves nothing behind that blocks a later
    // valid entry.
    EXPECT_TRUE(point.SetTgtVtas(80.0));
    const std::string text = log.Text();
    EXPECT_TRUE(Contains(text, "CWayPoint::SetTgtVtas->##################### Error 120.000000 entered for V2 "
                               "##############\n"));
    EXPECT_FALSE(Contains(text, "Error 80.000000"));
}

TEST(CWayPointSpeedTest, ShownAsCasUpTo25000FeetAndAsMachAbove)
{
    const double limit = CWayPoint::kMachAltitude;
    CWayPoint point;
    // The limit itself still belongs to the CAS side; only an altitude above it switches to Mach.
    point.SetPredAlt(limit);
    ASSERT_TRUE(point.SetTgtVtas(250.0));
    EXPECT_NEAR(point.GetTgtIASSpd(), kIsa.TasToCas(250.0, limit), 1e-9);
    EXPECT_GT(point.GetTgtIASSpd(), 100.0);
    // nextafter gives the smallest double above the limit, so no altitude between the two sides
    // goes untested. The expected values below still use the limit itself, hence the wider
    // tolerance of 1e-6.
    point.SetPredAlt(std::nextafter(limit, 1.0e9));
    ASSERT_TRUE(point.SetTgtVtas(250.0));
    EXPECT_NEAR(point.GetTgtIASSpd(), kIsa.TasToMach(250.0, limit), 1e-6);
    EXPECT_LT(point.GetTgtIASSpd(), 1.0);
    EXPECT_NEAR(point.GetTgtCas(), kIsa.TasToCas(250.0, limit), 1e-6);
}

TEST(CWayPointSpeedTest, MachSpeedConstraintOverridesTheTargetAndAddsTheSpeedPart)
{
    CWayPoint point;
    point.SetPredAlt(5000.0);
    point.SetAltConstraint(ABOVE_ALT);
    // A value below one is taken as Mach. The constraint adds its speed part to the altitude code
    // already there, turning ABOVE_ALT into SPD_ABOVE_ALT.
    point.SetSpdConstraint(0.78);
    EXPECT_TRUE(point.IsSpdConstraintMach());
    EXPECT_EQ(point.GetAltConstraint(), SPD_ABOVE_ALT);
    EXPECT_TRUE(point.IsAltEntered());
    EXPECT_NEAR(point.GetTgtVtasRaw(), kIsa.MachToTas(0.78, 5000.0), 1e-9);
    // Below 25,000 ft but from a Mach constraint: shown as Mach.
    EXPECT_NEAR(point.GetTgtIASSpd(), 0.78, 1e-9);
    // The entry of 100 has no effect while the constraint stands: the raw target remains the true
    // airspeed of Mach 0.78 at 5000.
    point.SetTgtVtas(100.0);
    EXPECT_NEAR(point.GetTgtVtasRaw(), kIsa.MachToTas(0.78, 5000.0), 1e-9);
    // Clearing takes away only the speed part, so the code falls back to ABOVE_ALT, and the
    // entered mark goes with it.
    point.ClearSpdConstraint();
    EXPECT_EQ(point.GetAltConstraint(), ABOVE_ALT);
    EXPECT_FALSE(point.IsSpdConstraintMach());
    EXPECT_EQ(point.GetSpdConstraint(), 0.0);
    EXPECT_FALSE(point.IsAltEntered());
}

TEST(CWayPointSpeedTest, CasSpeedConstraintIsConvertedAtThePredictedAltitude)
{
    CWayPoint point;
    point.SetPredAlt(3000.0);
    // With no altitude constraint set beforehand the code becomes SPD_ONLY, in contrast to the
    // combined code of the Mach case.
    point.SetSpdConstraint(128.0);
    EXPECT_FALSE(point.IsSpdConstraintMach());
    EXPECT_EQ(point.GetAltConstraint(), SPD_ONLY);
    EXPECT_NEAR(point.GetTgtVtasRaw(), kIsa.CasToTas(128.0, 3000.0), 1e-9);
    EXPECT_NEAR(point.GetTgtIASSpd(), 128.0, 1e-6);
}

TEST(CWayPointSpeedTest, CasSettersLimitsAndMach)
{
    CWayPoint point;
    point.SetPredAlt(2000.0);
    // This setter ignores a value below one and leaves the raw target at 0.0, unlike SetTgtVtas,
    // which stores 0.5 even though it refuses it.
    point.SetTgtCas(0.5);
    EXPECT_EQ(point.GetTgtVtasRaw(), 0.0);
    point.SetTgtCas(120.0);
    EXPECT_NEAR(point.GetTgtVtasRaw(), kIsa.CasToTas(120.0, 2000.0), 1e-9);
    // The limited setter clamps instead of refusing: 200 comes down to about 154.33, and 50
    // further on is raised to about 108.03.
    point.SetTgtCasLimited(200.0);
    EXPECT_NEAR(point.GetTgtVtasRaw(), kIsa.CasToTas(154.33369001563915, 2000.0), 1e-9);
    point.SetTgtCasLimited(50.0);
    EXPECT_NEAR(point.GetTgtVtasRaw(), kIsa.CasToTas(108.0335830109474, 2000.0), 1e-9);
    // Mach is converted at the target altitude of 11000 set here, not at the predicted altitude of
    // 2000.
    point.SetTgtAlt(11000.0);
    point.SetTgtMach(0.8);
    EXPECT_TRUE(point.IsTgtMach());
    EXPECT_NEAR(point.GetTgtVtasRaw(), kIsa.MachToTas(0.8, 11000.0), 1e-9);
    point.ClearTgtMach();
    EXPECT_FALSE(point.IsTgtMach());
}

TEST(CWayPointSpeedTest, NoTargetReadsFifty)
{
    CWayPoint point;
    // The getters replace a missing target with 50, so their result cannot be told from a real
    // target of 50.
    EXPECT_EQ(point.GetTgtVtas(), 50.0);
    EXPECT_EQ(point.GetTgtCas(), 50.0);
    EXPECT_EQ(point.GetTimeToNext(), 0.0);
}

TEST(CWayPointSpeedTest, WindGivesTheComponentAlongTheCourseAndTheGroundSpeed)
{
    // The component is wind speed times the cosine of direction minus course, and ground speed is
    // true airspeed plus that, held between 50 and 1000. For course 350 and direction 10 the
    // difference is 20 degrees across north, giving 20 * cos 20 = 18.79 and a ground speed of
    // 218.79.
    struct Case {
        double course;
        double direction;
        double tas;
        double component;
        double groundSpeed;
    };
    const Case cases[] = {
        {90.0, 90.0, 200.0, 20.0, 220.0},     // blowing along the course
        {90.0, 270.0, 200.0, -20.0, 180.0},   // against it
        {350.0, 10.0, 200.0, 20.0 * std::cos(20.0 * M_PI / 180.0), 200.0 + 20.0 * std::cos(20.0 * M_PI / 180.0)},
        {0.0, 450.0, 200.0, 0.0, 200.0},      // across it, direction past 360
        {0.0, 0.0, 20.0, 20.0, 50.0},         // ground speed held at 50
        {0.0, 0.0, 1200.0, 20.0, 1000.0},     // and at 1000
    };
    for (const Case& test : cases) {
        CWayPoint point;
        // The course goes in as radians, whereas the wind direction is given in degrees.
        point.SetCourse(test.course / 57.29577951308232);
        point.SetTgtVtas(test.tas);
        point.SetWind(20.0, test.direction);
        EXPECT_EQ(point.GetWindSpd(), 20.0);
        // The direction comes back as entered: 450 is not reduced to 90, although the component
        // treats the two alike.
        EXPECT_EQ(point.GetWindDir(), test.direction);
        EXPECT_NEAR(point.GetWindComponent(), test.component, 1e-9) << test.course << " " << test.direction;
        EXPECT_NEAR(point.GetGroundSpeed(), test.groundSpeed, 1e-9) << test.course << " " << test.direction;
    }
}

TEST(CWayPointSpeedTest, LegTimeAndEtaFromDistanceAndSpeed)
{
    // Leg time is distance over speed with the fraction cut off: 10999 / 100 gives 109, and 36000
    // + 109 = 36109 seconds reads 10:01. A speed of 1 or less gives a leg time of 0, leaving the
    // base time. A result beyond the int32_t range is held at 2147483647, whose remainder after
    // whole days is 11647 seconds, hence 03:14.
    struct Case {
        double distance;
        int32_t baseEta;
        double speed;
        int32_t legTime;
        const char* text;
    };
    const Case cases[] = {
        {10000.0, 36000, 100.0, 100, "10:01"},
        {10999.0, 36000, 100.0, 109, "10:01"},
        {10000.0, 36000, 1.0, 0, "10:00"},
        {10000.0, 36000, 0.0005, 0, "10:00"},
        {10000.0, 0, 0.0, 0, "--:--"},
        {1.0e30, 0, 2.0, 2147483647, "03:14"},
    };
    for (const Case& test : cases) {
        CWayPoint point;
        point.SetLegTime(test.distance, test.baseEta, test.speed);
        EXPECT_EQ(point.Record().leg_time, test.legTime) << test.distance << " " << test.speed;
        // The held value is compared without its base time, so that a nonzero base in such a row
        // could not overflow the test's own sum.
        EXPECT_EQ(point.GetEta(), test.legTime == 2147483647 ? test.legTime : test.legTime + test.baseEta);
        EXPECT_STREQ(point.Record().eta_text, test.text) << test.distance << " " << test.speed;
    }
}

TEST(CWayPointSpeedTest, IasEntrySetsTheEnteredMark)
{
    CWayPoint point;
    // The entry is kept as given, with no altitude needed to read it back, and it sets the same
    // mark that a Mach speed constraint sets.
    point.SetTgtIASSpd(0.8);
    EXPECT_EQ(point.GetTgtIASSpd(), 0.8);
    EXPECT_TRUE(point.IsAltEntered());
}

} // namespace
