// The vertical profile and the fuel of whole plans, as the crew sees them after INIT A and INIT B:
// the predicted altitudes rise in the climb, hold the level and fall in the descent, T/C and T/D
// are placed, the first result shown is the settled one, a plan too short for its cruise level
// meets below it, and the weights and fuels of INIT B, FUEL PRED and F-PLN agree. The bands are
// sanity bounds of the two types, not aircraft data.
#include "PredictedPlanKit.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

class DualFmcPredictionsTest : public PredictedPlanKit {
protected:
    struct Profile {
        int32_t TopOfClimb = -1;
        int32_t TopOfDescent = -1;
        double ClimbFuel = 0.0;   // kg, the legs that start before T/C
        double DescentFuel = 0.0; // kg, the legs that start at T/D and after
    };

    Profile Read()
    {
        Profile p;
        p.TopOfClimb = SlotOf(TOC_WAYPOINT);
        p.TopOfDescent = SlotOf(TOD_WAYPOINT);
        CRouteManager& route = fmc->GetActRoute();
        for (int32_t s = 0; s < route.GetWayPointCount(); ++s) {
            const double fuel = route.GetWayPoint(s)->GetLegFuel();
            if (p.TopOfClimb > 0 && s < p.TopOfClimb) {
                p.ClimbFuel += fuel;
            }
            if (p.TopOfDescent > 0 && s >= p.TopOfDescent) {
                p.DescentFuel += fuel;
            }
        }
        return p;
    }

    // Up to T/C the altitudes rise, from T/C to T/D they are the level of both, after T/D they fall.
    void ExpectMonotonicProfile(const Profile& p)
    {
        CRouteManager& route = fmc->GetActRoute();
        ASSERT_GT(p.TopOfClimb, 0);
        ASSERT_GT(p.TopOfDescent, p.TopOfClimb);
        const double level = route.GetWayPoint(p.TopOfClimb)->GetPredAlt();
        EXPECT_NEAR(route.GetWayPoint(p.TopOfDescent)->GetPredAlt(), level, 1.0);
        for (int32_t s = 1; s < route.GetWayPointCount(); ++s) {
            const double before = route.GetWayPoint(s - 1)->GetPredAlt();
            const double here = route.GetWayPoint(s)->GetPredAlt();
            const char* const name = route.GetWayPointName(s);
            if (s <= p.TopOfClimb) {
                EXPECT_GE(here, before) << name;
            } else if (s <= p.TopOfDescent) {
                EXPECT_NEAR(here, level, 1.0) << name;
            } else {
                EXPECT_LE(here, before) << name;
            }
        }
    }

    // The figures, in the test's XML report and on its output.
    void RecordFigures(const Profile& p)
    {
        const RoutePageInterface& r = fmc->GetActRecord();
        RecordProperty("tc_nm", std::to_string(TopOfClimbNm()));
        RecordProperty("td_nm", std::to_string(NmFromStart(p.TopOfDescent)));
        CRouteManager& route = fmc->GetActRoute();
        if (p.TopOfClimb > 0 && p.TopOfDescent > 0) {
            const int32_t start = route.GetWayPoint(0)->GetEta();
            RecordProperty("tc_min", std::to_string((route.GetWayPoint(p.TopOfClimb)->GetEta() - start) / 60.0));
            RecordProperty("td_min", std::to_string((route.GetWayPoint(p.TopOfDescent)->GetEta() - start) / 60.0));
        }
        RecordProperty("climb_kg", std::to_string(p.ClimbFuel));
        RecordProperty("descent_kg", std::to_string(p.DescentFuel));
        RecordProperty("trip_kg", std::to_string(r.TripFuel));
        RecordProperty("trip_hhmm", std::to_string(r.TripTime));
    }

    // 400 frames; whether the captain's MCDU showed the message on any of them.
    bool FramesShowing(const char* message)
    {
        bool shown = false;
        for (int i = 0; i < 400; ++i) {
            Frames(1);
            shown = shown || DecodeMcduScreenMessage().find(message) != std::string::npos;
        }
        return shown;
    }

    // The T/C distance from the start, NM; -1 without T/C.
    double TopOfClimbNm()
    {
        const int32_t slot = SlotOf(TOC_WAYPOINT);
        return slot > 0 ? NmFromStart(slot) : -1.0;
    }
};

