// The managed speed: commands by phase, the speed limits, the flap configuration, the descent
// window and its path correction, the go-around reference, the preselections and the flex and
// derate outputs.
#include "StartedDualFmcKit.h"

#include "base/numerics/CAtmosphere.h"
#include "fmgs/route/WaypointVocabulary.h"

#include <cmath>
#include <limits>

namespace {
constexpr double kKt = 0.5144456333854638;
constexpr double kCDualFmcAtsCommandsTestFeet = 0.3048;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class DualFmcAtsCommandsTest : public StartedDualFmcKit {
protected:
    void SetUp() override
    {
        StartedDualFmcKit::SetUp();
        shared->aircraftState.Vls = 60.0;
        Record().TakeOffAccAltitude = 460.0;
        Record().ClimbSpeedLimitAltitude = 10000 * kCDualFmcAtsCommandsTestFeet;
        Record().ClimbSpeedLimitSpeed = 250 * kKt;
        Record().DescentSpeedLimitAltitude = 10000 * kCDualFmcAtsCommandsTestFeet;
        Record().DescentSpeedLimitSpeed = 250 * kKt;
    }
    FmgsHostInputs& Host() { return Record().HostInputs; }
    CockpitBlock& Out() { return shared->cockpit; }
    void At(uint32_t phase, double altitude)
    {
        Host().FlightPhase = phase;
        Host().AircraftAltitude = static_cast<float>(altitude);
    }
    // A FROM and a TO waypoint; the TO waypoint's target speed (CAS in m/s, or a Mach number). A
    // CAS target is also its true airspeed, which gives it as the target CAS at the predicted
    // altitude 0. The true airspeed goes first: setting it recomputes the target speed.
    static void SetTarget(CWayPoint* to, double target)
    {
        to->SetTgtVtas(target > 1.0 ? target : 200.0);
        to->SetTgtIASSpd(target);
    }
    CWayPoint* MakeLeg(double target, int32_t kind = STANDARD_WAYPOINT)
    {
        CRouteManager& route = fmc->GetActRoute();
        Append(route, "FROM", FIRST_WAYPOINT);
        CWayPoint* to = Append(route, "TOWPT", kind);
        SetTarget(to, target);
        route.UpDateToFrom();
        EXPECT_EQ(route.GetToWayPoint(), to);
        return to;
    }
    void Managed(uint8_t value)
    {
        Out().FmgsManagedSpeedA = value;
        Out().FmgsManagedSpeedB = value;
    }
    void ExpectManaged(uint8_t value)
    {
        EXPECT_EQ(Out().FmgsManagedSpeedA, value);
        EXPECT_EQ(Out().FmgsManagedSpeedB, value);
    }
    CAtmosphere air;
};

TEST_F(DualFmcAtsCommandsTest, TakeOffCommandsV2OnlyWhenEntered)
{
    Out().FmgsCommandMach = 5;
    Out().FmgsCommandCas = 90;
    Managed(1);
    Out().FmgsV2 = -1.0F;
    At(2, 0.0);
    fmc->UpdateSpeedTargets();
    EXPECT_EQ(Out().FmgsCommandMach, 0);
    EXPECT_EQ(Out().FmgsCommandCas, 0);
    ExpectManaged(0);
    // The bug speed is the commanded CAS as the step found it.
    EXPECT_FLOAT_EQ(Out().FmgsApproachBugSpeed, 90.0F);

    // Take-off commands are not limited: 9.9 m/s is no V2, 75.3 m/s is commanded rounded.
    Out().FmgsV2 = 9.9F;
    fmc->UpdateSpeedTargets();
    EXPECT_EQ(Out().FmgsCommandCas, 0);
    Out().FmgsV2 = 75.3F;
    fmc->UpdateSpeedTargets();
    EXPECT_EQ(Out().FmgsCommandCas, 75);
    Out().FmgsV2 = 75.6F;
    fmc->UpdateSpeedTargets();
    EXPECT_EQ(Out().FmgsCommandCas, 76);
    EXPECT_EQ(Out().FmgsCommandMach, 0);
    ExpectManaged(1);
}

TEST_F(DualFmcAtsCommandsTest, TheFrameCycleCommandsTheEnteredV2)
{
    In().FlightPhase = 2;
    PowerUp();
    Record().V2Entered = 1;
    Record().V2 = 150;
    Frames(12);
    EXPECT_EQ(Out().FmgsCommandCas, static_cast<uint16_t>(150 * 0.51444566 + 0.5));
    ExpectManaged(1);
}

TEST_F(DualFmcAtsCommandsTest, SpeedLimitRuleByPhaseAndAltitude)
{
    Record().V2 = 140;
    struct Case {
        uint32_t Phase;
        double AltitudeFeet;
        double Limit;
    };
    const Case cases[] = {
        {0, 1000, 140 * kKt},   {2, 1000, 140 * kKt},  {3, 1600, 250 * kKt}, {3, 9999, 250 * kKt},
        {3, 10000, 1000.0},     {4, 9000, 250 * kKt},  {5, 10001, 1000.0},   {8, 5000, 250 * kKt},
        {9, 5000, 1000.0},
    };
    for (const Case& c : cases) {
        At(c.Phase, c.AltitudeFeet * kCDualFmcAtsCommandsTestFeet);
        EXPECT_NEAR(fmc->SpeedLimitRule(), c.Limit, 1e-9) << c.Phase << " " << c.AltitudeFeet;
    }
    At(3, kNaN);
    EXPECT_EQ(fmc->SpeedLimitRule(), 1000.0) << "no altitude, no limit";
}

TEST_F(DualFmcAtsCommandsTest, ClimbTargetIsLimitedBySpeedLimitAndConfiguration)
{
    CWayPoint* to = MakeLeg(300 * kKt);
    At(3, 5000 * kCDualFmcAtsCommandsTestFeet);
    fmc->UpdateSpeedTargets();
    EXPECT_EQ(Out().FmgsCommandMach, 0);
    EXPECT_EQ(Out().FmgsCommandCas, static_cast<uint16_t>(250 * kKt + 0.5));
    // Above the speed-limit altitude the waypoint's own target.
    At(3, 12000 * kCDualFmcAtsCommandsTestFeet);
    fmc->UpdateSpeedTargets();
    EXPECT_EQ(Out().FmgsCommandCas, static_cast<uint16_t>(300 * kKt + 0.5));
    // Slats out: the configuration maximum of 242.5 kt.
    Host().SlatAngle = 18.0F;
    fmc->UpdateSpeedTargets();
    EXPECT_EQ(Out().FmgsCommandCas, static_cast<uint16_t>(242.5 * kKt + 0.5));
    Host().SlatAngle = 0.0F;
    // A target below VLS is raised to VLS + 3 m/s by the command limit.
    SetTarget(to, 50.0);
    fmc->UpdateSpeedTargets();
    EXPECT_EQ(Out().FmgsCommandCas, 63);
}

TEST_F(DualFmcAtsCommandsTest, MachTargetIsACasBelow25000FeetAndAMachAbove)
{
    MakeLeg(0.78);
    Record().ClimbSpeedLimitAltitude = 0.0;
    At(3, 20000 * kCDualFmcAtsCommandsTestFeet);
    fmc->UpdateSpeedTargets();
    const double cas = air.MachToCas(0.78, 7620.00000003048);
    ASSERT_LT(cas, fmc->GetVmoMs());
    EXPECT_EQ(Out().FmgsCommandMach, 0);
    EXPECT_EQ(Out().FmgsCommandCas, static_cast<uint16_t>(cas));

    // MmoUse comes from the limits of the step before: two steps at each altitude.
    for (const double feet : {35000.0, 27000.0}) {
        At(3, feet * kCDualFmcAtsCommandsTestFeet);
        fmc->UpdateSpeedTargets();
        fmc->UpdateSpeedTargets();
        const double mmoUse = fmc->GetMmoUse();
        EXPECT_EQ(Out().FmgsCommandCas, 0) << feet;
        EXPECT_EQ(Out().FmgsCommandMach, static_cast<uint16_t>(std::fmin(0.78, mmoUse) * 1000.0)) << feet;
    }
    At(3, 35000 * kCDualFmcAtsCommandsTestFeet);
    fmc->UpdateSpeedTargets();
    EXPECT_EQ(Out().FmgsCommandMach, 780);
    // Just above 25,000 ft VMO is the limit: its Mach there is below the 0.85 target.
    At(3, 26000 * kCDualFmcAtsCommandsTestFeet);
    fmc->UpdateSpeedTargets();
    fmc->UpdateSpeedTargets();
    ASSERT_LT(fmc->GetMmoUse(), 0.85);
    fmc->GetActRoute().GetToWayPoint()->SetTgtIASSpd(0.85);
    fmc->UpdateSpeedTargets();
    EXPECT_EQ(Out().FmgsCommandMach, static_cast<uint16_t>(fmc->GetMmoUse() * 1000.0));
}

TEST_F(DualFmcAtsCommandsTest, EndOfRouteFliesTheAircraftCasUnmanagedAndANanCasStaysDefined)
{
    MakeLeg(280 * kKt, END_RWY_WAYPOINT);
    At(3, 2000 * kCDualFmcAtsCommandsTestFeet);
    Managed(1);
    Host().CalibratedAirspeed = 140.7F;
    fmc->UpdateSpeedTargets();
    EXPECT_EQ(Out().FmgsCommandCas, 140);
    EXPECT_EQ(Out().FmgsCommandMach, 0);
    ExpectManaged(0);
    // A host CAS of NaN is 0 through the conversion, then raised to VLS + 3 m/s.
    Host().CalibratedAirspeed = std::numeric_limits<float>::quiet_NaN();
    fmc->UpdateSpeedTargets();
    EXPECT_EQ(Out().FmgsCommandMach, 0);
    EXPECT_EQ(Out().FmgsCommandCas, 63);
    // Every host value NaN: whatever comes out, it comes out through the conversions.
    Host().AircraftAltitude = std::numeric_limits<float>::quiet_NaN();
    Host().FlapAngle = std::numeric_limits<float>::quiet_NaN();
    shared->aircraftState.Vls = kNaN;
    for (uint32_t phase = 0; phase <= 8; ++phase) {
        Host().FlightPhase = phase;
        fmc->UpdateSpeedTargets();
        fmc->UpdateDescentSpeed();
    }
}

TEST_F(DualFmcAtsCommandsTest, ExpediteByTheSelectedAltitude)
{
    MakeLeg(280 * kKt);
    Host().Expedite = 1;
    Out().FmgsGreenDotCas = 105.6F;
    struct Case {
        double AltitudeFeet;
        uint16_t SelectedHundreds;
        bool Mach;
    };
    const Case cases[] = {{30000, 200, true}, {20000, 100, false}, {20000, 250, false}};
    for (const Case& c : cases) {
        At(3, c.AltitudeFeet * kCDualFmcAtsCommandsTestFeet);
        In().AircraftAltitude = Host().AircraftAltitude;
        In().CruiseFlNumber = c.SelectedHundreds;
        fmc->UpdateBelowLevelFlag();
        fmc->UpdateSpeedTargets();
        const double value = fmc->ExpediteTarget();
        if (c.Mach) {
            EXPECT_EQ(Out().FmgsCommandMach, static_cast<uint16_t>(fmc->GetMmo() * 1000.0));
            EXPECT_EQ(Out().FmgsCommandCas, 0);
            EXPECT_DOUBLE_EQ(value, fmc->CasOfMach(fmc->GetMmo(), c.AltitudeFeet * kCDualFmcAtsCommandsTestFeet));
        } else if (fmc->IsAboveSelectedAltitude()) {
            EXPECT_DOUBLE_EQ(value, fmc->GetVmoMs() - 0.5);
            EXPECT_EQ(Out().FmgsCommandCas, static_cast<uint16_t>(fmc->GetVmoMs() - 0.5));
        } else {
            EXPECT_DOUBLE_EQ(value, 105.6F);
            EXPECT_EQ(Out().FmgsCommandCas, 105);
        }
    }
    // The CAS of a Mach is taken no lower than 25,000 ft.
    EXPECT_DOUBLE_EQ(fmc->CasOfMach(0.8, 0.0), fmc->CasOfMach(0.8, 7620.00000003048));
    EXPECT_LT(fmc->CasOfMach(0.8, 10000.0), fmc->CasOfMach(0.8, 0.0));
}

TEST_F(DualFmcAtsCommandsTest, FlapConfigurationLimitsOfBothTypes)
{
    struct Case {
        int32_t Type;
        float Flap;
        float Slat;
        int32_t Index;
        double MaxKnots;
        double MinKnots;
    };
    const Case cases[] = {
        {13, 22, 27, 5, 177.5, 105}, {13, 21, 27, 4, 185.5, 115}, {13, 16, 22, 3, 200.5, 80},
        {13, 11, 22, 2, 215.5, 110}, {13, 1, 18, 1, 242.5, 0},    {13, 0, 0, 0, 350, 0},
        {8, 28, 27, 5, 182.5, 125},  {8, 27, 24, 4, 188.5, 145},  {8, 20, 23, 3, 198.5, 110},
        {8, 18, 23, 2, 242.5, 110},  {8, 1, 1, 0, 330, 0},        {8, 0, 16, 1, 242.5, 0},
    };
    for (const Case& c : cases) {
        fmc->SetAircraftType(c.Type);
        fmc->UpdateFlapConfig(c.Flap, c.Slat);
        EXPECT_EQ(fmc->GetFlapConfigIndex(), c.Index) << c.Type << " " << c.Flap;
        EXPECT_NEAR(fmc->GetFlapConfigMaxSpeed(), c.MaxKnots * kKt, 1e-9) << c.Type << " " << c.Flap;
        EXPECT_NEAR(fmc->GetFlapConfigMinSpeed(), c.MinKnots * kKt, 1e-9) << c.Type << " " << c.Flap;
    }
}

TEST_F(DualFmcAtsCommandsTest, ConfigurationWindowBySpeedsOfThePlan)
{
    RoutePageInterface& r = Record();
    r.GrossWeight = 60000.0;
    r.GreenDotCas = 105.0;
    r.ConfigSpeedA = 75.0;
    r.ConfigSpeedB = 70.0;
    r.Vapp = 68.0;
    r.Config3 = 1;
    fmc->SetAircraftType(13);
    CPerformanceManager& perf = fmc->GetActPerformance();
    struct Case {
        float Flap;
        float Slat;
        uint8_t Override;
        int32_t Kind;
        double Min;
        double Target;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 105.0, 105.0},
        {0, 18, 0, 5, perf.GetSSpeed(60000.0), perf.GetSSpeed(60000.0)},
        {10, 18, 0, 1, perf.GetFSpeedForConfig(60000.0, false), perf.GetFSpeedForConfig(60000.0, false)},
        {15, 22, 0, 2, perf.GetFSpeedForConfig(60000.0, true), perf.GetFSpeedForConfig(60000.0, true)},
        {20, 22, 0, 3, 115 * kKt, 75.0},
        {20, 22, 1, 3, 115 * kKt, 68.0},
        {25, 27, 0, 4, 105 * kKt, 70.0},
        {25, 27, 1, 4, 105 * kKt, 68.0},
    };
    for (const Case& c : cases) {
        r.ApproachSpeedOverride = c.Override;
        fmc->UpdateFlapConfig(c.Flap, c.Slat);
        EXPECT_EQ(fmc->GetConfigKind(), c.Kind) << c.Flap;
        EXPECT_DOUBLE_EQ(fmc->GetConfigMinSpeed(), c.Min) << c.Flap;
        EXPECT_DOUBLE_EQ(fmc->GetConfigTargetSpeed(), c.Target) << c.Flap;
    }
    // Landing configuration FULL: the configuration-3 target is the F speed.
    r.Config3 = 0;
    r.ApproachSpeedOverride = 1;
    fmc->UpdateFlapConfig(20, 22);
    EXPECT_DOUBLE_EQ(fmc->GetConfigTargetSpeed(), perf.GetFSpeedForConfig(60000.0, false));
}

