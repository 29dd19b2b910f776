/*
 * Checks the text and colours that a ReportPage draws, and the page id it returns for key presses.
 * The fixture builds the sample plan, sets LFPG as its end and then initialises the page. A test
 * changes the record or the plan, runs a page cycle and compares the decoded screen by row and
 * column. A change needs a further cycle before it can be compared, because the cycle does the
 * drawing. Altitudes, wind speeds and fuel go in as metres, metres per second and kilograms, and
 * are expected back as feet or flight levels, knots and thousands of the weight unit.
 */
#include "fmgs/mcdu/prog/ReportPage.h"

#include "fmgs/mcdu/McduServicePageKit.h"
#include "support/Formatted.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

namespace {

constexpr int32_t kReportPageTestId = 47;

class ReportPageTest : public McduServicePageKit {
protected:
    void SetUp() override
    {
        McduServicePageKit::SetUp();
        BuildSamplePlan();
        manager->SetEndWayPoint(Record("LFPG", END_WAYPOINT, kDeGaulle.Latitude, kDeGaulle.Longitude));
        InitialiseFull(page);
    }
    // Writes a complete report straight into the record, so nothing of it shows until the next
    // Cycle. A test may overwrite single fields afterwards.
    void FillReport()
    {
        OverheadReportRecord& report = record->OverheadReport;
        SafeCopy(report.Waypoint.ident, "BIG", sizeof(report.Waypoint.ident));
        report.Valid = 1;
        SafeCopy(report.UtcText, "10:42", sizeof(report.UtcText));
        report.Altitude = 3048.0;     // 10000 ft
        report.Sat = -12.4;
        report.WindDirection = 90.0;  // blowing towards the east: from 270
        report.WindSpeed = 11.0;      // 21 kt
        report.Fob = 8500.0;
    }
    ReportPage page;
};

TEST_F(ReportPageTest, WithoutAReportOnlyTheLabelsAndTheSlashRemain)
{
    // The record holds neither a flight number nor a report yet, so the title falls back to
    // dashes. The slash in column 11 of the wind row belongs to the fixed layout.
    Cycle(page, kReportPageTestId);
    const McduDecodedScreen s = Screen();
    EXPECT_EQ(Trimmed(s.Title.Text()), "----");
    EXPECT_EQ(s.Labels[0].Text(), " OVHD        UTC   ALT  ");
    EXPECT_EQ(s.Labels[3].Text(), "  SAT    WIND       FOB ");
    EXPECT_EQ(s.Data[0].Text(), std::string(24, ' '));
    EXPECT_EQ(s.Data[3].Text(), "           /            ");
    // The destination line of the base, over the fixed DEST label.
    EXPECT_EQ(s.Labels[5].Text(), "DEST    TIME  DIST  EFOB");
    EXPECT_EQ(s.Data[5].Text(0, 4), "LFPG");
    EXPECT_EQ(s.Data[1].Text(0, 17), "BIG         --:--");
    EXPECT_EQ(s.Data[2].Text(0, 17), "DET         --:--");
    // No key leads anywhere.
    for (const int32_t key : {1, 6, 12, 15, 16}) {
        EXPECT_EQ(Press(page, kReportPageTestId, key), kReportPageTestId) << key;
    }
}

TEST_F(ReportPageTest, ShowsTheOverheadReport)
{
    FillReport();
    SafeCopy(record->FlightNumberField.Text, "AB1234", sizeof(record->FlightNumberField.Text));
    record->FlightNumberField.Entered = 1;
    // The ETA is in seconds of the day: 11 * 3600 + 5 * 60 = 39900 reads 11:05. Waypoint 1 feeds
    // data row 1, while row 0 keeps the time text of the report.
    manager->GetWayPoint(1)->SetEta(11 * 3600 + 5 * 60);
    Cycle(page, kReportPageTestId);
    const McduDecodedScreen s = Screen();
    EXPECT_EQ(Trimmed(s.Title.Text()), "AB1234");
    EXPECT_EQ(s.Data[0].Text(), "BIG         10:42 10000 ");
    EXPECT_EQ(s.Data[3].Text(), " -12    270/ 21      8.5");
    EXPECT_EQ(s.Data[3].ColourAt(8), McduColourCode::Green);
    EXPECT_EQ(s.Data[3].ColourAt(11), McduColourCode::White);
    EXPECT_EQ(s.Data[1].Text(0, 17), "BIG         11:05");

    // Values wider than their fields are cut; a NaN direction reads 0.
    OverheadReportRecord& report = record->OverheadReport;
    // The leading digits survive a cut: 1e7 m is about 32808399 ft and leaves 32808, and 1e9 m/s
    // is about 1943844492 kt and leaves 194. The SAT of -123 just fills its four columns.
    report.Altitude = 1e7;
    report.Sat = -123.0;
    report.WindDirection = std::nan("");
    report.WindSpeed = 1e9;
    Cycle(page, kReportPageTestId);
    const McduDecodedScreen cut = Screen();
    EXPECT_EQ(cut.Data[0].Text(17, 7), " 32808 ");
    EXPECT_EQ(cut.Data[3].Text(0, 4), "-123");
    EXPECT_EQ(cut.Data[3].Text(8, 3), "  0");
    EXPECT_EQ(cut.Data[3].Text(12, 3), "194");

    // Fuel on board keeps to its four columns from 10 t on (" 10.5" once ran past the line).
    for (const auto& [fob, shown] : {std::pair{10500.0, "10.5"}, std::pair{99400.0, "99.4"}, std::pair{123000.0, " 123"}}) {
        // At 123000 kg the text 123.0 would take five columns, so the decimal is dropped and the
        // number is padded on the left.
        report.Fob = fob;
        Cycle(page, kReportPageTestId);
        EXPECT_EQ(Screen().Data[3].Text(20, 4), shown) << fob;
    }
}

// In pounds the fuel on board is in thousands of pounds, as the EFOB of the DEST line below it and
// every other fuel figure of the MCDU.
TEST_F(ReportPageTest, FuelOnBoardInTheWeightUnitOfTheOptions)
{
    FillReport();
    // 8500 kg * 2.204622622 is about 18739 lb, shown as 18.7.
    CMcduBasePage::SetWeightUnitFactor(2.204622622);
    Cycle(page, kReportPageTestId);
    EXPECT_EQ(Screen().Data[3].Text(20, 4), "18.7");
    // The factor is static and outlives this test, so it must go back to 1.0 or later tests would
    // read their fuel in pounds.
    CMcduBasePage::SetWeightUnitFactor(1.0);
    Cycle(page, kReportPageTestId);
    EXPECT_EQ(Screen().Data[3].Text(20, 4), " 8.5");
}

TEST_F(ReportPageTest, ShortPlansLeaveNextAndToEmpty)
{
    // Each plan gets a page of its own, initialised after its waypoints are placed. Row 1 needs a
    // second waypoint and row 2 a third; a missing one must leave the whole row blank, with no
    // dashes.
    NewPlan();
    ReportPage two;
    Place(kHeathrow);
    Place(kBiggin);
    InitialiseFull(two);
    Cycle(two, kReportPageTestId);
    EXPECT_EQ(Screen().Data[1].Text(0, 3), "BIG");
    // The altitude field as the F-PLN page draws it: dashes before a cruise level is entered.
    EXPECT_EQ(Screen().Data[1].Text(19, 5), "-----");
    EXPECT_EQ(Screen().Data[2].Text(), std::string(24, ' '));

    NewPlan();
    ReportPage one;
    Place(kHeathrow);
    InitialiseFull(one);
    Cycle(one, kReportPageTestId);
    EXPECT_EQ(Screen().Data[1].Text(), std::string(24, ' '));
    EXPECT_EQ(Screen().Data[2].Text(), std::string(24, ' '));
}

TEST_F(ReportPageTest, TopOfDescentOnlyInCruise)
{
    CWayPoint* descent = Append("T/D", TOD_WAYPOINT);
    descent->SetFlightLevel(10670.0);  // FL350
    descent->SetEta(12 * 3600);
    // The T/D waypoint is already in the plan here, so the blank lines show that phase 4 is needed
    // as well.
    HostIn().FlightPhase = 3;
    Cycle(page, kReportPageTestId);
    EXPECT_EQ(Screen().Labels[4].Text(), std::string(24, ' '));
    EXPECT_EQ(Screen().Data[4].Text(), std::string(24, ' '));

    HostIn().FlightPhase = 4;
    Cycle(page, kReportPageTestId);
    const McduDecodedScreen s = Screen();
    EXPECT_EQ(s.Labels[4].Text(0, 16), "T/D    UTC  DIST");
    EXPECT_EQ(s.Labels[4].ColourAt(0), McduColourCode::Cyan);
    // The expected distance comes from the route manager and is padded to five columns, so the
    // test does not depend on the exact positions in the sample plan.
    const std::string distance = Formatted("%5.0f", manager->GetDistanceToTopOfDescent() * CMcduBasePage::kMetresToNm);
    EXPECT_EQ(s.Data[4].Text(0, 11), "FL350 12:00");
    EXPECT_EQ(s.Data[4].Text(11, 5), distance);
}

} // namespace