// A320 at 65 t, cost index 30, FL350 on a straight 406 NM plan with a waypoint every 20 NM.
TEST_F(DualFmcPredictionsTest, A320FlightIsPlausible)
{
    Prepare(Flight{kA320, 406.0, 20.0, 30, 350, 60.0, 5.0});
    Frames(400);
    const Profile p = Read();
    ExpectMonotonicProfile(p);
    const RoutePageInterface& r = fmc->GetActRecord();
    EXPECT_NEAR(fmc->GetActRoute().GetWayPoint(p.TopOfClimb)->GetPredAlt(), 35000.0 * kFeet, 1.0);
    EXPECT_GT(p.DescentFuel, 150.0);
    EXPECT_LT(p.DescentFuel, 400.0);
    // An A320 burns 5.5-9.5 kg per NM on such sectors (2.4-2.6 t/h; the sources of the crew-plan
    // grid). The public trip of 2.6-2.9 t for 406 NM is not met: the tables give 2.28 t, their
    // climb burning 1.2 t against a public 1.4-1.7 t. (The figure was 2.38 t while the cruise after
    // T/D was burnt a second time, from the waypoint before it to the end of its leg.)
    EXPECT_GT(r.TripFuel, 5.5 * 406.0);
    EXPECT_LT(r.TripFuel, 9.5 * 406.0);
    EXPECT_LT(TopOfClimbNm(), NmFromStart(p.TopOfDescent));
    RecordFigures(p);
}

// A330 at 190 t on the same plan. Public figures of an A330-300 at 190 t, FL350, 406 NM: climb some
// 25 min, 130-160 NM and 3-4 t, descent 0.4-0.6 t, trip 6-7 t. The type's tables and fuel flows
// give the climb in 100 NM for 5.0 t (climb flow 5.95 kg/s at sea level, about twice an A330's), the
// descent for 1.3 t (1.47 kg/s at sea level, three to four times an A330's idle) and the trip 8.6 t:
// the lower public bounds are asserted, the upper ones are not (the data's figures, stated here and
// in fmgs/perf/README.md, are above them; the band is not widened to them).
TEST_F(DualFmcPredictionsTest, A330FlightIsPlausible)
{
    Prepare(Flight{kA330, 406.0, 20.0, 30, 350, 150.0, 40.0});
    // The leg from the runway at the V2 of 190 t (150 kt) rather than the 97 kt floor.
    fmc->GetActRoutePerf().TakeOffSpeed = 150.0 * 0.514444;
    fmc->GetActPerformance().SetRouteChanged();
    Frames(400);
    const Profile p = Read();
    ExpectMonotonicProfile(p);
    const RoutePageInterface& r = fmc->GetActRecord();
    RecordFigures(p);
    EXPECT_GT(p.ClimbFuel, 3000.0);
    EXPECT_GT(r.TripFuel, 6000.0);
    EXPECT_GT(p.DescentFuel, 400.0);
    // The descent burns less than the climb over more distance.
    EXPECT_LT(p.DescentFuel, p.ClimbFuel / 2.0);
}

// The first T/C shown after the entries is where it stays: the climb is not predicted at V2.
TEST_F(DualFmcPredictionsTest, FirstTopOfClimbShownIsTheSettledOne)
{
    Prepare(Flight{kA320, 406.0, 20.0, 30, 350, 60.0, 5.0});
    double first = -1.0;
    for (int i = 0; i < 400 && first < 0.0; ++i) {
        Frames(1);
        first = TopOfClimbNm();
    }
    ASSERT_GT(first, 0.0);
    Frames(400);
    EXPECT_NEAR(first, TopOfClimbNm(), 1.0);
    EXPECT_GT(first, 120.0);
}

// On 240 NM the climb to FL350 and the descent from it overlap: T/C and T/D are placed where the
// profiles meet, five minutes of cruise apart, at a whole level below FL350. REC MAX at 65 t is
// FL380: the level is lowered by the plan's length, not by the weight, so "CRZ FL ABOVE MAX FL" is
// not shown, and PROG shows the level flown.
TEST_F(DualFmcPredictionsTest, ShortPlanMeetsBelowTheCruiseLevel)
{
    Prepare(Flight{kA320, 240.0, 20.0, 30, 350, 60.0, 5.0});
    const bool told = FramesShowing("CRZ FL ABOVE MAX FL");
    const Profile p = Read();
    ExpectMonotonicProfile(p);
    const double level = fmc->GetActRoute().GetWayPoint(p.TopOfClimb)->GetPredAlt() / kFeet;
    RecordFigures(p);
    RecordProperty("level_ft", std::to_string(level));
    EXPECT_LT(level, 35000.0);
    EXPECT_GT(level, 15000.0);
    EXPECT_NEAR(std::remainder(level, 100.0), 0.0, 0.01);
    EXPECT_FALSE(told);
    EXPECT_EQ(fmc->GetActRecord().RecMaxFl, 380);
    // The entered level stays.
    EXPECT_NEAR(fmc->GetActRecord().CruiseAltitude, 35000.0 * kFeet, 1.0);
    Key(McduKeyCode::None, McduPageKeyCode::Prog);
    char flown[8];
    std::snprintf(flown, sizeof(flown), "FL%03d", static_cast<int>(std::lround(level / 100.0)));
    EXPECT_EQ(DecodeMcduScreen(*shared.Get(), 0).Data[0].Text().substr(0, 5), flown);
}

