// Whole flights from Heathrow to Charles de Gaulle on company route RTE1 (cost index 30, FL290)
// over the real computer, keyed by the crew and flown by a host (WholeFlightKit.h): every waypoint
// becomes the TO waypoint in order and is sequenced up to the destination, T/C and T/D are placed
// and passed, the fuel on board follows the host's, the EFOBs fall and the predicted altitudes rise
// and fall along the plan, and the ND's TO block follows the computer's TO waypoint.
#include "WholeFlightKit.h"

namespace {

class CDualFmcWholeFlightTest : public WholeFlightKit {
protected:
    static constexpr double kBurningLeg = 9260.0;  // m (5 NM)

    // Before take-off the EFOB falls over every leg of some length, and the trip fuel is what the
    // EFOBs burn from the origin to the destination.
    void CheckPlannedFuel()
    {
        const int32_t end = DestinationSlot();
        ASSERT_GT(end, 1);
        for (int32_t slot = 1; slot <= end; ++slot) {
            CWayPoint* const point = Route().GetWayPoint(slot);
            if (point->GetDistFromPrev() > kBurningLeg) {
                EXPECT_LT(point->GetEfob(), Route().GetWayPoint(slot - 1)->GetEfob() - 1.0)
                    << "no fuel burnt on the leg into " << point->GetName();
            }
        }
        EXPECT_NEAR(Record().TripFuel, Route().GetWayPoint(0)->GetEfob() - Route().GetWayPoint(end)->GetEfob(), 2.0);
    }

    // The route the ND is streamed after a DIR TO gives the active leg: route point 0 is T.P, a
    // plain point where the aircraft was, and its turn start (where the ND's first leg ends) is on
    // the great circle to the TO waypoint, at most at it.
    void CheckStreamedDirectLeg()
    {
        const GeoPoint aircraft{longitude, latitude};
        const CWayPoint* const to = Route().GetWayPoint(1);
        ASSERT_NE(to, nullptr);
        const GeoPoint toPosition{to->GetLong(), to->GetLat()};
        RoutePointRecord first{};
        bool streamed = false;
        for (int frame = 0; frame < 400 && !streamed; ++frame) {
            Hold(1);
            const RoutePointRecord& mail = shared->cockpit.FmgsRouteForNd.NdMail;
            if (mail.Index == 0 && mail.UniqueId == Route().GetWayPoint(0)->GetUniqueId()) {
                first = mail;
                streamed = true;
            }
        }
        ASSERT_TRUE(streamed) << "T.P never streamed";
        EXPECT_EQ(std::string(first.Ident, strnlen(first.Ident, sizeof(first.Ident))), "T.P");
        EXPECT_EQ(first.Kind, static_cast<uint32_t>(STANDARD_WAYPOINT));
        EXPECT_LT(GreatCircleDistance(aircraft, GeoPoint{first.Longitude, first.Latitude}), 2000.0);
        const GeoPoint end{first.TurnStartLongitude, first.TurnStartLatitude};
        const double toEnd = GreatCircleDistance(aircraft, end);
        const double toTo = GreatCircleDistance(aircraft, toPosition);
        EXPECT_LE(toEnd, toTo + 100.0);
        EXPECT_GT(toEnd, 1000.0) << "the leg ends at its start";
        EXPECT_NEAR(CRouteManager::CourseAtLegStart(aircraft, end), CRouteManager::CourseAtLegStart(aircraft, toPosition), 1.0);
    }

