#include "fmgs/perf/CPerformanceManager.h"

#include "PerformanceManagerFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {
using CPerformanceManagerFuelTest = PerformanceManagerFixture;

constexpr double kCPerformanceManagerFuelTestNaN = std::numeric_limits<double>::quiet_NaN();

TEST_F(CPerformanceManagerFuelTest, FuelToTimeByTypeAndKind)
{
    struct Case {
        bool A320;
        double Fuel;
        bool Reserve;
        int32_t Hhmm;
    };
    const Case cases[] = {
        // A330: (fuel - a - b - 5000) limited to 0..111000, / 7000, + c, limited to 16 h.
        {false, 50000.0, false, 600}, // 28000 / 7000 + 2
        {false, 3500.0, true, 30},    // nothing above the offsets: the base 0.5 h
        {false, 20000.0, true, 121},  // 6000 / 7000 + 0.5 = 1.357 h
        {false, 1.0e30, false, 1600},
        // A320 family: fuel / 1000 x 0.41, + 0.25 for a reserve, limited to 7 h.
        {true, 12000.0, false, 455}, // 4.92 h
        {true, 12000.0, true, 510},  // 5.17 h
        {true, 1.0e30, true, 700},
        // Below 1 kg, NaN: no time.
        {false, 0.9, true, 0},
        {true, kCPerformanceManagerFuelTestNaN, false, 0},
        {false, -500.0, false, 0},
    };
    for (const Case& c : cases) {
        if (c.A320) {
            performance->SetA320FamilyConstants();
        } else {
            performance->SetA330Constants();
        }
        EXPECT_EQ(performance->FuelToTime(c.Fuel, c.Reserve), c.Hhmm) << c.A320 << " " << c.Fuel << " " << c.Reserve;
    }
}

// The A330 altitude factor: 1 at sea level, a fiftieth less per 1000 ft, 0.4 from 30,000 ft.
double A330AltitudeFactor(double metres)
{
    return std::max(0.4, 1.0 - metres * 3.280839895 / 50000.0);
}

TEST_F(CPerformanceManagerFuelTest, FuelFlowModels)
{
    using Request = CPerformanceManager::FuelFlowRequest;
    // The A330 model uses its row's figures as numbers: changing the loaded constants changes nothing.
    FuelConstants().C[4] = 0.0;
    EXPECT_NEAR(performance->FuelFlow(Request{POF_CLIMB, 200000.0, 200.0, 3000.0, 0.5}),
                85.0 / 100.0 * 7.0 * A330AltitudeFactor(3000.0), 1e-12);
    // k = 0.75 x 0.5 for 150 m/s and 125 t.
    EXPECT_NEAR(performance->FuelFlow(Request{POF_APPROACH, 125000.0, 150.0, 1000.0, 0.3}),
                66.0 * 0.375 / 100.0 * 7.0 * A330AltitudeFactor(1000.0), 1e-12);
    EXPECT_NEAR(performance->FuelFlow(Request{POF_UNKNOWN, 125000.0, 150.0, 1000.0, 0.3}),
                20.0 / 100.0 * 7.0 * A330AltitudeFactor(1000.0), 1e-12);
    EXPECT_DOUBLE_EQ(performance->FuelFlow(Request{POF_CRUISE, 200000.0, 230.0, 10000.0, 0.8}),
                     performance->GetA330Tables().GetCruiseFuelFlow(200000.0, 10000.0, 0.8));

    performance->SetA320FamilyConstants();
    EXPECT_NEAR(performance->FuelFlow(Request{POF_CLIMB, 90000.0, 200.0, 3000.0, 0.5}),
                (65.0 * 58.0 - 0.138 * 3000.0) * 2.0 / 3600.0, 1e-12);
    // k takes at least 0.4 x 0.2; the descent base has no k.
    EXPECT_NEAR(performance->FuelFlow(Request{POF_TAKEOFF, 1000.0, 10.0, 0.0, 0.0}), 0.08 * 100.0 * 58.0 * 2.0 / 3600.0,
                1e-12);
    EXPECT_NEAR(performance->FuelFlow(Request{POF_DESCENT, 1000.0, 10.0, 3000.0, 0.0}),
                (15.0 * 58.0 - 0.138 * 3000.0) * 2.0 / 3600.0, 1e-12);
    EXPECT_DOUBLE_EQ(performance->FuelFlow(Request{POF_CRUISE, 70000.0, 230.0, 10000.0, 0.78}),
                     performance->GetA320Tables().GetCruiseFuelFlow(70000.0, 10000.0, 0.78));
    EXPECT_DOUBLE_EQ(performance->LegFuelFlow(-1), 0.0);
}

