/*
 * Builds pairs of numeric objects while a configuration report is open, then reads the report back
 * and counts the source file names in it. Registrations go through a shared registry, which is
 * emptied before and after so that the counts do not depend on the order in which tests run.
 */
#include "base/numerics/Angle.h"
#include "base/numerics/BaseMap.h"
#include "base/numerics/CAtmosphere.h"
#include "base/numerics/CGeogPos.h"
#include "base/text/ConfigControl.h"
#include "base/numerics/EngineeringFilter.h"
#include "base/numerics/GreatCircle.h"
#include "base/numerics/Table.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {
int CountOf(const std::string& text, const std::string& word)
{
    int count = 0;
    // The search resumes one character after a hit, which is enough here because none of the file
    // names can overlap itself.
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        ++count;
    }
    return count;
}
} // namespace

// The numeric classes register once per process; the ellipsoid position on every construction.
TEST(NumericsRevisions, EachClassRegistersItsFiles)
{
    ResetRevisionRegistry();
    TempFolder folder;
    const std::string path = folder.Path("config.txt");
    ASSERT_TRUE(OpenConfigReport(path.c_str()));
    {
        // Two objects of a class are built so that a repeated registration would show up as an
        // extra row.
        EngineeringFilter a(1.0), b(2.0);
        const double axis[] = {0, 1};
        const LfiArray array{axis, 2};
        Table t1(&array, &array), t2(&array, &array);
        Angle x, y;
        CAtmosphere air1, air2;
        CAtmosphere::RegisterRevision();
        CGeogPos g1(CGeogPos::kWgs84), g2(CGeogPos::kWgs84);
        BaseMap m1, m2;
        RegisterNavFcnsRevision();
        RegisterAngleFunctionsRevision();
    }
    // The report must be closed before it is read back, so that its rows have reached the file.
    CloseConfigReport();
    ResetRevisionRegistry();

    std::stringstream content;
    content << std::ifstream(path).rdbuf();
    const std::string report = content.str();
    struct Expect { const char* file; int rows; };
    // A leading space keeps a name from matching the tail of a longer file name.
    const Expect expected[] = {
        {"EngineeringFilter.cpp", 1}, {"EngineeringFilter.h", 1}, {" Table.cpp", 1}, {" lfi_fcns.cpp", 1},
        {" Angle.cpp", 1}, {" AngleFunctions.cpp", 1}, {" CGas.cpp", 1}, {" CAtmosphere.cpp", 1},
        {" AirData.cpp", 1}, {" NavGeogFcns.cpp", 1}, {" BaseMapPolar.cpp", 1},
        {" CGeogPos.cpp", 4}, // two of its own and one in each map
    };
    for (const Expect& e : expected) {
        EXPECT_EQ(CountOf(report, e.file), e.rows) << e.file;
    }
}
