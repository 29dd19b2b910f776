/*
 * Checks how runway lines are parsed, loaded into the table shared by all CRunwayManager objects,
 * and found again by key, airport, ILS or reciprocal. The parser tests work on single lines and
 * need no table. The others start from kRunways, loaded afresh before each test, so the order of
 * its rows gives the indexes that the assertions name. A test that needs other data empties the
 * table first and then reads its own file through a second object.
 */
#include "NavDataTest.h"

#include "base/text/TextFunctions.h"
#include "support/Formatted.h"

#include <numbers>
#include <string>

namespace {

// Two airports whose runways cover every reciprocal rule: L/R swap, centre, no suffix, 18/36.
const char kRunways[] =
    "; airport,runway,ILS,length m,ILS MHz,course,latitude,longitude,elevation m,glide slope\n"
    "EGLL,09L,IAA,3902,110.30,89.6,51.4775,-0.4850,25,3\n"
    "EGLL,27R,IRR,3902,110.30,269.7,51.4777,-0.4332,25,3\n"
    "EGLL,09R,IBB,3660,109.50,89.6,51.4647,-0.4823,25,3\n"
    "EGLL,27L,ILL,3660,109.50,269.7,51.4650,-0.4342,25,3\n"
    "KXYZ,04C,IABC,3000,111.10,40,40.0,-74.0,5,3\n"
    "KXYZ,22C,IDEF,3000,111.10,220,40.02,-73.98,5,3\n"
    "KXYZ,18, ,2000,0,180,40.05,-74.0,5,0\n"
    "KXYZ,36, ,2000,0,360,40.03,-74.0,5,0\n"
    "KXYZ,27, ,1500,0,270,40.0,-73.9,5,0\n"
    "KXYZ,09L, ,1500,0,90,40.0,-74.1,5,0\n"
    "KXYZ,09, ,1500,0,90,40.0,-74.1,5,0\n";

class RunwayManagerTest : public NavDataTest {
protected:
    void SetUp() override
    {
        // The base SetUp empties the process-wide table, so it has to run before the load; after
        // it, it would wipe the rows just read.
        NavDataTest::SetUp();
        ASSERT_TRUE(runways.ReadDataBase(WriteData("runways.dat", kRunways).c_str()));
    }

