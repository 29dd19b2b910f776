// The altitude field of a flight-plan line: colour and font by the waypoint's marks, the text by
// its kind, phase and constraint, and the constraint mark at column 18.
#include "fmgs/mcdu/McduPlanKit.h"

#include "fmgs/mcdu/fplan/FlightPlanLine.h"

namespace {

// SetUp gives a plan of three waypoints and puts both transition altitudes at 6000 ft, so 10000 ft
// reads as FL100 and 5000 ft as plain feet in either phase.
class CMcduBasePageWaypointAltitudeTest : public McduPlanKit {
protected:
    void SetUp() override
    {
        McduPlanKit::SetUp();
        record->TakeOffTransitionAltitude = 1828.8;    // 6000 ft
        record->ApproachTransitionAltitude = 1828.8;
        Add("W0");
        Add("W1");
        Add("W2");
    }
};

TEST_F(CMcduBasePageWaypointAltitudeTest, TextColourFontAndMark)
{
    // Each row sets up waypoint 2 afresh and states what one call of ShowWaypointAltitude must
    // draw.
    const struct {
        const char* name;
        int32_t constraint;
        // The entered rows draw the whole field in magenta with + or -. The constraints that were
        // not entered draw a green altitude behind a * whose colour depends on the constraint.
        uint8_t entered;
        int32_t kind;
        int32_t pof;
        // 3048 m is 10000 ft, shown as FL100 above the 6000 ft transition; 1524 m is 5000 ft and
        // stays in feet. The 5 m target is too low to show and gives dashes.
        double target;      // m
        // A target within half a metre of this reference draws the ditto mark: 10668.0 against
        // 10668.5. For the climb speed limit row the altitude itself comes from here, since its
        // target is 0.0 and FL100 is drawn.
        double reference;   // m
        // With 0 a cruise waypoint shows dashes, but the climb level-off row still shows its
        // altitude.
        uint8_t cruiseLevel;
        // The first character is the constraint mark, blank where there is none, and the other
        // five hold the altitude.
        const char* text;   // columns 18..23
        uint8_t colour;
        bool large;
        // A 0 means that the row has no mark, and the colour check on column 18 is then skipped.
        uint8_t markColour;
    } cases[] = {
        {"entered above", ABOVE_ALT, 1, STANDARD_WAYPOINT, POF_CLIMB, 3048.0, 0.0, 1, "+FL100", McduColourCode::Magenta,
         true, McduColourCode::Magenta},
        {"entered below", BELOW_ALT, 1, STANDARD_WAYPOINT, POF_DESCENT, 1524.0, 0.0, 1, "- 5000",
         McduColourCode::Magenta, true, McduColourCode::Magenta},
        {"unable", CSTR_UNABLE, 0, STANDARD_WAYPOINT, POF_CLIMB, 3048.0, 0.0, 1, "*FL100", McduColourCode::Green, true,
         McduColourCode::Amber},
        {"ignored", CSTR_IGNORE, 0, STANDARD_WAYPOINT, POF_CLIMB, 3048.0, 0.0, 1, "*FL100", McduColourCode::Green,
         true, McduColourCode::White},
        {"at, not entered", AT_ALT, 0, STANDARD_WAYPOINT, POF_CLIMB, 3048.0, 0.0, 1, "*FL100", McduColourCode::Green,
         true, McduColourCode::Magenta},
        {"ditto", NO_CSTR, 0, STANDARD_WAYPOINT, POF_CRUISE, 10668.0, 10668.5, 1, "   \"  ", McduColourCode::Green,
         false, 0},
        {"no cruise level", NO_CSTR, 0, STANDARD_WAYPOINT, POF_CRUISE, 10668.0, 0.0, 0, " -----",
         McduColourCode::Green, false, 0},
        {"climb level-off without cruise level", NO_CSTR, 0, STANDARD_WAYPOINT, POF_CLIMB_LEVEL, 3048.0, 0.0, 0,
         " FL100", McduColourCode::Green, false, 0},
        {"below 10 m", NO_CSTR, 0, STANDARD_WAYPOINT, POF_CRUISE, 5.0, 0.0, 1, " -----", McduColourCode::Green, false,
         0},
        {"temporary", NO_CSTR, 0, TEMPORAY_WAYPOINT, POF_CRUISE, 3048.0, 0.0, 1, " FL100", McduColourCode::Amber,
         false, 0},
        {"missed approach", NO_CSTR, 0, MAPPWPT, POF_APPROACH, 1524.0, 0.0, 1, "  5000", McduColourCode::White, false,
         0},
        {"climb speed limit", NO_CSTR, 0, CLB_ACCELL_WAYPOINT, POF_CLIMB, 0.0, 3048.0, 1, " FL100",
         McduColourCode::Green, false, 0},
    };
    for (const auto& c : cases) {
        // Without this, text left by the previous row could satisfy the comparison.
        ClearScreen();
        CruiseFlEntered(*record) = c.cruiseLevel;
        CWayPoint* point = manager->GetWayPoint(2);
        point->SetType(c.kind);
        point->SetAltConstraint(c.constraint);
        point->SetPhase(c.pof);
        // The target and the predicted altitude get the same value, so the expected text does not
        // hang on which of them is shown.
        point->SetTgtAlt(c.target, POF_CRUISE);
        point->SetPredAlt(c.target);
        if (c.entered != 0) {
            point->SetAltEntered();
        } else {
            // The waypoint is reused from row to row, so a mark set by an earlier row has to be
            // removed here.
            point->ClearAltEntered();
        }
        waypoint r{};
        // The record is read only after the setters have run, so that it carries this row's values
        // into the drawing call.
        ASSERT_TRUE(manager->GetWayPointData(2, r));
        const FlightPlanLine line{r.ident, 0, 2, 3, 19, c.reference, 0.0, 0};
        page.ShowWaypointAltitude(line, r);
        const McduDecodedLine shown = Screen().Data[2];
        EXPECT_EQ(shown.Text(18, 6), c.text) << c.name;
        // Column 20 falls within the altitude and column 18 on the mark, which is why the two
        // colours can differ.
        EXPECT_EQ(shown.ColourAt(20), c.colour) << c.name;
        EXPECT_EQ(shown.LargeAt(20), c.large) << c.name;
        if (c.markColour != 0) {
            EXPECT_EQ(shown.ColourAt(18), c.markColour) << c.name;
        }
    }
}

TEST_F(CMcduBasePageWaypointAltitudeTest, TheToWaypointAndTheSecondaryPlanAreWhite)
{
    waypoint r{};
    ASSERT_TRUE(manager->GetWayPointData(1, r));
    // The altitude goes into the local record and not into the manager's waypoint, since the
    // record is what the drawing call is given.
    r.tgt_alt = 3048.0;
    page.ShowWaypointAltitude(FlightPlanLine{r.ident, 0, 1, 2, 19, 0.0, 0.0, 0}, r);
    EXPECT_EQ(Screen().Data[1].ColourAt(20), McduColourCode::White);
}

} // namespace