TEST_F(DualFmcAtsCommandsTest, ClimbPreselectionIsActiveInClimbAndArmedBefore)
{
    RoutePageInterface& r = Record();
    r.ClimbPreselEntered = 1;
    r.ClimbPresel = 280;
    r.CruisePreselEntered = 1;
    r.CruisePresel = 780;
    Out().FmgsCommandCas = 123;
    At(1, 0.0);
    EXPECT_FALSE(fmc->UpdatePreselection());
    EXPECT_EQ(Out().FmgsClimbPreselState, 1U);
    EXPECT_EQ(Out().FmgsClimbPreselValue, 280);
    EXPECT_EQ(Out().FmgsCruisePreselState, 2U);

    At(3, 3000.0);
    Managed(1);
    // 0.25 s a step: the managed flags are kept up to 0.5 s, then dropped.
    for (int step = 1; step <= 3; ++step) {
        fmc->UpdateSpeedTargets();
        EXPECT_EQ(Out().FmgsClimbPreselState, 0U);
        EXPECT_EQ(Out().FmgsClimbPreselValue, 280);
        EXPECT_EQ(Out().FmgsClimbPreselIsMach, 0);
        EXPECT_EQ(Out().FmgsCruisePreselState, 1U);
        EXPECT_EQ(Out().FmgsCruisePreselValue, 780);
        EXPECT_EQ(Out().FmgsCommandCas, 123) << "no managed target while preselected";
        ExpectManaged(step < 3 ? 1 : 0);
    }
    r.ClimbPresel = 780;
    fmc->UpdateSpeedTargets();
    EXPECT_EQ(Out().FmgsClimbPreselIsMach, 1);
    EXPECT_EQ(Out().FmgsClimbPreselValue, 780);

    // Pushing for managed speed cancels the climb preselection on both sides' pages.
    Host().SpeedManaged = 1;
    EXPECT_FALSE(fmc->UpdatePreselection());
    EXPECT_EQ(r.ClimbPreselEntered, 0);
    EXPECT_EQ(Out().FmgsClimbPreselState, 2U);
    EXPECT_EQ(r.CruisePreselEntered, 1);
    // Entered again while the flag stays up: no new edge, active again.
    r.ClimbPreselEntered = 1;
    EXPECT_TRUE(fmc->UpdatePreselection());
}

