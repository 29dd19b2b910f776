// The alternate section behind END_OF_ROUTE: its records, insertions into it, its removal, the
// copies into the primary route, and its length, fuel and time from the route cycle.
#include "AlternatePlanKit.h"

namespace {

// Adds to the plan kit a stand-alone route pass, so that the alternate legs can be tested without
// running the full route cycle.
class CRouteManagerAlternateTest : public AlternatePlanKit {
protected:
    // One route pass as the cycle hands the slots over.
    void CyclePass()
    {
        // Slots go in ascending order, as a leg is measured from the slot before it. IsAlternate
        // chooses the update method, and empty slots are skipped.
        for (int32_t slot = 0; slot < manager->GetWayPointCount(); ++slot) {
            CWayPoint* const point = manager->GetWayPoint(slot);
            if (point != nullptr && point->IsAlternate()) {
                manager->UpdateAltWayPointLeg(slot);
            } else if (point != nullptr) {
                manager->UpdateWayPointLeg(slot);
            }
        }
    }
};

// Checks the records that the alternate calls leave behind END_OF_ROUTE: a copy of the destination
// as origin in slot 6, the airport in slot 7 and the end marker in slot 8.
TEST_F(CRouteManagerAlternateTest, TheAlternatePagesCallsBuildTheSectionAfterTheEndOfRoute)
{
    BuildLondonParis();
    // The destination's predicted altitude has to be set before the section is added, because the
    // alternate origin takes it over as both its target and its predicted altitude.
    manager->GetWayPoint(4)->SetPredAlt(120.0);
    manager->InsertEndOfRoute(5);
    AddAlternateSection();
    ASSERT_EQ(Kinds(), (std::vector<int32_t>{RUNWAY_WAYPOINT, STANDARD_WAYPOINT, STANDARD_WAYPOINT, STANDARD_WAYPOINT,
                                             END_WAYPOINT, END_OF_ROUTE_WAYPOINT, ALTN_ORIGIN_WAYPOINT,
                                             ALTERNATE_WAYPOINT, END_OF_ALTN_RTE_WPT}));
    const waypoint& origin = manager->GetWayPoint(6)->Record();
    EXPECT_STREQ(origin.ident, "LFPG");
    EXPECT_EQ(origin.database_id, 99996);
    EXPECT_EQ(origin.pof, POF_RUNWAY);
    EXPECT_EQ(origin.alt_constraint, AT_ALT);
    EXPECT_DOUBLE_EQ(origin.tgt_alt, 120.0);
    EXPECT_DOUBLE_EQ(manager->GetWayPoint(6)->GetPredAlt(), 120.0);
    EXPECT_DOUBLE_EQ(origin.lat, kDeGaulle.Latitude);

    const waypoint& airport = manager->GetWayPoint(7)->Record();
    EXPECT_STREQ(airport.ident, "LFPO");
    EXPECT_EQ(airport.pof, POF_APPROACH);
    EXPECT_EQ(airport.alt_constraint, NO_CSTR);
    EXPECT_EQ(airport.database_id, 999999);
    // The airport and the end marker carry the slot they were inserted at in aux_index, while the
    // route points added further down carry -1.
    EXPECT_EQ(airport.aux_index, 7);
    EXPECT_DOUBLE_EQ(airport.tgt_alt, kOrlyElevation);
    EXPECT_DOUBLE_EQ(airport.lon, kOrly.Longitude);

    const waypoint& end = manager->GetWayPoint(8)->Record();
    EXPECT_STREQ(end.ident, "-- END OF");
    // The end marker has a fixed position that belongs to no airport, so no leg to it should be
    // read as a real distance.
    EXPECT_EQ(end.lat, 89.0);
    EXPECT_EQ(end.lon, 0.0);
    EXPECT_EQ(end.database_id, 999999);
    EXPECT_EQ(end.aux_index, 8);
    EXPECT_EQ(manager->GetAlternateSlot(), 7);

    // Later alternate-route points go between the alternate origin and the airport.
    LogCapture log;
    // BIG takes slot 7 and pushes the airport to 8. R00 then goes in at 8, directly before the
    // airport, which ends in slot 9. The slot has to be asked for again after each insertion.
    const int32_t id = manager->InsertAltRouteWayPoint(manager->GetAlternateSlot(), IdOf("BIG"));
    AddAltRoutePoints(1);
    EXPECT_NE(log.Text().find("CRouteManager::InsertAltRouteWayPoint->Inserting Alt Wpt BIG at slot 7"),
              std::string::npos);
    EXPECT_EQ(Names()[7], "BIG");
    EXPECT_EQ(Names()[8], "R00");
    const waypoint& point = manager->GetWayPoint(7)->Record();
    EXPECT_EQ(point.unique_id, id);
    EXPECT_EQ(point.type, ALTNRTE);
    EXPECT_EQ(point.pof, POF_CRUISE);
    EXPECT_EQ(point.aux_index, -1);
    EXPECT_EQ(point.database_id, 130000);
    EXPECT_EQ(manager->GetAlternateSlot(), 9);
    EXPECT_TRUE(manager->IsPlanConsistent());
}

// With no END_OF_ROUTE to follow, the three records go in front of the destination, which moves to
// slot 3.
TEST_F(CRouteManagerAlternateTest, WithoutAnEndOfRouteTheSectionStartsTheList)
{
    Place(kDeGaulle);
    AddAlternateSection();
    EXPECT_EQ(Kinds(), (std::vector<int32_t>{ALTN_ORIGIN_WAYPOINT, ALTERNATE_WAYPOINT, END_OF_ALTN_RTE_WPT,
                                             END_WAYPOINT}));

    NewPlan();
    Place(kBiggin);
    // The origin is a copy of the destination, so a plan without one gets no origin and keeps its
    // single waypoint.
    manager->AddAlternateOrigin();  // no destination
    EXPECT_EQ(manager->GetWayPointCount(), 1);
}

TEST_F(CRouteManagerAlternateTest, AirwayPointsKeepTheirLabelAndUnknownIdsInsertNothing)
{
    BuildPlanWithAlternate();
    const int32_t count = manager->GetWayPointCount();
    // For an id that is not found, the return value is the waypoint count. After a successful
    // insertion it is the new point's unique id, so callers must not take every result for an id.
    EXPECT_EQ(manager->InsertAltRouteWayPoint(7, 654321), count);
    EXPECT_EQ(manager->GetWayPointCount(), count);

    // This overload takes ident, position and airway label from the entry itself and needs no
    // database id. The braces zero the fields that are not filled in here.
    CRouteManager::NamedPointEntry point{};
    SafeCopy(point.Label, "UN866", sizeof(point.Label));
    SafeCopy(point.Ident, "KOLIX", sizeof(point.Ident));
    point.Latitude = 48.9;
    point.Longitude = 2.4;
    LogCapture log;
    manager->InsertAltRouteWayPoint(7, point);
    EXPECT_NE(log.Text().find("CRouteManager::InsertAltRouteWayPoint->Inserting Awy Alt Wpt KOLIX at slot 7"),
              std::string::npos);
    EXPECT_STREQ(manager->GetWayPoint(7)->Record().airway, "UN866");
    EXPECT_EQ(manager->GetWayPoint(7)->GetType(), ALTNRTE);
}

TEST_F(CRouteManagerAlternateTest, DeletingTheSectionLeavesThePrimaryRoute)
{
    BuildPlanWithAlternate();
    AddAltRoutePoints(3);
    // The removal takes the alternate origin, the three route points, the airport and the end
    // marker, and stops at the "---" marker, which stays. The alternate slot then reads -1.
    manager->DeleteAlternateRoute();
    EXPECT_EQ(Names(), (std::vector<std::string>{"EGLL", "BIG", "DET", "DVR", "LFPG", "---"}));
    EXPECT_EQ(manager->GetAlternateSlot(), -1);
}

TEST_F(CRouteManagerAlternateTest, TheAlternateLengthIsPublishedOnTheSecondPass)
{
    BuildPlanWithAlternate();
    AddAltRoutePoints(2);
    SetAircraft(kHeathrow.Latitude, kHeathrow.Longitude, 0.0F, kCruise);
    double legs = 0.0;
    // The origin is in slot 6, R00 and R01 in 7 and 8, and the airport in 9. The sum covers the
    // three legs that end in slots 7 to 9 and leaves out the end marker.
    for (int32_t slot = 7; slot <= 9; ++slot) {
        legs += GreatCircleDistance(PositionOf(manager->GetWayPoint(slot - 1)), PositionOf(manager->GetWayPoint(slot)));
    }
    CyclePass();
    // The first pass only works out the legs, and the published total still reads 0. A caller
    // needs two passes after a change before using it.
    EXPECT_EQ(manager->GetAlternateDistanceNm(), 0.0);
    CyclePass();
    EXPECT_NEAR(manager->GetAlternateDistance(), legs, 1e-6);
    // The factor is the manager's own and differs slightly from 1/1852. Over a leg sum of many
    // kilometres, the exchange would exceed the 1e-9 tolerance.
    EXPECT_NEAR(manager->GetAlternateDistanceNm(), legs * 0.0005400722438832728, 1e-9);
    EXPECT_NEAR(manager->GetAlternateDistanceKm(), legs / 1000.0, 1e-9);
    const CWayPoint* const airport = manager->GetWayPoint(manager->GetAlternateSlot());
    EXPECT_NEAR(airport->GetDistFromPrev(),
                GreatCircleDistance(PositionOf(manager->GetWayPoint(8)), PositionOf(airport)), 1e-6);
}

TEST_F(CRouteManagerAlternateTest, TheEndMarkerBringsTheAlternateFuelAndTime)
{
    BuildPlanWithAlternate();
    struct TimeCase {
        int32_t Hhmm;
        uint32_t Seconds;
    };
    // Time is hours and minutes written as one number: 130 is 1 h 30 min, or 5400 s, and 2359 is
    // 82800 + 3540 = 86340 s. Negative values give 0, including INT32_MIN, which cannot be
    // negated.
    const TimeCase cases[] = {{130, 5400}, {-1, 0}, {0, 0}, {2359, 86340}, {INT32_MIN, 0}};
    for (const TimeCase& c : cases) {
        record->AlternateFuelRecord.Time = c.Hhmm;
        record->AlternateFuelRecord.Fuel = 2500.0;
        // Slot 8 is the end marker in this plan, and its leg update is what moves fuel and time
        // into the record. The fuel is divided by 1000 on the way.
        manager->UpdateAltWayPointLeg(8);
        EXPECT_EQ(record->AlternateTime, c.Seconds) << c.Hhmm;
        EXPECT_DOUBLE_EQ(record->AlternateFuel, 2.5);
    }
    // INT32_MAX reads as 21474836 hours and 47 minutes, about 77 billion seconds. That does not
    // fit the unsigned 32-bit field, so the result stops at its maximum instead of wrapping.
    record->AlternateFuelRecord.Time = INT32_MAX;
    manager->UpdateAltnTime();
    EXPECT_EQ(record->AlternateTime, UINT32_MAX);
}

TEST_F(CRouteManagerAlternateTest, TheAlternateRouteCopiesAsStandardWaypointsAtTheGroundSpeed)
{
    BuildPlanWithAlternate();
    AddAltRoutePoints(3);
    record->HostInputs.GroundSpeed = 150.0F;
    // Only the route points between the alternate origin and the airport are copied, in their
    // order, ahead of slot 4. The alternate section keeps its own points, so R00 to R02 appear
    // twice afterwards.
    manager->CopyAltRouteAsPrimary(4);
    EXPECT_EQ(Names(), (std::vector<std::string>{"EGLL", "BIG", "DET", "DVR", "R00", "R01", "R02", "LFPG", "---",
                                                 "LFPG", "R00", "R01", "R02", "LFPO", "-- END OF"}));
    for (int32_t slot = 4; slot < 7; ++slot) {
        const waypoint& copy = manager->GetWayPoint(slot)->Record();
        EXPECT_EQ(copy.type, STANDARD_WAYPOINT);
        EXPECT_EQ(copy.pof, POF_CRUISE);
        EXPECT_EQ(copy.alt_constraint, NO_CSTR);
        // The copies take the current ground speed as their target speed, so it must be in the
        // record before the call.
        EXPECT_DOUBLE_EQ(copy.tgt_ias_spd, 150.0);
        EXPECT_EQ(copy.database_id, 0);
    }
    const int32_t count = manager->GetWayPointCount();
    // Slots below 0 or beyond the count are refused and leave the plan as it was.
    manager->CopyAltRouteAsPrimary(-1);
    manager->CopyAltRouteAsPrimary(count + 1);
    EXPECT_EQ(manager->GetWayPointCount(), count);
}

} // namespace
