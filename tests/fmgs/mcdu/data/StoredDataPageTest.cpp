// The stored WAYPOINT, NAVAID and RUNWAY pages in the page manager, over the sample navigation data
// and, for the namesakes, a copy of it with three fixes TRIPL and three VORs TRI added.
#include "fmgs/mcdu/data/StoredDataPage.h"

#include "fmgs/mcdu/McduDataPagesKit.h"

#include "navdata/CFixManager.h"
#include "navdata/CNavAidManager.h"
#include "navdata/CWayPointManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// Drives the pages through the page manager and checks both the record, which holds the values
// found, and the decoded screen. A test that searches for TRIPL or TRI has to call LoadNamesakes
// first.
class StoredDataPageTest : public McduDataPagesKit {
protected:
    // The process-wide tables hold the copy until the kit's TearDown clears them.
    void LoadNamesakes()
    {
        // Both tables are emptied before the copy is read, so that the sample records do not stand
        // beside their own copies; BIG has to stay a single result.
        CFixManager::ClearTable();
        CNavAidManager().ClearTable();
        std::string fixes = Read(Folder() + "/Fixes.dat");
        // The fixes go in after the first line, which stays at the top. If there were no newline,
        // npos + 1 would wrap to 0 and they would go in at the very front.
        fixes.insert(fixes.find('\n') + 1, "TRIPL|53.2|1.0\nTRIPL|53.1|1.5\nTRIPL|53.0|2.0\n");
        navFolder.Write("Fixes.dat", fixes);
        // The stations are appended, so the sample text has to end in a newline for TRI ONE to
        // start a line of its own.
        navFolder.Write("qztvor.dat", Read(Folder() + "/qztvor.dat") +
                                          "TRI 52.5 1.0 112.10 ;TRI ONE\nTRI 50.5 1.0 113.20 ;TRI TWO\n"
                                          "TRI -10.0 1.0 116.25 ;TRI THREE\n");
        // The navaid loader is given a folder, not a file, so the NDB data goes in unchanged
        // beside the VOR data.
        navFolder.Write("qztndb.dat", Read(Folder() + "/qztndb.dat"));
        CWayPointManager loader;
        // A failed ASSERT returns from this helper only; the calling test carries on.
        ASSERT_TRUE(loader.ReadFixDataBase(navFolder.Path("Fixes.dat").c_str())) << loader.GetErrorText();
        ASSERT_TRUE(loader.ReadNavAidDataBase(navFolder.Root().c_str())) << loader.GetErrorText();
    }
    // An entry on 1L, then the cycle of the lookup and the cycle that shows it.
    void Enter(const char* ident)
    {
        Tap(McduKeyCode::LskL1, ident);
        Idle(0, 2);
    }
    // Decodes the screen anew on each call, so it sees what a key press changed, unlike a stored
    // screen.
    std::string Data(int row, int column, int count) const { return Screen().Data[row].Text(column, count); }
};

TEST_F(StoredDataPageTest, KindTextsByRecordType)
{
    // The last three types have no text of their own, a negative one among them, and give a
    // question mark.
    const std::pair<int, const char*> cases[] = {{1, "NDB"}, {2, "ILS"}, {3, "VOR"}, {8, "RNW"},
                                                 {20, "FIX"}, {0, "?"}, {22, "?"}, {-1, "?"}};
    for (const auto& [type, text] : cases) {
        EXPECT_STREQ(StoredDataPage::KindText(type), text) << type;
    }
}

TEST_F(StoredDataPageTest, RunwayShowsIlsPositionLengthAndCourse)
{
    Show(McduPageId::RunwayData);
    McduDecodedScreen s = Screen();
    EXPECT_EQ(Title(), "RUNWAY");
    EXPECT_EQ(s.Labels[0].Text(), " IDENT         LS IDENT ");
    EXPECT_EQ(s.Labels[3].Text(0, 7), " LENGTH");
    EXPECT_EQ(s.Labels[4].Text(0, 5), " ELEV");
    EXPECT_EQ(s.Labels[5].Text(0, 4), " CRS");
    EXPECT_EQ(s.Data[0].Text(0, 4), "@@@@");

    Enter("LFPG27R");
    // The record holds feet: 2700 m is 8858.27 ft, shown as 8858. The course likewise keeps its
    // fraction in the record and shows as 265.
    EXPECT_DOUBLE_EQ(record->RunwayLength, 2700 * CMcduBasePage::kMetresToFeet);
    EXPECT_DOUBLE_EQ(record->RunwayCourse, 265.4);
    EXPECT_STREQ(record->RunwayIlsIdent, "CGW");
    s = Screen();
    EXPECT_EQ(s.Data[0].Text(0, 7), "LFPG27R");
    EXPECT_EQ(s.Data[0].Text(19, 3), "CGW");
    EXPECT_EQ(s.Labels[2].Text(5, 8), "LAT/LONG");
    EXPECT_EQ(s.Data[2].Text(0, 17), "4901.5N /00232.3E");
    // Column 8 is the slash between latitude and longitude.
    EXPECT_EQ(s.Data[2].ColourAt(8), McduColourCode::White);
    EXPECT_EQ(s.Data[3].Text(0, 7), "8858 ft");
    EXPECT_EQ(s.Data[4].Text(0, 4), "----");
    EXPECT_EQ(s.Data[5].Text(0, 5), " 265 ");
    EXPECT_EQ(s.Data[5].ColourAt(1), McduColourCode::Green);
    EXPECT_TRUE(s.Data[5].LargeAt(1));

    // An unknown runway: the message, the field cleared and the boxes back.
    Tap(McduKeyCode::LskL1, "LFPG99X");
    EXPECT_EQ(TakeMessage(), "NOT IN DATA BASE");
    EXPECT_EQ(record->RunwayIdentField.Entered, 0);
    Idle();
    // The three trailing spaces show that the boxes, shorter than LFPG27R, leave nothing of it on
    // the line.
    EXPECT_EQ(Data(0, 0, 7), "@@@@   ");
    EXPECT_EQ(Trimmed(Screen().Data[3].Text()), "");
}