TEST_F(DualFmcAtsCommandsTest, CruisePreselectionAndItsCancel)
{
    RoutePageInterface& r = Record();
    r.CruisePreselEntered = 1;
    r.CruisePresel = 290;
    r.ClimbPreselEntered = 1;
    At(4, 10000.0);
    EXPECT_TRUE(fmc->UpdatePreselection());
    EXPECT_EQ(Out().FmgsCruisePreselState, 0U);
    EXPECT_EQ(Out().FmgsCruisePreselValue, 290);
    EXPECT_EQ(Out().FmgsCruisePreselIsMach, 0);
    EXPECT_EQ(Out().FmgsClimbPreselState, 2U);
    Host().SpeedManaged = 1;
    EXPECT_FALSE(fmc->UpdatePreselection());
    EXPECT_EQ(r.CruisePreselEntered, 0);
    EXPECT_EQ(Out().FmgsCruisePreselState, 2U);
    EXPECT_EQ(r.ClimbPreselEntered, 1);
    At(5, 10000.0);
    r.CruisePreselEntered = 1;
    EXPECT_FALSE(fmc->UpdatePreselection());
    EXPECT_EQ(Out().FmgsCruisePreselState, 2U);
}

TEST_F(DualFmcAtsCommandsTest, DescentCaptureKeepsItsStateBetweenTheThresholds)
{
    struct Case {
        double Deviation;
        bool Active;
    };
    const Case cases[] = {{-100.0, false}, {-167.64, false}, {-167.7, true}, {-100.0, true}, {-22.86, true},
                          {-22.8, false},  {-100.0, false}, {-200.0, true}, {0.0, false}};
    for (const Case& c : cases) {
        fmc->DescentCorrection(c.Deviation, 0.0);
        EXPECT_EQ(fmc->IsDescentCaptureActive(), c.Active) << c.Deviation;
    }
}

