// The sample SID, STAR and missed-approach files of assets/navdata: every procedure is found by its
// own airport and runway with all its legs, and every leg with a position lies at a sample point.
#include "fmgs/route/CSidStarReader.h"

#include "base/text/TextFunctions.h"
#include "support/BuildPaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string Folder()
{
    return std::string(buildpaths::SourceFolder()) + "/assets/navdata";
}

std::vector<std::string> Lines(const std::string& name)
{
    std::ifstream in(Folder() + "/" + name);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> fields;
    std::stringstream in(text);
    for (std::string field; std::getline(in, field, separator);) {
        if (!field.empty()) {
            fields.push_back(field);
        }
    }
    return fields;
}

// Every sample fix, VOR and NDB by name.
std::multimap<std::string, std::pair<double, double>> SamplePoints()
{
    std::multimap<std::string, std::pair<double, double>> points;
    const std::vector<std::string> fixes = Lines("Fixes.dat");
    for (size_t n = 1; n < fixes.size(); ++n) {
        const std::vector<std::string> f = Split(fixes[n], '|');
        points.emplace(f[0], std::make_pair(std::stod(f[1]), std::stod(f[2])));
    }
    for (const char* file : {"qztvor.dat", "qztndb.dat"}) {
        const std::vector<std::string> stations = Lines(file);
        for (size_t n = 1; n < stations.size(); ++n) {
            if (stations[n].empty() || stations[n][0] == ';') {
                continue;
            }
            const std::vector<std::string> f = Split(stations[n], ' ');
            points.emplace(f[0], std::make_pair(std::stod(f[1]), std::stod(f[2])));
        }
    }
    return points;
}

struct Header {
    std::string airport;
    std::string name;
    std::string runway;  // a runway the header names
    std::string transition;
    size_t legLines;
};

std::vector<Header> Headers(const std::vector<std::string>& lines)
{
    std::vector<Header> headers;
    for (size_t n = 0; n < lines.size(); ++n) {
        if (lines[n].find('[') == std::string::npos) {
            continue;
        }
        std::string text = lines[n].substr(1, lines[n].find(']') - 1);
        const std::vector<std::string> f = Split(text, '/');
        Header header{f[0], f[1], f[2] == "ALL" ? "09L" : f[2].substr(2), f.size() > 3 ? f[3] : "", 0};
        if (!header.runway.empty() && header.runway.back() == 'B') {
            header.runway.back() = 'L';
        }
        for (size_t leg = n + 1; leg < lines.size() && lines[leg].size() >= 2; ++leg) {
            ++header.legLines;
        }
        headers.push_back(header);
    }
    return headers;
}

class CSidStarReaderSamplesTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        CRunwayManager runways;
        ASSERT_TRUE(runways.ReadDataBase((Folder() + "/Runways.dat").c_str()));
    }
};

TEST_P(CSidStarReaderSamplesTest, EveryProcedureIsFoundWithAllItsLegs)
{
    const std::string file = GetParam();
    const std::vector<Header> headers = Headers(Lines(file));
    ASSERT_FALSE(headers.empty());
    auto reader = std::make_unique<CSidStarReader>();
    for (const Header& header : headers) {
        char names[30][20]{};
        ProcedureRequest request{};
        SafeCopy(request.Path, (Folder() + "/" + file).c_str(), sizeof(request.Path));
        request.Airport = header.airport.c_str();
        request.Runway = header.runway.c_str();
        request.Capacity = 30;
        for (int n = 0; n < 30; ++n) {
            request.Names[n] = names[n];
        }
        int32_t found = 0;
        if (file == "sid.dat") {
            ASSERT_TRUE(reader->ReadSids(request)) << reader->GetErrorText();
            found = request.Found;
        } else if (file == "star.dat") {
            ASSERT_TRUE(reader->ReadStars(request)) << reader->GetErrorText();
            found = request.Found;
        } else {
            found = reader->ReadMapp(request);
        }
        bool seen = false;
        for (int32_t n = 0; n < found; ++n) {
            if (header.name == names[n] && header.transition == names[n] + 10) {
                seen = true;
                EXPECT_EQ(static_cast<size_t>(reader->GetProcedure(n)->LegCount), header.legLines)
                    << file << " " << header.name << " " << header.transition;
            }
        }
        EXPECT_TRUE(seen) << file << " " << header.name << " " << header.runway;
    }
}

TEST_P(CSidStarReaderSamplesTest, EveryLegWithAPositionLiesAtASamplePoint)
{
    const auto points = SamplePoints();
    int legs = 0;
    for (const std::string& line : Lines(GetParam())) {
        const std::vector<std::string> f = Split(line, ',');
        if (f.size() < 17 || line.find('[') != std::string::npos) {
            continue;
        }
        const double lat = std::stod(f[4]);
        const double lon = std::stod(f[5]);
        if (std::fabs(lat) > 90.0) {
            continue;
        }
        ++legs;
        bool atPoint = false;
        const auto range = points.equal_range(f[3]);
        for (auto p = range.first; p != range.second; ++p) {
            atPoint = atPoint || (std::fabs(p->second.first - lat) < 1e-3 && std::fabs(p->second.second - lon) < 1e-3);
        }
        EXPECT_TRUE(atPoint) << line;
    }
    EXPECT_GT(legs, 0);
}

INSTANTIATE_TEST_SUITE_P(Files, CSidStarReaderSamplesTest, ::testing::Values("sid.dat", "star.dat", "mapp.dat"));

} // namespace