// The A320-family descent term reaches 0 at 6304 m and the A330's factor in metres never fell below
// 1: no flow is below the type's idle flow (400 and 900 kg/h), and the A330 flows fall with altitude.
// A leg is flown in the phase of its start, but T/C starts the cruise and T/D the descent, and an
// ETP (with the phase of the waypoint before it) flies on in the phase of the leg it lies on.
TEST_F(CPerformanceManagerFuelTest, EachLegIsFlownInThePhaseItBelongsTo)
{
    PlacePlan({{"RWY", RUNWAY_WAYPOINT, 0.0, POF_RUNWAY, NO_CSTR, 0.0, 0.0, 80.0},
               {"A", STANDARD_WAYPOINT, 20000.0, POF_CLIMB, NO_CSTR, 0.0, 0.0, 150.0},
               {"(ETP)", ETP_WAYPOINT, 10000.0, POF_CLIMB, NO_CSTR, 0.0, 0.0, 150.0},
               {"T/C", TOC_WAYPOINT, 20000.0, POF_CLIMB, NO_CSTR, 0.0, 0.0, 200.0},
               {"(ETP)", ETP_WAYPOINT, 20000.0, POF_CLIMB, NO_CSTR, 0.0, 0.0, 200.0},
               {"B", STANDARD_WAYPOINT, 20000.0, POF_CRUISE, NO_CSTR, 0.0, 0.0, 230.0},
               {"(T/D)", TOD_WAYPOINT, 20000.0, POF_CRUISE, NO_CSTR, 0.0, 0.0, 230.0},
               {"C", STANDARD_WAYPOINT, 20000.0, POF_DESCENT, NO_CSTR, 0.0, 0.0, 200.0},
               {"DEST", END_WAYPOINT, 20000.0, POF_DESCENT, NO_CSTR, 0.0, 0.0, 0.0}});
    const int32_t phases[] = {POF_RUNWAY, POF_CLIMB, POF_CLIMB, POF_CRUISE, POF_CRUISE,
                              POF_CRUISE, POF_DESCENT, POF_DESCENT, POF_DESCENT};
    for (int32_t slot = 0; slot < 9; ++slot) {
        EXPECT_EQ(performance->LegPhase(slot), phases[slot]) << slot;
    }
    EXPECT_EQ(performance->LegPhase(-1), POF_UNKNOWN);
}