TEST_F(DualFmcAtsCommandsTest, DescentCorrectionIntegratesThePathErrorOutsideItsBand)
{
    fmc->SetAircraftType(8);   // gain 1.0, rate 0.1 m/s per s, limit 10 m/s
    const double step = 0.1 * kDt;
    EXPECT_DOUBLE_EQ(fmc->DescentCorrection(-20.0, -40.0), -step) << "error -40 - 20: below the band";
    EXPECT_DOUBLE_EQ(fmc->DescentCorrection(-20.0, -40.0), -2 * step);
    EXPECT_DOUBLE_EQ(fmc->DescentCorrection(40.0, 9.0), -2 * step) << "error 49: inside the band";
    EXPECT_DOUBLE_EQ(fmc->DescentCorrection(40.0, 11.0), -step);
    for (int i = 0; i < 1000; ++i) {
        fmc->DescentCorrection(60.0, 0.0);
    }
    EXPECT_DOUBLE_EQ(fmc->GetDescentIntegrator(), 10.0);
    // Captured well below the path the integrator winds back towards 0 and stops there.
    EXPECT_DOUBLE_EQ(fmc->DescentCorrection(-170.0, 0.0), 0.0);
    EXPECT_DOUBLE_EQ(fmc->DescentCorrection(-100.0, 0.0), 0.0);
}

