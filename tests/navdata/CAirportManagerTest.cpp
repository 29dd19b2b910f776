/*
 * Loads small airport files through CAirportManager and checks the look-ups, the copies and the
 * searches for near airports. The airport table is shared by the manager objects, so a load
 * through one is seen by another and a further read does nothing until ClearTable is called. Tests
 * that read more than one file therefore clear the table in between. Results are mostly checked by
 * slot number, which follows the order of the records in the file.
 */
#include "NavDataTest.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

class AirportManagerTest : public NavDataTest {
protected:
    // Loads a version-1 airport file of the given record lines.
    bool Load(const std::string& records)
    {
        return airports.ReadDataBase(WriteData("airports.dat", "; $Version$ = 1\n" + records).c_str());
    }

    CAirportManager airports;
};

// The order matters: EGLL lands in slot 0, EGKK in slot 1 and LFPG in slot 2, and many tests below
// expect these indexes.
const char kThreeAirports[] =
    "EGLL|51.4775|-0.4614|83|-2.5|LONDON HEATHROW\n"
    "EGKK|51.1481|-0.1903|202|-2.4|LONDON GATWICK\n"
    "LFPG|49.0097|2.5479|392|0.5|PARIS CHARLES DE GAULLE\n";

TEST_F(AirportManagerTest, MissingFileFailsWithItsText)
{
    EXPECT_FALSE(airports.ReadDataBase(folder.Path("none.dat").c_str()));
    EXPECT_STREQ(airports.GetErrorText(), "AirportManager::ReadDataBase\nUnable to read Airport file");
    EXPECT_EQ(airports.GetNumberOfAirports(), 0);
    EXPECT_FALSE(airports.ReadDataBase(""));
}

TEST_F(AirportManagerTest, LoadsOnceForEveryObject)
{
    ASSERT_TRUE(Load(kThreeAirports));
    EXPECT_EQ(airports.GetNumberOfAirports(), 3);
    CAirportManager other;
    EXPECT_TRUE(other.ReadDataBase(folder.Path("none.dat").c_str())); // loaded: no second read
    EXPECT_EQ(other.GetNumberOfAirports(), 3);
    // A successful FindAirport also moves the current index of the object, here to the slot of
    // LFPG.
    EXPECT_TRUE(other.FindAirport("LFPG"));
    EXPECT_EQ(other.GetCurrentIndex(), 2);
}

TEST_F(AirportManagerTest, EmptyAndHeaderOnlyFilesAreNoFailure)
{
    EXPECT_TRUE(airports.ReadDataBase(folder.Write("empty.dat", "").c_str()));
    EXPECT_EQ(airports.GetNumberOfAirports(), 0);
    // Without this the next read could report success from the earlier load, and the second file
    // would go untested.
    CAirportManager::ClearTable();
    EXPECT_TRUE(airports.ReadDataBase(folder.Write("header.dat", "header only\n").c_str()));
    EXPECT_EQ(airports.GetNumberOfAirports(), 0);
}

TEST_F(AirportManagerTest, VersionCommentChoosesTheFormat)
{
    // The first line is skipped even when it is the version comment; the lines before a version
    // comment are format 0.
    const std::string path = folder.Write("a.dat",
                                          "; $Version$ = 1\n"
                                          "KJFK 40.6398 -73.7789 13 ;NEW YORK-KENNEDY\n"
                                          "; $Version$ = 1\n"
                                          "; $Version$ = 7\n"
                                          "EGLL|51.4775|-0.4614|83|-2.5|LONDON HEATHROW\n");
    // KJFK is stored as format 0, the next comment switches to format 1, and the comment with 7
    // changes nothing any more. EGLL is then read as format 1, which gives two airports and
    // version 1.
    ASSERT_TRUE(airports.ReadDataBase(path.c_str()));
    EXPECT_EQ(airports.GetNumberOfAirports(), 2);
    EXPECT_EQ(airports.GetNumberOfRejectedLines(), 0);
    EXPECT_EQ(airports.GetFileVersion(), 1);
}