namespace {

// A point of the departure not yet given a climb phase by the predictions is measured against
// the origin's transition altitude; the descent and approach against the destination's.
TEST_F(CMcduBasePageWaypointAltitudeTest, DeparturePointsBeforeThePredictionsUseTheOriginsTransition)
{
    // SetUp made both transitions equal; they have to differ here to tell which one a phase uses.
    record->TakeOffTransitionAltitude = 1828.8;   // 6000 ft
    record->ApproachTransitionAltitude = 304.8;   // 1000 ft
    CruiseFlEntered(*record) = 1;
    const struct {
        int32_t pof;
        const char* text;
    } cases[] = {{POF_TAKEOFF, "  1500"}, {POF_RUNWAY, "  1500"}, {POF_UNKNOWN, "  1500"}, {POF_CLIMB, "  1500"},
                 {POF_DESCENT, " FL015"}, {POF_APPROACH, " FL015"}};
    for (const auto& c : cases) {
        ClearScreen();
        CWayPoint* point = manager->GetWayPoint(2);
        point->SetType(STANDARD_WAYPOINT);
        point->SetAltConstraint(NO_CSTR);
        point->ClearAltEntered();
        point->SetPhase(c.pof);
        // 457.2 m is 1500 ft, between the two transitions: below 6000 ft it reads "1500", above
        // 1000 ft it reads "FL015".
        point->SetTgtAlt(457.2, POF_CRUISE);
        point->SetPredAlt(457.2);
        waypoint r{};
        ASSERT_TRUE(manager->GetWayPointData(2, r));
        const FlightPlanLine line{r.ident, 0, 2, 3, 19, 0.0, 0.0, 0};
        page.ShowWaypointAltitude(line, r);
        EXPECT_EQ(Screen().Data[2].Text(18, 6), c.text) << c.pof;
    }
}

} // namespace