TEST_F(CPerformanceManagerFuelTest, FlowsNeverBelowIdleAndTheA330FlowsFallWithAltitude)
{
    using Request = CPerformanceManager::FuelFlowRequest;
    struct Case {
        bool A320;
        int32_t Phase;
        double Altitude; // m
        double Flow;     // kg/s
    };
    const double a320Idle = 0.1111;
    const double a330Idle = 0.25;
    const Case cases[] = {
        {true, POF_DESCENT, 5000.0, a320Idle},   // (870 - 690) x 2 / 3600 = 0.1
        {true, POF_DESCENT, 6304.35, a320Idle},  // 0
        {true, POF_DESCENT, 10668.0, a320Idle},  // negative
        {true, POF_DESCENT, 12500.0, a320Idle},
        {false, POF_CLIMB, 0.0, 5.95},
        {false, POF_CLIMB, 3048.0, 5.95 * 0.8},    // 10,000 ft
        {false, POF_CLIMB, 6096.0, 5.95 * 0.6},    // 20,000 ft
        {false, POF_CLIMB, 10668.0, 5.95 * 0.4},   // 35,000 ft
        {false, POF_DESCENT, 0.0, 1.47},
        {false, POF_DESCENT, 10668.0, 1.47 * 0.4},
        {false, POF_UNKNOWN, 10668.0, 1.4 * 0.4},
    };
    for (const Case& c : cases) {
        if (c.A320) {
            performance->SetA320FamilyConstants();
        } else {
            performance->SetA330Constants();
        }
        EXPECT_NEAR(performance->FuelFlow(Request{c.Phase, 60000.0, 200.0, c.Altitude, 0.5}), c.Flow, 1e-4)
            << c.A320 << " " << c.Phase << " " << c.Altitude;
    }
    for (const bool a320 : {true, false}) {
        if (a320) {
            performance->SetA320FamilyConstants();
        } else {
            performance->SetA330Constants();
        }
        for (int32_t phase = POF_TAKEOFF; phase <= POF_DESCENT_LEVEL; ++phase) {
            double previous = 1e9;
            for (double altitude = 0.0; altitude <= 12500.0; altitude += 500.0) {
                const double flow = performance->FuelFlow(Request{phase, 40000.0, 100.0, altitude, 0.5});
                EXPECT_GE(flow, a320 ? a320Idle : a330Idle) << a320 << " " << phase << " " << altitude;
                if (phase != POF_CRUISE) {
                    EXPECT_LE(flow, previous) << a320 << " " << phase << " " << altitude;
                }
                previous = flow;
            }
        }
    }
}

TEST_F(CPerformanceManagerFuelTest, DiagnosticReadOutsUseTheA320Rates)
{
    record->HostInputs.FlightPhase = FmgsPhase::Cruise;
    EXPECT_DOUBLE_EQ(performance->FuelFlowAt(200000.0, 10000.0, 230.0, 0.8),
                     performance->GetA330Tables().GetCruiseFuelFlow(200000.0, 10000.0, 0.8));
    record->HostInputs.FlightPhase = FmgsPhase::Climb;
    EXPECT_NEAR(performance->FuelFlowAt(200000.0, 3000.0, 200.0, 0.5), 5.95 * A330AltitudeFactor(3000.0), 1e-12);
    const RateQuery query{3000.0, 150.0, 70000.0, 1.0};
    EXPECT_DOUBLE_EQ(performance->ClimbRateAt(70000.0, 3000.0, 150.0, 0.5),
                     performance->GetA320Tables().GetClimbRate(query));
    EXPECT_DOUBLE_EQ(performance->DescentRateAt(70000.0, 3000.0, 150.0, 0.5),
                     performance->GetA320Tables().GetDescentRate(query));
}

TEST_F(CPerformanceManagerFuelTest, PilotEntriesAndReset)
{
    performance->SetBlockFuel(120.0);
    EXPECT_DOUBLE_EQ(record->BlockFuelKg, 111000.0);
    EXPECT_DOUBLE_EQ(record->FuelOnBoard, 111000.0);
    EXPECT_DOUBLE_EQ(performance->GetBlockFuel(), 111000.0);
    EXPECT_DOUBLE_EQ(performance->GetFuelOnBoard(), 111000.0);
    performance->SetBlockFuel(-3.0);
    EXPECT_DOUBLE_EQ(record->BlockFuelKg, 0.0);
    performance->SetFuelOnBoard(150.0);
    EXPECT_DOUBLE_EQ(record->FuelOnBoard, 150000.0);
    EXPECT_DOUBLE_EQ(performance->GetFuelOnBoard(), 150000.0);
    performance->SetTaxiFuel(0.3);
    EXPECT_DOUBLE_EQ(record->TaxiFuel, 300.0);

    performance->ResetFuelEntries();
    EXPECT_DOUBLE_EQ(record->TaxiFuel, 200.0);
    EXPECT_DOUBLE_EQ(record->FinalFuelRecord.Fuel, 1000.0);
    EXPECT_EQ(record->FinalFuelRecord.Time, 0);
    EXPECT_EQ(record->FinalFuelRecord.FuelLarge, 0);
    EXPECT_DOUBLE_EQ(record->FuelOnBoard, 0.0);
    EXPECT_DOUBLE_EQ(record->BlockFuelKg, 0.0);
    EXPECT_EQ(record->FuelPlanningState, 0u);
}