TEST_F(StoredDataPageTest, WaypointShowsEveryNamesake)
{
    LoadNamesakes();
    Show(McduPageId::WayPointData);
    EXPECT_EQ(Title(), "WAYPOINT");
    EXPECT_EQ(Data(0, 0, 7), "@@@@@@@");
    Enter("TRIPL");
    const McduDecodedScreen s = Screen();
    EXPECT_EQ(s.Labels[1].Text(5, 8), "LAT/LONG");
    // Degrees and decimal minutes: 53.2 is 53 degrees 12.0 minutes. The matches fill the rows from
    // the second one down, in the order they were written to the file.
    EXPECT_EQ(s.Data[1].Text(0, 17), "5312.0N /00100.0E");
    EXPECT_EQ(s.Data[2].Text(0, 17), "5306.0N /00130.0E");
    EXPECT_EQ(s.Data[3].Text(0, 17), "5300.0N /00200.0E");
    EXPECT_EQ(Trimmed(s.Data[4].Text()), "");
    EXPECT_STREQ(record->WaypointResults[2].Name, "TRIPL");
    EXPECT_STREQ(record->WaypointResults[2].KindText, "FIX");

    // One station by its ident.
    Enter("BIG");
    EXPECT_STREQ(record->WaypointResults[0].KindText, "VOR");
    // The second and third rows of the three TRIPL matches must not survive a search with one
    // result.
    EXPECT_EQ(Trimmed(Screen().Data[2].Text()), "");
    Tap(McduKeyCode::LskL1, "NOSUCH");
    EXPECT_EQ(TakeMessage(), "NOT IN DATA BASE");
    EXPECT_EQ(record->WaypointIdentField.Entered, 0);
}

TEST_F(StoredDataPageTest, NavaidOneResultHasNoIndexAndThreeWrap)
{
    LoadNamesakes();
    Show(McduPageId::NavAidData);
    McduDecodedScreen s = Screen();
    EXPECT_EQ(Title(), "NAVAID");
    EXPECT_EQ(s.Labels[1].Text(0, 6), " CLASS");
    EXPECT_EQ(s.Labels[5].Text(0, 13), " FIG OF MERIT");
    Enter("BIG");
    s = Screen();
    EXPECT_EQ(TitleLine().substr(20, 3), "   ");
    EXPECT_EQ(s.Data[1].Text(0, 3), "VOR");
    EXPECT_EQ(s.Labels[2].Text(5, 8), "LAT/LONG");
    EXPECT_EQ(s.Data[3].Text(0, 6), "115.10");
    EXPECT_EQ(s.Data[4].Text(0, 5), "    0");
    EXPECT_EQ(s.Data[5].Text(0, 7), "  98 nm");

    Enter("TRI");
    s = Screen();
    EXPECT_EQ(TitleLine().substr(20, 3), "1/3");
    EXPECT_FALSE(s.Title.LargeAt(20));
    // Kept to prove that going round returns to the same station, whichever of the three comes
    // first.
    const std::string first = s.Data[3].Text(0, 6);
    Tap(McduKeyCode::SlewLeft);
    EXPECT_EQ(TitleLine().substr(20, 3), "3/3");
    Tap(McduKeyCode::SlewRight);
    EXPECT_EQ(TitleLine().substr(20, 3), "1/3");
    EXPECT_EQ(Data(3, 0, 6), first);
    Tap(McduKeyCode::SlewRight);
    EXPECT_EQ(TitleLine().substr(20, 3), "2/3");
    Tap(McduKeyCode::SlewRight);
    Tap(McduKeyCode::SlewRight);
    EXPECT_EQ(TitleLine().substr(20, 3), "1/3");
    // The three frequencies as MHz with two decimals, in some order.
    std::string shown;
    // Starting at 1/3, three presses go once round, so each station is read once.
    for (int i = 0; i < 3; ++i) {
        shown += Data(3, 0, 6) + " ";
        Tap(McduKeyCode::SlewRight);
    }
    for (const char* frequency : {"112.10", "113.20", "116.25"}) {
        EXPECT_NE(shown.find(frequency), std::string::npos) << shown;
    }
}

// The pages join the page set: every one registers its revision with the others.
TEST_F(StoredDataPageTest, ThePagesRegisterTheirRevisionsWithTheSet)
{
    const std::string all = PageRevisionReport();
    // The spaces around each name keep it from matching inside a longer file name.
    for (const char* file : {" RtaPage.cpp ", " AcarsPage.cpp ", " NoFunctionPage.cpp ", " WayPointData.cpp ",
                             " NavAidData.cpp ", " RunwayData.cpp ", " RouteData.cpp "}) {
        EXPECT_THAT(all, ::testing::HasSubstr(file));
    }
}

} // namespace
