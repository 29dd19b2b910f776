// The three LAT REV pages, active and secondary, over a five-waypoint plan north along 1E: label
// tables, titles and targets in one table, the fields that take nothing, NEXT WPT by entry type
// and through the chooser, LL XING, NEW DEST and ENABLE ALTN with the F-PLN page that follows.
#include "fmgs/mcdu/McduPlanKit.h"

#include "fmgs/mcdu/fplan/CStandardLatRevPage.h"
#include "fmgs/mcdu/fplan/DestinationLatRevPage.h"
#include "fmgs/mcdu/fplan/FlightPlanPage.h"
#include "fmgs/mcdu/fplan/LatRevPage.h"
#include "fmgs/route/CWayPoint.h"
#include "support/McduPageStepper.h"

#include <cstring>

namespace {

// Fixture for the three LAT REV pages, each created inside the test that uses it. The pages share
// their state through the record: the origin page revises the slot in FplnFirstSlot, the waypoint
// page the one in LateralRevisionSlot, and pending changes are left there for the F-PLN page to
// show and insert.
class LatRevPageTest : public McduPlanKit {
protected:
    void SetUp() override
    {
        McduPlanKit::SetUp();
        NewPlan();
    }
    // W0..W3 and the destination EGLL, revised at W2; no entries numbered yet.
    void NewPlan()
    {
        manager->ClearFlightPlan();
        CMcduBasePage::ResetEntryCounters();
        record->TempFlightPlanPending = 0;
        AddPlanToEgll();
        manager->SetEndWayPoint(Next("EGLL", END_WAYPOINT));
        // The two slots differ on purpose: with 0 here and 2 below, the title shows W0 on the
        // origin page and W2 on the waypoint page, so a page that read the wrong one would be
        // noticed.
        record->FplnFirstSlot = 0;
        record->LateralRevisionSlot = 2;
    }
    // The label lines of the screen as the twelve texts of a label table: small then large line of
    // each row, trailing blanks dropped; the large lines keep only what the table drew there.
    std::string Label(int index) const
    {
        const McduDecodedScreen screen = Screen();
        const McduDecodedLine& line = index % 2 == 0 ? screen.Labels[index / 2] : screen.Data[index / 2];
        return Trimmed(line.Text());
    }
    std::string Names()
    {
        std::string names;
        for (int32_t slot = 0; slot < manager->GetWayPointCount(); ++slot) {
            names += NameAt(slot) + " ";
        }
        return names;
    }
};

// The page id expected after a key, for the active and the secondary variant. A key that does
// nothing is written as the page's own id, such as 27 and 81 for the origin page.
struct TargetCase {
    uint32_t key;
    uint32_t active;
    uint32_t secondary;
};

TEST_F(LatRevPageTest, LabelTablesTitlesAndTargetsOfTheThreePages)
{
    // Each case on a fresh page: the page under test, its id pair, its identity colour when active,
    // the key targets of its key summary.
    const auto check = [this](auto& page, bool secondary, uint32_t id, const char (&labels)[12][25],
                              const char* ident, uint8_t identColour, const std::vector<TargetCase>& targets) {
        InitialisePage(page, secondary);
        // The page arrives as a reference, so decltype gives a reference type; it has to be
        // stripped before it can name the stepper's page type.
        McduPageStepper<std::remove_reference_t<decltype(page)>> stepper{page, *record, 0, id};
        stepper.ComeFrom(id);
        stepper.Step();
        const McduDecodedScreen screen = Screen();
        EXPECT_EQ(screen.Title.Text(2, 16), "   LAT REV FROM ") << id;
        EXPECT_EQ(Trimmed(screen.Title.Text(18, 5)), ident) << id;
        EXPECT_EQ(screen.Title.ColourAt(18), identColour) << id;
        EXPECT_EQ(screen.Title.ColourAt(2 + 3), McduColourCode::White) << id;
        for (int i = 0; i < 12; i += 2) {
            // Small lines hold the table text alone (the position line is on small row 0).
            if (i > 0 && labels[i][0] != '\0') {
                // Just the leading part is compared, as a line may carry more text after its
                // label. Row 0 is skipped above because the position may be drawn on it.
                EXPECT_EQ(Label(i).substr(0, Trimmed(labels[i]).size()), Trimmed(labels[i])) << id << " " << i;
            }
        }
        EXPECT_EQ(Label(11).substr(0, 7), "<RETURN") << id;
        for (const TargetCase& t : targets) {
            // Each key starts again from the page's own id, so a key that led elsewhere does not
            // influence the next one.
            stepper.ComeFrom(id);
            EXPECT_EQ(stepper.Press(t.key), secondary ? t.secondary : t.active) << id << " key " << t.key;
        }
    };
    for (const bool secondary : {false, true}) {
        LatRevPage origin;
        // Key 7 opens FIX INFO, page 45, from the active plan, while the secondary page stays at
        // 81. Key 15 returns to the F-PLN page here but does nothing on the destination page,
        // whose table lists its own ids for it.
        check(origin, secondary, secondary ? 81 : 27, LatRevPage::kLabels, "W0",
              secondary ? McduColourCode::White : McduColourCode::Green,
              {{1, 28, 80}, {7, 45, 81}, {6, 26, 78}, {15, 26, 78}, {2, 27, 81}, {12, 27, 81}});
        CStandardLatRevPage waypointPage;
        check(waypointPage, secondary, secondary ? 82 : 35, CStandardLatRevPage::kLabels, "W2",
              McduColourCode::White, {{3, 67, 89}, {6, 26, 78}, {11, 43, 104}, {1, 35, 82}, {7, 35, 82}});
        DestinationLatRevPage destination;
        check(destination, secondary, secondary ? 96 : 36, DestinationLatRevPage::kLabels, "EGLL",
              secondary ? McduColourCode::White : McduColourCode::Green,
              {{5, 69, 99}, {6, 26, 78}, {7, 34, 98}, {1, 36, 96}, {15, 36, 96}});
    }
}

TEST_F(LatRevPageTest, OriginPageRevisesTheTopLineAndItsFieldsTakeNothing)
{
    LatRevPage origin;
    InitialisePage(origin);
    McduPageStepper<LatRevPage> stepper{origin, *record, 0, 27};
    stepper.Step();
    EXPECT_EQ(DataText(2, 17, 7), "[     ]");
    EXPECT_EQ(Screen().Title.Text(23, 1), "{");
    EXPECT_EQ(DataText(0, 15, 9), "FIX INFO>");
    // The fields are drawn with brackets like those of the waypoint page, yet entries on them are
    // ignored: the crossing step stays 0 and no waypoint is added.
    EXPECT_EQ(stepper.Press(8, "N45/5/4"), 27u);
    EXPECT_EQ(stepper.Press(9, "W9"), 27u);
    EXPECT_EQ(Names(), "W0 W1 W2 W3 EGLL ");
    EXPECT_EQ(record->XingStep, 0);
    // The origin's position shows only with a city pair.
    EXPECT_EQ(Trimmed(LabelText(0, 0, 24)), "");
    CityPairEntered(*record) = 1;
    // Degrees become degrees and minutes: 51.5 gives 51 and 0.5 * 60 = 30.0 north, and -0.25 gives
    // 000 and 15.0 with the sign turned into W. The decoded text shows the degree mark as ^.
    PositionUpdateLatitude(*record) = 51.5;
    PositionUpdateLongitude(*record) = -0.25;
    stepper.Step();
    EXPECT_EQ(LabelText(0, 4, 18), "51^30.0N 000^15.0W");
    EXPECT_EQ(Screen().Labels[0].ColourAt(4), McduColourCode::Green);

    DestinationLatRevPage destination;
    InitialisePage(destination);
    McduPageStepper<DestinationLatRevPage> destinationStepper{destination, *record, 0, 36};
    destinationStepper.Step();
    EXPECT_EQ(DataText(2, 17, 7), "[     ]");
    EXPECT_EQ(destinationStepper.Press(9, "W9"), 36u);
    EXPECT_EQ(Names(), "W0 W1 W2 W3 EGLL ");
}

TEST_F(LatRevPageTest, NextWaypointByEntryType)
{
    struct Case {
        const char* entry;
        bool secondary;
        uint32_t next;
        const char* inserted;  // the name in slot 3, or "" for none
        int32_t kind;
        uint8_t pending;
    };
    // The same position entry is tried on both variants. The active plan takes it as a temporary
    // waypoint and raises the pending flag, so that the F-PLN page can still erase it; the
    // secondary takes a standard waypoint at once. The other two entries insert nothing and stay
    // on the page.
    for (const Case c : {Case{"N5130.0/W00010.0", false, 26, "LL01", TEMPORAY_WAYPOINT, 1},
                         Case{"N5130.0/W00010.0", true, 78, "LL01", STANDARD_WAYPOINT, 0},
                         Case{"W1/090-W2/180", false, 35, "", 0, 0},
                         Case{"XYZ", false, 35, "", 0, 0}}) {
        NewPlan();
        CStandardLatRevPage page;
        InitialisePage(page, c.secondary);
        const uint32_t id = c.secondary ? 82 : 35;
        McduPageStepper<CStandardLatRevPage> stepper{page, *record, 0, id};
        stepper.ComeFrom(id);
        EXPECT_EQ(stepper.Press(9, c.entry), c.secondary && c.next == 35 ? 82u : c.next) << c.entry;
        if (c.inserted[0] != '\0') {
            // The revised waypoint W2 is in slot 2, so the new one has to follow it in slot 3.
            EXPECT_EQ(NameAt(3), c.inserted) << c.entry;
            EXPECT_EQ(manager->GetWayPoint(3)->GetType(), c.kind) << c.entry;
        } else {
            EXPECT_EQ(Names(), "W0 W1 W2 W3 EGLL ") << c.entry;
        }
        EXPECT_EQ(record->TempFlightPlanPending, c.pending) << c.entry;
    }
}

TEST_F(LatRevPageTest, NextWaypointWithSeveralMatchesChoosesAndReturnsExceptAfterPlaceBearingDistance)
{
    LoadDuplicateNavData();
    struct Case {
        const char* entry;
        uint32_t afterChoice;
    };
    // A plain ident goes to the F-PLN page once the pick is made, but a place/bearing/distance
    // entry stays on 35 although its waypoint is inserted too. The plan is not rebuilt between the
    // cases, so the checks look at the page ids and the entry state, not at slots.
    for (const Case c : {Case{"TWINS", 26}, Case{"TWINS/090/10", 35}}) {
        CStandardLatRevPage page;
        InitialisePage(page);
        McduPageStepper<CStandardLatRevPage> stepper{page, *record, 0, 35};
        stepper.ComeFrom(35);
        // The entry matches more than one point, so the page stays and draws the chooser in place
        // of its own lines; the next press of key 2 is then a pick and not a line key of the page.
        EXPECT_EQ(stepper.Press(9, c.entry), 35u) << c.entry;
        ASSERT_FALSE(page.GetWayPointEntry().IsChoiceDone()) << c.entry;
        EXPECT_NE(Screen().Title.Text().find("DUPLICATE"), std::string::npos) << Screen().Title.Text();
        EXPECT_EQ(stepper.Press(2), c.afterChoice) << c.entry;
        EXPECT_TRUE(page.GetWayPointEntry().IsChoiceDone());
        EXPECT_TRUE(page.GetWayPointEntry().WasInserted()) << c.entry;
    }
}

TEST_F(LatRevPageTest, LlXingActsOnceWhileTheKeyIsHeldAndTheFieldShowsTheLastEntry)
{
    CStandardLatRevPage page;
    InitialisePage(page);
    // Update is called directly in this test, so that the key can be kept down over several
    // cycles. The previous id is set by hand to the page's own for the same reason.
    CMcduBasePage::SetPreviousPageId(35);
    page.Update(0, "", 35);
    EXPECT_EQ(DataText(1, 8, 15), "[   ]^/[ ]^/[ ]");
    EXPECT_EQ(Screen().Data[1].ColourAt(8), McduColourCode::Cyan);
    page.Update(8, "N52/1/2", 35);
    ASSERT_EQ(record->XingStep, 1);
    // Cleared by hand so that a second action would show: if the held key acted again, the step
    // would be back at 1.
    record->XingStep = 0;
    page.Update(8, "N52/1/2", 35);  // still held
    EXPECT_EQ(record->XingStep, 0);
    // A cycle with key 0 is the release. Without it the page would take the next call for the same
    // press and ignore the entry.
    page.Update(0, "", 35);
    page.Update(8, "N52/1/2", 35);
    EXPECT_EQ(record->XingStep, 1);
    EXPECT_NE(DataText(1, 0, 24).find("[   ]"), 0u);
    page.Update(0, "", 35);
    // With the key released the field shows the entry N52/1/2 again; the middle value 1 is padded
    // to two digits, followed by the degree mark and the slash.
    EXPECT_NE(DataText(1, 8, 16).find("01^/"), std::string::npos) << DataText(1, 0, 24);
}

TEST_F(LatRevPageTest, NewDestinationIsPendingOnTheActivePlanAndAppliedAtOnceOnTheSecondary)
{
    CStandardLatRevPage page;
    InitialisePage(page);
    McduPageStepper<CStandardLatRevPage> stepper{page, *record, 0, 35};
    stepper.ComeFrom(35);
    // Key 10 is NEW DEST. On the active plan the entry is merely pending and the F-PLN page opens,
    // where the crew can erase or insert it.
    EXPECT_EQ(stepper.Press(10, "EGKK"), 26u);
    ASSERT_EQ(record->NewDestinationPending, 1);
    EXPECT_EQ(record->NewDestinationApplied[0], 0);

    FlightPlanPage fpln;
    // This is a second page object on the same shared block. It has no link to the LAT REV page,
    // so what it draws about EGKK must come from the record.
    ASSERT_TRUE(fpln.Initialise(shared.Get(), InitRecord(0)));
    McduPageStepper<FlightPlanPage> fplnStepper{fpln, *record, 0, 26};
    fplnStepper.Step();
    EXPECT_EQ(Screen().Title.Text(10, 5), "TEMPY");
    EXPECT_EQ(LabelText(4, 0, 24), "DEST    TIME  DIST  EFOB");
    EXPECT_EQ(DataText(4, 0, 5), " EGKK");
    EXPECT_EQ(Screen().Data[4].ColourAt(1), McduColourCode::Green);
    EXPECT_EQ(DataText(5, 0, 24), "<-ERASE          INSERT*");
    // Key 12 is INSERT, the step that applies the pending destination.
    fplnStepper.Press(12);
    EXPECT_EQ(record->NewDestinationApplied[0], 1);

    // The first half left the applied flag at 1. Unless it is reset, the final check would pass
    // even if the secondary page did nothing.
    manager->ClearNewDestination();
    record->NewDestinationPending = 0;
    record->NewDestinationApplied[0] = 0;
    NewPlan();
    CStandardLatRevPage sec;
    InitialisePage(sec, true);
    McduPageStepper<CStandardLatRevPage> secStepper{sec, *record, 0, 82};
    secStepper.ComeFrom(82);
    EXPECT_EQ(secStepper.Press(10, "EGKK"), 78u);
    // The secondary applies the destination in the same key press, without an insert on its F-PLN
    // page.
    EXPECT_EQ(record->NewDestinationApplied[0], 1);
}

TEST_F(LatRevPageTest, EnableAlternateOnlyWithATemporaryAlternateAndTheFlightPlanInsertClearsIt)
{
    CStandardLatRevPage page;
    InitialisePage(page);
    McduPageStepper<CStandardLatRevPage> stepper{page, *record, 0, 35};
    stepper.ComeFrom(35);
    stepper.Step();
    EXPECT_EQ(Trimmed(DataText(3, 0, 5)), "");
    // Without an inserted alternate the row is blank and the key must be dead as well, not just
    // unlabelled.
    EXPECT_EQ(stepper.Press(4), 35u);
    EXPECT_EQ(record->AlternateEnabled, 0);

    record->AlternateInserted = 1;
    stepper.Step();
    EXPECT_EQ(DataText(3, 0, 5), "{ALTN");
    EXPECT_EQ(LabelText(3, 1, 6), "ENABLE");
    EXPECT_EQ(stepper.Press(4), 26u);
    EXPECT_EQ(record->AlternateEnabled, 1);

    FlightPlanPage fpln;
    ASSERT_TRUE(fpln.Initialise(shared.Get(), InitRecord(0)));
    McduPageStepper<FlightPlanPage> fplnStepper{fpln, *record, 0, 26};
    // INSERT on the F-PLN page ends the enabling: the flag goes back to 0 and the ident to the
    // text "NONE", not to an empty string.
    fplnStepper.Press(12);
    EXPECT_EQ(record->AlternateEnabled, 0);
    EXPECT_STREQ(record->AlternateIdent, "NONE");
}

TEST_F(LatRevPageTest, TheWaypointPageHoldsTheAirwaySegmentLookup)
{
    CStandardLatRevPage page;
    InitialisePage(page);
    // The lookup reads the file named in the shared control block, so the path has to be there
    // before GetAirwaysData is called.
    SafeCopy(shared->control.AirwaysFile, (Folder() + "/Airways.dat").c_str(), sizeof(shared->control.AirwaysFile));
    // A reference into the page itself, so the names filled in below are the ones its lookup uses.
    CAirwaySegmentData& airway = page.GetAirwaySegment();
    SafeCopy(airway.AirwayName, "UL9", sizeof(airway.AirwayName));
    SafeCopy(airway.FirstPoint, "LON", sizeof(airway.FirstPoint));
    SafeCopy(airway.SecondPoint, "DVR", sizeof(airway.SecondPoint));
    ASSERT_TRUE(airway.GetAirwaysData(shared.Get(), page));
    // The segment from LON to DVR on this airway has four points, and DVR as the second end is the
    // last of them, at index 3.
    EXPECT_EQ(airway.PointCount, 4);
    EXPECT_STREQ(airway.Points.Points[3].Name, "DVR");
}

} // namespace
