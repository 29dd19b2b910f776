// Values outside their ranges are data errors: the readers skip such a line and count it, and each
// whole read says on standard error how many records it read and how many lines it skipped.
#include "NavDataTest.h"
#include "navdata/CAirwaysManager.h"
#include "navdata/NavDataBaseSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

TEST(RunwayLineRange, ALineWithAValueOutsideItsRangeIsNoRunway)
{
    // Each refused line differs from the first one in a single field, so nothing else can be the
    // reason for its refusal. -2147483649 is one below the smallest 32-bit integer, and 1e308 is
    // huge but still finite, so a test for infinity alone would let it through.
    const struct {
        const char* line;
        bool accepted;
    } cases[] = {
        {"EGLL,27L,ILL,3660,109.50,269.7,51.4650,-0.4342,25,3", true},
        {"EGLL,27L, ,3660,0,269.7,51.4650,-0.4342,25,3", true},
        {"EGLL,99999999,ILL,3660,109.50,269.7,51.4650,-0.4342,25,3", false},
        {"EGLL,37,ILL,3660,109.50,269.7,51.4650,-0.4342,25,3", false},
        {"EGLL,27X,ILL,3660,109.50,269.7,51.4650,-0.4342,25,3", false},
        {"EGLL,27L,ILL,3660,109.50,269.7,-2147483649,-0.4342,25,3", false},
        {"EGLL,27L,ILL,3660,109.50,269.7,51.4650,-1e308,25,3", false},
        {"EGLL,27L,ILL,3660,109.50,269.7,51.4650,-0.4342,99999999,3", false},
        {"EGLL,27L,ILL,3660,1e308,269.7,51.4650,-0.4342,25,3", false},
        {"EGLL,27L,ILL,3660,-1,269.7,51.4650,-0.4342,25,3", false},
        {"\x01\x02,27L,ILL,3660,109.50,269.7,51.4650,-0.4342,25,3", false},
    };
    for (const auto& c : cases) {
        // The parser is given a writable buffer. snprintf always ends it with a zero and would cut
        // a line longer than 255 characters.
        char line[256];
        snprintf(line, sizeof(line), "%s", c.line);
        RunwayRecord record{};
        EXPECT_EQ(CRunwayManager::ParseRunwayLine(line, &record), c.accepted) << c.line;
    }
}

// One parser serves both kinds of station: 113.60 is accepted as a VOR frequency and 316 as an NDB
// one. What follows the ';' is remark.
TEST(StationLineRange, AStationNeedsAPositionAndAFrequencyOfABand)
{
    // A value out of range has a result of its own, so the cases compare the result itself and not
    // just success or failure. 2147483648 is one above the largest 32-bit integer.
    const struct {
        const char* line;
        StationLineResult result;
    } cases[] = {
        {"LON 51.4872 -0.4672 113.60 ;LONDON", StationLineResult::Accepted},
        {"EPM 51.3175 -0.4119 316 ;EPSOM", StationLineResult::Accepted},
        {"LON 51.4872 -0.4672 99999999 ;LONDON", StationLineResult::OutOfRange},
        {"LON 51.4872 -0.4672 -1 ;LONDON", StationLineResult::OutOfRange},
        {"LON 2147483648 -0.4672 113.60 ;LONDON", StationLineResult::OutOfRange},
        {"LON 51.4872 -1e308 113.60 ;LONDON", StationLineResult::OutOfRange},
    };
    for (const auto& c : cases) {
        char line[256];
        snprintf(line, sizeof(line), "%s", c.line);
        NavAidStationRecord record{};
        EXPECT_EQ(CNavAidManager::ParseStationLine(line, &record), c.result) << c.line;
    }
}

// Each LoadRunways call leaves the path it wrote and the text the read put on standard error, and
// the tests compare the two. The loading object is gone by then, but the rows stay in the
// process-wide table.
class DataFileReportTest : public NavDataTest {
protected:
    // Loads the runway file; its standard error into errors.
    bool LoadRunways(const std::string& body)
    {
        path = WriteData("runways.dat", body);
        CRunwayManager runways;
        // Capture starts just before the read and ends before the return: GoogleTest allows one
        // capture of standard error at a time, and a second call would fail if this one were still
        // open.
        testing::internal::CaptureStderr();
        const bool loaded = runways.ReadDataBase(path.c_str());
        errors = testing::internal::GetCapturedStderr();
        return loaded;
    }

    std::string path;
    std::string errors;
};

