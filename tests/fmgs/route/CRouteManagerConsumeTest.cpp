// Sequencing of the TO waypoint: the last sequenced block and the history row, the slots moving
// down, the localiser ident, the type action of each sequenced kind and the last waypoint.
#include "RouteCycleKit.h"

#include "base/numerics/CAtmosphere.h"

#include <string>

namespace {

// Adds aircraft values to the route cycle kit, with distinct numbers for most of them, so that a
// value stored in the wrong field of the report or the history row shows up.
class CRouteManagerConsumeTest : public RouteCycleKit {
protected:
    void SetAircraftValues()
    {
        FmgsHostInputs& in = record->HostInputs;
        in.AircraftAltitude = 3000.0F;
        in.StaticAirTemperature = -5.0F;
        in.AmbientWindDirection = 270.0F;
        in.AmbientWindSpeed = 15.0F;
        in.HostTrueAirspeed = 130.0F;
        // The time is in seconds of the day, here 45296. The 56 seconds would round up to 12:35,
        // so the expected 12:34 shows that they are dropped.
        in.CurrentTime = 12 * 3600 + 34 * 60 + 56;
        record->FuelOnBoard = 8000.0;
        record->CruiseAltitude = 10000.0;
    }
};

TEST_F(CRouteManagerConsumeTest, TheLastSequencedBlockAndTheHistoryRowAfterASequencing)
{
    BuildMeridian();
    Settle();
    SetAircraftValues();
    CWayPoint* const b = manager->GetWayPoint(1);
    b->SetWind(20.0, 180.0);
    // Course and distance are read before the update, since the sequencing makes B the FROM
    // waypoint and its leg values may change. The history row has to hold the values of the leg
    // just flown.
    const double course = b->GetCourse();
    const double fromStart = b->GetDistFromStart();
    BeforeB(500.0);
    // This test goes through the whole route update, which decides by itself to sequence B. Most
    // of the others call ConsumeWaypoint directly.
    manager->DoRouteUpdate();
    ASSERT_STREQ(manager->GetFromWayPointName(), "B");

    const OverheadReportRecord& report = record->OverheadReport;
    EXPECT_STREQ(report.Waypoint.ident, "B");
    EXPECT_EQ(report.Valid, 1);
    EXPECT_STREQ(report.UtcText, "12:34");
    EXPECT_DOUBLE_EQ(report.Altitude, 3000.0);
    EXPECT_DOUBLE_EQ(report.Sat, -5.0);
    EXPECT_DOUBLE_EQ(report.WindDirection, 270.0);
    EXPECT_DOUBLE_EQ(report.WindSpeed, 15.0);
    EXPECT_DOUBLE_EQ(report.Fob, 8000.0);
    // B is not a cruise waypoint here, so the reference altitude is the record's cruise altitude.
    EXPECT_DOUBLE_EQ(record->SequencingReferenceAltitude, 10000.0);
    EXPECT_DOUBLE_EQ(manager->GetLastSequencedDistance(), fromStart);

    ASSERT_EQ(record->ActualWaypointCount, 1);
    const ActualWaypointRecord& row = record->ActualWaypoints[0];
    EXPECT_STREQ(row.Ident, "B");
    EXPECT_STREQ(row.TimeText, "12:34");
    // The row keeps both speeds: the true airspeed as it came in, and the calibrated one worked
    // out from it at the aircraft's altitude, which is lower at 3000.
    EXPECT_DOUBLE_EQ(row.CalibratedAirspeed, CAtmosphere().TasToCas(130.0, 3000.0));
    EXPECT_LT(row.CalibratedAirspeed, 130.0);
    EXPECT_DOUBLE_EQ(row.Altitude, 3000.0);
    EXPECT_DOUBLE_EQ(row.FuelOnBoard, 8000.0);
    EXPECT_DOUBLE_EQ(row.WindComponent, b->GetWindComponent());
    EXPECT_DOUBLE_EQ(row.Speed, 130.0);
    EXPECT_DOUBLE_EQ(row.Sat, -5.0);
    EXPECT_DOUBLE_EQ(row.Course, course);
    EXPECT_DOUBLE_EQ(row.Distance, fromStart);
}

// For a cruise TO, the waypoint's own target of 11000 takes precedence over the record's cruise
// altitude of 10000.
TEST_F(CRouteManagerConsumeTest, ACruiseToGivesItsTargetAltitudeAsTheReferenceAltitude)
{
    BuildMeridian();
    SetAircraftValues();
    CWayPoint* const b = manager->GetWayPoint(1);
    b->SetPhase(POF_CRUISE);
    b->SetTgtAlt(11000.0);
    manager->ConsumeWaypoint();
    EXPECT_DOUBLE_EQ(record->SequencingReferenceAltitude, 11000.0);
}

TEST_F(CRouteManagerConsumeTest, AHistoryCountOutsideTheTableWritesTheLastEntry)
{
    // Index 249 is the last row. A count of 249 writes there and does not grow, and larger counts
    // are held to the same row, so nothing is written past the table.
    for (const int32_t count : {250, 249, 100000}) {
        SCOPED_TRACE(count);
        NewPlan();
        BuildMeridian();
        record->ActualWaypointCount = count;
        // The row is blanked each time, because the "B" left by the previous count would otherwise
        // satisfy the check.
        record->ActualWaypoints[249] = ActualWaypointRecord{};
        manager->ConsumeWaypoint();
        EXPECT_STREQ(record->ActualWaypoints[249].Ident, "B");
        EXPECT_EQ(record->ActualWaypointCount, count);
    }
}

// A leaves slot 0, B becomes the FROM and C the TO. The new TO's id goes into the record, its hold
// state moves from 0 to 1 because it is a hold, and the performance update is armed.
TEST_F(CRouteManagerConsumeTest, TheFromLeavesThePlanAndTheNewToIdIsRecorded)
{
    BuildMeridian(STANDARD_WAYPOINT, HOLD_WAYPOINT);
    CWayPoint* const c = manager->GetWayPoint(2);
    c->SetHoldState(0);
    manager->ConsumeWaypoint();
    EXPECT_EQ(Names(), (std::vector<std::string>{"B", "C", "D"}));
    EXPECT_EQ(record->SequencedToId, c->GetUniqueId());
    EXPECT_EQ(c->GetHoldState(), 1);
    EXPECT_EQ(record->SequencePerfUpdate.Armed, 1);
    EXPECT_TRUE(manager->IsPlanConsistent());
}

TEST_F(CRouteManagerConsumeTest, SequencingTheLastWaypointDoesNoTypeActionNoIdAndNoPerfArming)
{
    BuildRoute({North("A", STANDARD_WAYPOINT, 0.0), North("B", TOD_WAYPOINT, 20000.0)});
    // An impossible id is planted so that the check can tell an untouched field from one that was
    // rewritten.
    record->SequencedToId = -5;
    manager->ConsumeWaypoint();
    EXPECT_EQ(manager->GetWayPointCount(), 1);
    EXPECT_EQ(NameAt(0), "B");
    // B is a TOD waypoint, which would normally set this flag. As nothing follows it, the type
    // action is left out, yet the history row is still written.
    EXPECT_EQ(record->TodSequenced, 0);
    EXPECT_EQ(record->SequencedToId, -5);
    EXPECT_EQ(record->SequencePerfUpdate.Armed, 0);
    EXPECT_EQ(record->ActualWaypointCount, 1);
}

TEST_F(CRouteManagerConsumeTest, WithoutAToNothingIsSequenced)
{
    // A single waypoint is only a FROM. With no TO there is nothing to move down and no row to
    // write.
    Place(North("A", STANDARD_WAYPOINT, 0.0));
    manager->ConsumeWaypoint();
    EXPECT_EQ(manager->GetWayPointCount(), 1);
    EXPECT_EQ(record->ActualWaypointCount, 0);
}

TEST_F(CRouteManagerConsumeTest, ALocaliserIdentSetsLocaliserSequenced)
{
    LogCapture log;
    // The middle waypoint is of the standard kind, so its ident alone has to trigger the localiser
    // flag.
    BuildRoute({North("A", STANDARD_WAYPOINT, 0.0), North("I27(LOC)", STANDARD_WAYPOINT, 20000.0),
                North("C", END_WAYPOINT, 40000.0)});
    manager->ConsumeWaypoint();
    EXPECT_TRUE(manager->IsLocaliserSequenced());
    EXPECT_NE(log.Text().find("CRouteManager::ConsumeWaypoint->Sequencing LOC waypoint"), std::string::npos);
}

TEST_F(CRouteManagerConsumeTest, TheSequencedKindDecidesTheAction)
{
    struct Case {
        int32_t Kind;
        const char* Line;
        // A pointer to member lets each row name the record field its action sets, so that one
        // loop can check every kind.
        uint8_t RoutePageInterface::*Flag;  // set by the action; null for none
        int32_t KindAfter;
    };
    // The temporary kinds turn into standard waypoints, and the others keep their kind. A step
    // descent logs the same line as a step climb but sets no flag here. The spacing inside the
    // texts is part of the match.
    const Case cases[] = {
        {HOLD_WAYPOINT, "Sequencing HOLD WAYPOINT", nullptr, HOLD_WAYPOINT},
        {DATABASE_HOLD_WYPT, "Sequencing HOLD WAYPOINT", nullptr, DATABASE_HOLD_WYPT},
        {TEMPORAY_WAYPOINT, "Sequencing  A temporary Waypoint", nullptr, STANDARD_WAYPOINT},
        {TEMP_SID_WAYPOINT, "Sequencing  A temporary Waypoint", nullptr, STANDARD_WAYPOINT},
        {TEMP_STAR_WAYPOINT, "Sequencing  A temporary Waypoint", nullptr, STANDARD_WAYPOINT},
        {TEMP_HOLD_WAYPOINT, "Sequencing  A temporary Waypoint", nullptr, STANDARD_WAYPOINT},
        {TEMP_DECCEL_WAYPOINT, "Sequencing  A temporary Waypoint", nullptr, STANDARD_WAYPOINT},
        {END_RWY_WAYPOINT, "Sequencing END_RWY_WAYPOINT", &RoutePageInterface::RunwayEndSequenced, END_RWY_WAYPOINT},
        {TOD_WAYPOINT, "Sequencing TOD WAYPOINT", &RoutePageInterface::TodSequenced, TOD_WAYPOINT},
        {ILS_INCPT_WAYPOINT, "Sequencing ILS_INCPT_WAYPOINT", &RoutePageInterface::LocaliserSequenced,
         ILS_INCPT_WAYPOINT},
        {STEP_CLIMB_WAYPOINT, "Sequencing a STEP ALT", &RoutePageInterface::StepDeleted, STEP_CLIMB_WAYPOINT},
        {STEP_DESCENT_WAYPOINT, "Sequencing a STEP ALT", nullptr, STEP_DESCENT_WAYPOINT},
        {ETP_WAYPOINT, "Sequencing ETP WAYPOINT", nullptr, ETP_WAYPOINT},
        {ILS_DECEL_WAYPOINT, "Sequencing  ILS DECEL WAYPOINT", &RoutePageInterface::DecelSequenced,
         ILS_DECEL_WAYPOINT},
        {STANDARD_WAYPOINT, nullptr, nullptr, STANDARD_WAYPOINT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Kind);
        // The record outlives each case, so a flag set by the previous kind would fail the checks
        // at the end of the loop.
        ClearFmgsRecord(*record);
        NewPlan();
        LogCapture log;
        BuildMeridian();
        // A temporary kind never becomes the TO by itself: the kind is given once it is.
        CWayPoint* const sequenced = manager->GetWayPoint(1);
        ASSERT_EQ(manager->GetToWayPoint(), sequenced);
        sequenced->SetType(c.Kind);
        if (c.Kind == STEP_CLIMB_WAYPOINT) {
            // A step climb the FCU altitude does not allow is deleted.
            sequenced->SetStepAlt(1, 11000.0);
            // Flight level 300 is 30000 ft, about 9144 m, which is below the step's 11000 m. The
            // step is therefore not allowed, and StepDeleted is set.
            record->HostInputs.CruiseFlNumber = 300;
        }
        // The hold exit starts armed for every kind, which shows both that holds disarm it and
        // that the others leave it alone.
        record->HoldData.HoldExitArmed = 1;
        manager->ConsumeWaypoint();
        // The same object moves from slot 1 to slot 0, so the pointer taken before the call can
        // still be used.
        EXPECT_EQ(manager->GetWayPoint(0), sequenced);
        EXPECT_EQ(sequenced->GetType(), c.KindAfter);
        const std::string text = log.Text();
        if (c.Line != nullptr) {
            EXPECT_NE(text.find(std::string("CRouteManager::ConsumeWaypoint->") + c.Line), std::string::npos);
        }
        const bool holdKind = c.Kind == HOLD_WAYPOINT || c.Kind == DATABASE_HOLD_WYPT;
        EXPECT_EQ(record->HoldData.HoldExitArmed, holdKind ? 0 : 1);
        uint8_t RoutePageInterface::*const flags[] = {
            &RoutePageInterface::RunwayEndSequenced, &RoutePageInterface::TodSequenced,
            &RoutePageInterface::LocaliserSequenced, &RoutePageInterface::StepDeleted,
            &RoutePageInterface::DecelSequenced};
        for (uint8_t RoutePageInterface::*const flag : flags) {
            // All five flags are checked for each kind, so an action that also sets another's flag
            // fails. Where the row names no flag, all of them have to stay 0.
            EXPECT_EQ((*record).*flag, flag == c.Flag ? 1 : 0);
        }
    }
}

} // namespace