    // Holds no rows of its own: another CRunwayManager made in a test sees the same table, which
    // is why such tests call ClearTable first.
    CRunwayManager runways;
};

TEST(RunwayLine, FieldsAndCounts)
{
    // The length cases fix both ends of the accepted range: 0 is refused and 1 taken, 6000 is
    // taken and 6001 refused. The course is not judged here; a bad one shows only after the load,
    // through IsRunwayValid.
    struct Case {
        const char* line;
        bool accepted;
    } const cases[] = {
        {"EGLL,27L,ILL,3660,109.50,269.7,51.4650,-0.4342,25,3", true},
        {"EGLL,27L,ILL,3660,109.50,269.7,51.4650,-0.4342,25", false},        // nine fields
        {"EGLL,27L,,3660,109.50,269.7,51.4650,-0.4342,25,3", false},         // empty field does not count
        {"EGLL,27L, ,3660,0,269.7,51.4650,-0.4342,25,3", true},              // a blank field does
        {"EGLL,27L,ILL,3660,109.50,269.7,51.4650,-0.4342,25,3,x,y", true},   // twelve fields
        {"", false},
        // A length no runway has: none, negative, beyond the longest paved runway (5500 m).
        {"EGLL,27L,ILL,-3902,109.50,269.7,51.4650,-0.4342,25,3", false},
        {"EGLL,27L,ILL,0,109.50,269.7,51.4650,-0.4342,25,3", false},
        {"EGLL,27L,ILL,99999999,109.50,269.7,51.4650,-0.4342,25,3", false},
        {"EGLL,27L,ILL,6001,109.50,269.7,51.4650,-0.4342,25,3", false},
        {"EGLL,27L,ILL,6000,109.50,269.7,51.4650,-0.4342,25,3", true},
        {"EGLL,27L,ILL,1,109.50,269.7,51.4650,-0.4342,25,3", true},
        // A course outside the circle keeps the line.
        {"EGLL,09L,IAA,3902,110.30,400.6,51.4775,-0.4850,25,3", true},
    };
    for (const Case& c : cases) {
        // The parser gets a writable copy, so whatever it does to its buffer, c.line still prints
        // whole when a case fails.
        std::string line = c.line;
        RunwayRecord record{};
        EXPECT_EQ(CRunwayManager::ParseRunwayLine(line.data(), &record), c.accepted) << c.line;
    }
    // Blanks are dropped inside a field as well as around it, so " EG LL " gives "EGLL" and " 2 7L
    // " gives "27L". The surplus fields x and y must not disturb the tenth value, 3.
    std::string line = " EG LL , 2 7L , I L L,3660,109.50,269.7,51.4650,-0.4342,25,3,x,y\n";
    RunwayRecord record{};
    ASSERT_TRUE(CRunwayManager::ParseRunwayLine(line.data(), &record));
    EXPECT_STREQ(record.AirportIdentifier, "EGLL");
    EXPECT_STREQ(record.Designator, "27L");
    EXPECT_STREQ(record.IlsIdentifier, "ILL");
    EXPECT_DOUBLE_EQ(record.Length, 3660.0);
    EXPECT_DOUBLE_EQ(record.IlsFrequency, 109.5);
    EXPECT_DOUBLE_EQ(record.Course, 269.7);
    EXPECT_DOUBLE_EQ(record.Latitude, 51.465);
    EXPECT_DOUBLE_EQ(record.Longitude, -0.4342);
    EXPECT_DOUBLE_EQ(record.Elevation, 25.0);
    EXPECT_DOUBLE_EQ(record.TenthValue, 3.0);
}

TEST_F(RunwayManagerTest, LoadsEveryLine)
{
    EXPECT_EQ(runways.GetNumberOfRunways(), 11);
    // The ';' line of kRunways follows the header that WriteData adds, so the reader does meet it;
    // it counts neither as a runway nor as a bad line.
    EXPECT_EQ(runways.GetNumberOfBadLines(), 0);
    RunwayRecord record{};
    // Index 6 is KXYZ 18, whose ILS field is one blank: enough to count as a field, but stored as
    // an empty identifier.
    ASSERT_TRUE(runways.GetRunway(6, &record));
    EXPECT_STREQ(record.IlsIdentifier, "");
    EXPECT_FALSE(runways.GetRunway(11, &record));
    EXPECT_FALSE(runways.GetRunway(-1, &record));
}

TEST_F(RunwayManagerTest, BadLinesAreCountedAndTheLastKept)
{
    // The fixture's eleven runways are dropped so that the counts below belong to bad.dat alone.
    CRunwayManager::ClearTable();
    CRunwayManager reader;
    const std::string path = WriteData("bad.dat", "A,B,C\nEGLL,09L,IAA,3902,110.30,89.6,51.4775,-0.4850,25,3\nD,E,,F\n");
    ASSERT_TRUE(reader.ReadDataBase(path.c_str()));
    EXPECT_EQ(reader.GetNumberOfRunways(), 1);
    EXPECT_EQ(reader.GetNumberOfBadLines(), 2);
    // The kept text comes without its line end. It is the later of the two bad lines; "A,B,C" has
    // been replaced.
    EXPECT_STREQ(reader.GetLastBadLine(), "D,E,,F");
}

TEST_F(RunwayManagerTest, MissingFileGivesTheReadersText)
{
    CRunwayManager::ClearTable();
    CRunwayManager reader;
    const std::string missing = folder.Path("nothing.dat");
    EXPECT_FALSE(reader.ReadDataBase(missing.c_str()));
    const std::string text = reader.GetFullError();
    // rfind from position 0 can match only at the start, so this tests a prefix; the path may
    // stand anywhere in the text.
    EXPECT_EQ(text.rfind("CNavAidManager::ReadDataBase\nInputFileClass::OpenInputFile\n", 0), 0u) << text;
    EXPECT_NE(text.find(missing), std::string::npos);
    EXPECT_FALSE(reader.ReadDataBase(""));
    EXPECT_NE(std::string(reader.GetFullError()).find("No valid File name given :>"), std::string::npos);
}

TEST_F(RunwayManagerTest, ReciprocalPairs)
{
    // The reciprocal number lies 18 away and L and R change places: 27L gives 27 - 18 = 09 and R,
    // while 04C gives 22 and keeps its C. For 18 and 36 the answer is the other of the two, never
    // 00.
    struct Case {
        const char* key;
        const char* reciprocal;
    } const cases[] = {
        {"EGLL27L", "09R"}, {"EGLL09L", "27R"}, {"KXYZ04C", "22C"}, {"KXYZ36", "18"},
        {"KXYZ18", "36"},   {"KXYZ27", "09L"}, // no suffix: the first of 09L, 09 in table order
    };
    for (const Case& c : cases) {
        RunwayPair pair{};
        ASSERT_TRUE(runways.GetRunwayPair(c.key, &pair)) << c.key;
        RunwayRecord reciprocal{};
        ASSERT_TRUE(runways.GetRunway(pair.ReciprocalIndex, &reciprocal));
        EXPECT_STREQ(reciprocal.Designator, c.reciprocal) << c.key;
        // The pair starts at the row FindRunway gives for the same key, so the two look-ups must
        // keep agreeing.
        EXPECT_EQ(pair.FirstIndex, runways.FindRunway(c.key));
    }
    RunwayPair pair{};
    ASSERT_TRUE(runways.GetRunwayPair("EGLL27L", &pair));
    // From 27L to 09R the latitude falls by 0.0003 and the longitude by 0.0481 degrees, a bearing
    // of about 269.4, hence the tolerance of one degree.
    EXPECT_NEAR(pair.Course, 270.0, 1.0); // 27L threshold to 09R threshold: westward
    EXPECT_DOUBLE_EQ(pair.First.Latitude, 51.4650);
    EXPECT_FALSE(runways.GetRunwayPair("EGLL4", &pair));
    // An airport alone names no runway to reverse, so there is no pair, although FindRunway does
    // accept such a key and gives the airport's first row.
    EXPECT_FALSE(runways.GetRunwayPair("KXYZ", &pair));
    EXPECT_FALSE(runways.GetRunwayPair("", &pair));
}

TEST_F(RunwayManagerTest, ReciprocalOfARecord)
{
    RunwayRecord first{};
    RunwayRecord reciprocal{};
    ASSERT_TRUE(runways.GetRunway(0, &first));
    ASSERT_TRUE(runways.GetReciprocalRunway(&first, &reciprocal));
    EXPECT_STREQ(reciprocal.Designator, "27R");
    ASSERT_TRUE(runways.GetRunway(7, &first)); // 36
    ASSERT_TRUE(runways.GetReciprocalRunway(&first, &reciprocal));
    EXPECT_STREQ(reciprocal.Designator, "18");
    ASSERT_TRUE(runways.GetRunway(6, &first)); // 18
    ASSERT_TRUE(runways.GetReciprocalRunway(&first, &reciprocal));
    EXPECT_STREQ(reciprocal.Designator, "36");
    // The reciprocal of 27R is 09L at index 0.
    ASSERT_TRUE(runways.GetRunway(1, &first));
    ASSERT_TRUE(runways.GetReciprocalRunway(&first, &reciprocal));
    EXPECT_STREQ(reciprocal.Designator, "09L");
    // A record built by hand, not read from the table. 37 and 00 lie just outside the runway
    // numbers 1 to 36, and both must be refused.
    RunwayRecord none{};
    SafeCopy(none.AirportIdentifier, "EGLL", 5);
    SafeCopy(none.Designator, "37", 4);
    EXPECT_FALSE(runways.GetReciprocalRunway(&none, &reciprocal));
    SafeCopy(none.Designator, "00", 4);
    EXPECT_FALSE(runways.GetReciprocalRunway(&none, &reciprocal));
}

TEST_F(RunwayManagerTest, AirportLookUps)
{
    int32_t out[20];
    // The airport is matched by its beginning, so "EG" finds the four EGLL rows. An empty text
    // would begin every name, yet it finds none.
    EXPECT_EQ(runways.GetRunwaysForAirport("EG", out, 20), 4);
    // The third argument limits the answer: with room for 2 the count is 2, not the 4 that match.
    EXPECT_EQ(runways.GetRunwaysForAirport("EGLL", out, 2), 2);
    EXPECT_EQ(runways.GetRunwaysForAirport("", out, 20), 0);
    EXPECT_EQ(runways.FindFirstRunwayOfAirport("EGLL"), 0);
    EXPECT_EQ(runways.FindFirstRunwayOfAirport("KXYZ"), 4);
    EXPECT_EQ(runways.FindFirstRunwayOfAirport("LFPG"), -1);
    // An airport has no position of its own; that of its first row, 09L, stands for it.
    EXPECT_DOUBLE_EQ(runways.GetAirportLatitude("EGLL"), 51.4775);
    EXPECT_DOUBLE_EQ(runways.GetAirportLongitude("EGLL"), -0.4850);
    // -99 is no possible latitude, so it marks an unknown airport. The elevation gives 0 instead,
    // which a real airport can have, so only the latitude tells the two apart.
    EXPECT_DOUBLE_EQ(runways.GetAirportLatitude("LFPG"), -99.0);
    EXPECT_DOUBLE_EQ(runways.GetAirportElevation("EGLL"), 25.0);
    EXPECT_EQ(runways.GetAirportElevation("LFPG"), 0.0);
    EXPECT_EQ(runways.FindRunway("EGLL27"), 1); // the first of 27R, 27L
    EXPECT_EQ(runways.FindRunway("EGLL"), 0);
    EXPECT_EQ(runways.FindRunway("LFPG26L"), -1);
}

TEST_F(RunwayManagerTest, IlsSearches)
{
    int32_t out[8];
    ASSERT_EQ(runways.GetIlsByIdent(" I LL", out, 8), 1);
    EXPECT_EQ(out[0], 3);
    EXPECT_EQ(runways.GetIlsByIdent("", out, 8), 0); // runways without an ILS are not "found"
    // The frequency is compared with a tolerance: 0.005 MHz off still finds both 110.30 runways,
    // 0.02 MHz off finds none.
    EXPECT_EQ(runways.GetIlsByFrequency(110.305, out, 8), 2);
    EXPECT_EQ(runways.GetIlsByFrequency(110.32, out, 8), 0);
    EXPECT_DOUBLE_EQ(runways.GetIlsFrequency(0), 110.30);
    EXPECT_EQ(runways.GetIlsFrequency(99), 0.0);
    // 04C lies at latitude 40.0, so 42.0 is just two degrees away and still counts; 22C at 40.02
    // is nearer. From 42.1 the differences are 2.1 and 2.08, and both drop out.
    const double exactlyTwoDegrees[2] = {-74.0, 42.0}; // {longitude, latitude}
    EXPECT_EQ(runways.GetIlsByFrequencyNear(111.10, out, 8, exactlyTwoDegrees), 2);
    const double farAway[2] = {-74.0, 42.1};
    EXPECT_EQ(runways.GetIlsByFrequencyNear(111.10, out, 8, farAway), 0);
}

TEST_F(RunwayManagerTest, RangeEndsBelowSeventyKilometres)
{
    RunwayRecord runway{};
    ASSERT_TRUE(runways.GetRunway(4, &runway)); // 40.0 N, 74.0 W
    // Along a meridian the distance is the Earth radius times the latitude difference.
    const double degreesPerMetre = 180.0 / (std::numbers::pi * 6378137.0);
    // One degree of this meridian is about 111319 m, so 69999 m is some 0.6288 degrees. The two
    // positions lie one metre either side of the limit; longitude comes first in GeoPosition.
    const GeoPosition inside{-74.0, 40.0 + 69999.0 * degreesPerMetre, 0.0};
    const GeoPosition outside{-74.0, 40.0 + 70001.0 * degreesPerMetre, 0.0};
    EXPECT_TRUE(runways.IsWithinRange(&runway, inside));
    EXPECT_FALSE(runways.IsWithinRange(&runway, outside));
    EXPECT_FALSE(runways.IsWithinRange(nullptr, inside));
}

// Such runways are kept but are bad lines all the same: counted, the last kept, and named on
// standard error with the file.
TEST_F(RunwayManagerTest, CoursesOutsideTheCircleAreInvalid)
{
    CRunwayManager::ClearTable();
    CDataFileReader::ResetReports();
    CRunwayManager reader;
    const std::string path = WriteData("c.dat",
                                       "ABCD,01,IXX,1,108.1,-1,1,1,1,1\n"
                                       "ABCD,02,IXX,1,108.1,361,1,1,1,1\n"
                                       "ABCD,03,IXX,1,108.1,nan,1,1,1,1\n");
    testing::internal::CaptureStderr();
    ASSERT_TRUE(reader.ReadDataBase(path.c_str()));
    const std::string errors = testing::internal::GetCapturedStderr();
    int32_t out[4];
    EXPECT_FALSE(reader.IsRunwayValid(0));
    EXPECT_FALSE(reader.IsRunwayValid(1));
    EXPECT_TRUE(reader.IsRunwayValid(2)); // "nan" reads as 0
    // Searches pass over invalid runways, so only the third of the three IXX rows is found,
    // whereas FindRunway still returns index 1 for the invalid ABCD02.
    EXPECT_EQ(reader.GetIlsByIdent("IXX", out, 4), 1);
    EXPECT_EQ(reader.GetRunwaysForAirport("ABCD", out, 4), 1);
    EXPECT_EQ(reader.FindRunway("ABCD02"), 1);
    EXPECT_EQ(reader.GetNumberOfRunways(), 3);
    EXPECT_EQ(reader.GetNumberOfBadLines(), 2);
    EXPECT_STREQ(reader.GetLastBadLine(), "ABCD,02,IXX,1,108.1,361,1,1,1,1");
    // A kept line is not a skipped one: the report says 0 skipped while GetNumberOfBadLines says
    // 2.
    EXPECT_NE(errors.find(path + ": 3 records read, 0 lines skipped\n"), std::string::npos) << errors;
    EXPECT_NE(errors.find(path + ": 2 runways kept with a course outside 0 to 360, which answer as invalid (the last: "
                                 "ABCD,02,IXX,1,108.1,361,1,1,1,1)"),
              std::string::npos)
        << errors;
}

TEST_F(RunwayManagerTest, AFullTableKeepsItsFirstRunways)
{
    CRunwayManager::ClearTable();
    CRunwayManager reader;
    std::string body;
    for (int i = 0; i < CRunwayManager::kCapacity + 3; ++i) {
        // The remainder keeps the identifier within four characters, R0 to R999. The tenth value
        // is the line's own number, which shows below which lines were kept.
        body += Formatted("R%d,09, ,1,0,90,1,1,1,%d\n", i % 1000, i);
    }
    ASSERT_TRUE(reader.ReadDataBase(WriteData("full.dat", body).c_str()));
    EXPECT_EQ(reader.GetNumberOfRunways(), CRunwayManager::kCapacity);
    EXPECT_TRUE(CRunwayManager::IsTableFull());
    EXPECT_EQ(CRunwayManager::GetNumberOfDroppedLines(), 3);
    RunwayRecord last{};
    ASSERT_TRUE(reader.GetRunway(CRunwayManager::kCapacity - 1, &last));
    // The last slot still holds line kCapacity - 1, so the three surplus lines were dropped and
    // overwrote nothing.
    EXPECT_EQ(last.TenthValue, CRunwayManager::kCapacity - 1);
}

} // namespace
