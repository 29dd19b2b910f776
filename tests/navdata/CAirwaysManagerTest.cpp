/*
 * Exercises CAirwaysManager against small airway files written into a temporary folder. PointLine
 * and AirwayRun build the comma-separated text, Write puts a heading line before it and returns
 * the path for the read calls, and Record and Names turn the stored result into a list of point
 * names to compare. A read replaces the state that the getters report, so expectations must stand
 * between the read they belong to and the next one. Region parsing and name comparison need no
 * file and are tested without the fixture.
 */
#include "navdata/CAirwaysManager.h"

#include "support/Formatted.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The level text at the end decides the Flag of the stored point: the tests expect 1 for "high"
// and 0 for "low". std::to_string writes six decimals, so a longitude step of 0.01 survives as
// 0.010000.
std::string PointLine(const std::string& region, const std::string& airway, int sequence, const std::string& point,
                      double latitude, double longitude, const std::string& level = "low")
{
    return region + "," + airway + "," + std::to_string(sequence) + "," + point + "," + std::to_string(latitude) +
           "," + std::to_string(longitude) + ",FL070,FL460,F," + level + "\n";
}

// A run of points named by the letters given, one degree of longitude apart.
std::string AirwayRun(const std::string& region, const std::string& airway, const std::string& points, double latitude)
{
    std::string text;
    for (size_t i = 0; i < points.size(); ++i) {
        // Sequence numbers run 10, 20, 30, so B in "ABCDE" gets 20 and longitude 1. The segment
        // test relies on that 20.
        text += PointLine(region, airway, static_cast<int>(10 * (i + 1)), std::string(1, points[i]), latitude,
                          static_cast<double>(i));
    }
    return text;
}

// The count is not checked against the record, so pass what the manager reported or a number known
// to be stored.
std::vector<std::string> Names(const AirwayRecord& record, int count)
{
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        names.emplace_back(record.Points[i].Name);
    }
    return names;
}

using Strings = std::vector<std::string>;

class AirwaysTest : public ::testing::Test {
protected:
    // The heading line yields no point: the first point stored in these tests is the first one of
    // the body.
    std::string Write(const std::string& body) { return folder.Write("airways.dat", "Airways file\n" + body); }

    AirwayRecord Record() const
    {
        AirwayRecord record;
        airways.GetAirwayRecord(&record);
        return record;
    }

    // GoogleTest builds a new fixture object for each test, so folder and manager are not carried
    // over from one test to the next.
    TempFolder folder;
    CAirwaysManager airways;
};

TEST_F(AirwaysTest, BetweenTwoPointsStoresUpToTheLaterAndCutsTheSegmentBothWays)
{
    // The UN14 run behind UL9 gives the reader a line of another airway after the run it wants.
    // The case without such a line has its own test below.
    const std::string path = Write(AirwayRun("EUR", "UL9", "ABCDE", 51.0) + AirwayRun("EUR", "UN14", "XYZ", 50.0));
    ASSERT_TRUE(airways.ReadAirwayBetween({path.c_str(), "UL9", "B", "D"}));
    // Indexes count from 0 in the stored run A, B, C, D: B is 1 and D is 3. E lies past the later
    // of the two points and is not stored, hence 4 points.
    EXPECT_EQ(airways.GetEntryIndex(), 1);
    EXPECT_EQ(airways.GetExitIndex(), 3);
    EXPECT_EQ(airways.GetNumberOfPoints(), 4);
    EXPECT_STREQ(airways.GetAirwayName(), "UL9");
    EXPECT_EQ(airways.GetAirwayRegion(), 2);
    EXPECT_EQ(Names(Record(), 4), (Strings{"A", "B", "C", "D"}));

    AirwayRecord segment{};
    // The flag decides whether the entry point B is part of the cut. Names takes the record by
    // reference, so it sees the filled segment whichever argument is evaluated first; a by-value
    // parameter could be copied before the call filled it.
    EXPECT_EQ(Names(segment, airways.GetSegmentPoints(&segment, false)), (Strings{"C", "D"}));
    EXPECT_EQ(Names(segment, airways.GetSegmentPoints(&segment, true)), (Strings{"B", "C", "D"}));
    EXPECT_EQ(segment.Points[0].SequenceNumber, 20);

    // With entry and exit swapped the segment runs against the file order, from D down to B, and
    // the flag still governs the entry point, now D.
    ASSERT_TRUE(airways.ReadAirwayBetween({path.c_str(), "UL9", "D", "B"}));
    EXPECT_EQ(Names(segment, airways.GetSegmentPoints(&segment, false)), (Strings{"C", "B"}));
    EXPECT_EQ(Names(segment, airways.GetSegmentPoints(&segment, true)), (Strings{"D", "C", "B"}));
}

