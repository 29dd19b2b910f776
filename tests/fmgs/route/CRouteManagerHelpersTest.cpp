/*
 * Checks CRouteManager's small helpers against plans built slot by slot. Each test builds a plan
 * of waypoint kinds where it needs one, calls a helper on the fixture's manager, and reads the
 * result back from a waypoint, the shared record or the return value. Unknown ids, slots outside
 * the plan and null text are passed as well. The last two tests cover the segment table in the
 * record, whose expected numbers follow from the slot order of the plan.
 */
#include "RouteManagerFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

class CRouteManagerHelpersTest : public RouteManagerFixture {
protected:
    // Reads the record itself, so a test sees what the manager wrote there. The index is not
    // checked.
    const RouteSegment& Segment(int32_t index) const { return record->RouteSegments[index]; }

    // All three fields are checked even if the first differs, and the message names the segment
    // because many calls share these lines.
    void ExpectSegment(int32_t index, bool empty, int32_t first, int32_t last) const
    {
        EXPECT_EQ(Segment(index).Empty, empty ? 1 : 0) << "segment " << index;
        EXPECT_EQ(Segment(index).FirstSlot, first) << "segment " << index;
        EXPECT_EQ(Segment(index).LastSlot, last) << "segment " << index;
    }
};

TEST_F(CRouteManagerHelpersTest, SlotsOfAKindAndTheirNone)
{
    BuildPlan({FIRST_WAYPOINT, STANDARD_WAYPOINT, DES_DECCEL_WAYPOINT, STANDARD_WAYPOINT, END_WAYPOINT});
    EXPECT_EQ(manager->FindFirstSlotOfType(STANDARD_WAYPOINT), 1);
    EXPECT_EQ(manager->FindLastSlotOfType(STANDARD_WAYPOINT), 3);
    EXPECT_EQ(manager->FindFirstSlotOfType(HOLD_WAYPOINT), -1);
    EXPECT_EQ(manager->FindLastSlotOfType(HOLD_WAYPOINT), -1);
    EXPECT_TRUE(manager->IsDescentSpdLimSlot(2));
    EXPECT_FALSE(manager->IsDescentSpdLimSlot(1));
    // The plan fills slots 0 to 4, so slot 5 is the first one past its end and must give false.
    EXPECT_FALSE(manager->IsDescentSpdLimSlot(5));
    EXPECT_FALSE(manager->IsRtaSetAtSlot(3));
    manager->GetWayPoint(3)->SetRta(36000, 2);
    EXPECT_TRUE(manager->IsRtaSetAtSlot(3));
    EXPECT_FALSE(manager->IsRtaSetAtSlot(-1));
}

TEST_F(CRouteManagerHelpersTest, KindAndTurnsByUniqueId)
{
    BuildPlan({FIRST_WAYPOINT, STANDARD_WAYPOINT});
    CWayPoint* point = manager->GetWayPoint(1);
    // BuildPlan numbers ids from 1, so id 2 is the waypoint in slot 1 that point refers to.
    manager->SetWayPointType(2, XING_WAYPOINT);
    EXPECT_EQ(point->GetType(), XING_WAYPOINT);
    // No waypoint has id 77. Nothing is asserted, the call only has to return.
    manager->SetWayPointType(77, HOLD_WAYPOINT);
    // A real centre is set first, otherwise the clearing below could not be seen.
    point->SetTurnCentre(GeoPosition{1.0, 2.0, 0.0});
    manager->ClearWayPointTurns(2);
    GeoPosition centre{};
    point->GetTurnCentre(centre);
    EXPECT_EQ(centre.Latitude, CWayPoint::kNoTurnCentre);
    manager->ClearWayPointTurns(77);
}

TEST_F(CRouteManagerHelpersTest, ApproachTextAndCruiseAltitudeOfTheTo)
{
    EXPECT_EQ(manager->GetApproachRunwayText(), ApproachName(*record));
    // This manager is not tied to the fixture's record: the text must be null and the altitude
    // update must simply return.
    CRouteManager unbound;
    EXPECT_EQ(unbound.GetApproachRunwayText(), nullptr);
    unbound.UpdateToWayPointCrzAlt();

    BuildPlan({FIRST_WAYPOINT, STANDARD_WAYPOINT});
    record->CruiseAltitude = 10668.0;
    // In phase 3 the target altitude stays 0. In phase 4 the cruise altitude goes to slot 1 alone,
    // and slot 0 keeps 0.
    record->HostInputs.FlightPhase = 3;
    manager->UpdateToWayPointCrzAlt();
    EXPECT_EQ(manager->GetWayPoint(1)->GetTgtAlt(), 0.0);
    record->HostInputs.FlightPhase = 4;
    manager->UpdateToWayPointCrzAlt();
    EXPECT_EQ(manager->GetWayPoint(1)->GetTgtAlt(), 10668.0);
    EXPECT_EQ(manager->GetWayPoint(0)->GetTgtAlt(), 0.0);
}

