// PRINT FUNCTION through the page manager: the report lines by phase, the reports written into
// the log-file folder and handed to a print program that records its arguments, and the failures.
#include "fmgs/mcdu/WindKit.h"

#include "fmgs/records/McduPageIds.h"
#include "fmgs/route/WaypointVocabulary.h"
#include "support/BuildPaths.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

namespace {

// Sets up a log-file folder and a print program inside a temporary folder, so that a test can read
// both the report the page wrote and the arguments it handed over. Tests change the phase in the
// host inputs, press 1R to 3R (keys 7 to 9) and then compare files, the message line and the help
// text.
class CPrintPageTest : public WindKit {
protected:
    void SetUp() override
    {
        // The base set-up comes first, as the lines below write into the shared block, the record
        // and the page manager that it prepares.
        WindKit::SetUp();
        HeapSimRecord::SetText(shared->control.LogFilePath, folder.Path("logs").c_str());
        // The folder has to exist before a report is written: a path to a missing folder ends in
        // PRINTER NOT AVAILABLE, as the failure test shows.
        std::filesystem::create_directories(folder.Path("logs"));
        // The print program writes its arguments, one a line, into args.txt of the test folder.
        const std::string program = folder.Write("print.sh", "#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" > '" +
                                                                 folder.Path("args.part") + "'\nmv '" +
                                                                 folder.Path("args.part") + "' '" +
                                                                 folder.Path("args.txt") + "'\n");
        // Without the execute permission the script could not be started as a program.
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        ASSERT_TRUE(mcdu[0]->SetPrintProgram(program.c_str()));
        record->HelpTextBuffer = helpText;
    }
    void TearDown() override { WindKit::TearDown(); }

