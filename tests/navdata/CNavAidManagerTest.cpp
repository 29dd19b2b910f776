/*
 * Checks how CNavAidManager parses station lines and how it builds and searches a table from a VOR
 * file and an NDB file. ParseStationLine is tested alone first; the fixture's Load then writes
 * both files and reads them through ReadDataBase. The finished table runs from north to south, so
 * the indexes expected by the searches are positions in that order, not line numbers. The station
 * count, the cycle and the band limits are static calls, used beside those on the object.
 */
#include "NavDataTest.h"
#include "support/Formatted.h"

#include <string>

namespace {

// The text is taken by value because ParseStationLine needs a writable buffer, which a literal
// could not provide.
StationLineResult Parse(std::string text, NavAidStationRecord* record)
{
    return CNavAidManager::ParseStationLine(text.data(), record);
}

TEST(StationLine, SignsBlanksAndBarsSeparateFields)
{
    NavAidStationRecord r{};
    // The minus sign ends the latitude and opens the longitude. The semicolon starts the name,
    // which comes back without the line break.
    ASSERT_EQ(Parse("ABC 51.5-0.25 113.6 ;SOME VOR\n", &r), StationLineResult::Accepted);
    EXPECT_STREQ(r.Identifier, "ABC");
    EXPECT_DOUBLE_EQ(r.Latitude, 51.5);
    EXPECT_DOUBLE_EQ(r.Longitude, -0.25);
    EXPECT_DOUBLE_EQ(r.Frequency, 113.6);
    EXPECT_STREQ(r.Name, "SOME VOR");

    ASSERT_EQ(Parse("ABC|51.5|-0.25|113.6", &r), StationLineResult::Accepted);
    // The record still held "SOME VOR" from the line before, so a missing name has to clear the
    // field.
    EXPECT_STREQ(r.Name, "");

    // A minus directly after the identifier belongs to the latitude and makes it -51.5.
    ASSERT_EQ(Parse("ABC-51.5-0.25 113.6", &r), StationLineResult::Accepted);
    EXPECT_DOUBLE_EQ(r.Latitude, -51.5);
    EXPECT_DOUBLE_EQ(r.Longitude, -0.25);

    // Any mix of bars and blanks counts as one separator, so "||" does not create an empty field.
    // The identifier is cut to 4 characters and the name to 25.
    ASSERT_EQ(Parse("LONDN | 51.5 |  -0.25|| 113.6 ;A NAME LONGER THAN TWENTY-FIVE LETTERS", &r),
              StationLineResult::Accepted);
    EXPECT_STREQ(r.Identifier, "LOND");
    EXPECT_STREQ(r.Name, "A NAME LONGER THAN TWENTY");
}

TEST(StationLine, ShortLinesAndImpossiblePositionsAreBad)
{
    NavAidStationRecord r{};
    EXPECT_EQ(Parse("ABC 51.5 -0.25", &r), StationLineResult::TooFewFields);
    EXPECT_EQ(Parse("", &r), StationLineResult::TooFewFields);
    EXPECT_EQ(Parse("ABC -99.99 1 113", &r), StationLineResult::OutOfRange);
    EXPECT_EQ(Parse("ABC 90.01 1 113", &r), StationLineResult::OutOfRange);
    EXPECT_EQ(Parse("ABC 1 180.5 113", &r), StationLineResult::OutOfRange);
    // The limits themselves are valid, while 90.01 and 180.5 above are not.
    EXPECT_EQ(Parse("ABC -90 -180 113", &r), StationLineResult::Accepted);
    // A NaN compares false with both limits, so a plain "below or above" test would let it
    // through. Infinity is refused for the frequency as well as for the position.
    EXPECT_EQ(Parse("ABC nan 1 113", &r), StationLineResult::OutOfRange);
    EXPECT_EQ(Parse("ABC 1 1e999 113", &r), StationLineResult::OutOfRange);
    EXPECT_EQ(Parse("ABC 1 1 inf", &r), StationLineResult::OutOfRange);
}

class NavAidManagerTest : public NavDataTest {
protected:
    bool Load(const std::string& vor, const std::string& ndb)
    {
        return navaids.ReadDataBase(WriteStations(vor, ndb).c_str());
    }