TEST_F(CPerformanceManagerFuelTest, RouteReserveInPercentFollowsTheTrip)
{
    // Neither trip nor block fuel: no percentage.
    performance->SetRouteReserve(1.5, false);
    EXPECT_DOUBLE_EQ(record->RouteReserveFuel, 1500.0);
    EXPECT_DOUBLE_EQ(record->RouteReservePercent, -1.0);
    // Of the block fuel while there is no trip.
    record->BlockFuelKg = 30000.0;
    performance->SetRouteReserve(1.5, false);
    EXPECT_DOUBLE_EQ(record->RouteReservePercent, 5.0);

    record->TripFuel = 20000.0;
    performance->SetRouteReserve(5.0, true);
    EXPECT_DOUBLE_EQ(record->RouteReserveFuel, 1000.0);
    EXPECT_EQ(record->RouteReserveAsPercent, 1);
    record->TripFuel = 30000.0;
    performance->RecomputeRouteReserve();
    EXPECT_DOUBLE_EQ(record->RouteReserveFuel, 1500.0);
    EXPECT_DOUBLE_EQ(record->RouteReservePercent, 5.0);

    // As a weight it keeps its weight; only its percentage follows.
    performance->SetRouteReserve(1.5, false);
    record->TripFuel = 15000.0;
    performance->RecomputeRouteReserve();
    EXPECT_DOUBLE_EQ(record->RouteReserveFuel, 1500.0);
    EXPECT_DOUBLE_EQ(record->RouteReservePercent, 10.0);
    EXPECT_EQ(record->RouteReserveAsPercent, 0);
}

TEST_F(CPerformanceManagerFuelTest, FinalReserveAsTimeOrWeight)
{
    performance->SetFinalReserve(0.5, true);
    EXPECT_DOUBLE_EQ(record->FinalFuelRecord.Fuel, 3500.0);
    EXPECT_EQ(record->FinalFuelRecord.Time, 30);
    EXPECT_EQ(record->FinalFuelRecord.TimeLarge, 1);
    EXPECT_EQ(record->FinalFuelRecord.FuelLarge, 0);

    performance->SetFinalReserve(2.0, false);
    EXPECT_DOUBLE_EQ(record->FinalFuelRecord.Fuel, 2000.0);
    EXPECT_EQ(record->FinalFuelRecord.Time, performance->FuelToTime(2000.0, true));
    EXPECT_EQ(record->FinalFuelRecord.FuelLarge, 1);
    EXPECT_EQ(record->FinalFuelRecord.TimeLarge, 0);

    // The A320 family's refinement brings the time shown to the time entered.
    performance->SetA320FamilyConstants();
    performance->SetFinalReserve(0.75, true);
    EXPECT_EQ(record->FinalFuelRecord.Time, 45);
    EXPECT_NEAR(record->FinalFuelRecord.Fuel, (0.75 - 0.25) / 0.41 * 1000.0, 20.0);
}

