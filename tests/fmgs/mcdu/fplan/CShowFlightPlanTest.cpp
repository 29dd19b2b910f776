// The flight-plan line formatter over a small plan, read back through the screen decoder: the
// references of the ditto marks, the RTA time, the leg items, the end and alternate lines, the
// ranged draw and the slots it keeps.
#include "fmgs/mcdu/McduPlanKit.h"

#include "fmgs/mcdu/fplan/CShowFlightPlan.h"

#include <cmath>

namespace {

constexpr int32_t kAllRows[6] = {0, 1, 2, 3, 4, 5};
constexpr double kFl350 = 10668.0;

class CShowFlightPlanTest : public McduPlanKit {
protected:
    void SetUp() override
    {
        McduPlanKit::SetUp();
        ASSERT_TRUE(lines.Initialise(ShowFlightPlanInit{0, record.get(), manager.get(), shared.Get()}));
        record->HostInputs.FlightPhase = 4;
        CruiseFlEntered(*record) = 1;
        record->TakeOffTransitionAltitude = 1828.8;
        record->ApproachTransitionAltitude = 1828.8;
    }
    // Cruise waypoints at FL350 with a target speed of 250 kt.
    CWayPoint* AddCruise(const char* ident)
    {
        waypoint r = Next(ident);
        r.pof = POF_CRUISE;
        r.tgt_alt = kFl350;
        r.tgt_ias_spd = 250.0 * CMcduBasePage::kKnotsToMs;
        r.eta = 3600;
        CWayPoint* point = Add(r);
        point->SetPredAlt(kFl350);
        point->SetTgtVtas(230.0);
        point->SetMagVar(0.0);
        return point;
    }
    void BuildCruise(int count)
    {
        for (int i = 0; i < count; ++i) {
            AddCruise(Formatted("W%d", i).c_str());
        }
    }
    void Draw(const int32_t (&slots)[6] = kAllRows, uint8_t mode = CShowFlightPlan::kTimeMode)
    {
        lines.ShowLines(slots, mode);
    }