TEST_F(DataFileReportTest, AReadSaysOnceHowManyRecordsItReadAndHowManyLinesItSkipped)
{
    ASSERT_TRUE(LoadRunways("EGLL,09L,IAA,3902,110.30,89.6,51.4775,-0.4850,25,3\n"
                            "EGLL,27R,IRR,3902,110.30,269.7,51.4777,-0.4332,25,3\n"
                            "EGLL,99999999,IRR,3902,110.30,269.7,51.4777,-0.4332,25,3\n"));
    // The whole text is compared, so nothing else may be said. The header line that WriteData adds
    // is in neither count.
    EXPECT_EQ(errors, path + ": 2 records read, 1 lines skipped\n");
    // One line skipped against two read leaves the file readable; it takes more skipped than read,
    // or no record at all.
    EXPECT_EQ(CDataFileReader::GetUnreadableReads(), 0);
    // A new object, yet it sees both rows, because the table belongs to the class.
    EXPECT_EQ(CRunwayManager().GetNumberOfRunways(), 2);
}

TEST_F(DataFileReportTest, AFileWithoutARecordOrWithMoreSkippedThanReadIsUnreadable)
{
    // The first two bodies give no record at all; the third gives one record against two skipped
    // lines, so it fails on the proportion.
    const char* const bodies[] = {"", "random \x01\x7f bytes\nmore\n",
                                  "EGLL,09L,IAA,3902,110.30,89.6,51.4775,-0.4850,25,3\n"
                                  "EGLL,27R,IRR,3902,110.30,269.7,-2147483649,-0.4332,25,3\n"
                                  "EGLL,27L,IRR,3902,110.30,269.7,51.4777,-1e308,25,3\n"};
    int32_t unreadable = 0;
    for (const char* body : bodies) {
        CRunwayManager::ClearTable();
        // Sets the count of unreadable reads back to zero, so each pass expects 1 and not a
        // running total.
        CDataFileReader::ResetReports();
        // An unreadable file still loads as true. The verdict shows only in the report and in the
        // counters of CDataFileReader.
        ASSERT_TRUE(LoadRunways(body));
        EXPECT_NE(errors.find(path + ": "), std::string::npos) << errors;
        EXPECT_NE(errors.find(": the file is unreadable"), std::string::npos) << errors;
        EXPECT_EQ(CDataFileReader::GetUnreadableReads(), 1) << body;
        EXPECT_NE(std::string(CDataFileReader::GetLastUnreadable()).find(path), std::string::npos);
        ++unreadable;
    }
    EXPECT_EQ(unreadable, 3);
}

// The name told with the counts is the file opened: a path written with backslashes or in another
// case than the file on disk is told as it was found; the station files of a folder likewise.
TEST_F(DataFileReportTest, TheFileToldIsTheFileOpened)
{
    const std::string runway = "EGLL,09L,IAA,3902,110.30,89.6,51.4775,-0.4850,25,3\n";
    const std::string runways = WriteData("data/runways.dat", runway);
    std::string windows = runways;
    std::replace(windows.begin(), windows.end(), '/', '\\');
    const std::string stations = WriteStations("LON 51.4872 -0.4672 113.60 ;LONDON\n", "EPM 51.3175 -0.4119 316 ;EPSOM\n");
    std::string windowsStations = stations;
    std::replace(windowsStations.begin(), windowsStations.end(), '/', '\\');
    // The first three rows open one and the same file under three spellings, and the last two do
    // so for the station folder, so the expected text is built from the name on disk and not from
    // the one given.
    const struct {
        std::string given;  // the runway file, or the station folder
        bool stationFolder;
        std::string told;   // the first line told
    } cases[] = {
        {runways, false, runways + ": 1 records read, 0 lines skipped\n"},
        {windows, false, runways + ": 1 records read, 0 lines skipped\n"},
        {folder.Path("DATA/Runways.DAT"), false, runways + ": 1 records read, 0 lines skipped\n"},
        {stations, true, stations + "/qztvor.dat: 1 records read, 0 lines skipped\n"},
        {windowsStations, true, stations + "/qztvor.dat: 1 records read, 0 lines skipped\n"},
    };
    for (const auto& c : cases) {
        // Forgets the earlier reports too. Without that the second spelling would be silent, since
        // the same file with the same counts is not told twice.
        ClearAll();
        testing::internal::CaptureStderr();
        if (c.stationFolder) {
            EXPECT_TRUE(CNavAidManager().ReadDataBase(c.given.c_str())) << c.given;
        } else {
            EXPECT_TRUE(CRunwayManager().ReadDataBase(c.given.c_str())) << c.given;
        }
        const std::string said = testing::internal::GetCapturedStderr();
        // A station folder is told in more than one line, so only the first is compared. If
        // nothing was said, find gives npos, npos + 1 wraps to 0, and the empty text fails the
        // comparison.
        EXPECT_EQ(said.substr(0, said.find('\n') + 1), c.told) << c.given;
    }
    // A station file that does not open is named alike.
    ClearAll();
    testing::internal::CaptureStderr();
    // The folder is given with backslashes and does not exist, yet the message must name it with
    // forward slashes and with the VOR file, the first one tried.
    EXPECT_FALSE(CNavAidManager().ReadDataBase((windowsStations + "\\none").c_str()));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.rfind(stations + "/none/qztvor.dat: the station file does not open: ", 0), 0u) << said;
}