TEST_F(DualFmcAtsCommandsTest, DescentWindowWithTheMinimumDescentSpeedFloor)
{
    Record().DescentSpeedLimitSpeed = 250.5 * kKt;
    At(5, 9000 * kCDualFmcAtsCommandsTestFeet);
    // Without a TO waypoint the floor is taken: 210 kt, or VLS when higher.
    fmc->UpdateSpeedTargets();
    fmc->UpdateDescentSpeed();
    EXPECT_NEAR(fmc->GetMinDescentSpeed(), 210 * kKt, 1e-9);
    CWayPoint* to = MakeLeg(250 * kKt);
    struct Case {
        double TargetKnots;
        uint16_t Upper;
        uint16_t Lower;
        double SpeedKnots;
    };
    // Below 10,000 ft the speed limit caps the target and the upper end; 210 kt is the floor.
    const Case cases[] = {{240.5, 250, 225, 240.5}, {280, 250, 235, 250.5}, {200.5, 215, 210, 210}, {150, 210, 210, 210}};
    for (const Case& c : cases) {
        to->SetTgtIASSpd(c.TargetKnots * kKt);
        fmc->UpdateDescentSpeed();
        EXPECT_EQ(Out().FmgsDescentUpperSpeed, c.Upper) << c.TargetKnots;
        EXPECT_EQ(Out().FmgsDescentLowerSpeed, c.Lower) << c.TargetKnots;
        EXPECT_NEAR(Out().FmgsDescentTargetSpeed, c.SpeedKnots * kKt, 1e-3) << c.TargetKnots;
        EXPECT_EQ(Out().FmgsCommandCas, static_cast<uint16_t>(Out().FmgsDescentTargetSpeed)) << c.TargetKnots;
        EXPECT_EQ(Out().FmgsCommandMach, 0);
        ExpectManaged(1);
    }
    // A Mach target is flown at its CAS; VLS raises the lower end.
    At(5, 30000 * kCDualFmcAtsCommandsTestFeet);
    fmc->UpdateSpeedTargets();
    to->SetTgtIASSpd(0.78);
    shared->aircraftState.Vls = 150.0;
    fmc->UpdateSpeedTargets();
    fmc->UpdateDescentSpeed();
    const double casKnots = fmc->CasOfMach(0.78, 30000 * kCDualFmcAtsCommandsTestFeet) * 1.94384;
    EXPECT_EQ(Out().FmgsDescentUpperSpeed, static_cast<uint16_t>(casKnots + 15));
    EXPECT_EQ(Out().FmgsDescentLowerSpeed, static_cast<uint16_t>(150 * 1.94384));
    // Expedite: the window closes to a knot around the expedite speed.
    Host().Expedite = 1;
    Out().FmgsGreenDotCas = 110.0F;
    fmc->UpdateDescentSpeed();
    EXPECT_EQ(Out().FmgsDescentUpperSpeed, static_cast<uint16_t>(110.0 * 1.94384 + 0.5));
    EXPECT_EQ(Out().FmgsDescentLowerSpeed, static_cast<uint16_t>(110.0 * 1.94384 - 0.5));
    EXPECT_FLOAT_EQ(Out().FmgsDescentTargetSpeed, 110.0F);
    EXPECT_EQ(Out().FmgsCommandCas, 110);
    // Leaving the descent clears the path control.
    fmc->DescentCorrection(-200.0, 0.0);
    At(6, 3000.0);
    fmc->UpdateDescentSpeed();
    EXPECT_FALSE(fmc->IsDescentCaptureActive());
    EXPECT_EQ(fmc->GetDescentIntegrator(), 0.0);
}