TEST_F(AirwaysTest, BetweenFailsWhenOnePointIsMissing)
{
    const std::string path = Write(AirwayRun("EUR", "UL9", "ABCDE", 51.0));
    // B exists and Q does not, so one match is not enough. The failed read also leaves nothing to
    // cut, which the segment count of 0 confirms.
    EXPECT_FALSE(airways.ReadAirwayBetween({path.c_str(), "UL9", "B", "Q"}));
    EXPECT_STREQ(airways.GetErrorText(), "Airways UL9 with B and Q was not found in data file");
    AirwayRecord segment{};
    EXPECT_EQ(airways.GetSegmentPoints(&segment, true), 0);
}

// No line of another airway ends this run, so the end of the file has to close it. Both read calls
// are tried, since each must deliver all five points.
TEST_F(AirwaysTest, RunOfTheLastAirwayOfTheFileIsReadToItsEnd)
{
    const std::string path = Write(AirwayRun("EUR", "UN14", "XYZ", 50.0) + AirwayRun("EUR", "UL9", "ABCDE", 51.0));
    ASSERT_TRUE(airways.ReadAirwayBetween({path.c_str(), "UL9", "A", "E"}));
    EXPECT_EQ(airways.GetNumberOfPoints(), 5);
    // ReadAirwayWith writes the name back, so it needs a writable array and its size rather than a
    // literal.
    char name[16] = "UL9";
    ASSERT_TRUE(airways.ReadAirwayWith({path.c_str(), name, sizeof(name), "C"}));
    EXPECT_EQ(airways.GetNumberOfPoints(), 5);
}

TEST_F(AirwaysTest, RunOf230LinesStoresItsFirst200Points)
{
    std::string body;
    for (int i = 0; i < 230; ++i) {
        // Points are named P0 to P229, so the 200th is P199 and P220 lies among the 30 that are
        // not kept.
        body += PointLine("EUR", "UL9", i, Formatted("P%d", i), 51.0, i * 0.01);
    }
    const std::string path = Write(body);
    ASSERT_TRUE(airways.ReadAirwayInRegion({path.c_str(), "UL9", 2}));
    EXPECT_EQ(airways.GetNumberOfPoints(), 200);
    const AirwayRecord record = Record();
    // LastPoint is an index, not a count: 200 points give 199.
    EXPECT_EQ(record.LastPoint, 199);
    EXPECT_STREQ(record.Points[199].Name, "P199");
    // A point beyond the 200th cannot be an entry or exit: it was never stored.
    EXPECT_FALSE(airways.ReadAirwayBetween({path.c_str(), "UL9", "P10", "P220"}));
}

TEST_F(AirwaysTest, AirwayOfTwoRegions)
{
    const std::string path =
        Write(AirwayRun("EUR", "UL9", "ABC", 51.0) + AirwayRun("USA", "J80", "XY", 40.0) + AirwayRun("EEU", "UL9", "FGH", 52.0));

    // Without a region both UL9 runs are joined in file order and the J80 run between them is left
    // out. The result belongs to no single region, so the region reported is kNoRegion too.
    ASSERT_TRUE(airways.ReadAirwayInRegion({path.c_str(), "UL9", CAirwaysManager::kNoRegion}));
    EXPECT_EQ(Names(Record(), airways.GetNumberOfPoints()), (Strings{"A", "B", "C", "F", "G", "H"}));
    EXPECT_EQ(airways.GetAirwayRegion(), CAirwaysManager::kNoRegion);

    // Code 7 is EEU, so the EUR run that comes first in the file must be passed over.
    ASSERT_TRUE(airways.ReadAirwayOfRegion(path.c_str(), "UL9", 7));
    EXPECT_EQ(Names(Record(), airways.GetNumberOfPoints()), (Strings{"F", "G", "H"}));

    // Neither UL9 run has code 3. The six or three points of the earlier reads must not survive
    // this failure, hence the check for 0 points.
    EXPECT_FALSE(airways.ReadAirwayOfRegion(path.c_str(), "UL9", 3));
    EXPECT_STREQ(airways.GetErrorText(), "Airways UL9 was not found in data file");
    EXPECT_EQ(airways.GetNumberOfPoints(), 0);
    // This call puts the region into its error text ("in EUR" for code 2), while
    // ReadAirwayOfRegion above leaves it out.
    EXPECT_FALSE(airways.ReadAirwayInRegion({path.c_str(), "UZ99", 2}));
    EXPECT_STREQ(airways.GetErrorText(), "Airways UZ99 in EUR was not found in data file");
}