// A file read again is told again when it counts otherwise (it was changed in between), and not
// when it counts alike.
TEST_F(DataFileReportTest, AFileReadAgainIsToldAgainWhenItCountsOtherwise)
{
    const std::string good = "EGLL,09L,IAA,3902,110.30,89.6,51.4775,-0.4850,25,3\n";
    const std::string bad = "EGLL,99999999,IRR,3902,110.30,269.7,51.4777,-0.4332,25,3\n";
    // Each count is compared with the one before it, not with all earlier ones: the last row
    // repeats the counts of the first, 2 and 0, but is told again because 0 and 1 came in between.
    // One read and one skipped is not yet unreadable.
    const struct {
        std::string body;
        std::string told;
    } reads[] = {
        {good + good, ": 2 records read, 0 lines skipped\n"},
        {good + good, ""},
        {good + bad, ": 1 records read, 1 lines skipped\n"},
        {good + bad, ""},
        {bad, ": 0 records read, 1 lines skipped: the file is unreadable\n"},
        {good + good, ": 2 records read, 0 lines skipped\n"},
    };
    int32_t unreadable = 0;
    for (const auto& r : reads) {
        // Only the table is emptied. ResetReports must not be called in this loop, as it would
        // forget the previous counts and every read would be told.
        CRunwayManager::ClearTable();
        LoadRunways(r.body);
        // An empty expectation means complete silence, so the path is put in front only when
        // something is to be told.
        EXPECT_EQ(errors, r.told.empty() ? "" : path + r.told) << r.body;
        unreadable += r.told.find("unreadable") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(CDataFileReader::GetUnreadableReads(), unreadable);
}

// Nor is the airway that lost it given without it: each read of the airway fails with the reason,
// whichever stretch is asked for, while another airway of the file reads as before.
TEST_F(DataFileReportTest, AnAirwayPointOffTheGlobeNeverBecomesAPointOfTheAirway)
{
    // CPT and LON at the ends of UL9 are good; the four points between them have a bad latitude, a
    // bad longitude, a latitude that is no number and an unprintable name. Leaving out just those
    // would join CPT straight to LON, a leg the data does not contain, so the whole airway is
    // refused. UN14 has good points only.
    const std::string airways = WriteData("airways.dat", "EUR,UL9,10,CPT,51.4920,-1.2195,FL245,FL460,VOR,high\n"
                                                         "EUR,UL9,20,BAD,-2147483649,-0.4672,FL245,FL460,VOR,high\n"
                                                         "EUR,UL9,30,WORSE,51.4,-1e308,FL245,FL460,VOR,high\n"
                                                         "EUR,UL9,35,NAN,nan,-0.4672,FL245,FL460,VOR,high\n"
                                                         "EUR,UL9,36,\x01\x02,51.4,-0.4672,FL245,FL460,VOR,high\n"
                                                         "EUR,UL9,40,LON,51.4872,-0.4672,FL245,FL460,VOR,high\n"
                                                         "EUR,UN14,10,DVR,51.1628,1.3597,FL245,FL460,VOR,high\n"
                                                         "EUR,UN14,20,KONAN,51.1,2.0,FL245,FL460,VOR,high\n");
    CAirwaysManager manager;
    const std::string refused = "Airways UL9 in data file has a point out of range: the airway is not used";
    testing::internal::CaptureStderr();
    EXPECT_FALSE(manager.ReadAirwayBetween({airways.c_str(), "UL9", "CPT", "LON"}));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(manager.GetErrorText(), refused);
    // A refused read leaves no points behind, not even the good ones met before the bad one.
    EXPECT_EQ(manager.GetNumberOfPoints(), 0);
    AirwayRecord segment{};
    EXPECT_EQ(manager.GetSegmentPoints(&segment, true), 0);
    EXPECT_NE(said.find("airway UL9 point BAD"), std::string::npos) << said;
    EXPECT_NE(said.find("airway UL9 point WORSE"), std::string::npos) << said;
    EXPECT_NE(said.find("airway UL9 point NAN"), std::string::npos) << said;

    char name[16] = "UL9";
    // This capture only keeps the messages of the reads below out of the test output; its text is
    // thrown away at the end.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(manager.ReadAirwayWith({airways.c_str(), name, sizeof(name), "CPT"}));
    EXPECT_EQ(manager.GetErrorText(), refused);
    // The refusal does not depend on how the airway is asked for: by two points, by one point,
    // without a region or with one.
    EXPECT_FALSE(manager.ReadAirwayInRegion({airways.c_str(), "UL9", CAirwaysManager::kNoRegion}));
    EXPECT_EQ(manager.GetErrorText(), refused);
    EXPECT_FALSE(manager.ReadAirwayOfRegion(airways.c_str(), "UL9", 2));
    EXPECT_EQ(manager.GetNumberOfPoints(), 0);
    EXPECT_FALSE(manager.IsPointOnAirway("CPT"));

    // The same manager is used on purpose: a refusal must not stop the next airway of the file
    // from being read.
    ASSERT_TRUE(manager.ReadAirwayBetween({airways.c_str(), "UN14", "DVR", "KONAN"}));
    EXPECT_EQ(manager.GetNumberOfPoints(), 2);
    char other[16] = "UN14";
    EXPECT_TRUE(manager.ReadAirwayWith({airways.c_str(), other, sizeof(other), "KONAN"}));
    testing::internal::GetCapturedStderr();
}

// The files searched on request are checked once at start-up: each one given is read whole, its
// counts said on standard error, and a file that does not open, is not named at all or gives
// nothing usable is named.
TEST_F(DataFileReportTest, TheSearchedFilesAreCheckedOnceAtStartUp)
{
    // Zeroed, so each path not set below is an empty string; that is what brings out the
    // missed-approach message about the missing ini entry.
    ControlBlock control{};
    // Both the bracketed heading and the SID line count as records, hence the 2 read expected
    // further down.
    const std::string sid = WriteData("sid.dat", "[EGLL/BPK7F/RW27B/BPK]\n"
                                                 "SID,EGLL,2,BPK,51.7497,-0.1067,0,TF,R,076,0,0,0,0,0,0,+,6000,0,0\n");
    const std::string airways = WriteData("airways.dat", "EUR,UL9,10,CPT,1e308,-1.2195,FL245,FL460,VOR,high\n");
    // Written with Write and not WriteData, because this text brings its own first line,
    // Version=1; the one line after it is the 1 record expected.
    const std::string intercepts = folder.Write("intercepts.dat", "Version=1\nUL9|a|b|UN14|c|DVR|51.1|1.3\n");
    snprintf(control.AirwaysInterceptFile, sizeof(control.AirwaysInterceptFile), "%s", intercepts.c_str());
    snprintf(control.SidFile, sizeof(control.SidFile), "%s", sid.c_str());
    snprintf(control.StarFile, sizeof(control.StarFile), "%s", (sid + ".missing").c_str());
    snprintf(control.AirwaysFile, sizeof(control.AirwaysFile), "%s", airways.c_str());
    std::string told;
    testing::internal::CaptureStderr();
    // Gathers one line per step: its name, the result as a number, then the reason if the file did
    // not open or else its path. 0 stands for not opened, 1 for opened with nothing usable, 2 for
    // usable. The call as a whole returns false because some of the files fail.
    EXPECT_FALSE(CheckSearchedFiles(control, [&](const NavDataBaseStep& step, FileCheck result, const char* reason) {
        told += std::string(step.Name) + " " + std::to_string(static_cast<int>(result)) + " " +
                (result == FileCheck::NotOpened ? reason : step.Path) + "\n";
    }));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("SID 2 " + sid + "\n"), std::string::npos) << told;
    EXPECT_NE(told.find("STAR 0 "), std::string::npos) << told;
    EXPECT_NE(told.find("No such file"), std::string::npos) << told;
    // No path given: a file that cannot be read, with the ini entry that would name it.
    EXPECT_NE(told.find("missed-approach 0 the ini file has no entry FILES MAPP\n"), std::string::npos) << told;
    // The file opens, but its single point has latitude 1e308 and is skipped, so the result is 1
    // and the path is shown instead of a reason.
    EXPECT_NE(told.find("airways 1 " + airways + "\n"), std::string::npos) << told;
    EXPECT_NE(told.find("airways-intercept 2 " + intercepts + "\n"), std::string::npos) << told;
    EXPECT_NE(said.find(intercepts + ": 1 records read, 0 lines skipped\n"), std::string::npos) << said;
    EXPECT_NE(said.find(sid + ": 2 records read, 0 lines skipped\n"), std::string::npos) << said;
    EXPECT_NE(said.find(airways + ": 0 records read, 1 lines skipped: the file is unreadable\n"), std::string::npos)
        << said;
}

} // namespace