TEST_F(CPerformanceManagerFuelTest, AlternateFuelEntries)
{
    const char* const ignored[] = {" NONE", "NONE ", "", "  "};
    for (const char* ident : ignored) {
        std::memset(record->AlternateIdent, 0, sizeof(record->AlternateIdent));
        std::memcpy(record->AlternateIdent, ident, std::strlen(ident));
        performance->SetAlternateFuel(2.5);
        EXPECT_DOUBLE_EQ(record->AlternateFuelRecord.Fuel, 0.0) << '"' << ident << '"';
        EXPECT_EQ(record->AlternateFuelRecord.FuelLarge, 0) << '"' << ident << '"';
    }
    // Five characters fill the field without a terminator.
    std::memcpy(record->AlternateIdent, "LFPOX", 5);
    performance->SetAlternateFuel(2.5);
    EXPECT_DOUBLE_EQ(record->AlternateFuelRecord.Fuel, 2500.0);
    EXPECT_EQ(record->AlternateFuelRecord.FuelLarge, 1);
    EXPECT_EQ(record->AlternateFuelRecord.Time, -1);
    // An entered fuel is not replaced by the computed one.
    performance->ComputeAlternateFuel(80000.0);
    EXPECT_DOUBLE_EQ(record->AlternateFuelRecord.Fuel, 2500.0);

    performance->ClearAlternateFuel();
    EXPECT_DOUBLE_EQ(record->AlternateFuelRecord.Fuel, 0.0);
    EXPECT_EQ(record->AlternateFuelRecord.FuelLarge, 0);
    EXPECT_EQ(record->AlternateFuelRecord.Time, -1);
}

TEST_F(CPerformanceManagerFuelTest, ComputedAlternateFuelByDistance)
{
    using Request = CPerformanceManager::FuelFlowRequest;
    record->LandingWeight = 150000.0;
    record->GreenDotTas = 120.0;
    record->AlternateFuel = 7.0;
    record->AlternateTime = 1234;
    const double climb = performance->FuelFlow(Request{POF_CLIMB, 150000.0, 120.0, 3000.0, 0.4});
    const double cruise = performance->FuelFlow(Request{POF_CRUISE, 150000.0, 120.0, 5000.0, 0.77});
    const double descent = performance->FuelFlow(Request{POF_DESCENT, 150000.0, 144.0, 5000.0, 0.7});

    performance->ComputeAlternateFuel(9.0);
    EXPECT_DOUBLE_EQ(record->AlternateFuelRecord.Fuel, 0.0);
    performance->ComputeAlternateFuel(kCPerformanceManagerFuelTestNaN);
    EXPECT_DOUBLE_EQ(record->AlternateFuelRecord.Fuel, 0.0);

    struct Case {
        double Distance;
        double Fuel;
    };
    const Case cases[] = {
        {30000.0, cruise * 540.0},
        {80000.0, (climb + descent) * 900.0},
        {300000.0, climb * 900.0 + cruise * (300000.0 / 144.0 - 1800.0) + descent * 900.0},
        // The cruise time is never negative.
        {100000.0, climb * 900.0 + descent * 900.0},
    };
    for (const Case& c : cases) {
        performance->ComputeAlternateFuel(c.Distance);
        EXPECT_NEAR(record->AlternateFuelRecord.Fuel, c.Fuel, 1e-6) << c.Distance;
        EXPECT_EQ(record->AlternateFuelRecord.Time, performance->FuelToTime(c.Fuel, true)) << c.Distance;
    }
    // The route manager's own alternate fields are its to keep.
    EXPECT_DOUBLE_EQ(record->AlternateFuel, 7.0);
    EXPECT_EQ(record->AlternateTime, 1234u);

    // Through the route manager's call.
    manager->ComputeAlternateFuel(80000.0);
    EXPECT_NEAR(record->AlternateFuelRecord.Fuel, (climb + descent) * 900.0, 1e-6);
}

