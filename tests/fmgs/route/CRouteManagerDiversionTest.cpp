// The diversion to the alternate: the temporary copies of the section and their insertion as the
// new end of the flight plan.
#include "AlternatePlanKit.h"

namespace {

// Tests build a plan, call SelectTempAlternate with the slot to divert from, and then apply the
// copies in two steps, route before destination. Slots shift with each insertion and cut, so the
// expected slot numbers hold only at the point where they are checked.
class CRouteManagerDiversionTest : public AlternatePlanKit {
protected:
    // EGLL BIG DET DVR (ETP) LFPG and its runway, END_OF_ROUTE, ALTN_ORIGIN R00 LFPO END OF.
    void BuildDiversionPlan()
    {
        BuildLondonParis();
        Place(Point{"RW09", END_RWY_WAYPOINT, kDeGaulle.Latitude, kDeGaulle.Longitude + 0.01});
        // The end of route goes in at the current count, behind RW09, so that the alternate
        // section added next starts after it.
        manager->InsertEndOfRoute(manager->GetWayPointCount());
        AddAlternateSection();
        AddAltRoutePoints(1);
        const CRouteManager::PseudoPointEntry entry{4, 51.0, 1.5, 9000.0, 0.0, 200.0};
        // The ETP is inserted by hand at slot 4, between DVR and LFPG. Its id and EtpComputed must
        // be stored with it, because no ETP computation runs here and the test later expects the
        // flag to fall from 1 to 0.
        record->EtpWayPointId = manager->InsertPesudoWaypint("(ETP)", ETP_WAYPOINT, entry);
        record->EtpComputed = 1;
        // These two values are expected to turn up again as the destination's index and elevation
        // once the diversion is applied.
        record->AltnSelAirportId = AirportIndex("LFPO");
        record->AltnSelElevation = kOrlyElevation;
        manager->UpDateToFrom();
    }
};

TEST_F(CRouteManagerDiversionTest, ADiversionEndsThePlanAtTheAlternate)
{
    BuildDiversionPlan();
    ASSERT_EQ(Names(), (std::vector<std::string>{"EGLL", "BIG", "DET", "DVR", "(ETP)", "LFPG", "RW09", "---", "LFPG",
                                                 "R00", "LFPO", "-- END OF"}));
    // Slot 2 is DET. The copies of LFPG, R00 and LFPO take slots 3, 4 and 5 and a discontinuity
    // takes 6, which pushes the old DVR to 7.
    manager->SelectTempAlternate(2);
    EXPECT_EQ(manager->GetTempAltnSlot(), 2);
    EXPECT_EQ(manager->GetTempAltnAirportSlot(), 5);
    EXPECT_EQ(Kinds()[3], TEMPORAY_WAYPOINT);
    EXPECT_EQ(Kinds()[4], TEMPORAY_WAYPOINT);
    EXPECT_EQ(Kinds()[5], TEMP_DEST);
    EXPECT_EQ(Kinds()[6], DISC_WAYPOINT);
    EXPECT_EQ(manager->GetWayPoint(5)->GetUniqueId(), manager->GetTempAltnDestId());
    EXPECT_EQ(manager->GetWayPoint(5)->Record().database_id, 999999);
    EXPECT_EQ(manager->GetWayPoint(5)->Record().aux_index, 5);

    // The route step comes first: it cuts the old plan around the copies while the airport copy is
    // still marked TEMP_DEST. The destination step then turns that copy into the real
    // END_WAYPOINT.
    manager->ApplyTempAlternateRoute();
    manager->ApplyTempAlternateDestination();
    EXPECT_EQ(Names(), (std::vector<std::string>{"EGLL", "BIG", "DET", "LFPG", "R00", "LFPO", "---"}));
    EXPECT_EQ(Kinds()[5], END_WAYPOINT);
    EXPECT_EQ(Kinds()[6], END_OF_ROUTE_WAYPOINT);
    EXPECT_EQ(CountOfKind(END_RWY_WAYPOINT), 0);
    EXPECT_EQ(CountOfKind(ETP_WAYPOINT), 0);
    EXPECT_EQ(record->EtpComputed, 0);
    EXPECT_EQ(record->RouteRebuilt, 1);
    EXPECT_EQ(record->NewDestinationEvent, 1);
    EXPECT_STREQ(record->DestinationIdent, "LFPO");
    EXPECT_EQ(record->DestinationAirportIndex, AirportIndex("LFPO"));
    EXPECT_DOUBLE_EQ(record->DestinationElevation, kOrlyElevation);
    EXPECT_EQ(record->DestinationChanged, 1);
    // The end of route must move along with the destination: slot 6 takes Orly's position.
    EXPECT_DOUBLE_EQ(manager->GetWayPoint(6)->GetLat(), kOrly.Latitude);
    EXPECT_DOUBLE_EQ(manager->GetWayPoint(5)->GetTgtAlt(), kOrlyElevation);
    EXPECT_TRUE(manager->IsPlanConsistent());
}

TEST_F(CRouteManagerDiversionTest, WithoutAnAlternateAirportTheOriginCopyIsTheAirport)
{
    BuildDiversionPlan();
    // With LFPO gone the section is only its origin and R00, so the first copy, at slot 3, has to
    // serve as the airport.
    manager->DeleteWayPoint(manager->GetAlternateSlot());
    manager->SelectTempAlternate(2);
    EXPECT_EQ(Kinds()[3], TEMP_DEST);
    EXPECT_EQ(Kinds()[4], TEMPORAY_WAYPOINT);
    EXPECT_EQ(manager->GetTempAltnAirportSlot(), 3);

    // The count is taken with the first selection's copies in the plan, so a refused slot must
    // neither add copies nor drop these. INT32_MAX also covers a slot to which 1 cannot be added
    // without overflow.
    const int32_t count = manager->GetWayPointCount();
    for (const int32_t slot : {-1, 250, INT32_MAX}) {
        manager->SelectTempAlternate(slot);
        EXPECT_EQ(manager->GetWayPointCount(), count) << slot;
    }
}

TEST_F(CRouteManagerDiversionTest, ALongSectionCopiesOnlyFiftyWaypoints)
{
    BuildPlanWithAlternate();
    AddAltRoutePoints(60);
    LogCapture log;
    manager->SelectTempAlternate(2);
    EXPECT_NE(log.Text().find("CRouteManager::SelectTempAlternate->More than 50 alternate waypoints"), std::string::npos);
    // The origin and 49 route points are listed; without the airport among them the origin's copy
    // stands for it.
    EXPECT_EQ(CountOfKind(TEMP_DEST), 1);
    EXPECT_EQ(Kinds()[3], TEMP_DEST);
    EXPECT_EQ(CountOfKind(TEMPORAY_WAYPOINT), 49);
    // Fifty copies fill slots 3 to 52, so the discontinuity closing them stands at 53.
    EXPECT_EQ(Kinds()[53], DISC_WAYPOINT);
    EXPECT_TRUE(manager->IsPlanConsistent());
}

TEST_F(CRouteManagerDiversionTest, ADiversionWhoseAirportCopyFailsCutsNothing)
{
    BuildDiversionPlan();
    // The plan is filled to one below its limit, which leaves room for a single insertion.
    while (manager->GetWayPointCount() < CRouteManager::kLastSlot - 1) {
        Append("FILL", STANDARD_WAYPOINT);
    }
    manager->SelectTempAlternate(2);  // only the origin copy fits
    EXPECT_EQ(manager->GetTempAltnAirportSlot(), -1);
    LogCapture log;
    manager->ApplyTempAlternateRoute();
    EXPECT_NE(log.Text().find("CRouteManager::ApplyTempAlternateRoute->No alternate airport copy"), std::string::npos);
    EXPECT_EQ(Names()[4], "DVR");
    // RW09 stood at 6, moved to 7 with the origin copy at slot 3, and came back to 6 when the ETP
    // ahead of it was removed.
    EXPECT_EQ(manager->FindSlotByName("RW09"), 6);  // only the ETP and the section went
    const int32_t count = manager->GetWayPointCount();
    manager->ApplyTempAlternateDestination();  // no TEMP_DEST copy: nothing
    EXPECT_EQ(manager->GetWayPointCount(), count);
    EXPECT_EQ(record->NewDestinationEvent, 0);
}

} // namespace