TEST_F(AirportManagerTest, UnknownVersionSkipsRecordsWithoutRejectingThem)
{
    // The long number fits no 64-bit integer, so this also checks that overflow doesn't wrap into
    // a known version.
    for (const char* version : {"7", "99999999999999999999", "-1"}) {
        CAirportManager::ClearTable();
        // A new reader for each round starts without counts from the round before.
        CAirportManager reader;
        const std::string path = WriteData("v.dat", std::string("; $Version$ = ") + version + "\n" + kThreeAirports);
        ASSERT_TRUE(reader.ReadDataBase(path.c_str()));
        EXPECT_EQ(reader.GetNumberOfAirports(), 0) << version;
        EXPECT_EQ(reader.GetNumberOfRejectedLines(), 0) << version;
    }
}

TEST_F(AirportManagerTest, RejectedLinesAreCountedAndTheFirstHundredKept)
{
    std::string body;
    // One line more than the list of rejected lines can keep: the count goes to 101, while indexes
    // 0 to 99 give text and 100 gives null. The good records behind them are still loaded.
    for (int i = 0; i < 101; ++i) {
        body += "BAD|" + std::to_string(i) + "\n";
    }
    ASSERT_TRUE(Load(body + kThreeAirports));
    EXPECT_EQ(airports.GetNumberOfAirports(), 3);
    EXPECT_EQ(airports.GetNumberOfRejectedLines(), 101);
    EXPECT_STREQ(airports.GetRejectedLine(0), "BAD|0");
    EXPECT_STREQ(airports.GetRejectedLine(99), "BAD|99");
    EXPECT_EQ(airports.GetRejectedLine(100), nullptr);
    EXPECT_EQ(airports.GetRejectedLine(-1), nullptr);
}

TEST_F(AirportManagerTest, AFullTableKeepsItsFirstRecordsAndCountsTheRest)
{
    std::string body = "; $Version$ = 1\n";
    // Identifiers repeat after 1000 records and latitudes stay below 80 degrees, so each line is
    // valid and only the capacity can stop it. The name carries the running number, which shows
    // that slot 19999 holds record 19999 and that the 50 later ones were dropped.
    for (int i = 0; i < CAirportManager::kCapacity + 50; ++i) {
        char line[64];
        snprintf(line, sizeof(line), "A%03d|%d.5|1.0|10|0|AIRPORT %d\n", i % 1000, i % 80, i);
        body += line;
    }
    ASSERT_TRUE(airports.ReadDataBase(WriteData("big.dat", body).c_str()));
    EXPECT_EQ(airports.GetNumberOfAirports(), CAirportManager::kCapacity);
    EXPECT_TRUE(CAirportManager::IsTableFull());
    EXPECT_EQ(CAirportManager::GetNumberOfDroppedLines(), 50);
    EXPECT_STREQ(airports.CopyName(CAirportManager::kCapacity - 1), "AIRPORT 19999");
    EXPECT_STREQ(airports.CopyName(0), "AIRPORT 0");
}

TEST_F(AirportManagerTest, CrLfFilesAndOverlongLinesReadCleanly)
{
    // The rest of an overlong line must be thrown away with it. If it came back as a line of its
    // own, it would show up as a rejected line.
    const std::string longLine = "EGXX|1|2|3|4|" + std::string(3000, 'Z') + "\r\n";
    // This file brings its own first line, since the reader skips that one and would otherwise
    // miss the version comment.
    const std::string path = folder.Write("crlf.dat",
                                          "header\r\n; $Version$ = 1\r\n" + longLine +
                                              "EGLL|51.4775|-0.4614|83|-2.5|LONDON HEATHROW\r\n");
    ASSERT_TRUE(airports.ReadDataBase(path.c_str()));
    ASSERT_EQ(airports.GetNumberOfAirports(), 2);
    EXPECT_EQ(strlen(airports.CopyName(0)), 49u);
    EXPECT_STREQ(airports.CopyName(1), "LONDON HEATHROW");
    EXPECT_EQ(airports.GetNumberOfRejectedLines(), 0);
}