TEST_F(CRouteManagerHelpersTest, ProcedureAndCourseLabels)
{
    BuildPlan({SID_WAYPOINT, SID_WAYPOINT, STAR_WAYPOINT, V2_WAYPOINT, ILS_INCPT_WAYPOINT, END_RWY_WAYPOINT});
    manager->SetProcedureLabel(true, "DVR1ALONGNAME");
    // The name has 13 characters and the label keeps the first 9.
    EXPECT_STREQ(manager->GetWayPoint(1)->Record().airway, "DVR1ALONG");
    EXPECT_STREQ(manager->GetWayPoint(0)->Record().airway, "");  // slot 0 keeps its label
    EXPECT_STREQ(manager->GetWayPoint(2)->Record().airway, "");
    manager->SetProcedureLabel(false, "LOGA2A");
    EXPECT_STREQ(manager->GetWayPoint(2)->Record().airway, "LOGA2A");
    manager->SetProcedureLabel(false, nullptr);

    manager->GetWayPoint(3)->SetMagVar(10.0);
    // The label is the course less the variation, brought into 0 to 360: 5 - 10 = -5 gives 355.
    // True selects the V2 waypoint in slot 3.
    manager->SetCourseLabel(true, 5.0);
    EXPECT_STREQ(manager->GetWayPoint(3)->Record().airway, "C355^");
    manager->GetWayPoint(4)->SetMagVar(-2.0);
    // 267.6 - (-2.0) = 269.6, and the fraction is cut, not rounded, so the label reads 269. False
    // selects the ILS_INCPT waypoint in slot 4 and leaves slot 3 alone.
    manager->SetCourseLabel(false, 267.6);
    EXPECT_STREQ(manager->GetWayPoint(4)->Record().airway, "C269^");
    EXPECT_STREQ(manager->GetWayPoint(3)->Record().airway, "C355^");
}

TEST_F(CRouteManagerHelpersTest, LastTemporaryStar)
{
    CRouteManager::WayPointName list[2]{};
    EXPECT_EQ(manager->GetLastTempStar(list, 2), 0);
    BuildPlan({FIRST_WAYPOINT, TEMP_STAR_WAYPOINT, TEMP_STAR_WAYPOINT, END_WAYPOINT});
    // With a list size of 0 the call still returns 1 but writes nothing, so the zeroed id stays 0.
    EXPECT_EQ(manager->GetLastTempStar(list, 0), 1);
    EXPECT_EQ(list[0].UniqueId, 0);
    // Two temporary STAR waypoints exist, but the last one alone is returned: slot 2, with id 3.
    EXPECT_EQ(manager->GetLastTempStar(list, 2), 1);
    EXPECT_EQ(list[0].UniqueId, 3);
    EXPECT_STREQ(list[0].Ident, "W2");
}

TEST_F(CRouteManagerHelpersTest, SegmentTableOfAFullPlan)
{
    // 0 FIRST, 1-2 SID, 3 STANDARD, 4-5 STAR, 6 ILS_INCPT, 7 END_RWY, 8 MAPPWPT, 9 MAPPHOLD,
    // 10 ALTN_ORIGIN, 11 ALTNRTE, 12 END_OF_ALTN_RTE, 13 END_OF_ROUTE.
    BuildPlan({FIRST_WAYPOINT, SID_WAYPOINT, SID_WAYPOINT, STANDARD_WAYPOINT, STAR_WAYPOINT, STAR_WAYPOINT,
               ILS_INCPT_WAYPOINT, END_RWY_WAYPOINT, MAPPWPT, MAPPHOLD, ALTN_ORIGIN_WAYPOINT, ALTNRTE,
               END_OF_ALTN_RTE_WPT, END_OF_ROUTE_WAYPOINT});
    manager->UpdateRouteSections();
    ExpectSegment(0, false, 0, 2);    // the SID's first slot always reads 0
    ExpectSegment(1, false, 4, 5);
    ExpectSegment(2, false, 10, 12);
    ExpectSegment(3, false, 8, 9);
    ExpectSegment(4, false, 2, 3);    // the lowest SID slot + 1 to the first STAR - 1
    ExpectSegment(5, false, 6, 7);
}

TEST_F(CRouteManagerHelpersTest, SegmentTableOfAShortPlan)
{
    BuildPlan({FIRST_WAYPOINT, STANDARD_WAYPOINT, END_WAYPOINT});
    // Zeroed first because the update does not write every flag: with no STAR, the Empty flag of
    // segment 1 keeps the value it had.
    memset(static_cast<void*>(record->RouteSegments), 0, sizeof(record->RouteSegments));
    manager->UpdateSegmentTable();
    ExpectSegment(0, true, 0, 0);
    ExpectSegment(1, false, 999, 0);  // no STAR: the flag stays clear
    ExpectSegment(2, true, 999, -1);
    ExpectSegment(3, true, 999, 0);
    ExpectSegment(4, false, 1, 1);    // no SID but an end: from slot 0
    ExpectSegment(5, true, 999, -1);

    manager->DeleteAllWayPoints();
    manager->ResetSlots();
    manager->UpdateSegmentTable();
    // With neither a SID nor an end, both limits come from the unset value 999: 999 + 1 = 1000 and
    // 999 - 1 = 998.
    ExpectSegment(4, true, 1000, 998);
    // The bytes between the fields keep the 0xFF fill.
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&record->RouteSegments[0]);
    // The test zeroed these bytes earlier, so the fill must come from the calls after
    // DeleteAllWayPoints or from that call itself.
    EXPECT_EQ(bytes[1], 0xFF);
}

} // namespace