TEST_F(AirwaysTest, WithAPointReadsTheWholeRunHoldingItAndHandsBackTheFileName)
{
    const std::string path =
        Write(AirwayRun("EUR", "UL9", "ABC", 51.0) + AirwayRun("USA", "J80", "XY", 40.0) + AirwayRun("EEU", "UL9", "FGH", 52.0));
    // The blanks are removed before the search, and the cleaned name replaces the text in the
    // buffer: " UL 9" becomes "UL9".
    char name[16] = " UL 9";
    ASSERT_TRUE(airways.ReadAirwayWith({path.c_str(), name, sizeof(name), "G"}));
    EXPECT_STREQ(name, "UL9");
    EXPECT_EQ(Names(Record(), airways.GetNumberOfPoints()), (Strings{"F", "G", "H"}));
    EXPECT_EQ(airways.GetAirwayRegion(), 7);
    // The question is put to the stored run F, G, H, so A is not found although the file has it on
    // the EUR part of UL9.
    EXPECT_TRUE(airways.IsPointOnAirway("H"));
    EXPECT_FALSE(airways.IsPointOnAirway("A"));
    EXPECT_FALSE(airways.IsPointOnAirway(""));

    // The caller's buffer bounds the name handed back; the search still uses the whole name.
    char asked[4] = "UL9";
    // Size 3 leaves room for two characters and the terminator, so "UL" comes back while the run
    // F, G, H is still found.
    ASSERT_TRUE(airways.ReadAirwayWith({path.c_str(), asked, 3, "G"}));
    EXPECT_STREQ(asked, "UL");
    EXPECT_EQ(airways.GetNumberOfPoints(), 3);

    // The buffer still holds "UL9" from the first read, because the shortened name went into the
    // other array.
    EXPECT_FALSE(airways.ReadAirwayWith({path.c_str(), name, sizeof(name), "Q"}));
    EXPECT_STREQ(airways.GetErrorText(), "Airways UL9 with Q was not found in data file");
    EXPECT_EQ(airways.GetNumberOfPoints(), 0);
}

TEST_F(AirwaysTest, ShortLinesInsideARunArePassedOver)
{
    // The junk line has four fields and the line after it is empty. Neither may end the run or
    // leave a gap: B, at sequence 20, must follow A directly.
    const std::string path = Write(PointLine("EUR", "UL9", 10, "A", 51.0, 0.0) + "EUR,UL9,15,junk\n\n" +
                                   PointLine("EUR", "UL9", 20, "B", 51.0, 1.0, "high") +
                                   PointLine("EUR", "UL9", 30, "C", 51.0, 2.0));
    char name[16] = "UL9";
    ASSERT_TRUE(airways.ReadAirwayWith({path.c_str(), name, sizeof(name), "A"}));
    EXPECT_EQ(Names(Record(), airways.GetNumberOfPoints()), (Strings{"A", "B", "C"}));
    const AirwayRecord record = Record();
    EXPECT_EQ(record.Points[1].SequenceNumber, 20);
    EXPECT_EQ(record.Points[1].Flag, 1);
    EXPECT_EQ(record.Points[2].Flag, 0);
    EXPECT_DOUBLE_EQ(record.Points[2].Longitude, 2.0);
    // The slot behind the last stored point carries sequence number -1, which marks it as unused.
    EXPECT_EQ(record.Points[3].SequenceNumber, -1);
}

TEST_F(AirwaysTest, RegionsOfAnAirway)
{
    // The text "EUR/EEU" counts as EEU, the later of the two in code order. The four runs
    // therefore give two regions for UL9, EUR and EEU, with J80 left out.
    const std::string path = Write(AirwayRun("EUR", "UL9", "ABC", 51.0) + AirwayRun("EEU", "UL9", "FG", 52.0) +
                                   AirwayRun("USA", "J80", "XY", 40.0) + AirwayRun("EUR/EEU", "UL9", "K", 53.0));
    ASSERT_EQ(airways.ReadAirwayRegions(path.c_str(), "UL9"), 2);
    EXPECT_EQ(airways.GetRegionListEntry(0).RegionCode, 2);
    EXPECT_STREQ(airways.GetRegionListEntry(1).AirwayName, "UL9");
    EXPECT_STREQ(airways.GetRegionListName(1), "EEU");
    EXPECT_STREQ(airways.GetRegionListName(2), "");
    // Regions that follow each other directly each start their record at their first point.
    EXPECT_TRUE(airways.IsPointOnRegionAirway(0, "C"));
    EXPECT_FALSE(airways.IsPointOnRegionAirway(0, "F"));
    // The last run (EEU again, after another airway) starts over in the EEU record.
    EXPECT_TRUE(airways.IsPointOnRegionAirway(1, "K"));
    EXPECT_FALSE(airways.IsPointOnRegionAirway(1, "G"));
    // The list has at most ten entries, 0 to 9, so 10 is the first index outside it and must be
    // answered with false.
    EXPECT_FALSE(airways.IsPointOnRegionAirway(10, "A"));
    EXPECT_EQ(airways.ReadAirwayRegions(path.c_str(), "NONE"), 0);
}