    // A file that is missing or cannot be opened gives an empty string, so a comparison with the
    // expected text fails instead of the read throwing.
    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::string Report(const char* name) { return Read(folder.Path(std::string("logs/") + name)); }
    // The print program's arguments once it has run (it is not awaited by the page).
    std::string PrintedArguments()
    {
        // The script fills args.part and only then renames it to args.txt, so once this name
        // exists its contents are complete. The wait is at most 1000 steps of 10 ms, about 10
        // seconds; after that Read returns an empty string and the caller's comparison fails.
        const std::string path = folder.Path("args.txt");
        for (int i = 0; i < 1000 && !std::filesystem::exists(path); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return Read(path);
    }
    std::string ShownMessage() const
    {
        // The length is bounded by the field size, so a text that fills the field without a
        // terminator is still read within it.
        const FmgsMessageRecord& line = record->MessageRecord[0];
        return std::string(line.Text, strnlen(line.Text, sizeof(line.Text)));
    }
    // Columns 18 to 23 hold the prompt; its last character is the star when the line can be used
    // and a blank when not.
    std::string PrintLine(int row) { return DataLine(row).substr(18, 6); }

    // The report body's date and time lines vary: checked for their form and replaced.
    static std::string WithoutClock(std::string report)
    {
        // The key is searched together with its 57 leading blanks, so another DATE: or TIME: in
        // the report is not taken for the clock line. The value starts 57 + 5 characters after the
        // match, both keys being five characters long, and runs to the line end. For a match at 0
        // and a line end at 72, the 10 characters from 62 on become <clock>.
        const std::string blanks(57, ' ');
        for (const char* key : {"DATE:", "TIME:"}) {
            const size_t at = report.find(blanks + key);
            EXPECT_NE(at, std::string::npos) << key;
            if (at != std::string::npos) {
                const size_t end = report.find('\n', at);
                report.replace(at + 57 + 5, end - at - 57 - 5, "<clock>");
            }
        }
        return report;
    }

    // Fills the record and the plan with the flight that the golden in-flight report describes;
    // changing a value here can require a new golden file. Altitudes, distances and the wind are
    // converted because the record holds them in metres and metres per second.
    void FillFlight()
    {
        shared->environment.OptAircraft = 8;
        shared->environment.OptEngine = 0;
        auto text = [](FmgsTextField& field, const char* value) {
            field.Entered = 1;
            HeapSimRecord::SetText(field.Text, value);
        };
        text(record->FlightNumberField, "QX123");
        text(record->CityPairField, "EGLL/LFPG");
        text(record->CruiseFlField, "FL350");
        record->CostIndexEntry = FmgsIntegerEntry{1, 0, 40};
        record->StepAlts[0].AltitudeEntered = 1;
        record->StepAlts[0].Altitude = 37000 * CMcduBasePage::kFeetToMetres;
        // Entry 1 is left without an altitude on purpose of the data: the steps in use are 0 and
        // 2, with a gap between them.
        record->StepAlts[2].AltitudeEntered = 1;
        record->StepAlts[2].Altitude = 39000 * CMcduBasePage::kFeetToMetres;
        record->DistanceToDestination = 200.0 * CMcduBasePage::kNmToMetres;
        HeapSimRecord::SetText(record->PreflightTimeText, "01:05");
        HeapSimRecord::SetText(record->DataBaseCycleText, "QXP1234");
        // BIG is the one waypoint with actual values, and it is also entry 1 of the plan placed
        // below, so the same ident has both flown and predicted data.
        record->ActualWaypointCount = 1;
        ActualWaypointRecord& actual = record->ActualWaypoints[0];
        HeapSimRecord::SetText(actual.Ident, "BIG");
        HeapSimRecord::SetText(actual.TimeText, "10:20");
        actual.Altitude = 10000 * CMcduBasePage::kFeetToMetres;
        actual.FuelOnBoard = 45600;
        actual.WindComponent = -12.5 / CMcduBasePage::kMsToKnots;
        actual.Speed = 150.0;
        actual.Sat = -5.5;
        actual.Course = 95.9;
        actual.Distance = 12.5 * CMcduBasePage::kNmToMetres;
        PlacePlan({
            {"EGLL", FIRST_WAYPOINT, 0, POF_CLIMB, NO_CSTR, 0, 0, 0},
            {"BIG", STANDARD_WAYPOINT, 20 * CMcduBasePage::kNmToMetres, POF_CRUISE, NO_CSTR, 0,
             35000 * CMcduBasePage::kFeetToMetres, 0},
            {"LFPG", END_WAYPOINT, 180 * CMcduBasePage::kNmToMetres, POF_DESCENT, NO_CSTR, 0, 0, 0},
        });
        // Index 2 is LFPG, the last of the three waypoints placed above. Its data is read back
        // from the manager and set as the end waypoint, so both describe the same point.
        waypoint end{};
        ASSERT_TRUE(manager->GetWayPointData(2, end));
        manager->SetEndWayPoint(end);
        // The speed and fuel predictions are set on the placed waypoint itself, so this has to
        // follow PlacePlan.
        manager->GetWayPoint(1)->SetTgtIASSpd(0.78);
        manager->GetWayPoint(1)->SetEfob(40000);
    }

    // Being a member, the folder exists before SetUp starts and until after TearDown has finished.
    TempFolder folder;
};

// One line at a time carries the star while no end-of-flight report exists: the first in phase 1,
// the second in phase 4, the third in phase 8. Phase 0 is treated like phase 4. Once a report has
// been written, the third line gets its star in phase 1 as well.
TEST_F(CPrintPageTest, TheReportLinesFollowThePhaseAndTheReportCount)
{
    struct Case {
        uint32_t phase;
        const char* rows[3];
    };
    for (const Case& c : {Case{1, {"PRINT*", "PRINT ", "PRINT "}}, Case{4, {"PRINT ", "PRINT*", "PRINT "}},
                          Case{8, {"PRINT ", "PRINT ", "PRINT*"}}, Case{0, {"PRINT ", "PRINT*", "PRINT "}}}) {
        // The phase is set before the page is shown, so the lines read below are already drawn for
        // it.
        record->HostInputs.FlightPhase = c.phase;
        Show(McduPageId::CPrintPage);
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(PrintLine(row), c.rows[row]) << c.phase << " " << row;
        }
    }
    EXPECT_EQ(DataLine(0).substr(7, 10), "F-PLN INIT");
    EXPECT_EQ(Screen().Data[0].ColourAt(18), 24);
    EXPECT_EQ(DataLine(5), "<RETURN        FUNCTION>");