TEST_F(CPerformanceManagerFuelTest, ExtraFuelAndRequiredFuel)
{
    record->TripFuel = 20000.0;
    record->TaxiFuel = 200.0;
    record->RouteReserveFuel = 1000.0;
    record->AlternateFuelRecord.Fuel = 3000.0;
    record->FinalFuelRecord.Fuel = 2000.0;
    record->BlockFuelKg = 30000.0;
    record->FuelOnBoard = 25000.0;
    record->DestinationEfob = 9000.0;
    // Trip, taxi, route reserve, alternate and final.
    performance->RequiredFuel();
    EXPECT_DOUBLE_EQ(record->PlannedBlockFuel, 26200.0);
    // In flight: the destination EFOB above the route reserve, the alternate and the final.
    performance->ComputeExtraFuel();
    EXPECT_DOUBLE_EQ(record->ExtraFuelRecord.Fuel, 9000.0 - 1000.0 - 3000.0 - 2000.0);
    EXPECT_EQ(record->ExtraFuelRecord.Time, performance->FuelToTime(3000.0, true));
    record->DestinationEfob = 5000.0;
    performance->ComputeExtraFuel();
    EXPECT_DOUBLE_EQ(record->ExtraFuelRecord.Fuel, -1000.0);
    EXPECT_EQ(record->ExtraFuelRecord.Time, 0);
    // On the ground: the block less taxi, trip and the reserves.
    record->OnGround = 1;
    performance->ComputeExtraFuel();
    EXPECT_DOUBLE_EQ(record->ExtraFuelRecord.Fuel, 3800.0);
    EXPECT_EQ(record->ExtraFuelRecord.Time, performance->FuelToTime(3800.0, true));
}

TEST_F(CPerformanceManagerFuelTest, HoldExitTime)
{
    record->HostInputs.CurrentTime = 36000;
    record->FuelOnBoard = 5000.0;
    record->ExtraFuelRecord.Fuel = 150.0;
    char text[32];
    uint32_t colour = 0;

    // Not holding: the type's default flow, no message.
    performance->ComputeHoldExitTime();
    EXPECT_DOUBLE_EQ(record->HoldExitFuel, 4850.0);
    EXPECT_EQ(record->HoldExitTime, 36060u); // 150 kg at 2.5 kg/s
    EXPECT_FALSE(performance->GetMessage(text, sizeof(text), colour));

    // Holding with 150 kg of extra fuel: the message on every call.
    record->HoldData.RouteStateFlag = 1;
    record->HostInputs.TotalFuelFlow = 3600.0f;
    for (int call = 0; call < 2; ++call) {
        performance->ComputeHoldExitTime();
        EXPECT_EQ(record->HoldExitTime, 36150u);
        ASSERT_TRUE(performance->GetMessage(text, sizeof(text), colour));
        EXPECT_STREQ(text, "TIME TO EXIT");
        EXPECT_EQ(colour, 1u);
    }
    // A host flow of 0 or NaN in the hold: the default flow, a real time.
    const float flows[] = {0.0f, -10.0f, std::numeric_limits<float>::quiet_NaN(),
                           std::numeric_limits<float>::infinity()};
    for (const float flow : flows) {
        record->HostInputs.TotalFuelFlow = flow;
        performance->ComputeHoldExitTime();
        EXPECT_EQ(record->HoldExitTime, 36060u) << flow;
    }
    performance->SetA320FamilyConstants();
    performance->ComputeHoldExitTime();
    EXPECT_EQ(record->HoldExitTime, 36000u + 135u); // 150 / 1.1111

    // 200 kg and more: no message; no extra fuel: no exit.
    performance->GetMessage(text, sizeof(text), colour);
    record->ExtraFuelRecord.Fuel = 200.0;
    performance->ComputeHoldExitTime();
    EXPECT_FALSE(performance->GetMessage(text, sizeof(text), colour));
    // Far beyond the clock's range: the last second, no undefined conversion.
    record->ExtraFuelRecord.Fuel = 1.0e300;
    performance->ComputeHoldExitTime();
    EXPECT_EQ(record->HoldExitTime, std::numeric_limits<uint32_t>::max());
    record->ExtraFuelRecord.Fuel = kCPerformanceManagerFuelTestNaN;
    performance->ComputeHoldExitTime();
    EXPECT_EQ(record->HoldExitTime, 0u);
    record->ExtraFuelRecord.Fuel = -1.0;
    performance->ComputeHoldExitTime();
    EXPECT_DOUBLE_EQ(record->HoldExitFuel, -2.0);
    EXPECT_EQ(record->HoldExitTime, 0u);
}

