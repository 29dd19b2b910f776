/*
 * Checks the two ways of finding where airways meet: looking up a pair of airways in an intercept
 * file, and intersecting the legs of two airway records. The file tests write a small file, send a
 * request through FindIntercepts and read the fix it fills; the version in the file and the
 * position set beforehand decide which candidate is taken. The geometric tests build records from
 * bare coordinates and treat latitude and longitude as plane coordinates. The slope, offset and
 * range helpers behind the leg search are also tested on their own.
 */
#include "navdata/CAirwaysInterceptManager.h"

#include "navdata/CAirwaysManager.h"
#include "navdata/CDataFileReader.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// A version 2 line of the airway pair UL9 / UN14 with the candidates given as "NAME|lat|long".
std::string PairLine(const std::string& region, const std::string& candidates)
{
    // Five fields stand before the candidates and each candidate takes three, so four candidates
    // make 17 fields and ten make 35, the most that is read from a line.
    return "UL9|" + region + "|1|UN14|2|" + candidates + "\n";
}

// n candidates C0..C(n-1) along the equator, C(k) at longitude k degrees.
std::string Candidates(int n)
{
    // The separator goes between candidates only, so a test can append a further piece itself: two
    // candidates give C0|0.0|0.0|C1|0.0|1.0.
    std::string text;
    for (int k = 0; k < n; ++k) {
        if (k > 0) {
            text += '|';
        }
        text += 'C';
        text += std::to_string(k);
        text += "|0.0|";
        text += std::to_string(k);
        text += ".0";
    }
    return text;
}

// Each test starts with a fresh manager that has no position. Once set, a position holds for the
// later Find calls of the same test.
class InterceptFileTest : public ::testing::Test {
protected:
    bool Find(const std::string& body, int32_t region = 2)
    {
        // The path is kept in a member because the request only points to its characters.
        path = folder.Write("intercepts.dat", body);
        // Clearing the result keeps a fix from an earlier search from passing for a new one.
        result = FixRecord{};
        const InterceptRequest request{path.c_str(), "UL9", "UN14", region, &result};
        return intercepts.FindIntercepts(&request);
    }

    TempFolder folder;
    std::string path;
    FixRecord result{};
    CAirwaysInterceptManager intercepts;
};