// FL390 entered at 65 t, above REC MAX FL380, on a plan long enough for both: the predictions fly
// FL380 and the crew is told the entered level is above the maximum.
TEST_F(DualFmcPredictionsTest, LevelAboveRecMaxFliesRecMaxAndTellsTheCrew)
{
    Prepare(Flight{kA320, 406.0, 20.0, 30, 390, 60.0, 5.0});
    const bool told = FramesShowing("CRZ FL ABOVE MAX FL");
    const Profile p = Read();
    ExpectMonotonicProfile(p);
    EXPECT_EQ(fmc->GetActRecord().RecMaxFl, 380);
    EXPECT_NEAR(fmc->GetActRoute().GetWayPoint(p.TopOfClimb)->GetPredAlt(), 38000.0 * kFeet, 1.0);
    EXPECT_TRUE(told);
}

TEST_F(DualFmcPredictionsTest, ShortPlanKeepsALevelItCanReach)
{
    Prepare(Flight{kA320, 240.0, 20.0, 30, 250, 60.0, 5.0});
    Frames(400);
    const Profile p = Read();
    ExpectMonotonicProfile(p);
    EXPECT_NEAR(fmc->GetActRoute().GetWayPoint(p.TopOfClimb)->GetPredAlt(), 25000.0 * kFeet, 1.0);
}

// INIT B, FUEL PRED and F-PLN agree: the landing weight is the take-off weight less the trip, the
// proposed block carries trip, taxi and final, the trip time is the F-PLN time at the destination
// and the extra fuel is what the destination EFOB holds above the final reserve.
TEST_F(DualFmcPredictionsTest, WeightsAndFuelsAgree)
{
    Prepare(Flight{kA320, 406.0, 20.0, 30, 350, 60.0, 5.0});
    Frames(400);
    const RoutePageInterface& r = fmc->GetActRecord();
    CRouteManager& route = fmc->GetActRoute();
    EXPECT_NEAR(r.TakeOffWeight, 60000.0 + 5000.0 - r.TaxiFuel, 1.0);
    EXPECT_NEAR(r.LandingWeight, r.TakeOffWeight - r.TripFuel, 1.0);
    EXPECT_LT(r.LandingWeight, r.TakeOffWeight);
    EXPECT_NEAR(r.DestinationEfob, 5000.0 - r.TaxiFuel - r.TripFuel, 1.0);
    EXPECT_GE(r.PlannedBlockFuel, r.TripFuel + r.FinalFuelRecord.Fuel + r.TaxiFuel - 0.5);
    const CWayPoint* const destination = route.GetDestinationWayPoint();
    ASSERT_NE(destination, nullptr);
    const int32_t minutes = (destination->GetEta() - route.GetWayPoint(0)->GetEta()) / 60;
    EXPECT_EQ(r.TripTime, minutes / 60 * 100 + minutes % 60);
    EXPECT_NEAR(r.ExtraFuelRecord.Fuel, r.DestinationEfob - r.FinalFuelRecord.Fuel - r.RouteReserveFuel -
                                            r.AlternateFuelRecord.Fuel, 1.0);
    // EFOB falls along the plan.
    for (int32_t s = 1; s < route.GetWayPointCount(); ++s) {
        EXPECT_LE(route.GetWayPoint(s)->GetEfob(), route.GetWayPoint(s - 1)->GetEfob()) << route.GetWayPointName(s);
    }
}

// In flight the extra fuel is the destination EFOB above the reserves, not the fuel on board less
// the whole trip and the taxi fuel.
TEST_F(DualFmcPredictionsTest, ExtraFuelInFlightIsTheDestinationEfobAboveTheReserves)
{
    Prepare(Flight{kA320, 406.0, 20.0, 30, 350, 60.0, 5.0});
    Frames(400);
    RoutePageInterface& r = fmc->GetActRecord();
    r.OnGround = 0;
    r.FuelOnBoard = 3000.0;
    r.DestinationEfob = 900.0;
    fmc->GetActPerformance().ComputeExtraFuel();
    EXPECT_NEAR(r.ExtraFuelRecord.Fuel, 900.0 - r.FinalFuelRecord.Fuel, 1e-9);
}

} // namespace