    CShowFlightPlan lines;
};

TEST_F(CShowFlightPlanTest, InitialiseRefusesMissingPointers)
{
    const struct {
        ShowFlightPlanInit init;
        const char* error;
    } cases[] = {
        {{0, record.get(), manager.get(), nullptr}, "Shared Memory is NULL"},
        {{0, nullptr, manager.get(), shared.Get()}, "FMC Shared pointer NULL"},
        {{0, record.get(), nullptr, shared.Get()}, "Route Manager ptr is NULL"},
    };
    for (const auto& c : cases) {
        CShowFlightPlan formatter;
        EXPECT_FALSE(formatter.Initialise(c.init));
        EXPECT_NE(std::string(formatter.GetErrorText()).find(c.error), std::string::npos) << formatter.GetErrorText();
        EXPECT_NE(std::string(formatter.GetErrorText()).find("CMcduBasePage::Initialise"), std::string::npos);
    }
}

TEST_F(CShowFlightPlanTest, FullDrawShowsFromLineAndDittoMarksAfterTheFirstReference)
{
    BuildCruise(4);
    SafeCopy(record->OverheadReport.UtcText, "00:59", sizeof(record->OverheadReport.UtcText));
    Draw();
    const McduDecodedScreen screen = Screen();
    EXPECT_EQ(screen.Labels[0].Text(), "         TIME   SPD/ALT ");
    EXPECT_EQ(screen.Title.Text(9, 2), "W0");
    EXPECT_EQ(screen.Data[0].Text(0, 13), "W0      00:59");
    EXPECT_EQ(screen.Data[0].ColourAt(0), McduColourCode::Green);
    // Row 1 is the first reference: no ditto, white as the TO line.
    EXPECT_EQ(screen.Data[1].Text(14, 10), ".77/ FL350");
    EXPECT_EQ(screen.Data[1].ColourAt(0), McduColourCode::White);
    // The same speed and altitude as the line above: both ditto marks.
    EXPECT_EQ(screen.Data[2].Text(14, 10), " \" /   \"  ");
    EXPECT_EQ(screen.Data[2].ColourAt(0), McduColourCode::Green);
    EXPECT_EQ(record->FplnFirstSlot, 0);
    EXPECT_EQ(manager->GetDisplayUniqueId(0), manager->GetSlotUniqueId(0));
}

// A target speed whose true airspeed the predictions have not set (0, or not a number) shows
// the empty speed, not a speed of 0 kt.
TEST_F(CShowFlightPlanTest, ASpeedWithoutItsTrueAirspeedShowsDashes)
{
    BuildCruise(4);
    // The true airspeed first: setting it sets the target speed from it.
    manager->GetWayPoint(2)->SetTgtVtas(0.0);
    manager->GetWayPoint(2)->SetTgtIASSpd(200.0 * CMcduBasePage::kKnotsToMs);
    manager->GetWayPoint(3)->SetTgtVtas(std::nan(""));
    Draw();
    const McduDecodedScreen screen = Screen();
    EXPECT_EQ(screen.Data[1].Text(14, 4), ".77/");
    EXPECT_EQ(screen.Data[2].Text(14, 4), "---/");
    EXPECT_EQ(screen.Data[3].Text(14, 4), "---/");
}

TEST_F(CShowFlightPlanTest, RangedDrawNeverShowsTheSpeedDitto)
{
    BuildCruise(5);
    lines.SetLabelsEnabled(0);
    const int32_t slots[6] = {-1, 1, 2, 3, 4, 5};
    lines.ShowLinesRange(slots, CShowFlightPlan::kTimeMode, 1, 4);
    const McduDecodedScreen screen = Screen();
    EXPECT_EQ(screen.Data[0].Text(), std::string(24, ' '));
    // The opening row leaves both references at 0, so the altitude ditto starts on row 3.
    EXPECT_EQ(screen.Data[1].Text(14, 10), ".77/ FL350");
    EXPECT_EQ(screen.Data[2].Text(14, 10), ".77/ FL350");
    EXPECT_EQ(screen.Data[3].Text(14, 10), ".77/   \"  ");
    EXPECT_EQ(record->FplnFirstSlot, -1);
    EXPECT_EQ(manager->GetDisplayUniqueId(0), manager->GetSlotUniqueId(1));
}

TEST_F(CShowFlightPlanTest, RtaTimeShowsMissedMarkOrEnteredKind)
{
    BuildCruise(3);
    CWayPoint* missed = manager->GetWayPoint(1);
    missed->SetRta(1800, CWayPoint::kRtaAtOrBefore);
    CWayPoint* entered = manager->GetWayPoint(2);
    entered->SetRta(7200 + 300, CWayPoint::kRtaAtOrAfter);
    entered->SetAltEntered();
    Draw();
    const McduDecodedScreen screen = Screen();
    EXPECT_EQ(screen.Data[1].Text(7, 6), "*00:30");
    EXPECT_EQ(screen.Data[1].ColourAt(7), McduColourCode::Amber);
    EXPECT_TRUE(screen.Data[1].LargeAt(7));
    EXPECT_EQ(screen.Data[2].Text(7, 6), "+02:05");
    EXPECT_EQ(screen.Data[2].ColourAt(7), McduColourCode::Magenta);
    EXPECT_EQ(screen.Data[2].ColourAt(12), McduColourCode::Magenta);
}

TEST_F(CShowFlightPlanTest, AltitudeTerminatedLegHasBraceAndNoOverflyMark)
{
    BuildCruise(3);
    for (int slot = 1; slot <= 2; ++slot) {
        manager->GetWayPoint(slot)->SetMarked();
    }
    manager->GetWayPoint(2)->SetLegTerminationKind(CWayPoint::kAltTermination);
    Draw();
    EXPECT_EQ(DataText(1, 0, 8, 0), "W1     ;");
    EXPECT_EQ(DataText(2, 0, 8, 0), "W2}     ");
}

TEST_F(CShowFlightPlanTest, RowFourLegItemsOnlyWithoutLabels)
{
    BuildCruise(6);
    manager->GetWayPoint(5)->SetAirway("UL9");  // the leg W4 to W5
    Draw();
    EXPECT_EQ(LabelText(5, 0, 24), std::string(24, ' '));
    EXPECT_EQ(Trimmed(LabelText(4, 0, 24)), "        TRK000 10");
    lines.SetLabelsEnabled(0);
    Draw();
    EXPECT_EQ(Trimmed(LabelText(5, 0, 24)), "UL9     TRK000 10");
    EXPECT_EQ(Screen().Title.Text(9, 2), "W0") << "the title is only added, never cleared";
}

// A waypoint holds the label of the leg that reaches it; the line below a waypoint shows the leg
// that leaves it, so its label is the next waypoint's.
TEST_F(CShowFlightPlanTest, TheLegBelowAWaypointCarriesTheNextWaypointsLabel)
{
    BuildCruise(4);
    manager->GetWayPoint(1)->SetAirway("DCT");
    manager->GetWayPoint(2)->SetAirway("UL9");
    manager->GetWayPoint(3)->SetAirway("UL607");
    record->HostInputs.FlightPhase = 1;  // the FROM line shows its leg in the preflight
    Draw();
    EXPECT_EQ(LabelText(1, 0, 3), "DCT");    // W0 to W1, on the FROM line
    EXPECT_EQ(LabelText(2, 0, 3), "UL9");    // W1 to W2
    EXPECT_EQ(LabelText(3, 0, 5), "UL607");  // W2 to W3
    EXPECT_EQ(LabelText(4, 0, 5), "     ");  // nothing after W3
}

TEST_F(CShowFlightPlanTest, ThePredictionsPointsOnALegLeaveItsLabelToTheWaypointAhead)
{
    // W1, T/C, W2 along UL9: the label under W1 is UL9 though T/C comes next.
    BuildCruise(2);
    Add("T/C", TOC_WAYPOINT);
    Add("W2", STANDARD_WAYPOINT);
    manager->GetWayPoint(2)->SetAirway(" ");  // as the predictions leave it
    manager->GetWayPoint(3)->SetAirway("UL9");
    Draw();
    EXPECT_EQ(LabelText(2, 0, 3), "UL9");  // under W1
    EXPECT_EQ(LabelText(3, 0, 3), "UL9");  // under T/C
}

TEST_F(CShowFlightPlanTest, EndOfPlanAndAlternatePlan)
{
    BuildCruise(3);
    Add("", END_OF_ROUTE_WAYPOINT);
    Add("EGKK", ALTERNATE_WAYPOINT);
    Add("", END_OF_ALTN_RTE_WPT);
    Draw();
    const McduDecodedScreen screen = Screen();
    EXPECT_EQ(screen.Data[3].Text(), "---- END OF F-PLN ----  ");
    EXPECT_EQ(screen.Labels[4].Text(), std::string(24, ' '));
    EXPECT_EQ(screen.Data[4].Text(0, 4), "EGKK");
    EXPECT_EQ(screen.Data[4].ColourAt(0), McduColourCode::Cyan);
    EXPECT_EQ(screen.Data[5].Text(), "-- END OF ALTN F-PLN -- ");
    EXPECT_EQ(screen.Data[5].ColourAt(0), McduColourCode::White);
}

TEST_F(CShowFlightPlanTest, EfobModeShowsTemporaryWindInAmber)
{
    BuildCruise(2);
    waypoint temporary = Next("T1", TEMPORAY_WAYPOINT);
    Add(temporary);
    Draw(kAllRows, CShowFlightPlan::kEfobMode);
    const McduDecodedScreen screen = Screen();
    EXPECT_EQ(screen.Labels[0].Text(), "         EFOB   WIND    ");
    EXPECT_EQ(screen.Data[2].Text(16, 7), "---/---");
    EXPECT_EQ(screen.Data[2].ColourAt(16), McduColourCode::Amber);
    EXPECT_EQ(screen.Data[2].ColourAt(0), McduColourCode::Amber);
}

TEST_F(CShowFlightPlanTest, RangesOutsideTheRowsDrawOnlyTheHeader)
{
    BuildCruise(4);
    const int32_t slots[6] = {-1, 1, 2, 3, 4, 5};
    const int32_t ranges[][2] = {{6, 6}, {3, 2}, {-1, 3}, {0, 6}};
    for (const auto& range : ranges) {
        ClearScreen();
        lines.ShowLinesRange(slots, CShowFlightPlan::kTimeMode, range[0], range[1]);
        const McduDecodedScreen screen = Screen();
        EXPECT_EQ(screen.Labels[0].Text(), "         TIME   SPD/ALT ") << range[0];
        for (int row = 0; row < 6; ++row) {
            EXPECT_EQ(screen.Data[row].Text(), std::string(24, ' ')) << range[0] << " row " << row;
        }
    }
}

TEST_F(CShowFlightPlanTest, RefusedFirstRecordClearsTheDisplayedSlot)
{
    BuildCruise(4);
    const int32_t slots[6] = {2, 3, 4, 5, 6, 7};
    Draw(slots);
    EXPECT_EQ(record->FplnFirstSlot, 2);
    EXPECT_EQ(manager->GetDisplayUniqueId(0), manager->GetSlotUniqueId(2));
    const int32_t outside[6] = {40, 41, 42, 43, 44, 45};
    Draw(outside);
    EXPECT_EQ(record->FplnFirstSlot, 40);
    EXPECT_EQ(manager->GetDisplayUniqueId(0), 0);
}

TEST_F(CShowFlightPlanTest, ASideWithoutScreenWritesNothing)
{
    BuildCruise(3);
    CShowFlightPlan other;
    ASSERT_TRUE(other.Initialise(ShowFlightPlanInit{5, record.get(), manager.get(), shared.Get()}));
    record->FplnFirstSlot = 77;
    const std::vector<uint8_t> before(shared.Bytes(), shared.Bytes() + sizeof(GenericSimSharedMemory));
    other.ShowLines(kAllRows, CShowFlightPlan::kTimeMode);
    other.ShowLinesRange(kAllRows, CShowFlightPlan::kTimeMode, 0, 5);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), shared.Bytes()));
    EXPECT_EQ(record->FplnFirstSlot, 77);
}

TEST_F(CShowFlightPlanTest, DirToShownSkipsTheFirstRow)
{
    BuildCruise(3);
    record->DisplayedPageId[0] = 3;
    Draw();
    EXPECT_EQ(DataText(0, 0, 24), std::string(24, ' '));
    EXPECT_EQ(DataText(1, 0, 2), "W1");
}

} // namespace