    // The checks every flight shares: planned, the waypoints that become the TO waypoint in turn;
    // sequenced, those that become the FROM waypoint (all but the destination by default).
    void CheckFlight(const Pass& pass, const std::vector<std::string>& planned,
                     std::vector<std::string> sequenced = {})
    {
        if (sequenced.empty()) {
            sequenced.assign(planned.begin(), planned.end() - 1);
        }
        ASSERT_TRUE(pass.Arrived) << "after " << pass.Frames << " frames, TO " << (pass.Tos.empty() ? "" : pass.Tos.back());
        std::vector<std::string> tos;
        std::vector<std::string> computed;
        // The profile's points by their kind: their idents differ on F-PLN ("T/C", "(T/D)").
        const bool climbPassed = std::find(pass.ToKinds.begin(), pass.ToKinds.end(), TOC_WAYPOINT) != pass.ToKinds.end();
        const bool descentPassed = std::find(pass.ToKinds.begin(), pass.ToKinds.end(), TOD_WAYPOINT) != pass.ToKinds.end();
        for (size_t i = 0; i < pass.Tos.size(); ++i) {
            std::vector<std::string>& list = IsComputedKind(pass.ToKinds[i]) ? computed : tos;
            // A computed point placed again before the TO waypoint makes it the TO waypoint twice.
            if (list.empty() || list.back() != pass.Tos[i]) {
                list.push_back(pass.Tos[i]);
            }
        }
        EXPECT_EQ(tos, planned);
        // Each TO waypoint before the destination became the FROM waypoint: it was sequenced.
        std::vector<std::string> froms;
        for (const std::string& from : pass.Froms) {
            if (std::find(planned.begin(), planned.end(), from) != planned.end()) {
                froms.push_back(from);
            }
        }
        EXPECT_EQ(froms, sequenced);
        EXPECT_TRUE(pass.TopOfClimbSeen);
        EXPECT_TRUE(pass.TopOfDescentSeen);
        EXPECT_TRUE(climbPassed) << "T/C never passed";
        EXPECT_TRUE(descentPassed) << "T/D never passed";
        EXPECT_LT(pass.TopOfClimbOffLeg, 200.0);
        EXPECT_EQ(pass.TopOfClimbBehind, 0);
        EXPECT_EQ(pass.NdMismatches, 0);
        EXPECT_LT(pass.EfobRise, 10.0) << "the EFOB rose at " << pass.EfobRiseAt << " as it became the TO waypoint";

        // The fuel on board the pages show (the record's; the performance keeps a copy refreshed each
        // pass) is the host's, and lower than the block.
        EXPECT_NEAR(pass.FobAtCruise, pass.HostFobAtCruise, 50.0);
        EXPECT_LT(pass.FobAtCruise, type.BlockKg);
        EXPECT_NEAR(Record().FuelOnBoard, fob, 50.0);
        ASSERT_FALSE(pass.EfobsAtCruise.empty());
        for (size_t i = 1; i < pass.EfobsAtCruise.size(); ++i) {
            EXPECT_LE(pass.EfobsAtCruise[i], pass.EfobsAtCruise[i - 1] + 1.0) << "EFOB rises at " << i;
            // Every leg of some length burns fuel, those from the profile's points too.
            if (pass.LegsAtCruise[i] > kBurningLeg) {
                EXPECT_LT(pass.EfobsAtCruise[i], pass.EfobsAtCruise[i - 1] - 1.0) << "no fuel burnt into slot " << i + 1;
            }
        }
        EXPECT_LT(pass.EfobsAtCruise.back(), pass.FobAtCruise);
        EXPECT_GT(pass.EfobsAtCruise.back(), 0.0);

        // Up to the highest predicted altitude they rise, then they fall.
        const std::vector<double>& altitudes = pass.AltitudesInClimb;
        ASSERT_FALSE(altitudes.empty());
        const size_t top = static_cast<size_t>(std::max_element(altitudes.begin(), altitudes.end()) - altitudes.begin());
        for (size_t i = 1; i < altitudes.size(); ++i) {
            if (i <= top) {
                EXPECT_GE(altitudes[i], altitudes[i - 1] - 1.0) << "predicted altitude falls in the climb at " << i;
            } else {
                EXPECT_LE(altitudes[i], altitudes[i - 1] + 1.0) << "predicted altitude rises in the descent at " << i;
            }
        }
    }
};

TEST_F(CDualFmcWholeFlightTest, A320AsLoadedWithItsEquiTimePoint)
{
    Start(A320());
    KeyThePreflight();
    EXPECT_TRUE(HasKind(ETP_WAYPOINT));
    CheckPlannedFuel();
    // With its references at the origin and the destination the ETP is the point of the time half
    // way between their ETAs, on a leg, not on a waypoint (it sat on DVR, placed once before the
    // predictions gave the legs their speeds).
    for (int32_t slot = 1; slot + 1 < Route().GetWayPointCount(); ++slot) {
        const CWayPoint* const etp = Route().GetWayPoint(slot);
        if (etp->GetType() != ETP_WAYPOINT) {
            continue;
        }
        EXPECT_NEAR(etp->GetEta(), static_cast<double>(Record().EtpEtaTime), 30.0);
        EXPECT_GT(etp->GetDistFromStart() - Route().GetWayPoint(slot - 1)->GetDistFromStart(), 1852.0);
        EXPECT_GT(Route().GetWayPoint(slot + 1)->GetDistFromStart() - etp->GetDistFromStart(), 1852.0);
    }
    const std::vector<std::string> planned = PlannedIdents();
    EXPECT_EQ(planned, (std::vector<std::string>{"LON", "OCK", "BIG", "DET", "DVR", "MOPAR", "PON", "LFPG"}));
    const Pass pass = Fly();
    CheckFlight(pass, planned);
}

TEST_F(CDualFmcWholeFlightTest, A320WithTheEquiTimePointRemovedByTheCrew)
{
    Start(A320());
    KeyThePreflight();
    RemoveEtp();
    EXPECT_FALSE(HasKind(ETP_WAYPOINT));
    EXPECT_EQ(Record().EtpRemoved, 1);
    const std::vector<std::string> planned = PlannedIdents();
    ASSERT_EQ(planned.size(), 8U);
    const Pass pass = Fly();
    CheckFlight(pass, planned);
    EXPECT_FALSE(HasKind(ETP_WAYPOINT));
}

// A host with no taxi phase that takes off with the block less what its engines burnt before
// (the start-up and taxi fuel, 0.3 t, never shown in its fuel flow): the computer's fuel on board
// is the host's quantity from the take-off on, not the block less the flow alone (it stayed 0.3 t
// above the host's for the whole flight).
TEST_F(CDualFmcWholeFlightTest, A320TakesTheHostsFuelQuantityFromTheTakeOff)
{
    Start(A320());
    KeyThePreflight();
    const std::vector<std::string> planned = PlannedIdents();
    fob = type.BlockKg - 300.0;
    const Pass pass = Fly();
    CheckFlight(pass, planned);
}

// The A330 fit in process: its type, its key records, its INIT B order (ZFWCG/ZFW).
TEST_F(CDualFmcWholeFlightTest, A330AsLoaded)
{
    Start(A330());
    EXPECT_EQ(fmc->IsA320Family(), 0);
    EXPECT_EQ(fmc->GetKeyRecord(0), &shared->cockpit.McduKeys[0]);
    KeyThePreflight();
    EXPECT_NEAR(Record().ZeroFuelWeightKg, 170000.0, 1.0);
    CheckPlannedFuel();
    const std::vector<std::string> planned = PlannedIdents();
    ASSERT_EQ(planned.size(), 8U);
    const Pass pass = Fly();
    CheckFlight(pass, planned);
}

// DIR TO DVR with BIG the TO waypoint: DET leaves the plan, T.P becomes the FROM waypoint, a
// plain point, and the flight goes on to the destination. The direct leg is long (about 60 NM)
// and the host climbs faster than predicted: the T/C must follow the aircraft on that leg, so that
// it is passed before the level-off.
TEST_F(CDualFmcWholeFlightTest, A320WithADirectTo)
{
    Start(A320());
    KeyThePreflight();
    bool done = false;
    const Pass pass = Fly([&] {
        const CWayPoint* to = Route().GetToWayPoint();
        if (!done && to != nullptr && Ident(to) == "BIG" && phase >= FmgsPhase::Climb) {
            done = true;
            DirectTo("DVR");
            ASSERT_STREQ(Route().GetWayPoint(0)->GetName(), "T.P");
            EXPECT_EQ(Route().GetWayPoint(0)->GetType(), STANDARD_WAYPOINT);
            EXPECT_EQ(PlannedIdents().front(), "DVR");
            CheckStreamedDirectLeg();
        }
    });
    EXPECT_TRUE(done);
    CheckFlight(pass, {"LON", "OCK", "BIG", "DVR", "MOPAR", "PON", "LFPG"}, {"LON", "OCK", "DVR", "MOPAR", "PON"});
}

// A hold at DVR entered in the cruise as a crew would (lateral revision, HOLD, INSERT): the
// deceleration point and the hold go in front of DVR, the aircraft flies the hold for a whole
// circuit, the crew asks for the exit on F-PLN (the hold line's right key), and the flight goes on
// from DVR to the destination.
TEST_F(CDualFmcWholeFlightTest, A320WithAHold)
{
    Start(A320());
    KeyThePreflight();
    const std::vector<std::string> planned = PlannedIdents();
    bool entered = false;
    bool exitAsked = false;
    const Pass pass = Fly([&] {
        if (!entered && phase == FmgsPhase::Cruise) {
            entered = true;
            EnterHold("DVR");
            ASSERT_TRUE(HasKind(HOLD_WAYPOINT));
        }
        if (!exitAsked && Record().HoldData.RouteStateFlag != 0 && Record().HoldData.HoldCircuit >= 1) {
            exitAsked = true;
            ExitHold();
            EXPECT_EQ(Record().HoldData.HoldExitArmed, 1);
        }
    });
    EXPECT_TRUE(entered);
    EXPECT_TRUE(exitAsked);
    EXPECT_GE(pass.HoldCircuits, 1);
    EXPECT_FALSE(HasKind(HOLD_WAYPOINT));
    // The hold's deceleration point carries its fix's ident.
    std::vector<std::string> flown = planned;
    const auto fix = std::find(flown.begin(), flown.end(), "DVR");
    ASSERT_NE(fix, flown.end());
    flown.insert(fix, {"DVR", "HOLD"});
    CheckFlight(pass, flown);
}

} // namespace