TEST_F(AirportManagerTest, FindAirportTakesTheLastMatchAndRefusesEmptyKeys)
{
    ASSERT_TRUE(Load(std::string(kThreeAirports) + "EGLL|51.0|-0.5|90|0|SECOND HEATHROW\n"));
    // Blanks are ignored anywhere in the key, but case counts. Of the two EGLL records the later
    // one, in slot 3, is found.
    EXPECT_TRUE(airports.FindAirport(" EG LL "));
    EXPECT_EQ(airports.GetCurrentIndex(), 3);
    EXPECT_FALSE(airports.FindAirport("egll"));
    // An empty key would match any text if it were compared as a prefix, so it has to be refused,
    // and a key of blanks alone is treated the same.
    EXPECT_FALSE(airports.FindAirport(""));
    EXPECT_FALSE(airports.FindAirport("   "));
    EXPECT_FALSE(airports.FindAirport(nullptr));
    EXPECT_EQ(airports.SearchAirportIdent(""), -1);
    EXPECT_EQ(airports.SearchAirportName(""), -1);
}

TEST_F(AirportManagerTest, SlotZeroIsARealAirport)
{
    ASSERT_TRUE(Load(kThreeAirports));
    // Slot 0 is a valid result and -1 means not found, so a caller must not test the index for
    // zero. The short key EG fits slots 0 and 1, and the later one is given.
    EXPECT_EQ(airports.SearchAirportIdent("EGLL"), 0);
    EXPECT_EQ(airports.SearchAirportIdent("EG"), 1);
    EXPECT_EQ(airports.SearchAirportName("PARIS"), 2);
    EXPECT_EQ(airports.SearchAirportIdent("KJFK"), -1);
    EXPECT_DOUBLE_EQ(airports.GetElevationByIdent("EGLL"), 83.0);
    // An unknown identifier reads as 0.0, which can't be told from an airport at sea level.
    EXPECT_EQ(airports.GetElevationByIdent("KJFK"), 0.0);
    airports.SetElevation(0, 100.0);
    EXPECT_DOUBLE_EQ(airports.GetElevation(0), 100.0);
}

TEST_F(AirportManagerTest, CopiesConvertUnitsAndDefaultTheTransitionAltitude)
{
    ASSERT_TRUE(Load(kThreeAirports));
    AirportRecord record{};
    ASSERT_TRUE(airports.GetAirport("EGLL", &record));
    // GetAirport converts the elevation from feet to metres, 83 ft giving 25.2984 m, while
    // GetAirportRaw leaves the 83 of the file.
    EXPECT_NEAR(record.Elevation, 83 * 0.3048, 1e-9);
    EXPECT_DOUBLE_EQ(record.TransitionAltitude, 1828.8);
    ASSERT_TRUE(airports.GetAirportRaw("EGLL", &record));
    EXPECT_DOUBLE_EQ(record.Elevation, 83.0);
    EXPECT_FALSE(airports.GetAirportRecord(CAirportManager::kCapacity, &record));
    EXPECT_FALSE(airports.GetAirportRecord(-1, &record));

    CAirportManager::ClearTable();
    CAirportManager lister;
    ASSERT_TRUE(lister.ReadAirportListFile(WriteData("list.dat", "; list\nEGLL|83|HEATHROW\nX\n").c_str()));
    ASSERT_TRUE(lister.GetAirportRecord(0, &record));
    // List records are stored with a transition altitude of 0. The copy gets 1219.2 m (4000 ft) in
    // its place, while the table itself keeps the 0, as the next check shows.
    EXPECT_DOUBLE_EQ(record.TransitionAltitude, 1219.2);
    EXPECT_EQ(lister.GetTransitionAltitudeAt(0), 0.0);
    EXPECT_EQ(lister.GetNumberOfRejectedLines(), 1);
}

TEST_F(AirportManagerTest, EmptySlotsAreNoAirports)
{
    ASSERT_TRUE(Load(kThreeAirports));
    EXPECT_TRUE(airports.IsValidAirport(2));
    EXPECT_FALSE(airports.IsValidAirport(3));
    // An unused slot with a zeroed position would lie at latitude 0, longitude 0. Searching right
    // there shows that such slots are passed over.
    const double aroundNullIsland[4] = {1.0, -1.0, -1.0, 1.0};
    AirportRecord record{};
    EXPECT_FALSE(airports.IsAirportInArea(aroundNullIsland, 100, &record));
    NearbyAirport out[5];
    EXPECT_EQ(airports.FindNearestAirports(0.0, 0.0, out, 5), 0);
}