    CNavAidManager navaids;
};

TEST_F(NavAidManagerTest, LoadsSortsAndCountsBothFiles)
{
    ASSERT_TRUE(Load(";AIRAC cycle: 0713 (valid from 22 Nov 2007)\n"
                     "BNN 51.7261 -0.5500 113.75 ;BOVINGDON\n"
                     "LON 51.4872 -0.4672 113.60 ;LONDON\n"
                     "SHORT 1 2\n"
                     "SOUTH -99.99 0 110.0\n",
                     ";AIRAC cycle: 9999 (ignored)\n"
                     "TIM 51.7261 -0.1 389.5 ;TIMBER\n"));
    EXPECT_EQ(CNavAidManager::GetNumberOfNavAids(), 3);
    EXPECT_EQ(navaids.GetNumberOfVors(), 2);
    EXPECT_EQ(navaids.GetNumberOfNdbs(), 1);
    // The two are the line with three fields and the one at latitude -99.99. Comment lines are not
    // counted as bad.
    EXPECT_EQ(navaids.GetNumberOfBadLines(), 2);
    // The cycle is taken from the VOR file, so 9999 in the NDB file has no effect. The blank after
    // the colon is kept.
    EXPECT_STREQ(CNavAidManager::GetAiracCycle(), " 0713");
    NavAidRecord r{};
    ASSERT_TRUE(navaids.GetNavAid(0, &r));
    EXPECT_STREQ(r.Identifier, "BNN"); // equal latitudes keep reading order: VOR file first
    EXPECT_EQ(r.Type, CNavAidManager::kVor);
    // Frequencies are stored as whole hundredths: 113.75 becomes 11375 and 389.5 becomes 38950.
    EXPECT_EQ(r.Frequency, 11375);
    ASSERT_TRUE(navaids.GetNavAid(1, &r));
    EXPECT_STREQ(r.Identifier, "TIM");
    EXPECT_EQ(r.Type, CNavAidManager::kNdb);
    EXPECT_EQ(r.Frequency, 38950);
    // RecordIndex is the place in the sorted table. TIM was read third but lies north of LON, so
    // it has 1 and not 2.
    EXPECT_EQ(r.RecordIndex, 1);
    ASSERT_TRUE(navaids.GetNavAid(2, &r));
    EXPECT_STREQ(r.Name, "LONDON");
    EXPECT_EQ(r.Frequency, 11360);
    EXPECT_FALSE(navaids.GetNavAid(3, &r));
}

TEST_F(NavAidManagerTest, MissingFilesGiveTheirTexts)
{
    EXPECT_FALSE(navaids.ReadDataBase(folder.Path("nowhere").c_str()));
    EXPECT_STREQ(navaids.GetErrorText(), "CNavAidManager::ReadDataBase\nUnable to read VOR file");
    // This folder holds the VOR file alone, so the load gets past the first file and fails at the
    // second.
    WriteData("vorOnly/qztvor.dat", "LON 51.4872 -0.4672 113.60\n");
    EXPECT_FALSE(navaids.ReadDataBase(folder.Path("vorOnly").c_str()));
    EXPECT_STREQ(navaids.GetErrorText(), "CNavAidManager::ReadDataBase\nUnable to read NDB file");
    // The station already read from the VOR file must not remain after the failure, or the later
    // load would hold it twice.
    EXPECT_EQ(CNavAidManager::GetNumberOfNavAids(), 0);
    EXPECT_FALSE(CNavAidManager::IsSorted());
    // A later complete load reads the VOR file once.
    WriteData("vorOnly/qztndb.dat", "");
    ASSERT_TRUE(navaids.ReadDataBase(folder.Path("vorOnly").c_str()));
    EXPECT_EQ(CNavAidManager::GetNumberOfNavAids(), 1);
    EXPECT_EQ(navaids.GetNumberOfVors(), 1);
}

TEST_F(NavAidManagerTest, RangesFollowTheirCycle)
{
    std::string vor;
    for (int i = 0; i < 14; ++i) {
        // Latitudes fall from 60 to 47 in steps of one degree, so sorting keeps the reading order
        // and index i is station Vi.
        vor += Formatted("V%d %d 1 113\n", i, 60 - i);
    }
    ASSERT_TRUE(Load(vor, ""));
    // The ranges repeat after twelve stations: the 13th and 14th have 100 and 98 again, like the
    // first two.
    const int32_t expected[14] = {100, 98, 97, 87, 120, 135, 134, 110, 94, 105, 115, 93, 100, 98};
    for (int32_t i = 0; i < 14; ++i) {
        NavAidRecord r{};
        ASSERT_TRUE(navaids.GetNavAid(i, &r));
        EXPECT_EQ(r.Range, expected[i]) << i;
    }
}

TEST_F(NavAidManagerTest, IdentifierSearchesAreExact)
{
    ASSERT_TRUE(Load("LONX 52 0 113\nLON 51 0 113\nLOND 50 0 113\nLON 49 0 114\n", ""));
    int32_t out[3];
    // LONX and LOND begin with the same letters but do not match; -1 ends the list.
    ASSERT_TRUE(navaids.FindNavAids("LON", out, 3));
    EXPECT_EQ(out[0], 1);
    EXPECT_EQ(out[1], 3);
    EXPECT_EQ(out[2], -1);
    // SearchNavAids finds LOND at index 2 for "LONDN", since a stored identifier has four
    // characters.
    ASSERT_TRUE(navaids.SearchNavAids("LONDN", out, 3));
    EXPECT_EQ(out[0], 2);
    EXPECT_FALSE(navaids.FindNavAids("LONDON", out, 3));
    EXPECT_EQ(out[0], -1);
    EXPECT_FALSE(navaids.FindNavAids("", out, 3));
    EXPECT_TRUE(navaids.IsNavAidKnown("LONX"));
    EXPECT_FALSE(navaids.IsNavAidKnown("LO"));
    EXPECT_EQ(navaids.FindFirstNavAid("LON"), 1);
    EXPECT_EQ(navaids.FindFirstNavAid("ZZZ"), -1);
}

TEST_F(NavAidManagerTest, TheSouthernmostStationLiesInsideItsBand)
{
    ASSERT_TRUE(Load("N1 60 0 113\nS1 -70 10 113\nE1 0 0 113\n", "S2 -80 10 300\n"));
    int32_t out[1];
    ASSERT_TRUE(navaids.FindNavAids("S2", out, 1));
    // From north to south the order is N1, E1, S1, S2, so the NDB station ends up last, at index
    // 3.
    EXPECT_EQ(out[0], 3);
    EXPECT_LE(CNavAidManager::GetBandStart(-80.0), out[0]);
    // The band end is exclusive. It must be greater than 3, or a scan would stop just before the
    // last station.
    EXPECT_LT(out[0], CNavAidManager::GetBandEnd(-60.0));
    const double box[4] = {-75.0, -85.0, 0.0, 20.0};
    NavAidRecord r{};
    EXPECT_TRUE(navaids.IsNdbInArea(box, out[0], &r));
    // S2 lies in the box, but it came from the NDB file, so the VOR question is answered with
    // false.
    EXPECT_FALSE(navaids.IsVorInArea(box, out[0], &r));
    // An index past the four stations is refused rather than read.
    EXPECT_FALSE(navaids.IsNdbInArea(box, 99, &r));
}

TEST_F(NavAidManagerTest, AiracCycleDefaultsAndOddComments)
{
    // The first comment has no colon and so sets no cycle; the next one still can.
    ASSERT_TRUE(Load(";AIRAC without colon\n;AIRAC cycle: 2401\nX 1 1 113\n", ""));
    EXPECT_STREQ(CNavAidManager::GetAiracCycle(), " 2401");
    navaids.ClearTable();
    // Clearing the table puts the default cycle back.
    EXPECT_STREQ(CNavAidManager::GetAiracCycle(), "0010");
    // What stands between the word AIRAC and the colon does not matter.
    navaids.ReadAiracLine(";AIRAC (x): 2402");
    EXPECT_STREQ(CNavAidManager::GetAiracCycle(), " 2402");
}

TEST_F(NavAidManagerTest, TheReadTableDropsStationsBeyondItsCapacity)
{
    std::string vor;
    for (int i = 0; i < CNavAidManager::kCapacity + 5; ++i) {
        vor += Formatted("V%d 10 10 113\n", i % 10000);
    }
    ASSERT_TRUE(Load(vor, "N 1 1 300\n"));
    EXPECT_EQ(CNavAidManager::GetNumberOfNavAids(), CNavAidManager::kCapacity);
    // Five VOR lines and the one NDB line find no room. The VOR file is read first and fills the
    // table, which leaves no NDB at all.
    EXPECT_EQ(CNavAidManager::GetNumberOfDroppedLines(), 6);
    EXPECT_EQ(navaids.GetNumberOfVors(), CNavAidManager::kCapacity);
    EXPECT_EQ(navaids.GetNumberOfNdbs(), 0);
}

} // namespace
