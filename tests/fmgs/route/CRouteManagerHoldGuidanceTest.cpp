// The hold guidance: the entry by relative heading, the entry points, the commanded-course turn,
// the leg-end test, the exit and cancel, the queries, and a hold flown by a point-mass aircraft.
#include "HoldPlanKit.h"

#include "base/numerics/Limit.h"

#include <cmath>
#include <vector>

namespace {

// Most tests start a hold with StartAt and then call GetHoldCourse once per frame, since that call
// moves the hold's timers and states on. Where flying to a state would take long, SetHoldStateWord
// forces it.
class CRouteManagerHoldGuidanceTest : public HoldPlanKit {
protected:
    // Frames of 0.1 s until the state is reached or the time runs out; the states passed through.
    std::vector<int32_t> FlyUntil(PointMassAircraft& aircraft, int32_t state, double seconds)
    {
        // Starting with the present state keeps back() valid and makes the list show where the run
        // began.
        std::vector<int32_t> states{manager->GetHoldState()};
        for (double t = 0.0; t < seconds; t += PointMassAircraft::kStep) {
            // The order matters: the manager commands a course from the present position, the
            // aircraft flies it for one step, and the state is read afterwards.
            const double course = manager->GetHoldCourse(PointMassAircraft::kStep);
            aircraft.Fly(course);
            // A state is stored when it changes, so one that lasts hundreds of frames appears
            // once.
            if (manager->GetHoldState() != states.back()) {
                states.push_back(manager->GetHoldState());
            }
            // Checked after the push, so the wanted state ends the list. If time runs out it is
            // missing, and the caller's comparison fails.
            if (manager->GetHoldState() == state) {
                break;
            }
        }
        return states;
    }
};

TEST_F(CRouteManagerHoldGuidanceTest, EntryFollowsTheHeadingRelativeToTheInboundCourse)
{
    struct Case {
        double Relative;
        int32_t Left;
        int32_t Right;
    };
    // The values sit on both sides of each limit: 90, 180 and 270 belong to the sector that begins
    // there. State 7 is the parallel entry and 6 the tear drop. Left and right patterns swap these
    // two, while the direct entry, state 0, is the same for both.
    const Case cases[] = {
        {0.0, 0, 0},     {89.99, 0, 0},  {90.0, 7, 6},  {100.0, 7, 6},  {179.99, 7, 6},
        {180.0, 6, 7},   {269.99, 6, 7}, {270.0, 0, 0}, {300.0, 0, 0},
    };
    for (const Case& c : cases) {
        for (const bool left : {true, false}) {
            // A new plan for each case keeps the state of the previous hold out of the next one.
            NewPlan();
            CWayPoint* const hold = BuildToHold(left);
            // Wraps the heading below 360: inbound 90 plus a relative 300 gives 390, which becomes
            // 30.
            ASSERT_TRUE(StartAt(hold, std::fmod(kInbound + c.Relative, 360.0)));
            EXPECT_EQ(manager->GetHoldState(), left ? c.Left : c.Right) << c.Relative << (left ? " L" : " R");
            // The circuit number starts at -1, so the first completed lap brings it to 0.
            EXPECT_EQ(manager->GetHoldCircuit(), -1);
            EXPECT_TRUE(manager->IsHoldInboundLeg());
            // The entry flag has to be set for the tear drop and parallel entries and clear for a
            // direct one.
            EXPECT_EQ(manager->IsHoldEntryFlagSet(), manager->GetHoldState() != 0);
        }
    }
}

TEST_F(CRouteManagerHoldGuidanceTest, DirectEntryFliesTheTrackAndLeavesTheEntryPointsUnset)
{
    CWayPoint* const hold = BuildToHold(true);
    // Heading 070 against inbound 090 is a relative 340, which is in the direct sector.
    ASSERT_TRUE(StartAt(hold, 100.0 - 30.0));
    EXPECT_NEAR(record->HoldData.CommandedCourse, 70.0, 1e-4);
    CRouteManager::HoldEntryPoints points{};
    manager->GetHoldEntryPoints(points);
    // Index 0 is the longitude and index 1 the latitude. An entry point that was not computed
    // reads -190 and -99, both outside the range of real coordinates, and its offset reads -1.
    EXPECT_FLOAT_EQ(points.Points[2][0], -190.0F);
    EXPECT_FLOAT_EQ(points.Points[2][1], -99.0F);
    EXPECT_FLOAT_EQ(points.Offset, -1.0F);
}

TEST_F(CRouteManagerHoldGuidanceTest, TearDropAndParallelPointsLieAtTheirCoursesAndDistances)
{
    for (const bool parallel : {false, true}) {
        NewPlan();
        CWayPoint* const hold = BuildToHold(true);
        // For a left-hand pattern, a relative 100 gives the parallel entry and a relative 200 the
        // tear drop.
        ASSERT_TRUE(StartAt(hold, parallel ? kInbound + 100.0 : kInbound + 200.0));
        ASSERT_EQ(manager->GetHoldState(), parallel ? 7 : 6);
        CRouteManager::HoldEntryPoints points{};
        manager->GetHoldEntryPoints(points);
        const GeoPosition fix = PositionOf(hold);
        const GeoPosition a{points.Points[0][0], points.Points[0][1], 0.0};
        const GeoPosition b{points.Points[1][0], points.Points[1][1], 0.0};
        const GeoPosition c{points.Points[2][0], points.Points[2][1], 0.0};
        const GeoPosition d{points.Points[3][0], points.Points[3][1], 0.0};
        // The offset is the turn radius held between 2000 and 4500 m. It sets the spacing of the
        // last three points.
        const double offset = Limit(2000.0, hold->GetHoldTurnRadius(), 4500.0);
        // Left-hand: outbound 270; A at 315 (tear drop) or inbound + 135 = 225 (parallel).
        EXPECT_NEAR(GreatCircleDistance(fix, a), parallel ? 3000.0 : 7000.0, 30.0);
        // InitialCourse returns radians, so the factor turns the result into degrees.
        EXPECT_NEAR(InitialCourse(fix, a, 0) * 57.29577951308232, parallel ? 225.0 : 315.0, 0.5);
        // The parallel leg from A to B has a fixed length of 12 km. The tear drop's grows with
        // speed: the distance flown at kTas in 0.6 of 60 s, that is 36 s.
        EXPECT_NEAR(GreatCircleDistance(a, b), parallel ? 12000.0 : 60.0 * kTas * 0.6, 60.0);
        EXPECT_NEAR(GreatCircleDistance(b, c), 2.0 * offset, 20.0);
        EXPECT_NEAR(GreatCircleDistance(c, d), offset, 20.0);
        EXPECT_FLOAT_EQ(points.Offset, static_cast<float>(offset));
        if (!parallel) {
            // The tear drop's length and course are measured from the fix straight to B, not by
            // way of A.
            EXPECT_NEAR(manager->GetTearDropLength(), GreatCircleDistance(fix, b), 1.0);
            EXPECT_NEAR(manager->GetTearDropCourse(), InitialCourse(fix, b, 0) * 57.29577951308232, 0.01);
        }
    }
}

TEST_F(CRouteManagerHoldGuidanceTest, CommandedCourseTurnsAQuarterDegreeAndSnapsWithinTwenty)
{
    CWayPoint* const hold = BuildToHold(false);
    ASSERT_TRUE(StartAt(hold, kInbound));
    // Writing the course into the record gives each check a known start, because the turn
    // functions read it from there and store their result back.
    record->HoldData.CommandedCourse = 100.0;
    EXPECT_DOUBLE_EQ(manager->TurnTowardCourse(180.0), 100.25);   // right-hand: increases
    // Starts from the 100.25 the call above stored. The second argument is the step in degrees and
    // a negative one turns against the pattern: 100.25 - 1 = 99.25.
    EXPECT_DOUBLE_EQ(manager->TurnTowardCourseBy(180.0, -1.0), 99.25);  // against the pattern
    // 159 is 21 degrees from 180, so it takes a single step. 160.5 is 19.5 away, within the 20,
    // and goes straight to 180.
    record->HoldData.CommandedCourse = 159.0;
    EXPECT_DOUBLE_EQ(manager->TurnTowardCourse(180.0), 159.25);
    record->HoldData.CommandedCourse = 160.5;
    EXPECT_DOUBLE_EQ(manager->TurnTowardCourse(180.0), 180.0);
    // 359.9 + 0.25 = 360.15, which wraps to 0.15.
    record->HoldData.CommandedCourse = 359.9;
    EXPECT_NEAR(manager->TurnTowardCourse(90.0), 0.15, 1e-9);
    // The difference is taken across north: 350 to 5 is 15 degrees, and 350 to 15 is 25.
    EXPECT_TRUE(CRouteManager::AnglesWithin(350.0, 5.0, 20.0));
    EXPECT_FALSE(CRouteManager::AnglesWithin(350.0, 15.0, 20.0));
}

TEST_F(CRouteManagerHoldGuidanceTest, LegEndTestAtThePointCloseAndFlyingAwayOrAwayTooLong)
{
    LogCapture log;
    BuildToHold(true);
    const GeoPosition at{kDetling.Longitude, kDetling.Latitude, 0.0};
    // Gives a point due north of the fix. The aircraft is put on the fix, so the distance passed
    // in is also the aircraft's distance from the leg end.
    auto pointAt = [&](double distance) {
        GeoPoint p{};
        PositionFromCourseAndDistance(at, 0.0, distance, p);
        return p;
    };
    record->HostInputs.AircraftLatitude = at.Latitude;
    record->HostInputs.AircraftLongitude = at.Longitude;
    // 450 m counts as being at the turn point, so the leg ends at once.
    GeoPoint p = pointAt(450.0);
    EXPECT_TRUE(manager->CheckHoldLeg(p.Longitude, p.Latitude, 0.1));
    // The order of the calls matters, because the test remembers the earlier distance: 4480 m
    // after 450 m counts as flying away, and it is still within 4500 m.
    p = pointAt(4480.0);
    EXPECT_TRUE(manager->CheckHoldLeg(p.Longitude, p.Latitude, 0.1));  // farther than 499 m: away
    p = pointAt(8000.0);
    EXPECT_FALSE(manager->CheckHoldLeg(p.Longitude, p.Latitude, 0.1));  // away, but beyond 4500 m
    bool ended = false;
    double seconds = 0.0;
    // Each frame adds 10 m, so the distance keeps growing and the flying-away time builds up. The
    // 80 frames allow 8 s, well past the 5 s needed.
    for (int i = 0; i < 80 && !ended; ++i) {
        p = pointAt(8000.0 + 10.0 * i);
        ended = manager->CheckHoldLeg(p.Longitude, p.Latitude, 0.1);
        seconds += 0.1;
    }
    EXPECT_TRUE(ended);
    EXPECT_NEAR(seconds, 5.2, 0.25);
    // Each way of ending a leg logs its own text, which shows that the three results came from
    // three different rules.
    const std::string text = log.Text();
    EXPECT_NE(text.find("++++++ CRouteManager::CheckHoldLeg-> At Turn Point"), std::string::npos);
    EXPECT_NE(text.find("++++++ CRouteManager::CheckHoldLeg-> Close to Turn and flying away"), std::string::npos);
    EXPECT_NE(text.find("++++++ CRouteManager::CheckHoldLeg-> Flying away for more than 5 seconds"), std::string::npos);
}

TEST_F(CRouteManagerHoldGuidanceTest, NoActiveHoldGivesMinusOneAndChangesNothing)
{
    CWayPoint* const hold = BuildToHold(true);
    // StartHold alone does not make the hold active, so GetHoldCourse returns -1, which is no
    // course.
    ASSERT_TRUE(manager->StartHold(hold));
    // The whole block is copied to show that a call without an active hold alters nothing in it,
    // timers and points included.
    const RouteHoldBlock before = record->HoldData;
    EXPECT_DOUBLE_EQ(manager->GetHoldCourse(0.1), -1.0);
    EXPECT_EQ(std::memcmp(&before, &record->HoldData, sizeof(before)), 0);
}

TEST_F(CRouteManagerHoldGuidanceTest, TearDropLastsFortySecondsAtLowHoldSpeed)
{
    LogCapture log;
    CWayPoint* const hold = BuildToHold(true);
    // Set before StartAt so that the entry is begun at the low speed.
    record->HostInputs.HostTrueAirspeed = 90.0F;
    ASSERT_TRUE(StartAt(hold, kInbound + 200.0));
    ASSERT_EQ(manager->GetHoldState(), 6);
    int frames = 0;
    // The cap of 1000 frames ends the loop if the state never changes.
    while (manager->GetHoldState() == 6 && frames < 1000) {
        EXPECT_NEAR(manager->GetHoldCourse(0.1), manager->GetTearDropCourse(), 1e-9);
        ++frames;
    }
    // 40 s in frames of 0.1 s are 400 frames. The tolerance of one allows for the rounding of the
    // summed time.
    EXPECT_NEAR(frames, 400, 1);
    EXPECT_EQ(manager->GetHoldState(), 3);
    EXPECT_NE(log.Text().find("----------------------------HOLD:: Hold State Changed to :TEAR DROP"), std::string::npos);
}

TEST_F(CRouteManagerHoldGuidanceTest, ParallelOutboundTimeIsThirtySecondsAtAnySpeed)
{
    for (const float tas : {90.0F, 150.0F}) {
        NewPlan();
        CWayPoint* const hold = BuildToHold(true);
        record->HostInputs.HostTrueAirspeed = tas;
        ASSERT_TRUE(StartAt(hold, kInbound + 100.0));
        ASSERT_EQ(manager->GetHoldState(), 7);
        int frames = 0;
        // The condition itself advances the hold by one frame. The frame that first gives another
        // course ends the loop uncounted, so 30 s, or 300 frames, are counted as 299. The exact
        // comparison works because this course is commanded unchanged while the leg lasts.
        while (manager->GetHoldCourse(0.1) == kInbound + 135.0 && frames < 1000) {
            ++frames;
        }
        EXPECT_NEAR(frames, 299, 1) << tas;
    }
}

TEST_F(CRouteManagerHoldGuidanceTest, OutboundLegAfterATearDropNeedsTenSecondsInTheLegEndTest)
{
    struct Case {
        bool AfterTearDrop;
        int Frames;
    };
    // After a tear drop the leg-end test has to hold for more than 10 s: 100 frames reach 10 s and
    // the next one ends the leg. Otherwise the first frame ends it.
    for (const Case c : {Case{true, 101}, Case{false, 1}}) {
        NewPlan();
        CWayPoint* const hold = BuildToHold(true);
        ASSERT_TRUE(StartAt(hold, kInbound));
        if (c.AfterTearDrop) {
            manager->SetHoldStateWord(6);
            // One frame in state 6 is run so that the manager has seen the tear drop before the
            // outbound leg is forced.
            manager->GetHoldCourse(0.1);
        }
        manager->SetHoldStateWord(2);
        // The aircraft sits on the outbound end: the leg-end test is true on every frame.
        record->HostInputs.AircraftLongitude = record->HoldData.OutboundEndLongitude;
        record->HostInputs.AircraftLatitude = record->HoldData.OutboundEndLatitude;
        int frames = 0;
        while (manager->GetHoldState() == 2 && frames < 1000) {
            manager->GetHoldCourse(0.1);
            ++frames;
        }
        EXPECT_EQ(frames, c.Frames) << c.AfterTearDrop;
    }
}

TEST_F(CRouteManagerHoldGuidanceTest, SafetyRuleEndsAnOutboundLegAfterThreeLegTimes)
{
    LogCapture log;
    CWayPoint* const hold = BuildToHold(true);
    ASSERT_TRUE(StartAt(hold, kInbound));
    manager->SetHoldStateWord(2);
    // Runs one frame in state 2 before the aircraft is moved away from the leg.
    manager->GetHoldCourse(0.1);
    // Far from every leg point and closing in: the leg never ends by itself.
    record->HostInputs.AircraftLongitude = record->HoldData.OutboundEndLongitude - 2.0;
    // Three leg times of 60 s are 180 s, or 1800 frames. One more takes the time past the limit.
    for (int i = 0; i < 1801 && manager->GetHoldState() == 2; ++i) {
        // Moving a little toward the leg end in each frame keeps the flying-away rule from ending
        // the leg. 1800 steps cover just 0.018 of the 2 degrees, so the aircraft never gets near.
        record->HostInputs.AircraftLongitude += 1e-5;
        manager->GetHoldCourse(0.1);
    }
    EXPECT_EQ(manager->GetHoldState(), 3);
    EXPECT_NE(log.Text().find("CRouteManager::GetHoldCourse->++++ Envoked saftety hold state exit +++ at"),
              std::string::npos);
    EXPECT_NE(log.Text().find("Change to 3 from 2"), std::string::npos);
}

TEST_F(CRouteManagerHoldGuidanceTest, TurnOverTheFixWithExitArmedShortensTheLegTo25Seconds)
{
    CWayPoint* const hold = BuildToHold(true);
    ASSERT_TRUE(StartAt(hold, kInbound));
    manager->SetHoldExit(true);
    EXPECT_TRUE(manager->IsHoldExitArmed());
    EXPECT_TRUE(manager->GetHoldFlag());
    // State 1 is the turn over the fix. A single frame of it with the exit armed cuts the hold
    // time to 25 s.
    manager->SetHoldStateWord(1);
    manager->GetHoldCourse(0.1);
    EXPECT_DOUBLE_EQ(hold->GetHoldTime(), 25.0);
    struct Case {
        float Altitude;
        double LegTime;
    };
    // 4267.2 as a float is just above the threshold.
    for (const Case c : {Case{4267.0F, 60.0}, Case{4268.2F, 90.0}}) {
        // Armed again in each pass, because ResumeHold clears the arming.
        manager->SetHoldExit(true);
        record->HostInputs.AircraftAltitude = c.Altitude;
        // ResumeHold replaces the shortened time with the one for the aircraft's altitude: 60 s at
        // the lower altitude, 90 s at the higher.
        manager->ResumeHold();
        EXPECT_DOUBLE_EQ(hold->GetHoldTime(), c.LegTime);
        EXPECT_FALSE(manager->IsHoldExitArmed());
    }
}

TEST_F(CRouteManagerHoldGuidanceTest, StateNamesAndStatesOutsideTheTable)
{
    // The position in this list is the state number, so it needs an entry for each state below
    // kHoldStateCount, in that order.
    const char* const names[] = {"DN_LEG", "TO_UP_LEG", "UP_LEG", "TO_DN_LEG", "EXIT_NOW", "EXIT_NEXT",
                                 "TEAR DROP", "PARALELLE", "NOT IN HOLD", "UP WIND", "DN WIND"};
    char text[20];
    for (int32_t state = 0; state < CRouteManager::kHoldStateCount; ++state) {
        manager->SetHoldStateWord(state);
        ASSERT_TRUE(manager->GetHoldStateName(text, sizeof(text)));
        EXPECT_STREQ(text, names[state]);
        EXPECT_EQ(manager->GetHoldStateWord(), state);
    }
    // A state past the table is not an error: the call succeeds with an empty text. A null buffer
    // is what makes it return false.
    manager->SetHoldStateWord(42);
    ASSERT_TRUE(manager->GetHoldStateName(text, sizeof(text)));
    EXPECT_STREQ(text, "");
    EXPECT_FALSE(manager->GetHoldStateName(nullptr, 5));
    ASSERT_TRUE(manager->GetHoldStateName(text, 4));
    EXPECT_STREQ(text, "");
    // No hold was started in this test, so the flag is set by hand before the frame is run. The
    // unknown state and the commanded course must both stay as they were.
    record->HoldData.RouteStateFlag = 1;
    const double course = record->HoldData.CommandedCourse;
    manager->GetHoldCourse(0.1);
    EXPECT_EQ(manager->GetHoldState(), 42);
    EXPECT_DOUBLE_EQ(record->HoldData.CommandedCourse, course);
    EXPECT_STREQ(CRouteManager::GetHoldStateLongName(7), "PARALELLE");
    // The long names are a separate set of texts: state 10 differs from its short name, while
    // state 7 reads the same in both.
    EXPECT_STREQ(CRouteManager::GetHoldStateLongName(10), "DOWM WIND LEG");
}

TEST_F(CRouteManagerHoldGuidanceTest, QueriesWithoutACaller)
{
    CWayPoint* const hold = BuildToHold(true);
    ASSERT_TRUE(StartAt(hold, kInbound));
    // The aircraft 0.2 degrees west of the fix: the fix bears 090, abeam for a heading of 000.
    EXPECT_NEAR(manager->GetBearingToHoldFix(), 90.0, 0.2);
    EXPECT_TRUE(manager->IsAbeamHoldFix(0.0));
    // At heading 184 the fix, bearing 090, is 94 degrees to the left, which still counts as abeam.
    // At heading 090 it lies straight ahead.
    EXPECT_TRUE(manager->IsAbeamHoldFix(184.0));
    EXPECT_FALSE(manager->IsAbeamHoldFix(90.0));
    EXPECT_FALSE(manager->IsHoldLegTimeOver());
    // 601 frames are 60.1 s, just over one leg of 60 s.
    for (int i = 0; i < 601; ++i) {
        manager->GetHoldCourse(0.1);
    }
    // Either the leg time has run out or the hold has already left state 0, which depends on the
    // leg-end test, so both are accepted.
    EXPECT_TRUE(manager->IsHoldLegTimeOver() || manager->GetHoldState() != 0);
    double longitude = 0.0;
    double latitude = 0.0;
    // The point returned depends on the state, so the state is forced before each query: 0 gives
    // the end at the fix, 9 the outbound end, and 6 has no leg end.
    manager->SetHoldStateWord(0);
    ASSERT_TRUE(manager->GetHoldSteerPoint(longitude, latitude));
    EXPECT_DOUBLE_EQ(longitude, record->HoldData.FixEndLongitude);
    manager->SetHoldStateWord(9);
    ASSERT_TRUE(manager->GetHoldLegEndPoint(longitude, latitude));
    EXPECT_DOUBLE_EQ(latitude, record->HoldData.OutboundEndLatitude);
    manager->SetHoldStateWord(6);
    EXPECT_FALSE(manager->GetHoldLegEndPoint(longitude, latitude));
    RouteHoldBlock copy{};
    manager->GetHoldDiagnostics(copy);
    EXPECT_EQ(std::memcmp(&copy, &record->HoldData, sizeof(copy)), 0);
}

TEST_F(CRouteManagerHoldGuidanceTest, ScriptedHoldFliesOneCircuitAndExitsOnTheInboundLeg)
{
    CWayPoint* const hold = BuildToHold(true);
    PointMassAircraft aircraft(*record);
    // Inbound toward the fix on the inbound course, 15 km out.
    GeoPoint start{};
    // 270 is the reverse of the inbound course 090, so the aircraft starts on the inbound line
    // with the fix ahead of it.
    PositionFromCourseAndDistance(PositionOf(hold), 270.0, 15000.0, start);
    aircraft.Place(start.Latitude, start.Longitude, kInbound, kTas);
    ASSERT_TRUE(StartAt(hold, kInbound));
    ASSERT_EQ(manager->GetHoldState(), 0);
    std::vector<int32_t> states = FlyUntil(aircraft, 9, 600.0);
    EXPECT_EQ(states, (std::vector<int32_t>{0, 9}));
    // The run starts in state 9, where the last one stopped, and the states up to the next 0 make
    // up one whole lap.
    const std::vector<int32_t> circuit = FlyUntil(aircraft, 0, 900.0);
    EXPECT_EQ(circuit, (std::vector<int32_t>{9, 1, 2, 3, 0}));
    EXPECT_EQ(manager->GetHoldCircuit(), 0);
    manager->SetHoldExit(true);
    // The exit was armed during the inbound leg, and the flag is raised in state 0. The 6000
    // frames, 600 s, are an upper limit.
    for (int i = 0; i < 6000 && record->HoldData.HoldExitNow == 0; ++i) {
        aircraft.Fly(manager->GetHoldCourse(PointMassAircraft::kStep));
    }
    EXPECT_EQ(record->HoldData.HoldExitNow, 1);
    EXPECT_EQ(manager->GetHoldState(), 0);
    // Cancelling clears the active, armed and exit flags together, and GetHoldCourse then returns
    // -1 again.
    manager->CancelHold();
    EXPECT_EQ(manager->GetHoldState(), CRouteManager::kNotInHold);
    EXPECT_EQ(record->HoldData.RouteStateFlag, 0);
    EXPECT_EQ(record->HoldData.HoldExitArmed, 0);
    EXPECT_EQ(record->HoldData.HoldExitNow, 0);
    EXPECT_DOUBLE_EQ(manager->GetHoldCourse(0.1), -1.0);
}

TEST_F(CRouteManagerHoldGuidanceTest, ScriptedEntriesJoinTheCircuit)
{
    struct Case {
        double Heading;
        std::vector<int32_t> States;
    };
    // A tear drop joins the circuit in state 3, the turn to the inbound leg, while a parallel
    // entry goes straight to the inbound leg, state 0.
    const Case cases[] = {{kInbound + 200.0, {6, 3}}, {kInbound + 100.0, {7, 0}}};
    for (const Case& c : cases) {
        NewPlan();
        CWayPoint* const hold = BuildToHold(true);
        PointMassAircraft aircraft(*record);
        aircraft.Place(kDetling.Latitude, kDetling.Longitude, c.Heading, kTas);
        ASSERT_TRUE(StartAt(hold, c.Heading));
        // The run stops at the last state expected, so any extra state on the way would show up in
        // the list.
        const std::vector<int32_t> states = FlyUntil(aircraft, c.States.back(), 900.0);
        EXPECT_EQ(states, c.States) << c.Heading;
    }
}

} // namespace