TEST_F(AirportManagerTest, NearestAirportsComeNearestFirst)
{
    ASSERT_TRUE(Load(kThreeAirports));
    NearbyAirport out[5];
    // Paris lies more than two degrees of latitude away and isn't returned, though there is room
    // for five.
    ASSERT_EQ(airports.FindNearestAirports(51.3, -0.3, out, 5), 2);
    EXPECT_EQ(out[0].Index, 1); // Gatwick is nearer to that point than Heathrow
    EXPECT_EQ(out[1].Index, 0);
    EXPECT_LT(out[0].Distance, out[1].Distance);
    EXPECT_GE(out[0].Bearing, 0.0);
    // With room for one, the result must still be the nearest and not the first of the table:
    // Gatwick is about 0.17 degrees away, Heathrow about 0.20.
    EXPECT_EQ(airports.FindNearestAirports(51.3, -0.3, out, 1), 1);
    EXPECT_EQ(out[0].Index, 1);
}

TEST_F(AirportManagerTest, NearestAirportsRefuseHighLatitudes)
{
    ASSERT_TRUE(Load("ENSB|83.0|15.0|88|0|NORTH\n"));
    // The -5 values are markers: if a refused call wrote to the list, the index check would
    // notice.
    NearbyAirport out[2] = {{-5, -5.0, -5.0}, {-5, -5.0, -5.0}};
    // 84.0 is still accepted and 84.01 is not. Longitude has a limit too, as the call with 174.01
    // shows.
    EXPECT_EQ(airports.FindNearestAirports(84.0, 15.0, out, 2), 1);
    out[0].Index = -5;
    EXPECT_EQ(airports.FindNearestAirports(84.01, 15.0, out, 2), 0);
    EXPECT_EQ(out[0].Index, -5);
    EXPECT_EQ(airports.FindNearestAirports(0.0, 174.01, out, 2), 0);
}

TEST_F(AirportManagerTest, IncrementalScanSortsAfterAFullCycle)
{
    ASSERT_TRUE(Load(kThreeAirports));
    // Before the first full cycle there is no sorted list, and -1 says so.
    EXPECT_EQ(airports.GetNearestAirport(), -1);
    EXPECT_FALSE(airports.UpdateNearbyAirports(84.5, 0.0)); // refused, position unchanged
    int calls = 0;
    while (!airports.UpdateNearbyAirports(51.3, -0.3)) {
        ++calls;
        // Stops the test with a failure if the scan never reports a full cycle.
        ASSERT_LT(calls, 1000);
    }
    // 400 calls return false before the one that completes the cycle. For a table of 20000 slots
    // that comes to 50 slots a call, so a change of either number changes this count.
    EXPECT_EQ(calls, 400);
    EXPECT_EQ(airports.GetNearestAirport(), 1);
    EXPECT_GT(airports.GetNearbyDistance(1), airports.GetNearbyDistance(0));
    EXPECT_EQ(airports.GetNearbyDistance(150), 0.0);
    NearbyAirport copy[2];
    airports.CopyNearbyList(copy, 2);
    EXPECT_EQ(copy[1].Index, 0);
}

TEST_F(AirportManagerTest, HeaderCommentsAreReadUntilTheFirstRecord)
{
    const std::string path = folder.Write("c.dat", "; first\n; second is long\nEGLL|1|2|3|4|N\n; later\n");
    // The buffer goes in as one flat block with the row count and row width. A row of 10 holds 9
    // characters and the terminator, so "; second is long" is cut to "; second " with its blank.
    char lines[3][10];
    // Here the first line does count, unlike in ReadDataBase. Reading ends at the EGLL record, so
    // "; later" isn't among the two.
    EXPECT_EQ(airports.ReadHeaderComments(path.c_str(), &lines[0][0], 3, 10), 2);
    EXPECT_STREQ(lines[0], "; first");
    EXPECT_STREQ(lines[1], "; second ");
    EXPECT_EQ(airports.ReadHeaderComments(folder.Path("none").c_str(), &lines[0][0], 3, 10), 0);
    EXPECT_NE(std::string(airports.GetErrorText()).find("InputFileClass::OpenInputFile"), std::string::npos);
}

} // namespace
