/*
 * Checks CFixManager with files of "name|latitude|longitude" lines written through the NavDataTest
 * fixture. A load fills one table and its latitude band index, which the tests also reach through
 * navdata::Fixes and static calls. The fixes are then fetched by index, by band and area, and by
 * name. Further tests cover rejected lines, a full table, the blank-separated format and clearing.
 */
#include "NavDataTest.h"
#include "navdata/FixTable.h"
#include "support/Formatted.h"

#include <string>

namespace {

class FixManagerTest : public NavDataTest {
protected:
    bool Load(const std::string& body) { return fixes.ReadFixDataBase(WriteData("fixes.dat", body).c_str()); }

    CFixManager fixes;
};

// Fixes at 60, 55, 45, 20, 5 and -5 degrees, north to south.
const char kSixFixes[] =
    "SIXTY|60.0|1.0\n"
    "FIFTY|55.0|1.0\n"
    "FORTY|45.0|1.0\n"
    "TWNTY|20.0|1.0\n"
    "FIVE|5.0|1.0\n"
    "MFIVE|-5.0|1.0\n";

TEST_F(FixManagerTest, BandsEndOnePastTheirLastFix)
{
    ASSERT_TRUE(Load(kSixFixes));
    const CLatitudeBands& bands = navdata::Fixes().bands;
    // Each value is the number of fixes north of that edge: 2 for the first (60 and 55 degrees), 3
    // once 45 is included. The last three stay at 6 because no fix lies south of -5.
    const int32_t expected[CLatitudeBands::kEdgeCount] = {2, 3, 4, 5, 6, 6, 6};
    for (int e = 0; e < CLatitudeBands::kEdgeCount; ++e) {
        EXPECT_EQ(bands.GetEdgeIndex(e), expected[e]) << CLatitudeBands::kEdges[e];
    }
    EXPECT_EQ(fixes.GetBandStart(52.0), 0);
    // The band of 40 degrees runs from 2 up to but not including 3, so it holds just the 45 degree
    // fix.
    EXPECT_EQ(fixes.GetBandStart(40.0), 2);
    EXPECT_EQ(fixes.GetBandEnd(40.0), 3);
    EXPECT_EQ(fixes.GetBandEnd(-60.0), 6);
    // A scan from the band of 56 degrees to the band of 44 degrees sees the 55 and 45 degree fixes.
    const double box[4] = {56.0, 44.0, 0.0, 2.0};
    int seen = 0;
    // The end is exclusive, hence the "<". The scan visits indexes 0 to 2, and the box, given as
    // north, south, west, east, turns away the 60 degree fix.
    for (int32_t i = fixes.GetBandStart(56.0); i < fixes.GetBandEnd(44.0); ++i) {
        FixRecord fix{};
        seen += fixes.IsFixInArea(box, i, &fix) ? 1 : 0;
    }
    EXPECT_EQ(seen, 2);
}

TEST_F(FixManagerTest, AFixOnAnEdgeBelongsToTheBandBelow)
{
    ASSERT_TRUE(Load("EDGE|50.0|1.0\nBELOW|49.0|1.0\n"));
    // The first edge is 50 degrees. A fix exactly on it is not north of it, so the index stays 0
    // and both fixes fall into the next band.
    EXPECT_EQ(navdata::Fixes().bands.GetEdgeIndex(0), 0);
    EXPECT_EQ(navdata::Fixes().bands.GetEdgeIndex(1), 2);
}

TEST_F(FixManagerTest, AFileOutOfOrderLosesNoLine)
{
    // The table keeps file order, so HIGH sits at index 1 and the first edge must be 2. A scan of
    // the top band then also visits LOW at index 0, which is why fixes still need the area check.
    ASSERT_TRUE(Load("LOW|10.5|1.0\nHIGH|60.0|1.0\nMID|40.0|1.0\n"));
    EXPECT_EQ(fixes.GetNumberOfFixes(), 3);
    // Every fix above an edge lies below that edge's index.
    EXPECT_EQ(navdata::Fixes().bands.GetEdgeIndex(0), 2);
    EXPECT_EQ(navdata::Fixes().bands.GetEdgeIndex(2), 3);
}

TEST_F(FixManagerTest, IdentifiersLoseTheirBlanksAndAreCut)
{
    // Blanks inside a name are removed as well, and names are cut to nine characters. The last
    // three lines, the comment included, count as rejected.
    ASSERT_TRUE(Load(" AB CD |51.0|-1.0\nABCDEFGHIJKL|50.0|1.0\nSHORT|1\n;COMMENT\n|||\n"));
    FixRecord fix{};
    ASSERT_TRUE(fixes.GetFix(0, &fix));
    EXPECT_STREQ(fix.Identifier, "ABCD");
    EXPECT_DOUBLE_EQ(fix.Latitude, 51.0);
    EXPECT_DOUBLE_EQ(fix.Longitude, -1.0);
    ASSERT_TRUE(fixes.GetFix(1, &fix));
    EXPECT_STREQ(fix.Identifier, "ABCDEFGHI");
    EXPECT_EQ(fixes.GetNumberOfFixes(), 2);
    EXPECT_EQ(fixes.GetNumberOfRejectedLines(), 3);
    EXPECT_FALSE(fixes.GetFix(2, &fix));
}

TEST_F(FixManagerTest, ExactAndSubstringSearches)
{
    ASSERT_TRUE(Load("ABCD|51.0|1.0\nABC|50.0|1.0\nXABC|49.0|1.0\nABC|48.0|1.0\n"));
    int32_t out[3];
    // FindFixes wants the whole name, so ABCD and XABC are passed over, and -1 ends the list.
    // SearchFix and GetFixByName also accept a part of a name, which is why SearchFix counts 4.
    ASSERT_TRUE(fixes.FindFixes("ABC", out, 3));
    EXPECT_EQ(out[0], 1);
    EXPECT_EQ(out[1], 3);
    EXPECT_EQ(out[2], -1);
    EXPECT_TRUE(fixes.SearchFix("ABC"));
    EXPECT_EQ(fixes.GetFoundCount(), 4);
    EXPECT_EQ(fixes.FindFixIndex("ABC"), 3); // the last match
    EXPECT_EQ(fixes.FindFixIndex("QQQ"), -1);
    FixRecord fix{};
    ASSERT_TRUE(fixes.GetFixByName("XAB", &fix));
    EXPECT_STREQ(fix.Identifier, "XABC");
    EXPECT_FALSE(fixes.SearchFix(""));
    EXPECT_FALSE(fixes.FindFixes("", out, 3));
    // Eleven characters are more than a stored name can have. The failure must also overwrite the
    // old result with -1.
    EXPECT_FALSE(fixes.FindFixes("ABCDEFGHIJK", out, 3));
    EXPECT_EQ(out[0], -1);
}

TEST_F(FixManagerTest, HeaderOnlyFileLeavesTheTableUnloaded)
{
    // The read itself succeeds, so the return value does not tell whether there are fixes;
    // IsLoaded does.
    EXPECT_TRUE(Load(""));
    EXPECT_FALSE(CFixManager::IsLoaded());
    FixRecord fix{};
    EXPECT_FALSE(fixes.GetFix(0, &fix));
    EXPECT_EQ(fixes.GetBandEnd(0.0), 0);
    int32_t out[2];
    EXPECT_FALSE(fixes.FindFixes("A", out, 2));
    EXPECT_EQ(out[0], -1);
    // Not loaded: the next load reads again.
    EXPECT_TRUE(Load(kSixFixes));
    EXPECT_EQ(fixes.GetNumberOfFixes(), 6);
}

TEST_F(FixManagerTest, MissingFileGivesTheReadersText)
{
    EXPECT_FALSE(fixes.ReadFixDataBase(folder.Path("missing.dat").c_str()));
    // Searching backwards from position 0 can match at the start alone, so this tests the
    // beginning of the text and ignores what follows it.
    EXPECT_EQ(fixes.GetFullError().rfind("InputFileClass::OpenInputFile\n", 0), 0u);
}

// A coordinate that is not finite is a data error: read as 0 it would put the fix on the equator.
TEST_F(FixManagerTest, HugeAndBrokenNumbersRefuseTheirLineOnly)
{
    // 1e999 is beyond the range of a double, and "nan" is a spelling that number parsers accept,
    // so neither is caught as plain text would be.
    ASSERT_TRUE(Load("HUGE|1e999|-1e999\nNAN|nan|nan\nGOOD|51.5|-0.5\n"));
    EXPECT_EQ(fixes.GetNumberOfFixes(), 1);
    FixRecord fix{};
    ASSERT_TRUE(fixes.GetFix(0, &fix));
    EXPECT_STREQ(fix.Identifier, "GOOD");
    EXPECT_DOUBLE_EQ(fix.Latitude, 51.5);
}

TEST_F(FixManagerTest, AFullTableKeepsItsFirstFixes)
{
    std::string body;
    // Twenty bytes for each line is more than the longest one needs, so the string does not have
    // to grow while it is filled.
    body.reserve(static_cast<size_t>(CFixManager::kCapacity) * 20);
    for (int i = 0; i < CFixManager::kCapacity + 7; ++i) {
        body += Formatted("F%d|50|1\n", i);
    }
    ASSERT_TRUE(Load(body));
    EXPECT_EQ(fixes.GetNumberOfFixes(), CFixManager::kCapacity);
    EXPECT_TRUE(CFixManager::IsTableFull());
    EXPECT_EQ(CFixManager::GetNumberOfDroppedLines(), 7);
    FixRecord fix{};
    ASSERT_TRUE(fixes.GetFix(CFixManager::kCapacity - 1, &fix));
    // Numbering starts at 0, so the last fix kept is F289999 and the seven lines after it are
    // counted as dropped.
    EXPECT_STREQ(fix.Identifier, "F289999");
}

TEST_F(FixManagerTest, BlankSeparatedVariant)
{
    // A minus sign starts a new field, so "51.646-0.151" gives two numbers. The 51N20 line is well
    // formed but is not stored, because its name is a position.
    const std::string path = WriteData("blank.dat", "; comment\nLAM 51.646-0.151\n51N20 51.0 -20.0\nXX 1\nBIG  52.0  1.0\n");
    ASSERT_TRUE(fixes.ReadFixFileBlank(path.c_str()));
    // LAM and BIG are stored. Of the other three lines only one counts as rejected.
    ASSERT_EQ(fixes.GetNumberOfFixes(), 2);
    EXPECT_EQ(fixes.GetNumberOfRejectedLines(), 1);
    FixRecord fix{};
    ASSERT_TRUE(fixes.GetFix(0, &fix));
    EXPECT_STREQ(fix.Identifier, "LAM");
    EXPECT_DOUBLE_EQ(fix.Longitude, -0.151);
    EXPECT_TRUE(CFixManager::IsLatLongName("51N20"));
    // Two digits, a direction letter and two digits are enough; further characters may follow.
    EXPECT_TRUE(CFixManager::IsLatLongName("05W10X"));
    EXPECT_FALSE(CFixManager::IsLatLongName("51X20"));
    EXPECT_FALSE(CFixManager::IsLatLongName("51N2"));
}

TEST_F(FixManagerTest, ClearTableEmptiesEverything)
{
    ASSERT_TRUE(Load(kSixFixes));
    CFixManager::ClearTable();
    EXPECT_EQ(fixes.GetNumberOfFixes(), 0);
    EXPECT_FALSE(CFixManager::IsLoaded());
    // The first byte starts as 1, so finding 0 proves that CopyTable wrote the cleared table over
    // it.
    char copy[sizeof(FixRecord)] = {1};
    fixes.CopyTable(copy, sizeof(copy));
    EXPECT_EQ(copy[0], 0);
}

} // namespace