    // In preflight 3R asks for nothing before an end-of-flight report exists.
    record->HostInputs.FlightPhase = 1;
    Press(9);
    EXPECT_FALSE(std::filesystem::exists(folder.Path("args.txt")));
    // Writes the end-of-flight report directly through the page manager, without a key; the idle
    // cycle lets the page redraw the third line with its star.
    mcdu[0]->WritePrintReports();
    Idle();
    EXPECT_EQ(PrintLine(2), "PRINT*");
    Press(9);
    // The script prints its own path first and then its arguments, so this also proves that the
    // report path is the single argument.
    EXPECT_EQ(PrintedArguments(), folder.Path("print.sh") + "\n" + folder.Path("logs/EndFltReport.txt") + "\n");
}

TEST_F(CPrintPageTest, InCruiseTheInFlightReportIsWrittenAndPrinted)
{
    FillFlight();
    record->HostInputs.FlightPhase = 4;
    Show(McduPageId::CPrintPage);
    // Neither the first nor the third line may produce an in-flight report in phase 4; the file
    // must still be absent before 2R is pressed.
    Press(7);
    Press(9);
    EXPECT_FALSE(std::filesystem::exists(folder.Path("logs/FltReport.txt")));
    Press(8);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), McduPageId::CPrintPage);
    // Waiting for the print program here also makes sure that the report is complete before it is
    // compared below.
    EXPECT_EQ(PrintedArguments(), folder.Path("print.sh") + "\n" + folder.Path("logs/FltReport.txt") + "\n");
    // The golden file is compared in full, apart from the two clock values, which WithoutClock
    // replaces with <clock>. Blanks and line ends therefore count.
    const std::string expected =
        Read(std::string(buildpaths::SourceFolder()) + "/tests/fmgs/mcdu/golden/InFlightReport.txt");
    EXPECT_EQ(WithoutClock(Report("FltReport.txt")), expected);
}

// Aircraft option 12 gives A330-200 with its own database text and option 13 gives A320 with
// another, while engine option 7 leaves the ENG TYPE line out.
TEST_F(CPrintPageTest, TheEndOfFlightReportIsNumberedAndHoldsTheTypeAndEngineTexts)
{
    shared->environment.OptAircraft = 12;
    shared->environment.OptEngine = 7;
    mcdu[0]->WritePrintReports();
    const std::string report = Report("EndFltReport.txt");
    EXPECT_THAT(report, StartsWith("Report No. 1\nFM FLIGHT REPORT\n"));
    EXPECT_THAT(report, HasSubstr("A/C TYPE           :A330-200           DATABASE           :QXP0005"));
    EXPECT_THAT(report, Not(HasSubstr("ENG TYPE")));
    // No plan: no DEST line, no waypoint blocks.
    EXPECT_THAT(report, HasSubstr("                  DIST   TIME   CRZ FL\nWPT "));
    EXPECT_THAT(report, Not(HasSubstr("VALUES")));
    // The number rises with each report, and the file starts with the new number: the second
    // report replaces the first instead of being appended to it.
    mcdu[0]->WritePrintReports();
    EXPECT_THAT(Report("EndFltReport.txt"), StartsWith("Report No. 2\n"));
    shared->environment.OptAircraft = 13;
    mcdu[0]->WritePrintReports();
    EXPECT_THAT(Report("EndFltReport.txt"), HasSubstr(":A320               DATABASE           :QXP014"));
}