TEST_F(DualFmcAtsCommandsTest, DecelerationPointSpeedTakesOverThreeMinutesBefore)
{
    CWayPoint* to = MakeLeg(250 * kKt);
    At(5, 3000.0);
    EXPECT_DOUBLE_EQ(fmc->DescentWayPointTarget(), 250 * kKt);
    to->SetType(DES_DECCEL_WAYPOINT);
    to->SetTgtVtas(100.0);
    to->SetTgtIASSpd(180 * kKt);
    to->SetDistToNext(100.0 * 181.0);
    // Latched at 181 s; the leg's speed until the countdown passes below 180 s after 1.25 s.
    EXPECT_DOUBLE_EQ(fmc->DescentWayPointTarget(), 250 * kKt);
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(fmc->DescentWayPointTarget(), 250 * kKt) << i;
    }
    EXPECT_DOUBLE_EQ(fmc->DescentWayPointTarget(), 180 * kKt);
    // The reset unlatches: the countdown starts again from the waypoint's time.
    fmc->ResetAts();
    EXPECT_DOUBLE_EQ(fmc->DescentWayPointTarget(), 250 * kKt);
    EXPECT_DOUBLE_EQ(fmc->DescentWayPointTarget(), 250 * kKt);
}

TEST_F(DualFmcAtsCommandsTest, ApproachAndGoAroundTargets)
{
    RoutePageInterface& r = Record();
    r.Vapp = 70.0;
    r.GreenDotCas = 105.0;
    shared->aircraftState.Vls = 65.0;
    At(6, 300.0);
    Host().CalibratedAirspeed = 80.0F;
    fmc->UpdateSpeedTargets();
    // Clean configuration: the green dot; the bug is VAPP in knots.
    EXPECT_EQ(Out().FmgsCommandCas, 105);
    EXPECT_FLOAT_EQ(Out().FmgsApproachBugSpeed, static_cast<float>(70.0 * 1.94384));
    ExpectManaged(1);

    struct Case {
        uint32_t Mode;
        uint8_t Increment;
        uint16_t Cas;
        double BugKnots;
    };
    // The entry speed 80 m/s is capped at VLS + 15 kt or VLS + 25 kt.
    const Case cases[] = {{10, 1, 72, 70.0 * 1.94384}, {10, 0, 77, 70.0 * 1.94384}, {0, 1, 105, 105.0 * 1.94384}};
    for (const Case& c : cases) {
        Host().FlightPhase = 7;
        Host().GoAroundMode = c.Mode;
        Host().GoAroundIncrement = c.Increment;
        Host().CalibratedAirspeed = 50.0F;
        Managed(0);
        fmc->UpdateSpeedTargets();
        EXPECT_EQ(Out().FmgsCommandCas, c.Cas) << c.Mode << " " << int{c.Increment};
        EXPECT_EQ(Out().FmgsCommandMach, 0);
        EXPECT_NEAR(Out().FmgsApproachBugSpeed, c.BugKnots, 1e-3);
        EXPECT_NEAR(fmc->GetGaBugSpeed(), c.BugKnots, 1e-9);
        ExpectManaged(1);
    }
    // Entering GA slower than VAPP: VAPP.
    Host().FlightPhase = 6;
    Host().CalibratedAirspeed = 60.0F;
    fmc->UpdateSpeedTargets();
    Host().FlightPhase = 7;
    Host().GoAroundMode = 10;
    fmc->UpdateSpeedTargets();
    EXPECT_EQ(Out().FmgsCommandCas, 70);
}