TEST_F(AirwaysTest, AtMostTenRegionsAreListed)
{
    // Ten known region names are followed by a text that holds none of them. The count stays at
    // 10, and SAM keeps the last place, index 9.
    const char* const regions[] = {"USA", "EUR", "SPA", "AFR", "CAN", "PAC", "EEU", "MES", "LAM", "SAM", "none"};
    std::string body;
    for (const char* region : regions) {
        body += AirwayRun(region, "A1", "PQ", 10.0);
    }
    const std::string path = Write(body);
    EXPECT_EQ(airways.ReadAirwayRegions(path.c_str(), "A1"), 10);
    EXPECT_STREQ(airways.GetRegionListName(9), "SAM");
}

TEST(AirwaysRegions, TheLastRegionNameInCodeOrderWins)
{
    CAirwaysManager airways;
    struct Case {
        const char* text;
        // Position in the text does not matter: "EUR EEU" and "EEU+EUR" both give 7. No separator
        // is needed, as "LAMSAM" gives 10, and lower case does not match. Text without a region
        // name gives 11.
        int32_t code;
    } const cases[] = {{"USA", 1}, {"EUR", 2}, {"SAM", 10}, {"EUR EEU", 7}, {"EEU+EUR", 7}, {"LAMSAM", 10},
                       {"eur", 11}, {"", 11}};
    for (const Case& c : cases) {
        EXPECT_EQ(airways.ParseRegion(c.text), c.code) << c.text;
    }
    EXPECT_EQ(airways.ParseRegion(nullptr), 11);
    EXPECT_STREQ(airways.RegionName(6), "PAC");
    // Codes outside 1 to 10 have no name and give an empty text, not a null pointer.
    EXPECT_STREQ(airways.RegionName(11), "");
    EXPECT_STREQ(airways.RegionName(-3), "");
}

TEST(AirwaysNames, SameAirwayComparesTheFirstNineCharactersWithoutBlanks)
{
    EXPECT_TRUE(CAirwaysManager::IsSameAirway("U L9", "UL 9"));
    // The two names differ from the tenth character on, so they count as the same airway.
    EXPECT_TRUE(CAirwaysManager::IsSameAirway("ABCDEFGHIJK", "ABCDEFGHI"));
    EXPECT_FALSE(CAirwaysManager::IsSameAirway("UL9", "ul9"));
    EXPECT_FALSE(CAirwaysManager::IsSameAirway("UL9", ""));
    EXPECT_FALSE(CAirwaysManager::IsSameAirway(nullptr, "UL9"));
}

TEST_F(AirwaysTest, BadPathsAndFiles)
{
    // A path of 1025 characters already counts as too big. Each reading call in the loop must
    // refuse it with the same text.
    const std::string tooBig(1025, 'a');
    char name[16] = "UL9";
    struct Case {
        std::string path;
        const char* text;
    } const cases[] = {{"", "File Path seems too small"}, {tooBig, "File Path seems too big"}};
    for (const Case& c : cases) {
        EXPECT_FALSE(airways.ReadAirwayInRegion({c.path.c_str(), "UL9", 2}));
        EXPECT_STREQ(airways.GetErrorText(), c.text);
        EXPECT_FALSE(airways.ReadAirwayWith({c.path.c_str(), name, sizeof(name), "A"}));
        EXPECT_STREQ(airways.GetErrorText(), c.text);
        EXPECT_EQ(airways.ReadAirwayRegions(c.path.c_str(), "UL9"), 0);
        EXPECT_STREQ(airways.GetErrorText(), c.text);
    }
    EXPECT_FALSE(airways.ReadAirwayInRegion({nullptr, "UL9", 2}));
    EXPECT_STREQ(airways.GetErrorText(), "File Path seems too small");

    const std::string missing = folder.Path("missing.dat");
    EXPECT_FALSE(airways.ReadAirwayBetween({missing.c_str(), "UL9", "A", "B"}));
    // The file name alone is looked for, so the rest of the message may change without breaking
    // the test.
    EXPECT_NE(std::string(airways.GetErrorText()).find("missing.dat"), std::string::npos);

    // A new manager holds no text from the failures above. An empty file makes the read fail
    // without setting one.
    CAirwaysManager fresh;
    const std::string empty = folder.Write("empty.dat", "");
    EXPECT_FALSE(fresh.ReadAirwayOfRegion(empty.c_str(), "UL9", 2));
    EXPECT_STREQ(fresh.GetErrorText(), "");
}

} // namespace
