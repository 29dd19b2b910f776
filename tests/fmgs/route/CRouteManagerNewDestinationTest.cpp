// NEW DEST: applying and dropping the request that the lateral-revision page stores.
#include "AlternatePlanKit.h"

namespace {

// Fills the request fields in the record by hand and then calls the manager directly, without a
// pass, so that a test sees the effect of one call. The plan is read back as a list of names, in
// which "---" is the end-of-route entry.
class CRouteManagerNewDestinationTest : public AlternatePlanKit {
protected:
    // A request for EHAM from the slot.
    void Request(int32_t slot)
    {
        record->NewDestinationPending = 1;
        record->NewDestinationSlot = slot;
        record->NewDestinationAirportIndex = AirportIndex("EHAM");
        SafeCopy(record->NewDestinationIdent, "EHAM", sizeof(record->NewDestinationIdent));
        record->NewDestinationLatitude = 52.3086;
        record->NewDestinationLongitude = 4.7639;
        // The elevation is below zero, which shows that the sign survives when it becomes the
        // target altitude of the destination waypoint.
        record->NewDestinationElevation = -3.4;
    }
};

TEST_F(CRouteManagerNewDestinationTest, TheOldRouteIsCutAndTheDestinationBecomesTheNewAirport)
{
    BuildPlanWithAlternate();
    manager->GetWayPoint(1)->SetTgtAlt(9000.0, POF_CRUISE);
    manager->GetWayPoint(2)->SetTgtAlt(11000.0, POF_CRUISE);
    manager->GetWayPoint(3)->SetTgtAlt(11000.0, POF_CRUISE);
    // Slots 0 to 2 stay in front of the requested slot. Detling remains the last old waypoint and
    // the new airport takes slot 3.
    Request(3);
    manager->ApplyNewDestination(0);
    EXPECT_EQ(Names(), (std::vector<std::string>{"EGLL", "BIG", "DET", "EHAM", "---"}));
    const CWayPoint* const destination = manager->GetWayPoint(3);
    EXPECT_EQ(destination->GetType(), END_WAYPOINT);
    EXPECT_DOUBLE_EQ(destination->GetLat(), 52.3086);
    EXPECT_DOUBLE_EQ(destination->GetTgtAlt(), -3.4);
    EXPECT_STREQ(record->DestinationIdent, "EHAM");
    EXPECT_EQ(record->DestinationAirportIndex, AirportIndex("EHAM"));
    // The elevation reaches the waypoint's target altitude only; the record's own destination
    // elevation is 0 after the call.
    EXPECT_EQ(record->DestinationElevation, 0.0);
    EXPECT_EQ(record->DestinationChanged, 1);
    EXPECT_DOUBLE_EQ(record->CruiseAltitude, 11000.0);
    // The text is in whole feet, not hundreds: 11000 m / 0.3048 is 36089.2, written as 36089.
    EXPECT_STREQ(CruiseFlText(*record), "36089");
    EXPECT_EQ(CruiseFlEntered(*record), 1);
    // The request is used up by the call. Its pending flag and ident are cleared, while the
    // rebuilt and event flags are raised.
    EXPECT_EQ(record->NewDestinationPending, 0);
    EXPECT_STREQ(record->NewDestinationIdent, "");
    EXPECT_EQ(record->RouteRebuilt, 1);
    EXPECT_EQ(record->NewDestinationEvent, 1);
    EXPECT_TRUE(manager->IsPlanConsistent());
}

TEST_F(CRouteManagerNewDestinationTest, WithoutTargetAltitudesTheCruiseIsTheAircraftsAltitude)
{
    BuildLondonParis();
    record->HostInputs.AircraftAltitude = 3048.1F;
    Request(2);
    manager->ApplyNewDestination(0);
    // The expected value goes through float as well, since 3048.1F widened to double is not the
    // same number as 3048.1. In feet it is just over 10000.
    EXPECT_DOUBLE_EQ(record->CruiseAltitude, static_cast<double>(3048.1F));
    EXPECT_STREQ(CruiseFlText(*record), "10000");
}

TEST_F(CRouteManagerNewDestinationTest, ASlotAfterTheOldDestinationCutsToTheEndOfRoute)
{
    BuildLondonParis();
    Place(Point{"XTRA", STANDARD_WAYPOINT, 49.0, 3.0});
    Place(Point{"YTRA", STANDARD_WAYPOINT, 49.0, 3.5});
    // The slots are now LFPG 4, XTRA 5, YTRA 6 and end of route 7. The cut from slot 6 removes
    // YTRA alone, and LFPG turns into EHAM in its own place, so XTRA still follows it.
    manager->InsertEndOfRoute(7);
    Request(6);  // YTRA, after LFPG: the cut reaches END_OF_ROUTE
    manager->ApplyNewDestination(0);
    EXPECT_EQ(Names(), (std::vector<std::string>{"EGLL", "BIG", "DET", "DVR", "EHAM", "XTRA", "---"}));

    NewPlan();
    BuildLondonParis();
    manager->InsertEndOfRoute(5);
    Request(6);  // END_OF_ROUTE lies before the slot too: nothing is cut
    manager->ApplyNewDestination(0);
    EXPECT_EQ(Names(), (std::vector<std::string>{"EGLL", "BIG", "DET", "DVR", "EHAM", "---"}));
}

TEST_F(CRouteManagerNewDestinationTest, OnlyTwentyEightAlternatePointsBecomePlain)
{
    BuildPlanWithAlternate();
    // Two more than the limit of 28, so R28 and R29 show what happens to the excess: they are
    // removed and do not stay behind as alternate points.
    AddAltRoutePoints(30);
    Request(4);
    manager->ApplyNewDestination(0);
    // The plain copies go in front of the slot before the new one.
    const std::vector<std::string> names = Names();
    // Four route names, 28 copies, the new destination and the end of route make 34. The copies
    // fill slots 3 to 30, which puts DVR behind them in slot 31.
    ASSERT_EQ(names.size(), 4U + 28U + 2U);
    for (int32_t i = 0; i < 28; ++i) {
        const waypoint& copy = manager->GetWayPoint(3 + i)->Record();
        EXPECT_EQ(names[3 + i], Formatted("R%02d", i));
        EXPECT_EQ(copy.type, STANDARD_WAYPOINT);
        EXPECT_EQ(copy.pof, POF_UNKNOWN);
        EXPECT_EQ(copy.database_id, 999999);
        EXPECT_STREQ(copy.airway, " ");
    }
    EXPECT_EQ(CountOfKind(ALTNRTE), 0);
    EXPECT_EQ(manager->FindSlotByName("R28"), -1);
    EXPECT_EQ(manager->GetAlternateSlot(), -1);
}

// Kept, the alternate route is copied once, in front of the new destination, and not also made
// plain where the old route was cut.
TEST_F(CRouteManagerNewDestinationTest, TheAlternateRouteIsKeptInFrontOfTheNewDestinationWhenAsked)
{
    BuildPlanWithAlternate();
    AddAltRoutePoints(2);
    record->NewDestKeepAltn = 1;
    record->AltnRouteEntered = 1;
    // The first copied point receives this ground speed as its target speed, as checked below.
    record->HostInputs.GroundSpeed = 140.0F;
    Request(4);
    manager->ApplyNewDestination(0);
    // Here the copies stand behind DVR, directly before EHAM. Points made plain by the cut would
    // stand in front of DVR, as in the test above, and a second copy would lengthen the list.
    EXPECT_EQ(Names(), (std::vector<std::string>{"EGLL", "BIG", "DET", "DVR", "R00", "R01", "EHAM", "---"}));
    EXPECT_DOUBLE_EQ(manager->GetWayPoint(4)->Record().tgt_ias_spd, 140.0);
    EXPECT_EQ(CountOfKind(ALTNRTE), 0);
}

TEST_F(CRouteManagerNewDestinationTest, TheEtpIsGoneUntilTheNextPass)
{
    BuildTimedPlan();
    SetAirportReferences();
    manager->UpdateEtp();
    ASSERT_EQ(EtpSlot(), 3);  // after DET
    Request(5);               // the old destination, LFPG after the ETP
    manager->ApplyNewDestination(0);
    EXPECT_EQ(EtpSlot(), -1);
    // The ETP disappears with the rebuilt route, but this does not count as a removal in the
    // record, so UpdateEtp can place it again.
    EXPECT_EQ(record->EtpRemoved, 0);
    // The waypoints behind the ETP have moved down one slot, so the times are set anew before
    // UpdateEtp runs. Slot 4 now holds the destination and gets 43200 seconds, which is 12 hours.
    SetEtas(kEtas);
    manager->GetWayPoint(4)->SetEta(43200);  // EHAM, the old LFPG waypoint
    manager->UpdateEtp();
    EXPECT_EQ(EtpSlot(), 3);
}

TEST_F(CRouteManagerNewDestinationTest, NoPendingRequestChangesNothing)
{
    BuildPlanWithAlternate();
    // Request is not called, so the slot is the only field set. At -1 the call must log the
    // refusal and leave before it touches the plan or the event flags.
    record->NewDestinationSlot = -1;
    const std::vector<std::string> names = Names();
    LogCapture log;
    manager->ApplyNewDestination(0);
    EXPECT_NE(log.Text().find("CRouteManager::ApplyNewDestination->New destination slot -1 outside the plan"),
              std::string::npos);
    EXPECT_EQ(Names(), names);
    EXPECT_EQ(record->NewDestinationEvent, 0);
    EXPECT_EQ(record->RouteRebuilt, 0);
}

TEST_F(CRouteManagerNewDestinationTest, DroppingTheRequestDeletesItsTemporaryDestination)
{
    BuildLondonParis();
    Request(2);
    // The temporary destination is found by its unique id, not by a slot. DVR plays that part
    // here, so it is DVR that disappears while the requested slot 2 keeps DET.
    record->NewDestWayPointId = manager->GetSlotUniqueId(3);
    manager->ClearNewDestination();
    EXPECT_EQ(Names(), (std::vector<std::string>{"EGLL", "BIG", "DET", "LFPG"}));
    EXPECT_EQ(record->NewDestinationAirportIndex, -1);
    EXPECT_EQ(record->NewDestinationSlot, -1);
    EXPECT_EQ(record->NewDestinationDistanceNm, -1);
    EXPECT_EQ(record->NewDestinationPending, 0);
    EXPECT_STREQ(record->NewDestinationIdent, "");

    // Without a destination waypoint one is added for the airport at the slot.
    NewPlan();
    Place(kHeathrow);
    Place(kBiggin);
    Request(2);
    // Neither waypoint is an END_WAYPOINT, so there is no destination to rewrite. The airport in
    // the request is inserted at slot 2 with that type.
    manager->UpdateDestinationWayPoint(2);
    EXPECT_EQ(Names(), (std::vector<std::string>{"EGLL", "BIG", "EHAM"}));
    EXPECT_EQ(Kinds()[2], END_WAYPOINT);
}

} // namespace