// Three different causes end in the same message line: no report file to print, a print program
// that does not start, and a folder that cannot be written to. The log text tells the first two
// apart.
TEST_F(CPrintPageTest, PrintingFailuresReportPrinterNotAvailable)
{
    {
        // F-PLN RPT without an end-of-flight file.
        LogCapture capture;
        // In phase 8 the third line is open although no report was written in this test, so the
        // key reaches the print step and fails there.
        record->HostInputs.FlightPhase = 8;
        Show(McduPageId::CPrintPage);
        Press(9);
        EXPECT_EQ(ShownMessage(), "PRINTER NOT AVAILABLE");
        EXPECT_EQ(Help(), "Failed to print file , sorry. ");
        EXPECT_THAT(capture.Text(), HasSubstr("CPrintPage::OnPrintIt->File Not Found for printing"));
    }
    {
        // A print program that cannot be started.
        LogCapture capture;
        // The message of the block above is wiped, so the check below can only pass on a new one.
        record->MessageRecord[0] = FmgsMessageRecord{};
        // A path to a program that does not exist is accepted here; the failure shows only when
        // the page tries to start it. An empty path is refused at once, as the last line of the
        // test checks.
        ASSERT_TRUE(mcdu[0]->SetPrintProgram(folder.Path("no-such-program").c_str()));
        record->HostInputs.FlightPhase = 4;
        // The page is still open from the block above, so changing the phase is enough to make 2R
        // usable.
        Press(8);
        EXPECT_EQ(ShownMessage(), "PRINTER NOT AVAILABLE");
        const std::string text = capture.Text();
        EXPECT_THAT(text, HasSubstr("CPrintPage::OnPrintIt->.txt is not one for printing"));
        EXPECT_THAT(text, HasSubstr("CPrintPage::ManagePrintFunction print error recived was : .txt is not one for "
                                    "printing"));
    }
    // A folder that cannot take the report.
    record->MessageRecord[0] = FmgsMessageRecord{};
    HeapSimRecord::SetText(shared->control.LogFilePath, folder.Path("missing/folder").c_str());
    // The help text is still filled from the first failure; clearing it proves that this press
    // writes it again.
    std::memset(helpText, 0, sizeof(helpText));
    Press(8);
    EXPECT_EQ(ShownMessage(), "PRINTER NOT AVAILABLE");
    EXPECT_EQ(Help(), "Failed to print file , sorry. ");
    EXPECT_FALSE(mcdu[0]->SetPrintProgram(""));
}

// The path field is filled to its last byte, so there is no terminator to stop a plain string
// read. The page must keep to the field: 999 of the characters come out, followed by the slash and
// the file name.
TEST_F(CPrintPageTest, AFolderTextWithoutTerminatorIsReadWithinItsField)
{
    char (&path)[ControlBlock::kPathSize] = shared->control.LogFilePath;
    std::memset(path, 'x', sizeof(path));
    // A page of its own is used here, as ReportPath is called directly and not through a key; it
    // has to be initialised with the shared block first.
    CPrintPage page;
    ASSERT_TRUE(page.Initialise(shared.Get(), InitRecord())) << page.GetErrorText();
    char out[CPrintPage::kPathSize];
    ASSERT_TRUE(page.ReportPath("EndFltReport.txt", out, sizeof(out)));
    EXPECT_EQ(std::string(out), std::string(999, 'x') + "/EndFltReport.txt");
}

// With an empty folder text the name comes out bare. A slash put in front of it would point to the
// root folder instead.
TEST_F(CPrintPageTest, WithoutAFolderTheReportLiesInTheWorkingFolder)
{
    shared->control.LogFilePath[0] = '\0';
    CPrintPage page;
    ASSERT_TRUE(page.Initialise(shared.Get(), InitRecord())) << page.GetErrorText();
    char out[CPrintPage::kPathSize];
    ASSERT_TRUE(page.ReportPath("EndFltReport.txt", out, sizeof(out)));
    EXPECT_STREQ(out, "EndFltReport.txt");
}

} // namespace