TEST_F(CPerformanceManagerFuelTest, FuelBurnStep)
{
    record->FuelOnBoard = 1000.0;
    record->HostInputs.HostFuelOnBoard = 987.0f;
    record->HostInputs.TotalFuelFlow = 3600.0f;
    EXPECT_FALSE(performance->FuelBurnStep(0.00009, 1.0));
    EXPECT_DOUBLE_EQ(record->FuelOnBoard, 1000.0);
    EXPECT_FALSE(performance->FuelBurnStep(kCPerformanceManagerFuelTestNaN, 1.0));
    ASSERT_TRUE(performance->FuelBurnStep(10.0, 2.0));
    EXPECT_DOUBLE_EQ(record->FuelOnBoard, 980.0);
    EXPECT_DOUBLE_EQ(record->HostFuelValue, 987.0);
    ASSERT_TRUE(performance->FuelBurnStep(100000.0, 1.0));
    EXPECT_DOUBLE_EQ(record->FuelOnBoard, 0.0);
    // A flow that is not a number leaves the fuel as it was.
    record->FuelOnBoard = 500.0;
    record->HostInputs.TotalFuelFlow = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(performance->FuelBurnStep(1.0, 1.0));
    EXPECT_DOUBLE_EQ(record->FuelOnBoard, 500.0);
    EXPECT_NE(std::strlen(performance->GetErrorText()), 0u);
}

// From the take-off on the host's fuel quantity is the fuel on board; a quantity that is no
// figure (not finite, not above 0) leaves the flow to burn, and before the take-off the crew's
// block stands whatever the host writes.
TEST_F(CPerformanceManagerFuelTest, TheHostsQuantityFromTheTakeOffOn)
{
    struct Case {
        uint32_t phase;
        float quantity;
        double expected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (const Case c : {Case{FmgsPhase::TakeOff, 7700.0f, 7700.0}, Case{FmgsPhase::Cruise, 6000.0f, 6000.0},
                         Case{FmgsPhase::Done, 5000.0f, 5000.0}, Case{FmgsPhase::Preflight, 7700.0f, 7990.0},
                         Case{FmgsPhase::Climb, 0.0f, 7990.0}, Case{FmgsPhase::Climb, -50.0f, 7990.0},
                         Case{FmgsPhase::Climb, nan, 7990.0}, Case{FmgsPhase::Climb, inf, 7990.0},
                         Case{FmgsPhase::Climb, 200000.0f, 111000.0}}) {
        record->FuelOnBoard = 8000.0;
        record->HostInputs.FlightPhase = c.phase;
        record->HostInputs.HostFuelOnBoard = c.quantity;
        record->HostInputs.TotalFuelFlow = 3600.0f;
        ASSERT_TRUE(performance->FuelBurnStep(10.0, 1.0)) << c.phase << " " << c.quantity;
        EXPECT_DOUBLE_EQ(record->FuelOnBoard, c.expected) << c.phase << " " << c.quantity;
    }
}

TEST_F(CPerformanceManagerFuelTest, EfobOnlyOnTheGround)
{
    BuildSamplePlan();
    const double legFuel[] = {1000.0, 2000.0, 3000.0, 4000.0};
    for (int32_t i = 0; i < 4; ++i) {
        manager->GetWayPoint(i)->SetLegFuel(legFuel[i]);
    }
    record->FuelOnBoard = 20000.0;
    performance->UpdateEfob();
    EXPECT_DOUBLE_EQ(manager->GetWayPoint(1)->GetEfob(), 0.0);

    record->OnGround = 1;
    performance->UpdateEfob();
    const double efob[] = {20000.0, 19000.0, 17000.0, 14000.0, 10000.0};
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(manager->GetWayPoint(i)->GetEfob(), efob[i]) << i;
    }
    EXPECT_DOUBLE_EQ(perf->DestinationEfob, 10000.0);
    EXPECT_DOUBLE_EQ(record->DestinationEfob, 10000.0);
}

