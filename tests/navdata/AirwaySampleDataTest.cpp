// The sample airways, intercepts and company routes hold together with the sample fixes and
// navaids: every airway point is a known point at its position, every intercept candidate lies on
// both airways, and every company route lists with its summary.
#include "NavDataTest.h"
#include "navdata/CAirwaysInterceptManager.h"
#include "navdata/CAirwaysManager.h"
#include "navdata/CCompanyRoute.h"
#include "navdata/CWayPointManager.h"
#include "support/BuildPaths.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kFolder = std::string(buildpaths::SourceFolder()) + "/assets/navdata";
const std::string kAirways = kFolder + "/Airways.dat";
const std::string kIntercepts = kFolder + "/AirwaysIntercept.dat";
const std::string kRoutes = std::string(buildpaths::SourceFolder()) + "/assets/Routes";

// Splits a data file into one field list per record. Empty fields in the middle of a line are
// kept, so "a,,b" gives three fields, but a separator at the very end adds none. A file that can't
// be opened gives an empty list, which the size checks in the tests turn into a failure.
std::vector<std::vector<std::string>> Lines(const std::string& path, char separator)
{
    std::ifstream in(path);
    std::string line;
    // The first line is read and dropped before the loop, so it never becomes a record, whatever
    // it holds.
    std::getline(in, line);
    std::vector<std::vector<std::string>> lines;
    while (std::getline(in, line)) {
        // The empty test must come first, as line[0] is only looked at when the line has a
        // character.
        if (line.empty() || line[0] == ';') {
            continue;
        }
        std::vector<std::string> fields;
        std::stringstream split(line);
        for (std::string field; std::getline(split, field, separator);) {
            fields.push_back(field);
        }
        lines.push_back(fields);
    }
    return lines;
}

class AirwaySampleTest : public NavDataTest {
protected:
    void SetUp() override
    {
        // The base set-up runs before the points are read. A fatal failure in SetUp keeps the test
        // body from running, so the tests can take both point files as loaded.
        NavDataTest::SetUp();
        ASSERT_TRUE(points.ReadFixDataBase((kFolder + "/Fixes.dat").c_str())) << points.GetErrorText();
        ASSERT_TRUE(points.ReadNavAidDataBase(kFolder.c_str())) << points.GetErrorText();
    }

    CWayPointManager points;
};

TEST_F(AirwaySampleTest, EveryAirwayPointIsAKnownPoint)
{
    const auto lines = Lines(kAirways, ',');
    ASSERT_GT(lines.size(), 20u);
    for (const auto& fields : lines) {
        ASSERT_EQ(fields.size(), 10u);
        const int32_t id = points.GetFirstIdByName(fields[3].c_str());
        NavAidRecord point{};
        ASSERT_TRUE(points.GetById(id, &point)) << fields[3];
        // The tolerance of 1e-4 degrees is about 11 metres of latitude, which leaves room for
        // rounding between the files.
        EXPECT_NEAR(point.Latitude, std::stod(fields[4]), 1e-4) << fields[3];
        EXPECT_NEAR(point.Longitude, std::stod(fields[5]), 1e-4) << fields[3];
    }
}

TEST_F(AirwaySampleTest, EveryInterceptCandidateLiesOnBothAirways)
{
    const auto lines = Lines(kIntercepts, '|');
    ASSERT_GT(lines.size(), 5u);
    CAirwaysManager airways;
    CAirwaysInterceptManager intercepts;
    // With a position set, FindIntercepts picks the candidate nearest to it rather than simply the
    // first one of the line.
    intercepts.SetPosition(51.47, -0.46);
    for (const auto& fields : lines) {
        ASSERT_GE(fields.size(), 8u);
        ASSERT_TRUE(airways.ReadAirwayRegions(kAirways.c_str(), fields[0].c_str()) > 0) << fields[0];
        ASSERT_TRUE(airways.ReadAirwayInRegion({kAirways.c_str(), fields[0].c_str(), 11})) << fields[0];
        const int32_t region = airways.ParseRegion(fields[1].c_str());
        EXPECT_EQ(airways.GetRegionListEntry(0).RegionCode, region) << fields[0];
        // Candidates are triples of name, latitude and longitude from field 5 on. The bound k + 2
        // lets only whole triples in: with 8 fields the loop runs once, with 11 fields twice.
        for (size_t k = 5; k + 2 < fields.size(); k += 3) {
            EXPECT_TRUE(airways.IsPointOnAirway(fields[k].c_str())) << fields[0] << " " << fields[k];
        }
        FixRecord crossing{};
        // The request holds bare pointers into fields and to crossing, so both must outlive the
        // call that fills the crossing.
        const InterceptRequest request{kIntercepts.c_str(), fields[0].c_str(), fields[3].c_str(), region, &crossing};
        ASSERT_TRUE(intercepts.FindIntercepts(&request)) << fields[0] << " " << fields[3];
        // The same manager now reads the second airway, so the candidate loop for the first airway
        // has to be done before this.
        ASSERT_TRUE(airways.ReadAirwayInRegion({kAirways.c_str(), fields[3].c_str(), 11})) << fields[3];
        EXPECT_TRUE(airways.IsPointOnAirway(crossing.Identifier)) << fields[3] << " " << crossing.Identifier;
    }
}

TEST_F(AirwaySampleTest, LondonToFrankfurtAlongUl9)
{
    CAirwaysManager airways;
    ASSERT_TRUE(airways.ReadAirwayBetween({kAirways.c_str(), "UL9", "DVR", "BIG"}));
    AirwayRecord segment{};
    ASSERT_EQ(airways.GetSegmentPoints(&segment, true), 3);
    EXPECT_STREQ(segment.Points[1].Name, "DET");
    CAirwaysInterceptManager intercepts;
    intercepts.SetPosition(51.2, 1.9);
    FixRecord crossing{};
    const InterceptRequest request{kIntercepts.c_str(), "UL9", "UL607", 2, &crossing};
    ASSERT_TRUE(intercepts.FindIntercepts(&request));
    EXPECT_STREQ(crossing.Identifier, "KONAN");
}

TEST(CompanyRouteSample, EveryRouteListsWithItsSummary)
{
    CCompanyRoute routes;
    routes.SetDirectory(kRoutes.c_str());
    ASSERT_GE(routes.ListAll(), 4) << routes.GetErrorText();
    for (int32_t n = 0; n < routes.GetNumberOfRoutes(); ++n) {
        // The id expected below joins both airports and the name without its first three
        // characters: name RTE1 with title EGLL_EDDF_RTE1 gives EGLLEDDF1.
        char name[12];
        char title[20];
        ASSERT_TRUE(routes.GetEntry(n, name, title));
        // The summary has to be read before its fields. GetSummaryFirstField then starts at the
        // departure, and GetSummaryField goes on to the id, so the order of these calls matters.
        ASSERT_NE(routes.ReadSummary(n), nullptr) << title;
        const std::string pair = std::string(title).substr(0, 9);
        EXPECT_EQ(std::string(routes.GetSummaryFirstField()), pair.substr(0, 4)) << title;
        const std::string id = routes.GetSummaryField();
        EXPECT_EQ(id, pair.substr(0, 4) + pair.substr(5, 4) + std::string(name).substr(3)) << title;
    }
    CompanyRouteEntry entries[5]{};
    EXPECT_EQ(routes.ListRoutesFromTo({"EGLL", "LFPG", 5, entries}), 2);
    EXPECT_STREQ(routes.FindRoute("RTE1"), "EGLL_EDDF_RTE1");
}

} // namespace