TEST(InterceptVersion, OneDigitAfterTheFirstEquals)
{
    // Only one digit is taken, so 12 gives 1, and the first equals sign decides, so a=3=4 gives 3.
    // Anything without a digit there gives 0, a version that no look-up reads.
    struct Case {
        const char* line;
        int32_t version;
    } const cases[] = {{"Version=2.1", 2}, {"Version=12", 1}, {"Version=2", 2}, {"Version", 0},
                       {"Version=", 0},    {"Version=x", 0},  {"a=3=4", 3},     {"", 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(CAirwaysInterceptManager::ParseVersion(c.line), c.version) << c.line;
    }
    EXPECT_EQ(CAirwaysInterceptManager::ParseVersion(nullptr), 0);
}

TEST_F(InterceptFileTest, VersionOneLineGivesTheCrossingPoint)
{
    // The comment line and the line with J80 must be passed over. "UL 9" matches UL9 since blanks
    // don't count, and the name is cut to nine characters.
    ASSERT_TRUE(Find("Version=1\n; comment UL9|x|x|UN14|x|NOPE|1|1\nUL9|a|b|J80|c|WRONG|1|1\n"
                     "UL 9|a|b|UN14|c|DVRLONGNAME|51.1625|1.3597\n"));
    EXPECT_STREQ(result.Identifier, "DVRLONGNA");
    EXPECT_DOUBLE_EQ(result.Latitude, 51.1625);
    EXPECT_DOUBLE_EQ(result.Longitude, 1.3597);
    EXPECT_EQ(intercepts.GetVersion(), 1);
    // The line has the right pair but only seven fields: without a longitude there is no crossing.
    EXPECT_FALSE(Find("Version=1\nUL9|a|b|UN14|c|DVR|51.1\n"));
}

TEST_F(InterceptFileTest, VersionTwoPicksTheCandidateNearestThePosition)
{
    // From longitude 2.2, C2 is 0.2 degrees away and C3 0.8, so C2 wins.
    intercepts.SetPosition(0.0, 2.2);
    ASSERT_TRUE(Find("Version=2\n" + PairLine("EUR", Candidates(4))));
    EXPECT_EQ(intercepts.GetNumberOfCandidates(), 4);
    EXPECT_STREQ(result.Identifier, "C2");

    // C9 is 0.4 degrees of longitude away and C8 0.6, so the last candidate wins. This shows that
    // all ten are compared.
    intercepts.SetPosition(1.0, 8.6);
    ASSERT_TRUE(Find("Version=2\n" + PairLine("EUR", Candidates(10))));
    EXPECT_STREQ(result.Identifier, "C9");
    // Fields beyond the 35th are not read, so an eleventh candidate does not count.
    ASSERT_TRUE(Find("Version=2\n" + PairLine("EUR", Candidates(10) + "|NEAR|1.0|8.6")));
    EXPECT_STREQ(result.Identifier, "C9");

    // Ten candidates with long names and fine coordinates make a line of over 300 characters.
    std::string longLine;
    for (int k = 0; k < 10; ++k) {
        longLine += (k > 0 ? "|" : "") + std::string("LONGNAME") + std::to_string(k) + "|50.12345678|" +
                    std::to_string(k) + ".12345678";
    }
    // Makes sure the line really is long. The winner stands at its end, so a line buffer that is
    // too short would lose it or cut its longitude.
    ASSERT_GT(longLine.size(), 300u);
    intercepts.SetPosition(50.0, 9.5);
    ASSERT_TRUE(Find("Version=2\n" + PairLine("EUR", longLine)));
    EXPECT_STREQ(result.Identifier, "LONGNAME9");
    EXPECT_DOUBLE_EQ(result.Longitude, 9.12345678);

    // Equal distances: the first wins.
    intercepts.SetPosition(0.0, 0.5);
    ASSERT_TRUE(Find("Version=2\n" + PairLine("EUR", Candidates(2))));
    EXPECT_STREQ(result.Identifier, "C0");
}

TEST_F(InterceptFileTest, VersionTwoLineMustHoldWholeCandidates)
{
    intercepts.SetPosition(0.0, 0.0);
    // 9 fields: one candidate and a stray field. The first line of the pair ends the search.
    EXPECT_FALSE(Find("Version=2\n" + PairLine("EUR", Candidates(1) + "|X") + PairLine("EUR", Candidates(1))));
    // Seven fields leave the only candidate without its longitude.
    EXPECT_FALSE(Find("Version=2\nUL9|EUR|1|UN14|2|C0|0.0\n"));
}

TEST_F(InterceptFileTest, VersionTwoUsesOnlyTheLineOfTheRequestRegion)
{
    intercepts.SetPosition(0.0, 0.0);
    const std::string body = "Version=2\n" + PairLine("USA", "INUSA|40|-74") + PairLine("EUR", "INEUR|51|1") +
                             PairLine("ZZZ", "NOREGION|1|1");
    // The USA line comes first but is only passed over, as its region differs from the request.
    // Region 2 goes with EUR.
    ASSERT_TRUE(Find(body, 2));
    EXPECT_STREQ(result.Identifier, "INEUR");
    // ZZZ is matched by region 11, so a line with such a code can still be asked for.
    ASSERT_TRUE(Find(body, 11));
    EXPECT_STREQ(result.Identifier, "NOREGION");
    // The pair stands in three lines, but none has region 6, and no other region is used in its
    // place.
    EXPECT_FALSE(Find(body, 6));
}

TEST_F(InterceptFileTest, VersionTwoWithoutPositionReadsLikeVersionOne)
{
    // The region isn't compared either: the USA line answers a request for region 2. The candidate
    // count of -1 shows that no choice by distance was made.
    ASSERT_TRUE(Find("Version=2\n" + PairLine("USA", Candidates(4))));
    EXPECT_STREQ(result.Identifier, "C0");
    EXPECT_EQ(intercepts.GetNumberOfCandidates(), -1);
}

TEST_F(InterceptFileTest, OtherVersionsAndBadFilesFail)
{
    EXPECT_FALSE(Find("Version=3\nUL9|a|b|UN14|c|DVR|51.1|1.3\n"));
    EXPECT_FALSE(Find(""));
    // An empty file isn't found, but it was opened, so it leaves no error text.
    EXPECT_STREQ(intercepts.GetErrorText(), "");

    FixRecord fix{};
    // The path length is checked before opening, so too long and empty paths get texts of their
    // own.
    const std::string tooBig(1025, 'p');
    const InterceptRequest big{tooBig.c_str(), "UL9", "UN14", 2, &fix};
    EXPECT_FALSE(intercepts.FindIntercepts(&big));
    EXPECT_STREQ(intercepts.GetErrorText(), "File Path seems too big");
    const InterceptRequest empty{"", "UL9", "UN14", 2, &fix};
    EXPECT_FALSE(intercepts.FindIntercepts(&empty));
    EXPECT_STREQ(intercepts.GetErrorText(), "File Path seems too small");
    // The name needs a variable of its own, because the request keeps only a pointer and a
    // temporary string would be gone before the call.
    const std::string missing = folder.Path("none.dat");
    const InterceptRequest absent{missing.c_str(), "UL9", "UN14", 2, &fix};
    EXPECT_FALSE(intercepts.FindIntercepts(&absent));
    EXPECT_NE(std::string(intercepts.GetErrorText()).find("none.dat"), std::string::npos);
    EXPECT_FALSE(intercepts.FindIntercepts(nullptr));
}

// A check reads the whole file once: a line a look-up can use is a record, any other line (a
// point off the globe or not finite, a name that is none, a version 2 line of part candidates, a
// line of a version no look-up reads) a skipped line; told once on standard error with the file.
TEST_F(InterceptFileTest, ACheckCountsTheUsableLinesAndTellsThem)
{
    const std::string good = "UL9|a|b|UN14|c|DVR|51.1|1.3\n";
    // The cases show the rule: a file is readable with at least one record and no more skipped
    // lines than records. Three against three still passes, one against two doesn't, and an empty
    // file fails for want of a record. Comment lines count on neither side.
    const struct {
        std::string body;
        std::string told;  // after "PATH: "
        FileCheck result;
    } cases[] = {
        {"Version=1\n;comment\n" + good + good, "2 records read, 0 lines skipped", FileCheck::Readable},
        {"Version=1\n" + good + "UL9|a|b|UN14|c|DVR|1e308|1.3\nUL9|a|b|UN14|c|DVR|51.1|-2147483649\n",
         "1 records read, 2 lines skipped: the file is unreadable", FileCheck::Unreadable},
        {"Version=1\n" + good + "UL9|a|b|UN14|c|DVR|nan|1.3\n\x01\x02|a|b|UN14|c|DVR|51.1|1.3\nUL9|a|b\n" + good + good,
         "3 records read, 3 lines skipped", FileCheck::Readable},
        {"Version=2\n" + PairLine("EUR", Candidates(3)) + PairLine("EUR", "C0|0.0|0.0|C1|0.0") +
             PairLine("EUR", "C0|0.0|0.0|C1|99999999|0.0"),
         "1 records read, 2 lines skipped: the file is unreadable", FileCheck::Unreadable},
        {"Version=3\n" + good, "0 records read, 1 lines skipped: the file is unreadable", FileCheck::Unreadable},
        {"", "0 records read, 0 lines skipped: the file is unreadable", FileCheck::Unreadable},
    };
    for (const auto& c : cases) {
        // A report is given once per file and the path is the same in each round, so without the
        // reset later rounds would print nothing.
        CDataFileReader::ResetReports();
        path = folder.Write("intercepts.dat", c.body);
        testing::internal::CaptureStderr();
        EXPECT_EQ(intercepts.CheckFile(path.c_str()), c.result) << c.body;
        // The whole captured text is compared, so a second message would fail the test as well.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), path + ": " + c.told + "\n") << c.body;
    }
    CDataFileReader::ResetReports();
    // A file that can't be opened has a result of its own, distinct from one that was read and
    // found unreadable.
    EXPECT_EQ(intercepts.CheckFile(folder.Path("none.dat").c_str()), FileCheck::NotOpened);
    EXPECT_NE(std::string(intercepts.GetErrorText()).find("none.dat"), std::string::npos);
}

// ---- Geometric search ----

struct Leg {
    double lat1, long1, lat2, long2;
};

// Builds an airway from latitude and longitude pairs and names the points P0, P1 and so on, so a
// test can tell which leg was found. The list has to fit into the point array of the record.
AirwayRecord Airway(std::initializer_list<std::pair<double, double>> points)
{
    AirwayRecord record{};
    int i = 0;
    for (const auto& [latitude, longitude] : points) {
        AirwayPoint& point = record.Points[i];
        point.Latitude = latitude;
        point.Longitude = longitude;
        std::snprintf(point.Name, sizeof(point.Name), "P%d", i);
        ++i;
    }
    // LastPoint is an index and not a count: two points give 1, and an empty list would give -1.
    record.LastPoint = i - 1;
    return record;
}

// The manager comes in by reference because the crossing position is read from it afterwards.
bool Cross(const Leg& a, const Leg& b, CAirwaysInterceptManager& intercepts)
{
    const AirwayRecord first = Airway({{a.lat1, a.long1}, {a.lat2, a.long2}});
    const AirwayRecord second = Airway({{b.lat1, b.long1}, {b.lat2, b.long2}});
    return intercepts.FindInterceptOnAirway(&first, &second);
}

TEST(InterceptGeometry, LegsCrossOnlyInsideBoth)
{
    // Touching isn't crossing: a shared end, or an end lying on the other leg, gives false, as do
    // legs on one line. In the last case the lines meet at about 1.62, 1.62, which is inside the
    // second leg but past the end of the first at 1, 1.
    struct Case {
        const char* what;
        Leg a;
        Leg b;
        bool cross;
        double latitude;
        double longitude;
    } const cases[] = {
        {"diagonals", {0, 0, 2, 2}, {0, 2, 2, 0}, true, 1, 1},
        {"along a parallel and a meridian", {51, -1, 51, 1}, {50, 0.5, 52, 0.5}, true, 51, 0.5},
        {"two meridians", {50, 0, 52, 0}, {50, 1, 52, 1}, false, 0, 0},
        {"parallel on different lines", {0, 0, 1, 1}, {0, 1, 1, 2}, false, 0, 0},
        {"shared end point", {0, 0, 1, 1}, {1, 1, 0, 2}, false, 0, 0},
        {"end on the other leg", {0, 0, 2, 0}, {1, 0, 1, 1}, false, 0, 0},
        {"on one line, overlapping", {0, 0, 2, 2}, {1, 1, 3, 3}, false, 0, 0},
        {"lines cross beyond a leg", {0, 0, 1, 1}, {3, 0, 0, 3.5}, false, 0, 0},
    };
    for (const Case& c : cases) {
        // A new manager for each case, so no position can be left over from the case before.
        CAirwaysInterceptManager intercepts;
        EXPECT_EQ(Cross(c.a, c.b, intercepts), c.cross) << c.what;
        if (c.cross) {
            EXPECT_NEAR(intercepts.GetInterceptLatitude(), c.latitude, 1e-12) << c.what;
            EXPECT_NEAR(intercepts.GetInterceptLongitude(), c.longitude, 1e-12) << c.what;
        }
    }
}

TEST(InterceptGeometry, FirstCrossingPairIsKeptWithItsLegs)
{
    // The first airway runs east along 51N; the second zig-zags across it twice.
    const AirwayRecord first = Airway({{51, 0}, {51, 1}, {51, 2}, {51, 3}});
    // The leg from 52, 0.4 to 50, 1.4 passes 51N halfway, at longitude 0.9, on the first leg of
    // the other airway. The next leg crosses again at 1.9, but the search has to stop at the first
    // hit.
    const AirwayRecord second = Airway({{52, 0.2}, {52, 0.4}, {50, 1.4}, {52, 2.4}});
    CAirwaysInterceptManager intercepts;
    ASSERT_TRUE(intercepts.FindInterceptOnAirway(&first, &second));
    AirwayIntercept result{};
    intercepts.GetIntercept(&result);
    EXPECT_STREQ(result.FirstStart.Name, "P0");
    EXPECT_EQ(result.FirstEnd.Index, 1);
    EXPECT_EQ(result.SecondStart.Index, 1);
    EXPECT_STREQ(result.SecondEnd.Name, "P2");
    EXPECT_NEAR(result.Latitude, 51.0, 1e-12);
    EXPECT_NEAR(result.Longitude, 0.9, 1e-12);

    // This airway ends at latitude 41, so none of its legs reaches 51N.
    const AirwayRecord apart = Airway({{40, 0}, {41, 0}});
    EXPECT_FALSE(intercepts.FindInterceptOnAirway(&first, &apart));
    EXPECT_FALSE(intercepts.FindInterceptOnAirway(nullptr, &apart));
}

// Name and index are fixed here, since these tests only vary the coordinates.
AirwayLegEnd End(double latitude, double longitude) { return AirwayLegEnd{"P", 0, latitude, longitude}; }

TEST(InterceptLegLine, SlopeAndOffsetPutBothEndsOnTheLine)
{
    // The slope is the change of latitude over the change of longitude: the rising leg gives 2 / 1
    // = 2, the falling one -1 / 4 = -0.25.
    struct Case {
        const char* what;
        Leg leg;
        double slope;
    } const cases[] = {
        {"rising", {50, 1, 52, 2}, 2},
        {"falling, ends reversed", {52, -1, 51, 3}, -0.25},
        {"along a parallel", {51, -1, 51, 1}, 0},
        {"almost along a meridian", {50, 0, 52, 1e-8}, 2e8},
    };
    for (const Case& c : cases) {
        const AirwayLegEnd start = End(c.leg.lat1, c.leg.long1);
        const AirwayLegEnd end = End(c.leg.lat2, c.leg.long2);
        double slope = 0;
        ASSERT_TRUE(CAirwaysInterceptManager::LegSlope(start, end, slope)) << c.what;
        // The tolerance grows with the slope, as 2e8 can't be met to a fixed small error. For the
        // slope 0 it becomes zero, so that case must be exact.
        EXPECT_NEAR(slope, c.slope, 1e-9 * std::fabs(c.slope)) << c.what;
        double reversed = 0;
        ASSERT_TRUE(CAirwaysInterceptManager::LegSlope(end, start, reversed));
        EXPECT_EQ(reversed, slope) << c.what;
        // The offset is taken from one end and then checked at both. For the rising leg it is 52 -
        // 2 * 2 = 48, and 2 * 1 + 48 gives the 50 of the start.
        const double offset = CAirwaysInterceptManager::LegOffset(end, slope);
        EXPECT_NEAR(slope * start.Longitude + offset, start.Latitude, 1e-6) << c.what;
        EXPECT_NEAR(slope * end.Longitude + offset, end.Latitude, 1e-6) << c.what;
    }
}

TEST(InterceptLegLine, LegAlongAMeridianHasNoSlope)
{
    double slope = 7;
    EXPECT_FALSE(CAirwaysInterceptManager::LegSlope(End(50, 1), End(52, 1), slope));
    // A longitude difference of 1e-10 counts as none, while the 1e-8 of the test before still has
    // a slope; the limit lies between them.
    EXPECT_FALSE(CAirwaysInterceptManager::LegSlope(End(50, 1), End(52, 1 + 1e-10), slope));
    EXPECT_FALSE(CAirwaysInterceptManager::LegSlope(End(50, 1), End(50, 1), slope));
    // A refused call leaves the output as it was, so the caller has to go by the return value.
    EXPECT_EQ(slope, 7);
}

TEST(InterceptLegLine, WithinMeansStrictlyBetweenTheEnds)
{
    // On a leg along a parallel both ends have latitude 51, so no latitude lies strictly between
    // them and the longitude has to decide. On a meridian it is the other way round. The order of
    // the ends must not matter, and an end itself isn't within.
    struct Case {
        const char* what;
        Leg leg;
        double latitude, longitude;
        bool within;
    } const cases[] = {
        {"inside a steep leg", {50, 0, 52, 1}, 51, 0.5, true},
        {"beyond its end", {50, 0, 52, 1}, 53, 1.5, false},
        {"at its end", {50, 0, 52, 1}, 52, 1, false},
        {"inside a leg along a meridian", {52, 3, 50, 3}, 51.9, 3, true},
        {"inside a leg along a parallel", {51, -1, 51, 1}, 51, 0.5, true},
        {"beyond a leg along a parallel", {51, -1, 51, 1}, 51, -1.5, false},
        {"inside a flat leg, ends reversed", {51.5, 2, 51, -1}, 51.25, 0.5, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CAirwaysInterceptManager::IsWithinLeg(End(c.leg.lat1, c.leg.long1), End(c.leg.lat2, c.leg.long2),
                                                        c.latitude, c.longitude),
                  c.within)
            << c.what;
    }
}

TEST(InterceptGeometry, RecordIndexesBeyondTheArrayAreNotRead)
{
    AirwayRecord first = Airway({{0, 0}, {2, 2}});
    AirwayRecord second = Airway({{0, 2}, {2, 0}});
    // Both values lie outside the array on purpose. The -7 leaves the first airway without a leg,
    // so nothing is found although the coordinates would cross at 1, 1.
    second.LastPoint = 100000;
    first.LastPoint = -7;
    CAirwaysInterceptManager intercepts;
    EXPECT_FALSE(intercepts.FindInterceptOnAirway(&first, &second));
    // With a valid first airway the crossing is found on the first pair of legs, even though the
    // other record still claims 100000 as its last point.
    first.LastPoint = 1;
    EXPECT_TRUE(intercepts.FindInterceptOnAirway(&first, &second));
}

} // namespace