// The sample plan (EGLL, BIG, DET, DVR, LFPG) on the ground, every waypoint in the phase at 200 m/s.
class CPerformanceManagerLegFuelTest : public PerformanceManagerFixture {
protected:
    void BuildPlanFlownIn(int32_t phase, double zfw, double fuelOnBoard)
    {
        BuildSamplePlan();
        record->ZeroFuelWeightKg = zfw;
        record->FuelOnBoard = fuelOnBoard;
        record->OnGround = 1;
        for (int32_t i = 0; i < 5; ++i) {
            CWayPoint* const point = manager->GetWayPoint(i);
            point->SetPhase(phase);
            point->SetTgtVtas(200.0);
        }
    }
};

TEST_F(CPerformanceManagerLegFuelTest, LegFuelRefresh)
{
    BuildPlanFlownIn(POF_CLIMB, 120000.0, 20000.0);
    performance->RefreshLegFuel();
    for (int32_t i = 0; i < 4; ++i) {
        const CWayPoint* const point = manager->GetWayPoint(i);
        EXPECT_NEAR(point->GetLegFuel(), 5.95 * std::min(point->GetDistToNext() / 200.0, 7000.0), 1e-6) << i;
    }
    // The destination's leg counts for nothing; the EFOBs follow the new leg fuel.
    EXPECT_DOUBLE_EQ(manager->GetWayPoint(4)->GetLegFuel(), 0.0);
    EXPECT_DOUBLE_EQ(manager->GetWayPoint(1)->GetEfob(), 20000.0 - manager->GetWayPoint(0)->GetLegFuel());
    performance->TripFromLegs();
    double sum = 0.0;
    for (int32_t i = 0; i < 4; ++i) {
        sum += manager->GetWayPoint(i)->GetLegFuel();
    }
    EXPECT_DOUBLE_EQ(record->TripFuel, sum);
    EXPECT_EQ(record->TripTime, performance->FuelToTime(sum, false));
}
} // namespace

// T/D goes in without the route measuring the plan again: the leg into it still runs to the
// waypoint after it. Both legs are taken from the positions, so the trip burns the leg once.
TEST_F(CPerformanceManagerLegFuelTest, TheLegIntoANewTopOfDescentIsNotBurntTwice)
{
    BuildPlanFlownIn(POF_CRUISE, 60000.0, 8000.0);
    const CWayPoint* const det = manager->GetWayPoint(2);
    const CWayPoint* const dvr = manager->GetWayPoint(3);
    const double leg = det->GetDistToNext();
    ASSERT_GT(leg, 10000.0);
    // Half way along DET-DVR.
    const double latitude = (det->GetLat() + dvr->GetLat()) / 2.0;
    const double longitude = (det->GetLong() + dvr->GetLong()) / 2.0;
    manager->InsertTopOfDescent(CRouteManager::PseudoPointEntry{3, latitude, longitude, 8839.0, 0.0, 200.0});
    ASSERT_EQ(manager->GetWayPoint(3)->GetType(), TOD_WAYPOINT);
    performance->RefreshLegFuel();
    const double seconds = manager->GetWayPoint(2)->GetLegFuel() / performance->LegFuelFlow(2) +
                           manager->GetWayPoint(3)->GetLegFuel() / performance->LegFuelFlow(3);
    EXPECT_NEAR(seconds, leg / 200.0, 0.01 * leg / 200.0);
}
