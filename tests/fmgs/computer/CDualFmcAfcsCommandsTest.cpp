// The vertical guidance outputs: flight levels and the altitude-target rule, both vertical-speed
// rules, the vertical-mode request and the approach flags.
#include "StartedDualFmcKit.h"

#include "fmgs/route/WaypointVocabulary.h"

#include <cstring>

namespace {
constexpr double kFeet = 0.3048;

class DualFmcAfcsCommandsTest : public StartedDualFmcKit {
protected:
    CockpitBlock& Out() { return shared->cockpit; }
    // A FROM and a TO waypoint; the TO waypoint's target altitude in metres.
    CWayPoint* MakeLeg(double targetMetres)
    {
        CRouteManager& route = fmc->GetActRoute();
        Append(route, "FROM", FIRST_WAYPOINT);
        CWayPoint* to = Append(route, "TOWPT", STANDARD_WAYPOINT);
        to->SetTgtAlt(targetMetres);
        route.UpDateToFrom();
        return to;
    }
};

TEST_F(DualFmcAfcsCommandsTest, NothingIsWrittenWithoutATowayPoint)
{
    Out().FmgsToFlightLevel = 77;
    Out().FmgsVerticalSpeedCommand = 5;
    fmc->UpdateAltitudeTargets();
    fmc->VerticalSpeedCommand();
    EXPECT_EQ(Out().FmgsToFlightLevel, 77);
    EXPECT_EQ(Out().FmgsVerticalSpeedCommand, 5);
}

TEST_F(DualFmcAfcsCommandsTest, FlightLevelsAndTheAltitudeTargetRuleByPhase)
{
    CWayPoint* to = MakeLeg(0.0);
    struct Case {
        uint32_t Phase;
        double TargetFeet;
        double CruiseFeet;
        uint8_t Valid;
    };
    const Case cases[] = {
        {3, 4000, 3000, 0}, {3, 4000, 35000, 1}, {1, 6000, 4990, 0}, {2, 5040, 5010, 1}, {3, 5100, 5010, 0},
        {1, 900, 35000, 0}, {4, 900, 35000, 0}, {6, 900, 35000, 0}, {5, 1000, 0, 1}, {0, 900, 0, 1},
        {7, 0, 0, 1},       {8, 900, 0, 1},
    };
    for (const Case& c : cases) {
        shared->aircraftState.FmgsFlightPhase = c.Phase;
        to->SetTgtAlt(c.TargetFeet * kFeet);
        Record().CruiseAltitude = c.CruiseFeet * kFeet;
        fmc->UpdateAltitudeTargets();
        EXPECT_EQ(Out().FmgsAltitudeTargetValid, c.Valid) << c.Phase << " " << c.TargetFeet << " " << c.CruiseFeet;
    }
    to->SetTgtAlt(12049 * kFeet);
    Record().CruiseAltitude = 35060 * kFeet;
    fmc->UpdateAltitudeTargets();
    EXPECT_EQ(Out().FmgsToFlightLevel, 120);
    EXPECT_EQ(Out().FmgsCruiseFlightLevel, 351);
    // Expedite on the A320 family: the FCU altitude, sent as a flight level.
    fmc->SetAircraftType(13);
    ASSERT_NE(fmc->IsA320Family(), 0);
    Record().HostInputs.Expedite = 1;
    Record().HostInputs.CruiseFlNumber = 80;
    fmc->UpdateAltitudeTargets();
    EXPECT_EQ(Out().FmgsToFlightLevel, 80);
}

TEST_F(DualFmcAfcsCommandsTest, ATargetBelowAThousandFeetIsNotUsableInAnyPhaseOfFlight)
{
    CWayPoint* to = MakeLeg(0.0);
    Record().CruiseAltitude = 35000 * kFeet;
    for (uint32_t phase = FmgsPhase::Preflight; phase <= FmgsPhase::Approach; ++phase) {
        shared->aircraftState.FmgsFlightPhase = phase;
        to->SetTgtAlt(900 * kFeet);
        fmc->UpdateAltitudeTargets();
        EXPECT_EQ(Out().FmgsAltitudeTargetValid, 0) << "phase " << phase;
        to->SetTgtAlt(1000 * kFeet);
        fmc->UpdateAltitudeTargets();
        EXPECT_EQ(Out().FmgsAltitudeTargetValid, 1) << "phase " << phase << ": 1000 ft is usable";
    }
}

TEST_F(DualFmcAfcsCommandsTest, NormalRuleDescendsAThousandFeetAMinuteTowardsALowerTarget)
{
    MakeLeg(10000 * kFeet);
    Record().HostInputs.AircraftAltitude = static_cast<float>(12000 * kFeet);
    Record().HostInputs.FlightPhase = 4;
    fmc->VerticalSpeedCommand();
    EXPECT_EQ(Out().FmgsVerticalSpeedCommand, -10);
    Record().HostInputs.FlightPhase = 3;
    fmc->VerticalSpeedCommand();
    EXPECT_EQ(Out().FmgsVerticalSpeedCommand, 0) << "climb without the route's state flag";
}

TEST_F(DualFmcAfcsCommandsTest, AlternateRuleAroundTheTargetAltitude)
{
    Record().HoldData.RouteStateFlag = 0;
    MakeLeg(3000.0);
    RoutePageInterface& r = Record();
    r.HostInputs.FlightPhase = 5;
    r.VerticalDeviationValid = 0;
    struct Case {
        double Altitude;
        int16_t Command;
    };
    // Above the target without a deviation: -1000 ft/min; 10 m below: +200 ft/min; within 2 m: 0.
    const Case cases[] = {{3500.0, -10}, {3000.0 - 10.0, 2}, {3000.0 - 1.5, 0}, {3000.0 + 1.9, 0}};
    for (const Case& c : cases) {
        r.HostInputs.AircraftAltitude = static_cast<float>(c.Altitude);
        fmc->VerticalSpeedCommandAlternate();
        EXPECT_EQ(Out().FmgsVerticalSpeedCommand, c.Command) << c.Altitude;
    }
    // 100 m high on the path: steeper, bounded at -2500 ft/min.
    r.VerticalDeviationValid = 1;
    r.VerticalDeviation = 100.0;
    r.HostInputs.AircraftAltitude = 3500.0F;
    fmc->VerticalSpeedCommandAlternate();
    EXPECT_EQ(Out().FmgsVerticalSpeedCommand, -25);
    // Outside the descent nothing is written.
    r.HostInputs.FlightPhase = 4;
    Out().FmgsVerticalSpeedCommand = 7;
    fmc->VerticalSpeedCommandAlternate();
    EXPECT_EQ(Out().FmgsVerticalSpeedCommand, 7);
}

TEST_F(DualFmcAfcsCommandsTest, VerticalModeRequestTooHighAndHoldDescent)
{
    MakeLeg(3000.0);
    RoutePageInterface& r = Record();
    fmc->UpdateAltitudeTargets();
    EXPECT_EQ(Out().FmgsVerticalModeRequest, 9U);

    r.HostInputs.ProfileManaged = 1;
    r.HostInputs.FlightPhase = 5;
    r.HostInputs.ThrustAtIdle = 1;
    Out().FmgsVerticalDeviationValid = 1;
    Out().FmgsVerticalDeviation = 200.0F;
    fmc->UpdateAltitudeTargets();
    EXPECT_EQ(Out().FmgsVerticalModeRequest, 8U);
    Out().FmgsVerticalDeviation = 199.0F;
    fmc->UpdateAltitudeTargets();
    EXPECT_EQ(Out().FmgsVerticalModeRequest, 9U);

    // Past a decel point with " HOLD" shown as the TO ident, the hold descent wins.
    Out().FmgsVerticalDeviation = 250.0F;
    r.OverheadReport.Waypoint.type = DECCEL_WAYPOINT;
    r.NextIsDiscontinuity = 0;
    Record().HoldData.RouteStateFlag = 0;
    std::memcpy(Out().FmgsToWaypointForNd.NdToIdent, " HOLD     ", 10); // ten bytes, no terminator
    fmc->UpdateAltitudeTargets();
    EXPECT_EQ(Out().FmgsVerticalModeRequest, 3U);
    r.HostInputs.SpeedManaged = 1;
    fmc->UpdateAltitudeTargets();
    EXPECT_EQ(Out().FmgsVerticalModeRequest, 8U);
}

TEST_F(DualFmcAfcsCommandsTest, ApproachFlagsFromTheIlsInterceptPoint)
{
    RoutePageInterface& r = Record();
    r.HostInputs.FlightPhase = 5;
    fmc->SendApproachFlags();
    EXPECT_EQ(Out().FmgsIlsInterceptNotFaf, 0);
    EXPECT_EQ(Out().FmgsApproachWithin35Min, 0);
    EXPECT_EQ(Out().FmgsApproachFlagsValid, 1);

    CRouteManager& route = fmc->GetActRoute();
    Append(route, "FROM", FIRST_WAYPOINT);
    CWayPoint* ils = Append(route, "CI27", ILS_INCPT_WAYPOINT);
    r.HostInputs.CurrentTime = 36000;
    struct Case {
        uint32_t Phase;
        int32_t Ahead;
        uint8_t Within;
    };
    const Case cases[] = {{5, 2099, 1}, {5, 2100, 0}, {4, 2, 1}, {6, 1, 0}, {3, 600, 0}};
    for (const Case& c : cases) {
        r.HostInputs.FlightPhase = c.Phase;
        ils->SetEta(36000 + c.Ahead);
        fmc->SendApproachFlags();
        EXPECT_EQ(Out().FmgsApproachWithin35Min, c.Within) << c.Phase << " " << c.Ahead;
        EXPECT_EQ(Out().FmgsIlsInterceptNotFaf, 1);
    }
    ils->SetName("FAF27");
    fmc->SendApproachFlags();
    EXPECT_EQ(Out().FmgsIlsInterceptNotFaf, 0);
    EXPECT_EQ(Out().FmgsFromIsIlsIntercept, 0);
}

TEST_F(DualFmcAfcsCommandsTest, GreenDotAndAccelerationAltitudesArePassedOn)
{
    Record().GreenDotCas = 105.5;
    Record().GreenDotTas = 130.25;
    Record().GreenDotMach = 0.42;
    Record().TakeOffAccAltitude = 457.2;
    Record().GoAroundAccAltitude = 500.0;
    fmc->GetActRoutePerf().FlagA = 1;
    fmc->SendGreenDot();
    fmc->SendAccelAltitudes();
    EXPECT_EQ(Out().FmgsGreenDotCas, 105.5F);
    EXPECT_EQ(Out().FmgsGreenDotTas, 130.25F);
    EXPECT_EQ(Out().FmgsGreenDotMach, 0.42F);
    EXPECT_EQ(Out().FmgsTakeOffAccAltitude, 457.2F);
    EXPECT_EQ(Out().FmgsGoAroundAccAltitude, 500.0F);
    EXPECT_EQ(Out().FmgsRoutePerfFlagA, 1);
    EXPECT_EQ(Out().FmgsRoutePerfFlagB, 0);
}
} // namespace