TEST_F(DualFmcAtsCommandsTest, NoTargetOutsideTheFlightPhasesIsRaisedToVlsMargin)
{
    At(0, 0.0);
    Managed(1);
    Out().FmgsCommandMach = 780;
    fmc->UpdateSpeedTargets();
    EXPECT_EQ(Out().FmgsCommandMach, 0);
    EXPECT_EQ(Out().FmgsCommandCas, 63);
    ExpectManaged(0);
}

TEST_F(DualFmcAtsCommandsTest, LimitCommandKeepsAMachCommandBetweenVlsAndMmo)
{
    RoutePageInterface& r = Record();
    r.GreenDotMach = 0.5;
    At(4, 11000.0);
    struct Case {
        uint16_t Mach;
        uint16_t Expected;
    };
    const double mmo = fmc->GetMmo();
    const Case cases[] = {{900, static_cast<uint16_t>(mmo * 1000.0)}, {700, 700}, {400, 500}, {100, 100}};
    for (const Case& c : cases) {
        Out().FmgsCommandMach = c.Mach;
        Out().FmgsCommandCas = 0;
        fmc->LimitCommand();
        EXPECT_EQ(Out().FmgsCommandMach, c.Expected) << c.Mach;
    }
    // 0.1 is not a Mach command: the CAS is raised to VLS + 3 m/s (VLS not taken yet: 0) and
    // capped at VMO or the CAS of MMO.
    EXPECT_EQ(Out().FmgsCommandMach, 100);
    EXPECT_EQ(Out().FmgsCommandCas, 3);
    Out().FmgsCommandCas = 400;
    fmc->LimitCommand();
    EXPECT_EQ(Out().FmgsCommandCas, static_cast<uint16_t>(fmc->GetVmoUseMs()));
    EXPECT_LE(fmc->GetVmoUseMs(), fmc->GetVmoMs());
}

TEST_F(DualFmcAtsCommandsTest, FlexTemperatureOnTheGroundAndTheDerates)
{
    RoutePageInterface& r = Record();
    r.FlexTempEntered = 1;
    r.FlexTemp = 58;
    const std::pair<uint32_t, uint16_t> cases[] = {{0, 58}, {1, 58}, {2, 58}, {3, 100}, {7, 100}, {8, 58}};
    for (const auto& [phase, flex] : cases) {
        Host().FlightPhase = phase;
        fmc->SendFlexTemp();
        EXPECT_EQ(Out().FmgsFlexTemp, flex) << phase;
    }
    r.FlexTempEntered = 0;
    Host().FlightPhase = 1;
    fmc->SendFlexTemp();
    EXPECT_EQ(Out().FmgsFlexTemp, 100);
    r.DerateD1 = 1;
    r.DerateD2 = 0;
    fmc->SendDerates();
    EXPECT_EQ(Out().FmgsDerates[0], 1);
    EXPECT_EQ(Out().FmgsDerates[1], 0);
}
} // namespace
